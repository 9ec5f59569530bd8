#include "AlarmSet.h"

#include "AnswerNotice.h"
#include "Controls.h"
#include "Fonts.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "PlayWidget.h"
#include "commands/Security.h"
#include "CameraPreview.h"
#include "link/Client.h"
#include "security/AlarmBind.h"
#include "settings/AppSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <memory>
#include <vector>

namespace {

using home::ui::FontRole;
using home::ui::palette::kLightCaption;

// The zone buttons: one row of nine along the top.
constexpr int kZoneLeft = 102;
constexpr int kZoneStep = 67;
constexpr int kZoneTop = 42;
constexpr int kZoneWidth = 60;
constexpr int kZoneHeight = 46;
constexpr int kZoneTextMargin = 6;

constexpr int kSelectedPicture = MyPushButton::PressedPicture;

// The notification switches, in the order of their flag bits.
constexpr const char *kFlagButtons[] = {"sound", "phone", "sms", "mms"};
constexpr home::ZoneNotification kFlags[] = {home::ZoneNotification::Siren, home::ZoneNotification::PhoneCall,
                                             home::ZoneNotification::Sms, home::ZoneNotification::Mms};

// The language whose users can send MMS; the switch is hidden elsewhere.
constexpr int kMmsLanguage = 1;

const char kCameraPrefix[] = "video";

// A learned code as the server reports it: up to eight hexadecimal digits.
const QRegularExpression kCodePattern(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));

} // namespace

CAlarmSet::CAlarmSet(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("alarmset"))
    , m_link(&link)
{
    LoadSkin(QStringLiteral("./skin/alarmset.xml"));
    takeControls();
    setTexts();
    makeZoneButtons();
    registerCommands();
    home::SecurityCommands(link).beginSetup();
    fillChoices();
    m_camera.setCameras(home::ui::ipCameraKeys(link.mirror().terminals));
    drawZonePage();

    home::House &house = link.house();
    connect(&house, &home::House::zoneRemoved, this, &CAlarmSet::ZoneDeleted);
    // Codes below the remote buttons' numbers are the detectors'.
    connect(&house, &home::House::codeLearned, this, [this](int remote, const QString &code) {
        if (home::SecurityCommands::remoteButtonOf(remote) >= 0)
            return;
        showCodePrompt(false);
        LearnedCode(code);
    });
    connect(&house, &home::House::codeTaken, this, [this] { showCodePrompt(false); });
}

CAlarmSet::~CAlarmSet()
{
    // The link may already be gone when the program ends; its cameras went with it.
    m_camera.release();
}

home::Zone CAlarmSet::newZone(int zoneId)
{
    return home::Zone::made(zoneId);
}

// ---- construction ---------------------------------------------------------------------

void CAlarmSet::takeControls()
{
    using home::ui::controlOrStandIn;
    m_nameEdit = controlOrStandIn<QLineEdit>(this, "namecombo");
    m_deviceTypes = controlOrStandIn<QComboBox>(this, "typecombo");
    m_classes = controlOrStandIn<QComboBox>(this, "devtype");
    // The code's caption is long: it takes two lines rather than a tiny size.
    controlOrStandIn<QLabel>(this, "label1")->setWordWrap(true);
    m_code = controlOrStandIn<QLabel>(this, "addr");
    m_code->setStyleSheet(
        QStringLiteral("background-color:%1;").arg(home::ui::palette::sheetColour(home::ui::palette::kCodeField)));
    m_code->setAlignment(Qt::AlignCenter);
    // The prompt lies over the code's field, lit while the server listens.
    m_codePrompt = new QLabel(this);
    m_codePrompt->setObjectName(QStringLiteral("codeprompt"));
    m_codePrompt->setGeometry(m_code->geometry());
    m_codePrompt->setAlignment(Qt::AlignCenter);
    m_codePrompt->setStyleSheet(QStringLiteral("background-color:%1;%2")
                                    .arg(home::ui::palette::sheetColour(home::ui::palette::kAccent),
                                         home::ui::palette::textSheet(home::ui::palette::kInkOnAccent)));
    m_codePrompt->hide();
    m_all = controlOrStandIn<MyPushButton>(this, "all");
    for (std::size_t i = 0; i < m_flagButtons.size(); ++i)
        m_flagButtons[i] = controlOrStandIn<MyPushButton>(this, kFlagButtons[i]);

    // The MMS switch is offered only where MMS is sold; a zone's MMS bit from
    // the server is still kept and sent back as it is.
    if (home::AppSettings().language() != kMmsLanguage) {
        controlOrStandIn<MyPushButton>(this, "mms")->hide();
        controlOrStandIn<QLabel>(this, "label9")->hide();
    }

    // The video plays over the skin's place for it while a camera is chosen.
    m_view = playChosenCamera(*this, m_camera, m_link);
}

