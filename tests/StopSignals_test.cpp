/*
 * Tests the watcher that catches stop signals while it lives. It records the first signal as soon
 * as it is raised, reports it once to a callback through the Qt event loop, keeps later signals
 * from replacing it, and on destruction gives back the dispositions it replaced. A signal that was
 * ignored beforehand stays ignored and is never recorded. The exit status and name each signal
 * maps to are checked too, along with a fresh watcher starting with nothing caught.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/StopSignals.h"

using namespace cardpress;

namespace {

// The watcher tells from the event loop; a signal's wake-up may take a pass or two to arrive.
void handleEventsUntil(const std::function<bool()>& done) {
    // Gives up after 60 seconds, so a lost wake-up fails the test instead of hanging it; each pass
    // waits at most 50 ms for events.
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// One row: the signal, the name it must map to, and the exit status expected for it.
struct SignalCase {
    int number;
    const char* name;
    int status;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignalsTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(StopSignalsTest, RecordsTheFirstSignalAndTellsItOnceWithoutEndingTheProgram) {
    const SignalCase& c = GetParam();
    std::vector<int> told;
    {
        const StopSignals watcher([&told](int signal) { told.push_back(signal); });
        EXPECT_EQ(watcher.caught(), 0);
        // caught() must show the signal at once, before any event is handled, while the callback
        // only runs from the event loop.
        std::raise(c.number);
        EXPECT_EQ(watcher.caught(), c.number);
        // A second signal, even another one, while the first is being dealt with.
        std::raise(c.number == SIGINT ? SIGTERM : SIGINT);
        handleEventsUntil([&told] { return !told.empty(); });
        // One more pass, so a second report that arrives late would still show up in told.
        QCoreApplication::processEvents();
        EXPECT_EQ(watcher.caught(), c.number);
        EXPECT_EQ(told, std::vector<int>{c.number});
    }
    // The expected statuses are 128 plus the signal number, for example SIGINT, 2, gives 130.
    EXPECT_EQ(exitStatusForSignal(c.number), c.status);
    EXPECT_EQ(signalName(c.number), c.name);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest,
                         ::testing::Values(SignalCase{SIGINT, "SIGINT", 130},
                                           SignalCase{SIGTERM, "SIGTERM", 143},
                                           SignalCase{SIGHUP, "SIGHUP", 129}),
                         [](const auto& info) { return std::string(info.param.name); });

// Passing no new action only reads the current disposition and leaves it unchanged.
struct sigaction dispositionOf(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current;
}

TEST(StopSignals, GivesTheDispositionsBackAndLeavesAnIgnoredSignalIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    // SIGHUP is ignored before the watcher starts, and its earlier action is kept in before so it
    // can be put back at the end.
    sigaction(SIGHUP, &ignore, &before);
    const auto terminateBefore = dispositionOf(SIGTERM).sa_handler;
    {
        const StopSignals watcher;
        EXPECT_EQ(dispositionOf(SIGHUP).sa_handler, SIG_IGN);
        // SIGTERM was not ignored, so the watcher must have installed its own handler.
        EXPECT_NE(dispositionOf(SIGTERM).sa_handler, SIG_DFL);
        // The ignored signal is discarded, so nothing is recorded.
        std::raise(SIGHUP);
        EXPECT_EQ(watcher.caught(), 0);
    }
    EXPECT_EQ(dispositionOf(SIGTERM).sa_handler, terminateBefore);
    sigaction(SIGHUP, &before, nullptr);
}

TEST(StopSignals, ANewWatcherStartsWithNothingCaught) {
    {
        const StopSignals first;
        std::raise(SIGINT);
        EXPECT_EQ(first.caught(), SIGINT);
    }
    // The first watcher's SIGINT must not carry over into a later watcher.
    const StopSignals second;
    EXPECT_EQ(second.caught(), 0);
}

} // namespace
