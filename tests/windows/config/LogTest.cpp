// The event log window: the page requests at opening and after each
// end-of-page record, the kind filters over the records kept in arrival
// order, the rows of records with odd dates, texts or kinds as they come
// through the real dispatch, and a round trip through the demo home server.
#include "ConfigWindowFixture.h"

#include "HomesimHarness.h"
#include "MessageBytes.h"

#include "MyPushButton.h"
#include "config/Log.h"
#include "wire/Messages.h"

#include <QFile>
#include <QTableWidget>

#include <cstring>

using namespace configtest;

namespace {

using Kind = wire::LogKind;

wire::LogRecord record(const QString &time, const QString &user, const QString &text, Kind kind)
{
    wire::LogRecord r = wire::makeLogRecord(user, text, kind);
    wire::writeText(r.time, time);
    return r;
}

wire::LogRecord entry(const QString &text, Kind kind)
{
    return record(QStringLiteral("2014-06-21 02:41:17"), QStringLiteral("anna"), text, kind);
}

wire::LogRecord endOfPage()
{
    return record({}, {}, {}, Kind::EndOfPage);
}

// The page numbers of the log page requests among `sent`.
QList<int> pageRequests(const QList<linktest::SentMessage> &sent)
{
    QList<int> pages;
    for (const linktest::SentMessage &m : sent) {
        if (m.type == static_cast<int>(wire::MessageType::Request)
            && m.subcode == static_cast<int>(wire::RequestCode::LogPage))
            pages << m.argument;
    }
    return pages;
}

// One column of every row, top down.
QStringList column(const CLog &log, int col)
{
    QStringList texts;
    for (int row = 0; row < log.list()->rowCount(); ++row) {
        const QTableWidgetItem *item = log.list()->item(row, col);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

class LogWindow : public ConfigWindowTest
{
protected:
    void SetUp() override
    {
        ConfigWindowTest::SetUp();
        connectToServer();
        log = openWindow<CLog>();
    }

    void TearDown() override
    {
        // Before the main window goes, which would take its child with it.
        log.reset();
        ConfigWindowTest::TearDown();
    }

    // Server news through the dispatch, as the link delivers it.
    void arrives(const wire::LogRecord &r) { serverSends(linktest::messageBytes(r)); }
    void arrivesPage(const QStringList &texts)
    {
        for (const QString &text : texts)
            arrives(entry(text, Kind::System));
        arrives(endOfPage());
    }
    void tick() { log->OnTick(MyWidget::RefreshTick); }

    QStringList shownTexts() const { return column(*log, CLog::TextColumn); }

    std::unique_ptr<CLog> log;
};

TEST_F(LogWindow, OpeningAsksForTheFirstPageOnly)
{
    const QList<linktest::SentMessage> sent = sentByWindow();
    EXPECT_EQ(typesOf(sent), QList<int>{static_cast<int>(wire::MessageType::Request)});
    EXPECT_EQ(pageRequests(sent), QList<int>{0});

    // Ticks before the page has ended ask for nothing.
    for (int kind : {MyWidget::RefreshTick, MyWidget::EveryTick, MyWidget::NoticeTick})
        log->OnTick(kind);
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// The log keeps loading while another window lies over it: no page is
// lost and the paging goes on.
TEST_F(LogWindow, PagesKeepComingUnderAnotherWindow)
{
    sentByWindow();
    MyWidget cover(log.get(), QStringLiteral("cover"));
    cover.show();
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);
    arrivesPage({QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_EQ(shownTexts(), (QStringList{"first", "second"}));
    tick();
    EXPECT_EQ(pageRequests(sentByWindow()), QList<int>{1});
    cover.close();
}

TEST_F(LogWindow, EachEndOfPageLeadsToTheNextPageAtTheNextTick)
{
    sentByWindow();
    for (int page = 1; page <= 3; ++page) {
        arrivesPage({QStringLiteral("page %1 first").arg(page), QStringLiteral("page %1 last").arg(page)});
        EXPECT_TRUE(sentByWindow().isEmpty()) << "the request waits for the tick";
        tick();
        tick(); // one request per end of page, however many ticks follow
        EXPECT_EQ(pageRequests(sentByWindow()), QList<int>{page});
    }
    EXPECT_EQ(log->list()->rowCount(), 6);

    // A server that never ends its page: the loading stops there.
    arrives(entry(QStringLiteral("no end"), Kind::Alarm));
    for (int n = 0; n < 5; ++n)
        tick();
    EXPECT_TRUE(sentByWindow().isEmpty());
    EXPECT_EQ(log->nextPage(), 4);
}

TEST_F(LogWindow, ALoginUnderTheAlarmFilterIsKeptAndShownInItsPlaceLater)
{
    arrives(entry(QStringLiteral("alarm one"), Kind::Alarm));
    arrives(entry(QStringLiteral("system one"), Kind::System));
    click(log.get(), "logalarm");
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("alarm one")});

    arrives(entry(QStringLiteral("login one"), Kind::Login));
    arrives(entry(QStringLiteral("alarm two"), Kind::Alarm));
    EXPECT_EQ(log->records().size(), 4u);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("alarm one"), QStringLiteral("alarm two")}));

