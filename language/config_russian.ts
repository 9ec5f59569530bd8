<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CAllSet</name>
    <message>
        <source>Sign in automatically</source>
        <translation>Входить автоматически</translation>
    </message>
    <message>
        <source>Ask who disarms</source>
        <translation>Спрашивать, кто снимает охрану</translation>
    </message>
    <message>
        <source>Sysetem Information</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>Alarm time setting</source>
        <translation>Время тревоги</translation>
    </message>
    <message>
        <source>Data Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Time Settings:</source>
        <translation>Часы сервера:</translation>
    </message>
    <message>
        <source>Server version:</source>
        <translation>Версия сервера:</translation>
    </message>
    <message>
        <source>Client version:</source>
        <translation>Версия клиента:</translation>
    </message>
    <message>
        <source>Avaliable host:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Repeat alarm time:</source>
        <translation>Повтор тревоги:</translation>
    </message>
    <message>
        <source>Indoor alarm delay time:</source>
        <translation>Задержка внутри:</translation>
    </message>
    <message>
        <source>Outdoor alarm delay time:</source>
        <translation>Задержка снаружи:</translation>
    </message>
    <message>
        <source>Pre-alarm time:</source>
        <translation>Предтревога:</translation>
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
        <source>Lock screen:</source>
        <translation>Блокировка:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Zones light up here while they are triggered</source>
        <translation>Сработавшие зоны подсвечиваются здесь</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Backup the settings will cover the before backup data, are you sure to backup?</source>
        <translation>Новая копия заменит прежнюю. Сохранить?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Restore the backup will return to backed up data, are you sure to restore?</source>
        <translation>Сервер вернётся к сохранённым данным. Восстановить?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Home screen when idle (s):</source>
        <translation>На главный экран через (с):</translation>
    </message>
</context>
<context>
    <name>CDeviceSet</name>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Комната:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Can adjust light brightness:</source>
        <translation>Диммер:</translation>
    </message>
    <message>
        <source>Select wireless server</source>
        <translation>Приёмопередатчик</translation>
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
        <source>Test ON</source>
        <translation>Тест ВКЛ</translation>
    </message>
    <message>
        <source>Test ON</source>
        <comment>curtain</comment>
        <translation>Тест: откр.</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <translation>Тест ВЫКЛ</translation>
    </message>
    <message>
        <source>Test OFF</source>
        <comment>curtain</comment>
        <translation>Тест: закр.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Телевизор</translation>
    </message>
    <message>
        <source>Air-conditioning</source>
        <translation>Кондиционер</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Projection screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Alarm Bell</source>
        <translation>Сирена</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Локальное устройство</translation>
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
        <source>No have room data,can&apos;t add device!</source>
        <translation>Сначала добавьте комнату.</translation>
    </message>
    <message>
        <source>Please input device type!</source>
        <translation>Выберите тип устройства.</translation>
    </message>
    <message>
        <source>Device saved</source>
        <translation>Устройство сохранено</translation>
    </message>
</context>
<context>
    <name>CLog</name>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Alarming</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержание</translation>
    </message>
</context>
<context>
    <name>CPhoneSet</name>
    <message>
        <source>Alarm Phone Numbers</source>
        <translation>Тревожные номера</translation>
    </message>
    <message>
        <source>Enter the phone:</source>
        <translation>Введите номер:</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Код страны:</translation>
    </message>
    <message>
        <source>Duress alarm</source>
        <translation>Принуждение</translation>
    </message>
    <message>
        <source>SMS CALL</source>
        <translation>SMS-вызов</translation>
    </message>
    <message>
        <source>SMS control</source>
        <translation>SMS-управление</translation>
    </message>
    <message>
        <source>Password Get</source>
        <translation>Получение пароля</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>О:</translation>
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
        <source>Test SMS</source>
        <translation>Тест SMS</translation>
    </message>
    <message>
        <source>Plese input country code !</source>
        <translation>Введите код страны!</translation>
    </message>
    <message>
        <source>Plese input phone number !</source>
        <translation>Введите номер телефона!</translation>
    </message>
    <message>
        <source>Phone numbers saved</source>
        <translation>Номера телефонов сохранены</translation>
    </message>
</context>
<context>
    <name>CRoomMa</name>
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
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Room name cannot be null!</source>
        <translation>Введите название комнаты.</translation>
    </message>
    <message>
        <source>Room name cannot be same to others!</source>
        <translation>Комната с таким названием уже есть.</translation>
    </message>
    <message>
        <source>Press back to quit this page!</source>
        <translation>Нажмите «Назад» ещё раз, чтобы выйти без сохранения.</translation>
    </message>
    <message>
        <source>Room saved</source>
        <translation>Комната сохранена</translation>
    </message>
</context>
<context>
    <name>CRoomSet</name>
    <message>
        <source>Rooms</source>
        <translation>Комнаты</translation>
    </message>
    <message>
        <source>Room settings</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Deleting room will also delete the devices in the room, are you sure to delete?</source>
        <translation>Вместе с комнатой будут удалены её устройства. Удалить?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSysDevice</name>
    <message>
        <source>Terminals</source>
        <translation>Терминалы</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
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
        <source>Camera Reverse:</source>
        <translation>Камера перевёрнута</translation>
    </message>
    <message>
        <source>Home server on this computer</source>
        <translation>Домашний сервер на этом компьютере</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Этот компьютер:</translation>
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
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Connecting status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Server ip</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Please set the network carmar login user!</source>
        <translation>Укажите пользователя для входа на камеру!</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535</source>
        <translation>Введите порт от 1 до 65535</translation>
    </message>
    <message>
        <source>The device cannot be deleted!</source>
        <translation>Это устройство нельзя удалить!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Вы действительно хотите удалить?</translation>
    </message>
    <message>
        <source>Wireless transceiver</source>
        <translation>Радиомодуль</translation>
    </message>
    <message>
        <source>GSM server</source>
        <translation>GSM-сервер</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source> (reserve)</source>
        <translation>(перевёрнута)</translation>
    </message>
    <message>
        <source> (No reserve)</source>
        <translation>(обычная)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Нет SIM-карты</translation>
    </message>
    <message>
        <source>Did not find the network</source>
        <translation>Сеть не найдена</translation>
    </message>
    <message>
        <source>Local device</source>
        <translation>Локальное устройство</translation>
    </message>
    <message>
        <source>Keep recording ready</source>
        <translation>Держать запись наготове</translation>
    </message>
</context>
<context>
    <name>CSysSet</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>System-set</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Lighting-set</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Curtain1-set</source>
        <translation>Шторы</translation>
    </message>
    <message>
        <source>Appliances-set</source>
        <translation>Приборы</translation>
    </message>
    <message>
        <source>Room1</source>
        <translation>Комнаты</translation>
    </message>
    <message>
        <source>Log-set</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Defence zone</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>User-set</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Телефоны</translation>
    </message>
    <message>
        <source>Terminals</source>
        <translation>Терминалы</translation>
    </message>
    <message>
        <source>Alarm manager</source>
        <translation>Брелоки</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Справка</translation>
    </message>
</context>
</TS>
