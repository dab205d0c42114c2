#pragma once

#include <QString>

namespace lumiko {

// The user's interface language as a bare code ("pl", "en", ...).
class LocaleService {
public:
    virtual ~LocaleService() = default;
    virtual QString currentLangId() const = 0;
};

// "pl_PL.UTF-8", "pl-PL" or "pl" -> "pl". Case is kept: callers compare exactly.
QString bareLanguageCode(const QString &localeName);

} // namespace lumiko
