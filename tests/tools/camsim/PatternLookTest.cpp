// The scenes of the test pattern as a camera films them: each scene puts the
// bars in its own order and writes the camera's name where NameBox says, the
// turned camera films all of it upside down, and the plain scene is the
// pattern the other camera tests look for.
#include "TestPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr QSize kSize(640, 360);

// A picture of kSize drawn by RenderPattern, read back as RGB.
class Picture
{
public:
    explicit Picture(const camsim::PatternLook &look, int frame = 0)
        : m_y(kSize.width() * kSize.height())
        , m_u(m_y.size() / 4)
        , m_v(m_y.size() / 4)
    {
        camsim::YuvPicture p{kSize.width(), kSize.height(), m_y.data(), m_u.data(), m_v.data(), kSize.width(),
                             kSize.width() / 2};
        camsim::RenderPattern(p, frame, 50, 0, look);
    }

    // Luma at (x, y).
    int luma(QPoint at) const { return m_y[at.y() * kSize.width() + at.x()]; }

    // Full-range BT.601 back to RGB, as the pattern was drawn.
    camsim::Rgb rgb(QPoint at) const
    {
        const double y = luma(at);
        const double u = m_u[(at.y() / 2) * (kSize.width() / 2) + at.x() / 2] - 128.0;
        const double v = m_v[(at.y() / 2) * (kSize.width() / 2) + at.x() / 2] - 128.0;
        auto clamp = [](double c) { return uint8_t(std::clamp(c, 0.0, 255.0)); };
        return {clamp(y + 1.402 * v), clamp(y - 0.344136 * u - 0.714136 * v), clamp(y + 1.772 * u)};
    }

    // Pixels of `box` brighter than `level`.
    int brightIn(const QRect &box, int level = 200) const
    {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += luma({x, y}) > level;
        return n;
    }

private:
    std::vector<uint8_t> m_y, m_u, m_v;
};

QPoint turnedPoint(QPoint at)
{
    return {kSize.width() - 1 - at.x(), kSize.height() - 1 - at.y()};
}

QRect turnedBox(const QRect &box)
{
    return QRect(turnedPoint(box.bottomRight()), turnedPoint(box.topLeft()));
}

void expectNear(camsim::Rgb seen, camsim::Rgb expected, const std::string &what)
{
    EXPECT_NEAR(seen.r, expected.r, 3) << what;
    EXPECT_NEAR(seen.g, expected.g, 3) << what;
    EXPECT_NEAR(seen.b, expected.b, 3) << what;
}

struct LookCase
{
    const char *label;
    camsim::PatternLook look;
};

void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.label;
}

class PatternLookTest : public testing::TestWithParam<LookCase>
{
};

TEST_P(PatternLookTest, BarsAndNameAreWhereTheSceneAndMountingPutThem)
{
    const camsim::PatternLook &look = GetParam().look;
    const Picture picture(look);
    for (int bar = 0; bar < 4; ++bar) {
        const QPoint centre = camsim::BarCentre(bar, kSize);
        expectNear(picture.rgb(look.turned ? turnedPoint(centre) : centre), camsim::BarColour(bar, look.scene),
                   "bar " + std::to_string(bar));
    }
    const QRect nameBox = camsim::NameBox(kSize, look.name);
    if (look.name.isEmpty()) {
        EXPECT_TRUE(nameBox.isEmpty());
        return;
    }
    ASSERT_FALSE(nameBox.isEmpty());
    ASSERT_TRUE(QRect(QPoint(), kSize).contains(nameBox));
    const QRect written = look.turned ? turnedBox(nameBox) : nameBox;
    // Light letters on a dark box: enough of both.
    const int letters = picture.brightIn(written);
    EXPECT_GT(letters, nameBox.width() * nameBox.height() / 10);
    EXPECT_LT(letters, nameBox.width() * nameBox.height() / 2);
    // The name changes nothing outside its box.
    camsim::PatternLook unnamed = look;
    unnamed.name.clear();
    const Picture without(unnamed);
    int changedOutside = 0;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            changedOutside += !written.contains(x, y) && picture.luma({x, y}) != without.luma({x, y});
    EXPECT_EQ(changedOutside, 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, PatternLookTest,
                         testing::Values(LookCase{"Plain", {}}, LookCase{"Scene1Named", {1, "FRONT DOOR", false}},
                                         LookCase{"Scene2", {2, {}, false}},
                                         LookCase{"Scene3NamedTurned", {3, "Kitchen 2", true}}),
                         [](const testing::TestParamInfo<LookCase> &info) { return std::string(info.param.label); });

TEST(PatternScenes, EachSceneFilmsAnotherPicture)
{
    // The demo's cameras must be told apart at a glance: every two scenes
    // differ in each bar's colour.
    for (int a = 0; a < camsim::kSceneCount; ++a)
        for (int b = a + 1; b < camsim::kSceneCount; ++b)
            for (int bar = 0; bar < 4; ++bar) {
                const camsim::Rgb ca = camsim::BarColour(bar, a), cb = camsim::BarColour(bar, b);
                EXPECT_FALSE(ca.r == cb.r && ca.g == cb.g && ca.b == cb.b) << "scenes " << a << ", " << b;
            }
}

TEST(PatternScenes, TheSquareMovesInEveryScene)
{
    for (int scene = 0; scene < camsim::kSceneCount; ++scene) {
        const Picture first({scene, {}, false}, 0);
        const Picture later({scene, {}, false}, 10);
        const QRect lowerHalf(0, kSize.height() / 2, kSize.width(), kSize.height() / 2);
        // Same amount of white square, elsewhere.
        EXPECT_NEAR(first.brightIn(lowerHalf), later.brightIn(lowerHalf), kSize.height() / 2) << scene;
        int moved = 0;
        for (int x = 0; x < kSize.width(); ++x) {
            const QPoint at(x, kSize.height() * 3 / 4);
            moved += (first.luma(at) > 200) != (later.luma(at) > 200);
        }
        EXPECT_GT(moved, 0) << scene;
    }
}

} // namespace
