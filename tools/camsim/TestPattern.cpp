/*
 * Draws the test picture straight into planes the caller owns, computing each sample from the
 * arguments alone, so the same index and look give the same picture again. RenderPattern paints in
 * layers: bars, textured lower half, square, name, noise, and last the half turn. FillRect does
 * the flat areas, including every dot of the letters, while Grain feeds both the texture and the
 * noise. BarCentre, BarColour and NameBox use the same geometry and colour rules as the drawing,
 * so a caller can find things in the upright picture.
 */
#include "TestPattern.h"

#include <algorithm>
#include <cmath>

namespace camsim {

namespace {

struct Yuv
{
    uint8_t y, u, v;
};

// Rounds before limiting, so values just outside a byte saturate instead of wrapping. Pure red has
// a V of about 255.5, which could round to 256 and end up as 0 in a byte.
uint8_t Clamp(double value)
{
    return uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

// Full-range BT.601, the inverse of what the client's converter applies.
Yuv ToYuv(Rgb c)
{
    const double y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    return {Clamp(y), Clamp(128 + (c.b - y) / 1.772), Clamp(128 + (c.r - y) / 1.402)};
}

// Right and bottom are exclusive. Left and top are not limited to the picture, so callers must
// pass values of at least 0; an area that is empty after rounding draws nothing.
void FillRect(const YuvPicture &p, int left, int top, int right, int bottom, Rgb colour)
{
    // Keep to whole 2x2 blocks so chroma never bleeds across an edge.
    left &= ~1;
    // All four edges round down to even: a span from 5 to 9 becomes 4 to 8. Neighbours that share
    // an edge round it alike and still meet without a gap.
    top &= ~1;
    right = std::min(right & ~1, p.width);
    bottom = std::min(bottom & ~1, p.height);
    const Yuv c = ToYuv(colour);
    for (int row = top; row < bottom; ++row)
        std::fill_n(p.y + row * p.yStride + left, right - left, c.y);
    // One chroma sample covers 2x2 luma samples, hence the halved rows and columns.
    for (int row = top / 2; row < bottom / 2; ++row) {
        std::fill_n(p.u + row * p.chromaStride + left / 2, (right - left) / 2, c.u);
        std::fill_n(p.v + row * p.chromaStride + left / 2, (right - left) / 2, c.v);
    }
}

// A fixed grain that scrolls with the frames, so the lower half carries
// detail and motion as a filmed scene does, not only flat colour.
uint8_t Grain(int x, int y)
{
    // An integer hash of the position. Unsigned arithmetic makes the overflow well defined, and
    // the top byte is taken as the best mixed one.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return uint8_t(h >> 24);
}

// The chroma of the lower half in each scene: grey, blue, green, warm.
constexpr struct
{
    uint8_t u, v;
} kSceneTints[kSceneCount] = {{128, 128}, {150, 116}, {112, 108}, {110, 150}};

// Fills luma with grain on a brightness ramp and chroma with one flat tint. `scene` indexes the
// tint table directly, so it must already be within 0 to kSceneCount - 1.
void FillTexturedLowerHalf(const YuvPicture &p, int top, int index, int scene)
{
    const uint8_t base = ToYuv(kLowerBackground).y;
    // Frame n reads the grain 4n columns further on, so the texture moves left by 4 pixels a
    // frame.
    const int shift = index * 4;
    for (int row = top; row < p.height; ++row) {
        uint8_t *line = p.y + row * p.yStride;
        for (int x = 0; x < p.width; ++x) {
            const int ramp = (x * 48) / std::max(1, p.width);
            // The base is 64, the ramp adds 0 to 47 from left to right and the grain 0 to 31, so
            // luma runs from 40 to 118, well below the white square.
            line[x] = uint8_t(std::clamp(base - 24 + ramp + (Grain(x + shift, row) >> 3), 0, 255));
        }
    }
    const auto tint = kSceneTints[scene];
    for (int row = top / 2; row < p.height / 2; ++row) {
        std::fill_n(p.u + row * p.chromaStride, p.width / 2, tint.u);
        std::fill_n(p.v + row * p.chromaStride, p.width / 2, tint.v);
    }
}

// Block letters of 5 x 7 dots, one byte a row, the leftmost dot in bit 4.
struct Glyph
{
    char letter;
    uint8_t rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
    {'B', {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e}},
    {'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}},
    {'D', {0x1e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1e}},
    {'E', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}},
    {'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
    {'G', {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}},
    {'H', {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
    {'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f}},
    {'M', {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
    {'P', {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10}},
    {'Q', {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}},
    {'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
    {'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}},
    {'T', {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}},
    {'X', {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f}},
    {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}},
    {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}},
    {'3', {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e}},
    {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}},
    {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
    {'6', {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}},
    {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}},
    {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c}},
    {'-', {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c}},
    {':', {0x00, 0x0c, 0x0c, 0x00, 0x0c, 0x0c, 0x00}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
};
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Lower case letters share the capitals' shapes. Null means that nothing is drawn, but WriteName
// still moves on by one letter.
const Glyph *GlyphOf(char letter)
{
    const char upper = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    for (const Glyph &glyph : kGlyphs) {
        if (glyph.letter == upper)
            return &glyph;
    }
    return nullptr; // a space, or a letter without a glyph
}

// Size of one dot of the letters: about a ninetieth of the picture's height.
int DotSize(QSize size)
{
    // An even size keeps each dot on whole 2x2 blocks, so FillRect's rounding cannot thin it.
    // Height 720 gives 8, 360 gives 4, and 300 gives 3, rounded down to 2.
    return std::max(2, size.height() / 90) & ~1;
}

// Paints a dark box and then the letters in it, with a margin of two dots at the left and top.
void WriteName(const YuvPicture &p, const QByteArray &name)
{
    const QRect box = NameBox(QSize(p.width, p.height), name);
    if (box.isEmpty())
        return;
    // QRect::right() and bottom() are the last pixel inside the box, while FillRect wants the one
    // after it, hence the + 1.
    FillRect(p, box.left(), box.top(), box.right() + 1, box.bottom() + 1, {16, 16, 16});
    const int dot = DotSize(QSize(p.width, p.height));
    int x = box.left() + 2 * dot;
    const int top = box.top() + 2 * dot;
    for (const char letter : name) {
        // NameBox limits the box to the picture, so a long name is cut after the last letter that
        // fits whole.
        if (x + kGlyphWidth * dot > box.right())
            break;
        if (const Glyph *glyph = GlyphOf(letter)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int column = 0; column < kGlyphWidth; ++column) {
                    // Column 0 tests bit 4 and column 4 tests bit 0: a row of 0x10 lights just the
                    // leftmost dot.
                    if (glyph->rows[row] & (1 << (kGlyphWidth - 1 - column)))
                        FillRect(p, x + column * dot, top + row * dot, x + (column + 1) * dot, top + (row + 1) * dot,
                                 {240, 240, 240});
                }
            }
        }
        x += (kGlyphWidth + 1) * dot;
    }
}

// Turns the picture by 180 degrees in place, plane by plane.
void TurnPlane(uint8_t *plane, int width, int height, int stride)
{
    // Swaps each sample with the one opposite through the centre, going halfway down. With 5 rows,
    // 0 and 1 pair with 4 and 3, and row 2 meets itself.
    for (int row = 0; row < (height + 1) / 2; ++row) {
        uint8_t *top = plane + row * stride;
        uint8_t *bottom = plane + (height - 1 - row) * stride;
        // The middle row of an odd height needs a plain reverse; the swap loop below would
        // exchange each pair twice and leave it unchanged.
        if (top == bottom) {
            std::reverse(top, top + width);
            break;
        }
        for (int x = 0; x < width; ++x)
            std::swap(top[x], bottom[width - 1 - x]);
    }
}

void Turn(const YuvPicture &p)
{
    TurnPlane(p.y, p.width, p.height, p.yStride);
    TurnPlane(p.u, p.width / 2, p.height / 2, p.chromaStride);
    TurnPlane(p.v, p.width / 2, p.height / 2, p.chromaStride);
}

// Multiplies before dividing so the rounding does not add up, and bar 4 gives exactly the
// picture's width as the last right edge.
int BarLeft(int bar, int width)
{
    return bar * width / 4;
}

} // namespace

Rgb BarColour(int bar, int scene)
{
    // The remainder of a negative number is negative in C++, so it is lifted into range: scene -1
    // counts as 3. Scene 1 shows green, blue, white, red.
    const int shift = ((scene % kSceneCount) + kSceneCount) % kSceneCount;
    return kBarColours[(bar + shift) % 4];
}

// Gives the box in upright coordinates; turning the picture moves it to the opposite corner. A
// name of blanks alone has no box.
QRect NameBox(QSize size, const QByteArray &name)
{
    if (name.trimmed().isEmpty())
        return {};
    const int dot = DotSize(size);
    // Each letter takes 5 dots and a gap, and the 3 extra dots complete the margins. Five letters
    // at 1280x720 make 33 dots of 8, so 264 pixels wide and 88 high, at (32, 614).
    const int width = (int(name.size()) * (kGlyphWidth + 1) + 3) * dot;
    const int height = (kGlyphHeight + 4) * dot;
    const int left = (size.width() / 40) & ~1;
    const int top = (size.height() - height - size.height() / 40) & ~1;
    return QRect(left, top, std::min(width, size.width() - 2 * left), height);
}

QPoint BarCentre(int bar, QSize size)
{
    const int left = BarLeft(bar, size.width());
    const int right = BarLeft(bar + 1, size.width());
    return {(left + right) / 2, size.height() / 4};
}

void AddSensorNoise(const YuvPicture &p, int index, int amplitude)
{
    for (int row = 0; row < p.height; ++row) {
        uint8_t *line = p.y + row * p.yStride;
        for (int x = 0; x < p.width; ++x) {
            // The remainder spreads the noise around zero: an amplitude of 3 takes % 7 and gives
            // -3 to 3. The index moves the hash position, so each frame gets other noise while a
            // rerun repeats it.
            const int noise = int(Grain(x + index * 7919, row + index * 104729) % (2 * amplitude + 1)) - amplitude;
            line[x] = uint8_t(std::clamp(line[x] + noise, 0, 255));
        }
    }
}

// The order of the layers matters: the name goes over the square so it stays readable, noise
// covers everything drawn, and the turn comes last so that the name is upside down too.
void RenderPattern(const YuvPicture &p, int index, int loopLength, int sensorNoise, const PatternLook &look)
{
    const int scene = ((look.scene % kSceneCount) + kSceneCount) % kSceneCount;
    const int half = (p.height / 2) & ~1;
    for (int bar = 0; bar < 4; ++bar)
        FillRect(p, BarLeft(bar, p.width), 0, BarLeft(bar + 1, p.width), half, BarColour(bar, scene));
    FillTexturedLowerHalf(p, half, index, scene);

    const int side = std::max(2, p.height / 4);
    const int travel = std::max(1, p.width - side);
    // At 1280x720 the square is 180 wide and has 1100 to travel, so frame 25 of 50 puts it at 550.
    // The last frame stops one step short, at 1078, because the next loop starts at 0. The 64-bit
    // product avoids overflow.
    int x = loopLength > 0 ? int(int64_t(travel) * (index % loopLength) / loopLength) : 0;
    if (scene % 2)
        x = travel - x; // odd scenes: the square goes from right to left
    // Centres the square vertically in the lower half: 360 + (360 - 180) / 2 = 450.
    const int y = half + (p.height - half - side) / 2;
    FillRect(p, x, y, x + side, y + side, kSquareColour);
    WriteName(p, look.name);
    if (sensorNoise > 0)
        AddSensorNoise(p, index, sensorNoise);
    if (look.turned)
        Turn(p);
}

} // namespace camsim
