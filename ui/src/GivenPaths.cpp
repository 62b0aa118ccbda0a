#include "ui/GivenPaths.h"

#include "ui/FileIntake.h"
#include "ui/FileListView.h"

#include <QStringList>
#include <QWidget>

void listGivenPaths(QWidget& window, cardpress::Dialogs& dialogs,
                    const std::vector<std::string>& paths) {
    auto* list = window.findChild<FileListView*>("ListView1");
    if (!list || paths.empty())
        return;
    QStringList dropped;
    for (const std::string& path : paths)
        dropped.append(QString::fromStdString(path));
    FileIntake::addDroppedPaths(dialogs, dropped,
                                [list](const QString& row) { list->appendRow(row); });
}
