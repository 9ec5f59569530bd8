#include "DeviceSet.h"

#include "AnswerNotice.h"
#include "CodeButtons.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "commands/Configuration.h"
#include "CameraPreview.h"
#include "link/Client.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using home::ui::FontRole;
using home::ui::palette::kLightCaption;

// Indexed by category, in the same order as the category names in showDevicePage(). A new category
// needs an entry in both.
constexpr const char *kSkins[] = {"./skin/lightset.xml", "./skin/Curtainset.xml", "./skin/eleset.xml"};

// A category outside the table, such as -1 or 3, is treated as Lights. The constructor stores the
// result in m_category, which is later used as an array index without another check.
int knownCategory(int category)
{
    return category >= 0 && category < static_cast<int>(std::size(kSkins)) ? category : CDeviceSet::Lights;
}

// The numbers of a page: a row of slot buttons along the top, wide enough
// for the category's name above the number.
constexpr int kSlotLeft = 75;
// Leaves 6 pixels between the 76 pixel wide buttons at a scale of 1; makeSlots() scales this step
// but not the width.
constexpr int kSlotStep = 82;
constexpr int kSlotTop = 36;
constexpr int kSlotWidth = 76;
constexpr int kSlotHeight = 49;
constexpr int kSlotTextMargin = 4;

// The transceivers: a check button and the terminal's name beside it, in
// columns below the heading "label3" (or from 562, 172 without it).
constexpr int kCheckSize = 35;
constexpr int kTransceiverRowStep = 40;
constexpr int kTransceiverGap = 8;
constexpr int kTransceiverLabelOffset = 45;
constexpr int kTransceiverColumns = 2;
constexpr int kTransceiverBottom = 472;
const QRect kTransceiverFallback(562, 142, 224, 22);
// The transceivers' labels and the hint take a small font of their own.
const char kSmallFont[] = "font:Arial 9pt";
const char kTransceiverPrefix[] = "driver";

// Where the notice line of this window shows.
const QRect kNoticePlace(200, 260, 400, 40);

// The appliance types, in the order of their kind numbers.
constexpr int kTypeCount = 8;

} // namespace

CDeviceSet::CDeviceSet(QWidget *parent, CClient &link, int category)
    : MyWidget(parent, QStringLiteral("deviceset"))
    , m_link(&link)
    , m_category(knownCategory(category))
{
    LoadSkin(QLatin1String(kSkins[m_category]));
    takeControls();
    setTexts();
    fillRooms();
    fillTypes();
    makeTransceivers();
    registerCommands();
    m_camera.setCameras(home::ui::ipCameraKeys(link.mirror().terminals));
    makeSlots();
    showDevicePage();
}

CDeviceSet::~CDeviceSet()
{
    // The link may already be gone when the program ends; its cameras went with it.
    m_camera.release();
}

void CDeviceSet::setTexts()
{
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
    const auto label = [](const char *control, const char *text, Qt::Alignment alignment) {
        return home::ui::TextEntry{.control = control, .text = text, .font = FontRole::ButtonAtAppSize,
                                   .alignment = alignment, .fitMargin = 2};
    };
    const auto command = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .colour = kLightCaption, .fitMargin = 8};
    };
    // A curtain is opened and closed rather than switched; where a language
    // has no "curtain" text, the plain one is shown.
    home::ui::TextEntry testOn = command("on", QT_TR_NOOP("Test ON"));
    home::ui::TextEntry testOff = command("off", QT_TR_NOOP("Test OFF"));
    if (m_category == Curtains) {
        static const home::ui::SourceText open = QT_TRANSLATE_NOOP3("CDeviceSet", "Test ON", "curtain");
        static const home::ui::SourceText close = QT_TRANSLATE_NOOP3("CDeviceSet", "Test OFF", "curtain");
        testOn.disambiguation = open.comment;
        testOff.disambiguation = close.comment;
    }
    SetTexts({
        label("label1", QT_TR_NOOP("Name:"), kRight),
        label("label2", QT_TR_NOOP("Location:"), kRight),
        label("label4", QT_TR_NOOP("Type:"), kRight),
        label("label5", QT_TR_NOOP("Can adjust light brightness:"), kRight),
        label("label3", QT_TR_NOOP("Select wireless server"), Qt::AlignLeft | Qt::AlignVCenter),
        command("ok", QT_TR_NOOP("OK")),
        command("reback", QT_TR_NOOP("Back")),
        command("delete", QT_TR_NOOP("Delete")),
        testOn,
        testOff,
        {.control = "posite", .font = FontRole::ButtonAtAppSize},
        {.control = "newadd", .font = FontRole::ButtonAtAppSize},
        {.control = "type", .font = FontRole::ButtonAtAppSize},
        {.control = "name", .font = FontRole::ButtonAtAppSize},
    });
}

