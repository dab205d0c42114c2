<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BlinkRate</name>
    <message>
        <source>0 s.</source>
        <translation>0 s.</translation>
    </message>
    <message>
        <source>0.5 s.</source>
        <translation>0,5 s.</translation>
    </message>
    <message>
        <source>1 s.</source>
        <translation>1 s.</translation>
    </message>
    <message>
        <source>2 s.</source>
        <translation>2 s.</translation>
    </message>
    <message>
        <source>3 s.</source>
        <translation>3 s.</translation>
    </message>
    <message>
        <source>4 s.</source>
        <translation>4 s.</translation>
    </message>
    <message>
        <source>5 s.</source>
        <translation>5 s.</translation>
    </message>
    <message>
        <source>SOS</source>
        <translation>SOS</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A torch and screen light: the camera&apos;s flash LED on, blinking or sending SOS, and the whole screen as a light.</source>
        <translation>Latarka i światło z ekranu: dioda lampy błyskowej aparatu włączona, migająca lub nadająca SOS, a cały ekran jako światło.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Pokazuje nazwę i wersję i kończy.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Uruchamia się z włączoną latarką.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Uruchamia się z latarką nadającą SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Zostawia podświetlenie ekranu bez zmian, zamiast rozjaśniać je do pełna, gdy ekran świeci.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>Nie można podać jednocześnie --torch i --sos.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nie można zapisać wyniku: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko nie może otworzyć okna: nie ustawiono ekranu (ani WAYLAND_DISPLAY, ani DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko nie może otworzyć okna na tym ekranie.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko już działa w tej sesji, ale nie odpowiedziało na czas.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>ŚWIATŁO</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>DYSKOTEKA</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <translation>SPIRALA</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>ŻALUZJE</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASS</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>JEZIORO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>WIR</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULS</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>PASKI</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>CIECZ</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>PAROWANIE</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>WCHŁANIANIE</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DEFORMACJA</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>NURKOWANIE</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>PRZENIKANIE</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>WIROWANIE</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>FALA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>WIERCENIE</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>ODBIJANIE</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>ROZCIĄGANIE</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>MIGANIE</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Niedostępne: to urządzenie nie ma latarki.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Pokaż menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>Światło. Naciśnięcie przywraca ukryte menu.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Druga paleta kolorów</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo Shift ze strzałkami w lewo i w prawo wybierają drugi kolor światła.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Latarka</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Włącza lub wyłącza latarkę aparatu.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Włączona.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Wyłączona.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁĄCZONE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁĄCZONE</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>UKRYJ MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ukryj menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Ukrywa menu; naciśnięcie światła przywraca je.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Tryb światła</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Teraz: %1; przełącza światło ekranu na następny tryb.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Wyłącza latarkę i zamyka Lumikę.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>MIGANIE</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Teraz: %1; przełącza na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Tempo migania</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKA</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Strona internetowa Lumiki</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Otwiera stronę twórcy w przeglądarce.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta kolorów</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo klawisze strzałek w lewo i w prawo wybierają kolor światła.</translation>
    </message>
</context>
<context>
    <name>lumiko::MenuController</name>
    <message>
        <source>https://lumiko.example/</source>
        <extracomment>The maker&apos;s web site: its page in this language where it has one, else this one.</extracomment>
        <translation>https://lumiko.example/pl/</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Lettered on the small signpost that ends the program: keep it short.</extracomment>
        <translation>WYJŚCIE</translation>
    </message>
</context>
</TS>
