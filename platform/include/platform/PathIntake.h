#pragma once

#include <string>
#include <vector>

#include "platform/FolderScan.h"

namespace cardpress {

class Dialogs;

// Paths that enter the list as a whole: dropped on the window's list, or named on the command
// line. Usable without a window.
namespace PathIntake {

// Files are appended as given, folders scanned for all their files. A path that fails names
// itself in a plain message and the rows added before it stay.
void addPaths(cardpress::Dialogs& dialogs, const std::vector<std::string>& paths,
              const FolderScan::RowSink& appendRow);

} // namespace PathIntake

} // namespace cardpress
