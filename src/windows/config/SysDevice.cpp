#include "SysDevice.h"

#include "Controls.h"
#include "Fonts.h"
#include "LocalServerFlag.h"
#include "MessageBoxes.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "RowList.h"
#include "ThemedControls.h"
#include "commands/Configuration.h"
#include "link/Client.h"
#include "clips/AlarmClips.h"
#include "settings/ClipSettings.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QStyle>
#include <QTableWidget>

namespace {

using home::ui::FontRole;

const char kListName[] = "listdevice";
const char kTypeName[] = "type";

// What a row keeps beside its texts, on its address cell: the terminal's key
// (a local device's row shows "Local device" instead), and the kind, mounting
// and state its texts are made of, so a language change can rewrite them.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kReverseRole = Qt::UserRole + 2;
constexpr int kStatusRole = Qt::UserRole + 3;

// The usual port of each kind the type choice offers.
constexpr const char *kDefaultPort[] = {"4001", "4001", "3000"};

constexpr int kHighestPort = 65535;

} // namespace

CSysDevice::CSysDevice(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("sysdevice"))
    , m_link(link)
    , m_clipSettingsPath(home::settingsFilePath())
{
    LoadSkin(QStringLiteral("./skin/device.xml"));
    takeControls();
    setUpList();
    fillTypes();
    setTexts();
    registerCommands();
    setWindowTitle(objectName());
    showLocalServer();
    showHostAddress();

    applyType(m_type->currentIndex());
    for (const auto &[key, record] : m_link.mirror().terminals)
        AddTerminalRow(key, record);
    followHouse();
}

void CSysDevice::followHouse()
{
    // The rows follow the terminal table as long as the window exists, also
    // while a box or another window lies over it.
    home::House &house = m_link.house();
    const auto showTerminal = [this](const QString &key) {
        if (const home::TerminalRecord *record = m_link.mirror().terminals.find(key))
            UpdateTerminalRow(key, *record);
    };
    connect(&house, &home::House::terminalAdded, this, showTerminal);
    connect(&house, &home::House::terminalChanged, this, showTerminal);
    connect(&house, &home::House::terminalRemoved, this, [this](const QString &key) {
        UpdateTerminalRow(key, home::TerminalRecord{}); // port 0: deleted
    });
    connect(&house, &home::House::terminalsReset, this, &CSysDevice::ClearTerminalRows);
}

void CSysDevice::takeControls()
{
    using home::ui::controlOrStandIn;
    m_type = controlOrStandIn<QComboBox>(this, kTypeName);
    m_address = controlOrStandIn<QLineEdit>(this, "ip");
    m_port = controlOrStandIn<QLineEdit>(this, "port");
    m_user = controlOrStandIn<QLineEdit>(this, "user");
    m_password = controlOrStandIn<QLineEdit>(this, "pass");
    // A camera password is typed blind, whatever the skin asks of the edit.
    m_password->setEchoMode(QLineEdit::Password);
    m_reverse = controlOrStandIn<MyPushButton>(this, "yes");
    m_reverse->SetMode(MyPushButton::ToggleMode);
    m_reverse->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("checknull.png")));
    // The window decides when a click toggles the flag (cameras only), so it
    // owns the button's connections; applyType() makes them.
    disconnect(m_reverse, &MyPushButton::excute, nullptr, nullptr);
    m_ready = controlOrStandIn<MyPushButton>(this, "ready");
    m_ready->SetMode(MyPushButton::ToggleMode);
    m_ready->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("checknull.png")));
    // A click changes the flag only for a camera of the table (showReadyFor).
    disconnect(m_ready, &MyPushButton::excute, nullptr, nullptr);
    connect(m_ready, &MyPushButton::excute, this, [this] { toggleReady(); });
    showReadyFor(QString());
    m_localServer = controlOrStandIn<MyPushButton>(this, "enable");
    // The local-server setting is only shown: a click changes nothing.
    disconnect(m_localServer, &MyPushButton::excute, nullptr, nullptr);
    m_hostAddress = controlOrStandIn<QLabel>(this, "label5");
    noticeLabel()->setGeometry(170, 404, 316, 56);
}

