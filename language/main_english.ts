<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CLockScreen</name>
    <message>
        <source>armed</source>
        <translation>armed</translation>
    </message>
    <message>
        <source>disarmed</source>
        <translation>disarmed</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>partly armed</source>
        <translation>partly armed</translation>
    </message>
    <message>
        <source>in alarm</source>
        <translation>in alarm</translation>
    </message>
    <message>
        <source>Indoor: %1    Outdoor: %2</source>
        <translation>Indoor: %1    Outdoor: %2</translation>
    </message>
    <message>
        <source>Tap to unlock</source>
        <translation>Tap to unlock</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Signed in as %1</translation>
    </message>
    <message>
        <source>Alarm Log</source>
        <translation>Alarm log</translation>
    </message>
    <message>
        <source>Appliances</source>
        <translation>Appliances</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Curtains</translation>
    </message>
    <message>
        <source>Defense Zone</source>
        <translation>Defence zones</translation>
    </message>
    <message>
        <source>Door magnetic</source>
        <translation>Door contact</translation>
    </message>
    <message>
        <source>Emergency button</source>
        <translation>Panic button</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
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
        <source>Infrared grating</source>
        <translation>Infrared barrier</translation>
    </message>
    <message>
        <source>Infrared sensor</source>
        <translation>Infrared sensor</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Not an advanced user, unable to set the system!</source>
        <translation>Only an administrator can change the settings!</translation>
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
        <source>Photoelectric beam detector</source>
        <translation>Light beam</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Smoke sensor</source>
        <translation>Smoke sensor</translation>
    </message>
    <message>
        <source>System-maindlg</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Vibration detection</source>
        <translation>Vibration sensor</translation>
    </message>
    <message>
        <source>Window magnetic</source>
        <translation>Window contact</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Smart Home</translation>
    </message>
    <message>
        <source>glass broke</source>
        <translation>Glass break</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CNoticeList</name>
    <message>
        <source>Notices</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>No notices from the home server yet.</source>
        <translation>No notices from the home server yet.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CSnapImage</name>
    <message>
        <source>Scene starting now,please waiting...</source>
        <translation>Scene starting now, please wait...</translation>
    </message>
</context>
</TS>