void CDeviceSet::takeControls()
{
    using home::ui::controlOrStandIn;
    m_rooms = controlOrStandIn<QComboBox>(this, "posite");
    m_types = findChild<QComboBox *>(QStringLiteral("newadd"));
    m_nameEdit = controlOrStandIn<QLineEdit>(this, "type");
    m_dimmable = findChild<MyPushButton *>(QStringLiteral("incset"));
    if (auto *hint = findChild<QLabel *>(QStringLiteral("label25")))
        hint->setStyleSheet(home::ui::palette::textSheet(home::ui::palette::kOnBright) + QLatin1String(kSmallFont));
    noticeLabel()->setGeometry(kNoticePlace);

    // The video plays over the skin's place for it while a camera is chosen.
    m_view = playChosenCamera(*this, m_camera, m_link);
}

void CDeviceSet::fillRooms()
{
    // Filling proposes no room's camera: nothing was chosen yet.
    const QSignalBlocker quiet(m_rooms);
    m_rooms->clear();
    if (!m_link)
        return;
    for (const auto &[id, room] : m_link->mirror().rooms) {
        if (home::isRoomId(id))
            m_rooms->addItem(room.name(), id);
    }
}

void CDeviceSet::fillTypes()
{
    if (!m_types)
        return;
    // The position in this list is the kind number stored in the record: "Air-conditioning" is 2.
    // Reordering the list would give saved devices another type. The texts stay untranslated in
    // the static table and go through tr() when the list is filled.
    static const char *const types[kTypeCount] = {
        QT_TR_NOOP("Default"),   QT_TR_NOOP("Television"),        QT_TR_NOOP("Air-conditioning"),
        QT_TR_NOOP("DVD"),       QT_TR_NOOP("Projector"),         QT_TR_NOOP("Projection screen"),
        QT_TR_NOOP("Audio"),     QT_TR_NOOP("Alarm Bell"),
    };
    const QSignalBlocker quiet(m_types);
    m_types->clear();
    for (const char *type : types)
        m_types->addItem(tr(type));
}

void CDeviceSet::makeTransceivers()
{
    if (!m_link)
        return;
    std::vector<QString> keys;
    for (const auto &[key, terminal] : m_link->mirror().terminals) {
        if (terminal.kind == home::ConfigurationCommands::Transceiver)
            keys.push_back(key);
    }
    const auto *heading = findChild<QLabel *>(QStringLiteral("label3"));
    const QRect below = heading ? heading->geometry() : kTransceiverFallback;
    const int top = below.bottom() + 1 + kTransceiverGap;
    const int rows = std::max(1, (kTransceiverBottom - top) / kTransceiverRowStep);
    // One column while the rows hold them all; the names then have the
    // whole width.
    const int columns = std::clamp((static_cast<int>(keys.size()) + rows - 1) / rows, 1, kTransceiverColumns);
    const int columnWidth = below.width() / columns;

    const QFont font = home::ui::Fonts::buttonAtAppSize();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        const QString &key = keys[static_cast<std::size_t>(i)];
        const int column = i / rows;
        // More transceivers than places: the rest cannot be chosen here.
        if (column >= kTransceiverColumns)
            break;
        const int left = below.left() + column * columnWidth;
        const int y = top + (i % rows) * kTransceiverRowStep;

        auto *button = new MyPushButton(QString(), this);
        button->setObjectName(QLatin1String(kTransceiverPrefix) + QString::number(i));
        button->SetImage(MyPushButton::NormalPicture, home::ui::picture(QStringLiteral("checkno.png")));
        button->SetImage(MyPushButton::PressedPicture, home::ui::picture(QStringLiteral("checkok.png")));
        button->setGeometry(left, y, kCheckSize, kCheckSize);
        button->SetMode(MyPushButton::ToggleMode);
        // The window draws the check: a click only reaches the window.
        connect(button, &MyPushButton::excute, this, &MyWidget::ExcuteCommand);

        auto *label = new QLabel(this);
        label->setGeometry(left + kTransceiverLabelOffset, y, columnWidth - kTransceiverLabelOffset,
                           kCheckSize);
        label->setStyleSheet(home::ui::palette::textSheet(home::ui::palette::kLabel) + QLatin1String(kSmallFont));
        label->setFont(font);
        const QString shown = key.toLower();
        label->setText(shown.contains(QLatin1String("com")) ? tr("Local device") : shown);

        m_transceivers.push_back({button, label, key});
    }
}

