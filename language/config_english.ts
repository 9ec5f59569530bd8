<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAllSet</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Sign in automatically</translation>
    </message>
    <message>
        <source>Ask who disarms</source>
        <translation>Ask who disarms</translation>
    </message>
    <message>
        <source>Sysetem Information</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Alarm time setting</source>
        <translation>Alarm timing</translation>
    </message>
    <message>
        <source>Data Backup</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Time Settings:</source>
        <translation>Set clock:</translation>
    </message>
    <message>
        <source>Server version:</source>
        <translation>Server version:</translation>
    </message>
    <message>
        <source>Client version:</source>
        <translation>Client version:</translation>
    </message>
    <message>
        <source>Avaliable host:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Repeat alarm time:</source>
        <translation>Repeat alarm time:</translation>
    </message>
    <message>
        <source>Indoor alarm delay time:</source>
        <translation>Indoor alarm delay:</translation>
    </message>
    <message>
        <source>Outdoor alarm delay time:</source>
        <translation>Outdoor alarm delay:</translation>
    </message>
    <message>
        <source>Pre-alarm time:</source>
        <translation>Pre-alarm time:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Lock screen:</source>
        <translation>Lock screen:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Zones light up here while they are triggered</source>
        <translation>Zones light up here while they are triggered</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Backup the settings will cover the before backup data, are you sure to backup?</source>
        <translation>A new backup replaces the previous one. Back up now?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore the backup will return to backed up data, are you sure to restore?</source>
        <translation>Restoring returns the server to the backed-up data. Restore now?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Home screen when idle (s):</source>
        <translation>Home screen when idle (s):</translation>
    </message>
</context>
<context>
    <name>CDeviceSet</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Room:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Can adjust light brightness:</source>
        <translation>Dimmable:</translation>
    </message>
    <message>
        <source>Select wireless server</source>
        <translation>Transceiver</translation>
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
        <source>Test ON</source>
        <translation>Test on</translation>
    </message>
    <message>
        <source>Test ON</source>
        <comment>curtain</comment>
        <translation>Test open</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Test off</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <comment>curtain</comment>
        <translation>Test close</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Television</translation>
    </message>
    <message>
        <source>Air-conditioning</source>
        <translation>Air conditioner</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Projection screen</source>
        <translation>Projection screen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>Alarm bell</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Local device</translation>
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
        <source>No have room data,can&apos;t add device!</source>
        <translation>Add a room first: a device needs a room.</translation>
    </message>
    <message>
        <source>Please input device type!</source>
        <translation>Please enter the device name.</translation>
    </message>
    <message>
        <source>Device saved</source>
        <translation>Device saved</translation>
    </message>
</context>
<context>
    <name>CLog</name>
    <message>
        <source>Event log</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Alarming</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Sign-ins</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>CPhoneSet</name>
    <message>
        <source>Alarm Phone Numbers</source>
        <translation>Alarm phone numbers</translation>
    </message>
    <message>
        <source>Enter the phone:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Country code:</translation>
    </message>
    <message>
        <source>Duress alarm</source>
        <translation>Duress alarm</translation>
    </message>
    <message>
        <source>SMS CALL</source>
        <translation>SMS and call</translation>
    </message>
    <message>
        <source>SMS control</source>
        <translation>SMS control</translation>
    </message>
    <message>
        <source>Password Get</source>
        <translation>Password reminder</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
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
        <source>Test SMS</source>
        <translation>Test SMS</translation>
    </message>
    <message>
        <source>Plese input country code !</source>
        <translation>Please enter the country code!</translation>
    </message>
    <message>
        <source>Plese input phone number !</source>
        <translation>Please enter the phone number!</translation>
    </message>
    <message>
        <source>Phone numbers saved</source>
        <translation>Phone numbers saved</translation>
    </message>
</context>
<context>
    <name>CRoomMa</name>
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
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Room name cannot be null!</source>
        <translation>The room needs a name.</translation>
    </message>
    <message>
        <source>Room name cannot be same to others!</source>
        <translation>Another room already has this name.</translation>
    </message>
    <message>
        <source>Press back to quit this page!</source>
        <translation>Press Back again to leave without saving.</translation>
    </message>
    <message>
        <source>Room saved</source>
        <translation>Room saved</translation>
    </message>
</context>
<context>
    <name>CRoomSet</name>
    <message>
        <source>Rooms</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Room settings</source>
        <translation>Edit room</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Delete room</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Deleting room will also delete the devices in the room, are you sure to delete?</source>
        <translation>Deleting the room also deletes its devices. Delete it?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSysDevice</name>
    <message>
        <source>Terminals</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Camera Reverse:</source>
        <translation>Camera mounted upside down</translation>
    </message>
    <message>
        <source>Home server on this computer</source>
        <translation>Home server on this computer</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>This computer:</translation>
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
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Connecting status</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Server ip</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Please set the network carmar login user!</source>
        <translation>Please enter the camera&apos;s user name!</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535</source>
        <translation>Please enter a port from 1 to 65535</translation>
    </message>
    <message>
        <source>The device cannot be deleted!</source>
        <translation>This device cannot be deleted!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Are you sure you want to delete it?</translation>
    </message>
    <message>
        <source>Wireless transceiver</source>
        <translation>Wireless transceiver</translation>
    </message>
    <message>
        <source>GSM server</source>
        <translation>GSM server</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP camera</translation>
    </message>
    <message>
        <source> (reserve)</source>
        <translation>(upside down)</translation>
    </message>
    <message>
        <source> (No reserve)</source>
        <translation>(upright)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>No SIM card</translation>
    </message>
    <message>
        <source>Did not find the network</source>
        <translation>No network found</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Local device</translation>
    </message>
    <message>
        <source>Keep recording ready</source>
        <translation>Keep recording ready</translation>
    </message>
</context>
<context>
    <name>CSysSet</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>System-set</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Lighting-set</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Curtain1-set</source>
        <translation>Curtains</translation>
    </message>
    <message>
        <source>Appliances-set</source>
        <translation>Appliances</translation>
    </message>
    <message>
        <source>Room1</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Defence zone</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>User-set</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Alarm manager</source>
        <translation>Remotes</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