void CAlarmSet::setTexts()
{
    constexpr int margin = 8;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto command = [](const char *control, const char *text) {
        return home::ui::TextEntry{.control = control, .text = text, .colour = kLightCaption, .fitMargin = margin};
    };
    const auto label = [](const char *control, const char *text, Qt::Alignment alignment) {
        return home::ui::TextEntry{.control = control, .text = text, .font = FontRole::ButtonAtAppSize,
                                   .alignment = alignment, .fitMargin = 2};
    };
    SetTexts({
        command("find", QT_TR_NOOP("Read Coding")),
        command("reback", QT_TR_NOOP("Back")),
        command("bind", QT_TR_NOOP("Linkage")),
        command("cancle", QT_TR_NOOP("Delete")),
        command("ok", QT_TR_NOOP("OK")),
        {.control = "label1", .text = QT_TR_NOOP("Wireless Defence zone"), .font = FontRole::ButtonAtAppSize,
         .alignment = right},
        label("label2", QT_TR_NOOP("Zone name:"), right),
        label("label3", QT_TR_NOOP("Types:"), right),
        label("label4", QT_TR_NOOP("Device Type:"), right),
        label("label5", QT_TR_NOOP("Alarm Notify:"), right),
        label("label6", QT_TR_NOOP("Siren"), left),
        label("label7", QT_TR_NOOP("SMS"), left),
        label("label8", QT_TR_NOOP("CALL"), left),
        label("label9", QT_TR_NOOP("MMS"), left),
        {.control = "namecombo", .font = FontRole::ButtonAtAppSize},
        {.control = "typecombo", .font = FontRole::ButtonAtAppSize},
        {.control = "devtype", .font = FontRole::ButtonAtAppSize},
        {.control = "addr", .font = FontRole::ButtonAtAppSize},
    });
}

void CAlarmSet::makeZoneButtons()
{
    home::ui::SlotLayout layout;
    layout.count = ZonesPerPage;
    layout.place = [](int slot) { return QRect(kZoneLeft + kZoneStep * slot, kZoneTop, kZoneWidth, kZoneHeight); };
    layout.normalPicture = QStringLiteral("device.png");
    layout.selectedPicture = QStringLiteral("device2.png");
    layout.font = FontRole::ButtonAtAppSize;
    layout.textColour = home::ui::palette::kCaption;
    m_slots.make(this, layout);
    for (int slot = 0; slot < m_slots.count(); ++slot)
        m_slots.button(slot)->SetImage(MyPushButton::DisabledPicture, home::ui::picture(QStringLiteral("device3.png")));
}

void CAlarmSet::fillChoices()
{
    // The device-type names come translated from the main window; a window
    // opened without one still offers them in the program's language.
    QStringList types = m_link ? m_link->mirror().zoneTypeNames : QStringList();
    if (types.isEmpty()) {
        for (const char *name : home::Mirror::zoneTypeSourceNames())
            types << QCoreApplication::translate("CMainDlg", name);
    }
    {
        const QSignalBlocker quiet(m_deviceTypes);
        m_deviceTypes->clear();
        m_deviceTypes->addItems(types);
        m_deviceTypes->setCurrentIndex(0);
    }
    static const char *const classes[] = {QT_TR_NOOP("Indoor"), QT_TR_NOOP("Outdoor"), QT_TR_NOOP("Permanent-atype"),
                                          QT_TR_NOOP("Disable-atype")};
    const QSignalBlocker quiet(m_classes);
    m_classes->clear();
    for (const char *name : classes)
        m_classes->addItem(tr(name));
    m_classes->setCurrentIndex(0);
}

void CAlarmSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("find", [this] { learnCode(); });
    table.on("ok", [this] { save(); });
    table.on("reback", [this] { leave(); });
    table.on("all", [this](int value) { setAllFlags(value != MyPushButton::Released); });
    for (std::size_t i = 0; i < m_flagButtons.size(); ++i)
        table.on(kFlagButtons[i], [this, how = kFlags[i]] { toggleFlag(how); });
    table.on("bind", [this] { runLinkage(); });
    table.on("cancle", [this] { deleteZone(); });
    // Paging shows the new page's first zone without saving the one shown.
    table.onPaging(m_slots.pager(), [] { return LastZonePage; }, [this] { drawZonePage(); });
    // The camera buttons change the zone's camera; "left"/"right" turn their
    // page and let the running camera go, keeping the zone's camera.
    table.onMatch([this](const QString &name, int value) { return clickCamera(name, value); });
    m_camera.registerCommands(table, "left", "right");
    table.onMatch([this](const QString &name, int) {
        const std::optional<int> slot = m_slots.slotNamed(name);
        if (slot)
            pickZone(*slot);
        return slot.has_value();
    });
}

