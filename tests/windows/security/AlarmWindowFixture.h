/*
 * Fills the client's mirror with zones, cameras and type names, delivers alarm notices as server
 * messages, and reads buttons, labels and pixmaps back from the window. The mirror is written
 * directly, while raise goes through the link. Snapshot files must lie under the client's program
 * directory before the window is asked to show them.
 */
#pragma once
// The alarm window tests: the window made over the test's main window,
// following the house as in the program, and snapshots written where
// downloads land.
#include "WindowDriver.h"

#include "MessageBytes.h"
#include "security/AlarmShow.h"

#include <QDir>
#include <QImage>
#include <QLabel>

namespace alarmtest {

using namespace windowtest;
using wire::NoticeCode;


class AlarmWindowTest : public WindowDriver
{
protected:
    void SetUp() override
    {
        WindowDriver::SetUp();
        // The alarm window follows the house, whether or not it is on top.
        alarm = std::make_unique<CAlarmShow>(mainWindow.get(), client());
        mirror().zoneTypeNames = {QStringLiteral("Infrared sensor"), QStringLiteral("Smoke sensor"),
                                  QStringLiteral("Door magnetic")};
    }

    void TearDown() override
    {
        // The window was made with mainWindow and the client, so it goes before the base takes
        // those down.
        alarm.reset();
        WindowDriver::TearDown();
    }

    // An id already in the mirror is replaced. A camera name also gets a terminal record under
    // that same name.
    void addZone(int zone, const QString &name, int type = 0, const QString &camera = QString())
    {
        wire::ZoneRecord record{};
        wire::writeText(record.name, name);
        record.deviceType = type;
        wire::writeText(record.camera, camera);
        mirror().zones.insertOrReplace(zone, record);
        if (!camera.isEmpty()) {
            home::TerminalRecord terminal;
            terminal.kind = home::TerminalRecord::kIpCamera;
            terminal.port = 80;
            mirror().terminals.insertOrReplace(camera, terminal);
        }
    }

    void raise(int zone, const QString &time) { serverSends(linktest::notice(NoticeCode::AlarmRaised, zone, time)); }

    // Snapshot n of an alarm, in the downloads folder, in a colour of its own.
    QString writeSnapshot(const QString &time, int zone, int n, QColor colour)
    {
        const QString digits = QString(time).remove(QLatin1Char('-')).remove(QLatin1Char(':')).remove(QLatin1Char(' '));
        // Time 07:08:09, zone 3 and n 1 give clientalarm/p07080903_1.jpg.
        const QString relative =
            QStringLiteral("clientalarm/p%1%2_%3.jpg").arg(digits).arg(zone, 2, 10, QLatin1Char('0')).arg(n);
        QDir(client().programDirectory()).mkpath(QStringLiteral("clientalarm"));
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        // The path is joined without a separator, so programDirectory() has to end in one.
        EXPECT_TRUE(picture.save(client().programDirectory() + relative, "JPG"));
        return relative;
    }

    static QColor middleOf(const QLabel *label)
    {
        // A label without a picture gives an invalid colour, whose channels read 0 like black.
        const QImage image = label->pixmap().toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // JPEG does not keep colours exactly, hence the margin per channel.
    static bool near(QColor a, QColor b)
    {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    }

    QStringList zoneButtonTexts() const
    {
        QStringList texts;
        for (int slot = 0; slot < CAlarmShow::ZoneButtons; ++slot) {
            if (!alarm->zoneButton(slot)->isHidden())
                texts << alarm->zoneButton(slot)->Text();
        }
        return texts;
    }
    // The name must belong to an existing label, as the result is dereferenced unchecked.
    QString label(const char *name) const { return alarm->findChild<QLabel *>(QLatin1String(name))->text(); }

    std::unique_ptr<CAlarmShow> alarm;
};

} // namespace alarmtest