void CSysDevice::setTexts()
{
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto label = [left](const char *name, const char *text) {
        return home::ui::TextEntry{
            .control = name, .text = text, .font = FontRole::ButtonAtAppSize, .alignment = left, .fitMargin = 2};
    };
    const auto command = [](const char *name, const char *text) {
        return home::ui::TextEntry{.control = name,
                                   .text = text,
                                   .font = FontRole::ButtonAtAppSize,
                                   .colour = home::ui::palette::kLightCaption,
                                   .fitMargin = 8};
    };
    SetTexts({
        {.control = "title", .text = QT_TR_NOOP("Terminals")},
        label("label6", QT_TR_NOOP("Device Type:")),
        label("label7", QT_TR_NOOP("IP address:")),
        label("label8", QT_TR_NOOP("Port:")),
        label("label9", QT_TR_NOOP("User:")),
        label("label10", QT_TR_NOOP("Password:")),
        label("label11", QT_TR_NOOP("Camera Reverse:")),
        label("label14", QT_TR_NOOP("Keep recording ready")),
        label("label12", QT_TR_NOOP("Home server on this computer")),
        label("label13", QT_TR_NOOP("This computer:")),
        {.control = "label5", .font = FontRole::ButtonAtAppSize, .alignment = left},
        command("delete", QT_TR_NOOP("Delete")),
        command("add", QT_TR_NOOP("OK")),
        command("reback", QT_TR_NOOP("Back")),
        {.control = kTypeName, .font = FontRole::ButtonAtAppSize},
        {.control = "ip", .font = FontRole::ButtonAtAppSize},
        {.control = "port", .font = FontRole::ButtonAtAppSize},
        {.control = "user", .font = FontRole::ButtonAtAppSize},
        {.control = "pass", .font = FontRole::ButtonAtAppSize},
    });
    // The texts table sets bold fonts; the fields and the list read better in
    // the normal weight.
    for (QWidget *field : std::initializer_list<QWidget *>{m_type, m_address, m_port, m_user, m_password}) {
        QFont font = field->font();
        font.setBold(false);
        field->setFont(font);
    }
}

void CSysDevice::setUpList()
{
    // A skin without the table still keeps the terminals, in a hidden table.
    m_list = home::ui::rowList(this, kListName, QRect());
    m_list->setColumnCount(4);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_list->setWordWrap(true);
    QFont font = home::ui::Fonts::buttonAtAppSize();
    font.setBold(false);
    m_list->setFont(font);
    // The port as wide as its longest entry or heading, so a five-digit port
    // is never cut; the address, the kind and the state share the rest
    // (their texts wrap: "Local device" is long in some languages), so a
    // long list does not scroll sideways.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    home::ui::fitColumnsToContents(m_list, {PortColumn});
    setColumnHeadings();
}

int CSysDevice::usableListWidth() const
{
    return m_list->width() - 2 * m_list->frameWidth()
           - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
}

void CSysDevice::setColumnHeadings()
{
    const QString state = tr("Connecting status");
    m_list->setHorizontalHeaderLabels({tr("Server ip"), tr("Port"), tr("Device type"), state});
    // A language with a long heading gets a smaller font rather than a cut
    // one; the state column, the narrowest for its heading, decides. It has
    // a third of what the port leaves.
    const int stateWidth =
        (usableListWidth()
         - qMax(m_list->horizontalHeader()->sectionSizeHint(PortColumn), m_list->columnWidth(PortColumn)))
        / 3;
    QFont font = home::ui::Fonts::buttonAtAppSize();
    font.setPointSize(9);
    font.setBold(true);
    font = home::ui::Fonts::fittingWidth(font, state, stateWidth - 8);
    m_list->horizontalHeader()->setFont(font);
}

void CSysDevice::fillTypes()
{
    const QSignalBlocker quiet(m_type);
    const int current = m_type->currentIndex();
    m_type->clear();
    for (int kind = Transceiver; kind <= IpCamera; ++kind)
        m_type->addItem(kindText(kind));
    m_type->setCurrentIndex(current < 0 ? Transceiver : current);
}

