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
        <source>The user can&apos;t do it!</source>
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
        <source>Sign in automatically</source>
        <translation>Входить автоматически</translation>
    </message>
    <message>
        <source>The server at %1 cannot be reached. Still trying...</source>
        <translation>Сервер %1 недоступен. Повторяем попытки...</translation>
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
<context>
    <name>CUserMa</name>
    <message>
        <source>User management</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Повтор пароля:</translation>
    </message>
    <message>
        <source>Enable-YesNo</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Disable-user</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Админ</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>There must be at least one administration user!</source>
        <translation>Должен остаться хотя бы один администратор!</translation>
    </message>
    <message>
        <source>The user cannot be deleted, there must be at least one administration user!</source>
        <translation>Этого пользователя нельзя удалить: должен остаться хотя бы один администратор!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Удалить?</translation>
    </message>
</context>
</TS>
