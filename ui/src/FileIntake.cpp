#include "ui/FileIntake.h"

#include "ui/FileListView.h"

// Placeholder bodies until the intake is written.
namespace FileIntake {

void PushButton1_Click(cardpress::Dialogs&, FileListView&) {}
void PushButton5_Click(cardpress::Dialogs&, cardpress::Settings&, FileListView&, QWidget&) {}
void PushButton7_Click(cardpress::Dialogs&, FileListView& list, bool busy) {
    if (!busy)
        list.clear();
}
void addDroppedPaths(cardpress::Dialogs&, const QStringList& paths,
                     const std::function<void(const QString&)>& appendRow) {
    for (const QString& path : paths)
        appendRow(path);
}

} // namespace FileIntake
