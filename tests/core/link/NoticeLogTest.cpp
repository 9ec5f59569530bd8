// The list of the server's last notices: what it keeps and in what order.
#include "clock/ClientClock.h"
#include "mirror/House.h"
#include "mirror/NoticeLog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(NoticeLog, KeepsTheLastNoticesInTheOrderTheyCameWithTheClientClocksTime)
{
    home::House house;
    home::NoticeLog log(house);
    QSignalSpy added(&log, &home::NoticeLog::added);
    const QDateTime first(QDate(2027, 1, 3), QTime(6, 30));
    home::ClientClock::set(first);
    emit house.noticeText(QStringLiteral("one"));
    home::ClientClock::advance(5);
    emit house.noticeText(QString()); // an empty text is no notice
    emit house.noticeText(QStringLiteral("two"));
    ASSERT_EQ(log.notices().size(), 2u);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(log.notices().front().text, QStringLiteral("one"));
    EXPECT_EQ(log.notices().front().time, first);
    EXPECT_EQ(log.notices().back().time, first.addSecs(5));

    for (int i = 0; i < home::NoticeLog::Kept; ++i)
        emit house.noticeText(QStringLiteral("n%1").arg(i));
    ASSERT_EQ(log.notices().size(), std::size_t(home::NoticeLog::Kept));
    EXPECT_EQ(log.notices().front().text, QStringLiteral("n0"));
    EXPECT_EQ(log.notices().back().text, QStringLiteral("n%1").arg(home::NoticeLog::Kept - 1));
    home::ClientClock::restartFromLocalTime();
}

} // namespace
