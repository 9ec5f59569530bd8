/*
 * Builds the timer menu and one timer editor for each category. The editors share `timerEditor`,
 * which fills the mirror with rooms, devices, scenes and timers, constructs the window and then
 * clicks into it, so the picture shows a cell in use. The menu needs the language alone and gets
 * no sample data. The table at the end ties window names to these makers.
 */
#include "TimerShots.h"

#include "SampleHouse.h"

#include "home/AutoSet.h"
#include "home/SceneSet.h"
#include "home/TimeAuto.h"
#include "link/Client.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace winshot {

namespace {

// A timer with `times` in its first cells ("hhmm"), their actions ('1' on)
// and the weekdays, stored under `timerId`.
void addSampleTimer(int timerId, std::initializer_list<const char *> times, const char *actions, const char *weekdays)
{
    // An empty timer supplies the cells that get no time here, so a short list such as {"0615"}
    // still makes a complete record.
    wire::TimerRecord timer = CAutoSet::emptyTimer().wireRecord();
    int slot = 0;
    for (const char *time : times)
        wire::writeText(timer.times[slot++], QString::fromLatin1(time));
    // The n-th character belongs to the n-th time: with 0645, 1830, 2300 and "1100000", the first
    // two switch on and 2300 switches off.
    wire::writeText(timer.actions, QString::fromLatin1(actions));
    wire::writeText(timer.weekdays, QString::fromLatin1(weekdays));
    CClient::Instance()->mirror().storeTimer(timerId, timer);
}

// Rooms and devices with gaps (the chips of missing numbers are disabled),
// scenes, and a timer for the first target of each category.
void fillSampleHouse()
{
    addSampleRooms({"Living room", "Kitchen", "Bedroom"});
    // The third value is the room's position in the list above: "Kitchen light" has 1, which is
    // "Kitchen".
    addSampleDevices({{0, "Ceiling light", 0}, {1, "Floor lamp", 0}, {2, "Reading lamp", 0}, {4, "Kitchen light", 1},
                      {5, "Bedside lamp", 2}, {7, "Night light", 2}, {1000, "Living curtain", 0},
                      {1001, "Kitchen blind", 1}, {1003, "Bedroom curtain", 2}, {2000, "Coffee maker", 1},
                      {2001, "Television", 0}, {2002, "Bedroom AC", 2}});
    const char *const scenes[] = {"Welcome home", "Good night", "Movie time", "Away", "Dinner"};
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (int id = 0; id < 5; ++id) {
        wire::SceneRecord scene = CSceneSet::newScene().wireRecord();
        wire::writeText(scene.name, QString::fromLatin1(scenes[id]));
        mirror.scenes.insertOrReplace(id, scene);
    }
    // Timer ids step by 1000 as device keys do: 0, 1000 and 2000 are also the keys of the ceiling
    // light, the living curtain and the coffee maker.
    addSampleTimer(0, {"0645", "1830", "2300"}, "1100000", "1111100");
    addSampleTimer(1000, {"0700", "2130"}, "1000000", "1111111");
    addSampleTimer(2000, {"0615"}, "1000000", "1111100");
    // Cells keep the order given here, not clock order: on at 2330, then off at 0630.
    addSampleTimer(3000, {"2330", "0630"}, "1000000", "1111111");
    addSampleTimer(4000, {"1800", "2215"}, "1100000", "0000011");
}

MyWidget *timerEditor(MyWidget *opener, int category)
{
    loadProgramLanguage();
    fillSampleHouse();
    // The mirror has to be filled before this line, since the editor is constructed on the same
    // client.
    auto *editor = new CAutoSet(opener, *CClient::Instance(), category);
    // The second cell selected: its time on the hour and minute, its action lit.
    const QRect cell = CAutoSet::cellRect(1);
    // The rectangle is used in the editor's own coordinates, so the press goes to the editor
    // itself at the centre of cell 1, counted from 0.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()), QPointF(cell.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // `sendEvent` delivers at once and does not take ownership, so the event may live on the stack
    // and the click is handled before the window is returned.
    QCoreApplication::sendEvent(editor, &press);
    return editor;
}

} // namespace

const QList<WindowEntry> &timerShots()
{
    // Built on the first call and kept until the program ends; the makers stored in it run only
    // when a window is asked for.
    static const QList<WindowEntry> entries = {
        {QStringLiteral("timeauto"), QStringLiteral("timer menu"),
         [](MyWidget *opener, const ShotRequest &) {
             loadProgramLanguage();
             return static_cast<MyWidget *>(new CTimeAuto(opener, *CClient::Instance()));
         }},
        {QStringLiteral("autoset-light"), QStringLiteral("timer editor, lights (second cell selected)"),
         [](MyWidget *opener, const ShotRequest &) { return timerEditor(opener, CAutoSet::Lights); }},
        {QStringLiteral("autoset-curtain"), QStringLiteral("timer editor, curtains"),
         [](MyWidget *opener, const ShotRequest &) { return timerEditor(opener, CAutoSet::Curtains); }},
        {QStringLiteral("autoset-ele"), QStringLiteral("timer editor, appliances"),
         [](MyWidget *opener, const ShotRequest &) { return timerEditor(opener, CAutoSet::Appliances); }},
        {QStringLiteral("autoset-alarm"), QStringLiteral("timer editor, defence zones"),
         [](MyWidget *opener, const ShotRequest &) { return timerEditor(opener, CAutoSet::Zones); }},
        {QStringLiteral("autoset-scene"), QStringLiteral("timer editor, scenes"),
         [](MyWidget *opener, const ShotRequest &) { return timerEditor(opener, CAutoSet::Scenes); }},
    };
    return entries;
}

} // namespace winshot
