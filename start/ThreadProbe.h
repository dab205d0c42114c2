#pragma once

#include <QString>

namespace lumiko {

// Whether this process may run `count` more threads at once now. Qt, its renderer and the
// picture scaling all start threads of their own, and some of them wait for ever on one that
// never started (Qt's D-Bus connection does): under a thread limit that leaves too little
// room, the program should end at once with a message instead. `why` receives the system's
// reason where it may not.
bool canRunThreads(int count, QString *why);

} // namespace lumiko
