#pragma once

#include <QCursor>
#include <QPersistentModelIndex>
#include <QString>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Desktop.h"

class QMimeData;

namespace cardpress {

// The file list (m_fileList): one column, one row per input file, the row's text being the
// file's full path. Rows are numbered from 1. A double-click removes the selected row, a
// pressed row can be dragged up and down the list, and files dropped from outside are handed
// to the drop handler.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    // cursor: where the screen pointer is, read while a row is dragged.
    explicit FileListView(const cardpress::CursorPosition& cursor, QWidget* parent = nullptr);

    int rowCount() const;
    QString rowText(int row) const;
    void appendRow(const QString& text);

    void setBusyTest(std::function<bool()> isBusy);
    void setDropHandler(std::function<void(const std::vector<std::string>& paths)> onDrop);
    void setDragCursorFile(const QString& icoPath);

    bool isDragging() const { return m_dragging; }
    // The row being dragged (from 1), or 0 when there is none.
    int dragRow() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isBusy() const;
    int rowOf(QTreeWidgetItem* item) const;
    static bool dragOverList(const QMimeData* data);
    void dropOnList(const QMimeData* data);
    void removeSelectedRow();
    void startRowDrag(QTreeWidgetItem* clicked);
    void dragStep(const QPoint& position);
    void swapWithDragRow(QTreeWidgetItem* hit);
    void scrollNeighbourIntoView(int hitRow);
    void showDragCursor();

    std::function<bool()> m_isBusy;
    const cardpress::CursorPosition& m_cursorPosition;
    std::function<void(const std::vector<std::string>&)> m_onDrop;
    QString m_dragCursorFile;
    std::optional<QCursor> m_dragCursor; // loaded at the first row drag
    bool m_dragCursorLoaded = false;
    bool m_dragging = false;
    // Follows the dragged path's row; invalid once that row is removed.
    QPersistentModelIndex m_dragItem;
};

} // namespace cardpress
