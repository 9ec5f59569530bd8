#include "Controler.h"

#include "CodeButtons.h"
#include "Controls.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "commands/HomeControl.h"
#include "link/Client.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

using home::ui::RoundPad;

namespace {

constexpr char kObjectName[] = "controler";

// The pad pictures are drawn 209 pixels wide: the centre key within 45, the
// ring from 65 to 109, and a release counts within 100 of the centre.
constexpr int kPadDesignWidth = 209;
constexpr RoundPad::Radii kPadRadii{.centre = 45, .ringInner = 65, .ringOuter = 109};
constexpr int kReleaseRadius = 100;

// Pad rectangles (inclusive edges) by kind.
const QRect kLargePad(QPoint(58, 83), QPoint(266, 291));  // DVD player, audio set: keys above the pad
const QRect kGridPad(QPoint(50, 100), QPoint(229, 279));  // television, air conditioner: keys around it
const QRect kPlainPad(QPoint(58, 65), QPoint(237, 244));  // every other kind

// The key row above the pad ends this far above it.
constexpr int kRowGap = 11;
constexpr int kKeySpacing = 4;
// The grid's colour or function keys sit in a row of their own.
constexpr int kGridBottomRowY = 280;
constexpr int kGridLeft = 5;

// The picture of each pad state; %1 is the kind's prefix.
struct PadPicture
{
    int state;
    const char *pattern;
};
constexpr PadPicture kPadPictures[] = {
    {CControler::Idle, "%1Normal.png"},          {CControler::Up, "%1up.png"},
    {CControler::Down, "%1down.png"},            {CControler::Left, "%1left.png"},
    {CControler::Right, "%1right.png"},          {CControler::Centre, "%1mid.png"},
    {CControler::IdleAlternate, "%1Normal1.png"}, {CControler::CentreAlternate, "%1mid1.png"},
};

QString picturePrefix(int kind)
{
    switch (kind) {
    case CControler::Television: return QStringLiteral("tv");
    case CControler::AirConditioner: return QStringLiteral("kt");
    case CControler::DvdPlayer: return QStringLiteral("dvd");
    case CControler::Projector: return QStringLiteral("tyy");
    case CControler::ProjectionScreen: return QStringLiteral("tym");
    case CControler::AudioSet: return QStringLiteral("sound");
    case CControler::Curtain: return QStringLiteral("cl");
    default: return QStringLiteral("control");
    }
}

// Row keys of the DVD player and the audio set: normal and pressed picture.
constexpr const char *kDvdKeys[][2] = {
    {"dvdsd.png", "dvdsd2.png"}, {"dvdtz.png", "dvdtz2.png"}, {"dvdzt.png", "dvdzt2.png"},
    {"dvdzm.png", "dvdzm2.png"}, {"dvdc.png", "dvdc2.png"},
};
constexpr const char *kAudioKeys[][2] = {
    {"dvdbd.png", "dvdbd2.png"}, {"dvddvd.png", "dvddvd2.png"},
    {"dvdsat.png", "dvdsat2.png"}, {"dvdgame.png", "dvdgame2.png"},
};
constexpr const char *kTelevisionColourKeys[3] = {"rc_tv_red.png", "rc_tv_green.png", "rc_tv_blue.png"};

// The key number a pad state sends. The alternate centre look is still the
// centre key; the alternate idle look, left by a press off the zones, is no
// key, as the plain idle look is.
int keyOfState(int state)
{
    switch (state) {
    case CControler::CentreAlternate: return CControler::Centre;
    case CControler::IdleAlternate: return CControler::NoKey;
    default: return state;
    }
}

} // namespace

CControler::CControler(QWidget *parent, CClient &link)
    : MyWidget(parent, QLatin1String(kObjectName))
    , m_link(&link)
    , m_pad(kPadDesignWidth, kPadRadii)
{
    LoadSkin(QStringLiteral("skin/dvd.xml"));
    SetTexts({
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kOnBright},
    });
    for (int j = 0; j < KeyButtonCount; ++j) {
        const QString name = QStringLiteral("control%1").arg(j + FirstButtonKey);
        MyPushButton *key = findChild<MyPushButton *>(name);
        if (!key) {
            key = home::ui::controlOrStandIn<MyPushButton>(this, name);
            home::ui::setFollowsClicks(key, this, true);
        }
        m_keys[j] = key;
    }
    registerCommands();
    setWindowFlags(Qt::Widget | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    setGeometry(PanelPlace);
    hide();
}

void CControler::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] {
        hide();
        emit returned();
    });
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("control"), Qt::CaseInsensitive))
            return false;
        bool ok = false;
        const int key = QString(name).remove(QLatin1String("control"), Qt::CaseInsensitive).toInt(&ok);
        // A key name without a number sends nothing.
        if (ok)
            sendKey(key);
        return true;
    });
}

QString CControler::padPicture(int state) const
{
    for (const PadPicture &p : kPadPictures)
        if (p.state == state)
            return home::ui::picture(QLatin1String(p.pattern).arg(picturePrefix(m_kind)));
    return {};
}

void CControler::loadPadPictures()
{
    m_pad.clearPictures();
    for (const PadPicture &p : kPadPictures)
        m_pad.setPicture(p.state, padPicture(p.state));
}

