/*
 * Drives a shown FileListView with synthetic mouse and drag events to check how rows are
 * reordered, removed and added. Pressing a row starts a drag, and each move onto another row swaps
 * the dragged row with it. A fake screen cursor position decides whether the view scrolls the next
 * row into view. A busy test supplied by the fixture blocks removal and pointer resets, and
 * dropped local file URLs go to a handler that adds them through PathIntake. Rows are counted from
 * 1 in the helpers.
 */
#include "ui/FileListView.h"

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FolderTree.h"
#include "ListRows.h"
#include "Sandbox.h"
#include "platform/PathIntake.h"
#include "ui/FileIntake.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace cardpress;

using Texts = std::vector<std::string>;
using testing_support::rowsOf;

namespace {

// A shown list with the given rows, a fake screen cursor and a switchable busy state.
class ListFixture : public ::testing::Test {
protected:
    void fill(const Texts& texts, int height = 200) {
        for (const std::string& text : texts)
            list.appendRow(QString::fromStdString(text));
        // The busy test reads the fixture's busy field, so a test can change it after filling.
        list.setBusyTest([this] { return busy; });
        screen.set(500, 330); // between the scroll thresholds
        list.resize(300, height);
        list.show();
        // Item rectangles are only meaningful once the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QPoint centreOf(int row) const {
        // Rows are 1-based here, so row 1 is top-level item 0.
        return list.visualItemRect(list.topLevelItem(row - 1)).center();
    }
    // Two pixels above the viewport's bottom, which is below the last row as long as the rows do
    // not fill the height.
    QPoint belowTheRows() const { return {10, list.viewport()->height() - 2}; }

    void press(QPoint at) { QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(list.viewport(), at); }
    void release(QPoint at) { QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at); }
    // A click before the double click and a release after it repeat the event sequence of a real
    // double click.
    void doubleClick(QPoint at) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        release(at);
    }
    // A move with no button pressed, as the pointer passes over the list.
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent straight to the viewport, so the move carries no pressed button.
        QApplication::sendEvent(list.viewport(), &move);
    }
    int selectedRow() const {
        const QList<QTreeWidgetItem*> selected = list.selectedItems();
        // 0 means nothing is selected.
        return selected.isEmpty() ? 0 : list.indexOfTopLevelItem(selected.front()) + 1;
    }

    testing_support::FakeCursorPosition screen;
    FileListView list{screen};
    bool busy = false;
};

} // namespace

TEST_F(ListFixture, DraggingTheFirstRowSlowlyDownWalksItToTheEnd) {
    fill({"A", "B", "C"});

    press(centreOf(1));
    EXPECT_TRUE(list.isDragging());
    moveTo(centreOf(2));
    // The swap happens during the move, before release, and the selection follows the moved row.
    EXPECT_EQ(rowsOf(list), (Texts{"B", "A", "C"}));
    EXPECT_EQ(selectedRow(), 2);
    moveTo(centreOf(3));
    release(centreOf(3));

    EXPECT_EQ(rowsOf(list), (Texts{"B", "C", "A"}));
    EXPECT_EQ(selectedRow(), 3);
    // dragRow keeps the row the dragged item ended on.
    EXPECT_EQ(list.dragRow(), 3);
    EXPECT_FALSE(list.isDragging());
}

TEST_F(ListFixture, AFastMoveSwapsWithTheRowReachedOnly) {
    fill({"A", "B", "C", "D"});

    press(centreOf(1));
    moveTo(centreOf(3));
    release(centreOf(3));

    // Only A and C change places; B, which the pointer skipped, stays.
    EXPECT_EQ(rowsOf(list), (Texts{"C", "B", "A", "D"}));
}

