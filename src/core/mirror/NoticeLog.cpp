/*
 * Collects the house's notice texts with their arrival times, drops the oldest beyond 20, and
 * emits added() once the new entry is in place.
 */
#include "mirror/NoticeLog.h"

#include "clock/ClientClock.h"
#include "mirror/House.h"

namespace home {

NoticeLog::NoticeLog(const House &house, QObject *parent)
    : QObject(parent)
{
    connect(&house, &House::noticeText, this, &NoticeLog::add);
}

void NoticeLog::add(const QString &text)
{
    if (text.isEmpty())
        return;
    m_notices.push_back({ClientClock::now(), text});
    while (m_notices.size() > static_cast<std::size_t>(Kept))
        m_notices.pop_front();
    emit added();
}

} // namespace home
