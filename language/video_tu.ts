<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CRealPlay</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>No IP camera</source>
        <translation>IP kamera yok</translation>
    </message>
    <message>
        <source>Camera wall</source>
        <translation>Kamera duvarı</translation>
    </message>
    <message>
        <source>Single view</source>
        <translation>Tek kamera</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>Sinyal yok</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
</context>
</TS>
