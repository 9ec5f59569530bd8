// The terminals window with its real skin: the table it makes of the terminal
// table and of the server's later news, the type choice, what a picked row
// puts into the editor, what OK, Delete and Back send, the bad input it
// refuses, and a camera added here showing up in the camera view of the demo
// home server.
#include "ConfigWindowFixture.h"

#include "HomesimHarness.h"

#include "LocalServerFlag.h"
#include "clips/AlarmClips.h"
#include "config/SysDevice.h"
#include "settings/ClipSettings.h"
#include "video/RealPlay.h"
#include "wire/Records.h"

#include <QComboBox>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

using namespace configtest;

namespace {

using testcases::PrintTo;

// Terminal news in plain values, so whole tables can be written as brace lists. Login and mounting
// come last with defaults because only the cameras need to give them.
struct Terminal
{
    const char *key;
    int port;
    int kind;
    int status;
    const char *user = "";
    const char *password = "";
    bool reverse = false;
};

// The TerminalState the server sends about `t`.
QByteArray terminalNews(const Terminal &t)
{
    // The kind is cast without a check and has to be one the window knows: 0 is shown as the
    // wireless transceiver, 1 as the GSM server and 2 as the IP camera. A port of 0 is legal here
    // and turns the news into a removal.
    auto m = wire::makeTerminalState(QString::fromUtf8(t.key), static_cast<std::uint16_t>(t.port),
                                     static_cast<wire::TerminalKind>(t.kind), QString::fromUtf8(t.user),
                                     QString::fromUtf8(t.password), t.reverse);
    // The constructor function takes no status, so it is set on the finished message before the
    // bytes are made.
    m.status = static_cast<std::uint16_t>(t.status);
    return linktest::messageBytes(m);
}

// Looks the text up in the window's own translation context, so the expected cells and box texts
// agree with what the window shows in whatever language is loaded.
QString tr(const char *source)
{
    return CSysDevice::tr(source);
}

// A TerminalState as the server got it.
struct SentTerminal
{
    QString key;
    int port = 0;
    int kind = 0;
    int status = 0;
    QString user;
    QString password;
    int reverse = 0;

    // Compares every member, so an expected list also pins down what must stay empty, such as the
    // login of a terminal that is no camera.
    bool operator==(const SentTerminal &) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints the fields of a mismatch
    // instead of raw bytes.
    friend void PrintTo(const SentTerminal &t, std::ostream *os)
    {
        *os << "{" << t.key.toStdString() << " port " << t.port << " kind " << t.kind << " status " << t.status
            << " user " << t.user.toStdString() << " password " << t.password.toStdString() << " reverse "
            << t.reverse << "}";
    }
};

// The deletion the window sends for `key` of `kind`.
SentTerminal deletion(const char *key, int kind)
{
    return {QString::fromUtf8(key), 0, kind, wire::kTerminalStatusFromClient, {}, {}, 0};
}

// Shared ground for the tests below. A test usually connects if it looks at sent messages or drops
// the link, then loads terminals with serverHas(), then calls open(); the helpers that read or
// fill the window dereference it and so need open() first.
class TerminalWindow : public ConfigWindowTest
{
protected:
    void TearDown() override
    {
        // As a member the window would otherwise live until the fixture's destructor, which runs
        // after the base class has torn down.
        window.reset();
        ConfigWindowTest::TearDown();
    }

    // Sends one message per terminal, in the given order. Called before open() it prepares the
    // table the window starts from; called afterwards it is news for the open window.
    void serverHas(const std::vector<Terminal> &terminals)
    {
        for (const Terminal &t : terminals)
            serverSends(terminalNews(t));
    }

    CSysDevice &open()
    {
        // Assigning over a window that is still open destroys it only after the new one has been
        // made. Tests that need the old one gone first reset the pointer themselves.
        window = openWindow<CSysDevice>();
        return *window;
    }

    // The texts of every row, a row a list.
    QList<QStringList> rows() const
    {
        QList<QStringList> shown;
        QTableWidget *list = window->terminalList();
        for (int row = 0; row < list->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < list->columnCount(); ++col)
                cells << (list->item(row, col) ? list->item(row, col)->text() : QStringLiteral("<none>"));
            shown << cells;
        }
        return shown;
    }

    void pick(const char *key)
    {
        // Searches by terminal key and not by visible text, so "COM2:" can be picked although its
        // row reads as a local device.
        const int row = window->findRow(QString::fromUtf8(key));
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_GE(row, 0) << key;
        // Calls the window's click handler directly, with the table's name and the first column,
        // so no mouse event or visible row is needed.
        window->OnCellClicked(QStringLiteral("listdevice"), row, 0);
    }

    void fillEditor(int kind, const QString &address, const QString &port, const QString &user = {},
                    const QString &password = {})
    {
        // The type has to be set first: choosing another type writes that type's default port,
        // which would overwrite a port filled in earlier.
        window->typeCombo()->setCurrentIndex(kind);
        // These go in through setText(), which works on read-only fields too, so a login can be
        // placed even for a type that locks it.
        window->addressEdit()->setText(address);
        window->portEdit()->setText(port);
        window->userEdit()->setText(user);
        window->passwordEdit()->setText(password);
    }

