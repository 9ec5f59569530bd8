/*
 * Builds the event log window from a fixed table of sample rows. A catalogue entry's lambda calls
 * logWindow, which creates the window over the shared client, turns each row into a wire record
 * and hands it straight to the window, then closes the page and may press a filter. The entries
 * differ only in the two arguments they pass: the filter command and whether rows are added at
 * all.
 */
#include "LogShots.h"

#include "SampleHouse.h"

#include "config/Log.h"
#include "link/Client.h"
#include "wire/Messages.h"

namespace winshot {

namespace {

// Holds plain pointers to string literals so that the table can be constexpr; the Qt strings are
// made later, in record().
struct SampleEntry
{
    const char *time;
    const char *user;
    const char *text;
    wire::LogKind kind;
};

using Kind = wire::LogKind;

// A page of the demo house's log as its server sends it: newest first.
constexpr SampleEntry kEntries[] = {
    {"2014-07-04 20:31:07", "anna", "anna logged in from 192.168.1.23:50412", Kind::Login},
    {"2014-07-04 19:02:44", "anna", "Alarm of zone 9 cleared by anna", Kind::Alarm},
    {"2014-07-04 19:02:10", "system", "Alarm in zone 9 Panic button", Kind::Alarm},
    {"2014-07-04 07:30:00", "system", "indoor zones disarmed by timer", Kind::System},
    {"2014-07-03 22:40:15", "anna", "outdoor zones armed by anna", Kind::System},
    {"2014-07-03 18:06:30", "bob", "Scene \"Movie night\" started by bob", Kind::System},
    {"2014-07-03 18:05:51", "bob", "bob logged in from 192.168.1.40:41022", Kind::Login},
    {"2014-07-02 09:00:00", "admin", "admin logged in", Kind::Login},
    {"2014-07-01 18:46:02", "anna", "Alarm of zone 7 cleared by anna", Kind::Alarm},
    {"2014-07-01 18:45:30", "system", "Alarm in zone 7 Kitchen smoke", Kind::Alarm},
    {"2014-06-28 02:12:40", "anna", "Alarm of zone 1 cleared by anna", Kind::Alarm},
    {"2014-06-28 02:10:05", "system", "Alarm in zone 1 Front door", Kind::Alarm},
    {"2014-06-27 12:36:10", "admin", "All alarms cleared by admin", Kind::Alarm},
    {"2014-06-27 12:34:56", "system", "Alarm in zone 6 Living motion", Kind::Alarm},
    {"2014-06-26 08:00:30", "anna", "Coffee maker: on", Kind::System},
    {"2014-06-26 07:59:59", "anna", "anna logged in", Kind::Login},
    {"2014-06-25 22:47:09", "anna", "Test SMS to 86-13800138000: Test SMS sent", Kind::System},
    {"2014-06-25 14:14:14", "system", "GSM server connected", Kind::System},
    {"2014-06-24 10:02:00", "admin", "User bob changed by admin", Kind::System},
    {"2014-06-23 18:20:11", "bob", "bob logged in", Kind::Login},
};

// The time is written in a second step because makeLogRecord takes only the user, the text and the
// kind.
wire::LogRecord record(const char *time, const char *user, const char *text, Kind kind)
{
    wire::LogRecord r = wire::makeLogRecord(QString::fromUtf8(user), QString::fromUtf8(text), kind);
    wire::writeText(r.time, QString::fromLatin1(time));
    return r;
}

// A null filter leaves the window's own initial choice. With withEntries false the window returns
// at once, so a filter passed then has no effect.
MyWidget *logWindow(MyWidget *opener, const char *filter, bool withEntries)
{
    loadProgramLanguage();
    auto *window = new CLog(opener, *CClient::Instance());
    if (!withEntries)
        return window;
    // Rows go in by table order, so the table itself must stay newest first.
    for (const SampleEntry &e : kEntries)
        window->AddLogRecord(record(e.time, e.user, e.text, e.kind));
    // The end-of-page record carries no texts, only its kind, and has to follow the last row.
    window->AddLogRecord(record("", "", "", Kind::EndOfPage));
    // The filter is pressed once the page is complete. With "logalarm", 8 of the 20 rows are of
    // the alarm kind.
    if (filter)
        window->OnCommand(QLatin1String(filter), 0);
    return window;
}

} // namespace

const QList<WindowEntry> &logShots()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; no window exists until a lambda is run.
    static const QList<WindowEntry> entries = {
        {QStringLiteral("log"), QStringLiteral("event log, the alarms only"),
         [](MyWidget *opener, const ShotRequest &) { return logWindow(opener, "logalarm", true); }},
        {QStringLiteral("log-all"), QStringLiteral("event log, a page of every kind"),
         [](MyWidget *opener, const ShotRequest &) { return logWindow(opener, nullptr, true); }},
        {QStringLiteral("log-empty"), QStringLiteral("event log, just opened"),
         [](MyWidget *opener, const ShotRequest &) { return logWindow(opener, nullptr, false); }},
    };
    return entries;
}

} // namespace winshot
