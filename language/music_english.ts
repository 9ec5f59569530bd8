<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CMusicFile</name>
    <message>
        <source>Music files</source>
        <translation>Music files</translation>
    </message>
    <message>
        <source>Removable Storage</source>
        <translation>Removable Storage</translation>
    </message>
    <message>
        <source>Operation Select</source>
        <translation>Operation Select</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Local Storage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file on position?</source>
        <translation>Are you sure you want to delete this file on position?</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Mobile U disk</source>
        <translation>Mobile U disk</translation>
    </message>
</context>
<context>
    <name>CMusicPlay</name>
    <message>
        <source>Mobile Devices</source>
        <translation>Mobile Devices</translation>
    </message>
    <message>
        <source>Local track</source>
        <translation>Local track</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Order play</source>
        <translation>Order play</translation>
    </message>
    <message>
        <source>Random play</source>
        <translation>Random play</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add_big</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>All Clear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>one</source>
        <translation>one</translation>
    </message>
    <message>
        <source>two</source>
        <translation>two</translation>
    </message>
    <message>
        <source>three</source>
        <translation>three</translation>
    </message>
    <message>
        <source>four</source>
        <translation>four</translation>
    </message>
    <message>
        <source>five</source>
        <translation>five</translation>
    </message>
    <message>
        <source>Playlist </source>
        <translation>Playlist </translation>
    </message>
</context>
</TS>
