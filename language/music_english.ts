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
        <translation>Removable storage</translation>
    </message>
    <message>
        <source>Operation Select</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Server storage</translation>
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
        <translation>Delete this file from the position?</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Mobile U disk</source>
        <translation>USB drive</translation>
    </message>
</context>
<context>
    <name>CMusicPlay</name>
    <message>
        <source>Mobile Devices</source>
        <translation>Removable storage</translation>
    </message>
    <message>
        <source>Local track</source>
        <translation>Server tracks</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Order play</source>
        <translation>In order</translation>
    </message>
    <message>
        <source>Random play</source>
        <translation>Shuffle</translation>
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
        <translation>Clear all</translation>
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
        <translation>Playlist </translation>
    </message>
</context>
</TS>
