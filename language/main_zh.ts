<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CLockScreen</name>
    <message>
        <source>armed</source>
        <translation>已布防</translation>
    </message>
    <message>
        <source>disarmed</source>
        <translation>已撤防</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无防区</translation>
    </message>
    <message>
        <source>partly armed</source>
        <translation>部分布防</translation>
    </message>
    <message>
        <source>in alarm</source>
        <translation>报警中</translation>
    </message>
    <message>
        <source>Indoor: %1    Outdoor: %2</source>
        <translation>室内：%1    室外：%2</translation>
    </message>
    <message>
        <source>Tap to unlock</source>
        <translation>轻触解锁</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Signed in as %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message>
        <source>Alarm Log</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Appliances</source>
        <translation>电器</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>Defense Zone</source>
        <translation>防区</translation>
    </message>
    <message>
        <source>Door magnetic</source>
        <translation>门磁</translation>
    </message>
    <message>
        <source>Emergency button</source>
        <translation>紧急按钮</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>燃气探测器</translation>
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
        <source>Infrared grating</source>
        <translation>红外光栅</translation>
    </message>
    <message>
        <source>Infrared sensor</source>
        <translation>红外探测器</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Not an advanced user, unable to set the system!</source>
        <translation>非高级用户，无法设置系统！</translation>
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
        <source>Photoelectric beam detector</source>
        <translation>光电对射探测器</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>情景</translation>
    </message>
    <message>
        <source>Smoke sensor</source>
        <translation>烟雾探测器</translation>
    </message>
    <message>
        <source>System-maindlg</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Vibration detection</source>
        <translation>震动探测器</translation>
    </message>
    <message>
        <source>Window magnetic</source>
        <translation>窗磁</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra 智能家居</translation>
    </message>
    <message>
        <source>glass broke</source>
        <translation>玻璃破碎</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>CNoticeList</name>
    <message>
        <source>Notices</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>No notices from the home server yet.</source>
        <translation>家庭服务器尚无通知。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CSnapImage</name>
    <message>
        <source>Scene starting now,please waiting...</source>
        <translation>情景正在启动，请稍候...</translation>
    </message>
</context>
</TS>
