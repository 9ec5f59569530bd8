<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CAutoSet</name>
    <message>
        <source>Equipent Type:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Equipent Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Сценарий:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ч</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Откр.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>switch</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закр.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>switch</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Охрана</translation>
    </message>
    <message>
        <source>Disalarm</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Indoor Alarm-timing</source>
        <translation>Внутренние зоны</translation>
    </message>
    <message>
        <source>Outdoor Alarm-timing</source>
        <translation>Внешние зоны</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Штора</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Scenename</source>
        <translation>Сцен.</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Timer saved</source>
        <translation>Таймер сохранён</translation>
    </message>
    <message>
        <source>Timer deleted</source>
        <translation>Таймер удалён</translation>
    </message>
</context>
<context>
    <name>CControler</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CDeviceControl</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <translation>ВСЁ ВКЛ</translation>
    </message>
    <message>
        <source>ALL ON</source>
        <comment>curtain</comment>
        <translation>Открыть все</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <translation>ВСЁ ВЫКЛ</translation>
    </message>
    <message>
        <source>ALL OFF</source>
        <comment>curtain</comment>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>OPEN|CLOSE</source>
        <translation>ОТКР|ЗАКР</translation>
    </message>
    <message>
        <source>ON|OFF</source>
        <translation>ВКЛ|ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>CSceneMa</name>
    <message>
        <source>Scenes</source>
        <translation>Сценарии</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена </translation>
    </message>
    <message>
        <source>Please choose a scene before!</source>
        <translation>Сначала выберите сцену!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Удалить сцену?</translation>
    </message>
</context>
<context>
    <name>CSceneSet</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Curtain_scene</source>
        <comment>sceneset</comment>
        <translation>Шторы</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Приборы</translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <comment>sceneset</comment>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Light_base </source>
        <translation>Свет </translation>
    </message>
    <message>
        <source>Curtain_base </source>
        <translation>Штора </translation>
    </message>
    <message>
        <source>Electrical_base </source>
        <translation>Прибор </translation>
    </message>
    <message>
        <source>Alarm_scene</source>
        <translation>Зона </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>CTimeAuto</name>
    <message>
        <source>Lighting Timing</source>
        <translation>Таймеры света</translation>
    </message>
    <message>
        <source>Curtain Timing</source>
        <translation>Таймеры штор</translation>
    </message>
    <message>
        <source>Appliances Timing</source>
        <translation>Таймеры приборов</translation>
    </message>
    <message>
        <source>Defence Zone Timing</source>
        <translation>Таймеры охраны</translation>
    </message>
    <message>
        <source>Scene Timing</source>
        <translation>Таймеры сценариев</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>
