#pragma once

#include <QString>
#include <QTreeWidget>

// The file list (ListView1): one column, one row per input file, the row's text being the
// file's full path. Rows are numbered from 1.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    int rowCount() const;
    QString rowText(int row) const;
    void appendRow(const QString& text);
};
