#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/FolderScan.h"

class QWidget;

namespace cardpress {

class Dialogs;
class Settings;
class FileListView;

// The ways files enter the list. Each click handler body carries its own error trap.
namespace FileIntake {

void addFiles(cardpress::Dialogs& dialogs, FileListView& list);
void addFolder(cardpress::Dialogs& dialogs, cardpress::Settings& settings, FileListView& list,
               QWidget& window);
void clearList(cardpress::Dialogs& dialogs, FileListView& list, bool busy);

// The largest selection the open-file dialog takes, counted as the Windows dialog joins it:
// the folder, then each file name, separated by NUL characters.
inline constexpr std::size_t MaxSelectionLength = 30000;
std::size_t joinedSelectionLength(const std::vector<std::string>& chosen,
                                  char sep = files::NativeSeparator);
// The rows of a dialog selection: one file as chosen, several files each as its folder, a
// separator and its name with doubled separators collapsed.
std::vector<std::string> rowsOfSelection(const std::vector<std::string>& chosen,
                                         char sep = files::NativeSeparator);

} // namespace FileIntake

} // namespace cardpress
