#include "platform/StopSignals.h"

#include "core/AppError.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace cardpress {

namespace {

constexpr const char* Source = "StopSignals";

struct WatchedSignal {
    int number;
    const char* name;
};
constexpr std::array<WatchedSignal, 3> Watched = {
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}};

// What the handler may touch: plain flags and a descriptor, nothing that allocates or locks.
volatile std::sig_atomic_t g_caught = 0;
volatile std::sig_atomic_t g_wakeWrite = -1;
int g_wakeRead = -1;
bool g_watching = false;
// Set when the program records the signals from its start on, for the rest of its life.
bool g_fromStart = false;
// The dispositions found at start, given back when the watcher ends.
std::array<struct sigaction, Watched.size()> g_previous{};
std::array<bool, Watched.size()> g_installed{};

void recordSignal(int signal) {
    if (g_caught == 0)
        g_caught = signal;
    const int savedErrno = errno;
    const char wake = 0;
    // A full pipe already holds a wake-up; the byte may be dropped.
    const ssize_t ignored = ::write(g_wakeWrite, &wake, 1);
    static_cast<void>(ignored);
    errno = savedErrno;
}

void openWakePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw AppError(ErrorNumber::PathFileAccessError,
                       std::string("The program cannot watch for signals to stop: ") +
                           std::strerror(errno),
                       Source);
    g_wakeRead = ends[0];
    g_wakeWrite = ends[1];
}

void closeWakePipe() {
    const int writeEnd = g_wakeWrite;
    g_wakeWrite = -1;
    ::close(writeEnd);
    ::close(g_wakeRead);
    g_wakeRead = -1;
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = recordSignal;
    // Interrupted reads and writes of the conversion go on instead of failing.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const WatchedSignal& watched : Watched)
        sigaddset(&action.sa_mask, watched.number);
    for (std::size_t i = 0; i < Watched.size(); ++i) {
        g_installed[i] = false;
        if (::sigaction(Watched[i].number, nullptr, &g_previous[i]) != 0 ||
            g_previous[i].sa_handler == SIG_IGN)
            continue;
        g_installed[i] = ::sigaction(Watched[i].number, &action, nullptr) == 0;
    }
}

void restoreHandlers() {
    for (std::size_t i = 0; i < Watched.size(); ++i)
        if (g_installed[i])
            ::sigaction(Watched[i].number, &g_previous[i], nullptr);
}

} // namespace

StopSignals::StopSignals(std::function<void(int signal)> whenCaught)
    : m_whenCaught(std::move(whenCaught)) {
    if (g_watching)
        throw std::logic_error("one signal watcher at a time");
    if (!g_fromStart) {
        openWakePipe();
        g_caught = 0;
        installHandlers();
    }
    // A signal recorded before the watcher came has left its wake-up in the pipe.
    m_notifier = std::make_unique<QSocketNotifier>(g_wakeRead, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drainAndTell(); });
    g_watching = true;
}

StopSignals::~StopSignals() {
    m_notifier.reset();
    g_watching = false;
    if (g_fromStart)
        return;
    restoreHandlers();
    closeWakePipe();
    g_caught = 0;
}

void recordStopSignalsFromStart() {
    if (g_fromStart || g_watching)
        return;
    openWakePipe();
    g_caught = 0;
    installHandlers();
    g_fromStart = true;
}

int StopSignals::caught() const {
    return g_caught;
}

void StopSignals::drainAndTell() {
    char wakes[64];
    while (::read(g_wakeRead, wakes, sizeof wakes) > 0) {
    }
    if (m_told || g_caught == 0)
        return;
    m_told = true;
    if (m_whenCaught)
        m_whenCaught(g_caught);
}

int exitStatusForSignal(int signal) {
    return 128 + signal;
}

std::string signalName(int signal) {
    for (const WatchedSignal& watched : Watched)
        if (watched.number == signal)
            return watched.name;
    return "signal " + std::to_string(signal);
}

} // namespace cardpress