    // What a box asked with: its icon and its buttons.
    struct BoxKind
    {
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool operator==(const BoxKind &) const = default;
    };
    static constexpr BoxKind kWarningWithOk{QMessageBox::Warning, QMessageBox::Ok};
    static constexpr BoxKind kInformationWithOk{QMessageBox::Information, QMessageBox::Ok};
    // Every box opened so far, in order.
    QList<BoxKind> boxKinds;

    // Clicks `command`; the texts of the boxes it opens are returned, each
    // answered with `answer`.
    QStringList clickAnswering(const char *command, QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        QStringList boxes;
        // A modal box keeps the click from returning until it is answered, so the answer has to
        // come from inside the box's own event loop. A timer with interval 0 fires there as soon
        // as the loop is idle.
        QTimer answering;
        answering.setInterval(0);
        // The lambda refers to locals of this function. That holds because the timer is one of
        // them too and stops when the function returns.
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Text, icon and buttons are read before the button is clicked, since the click
                // closes the box.
                boxes << box->text();
                // Unlike the returned texts, this list keeps growing over several calls within one
                // test.
                boxKinds << BoxKind{box->icon(), box->standardButtons()};
                // The result is null when the box lacks that button. A box with only OK, met with
                // the default answer Yes, is then closed by its first button instead of blocking
                // the test for good.
                QAbstractButton *button = box->button(answer);
                (button ? button : box->buttons().constFirst())->click();
            }
        });
        answering.start();
        click(window.get(), command);
        // Gives the timer one more turn for a box that was opened without blocking the click, and
        // lets queued work of the click finish.
        QCoreApplication::processEvents();
        return boxes;
    }

    // The TerminalStates the window sent since the last look.
    QList<SentTerminal> sentTerminals()
    {
        // Everything sent since the last look is expected to be a TerminalState; another message
        // fails the test and is left out of the result. A test that expects a Notice therefore
        // reads sentByWindow() itself.
        QList<SentTerminal> terminals;
        for (const linktest::SentMessage &m : sentByWindow()) {
            const auto t = wire::readMessage<wire::TerminalState>(m.bytes.constData(), m.bytes.size());
            EXPECT_TRUE(t) << "type " << m.type;
            // The expectation above does not stop the function, so an unreadable message has to be
            // skipped before it is dereferenced.
            if (!t)
                continue;
            terminals.append({wire::readText(t->key), t->port, t->kind, t->status, wire::readText(t->user),
                              wire::readText(t->password), t->reverse});
        }
        return terminals;
    }

    // Null until open() is called, and null again once a test closes the window by resetting it.
    std::unique_ptr<CSysDevice> window;
};

// Two terminals of each kind, with both mountings and the statuses 0 to 3. They are deliberately
// usable as an unsorted list: the serial devices come first here but last in the table.
const std::vector<Terminal> kHouse = {
    {"COM2:", 4001, 0, 1},
    {"COM3:", 4001, 1, 2},
    {"192.168.1.80", 4001, 0, 0},
    {"192.168.1.91", 4001, 1, 3},
    {"192.168.1.65", 80, 2, 0, "admin", "kitchen65", true},
    {"192.168.1.66", 80, 2, 1, "admin", "garage66", false},
};

// ---- the table --------------------------------------------------------------------------

TEST_F(TerminalWindow, ListsTheTerminalTableWithTypesAndStates)
{
    serverHas(kHouse);
    open();
    // A camera's type cell has two lines, the type and the mounting. The mounting's source text
    // starts with a space that the cell does not show, hence the trimming after translation.
    const QString lf = QStringLiteral("\n");
    const QList<QStringList> expected = {
        {"192.168.1.65", "80", tr("IP Camera") + lf + tr(" (reserve)").trimmed(), tr("Connected")},
        {"192.168.1.66", "80", tr("IP Camera") + lf + tr(" (No reserve)").trimmed(), tr("Connected")},
        {"192.168.1.80", "4001", tr("Wireless transceiver"), tr("Connecting")},
        {"192.168.1.91", "4001", tr("GSM server"), tr("Did not find the network")},
        {tr("Local device"), "", tr("Wireless transceiver"), tr("Connected")},
        {tr("Local device"), "", tr("GSM server"), tr("No SIM card")},
    };
    EXPECT_EQ(rows(), expected) << "key order; a camera with status 0 reads as connected";
    for (int row = 0; row < window->terminalList()->rowCount(); ++row)
        EXPECT_EQ(window->terminalList()->rowHeight(row), CSysDevice::RowHeight);
    // The local devices' rows still know their terminals.
    EXPECT_EQ(window->rowKey(4), QStringLiteral("COM2:"));
    // Both local rows show the same name, so the key kept with the row is the only way to tell
    // which device was picked.
    EXPECT_EQ(window->rowKey(5), QStringLiteral("COM3:"));
}

