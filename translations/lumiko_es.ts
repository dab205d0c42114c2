<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BlinkRate</name>
    <message>
        <source>0 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: none, the torch lights steadily. Use your language&apos;s short form of seconds.</extracomment>
        <translation>0 s</translation>
    </message>
    <message>
        <source>0.5 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 0.5 seconds, then dark as long, over and over. Use your language&apos;s decimal mark and its short form of seconds.</extracomment>
        <translation>0,5 s</translation>
    </message>
    <message>
        <source>1 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 1 second, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 2 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 3 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 4 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5 s.</source>
        <extracomment>A blink rate, written on the blink knob in about 6 characters: the torch is lit for 5 seconds, then dark as long, over and over. Use your language&apos;s short form of seconds.</extracomment>
        <translation>5 s</translation>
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
        <translation>Lumiko no puede leer sus preferencias guardadas de %1; usa los valores predeterminados y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Lumiko does not understand its saved choices in %1; it uses the defaults in their place and leaves the file as it is.</source>
        <extracomment>A line of its own on the terminal, any length, where the file in which Lumiko remembers the user&apos;s choices between runs (the torch&apos;s brightness, when the light goes out) holds something it does not understand; %1 is the file&apos;s path. The file is not changed.</extracomment>
        <translation>Lumiko no entiende sus preferencias guardadas en %1; usa en su lugar los valores predeterminados y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Lumiko cannot save its choices in %1.</source>
        <extracomment>A line of its own on the terminal, any length, where Lumiko cannot write the file in which it remembers the user&apos;s choices between runs; %1 is the file&apos;s path.</extracomment>
        <translation>Lumiko no puede guardar sus preferencias en %1.</translation>
    </message>
    <message>
        <source>Lumiko cannot save its choices: it finds no home folder for them (HOME is not set).</source>
        <extracomment>A line of its own on the terminal, any length, where Lumiko has no home folder to keep the file in which it remembers the user&apos;s choices between runs (HOME is unset or empty, and the system knows of no home for the user). HOME is an environment variable: keep it as it is.</extracomment>
        <translation>Lumiko no puede guardar sus opciones: no encuentra una carpeta personal para ellas (HOME no está definida).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A torch and screen light: the camera&apos;s flash LED on, blinking or sending SOS, and the whole screen as a light.</source>
        <extracomment>The opening of --help&apos;s output, under the usage line: what the program is. The flash LED is the camera&apos;s, used as a torch.</extracomment>
        <translation>Linterna y luz de pantalla: el LED del flash de la cámara encendido, parpadeando o enviando SOS, y toda la pantalla como luz.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>What -h and --help do, in --help&apos;s list of options.</extracomment>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <extracomment>What -v and --version do, in --help&apos;s list of options: print the program&apos;s name and version.</extracomment>
        <translation>Muestra el nombre y la versión y termina.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <extracomment>What --torch does, in --help&apos;s list of options: the camera&apos;s torch is lit from the start.</extracomment>
        <translation>Arranca con la linterna encendida.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <extracomment>What --sos does, in --help&apos;s list of options: the camera&apos;s torch blinks the Morse distress signal from the start.</extracomment>
        <translation>Arranca con la linterna enviando SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <extracomment>What --keep-brightness does, in --help&apos;s list of options: while the screen light shows, the display is not turned up to full brightness.</extracomment>
        <translation>Deja la retroiluminación como está, en lugar de subirla al máximo mientras la pantalla es la luz.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help&apos;s output, and of the help after an error; %1 is the program&apos;s file name, &quot;[options]&quot; stands for the options listed below.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon; %1 is the first argument given that is not an option.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon. --torch and --sos are options: keep them as they are.</extracomment>
        <translation>--torch y --sos no pueden darse juntos.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where the help or the version cannot be printed; %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <extracomment>Printed on the terminal where the program starts outside a desktop session. WAYLAND_DISPLAY and DISPLAY are environment variables: keep them as they are.</extracomment>
        <translation>Lumiko no puede abrir su ventana: no hay ninguna pantalla definida (ni WAYLAND_DISPLAY ni DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <extracomment>Printed on the terminal where the display the environment names cannot be reached or refuses the program.</extracomment>
        <translation>Lumiko no puede abrir su ventana en la pantalla.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <extracomment>Printed on the terminal by a second launch where the copy already running in the desktop session does not take its request within 2 seconds.</extracomment>
        <translation>Lumiko ya se está ejecutando en esta sesión, pero no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Sets the torch&apos;s brightness in percent (1 to 100), for this run only.</source>
        <extracomment>What --level does, in --help&apos;s list of options: how bright the camera&apos;s torch (its flash LED) shines during this run, in percent of its full brightness. Not kept for later runs.</extracomment>
        <translation>Fija el brillo de la linterna en porcentaje (de 1 a 100), solo para esta ejecución.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The name of --level&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: a percentage. One short word, no spaces.</extracomment>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Puts the light out after this many minutes (1 to 1440), for this run only.</source>
        <extracomment>What --off-after does, in --help&apos;s list of options: the torch or the screen light goes out by itself once this many minutes have passed. Not kept for later runs.</extracomment>
        <translation>Apaga la luz tras ese número de minutos (de 1 a 1440), solo para esta ejecución.</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>The name of --off-after&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: a number of minutes. One short word, no spaces.</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where an option&apos;s value is not a whole number in its range. %1 is the option (--level, --off-after: keep it as it is), %2 and %3 the smallest and the largest number it takes, %4 the value given.</extracomment>
        <translation>%1 admite un número entero de %2 a %3, no «%4».</translation>
    </message>
    <message>
        <source>Morse code has no sign for &quot;%1&quot; (at %2).</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the text given to --morse holds a character International Morse code cannot send. %1 is that character, %2 its place in the text (1 for the first character).</extracomment>
        <translation>El código Morse no tiene signo para «%1» (en la posición %2).</translation>
    </message>
    <message>
        <source>--morse needs a text to send.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: --morse was given an empty text or only spaces. Keep --morse as it is.</extracomment>
        <translation>--morse necesita un texto que enviar.</translation>
    </message>
    <message>
        <source>--morse takes at most %1 characters.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the text given to --morse is too long; %1 is the most characters it may have. Keep --morse as it is.</extracomment>
        <translation>--morse admite como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>Starts with the torch strobing this many times a second (1 to 20).</source>
        <extracomment>What --strobe does, in --help&apos;s list of options: the camera&apos;s torch flashes this many times a second from the start, half of each flash lit and half dark.</extracomment>
        <translation>Arranca con la linterna destellando tantas veces por segundo (de 1 a 20).</translation>
    </message>
    <message>
        <source>hertz</source>
        <extracomment>The name of --strobe&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: flashes a second. One short word, no spaces.</extracomment>
        <translation>hercios</translation>
    </message>
    <message>
        <source>Starts with the torch strobing at the rate chosen in the window (10 at first).</source>
        <extracomment>What --kept-strobe does, in --help&apos;s list of options: the camera&apos;s torch strobes from the start at the rate last chosen in the window (10 flashes a second at first).</extracomment>
        <translation>Arranca con la linterna destellando a la frecuencia elegida en la ventana (10 al principio).</translation>
    </message>
    <message>
        <source>Starts with the torch sending the text in Morse code.</source>
        <extracomment>What --morse does, in --help&apos;s list of options: the camera&apos;s torch sends this text in International Morse code from the start, once (or over and over with --morse-repeat), then goes dark.</extracomment>
        <translation>Arranca con la linterna enviando el texto en código Morse.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The name of --morse&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: the text to send. One short word, no spaces.</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>Sends --morse at this many words a minute (5 to 30), for this run only.</source>
        <extracomment>What --wpm does, in --help&apos;s list of options: how fast --morse sends, in words a minute of the standard word PARIS. Keep --morse as it is.</extracomment>
        <translation>Envía --morse a tantas palabras por minuto (de 5 a 30), solo en esta ejecución.</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The name of --wpm&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: words a minute. One short word, no spaces.</extracomment>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>Sends --morse over and over.</source>
        <extracomment>What --morse-repeat does, in --help&apos;s list of options: the text of --morse is sent over and over instead of once. Keep --morse as it is.</extracomment>
        <translation>Envía --morse una y otra vez.</translation>
    </message>
    <message>
        <source>Only one of --torch, --sos, --strobe, --kept-strobe and --morse can be given.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: the torch can do one of these at a time. They are options: keep them as they are.</extracomment>
        <translation>Solo se puede dar una de --torch, --sos, --strobe, --kept-strobe y --morse.</translation>
    </message>
    <message>
        <source>--wpm and --morse-repeat go with --morse, which is not given.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon: how to send is given, but no text to send. They are options: keep them as they are.</extracomment>
        <translation>--wpm y --morse-repeat van con --morse, que no se ha dado.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session, but without a session bus --torch, --sos, --strobe, --kept-strobe, --morse, --level and --off-after cannot be handed over to it.</source>
        <extracomment>Printed on the terminal by a later launch with options for the copy already running in the desktop session, where there is no session bus to hand them over on (that copy keeps a lock file instead). --torch, --sos, --strobe, --kept-strobe, --morse, --level and --off-after are options: keep them as they are.</extracomment>
        <translation>Lumiko ya se está ejecutando en esta sesión, pero sin un bus de sesión no se le pueden pasar --torch, --sos, --strobe, --kept-strobe, --morse, --level ni --off-after.</translation>
    </message>
    <message>
        <source>Lights the flash&apos;s white LEDs, its warm (yellow) ones or both: white, warm or both, for this run only.</source>
        <extracomment>What --flash does, in --help&apos;s list of options, on a phone whose flash has white and warm (yellow) LEDs: which of them light during this run. white, warm, yellow and both are the words the option takes: keep them as they are. Not kept for later runs.</extracomment>
        <translation>Enciende los LED blancos del flash, los cálidos (amarillos) o ambos: white, warm o both, solo para esta ejecución.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The name of --flash&apos;s value in --help&apos;s list of options, shown in angle brackets after the option: which LEDs light. One short word, no spaces.</extracomment>
        <translation>color</translation>
    </message>
    <message>
        <source>--flash takes white, warm (or yellow) or both, not &apos;%1&apos;.</source>
        <extracomment>An error on the terminal, after the program&apos;s name and a colon, where --flash is given another word than white, warm, yellow or both (keep the option and the words as they are); %1 is the value given.</extracomment>
        <translation>--flash admite white, warm (o yellow) o both, no &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen lit evenly and steadily in the colour picked on the strip at the foot.</extracomment>
        <translation>LUZ</translation>
    </message>
    <message>
        <source>DISCO</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen flashes bright party colours picked at random, a few times a second.</extracomment>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light twists into a spiral about the middle, ever tighter, then springs to the opposite twist and unwinds.</extracomment>
        <translation>ESPIRAL</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): bright horizontal bands like daylight through window blinds, more of them and then fewer.</extracomment>
        <translation>PERSIANAS</translation>
    </message>
    <message>
        <source>BASS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): rings spread from the middle and push the light in and out, like a loudspeaker&apos;s throbbing bass.</extracomment>
        <translation>GRAVES</translation>
    </message>
    <message>
        <source>LAKE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a lake&apos;s surface, trains of waves crossing the light.</extracomment>
        <translation>LAGO</translation>
    </message>
    <message>
        <source>SWIR</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a whirl in rings, neighbouring rings turning opposite ways; a short, made-up word for a swirl or whirlpool.</extracomment>
        <translation>REMOLINO</translation>
    </message>
    <message>
        <source>PULSE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is drawn in towards the middle, like cloth pulled into a dimple, and let go, over and over.</extracomment>
        <translation>PULSO</translation>
    </message>
    <message>
        <source>BELTS</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light repeated in bevelled strips across the screen, more and more of them down it, then fewer.</extracomment>
        <translation>BANDAS</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a clear liquid runs down over the light from the top, drips hanging from its edge, then draws back up.</extracomment>
        <translation>LÍQUIDO</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light creases into tilted facets, balls up towards the middle and fades away, then comes back.</extracomment>
        <translation>EVAPORACIÓN</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is soaked away in cloudy patches, hole after hole, then comes back.</extracomment>
        <translation>ABSORCIÓN</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light sways from side to side in growing waves, narrows and fades, then comes back.</extracomment>
        <translation>DEFORMACIÓN</translation>
    </message>
    <message>
        <source>DIVING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light spins and shrinks into the middle, creased into facets, as if diving away, then comes back.</extracomment>
        <translation>INMERSIÓN</translation>
    </message>
    <message>
        <source>FADE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the colour grows richer and brighter, then the light fades out from the edges inwards, then comes back.</extracomment>
        <translation>FUNDIDO</translation>
    </message>
    <message>
        <source>TWIST</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light is drawn into a vortex at the middle, turning faster and shrinking, and fades, then comes back.</extracomment>
        <translation>TORSIÓN</translation>
    </message>
    <message>
        <source>WAVE</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): ripples run out from the middle while the light dries up in puddles from the edges inwards, then comes back.</extracomment>
        <translation>OLA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a wave sweeps across from the left and washes the light away, then brings it back.</extracomment>
        <translation>TALADRO</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light turns about the middle, up to a little over a quarter turn, and back, lit from one side as it turns.</extracomment>
        <translation>VOLTEO</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the light&apos;s left and right edges bend in and out along curves, stretching and squeezing it.</extracomment>
        <translation>ESTIRAMIENTO</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <extracomment>Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the whole screen blinks between two colours, changing every half second (red and black until others are picked on the colour strips); the label of the torch&apos;s blink knob is a message of its own.</extracomment>
        <translation>PARPADEO</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the torch&apos;s bulb and blink knob where the device has no torch LED; on the knob, the knob&apos;s own description follows it.</extracomment>
        <translation>No disponible: este dispositivo no tiene linterna.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the light, the whole window under the menu, as a button: a press on it brings the hidden menu back.</extracomment>
        <translation>Mostrar menú</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the light under the menu.</extracomment>
        <translation>La luz. Al pulsarla vuelve a aparecer el menú oculto.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the second colour strip, shown above the first in some light modes; it picks the colour the light blends or blinks with the first.</extracomment>
        <translation>Segunda paleta de colores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the second colour strip. Shift, Left and Right are keyboard keys: name them as keyboards in your language label them.</extracomment>
        <translation>Una franja de colores: el segundo color de la luz se elige moviendo el puntero a lo largo de ella o con Mayús y las teclas de flecha izquierda y derecha.</translation>
    </message>
    <message>
        <source>Torch</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the bulb at the top, the button that switches the camera&apos;s flash LED, used as a torch, on or off.</extracomment>
        <translation>Linterna</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the torch&apos;s bulb; %1 is the torch&apos;s state now, &quot;On.&quot; or &quot;Off.&quot;.</extracomment>
        <translation>%1 Enciende o apaga la linterna de la cámara.</translation>
    </message>
    <message>
        <source>On.</source>
        <extracomment>Heard, not shown: the torch&apos;s state, lit, as a short sentence that opens the bulb&apos;s description.
