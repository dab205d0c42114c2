#include "DeviceAttribute.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiko::attribute {

int openAttribute(int dirFd, const char *name, int flags)
{
    struct stat folder = {};
    if (::fstat(dirFd, &folder) != 0)
        return -1;
    const int fd = ::openat(dirFd, name, flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
        st.st_dev != folder.st_dev) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

int openFolder(const char *path)
{
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
}

long readNumber(int dirFd, const char *name)
{
    const int fd = openAttribute(dirFd, name, O_RDONLY);
    if (fd < 0)
        return -1;
    char buffer[32];
    ssize_t count;
    do
        count = ::read(fd, buffer, sizeof buffer - 1);
    while (count < 0 && errno == EINTR);
    ::close(fd);
    if (count <= 0)
        return -1;
    // The first line only: what follows it in a plain file is left from a longer value.
    long value = 0;
    bool digits = false;
    ssize_t i = 0;
    while (i < count && (buffer[i] == ' ' || buffer[i] == '\t'))
        ++i;
    for (; i < count && buffer[i] >= '0' && buffer[i] <= '9'; ++i) {
        if (value > (LONG_MAX - 9) / 10)
            return -1;
        value = value * 10 + (buffer[i] - '0');
        digits = true;
    }
    while (i < count && (buffer[i] == ' ' || buffer[i] == '\t'))
        ++i;
    if (!digits || (i < count && buffer[i] != '\n'))
        return -1;
    return value;
}

int readWord(int dirFd, const char *name, char *out, unsigned long size)
{
    if (size == 0)
        return -1;
    const int fd = openAttribute(dirFd, name, O_RDONLY);
    if (fd < 0)
        return -1;
    ssize_t count;
    do
        count = ::read(fd, out, size);
    while (count < 0 && errno == EINTR);
    ::close(fd);
    if (count <= 0)
        return -1;
    ssize_t length = 0;
    while (length < count && out[length] != '\n' && out[length] != ' ' && out[length] != '\t')
        ++length;
    // Filled to the end without a line's end: longer than out holds.
    if (length == 0 || length == ssize_t(size))
        return -1;
    out[length] = '\0';
    return int(length);
}

int writeNumber(int fd, unsigned long value)
{
    char text[24];
    int length = 0;
    char reversed[24];
    do {
        reversed[length++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = 0; i < length; ++i)
        text[i] = reversed[length - 1 - i];
    text[length++] = '\n';
    ssize_t written;
    do
        written = ::write(fd, text, size_t(length));
    while (written < 0 && errno == EINTR);
    return written < 0 ? errno : (written != length ? EIO : 0);
}

int writeBrightness(int dirFd, unsigned long value)
{
    const int fd = openAttribute(dirFd, "brightness", O_WRONLY);
    if (fd < 0)
        return errno;
    int error = writeNumber(fd, value);
    // sysfs reports a driver's refusal at the write; a plain file may only at the close.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

int writeBrightnessAt(const char *path, unsigned long value)
{
    const int dirFd = openFolder(path);
    if (dirFd < 0)
        return errno;
    const int error = writeBrightness(dirFd, value);
    ::close(dirFd);
    return error;
}

bool darkWithoutTriggerAt(const char *path)
{
    const int dirFd = openFolder(path);
    if (dirFd < 0)
        return false;
    const long brightness = readNumber(dirFd, "brightness");
    const int fd = brightness == 0 ? openAttribute(dirFd, "trigger", O_RDONLY) : -1;
    ::close(dirFd);
    if (fd < 0)
        return false;
    // The list may be longer than a page on newer kernels: read in pieces, keeping the last
    // few characters of each so that "[none]" across two pieces is still seen.
    constexpr char kChosen[] = "[none]";
    constexpr size_t kKeep = sizeof kChosen - 2;
    char buffer[4096];
    size_t kept = 0;
    bool found = false;
    for (;;) {
        ssize_t count;
        do
            count = ::read(fd, buffer + kept, sizeof buffer - kept - 1);
        while (count < 0 && errno == EINTR);
        if (count <= 0)
            break;
        const size_t filled = kept + size_t(count);
        buffer[filled] = '\0';
        if (std::strstr(buffer, kChosen) != nullptr) {
            found = true;
            break;
        }
        kept = std::min(kKeep, filled);
        std::memmove(buffer, buffer + filled - kept, kept);
    }
    ::close(fd);
    return found;
}

int writeTriggerAt(const char *path, const char *word)
{
    const int dirFd = openFolder(path);
    if (dirFd < 0)
        return errno;
    const int fd = openAttribute(dirFd, "trigger", O_WRONLY);
    const int openError = errno;
    ::close(dirFd);
    if (fd < 0)
        return openError;
    size_t length = 0;
    while (word[length] != '\0')
        ++length;
    ssize_t written;
    do
        written = ::write(fd, word, length);
    while (written < 0 && errno == EINTR);
    int error = written < 0 ? errno : (size_t(written) != length ? EIO : 0);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

} // namespace lumiko::attribute
