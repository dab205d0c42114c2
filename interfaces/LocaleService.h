#pragma once

#include <QStringList>

namespace lumiko {

// The user's interface languages, most wanted first, as locale names ("pl-PL", "de", ...).
class LocaleService {
public:
    virtual ~LocaleService() = default;
    virtual QStringList uiLanguages() const = 0;
};

} // namespace lumiko
