/*
 * Stages the arming window and the wireless remotes window over an invented zone table. Each scene
 * loads the language, writes zones into the shared client's mirror and then constructs the window
 * on top of them. Scenes that need a changed page, box or selection go on to send the finished
 * window mouse events, as a user's clicks would. armingShots() wraps the scenes in named entries,
 * one for each arming state and variant.
 */
#include "ArmingShots.h"

#include "SampleHouse.h"

#include "MyPushButton.h"
#include "link/Client.h"
#include "security/AlarmMa.h"
#include "security/ControlSet.h"
#include "wire/Messages.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace winshot {

namespace {

// Filled by position from brace lists, so the field order must stay. The code comes last with a
// default so that wired zones can leave it out.
struct SampleZone
{
    int id;
    const char *name;
    int zoneClass; // 0 indoor, 1 outdoor, 2 permanent, 3 disabled
    bool armed;
    std::int32_t code = 0;
};

// Record fields not named here stay zero. An id already in the mirror is replaced, so two entries
// with one id would leave the later one.
void addSampleZones(std::initializer_list<SampleZone> zones)
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const SampleZone &z : zones) {
        wire::ZoneRecord record{};
        wire::writeText(record.name, QString::fromLatin1(z.name));
        record.zoneClass = z.zoneClass;
        record.armed = z.armed ? 1 : 0;
        record.wirelessCode = z.code;
        mirror.zones.insertOrReplace(z.id, record);
    }
}

// The demo house's zones, and two more on the second page.
void fillSampleZones()
{
    // Ids are table positions, and missing ones leave gaps. The second page starts at 16, so 17
    // and 20 fall on its rows 1 and 4; armingSecondPage() counts on 17 being there and switched
    // off.
    addSampleZones({
        {0, "Front door", 1, true},      {1, "Back door", 1, true},      {2, "Garden beam", 1, true},
        {3, "Garage window", 1, true},   {4, "Hall motion", 0, false},   {5, "Living motion", 0, false},
        {6, "Kitchen smoke", 2, true},   {7, "Kitchen gas", 2, true},    {8, "Panic button", 2, true},
        {9, "Bedroom window", 0, false}, {10, "Safe", 0, true},          {11, "Attic grating", 3, false},
        {12, "Cellar door", 3, false},   {13, "Balcony door", 1, true},  {17, "Shed door", 1, false},
        {20, "Pool gate", 1, true},
    });
}

// Gives both groups the same state, set before the window is constructed. Its result is always a
// CAlarmMa, which armingSecondPage() relies on for its static_cast.
MyWidget *armingWindow(MyWidget *opener, int state)
{
    loadProgramLanguage();
    fillSampleZones();
    home::Mirror &mirror = CClient::Instance()->mirror();
    mirror.indoorArmState = static_cast<std::uint8_t>(state);
    mirror.outdoorArmState = static_cast<std::uint8_t>(state);
    return new CAlarmMa(opener, *CClient::Instance());
}

// Sends press and release to the middle of the button. sendEvent() delivers at once, so whatever
// the click sets off directly is done when this returns, and the next click meets the new page.
// The release reports no button as held, as Qt does when the last one goes up.
void click(MyPushButton *button)
{
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

MyWidget *armingSecondPage(MyWidget *opener)
{
    auto *window = static_cast<CAlarmMa *>(armingWindow(opener, 1));
    if (auto *next = window->findChild<MyPushButton *>(QStringLiteral("rightpage")))
        click(next);
    // Zone 17 (row 1 of the second page) switched on.
    click(window->onBox(1));
    return window;
}

MyWidget *remotesWindow(MyWidget *opener)
{
    loadProgramLanguage();
    // Each remote takes eight ids from 7000 on: remote 2 starts at 7008, remote 3 at 7016, and
    // duress is the fourth, 7003 and 7011. Codes are signed 32-bit values; in this brace list a
    // constant above 0x7fffffff would not compile. Zone 7011 is in the table with code 0.
    addSampleZones({
        {7000, "Remote 1 arm", 0, false, 0xe00001},    {7001, "Remote 1 disarm", 0, false, 0xe00002},
        {7002, "Remote 1 all off", 0, false, 0xe00003}, {7003, "Remote 1 duress", 0, false, 0xe00004},
        {7004, "Remote 1 arm", 0, false, 0x3a7f1c},     {7005, "Remote 1 disarm", 0, false, 0x3a7f1d},
        {7008, "Remote 2 arm", 0, false, 0xe00011},     {7009, "Remote 2 disarm", 0, false, 0xe00012},
        {7011, "Remote 2 duress", 0, false, 0},         {7016, "Remote 3 arm", 0, false, 0x51c0ffee},
    });
    auto *window = new CControlSet(opener, *CClient::Instance());
    // The second button of the second fob selected.
    const QPointF at = QRectF(CControlSet::cellRect(9)).center();
    // Cell 9 is 8 + 1, the second of remote 2, id 7009. The cells are areas of the window, so the
    // press goes to the window itself. The point serves as global position too, and no release
    // follows.
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    return window;
}

} // namespace

const QList<WindowEntry> &armingShots()
{
    static const QList<WindowEntry> entries = [] {
        QList<WindowEntry> list = {
            {QStringLiteral("alarmma"), QStringLiteral("arming window, both groups in state 0"),
             [](MyWidget *opener, const ShotRequest &) { return armingWindow(opener, 0); }},
        };
        // State 0 has its entry above under the plain name. The lambda copies the state, because
        // the loop variable is gone by the time the entry is run.
        for (int state = 1; state <= 4; ++state) {
            list.append({QStringLiteral("alarmma-state%1").arg(state),
                         QStringLiteral("arming window, both groups in state %1").arg(state),
                         [state](MyWidget *opener, const ShotRequest &) { return armingWindow(opener, state); }});
        }
        list.append({QStringLiteral("alarmma-page2"), QStringLiteral("arming window, second page, a box changed"),
                     [](MyWidget *opener, const ShotRequest &) { return armingSecondPage(opener); }});
        list.append({QStringLiteral("controlset"), QStringLiteral("wireless remotes, some codes, one cell selected"),
                     [](MyWidget *opener, const ShotRequest &) { return remotesWindow(opener); }});
        return list;
    }();
    return entries;
}

} // namespace winshot
