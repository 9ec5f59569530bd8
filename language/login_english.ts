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
        <translation>Unknown user name!</translation>
    </message>
    <message>
        <source>Password is error!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>User have not enable!</source>
        <translation>This user is disabled!</translation>
    </message>
    <message>
        <source>The user can&apos;t do it!</source>
        <translation>This user may not do that!</translation>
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
        <translation>Password:</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Keep me signed in</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Video:</translation>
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
        <source>Sign in automatically</source>
        <translation>Sign in automatically</translation>
    </message>
    <message>
        <source>The server at %1 cannot be reached. Still trying...</source>
        <translation>The server at %1 cannot be reached. Still trying...</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>Standard edition</translation>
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
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <source>User have not enable!!</source>
        <translation>This user is disabled!</translation>
    </message>
    <message>
        <source>Connecting server...</source>
        <translation>Connecting to the server...</translation>
    </message>
</context>
<context>
    <name>CSelect</name>
    <message>
        <source>select language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Turkce</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>select code:</source>
        <translation>Text encoding:</translation>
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
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Enable-YesNo</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disable-user</source>
        <translation>Disabled</translation>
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
        <translation>Created</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>There must be at least one administration user!</source>
        <translation>There must be at least one administrator!</translation>
    </message>
    <message>
        <source>The user cannot be deleted, there must be at least one administration user!</source>
        <translation>This user cannot be deleted: there must be at least one administrator!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
</context>
</TS>