// ---- zones --------------------------------------------------------------------------

int CAlarmSet::restingPicture(const MyPushButton *button)
{
    return button->IsEnable() ? MyPushButton::NormalPicture : MyPushButton::DisabledPicture;
}

void CAlarmSet::drawZonePage()
{
    m_slots.clearSelection();
    // The word over the number takes a smaller size where it would not fit.
    const QString word = tr("Defence");
    const QFont font = home::ui::Fonts::fittingWidth(home::ui::Fonts::buttonAtAppSize(), word,
                                                     kZoneWidth - kZoneTextMargin);
    const home::Mirror *mirror = m_link ? &m_link->mirror() : nullptr;
    for (int slot = 0; slot < m_slots.count(); ++slot) {
        const int zone = m_slots.indexOf(slot);
        if (zone >= ZoneCount) {
            m_slots.hideSlot(slot);
            continue;
        }
        m_slots.showItem(slot, zone, word + QLatin1Char('\n') + QString::number(zone + 1));
        m_slots.button(slot)->setFont(font);
        // A zone the table lacks can still be selected, and is made by saving it.
        m_slots.button(slot)->SetEnable(mirror && mirror->zones.find(zone));
    }
    m_slots.select(0);
    loadZone(m_slots.indexOf(0));
}

void CAlarmSet::loadZone(int zoneId)
{
    m_zoneId = zoneId;
    const home::Zone *stored = m_link ? m_link->mirror().zones.find(zoneId) : nullptr;
    m_zone = stored ? *stored : newZone(zoneId);
    m_changed = false;

    m_loadedName = m_zone.name();
    m_loadedType = m_zone.deviceType();
    m_loadedClass = static_cast<int>(m_zone.zoneClass());
    m_nameEdit->setText(m_loadedName);
    {
        const QSignalBlocker quiet(m_deviceTypes);
        m_deviceTypes->setCurrentIndex(m_loadedType < m_deviceTypes->count() ? m_loadedType : -1);
    }
    {
        const QSignalBlocker quiet(m_classes);
        m_classes->setCurrentIndex(m_loadedClass < m_classes->count() ? m_loadedClass : -1);
    }
    m_code->setText(m_zone.wirelessCode() == 0
                        ? QString()
                        : QStringLiteral("%1").arg(static_cast<std::uint32_t>(m_zone.wirelessCode()), 6, 16,
                                                   QLatin1Char('0')));
    showFlags();
    // The zone's camera plays; a camera that is no IP camera of the home
    // (any more) is not chosen, and the one playing stops.
    m_camera.choose(m_zone.cameraKey());
}

void CAlarmSet::pickZone(int slot)
{
    save();
    MyPushButton *picked = m_slots.button(slot);
    if (slot == m_slots.selected()) {
        // A toggle pressed again reports "off": the selection stays.
        picked->SetImageIndex(kSelectedPicture);
        return;
    }
    MyPushButton *previous = m_slots.selected() == home::ui::SlotPage::kNone ? nullptr : m_slots.button(m_slots.selected());
    m_slots.select(slot);
    if (previous)
        previous->SetImageIndex(restingPicture(previous));
    loadZone(m_slots.indexOf(slot));
}

int CAlarmSet::chosenIndex(const QComboBox *box, int fallback)
{
    return box->currentIndex() >= 0 ? box->currentIndex() : fallback;
}

void CAlarmSet::save()
{
    const QString name = m_nameEdit->text();
    const int type = chosenIndex(m_deviceTypes, m_zone.deviceType());
    const int zoneClass = chosenIndex(m_classes, static_cast<int>(m_zone.zoneClass()));
    const bool changed = m_changed || name != m_loadedName || type != m_loadedType || zoneClass != m_loadedClass;
    if (!changed || !m_link)
        return;
    // The name field keeps 39 bytes and its zero: a longer name is cut at a
    // character boundary. An untouched name keeps the bytes the server sent.
    if (name != m_loadedName)
        m_zone.setName(name);
    m_zone.setDeviceType(type);
    m_zone.setZoneClass(static_cast<home::ZoneClass>(zoneClass));
    home::SecurityCommands(*m_link).saveZone(m_zoneId, m_zone);
    confirmWhenAnswered(m_zoneId);

    m_changed = false;
    m_loadedName = m_zone.name();
    m_loadedType = type;
    m_loadedClass = zoneClass;
    if (m_slots.selected() != home::ui::SlotPage::kNone) {
        MyPushButton *button = m_slots.button(m_slots.selected());
        button->SetEnable(true);
        button->SetImageIndex(kSelectedPicture);
    }
}

