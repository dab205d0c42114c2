<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BlinkRate</name>
    <message>
        <source>0 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: none, the torch lights steadily. Use your language&apos;s short form of seconds.</extracomment>
        <translation>0 s.</translation>
    </message>
    <message>
        <source>0.5 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 0.5 seconds, then dark as long, over and over. Use your language&apos;s decimal mark and its short form of seconds.</extracomment>
        <translation>0,5 s.</translation>
    </message>
    <message>
        <source>1 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 1 second, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>1 s.</translation>
    </message>
    <message>
        <source>2 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 2 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>2 s.</translation>
    </message>
    <message>
        <source>3 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 3 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>3 s.</translation>
    </message>
    <message>
        <source>4 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 4 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>4 s.</translation>
    </message>
    <message>
        <source>5 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 5 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>5 s.</translation>
    </message>
    <message>
        <source>SOS</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch blinks the Morse distress signal. Usually kept as SOS.</extracomment>
        <translation>SOS</translation>
    </message>
</context>
<context>
    <name>ChoiceStore</name>
    <message>
        <source>Lumiko cannot read its saved choices from %1; it uses the defaults and leaves the file as it is.</source>
        <extracomment>A line of its own on the terminal, any length, where the file in which Lumiko remembers the user&apos;s choices between runs (the torch&apos;s brightness, when the light goes out) cannot be read; %1 is the file&apos;s path. The file is not changed.</extracomment>
        <translation>Lumiko nie może odczytać zapisanych ustawień z %1; używa domyślnych i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Lumiko does not understand its saved choices in %1; it uses the defaults in their place and leaves the file as it is.</source>
        <extracomment>A line of its own on the terminal, any length, where the file in which Lumiko remembers the user&apos;s choices between runs (the torch&apos;s brightness, when the light goes out) holds something it does not understand; %1 is the file&apos;s path. The file is not changed.</extracomment>
        <translation>Lumiko nie rozumie zapisanych ustawień w %1; w ich miejsce używa domyślnych i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Lumiko cannot save its choices in %1.</source>
        <extracomment>A line of its own on the terminal, any length, where Lumiko cannot write the file in which it remembers the user&apos;s choices between runs; %1 is the file&apos;s path.</extracomment>
        <translation>Lumiko nie może zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>Lumiko cannot save its choices: it finds no home folder for them (HOME is not set).</source>
        <extracomment>A line of its own on the terminal, any length, where Lumiko has no home folder to keep the file in which it remembers the user&apos;s choices between runs (HOME is unset or empty, and the system knows of no home for the user). HOME is an environment variable: keep it as it is.</extracomment>
        <translation>Lumiko nie może zapisać ustawień: nie znajduje dla nich katalogu domowego (HOME nie jest ustawione).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A torch and screen light: the camera&apos;s flash LED on, blinking or sending SOS, and the whole screen as a light.</source>
        <extracomment>The opening of --help&apos;s output, under the usage line: what the program is. The flash LED is the camera&apos;s, used as a torch.</extracomment>
        <translation>Latarka i światło z ekranu: dioda lampy błyskowej aparatu włączona, migająca lub nadająca SOS, a cały ekran jako światło.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>What -h and --help do, in --help&apos;s list of options.</extracomment>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <extracomment>What -v and --version do, in --help&apos;s list of options: print the program&apos;s name and version.</extracomment>
        <translation>Pokazuje nazwę i wersję i kończy.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <extracomment>What --torch does, in --help&apos;s list of options: the camera&apos;s torch is lit from the start.</extracomment>
        <translation>Uruchamia się z włączoną latarką.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <extracomment>What --sos does, in --help&apos;s list of options: the camera&apos;s torch blinks the Morse distress signal from the start.</extracomment>
        <translation>Uruchamia się z latarką nadającą SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <extracomment>What --keep-brightness does, in --help&apos;s list of options: while the screen light shows, the display is not turned up to full brightness.</extracomment>
        <translation>Zostawia podświetlenie ekranu bez zmian, zamiast rozjaśniać je do pełna, gdy ekran świeci.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help&apos;s output, and of the help after an error; %1 is the program&apos;s file name, &quot;[options]&quot; stands for the options listed below.</extracomment>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon; %1 is the first argument given that is not an option.</extracomment>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon. --torch and --sos are options: keep them as they are.</extracomment>
        <translation>Nie można podać jednocześnie --torch i --sos.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where the help or the version cannot be printed; %1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać wyniku: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <extracomment>Printed on the terminal where the program starts outside a desktop session. WAYLAND_DISPLAY and DISPLAY are environment variables: keep them as they are.</extracomment>
        <translation>Lumiko nie może otworzyć okna: nie ustawiono ekranu (ani WAYLAND_DISPLAY, ani DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <extracomment>Printed on the terminal where the display the environment names cannot be reached or refuses the program.</extracomment>
        <translation>Lumiko nie może otworzyć okna na tym ekranie.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <extracomment>Printed on the terminal by a second launch where the copy already running in the desktop session does not take its request within 2 seconds.</extracomment>
        <translation>Lumiko już działa w tej sesji, ale nie odpowiedziało na czas.</translation>
    </message>
    <message>
        <source>Sets the torch&apos;s brightness in percent (1 to 100), for this run only.</source>
        <extracomment>What --level does, in --help&apos;s list of options: how bright the camera&apos;s torch (its flash LED) shines during this run, in percent of its full brightness. Not kept for later runs.</extracomment>
        <translation>Ustawia jasność latarki w procentach (od 1 do 100), tylko na to uruchomienie.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The name of --level&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: a percentage. One short word, no spaces.</extracomment>
        <translation>procent</translation>
    </message>
    <message>
        <source>Puts the light out after this many minutes (1 to 1440), for this run only.</source>
        <extracomment>What --off-after does, in --help&apos;s list of options: the torch or the screen light goes out by itself once this many minutes have passed. Not kept for later runs.</extracomment>
        <translation>Gasi światło po tylu minutach (od 1 do 1440), tylko na to uruchomienie.</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>The name of --off-after&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: a number of minutes. One short word, no spaces.</extracomment>
        <translation>minuty</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where an option&apos;s value is not a whole number in its range. %1 is the option (--level, --off-after: keep it as it is), %2 and %3 the smallest and the largest number it takes, %4 the value given.</extracomment>
        <translation>%1 przyjmuje liczbę całkowitą od %2 do %3, a nie „%4”.</translation>
    </message>
    <message>
        <source>Morse code has no sign for &quot;%1&quot; (at %2).</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the text given to --morse holds a character International Morse code cannot send. %1 is that character, %2 its place in the text (1 for the first character).</extracomment>
        <translation>Alfabet Morse’a nie ma znaku dla „%1” (pozycja %2).</translation>
    </message>
    <message>
        <source>--morse needs a text to send.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: --morse was given an empty text or only spaces. Keep --morse as it is.</extracomment>
        <translation>--morse wymaga tekstu do nadania.</translation>
    </message>
    <message>
        <source>--morse takes at most %1 characters.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the text given to --morse is too long; %1 is the most characters it may have. Keep --morse as it is.</extracomment>
        <translation>--morse przyjmuje najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Starts with the torch strobing this many times a second (1 to 20).</source>
        <extracomment>What --strobe does, in --help&apos;s list of options: the camera&apos;s torch flashes this many times a second from the start, half of each flash lit and half dark.</extracomment>
        <translation>Uruchamia się z latarką migającą tyle razy na sekundę (od 1 do 20).</translation>
    </message>
    <message>
        <source>hertz</source>
        <extracomment>The name of --strobe&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: flashes a second. One short word, no spaces.</extracomment>
        <translation>herce</translation>
    </message>
    <message>
        <source>Starts with the torch strobing at the rate chosen in the window (10 at first).</source>
        <extracomment>What --kept-strobe does, in --help&apos;s list of options: the camera&apos;s torch strobes from the start at the rate last chosen in the window (10 flashes a second at first).</extracomment>
        <translation>Uruchamia się z latarką migającą z częstotliwością wybraną w oknie (na początku 10).</translation>
    </message>
    <message>
        <source>Starts with the torch sending the text in Morse code.</source>
        <extracomment>What --morse does, in --help&apos;s list of options: the camera&apos;s torch sends this text in International Morse code from the start, once (or over and over with --morse-repeat), then goes dark.</extracomment>
        <translation>Uruchamia się z latarką nadającą tekst alfabetem Morse’a.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The name of --morse&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: the text to send. One short word, no spaces.</extracomment>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Sends --morse at this many words a minute (5 to 30), for this run only.</source>
        <extracomment>What --wpm does, in --help&apos;s list of options: how fast --morse sends, in words a minute of the standard word PARIS. Keep --morse as it is.</extracomment>
        <translation>Nadaje --morse z tyloma słowami na minutę (od 5 do 30), tylko w tym uruchomieniu.</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The name of --wpm&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: words a minute. One short word, no spaces.</extracomment>
        <translation>tempo</translation>
    </message>
    <message>
        <source>Sends --morse over and over.</source>
        <extracomment>What --morse-repeat does, in --help&apos;s list of options: the text of --morse is sent over and over instead of once. Keep --morse as it is.</extracomment>
        <translation>Nadaje --morse w kółko.</translation>
    </message>
    <message>
        <source>Only one of --torch, --sos, --strobe, --kept-strobe and --morse can be given.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the torch can do one of these at a time. They are options: keep them as they are.</extracomment>
        <translation>Można podać tylko jedną z opcji --torch, --sos, --strobe, --kept-strobe i --morse.</translation>
    </message>
    <message>
        <source>--wpm and --morse-repeat go with --morse, which is not given.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: how to send is given, but no text to send. They are options: keep them as they are.</extracomment>
        <translation>--wpm i --morse-repeat działają z --morse, której nie podano.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session, but without a session bus --torch, --sos, --strobe, --kept-strobe, --morse, --level and --off-after cannot be handed over to it.</source>
        <extracomment>Printed on the terminal by a later launch with options for the copy already running in the desktop session, where there is no session bus to hand them over on (that copy keeps a lock file instead). --torch, --sos, --strobe, --kept-strobe, --morse, --level and --off-after are options: keep them as they are.</extracomment>
        <translation>Lumiko już działa w tej sesji, ale bez magistrali sesji nie można mu przekazać --torch, --sos, --strobe, --kept-strobe, --morse, --level ani --off-after.</translation>
    </message>
    <message>
        <source>Lights the flash&apos;s white LEDs, its warm (yellow) ones or both: white, warm or both, for this run only.</source>
        <extracomment>What --flash does, in --help&apos;s list of options, on a phone whose flash has white and warm (yellow) LEDs: which of them light during this run. white, warm, yellow and both are the words the option takes: keep them as they are. Not kept for later runs.</extracomment>
        <translation>Zapala białe diody lampy błyskowej, ciepłe (żółte) albo obie: white, warm lub both, tylko na to uruchomienie.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The name of --flash&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: which LEDs light. One short word, no spaces.</extracomment>
        <translation>kolor</translation>
    </message>
    <message>
        <source>--flash takes white, warm (or yellow) or both, not &apos;%1&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where --flash is given another word than white, warm, yellow or both (keep the option and the words as they are); %1 is the value given.</extracomment>
        <translation>--flash przyjmuje white, warm (lub yellow) albo both, a nie &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen lit evenly and steadily in the colour picked on the strip at the foot.</extracomment>
        <translation>ŚWIATŁO</translation>
    </message>
    <message>
        <source>DISCO</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen flashes bright party colours picked at random, a few times a second.</extracomment>
        <translation>DYSKOTEKA</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light twists into a spiral about the middle, ever tighter, then springs to the opposite twist and unwinds.</extracomment>
        <translation>SPIRALA</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): bright horizontal bands like daylight through window blinds, more of them and then fewer.</extracomment>
        <translation>ŻALUZJE</translation>
    </message>
    <message>
        <source>BASS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): rings spread from the middle and push the light in and out, like a loudspeaker&apos;s throbbing bass.</extracomment>
        <translation>BASS</translation>
    </message>
    <message>
        <source>LAKE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a lake&apos;s surface, trains of waves crossing the light.</extracomment>
        <translation>JEZIORO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a whirl in rings, neighbouring rings turning opposite ways; a short, made-up word for a swirl or whirlpool.</extracomment>
        <translation>WIR</translation>
    </message>
    <message>
        <source>PULSE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is drawn in towards the middle, like cloth pulled into a dimple, and let go, over and over.</extracomment>
        <translation>PULS</translation>
    </message>
    <message>
        <source>BELTS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light repeated in bevelled strips across the screen, more and more of them down it, then fewer.</extracomment>
        <translation>PASKI</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a clear liquid runs down over the light from the top, drips hanging from its edge, then draws back up.</extracomment>
        <translation>CIECZ</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light creases into tilted facets, balls up towards the middle and fades away, then comes back.</extracomment>
        <translation>PAROWANIE</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is soaked away in cloudy patches, hole after hole, then comes back.</extracomment>
        <translation>WCHŁANIANIE</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light sways from side to side in growing waves, narrows and fades, then comes back.</extracomment>
        <translation>DEFORMACJA</translation>
    </message>
    <message>
        <source>DIVING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light spins and shrinks into the middle, creased into facets, as if diving away, then comes back.</extracomment>
        <translation>NURKOWANIE</translation>
    </message>
    <message>
        <source>FADE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the colour grows richer and brighter, then the light fades out from the edges inwards, then comes back.</extracomment>
        <translation>PRZENIKANIE</translation>
    </message>
    <message>
        <source>TWIST</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is drawn into a vortex at the middle, turning faster and shrinking, and fades, then comes back.</extracomment>
        <translation>WIROWANIE</translation>
    </message>
    <message>
        <source>WAVE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): ripples run out from the middle while the light dries up in puddles from the edges inwards, then comes back.</extracomment>
        <translation>FALA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a wave sweeps across from the left and washes the light away, then brings it back.</extracomment>
        <translation>WIERCENIE</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light turns about the middle, up to a little over a quarter turn, and back, lit from one side as it turns.</extracomment>
        <translation>ODBIJANIE</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light&apos;s left and right edges bend in and out along curves, stretching and squeezing it.</extracomment>
        <translation>ROZCIĄGANIE</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen blinks between two colours, changing every half second (red and black until others are picked on the colour strips); the label of the torch&apos;s blink knob is a message of its own.</extracomment>
        <translation>MIGANIE</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the torch&apos;s bulb and blink knob where the device has no torch LED; on the knob, the knob&apos;s own description follows it.</extracomment>
        <translation>Niedostępne: to urządzenie nie ma latarki.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the light, the whole window under the menu, as a button: a press on it brings the hidden menu back.</extracomment>
        <translation>Pokaż menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the light under the menu.</extracomment>
        <translation>Światło. Naciśnięcie przywraca ukryte menu.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the second colour strip, shown above the first in some light modes; it picks the colour the light blends or blinks with the first.</extracomment>
        <translation>Druga paleta kolorów</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the second colour strip. Shift, Left and Right are keyboard keys: name them as keyboards in your language label them.</extracomment>
        <translation>Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo Shift ze strzałkami w lewo i w prawo wybierają drugi kolor światła.</translation>
    </message>
    <message>
        <source>Torch</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the bulb at the top, the button that switches the camera&apos;s flash LED, used as a torch, on or off.</extracomment>
        <translation>Latarka</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the torch&apos;s bulb; %1 is the torch&apos;s state now, &quot;On.&quot; or &quot;Off.&quot;.</extracomment>
        <translation>%1 Włącza lub wyłącza latarkę aparatu.</translation>
    </message>
    <message>
        <source>On.</source>
        <extracomment>Heard, not shown: the torch&apos;s state, lit, as a short sentence that opens the bulb&apos;s description.
