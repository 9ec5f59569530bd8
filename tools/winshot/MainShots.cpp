/*
 * Creates the home screen with chosen arm states written directly into the client's mirror. The
 * public functions differ in the two state numbers they pass to mainWindowIn, and one also locks
 * the screen.
 */
#include "MainShots.h"

#include "SampleHouse.h"
#include "link/Client.h"
#include "main/IdleGuard.h"
#include "main/MainDlg.h"

namespace winshot {

namespace {

MyWidget *mainWindowIn(int indoor, int outdoor)
{
    loadProgramLanguage();
    // No server: the link only needs a free datagram port beside a running client.
    home::LinkConfig config;
    config.pictureUdpPort = 0;
    CClient::SetInstanceConfig(config);
    CClient &link = *CClient::Instance();
    auto *window = new CMainDlg(link);
    home::Mirror &mirror = link.mirror();
    mirror.indoorArmState = static_cast<std::uint8_t>(indoor);
    mirror.outdoorArmState = static_cast<std::uint8_t>(outdoor);
    // The states reach the mirror after the window was constructed, so it has to be told to show
    // them.
    window->ShowArmState();
    return window;
}

} // namespace

MyWidget *mainWindowDisarmed(MyWidget *, const ShotRequest &)
{
    return mainWindowIn(3, 3);
}

MyWidget *mainWindowArmedIndoor(MyWidget *, const ShotRequest &)
{
    return mainWindowIn(1, 3);
}

MyWidget *mainWindowSecondStates(MyWidget *, const ShotRequest &)
{
    return mainWindowIn(2, 4);
}

MyWidget *mainWindowLocked(MyWidget *, const ShotRequest &)
{
    // The downcast holds because mainWindowIn creates a CMainDlg on every path.
    auto *window = static_cast<CMainDlg *>(mainWindowIn(1, 3));
    window->show();
    window->idleGuard().lockNow();
    return window;
}

} // namespace winshot