TEST_F(TerminalWindow, CameraPasswordsNeverShowInTheTable)
{
    serverHas(kHouse);
    open();
    // The camera is picked first so that its password is loaded in the editor while the table is
    // searched.
    pick("192.168.1.65");
    QTableWidget *list = window->terminalList();
    for (int row = 0; row < list->rowCount(); ++row) {
        for (int col = 0; col < list->columnCount(); ++col) {
            const QTableWidgetItem *item = list->item(row, col);
            ASSERT_NE(item, nullptr);
            // Looks beyond the visible text at the tooltip and the user data, where a record kept
            // with the row could carry the password along.
            for (const QString &text : {item->text(), item->toolTip(), item->data(Qt::UserRole).toString()}) {
                EXPECT_FALSE(text.contains(QLatin1String("kitchen65"))) << row << "," << col;
                EXPECT_FALSE(text.contains(QLatin1String("garage66"))) << row << "," << col;
            }
        }
    }
    // The editor has it, typed blind.
    EXPECT_EQ(window->passwordEdit()->text(), QStringLiteral("kitchen65"));
    EXPECT_EQ(window->passwordEdit()->echoMode(), QLineEdit::Password);
}

struct NewsCase
{
    const char *name;
    // Known before the window opens, so these rows come from the first filling of the table.
    std::vector<Terminal> before;
    // The single message sent to the window once it is open.
    Terminal news;
    QList<QStringList> rows;
};

// Takes the window helpers from the fixture and the case from GoogleTest's parameter interface.
class TerminalNews : public TerminalWindow, public ::testing::WithParamInterface<NewsCase>
{
};

TEST_P(TerminalNews, ChangesTheTable)
{
    const NewsCase &c = GetParam();
    serverHas(c.before);
    open();
    serverSends(terminalNews(c.news));
    QList<QStringList> expected;
    for (const QStringList &row : c.rows) {
        QStringList translated;
        // "Connected|" loses its last character and is translated as "Connected"; a cell without
        // the mark, such as "4001", is compared as written.
        for (const QString &cell : row)
            translated << (cell.endsWith(QLatin1Char('|')) ? tr(cell.chopped(1).toUtf8().constData()) : cell);
        expected << translated;
    }
    EXPECT_EQ(rows(), expected);
}

// Cells ending in "|" are translated texts.
INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalNews,
    ::testing::Values(
        NewsCase{"PortZeroRemovesTheRow",
                 {{"192.168.1.80", 4001, 0, 1}, {"192.168.1.81", 4001, 0, 1}},
                 {"192.168.1.80", 0, 0, 0},
                 {{"192.168.1.81", "4001", "Wireless transceiver", "Connected|"}}},
        NewsCase{"AnotherPortChangesOnlyTheState",
                 {{"192.168.1.80", 4001, 0, 1}},
                 {"192.168.1.80", 5000, 1, 3},
                 {{"192.168.1.80", "4001", "Wireless transceiver", "Did not find the network|"}}},
        NewsCase{"ALocalDeviceReportUpdatesItsRow",
                 {{"COM2:", 4001, 0, 1}, {"192.168.1.80", 4001, 0, 1}},
                 {"COM2:", 4001, 0, 0},
                 {{"192.168.1.80", "4001", "Wireless transceiver", "Connected|"},
                  {"Local device|", "", "Wireless transceiver", "Connecting|"}}},
        NewsCase{"AKeyThatIsPartOfAnotherGetsItsOwnRow",
                 {{"192.168.1.65", 4001, 0, 1}},
                 {"192.168.1.6", 4001, 0, 2},
                 {{"192.168.1.65", "4001", "Wireless transceiver", "Connected|"},
                  {"192.168.1.6", "4001", "Wireless transceiver", "No SIM card|"}}},
        NewsCase{"TheDeletionOfAnUnlistedTerminalAddsNoRow",
                 {{"192.168.1.80", 4001, 0, 1}},
                 {"192.168.1.99", 0, 0, 0},
                 {{"192.168.1.80", "4001", "Wireless transceiver", "Connected|"}}}),
    testcases::CaseName());

// ---- the computer's address ---------------------------------------------------------

// Waits until the name lookups asked for before this call have answered:
// Qt answers lookups of one name in the order they were asked.
void waitForEarlierNameLookups()
{
    // The flag is captured by reference, and the context is declared after it and so destroyed
    // first. If the wait below times out, destroying the context drops the callback before the
    // flag is gone.
    bool answered = false;
    QObject context;
    QHostInfo::lookupHost(QHostInfo::localHostName(), &context, [&answered](const QHostInfo &) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 30000));
    // Lets events that the earlier answers have queued reach their receivers before the caller
    // checks anything.
    QCoreApplication::processEvents();
}

