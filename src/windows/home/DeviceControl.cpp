#include "DeviceControl.h"

#include "CodeButtons.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "home/Controler.h"
#include "home/Inc.h"
#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QLabel>
#include <QMouseEvent>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace {

using home::ui::palette::kCaption;
using home::ui::palette::kOnBright;
using home::ui::palette::kOnDark;

constexpr char kObjectName[] = "devicecontrol";

// Skin and device keys of each category.
struct CategoryInfo
{
    const char *skin;
    int firstKey;
    // Both ends belong to the category: key 999 is a light, key 1000 a curtain.
    int lastKey;
};
constexpr CategoryInfo kCategories[] = {
    {"./skin/light.xml", 0, 999},
    {"./skin/Curtain.xml", 1000, 1999},
    {"./skin/ele.xml", 2000, 2999},
};

bool isKnownCategory(int category)
{
    // Must pass before kCategories is indexed. An unknown category loads no skin and reads no
    // devices, so the window stays empty.
    return category >= 0 && category < static_cast<int>(std::size(kCategories));
}

// Control names of the six device slots.
constexpr const char *kDeviceNames[] = {"device0", "device1", "device2", "device3", "device4", "device5"};
constexpr const char *kSwitchNames[] = {"button0", "button1", "button2", "button3", "button4", "button5"};

// Room tabs: six along the top, between x = 25 and the window's right edge less
// 25, from y = 3 to 47.
constexpr int kRoomLeft = 25;
constexpr int kRoomTop = 3;
constexpr int kRoomHeight = 45;
constexpr int kRoomMargins = 49;

// Room left free on either side of a device's name on its tile.
constexpr int kNameMargin = 8;

// The number after `prefix` in `name`, when the rest is a decimal number.
std::optional<int> numberAfter(const QString &name, QLatin1String prefix)
{
    // The prefix must open the name: "device3" gives 3, while "device" alone or "device3x" gives
    // nothing. A negative number gets through, so the handlers check the range themselves.
    if (!name.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const int n = name.mid(prefix.size()).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The room number of a room text; a text that is not a number counts as 0.
// `name` is UTF-8 (the empty tab's picture has a Chinese name).
void setPicture(MyPushButton *button, int index, const char *name)
{
    button->SetImage(index, home::ui::picture(QString::fromUtf8(name)));
}

} // namespace

// The order matters. The skin comes first because the texts and controls are looked up by name in
// it. The first page comes last because showing it touches the pad, the room buttons and the view,
// and needs the device list.
CDeviceControl::CDeviceControl(QWidget *parent, CClient &link, int category)
    : MyWidget(parent, QLatin1String(kObjectName))
    , m_link(&link)
    , m_category(category)
{
    if (isKnownCategory(category))
        LoadSkin(QLatin1String(kCategories[category].skin));
    setTexts();
    m_remotePad = new CControler(this, link);
    // Opening the pad hides only the view and leaves the camera running, so coming back just needs
    // the right widget shown. The camera is read when the signal arrives, not when the connection
    // is made.
    connect(m_remotePad, &CControler::returned, this, [this] { showVideo(m_currentCamera); });
    m_dimmer = new CInclight(this, link);
    takeControls();
    makeRoomButtons();
    registerCommands();
    readDevices();
    showRoomPage();
}

CDeviceControl::~CDeviceControl()
{
    // The link may already be gone when the program ends; its cameras went with it.
    if (m_link && !m_currentCamera.isEmpty())
        m_link->StopCamera(m_currentCamera);
}

void CDeviceControl::setTexts()
{
    using home::ui::FontRole;
    using home::ui::TextEntry;
    // Shrinks a caption that a language makes wider than its button. The
    // room switches carry a lamp on their left and the remote button an
    // icon: their captions stay clear of both sides alike, so that a
    // centred caption never runs into the mark.
    constexpr int margin = 8;
    constexpr int lampMargin = 56;
    constexpr int iconMargin = 72;
    // Curtains are opened and closed; where a language has no "curtain"
    // text, the plain one is shown.
    static const home::ui::SourceText openAll = QT_TRANSLATE_NOOP3("CDeviceControl", "ALL ON", "curtain");
    static const home::ui::SourceText closeAll = QT_TRANSLATE_NOOP3("CDeviceControl", "ALL OFF", "curtain");
    const bool curtains = m_category == Curtains;
    std::vector<TextEntry> texts = {
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = kCaption, .fitMargin = margin},
        {.control = "allon", .text = QT_TR_NOOP("ALL ON"), .disambiguation = curtains ? openAll.comment : nullptr,
         .colour = kCaption, .fitMargin = lampMargin},
        {.control = "alloff", .text = QT_TR_NOOP("ALL OFF"), .disambiguation = curtains ? closeAll.comment : nullptr,
         .colour = kCaption, .fitMargin = lampMargin},
        {.control = "control", .text = QT_TR_NOOP("Remote Control"), .colour = kCaption, .fitMargin = iconMargin},
    };
    const char *const switchText = m_category == Curtains ? QT_TR_NOOP("OPEN|CLOSE") : QT_TR_NOOP("ON|OFF");
    for (int i = 0; i < DevicesPerPage; ++i) {
        texts.push_back({.control = kDeviceNames[i], .font = FontRole::ButtonAtAppSize, .colour = home::ui::palette::kDeviceName});
        texts.push_back({.control = kSwitchNames[i], .text = switchText, .font = FontRole::ButtonAtAppSize,
                         .colour = kOnBright});
    }
    SetTexts(std::move(texts));
}

