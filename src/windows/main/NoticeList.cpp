/*
 * Renders the notice log as one HTML page and does it afresh whenever the log reports an added
 * notice. showNotices reads the whole log each time, so the page keeps no rows of its own. The log
 * is held by reference and has to outlive the page.
 */
#include "main/NoticeList.h"

#include "Palette.h"
#include "clock/ClientClock.h"
#include "mirror/NoticeLog.h"

#include <QTextBrowser>

CNoticeList::CNoticeList(QWidget *opener, const home::NoticeLog &notices)
    : TextPage(opener, QLatin1String(ObjectName))
    , m_notices(notices)
{
    setTexts(QT_TR_NOOP("Notices"));
    connect(&notices, &home::NoticeLog::added, this, &CNoticeList::showNotices);
    showNotices();
}

void CNoticeList::showNotices()
{
    using home::ui::palette::sheetColour;
    if (m_notices.notices().empty()) {
        browser()->setHtml(QStringLiteral("<p style=\"font-size:16px;\">%1</p>")
                               .arg(tr("No notices from the home server yet.").toHtmlEscaped()));
        return;
    }
    const QDate today = home::ClientClock::now().date();
    QString rows;
    const auto &notices = m_notices.notices();
    // The walk runs from the back of the log, which puts the last entry at the top.
    for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
        // Today's notices by their time; older ones with their date.
        const QString when = it->time.date() == today ? it->time.toString(QStringLiteral("hh:mm:ss"))
                                                      : it->time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Notice text is escaped so that a "<" in it shows as a character. One arg call with three
        // values fills the places in a single pass, so a "%1" inside a notice stays as it is.
        rows += QStringLiteral("<tr><td style=\"color:%1;padding:6px 18px 6px 0;white-space:nowrap;\">%2</td>"
                               "<td style=\"padding:6px 0;\">%3</td></tr>")
                    .arg(sheetColour(home::ui::palette::kAccent), when.toHtmlEscaped(), it->text.toHtmlEscaped());
    }
    browser()->setHtml(QStringLiteral("<table style=\"font-size:17px;\">%1</table>").arg(rows));
}

QString CNoticeList::plainText() const
{
    return browser()->toPlainText();
}
