#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace cardpress {
class CursorPosition;
}

// The file list (ListView1): one column, one row per input file, the row's text being the
// file's full path. Rows are numbered from 1.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    int rowCount() const;
    QString rowText(int row) const;
    void appendRow(const QString& text);

    void setBusyTest(std::function<bool()> isBusy);
    void setCursorPosition(const cardpress::CursorPosition* position);
    void setDropHandler(std::function<void(const QStringList& paths)> onDrop);
    void setDragCursorFile(const QString& icoPath);

private:
    std::function<bool()> m_isBusy;
    const cardpress::CursorPosition* m_cursorPosition = nullptr;
    std::function<void(const QStringList&)> m_onDrop;
    QString m_dragCursorFile;
};