----------
Heard, not shown: opens the description of the screen-in-step button while it is on.</extracomment>
        <translation>Encendida.</translation>
    </message>
    <message>
        <source>Off.</source>
        <extracomment>Heard, not shown: the torch&apos;s state, dark, as a short sentence that opens the bulb&apos;s description.
----------
Heard, not shown: opens the description of the screen-in-step button while it is off.</extracomment>
        <translation>Apagada.</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The torch&apos;s state, under the bulb at the top: the camera&apos;s torch is lit. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>ENCENDIDA</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The torch&apos;s state, under the bulb at the top: the camera&apos;s torch is dark. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>APAGADA</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <extracomment>On the cloud beside the ghost at the left: a press hides the menu, leaving only the light. One line of about 11 capitals on a small cloud; a longer text is drawn smaller, to 16 at most.</extracomment>
        <translation>OCULTAR MENÚ</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the ghost, the button that hides the menu.</extracomment>
        <translation>Ocultar menú</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the ghost.</extracomment>
        <translation>Oculta el menú; al pulsar sobre la luz vuelve a aparecer.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the phone, the button that steps the screen light through its modes (LIGHT, DISCO, SPIRAL...).</extracomment>
        <translation>Modo de luz</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the phone; %1 is the mode&apos;s name now, as its cloud shows it (LIGHT, DISCO, SPIRAL...).</extracomment>
        <translation>Ahora: %1; cambia la luz de la pantalla al siguiente modo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the exit sign at the right, the button that ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the exit sign.</extracomment>
        <translation>Apaga la linterna y cierra Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <extracomment>On the cloud under the blink knob, which sets how fast the camera&apos;s torch blinks; the screen light&apos;s BLINKING mode is a message of its own. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>PARPADEO</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the blink knob; %1 is the rate the knob shows now. Write the rates as the knob does.</extracomment>
        <translation>Ahora: %1; pasa a la siguiente frecuencia: luz fija (0 s), cada 0,5 a 5 s o SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the blink knob, which sets how fast the camera&apos;s torch blinks.</extracomment>
        <translation>Frecuencia de parpadeo</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <extracomment>The program&apos;s name, on the wide cloud at the foot of the menu; a press opens its web site. One line of about 17 capitals at most.</extracomment>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the program&apos;s name at the foot of the menu, a button that opens the web site.</extracomment>
        <translation>Sitio web de Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the program&apos;s name at the foot of the menu.</extracomment>
        <translation>Abre el sitio web del autor en el navegador.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the colour strip along the foot of the window, which picks the light&apos;s colour.</extracomment>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the colour strip. Left and Right are the keyboard&apos;s arrow keys: name them as keyboards in your language label them.</extracomment>
        <translation>Una franja de colores: el color de la luz se elige moviendo el puntero a lo largo de ella o con las teclas de flecha izquierda y derecha.</translation>
    </message>
    <message>
        <source>Torch brightness</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the sun at the top right, the button that sets how bright the camera&apos;s torch shines.</extracomment>
        <translation>Brillo de la linterna</translation>
    </message>
    <message>
        <source>Now: %1; steps to the next level: 25, 50, 75 or 100 %.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the sun; %1 is the level now, as its cloud shows it (&quot;75 %&quot;).</extracomment>
        <translation>Ahora: %1; pasa al siguiente nivel: 25, 50, 75 o 100 %.</translation>
    </message>
    <message>
        <source>Unavailable: this torch has one brightness only.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the sun where the torch shines at one brightness only.</extracomment>
        <translation>No disponible: esta linterna solo tiene un brillo.</translation>
    </message>
    <message>
        <source>Auto-off</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the hourglass at the top left, the button that sets after how long the light goes out by itself.</extracomment>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Now: never; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass while the light stays on until switched off.</extracomment>
        <translation>Ahora: nunca; pasa al siguiente tiempo: 1, 5, 15, 30 o 60 minutos, o nunca.</translation>
    </message>
    <message>
        <source>The torch could not be switched off; Lumiko keeps trying.</source>
        <extracomment>Heard, not shown: opens the bulb&apos;s description, and is the name of the notice on the screen, while the torch could not be put out when the auto-off time was up (the LED&apos;s driver refused); Lumiko tries again until it goes out.</extracomment>
        <translation>No se pudo apagar la linterna; Lumiko sigue intentándolo.</translation>
    </message>
    <message>
        <source>%1 Steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass once the time is up; %1 says that the light went out and that no time runs.</extracomment>
        <translation>%1 Pasa al siguiente tiempo: 1, 5, 15, 30 o 60 minutos, o nunca.</translation>
    </message>
    <message>
        <source>Now: %1; %2; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the hourglass; %1 is the chosen time as its cloud shows it (&quot;5 MIN&quot;), %2 the time left (&quot;minutes left: 4&quot;, &quot;seconds left: 50&quot;).</extracomment>
        <translation>Ahora: %1; %2; pasa al siguiente tiempo: 1, 5, 15, 30 o 60 minutos, o nunca.</translation>
    </message>
    <message>
        <source>CANNOT SWITCH OFF</source>
        <extracomment>Over the cloud under the bulb at the top while the torch could not be switched off when the auto-off time was up (Lumiko keeps trying). About 11 capitals a line on a small cloud, two lines at most; a longer text is drawn smaller.</extracomment>
        <translation>NO SE PUEDE APAGAR</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the time left before the light goes out, under the hourglass; its value is the time in seconds.</extracomment>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Unguarded: should Lumiko be killed, the torch stays as it is.</source>
        <extracomment>Heard, not shown: follows the bulb&apos;s description once nothing would switch the torch off should Lumiko be killed (its guard kept ending); the window shows UNGUARDED under the bulb then.</extracomment>
        <translation>Sin protección: si se mata a Lumiko, la linterna se queda como está.</translation>
    </message>
    <message>
        <source>UNGUARDED</source>
        <extracomment>Under the torch&apos;s state on the cloud below the bulb, once nothing would switch the torch off should Lumiko be killed: its guard kept ending. One short line in capitals on a small cloud, drawn smaller where longer.</extracomment>
        <translation>SIN PROTECCIÓN</translation>
    </message>
    <message>
        <source>Screen in step with the torch</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the picture of a phone beside a bulb, left of the phone: a button that makes the screen flash with the torch&apos;s blinking, SOS or other signal.</extracomment>
        <translation>Pantalla al ritmo de la linterna</translation>
    </message>
    <message>
        <source>While the torch blinks or sends SOS, the screen flashes with it: lit in the picked colour, dark in black.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the screen-in-step button, after its state.</extracomment>
        <translation>Mientras la linterna parpadea o envía SOS, la pantalla destella con ella: encendida en el color elegido, apagada en negro.</translation>
    </message>
    <message>
        <source>Held still: the signal is too fast to flash safely.</source>
        <extracomment>Heard, not shown: follows the screen-in-step description while the screen stays lit instead of flashing (the signal is faster than three flashes a second and the desktop asks for less animation, or the user chose to keep it still).</extracomment>
        <translation>Detenida: la señal es demasiado rápida para destellar sin riesgo.</translation>
    </message>
    <message>
        <source>IN STEP</source>
        <extracomment>On the cloud under the screen-in-step button, left of the phone, while the screen flashes with the torch&apos;s signal. One line of about 11 capitals on a small cloud; a longer text is drawn smaller.</extracomment>
        <translation>AL RITMO</translation>
    </message>
    <message>
        <source>NOT IN STEP</source>
        <extracomment>On the cloud under the screen-in-step button while the screen does not flash with the torch. One line of about 11 capitals on a small cloud; a longer text is drawn smaller.</extracomment>
        <translation>SIN RITMO</translation>
    </message>
    <message>
        <source>HELD STILL</source>
        <extracomment>Under IN STEP while the screen stays lit instead of flashing with a signal faster than three flashes a second. One short line in capitals on a small cloud, drawn smaller where longer.</extracomment>
        <translation>DETENIDA</translation>
    </message>
    <message>
        <source>The light is held still until you answer.</source>
        <extracomment>Heard, not shown: the description of the question before the screen flashes fast, read after the question itself.</extracomment>
        <translation>La luz se queda quieta hasta que respondas.</translation>
    </message>
    <message>
        <source>The screen would flash fast. This can harm people with photosensitive epilepsy. Go on?</source>
        <extracomment>On a large cloud in the middle of the window, the first time the screen would flash faster than three times a second (DISCO, or the screen in step with a fast signal); the light stays still until answered. Four short lines at most.</extracomment>
        <translation>La pantalla destellaría rápido. Esto puede dañar a personas con epilepsia fotosensible. ¿Continuar?</translation>
    </message>
    <message>
        <source>FLASH</source>
        <extracomment>On the left button of the question before the screen flashes fast: the screen flashes as the mode asks, and the question is not asked again. About 11 capitals, two short lines at most.</extracomment>
        <translation>DESTELLAR</translation>
    </message>
    <message>
        <source>Go on flashing</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the button that lets the screen flash fast.</extracomment>
        <translation>Seguir destellando</translation>
    </message>
    <message>
        <source>Lets the screen flash fast from now on; not asked again.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the button that lets the screen flash fast.</extracomment>
        <translation>Deja que la pantalla destelle rápido desde ahora; no se vuelve a preguntar.</translation>
    </message>
    <message>
        <source>KEEP IT STILL</source>
        <extracomment>On the right button of the question before the screen flashes fast: the light stays still. About 11 capitals, two short lines at most.</extracomment>
        <translation>DEJAR QUIETA</translation>
    </message>
    <message>
        <source>Keep still</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the button that keeps the screen from flashing fast.</extracomment>
        <translation>Dejar quieta</translation>
    </message>
    <message>
        <source>Keeps the light still; asked again when you next choose a fast mode.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the button that keeps the screen from flashing fast.</extracomment>
        <translation>La luz se queda quieta; se vuelve a preguntar cuando elijas otra vez un modo rápido.</translation>
    </message>
    <message>
        <source>Strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the lightning bolt right of the blink knob, the button that starts and stops the torch&apos;s strobe.</extracomment>
        <translation>Estroboscopio</translation>
    </message>
    <message>
        <source>Flashes the torch at %1, or stops the strobe; − and + beside the rate change it.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the lightning bolt; %1 is the strobe&apos;s rate as written under it (&quot;10 Hz&quot;).</extracomment>
        <translation>Hace destellar la linterna a %1, o detiene el estroboscopio; − y + junto a la frecuencia la cambian.</translation>
    </message>
    <message>
        <source>Slower strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the − key left of the strobe&apos;s rate, under the lightning bolt.</extracomment>
        <translation>Estroboscopio más lento</translation>
    </message>
    <message>
        <source>Now: %1; one flash a second fewer, down to 1 Hz.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the − key of the strobe; %1 is the rate now (&quot;10 Hz&quot;).</extracomment>
        <translation>Ahora: %1; un destello por segundo menos, hasta 1 Hz.</translation>
    </message>
    <message>
        <source>Faster strobe</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the + key right of the strobe&apos;s rate, under the lightning bolt.</extracomment>
        <translation>Estroboscopio más rápido</translation>
    </message>
    <message>
        <source>Now: %1; one flash a second more, up to 20 Hz.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the + key of the strobe; %1 is the rate now (&quot;10 Hz&quot;).</extracomment>
        <translation>Ahora: %1; un destello por segundo más, hasta 20 Hz.</translation>
    </message>
    <message>
        <source>Strobe rate</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the strobe&apos;s rate, under the lightning bolt; its value is flashes a second.</extracomment>
        <translation>Frecuencia del estroboscopio</translation>
    </message>
    <message>
        <source>Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the telegraph key right of the phone, the button that opens the Morse panel.</extracomment>
        <translation>Morse</translation>
    </message>
    <message>
        <source>Opens the Morse panel: a message the torch sends in Morse code.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the telegraph key right of the phone.</extracomment>
        <translation>Abre el panel Morse: un mensaje que la linterna envía en código Morse.</translation>
    </message>
    <message>
        <source>MORSE</source>
        <extracomment>On the cloud under the telegraph key right of the phone, which opens the Morse panel. One line of about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at most.</extracomment>
        <translation>MORSE</translation>
    </message>
    <message>
        <source>Flash colour</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the two LEDs left of the blink knob, the button that chooses which of the flash&apos;s LEDs light: white, warm or both.</extracomment>
        <translation>Color del flash</translation>
    </message>
    <message>
        <source>%1 Steps to the next: white and warm together, white only, warm only.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the flash colour button; %1 is the choice now, as a short sentence (&quot;White LEDs only.&quot;).</extracomment>
        <translation>%1 Pasa al siguiente: blanco y cálido juntos, solo blanco, solo cálido.</translation>
    </message>