// The order of the list is the order of contacts.pdf: a drag that leaves the list's visible rows
// (over the buttons below it, or above it) must not swap in a row the user cannot see.
TEST_F(ListFixture, ADragOutsideTheVisibleRowsSwapsNothingMore) {
    Texts many;
    for (int i = 1; i <= 40; ++i)
        many.push_back("row" + std::to_string(i));
    // Forty rows in a 120-pixel view leave most rows out of sight.
    fill(many, 120);
    Texts afterFirstSwap = many;
    std::swap(afterFirstSwap[0], afterFirstSwap[1]);

    press(centreOf(1));
    moveTo(centreOf(2));
    ASSERT_EQ(rowsOf(list), afterFirstSwap);
    // Points below the viewport and above it; none of them may swap a hidden row.
    for (const QPoint outside : {QPoint(10, list.viewport()->height() + 40),
                                 QPoint(10, list.viewport()->height() + 400), QPoint(10, -30)})
        moveTo(outside);
    release(QPoint(10, list.viewport()->height() + 400));

    EXPECT_EQ(rowsOf(list), afterFirstSwap);
}

TEST_F(ListFixture, ARowWithTheSameTextIsNotSwapped) {
    fill({"A", "A", "B"});

    press(centreOf(1));
    moveTo(centreOf(2));

    // Equal texts are not swapped, and the drag stays on row 1.
    EXPECT_EQ(rowsOf(list), (Texts{"A", "A", "B"}));
    EXPECT_EQ(list.dragRow(), 1);
    release(centreOf(2));
}

TEST_F(ListFixture, MovingWithoutAPressedButtonSwapsNothing) {
    fill({"A", "B", "C"});
    press(centreOf(1));
    release(centreOf(1));

    // The earlier release ended the drag, so a move without a button swaps nothing.
    hover(centreOf(2));

    EXPECT_EQ(rowsOf(list), (Texts{"A", "B", "C"}));
}

TEST_F(ListFixture, ThePathDraggedLastIsDraggedAgainFromAnEmptyPartOfTheList) {
    fill({"A", "B", "C"});
    press(centreOf(1));
    release(centreOf(1));

    // The press below the rows drags A again, the row last dragged, so moving onto row 2 swaps it
    // with B.
    press(belowTheRows());
    moveTo(centreOf(2));
    release(centreOf(2));

    EXPECT_EQ(rowsOf(list), (Texts{"B", "A", "C"}));
}

struct RemovalCase {
    bool busy;
    Texts left;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << (c.busy ? "busy" : "idle");
}

class RemovalTest : public ListFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, DoubleClickRemovesTheSelectedRowUnlessBusy) {
    fill({"A", "B", "C"});
    busy = GetParam().busy;

    doubleClick(centreOf(2));