----------
Heard, not shown: opens the description of the screen-in-step button while it is on.</extracomment>
        <translation>Włączona.</translation>
    </message>
    <message>
        <source>Off.</source>
        <extracomment>Heard, not shown: the torch&apos;s state, dark, as a short sentence that opens the bulb&apos;s description.
----------
Heard, not shown: opens the description of the screen-in-step button while it is off.</extracomment>
        <translation>Wyłączona.</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The torch&apos;s state, under the bulb at the top: the camera&apos;s torch is lit. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>WŁĄCZONE</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The torch&apos;s state, under the bulb at the top: the camera&apos;s torch is dark. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>WYŁĄCZONE</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <extracomment>On the cloud beside the ghost at the left: a press hides the menu, leaving only the light. One line of about 11 capitals on a small cloud; a longer text is drawn smaller, to 16 at most.</extracomment>
        <translation>UKRYJ MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the ghost, the button that hides the menu.</extracomment>
        <translation>Ukryj menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the ghost.</extracomment>
        <translation>Ukrywa menu; naciśnięcie światła przywraca je.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the phone, the button that steps the screen light through its modes (LIGHT, DISCO, SPIRAL...).</extracomment>
        <translation>Tryb światła</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the phone; %1 is the mode&apos;s name now, as its cloud shows it (LIGHT, DISCO, SPIRAL...).</extracomment>
        <translation>Teraz: %1; przełącza światło ekranu na następny tryb.</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the exit sign at the right, the button that ends the program.</extracomment>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the exit sign.</extracomment>
        <translation>Wyłącza latarkę i zamyka Lumikę.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <extracomment>On the cloud under the blink knob, which sets how fast the camera&apos;s torch blinks; the screen light&apos;s BLINKING mode is a message of its own. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>MIGANIE</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the blink knob; %1 is the rate the knob shows now. Write the rates as the knob does.</extracomment>
        <translation>Teraz: %1; przełącza na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the blink knob, which sets how fast the camera&apos;s torch blinks.</extracomment>
        <translation>Tempo migania</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <extracomment>The program&apos;s name, on the wide cloud at the foot of the menu; a press opens its web site. One line of about 17 capitals at most.</extracomment>
        <translation>LUMIKA</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the program&apos;s name at the foot of the menu, a button that opens the web site.</extracomment>
        <translation>Strona internetowa Lumiki</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the program&apos;s name at the foot of the menu.</extracomment>
        <translation>Otwiera stronę twórcy w przeglądarce.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the colour strip along the foot of the window, which picks the light&apos;s colour.</extracomment>
        <translation>Paleta kolorów</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the colour strip. Left and Right are the keyboard&apos;s arrow keys: name them as keyboards in your language label them.</extracomment>
        <translation>Pasek kolorów: wskaźnik przesuwany wzdłuż niego albo klawisze strzałek w lewo i w prawo wybierają kolor światła.</translation>
    </message>
    <message>
        <source>Torch brightness</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the sun at the top right, the button that sets how bright the camera&apos;s torch shines.</extracomment>
        <translation>Jasność latarki</translation>
    </message>
    <message>
        <source>Now: %1; steps to the next level: 25, 50, 75 or 100 %.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the sun; %1 is the level now, as its cloud shows it (&quot;75 %&quot;).</extracomment>
        <translation>Teraz: %1; przełącza na następny poziom: 25, 50, 75 lub 100%.</translation>
    </message>
    <message>
        <source>Unavailable: this torch has one brightness only.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the sun where the torch shines at one brightness only.</extracomment>
        <translation>Niedostępne: ta latarka ma tylko jedną jasność.</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the hourglass at the top left, the button that sets after how long the light goes out by itself.</extracomment>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>Now: never; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass while the light stays on until switched off.</extracomment>
        <translation>Teraz: nigdy; przełącza na następny czas: 1, 5, 15, 30 lub 60 minut albo nigdy.</translation>
    </message>
    <message>
        <source>The torch could not be switched off; Lumiko keeps trying.</source>
        <extracomment>Heard, not shown: opens the bulb&apos;s description, and is the name of the notice on the screen, while the torch could not be put out when the auto-off time was up (the LED&apos;s driver refused); Lumiko tries again until it goes out.</extracomment>
        <translation>Nie udało się wyłączyć latarki; Lumiko wciąż próbuje.</translation>
    </message>
    <message>
        <source>%1 Steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass once the time is up; %1 says that the light went out and that no time runs.</extracomment>
        <translation>%1 Przełącza na następny czas: 1, 5, 15, 30 lub 60 minut albo nigdy.</translation>
    </message>
    <message>
        <source>Now: %1; %2; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass; %1 is the chosen time as its cloud shows it (&quot;5 MIN&quot;), %2 the time left (&quot;minutes left: 4&quot;, &quot;seconds left: 50&quot;).</extracomment>
        <translation>Teraz: %1; %2; przełącza na następny czas: 1, 5, 15, 30 lub 60 minut albo nigdy.</translation>
    </message>
    <message>
        <source>CANNOT SWITCH OFF</source>
        <extracomment>Over the cloud under the bulb at the top while the torch could not be switched off when the auto-off time was up (Lumiko keeps trying). About 11 capitals a line on a small cloud, two lines at most; a longer text is drawn smaller.</extracomment>
        <translation>NIE WYŁĄCZA SIĘ</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the time left before the light goes out, under the hourglass; its value is the time in seconds.</extracomment>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Unguarded: should Lumiko be killed, the torch stays as it is.</source>
        <extracomment>Heard, not shown: follows the bulb&apos;s description once nothing would switch the torch off should Lumiko be killed (its guard kept ending); the window shows UNGUARDED under the bulb then.</extracomment>
        <translation>Bez ochrony: jeśli Lumiko zostanie zabite, latarka zostanie taka, jaka jest.</translation>
    </message>
    <message>
        <source>UNGUARDED</source>
        <extracomment>Under the torch&apos;s state on the cloud below the bulb, once nothing would switch the torch off should Lumiko be killed: its guard kept ending. One short line in capitals on a small cloud, drawn smaller where longer.</extracomment>
        <translation>BEZ OCHRONY</translation>
    </message>
    <message>
        <source>Screen in step with the torch</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the picture of a phone beside a bulb, left of the phone: a button that makes the screen flash with the torch&apos;s blinking, SOS or other signal.</extracomment>
        <translation>Ekran w rytm latarki</translation>
    </message>
    <message>
        <source>While the torch blinks or sends SOS, the screen flashes with it: lit in the picked colour, dark in black.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the screen-in-step button, after its state.</extracomment>
        <translation>Gdy latarka miga lub nadaje SOS, ekran błyska razem z nią: świeci wybranym kolorem, gaśnie na czarno.</translation>
    </message>
    <message>
        <source>Held still: the signal is too fast to flash safely.</source>
        <extracomment>Heard, not shown: follows the screen-in-step description while the screen stays lit instead of flashing (the signal is faster than three flashes a second and the desktop asks for less animation, or the user chose to keep it still).</extracomment>
        <translation>Wstrzymany: sygnał jest zbyt szybki, by bezpiecznie błyskać.</translation>
    </message>
    <message>
        <source>IN STEP</source>
        <extracomment>On the cloud under the screen-in-step button, left of the phone, while the screen flashes with the torch&apos;s signal. One line of about 11 capitals on a small cloud; a longer text is drawn smaller.</extracomment>
        <translation>W RYTM</translation>
    </message>
    <message>
        <source>NOT IN STEP</source>
        <extracomment>On the cloud under the screen-in-step button while the screen does not flash with the torch. One line of about 11 capitals on a small cloud; a longer text is drawn smaller.</extracomment>
        <translation>NIE W RYTM</translation>
    </message>
    <message>
        <source>HELD STILL</source>
        <extracomment>Under IN STEP while the screen stays lit instead of flashing with a signal faster than three flashes a second. One short line in capitals on a small cloud, drawn smaller where longer.</extracomment>
        <translation>WSTRZYMANY</translation>
    </message>
    <message>
        <source>The light is held still until you answer.</source>
        <extracomment>Heard, not shown: the description of the question before the screen flashes fast, read after the question itself.</extracomment>
        <translation>Światło stoi w miejscu, dopóki nie odpowiesz.</translation>
    </message>
    <message>
        <source>The screen would flash fast. This can harm people with photosensitive epilepsy. Go on?</source>
        <extracomment>On a large cloud in the middle of the window, the first time the screen would flash faster than three times a second (DISCO, or the screen in step with a fast signal); the light stays still until answered. Four short lines at most.</extracomment>
        <translation>Ekran będzie szybko błyskał. Może to zaszkodzić osobom z padaczką fotogenną. Kontynuować?</translation>
    </message>
    <message>
        <source>FLASH</source>
        <extracomment>On the left button of the question before the screen flashes fast: the screen flashes as the mode asks, and the question is not asked again. About 11 capitals, two short lines at most.</extracomment>
        <translation>BŁYSKAJ</translation>
    </message>
    <message>
        <source>Go on flashing</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the button that lets the screen flash fast.</extracomment>
        <translation>Błyskaj dalej</translation>
    </message>
    <message>
        <source>Lets the screen flash fast from now on; not asked again.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the button that lets the screen flash fast.</extracomment>
        <translation>Odtąd pozwala ekranowi szybko błyskać; pytanie nie wróci.</translation>
    </message>
    <message>
        <source>KEEP IT STILL</source>
        <extracomment>On the right button of the question before the screen flashes fast: the light stays still. About 11 capitals, two short lines at most.</extracomment>
        <translation>BEZ BŁYSKÓW</translation>
    </message>
    <message>
        <source>Keep still</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the button that keeps the screen from flashing fast.</extracomment>
        <translation>Bez błysków</translation>
    </message>
    <message>
        <source>Keeps the light still; asked again when you next choose a fast mode.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the button that keeps the screen from flashing fast.</extracomment>
        <translation>Światło stoi w miejscu; pytanie wróci, gdy znów wybierzesz szybki tryb.</translation>
    </message>
    <message>
        <source>Strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the lightning bolt right of the blink knob, the button that starts and stops the torch&apos;s strobe.</extracomment>
        <translation>Stroboskop</translation>
    </message>
    <message>
        <source>Flashes the torch at %1, or stops the strobe; − and + beside the rate change it.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the lightning bolt; %1 is the strobe&apos;s rate as written under it (&quot;10 Hz&quot;).</extracomment>
        <translation>Błyska latarką z częstotliwością %1 albo zatrzymuje stroboskop; − i + obok częstotliwości ją zmieniają.</translation>
    </message>
    <message>
        <source>Slower strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the − key left of the strobe&apos;s rate, under the lightning bolt.</extracomment>
        <translation>Wolniejszy stroboskop</translation>
    </message>
    <message>
        <source>Now: %1; one flash a second fewer, down to 1 Hz.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the − key of the strobe; %1 is the rate now (&quot;10 Hz&quot;).</extracomment>
        <translation>Teraz: %1; o jeden błysk na sekundę mniej, do 1 Hz.</translation>
    </message>
    <message>
        <source>Faster strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the + key right of the strobe&apos;s rate, under the lightning bolt.</extracomment>
        <translation>Szybszy stroboskop</translation>
    </message>
    <message>
        <source>Now: %1; one flash a second more, up to 20 Hz.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the + key of the strobe; %1 is the rate now (&quot;10 Hz&quot;).</extracomment>
        <translation>Teraz: %1; o jeden błysk na sekundę więcej, do 20 Hz.</translation>
    </message>
    <message>
        <source>Strobe rate</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the strobe&apos;s rate, under the lightning bolt; its value is flashes a second.</extracomment>
        <translation>Częstotliwość stroboskopu</translation>
    </message>
    <message>
        <source>Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the telegraph key right of the phone, the button that opens the Morse panel.</extracomment>
        <translation>Morse</translation>
    </message>
    <message>
        <source>Opens the Morse panel: a message the torch sends in Morse code.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the telegraph key right of the phone.</extracomment>
        <translation>Otwiera panel Morse’a: wiadomość, którą latarka nadaje alfabetem Morse’a.</translation>
    </message>
    <message>
        <source>MORSE</source>
        <extracomment>On the cloud under the telegraph key right of the phone, which opens the Morse panel. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>MORSE</translation>
    </message>
    <message>
        <source>Flash colour</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the two LEDs left of the blink knob, the button that chooses which of the flash&apos;s LEDs light: white, warm or both.</extracomment>
        <translation>Kolor lampy błyskowej</translation>
    </message>
    <message>
        <source>%1 Steps to the next: white and warm together, white only, warm only.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the flash colour button; %1 is the choice now, as a short sentence (&quot;White LEDs only.&quot;).</extracomment>
        <translation>%1 Przełącza na następny: białe i ciepłe razem, tylko białe, tylko ciepłe.</translation>
    </message>
