// The clip controls: the time as the resident reads it, the slider's
// places, and what a tap or a drag asks for.
#include "ClipControls.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using home::ui::ClipControls;

TEST(ClipControls, TimeReadsAsMinutesAndSecondsAndHoursFromOne)
{
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "0:00"},      {0.99, "0:00"},   {7.6, "0:07"},        {59.999, "0:59"}, {60, "1:00"},
        {600, "10:00"},   {3599, "59:59"},  {3600, "1:00:00"},    {3725, "1:02:05"}, {-4, "0:00"},
        {qQNaN(), "0:00"}, {qInf(), "0:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClipControls::clockText(c.seconds), QLatin1String(c.text)) << c.seconds;

    ClipControls controls;
    controls.resize(320, ClipControls::kHeight);
    controls.setDuration(40);
    controls.setPosition(7.2);
    EXPECT_EQ(controls.timeText(), QStringLiteral("0:07 / 0:40"));
    // A position past the end (a clip cut short) reads as the end.
    controls.setPosition(55);
    EXPECT_EQ(controls.timeText(), QStringLiteral("0:40 / 0:40"));
    controls.setNote(QStringLiteral("a note"));
    EXPECT_EQ(controls.timeText(), QStringLiteral("a note"));
}

TEST(ClipControls, TheSliderSeeksWhereTheFingerLiftsAndTheButtonPlaysOrPauses)
{
    ClipControls controls;
    controls.resize(320, ClipControls::kHeight);
    controls.setDuration(40);
    controls.setAlarmMark(10);
    controls.show();
    QSignalSpy seek(&controls, &ClipControls::seekRequested);
    QSignalSpy playPause(&controls, &ClipControls::playPauseClicked);

    // The parts lie side by side, none over another.
    EXPECT_LT(controls.buttonRect().right(), controls.trackRect().left());
    EXPECT_LT(controls.trackRect().right(), controls.timeRect().left());
    EXPECT_TRUE(controls.rect().contains(controls.timeRect()));
    EXPECT_EQ(controls.xOf(0), controls.trackRect().left());
    EXPECT_EQ(controls.xOf(40), controls.trackRect().left() + controls.trackRect().width());
    EXPECT_NEAR(controls.secondsAt(controls.xOf(10)), 10, 40.0 / controls.trackRect().width());

    const int y = controls.height() / 2;
    QTest::mousePress(&controls, Qt::LeftButton, {}, QPoint(controls.xOf(30), y));
    EXPECT_NEAR(controls.shownPosition(), 30, 0.5);
    QTest::mouseMove(&controls, QPoint(controls.xOf(20), y));
    EXPECT_NEAR(controls.shownPosition(), 20, 0.5);
    EXPECT_TRUE(seek.isEmpty()) << "only when the finger lifts";
    QTest::mouseRelease(&controls, Qt::LeftButton, {}, QPoint(controls.xOf(20), y));
    ASSERT_EQ(seek.size(), 1);
    EXPECT_NEAR(seek.at(0).at(0).toDouble(), 20, 0.5);
    // Dragged past the track's ends: its ends.
    QTest::mousePress(&controls, Qt::LeftButton, {}, QPoint(controls.xOf(5), y));
    QTest::mouseRelease(&controls, Qt::LeftButton, {}, QPoint(-50, y));
    ASSERT_EQ(seek.size(), 2);
    EXPECT_EQ(seek.at(1).at(0).toDouble(), 0.0);

    QTest::mouseClick(&controls, Qt::LeftButton, {}, controls.buttonRect().center());
    EXPECT_EQ(playPause.size(), 1);
    EXPECT_EQ(seek.size(), 2);

    // Without a clip's length there is nothing to seek in.
    controls.setDuration(0);
    QTest::mouseClick(&controls, Qt::LeftButton, {}, QPoint(controls.trackRect().center().x(), y));
    EXPECT_EQ(seek.size(), 2);
}

} // namespace
