<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CAlarmBind</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Aydınlatma</translation>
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
        <source>Electrical</source>
        <comment>row</comment>
        <translation>Cihaz </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Bölge:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lamba </translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Perde </translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>CAlarmMa</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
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
        <source>Outdoor Alarm</source>
        <translation>Dış alarm kur</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>Dış alarm kapat</translation>
    </message>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Kablosuz bölgeler</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>D.Z.</source>
        <comment>AlarmMa</comment>
        <translation>Bölge </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kullanılmıyor</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>İç</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Dış</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>24 saat</translation>
    </message>
</context>
<context>
    <name>CAlarmSearch</name>
    <message>
        <source>Alarm records</source>
        <translation>Alarm kayıtları</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Export pictures</source>
        <translation>Resimleri aktar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Resim yok</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>resim yok</translation>
    </message>
    <message>
        <source>D.Z </source>
        <translation>Bölge </translation>
    </message>
    <message>
        <source>Choose an alarm record first</source>
        <translation>Önce bir alarm kaydı seçin</translation>
    </message>
    <message>
        <source>This alarm record has no pictures</source>
        <translation>Bu alarm kaydının resmi yok</translation>
    </message>
    <message>
        <source>No storage card found</source>
        <translation>Hafıza kartı bulunamadı</translation>
    </message>
    <message>
        <source>Storage card folder %1 not found</source>
        <translation>Hafıza kartı klasörü %1 bulunamadı</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 on the storage card</source>
        <translation>Hafıza kartında %1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Some pictures could not be copied to %1</source>
        <translation>Bazı resimler %1 konumuna kopyalanamadı</translation>
    </message>
    <message>
        <source>Pictures exported to %1</source>
        <translation>Resimler %1 konumuna aktarıldı</translation>
    </message>
    <message>
        <source>The pictures are already in %1</source>
        <translation>Resimler zaten %1 içinde</translation>
    </message>
    <message>
        <source>No pictures of this alarm to export yet</source>
        <translation>Bu alarmın henüz aktarılacak resmi yok</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Klibi oynat</translation>
    </message>
    <message>
        <source>Stop clip</source>
        <translation>Klibi durdur</translation>
    </message>
    <message>
        <source>Pictures and clip exported to %1</source>
        <translation>Resimler ve klip %1 konumuna aktarıldı</translation>
    </message>
    <message>
        <source>Clip exported to %1</source>
        <translation>Klip %1 konumuna aktarıldı</translation>
    </message>
</context>
<context>
    <name>CAlarmSet</name>
    <message>
        <source>Read Coding</source>
        <translation>Kodu Oku</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Bağlantı</translation>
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
        <source>Wireless Defence zone</source>
        <translation>Kablosuz bölge kodu</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Bölge adı:</translation>
    </message>
    <message>
        <source>Types:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Cihaz türü:</translation>
    </message>
    <message>
        <source>Alarm Notify:</source>
        <translation>Alarm bildirimi:</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>MMS</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>İç</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Dış</translation>
    </message>
    <message>
        <source>Permanent-atype</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>Disable-atype</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Trigger the detector now</source>
        <translation>Dedektörü şimdi tetikleyin</translation>
    </message>
    <message>
        <source>Zone saved</source>
        <translation>Bölge kaydedildi</translation>
    </message>
</context>
<context>
    <name>CAlarmShow</name>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Alarmdaki bölgeler</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Bölge:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Dedektör:</translation>
    </message>
    <message>
        <source>Alarm Time:</source>
        <translation>Zaman:</translation>
    </message>
    <message>
        <source>Disarm the alarm</source>
        <translation>Bu bölgeyi kapat</translation>
    </message>
    <message>
        <source>All lift</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Akıllı Ev</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation>Alarm: %1</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Klibi oynat</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
</context>
<context>
    <name>CControlSet</name>
    <message>
        <source>Wireless remotes</source>
        <translation>Kablosuz kumandalar</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Öğren</translation>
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
        <source>4-button remote 1</source>
        <translation>4 tuşlu kumanda 1</translation>
    </message>
    <message>
        <source>4-button remote 2</source>
        <translation>4 tuşlu kumanda 2</translation>
    </message>
    <message>
        <source>4-button remote 3</source>
        <translation>4 tuşlu kumanda 3</translation>
    </message>
    <message>
        <source>Alarm-4button</source>
        <translation>Alarm kur</translation>
    </message>
    <message>
        <source>Disarm-4button</source>
        <translation>Alarm kapat</translation>
    </message>
    <message>
        <source>Full off-4button</source>
        <translation>Hepsi kapalı</translation>
    </message>
    <message>
        <source>Duress-4button</source>
        <translation>Zorlama</translation>
    </message>
    <message>
        <source>Press the remote button now</source>
        <translation>Kumandanın düğmesine şimdi basın</translation>
    </message>
</context>
</TS>