    EXPECT_EQ(rowsOf(list), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Busy, RemovalTest,
                         ::testing::Values(RemovalCase{false, {"A", "C"}},
                                           RemovalCase{true, {"A", "B", "C"}}));

TEST_F(ListFixture, ARemovedRowIsNeverDraggedAgain) {
    fill({"A", "B", "C"});
    doubleClick(centreOf(2));
    ASSERT_EQ(rowsOf(list), (Texts{"A", "C"}));
    // The double click pressed B before removing it, and removal resets dragRow to 0, so the press
    // below the rows has nothing to drag.
    EXPECT_EQ(list.dragRow(), 0);

    press(belowTheRows());
    moveTo(centreOf(1));
    moveTo(centreOf(2));
    release(centreOf(2));

    EXPECT_EQ(rowsOf(list), (Texts{"A", "C"}));
}

TEST_F(ListFixture, ClearingTheListForgetsTheDraggedRow) {
    fill({"A", "B"});
    press(centreOf(1));
    release(centreOf(1));

    testing_support::FakeDialogs dialogs;
    FileIntake::clearList(dialogs, list, false);
    list.appendRow("X");
    list.appendRow("Y");
    // After the clear, a press below the rows must not drag the old A onto the new rows.
    press(belowTheRows());
    moveTo(centreOf(2));
    release(centreOf(2));

    EXPECT_EQ(rowsOf(list), (Texts{"X", "Y"}));
}

TEST_F(ListFixture, APressedRowShowsTheDragCursorUntilRelease) {
    fill({"A", "B"});
    // The icon file is expected next to the test executable.
    list.setDragCursorFile(QCoreApplication::applicationDirPath() + "/drag.ico");

    press(centreOf(1));
    const QCursor dragging = list.viewport()->cursor();
    release(centreOf(1));

    // While pressed, the viewport shows the icon as a 32 by 32 bitmap cursor; after release its
    // own cursor is unset again.
    EXPECT_EQ(dragging.shape(), Qt::BitmapCursor);
    EXPECT_EQ(dragging.pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(list.viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ListFixture, WithoutTheIconFileDraggingWorksTheSame) {
    fill({"A", "B"});
    list.setDragCursorFile(QCoreApplication::applicationDirPath() + "/no-such.ico");

    press(centreOf(1));
    // With a missing icon no cursor is set at all, and the swap still happens.
    EXPECT_FALSE(list.viewport()->testAttribute(Qt::WA_SetCursor));
    moveTo(centreOf(2));
    release(centreOf(2));

    EXPECT_EQ(rowsOf(list), (Texts{"B", "A"}));
}

TEST(FileListViewPointer, MovingOverTheListResetsTheWindowsPointerUnlessBusy) {
    QWidget window;
    testing_support::FakeCursorPosition screen;
    // window owns the list as its Qt parent and deletes it.
    auto* list = new FileListView(screen, &window);
    bool busy = false;
    list->setBusyTest([&] { return busy; });
    list->resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), list->viewport()->mapToGlobal(QPoint(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);

    window.setCursor(Qt::PointingHandCursor);
    QApplication::sendEvent(list->viewport(), &move);
    // Idle: the window's pointer is reset to the arrow.
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    busy = true;
    window.setCursor(Qt::WaitCursor);
    QApplication::sendEvent(list->viewport(), &move);
    // Busy: the wait cursor is left in place.
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
}

// Scrolling during a drag: the screen height of the pointer decides whether the neighbour
// beyond the hit row is scrolled into view.
struct ScrollCase {
    const char* what;
    // Pointer height on the fake screen, not in the view.
    int screenY;
    bool upwards; // swap onto the top visible row (else onto the bottom one)
    bool scrolls;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.what;
}

class ScrollTest : public ListFixture, public ::testing::WithParamInterface<ScrollCase> {
protected:
    bool fullyVisible(int row) const {
        return list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(row - 1)));
    }
    // The item at the viewport's top edge, counted from 1.
    int topVisibleRow() const { return list.indexOfTopLevelItem(list.itemAt(5, 1)) + 1; }
    int bottomVisibleRow() const {
        int row = topVisibleRow();
        // Walks down while the next row lies wholly inside the viewport.
        while (row < list.rowCount() && fullyVisible(row + 1))
            ++row;
        return row;
    }
};

TEST_P(ScrollTest, ScrollsOnlyAboveOrBelowTheScreenThresholds) {
    const ScrollCase& c = GetParam();
    Texts texts;
    for (int i = 1; i <= 40; ++i)
        texts.push_back("row " + std::to_string(i));
    fill(texts, 140);
    // Row 10 at the top leaves rows above and below to scroll to.
    list.scrollToItem(list.topLevelItem(9), QAbstractItemView::PositionAtTop);
    const int top = topVisibleRow();
    const int bottom = bottomVisibleRow();
    ASSERT_GT(bottom, top + 1);
    // Upward cases drag the second visible row onto the top one; downward cases drag the
    // next-to-last onto the bottom one.
    const int from = c.upwards ? top + 1 : bottom - 1;
    const int onto = c.upwards ? top : bottom;
    const int neighbour = c.upwards ? onto - 1 : onto + 1;
    const int scrolledBefore = list.verticalScrollBar()->value();
    screen.set(700, c.screenY);

    press(centreOf(from));
    moveTo(centreOf(onto));
    release(centreOf(onto));

    // The swap must have happened, or the scroll check would prove nothing.
    ASSERT_EQ(list.rowText(onto).toStdString(), "row " + std::to_string(from)) << c.what;
    EXPECT_EQ(list.verticalScrollBar()->value() != scrolledBefore, c.scrolls) << c.what;
    // A scroll must also have brought the neighbour beyond the hit row fully into view.
    if (c.scrolls) {
        EXPECT_TRUE(fullyVisible(neighbour)) << c.what;
    }
}

// Upward swaps scroll at screen height 304 but not 305, and downward swaps scroll at 365 but not
// 364. Height 100 for a downward swap and 900 for an upward one do not scroll.
INSTANTIATE_TEST_SUITE_P(Thresholds, ScrollTest,
                         ::testing::Values(ScrollCase{"high up, upwards", 304, true, true},
                                           ScrollCase{"at 305, upwards", 305, true, false},
                                           ScrollCase{"at 364, downwards", 364, false, false},
                                           ScrollCase{"low down, downwards", 365, false, true},
                                           ScrollCase{"high up, downwards", 100, false, false},
                                           ScrollCase{"low down, upwards", 900, true, false}));

TEST_F(ListFixture, ASwapOntoTheFirstRowScrollsNothing) {
    fill({"A", "B", "C"});
    // Screen height 10 would scroll an upward swap, but row 1 has no row above it.
    screen.set(10, 10);
    const int scrolledBefore = list.verticalScrollBar()->value();

    press(centreOf(2));
    moveTo(centreOf(1));
    release(centreOf(1));

    EXPECT_EQ(rowsOf(list), (Texts{"B", "A", "C"}));
    EXPECT_EQ(list.verticalScrollBar()->value(), scrolledBefore);
}

namespace {

// Sends a drag entering the list and, when it is accepted, the drop.
bool dragAndDrop(FileListView& list, const QMimeData& data) {
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent over(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &over);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    // True only if the enter, move and drop were all accepted.
    return enter.isAccepted() && over.isAccepted() && drop.isAccepted();
}

} // namespace

class DropTest : public ListFixture {
protected:
    void SetUp() override {
        fill({"earlier.vcf"});
        // Dropped paths go through PathIntake::addPaths, which appends rows through the callback.
        list.setDropHandler([this](const std::vector<std::string>& paths) {
            PathIntake::addPaths(dialogs, paths, [this](const std::string& row) {
                list.appendRow(QString::fromStdString(row));
            });
        });
    }

