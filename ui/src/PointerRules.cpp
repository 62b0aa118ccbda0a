#include "ui/PointerRules.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// Watches the widgets of one rule and sets the window's pointer when the mouse moves over
// them, unless the window shows the wait cursor.
class PointerRule : public QObject {
public:
    PointerRule(QWidget& window, QCursor pointer, std::function<bool()> isBusy)
        : QObject(&window), m_window(&window), m_pointer(std::move(pointer)),
          m_isBusy(std::move(isBusy)) {}

    void watch(QWidget* widget) {
        if (!widget)
            return;
        // Moves without a pressed button reach the widget only when it tracks the mouse.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool mouseOver = event->type() == QEvent::MouseMove ||
                               event->type() == QEvent::Enter || event->type() == QEvent::HoverMove;
        if (mouseOver && m_window && !(m_isBusy && m_isBusy()))
            m_window->setCursor(m_pointer);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    QCursor m_pointer;
    std::function<bool()> m_isBusy;
};

void installRule(QWidget& window, const QList<QWidget*>& widgets, const QCursor& pointer,
                 const std::function<bool()>& isBusy) {
    auto* rule = new PointerRule(window, pointer, isBusy); // owned by the window
    for (QWidget* widget : widgets)
        rule->watch(widget);
}

} // namespace

void installPointerRules(QWidget& window, const QList<QWidget*>& pushButtons,
                         const QList<QWidget*>& backgrounds, const QCursor& hand,
                         std::function<bool()> isBusy) {
    installRule(window, pushButtons, hand, isBusy);
    installRule(window, backgrounds, QCursor(Qt::ArrowCursor), isBusy);
}
