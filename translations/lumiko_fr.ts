<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Lampe torche et lumière d&apos;écran : la LED du flash de l&apos;appareil photo allumée, clignotante ou émettant un SOS, et tout l&apos;écran comme lumière.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Affiche le nom et la version et quitte.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Démarre avec la lampe torche allumée.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Démarre avec la lampe torche émettant un SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Laisse le rétroéclairage tel quel, au lieu de le pousser au maximum tant que l&apos;écran sert de lumière.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch et --sos ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko ne peut pas ouvrir sa fenêtre : aucun affichage n&apos;est défini (ni WAYLAND_DISPLAY ni DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko ne peut pas ouvrir sa fenêtre sur l&apos;affichage.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko est déjà lancé dans cette session mais n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>LUMIÈRE</translation>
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
        <translation>STORES</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>BASSES</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>LAC</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>TOURBILLON</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULSATION</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>BANDES</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>LIQUIDE</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>ÉVAPORATION</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORPTION</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DÉFORMATION</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>PLONGÉE</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>FONDU</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>TORSION</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>VAGUE</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>FORAGE</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>BASCULE</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>ÉTIREMENT</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>CLIGNOTEMENT</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Indisponible : cet appareil n&apos;a pas de lampe torche.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Afficher le menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>La lumière. Un appui dessus fait revenir le menu masqué.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Seconde palette de couleurs</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Une bande de couleurs : la seconde couleur de la lumière se choisit en déplaçant le pointeur le long de la bande ou avec Maj et les touches fléchées gauche et droite.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Lampe torche</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Allume ou éteint la lampe torche de l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Allumée.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Éteinte.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ALLUMÉE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ÉTEINTE</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>CACHER MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Masquer le menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Masque le menu ; un appui sur la lumière le fait revenir.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Mode d&apos;éclairage</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Actuellement : %1 ; passe la lumière de l&apos;écran au mode suivant.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Éteint la lampe torche et quitte Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>CLIGNOTEMENT</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Actuellement : %1 ; passe à la fréquence suivante : lumière fixe (0 s), toutes les 0,5 à 5 s ou SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Fréquence de clignotement</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Site web de Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Ouvre le site web de l&apos;auteur dans le navigateur.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Une bande de couleurs : la couleur de la lumière se choisit en déplaçant le pointeur le long de la bande ou avec les touches fléchées gauche et droite.</translation>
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
        <translation>SORTIE</translation>
    </message>
</context>
</TS>
