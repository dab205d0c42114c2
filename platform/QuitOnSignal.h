#pragma once

#include <QObject>

#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace lumiko {

// Turns the given signals into QCoreApplication::quit(), so that a program ended with
// Ctrl+C or `kill` unwinds like one whose window was closed, and its destructors run (the
// torch is switched off there). Repeated signals only ask for the same quit: however fast
// they come, the program goes down its ordinary way. One instance per process.
class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(std::initializer_list<int> signalNumbers = {SIGINT, SIGTERM, SIGHUP},
                          QObject *parent = nullptr);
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
