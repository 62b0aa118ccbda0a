#include "ui/FileListView.h"

#include "ui/Startup.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

namespace cardpress {

namespace {

// Screen heights (pixels) above and below which a swap scrolls the list one more row, so
// the user can drag a path past the visible rows.
constexpr int ScrollUpAbove = 305;
constexpr int ScrollDownBelow = 364;

} // namespace

FileListView::FileListView(const cardpress::CursorPosition& cursor, QWidget* parent)
    : QTreeWidget(parent), m_cursorPosition(cursor) {
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // The row's text is the file's path; it must never be edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows move only inside the list; files come in from outside.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    // Every move over the list resets the window's pointer, pressed or not.
    setMouseTracking(true);
}

int FileListView::rowCount() const {
    return topLevelItemCount();
}

QString FileListView::rowText(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

void FileListView::appendRow(const QString& text) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
}

void FileListView::setBusyTest(std::function<bool()> isBusy) {
    m_isBusy = std::move(isBusy);
}

void FileListView::setDropHandler(std::function<void(const std::vector<std::string>&)> onDrop) {
    m_onDrop = std::move(onDrop);
}

void FileListView::setDragCursorFile(const QString& icoPath) {
    m_dragCursorFile = icoPath;
    m_dragCursor.reset();
    m_dragCursorLoaded = false;
}

int FileListView::dragRow() const {
    return m_dragItem.isValid() ? m_dragItem.row() + 1 : 0;
}

bool FileListView::isBusy() const {
    return m_isBusy && m_isBusy();
}

int FileListView::rowOf(QTreeWidgetItem* item) const {
    return indexOfTopLevelItem(item) + 1;
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    if (QTreeWidgetItem* clicked = itemAt(event->position().toPoint()))
        startRowDrag(clicked);
    m_dragging = true;
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    // The view's own handling would select rows or start a drag out of the list.
    dragStep(event->position().toPoint());
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    m_dragging = false;
    // Back to the list's ordinary pointer, which shows the window's wait cursor while busy.
    viewport()->unsetCursor();
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    removeSelectedRow();
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    if (dragOverList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    if (dragOverList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dropEvent(QDropEvent* event) {
    if (!dragOverList(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropOnList(event->mimeData());
}

// Only a list of files is accepted; text, images and web addresses are refused.
bool FileListView::dragOverList(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void FileListView::dropOnList(const QMimeData* data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
    }
    if (m_onDrop)
        m_onDrop(paths);
}

void FileListView::removeSelectedRow() {
    if (isBusy())
        return;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    const std::unique_ptr<QTreeWidgetItem> removed(
        takeTopLevelItem(indexOfTopLevelItem(selected.front())));
}

void FileListView::startRowDrag(QTreeWidgetItem* clicked) {
    showDragCursor();
    m_dragItem = indexFromItem(clicked);
}

void FileListView::showDragCursor() {
    if (!m_dragCursorLoaded) {
        m_dragCursorLoaded = true;
        // Without the icon the pointer keeps its ordinary image; dragging works the same.
        m_dragCursor = loadCursorFile(m_dragCursorFile);
    }
    if (m_dragCursor)
        viewport()->setCursor(*m_dragCursor);
}

void FileListView::dragStep(const QPoint& position) {
    if (!isBusy())
        window()->setCursor(Qt::ArrowCursor);
    if (!m_dragging)
        return;
    // Qt finds rows beyond the visible part of the list too: a row the user cannot see must
    // never be swapped, so a pointer outside the shown rows changes nothing.
    if (!viewport()->rect().contains(position))
        return;
    QTreeWidgetItem* hit = itemAt(position);
    QTreeWidgetItem* dragged = m_dragItem.isValid() ? itemFromIndex(m_dragItem) : nullptr;
    if (!hit || !dragged || hit->text(0) == dragged->text(0))
        return;
    swapWithDragRow(hit);
    scrollNeighbourIntoView(rowOf(hit));
}

// Only the texts change places; the rows themselves stay where they are.
void FileListView::swapWithDragRow(QTreeWidgetItem* hit) {
    QTreeWidgetItem* dragged = itemFromIndex(m_dragItem);
    const QString draggedText = dragged->text(0);
    dragged->setText(0, hit->text(0));
    hit->setText(0, draggedText);
    setCurrentItem(hit);
    m_dragItem = indexFromItem(hit);
}

void FileListView::scrollNeighbourIntoView(int hitRow) {
    const int y = m_cursorPosition.position().y;
    if (y < ScrollUpAbove && hitRow > 1)
        scrollToItem(topLevelItem(hitRow - 2));
    else if (y > ScrollDownBelow && rowCount() >= hitRow + 1)
        scrollToItem(topLevelItem(hitRow));
}

} // namespace cardpress
