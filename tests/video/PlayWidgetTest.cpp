#include "PlayWidget.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Marks a slot as frame `n`: its first pixel carries the number.
void writeFrame(CPlayWidget &view, std::uint16_t n)
{
    std::uint16_t *slot = view.AcquireSlot();
    ASSERT_NE(slot, nullptr);
    slot[0] = n;
}

// The frame number of the picture on screen, 0 for none.
int shownFrame(const CPlayWidget &view)
{
    const QImage *picture = view.CurrentPicture();
    return picture ? reinterpret_cast<const std::uint16_t *>(picture->constBits())[0] : 0;
}

// ---- Set-up -----------------------------------------------------------------------

struct SetupCase
{
    const char *name;
    int frameRate, slotCount;
    int expectedSlots, expectedIntervalMs;
};

void PrintTo(const SetupCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetSetup : public ::testing::TestWithParam<SetupCase>
{
};

TEST_P(PlayWidgetSetup, SizesTheRingAndTheTimer)
{
    const SetupCase &c = GetParam();
    CPlayWidget view;
    EXPECT_TRUE(view.Setup(c.frameRate, c.slotCount));
    EXPECT_TRUE(view.IsSetup());
    EXPECT_EQ(view.SlotCount(), c.expectedSlots);
    EXPECT_EQ(view.QueuedCount(), 0);
    EXPECT_EQ(view.PictureWidth(), 1280);
    EXPECT_EQ(view.PictureHeight(), 800);
    EXPECT_TRUE(view.FrameTimer().isActive());
    EXPECT_EQ(view.FrameTimer().interval(), c.expectedIntervalMs);
    // Every slot can be filled to its last byte.
    for (int i = 0; i < c.expectedSlots; ++i) {
        std::uint16_t *slot = view.AcquireSlot();
        ASSERT_NE(slot, nullptr);
        slot[CPlayWidget::SlotBytes / 2 - 1] = 1;
    }
    EXPECT_EQ(view.QueuedCount(), c.expectedSlots);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetSetup,
    ::testing::Values(SetupCase{"CameraDefaults", 25, 12, 12, 40}, SetupCase{"ThirtyPerSecond", 30, 30, 30, 33},
                      SetupCase{"SlotsCappedAtThirty", 25, 31, 30, 40},
                      SetupCase{"NoRateNoSlotsTakeOne", 0, 0, 1, 1000},
                      SetupCase{"NegativeValuesTakeOne", -3, -2, 1, 1000}),
    [](const ::testing::TestParamInfo<SetupCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetLifecycle, SecondSetupChangesNothing)
{
    CPlayWidget view;
    ASSERT_TRUE(view.Setup(25, 12));
    writeFrame(view, 1);
    view.SetPictureSize(4, 4);
    EXPECT_TRUE(view.Setup(10, 5));
    EXPECT_EQ(view.SlotCount(), 12);
    EXPECT_EQ(view.FrameTimer().interval(), 40);
    EXPECT_EQ(view.QueuedCount(), 1);
    EXPECT_EQ(view.PictureWidth(), 4);
}

TEST(PlayWidgetLifecycle, ReleaseEmptiesTheViewAndSetupRebuildsIt)
{
    CPlayWidget view;
    EXPECT_EQ(view.AcquireSlot(), nullptr) << "no ring before Setup";
    ASSERT_TRUE(view.Setup(25, 12));
    view.SetPictureSize(2, 2);
    writeFrame(view, 7);
    view.onTimeOut();
    ASSERT_EQ(shownFrame(view), 7);

    view.Release();
    EXPECT_FALSE(view.IsSetup());
    EXPECT_EQ(view.CurrentPicture(), nullptr);
    EXPECT_EQ(view.SlotCount(), 0);
    EXPECT_EQ(view.QueuedCount(), 0);
    EXPECT_FALSE(view.FrameTimer().isActive());
    EXPECT_EQ(view.AcquireSlot(), nullptr);
    view.onTimeOut(); // a late tick finds nothing to show
    EXPECT_EQ(view.CurrentPicture(), nullptr);
    view.Release();

    ASSERT_TRUE(view.Setup(25, 3));
    EXPECT_EQ(view.SlotCount(), 3);
    writeFrame(view, 8);
    view.SetPictureSize(2, 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 8);
}

// ---- The ring ---------------------------------------------------------------------------

class PlayWidgetRing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.Setup(25, 12));
        view.SetPictureSize(4, 2);
    }
    CPlayWidget view;
};

TEST_F(PlayWidgetRing, ThirteenFramesIntoTwelveSlotsDropTheFirst)
{
    for (std::uint16_t n = 1; n <= 13; ++n)
        writeFrame(view, n);
    EXPECT_EQ(view.QueuedCount(), 12);
    for (int expected = 2; expected <= 13; ++expected) {
        view.onTimeOut();
        EXPECT_EQ(shownFrame(view), expected);
    }
    EXPECT_EQ(view.QueuedCount(), 0);
    // Nothing queued: the last picture stays on screen.
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 13);
}

TEST_F(PlayWidgetRing, ShowsInArrivalOrderOnePerTick)
{
    writeFrame(view, 1);
    writeFrame(view, 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 1);
    writeFrame(view, 3);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 2);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 3);
    // Wrapping round the ring several times keeps the order.
    for (std::uint16_t n = 4; n < 40; ++n) {
        writeFrame(view, n);
        view.onTimeOut();
        EXPECT_EQ(shownFrame(view), n);
    }
}

TEST_F(PlayWidgetRing, ShownPictureIsACopyNotTheSlot)
{
    std::uint16_t *slot = view.AcquireSlot();
    slot[0] = 5;
    view.onTimeOut();
    slot[0] = 6; // the decoder reuses the slot later
    EXPECT_EQ(shownFrame(view), 5);
}

