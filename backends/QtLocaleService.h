#pragma once

#include "LocaleService.h"

#include <QLocale>

namespace lumiko {

// Qt's view of the interface languages (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class QtLocaleService final : public LocaleService {
public:
    QStringList uiLanguages() const override { return QLocale::system().uiLanguages(); }
};

} // namespace lumiko
