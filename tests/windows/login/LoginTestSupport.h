#pragma once
// A temporary program folder for the login windows: the working directory is
// a fresh folder whose skin/, image/ and language/ are those of the built
// program folder, so set.txt writes stay in the test's own folder. The link
// is made for the test (no fixed ports) and ended after it.
#include "WindowDriver.h"

#include "link/Client.h"
#include "secret/KeyFileStore.h"
#include "secret/SecretBox.h"

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class MyPushButton;
class QWidget;

namespace logintest {

class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The link, made with `serverPort` as the default server port.
    CClient *makeLink(quint16 serverPort = 1);
    // The link made, or one made now with the defaults.
    CClient &link() { return m_link ? *m_link : *makeLink(); }

    QString settingsPath() const { return m_folder.filePath(QStringLiteral("set.txt")); }
    // Raw access to set.txt, as the file holds it.
    QVariant stored(const QString &key) const;
    bool storedKeyExists(const QString &key) const;
    void store(const QString &key, const QVariant &value);
    QByteArray settingsText() const;

    const home::PasswordProtector &protector() const { return *m_protector; }

private:
    QTemporaryDir m_folder;
    QString m_previousDirectory;
    std::unique_ptr<home::SecretBox> m_protector;
    CClient *m_link = nullptr;
};

using windowtest::button;
using windowtest::click;

} // namespace logintest