void CAlarmSet::confirmWhenAnswered(int zoneId)
{
    // The server answers a saved zone with its news of the zone.
    const QString saved = tr("Zone saved");
    home::ui::AnswerNotice::forKey(this, m_link->house(), zoneId,
                                   {{&home::House::zoneAdded, saved}, {&home::House::zoneChanged, saved}},
                                   &home::House::zonesReset);
}

void CAlarmSet::leave()
{
    save();
    if (m_link)
        home::SecurityCommands(*m_link).endSetup();
    close();
}

void CAlarmSet::deleteZone()
{
    // The button changes when the server confirms the deletion (ZoneDeleted).
    if (m_link)
        home::SecurityCommands(*m_link).deleteZone(m_zoneId);
    // Edits not saved go with the zone: selecting another zone must not
    // bring it back.
    m_changed = false;
    m_loadedName = m_nameEdit->text();
    m_loadedType = chosenIndex(m_deviceTypes, m_zone.deviceType());
    m_loadedClass = chosenIndex(m_classes, static_cast<int>(m_zone.zoneClass()));
}

void CAlarmSet::ZoneDeleted(int zoneId)
{
    if (zoneId < 0 || zoneId >= ZoneCount)
        return;
    const int slot = zoneId - m_slots.pager().first();
    if (slot < 0 || slot >= m_slots.count())
        return;
    m_slots.button(slot)->SetEnable(false);
}

// ---- wireless code --------------------------------------------------------------------

void CAlarmSet::learnCode()
{
    m_code->clear();
    m_zone.setWirelessCode(0);
    if (!m_link)
        return;
    home::SecurityCommands(*m_link).learnZoneCode(m_zoneId);
    showCodePrompt(true);
}

void CAlarmSet::showCodePrompt(bool waiting)
{
    if (!waiting) {
        m_codePrompt->hide();
        return;
    }
    // Two short lines rather than a size too small to read in the field.
    const home::ui::Fonts::FittedText prompt = home::ui::Fonts::fittedName(
        home::ui::Fonts::buttonAtAppSize(), tr("Trigger the detector now"), m_codePrompt->size());
    m_codePrompt->setFont(prompt.font);
    m_codePrompt->setText(prompt.text);
    m_codePrompt->raise();
    m_codePrompt->show();
}

void CAlarmSet::LearnedCode(const QString &code)
{
    const QString text = code.trimmed();
    if (!kCodePattern.match(text).hasMatch())
        return;
    m_zone.setWirelessCode(static_cast<std::int32_t>(text.toUInt(nullptr, 16)));
    m_changed = true;
    m_code->setText(text);
}

// ---- notification -------------------------------------------------------------------

void CAlarmSet::showFlags()
{
    bool all = true;
    for (std::size_t i = 0; i < m_flagButtons.size(); ++i) {
        const bool on = m_zone.notifies(kFlags[i]);
        m_flagButtons[i]->SetImageIndex(on ? kSelectedPicture : MyPushButton::NormalPicture);
        all = all && on;
    }
    m_all->SetImageIndex(all ? kSelectedPicture : MyPushButton::NormalPicture);
}

void CAlarmSet::toggleFlag(home::ZoneNotification how)
{
    m_zone.setNotifies(how, !m_zone.notifies(how));
    m_changed = true;
    showFlags();
}

void CAlarmSet::setAllFlags(bool on)
{
    m_changed = true;
    for (home::ZoneNotification how : kFlags)
        m_zone.setNotifies(how, on);
    showFlags();
}

// ---- linkage and camera ---------------------------------------------------------------

void CAlarmSet::runLinkage()
{
    if (!m_link)
        return;
    if (home::ui::openModal<CAlarmBind>(this, *m_link, m_zone) == CAlarmBind::Changed)
        m_changed = true;
}

bool CAlarmSet::clickCamera(const QString &name, int value)
{
    // Only buttons that carry a camera of the page shown change the zone.
    if (!name.startsWith(QLatin1String(kCameraPrefix)) || !m_camera.buttons().slotOfName(name))
        return false;
    m_camera.click(name, value);
    m_changed = true;
    m_zone.setCameraKey(m_camera.chosenKey());
    return true;
}
