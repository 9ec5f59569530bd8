<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CLockScreen</name>
    <message>
        <source>armed</source>
        <translation>под охраной</translation>
    </message>
    <message>
        <source>disarmed</source>
        <translation>снято</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет зон</translation>
    </message>
    <message>
        <source>partly armed</source>
        <translation>частично под охраной</translation>
    </message>
    <message>
        <source>in alarm</source>
        <translation>тревога</translation>
    </message>
    <message>
        <source>Indoor: %1    Outdoor: %2</source>
        <translation>Внутри: %1    Снаружи: %2</translation>
    </message>
    <message>
        <source>Tap to unlock</source>
        <translation>Коснитесь, чтобы разблокировать</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Вход выполнен: %1</translation>
    </message>
    <message>
        <source>Alarm Log</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Appliances</source>
        <translation>Приборы</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Шторы</translation>
    </message>
    <message>
        <source>Defense Zone</source>
        <translation>Зоны охраны</translation>
    </message>
    <message>
        <source>Door magnetic</source>
        <translation>Датчик двери</translation>
    </message>
    <message>
        <source>Emergency button</source>
        <translation>Тревожная кнопка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Датчик газа</translation>
    </message>
    <message>
        <source>Indoor Alarm</source>
        <translation>Дом: охрана</translation>
    </message>
    <message>
        <source>Indoor Disarm</source>
        <translation>Дом: снять</translation>
    </message>
    <message>
        <source>Infrared grating</source>
        <translation>Инфракрасная завеса</translation>
    </message>
    <message>
        <source>Infrared sensor</source>
        <translation>Инфракрасный датчик</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Not an advanced user, unable to set the system!</source>
        <translation>Нет прав администратора, настройка системы недоступна!</translation>
    </message>
    <message>
        <source>Outdoor Alarm</source>
        <translation>Улица: охрана</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>Улица: снять</translation>
    </message>
    <message>
        <source>Photoelectric beam detector</source>
        <translation>Фотоэлектрический барьер</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сценарии</translation>
    </message>
    <message>
        <source>Smoke sensor</source>
        <translation>Датчик дыма</translation>
    </message>
    <message>
        <source>System-maindlg</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Vibration detection</source>
        <translation>Датчик вибрации</translation>
    </message>
    <message>
        <source>Window magnetic</source>
        <translation>Датчик окна</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Умный дом</translation>
    </message>
    <message>
        <source>glass broke</source>
        <translation>Разбитие стекла</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>CNoticeList</name>
    <message>
        <source>Notices</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>No notices from the home server yet.</source>
        <translation>Сообщений от домашнего сервера пока нет.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CSnapImage</name>
    <message>
        <source>Scene starting now,please waiting...</source>
        <translation>Сценарий запускается, подождите...</translation>
    </message>
</context>
</TS>
