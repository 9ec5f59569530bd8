// Texts for a window's notice line come from the server as fast as it sends
// them (ShowText), while the line shows one every few ticks: only the newest
// wait, so a flood of texts cannot fill the memory.
#include "MyWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeFlood, OnlyTheNewestTextsWaitForTheNoticeLine)
{
    MyWidget window(nullptr, QStringLiteral("maindlg"));
    window.ShowMessage(QStringLiteral("first"));
    window.ShowMessage(QStringLiteral("second"));
    EXPECT_EQ(window.noticeQueue(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    for (int i = 0; i < 100000; ++i)
        window.ShowMessage(QStringLiteral("flood %1").arg(i));
    const QStringList waiting = window.noticeQueue();
    EXPECT_LE(waiting.size(), 64);
    ASSERT_FALSE(waiting.isEmpty());
    EXPECT_EQ(waiting.constLast().toStdString(), "flood 99999");
    // In the order they came.
    EXPECT_EQ(waiting.constFirst().toStdString(), QStringLiteral("flood %1").arg(100000 - waiting.size()).toStdString());
}

} // namespace
