// Records every value written to a LED brightness file that is a named pipe: one line
// "<realtime ns> <value>" per write, until killed. Used by sos.sh.
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FIFO\n", argv[0]);
        return 2;
    }
    // Read-write, so the pipe never reports end-of-file between the writer's opens.
    const int fd = open(argv[1], O_RDWR);
    if (fd < 0) {
        std::perror("open");
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string pending;
    char buffer[256];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        pending.append(buffer, std::size_t(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::printf("%lld %s\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                        pending.substr(0, end).c_str());
            pending.erase(0, end + 1);
        }
    }
}
