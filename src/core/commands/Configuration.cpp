/*
 * Builds one wire message per command and hands it to the link, keeping no state of its own. Most
 * methods pass their arguments straight to a message maker; the phone book, rooms and devices are
 * first copied into fixed-size wire records. The two AsStored helpers make the same copy and read
 * it back, so an editor can learn the cut text without asking the server.
 */
#include "commands/Configuration.h"

#include "link/Client.h"
#include "wire/Messages.h"
#include "wire/Records.h"

#include <tuple>

namespace home {

// saveTerminal() and deleteTerminal() cast the plain kind to the wire's enum, which holds only
// while these numbers agree.
static_assert(ConfigurationCommands::Transceiver == static_cast<int>(wire::TerminalKind::Transceiver)
              && ConfigurationCommands::GsmServer == static_cast<int>(wire::TerminalKind::GsmServer)
              && ConfigurationCommands::IpCamera == static_cast<int>(wire::TerminalKind::IpCamera));
// savePhoneNumbers() indexes the groups up to kGroups without a check, so the two sizes must be
// equal.
static_assert(std::tuple_size_v<decltype(ConfigurationCommands::PhoneBook::groups)> == wire::PhoneSettings::kGroups);

ConfigurationCommands::ConfigurationCommands(CClient &link)
    : m_link(link)
{
}

void ConfigurationCommands::beginSettings()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::ConfigWindow, wire::kConfigWindowOpened));
}

void ConfigurationCommands::endSettings()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::ConfigWindow, wire::kConfigWindowLeft));
}

void ConfigurationCommands::askServerVersion()
{
    m_link.Send(wire::makeRequest(wire::RequestCode::ServerVersion, -1));
}

void ConfigurationCommands::saveSettings(const ServerSettings &settings)
{
    m_link.Send(settings.wireMessage());
}

void ConfigurationCommands::setServerClock(int year, int month, int day, int hour, int minute, int second)
{
    // Zero-padded to the fixed form the server's time text has: month 3 is written "03". Values
    // out of range are formatted as they are.
    const QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    m_link.Send(wire::makeNotice(wire::NoticeCode::ServerTime, 0, text));
}

void ConfigurationCommands::backUpData()
{
    m_link.Send(wire::makeDataBackup());
}

void ConfigurationCommands::restoreData()
{
    m_link.Send(wire::makeDataRestore());
}

void ConfigurationCommands::loadPhoneNumbers()
{
    m_link.Send(wire::makeRequest(wire::RequestCode::PhoneNumbers, -1));
}

// Position carries the meaning: group and index in the book are group and index in the message.
// Numbers beyond kNumbersPerGroup are left out, and a shorter list leaves the remaining fields as
// makeMessage() set them.
void ConfigurationCommands::savePhoneNumbers(const PhoneBook &book)
{
    auto message = wire::makeMessage<wire::PhoneSettings>();
    for (int g = 0; g < wire::PhoneSettings::kGroups; ++g) {
        const QStringList &numbers = book.groups[g];
        for (int n = 0; n < wire::PhoneSettings::kNumbersPerGroup && n < numbers.size(); ++n)
            wire::writeText(message.numbers[g][n], numbers.at(n));
    }
    wire::writeText(message.question, book.question);
    wire::writeText(message.answer, book.answer);
    m_link.Send(message);
}

void ConfigurationCommands::sendTestSms(const QString &text, const QString &destination)
{
    m_link.Send(wire::makeSmsTest(text, destination));
}

void ConfigurationCommands::loadLogPage(int page)
{
    m_link.Send(wire::makeRequest(wire::RequestCode::LogPage, page));
}

// Writes the name into a real record field and reads it back, so the cut is the very one
// saveRoom() makes. Compare names in this form, or a long name will seem to differ from the
// server's.
QString ConfigurationCommands::roomNameAsStored(const QString &name)
{
    wire::RoomRecord record{};
    wire::writeText(record.name, name);
    return wire::readText(record.name);
}

void ConfigurationCommands::saveRoom(int roomId, const QString &name, const QString &camera)
{
    // The braces clear the record, so no leftover memory goes out with it.
    wire::RoomRecord record{};
    wire::writeText(record.name, name);
    wire::writeText(record.camera, camera);
    m_link.Send(wire::makeRoomSave(record, roomId));
}

void ConfigurationCommands::deleteRoom(int roomId)
{
    m_link.Send(wire::makeRoomDelete(roomId));
}

void ConfigurationCommands::saveDevice(int deviceKey, const DeviceSettings &device)
{
    wire::DeviceRecord record{};
    record.category = device.category;
    // The wire keeps the room as text, so room 12 is written as "12".
    wire::writeText(record.room, QString::number(device.room));
    record.slot = device.slot;
    record.kind = device.kind;
    wire::writeText(record.name, device.name);
    wire::writeText(record.transceiver, device.transceiver);
    wire::writeText(record.camera, device.camera);
    // The mirror decides between adding and changing, and it follows the server's news only. A new
    // device saved twice before the server answers is therefore sent as an addition both times.
    const wire::MessageType type =
        m_link.mirror().devices.contains(deviceKey) ? wire::MessageType::DeviceModify : wire::MessageType::DeviceAdd;
    m_link.Send(wire::makeDeviceMessage(type, record, deviceKey));
}

void ConfigurationCommands::deleteDevice(int deviceKey)
{
    m_link.Send(wire::makeDeviceDelete(deviceKey));
}

// Takes the transceiver from the caller and not from the mirror, so a choice still unsaved in the
// editor can be tried.
void ConfigurationCommands::testDevice(int deviceKey, bool on, const QString &transceiver)
{
    m_link.Send(wire::makeDeviceCommand(on ? wire::DeviceAction::SwitchOn : wire::DeviceAction::SwitchOff, deviceKey,
                                        transceiver));
}

// The same round trip as for room names, through the key field of a terminal. Use the result when
// looking a terminal up, since a longer key would not match.
QString ConfigurationCommands::terminalKeyAsStored(const QString &key)
{
    wire::TerminalState state{};
    wire::writeText(state.key, key);
    return wire::readText(state.key);
}

// The port must not be 0 here: deleteTerminal() sends the same message with port 0, so such a save
// would remove the terminal.
void ConfigurationCommands::saveTerminal(const TerminalSettings &terminal)
{
    m_link.Send(wire::makeTerminalState(terminal.key, terminal.port, static_cast<wire::TerminalKind>(terminal.kind),
                                        terminal.user, terminal.password, terminal.reverse));
}

void ConfigurationCommands::deleteTerminal(const QString &key, int kind)
{
    // Port 0 is the server's word for a deletion.
    m_link.Send(wire::makeTerminalState(key, 0, static_cast<wire::TerminalKind>(kind), QString(), QString(), false));
}

// Send this after the last terminal change, since it is what makes the server reconnect.
void ConfigurationCommands::leaveTerminals()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::TerminalWindowLeft, 0));
}

} // namespace home
