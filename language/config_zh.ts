<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAllSet</name>
    <message>
        <source>Sign in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Ask who disarms</source>
        <translation>撤防时确认身份</translation>
    </message>
    <message>
        <source>Sysetem Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Alarm time setting</source>
        <translation>报警时间设置</translation>
    </message>
    <message>
        <source>Data Backup</source>
        <translation>数据备份</translation>
    </message>
    <message>
        <source>Time Settings:</source>
        <translation>时间设置：</translation>
    </message>
    <message>
        <source>Server version:</source>
        <translation>服务器版本：</translation>
    </message>
    <message>
        <source>Client version:</source>
        <translation>客户端版本：</translation>
    </message>
    <message>
        <source>Avaliable host:</source>
        <translation>可用主机：</translation>
    </message>
    <message>
        <source>Repeat alarm time:</source>
        <translation>重复报警时间：</translation>
    </message>
    <message>
        <source>Indoor alarm delay time:</source>
        <translation>室内报警延时：</translation>
    </message>
    <message>
        <source>Outdoor alarm delay time:</source>
        <translation>室外报警延时：</translation>
    </message>
    <message>
        <source>Pre-alarm time:</source>
        <translation>预报警时间：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Lock screen:</source>
        <translation>锁屏：</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Zones light up here while they are triggered</source>
        <translation>防区触发时在此亮起</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Backup the settings will cover the before backup data, are you sure to backup?</source>
        <translation>备份将覆盖之前的备份数据，确定要备份吗？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Restore the backup will return to backed up data, are you sure to restore?</source>
        <translation>恢复将回到备份时的数据，确定要恢复吗？</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Home screen when idle (s):</source>
        <translation>空闲返回主页（秒）：</translation>
    </message>
</context>
<context>
    <name>CDeviceSet</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Can adjust light brightness:</source>
        <translation>可调光：</translation>
    </message>
    <message>
        <source>Select wireless server</source>
        <translation>选择无线服务器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Test ON</source>
        <translation>测试开</translation>
    </message>
    <message>
        <source>Test ON</source>
        <comment>curtain</comment>
        <translation>测试打开</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>测试关</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <comment>curtain</comment>
        <translation>测试关闭</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Air-conditioning</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Projection screen</source>
        <translation>投影幕</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音响</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>警铃</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>本地设备</translation>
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
        <source>Electrical</source>
        <translation>电器</translation>
    </message>
    <message>
        <source>No have room data,can&apos;t add device!</source>
        <translation>没有房间数据，无法添加设备！</translation>
    </message>
    <message>
        <source>Please input device type!</source>
        <translation>请选择设备类型！</translation>
    </message>
    <message>
        <source>Device saved</source>
        <translation>设备已保存</translation>
    </message>
</context>
<context>
    <name>CLog</name>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Alarming</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>CPhoneSet</name>
    <message>
        <source>Alarm Phone Numbers</source>
        <translation>报警电话号码</translation>
    </message>
    <message>
        <source>Enter the phone:</source>
        <translation>输入电话：</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>国家代码：</translation>
    </message>
    <message>
        <source>Duress alarm</source>
        <translation>胁迫报警</translation>
    </message>
    <message>
        <source>SMS CALL</source>
        <translation>短信呼叫</translation>
    </message>
    <message>
        <source>SMS control</source>
        <translation>短信控制</translation>
    </message>
    <message>
        <source>Password Get</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>问：</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>答：</translation>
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
        <source>Test SMS</source>
        <translation>测试短信</translation>
    </message>
    <message>
        <source>Plese input country code !</source>
        <translation>请输入国家代码！</translation>
    </message>
    <message>
        <source>Plese input phone number !</source>
        <translation>请输入电话号码！</translation>
    </message>
    <message>
        <source>Phone numbers saved</source>
        <translation>电话号码已保存</translation>
    </message>
</context>
<context>
    <name>CRoomMa</name>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>电器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Room name cannot be null!</source>
        <translation>房间名称不能为空！</translation>
    </message>
    <message>
        <source>Room name cannot be same to others!</source>
        <translation>房间名称不能与其他房间相同！</translation>
    </message>
    <message>
        <source>Press back to quit this page!</source>
        <translation>再按返回键退出本页！</translation>
    </message>
    <message>
        <source>Room saved</source>
        <translation>房间已保存</translation>
    </message>
</context>
<context>
    <name>CRoomSet</name>
    <message>
        <source>Rooms</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Room settings</source>
        <translation>房间设置</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>删除房间</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Deleting room will also delete the devices in the room, are you sure to delete?</source>
        <translation>删除房间将同时删除房间内的设备，确定删除吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSysDevice</name>
    <message>
        <source>Terminals</source>
        <translation>终端设备</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Camera Reverse:</source>
        <translation>摄像机倒装</translation>
    </message>
    <message>
        <source>Home server on this computer</source>
        <translation>主机服务器在本机运行</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>本机地址：</translation>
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
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Connecting status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Server ip</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Please set the network carmar login user!</source>
        <translation>请设置网络摄像机的登录用户！</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535</source>
        <translation>请输入1到65535之间的端口</translation>
    </message>
    <message>
        <source>The device cannot be deleted!</source>
        <translation>该设备不能删除！</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Wireless transceiver</source>
        <translation>无线收发器</translation>
    </message>
    <message>
        <source>GSM server</source>
        <translation>GSM服务器</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>网络摄像机</translation>
    </message>
    <message>
        <source> (reserve)</source>
        <translation>（倒装）</translation>
    </message>
    <message>
        <source> (No reserve)</source>
        <translation>（正装）</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>没有SIM卡</translation>
    </message>
    <message>
        <source>Did not find the network</source>
        <translation>未找到网络</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>本地设备</translation>
    </message>
    <message>
        <source>Keep recording ready</source>
        <translation>保持录像就绪</translation>
    </message>
</context>
<context>
    <name>CSysSet</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>System-set</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Lighting-set</source>
        <translation>灯光设置</translation>
    </message>
    <message>
        <source>Curtain1-set</source>
        <translation>窗帘设置</translation>
    </message>
    <message>
        <source>Appliances-set</source>
        <translation>电器设置</translation>
    </message>
    <message>
        <source>Room1</source>
        <translation>房间设置</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Defence zone</source>
        <translation>防区设置</translation>
    </message>
    <message>
        <source>User-set</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通讯设置</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>终端设备</translation>
    </message>
    <message>
        <source>Alarm manager</source>
        <translation>遥控器</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
</context>
</TS>