void CDeviceControl::takeControls()
{
    using home::ui::controlOrStandIn;

    m_videoBackground = controlOrStandIn<QLabel>(this, "video");
    m_videoBackground->setScaledContents(true);
    m_videoBackground->setPixmap(home::ui::readPicture(home::ui::picture(QStringLiteral("lightvideobk.png"))));
    // The remote pad is opened by "control", for a device with a remote.
    m_remoteButton = controlOrStandIn<MyPushButton>(this, "control");
    m_remoteButton->hide();
    m_view = new CPlayWidget(this);
    // The view covers exactly the background's place, so showVideo can swap one for the other
    // without moving anything.
    m_view->setGeometry(m_videoBackground->geometry());
    m_view->hide();

    m_leftDevice = controlOrStandIn<MyPushButton>(this, "leftdevice");
    m_rightDevice = controlOrStandIn<MyPushButton>(this, "rightdevice");
    setPicture(m_leftDevice, MyPushButton::DisabledPicture, "devicepageleft3.png");
    setPicture(m_rightDevice, MyPushButton::DisabledPicture, "devicepageright3.png");

    // The window sets the marks' pictures; a click does not.
    for (int j = 0; j < PageMarkCount; ++j) {
        const QString name = QStringLiteral("page%1").arg(j + 1);
        m_hasPageMark[j] = findChild<MyPushButton *>(name) != nullptr;
        MyPushButton *mark = controlOrStandIn<MyPushButton>(this, name);
        mark->SetMode(MyPushButton::ToggleMode);
        home::ui::setFollowsClicks(mark, this, false);
        m_pageMarks[j] = mark;
    }

    // Fetches a slot control and records whether the skin really has it, for the visibility
    // choices in showDevicePage.
    const auto take = [this](const QString &name, bool &inSkin) {
        inSkin = findChild<MyPushButton *>(name) != nullptr;
        return controlOrStandIn<MyPushButton>(this, name);
    };
    for (int i = 0; i < DevicesPerPage; ++i) {
        SlotControls &slot = m_slots[i];
        slot.device = take(QLatin1String(kDeviceNames[i]), slot.hasDevice);
        slot.device->SetTextOffset(-8);
        slot.switcher = take(QLatin1String(kSwitchNames[i]), slot.hasSwitch);
        if (slot.hasSwitch) {
            setPicture(slot.switcher, MyPushButton::DisabledPicture, "open3.png");
            slot.switcher->SetSplitText();
        }
        slot.dimmer = take(QStringLiteral("inc%1").arg(i), slot.hasDimmer);
        slot.stop = take(QStringLiteral("stop%1").arg(i), slot.hasStop);
    }
}

