#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace cardpress {

// The signals by which the user or the session asks the program to end: interrupt (Ctrl+C),
// terminate, and hang-up (the terminal went away). While a watcher lives they no longer end the
// program at once; each is only recorded, so that a conversion run can stop between files,
// give the user's printer back and delete its page before the program ends. Further signals
// while that goes on are recorded too and cut nothing short. A signal the program was started
// with ignored (nohup, a background job) stays ignored. One watcher at a time; it needs the
// application object.
class StopSignals {
public:
    // whenCaught is called from the event loop, once, with the first signal.
    explicit StopSignals(std::function<void(int signal)> whenCaught = {});
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal caught, 0 while none has come. Safe to ask at any moment.
    int caught() const;

private:
    void drainAndTell();

    std::function<void(int)> m_whenCaught;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_told = false;
};

// Records the stop signals from now until the process ends, before the application object
// exists and before anything is written: a signal at start, or a second one while the program
// ends in order after the first, no longer ends it at once. The watcher made later tells the
// first signal, even one that came before it. The program's first call; has no undoing.
void recordStopSignalsFromStart();

// The status of a program ended by a signal, as shells report it: 128 plus its number.
int exitStatusForSignal(int signal);
// "SIGINT", "SIGTERM", "SIGHUP", else "signal <number>".
std::string signalName(int signal);

} // namespace cardpress
