/*
 * Tests installPointerRules, which keeps the window's cursor in step with what the pointer is
 * over: a given cursor over the listed controls, the arrow over the listed backgrounds, no change
 * over other controls, and no change at all while the busy callback returns true. Mouse moves are
 * sent directly to the widgets, without the window system.
 */
#include "ui/PointerRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace cardpress;

namespace {

// A window with a push button, and a frame holding a check box.
class PointerRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 300);
        button->setGeometry(10, 10, 100, 30);
        frame->setGeometry(10, 100, 200, 150);
        checkBox->setGeometry(10, 10, 100, 30);
        // The button takes the hand cursor; the window and the frame count as backgrounds; busy is
        // read at every move.
        installPointerRules(window, {button}, {&window, frame}, QCursor(Qt::PointingHandCursor),
                            [this] { return busy; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A move with no button pressed, delivered as the window system would: to the widget
    // under the pointer, passed on to its parents while ignored.
    void moveOver(QWidget* widget, QPoint at = {5, 5}) {
        // Local and global positions both come from at, so handlers that map coordinates see a
        // consistent pair.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    Qt::CursorShape pointer() const { return window.cursor().shape(); }

    QWidget window;
    QPushButton* button = new QPushButton("Add", &window);
    QFrame* frame = new QFrame(&window);
    QCheckBox* checkBox = new QCheckBox("Names", frame);
    bool busy = false;
};

} // namespace

TEST_F(PointerRulesTest, HandOverButtonsAndDefaultOverBackgroundAndFrames) {
    moveOver(button);
    EXPECT_EQ(pointer(), Qt::PointingHandCursor);
    moveOver(&window, {300, 50});
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    moveOver(button);
    moveOver(frame, {150, 100});
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
}

TEST_F(PointerRulesTest, AControlInsideAFrameLeavesThePointerAsItIs) {
    moveOver(button);

    // The check box is neither a listed control nor a listed background, so the hand from the
    // button stays.
    moveOver(checkBox);

    EXPECT_EQ(pointer(), Qt::PointingHandCursor);
}

TEST_F(PointerRulesTest, TheWaitCursorStaysWhileBusy) {
    busy = true;
    // Set before the moves, so any change to the cursor would have to come from the rules
    // themselves.
    window.setCursor(Qt::WaitCursor);

    moveOver(button);
    EXPECT_EQ(pointer(), Qt::WaitCursor);
    moveOver(&window, {300, 50});
    EXPECT_EQ(pointer(), Qt::WaitCursor);
}