void CDeviceControl::makeRoomButtons()
{
    // Integer division spreads the tabs over what the margins leave. In a window 800 wide, (800 -
    // 1 - 49) / 6 = 125: the tabs start at 25, 150 and so on to 650, and the last ends 25 short of
    // the edge.
    const int w = (width() - 1 - kRoomMargins) / RoomButtonCount;
    home::ui::SlotLayout layout;
    layout.count = RoomButtonCount;
    // The width is captured by value, so the layout does not depend on this function's local
    // variable.
    layout.place = [w](int i) { return QRect(kRoomLeft + i * w, kRoomTop, w, kRoomHeight); };
    layout.name = [](int i) { return QStringLiteral("room%1").arg(i); };
    layout.normalPicture = QStringLiteral("null.png");
    layout.selectedPicture = QStringLiteral("select.png");
    layout.font = home::ui::FontRole::ButtonAtAppSize;
    layout.textColour = kOnDark;
    m_rooms.make(this, layout);
}

void CDeviceControl::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { close(); });
    table.onPaging(m_roomPager, [this] { return lastRoomPage(); }, [this] { showRoomPage(); }, "leftroom",
                   "rightroom");
    table.onPaging(
        m_devicePager, [this] { return m_devicePager.lastPageFor(static_cast<int>(m_currentDevices.size())); },
        [this] { showDevicePage(); }, "leftdevice", "rightdevice");
    table.on("allon", [this] { switchRoom(true); });
    table.on("alloff", [this] { switchRoom(false); });
    table.on("control", [this] { openRemotePad(); });

    // The families, in this order: "leftdevice" and "rightdevice" are taken
    // above, so they never reach the device family.
    struct Family
    {
        const char *prefix;
        void (CDeviceControl::*handler)(int);
    };
    static constexpr Family kFamilies[] = {
        {"button", &CDeviceControl::pressSwitch}, {"device", &CDeviceControl::pressDevice},
        {"room", &CDeviceControl::pressRoom},     {"inc", &CDeviceControl::pressDimmer},
        {"stop", &CDeviceControl::pressStop},
    };
    for (const Family &family : kFamilies) {
        table.onMatch([this, family](const QString &name, int) {
            if (!name.contains(QLatin1String(family.prefix)))
                return false;
            // A name of the family whose number is not a slot does nothing.
            if (const std::optional<int> n = numberAfter(name, QLatin1String(family.prefix)))
                (this->*family.handler)(*n);
            return true;
        });
    }
}

void CDeviceControl::readDevices()
{
    if (!isKnownCategory(m_category))
        return;
    const CategoryInfo &info = kCategories[m_category];
    if (!m_link)
        return;
    const home::Mirror &mirror = m_link->mirror();
    for (const auto &[key, record] : mirror.devices) {
        if (key < info.firstKey)
            continue;
        // Keys ascend: the first key past the category ends its list.
        if (key > info.lastKey)
            break;
        DeviceEntry entry;
        entry.kind = record.kind();
        entry.dims = record.dims();
        entry.key = key;
        entry.name = record.name();
        entry.room = record.roomNumber().value_or(0);
        entry.camera = record.cameraKey();
        if (entry.camera.isEmpty()) {
            if (const home::Room *room = mirror.rooms.find(entry.room))
                entry.camera = room->cameraKey();
        }
        m_roomDevices[entry.room].push_back(entry);
    }
}

std::vector<int> CDeviceControl::roomNumbers() const
{
    std::vector<int> numbers;
    for (const auto &[room, devices] : m_roomDevices)
        numbers.push_back(room);
    return numbers;
}

