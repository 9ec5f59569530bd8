<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CMusicFile</name>
    <message>
        <source>Music files</source>
        <translation>Müzik dosyaları</translation>
    </message>
    <message>
        <source>Removable Storage</source>
        <translation>Taşınabilir depolama</translation>
    </message>
    <message>
        <source>Operation Select</source>
        <translation>İşlem seçimi</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Yerel depolama</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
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
        <source>Are you sure you want to delete this file on position?</source>
        <translation>Bu dosya position üzerinden silinsin mi?</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Mobile U disk</source>
        <translation>USB bellek</translation>
    </message>
</context>
<context>
    <name>CMusicPlay</name>
    <message>
        <source>Mobile Devices</source>
        <translation>Taşınabilir aygıtlar</translation>
    </message>
    <message>
        <source>Local track</source>
        <translation>Yerel parçalar</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Çalma listesi</translation>
    </message>
    <message>
        <source>Order play</source>
        <translation>Sıralı çal</translation>
    </message>
    <message>
        <source>Random play</source>
        <translation>Karışık çal</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add_big</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Temizle</translation>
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
        <source>file manager</source>
        <translation>Dosya yöneticisi</translation>
    </message>
    <message>
        <source>one</source>
        <translation>1</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Playlist </source>
        <translation>Liste </translation>
    </message>
</context>
</TS>
