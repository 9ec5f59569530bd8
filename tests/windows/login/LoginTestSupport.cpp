/*
 * Gives each login test a temporary working directory and a link whose configuration points at the
 * settings file in it. SetUp() prepares the folder and the protector, and makeLink() creates the
 * link when a test needs one. TearDown() ends the link before the folder goes. The store and read
 * helpers open that same settings file directly.
 */
#include "LoginTestSupport.h"

#include "MyPushButton.h"

#include <QFile>
#include <QTest>

namespace logintest {

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
    for (const char *sub : {"skin", "image", "language"}) {
        const QString name = QLatin1String(sub);
        ASSERT_TRUE(QFile::link(program.filePath(name), m_folder.filePath(name))) << sub;
    }
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    m_protector = std::make_unique<home::SecretBox>(
        std::make_unique<home::KeyFileStore>(m_folder.filePath(QStringLiteral("key"))));
}

void ProgramFolderTest::TearDown()
{
    // The link goes first, while its settings folder still exists. Leaving the folder lets
    // m_folder delete it later, since Windows keeps a process's current directory from being
    // removed.
    CClient::DestroyInstance();
    m_link = nullptr;
    QDir::setCurrent(m_previousDirectory);
}

CClient *ProgramFolderTest::makeLink(quint16 serverPort)
{
    home::LinkConfig config;
    config.reconnectIntervalMs = 100;
    config.defaultServerPort = serverPort;
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    config.replyUdpPort = 9; // discard; nothing listens for the test
    config.settingsPath = settingsPath();
    config.programDirectory = m_folder.path();
    config.localServerFlag = [] { return 0; };
    CClient::SetInstanceConfig(config);
    m_link = CClient::Instance();
    return m_link;
}

QVariant ProgramFolderTest::stored(const QString &key) const
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key);
}

bool ProgramFolderTest::storedKeyExists(const QString &key) const
{
    return QSettings(settingsPath(), QSettings::IniFormat).contains(key);
}

void ProgramFolderTest::store(const QString &key, const QVariant &value)
{
    // The temporary QSettings writes its change out when it is destroyed at the end of this
    // statement.
    QSettings(settingsPath(), QSettings::IniFormat).setValue(key, value);
}

QByteArray ProgramFolderTest::settingsText() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace logintest