void CDeviceSet::makeSlots()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The scaled step is cut to a whole number before it is multiplied, so the spacing stays
        // equal: at a scale of 1.25 the step is 102, and slot 2 starts at 75 + 204 = 279.
        MyPushButton *button = home::ui::makeCommandButton(
            this, QStringLiteral("%1%2").arg(m_category).arg(slot),
            QRect(kSlotLeft + static_cast<int>(kSlotStep * m_scaleX) * slot, kSlotTop, kSlotWidth, kSlotHeight),
            home::ui::picture(QStringLiteral("device.png")), home::ui::picture(QStringLiteral("device2.png")));
        // This faint picture marks a number without a device; pickSlot() puts it back when the
        // selection leaves such a number.
        button->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("device3.png")));
        button->SetMode(MyPushButton::ToggleMode);
        button->SetTextColor(home::ui::palette::kCaption);
        m_slots[slot] = button;
    }
    m_selectedSlotButton = m_slots[0];
}

void CDeviceSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    // The slot buttons, by their names ("05": category 0, slot 5).
    table.onMatch([this](const QString &name, int) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (m_slots[slot] && m_slots[slot]->objectName() == name) {
                pickSlot(slot);
                return true;
            }
        }
        return false;
    });
    m_camera.registerCommands(table, "left", "right");
    table.onPaging(m_pager, [] { return PageCount - 1; }, [this] {
        m_camera.release();
        showDevicePage();
    });
    table.on("reback", [this] { close(); });
    table.on("on", [this] { test(true); });
    table.on("off", [this] { test(false); });
    table.on("ok", [this] { save(); });
    table.on("delete", [this] { deleteDevice(); });
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("drive")))
            return false;
        for (const Transceiver &transceiver : m_transceivers) {
            if (transceiver.button->objectName() == name)
                pickTransceiver(transceiver.button);
        }
        return true;
    });
}

int CDeviceSet::selectedKey() const
{
    return home::deviceKey(m_category, m_pager.indexOf(m_selectedSlot));
}

// ---- device pages -----------------------------------------------------------------

void CDeviceSet::showDevicePage()
{
    static const char *const categoryNames[] = {QT_TR_NOOP("Light"), QT_TR_NOOP("Curtain-base"),
                                                QT_TR_NOOP("Electrical")};
    const QString categoryName = tr(categoryNames[m_category]);
    const QFont font = home::ui::Fonts::buttonAtAppSize();
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int number = m_pager.indexOf(slot);
        MyPushButton *button = m_slots[slot];
        // A long category name takes a smaller size rather than losing its ends.
        button->setFont(home::ui::Fonts::fittingWidth(font, categoryName, button->width() - kSlotTextMargin));
        button->SetText(categoryName + QStringLiteral("\r\n") + QString::number(number + 1));
        // A free number shows faint; it can still be chosen to add a device.
        const bool configured = m_link && m_link->mirror().devices.contains(home::deviceKey(m_category, number));
        button->SetEnable(configured);
    }
    m_selectedSlot = 0;
    m_selectedSlotButton = m_slots[0];
    m_selectedSlotButton->SetImageIndex(MyPushButton::PressedPicture);
    loadDevice(selectedKey());
}

void CDeviceSet::pickSlot(int slot)
{
    MyPushButton *button = m_slots[slot];
    // Set before the test below, so that a click on the slot already selected leaves it pressed
    // although the button is in toggle mode. The early return then keeps what was typed, because
    // the device is not loaded again.
    button->SetImageIndex(MyPushButton::PressedPicture);
    if (slot == m_selectedSlot)
        return;
    MyPushButton *previous = m_selectedSlotButton;
    // The button left behind goes back to the picture that fits it: normal for a configured
    // number, faint for a free one.
    previous->SetImageIndex(previous->IsEnable() ? MyPushButton::NormalPicture : MyPushButton::DisabledPicture);
    m_selectedSlot = slot;
    m_selectedSlotButton = button;
    loadDevice(selectedKey());
}

QString CDeviceSet::roomCamera(int roomId) const
{
    const home::Room *room = m_link ? m_link->mirror().rooms.find(roomId) : nullptr;
    return room ? room->cameraKey() : QString();
}

void CDeviceSet::loadDevice(int key)
{
    const home::Device *device = m_link ? m_link->mirror().devices.find(key) : nullptr;
    if (!device) {
        // A free number: a new device, driven by the server's own port. The
        // room and the camera stay as they are.
        m_existing = false;
        m_nameEdit->clear();
        m_selectedTransceiver = QLatin1String(home::kServerTransceiverKey);
        m_slotByte = static_cast<std::uint8_t>(m_selectedSlot);
        markTransceiver();
        return;
    }
    m_loading = true;
    const std::optional<int> room = device->roomId();
    // A device of a room the room table lacks shows no room: saving it asks
    // for one rather than moving it into the room shown before.
    m_rooms->setCurrentIndex(room ? m_rooms->findData(*room) : -1);
    const bool knownKind = device->kind() >= 0 && device->kind() < kTypeCount;
    if (m_types)
        m_types->setCurrentIndex(knownKind ? device->kind() : 0);
    m_nameEdit->setText(device->name());
    m_existing = true;
    m_slotByte = device->slot();
    m_selectedTransceiver = device->transceiverKey();
    if (m_dimmable)
        m_dimmable->SetImageIndex(device->kind() != 0 ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);

    // The device's own camera, else its room's.
    QString camera = device->cameraKey();
    if (camera.isEmpty() && room)
        camera = roomCamera(*room);
    m_camera.choose(camera);
    markTransceiver();
    m_loading = false;
}

