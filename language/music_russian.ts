<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CMusicFile</name>
    <message>
        <source>Music files</source>
        <translation>Музыкальные файлы</translation>
    </message>
    <message>
        <source>Removable Storage</source>
        <translation>Съёмный носитель</translation>
    </message>
    <message>
        <source>Operation Select</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Локальное хранилище</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file on position?</source>
        <translation>Удалить этот файл (position)?</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Mobile U disk</source>
        <translation>USB-накопитель</translation>
    </message>
</context>
<context>
    <name>CMusicPlay</name>
    <message>
        <source>Mobile Devices</source>
        <translation>Съёмные устройства</translation>
    </message>
    <message>
        <source>Local track</source>
        <translation>Локальные треки</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Order play</source>
        <translation>Подряд</translation>
    </message>
    <message>
        <source>Random play</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add_big</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>Файлы</translation>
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
        <translation>Плейлист </translation>
    </message>
</context>
</TS>