</context>
<context>
    <name>MorseEntry</name>
    <message>
        <source>Morse message</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the message in the Morse panel, the text the torch sends in Morse code.</extracomment>
        <translation>Wiadomość Morse’a</translation>
    </message>
    <message>
        <source>Letters, digits and spaces, typed here or on the keys below.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse message.</extracomment>
        <translation>Litery, cyfry i spacje, wpisane tutaj lub klawiszami poniżej.</translation>
    </message>
    <message>
        <source>Letters, digits and spaces, typed here or on the keys below. Not sent: %1</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse message where it holds characters Morse has no code for; %1 lists them.</extracomment>
        <translation>Litery, cyfry i spacje, wpisane tutaj lub klawiszami poniżej. Nie zostaną nadane: %1</translation>
    </message>
</context>
<context>
    <name>MorsePanel</name>
    <message>
        <source>MORSE</source>
        <extracomment>The title of the Morse panel, on its cloud at the top: the panel where the message the torch sends in Morse code is written. One line of about 11 capitals.</extracomment>
        <translation>MORSE</translation>
    </message>
    <message>
        <source>Close Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the × key at the top right of the Morse panel, which closes the panel (the message stays as written).</extracomment>
        <translation>Zamknij Morse’a</translation>
    </message>
    <message>
        <source>Closes the Morse panel and goes back to the menu; the message is kept.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the key that closes the Morse panel.</extracomment>
        <translation>Zamyka panel Morse’a i wraca do menu; wiadomość zostaje.</translation>
    </message>
    <message>
        <source>Morse message</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the message in the Morse panel, the text the torch sends in Morse code.</extracomment>
        <translation>Wiadomość Morse’a</translation>
    </message>
    <message>
        <source>Writes %1 as the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of a preset key of the Morse panel; %1 is the preset&apos;s text (SOS, HELP, OK...).</extracomment>
        <translation>Wpisuje %1 jako wiadomość.</translation>
    </message>
    <message>
        <source>Adds %1 to the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of a letter or digit key of the Morse panel; %1 is the key&apos;s character.</extracomment>
        <translation>Dodaje %1 do wiadomości.</translation>
    </message>
    <message>
        <source>SPACE</source>
        <extracomment>On the space key of the Morse panel&apos;s keypad. One short word in capitals on a key twice a letter&apos;s width; drawn smaller where longer.</extracomment>
        <translation>SPACJA</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the space key of the Morse panel.</extracomment>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Adds a space between words to the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the space key of the Morse panel.</extracomment>
        <translation>Dodaje do wiadomości odstęp między słowami.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <extracomment>On the delete key of the Morse panel&apos;s keypad, which deletes the character before the cursor. One short word in capitals on a key twice a letter&apos;s width; drawn smaller where longer.</extracomment>
        <translation>USUŃ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the delete key of the Morse panel.</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the delete key of the Morse panel.</extracomment>
        <translation>Usuwa znak przed kursorem.</translation>
    </message>
    <message>
        <source>Slower Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the − key beside the Morse speed.</extracomment>
        <translation>Wolniejszy Morse</translation>
    </message>
    <message>
        <source>Now: %1; sends more slowly.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the − key beside the Morse speed; %1 is the speed now (&quot;15 WPM&quot;).</extracomment>
        <translation>Teraz: %1; nadaje wolniej.</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <extracomment>The Morse speed between its − and + keys; %1 is a whole number of words a minute from 5 to 30 (WPM: words per minute, as your language writes it). About 8 characters.</extracomment>
        <translation>%1 sł./min</translation>
    </message>
    <message>
        <source>Morse speed</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the Morse speed.</extracomment>
        <translation>Tempo Morse’a</translation>
    </message>
    <message>
        <source>%1 words a minute</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse speed; %1 is a whole number of words a minute from 5 to 30.</extracomment>
        <translation>%1 słów na minutę</translation>
    </message>
    <message>
        <source>Faster Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the + key beside the Morse speed.</extracomment>
        <translation>Szybszy Morse</translation>
    </message>
    <message>
        <source>Now: %1; sends faster.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the + key beside the Morse speed; %1 is the speed now (&quot;15 WPM&quot;).</extracomment>
        <translation>Teraz: %1; nadaje szybciej.</translation>
    </message>
    <message>
        <source>REPEATED</source>
        <extracomment>On the Morse panel&apos;s key that chooses whether the message is sent over and over: it is. One line of about 14 capitals; drawn smaller where longer.</extracomment>
        <translation>W KÓŁKO</translation>
    </message>
    <message>
        <source>ONCE</source>
        <extracomment>On the Morse panel&apos;s key that chooses whether the message is sent over and over: it is sent once. One line of about 14 capitals; drawn smaller where longer.</extracomment>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Repeat Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the key that chooses whether the Morse message is sent once or over and over; checked: over and over.</extracomment>
        <translation>Powtarzaj Morse’a</translation>
    </message>
    <message>
        <source>Sends the message once, or over and over until stopped.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the key that chooses whether the Morse message is sent once or over and over.</extracomment>
        <translation>Nadaje wiadomość raz albo w kółko, aż do zatrzymania.</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>On the cloud under the telegraph key of the Morse panel while the message is being sent: a press stops it. One line of about 11 capitals.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>SEND</source>
        <extracomment>On the cloud under the telegraph key of the Morse panel: a press sends the message by the torch in Morse code. One line of about 11 capitals.</extracomment>
        <translation>NADAJ</translation>
    </message>
    <message>
        <source>Send Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the telegraph key of the Morse panel, which sends the message by the torch, or stops it.</extracomment>
        <translation>Nadaj Morse’a</translation>
    </message>
    <message>
        <source>Sends the message by the torch in Morse code; a press again stops it.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the telegraph key of the Morse panel while nothing is sent.</extracomment>
        <translation>Nadaje wiadomość latarką alfabetem Morse’a; ponowne naciśnięcie ją zatrzymuje.</translation>
    </message>
