/*
 * Checks the test doubles that the other tests rely on. FakeDialogs answers message boxes and
 * file, folder and input prompts from queues filled in advance, and records each call.
 * FakePrinters keeps a default printer and logs every attempt to change it. FakeClock gives a time
 * that moves forward at each reading.
 */
#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "core/AppError.h"

#include <gtest/gtest.h>

using namespace cardpress;

namespace {

using cardpress::MsgAnswer;
using cardpress::MsgButtons;
using cardpress::MsgIcon;
using testing_support::DialogKind;
using testing_support::FakeDialogs;

TEST(FakeDialogs, AnswersYesNoFromTheQueueAndDeclinesWhenItIsEmpty) {
    FakeDialogs dialogs;
    dialogs.queueAnswer(MsgAnswer::Yes);
    // An Ok-only box answers Ok without taking from the queue, so the queued Yes goes to the first
    // Yes/No box and the now empty queue makes the second one answer No.
    EXPECT_EQ(dialogs.messageBox("note", MsgButtons::Ok, MsgIcon::None), MsgAnswer::Ok);
    EXPECT_EQ(dialogs.messageBox("sure?", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::Yes);
    EXPECT_EQ(dialogs.messageBox("again?", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"note", "sure?", "again?"}));
    EXPECT_EQ(dialogs.messages()[1].answer, MsgAnswer::Yes);
}

TEST(FakeDialogs, RecordsCaptionsAsShown) {
    FakeDialogs dialogs;
    dialogs.setAppTitle("Title");
    dialogs.messageBox("a", MsgButtons::Ok, MsgIcon::Exclamation, std::string("Application Error"));
    dialogs.messageBox("b", MsgButtons::Ok, MsgIcon::None);
    EXPECT_EQ(dialogs.messages()[0].caption, "Application Error");
    EXPECT_EQ(dialogs.lastMessage().caption, "Title");
}

TEST(FakeDialogs, ScriptedDialogsAnswerInOrderThenCancel) {
    FakeDialogs dialogs;
    dialogs.queueInput("txt");
    dialogs.queueOpenFiles({"/a.vcf", "/b.vcf"});
    dialogs.queueFolder("/cards");
    dialogs.queueSaveFileName("/out.pdf");
    EXPECT_EQ(dialogs.inputBox("Extension?", "vcf"), "txt");
    EXPECT_EQ(dialogs.inputBox("Extension?", "vcf"), "");
    EXPECT_EQ(dialogs.openFiles("Open", "*.vcf").size(), 2u);
    EXPECT_TRUE(dialogs.openFiles("Open", "*.vcf").empty());
    EXPECT_EQ(dialogs.browseForFolder("Pick", "/start"), "/cards");
    EXPECT_EQ(dialogs.browseForFolder("Pick", "/start"), "");
    EXPECT_EQ(dialogs.saveFileName("Save", "x.pdf"), "/out.pdf");
    EXPECT_EQ(dialogs.saveFileName("Save", "x.pdf"), "");
    // Each queued answer is used once; a second call finds its queue empty and returns the empty,
    // cancelled result. Prompts are records but not messages, so lastMessage below has none to
    // give and throws.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.recordsOf(DialogKind::Input)[0].detail, "vcf");
    EXPECT_EQ(dialogs.recordsOf(DialogKind::BrowseForFolder)[1].detail, "/start");
    EXPECT_THROW(dialogs.lastMessage(), std::logic_error);
}

TEST(FakePrinters, RefusesAnUnknownPrinterAsTheSystemWould) {
    testing_support::FakePrinters printers;
    EXPECT_THROW(printers.setDefaultPrinter("Nope"), AppError);
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
    printers.setDefaultPrinter(cardpress::PdfPrinterName);
    EXPECT_EQ(printers.defaultPrinter(), cardpress::PdfPrinterName);
    // Both calls are logged, the refused one included.
    EXPECT_EQ(printers.setDefaultCalls().size(), 2u);
}

TEST(FakeClock, AdvancesAtEveryReadingAndWrapsAtMidnight) {
    // Start 86399.5 with step 0.25: readings 86399.5 and 86399.75, then 86400.0, which wraps to 0.
    testing_support::FakeClock clock(86399.5, 0.25);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.5);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 86399.75);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 0.0);
    EXPECT_EQ(clock.readings(), 3);
}

} // namespace
