<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Torcia e luce dello schermo: il LED del flash della fotocamera acceso, lampeggiante o che invia SOS, e tutto lo schermo come luce.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Mostra il nome e la versione ed esce.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Si avvia con la torcia accesa.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Si avvia con la torcia che invia SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Lascia la retroilluminazione com&apos;è, invece di portarla al massimo mentre lo schermo fa da luce.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch e --sos non possono essere indicati insieme.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko non può aprire la sua finestra: nessun display impostato (né WAYLAND_DISPLAY né DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko non può aprire la sua finestra sul display.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko è già in esecuzione in questa sessione ma non ha risposto in tempo.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>LUCE</translation>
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
        <translation>PERSIANE</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASSI</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>LAGO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>VORTICE</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULSAZIONE</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>FASCE</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>LIQUIDO</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>EVAPORAZIONE</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ASSORBIMENTO</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DEFORMAZIONE</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>TUFFO</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>DISSOLVENZA</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>TORSIONE</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>ONDA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>TRAPANO</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>CAPOVOLTA</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>STIRAMENTO</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>LAMPEGGIO</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Non disponibile: questo dispositivo non ha una torcia.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostra menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>La luce. Premendola ricompare il menu nascosto.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Seconda tavolozza dei colori</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Una striscia di colori: il secondo colore della luce si sceglie muovendo il puntatore lungo la striscia oppure con Maiusc e i tasti freccia sinistra e destra.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Torcia</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Accende o spegne la torcia della fotocamera.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Accesa.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Spenta.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACCESA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>SPENTA</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>NASCONDI MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Nascondi menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Nasconde il menu; premendo sulla luce ricompare.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modalità luce</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Ora: %1; passa la luce dello schermo alla modalità successiva.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Spegne la torcia e chiude Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>LAMPEGGIO</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Ora: %1; passa alla frequenza successiva: luce fissa (0 s), a intervalli da 0,5 a 5 s oppure SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Frequenza di lampeggio</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Sito web di Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Apre il sito web dell&apos;autore nel browser.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Tavolozza dei colori</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Una striscia di colori: il colore della luce si sceglie muovendo il puntatore lungo la striscia oppure con i tasti freccia sinistra e destra.</translation>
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
        <translation>USCITA</translation>
    </message>
</context>
</TS>
