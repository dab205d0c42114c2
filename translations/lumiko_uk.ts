<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>BlinkRate</name>
    <message>
        <source>0 s.</source>
        <translation>0 с</translation>
    </message>
    <message>
        <source>0.5 s.</source>
        <translation>0,5 с</translation>
    </message>
    <message>
        <source>1 s.</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>2 s.</source>
        <translation>2 с</translation>
    </message>
    <message>
        <source>3 s.</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>4 s.</source>
        <translation>4 с</translation>
    </message>
    <message>
        <source>5 s.</source>
        <translation>5 с</translation>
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
        <translation>Ліхтарик і світло екрана: світлодіод спалаху камери увімкнений, блимає або подає SOS, а весь екран світить.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показує цю довідку й завершує роботу.</translation>
    </message>
    <message>
        <source>Shows the name and version and ends.</source>
        <translation>Показує назву й версію та завершує роботу.</translation>
    </message>
    <message>
        <source>Starts with the torch on.</source>
        <translation>Запускається з увімкненим ліхтариком.</translation>
    </message>
    <message>
        <source>Starts with the torch sending SOS.</source>
        <translation>Запускається з ліхтариком, що подає SOS.</translation>
    </message>
    <message>
        <source>Leaves the display&apos;s backlight as it is, instead of raising it to full while the screen is the light.</source>
        <translation>Залишає підсвічування екрана як є, замість того щоб вмикати його на повну, поки екран світить.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>--torch and --sos cannot be given together.</source>
        <translation>--torch і --sos не можна вказувати разом.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не вдається записати вивід: %1</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).</source>
        <translation>Lumiko не може відкрити своє вікно: дисплей не задано (ні WAYLAND_DISPLAY, ні DISPLAY).</translation>
    </message>
    <message>
        <source>Lumiko cannot open its window on the display.</source>
        <translation>Lumiko не може відкрити своє вікно на дисплеї.</translation>
    </message>
    <message>
        <source>Lumiko already runs in this session but did not answer in time.</source>
        <translation>Lumiko вже працює в цьому сеансі, але не відповів вчасно.</translation>
    </message>
</context>
<context>
    <name>LightMode</name>
    <message>
        <source>LIGHT</source>
        <translation>СВІТЛО</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>ДИСКО</translation>
    </message>
    <message>
        <source>SPIRAL</source>
        <translation>СПІРАЛЬ</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>ЖАЛЮЗІ</translation>
    </message>
    <message>
        <source>BASS</source>
        <translation>БАС</translation>
    </message>
    <message>
        <source>LAKE</source>
        <translation>ОЗЕРО</translation>
    </message>
    <message>
        <source>SWIR</source>
        <translation>ВИР</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>ПУЛЬС</translation>
    </message>
    <message>
        <source>BELTS</source>
        <translation>СМУГИ</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <translation>РІДИНА</translation>
    </message>
    <message>
        <source>EVAPORATION</source>
        <translation>ВИПАРОВУВАННЯ</translation>
    </message>
    <message>
        <source>ABSORPTION</source>
        <translation>ПОГЛИНАННЯ</translation>
    </message>
    <message>
        <source>DEFORMATION</source>
        <translation>ДЕФОРМАЦІЯ</translation>
    </message>
    <message>
        <source>DIVING</source>
        <translation>ЗАНУРЕННЯ</translation>
    </message>
    <message>
        <source>FADE</source>
        <translation>ПЕРЕЛИВ</translation>
    </message>
    <message>
        <source>TWIST</source>
        <translation>СКРУЧУВАННЯ</translation>
    </message>
    <message>
        <source>WAVE</source>
        <translation>ХВИЛЯ</translation>
    </message>
    <message>
        <source>DRILLING</source>
        <translation>СВЕРДЛІННЯ</translation>
    </message>
    <message>
        <source>FLIPPING</source>
        <translation>ПЕРЕВОРОТ</translation>
    </message>
    <message>
        <source>STRETCHING</source>
        <translation>РОЗТЯГ</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>БЛИМАННЯ</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Unavailable: this device has no torch.</source>
        <translation>Недоступно: цей пристрій не має ліхтарика.</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>Показати меню</translation>
    </message>
    <message>
        <source>The light. A press on it brings the hidden menu back.</source>
        <translation>Світло. Натискання на нього повертає приховане меню.</translation>
    </message>
    <message>
        <source>Second colour palette</source>
        <translation>Друга палітра кольорів</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.</source>
        <translation>Смуга кольорів: другий колір світла вибирають, ведучи вказівник уздовж неї, або клавішею Shift разом із клавішами зі стрілками вліво та вправо.</translation>
    </message>
    <message>
        <source>Torch</source>
        <translation>Ліхтарик</translation>
    </message>
    <message>
        <source>%1 Switches the camera&apos;s torch on or off.</source>
        <translation>%1 Вмикає або вимикає ліхтарик камери.</translation>
    </message>
    <message>
        <source>On.</source>
        <translation>Увімкнено.</translation>
    </message>
    <message>
        <source>Off.</source>
        <translation>Вимкнено.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМКНЕНО</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВИМКНЕНО</translation>
    </message>
    <message>
        <source>HIDE MENU</source>
        <translation>СХОВАТИ МЕНЮ</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>Сховати меню</translation>
    </message>
    <message>
        <source>Hides the menu; a press on the light brings it back.</source>
        <translation>Ховає меню; натискання на світло повертає його.</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Режим світла</translation>
    </message>
    <message>
        <source>Now: %1; switches the screen light to the next mode.</source>
        <translation>Зараз: %1; перемикає світло екрана на наступний режим.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Switches the torch off and ends Lumiko.</source>
        <translation>Вимикає ліхтарик і закриває Lumiko.</translation>
    </message>
    <message>
        <source>BLINKING</source>
        <translation>БЛИМАННЯ</translation>
    </message>
    <message>
        <source>Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.</source>
        <translation>Зараз: %1; перемикає на наступну частоту: постійне світло (0 с), кожні 0,5–5 с або SOS.</translation>
    </message>
    <message>
        <source>Blink rate</source>
        <translation>Частота блимання</translation>
    </message>
    <message>
        <source>LUMIKO</source>
        <translation>LUMIKO</translation>
    </message>
    <message>
        <source>Lumiko&apos;s web site</source>
        <translation>Вебсайт Lumiko</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Відкриває вебсайт автора в браузері.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Палітра кольорів</translation>
    </message>
    <message>
        <source>A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.</source>
        <translation>Смуга кольорів: колір світла вибирають, ведучи вказівник уздовж неї, або клавішами зі стрілками вліво та вправо.</translation>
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
        <translation>ВИХІД</translation>
    </message>
</context>
</TS>
