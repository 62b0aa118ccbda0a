#include "ui/FileListView.h"

#include <utility>

FileListView::FileListView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // The row's text is the file's path; it must never be edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int FileListView::rowCount() const { return topLevelItemCount(); }

QString FileListView::rowText(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

void FileListView::appendRow(const QString& text) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
}

void FileListView::setBusyTest(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }

void FileListView::setCursorPosition(const cardpress::CursorPosition* position) {
    m_cursorPosition = position;
}

void FileListView::setDropHandler(std::function<void(const QStringList&)> onDrop) {
    m_onDrop = std::move(onDrop);
}

void FileListView::setDragCursorFile(const QString& icoPath) { m_dragCursorFile = icoPath; }