int CDeviceControl::remoteKindOf(const DeviceEntry &entry)
{
    return home::remotePadOf(entry.key, entry.kind).value_or(NoRemote);
}

// ---- room page --------------------------------------------------------------------

int CDeviceControl::lastRoomPage() const
{
    // A later page starts with the room of the tab the right arrow took on
    // the page before it; the arrow turns while the rooms reach that tab.
    const int roomCount = static_cast<int>(m_roomDevices.size());
    const int lastTab = RoomButtonCount - 1;
    return roomCount < lastTab ? 0 : (roomCount - lastTab) / RoomsPerLaterPage + 1;
}

void CDeviceControl::showRoomPage()
{
    // Tab i shows room indexOf(i) on every page; on a later page tab 0 is the
    // left arrow instead.
    const int roomCount = static_cast<int>(m_roomDevices.size());
    const bool laterPage = m_roomPager.page() >= 1;
    const int first = m_roomPager.indexOf(laterPage ? 1 : 0);
    for (int i = 0; i < RoomButtonCount; ++i) {
        if (i == 0 && laterPage) {
            makeArrow(i, "leftroom", "roompageleft.png", "roompageleft2.png");
            m_rooms.button(i)->show();
            continue;
        }
        const int room = m_roomPager.indexOf(i);
        if (room >= roomCount) {
            m_rooms.button(i)->hide();
            continue;
        }
        showRoomButton(i, room, room == first);
        // The room of the last tab opens the next page: the tab is its arrow.
        if (i == RoomButtonCount - 1)
            makeArrow(i, "rightroom", "roompageright.png", "roompageright2.png");
    }
    selectRoom(first);
}

void CDeviceControl::makeArrow(int i, const char *name, const char *normal, const char *pressed)
{
    MyPushButton *button = m_rooms.button(i);
    // The new name is what makes the button act as an arrow. The table now finds "leftroom" or
    // "rightroom" instead of the room family.
    button->setObjectName(QLatin1String(name));
    setPicture(button, MyPushButton::NormalPicture, normal);
    setPicture(button, MyPushButton::PressedPicture, pressed);
    button->SetText(QString());
    button->SetImageIndex(MyPushButton::NormalPicture);
    button->SetTextColor(home::ui::palette::kRoomTab);
}

void CDeviceControl::showRoomButton(int i, int roomIndex, bool first)
{
    MyPushButton *button = m_rooms.button(i);
    button->setObjectName(QStringLiteral("room%1").arg(i));
    setPicture(button, MyPushButton::NormalPicture, "空.png");
    setPicture(button, MyPushButton::PressedPicture, "select.png");
    const int room = std::next(m_roomDevices.begin(), roomIndex)->first;
    const home::Room *record = m_link ? m_link->mirror().rooms.find(room) : nullptr;
    const QString name = record ? record->name() : QString();
    // A long room name takes a smaller size, then two lines, rather than
    // losing its ends.
    const home::ui::Fonts::FittedText fitted = home::ui::Fonts::fittedName(
        home::ui::fontFor(home::ui::FontRole::ButtonAtAppSize), name,
        QSize(button->width() - kNameMargin, button->height() - kNameMargin / 2));
    button->setFont(fitted.font);
    button->SetText(fitted.text);
    // The whole name, where the tab shows it shortened.
    button->setAccessibleName(name);
    if (first) {
        button->SetImageIndex(MyPushButton::PressedPicture);
        button->SetTextColor(kOnBright);
        m_selectedRoom = i;
    } else {
        button->SetImageIndex(MyPushButton::NormalPicture);
        button->SetTextColor(home::ui::palette::kRoomTab);
    }
    button->show();
}

void CDeviceControl::selectRoom(int roomIndex)
{
    m_currentDevices.clear();
    if (roomIndex >= 0 && roomIndex < static_cast<int>(m_roomDevices.size()))
        m_currentDevices = std::next(m_roomDevices.begin(), roomIndex)->second;
    m_devicePager.reset();
    showDevicePage();
}

