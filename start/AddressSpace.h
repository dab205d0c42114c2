#pragma once

#include <QString>

namespace lumiko {

// glibc gives each thread that allocates an arena of its own, reserving 64 MiB of address
// space apiece: two thirds of what the program maps, for a few MiB in use. Two arenas are
// plenty for a program that allocates on its main and render threads, and keep it running
// under an address-space limit. To be called before any thread starts.
void useFewMallocArenas();

// Whether this process may map `bytes` more of address space now (the limit an
// administrator or `ulimit -v` set leaves room for them). `why` receives the limit where
// there is too little room.
bool canMapMore(qint64 bytes, QString *why);

} // namespace lumiko
