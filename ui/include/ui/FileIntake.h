#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Main.h"
#include "ui/AddFolder.h"

class QWidget;

namespace cardpress {

class Dialogs;
class Settings;
class FileListView;

// The ways files enter the list. Each click handler body carries its own error trap.
namespace FileIntake {

void PushButton1_Click(cardpress::Dialogs& dialogs, FileListView& list);
void PushButton5_Click(cardpress::Dialogs& dialogs, cardpress::Settings& settings,
                       FileListView& list, QWidget& window);
void PushButton7_Click(cardpress::Dialogs& dialogs, FileListView& list, bool busy);
// Files are appended as given, folders scanned for all files; usable without a window.
void addDroppedPaths(cardpress::Dialogs& dialogs, const std::vector<std::string>& paths,
                     const AddFolder::RowSink& appendRow);

// The largest selection the open-file dialog takes, counted as the Windows dialog joins it:
// the folder, then each file name, separated by NUL characters.
inline constexpr std::size_t MaxSelectionLength = 30000;
std::size_t joinedSelectionLength(const std::vector<std::string>& chosen,
                                  char sep = Main::NativeSeparator);
// The rows of a dialog selection: one file as chosen, several files each as its folder, a
// separator and its name with doubled separators collapsed.
std::vector<std::string> rowsOfSelection(const std::vector<std::string>& chosen,
                                         char sep = Main::NativeSeparator);

} // namespace FileIntake

} // namespace cardpress
