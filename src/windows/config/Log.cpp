#include "config/Log.h"

#include "Controls.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "RowList.h"
#include "ThemedControls.h"
#include "commands/Configuration.h"
#include "link/Client.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <array>

namespace {

using home::ui::FontRole;

// Each column's share of the table's width, in tenths of a per cent.
constexpr std::array<int, CLog::ColumnCount> kColumnPermille = {165, 155, 155, 525};

constexpr char kListName[] = "list";
constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

// Seconds between two page requests at most: the window's refresh period.
constexpr int kPageTicks = 7;

// The filter buttons and the kind each shows.
struct FilterButton
{
    const char *name;
    int kind;
};
constexpr FilterButton kFilters[] = {
    {"logall", CLog::AllKinds},
    {"logalarm", static_cast<int>(home::LogEntry::Kind::Alarm)},
    {"loguser", static_cast<int>(home::LogEntry::Kind::Login)},
    {"logsystem", static_cast<int>(home::LogEntry::Kind::System)},
};

bool isEndOfPage(const home::LogEntry &record)
{
    return record.endsPage();
}

} // namespace

CLog::CLog(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("log"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/log.xml"));
    setUpList();
    setTexts();
    registerCommands();
    // The paging tick; the notice line is never stepped, this window shows
    // no notices.
    SetRefreshPeriod(kPageTicks);

    chooseFilter(AllKinds);
    connect(&m_link.house(), &home::House::logRecordReceived, this, &CLog::AddLogRecord);
    requestPage();
}

void CLog::setTexts()
{
    const QColor caption = home::ui::palette::kLightCaption;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    SetTexts({
        {.control = "title", .text = QT_TR_NOOP("Event log")},
        {.control = "logall", .text = QT_TR_NOOP("Show all"), .colour = caption, .fitMargin = 8},
        {.control = "logalarm", .text = QT_TR_NOOP("Alarming"), .colour = caption, .fitMargin = 8},
        {.control = "loguser", .text = QT_TR_NOOP("Login"), .colour = caption, .fitMargin = 8},
        {.control = "logsystem", .text = QT_TR_NOOP("System"), .colour = caption, .fitMargin = 8},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = caption, .fitMargin = 8},
        // The captions over the table's columns (its own header is hidden).
        {.control = "label1", .text = QT_TR_NOOP("Date"), .alignment = left, .fitMargin = 4},
        {.control = "label2", .text = QT_TR_NOOP("Time"), .alignment = left, .fitMargin = 4},
        {.control = "label3",
         .text = QT_TR_NOOP("User"),
         .font = FontRole::ButtonAtAppSize,
         .alignment = left,
         .fitMargin = 4},
        {.control = "label4", .text = QT_TR_NOOP("Log"), .alignment = left, .fitMargin = 4},
    });
}

void CLog::registerCommands()
{
    home::ui::CommandTable &table = commands();
    for (const FilterButton &filter : kFilters) {
        const int kind = filter.kind;
        table.on(filter.name, [this, kind] {
            chooseFilter(kind);
            rebuild();
        });
    }
    table.on("reback", [this] { close(); });
}

void CLog::setUpList()
{
    // A skin without the table still keeps the records, in a hidden table.
    m_list = home::ui::rowList(this, kListName, QRect());
    m_list->setColumnCount(ColumnCount);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setFont(home::ui::Fonts::buttonAtAppSize());
    // The shares are of the width the columns have: inside the frame and the
    // vertical scroll bar, so a long log never scrolls sideways. The last
    // column takes the pixels the truncation leaves.
    const int width = m_list->width() - 2 * m_list->frameWidth()
                      - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < ColumnCount; ++column)
        m_list->setColumnWidth(column, width * kColumnPermille[static_cast<std::size_t>(column)] / 1000);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Thousands of rows: fixed row heights spare the table measuring each.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // As many whole rows as the list holds, none cut at its bottom edge.
    home::ui::fitRowHeights(m_list, QFontMetrics(m_list->font()).height() + 10);
    setColumnHeadings();
}

void CLog::setColumnHeadings()
{
    // Hidden, but kept for tools that read the table.
    m_list->setHorizontalHeaderLabels({tr("Date"), tr("Time"), tr("User"), tr("Content")});
}

void CLog::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_list)
        setColumnHeadings();
}

// ---- paging ----------------------------------------------------------------------------

void CLog::requestPage()
{
    // Dropped by the link while it is not connected; the loading then ends
    // here, since only a new end-of-page record asks again.
    home::ConfigurationCommands(m_link).loadLogPage(m_pages.page());
    m_moreWanted = false;
}

void CLog::OnTick(int)
{
    // Every kind of tick pages; the notice line is left alone.
    if (m_moreWanted) {
        m_pages.next();
        requestPage();
    }
}

// ---- records ---------------------------------------------------------------------------

void CLog::AddLogRecord(const home::LogEntry &record)
{
    m_records.push_back(record);
    if (passesFilter(record))
        addRow(record);
}

bool CLog::passesFilter(const home::LogEntry &record) const
{
    return m_filter == AllKinds || m_filter == static_cast<int>(record.kind);
}

void CLog::addRow(const home::LogEntry &record)
{
    // An end-of-page record is no row: the next tick asks for the next page.
    if (isEndOfPage(record)) {
        m_moreWanted = true;
        return;
    }
    const int row = m_list->rowCount();
    m_list->setRowCount(row + 1);
    fillRow(row, record);
}

void CLog::fillRow(int row, const home::LogEntry &record)
{
    // A time that does not parse leaves both columns empty; the row is
    // still shown with its user and text. The server's text is read as a
    // plain date and clock time, without a time zone: a local-time reading
    // costs a zone lookup per row and loses the times a clock change skips.
    const QString &text = record.time;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("hh:mm:ss"));
    const bool valid = text.size() == int(sizeof kTimeFormat) - 1 && text.at(10) == QLatin1Char(' ')
                       && date.isValid() && time.isValid();
    m_list->setItem(row, DateColumn,
                    new QTableWidgetItem(valid ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString()));
    m_list->setItem(row, TimeColumn,
                    new QTableWidgetItem(valid ? time.toString(QStringLiteral("hh:mm:ss")) : QString()));
    m_list->setItem(row, UserColumn, new QTableWidgetItem(record.user));
    m_list->setItem(row, TextColumn, new QTableWidgetItem(record.text));
}

// ---- filters ---------------------------------------------------------------------------

void CLog::chooseFilter(int kind)
{
    m_filter = kind;
    // The active filter's button keeps its pressed picture.
    for (const FilterButton &filter : kFilters) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(filter.name)))
            button->SetImageIndex(filter.kind == kind ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
}

void CLog::rebuild()
{
    // The rows are counted first and the table sized once, so a long log is
    // rebuilt in one pass.
    int rows = 0;
    for (const home::LogEntry &record : m_records)
        rows += passesFilter(record) && !isEndOfPage(record) ? 1 : 0;

    m_list->setUpdatesEnabled(false);
    m_list->clearContents();
    m_list->setRowCount(rows);
    int row = 0;
    for (const home::LogEntry &record : m_records) {
        if (!passesFilter(record))
            continue;
        // A kept end-of-page record asks for a page again, as when it came.
        if (isEndOfPage(record))
            m_moreWanted = true;
        else
            fillRow(row++, record);
    }
    m_list->setUpdatesEnabled(true);
    m_list->scrollToTop();
}
