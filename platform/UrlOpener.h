#pragma once

#include <QString>

namespace lumiko {

// Shows a web address in the user's browser. The result is not reported: a failure to
// open is silent.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString &address) = 0;
};

class QtUrlOpener final : public UrlOpener {
public:
    // Opens only well-formed http(s) addresses: anything else would hand the desktop a
    // file or a program to start.
    void open(const QString &address) override;
};

} // namespace lumiko
