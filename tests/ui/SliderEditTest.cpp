/*
 * Drives the slider and the address edit with synthetic mouse, key and focus events and checks
 * what a user would see or a listener would receive. The slider tests follow a press, an optional
 * move and a release: the value changes at once, while posChanged fires only at the release. The
 * edit tests start from a filled, selected field and expect a click or a gained focus to empty it.
 * Widgets under test are children of a stack-allocated parent, which deletes them.
 */
#include "MyEdit.h"
#include "MySpliter.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using uitest::PrintTo;

// Slider width, mouse position and the value posChanged must carry, all positions in widget
// pixels.
struct SlideCase
{
    const char *name;
    int width;
    int releaseX;
    int expected;
};

class SliderMappingTest : public ::testing::TestWithParam<SlideCase>
{
};

// Track length is width - 16; value = trunc((x - 8) / track * 100), 0..100.
TEST_P(SliderMappingTest, ReleaseReportsMappedValue)
{
    QWidget parent;
    auto *slider = new MySpliter(&parent);
    slider->setGeometry(0, 0, GetParam().width, 30);
    parent.show();
    // Painting happens inside this call, so the test need not wait for the event loop.
    slider->grab(); // the first paint fixes the track length
    QSignalSpy spy(slider, &MySpliter::posChanged);

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(GetParam().releaseX, 15));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(GetParam().releaseX, 15));
    // Stops the test unless exactly one signal came, as the next line reads the first entry.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), GetParam().expected);
}

// Width 216 gives a track of 200, so x=108 maps to 100 / 200 * 100 = 50, x=9 to 0.5 and thus 0,
// and x=10 to 1. At width 416 the same x=108 is only a quarter of the track. Width 10 makes the
// track length negative, and the result must still be 0.
INSTANTIATE_TEST_SUITE_P(Positions, SliderMappingTest,
                         ::testing::Values(SlideCase{"Middle", 216, 108, 50},
                                           SlideCase{"LeftEnd", 216, 0, 0},
                                           SlideCase{"TrackStart", 216, 8, 0},
                                           SlideCase{"TruncatesDown", 216, 9, 0},
                                           SlideCase{"OnePercent", 216, 10, 1},
                                           SlideCase{"TrackEnd", 216, 208, 100},
                                           SlideCase{"BeyondRight", 216, 300, 100},
                                           SlideCase{"WiderTrack", 416, 108, 25},
                                           SlideCase{"TooNarrowForTrack", 10, 9, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SliderTest, DragFollowsMouseAndReportsOnlyAtRelease)
{
    QWidget parent;
    auto *slider = new MySpliter(&parent);
    slider->setGeometry(0, 0, 216, 30);
    parent.show();
    QSignalSpy spy(slider, &MySpliter::posChanged);

    // (28 - 8) / 200 * 100 = 10; the later move to 158 gives 150 / 200 * 100 = 75.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(28, 15));
    EXPECT_EQ(slider->value(), 10);
    QTest::mouseMove(slider, QPoint(158, 15));
    EXPECT_EQ(slider->value(), 75);
    // Checked before the release, so a signal sent while dragging would be caught here.
    EXPECT_TRUE(spy.isEmpty());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(158, 15));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 75);
}

TEST(SliderTest, PressBeforeFirstPaintMapsLikeAfterIt)
{
    // The parent is not shown and nothing is grabbed, so no paint has happened when the press
    // arrives. The mapping must not depend on a track length that only painting sets.
    QWidget parent;
    auto *slider = new MySpliter(&parent);
    slider->setGeometry(0, 0, 216, 30);
    QSignalSpy spy(slider, &MySpliter::posChanged);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(108, 15));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(108, 15));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 50);
}

TEST(SliderTest, HandleIsDrawnAtValueOverTheBar)
{
    QWidget parent;
    auto *slider = new MySpliter(&parent);
    // An odd height gives one exact middle row: 15 rows above it and 15 below.
    slider->setGeometry(0, 0, 216, 31);
    parent.show();
    const QRgb handle = qRgb(200, 100, 100);
    const QRgb bar = qRgb(100, 250, 100);
    const int middle = 15;

    // At value 0 the handle covers x 0 to 15, so pixel 8 is handle and pixel 108 is bare bar. At
    // 50 the two swap.
    QImage atZero = slider->grab().toImage();
    EXPECT_EQ(atZero.pixel(8, middle), handle);
    EXPECT_EQ(atZero.pixel(108, middle), bar);

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(108, middle));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(108, middle));
    QImage atHalf = slider->grab().toImage();
    // Handle 16 pixels wide from x = trunc(200 / 100 * 50) = 100.
    EXPECT_EQ(atHalf.pixel(108, middle), handle);
    EXPECT_EQ(atHalf.pixel(8, middle), bar);
    EXPECT_NE(atHalf.pixel(108, 2), bar) << "the bar is thin, the handle taller";
    // Six rows above the middle still belongs to the handle, which proves its height and not just
    // its position.
    EXPECT_EQ(atHalf.pixel(108, middle - 6), handle);
}

class EditTest : public ::testing::Test
{
protected:
    // The text is set after show(), so a focus gained while showing cannot empty it before the
    // test begins. Selecting it all gives each test a selection that has to vanish.
    EditTest()
    {
        edit = new CMyEdit(&parent);
        edit->setGeometry(0, 0, 120, 30);
        parent.show();
        edit->setText("192.168.1.10");
        edit->selectAll();
    }

    void expectEmptied() const
    {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_FALSE(edit->hasSelectedText());
    }

    QWidget parent;
    CMyEdit *edit;
};

TEST_F(EditTest, ClickEmptiesEvenWhenAlreadyFocused)
{
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(60, 15));
    expectEmptied();
    // Refilled without moving the focus away, so the second click must empty the field by itself
    // and cannot rely on a focus event.
    edit->setText("typed");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(60, 15));
    expectEmptied();
}

TEST_F(EditTest, GainingFocusEmpties)
{
    // Sent straight to the widget, so the test does not depend on the window system activating the
    // window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    expectEmptied();
}

TEST_F(EditTest, TypingAfterClickStartsFresh)
{
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(60, 15));
    // Both characters must survive: emptying belongs to the click, not to each key.
    QTest::keyClicks(edit, "10");
    EXPECT_EQ(edit->text(), "10");
}

} // namespace