TEST_F(TerminalWindow, ShowsTheComputersAddressOnceItsNameIsLookedUp)
{
    // A blocking lookup of the same name, used only to find out whether this machine has anything
    // to show.
    const QHostInfo own = QHostInfo::fromName(QHostInfo::localHostName());
    const QList<QHostAddress> interfaces = QNetworkInterface::allAddresses();
    const bool anyNetworkAddress = std::any_of(interfaces.cbegin(), interfaces.cend(), [](const QHostAddress &a) {
        return !a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol;
    });
    // Either source is enough for an address in the label, so the test is skipped only when both
    // are missing.
    if (own.addresses().isEmpty() && !anyNetworkAddress)
        GTEST_SKIP() << "this computer has no address to show";
    open();
    waitForEarlierNameLookups();
    // The label is parsed instead of compared with a fixed address, because a machine may have
    // several. Text that is no address gives a null QHostAddress.
    const QHostAddress shown(window->addressLabel()->text());
    EXPECT_FALSE(shown.isNull()) << window->addressLabel()->text().toStdString();
    if (anyNetworkAddress)
        EXPECT_FALSE(shown.isLoopback()) << "a network address is shown rather than the loopback";
}

// A window closed before the answer leaves nothing behind (the leak checker
// of the sanitized build sees any callback kept for it) and the answer
// reaches no window.
TEST_F(TerminalWindow, AnAnswerAfterTheWindowClosedIsDropped)
{
    // Each window is destroyed without waiting for its lookup, so several answers can still be on
    // their way when no window exists.
    for (int round = 0; round < 3; ++round) {
        open();
        window.reset();
    }
    waitForEarlierNameLookups();
    // A window opened after the dropped answers has to get through its own lookup as usual.
    open();
    waitForEarlierNameLookups();
}

TEST_F(TerminalWindow, ClearsTheRowsWhenTheLinkIsLost)
{
    connectToServer();
    serverHas(kHouse);
    open();
    // Makes sure the table was filled; with no rows to begin with, the wait below would succeed at
    // once and show nothing.
    ASSERT_EQ(window->terminalList()->rowCount(), int(kHouse.size()));
    server.dropClient();
    // The loss of the link is noticed through the event loop, so the emptying is waited for
    // instead of checked at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->terminalList()->rowCount() == 0; }, 5000));
}

// Another window over the terminals (a box, a window opened from the
// settings) does not keep the table from following the server.
TEST_F(TerminalWindow, FollowsTheServerUnderAnotherWindow)
{
    connectToServer();
    serverHas({{"192.168.1.80", 4001, 0, 0}, {"192.168.1.81", 4001, 0, 1}});
    open();
    // A child of the window but on the stack: it goes at the end of the test body, before
    // TearDown() destroys the parent, so the parent never deletes it.
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    // The test means something only if the other window really is on top.
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);

    serverHas({{"192.168.1.80", 4001, 0, 1}, {"192.168.1.81", 0, 0, 0}, {"192.168.1.90", 4001, 1, 2}});
    EXPECT_EQ(rows(), (QList<QStringList>{{"192.168.1.80", "4001", tr("Wireless transceiver"), tr("Connected")},
                                          {"192.168.1.90", "4001", tr("GSM server"), tr("No SIM card")}}));
    server.dropClient();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->terminalList()->rowCount() == 0; }, 5000));
    cover.close();
}

TEST_F(TerminalWindow, BadTerminalNewsIsCutOrIgnored)
{
    open();
    // Key and user run to the end of their fields without a zero.
    auto unterminated = wire::makeTerminalState(QString(), 4001, wire::TerminalKind::IpCamera, QString(), QString(), false);
    unterminated.status = 1;
    // Overwriting the whole array leaves no terminating zero, so a reader that looks for one would
    // run on into the next field.
    std::fill(std::begin(unterminated.key), std::end(unterminated.key), 'k');
    std::fill(std::begin(unterminated.user), std::end(unterminated.user), 'u');
    serverSends(linktest::messageBytes(unterminated));
    // A message shorter than a TerminalState is no terminal at all.
    serverSends(terminalNews({"192.168.1.80", 4001, 0, 1}).left(60));

    // One row shows both results: the unterminated message was accepted and the shortened one
    // added nothing.
    ASSERT_EQ(window->terminalList()->rowCount(), 1);
    // All characters of the field count, since none of them is a terminator.
    const QString key(int(sizeof(unterminated.key)), QLatin1Char('k'));
    EXPECT_EQ(window->rowKey(0), key);
    pick(key.toLatin1().constData());
    EXPECT_EQ(window->userEdit()->text(), QString(int(sizeof(unterminated.user)), QLatin1Char('u')));
    EXPECT_TRUE(window->passwordEdit()->text().isEmpty()) << "the user does not run into the password";
}

struct FlagCase
{
    const char *name;
    const char *stored; // the "type" value, or null for no file
    int picture;
};

