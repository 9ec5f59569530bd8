#pragma once
// The main window in a scratch program folder (its working directory, with the
// build's pictures and the home screen skin), its link configured for
// loopback with free ports and no sound, and helpers to connect that link to
// a scripted server and to read what it sent.
#include "TestCases.h"
#include "TableTranslator.h"
#include "QtPrinters.h"

#include "FakeServer.h"
#include "MessageBytes.h"

#include "link/Client.h"
#include "link/MediaPlayerPort.h"
#include "ProgramWindows.h"
#include "main/MainDlg.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace maintest {

using testcases::PrintTo;
using testcases::CaseName;
using testcases::TableTranslator;



class SilentPlayer : public home::MediaPlayerPort
{
public:
    void Control(int, int) override {}
    void Add(const QByteArray &) override {}
};


class ProgramFolder
{
public:
    // `mainSkin`: the text of ./skin/main.xml; empty: the program's own skin.
    explicit ProgramFolder(const QByteArray &mainSkin = {});
    ~ProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    void writeFile(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The main window on a link of its own. The window's tick timer is stopped:
// tests tick it by calling TimeUpdate().
class MainWindowTest : public ::testing::Test
{
protected:
    explicit MainWindowTest(const QByteArray &mainSkin = {});
    ~MainWindowTest() override;

    // Built on first use, so a test can prepare the folder first.
    CMainDlg &window();
    CClient &link() { return *CClient::Instance(); }

    // Connects the link to `server` and waits for its opening messages
    // (login, user table, heartbeat, connection opened).
    void connectTo(linktest::FakeServer &server);
    void tick(int times = 1);
    bool dispatch(const QByteArray &message);

    ProgramFolder folder;
    SilentPlayer player;

private:
    std::unique_ptr<home::ProgramWindows> m_program;
};

// A skin with the five buttons the main window needs, plus `extra` lines.
QByteArray minimalMainSkin(const QByteArray &extra);

} // namespace maintest