void CControler::SetDevice(int deviceKey, int kind)
{
    m_deviceKey = deviceKey;
    m_kind = kind;
    switch (kind) {
    case DvdPlayer:
        m_pad.setRect(kLargePad);
        layOutKeyRow(int(std::size(kDvdKeys)), 2.5, kDvdKeys, true);
        break;
    case AudioSet:
        m_pad.setRect(kLargePad);
        layOutKeyRow(int(std::size(kAudioKeys)), 2.0, kAudioKeys, false);
        break;
    case Television:
        m_pad.setRect(kGridPad);
        layOutKeyGrid(QStringLiteral("rc_tc_%1.png"), 0, kTelevisionColourKeys);
        break;
    case AirConditioner:
        m_pad.setRect(kGridPad);
        layOutKeyGrid(QStringLiteral("rc_air_%1.png"), 6, nullptr);
        break;
    default:
        m_pad.setRect(kPlainPad);
        for (MyPushButton *key : m_keys)
            key->hide();
        break;
    }
    loadPadPictures();
    m_padState = Idle;
    update();
}

void CControler::layOutKeyRow(int count, double firstOffset, const char *const pictures[][2], bool truncate)
{
    const QRect first = m_keys[0]->geometry();
    const int w = first.width();
    const int h = first.height();
    const int top = m_pad.rect().top() - (h - 1) - kRowGap;
    const int centre = m_pad.centre().x();
    for (int i = 0; i < KeyButtonCount; ++i) {
        MyPushButton *key = m_keys[i];
        if (i >= count) {
            key->hide();
            continue;
        }
        // The DVD row is centred on a half key; the audio row on a whole one.
        const double offset = (i - firstOffset) * (w + kKeySpacing) + centre;
        const int x = truncate ? int(std::trunc(offset)) : int(offset);
        // Pictures first: a key's first picture places it at the origin.
        key->SetImage(MyPushButton::NormalPicture, home::ui::picture(QLatin1String(pictures[i][0])));
        key->SetImage(MyPushButton::PressedPicture, home::ui::picture(QLatin1String(pictures[i][1])));
        key->move(x, top);
        key->show();
    }
}

void CControler::layOutKeyGrid(const QString &pictureFormat, int firstPicture, const char *const colourKeys[3])
{
    constexpr int kDigitKeys = 10;
    constexpr int kRowKeys = 3;
    constexpr int kPerRow = 5;
    const QRect first = m_keys[0]->geometry();
    const int w = first.width();
    const int h = first.height();
    for (int j = 0; j < kDigitKeys + kRowKeys; ++j) {
        MyPushButton *key = m_keys[j];
        // Television digits 0..9 then the colour keys; air conditioner keys
        // numbered on from its first picture. Pictures first: a key's first
        // picture places it at the origin.
        const QString file = colourKeys && j >= kDigitKeys ? QLatin1String(colourKeys[j - kDigitKeys])
                                                            : pictureFormat.arg(firstPicture + j);
        key->SetImage(MyPushButton::NormalPicture, home::ui::picture(file));
        key->SetImage(MyPushButton::PressedPicture, home::ui::picture(file));
        if (j < kDigitKeys) {
            key->move(kGridLeft + (j % kPerRow) * (w + kKeySpacing), (j / kPerRow) * h);
        } else {
            const int k = j - kDigitKeys;
            key->move((w + kKeySpacing) + k * (w + kKeySpacing), kGridBottomRowY);
        }
        key->show();
    }
}

void CControler::mousePressEvent(QMouseEvent *event)
{
    m_swallowRelease = false;
    const RoundPad::Hit hit = m_pad.hitAt(event->position().toPoint());
    switch (hit.zone) {
    case RoundPad::Zone::Centre:
        m_padState = m_padState != Idle ? CentreAlternate : Centre;
        break;
    case RoundPad::Zone::Ring:
        // The projection screen only goes up and down: a press on a side,
        // and its release, do nothing at all.
        if (m_kind == ProjectionScreen && (hit.direction == RoundPad::Left || hit.direction == RoundPad::Right)) {
            m_swallowRelease = true;
            return;
        }
        m_padState = hit.direction;
        break;
    case RoundPad::Zone::DeadBand:
        return;
    }
    update();
}

void CControler::mouseReleaseEvent(QMouseEvent *event)
{
    // A release off the pad sends nothing; the pressed look stays until the
    // next release on the pad.
    if (!m_pad.isWithin(event->position().toPoint(), kReleaseRadius))
        return;
    if (std::exchange(m_swallowRelease, false))
        return;
    const bool alternates = m_kind == DvdPlayer || m_kind == Curtain;
    if (alternates && m_padState == Centre) {
        sendKey(Centre);
        m_padState = IdleAlternate;
    } else {
        sendKey(keyOfState(m_padState));
        m_padState = Idle;
    }
    update();
}

void CControler::paintEvent(QPaintEvent *event)
{
    MyWidget::paintEvent(event);
    QPainter painter(this);
    m_pad.paint(painter, m_padState);
}

void CControler::sendKey(int key)
{
    if (m_link)
        home::HomeControl(*m_link).pressRemoteKey(m_deviceKey, key);
}