class LocalServerIndicator : public TerminalWindow, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(LocalServerIndicator, ShowsTheFlagAndIgnoresClicks)
{
    const FlagCase &c = GetParam();
    // The per-user settings live in a folder of the test's own.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // qgetenv() returns a null array for an unset variable and an empty one for a variable set to
    // nothing, which is what lets the original state be restored exactly below.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Has to be set before the path is asked for and the window opens, as both depend on it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString ini = home::LocalServerFlag::iniPath();
    // Stops the test before it could write into the real settings of the user running it.
    ASSERT_TRUE(ini.startsWith(config.path())) << ini.toStdString();
    // The QSettings object is a temporary; its destruction at the end of the statement writes the
    // file, so the window finds the value on opening.
    if (c.stored)
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("type"), QLatin1String(c.stored));

    open();
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
    MyPushButton *indicator = button(window.get(), "enable");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->ImageIndex(), c.picture);
    click(indicator);
    EXPECT_EQ(indicator->ImageIndex(), c.picture) << "the window does not change the setting";
}

INSTANTIATE_TEST_SUITE_P(Terminals, LocalServerIndicator,
                         ::testing::Values(FlagCase{"NoSetting", nullptr, MyPushButton::NormalPicture},
                                           FlagCase{"ServerElsewhere", "0", MyPushButton::NormalPicture},
                                           FlagCase{"ServerHere", "1", MyPushButton::PressedPicture}),
                         testcases::CaseName());

// ---- the type choice and the editor ----------------------------------------------------

struct TypeCase
{
    const char *name;
    int kind;
    const char *port;
    // True also means that the reverse switch is locked, since both belong to cameras only.
    bool loginLocked;
};

class TypeChoice : public TerminalWindow, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(TypeChoice, SetsThePortAndTheLocks)
{
    const TypeCase &c = GetParam();
    open();
    // Selecting the current entry again would signal no change, so another type is chosen first:
    // kind 2 starts from 0, kind 0 from 1.
    window->typeCombo()->setCurrentIndex((c.kind + 1) % 3);
    // Two of the types share port 4001, so without a foreign value here a port left over from the
    // first choice could pass for a newly set one.
    window->portEdit()->setText(QStringLiteral("1234"));
    window->typeCombo()->setCurrentIndex(c.kind);
    EXPECT_EQ(window->portEdit()->text(), QLatin1String(c.port));
    EXPECT_EQ(window->userEdit()->isReadOnly(), c.loginLocked);
    EXPECT_EQ(window->passwordEdit()->isReadOnly(), c.loginLocked);
    EXPECT_EQ(window->isReverseActive(), !c.loginLocked);

    // The reverse button toggles for a camera only.
    click(window->reverseButton());
    EXPECT_EQ(window->reverseButton()->ImageIndex(),
              c.loginLocked ? int(MyPushButton::DisabledPicture) : int(MyPushButton::PressedPicture));
}

INSTANTIATE_TEST_SUITE_P(Terminals, TypeChoice,
                         ::testing::Values(TypeCase{"Transceiver", CSysDevice::Transceiver, "4001", true},
                                           TypeCase{"GsmServer", CSysDevice::GsmServer, "4001", true},
                                           TypeCase{"IpCamera", CSysDevice::IpCamera, "3000", false}),
                         testcases::CaseName());

TEST_F(TerminalWindow, APickedRowFillsTheEditor)
{
    serverHas(kHouse);
    open();

    // The camera comes first because it fills every field; the rows picked after it then show that
    // login and mounting are cleared.
    pick("192.168.1.65");
    EXPECT_EQ(window->typeCombo()->currentIndex(), CSysDevice::IpCamera);
    EXPECT_EQ(window->addressEdit()->text(), QStringLiteral("192.168.1.65"));
    EXPECT_EQ(window->portEdit()->text(), QStringLiteral("80"));
    EXPECT_EQ(window->userEdit()->text(), QStringLiteral("admin"));
    EXPECT_FALSE(window->userEdit()->isReadOnly());
    EXPECT_TRUE(window->isReverseActive());
    EXPECT_EQ(window->reverseButton()->ImageIndex(), int(MyPushButton::PressedPicture));

    pick("192.168.1.91");
    EXPECT_EQ(window->typeCombo()->currentIndex(), CSysDevice::GsmServer);
    EXPECT_EQ(window->addressEdit()->text(), QStringLiteral("192.168.1.91"));
    EXPECT_EQ(window->portEdit()->text(), QStringLiteral("4001"));
    EXPECT_TRUE(window->userEdit()->text().isEmpty());
    EXPECT_TRUE(window->passwordEdit()->text().isEmpty());
    EXPECT_FALSE(window->isReverseActive());

    // A local device shows its type only.
    pick("COM3:");
    EXPECT_EQ(window->typeCombo()->currentIndex(), CSysDevice::GsmServer);
    for (QLineEdit *edit : {window->addressEdit(), window->portEdit(), window->userEdit(), window->passwordEdit()})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // The type stood at GSM server after the last two picks, so this one shows that a local device
    // sets it too.
    pick("COM2:");
    EXPECT_EQ(window->typeCombo()->currentIndex(), CSysDevice::Transceiver);
}

// ---- adding -----------------------------------------------------------------------------

