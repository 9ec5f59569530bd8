/*
 * Holds the table that turns a window name into a function building that window. `windowCatalog`
 * joins the entries written here with the lists of the other shot groups, and `findWindow`
 * searches the result. Listing or searching builds no window: that happens when the caller runs an
 * entry's `make`, which fills in whatever sample data the window needs and returns a new widget
 * for the caller to own. The makers defined here cover windows that need little preparation.
 */
#include "WindowCatalog.h"

#include "MyWidget.h"
#include "ArmingShots.h"
#include "AlarmShots.h"
#include "ConfigShots.h"
#include "HomeShots.h"
#include "LogShots.h"
#include "home/Ke.h"
#include "main/NoticeList.h"
#include "mirror/NoticeLog.h"
#include "MainShots.h"
#include "MusicShots.h"
#include "PhoneShots.h"
#include "TerminalShots.h"
#include "RecordShots.h"
#include "SceneShots.h"
#include "TimerShots.h"
#include "UserShots.h"
#include "SampleHouse.h"
#include "ZoneShots.h"
#include "link/Client.h"
#include "language/LanguageLoader.h"
#include "login/LoginDlg.h"
#include "login/LoginSet.h"
#include "login/Select.h"

namespace winshot {

namespace {

// Any skin file on the bare window base: backgrounds and controls exactly as
// the skin places them, without the texts a window's own code would set.
MyWidget *plainSkinnedWindow(MyWidget *, const ShotRequest &request)
{
    // The opener is ignored and the window has no parent, so whoever called `make` has to delete
    // it. The object name comes from the request and is set before the skin is loaded.
    auto *window = new MyWidget(nullptr, request.objectName);
    window->LoadSkin(request.skin);
    return window;
}

// The notice list with what a morning of the demo house tells.
MyWidget *noticeList(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    // Static because the list window is handed this log and is used after the function has
    // returned; a local log would be gone by then.
    static home::NoticeLog notices(CClient::Instance()->house());
    // The log outlives a single call, so the texts are added only while it is empty; a second shot
    // would otherwise show each notice twice.
    if (notices.notices().empty()) {
        for (const char *text : {"Indoor zones armed by admin", "Timer: Hall light switched on",
                                 "Zone 5 alarm ended", "Backup finished", "Phone numbers saved"})
            notices.add(QString::fromLatin1(text));
    }
    return new CNoticeList(opener, notices);
}

// The language dialog is a plain dialog; it is shot on a bare window at the
// size it has on screen.
MyWidget *languageDialog(MyWidget *, const ShotRequest &)
{
    home::LanguageLoader::load(); // as the sign-in window has before opening it
    // The holder is what the caller gets, shows and grabs; the dialog becomes its child below and
    // is deleted with it.
    auto *holder = new MyWidget(nullptr, QStringLiteral("select"));
    auto *dialog = new CSelect;
    // The size is read while the dialog is still a window of its own, and fixing it makes the
    // picture exactly as large as the dialog.
    holder->setFixedSize(dialog->size());
    // `Qt::Widget` takes away the dialog's window flag, so it is drawn inside the holder instead
    // of opening as a separate window. Without it, grabbing the holder would leave the dialog out.
    dialog->setParent(holder, Qt::Widget);
    dialog->move(0, 0);
    // `setParent` hides a widget, so it must be shown again explicitly; it then becomes visible
    // together with the holder.
    dialog->show();
    return holder;
}

} // namespace

const QList<WindowEntry> &windowCatalog()
{
    // Joined once, on the first call, and never changed afterwards, which keeps the entry pointers
    // given out by `findWindow` valid for the rest of the run.
    static const QList<WindowEntry> entries = QList<WindowEntry>{
        {QStringLiteral("skin"), QStringLiteral("the window base with --skin loaded"),
         plainSkinnedWindow},
        {QStringLiteral("maindlg"), QStringLiteral("home screen, both groups disarmed"), mainWindowDisarmed},
        {QStringLiteral("maindlg-armed"), QStringLiteral("home screen, indoor armed"), mainWindowArmedIndoor},
        {QStringLiteral("maindlg-states"), QStringLiteral("home screen, arming states 2 and 4"), mainWindowSecondStates},
        {QStringLiteral("lockscreen"), QStringLiteral("home screen under the lock screen"), mainWindowLocked},
        {QStringLiteral("scenema"), QStringLiteral("scene window"), sceneWindow},
        {QStringLiteral("sceneset"), QStringLiteral("scene editor"), sceneEditor},
        {QStringLiteral("devicecontrol"), QStringLiteral("room window, lights (two device pages)"), roomLights},
        {QStringLiteral("devicecontrol-curtains"), QStringLiteral("room window, curtains"), roomCurtains},
        {QStringLiteral("devicecontrol-appliances"), QStringLiteral("room window, appliances"), roomAppliances},
        {QStringLiteral("inc"), QStringLiteral("dimmer popup over the room window"), roomDimmer},
        {QStringLiteral("loginset"), QStringLiteral("sign-in window"),
         [](MyWidget *, const ShotRequest &) { return new CLoginSet(nullptr, *CClient::Instance()); }},
        {QStringLiteral("logindlg"), QStringLiteral("operator confirmation"),
         [](MyWidget *opener, const ShotRequest &) {
             // This maker does not go through `loadProgramLanguage`, so the texts are loaded here,
             // before the dialog is constructed.
             home::LanguageLoader::load(); // as start-up has before any window
             return new CLoginDlg(opener, *CClient::Instance());
         }},
        {QStringLiteral("select"), QStringLiteral("language dialog"), languageDialog},
        {QStringLiteral("sysset"), QStringLiteral("settings menu"), settingsMenu},
        {QStringLiteral("allset"), QStringLiteral("system settings with zones lit"), systemSettings},
        {QStringLiteral("roomset"), QStringLiteral("room list, seven rooms, the third selected"), roomList},
        {QStringLiteral("roomma"), QStringLiteral("room editor, the living room with its camera"), roomEditor},
        {QStringLiteral("deviceset-light"), QStringLiteral("device configuration, lights"), lightSettings},
        {QStringLiteral("deviceset-curtain"), QStringLiteral("device configuration, curtains"), curtainSettings},
        {QStringLiteral("deviceset-ele"), QStringLiteral("device configuration, appliances (a DVD player)"),
         applianceSettings},
        {QStringLiteral("ke"), QStringLiteral("information page"),
         [](MyWidget *opener, const ShotRequest &) { return new CKe(opener); }},
        {QStringLiteral("noticelist"), QStringLiteral("the server's last notices"), noticeList},
        // Windows with code of their own are added here.
    } + remotePadShots() + timerShots() + armingShots() + zoneShots() + alarmShots() + recordShots() + userShots()
        + musicShots() + logShots() + phoneShots() + terminalShots();
    return entries;
}

// Returns a pointer into the static table, so the caller must not delete it, or null when no entry
// has the name.
const WindowEntry *findWindow(const QString &name)
{
    for (const WindowEntry &entry : windowCatalog()) {
        // The whole name must match, but case does not matter: "MainDlg" finds "maindlg", while
        // "main" finds nothing. The first match wins, so a second entry with the same name would
        // never be reached.
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace winshot
