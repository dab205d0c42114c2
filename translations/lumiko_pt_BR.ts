<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Lanterna e luz de tela: o LED do flash da câmera ligado, piscando ou enviando SOS, e a tela inteira como luz.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e encerra.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Mostra o nome e a versão e encerra.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Inicia com a lanterna ligada.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Inicia com a lanterna enviando SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Deixa a luz de fundo como está, em vez de levá-la ao máximo enquanto a tela é a luz.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch e --sos não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>não é possível gravar a saída: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>O Lumiko não pode abrir sua janela: nenhuma tela definida (nem WAYLAND_DISPLAY nem DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>O Lumiko não pode abrir sua janela na tela.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>O Lumiko já está em execução nesta sessão, mas não respondeu a tempo.</translation>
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
        <translation>REDEMOINHO</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULSO</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>FAIXAS</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>LÍQUIDO</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>EVAPORAÇÃO</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ABSORÇÃO</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>DEFORMAÇÃO</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>MERGULHO</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>FUSÃO</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>TORÇÃO</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>ONDA</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>BROCA</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>VIRADA</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>ESTIRAMENTO</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>PISCAR</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Indisponível: este aparelho não tem lanterna.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Mostrar menu</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>A luz. Pressioná-la traz de volta o menu oculto.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Segunda paleta de cores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Uma faixa de cores: a segunda cor da luz é escolhida movendo o ponteiro ao longo dela ou com Shift e as teclas de seta para a esquerda e para a direita.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Lanterna</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Liga ou desliga a lanterna da câmera.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Ligada.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Desligada.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADA</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADA</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>OCULTAR MENU</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Ocultar menu</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Oculta o menu; pressionar a luz o traz de volta.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modo de luz</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Agora: %1; muda a luz da tela para o próximo modo.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Desliga a lanterna e fecha o Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>PISCAR</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Agora: %1; passa para o próximo ritmo: luz fixa (0 s), a cada 0,5 a 5 s ou SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Ritmo das piscadas</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Site do Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Abre o site do autor no navegador.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta de cores</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Uma faixa de cores: a cor da luz é escolhida movendo o ponteiro ao longo dela ou com as teclas de seta para a esquerda e para a direita.</translation>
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
        <translation>SAÍDA</translation>
    </message>
</context>
</TS>