TEST_F(TerminalWindow, KeepRecordingReadyIsWrittenForThePickedCameraOnly)
{
    QTemporaryDir folder;
    const QString settingsPath = folder.filePath(QStringLiteral("set.txt"));
    serverHas(kHouse);
    open();
    // Redirects the flag to a temporary file and therefore comes before the first click on the
    // switch.
    window->setClipSettingsPath(settingsPath);
    QSignalSpy edited(&client().clips(), &home::AlarmClips::readyCamerasChanged);
    // Reads the file anew on every call, so the checks see what was written and not what the
    // window remembers.
    const auto ready = [&] { return home::ClipSettings(settingsPath).readyCameras(); };
    MyPushButton *button = window->readyButton();

    // Nothing picked: the switch is locked.
    EXPECT_FALSE(button->IsEnable());
    click(button);
    EXPECT_TRUE(ready().isEmpty());
    EXPECT_EQ(edited.size(), 0);

    pick("192.168.1.65");
    EXPECT_TRUE(button->IsEnable());
    EXPECT_EQ(button->ImageIndex(), int(MyPushButton::NormalPicture));
    click(button);
    EXPECT_EQ(ready(), QStringList{QStringLiteral("192.168.1.65")});
    EXPECT_EQ(edited.size(), 1);
    EXPECT_EQ(button->ImageIndex(), int(MyPushButton::PressedPicture));

    // Each camera shows its own flag.
    pick("192.168.1.66");
    EXPECT_EQ(button->ImageIndex(), int(MyPushButton::NormalPicture));
    click(button);
    EXPECT_EQ(ready(), (QStringList{QStringLiteral("192.168.1.65"), QStringLiteral("192.168.1.66")}));
    pick("192.168.1.65");
    EXPECT_EQ(button->ImageIndex(), int(MyPushButton::PressedPicture));
    // A second click on the same camera takes it off the list again and leaves the other one in
    // place.
    click(button);
    EXPECT_EQ(ready(), QStringList{QStringLiteral("192.168.1.66")});
    // Three clicks changed something: the first camera on, the second on, the first off.
    EXPECT_EQ(edited.size(), 3);

    // Not for other kinds, nor for a camera the editor turned into another kind.
    for (const char *other : {"192.168.1.91", "COM2:"}) {
        pick(other);
        EXPECT_FALSE(button->IsEnable()) << other;
        click(button);
    }
    pick("192.168.1.66");
    // The camera's row is still picked, but the editor now holds another kind; that alone locks
    // the switch.
    window->typeCombo()->setCurrentIndex(CSysDevice::Transceiver);
    EXPECT_FALSE(button->IsEnable());
    click(button);
    EXPECT_EQ(ready(), QStringList{QStringLiteral("192.168.1.66")});
    EXPECT_EQ(edited.size(), 3);
}

TEST_F(TerminalWindow, AddsACameraWithItsLoginAndMounting)
{
    connectToServer();
    open();
    // The spaces around the address are there to be removed: the key is expected without them.
    fillEditor(CSysDevice::IpCamera, QStringLiteral(" 192.168.1.70 "), QStringLiteral("3000"),
               QStringLiteral("admin"), QStringLiteral("s3cret"));
    // Comes after the camera type is chosen, since the switch is locked for the other types.
    click(window->reverseButton());
    EXPECT_TRUE(clickAnswering("add").isEmpty());
    EXPECT_EQ(sentTerminals(), QList<SentTerminal>({{QStringLiteral("192.168.1.70"), 3000, 2,
                                                     wire::kTerminalStatusFromClient, QStringLiteral("admin"),
                                                     QStringLiteral("s3cret"), 1}}));
}

TEST_F(TerminalWindow, AddsOtherKindsWithoutALogin)
{
    connectToServer();
    open();
    // A login typed for a camera stays behind when the type changes.
    fillEditor(CSysDevice::IpCamera, QStringLiteral("192.168.1.90"), QStringLiteral("3000"),
               QStringLiteral("admin"), QStringLiteral("s3cret"));
    click(window->reverseButton());
    window->typeCombo()->setCurrentIndex(CSysDevice::GsmServer);
    // Set after the type, whose choice replaces the port. 65535 is the highest port accepted and
    // also the largest value a 16-bit field holds.
    window->portEdit()->setText(QStringLiteral("65535"));
    clickAnswering("add");
    EXPECT_EQ(sentTerminals(), QList<SentTerminal>({{QStringLiteral("192.168.1.90"), 65535, 1,
                                                     wire::kTerminalStatusFromClient, {}, {}, 0}}));
}

TEST_F(TerminalWindow, CutsLongFieldsToTheMessage)
{
    connectToServer();
    open();
    fillEditor(CSysDevice::IpCamera, QString(40, QLatin1Char('a')), QStringLiteral("3000"), QString(20, QLatin1Char('u')),
               QString(20, QLatin1Char('p')));
    clickAnswering("add");
    const QList<SentTerminal> sent = sentTerminals();
    // Guards the indexing below, which would be out of range if nothing had been sent.
    ASSERT_EQ(sent.size(), 1);
    // The 40, 20 and 20 characters typed arrive as 29, 15 and 14: each text is shortened to its
    // field without a warning and without refusing the terminal.
    EXPECT_EQ(sent[0].key, QString(29, QLatin1Char('a')));
    EXPECT_EQ(sent[0].user, QString(15, QLatin1Char('u')));
    EXPECT_EQ(sent[0].password, QString(14, QLatin1Char('p')));
}

