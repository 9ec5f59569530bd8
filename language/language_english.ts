<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CLcIPC</name>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Wrong user name or password!</translation>
    </message>
</context>
<context>
    <name>home::clips::ClipRecorder</name>
    <message>
        <source>The alarm clip of %1 could not be made.</source>
        <translation>The alarm clip of %1 could not be made.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the clips folder is full.</source>
        <translation>The alarm clip of %1 stopped: the clips folder is full.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the disk is full or cannot be written.</source>
        <translation>The alarm clip of %1 stopped: the disk is full or cannot be written.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 could not be made: the camera sent no pictures.</source>
        <translation>The alarm clip of %1 could not be made: the camera sent no pictures.</translation>
    </message>
</context>
<context>
    <name>CPlayWidget</name>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Camera unreachable</source>
        <translation>Camera unreachable</translation>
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
        <translation>11</translation>
    </message>
    <message>
        <source>buttonfont</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <translation>12</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <comment>Login</comment>
        <translation>11</translation>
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
        <translation>12</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>MyWidget</name>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Smart Home</translation>
    </message>
</context>
<context>
    <name>home::InboundDispatch</name>
    <message>
        <source>Wireless code has been occupied by</source>
        <translation>This wireless code is already used by </translation>
    </message>
    <message>
        <source>Wireless alarm </source>
        <translation>zone </translation>
    </message>
    <message>
        <source>4-button </source>
        <translation>remote button </translation>
    </message>
    <message>
        <source>remote!</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>home::ui::LinkBanner</name>
    <message>
        <source>Connection to the home server lost — reconnecting</source>
        <translation>Connection to the home server lost — reconnecting</translation>
    </message>
    <message>
        <source>Connected to the home server again</source>
        <translation>Connected to the home server again</translation>
    </message>
</context>
<context>
    <name>home::ui::HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>The help page %1 is missing.</source>
        <translation>The help page %1 is missing.</translation>
    </message>
</context>
<context>
    <name>home::ui::ClipPanel</name>
    <message>
        <source>This clip cannot be played</source>
        <translation>This clip cannot be played</translation>
    </message>
</context>
</TS>
