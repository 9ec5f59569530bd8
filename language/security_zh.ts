<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAlarmBind</name>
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
        <source>Electrical</source>
        <comment>row</comment>
        <translation>电器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>防区:</translation>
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
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>无设备</translation>
    </message>
</context>
<context>
    <name>CAlarmMa</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Indoor Alarm</source>
        <translation>室内布防</translation>
    </message>
    <message>
        <source>Indoor Disarm</source>
        <translation>室内撤防</translation>
    </message>
    <message>
        <source>Outdoor Alarm</source>
        <translation>室外布防</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>室外撤防</translation>
    </message>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>无线防区</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>D.Z.</source>
        <comment>AlarmMa</comment>
        <translation>防区</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>24小时</translation>
    </message>
</context>
<context>
    <name>CAlarmSearch</name>
    <message>
        <source>Alarm records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Export pictures</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>防区</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>D.Z </source>
        <translation>防区</translation>
    </message>
    <message>
        <source>Choose an alarm record first</source>
        <translation>请先选择一条报警记录</translation>
    </message>
    <message>
        <source>This alarm record has no pictures</source>
        <translation>此报警记录没有图片</translation>
    </message>
    <message>
        <source>No storage card found</source>
        <translation>未找到存储卡</translation>
    </message>
    <message>
        <source>Storage card folder %1 not found</source>
        <translation>未找到存储卡文件夹 %1</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 on the storage card</source>
        <translation>无法在存储卡上创建文件夹 %1</translation>
    </message>
    <message>
        <source>Some pictures could not be copied to %1</source>
        <translation>部分图片无法复制到 %1</translation>
    </message>
    <message>
        <source>Pictures exported to %1</source>
        <translation>图片已导出到 %1</translation>
    </message>
    <message>
        <source>The pictures are already in %1</source>
        <translation>图片已在 %1 中</translation>
    </message>
    <message>
        <source>No pictures of this alarm to export yet</source>
        <translation>此报警暂无可导出的图片</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>播放录像</translation>
    </message>
    <message>
        <source>Stop clip</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Pictures and clip exported to %1</source>
        <translation>图片和录像已导出到 %1</translation>
    </message>
    <message>
        <source>Clip exported to %1</source>
        <translation>录像已导出到 %1</translation>
    </message>
</context>
<context>
    <name>CAlarmSet</name>
    <message>
        <source>Read Coding</source>
        <translation>读取编码</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Wireless Defence zone</source>
        <translation>无线防区</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>防区名称:</translation>
    </message>
    <message>
        <source>Types:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
    </message>
    <message>
        <source>Alarm Notify:</source>
        <translation>报警通知:</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>警号</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>MMS</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Permanent-atype</source>
        <translation>24小时</translation>
    </message>
    <message>
        <source>Disable-atype</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>防区</translation>
    </message>
    <message>
        <source>Trigger the detector now</source>
        <translation>请现在触发探测器</translation>
    </message>
    <message>
        <source>Zone saved</source>
        <translation>防区已保存</translation>
    </message>
</context>
<context>
    <name>CAlarmShow</name>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>报警防区</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>防区名称：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Alarm Time:</source>
        <translation>报警时间：</translation>
    </message>
    <message>
        <source>Disarm the alarm</source>
        <translation>撤防此防区</translation>
    </message>
    <message>
        <source>All lift</source>
        <translation>全部撤防</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra 智能家居</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation>报警：%1</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>播放录像</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时画面</translation>
    </message>
</context>
<context>
    <name>CControlSet</name>
    <message>
        <source>Wireless remotes</source>
        <translation>无线遥控器</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>4-button remote 1</source>
        <translation>四键遥控器1</translation>
    </message>
    <message>
        <source>4-button remote 2</source>
        <translation>四键遥控器2</translation>
    </message>
    <message>
        <source>4-button remote 3</source>
        <translation>四键遥控器3</translation>
    </message>
    <message>
        <source>Alarm-4button</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Disarm-4button</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Full off-4button</source>
        <translation>全关</translation>
    </message>
    <message>
        <source>Duress-4button</source>
        <translation>挟持</translation>
    </message>
    <message>
        <source>Press the remote button now</source>
        <translation>请现在按下遥控器按键</translation>
    </message>
</context>
</TS>