struct RefusalCase
{
    const char *name;
    int kind;
    const char *address;
    const char *port;
    const char *user;
    const char *box;    // the warning's source text, or null for none
    const char *notice; // the notice line's source text, or null for none
};

class AddRefused : public TerminalWindow, public ::testing::WithParamInterface<RefusalCase>
{
};

// There are three ways to refuse: a camera without a user opens a warning, a bad port puts a line
// in the notice queue, and an address of blanks only is dropped silently. Both channels are
// checked in every case, so a refusal that also reports elsewhere fails.
TEST_P(AddRefused, SendsNothing)
{
    const RefusalCase &c = GetParam();
    connectToServer();
    open();
    fillEditor(c.kind, QLatin1String(c.address), QLatin1String(c.port), QLatin1String(c.user));
    const QStringList boxes = clickAnswering("add");
    EXPECT_EQ(boxes, c.box ? QStringList{tr(c.box)} : QStringList{});
    // A warning that only informs has one OK button.
    if (c.box)
        EXPECT_EQ(boxKinds, QList<BoxKind>{kWarningWithOk});
    EXPECT_EQ(window->noticeQueue(), c.notice ? QStringList{tr(c.notice)} : QStringList{});
    EXPECT_TRUE(sentTerminals().isEmpty());
}

// Serves as the key for the translation, so it has to match the window's source text letter for
// letter.
const char kNoUser[] = "Please set the network carmar login user!";
const char kBadPort[] = "Please enter a port from 1 to 65535";

INSTANTIATE_TEST_SUITE_P(
    Terminals, AddRefused,
    ::testing::Values(RefusalCase{"CameraWithoutUser", CSysDevice::IpCamera, "192.168.1.70", "3000", "", kNoUser, nullptr},
                      RefusalCase{"EmptyAddress", CSysDevice::Transceiver, "  ", "4001", "", nullptr, nullptr},
                      RefusalCase{"PortAbove65535", CSysDevice::Transceiver, "192.168.1.70", "70000", "", nullptr,
                                  kBadPort},
                      RefusalCase{"PortZero", CSysDevice::GsmServer, "192.168.1.70", "0", "", nullptr, kBadPort},
                      RefusalCase{"PortNotANumber", CSysDevice::IpCamera, "192.168.1.70", "80a", "admin", nullptr,
                                  kBadPort},
                      RefusalCase{"PortEmpty", CSysDevice::Transceiver, "192.168.1.70", "", "", nullptr, kBadPort}),
    testcases::CaseName());

struct ReplaceCase
{
    const char *name;
    QMessageBox::StandardButton answer;
    QString typedKey;
};

class AddOverAnExistingKey : public TerminalWindow, public ::testing::WithParamInterface<ReplaceCase>
{
};

