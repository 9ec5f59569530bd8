<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CLockScreen</name>
    <message>
        <source>armed</source>
        <translation>kurulu</translation>
    </message>
    <message>
        <source>disarmed</source>
        <translation>devre dışı</translation>
    </message>
    <message>
        <source>none</source>
        <translation>bölge yok</translation>
    </message>
    <message>
        <source>partly armed</source>
        <translation>kısmen kurulu</translation>
    </message>
    <message>
        <source>in alarm</source>
        <translation>alarmda</translation>
    </message>
    <message>
        <source>Indoor: %1    Outdoor: %2</source>
        <translation>İç: %1    Dış: %2</translation>
    </message>
    <message>
        <source>Tap to unlock</source>
        <translation>Kilidi açmak için dokunun</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Giriş yapan: %1</translation>
    </message>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm kaydı</translation>
    </message>
    <message>
        <source>Appliances</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Perdeler</translation>
    </message>
    <message>
        <source>Defense Zone</source>
        <translation>Bölgeler</translation>
    </message>
    <message>
        <source>Door magnetic</source>
        <translation>Kapı manyetiği</translation>
    </message>
    <message>
        <source>Emergency button</source>
        <translation>Acil durum düğmesi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz sensörü</translation>
    </message>
    <message>
        <source>Indoor Alarm</source>
        <translation>İç alarm kur</translation>
    </message>
    <message>
        <source>Indoor Disarm</source>
        <translation>İç alarm kapat</translation>
    </message>
    <message>
        <source>Infrared grating</source>
        <translation>Kızılötesi bariyer</translation>
    </message>
    <message>
        <source>Infrared sensor</source>
        <translation>Kızılötesi sensör</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Not an advanced user, unable to set the system!</source>
        <translation>Yetkili kullanıcı değilsiniz, sistem ayarlanamaz!</translation>
    </message>
    <message>
        <source>Outdoor Alarm</source>
        <translation>Dış alarm kur</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>Dış alarm kapat</translation>
    </message>
    <message>
        <source>Photoelectric beam detector</source>
        <translation>Fotoelektrik ışın dedektörü</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Senaryolar</translation>
    </message>
    <message>
        <source>Smoke sensor</source>
        <translation>Duman sensörü</translation>
    </message>
    <message>
        <source>System-maindlg</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Vibration detection</source>
        <translation>Titreşim algılama</translation>
    </message>
    <message>
        <source>Window magnetic</source>
        <translation>Pencere manyetiği</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Akıllı Ev</translation>
    </message>
    <message>
        <source>glass broke</source>
        <translation>Cam kırılması</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>CNoticeList</name>
    <message>
        <source>Notices</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>No notices from the home server yet.</source>
        <translation>Ev sunucusundan henüz bildirim yok.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>CSnapImage</name>
    <message>
        <source>Scene starting now,please waiting...</source>
        <translation>Senaryo başlatılıyor, lütfen bekleyin...</translation>
    </message>
</context>
</TS>
