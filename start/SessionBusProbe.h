#pragma once

namespace lumiko {

// Whether the session bus daemon answers within `timeoutMs`. Qt's D-Bus connection waits for
// the daemon with no bound, and Qt itself connects during start-up (accessibility, the
// platform theme): a daemon that is stopped or wedged would keep the window from ever
// appearing. Asked before the application object exists. True where there is no bus to ask,
// or an address this cannot try (Qt finds out by itself there).
bool sessionBusAnswers(int timeoutMs);

// Where the session bus does not answer: Qt and this program go on as if there were none (the
// runtime folder's lock stands in for the bus), and say so in one line.
void avoidAStalledSessionBus(int timeoutMs);

} // namespace lumiko
