<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CLcIPC</name>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Неверное имя пользователя или пароль!</translation>
    </message>
</context>
<context>
    <name>home::clips::ClipRecorder</name>
    <message>
        <source>The alarm clip of %1 could not be made.</source>
        <translation>Тревожный клип (%1) не удалось создать.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the clips folder is full.</source>
        <translation>Запись тревожного клипа (%1) остановлена: папка клипов заполнена.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the disk is full or cannot be written.</source>
        <translation>Запись тревожного клипа (%1) остановлена: диск заполнен или недоступен для записи.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 could not be made: the camera sent no pictures.</source>
        <translation>Тревожный клип (%1) не записан: камера не прислала изображений.</translation>
    </message>
</context>
<context>
    <name>CPlayWidget</name>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Camera unreachable</source>
        <translation>Камера недоступна</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>appfont</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>appfontsize</source>
        <translation>10</translation>
    </message>
    <message>
        <source>buttonfont</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <translation>11</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <comment>Login</comment>
        <translation>10</translation>
    </message>
    <message>
        <source>downtext</source>
        <translation>0</translation>
    </message>
    <message>
        <source>loginfont</source>
        <comment>Login</comment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>loginfontsize</source>
        <comment>Login</comment>
        <translation>11</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>MyWidget</name>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Умный дом Zemra</translation>
    </message>
</context>
<context>
    <name>home::InboundDispatch</name>
    <message>
        <source>Wireless code has been occupied by</source>
        <translation>Беспроводной код уже занят: </translation>
    </message>
    <message>
        <source>Wireless alarm </source>
        <translation>пульт сигнализации </translation>
    </message>
    <message>
        <source>4-button </source>
        <translation>4-кнопочный пульт </translation>
    </message>
    <message>
        <source>remote!</source>
        <translation>!</translation>
    </message>
</context>
<context>
    <name>home::ui::LinkBanner</name>
    <message>
        <source>Connection to the home server lost — reconnecting</source>
        <translation>Связь с домашним сервером потеряна — переподключение</translation>
    </message>
    <message>
        <source>Connected to the home server again</source>
        <translation>Связь с домашним сервером восстановлена</translation>
    </message>
</context>
<context>
    <name>home::ui::HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The help page %1 is missing.</source>
        <translation>Страница справки %1 не найдена.</translation>
    </message>
</context>
<context>
    <name>home::ui::ClipPanel</name>
    <message>
        <source>This clip cannot be played</source>
        <translation>Этот клип невозможно воспроизвести</translation>
    </message>
</context>
</TS>
