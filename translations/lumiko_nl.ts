<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Zaklamp en schermlicht: de flitser-led van de camera aan, knipperend of SOS seinend, en het hele scherm als licht.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Toont de naam en de versie en stopt.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Start met de zaklamp aan.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Start met de zaklamp die SOS seint.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Laat de achtergrondverlichting zoals ze is, in plaats van haar op vol te zetten zolang het scherm het licht is.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch en --sos kunnen niet samen worden opgegeven.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>kan de uitvoer niet schrijven: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko kan zijn venster niet openen: er is geen beeldscherm ingesteld (WAYLAND_DISPLAY noch DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko kan zijn venster niet openen op het beeldscherm.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko draait al in deze sessie, maar antwoordde niet op tijd.</translation>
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
        <translation>SPIRAAL</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>JALOEZIEËN</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>MEER</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>DRAAIKOLK</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULS</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>BANDEN</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>VLOEIBAAR</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>VERDAMPING</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORPTIE</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>VERVORMING</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>DUIKEN</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>OVERVLOEIEN</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>VERDRAAIING</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>GOLF</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>BOREN</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>OMSLAAN</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>UITREKKEN</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>KNIPPEREN</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Niet beschikbaar: dit apparaat heeft geen zaklamp.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Menu tonen</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>Het licht. Een druk erop brengt het verborgen menu terug.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Tweede kleurenpalet</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Een kleurenstrook: de tweede kleur van het licht kies je door de aanwijzer erlangs te bewegen of met Shift en de pijltoetsen links en rechts.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Zaklamp</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Zet de zaklamp van de camera aan of uit.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Aan.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Uit.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>MENU WEG</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Menu verbergen</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Verbergt het menu; een druk op het licht brengt het terug.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Lichtmodus</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Nu: %1; zet het schermlicht in de volgende modus.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Zet de zaklamp uit en sluit Lumiko af.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>KNIPPEREN</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Nu: %1; schakelt naar de volgende snelheid: continu (0 s), elke 0,5 tot 5 s of SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Knippersnelheid</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Website van Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Opent de website van de maker in de browser.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Kleurenpalet</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Een kleurenstrook: de kleur van het licht kies je door de aanwijzer erlangs te bewegen of met de pijltoetsen links en rechts.</translation>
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
        <translation>UITGANG</translation>
    </message>
</context>
</TS>