</context>
<context>
    <name>MorseEntry</name>
    <message>
        <source>Morse message</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the message in the Morse panel, the text the torch sends in Morse code.</extracomment>
        <translation>Mensaje Morse</translation>
    </message>
    <message>
        <source>Letters, digits and spaces, typed here or on the keys below.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse message.</extracomment>
        <translation>Letras, cifras y espacios, escritos aquí o con las teclas de abajo.</translation>
    </message>
    <message>
        <source>Letters, digits and spaces, typed here or on the keys below. Not sent: %1</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse message where it holds characters Morse has no code for; %1 lists them.</extracomment>
        <translation>Letras, cifras y espacios, escritos aquí o con las teclas de abajo. No se envían: %1</translation>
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
        <translation>Cerrar Morse</translation>
    </message>
    <message>
        <source>Closes the Morse panel and goes back to the menu; the message is kept.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the key that closes the Morse panel.</extracomment>
        <translation>Cierra el panel Morse y vuelve al menú; el mensaje se conserva.</translation>
    </message>
    <message>
        <source>Morse message</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the message in the Morse panel, the text the torch sends in Morse code.</extracomment>
        <translation>Mensaje Morse</translation>
    </message>
    <message>
        <source>Writes %1 as the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of a preset key of the Morse panel; %1 is the preset&apos;s text (SOS, HELP, OK...).</extracomment>
        <translation>Escribe %1 como mensaje.</translation>
    </message>
    <message>
        <source>Adds %1 to the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of a letter or digit key of the Morse panel; %1 is the key&apos;s character.</extracomment>
        <translation>Añade %1 al mensaje.</translation>
    </message>
    <message>
        <source>SPACE</source>
        <extracomment>On the space key of the Morse panel&apos;s keypad. One short word in capitals on a key twice a letter&apos;s width; drawn smaller where longer.</extracomment>
        <translation>ESPACIO</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the space key of the Morse panel.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Adds a space between words to the message.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the space key of the Morse panel.</extracomment>
        <translation>Añade al mensaje un espacio entre palabras.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <extracomment>On the delete key of the Morse panel&apos;s keypad, which deletes the character before the cursor. One short word in capitals on a key twice a letter&apos;s width; drawn smaller where longer.</extracomment>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the delete key of the Morse panel.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the delete key of the Morse panel.</extracomment>
        <translation>Borra el carácter antes del cursor.</translation>
    </message>
    <message>
        <source>Slower Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the − key beside the Morse speed.</extracomment>
        <translation>Morse más lento</translation>
    </message>
    <message>
        <source>Now: %1; sends more slowly.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the − key beside the Morse speed; %1 is the speed now (&quot;15 WPM&quot;).</extracomment>
        <translation>Ahora: %1; envía más despacio.</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <extracomment>The Morse speed between its − and + keys; %1 is a whole number of words a minute from 5 to 30 (WPM: words per minute, as your language writes it). About 8 characters.</extracomment>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Morse speed</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the Morse speed.</extracomment>
        <translation>Velocidad Morse</translation>
    </message>
    <message>
        <source>%1 words a minute</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the Morse speed; %1 is a whole number of words a minute from 5 to 30.</extracomment>
        <translation>%1 palabras por minuto</translation>
    </message>
    <message>
        <source>Faster Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the + key beside the Morse speed.</extracomment>
        <translation>Morse más rápido</translation>
    </message>
    <message>
        <source>Now: %1; sends faster.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the + key beside the Morse speed; %1 is the speed now (&quot;15 WPM&quot;).</extracomment>
        <translation>Ahora: %1; envía más rápido.</translation>
    </message>
    <message>
        <source>REPEATED</source>
        <extracomment>On the Morse panel&apos;s key that chooses whether the message is sent over and over: it is. One line of about 14 capitals; drawn smaller where longer.</extracomment>
        <translation>REPETIDO</translation>
    </message>
    <message>
        <source>ONCE</source>
        <extracomment>On the Morse panel&apos;s key that chooses whether the message is sent over and over: it is sent once. One line of about 14 capitals; drawn smaller where longer.</extracomment>
        <translation>UNA VEZ</translation>
    </message>
    <message>
        <source>Repeat Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the key that chooses whether the Morse message is sent once or over and over; checked: over and over.</extracomment>
        <translation>Repetir Morse</translation>
    </message>
    <message>
        <source>Sends the message once, or over and over until stopped.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the key that chooses whether the Morse message is sent once or over and over.</extracomment>
        <translation>Envía el mensaje una vez, o una y otra vez hasta detenerlo.</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>On the cloud under the telegraph key of the Morse panel while the message is being sent: a press stops it. One line of about 11 capitals.</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>SEND</source>
        <extracomment>On the cloud under the telegraph key of the Morse panel: a press sends the message by the torch in Morse code. One line of about 11 capitals.</extracomment>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>Send Morse</source>
        <extracomment>Heard, not shown: a screen reader&apos;s name for the telegraph key of the Morse panel, which sends the message by the torch, or stops it.</extracomment>
        <translation>Enviar Morse</translation>
    </message>
    <message>
        <source>Sends the message by the torch in Morse code; a press again stops it.</source>
        <extracomment>Heard, not shown: a screen reader&apos;s description of the telegraph key of the Morse panel while nothing is sent.</extracomment>
        <translation>Envía el mensaje con la linterna en código Morse; otra pulsación lo detiene.</translation>
    </message>