TEST_P(AddOverAnExistingKey, AsksAboutThatTerminal)
{
    const ReplaceCase &c = GetParam();
    connectToServer();
    serverHas(kHouse);
    open();
    // Another terminal is selected: the question is not about it.
    pick("192.168.1.80");
    fillEditor(CSysDevice::IpCamera, c.typedKey, QStringLiteral("8080"), QStringLiteral("root"),
               QStringLiteral("new"));
    EXPECT_EQ(clickAnswering("add", c.answer), QStringList{tr("are you sure to delete?")});
    // The new settings go out whatever the answer; Yes deletes the old
    // terminal before them.
    const SentTerminal added{QStringLiteral("192.168.1.66"), 8080, 2, wire::kTerminalStatusFromClient,
                             QStringLiteral("root"), QStringLiteral("new"), 0};
    // The order matters: a deletion arriving after the new settings would remove the terminal just
    // added under the same key.
    const QList<SentTerminal> expected = c.answer == QMessageBox::Yes
        ? QList<SentTerminal>{deletion("192.168.1.66", CSysDevice::IpCamera), added}
        : QList<SentTerminal>{added};
    EXPECT_EQ(sentTerminals(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, AddOverAnExistingKey,
    ::testing::Values(ReplaceCase{"YesReplacesIt", QMessageBox::Yes, QStringLiteral("192.168.1.66")},
                      ReplaceCase{"NoStillSendsTheNewSettings", QMessageBox::No, QStringLiteral("192.168.1.66")}),
    testcases::CaseName());

TEST_F(TerminalWindow, AddingOverALocalDeviceIsRefused)
{
    connectToServer();
    serverHas(kHouse);
    open();
    fillEditor(CSysDevice::Transceiver, QStringLiteral("COM2:"), QStringLiteral("4001"));
    // The address is typed by hand here, with no row picked, so the refusal comes from finding the
    // key among the local devices.
    EXPECT_EQ(clickAnswering("add"), QStringList{tr("The device cannot be deleted!")});
    EXPECT_EQ(boxKinds, QList<BoxKind>{kInformationWithOk});
    EXPECT_TRUE(sentTerminals().isEmpty());
}

// ---- deleting and leaving -----------------------------------------------------------------

TEST_F(TerminalWindow, DeletesTheSelectedTerminalOnYesOnly)
{
    connectToServer();
    serverHas(kHouse);
    open();
    EXPECT_TRUE(clickAnswering("delete").isEmpty()) << "nothing selected";

    pick("192.168.1.91");
    EXPECT_EQ(clickAnswering("delete", QMessageBox::No), QStringList{tr("are you sure to delete?")});
    // Also empties the record of sent messages, so the check after Yes sees the deletion alone.
    EXPECT_TRUE(sentTerminals().isEmpty());

    // No second pick is needed, as the selection survives the answer No.
    EXPECT_EQ(clickAnswering("delete", QMessageBox::Yes), QStringList{tr("are you sure to delete?")});
    EXPECT_EQ(sentTerminals(), QList<SentTerminal>{deletion("192.168.1.91", CSysDevice::GsmServer)});
}

TEST_F(TerminalWindow, ALocalDeviceCannotBeDeleted)
{
    connectToServer();
    serverHas(kHouse);
    open();
    pick("COM3:");
    EXPECT_EQ(clickAnswering("delete"), QStringList{tr("The device cannot be deleted!")});
    EXPECT_EQ(boxKinds, QList<BoxKind>{kInformationWithOk});
    EXPECT_TRUE(sentTerminals().isEmpty());
}

TEST_F(TerminalWindow, BackAlwaysTellsTheServer)
{
    connectToServer();
    serverHas(kHouse);
    open();
    pick("192.168.1.65");
    // Leaves an unsaved change in the editor; the single Notice expected below shows that going
    // back does not send it.
    window->passwordEdit()->setText(QStringLiteral("changed"));
    click(window.get(), "reback");
    EXPECT_FALSE(window->isVisible());
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{int(wire::MessageType::Notice)});
    EXPECT_EQ(sent[0].subcode, int(wire::NoticeCode::TerminalWindowLeft));
    EXPECT_EQ(sent[0].argument, 0);
}

// ---- against the demo home server --------------------------------------------------------

class TerminalRoundTrip : public TerminalWindow
{
protected:
    // A skip or a failed assertion in here keeps the test body from running, so the body can rely
    // on a signed-in client with a loaded terminal table.
    void SetUp() override
    {
        TerminalWindow::SetUp();
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        signInToDemoServer(homesim.port);
        // The terminals arrive after signing in, and a row count taken before that would be too
        // low.
        ASSERT_TRUE(QTest::qWaitFor([this] { return mirror().terminals.contains(QStringLiteral("192.168.1.66")); },
                                    homesim_test::WaitMs));
    }

    // Belongs to the derived fixture, so it is destroyed before the base class's members but after
    // TearDown() has closed the window.
    homesim_test::HomesimProcess homesim;
};

TEST_F(TerminalRoundTrip, ANewCameraIsListedInTheCameraView)
{
    const QString camera = QStringLiteral("192.168.1.77");
    open();
    const int rowsBefore = window->terminalList()->rowCount();
    fillEditor(CSysDevice::IpCamera, camera, QStringLiteral("3000"), QStringLiteral("admin"), QStringLiteral("porch77"));
    EXPECT_TRUE(clickAnswering("add").isEmpty());
    // The new row is waited for, since the message has to travel to the server process and its
    // news back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findRow(camera) >= 0; }, homesim_test::WaitMs));
    EXPECT_EQ(window->terminalList()->rowCount(), rowsBefore + 1);
    EXPECT_EQ(window->terminalList()->item(window->findRow(camera), CSysDevice::StateColumn)->text(), tr("Connected"));
    // The login is checked in the client's mirror because the table does not show it. The pointer
    // is used straight away, before further news can change the table.
    const home::TerminalRecord *stored = mirror().terminals.find(camera);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->user, QStringLiteral("admin"));
    EXPECT_EQ(stored->password, QStringLiteral("porch77"));

    // The console's state reports reach the open window's row in place.
    ASSERT_FALSE(homesim.command(QStringLiteral("terminal COM2: 0")).startsWith(QLatin1String("error")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The row is looked up again on every poll instead of being remembered, as news may
            // move it.
            const int row = window->findRow(QStringLiteral("COM2:"));
            return row >= 0 && window->terminalList()->item(row, CSysDevice::StateColumn)->text() == tr("Connecting");
        },
        homesim_test::WaitMs));
    // The same count as before the report means that the row was changed and not added a second
    // time.
    EXPECT_EQ(window->terminalList()->rowCount(), rowsBefore + 1);
    window.reset();

    auto view = openWindow<CRealPlay>();
    // A reference into the view, valid only as long as the view itself lives.
    const std::vector<QString> &cameras = view->Cameras();
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), camera), cameras.end());
}

} // namespace
