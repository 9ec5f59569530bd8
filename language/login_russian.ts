<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CLoginDlg</name>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Умный дом Zemra</translation>
    </message>
    <message>
        <source>User name is error!</source>
        <translation>Неверное имя пользователя!</translation>
    </message>
    <message>
        <source>Password is error!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>User have not enable!</source>
        <translation>Пользователь отключён!</translation>
    </message>
    <message>
        <source>The user can't do it!</source>
        <translation>У этого пользователя нет прав!</translation>
    </message>
</context>
<context>
    <name>CLoginSet</name>
    <message>
        <source>Server IP:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Логин:</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Видео:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Local login</source>
        <translation>Локальный вход</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>Стандартная версия</translation>
    </message>
    <message>
        <source>Sign in</source>
        <comment>Login</comment>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Умный дом Zemra</translation>
    </message>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Неверное имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>User have not enable!!</source>
        <translation>Пользователь отключён!</translation>
    </message>
    <message>
        <source>Connecting server...</source>
        <translation>Подключение к серверу...</translation>
    </message>
</context>
<context>
    <name>CSelect</name>
    <message>
        <source>select language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Turkce</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>select code:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
