/*
 * Builds alarm picture and clip names from a time text and a zone, and reads zone and picture
 * number back out of a picture name. Every name built starts from alarmTimeDigits, whose empty
 * result marks a malformed time and makes the callers return empty too. The builder and the parser
 * share one layout, so a change to either must be matched in the other.
 */
#include "link/AlarmSnapshots.h"

#include "link/PictureName.h"

#include <QRegularExpression>

namespace home {

namespace {

const QRegularExpression &alarmTimeForm()
{
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})$"));
    return form;
}

} // namespace

QString alarmTimeDigits(const QString &alarmTime)
{
    const QRegularExpressionMatch match = alarmTimeForm().match(alarmTime);
    if (!match.hasMatch())
        return {};
    QString digits;
    // Group 0 would be the whole match with its separators, so joining starts at 1; the six groups
    // give 14 digits.
    for (int part = 1; part <= 6; ++part)
        digits += match.captured(part);
    return digits;
}

QString alarmDate(const QString &alarmTime)
{
    if (alarmTimeDigits(alarmTime).isEmpty())
        return {};
    return alarmTime.left(10);
}

QString alarmSnapshotFileName(const QString &alarmTime, int zone, int n)
{
    const QString digits = alarmTimeDigits(alarmTime);
    if (digits.isEmpty() || !isAlarmZone(zone) || n < 0 || n >= kSnapshotsPerAlarm)
        return {};
    // Padding to two digits matters, because parseSnapshotName reads exactly two characters before
    // the underscore: zone 5 is written as 05.
    return QLatin1Char('p') + digits + QStringLiteral("%1").arg(zone, 2, 10, QLatin1Char('0')) + QLatin1Char('_')
           + QString::number(n) + QStringLiteral(".jpg");
}

QString alarmClipFileName(const QString &alarmTime, int zone)
{
    const QString digits = alarmTimeDigits(alarmTime);
    if (digits.isEmpty() || !isAlarmZone(zone))
        return {};
    return QLatin1Char('p') + digits + QStringLiteral("%1").arg(zone, 2, 10, QLatin1Char('0')) + QStringLiteral(".mp4");
}

QString alarmSnapshotFolder(int localServerFlag)
{
    return QString::fromLatin1(localServerFlag != 0 ? kServerPictureFolder : kDownloadedPictureFolder);
}

std::optional<SnapshotId> parseSnapshotName(const QString &relativePath)
{
    const QString file = confinedPictureFileName(relativePath);
    const qsizetype underscore = file.indexOf(QLatin1Char('_'));
    // A missing underscore gives -1 and fails here too, as does an empty file name. In
    // p2014062712345605_2.jpg the underscore is at 17, so the zone is read from 15 and 16 and the
    // picture from 18.
    if (underscore < 2 || underscore + 1 >= file.size())
        return std::nullopt;
    bool zoneOk = false;
    const int zone = file.mid(underscore - 2, 2).toInt(&zoneOk);
    const QChar picture = file.at(underscore + 1);
    // The upper bound '3' is kSnapshotsPerAlarm minus one and must change along with it.
    if (!zoneOk || !isAlarmZone(zone) || picture < QLatin1Char('0') || picture > QLatin1Char('3'))
        return std::nullopt;
    return SnapshotId{zone, picture.digitValue()};
}

} // namespace home
