/*
 * Looks up spoken texts by scanning one constant table from the top, so no set-up call is needed
 * and nothing is shared or changed between calls. The language is passed in with each request
 * instead of being remembered. The list of keys is built from the same table, so a new row shows
 * up in both functions at once.
 */
#include "AccessiblePhrases.h"

#include <iterator>

namespace lumiko {

namespace {
// Rows are filled by position: key, English, Polish. Swapping two fields would still compile and
// would exchange the languages.
struct Row {
    const char *key;
    const char *english;
    const char *polish;
};

// Keys must be unique, since the search stops at the first match. A "%1" is returned unfilled, so
// both languages of a row need it.
constexpr Row kRows[] = {
    {"TORCH", "Torch", "Latarka"},
    {"TORCH_ON", "On.", "Włączona."},
    {"TORCH_OFF", "Off.", "Wyłączona."},
    {"TORCH_DOES", "%1 Switches the camera's torch on or off.",
     "%1 Włącza lub wyłącza latarkę aparatu."},
    {"NO_TORCH", "Unavailable: this device has no torch.",
     "Niedostępne: to urządzenie nie ma latarki."},
    {"KNOB", "Blink rate", "Tempo migania"},
    {"KNOB_DOES", "Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.",
     "Teraz: %1; przełącza na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS."},
    {"MODE", "Light mode", "Tryb światła"},
    {"MODE_DOES", "Now: %1; switches the screen light to the next mode.",
     "Teraz: %1; przełącza światło ekranu na następny tryb."},
    {"HIDE", "Hide menu", "Ukryj menu"},
    {"HIDE_DOES", "Hides the menu; a press on the light brings it back.",
     "Ukrywa menu; naciśnięcie światła przywraca je."},
    {"SHOW", "Show menu", "Pokaż menu"},
    {"SHOW_DOES", "The light. A press on it brings the hidden menu back.",
     "Światło. Naciśnięcie przywraca ukryte menu."},
    {"EXIT", "Exit", "Wyjście"},
    {"EXIT_DOES", "Switches the torch off and ends Lumiko.", "Wyłącza latarkę i zamyka Lumikę."},
    {"SITE", "Lumiko's web site", "Strona internetowa Lumiki"},
    {"SITE_DOES", "Opens the maker's web site in the browser.",
     "Otwiera stronę twórcy w przeglądarce."},
    {"PALETTE", "Colour palette", "Paleta kolorów"},
    {"PALETTE_DOES",
     "A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the "
     "colour of the light.",
     "Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo klawisze strzałek w lewo i w prawo "
     "wybierają kolor światła."},
    {"PALETTE2", "Second colour palette", "Druga paleta kolorów"},
    {"PALETTE2_DOES",
     "A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, "
     "pick the second colour of the light.",
     "Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo Shift ze strzałkami w lewo i w prawo "
     "wybierają drugi kolor światła."},
};
} // namespace

QString AccessiblePhrases::text(const QString &lang, const QString &key)
{
    for (const Row &row : kRows) {
        // Keys are plain ASCII and compare case-sensitively: "TORCH" matches, "torch" does not.
        // The texts are decoded as UTF-8 because the Polish ones hold letters outside ASCII.
        if (key == QLatin1String(row.key))
            return QString::fromUtf8(lang == u"pl" ? row.polish : row.english);
    }
    return QString();
}

QStringList AccessiblePhrases::keys()
{
    QStringList out;
    // The cast turns the unsigned array size into Qt's signed size type.
    out.reserve(qsizetype(std::size(kRows)));
    for (const Row &row : kRows)
        out << QLatin1String(row.key);
    return out;
}

} // namespace lumiko
