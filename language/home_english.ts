<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>ALL ON</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>ALL OFF</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>OPEN|CLOSE</source>
        <translation>OPEN|CLOSE</translation>
    </message>
    <message>
        <source>ON|OFF</source>
        <translation>ON|OFF</translation>
    </message>
</context>
<context>
    <name>CSceneMa</name>
    <message>
        <source>Scenes</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene </translation>
    </message>
    <message>
        <source>Please choose a scene before!</source>
        <translation>Please choose a scene first!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Are you sure you want to delete it?</translation>
    </message>
</context>
<context>
    <name>CSceneSet</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Curtain_scene</source>
        <comment>sceneset</comment>
        <translation>Curtains</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Appliances</translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <comment>sceneset</comment>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Scene name:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Light_base </source>
        <translation>Light </translation>
    </message>
    <message>
        <source>Curtain_base </source>
        <translation>Curtain </translation>
    </message>
    <message>
        <source>Electrical_base </source>
        <translation>Appliance </translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Not in use</translation>
    </message>
</context>
</TS>
