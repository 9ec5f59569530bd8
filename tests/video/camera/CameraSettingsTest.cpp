// The camera defaults come from group "camera" of the settings file.
#include "CameraSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CameraSettings, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    // Nothing has written to the fresh directory, so this path names no file and every value
    // checked below is a fallback.
    const lcipc::CameraSettings settings = lcipc::CameraSettings::Load(dir.filePath("set.txt"));
    EXPECT_EQ(settings.user, QStringLiteral("730412"));
    EXPECT_EQ(settings.password, QStringLiteral("730412"));
    EXPECT_EQ(settings.ftpUser, QStringLiteral("emVtcmE"));
    // The entry is derived from ftpUser: the value in double quotes after ft_username=, as bytes.
    EXPECT_EQ(settings.ExpectedFtpUserEntry(), QByteArray("ft_username=\"emVtcmE\""));
}

TEST(CameraSettings, ValuesComeFromTheCameraGroup)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("set.txt");
    {
        // The inner scope matters: QSettings writes pending values out when destroyed, so the file
        // is on disk before Load reads it.
        QSettings file(path, QSettings::IniFormat);
        file.setValue("camera/user", "viewer");
        file.setValue("camera/password", "pw");
        file.setValue("camera/ftpuser", "QWxpY2U");
        // Without a slash the key falls outside [camera]; a Load that ignored the group could pick
        // it up and fail the user check.
        file.setValue("user", "not-this-one"); // outside the group
    }
    const lcipc::CameraSettings settings = lcipc::CameraSettings::Load(path);
    EXPECT_EQ(settings.user, QStringLiteral("viewer"));
    EXPECT_EQ(settings.password, QStringLiteral("pw"));
    EXPECT_EQ(settings.ExpectedFtpUserEntry(), QByteArray("ft_username=\"QWxpY2U\""));
}

} // namespace