</context>
<context>
    <name>lumiko::AutoOffController</name>
    <message>
        <source>NO TIMER</source>
        <extracomment>On the cloud under the hourglass at the top left: the light never goes out by itself. One line of about 11 capitals on a small cloud; a longer text is drawn smaller, to 16 at most.</extracomment>
        <translation>SIN APAGADO</translation>
    </message>
    <message>
        <source>%1 MIN</source>
        <extracomment>On the cloud under the hourglass at the top left: the light goes out by itself %1 minutes (1 to 1440) after the last action. Keep it short: a number and a unit.</extracomment>
        <translation>%1 MIN</translation>
    </message>
    <message>
        <source>The light went out after %1 min. No time is running.</source>
        <extracomment>Heard, not shown: opens the hourglass&apos;s description once the light went out by itself; %1 is the chosen time in minutes (1 to 1440). What follows says what a press on it does.</extracomment>
        <translation>La luz se apagó tras %1 min. No corre ningún tiempo.</translation>
    </message>
    <message>
        <source>seconds left: %1</source>
        <extracomment>Heard, not shown: in the hourglass&apos;s description, the time left before the light goes out in its last minute, in steps of ten seconds (%1: 10 to 50). Written so that it reads right for any number.</extracomment>
        <translation>segundos restantes: %1</translation>
    </message>
    <message>
        <source>minutes left: %1</source>
        <extracomment>Heard, not shown: in the hourglass&apos;s description, the time left before the light goes out in whole minutes, rounded up (%1: 1 to 1440). Written so that it reads right for any number.</extracomment>
        <translation>minutos restantes: %1</translation>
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
        <extracomment>Lettered on the small signpost that ends the program: keep it short. Capitals in a fixed size, about 9 fit on the board.</extracomment>
        <translation>SALIDA</translation>
    </message>
