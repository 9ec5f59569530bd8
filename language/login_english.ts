<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CLoginDlg</name>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Smart Home</translation>
    </message>
    <message>
        <source>User name is error!</source>
        <translation>User name is error!</translation>
    </message>
    <message>
        <source>Password is error!</source>
        <translation>Password is error!</translation>
    </message>
    <message>
        <source>User have not enable!</source>
        <translation>User have not enable!</translation>
    </message>
    <message>
        <source>The user can't do it!</source>
        <translation>The user can't do it!</translation>
    </message>
</context>
<context>
    <name>CLoginSet</name>
    <message>
        <source>Server IP:</source>
        <translation>Server IP:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>PassWord:</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Keep me signed in</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Local login</source>
        <translation>Local login</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>Standard Version</translation>
    </message>
    <message>
        <source>Sign in</source>
        <comment>Login</comment>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Smart Home</translation>
    </message>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Username or password is not correct!</translation>
    </message>
    <message>
        <source>User have not enable!!</source>
        <translation>User have not enable!!</translation>
    </message>
    <message>
        <source>Connecting server...</source>
        <translation>Connecting server...</translation>
    </message>
</context>
<context>
    <name>CSelect</name>
    <message>
        <source>select language:</source>
        <translation>select language:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Turkce</source>
        <translation>Turkce</translation>
    </message>
    <message>
        <source>select code:</source>
        <translation>select code:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
