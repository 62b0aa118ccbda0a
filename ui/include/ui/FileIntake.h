#pragma once

#include <QStringList>
#include <functional>

class FileListView;
class QWidget;
class QString;

namespace cardpress {
class Dialogs;
class Settings;
} // namespace cardpress

// The ways files enter the list. Each click handler body carries its own error trap.
namespace FileIntake {

void PushButton1_Click(cardpress::Dialogs& dialogs, FileListView& list);
void PushButton5_Click(cardpress::Dialogs& dialogs, cardpress::Settings& settings,
                       FileListView& list, QWidget& window);
void PushButton7_Click(cardpress::Dialogs& dialogs, FileListView& list, bool busy);
// Files are appended as given, folders scanned for all files; usable without a window.
void addDroppedPaths(cardpress::Dialogs& dialogs, const QStringList& paths,
                     const std::function<void(const QString&)>& appendRow);

} // namespace FileIntake
