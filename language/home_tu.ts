<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>TÜMÜ AÇIK</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>TÜMÜ KAPALI</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan Kumanda</translation>
    </message>
    <message>
        <source>OPEN|CLOSE</source>
        <translation>AÇ|KAPAT</translation>
    </message>
    <message>
        <source>ON|OFF</source>
        <translation>AÇIK|KAPALI</translation>
    </message>
</context>
<context>
    <name>CSceneMa</name>
    <message>
        <source>Scenes</source>
        <translation>Senaryolar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Senaryo </translation>
    </message>
    <message>
        <source>Please choose a scene before!</source>
        <translation>Lütfen önce bir senaryo seçin!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>CSceneSet</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Işıklar</translation>
    </message>
    <message>
        <source>Curtain_scene</source>
        <comment>sceneset</comment>
        <translation>Perdeler</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <comment>sceneset</comment>
        <translation>Bölgeler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Senaryo adı:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Light_base </source>
        <translation>Işık </translation>
    </message>
    <message>
        <source>Curtain_base </source>
        <translation>Perde </translation>
    </message>
    <message>
        <source>Electrical_base </source>
        <translation>Cihaz </translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <translation>Bölge </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kullanılmıyor</translation>
    </message>
</context>
</TS>
