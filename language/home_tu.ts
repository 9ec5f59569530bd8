<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CAutoSet</name>
    <message>
        <source>Equipent Type:</source>
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>Equipent Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Senaryo:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>H</source>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>switch</comment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>switch</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Disalarm</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Indoor Alarm-timing</source>
        <translation>İç bölgeler</translation>
    </message>
    <message>
        <source>Outdoor Alarm-timing</source>
        <translation>Dış bölgeler</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Perde</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Scenename</source>
        <translation>Senaryo</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Timer saved</source>
        <translation>Zamanlama kaydedildi</translation>
    </message>
    <message>
        <source>Timer deleted</source>
        <translation>Zamanlama silindi</translation>
    </message>
</context>
<context>
    <name>CControler</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>Tümü açık</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <comment>curtain</comment>
        <translation>Tümünü aç</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>Tümü kapalı</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <comment>curtain</comment>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Kumanda</translation>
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
<context>
    <name>CTimeAuto</name>
    <message>
        <source>Lighting Timing</source>
        <translation>Işık zamanlayıcıları</translation>
    </message>
    <message>
        <source>Curtain Timing</source>
        <translation>Perde zamanlayıcıları</translation>
    </message>
    <message>
        <source>Appliances Timing</source>
        <translation>Cihaz zamanlayıcıları</translation>
    </message>
    <message>
        <source>Defence Zone Timing</source>
        <translation>Alarm zamanlayıcıları</translation>
    </message>
    <message>
        <source>Scene Timing</source>
        <translation>Senaryo zamanlayıcıları</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
</TS>
