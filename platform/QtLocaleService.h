#pragma once

#include "LocaleService.h"

namespace lumiko {

// Qt's view of the interface language (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class QtLocaleService final : public LocaleService {
public:
    QString currentLangId() const override;
};

} // namespace lumiko
