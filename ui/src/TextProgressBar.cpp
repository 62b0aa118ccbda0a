/*
 * Starts at 0 of 0 to 100 showing an idle text, and setDisplayText swaps that text in; the bar
 * draws whatever the text() override returns.
 */
#include "TextProgressBar.h"

namespace cardpress {

namespace {
constexpr const char* IdleText = "Progress Bar";
}

TextProgressBar::TextProgressBar(QWidget* parent) : QProgressBar(parent), m_text(IdleText) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void TextProgressBar::setDisplayText(const QString& text) {
    m_text = text;
    // update() schedules a repaint so the new text appears; the value is left as it is.
    update();
}

} // namespace cardpress
