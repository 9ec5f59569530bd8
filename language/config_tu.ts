<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CAllSet</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Otomatik giriş yap</translation>
    </message>
    <message>
        <source>Ask who disarms</source>
        <translation>Alarmı kimin kapattığını sor</translation>
    </message>
    <message>
        <source>Sysetem Information</source>
        <translation>Sistem bilgisi</translation>
    </message>
    <message>
        <source>Alarm time setting</source>
        <translation>Alarm süreleri</translation>
    </message>
    <message>
        <source>Data Backup</source>
        <translation>Veri yedekleme</translation>
    </message>
    <message>
        <source>Time Settings:</source>
        <translation>Saat ayarı:</translation>
    </message>
    <message>
        <source>Server version:</source>
        <translation>Sunucu sürümü:</translation>
    </message>
    <message>
        <source>Client version:</source>
        <translation>İstemci sürümü:</translation>
    </message>
    <message>
        <source>Avaliable host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Repeat alarm time:</source>
        <translation>Alarm tekrar süresi:</translation>
    </message>
    <message>
        <source>Indoor alarm delay time:</source>
        <translation>İç alarm gecikmesi:</translation>
    </message>
    <message>
        <source>Outdoor alarm delay time:</source>
        <translation>Dış alarm gecikmesi:</translation>
    </message>
    <message>
        <source>Pre-alarm time:</source>
        <translation>Ön alarm süresi:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Lock screen:</source>
        <translation>Ekran kilidi:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>Zones light up here while they are triggered</source>
        <translation>Tetiklenen bölgeler burada yanar</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Sistem ayarları</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Backup the settings will cover the before backup data, are you sure to backup?</source>
        <translation>Yeni yedek öncekinin yerine geçer. Şimdi yedeklensin mi?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Restore the backup will return to backed up data, are you sure to restore?</source>
        <translation>Sunucu yedeklenen verilere döner. Geri yüklensin mi?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Home screen when idle (s):</source>
        <translation>Boştayken ana ekran (sn):</translation>
    </message>
</context>
<context>
    <name>CDeviceSet</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Oda:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Can adjust light brightness:</source>
        <translation>Kısılabilir:</translation>
    </message>
    <message>
        <source>Select wireless server</source>
        <translation>Alıcı-verici</translation>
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
        <source>Test ON</source>
        <translation>Test AÇ</translation>
    </message>
    <message>
        <source>Test ON</source>
        <comment>curtain</comment>
        <translation>Test AÇ</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test KAPAT</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <comment>curtain</comment>
        <translation>Test KAPAT</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televizyon</translation>
    </message>
    <message>
        <source>Air-conditioning</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektör</translation>
    </message>
    <message>
        <source>Projection screen</source>
        <translation>Projeksiyon perdesi</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses sistemi</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>Alarm zili</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Yerel cihaz</translation>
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
        <source>No have room data,can&apos;t add device!</source>
        <translation>Önce bir oda ekleyin.</translation>
    </message>
    <message>
        <source>Please input device type!</source>
        <translation>Cihaz türünü seçin.</translation>
    </message>
    <message>
        <source>Device saved</source>
        <translation>Cihaz kaydedildi</translation>
    </message>
</context>
<context>
    <name>CLog</name>
    <message>
        <source>Event log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Alarming</source>
        <translation>Alarmlar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Girişler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
</context>
<context>
    <name>CPhoneSet</name>
    <message>
        <source>Alarm Phone Numbers</source>
        <translation>Alarm Telefon Numaraları</translation>
    </message>
    <message>
        <source>Enter the phone:</source>
        <translation>Telefonu girin:</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Ülke Kodu:</translation>
    </message>
    <message>
        <source>Duress alarm</source>
        <translation>Zorlama alarmı</translation>
    </message>
    <message>
        <source>SMS CALL</source>
        <translation>SMS ARAMA</translation>
    </message>
    <message>
        <source>SMS control</source>
        <translation>SMS kontrolü</translation>
    </message>
    <message>
        <source>Password Get</source>
        <translation>Şifre Alma</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>Test SMS</translation>
    </message>
    <message>
        <source>Plese input country code !</source>
        <translation>Lütfen ülke kodunu girin!</translation>
    </message>
    <message>
        <source>Plese input phone number !</source>
        <translation>Lütfen telefon numarasını girin!</translation>
    </message>
    <message>
        <source>Phone numbers saved</source>
        <translation>Telefon numaraları kaydedildi</translation>
    </message>
</context>
<context>
    <name>CRoomMa</name>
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
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Room name cannot be null!</source>
        <translation>Oda adı boş olamaz.</translation>
    </message>
    <message>
        <source>Room name cannot be same to others!</source>
        <translation>Bu adda başka bir oda var.</translation>
    </message>
    <message>
        <source>Press back to quit this page!</source>
        <translation>Kaydetmeden çıkmak için tekrar Geri'ye basın.</translation>
    </message>
    <message>
        <source>Room saved</source>
        <translation>Oda kaydedildi</translation>
    </message>
</context>
<context>
    <name>CRoomSet</name>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Room settings</source>
        <translation>Odayı düzenle</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Odayı sil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Deleting room will also delete the devices in the room, are you sure to delete?</source>
        <translation>Oda silinirse içindeki cihazlar da silinir. Silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CSysDevice</name>
    <message>
        <source>Terminals</source>
        <translation>Terminaller</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Cihaz türü:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Camera Reverse:</source>
        <translation>Kamera ters takılı</translation>
    </message>
    <message>
        <source>Home server on this computer</source>
        <translation>Ev sunucusu bu bilgisayarda</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Bu bilgisayar:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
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
        <source>Connecting status</source>
        <translation>Bağlantı durumu</translation>
    </message>
    <message>
        <source>Server ip</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>Please set the network carmar login user!</source>
        <translation>Lütfen kameranın oturum kullanıcısını girin!</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535</source>
        <translation>Lütfen 1 ile 65535 arasında bir port girin</translation>
    </message>
    <message>
        <source>The device cannot be deleted!</source>
        <translation>Bu cihaz silinemez!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Wireless transceiver</source>
        <translation>Kablosuz alıcı-verici</translation>
    </message>
    <message>
        <source>GSM server</source>
        <translation>GSM sunucusu</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source> (reserve)</source>
        <translation>(ters)</translation>
    </message>
    <message>
        <source> (No reserve)</source>
        <translation>(düz)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>SIM kart yok</translation>
    </message>
    <message>
        <source>Did not find the network</source>
        <translation>Şebeke bulunamadı</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Yerel cihaz</translation>
    </message>
    <message>
        <source>Keep recording ready</source>
        <translation>Kayda hazır tut</translation>
    </message>
</context>
<context>
    <name>CSysSet</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>System-set</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Lighting-set</source>
        <translation>Işıklar</translation>
    </message>
    <message>
        <source>Curtain1-set</source>
        <translation>Perdeler</translation>
    </message>
    <message>
        <source>Appliances-set</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Room1</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Defence zone</source>
        <translation>Bölgeler</translation>
    </message>
    <message>
        <source>User-set</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Telefonlar</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>Terminaller</translation>
    </message>
    <message>
        <source>Alarm manager</source>
        <translation>Kumandalar</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Yardım</translation>
    </message>
</context>
</TS>