</context>
<context>
    <name>lumiko::TorchController</name>
    <message>
        <source>%1 %</source>
        <extracomment>On the cloud under the sun at the top right: how bright the torch shines, %1 being a percentage (25, 50, 75 or 100). Keep it short: a number and a percent sign, as your language writes them.</extracomment>
        <translation>%1 %</translation>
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
        <translation>Estroboscopio, %1 Hz</translation>
    </message>
    <message>
        <source>Sending Morse code</source>
        <extracomment>For screen readers, as the torch begins to send a text in Morse code.</extracomment>
        <translation>Enviando código Morse</translation>
    </message>
    <message>
        <source>Sending %1, %2 of %3</source>
        <extracomment>For screen readers, while the torch sends a text in Morse code: %1 is the character being sent, %2 its place in the text (counting every character, spaces too) and %3 the text&apos;s length.</extracomment>
        <translation>Enviando %1, %2 de %3</translation>
    </message>
    <message>
        <source>WHITE</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: only the white LEDs light. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>BLANCO</translation>
    </message>
    <message>
        <source>WARM</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: only the warm (yellow, amber) LEDs light. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>CÁLIDO</translation>
    </message>
    <message>
        <source>BOTH</source>
        <extracomment>On the cloud under the flash&apos;s two LEDs, left of the blink knob: the white and the warm LEDs light together. One short line of capitals on a small cloud; a longer word is drawn smaller.</extracomment>
        <translation>AMBOS</translation>
    </message>
    <message>
        <source>White LEDs only.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob).</extracomment>
        <translation>Solo los LED blancos.</translation>
    </message>
    <message>
        <source>Warm yellow LEDs only.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob); warm is yellow light.</extracomment>
        <translation>Solo los LED cálidos amarillos.</translation>
    </message>
    <message>
        <source>White and warm LEDs together.</source>
        <extracomment>Heard, not shown: the flash&apos;s colour now, as a short sentence that opens the description of the colour button (left of the blink knob).</extracomment>
        <translation>LED blancos y cálidos juntos.</translation>
    </message>
    <message>
        <source>FLASH TOO HOT</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported it is too hot and was put out. About 11 capitals a line on a small cloud, two lines at most; a longer text is drawn smaller.</extracomment>
        <translation>FLASH DEMASIADO CALIENTE</translation>
    </message>
    <message>
        <source>FLASH OVERLOAD</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported drawing too much current (over-current) and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>FLASH SOBRECARGADO</translation>
    </message>
    <message>
        <source>FLASH LOW VOLTAGE</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported too little voltage (under-voltage, a weak battery) and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>FLASH SIN TENSIÓN</translation>
    </message>
    <message>
        <source>FLASH FAULT</source>
        <extracomment>Over the cloud under the bulb, in red: the flash reported a fault of another kind and was put out. About 11 capitals a line, two lines at most.</extracomment>
        <translation>FALLO DEL FLASH</translation>
    </message>
    <message>
        <source>BATTERY EMPTY</source>
        <extracomment>Over the cloud under the bulb, in red: the battery is nearly empty (3 % or less), so the torch was put out and stays dark until it charges. About 11 capitals a line, two lines at most.</extracomment>
        <translation>BATERÍA AGOTADA</translation>
    </message>
    <message>
        <source>NO SEAT</source>
        <extracomment>Over the cloud under the bulb, in red: the system (logind) refused to set the flash because this login has no seat (a remote or text login). About 11 capitals a line, two lines at most.</extracomment>
        <translation>SIN PUESTO</translation>
    </message>
    <message>
        <source>SESSION NOT IN FRONT</source>
        <extracomment>Over the cloud under the bulb, in red: the system (logind) refused to set the flash because this login is not the one in front on the screen. About 11 capitals a line, two lines at most.</extracomment>
        <translation>SESIÓN NO ACTIVA</translation>
    </message>
    <message>
        <source>NOT ALLOWED</source>
        <extracomment>Over the cloud under the bulb, in red: the system refused to set the flash, saying this user may not. About 11 capitals a line, two lines at most.</extracomment>
        <translation>NO PERMITIDO</translation>
    </message>
    <message>
        <source>FLASH REFUSED</source>
        <extracomment>Over the cloud under the bulb, in red: the system refused to set the flash, for a reason of its own. About 11 capitals a line, two lines at most.</extracomment>
        <translation>FLASH DENEGADO</translation>
    </message>
    <message>
        <source>CAMERA HAS THE FLASH</source>
        <extracomment>Over the cloud under the bulb, in red: the camera is using the flash, so the torch cannot light; the next switch-on tries again. About 11 capitals a line, two lines at most.</extracomment>
        <translation>LA CÁMARA USA EL FLASH</translation>
    </message>
    <message>
        <source>BATTERY LOW: DIMMED</source>
        <extracomment>Over the cloud under the bulb, in red: the battery is low (10 % or less), so the torch was dimmed to its lowest level. About 11 capitals a line, two lines at most.</extracomment>
        <translation>BATERÍA BAJA: ATENUADA</translation>
    </message>
    <message>
        <source>The flash got too hot and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH TOO HOT as a screen reader says it, opening the bulb&apos;s description.</extracomment>
        <translation>El flash se calentó demasiado y se apagó.</translation>
    </message>
    <message>
        <source>The flash drew too much current and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH OVERLOAD as a screen reader says it.</extracomment>
        <translation>El flash consumió demasiada corriente y se apagó.</translation>
    </message>
    <message>
        <source>The flash had too little voltage and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH LOW VOLTAGE as a screen reader says it.</extracomment>
        <translation>El flash tuvo muy poca tensión y se apagó.</translation>
    </message>
    <message>
        <source>The flash reported a fault and was switched off.</source>
        <extracomment>Heard, not shown: the notice FLASH FAULT as a screen reader says it.</extracomment>
        <translation>El flash informó de un fallo y se apagó.</translation>
    </message>
    <message>
        <source>The battery is nearly empty: the torch stays off until it charges.</source>
        <extracomment>Heard, not shown: the notice BATTERY EMPTY as a screen reader says it.</extracomment>
        <translation>La batería está casi agotada: la linterna queda apagada hasta que se cargue.</translation>
    </message>
    <message>
        <source>The system refused the flash: this login has no seat.</source>
        <extracomment>Heard, not shown: the notice NO SEAT as a screen reader says it.</extracomment>
        <translation>El sistema denegó el flash: esta sesión no tiene puesto.</translation>
    </message>
    <message>
        <source>The system refused the flash: this login is not the one in front.</source>
        <extracomment>Heard, not shown: the notice SESSION NOT IN FRONT as a screen reader says it.</extracomment>
        <translation>El sistema denegó el flash: esta sesión no es la que está en primer plano.</translation>
    </message>
    <message>
        <source>The system refused the flash: this user may not set it.</source>
        <extracomment>Heard, not shown: the notice NOT ALLOWED as a screen reader says it.</extracomment>
        <translation>El sistema denegó el flash: este usuario no puede ajustarlo.</translation>
    </message>
    <message>
        <source>The system refused to set the flash.</source>
        <extracomment>Heard, not shown: the notice FLASH REFUSED as a screen reader says it.</extracomment>
        <translation>El sistema se negó a ajustar el flash.</translation>
    </message>
    <message>
        <source>The camera is using the flash; the torch lights once it lets go.</source>
        <extracomment>Heard, not shown: the notice CAMERA HAS THE FLASH as a screen reader says it.</extracomment>
        <translation>La cámara está usando el flash; la linterna se enciende en cuanto lo suelte.</translation>
    </message>
    <message>
        <source>The battery is low: the torch was dimmed to its lowest level.</source>
        <extracomment>Heard, not shown: the notice BATTERY LOW: DIMMED as a screen reader says it.</extracomment>
        <translation>La batería está baja: la linterna se atenuó a su nivel más bajo.</translation>
    </message>
</context>
</TS>
