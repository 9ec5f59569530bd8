#pragma once
// The configuration window tests: the shared window driver, run in a fresh
// folder that shares the program folder's skins, pictures and translations,
// so the settings file the windows write is the test's own.
#include "WindowDriver.h"

#include "secret/KeyFileStore.h"
#include "secret/SecretBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace configtest {

using namespace windowtest;

class ConfigWindowTest : public WindowDriver
{
protected:
    void SetUp() override
    {
        WindowDriver::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
        for (const char *sub : {"skin", "image", "language"}) {
            const QString name = QLatin1String(sub);
            ASSERT_TRUE(QFile::link(program.filePath(name), m_folder.filePath(name))) << sub;
        }
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
        protector = std::make_unique<home::SecretBox>(
            std::make_unique<home::KeyFileStore>(m_folder.filePath(QStringLiteral("key"))));
    }

    QString settingsPath() const { return m_folder.filePath(QStringLiteral("set.txt")); }
    QVariant stored(const QString &key) const { return QSettings(settingsPath(), QSettings::IniFormat).value(key); }
    bool isStored(const QString &key) const { return QSettings(settingsPath(), QSettings::IniFormat).contains(key); }
    void store(const QString &key, const QVariant &value)
    {
        QSettings(settingsPath(), QSettings::IniFormat).setValue(key, value);
    }

    std::unique_ptr<home::SecretBox> protector;

private:
    QTemporaryDir m_folder;
};

} // namespace configtest
