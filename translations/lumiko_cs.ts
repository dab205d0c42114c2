<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Svítilna a světlo z obrazovky: LED blesku fotoaparátu zapnutá, blikající nebo vysílající SOS, a celá obrazovka jako světlo.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Zobrazí název a verzi a skončí.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Spustí se se zapnutou svítilnou.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Spustí se se svítilnou vysílající SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Ponechá podsvícení displeje, jak je, místo aby ho nastavilo na maximum, dokud obrazovka svítí.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch a --sos nelze zadat současně.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>výstup nelze zapsat: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko nemůže otevřít své okno: není nastaven žádný displej (ani WAYLAND_DISPLAY, ani DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko nemůže otevřít své okno na displeji.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko už v této relaci běží, ale neodpovědělo včas.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>SVĚTLO</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>DISKO</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <translation>SPIRÁLA</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>ŽALUZIE</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASY</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>JEZERO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>VÍR</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULZ</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>PÁSY</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>KAPALINA</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>VYPAŘOVÁNÍ</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORPCE</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DEFORMACE</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>PONOR</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>PROLÍNÁNÍ</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>ZKROUCENÍ</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>VLNA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>VRTÁNÍ</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>PŘEKLÁPĚNÍ</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>ROZTAŽENÍ</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>BLIKÁNÍ</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Nedostupné: toto zařízení nemá svítilnu.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Zobrazit menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>Světlo. Jeho stisknutím se skryté menu znovu objeví.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Druhá paleta barev</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Barevný pruh: druhou barvu světla vyberete pohybem ukazatele podél pruhu nebo klávesou Shift spolu s klávesami šipka vlevo a šipka vpravo.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Svítilna</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Zapíná a vypíná svítilnu fotoaparátu.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Zapnuto.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Vypnuto.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAPNUTO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYPNUTO</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>SKRÝT MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Skrýt menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Skryje menu; stisknutím světla se znovu objeví.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Režim světla</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Nyní: %1; přepne světlo obrazovky na další režim.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Vypne svítilnu a ukončí Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>BLIKÁNÍ</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Nyní: %1; přepne na další rychlost: stálé světlo (0 s), každých 0,5 až 5 s nebo SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Frekvence blikání</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Webové stránky Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Otevře webové stránky autora v prohlížeči.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta barev</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Barevný pruh: barvu světla vyberete pohybem ukazatele podél pruhu nebo klávesami šipka vlevo a šipka vpravo.</translation>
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
        <translation>VÝCHOD</translation>
    </message>
</context>
</TS>
