#pragma once

#include "LocaleService.h"

// Qt's view of the interface language (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class QtLocaleService final : public LocaleService {
public:
    QString currentLangId() const override;
};
