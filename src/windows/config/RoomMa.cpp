#include "RoomMa.h"

#include "AnswerNotice.h"
#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "commands/Configuration.h"
#include "CameraPreview.h"
#include "link/Client.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <vector>

namespace {

using home::ui::palette::kEditorCaption;
using home::ui::palette::kOnBright;

constexpr int kPointSize = 12;

// Category buttons, in category order.
constexpr const char *kCategoryNames[] = {"light", "curiant", "ele"};

// The room's devices, for information: two rows of three.
constexpr int kDeviceWidth = 125;
constexpr int kDeviceHeight = 98;
constexpr int kDeviceLefts[] = {405, 532, 659};
constexpr int kDeviceTops[] = {80, 210};
constexpr int kDevicesPerRow = 3;
// The device's name along the bottom edge of its tile.
constexpr int kDeviceTextOffset = -8;
constexpr int kNameMargin = 8;
// Device pictures by category: picture index = category.
constexpr const char *kDevicePictures[] = {"lightsub.png", "cursub.png", "elesub.png"};

// One mark per device page, the current one drawn.
constexpr int kMarkLeft = 537;
constexpr int kMarkStep = 22;
constexpr int kMarkTop = 343;
constexpr int kMarkSize = 17;

} // namespace

CRoomMa::CRoomMa(QWidget *parent, CClient &link, int roomId)
    : MyWidget(parent, QStringLiteral("roomma"))
    , m_link(&link)
    , m_roomId(roomId)
{
    LoadSkin(QStringLiteral("./skin/roomma.xml"));
    takeControls();
    setTexts();
    readDevices();
    makeDeviceButtons();
    registerCommands();
    m_camera.setCameras(home::ui::ipCameraKeys(link.mirror().terminals));
    makePageMarks();
    showDevicePage();
    loadRoom();
}

CRoomMa::~CRoomMa()
{
    // The link may already be gone when the program ends; its cameras went with it.
    m_camera.release();
}

void CRoomMa::setTexts()
{
    using home::ui::FontRole;
    using home::ui::TextEntry;
    constexpr int margin = 8;
    // The category buttons' colours follow the category shown (selectCategory).
    SetTexts({
        {.control = "light", .text = QT_TR_NOOP("Light"), .pointSize = kPointSize, .fitMargin = margin},
        {.control = "curiant", .text = QT_TR_NOOP("Curtain-base"), .pointSize = kPointSize, .fitMargin = margin},
        {.control = "ele", .text = QT_TR_NOOP("Electrical"), .pointSize = kPointSize, .fitMargin = margin},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .pointSize = kPointSize, .colour = kEditorCaption,
         .fitMargin = margin},
        {.control = "label1", .text = QT_TR_NOOP("Name:"), .pointSize = kPointSize,
         .alignment = Qt::AlignRight | Qt::AlignVCenter, .fitMargin = 2},
        {.control = "roomname", .font = FontRole::ButtonAtAppSize},
    });
}

void CRoomMa::takeControls()
{
    using home::ui::controlOrStandIn;
    m_nameEdit = controlOrStandIn<QLineEdit>(this, "roomname");
    // The video plays over the skin's place for it while a camera is chosen.
    m_view = playChosenCamera(*this, m_camera, m_link);

    for (int c = 0; c < CategoryCount; ++c)
        m_categoryButtons[c] = controlOrStandIn<MyPushButton>(this, kCategoryNames[c]);
    m_categoryButtons[Lights]->SetImageIndex(MyPushButton::PressedPicture);
    m_categoryButtons[Lights]->SetTextColor(kOnBright);
    for (int c = Curtains; c < CategoryCount; ++c)
        m_categoryButtons[c]->SetTextColor(kEditorCaption);

    m_leftDevice = controlOrStandIn<MyPushButton>(this, "leftdevice");
    m_rightDevice = controlOrStandIn<MyPushButton>(this, "rightdevice");
    m_leftDevice->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("devicepageleft3.png")));
    m_rightDevice->SetImage(MyPushButton::DisabledPicture,
                            home::ui::picture(QStringLiteral("devicepageright3.png")));
}

void CRoomMa::makeDeviceButtons()
{
    const QFont font = home::ui::Fonts::make("buttonfont", kPointSize);
    for (int i = 0; i < DevicesPerPage; ++i) {
        auto *button = new MyPushButton(QString(), this);
        button->setObjectName(QStringLiteral("roomdevice%1").arg(i));
        for (int c = 0; c < CategoryCount; ++c)
            button->SetImage(c, home::ui::picture(QLatin1String(kDevicePictures[c])));
        button->setGeometry(kDeviceLefts[i % kDevicesPerRow], kDeviceTops[i / kDevicesPerRow], kDeviceWidth,
                            kDeviceHeight);
        button->SetMode(MyPushButton::ToggleMode);
        button->SetTextColor(home::ui::palette::kCaption);
        button->SetTextOffset(kDeviceTextOffset);
        button->setFont(font);
        // The tiles only show the room's devices: they take no clicks.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->hide();
        m_deviceButtons[i] = button;
    }
}