    testing_support::FakeDialogs dialogs;
};

TEST_F(DropTest, TextAndWebAddressesAreRefused) {
    QMimeData text;
    text.setText("/tmp/a.vcf");
    QMimeData web;
    web.setUrls({QUrl("https://example.com/a.vcf")});

    // Plain text and a web URL are not local files, so both drags are refused.
    EXPECT_FALSE(dragAndDrop(list, text));
    EXPECT_FALSE(dragAndDrop(list, web));
    EXPECT_EQ(rowsOf(list), Texts{"earlier.vcf"});
}

TEST_F(DropTest, DroppedFilesAndFoldersAreAddedInTheOrderOfTheDrop) {
    const std::string root = testing_support::makeTempDir("dropped");
    testing_support::makeFiles(
        root, {"a.vcf", "notes.txt", "Folder/b.vcf", "Folder/~c.vcf", "Folder/Sub/d.txt"});
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(root + "/a.vcf")),
                   QUrl::fromLocalFile(QString::fromStdString(root + "/Folder")),
                   QUrl::fromLocalFile(QString::fromStdString(root + "/notes.txt")),
                   QUrl::fromLocalFile(QString::fromStdString(root + "/missing.vcf"))});

    EXPECT_TRUE(dragAndDrop(list, files));

    // Rows follow the drop order. The folder expands in place to b.vcf and Sub/d.txt, skipping
    // ~c.vcf and taking files of every extension. The missing file is added as given, without a
    // message.
    EXPECT_EQ(rowsOf(list),
              (Texts{"earlier.vcf", root + "/a.vcf", root + "/Folder/b.vcf",
                     root + "/Folder/Sub/d.txt", root + "/notes.txt", root + "/missing.vcf"}));
    EXPECT_TRUE(dialogs.records().empty());
}
