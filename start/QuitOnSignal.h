#pragma once

#include <QObject>

#include <chrono>
#include <csignal>
#include <vector>

class QSocketNotifier;

namespace lumiko {

// Turns the given signals into QCoreApplication::quit(), so that a program ended with
// Ctrl+C or `kill` unwinds like one whose window was closed, and its destructors run (the
// torch is switched off there). Repeated signals only ask for the same quit: however fast
// they come, the program goes down its ordinary way; should that way be stuck, the program
// ends at once `wayOut` after the first signal (the light guard switches the LED off).
// One instance per process.
class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    // How long the way out may take by default: long enough for the window, the torch and
    // the backlight to go down their ordinary way.
    static constexpr std::chrono::seconds defaultWayOut{5};

    explicit QuitOnSignal(std::vector<int> signalNumbers = endingSignals(),
                          std::chrono::seconds wayOut = defaultWayOut, QObject *parent = nullptr);

    // The signals that end a process by default and say nothing went wrong inside it: asked
    // to end (INT, TERM, HUP, QUIT), a timer or a user signal no one handles (ALRM, USR1, ...),
    // a limit reached (XCPU, XFSZ), a reader gone (PIPE), the real-time ones. A crash
    // (SEGV, BUS, ABRT, ...) is left to the light guard.
    static std::vector<int> endingSignals();
    // Puts back the handlers that were there before; after a signal came, ignores the
    // signals instead, for the rest of the way out.
    ~QuitOnSignal() override;

    QuitOnSignal(const QuitOnSignal &) = delete;
    QuitOnSignal &operator=(const QuitOnSignal &) = delete;

    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // Emitted in the event loop, just before the quit, with the signal that arrived.
    void received(int signalNumber);

private:
    void readPending();

    struct Saved {
        int signalNumber;
        struct sigaction previous;
    };
    std::vector<Saved> m_saved;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace lumiko
