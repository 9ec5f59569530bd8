// The wait popup: a black bar with its text, centred over its opener, that
// closes itself three seconds after it is made.
#include "main/SnapImage.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(SnapImage, IsABlackStayOnTopPopupWithItsText)
{
    QWidget opener;
    CSnapImage popup(&opener);
    EXPECT_EQ(popup.size(), QSize(CSnapImage::Width, CSnapImage::Height));
    EXPECT_EQ(popup.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(popup.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(popup.textLabel()->text(), QStringLiteral("Scene starting now,please waiting..."));
    EXPECT_EQ(popup.textLabel()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(popup.textLabel()->font().bold());
    // The whole text fits the bar.
    EXPECT_LE(popup.textLabel()->fontMetrics().horizontalAdvance(popup.textLabel()->text()), CSnapImage::Width);
}

TEST(SnapImage, ClosesItselfThreeSecondsAfterItIsMade)
{
    QWidget opener;
    CSnapImage popup(&opener);
    EXPECT_TRUE(popup.closeTimer()->isActive());
    EXPECT_TRUE(popup.closeTimer()->isSingleShot());
    EXPECT_EQ(popup.closeTimer()->interval(), CSnapImage::CloseAfterMs);
    EXPECT_EQ(CSnapImage::CloseAfterMs, 3000);

    popup.show();
    ASSERT_TRUE(popup.isVisible());
    // What the timer does when it fires.
    ASSERT_TRUE(QMetaObject::invokeMethod(popup.closeTimer(), "timeout"));
    EXPECT_FALSE(popup.isVisible());
}

TEST(SnapImage, SitsInTheMiddleOfItsOpener)
{
    QWidget opener;
    opener.setGeometry(100, 60, 800, 480);
    opener.show();
    CSnapImage popup(&opener);
    popup.ShowPicture(QStringLiteral("alarm/p.jpg"), false);
    const QPoint openerCentre = opener.mapToGlobal(opener.rect().center());
    EXPECT_LE((popup.frameGeometry().center() - openerCentre).manhattanLength(), 2);
}

} // namespace
