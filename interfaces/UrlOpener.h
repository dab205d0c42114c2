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

} // namespace lumiko