void CRoomMa::makePageMarks()
{
    for (int i = 0; i < PageMarkCount; ++i) {
        auto *mark = new MyPushButton(QString(), this);
        mark->setObjectName(QStringLiteral("roompage%1").arg(i + 1));
        mark->SetImage(MyPushButton::NormalPicture, home::ui::picture(QStringLiteral("null.png")));
        mark->SetImage(MyPushButton::PressedPicture, home::ui::picture(QStringLiteral("page%1").arg(i + 1)));
        mark->setGeometry(kMarkLeft + kMarkStep * i, kMarkTop, kMarkSize, kMarkSize);
        // A mark only shows which page is shown; a press must not change it.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pageMarks[i] = mark;
    }
}

void CRoomMa::registerCommands()
{
    home::ui::CommandTable &table = commands();
    for (int c = 0; c < CategoryCount; ++c)
        table.on(kCategoryNames[c], [this, c] { selectCategory(c); });
    table.onPaging(m_devicePager, [this] { return m_devicePager.lastPageFor(deviceCount()); },
                   [this] { showDevicePage(); }, "leftdevice", "rightdevice");
    table.on("reback", [this] { leave(); });
    m_camera.registerCommands(table, "leftpage", "rightpage");
}

void CRoomMa::readDevices()
{
    if (!m_link || !home::isRoomId(m_roomId))
        return;
    for (const auto &[key, device] : m_link->mirror().devices) {
        if (!home::isDeviceKey(key) || device.roomId() != m_roomId)
            continue;
        m_devices[key / home::kKeysPerCategory].push_back(key);
    }
}

void CRoomMa::loadRoom()
{
    const home::Room *room =
        m_link && home::isRoomId(m_roomId) ? m_link->mirror().rooms.find(m_roomId) : nullptr;
    if (!room)
        return;
    m_nameEdit->setText(room->name());
    // A camera that is no longer an IP camera of the home is not chosen.
    m_camera.choose(room->cameraKey());
}

// ---- devices ------------------------------------------------------------------------

int CRoomMa::deviceCount() const
{
    return static_cast<int>(m_devices[m_category].size());
}

void CRoomMa::showDevicePage()
{
    const int page = m_devicePager.page();
    const std::vector<int> &keys = m_devices[m_category];
    const int pages = m_devicePager.pagesFor(deviceCount());
    m_leftDevice->SetEnable(page != 0);
    m_rightDevice->SetEnable(page < pages - 1);
    for (int i = 0; i < PageMarkCount; ++i) {
        m_pageMarks[i]->setVisible(i < pages);
        m_pageMarks[i]->SetImageIndex(i == page ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
    for (int j = 0; j < DevicesPerPage; ++j) {
        MyPushButton *button = m_deviceButtons[j];
        const std::size_t k = static_cast<std::size_t>(m_devicePager.indexOf(j));
        const home::Device *device = k < keys.size() && m_link ? m_link->mirror().devices.find(keys[k]) : nullptr;
        if (!device) {
            button->hide();
            button->SetText(QString());
            continue;
        }
        const QString name = device->name();
        // A long name takes a smaller size rather than losing its ends.
        button->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::make("buttonfont", kPointSize), name,
                                                      button->width() - kNameMargin));
        button->SetImageIndex(m_category);
        button->SetText(name);
        button->show();
    }
}

void CRoomMa::selectCategory(int category)
{
    MyPushButton *pressed = m_categoryButtons[category];
    pressed->SetImageIndex(MyPushButton::PressedPicture);
    if (category == m_category)
        return;
    pressed->SetTextColor(kOnBright);
    MyPushButton *previous = m_categoryButtons[m_category];
    previous->SetImageIndex(MyPushButton::NormalPicture);
    previous->SetTextColor(kEditorCaption);
    m_category = category;
    m_devicePager.reset();
    showDevicePage();
}

// ---- saving -------------------------------------------------------------------------

bool CRoomMa::save()
{
    const QString typed = m_nameEdit->text();
    if (typed.isEmpty()) {
        ShowMessage(tr("Room name cannot be null!"));
        return false;
    }
    // The name field keeps 29 bytes and its zero: a longer name is cut at a
    // character boundary, and it is the cut name that must differ from the
    // other rooms' names.
    const QString stored = home::ConfigurationCommands::roomNameAsStored(typed);
    if (m_link) {
        for (const auto &[id, room] : m_link->mirror().rooms) {
            if (id != m_roomId && home::isRoomId(id) && room.name() == stored) {
                ShowMessage(tr("Room name cannot be same to others!"));
                return false;
            }
        }
    }
    // An id outside the room ids stands for no room of the server: nothing
    // is sent for it.
    if (m_link && home::isRoomId(m_roomId)) {
        home::ConfigurationCommands(*m_link).saveRoom(m_roomId, typed, m_camera.chosenKey());
        confirmWhenAnswered(m_roomId);
    }
    return true;
}

void CRoomMa::confirmWhenAnswered(int roomId)
{
    // The server answers a saved room with its news of the room.
    const QString saved = tr("Room saved");
    home::ui::AnswerNotice::forKey(this, m_link->house(), roomId,
                                   {{&home::House::roomAdded, saved}, {&home::House::roomChanged, saved}},
                                   &home::House::roomsReset);
}

void CRoomMa::leave()
{
    if (save()) {
        close();
        return;
    }
    // The same refused name: the first "Back" warns, the next one leaves
    // without saving. A new name starts over.
    const QString name = m_nameEdit->text();
    if (name != m_refusedName) {
        m_refusedName = name;
        m_warned = false;
        return;
    }
    if (m_warned) {
        close();
        return;
    }
    ShowMessage(tr("Press back to quit this page!"));
    m_warned = true;
}
