<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CRealPlay</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>No IP camera</source>
        <translation>Нет IP-камер</translation>
    </message>
    <message>
        <source>Camera wall</source>
        <translation>Стена камер</translation>
    </message>
    <message>
        <source>Single view</source>
        <translation>Одна камера</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Обход</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Стр. %1 / %2</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>Нет сигнала</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
</context>
</TS>
