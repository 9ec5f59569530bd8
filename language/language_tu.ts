<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CLcIPC</name>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Kullanıcı adı veya şifre yanlış!</translation>
    </message>
</context>
<context>
    <name>home::clips::ClipRecorder</name>
    <message>
        <source>The alarm clip of %1 could not be made.</source>
        <translation>%1 için alarm klibi oluşturulamadı.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the clips folder is full.</source>
        <translation>%1 alarm klibi durduruldu: klip klasörü dolu.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the disk is full or cannot be written.</source>
        <translation>%1 alarm klibi durduruldu: disk dolu veya yazılamıyor.</translation>
    </message>
    <message>
        <source>The alarm clip of %1 could not be made: the camera sent no pictures.</source>
        <translation>%1 için alarm klibi oluşturulamadı: kamera görüntü göndermedi.</translation>
    </message>
</context>
<context>
    <name>CPlayWidget</name>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Camera unreachable</source>
        <translation>Kameraya ulaşılamıyor</translation>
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
        <translation>12</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Note</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>MyWidget</name>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Akıllı Ev</translation>
    </message>
</context>
<context>
    <name>home::InboundDispatch</name>
    <message>
        <source>Wireless code has been occupied by</source>
        <translation>Kablosuz kod zaten kullanılıyor: </translation>
    </message>
    <message>
        <source>Wireless alarm </source>
        <translation>alarm kumandası </translation>
    </message>
    <message>
        <source>4-button </source>
        <translation>4 tuşlu kumanda </translation>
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
        <translation>Ev sunucusuyla bağlantı koptu — yeniden bağlanılıyor</translation>
    </message>
    <message>
        <source>Connected to the home server again</source>
        <translation>Ev sunucusuyla bağlantı yeniden kuruldu</translation>
    </message>
</context>
<context>
    <name>home::ui::HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>The help page %1 is missing.</source>
        <translation>Yardım sayfası %1 bulunamadı.</translation>
    </message>
</context>
<context>
    <name>home::ui::ClipPanel</name>
    <message>
        <source>This clip cannot be played</source>
        <translation>Bu klip oynatılamıyor</translation>
    </message>
</context>
</TS>