</context>
<context>
    <name>lumiko::AutoOffController</name>
    <message>
        <source>NO TIMER</source>
        <extracomment>On the cloud under the hourglass at the top left: the light never goes out by itself. One line of about 11 capitals on a small cloud; a longer text is drawn smaller, to 16 at most.</extracomment>
        <translation>BEZ MINUTNIKA</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <extracomment>On the cloud under the hourglass at the top left: the light goes out by itself %1 minutes (1 to 1440) after the last action. Keep it short: a number and a unit.</extracomment>
        <translation>%1 MIN</translation>
    </message>
    <message>
        <source>The light went out after %1 min. No time is running.</source>
        <extracomment>Heard, not shown: opens the hourglass&apos;s description once the light went out by itself; %1 is the chosen time in minutes (1 to 1440). What follows says what a press on it does.</extracomment>
        <translation>Światło zgasło po %1 min. Czas nie biegnie.</translation>
    </message>
    <message>
        <source>seconds left: %1</source>
        <extracomment>Heard, not shown: in the hourglass&apos;s description, the time left before the light goes out in its last minute, in steps of ten seconds (%1: 10 to 50). Written so that it reads right for any number.</extracomment>
        <translation>pozostało sekund: %1</translation>
    </message>
    <message>
        <source>minutes left: %1</source>
        <extracomment>Heard, not shown: in the hourglass&apos;s description, the time left before the light goes out in whole minutes, rounded up (%1: 1 to 1440). Written so that it reads right for any number.</extracomment>
        <translation>pozostało minut: %1</translation>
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
        <extracomment>Lettered on the small signpost that ends the program: keep it short. Capitals in a fixed size, about 9 fit on the board.</extracomment>
        <translation>WYJŚCIE</translation>
    </message>
