<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Linterna y luz de pantalla: el LED del flash de la cámara encendido, parpadeando o enviando SOS, y toda la pantalla como luz.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Muestra el nombre y la versión y termina.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Arranca con la linterna encendida.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Arranca con la linterna enviando SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Deja la retroiluminación como está, en lugar de subirla al máximo mientras la pantalla es la luz.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch y --sos no pueden darse juntos.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko no puede abrir su ventana: no hay ninguna pantalla definida (ni WAYLAND_DISPLAY ni DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko no puede abrir su ventana en la pantalla.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko ya se está ejecutando en esta sesión, pero no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>LUZ</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <translation>ESPIRAL</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>PERSIANAS</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>GRAVES</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>LAGO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>REMOLINO</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULSO</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>BANDAS</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>LÍQUIDO</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>EVAPORACIÓN</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORCIÓN</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DEFORMACIÓN</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>INMERSIÓN</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>FUNDIDO</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>TORSIÓN</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>OLA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>TALADRO</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>VOLTEO</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>ESTIRAMIENTO</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>PARPADEO</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>No disponible: este dispositivo no tiene linterna.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostrar menú</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>La luz. Al pulsarla vuelve a aparecer el menú oculto.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Segunda paleta de colores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Una franja de colores: el segundo color de la luz se elige moviendo el puntero a lo largo de ella o con Mayús y las teclas de flecha izquierda y derecha.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Linterna</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Enciende o apaga la linterna de la cámara.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Encendida.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Apagada.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADA</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>OCULTAR MENÚ</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ocultar menú</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Oculta el menú; al pulsar sobre la luz vuelve a aparecer.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modo de luz</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Ahora: %1; cambia la luz de la pantalla al siguiente modo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Apaga la linterna y cierra Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>PARPADEO</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Ahora: %1; pasa a la siguiente frecuencia: luz fija (0 s), cada 0,5 a 5 s o SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Frecuencia de parpadeo</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Sitio web de Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Abre el sitio web del autor en el navegador.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Una franja de colores: el color de la luz se elige moviendo el puntero a lo largo de ella o con las teclas de flecha izquierda y derecha.</translation>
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
        <translation>SALIDA</translation>
    </message>
</context>
</TS>
