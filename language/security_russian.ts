<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CAlarmBind</name>
    <message>
        <source>Lighting_scene</source>
        <comment>sceneset</comment>
        <translation>Освещение</translation>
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
        <source>Electrical</source>
        <comment>row</comment>
        <translation>Прибор </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Зона:</translation>
    </message>
    <message>
        <source>ON-light</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF-light</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет </translation>
    </message>
    <message>
        <source>Curtain-base</source>
        <translation>Штора </translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CAlarmMa</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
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
        <source>Outdoor Alarm</source>
        <translation>Улица: охрана</translation>
    </message>
    <message>
        <source>Outdoor Disarm</source>
        <translation>Улица: снять</translation>
    </message>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Беспроводные зоны</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>D.Z.</source>
        <comment>AlarmMa</comment>
        <translation>Зона </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Внутри</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Снаружи</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Круглосуточно</translation>
    </message>
</context>
<context>
    <name>CAlarmSearch</name>
    <message>
        <source>Alarm records</source>
        <translation>Журнал тревог</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Export pictures</source>
        <translation>Экспорт снимков</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>defense</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Нет снимка</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>нет снимка</translation>
    </message>
    <message>
        <source>D.Z </source>
        <translation>Зона </translation>
    </message>
    <message>
        <source>Choose an alarm record first</source>
        <translation>Сначала выберите запись тревоги</translation>
    </message>
    <message>
        <source>This alarm record has no pictures</source>
        <translation>У этой записи тревоги нет снимков</translation>
    </message>
    <message>
        <source>No storage card found</source>
        <translation>Карта памяти не найдена</translation>
    </message>
    <message>
        <source>Storage card folder %1 not found</source>
        <translation>Папка карты памяти %1 не найдена</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 on the storage card</source>
        <translation>Не удалось создать папку %1 на карте памяти</translation>
    </message>
    <message>
        <source>Some pictures could not be copied to %1</source>
        <translation>Некоторые снимки не удалось скопировать в %1</translation>
    </message>
    <message>
        <source>Pictures exported to %1</source>
        <translation>Снимки экспортированы в %1</translation>
    </message>
    <message>
        <source>The pictures are already in %1</source>
        <translation>Снимки уже есть в %1</translation>
    </message>
    <message>
        <source>No pictures of this alarm to export yet</source>
        <translation>Для этой тревоги пока нет снимков для экспорта</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Смотреть клип</translation>
    </message>
    <message>
        <source>Stop clip</source>
        <translation>Стоп клип</translation>
    </message>
    <message>
        <source>Pictures and clip exported to %1</source>
        <translation>Снимки и клип экспортированы в %1</translation>
    </message>
    <message>
        <source>Clip exported to %1</source>
        <translation>Клип экспортирован в %1</translation>
    </message>
</context>
<context>
    <name>CAlarmSet</name>
    <message>
        <source>Read Coding</source>
        <translation>Считать код</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Связи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wireless Defence zone</source>
        <translation>Код беспроводной зоны</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Имя зоны:</translation>
    </message>
    <message>
        <source>Types:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>Alarm Notify:</source>
        <translation>Оповещение:</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Сирена</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>MMS</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Permanent-atype</source>
        <translation>Круглосуточная</translation>
    </message>
    <message>
        <source>Disable-atype</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Defence</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Trigger the detector now</source>
        <translation>Активируйте датчик сейчас</translation>
    </message>
    <message>
        <source>Zone saved</source>
        <translation>Зона сохранена</translation>
    </message>
</context>
<context>
    <name>CAlarmShow</name>
    <message>
        <source>Wireless Defense Zone</source>
        <translation>Зоны в тревоге</translation>
    </message>
    <message>
        <source>Zone name:</source>
        <translation>Зона:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Датчик:</translation>
    </message>
    <message>
        <source>Alarm Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Disarm the alarm</source>
        <translation>Снять эту зону</translation>
    </message>
    <message>
        <source>All lift</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Умный дом</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation>Тревог: %1</translation>
    </message>
    <message>
        <source>Play clip</source>
        <translation>Смотреть клип</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Онлайн</translation>
    </message>
</context>
<context>
    <name>CControlSet</name>
    <message>
        <source>Wireless remotes</source>
        <translation>Беспроводные пульты</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Обучить</translation>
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
        <source>4-button remote 1</source>
        <translation>4-кнопочный пульт 1</translation>
    </message>
    <message>
        <source>4-button remote 2</source>
        <translation>4-кнопочный пульт 2</translation>
    </message>
    <message>
        <source>4-button remote 3</source>
        <translation>4-кнопочный пульт 3</translation>
    </message>
    <message>
        <source>Alarm-4button</source>
        <translation>Охрана</translation>
    </message>
    <message>
        <source>Disarm-4button</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Full off-4button</source>
        <translation>Всё выкл.</translation>
    </message>
    <message>
        <source>Duress-4button</source>
        <translation>Принуждение</translation>
    </message>
    <message>
        <source>Press the remote button now</source>
        <translation>Нажмите кнопку пульта сейчас</translation>
    </message>
</context>
</TS>
