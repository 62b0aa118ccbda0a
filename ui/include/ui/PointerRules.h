#pragma once

#include <QCursor>
#include <QList>
#include <functional>

class QWidget;

namespace cardpress {

// The hand over push buttons and the default pointer over the window's background and frames;
// neither replaces the wait cursor while the window is busy.
void installPointerRules(QWidget& window, const QList<QWidget*>& pushButtons,
                         const QList<QWidget*>& backgrounds, const QCursor& hand,
                         std::function<bool()> isBusy);

} // namespace cardpress
