<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>全开</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>全关</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>遥控</translation>
    </message>
    <message>
        <source>OPEN|CLOSE</source>
        <translation>开|关</translation>
    </message>
    <message>
        <source>ON|OFF</source>
        <translation>开|关</translation>
    </message>
</context>
<context>
    <name>CSceneMa</name>
    <message>
        <source>Scenes</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>情景</translation>
    </message>
    <message>
        <source>Please choose a scene before!</source>
        <translation>请先选择一个情景！</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>CSceneSet</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Curtain_scene</source>
        <comment>sceneset</comment>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>电器</translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <comment>sceneset</comment>
        <translation>防区</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>情景名称：</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Light_base </source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Curtain_base </source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>Electrical_base </source>
        <translation>电器</translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <translation>防区</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>未使用</translation>
    </message>
</context>
</TS>
