#include "ConfigShots.h"

#include "SampleHouse.h"

#include "config/AllSet.h"
#include "config/SysSet.h"
#include "link/Client.h"
#include "wire/Messages.h"

#include <QLineEdit>

namespace winshot {

MyWidget *settingsMenu(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    return new CSysSet(opener, *CClient::Instance());
}

MyWidget *systemSettings(MyWidget *opener, const ShotRequest &)
{
    loadProgramLanguage();
    CClient &link = *CClient::Instance();
    link.SetServerAddress(QStringLiteral("192.168.1.20"));
    link.SetUserName(QStringLiteral("admin"));
    link.SetPassword(QStringLiteral("admin123"));

    wire::SystemSettings settings = wire::makeMessage<wire::SystemSettings>();
    settings.preAlarmTime = 30;
    settings.repeatAlarmTime = 60;
    settings.outdoorAlarmDelay = 20;
    settings.indoorAlarmDelay = 40;
    link.systemSettings().store(settings);
    link.SetLockScreen(true, 300);

    for (int zone = 0; zone < 10; ++zone) {
        wire::ZoneRecord record{};
        record.armed = 1;
        link.mirror().zones.insertOrReplace(zone, record);
    }
    auto *window = new CAllSet(opener, link);
    window->ShowServerVersion(QStringLiteral("Zemra home server 2.3"));
    window->FlashZone(2);
    window->FlashZone(5);
    return window;
}

} // namespace winshot