// ---- transceivers -----------------------------------------------------------------

void CDeviceSet::markTransceiver()
{
    // Finds the button for m_selectedTransceiver. When none matches, for example because the list
    // had no place for it, no button is checked, but the name itself is kept and save() sends it
    // back unchanged.
    MyPushButton *match = nullptr;
    for (const Transceiver &transceiver : m_transceivers) {
        if (transceiver.name == m_selectedTransceiver) {
            match = transceiver.button;
            break;
        }
    }
    if (m_selectedTransceiverButton && m_selectedTransceiverButton != match)
        m_selectedTransceiverButton->SetImageIndex(MyPushButton::NormalPicture);
    if (match)
        match->SetImageIndex(MyPushButton::PressedPicture);
    m_selectedTransceiverButton = match;
}

void CDeviceSet::pickTransceiver(MyPushButton *button)
{
    // The old button is cleared before the new one is pressed. A click on the one already checked
    // therefore leaves it checked, so the choice can be moved but not taken back.
    if (m_selectedTransceiverButton)
        m_selectedTransceiverButton->SetImageIndex(MyPushButton::NormalPicture);
    button->SetImageIndex(MyPushButton::PressedPicture);
    m_selectedTransceiverButton = button;
    for (const Transceiver &transceiver : m_transceivers) {
        if (transceiver.button == button)
            m_selectedTransceiver = transceiver.name;
    }
}

// ---- room ---------------------------------------------------------------------------

void CDeviceSet::OnComboxChange(QComboBox *combo, int index)
{
    // Index -1 means that no room is selected, as after loading a device whose room is missing
    // from the table.
    if (combo != m_rooms || index < 0 || m_loading)
        return;
    proposeRoomCamera(m_rooms->itemData(index).toInt());
}

void CDeviceSet::proposeRoomCamera(int roomId)
{
    // Picking the room last proposed again changes nothing, so a camera the user has chosen since
    // then stays.
    if (roomId == m_lastRoomId)
        return;
    m_lastRoomId = roomId;
    m_camera.propose(roomCamera(roomId));
}

// ---- commands -----------------------------------------------------------------------

void CDeviceSet::save()
{
    if (m_rooms->currentIndex() < 0) {
        ShowMessage(tr("No have room data,can't add device!"));
        return;
    }
    if (m_nameEdit->text().isEmpty()) {
        ShowMessage(tr("Please input device type!"));
        return;
    }
    if (!m_link)
        return;
    int kind = m_types ? std::max(m_types->currentIndex(), 0) : 0;
    if (m_dimmable)
        kind = m_dimmable->ImageIndex() == MyPushButton::PressedPicture ? 1 : 0;
    const int roomId = m_rooms->currentData().toInt();
    // The room's own camera is stored empty: the device then follows its
    // room's camera.
    QString camera = m_camera.chosenKey();
    if (camera == roomCamera(roomId))
        camera.clear();

    home::ConfigurationCommands(*m_link).saveDevice(selectedKey(), {.category = m_category,
                                                                    .room = roomId,
                                                                    .slot = m_slotByte,
                                                                    .kind = kind,
                                                                    .name = m_nameEdit->text(),
                                                                    .transceiver = m_selectedTransceiver,
                                                                    .camera = camera});

    confirmWhenAnswered(selectedKey());

    m_selectedSlotButton->SetEnable(true);
    m_selectedSlotButton->SetImageIndex(MyPushButton::PressedPicture);
}

void CDeviceSet::confirmWhenAnswered(int deviceKey)
{
    // The server answers a saved device with its news of the device.
    const QString saved = tr("Device saved");
    home::ui::AnswerNotice::forKey(this, m_link->house(), deviceKey,
                                   {{&home::House::deviceAdded, saved}, {&home::House::deviceChanged, saved}},
                                   &home::House::devicesReset);
}

void CDeviceSet::deleteDevice()
{
    // The number shows free at once; the server's news removes the record.
    m_selectedSlotButton->SetEnable(false);
    if (m_link)
        home::ConfigurationCommands(*m_link).deleteDevice(selectedKey());
}

void CDeviceSet::test(bool on)
{
    const int key = selectedKey();
    if (!m_link || !m_link->mirror().devices.contains(key))
        return;
    home::ConfigurationCommands(*m_link).testDevice(key, on, m_selectedTransceiver);
}
