#include "StandardStreams.h"

#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace lumiko {

bool fillClosedStandardStreams()
{
    bool outputClosed = false;
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        outputClosed = outputClosed || fd == STDOUT_FILENO;
        // open() takes the lowest free number: this one, as the lower ones are open.
        const int null = ::open("/dev/null", O_RDWR);
        if (null != -1 && null != fd)
            ::close(null);
    }
    return outputClosed;
}

} // namespace lumiko