TEST_F(PlayWidgetRing, ReturnedSlotIsNotShown)
{
    writeFrame(view, 1);
    view.onTimeOut();
    writeFrame(view, 2);
    view.ReturnSlot();
    EXPECT_EQ(view.QueuedCount(), 0);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 1);
    // The returned slot is handed out again next.
    writeFrame(view, 3);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 3);
}

TEST_F(PlayWidgetRing, ReturnAfterTheSlotWasShownDoesNothing)
{
    writeFrame(view, 1);
    writeFrame(view, 2);
    view.onTimeOut();
    view.onTimeOut();
    view.ReturnSlot();
    writeFrame(view, 3);
    view.ReturnSlot();
    view.ReturnSlot(); // only the newest slot, once
    writeFrame(view, 4);
    EXPECT_EQ(view.QueuedCount(), 1);
    view.onTimeOut();
    EXPECT_EQ(shownFrame(view), 4);
}

struct PictureSizeCase
{
    const char *name;
    int width, height;
    bool shown;
};

void PrintTo(const PictureSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetPictureSize : public ::testing::TestWithParam<PictureSizeCase>
{
};

TEST_P(PlayWidgetPictureSize, OnlySizesThatFitASlotAreShown)
{
    const PictureSizeCase &c = GetParam();
    CPlayWidget view;
    ASSERT_TRUE(view.Setup(25, 2));
    std::uint16_t *slot = view.AcquireSlot();
    for (int i = 0; i < CPlayWidget::SlotBytes / 2; ++i)
        slot[i] = static_cast<std::uint16_t>(i);
    view.SetPictureSize(c.width, c.height);
    view.onTimeOut();
    EXPECT_EQ(view.QueuedCount(), 0);
    if (!c.shown) {
        EXPECT_EQ(view.CurrentPicture(), nullptr);
        return;
    }
    const QImage *picture = view.CurrentPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->format(), QImage::Format_RGB16);
    EXPECT_EQ(picture->size(), QSize(c.width, c.height));
    // Rows are packed: pixel (x, y) is slot entry y * width + x.
    const int y = c.height - 1, x = c.width - 1;
    const auto *row = reinterpret_cast<const std::uint16_t *>(picture->constScanLine(y));
    EXPECT_EQ(row[x], static_cast<std::uint16_t>(y * c.width + x));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetPictureSize,
    ::testing::Values(PictureSizeCase{"Camera720p", 1280, 720, true}, PictureSizeCase{"OddWidth", 3, 5, true},
                      PictureSizeCase{"FillsASlot", 1280, 800, true},
                      PictureSizeCase{"LargerThanASlot", 1920, 1080, false},
                      PictureSizeCase{"ZeroWidth", 0, 720, false}, PictureSizeCase{"Negative", -4, -4, false}),
    [](const ::testing::TestParamInfo<PictureSizeCase> &info) { return std::string(info.param.name); });

// ---- Painting --------------------------------------------------------------------------

constexpr std::uint16_t Red = 0xF800, Green = 0x07E0, Blue = 0x001F, White = 0xFFFF;

struct PaintCase
{
    const char *name;
    bool reverse;
    // Colours seen at the top-left, top-right, bottom-left, bottom-right corners.
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const PaintCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayWidgetPaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(PlayWidgetPaint, ScalesThePictureToTheWidget)
{
    const PaintCase &c = GetParam();
    CPlayWidget view;
    view.resize(40, 30);
    ASSERT_TRUE(view.Setup(25, 2));
    // A 2x2 picture with a different colour in each corner.
    std::uint16_t *slot = view.AcquireSlot();
    slot[0] = Red;
    slot[1] = Green;
    slot[2] = Blue;
    slot[3] = White;
    view.SetPictureSize(2, 2);
    view.SetReverse(c.reverse);
    view.onTimeOut();

    const QImage shot = view.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(40, 30));
    EXPECT_EQ(shot.pixel(1, 1), c.topLeft);
    EXPECT_EQ(shot.pixel(38, 1), c.topRight);
    EXPECT_EQ(shot.pixel(1, 28), c.bottomLeft);
    EXPECT_EQ(shot.pixel(38, 28), c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWidgetPaint,
    ::testing::Values(PaintCase{"Upright", false, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                qRgb(255, 255, 255)},
                      // Turned by 180 degrees, not mirrored: each corner swaps with the opposite one.
                      PaintCase{"Reversed", true, qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 255, 0),
                                qRgb(255, 0, 0)}),
    [](const ::testing::TestParamInfo<PaintCase> &info) { return std::string(info.param.name); });

TEST(PlayWidgetPaintEmpty, BlackWithoutAPicture)
{
    CPlayWidget view;
    view.resize(20, 20);
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), qRgb(0, 0, 0));

    ASSERT_TRUE(view.Setup(25, 2));
    view.AcquireSlot()[0] = White;
    view.SetPictureSize(1, 1);
    view.onTimeOut();
    ASSERT_EQ(view.grab().toImage().pixel(10, 10), qRgb(255, 255, 255));
    view.Release();
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), qRgb(0, 0, 0));
}

// ---- Status label -----------------------------------------------------------------------

TEST(PlayWidgetTip, ShowAndHideTheStatusLabel)
{
    CPlayWidget view;
    QLabel *label = view.StatusLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), &view);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->size(), QSize(200, 20));
    EXPECT_EQ(label->styleSheet(), QStringLiteral("background-color: rgb(200, 25, 110);"));

    view.ShowTip(QStringLiteral("Connecting..."));
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("Connecting..."));
    view.HideTip();
    EXPECT_TRUE(label->isHidden());
}

} // namespace
