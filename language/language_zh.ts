<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CLcIPC</name>
    <message>
        <source>Username or password is not correct!</source>
        <translation>用户名或密码不正确！</translation>
    </message>
</context>
<context>
    <name>home::clips::ClipRecorder</name>
    <message>
        <source>The alarm clip of %1 could not be made.</source>
        <translation>无法创建%1的报警录像。</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the clips folder is full.</source>
        <translation>%1的报警录像已停止：录像文件夹已满。</translation>
    </message>
    <message>
        <source>The alarm clip of %1 stopped: the disk is full or cannot be written.</source>
        <translation>%1的报警录像已停止：磁盘已满或无法写入。</translation>
    </message>
    <message>
        <source>The alarm clip of %1 could not be made: the camera sent no pictures.</source>
        <translation>无法创建%1的报警录像：摄像机没有发送画面。</translation>
    </message>
</context>
<context>
    <name>CPlayWidget</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Camera unreachable</source>
        <translation>无法连接摄像机</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>appfont</source>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>appfontsize</source>
        <translation>12</translation>
    </message>
    <message>
        <source>buttonfont</source>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <translation>13</translation>
    </message>
    <message>
        <source>buttonfontsize</source>
        <comment>Login</comment>
        <translation>12</translation>
    </message>
    <message>
        <source>downtext</source>
        <translation>0</translation>
    </message>
    <message>
        <source>loginfont</source>
        <comment>Login</comment>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>loginfontsize</source>
        <comment>Login</comment>
        <translation>13</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>MyWidget</name>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra 智能家居</translation>
    </message>
</context>
<context>
    <name>home::InboundDispatch</name>
    <message>
        <source>Wireless code has been occupied by</source>
        <translation>无线编码已被占用：</translation>
    </message>
    <message>
        <source>Wireless alarm </source>
        <translation>无线报警遥控器 </translation>
    </message>
    <message>
        <source>4-button </source>
        <translation>四键遥控器 </translation>
    </message>
    <message>
        <source>remote!</source>
        <translation>！</translation>
    </message>
</context>
<context>
    <name>home::ui::LinkBanner</name>
    <message>
        <source>Connection to the home server lost — reconnecting</source>
        <translation>与家庭服务器的连接已断开 — 正在重新连接</translation>
    </message>
    <message>
        <source>Connected to the home server again</source>
        <translation>已重新连接到家庭服务器</translation>
    </message>
</context>
<context>
    <name>home::ui::HelpPage</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>The help page %1 is missing.</source>
        <translation>帮助页面 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>home::ui::ClipPanel</name>
    <message>
        <source>This clip cannot be played</source>
        <translation>无法播放此录像</translation>
    </message>
</context>
</TS>
