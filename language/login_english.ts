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
        <source>The user can&apos;t do it!</source>
        <translation>The user can&apos;t do it!</translation>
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
<context>
    <name>CUserMa</name>
    <message>
        <source>User management</source>
        <translation>User management</translation>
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
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Enable-YesNo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable-user</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Create date</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>There must be at least one administration user!</source>
        <translation>There must be at least one administration user!</translation>
    </message>
    <message>
        <source>The user cannot be deleted, there must be at least one administration user!</source>
        <translation>The user cannot be deleted, there must be at least one administration user!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Are you sure you want to delete?</translation>
    </message>
</context>
</TS>
