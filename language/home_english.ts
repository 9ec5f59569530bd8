<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CAutoSet</name>
    <message>
        <source>Equipent Type:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Equipent Location:</source>
        <translation>Room:</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>switch</comment>
        <translation>On</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>switch</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Disalarm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Indoor Alarm-timing</source>
        <translation>Indoor zones</translation>
    </message>
    <message>
        <source>Outdoor Alarm-timing</source>
        <translation>Outdoor zones</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Scenename</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Timer saved</source>
        <translation>Timer saved</translation>
    </message>
    <message>
        <source>Timer deleted</source>
        <translation>Timer deleted</translation>
    </message>
</context>
<context>
    <name>CControler</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <comment>curtain</comment>
        <translation>Open all</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <comment>curtain</comment>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>OPEN|CLOSE</source>
        <translation>Open|Close</translation>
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
        <translation>Device </translation>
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
<context>
    <name>CTimeAuto</name>
    <message>
        <source>Lighting Timing</source>
        <translation>Light timers</translation>
    </message>
    <message>
        <source>Curtain Timing</source>
        <translation>Curtain timers</translation>
    </message>
    <message>
        <source>Appliances Timing</source>
        <translation>Appliance timers</translation>
    </message>
    <message>
        <source>Defence Zone Timing</source>
        <translation>Zone arming timers</translation>
    </message>
    <message>
        <source>Scene Timing</source>
        <translation>Scene timers</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