    click(log.get(), "logall");
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("alarm one"), QStringLiteral("system one"),
                                         QStringLiteral("login one"), QStringLiteral("alarm two")}));
}

struct FilterCase
{
    const char *name;
    const char *button;
    QStringList shown;
};

// Every kind once, an unknown kind and an end-of-page record among them.
TEST_F(LogWindow, EachFilterShowsItsKindInArrivalOrderAndMarksItsButton)
{
    arrives(entry(QStringLiteral("system"), Kind::System));
    arrives(entry(QStringLiteral("unknown"), static_cast<Kind>(7)));
    arrives(entry(QStringLiteral("alarm"), Kind::Alarm));
    arrives(endOfPage());
    arrives(entry(QStringLiteral("login"), Kind::Login));
    arrives(entry(QStringLiteral("alarm 2"), Kind::Alarm));

    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const FilterCase cases[] = {
        {"Alarms", "logalarm", {s("alarm"), s("alarm 2")}},
        {"Logins", "loguser", {s("login")}},
        {"System", "logsystem", {s("system")}},
        {"All", "logall", {s("system"), s("unknown"), s("alarm"), s("login"), s("alarm 2")}},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.name);
        click(log.get(), c.button);
        EXPECT_EQ(shownTexts(), c.shown);
        for (const char *other : {"logall", "logalarm", "loguser", "logsystem"}) {
            const bool chosen = std::strcmp(other, c.button) == 0;
            EXPECT_EQ(button(log.get(), other)->ImageIndex(),
                      chosen ? MyPushButton::PressedPicture : MyPushButton::NormalPicture)
                << other;
        }
    }
}

