#include "ui/PointerRules.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace cardpress {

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
        if (event->type() == QEvent::MouseMove && isOverOwnArea(watched, event) && m_window &&
            !(m_isBusy && m_isBusy()))
            m_window->setCursor(m_pointer);
        return QObject::eventFilter(watched, event);
    }

private:
    // A move over a child that ignored it passes on to its parent; the parent's rule is only
    // for the parts of it that no child covers.
    static bool isOverOwnArea(QObject* watched, QEvent* event) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        return widget && !widget->childAt(move->position().toPoint());
    }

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

} // namespace cardpress
