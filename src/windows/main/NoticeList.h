#pragma once
// CNoticeList: the server's last notices with the time each came, newest
// first, on a text page of the window kit with its arrows and Back. Opened
// from the home screen's title bar; it follows the notices that come while
// it is open.
#include "HelpPage.h"

namespace home {
class NoticeLog;
}

class CNoticeList : public home::ui::TextPage
{
    Q_OBJECT
public:
    static constexpr char ObjectName[] = "noticelist";

    CNoticeList(QWidget *opener, const home::NoticeLog &notices);

    // The page as it stands, for tests: one line per notice.
    QString plainText() const;

private:
    void showNotices();

    const home::NoticeLog &m_notices;
};