TEST_F(LogWindow, EndOfPageRecordsAreNeverRows)
{
    arrivesPage({QStringLiteral("one"), QStringLiteral("two")});
    arrives(endOfPage());
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(log->records().size(), 4u) << "kept all the same";
    click(log.get(), "loguser");
    click(log.get(), "logall");
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(LogWindow, AnEndOfPageSeenUnderAFilterPausesTheLoadingUntilShowAll)
{
    sentByWindow();
    click(log.get(), "logalarm");
    arrivesPage({QStringLiteral("first page")});
    tick();
    EXPECT_TRUE(sentByWindow().isEmpty());

    click(log.get(), "logall");
    tick();
    EXPECT_EQ(pageRequests(sentByWindow()), QList<int>{1});
}

struct DateCase
{
    const char *name;
    const char *time;
    const char *date;
    const char *clock;
};

TEST_F(LogWindow, ADateThatDoesNotParseLeavesDateAndTimeEmpty)
{
    const DateCase cases[] = {
        {"Parses", "2014-06-21 02:41:17", "2014-06-21", "02:41:17"},
        {"Empty", "", "", ""},
        {"Garbage", "yesterday", "", ""},
        {"DateOnly", "2014-06-21", "", ""},
        {"NoSuchMonth", "2014-13-01 10:00:00", "", ""},
        {"NoSuchHour", "2014-06-21 25:00:00", "", ""},
        {"WrongSeparator", "2014-06-21T02:41:17", "", ""},
        {"NotADigit", "2014-06-21 02:41:1x", "", ""},
        // The hour a spring clock change skips in many zones still shows as
        // the server wrote it.
        {"SkippedByAClockChange", "2014-03-30 02:30:00", "2014-03-30", "02:30:00"},
    };
    for (const DateCase &c : cases)
        arrives(record(QString::fromLatin1(c.time), QStringLiteral("bob"), QString::fromLatin1(c.name), Kind::Login));

    ASSERT_EQ(log->list()->rowCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < log->list()->rowCount(); ++row) {
        const DateCase &c = cases[row];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(log->list()->item(row, CLog::DateColumn)->text(), QLatin1String(c.date));
        EXPECT_EQ(log->list()->item(row, CLog::TimeColumn)->text(), QLatin1String(c.clock));
        EXPECT_EQ(log->list()->item(row, CLog::UserColumn)->text(), QStringLiteral("bob"));
        EXPECT_EQ(log->list()->item(row, CLog::TextColumn)->text(), QLatin1String(c.name));
    }
}

TEST_F(LogWindow, UnterminatedTextsEndAtTheirFieldsAndUnknownKindsShowUnderAllOnly)
{
    // Every text field full to its end, no terminating zero anywhere, and
    // a kind this client does not know.
    wire::LogRecord r = entry({}, Kind::Alarm);
    std::memset(r.time, '9', sizeof r.time);
    std::memset(r.user, 'u', sizeof r.user);
    std::memset(r.text, 't', sizeof r.text);
    r.kind = 200;
    arrives(r);
    // Cut short on the wire: not a record at all.
    serverSends(linktest::messageBytes(entry(QStringLiteral("cut"), Kind::Alarm)).left(100));

    ASSERT_EQ(log->list()->rowCount(), 1);
    EXPECT_EQ(log->list()->item(0, CLog::DateColumn)->text(), QString());
    EXPECT_EQ(log->list()->item(0, CLog::TimeColumn)->text(), QString());
    EXPECT_EQ(log->list()->item(0, CLog::UserColumn)->text(), QString(sizeof r.user, QLatin1Char('u')));
    EXPECT_EQ(log->list()->item(0, CLog::TextColumn)->text(), QString(sizeof r.text, QLatin1Char('t')));

    for (const char *filter : {"logalarm", "loguser", "logsystem"}) {
        click(log.get(), filter);
        EXPECT_EQ(log->list()->rowCount(), 0) << filter;
    }
    click(log.get(), "logall");
    EXPECT_EQ(log->list()->rowCount(), 1);
    // An unknown kind never stands for the end of a page.
    tick();
    EXPECT_EQ(pageRequests(sentByWindow()), QList<int>{0}) << "only the opening's request";
}

TEST_F(LogWindow, BackClosesTheWindow)
{
    click(log.get(), "reback");
    EXPECT_FALSE(log->isVisible());
}

// ---- against the demo home server --------------------------------------------------

class LogRoundTrip : public ConfigWindowTest
{
protected:
    void SetUp() override
    {
        ConfigWindowTest::SetUp();
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        signInToDemoServer(homesim.port);
        ASSERT_TRUE(waitFor([this] { return mirror().rooms.count() >= 6; }));
    }

    template<class Condition>
    static bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(condition, homesim_test::WaitMs);
    }

    // Records of the last page that arrived, before its end-of-page record.
    static int lastPageSize(const std::vector<home::LogEntry> &records)
    {
        int size = 0;
        for (auto it = records.rbegin() + 1; it < records.rend() && !it->endsPage(); ++it)
            ++size;
        return size;
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(LogRoundTrip, TheWholeLogLoadsPageByPageWithTheLoginAndArmingJustMade)
{
    // Arming from this client is logged by the house as it happens.
    client().Send(wire::makeNotice(wire::NoticeCode::GroupArming, wire::groupArmingValue(0, true)));

    auto log = openWindow<CLog>();
    constexpr int kPageSize = 20; // the demo server's
    int pages = 0;
    while (pages < 20 && waitFor([&] { return log->moreWanted(); })) {
        ++pages;
        if (lastPageSize(log->records()) < kPageSize)
            break; // a short page is the last
        log->OnTick(MyWidget::RefreshTick);
    }
    EXPECT_GE(pages, 3) << "the demo log spans several pages";

    const QStringList texts = column(*log, CLog::TextColumn);
    ASSERT_GE(texts.size(), 2);
    // Newest first: the arming, then the login that opened this session.
    EXPECT_EQ(texts.at(0), QStringLiteral("indoor zones armed by anna"));
    EXPECT_TRUE(texts.at(1).startsWith(QLatin1String("anna logged in from 127.0.0.1:"))) << qPrintable(texts.at(1));
    EXPECT_EQ(column(*log, CLog::UserColumn).at(1), QStringLiteral("anna"));
    EXPECT_EQ(texts.last(), QStringLiteral("Home server started")) << "the oldest entry, on the last page";

    click(log.get(), "loguser");
    const QStringList logins = column(*log, CLog::TextColumn);
    ASSERT_FALSE(logins.isEmpty());
    EXPECT_TRUE(logins.first().startsWith(QLatin1String("anna logged in from 127.0.0.1:")));
    EXPECT_GE(logins.size(), 5);
}

} // namespace
