// Records every value written to a LED brightness file (a regular file on a tmpfs, as the
// torch backend accepts no other kind): one line "<realtime ns> <value>" each time a writer
// closes it, until killed. Used by the LED fault tests and bench/sos.sh.
//
// led_recorder FILE [monotonic]: with monotonic, the times are CLOCK_MONOTONIC's, to be set
// beside another recorder's on that clock (tests/helpers/flash_count's changes).
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const bool monotonic = argc == 3 && std::string(argv[2]) == "monotonic";
    if (argc != 2 && !monotonic) {
        std::fprintf(stderr, "usage: %s FILE [monotonic]\n", argv[0]);
        return 2;
    }
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_CLOSE_WRITE) < 0) {
        std::perror("inotify");
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = read(watch, events, sizeof events);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        // The time of the wake-up: the write and its close have just happened.
        timespec now{};
        clock_gettime(monotonic ? CLOCK_MONOTONIC : CLOCK_REALTIME, &now);
        const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char value[32] = {};
        const ssize_t got = pread(fd, value, sizeof value - 1, 0);
        close(fd);
        std::string text(value, got > 0 ? std::size_t(got) : 0);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        if (!text.empty())
            std::printf("%lld %s\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                        text.c_str());
    }
}