// ---- device page ------------------------------------------------------------------

int CDeviceControl::devicePageCount() const
{
    return m_devicePager.pagesFor(static_cast<int>(m_currentDevices.size()));
}

void CDeviceControl::showDevicePage()
{
    m_remotePad->hide();
    const int pages = devicePageCount();
    const int page = m_devicePager.page();
    m_leftDevice->SetEnable(page > 0);
    m_rightDevice->SetEnable(page < pages - 1);
    for (int j = 0; j < PageMarkCount; ++j) {
        m_pageMarks[j]->setVisible(j < pages && m_hasPageMark[j]);
        m_pageMarks[j]->SetImageIndex(j == page ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }

    // Without a device on the page nothing is selected.
    m_selectedDevice = -1;
    const int count = static_cast<int>(m_currentDevices.size());
    for (int i = 0; i < DevicesPerPage; ++i) {
        SlotControls &slot = m_slots[i];
        const int k = m_devicePager.indexOf(i);
        if (k >= count) {
            slot.device->hide();
            slot.switcher->hide();
            slot.dimmer->hide();
            slot.stop->hide();
            continue;
        }
        const DeviceEntry &entry = m_currentDevices[k];
        slot.device->setVisible(slot.hasDevice);
        slot.switcher->setVisible(slot.hasSwitch);
        slot.stop->setVisible(slot.hasStop);
        // A long name takes a smaller size rather than losing its ends.
        slot.device->setFont(home::ui::Fonts::fittingWidth(home::ui::fontFor(home::ui::FontRole::ButtonAtAppSize),
                                                           entry.name, slot.device->width() - kNameMargin));
        slot.device->SetText(entry.name);
        if (m_category == Lights)
            slot.dimmer->setVisible(slot.hasDimmer && entry.dims);
        slot.device->userText = entry.camera;
        if (i == 0) {
            m_selectedDevice = 0;
            slot.device->SetImageIndex(MyPushButton::PressedPicture);
            m_remoteKind = remoteKindOf(entry);
            showRemoteButton(m_remoteKind);
            switchCamera(entry.camera);
        } else {
            slot.device->SetImageIndex(MyPushButton::NormalPicture);
        }
    }
    if (m_selectedDevice < 0) {
        m_remoteKind = NoRemote;
        showRemoteButton(m_remoteKind);
    }
    showVideo(m_currentCamera);
}

const CDeviceControl::DeviceEntry *CDeviceControl::entryInSlot(int n) const
{
    if (n < 0 || n >= DevicesPerPage)
        return nullptr;
    const std::size_t k = static_cast<std::size_t>(m_devicePager.indexOf(n));
    return k < m_currentDevices.size() ? &m_currentDevices[k] : nullptr;
}

// ---- commands ---------------------------------------------------------------------

void CDeviceControl::pressSwitch(int n)
{
    const DeviceEntry *entry = entryInSlot(n);
    if (m_selectedDevice < 0 || !entry)
        return;
    pressDevice(n);
    const bool leftHalf = m_slots[n].switcher->pressedHalf == 1;
    if (m_link)
        home::HomeControl(*m_link).switchDevice(entry->key, leftHalf);
}

void CDeviceControl::pressDevice(int n)
{
    const DeviceEntry *entry = entryInSlot(n);
    if (!entry)
        return;
    // Set before the early return, so pressing the selected tile again keeps its pressed look. In
    // that case an open pad also stays open.
    m_slots[n].device->SetImageIndex(MyPushButton::PressedPicture);
    if (n == m_selectedDevice)
        return;
    m_remotePad->hide();
    m_remoteKind = remoteKindOf(*entry);
    const QString camera = m_slots[n].device->userText;
    showRemoteButton(m_remoteKind);
    if (m_selectedDevice >= 0)
        m_slots[m_selectedDevice].device->SetImageIndex(MyPushButton::NormalPicture);
    m_selectedDevice = n;
    switchCamera(camera);
    showVideo(camera);
}

void CDeviceControl::pressRoom(int n)
{
    if (n < 0 || n >= RoomButtonCount)
        return;
    MyPushButton *button = m_rooms.button(n);
    // A hidden tab stands for no room.
    if (button->isHidden())
        return;
    button->SetImageIndex(MyPushButton::PressedPicture);
    button->SetTextColor(kOnBright);
    if (n == m_selectedRoom)
        return;
    if (m_selectedRoom >= 0) {
        MyPushButton *previous = m_rooms.button(m_selectedRoom);
        previous->SetImageIndex(MyPushButton::NormalPicture);
        previous->SetTextColor(kOnDark);
    }
    m_selectedRoom = n;
    selectRoom(m_roomPager.indexOf(n));
}

// Opens the dimmer for the device without selecting it, so the camera and remote button stay as
// they are. It is raised because controls made after it in the constructor would otherwise lie
// over it.
void CDeviceControl::pressDimmer(int n)
{
    const DeviceEntry *entry = entryInSlot(n);
    if (!entry)
        return;
    m_dimmer->SetDevice(entry->key, entry->name);
    m_dimmer->show();
    m_dimmer->raise();
}

void CDeviceControl::pressStop(int n)
{
    if (const DeviceEntry *entry = entryInSlot(n); entry && m_link)
        home::HomeControl(*m_link).stopCurtain(entry->key);
}

void CDeviceControl::switchRoom(bool on)
{
    if (m_currentDevices.empty() || !m_link)
        return;
    home::HomeControl(*m_link).switchRoom(m_currentDevices.front().room, m_category, on);
}

void CDeviceControl::openRemotePad()
{
    // The pad is set up for the selected device and shown in the place of the
    // camera picture.
    const DeviceEntry *entry = entryInSlot(m_selectedDevice);
    if (!entry || m_remoteKind == NoRemote)
        return;
    // Nothing of the camera shows through the pad's rounded corners.
    m_view->hide();
    m_videoBackground->hide();
    m_remotePad->SetDevice(entry->key, m_remoteKind);
    m_remotePad->show();
    m_remotePad->raise();
}

void CDeviceControl::showRemoteButton(int kind)
{
    // Hides the button for NoRemote, which is -1, and also for kind 0, which remoteKindOf passes
    // on unchanged.
    m_remoteButton->setVisible(kind >= 1);
}

// ---- camera -----------------------------------------------------------------------

void CDeviceControl::switchCamera(const QString &camera)
{
    // Devices that fall back on their room's camera share one name, so moving between them leaves
    // the picture running.
    if (camera == m_currentCamera)
        return;
    // The old camera is stopped before the new one opens, so the window holds at most one and the
    // destructor has just one to stop.
    if (m_link && !m_currentCamera.isEmpty())
        m_link->StopCamera(m_currentCamera);
    m_currentCamera = camera;
    if (m_link && !camera.isEmpty())
        m_link->OpenCamera(camera, m_view);
}

bool CDeviceControl::isPlayable(const QString &camera) const
{
    if (camera.isEmpty() || !m_link)
        return false;
    const home::TerminalRecord *terminal = m_link->mirror().terminals.find(camera);
    return terminal && terminal->isIpCamera();
}

void CDeviceControl::showVideo(const QString &camera)
{
    // A camera name without an IP camera of that name has no picture to show:
    // the background stays.
    const bool playing = isPlayable(camera);
    // Exactly one of the two is visible afterwards, as they occupy the same place.
    m_view->setVisible(playing);
    m_videoBackground->setVisible(!playing);
}


void CDeviceControl::mousePressEvent(QMouseEvent *event)
{
    if (m_dimmer->isVisible())
        m_dimmer->hide();
    // The base class still gets the press, whether or not the dimmer was open.
    MyWidget::mousePressEvent(event);
}
