#pragma once

#include <QString>
#include <QStringList>

namespace lumiko {

// The interface languages Lumiko has besides English, its source language, as the suffixes of
// its translation files (lumiko_<language>.qm).
QStringList translatedLanguages();

// The first of the user's interface languages, in the user's order, that Lumiko has: a
// translated language, or "en". Entries are locale names as QLocale::uiLanguages() gives
// them ("pl-PL", "pt_BR", "de"); "po" is taken for Polish, as some systems name it so.
// Where none is had, "en".
QString chooseLanguage(const QStringList &uiLanguages);

} // namespace lumiko
