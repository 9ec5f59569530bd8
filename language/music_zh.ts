<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CMusicFile</name>
    <message>
        <source>Music files</source>
        <translation>音乐文件</translation>
    </message>
    <message>
        <source>Removable Storage</source>
        <translation>移动存储</translation>
    </message>
    <message>
        <source>Operation Select</source>
        <translation>操作选择</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>本地存储</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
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
        <source>Are you sure you want to delete this file on position?</source>
        <translation>确定要删除position上的这个文件吗？</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Mobile U disk</source>
        <translation>移动U盘</translation>
    </message>
</context>
<context>
    <name>CMusicPlay</name>
    <message>
        <source>Mobile Devices</source>
        <translation>移动设备</translation>
    </message>
    <message>
        <source>Local track</source>
        <translation>本地曲目</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Order play</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <source>Random play</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add_big</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>全部清除</translation>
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
        <source>file manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Playlist </source>
        <translation>播放列表</translation>
    </message>
</context>
</TS>