</context>
<context>
    <name>lumiko::TorchController</name>
    <message>
        <source>%1 %</source>
        <extracomment>On the cloud under the sun at the top right: how bright the torch shines, %1 being a percentage (25, 50, 75 or 100). Keep it short: a number and a percent sign, as your language writes them.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>The strobe&apos;s rate, flashes a second, on its control and for screen readers; %1 is a whole number from 1 to 20. Hz is the unit&apos;s symbol; write it as your language does (most keep Hz), with its usual space.
----------
Shown while the torch strobes: its rate, flashes a second; %1 is a whole number from 1 to 20. Hz is the unit&apos;s symbol; write it as your language does (most keep Hz), with its usual space.</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Strobe, %1 Hz</source>
        <extracomment>For screen readers, while the torch strobes; %1 is its rate, a whole number of flashes a second from 1 to 20 (Hz: hertz, as your language writes its symbol).</extracomment>
        <translation>Stroboskop, %1 Hz</translation>
    </message>
    <message>
        <source>Sending Morse code</source>
        <extracomment>For screen readers, as the torch begins to send a text in Morse code.</extracomment>
        <translation>Nadawanie alfabetem Morse’a</translation>
    </message>
    <message>
        <source>Sending %1, %2 of %3</source>
        <extracomment>For screen readers, while the torch sends a text in Morse code: %1 is the character being sent, %2 its place in the text (counting every character, spaces too) and %3 the text&apos;s length.</extracomment>
        <translation>Nadawanie %1, %2 z %3</translation>
    </message>
    <message>
        <source>WHITE</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: only the white LEDs light. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>BIAŁE</translation>
    </message>
    <message>
        <source>WARM</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: only the warm (yellow, amber) LEDs light. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>CIEPŁE</translation>
    </message>
    <message>
        <source>BOTH</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: the white and the warm LEDs light together. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>OBA</translation>
    </message>
    <message>
        <source>White LEDs only.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob).</extracomment>
        <translation>Tylko białe diody.</translation>
    </message>
    <message>
        <source>Warm yellow LEDs only.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob); warm is yellow light.</extracomment>
        <translation>Tylko ciepłe, żółte diody.</translation>
    </message>
    <message>
        <source>White and warm LEDs together.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob).</extracomment>
        <translation>Białe i ciepłe diody razem.</translation>
    </message>
    <message>
        <source>FLASH TOO HOT</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported it is too hot and was put out. About 11 capitals a line on a small cloud, two lines at most; a longer text is drawn smaller.</extracomment>
        <translation>LAMPA ZA GORĄCA</translation>
    </message>
    <message>
        <source>FLASH OVERLOAD</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported drawing too much current (over-current) and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>PRZECIĄŻENIE LAMPY</translation>
    </message>
    <message>
        <source>FLASH LOW VOLTAGE</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported too little voltage (under-voltage, a weak battery) and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>ZA NISKIE NAPIĘCIE</translation>
    </message>
    <message>
        <source>FLASH FAULT</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported a fault of another kind and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>USTERKA LAMPY</translation>
    </message>
    <message>
        <source>BATTERY EMPTY</source>
        <extracomment>Over the cloud under the bulb, in red: the battery is nearly empty (3 % or less), so the torch was put out and stays dark until it charges. About 11 capitals a line, two lines at most.</extracomment>
        <translation>BATERIA PUSTA</translation>
    </message>
    <message>
        <source>NO SEAT</source>
        <extracomment>Over the cloud under the bulb, in red: the system (logind) refused to set the flash because this login has no seat (a remote or text login). About 11 capitals a line, two lines at most.</extracomment>
        <translation>BRAK STANOWISKA</translation>
    </message>
    <message>
        <source>SESSION NOT IN FRONT</source>
        <extracomment>Over the cloud under the bulb, in red: the system (logind) refused to set the flash because this login is not the one in front on the screen. About 11 capitals a line, two lines at most.</extracomment>
        <translation>SESJA NIE NA WIERZCHU</translation>
    </message>
    <message>
        <source>NOT ALLOWED</source>
        <extracomment>Over the cloud under the bulb, in red: the system refused to set the flash, saying this user may not. About 11 capitals a line, two lines at most.</extracomment>
        <translation>BRAK ZGODY</translation>
    </message>
    <message>
        <source>FLASH REFUSED</source>
        <extracomment>Over the cloud under the bulb, in red: the system refused to set the flash, for a reason of its own. About 11 capitals a line, two lines at most.</extracomment>
        <translation>LAMPA ODMÓWIONA</translation>
    </message>
    <message>
        <source>CAMERA HAS THE FLASH</source>
        <extracomment>Over the cloud under the bulb, in red: the camera is using the flash, so the torch cannot light; the next switch-on tries again. About 11 capitals a line, two lines at most.</extracomment>
        <translation>APARAT UŻYWA LAMPY</translation>
    </message>
    <message>
        <source>BATTERY LOW: DIMMED</source>
        <extracomment>Over the cloud under the bulb, in red: the battery is low (10 % or less), so the torch was dimmed to its lowest level. About 11 capitals a line, two lines at most.</extracomment>
        <translation>SŁABA BATERIA: PRZYCIEMNIONO</translation>
    </message>
    <message>
        <source>The flash got too hot and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH TOO HOT as a screen reader says it, opening the bulb&apos;s description.</extracomment>
        <translation>Lampa błyskowa za bardzo się nagrzała i została wyłączona.</translation>
    </message>
    <message>
        <source>The flash drew too much current and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH OVERLOAD as a screen reader says it.</extracomment>
        <translation>Lampa błyskowa pobierała za duży prąd i została wyłączona.</translation>
    </message>
    <message>
        <source>The flash had too little voltage and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH LOW VOLTAGE as a screen reader says it.</extracomment>
        <translation>Lampa błyskowa miała za niskie napięcie i została wyłączona.</translation>
    </message>
    <message>
        <source>The flash reported a fault and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH FAULT as a screen reader says it.</extracomment>
        <translation>Lampa błyskowa zgłosiła usterkę i została wyłączona.</translation>
    </message>
    <message>
        <source>The battery is nearly empty: the torch stays off until it charges.</source>
        <extracomment>Heard, not shown: the notice BATTERY EMPTY as a screen reader says it.</extracomment>
        <translation>Bateria jest prawie pusta: latarka pozostanie wyłączona, dopóki się nie naładuje.</translation>
    </message>
    <message>
        <source>The system refused the flash: this login has no seat.</source>
        <extracomment>Heard, not shown: the notice NO SEAT as a screen reader says it.</extracomment>
        <translation>System odmówił lampy błyskowej: ta sesja nie ma stanowiska.</translation>
    </message>
    <message>
        <source>The system refused the flash: this login is not the one in front.</source>
        <extracomment>Heard, not shown: the notice SESSION NOT IN FRONT as a screen reader says it.</extracomment>
        <translation>System odmówił lampy błyskowej: ta sesja nie jest na wierzchu.</translation>
    </message>
    <message>
        <source>The system refused the flash: this user may not set it.</source>
        <extracomment>Heard, not shown: the notice NOT ALLOWED as a screen reader says it.</extracomment>
        <translation>System odmówił lampy błyskowej: ten użytkownik nie może jej ustawiać.</translation>
    </message>
    <message>
        <source>The system refused to set the flash.</source>
        <extracomment>Heard, not shown: the notice FLASH REFUSED as a screen reader says it.</extracomment>
        <translation>System odmówił ustawienia lampy błyskowej.</translation>
    </message>
    <message>
        <source>The camera is using the flash; the torch lights once it lets go.</source>
        <extracomment>Heard, not shown: the notice CAMERA HAS THE FLASH as a screen reader says it.</extracomment>
        <translation>Aparat używa lampy błyskowej; latarka zaświeci, gdy ją zwolni.</translation>
    </message>
    <message>
        <source>The battery is low: the torch was dimmed to its lowest level.</source>
        <extracomment>Heard, not shown: the notice BATTERY LOW: DIMMED as a screen reader says it.</extracomment>
        <translation>Bateria jest słaba: latarkę przyciemniono do najniższego poziomu.</translation>
    </message>
</context>
</TS>
