<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BlinkRate</name>
    <message>
        <source>0 s.</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>0.5 s.</source>
        <translation>0,5 s</translation>
    </message>
    <message>
        <source>1 s.</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 s.</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3 s.</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4 s.</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5 s.</source>
        <translation>5 s</translation>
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
        <translation>Taschenlampe und Bildschirmlicht: die Blitz-LED der Kamera an, blinkend oder SOS sendend, und der ganze Bildschirm als Licht.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Zeigt Namen und Version und beendet sich.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Startet mit eingeschalteter Taschenlampe.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Startet mit der Taschenlampe, die SOS sendet.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Lässt die Hintergrundbeleuchtung, wie sie ist, statt sie auf volle Helligkeit zu stellen, solange der Bildschirm das Licht ist.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch und --sos können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko kann sein Fenster nicht öffnen: Es ist keine Anzeige gesetzt (weder WAYLAND_DISPLAY noch DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko kann sein Fenster auf der Anzeige nicht öffnen.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko läuft in dieser Sitzung bereits, hat aber nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>LICHT</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <translation>SPIRALE</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>JALOUSIE</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASS</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>SEE</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>WIRBEL</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULS</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>BÄNDER</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>FLÜSSIG</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>VERDUNSTUNG</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORPTION</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>VERFORMUNG</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>EINTAUCHEN</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>ÜBERBLENDEN</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>VERDREHUNG</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>WELLE</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>BOHREN</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>UMKLAPPEN</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>DEHNUNG</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>BLINKEN</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Nicht verfügbar: Dieses Gerät hat keine Taschenlampe.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Menü einblenden</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>Das Licht. Ein Druck darauf holt das ausgeblendete Menü zurück.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Zweite Farbpalette</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Ein Farbstreifen: Die zweite Farbe des Lichts wählt man, indem man den Zeiger daran entlang bewegt oder die Umschalttaste mit den Pfeiltasten Links und Rechts drückt.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Taschenlampe</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Schaltet die Taschenlampe der Kamera ein oder aus.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Eingeschaltet.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Ausgeschaltet.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>MENÜ WEG</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Menü ausblenden</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Blendet das Menü aus; ein Druck auf das Licht holt es zurück.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Lichtmodus</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Jetzt: %1; schaltet das Bildschirmlicht in den nächsten Modus.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Schaltet die Taschenlampe aus und beendet Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>BLINKEN</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Jetzt: %1; wechselt zum nächsten Takt: Dauerlicht (0 s), alle 0,5 bis 5 s oder SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Blinkfrequenz</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Website von Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Öffnet die Website des Entwicklers im Browser.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Ein Farbstreifen: Die Farbe des Lichts wählt man, indem man den Zeiger daran entlang bewegt oder die Pfeiltasten Links und Rechts drückt.</translation>
    </message>
</context>
<context>
    <name>lumiko::MenuController</name>
    <message>
        <source>https://lumiko.example/</source>
        <extracomment>The maker&apos;s web site: its page in this language where it has one, else this one.</extracomment>
        <translation>https://lumiko.example/</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Lettered on the small signpost that ends the program: keep it short.</extracomment>
        <translation>AUSGANG</translation>
    </message>
</context>
</TS>
