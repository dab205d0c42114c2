#pragma once

#include "UrlOpener.h"

namespace lumiko {

// The desktop's browser, through Qt.
class QtUrlOpener final : public UrlOpener {
public:
    // Opens only well-formed http(s) addresses: anything else would hand the desktop a
    // file or a program to start.
    void open(const QString &address) override;
};

} // namespace lumiko
