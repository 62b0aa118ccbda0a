/*
 * Appends paths handed in from outside to the window's file list, found by the object name
 * ListView1, through PathIntake; with no such list or no paths it does nothing.
 */
#include "ui/GivenPaths.h"

#include "platform/PathIntake.h"
#include "ui/FileListView.h"

#include <QWidget>

namespace cardpress {

void listGivenPaths(QWidget& window, cardpress::Dialogs& dialogs,
                    const std::vector<std::string>& paths) {
    auto* list = window.findChild<FileListView*>("ListView1");
    if (!list || paths.empty())
        return;
    PathIntake::addPaths(dialogs, paths, [list](const std::string& row) {
        list->appendRow(QString::fromStdString(row));
    });
}

} // namespace cardpress