void CSysDevice::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_list)
        return;
    setColumnHeadings();
    fillTypes();
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const QTableWidgetItem *address = m_list->item(row, AddressColumn);
        if (!address)
            continue;
        home::TerminalRecord record;
        record.kind = address->data(kKindRole).toInt();
        record.reverse = static_cast<std::uint8_t>(address->data(kReverseRole).toInt());
        record.status = address->data(kStatusRole).toInt();
        record.port = m_list->item(row, PortColumn) ? m_list->item(row, PortColumn)->text().toInt() : 0;
        setRow(row, rowKey(row), record);
    }
}

void CSysDevice::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("add", [this] { AddTerminal(); });
    table.on("delete", [this] {
        const QList<QTableWidgetItem *> picked = m_list->selectedItems();
        if (picked.isEmpty())
            return;
        DeleteTerminal(rowKey(picked.first()->row()));
    });
    table.on("reback", [this] { Leave(); });
    // The reverse flag is the button's picture; its click needs nothing more.
    table.on("yes", [] {});
}

void CSysDevice::showLocalServer()
{
    // Not 0: the home server runs on this computer.
    m_localServer->SetImageIndex(home::LocalServerFlag::read() != 0 ? MyPushButton::PressedPicture
                                                                    : MyPushButton::NormalPicture);
}

void CSysDevice::showHostAddress()
{
    m_hostAddress->setStyleSheet(home::ui::palette::textSheet(home::ui::palette::kOnDark));
    // A name lookup may wait on the network: it answers on the event loop,
    // and not at all once the window is gone. The answer goes to a slot by
    // name: Qt 6.4 keeps the functor of the other overloads when their
    // context object is gone before the answer, and never frees it (neither
    // does aborting the lookup); a connection to a slot goes with the window.
    QHostInfo::lookupHost(QHostInfo::localHostName(), this, SLOT(showLookedUpAddress(QHostInfo)));
}

void CSysDevice::showLookedUpAddress(const QHostInfo &info)
{
    // Many systems resolve their own name to a loopback address, which
    // tells the user nothing; then the computer's own network address
    // is shown instead.
    QHostAddress shown;
    for (const QHostAddress &address : info.addresses()) {
        if (!address.isLoopback())
            shown = address;
    }
    if (shown.isNull()) {
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                shown = address;
        }
    }
    if (shown.isNull() && !info.addresses().isEmpty())
        shown = info.addresses().constLast();
    m_hostAddress->setText(shown.isNull() ? QString() : shown.toString());
}

// ---- the type choice and the editor --------------------------------------------------

void CSysDevice::OnComboxChange(QComboBox *combo, int index)
{
    if (combo != m_type)
        return;
    applyType(index);
}

void CSysDevice::applyType(int kind)
{
    const bool camera = kind == IpCamera;
    m_user->setReadOnly(!camera);
    m_password->setReadOnly(!camera);
    setReverseActive(camera);
    if (!camera)
        showReadyFor(QString());
    if (kind >= Transceiver && kind <= IpCamera)
        m_port->setText(QLatin1String(kDefaultPort[kind]));
}

void CSysDevice::setReverseActive(bool active)
{
    // Connected only while active, so a click on the inactive button
    // neither changes its picture nor reaches the window.
    disconnect(m_reverse, &MyPushButton::excute, nullptr, nullptr);
    m_reverse->SetEnable(active);
    m_reverseActive = active;
    if (!active)
        return;
    connect(m_reverse, &MyPushButton::excute, m_reverse, &MyPushButton::SetImageIndex);
    connect(m_reverse, &MyPushButton::excute, this, &MyWidget::ExcuteCommand);
}

void CSysDevice::OnCellClicked(const QString &name, int row, int)
{
    if (name != QLatin1String(kListName) || row < 0 || row >= m_list->rowCount())
        return;
    m_list->selectRow(row);
    fillEditorFromRow(row);
}

