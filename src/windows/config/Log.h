#pragma once
// CLog, the event log: object name "log", skin "./skin/log.xml".
//
// The log lives on the home server. At opening the window asks for its first
// page; every page the server sends ends with an end-of-page record, and the
// next tick after one asks for the following page, so the whole log comes in
// page by page while the window is open. Every record that arrives is kept,
// in arrival order; the table shows them all or only one kind (alarms,
// logins, system events), filtered here without asking the server again.
// While a kind is chosen, end-of-page records are kept but not seen, so the
// loading pauses until "Show all" is chosen again.
//
// Records are kept as the server sent them and their texts are read through
// the wire helpers, so a text without its terminating zero ends at its field.
// A record of a kind this client does not know is kept and shown under
// "Show all" only.
#include "MyWidget.h"
#include "Pager.h"
#include "mirror/HouseRecords.h"

#include <vector>

class CClient;
class QTableWidget;

class CLog : public MyWidget
{
    Q_OBJECT
public:
    // The table's columns.
    enum Column { DateColumn = 0, TimeColumn = 1, UserColumn = 2, TextColumn = 3, ColumnCount = 4 };
    // The filter that shows every kind.
    static constexpr int AllKinds = -1;

    // Made with the home screen or the settings menu as parent and run
    // modally; `link` is the server link the page requests go through.
    CLog(QWidget *parent, CClient &link);

    // Asks for the next page once the last one has ended.
    void OnTick(int kind) override;

    // What the window shows and keeps.
    QTableWidget *list() const { return m_list; }
    int filter() const { return m_filter; }
    bool moreWanted() const { return m_moreWanted; }
    int nextPage() const { return m_pages.page() + 1; }
    const std::vector<home::LogEntry> &records() const { return m_records; }

public slots:
    // One record of the server's log, as it arrives.
    void AddLogRecord(const home::LogEntry &record);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void registerCommands();
    void setUpList();
    void setColumnHeadings();
    // Asks the server for the page m_pages is on.
    void requestPage();
    void chooseFilter(int kind);
    void rebuild();
    bool passesFilter(const home::LogEntry &record) const;
    // Appends the row of `record`; an end-of-page record adds nothing and
    // asks for the next page instead.
    void addRow(const home::LogEntry &record);
    // Fills row `row` (the table already has it) with `record`.
    void fillRow(int row, const home::LogEntry &record);

    CClient &m_link;
    QTableWidget *m_list = nullptr;
    int m_filter = AllKinds;
    bool m_moreWanted = false;
    // The server's page last asked for; how many records one holds is the
    // server's choice.
    home::ui::Pager m_pages{1};
    std::vector<home::LogEntry> m_records; // arrival order, end-of-page records included
};
