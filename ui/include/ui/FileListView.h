#pragma once

#include <QCursor>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "platform/Desktop.h"

class QMimeData;

// The file list (ListView1): one column, one row per input file, the row's text being the
// file's full path. Rows are numbered from 1. A double-click removes the selected row, a
// pressed row can be dragged up and down the list, and files dropped from outside are handed
// to the drop handler.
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
    static bool ListView1_OLEDragOver(const QMimeData* data);
    void ListView1_OLEDragDrop(const QMimeData* data);
    void removeSelectedRow();
    void startRowDrag(QTreeWidgetItem* clicked);
    void dragStep(const QPoint& position);
    void swapWithDragRow(QTreeWidgetItem* hit);
    void scrollNeighbourIntoView(int hitRow);
    void showDragCursor();

    std::function<bool()> m_isBusy;
    cardpress::QtCursorPosition m_screenCursor;
    const cardpress::CursorPosition* m_cursorPosition = &m_screenCursor;
    std::function<void(const QStringList&)> m_onDrop;
    QString m_dragCursorFile;
    std::optional<QCursor> m_dragCursor; // loaded at the first row drag
    bool m_dragCursorLoaded = false;
    bool m_dragging = false;
    // Follows the dragged path's row; invalid once that row is removed.
    QPersistentModelIndex m_dragItem;
};
