#include "AddressSpace.h"

#include <sys/mman.h>
#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumiko {

void useFewMallocArenas()
{
#if defined(__GLIBC__)
    // The environment's MALLOC_ARENA_MAX, where set, is the user's choice.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
}

bool canMapMore(qint64 bytes, QString *why)
{
    // A soft limit below the hard one is left as it is: whoever set it meant it.
    // Reserved only, never touched: this costs no memory, only a place in the address space.
    void *room =
        mmap(nullptr, size_t(bytes), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room != MAP_FAILED) {
        munmap(room, size_t(bytes));
        return true;
    }
    if (why) {
        rlimit limit{};
        if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            *why = QStringLiteral("an address-space limit of %1 MiB").arg(limit.rlim_cur >> 20);
        else
            *why = QStringLiteral("no room for %1 MiB more").arg(bytes >> 20);
    }
    return false;
}

} // namespace lumiko
