<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CLoginDlg</name>
    <message>
        <source>User:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra 智能家居</translation>
    </message>
    <message>
        <source>User name is error!</source>
        <translation>用户名错误！</translation>
    </message>
    <message>
        <source>Password is error!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>User have not enable!</source>
        <translation>该用户未启用！</translation>
    </message>
    <message>
        <source>The user can&apos;t do it!</source>
        <translation>该用户无此权限！</translation>
    </message>
</context>
<context>
    <name>CLoginSet</name>
    <message>
        <source>Server IP:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>视频：</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>流畅</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>Local login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>The server at %1 cannot be reached. Still trying...</source>
        <translation>无法连接服务器 %1，正在重试...</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>标准版</translation>
    </message>
    <message>
        <source>Sign in</source>
        <comment>Login</comment>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra 智能家居</translation>
    </message>
    <message>
        <source>Username or password is not correct!</source>
        <translation>用户名或密码错误！</translation>
    </message>
    <message>
        <source>User have not enable!!</source>
        <translation>该用户未启用！</translation>
    </message>
    <message>
        <source>Connecting server...</source>
        <translation>正在连接服务器...</translation>
    </message>
</context>
<context>
    <name>CSelect</name>
    <message>
        <source>select language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Turkce</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>select code:</source>
        <translation>选择编码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUserMa</name>
    <message>
        <source>User management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码:</translation>
    </message>
    <message>
        <source>Enable-YesNo</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable-user</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>There must be at least one administration user!</source>
        <translation>至少要有一个管理员用户!</translation>
    </message>
    <message>
        <source>The user cannot be deleted, there must be at least one administration user!</source>
        <translation>不能删除该用户,至少要有一个管理员用户!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>确定要删除吗?</translation>
    </message>
</context>
</TS>