void CSysDevice::fillEditorFromRow(int row)
{
    const QString key = rowKey(row);
    const QTableWidgetItem *address = m_list->item(row, AddressColumn);
    const int rowKind = address ? address->data(kKindRole).toInt() : Transceiver;
    if (isLocalDevice(key)) {
        // A local device is shown, not edited: only its type.
        {
            const QSignalBlocker quiet(m_type);
            m_type->setCurrentIndex(rowKind == GsmServer ? GsmServer : Transceiver);
        }
        applyType(m_type->currentIndex());
        for (QLineEdit *edit : {m_address, m_port, m_user, m_password})
            edit->clear();
        return;
    }
    const home::TerminalRecord *terminal = m_link.mirror().terminals.find(key);
    if (!terminal)
        return;
    if (terminal->kind >= Transceiver && terminal->kind <= IpCamera) {
        const QSignalBlocker quiet(m_type);
        m_type->setCurrentIndex(terminal->kind);
    }
    applyType(terminal->kind);
    m_address->setText(key);
    m_port->setText(QString::number(terminal->port));
    if (terminal->kind == IpCamera) {
        m_user->setText(terminal->user);
        m_password->setText(terminal->password);
        m_reverse->SetImageIndex(terminal->reverse != 0 ? MyPushButton::PressedPicture
                                                        : MyPushButton::NormalPicture);
        showReadyFor(key);
    } else {
        m_user->clear();
        m_password->clear();
    }
}

void CSysDevice::setClipSettingsPath(const QString &path)
{
    m_clipSettingsPath = path;
    showReadyFor(m_readyCamera);
}

void CSysDevice::showReadyFor(const QString &key)
{
    m_readyCamera = key;
    const bool ready = !key.isEmpty() && home::ClipSettings(m_clipSettingsPath).isReady(key);
    m_ready->SetEnable(!key.isEmpty());
    if (!key.isEmpty())
        m_ready->SetImageIndex(ready ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
}

void CSysDevice::toggleReady()
{
    if (m_readyCamera.isEmpty()) {
        showReadyFor(QString());
        return;
    }
    home::ClipSettings settings(m_clipSettingsPath);
    settings.setReady(m_readyCamera, !settings.isReady(m_readyCamera));
    showReadyFor(m_readyCamera);
    m_link.clips().readyCamerasEdited();
}

// ---- commands ------------------------------------------------------------------------

void CSysDevice::AddTerminal()
{
    const int kind = m_type->currentIndex();
    if (kind < Transceiver || kind > IpCamera)
        return;
    const bool camera = kind == IpCamera;
    // Only a camera has a login; the locked fields of other kinds are not
    // sent, so a camera password typed before a change of type stays here.
    const QString user = camera ? m_user->text() : QString();
    const QString password = camera ? m_password->text() : QString();
    if (camera && user.isEmpty()) {
        home::ui::warnOk(nullptr, tr("Please set the network carmar login user!"));
        return;
    }
    const QString key = m_address->text().trimmed();
    if (key.isEmpty())
        return;
    // The wire field holds 1 to 65535: 0 would ask the server to delete the
    // terminal and a larger number would arrive as a different port.
    bool isNumber = false;
    const uint port = m_port->text().trimmed().toUInt(&isNumber);
    if (!isNumber || port == 0 || port > kHighestPort) {
        ShowMessage(tr("Please enter a port from 1 to 65535"));
        return;
    }
    // The server keys the terminal by what fits the field, so that decides
    // whether this replaces a terminal it has.
    const QString sentKey = home::ConfigurationCommands::terminalKeyAsStored(key);
    if (m_link.mirror().terminals.contains(sentKey)) {
        // The question is about the terminal with that key, whatever row is
        // selected. Yes deletes the old one first; with No the server gets
        // the new settings over the old terminal all the same. A local
        // device is the server's own and stays as it is (the box says why).
        const bool deleted = DeleteTerminal(sentKey);
        if (!deleted && isLocalDevice(sentKey))
            return;
    }
    home::ConfigurationCommands(m_link).saveTerminal({.key = key,
                                                      .port = static_cast<std::uint16_t>(port),
                                                      .kind = kind,
                                                      .user = user,
                                                      .password = password,
                                                      .reverse = m_reverse->ImageIndex() == MyPushButton::PressedPicture});
}

bool CSysDevice::DeleteTerminal(const QString &key)
{
    if (key.isEmpty())
        return false;
    if (isLocalDevice(key)) {
        home::ui::inform(nullptr, tr("The device cannot be deleted!"));
        return false;
    }
    if (!home::ui::confirm(nullptr, tr("are you sure to delete?")))
        return false;
    int kind = Transceiver;
    if (const home::TerminalRecord *terminal = m_link.mirror().terminals.find(key))
        kind = terminal->kind;
    else if (const int row = findRow(key); row >= 0)
        kind = m_list->item(row, AddressColumn)->data(kKindRole).toInt();
    home::ConfigurationCommands(m_link).deleteTerminal(key, kind);
    return true;
}

void CSysDevice::Leave()
{
    // The server learns that the terminal editing is over, whatever was done.
    home::ConfigurationCommands(m_link).leaveTerminals();
    close();
}

// ---- the table -----------------------------------------------------------------------

bool CSysDevice::isLocalDevice(const QString &key)
{
    return home::isLocalTerminalKey(key);
}

QString CSysDevice::rowKey(int row) const
{
    const QTableWidgetItem *item = m_list->item(row, AddressColumn);
    return item ? item->data(kKeyRole).toString() : QString();
}

int CSysDevice::findRow(const QString &key) const
{
    // Rows are matched by their whole key: a local device's row shows no key
    // at all, and "192.168.1.6" is part of "192.168.1.65".
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (rowKey(row) == key)
            return row;
    }
    return -1;
}

