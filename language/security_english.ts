<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAlarmBind</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Lighting</translation>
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
        <source>Electrical</source>
        <comment>row</comment>
        <translation>Device </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light </translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Curtain </translation>
    </message>
    <message>
        <source>disable</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>CAlarmMa</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Indoor Alarm</source>
        <translation>Indoor arm</translation>
    </message>
    <message>
        <source>Indoor Disarm</source>
        <translation>Indoor disarm</translation>
    </message>
    <message>
        <source>Outdoor Alarm</source>
        <translation>Outdoor arm</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>Outdoor disarm</translation>
    </message>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Wireless zones</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>D.Z.</source>
        <comment>AlarmMa</comment>
        <translation>Zone </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>24 hours</translation>
    </message>
</context>
<context>
    <name>CAlarmSearch</name>
    <message>
        <source>Alarm records</source>
        <translation>Alarm records</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Export pictures</source>
        <translation>Export pictures</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>D.Z </source>
        <translation>Zone </translation>
    </message>
    <message>
        <source>Choose an alarm record first</source>
        <translation>Choose an alarm record first</translation>
    </message>
    <message>
        <source>This alarm record has no pictures</source>
        <translation>This alarm record has no pictures</translation>
    </message>
    <message>
        <source>No storage card found</source>
        <translation>No storage card found</translation>
    </message>
    <message>
        <source>Storage card folder %1 not found</source>
        <translation>Storage card folder %1 not found</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 on the storage card</source>
        <translation>Cannot make the folder %1 on the storage card</translation>
    </message>
    <message>
        <source>Some pictures could not be copied to %1</source>
        <translation>Some pictures could not be copied to %1</translation>
    </message>
    <message>
        <source>Pictures exported to %1</source>
        <translation>Pictures exported to %1</translation>
    </message>
    <message>
        <source>The pictures are already in %1</source>
        <translation>The pictures are already in %1</translation>
    </message>
    <message>
        <source>No pictures of this alarm to export yet</source>
        <translation>No pictures of this alarm to export yet</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Play clip</translation>
    </message>
    <message>
        <source>Stop clip</source>
        <translation>Stop clip</translation>
    </message>
    <message>
        <source>Pictures and clip exported to %1</source>
        <translation>Pictures and clip exported to %1</translation>
    </message>
    <message>
        <source>Clip exported to %1</source>
        <translation>Clip exported to %1</translation>
    </message>
</context>
<context>
    <name>CAlarmSet</name>
    <message>
        <source>Read Coding</source>
        <translation>Read Code</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Linkage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wireless Defence zone</source>
        <translation>Wireless zone code</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Zone name:</translation>
    </message>
    <message>
        <source>Types:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <source>Alarm Notify:</source>
        <translation>Alarm notify:</translation>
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
        <translation>Call</translation>
    </message>
    <message>
        <source>MMS</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Permanent-atype</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Disable-atype</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Trigger the detector now</source>
        <translation>Trigger the detector now</translation>
    </message>
    <message>
        <source>Zone saved</source>
        <translation>Zone saved</translation>
    </message>
</context>
<context>
    <name>CAlarmShow</name>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Zones in alarm</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Detector:</translation>
    </message>
    <message>
        <source>Alarm Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Disarm the alarm</source>
        <translation>Disarm this zone</translation>
    </message>
    <message>
        <source>All lift</source>
        <translation>Disarm all</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Smart Home</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation>Alarms: %1</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Play clip</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>CControlSet</name>
    <message>
        <source>Wireless remotes</source>
        <translation>Wireless remotes</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Learn</translation>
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
        <source>4-button remote 1</source>
        <translation>4-button remote 1</translation>
    </message>
    <message>
        <source>4-button remote 2</source>
        <translation>4-button remote 2</translation>
    </message>
    <message>
        <source>4-button remote 3</source>
        <translation>4-button remote 3</translation>
    </message>
    <message>
        <source>Alarm-4button</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Disarm-4button</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Full off-4button</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>Duress-4button</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Press the remote button now</source>
        <translation>Press the remote button now</translation>
    </message>
</context>
</TS>
