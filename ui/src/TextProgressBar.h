#pragma once

#include <QProgressBar>
#include <QString>

namespace cardpress {

// A progress bar that shows a text of its own, taken literally (a "%" in a file name is not a
// placeholder), over the range 0 to 100.
class TextProgressBar : public QProgressBar {
public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void setDisplayText(const QString& text);
    QString text() const override { return m_text; }

private:
    QString m_text;
};

} // namespace cardpress