QString CSysDevice::kindText(int kind) const
{
    switch (kind) {
    case Transceiver: return tr("Wireless transceiver");
    case GsmServer: return tr("GSM server");
    case IpCamera: return tr("IP Camera");
    default: return QString();
    }
}

QString CSysDevice::typeText(int kind, bool reverse) const
{
    // The kind, and on a second line how a camera is mounted. Other kinds
    // have no second line: an empty one would cut a long kind short.
    if (kind != IpCamera)
        return kindText(kind);
    return kindText(kind) + QLatin1Char('\n') + (reverse ? tr(" (reserve)") : tr(" (No reserve)")).trimmed();
}

QString CSysDevice::stateText(int kind, int status) const
{
    // A camera is reached by the client itself, not through the server.
    if (kind == IpCamera)
        return tr("Connected");
    switch (status) {
    case 0: return tr("Connecting");
    case 1: return tr("Connected");
    case 2: return tr("No SIM card");
    case 3: return tr("Did not find the network");
    default: return QString();
    }
}

void CSysDevice::setRow(int row, const QString &key, const home::TerminalRecord &record)
{
    const bool local = isLocalDevice(key);
    // Camera logins stay out of the table: it shows where a terminal is and
    // how it is doing, never its password.
    auto *address = new QTableWidgetItem(local ? tr("Local device") : key);
    address->setData(kKeyRole, key);
    address->setData(kKindRole, record.kind);
    address->setData(kReverseRole, int(record.reverse));
    address->setData(kStatusRole, record.status);
    m_list->setItem(row, AddressColumn, address);
    m_list->setItem(row, PortColumn, new QTableWidgetItem(local ? QString() : QString::number(record.port)));
    m_list->setItem(row, TypeColumn, new QTableWidgetItem(typeText(record.kind, record.reverse != 0)));
    m_list->setItem(row, StateColumn, new QTableWidgetItem(stateText(record.kind, record.status)));
    m_list->setRowHeight(row, RowHeight);
}

void CSysDevice::AddTerminalRow(const QString &key, const home::TerminalRecord &record)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    setRow(row, key, record);
}

void CSysDevice::UpdateTerminalRow(const QString &key, const home::TerminalRecord &record)
{
    const int row = findRow(key);
    if (row < 0) {
        // The deletion of a terminal the table does not show changes nothing.
        if (record.port != 0)
            AddTerminalRow(key, record);
        return;
    }
    if (record.port == 0) {
        m_list->removeRow(row);
        return;
    }
    // A report changes the state only; the rest of a terminal changes by
    // deleting and adding it again.
    QTableWidgetItem *address = m_list->item(row, AddressColumn);
    address->setData(kStatusRole, record.status);
    m_list->setItem(row, StateColumn,
                    new QTableWidgetItem(stateText(address->data(kKindRole).toInt(), record.status)));
}

void CSysDevice::ClearTerminalRows()
{
    m_list->clearSelection();
    m_list->setRowCount(0);
}
