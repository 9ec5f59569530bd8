#pragma once
// The moving test picture the simulated camera films: four colour bars in
// the upper half that never change, and a white square that crosses the
// dark, grainy, scrolling lower half once per loop. Tests look for the bar
// colours. Several cameras film different scenes of it (PatternLook): the
// bars in another order, the lower half in another tint, the square going
// the other way, and the camera's name in block letters at the bottom left,
// as a camera writes its name into its picture.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace camsim {

struct Rgb
{
    uint8_t r, g, b;
};

// Left to right: red, green, blue, white.
inline constexpr Rgb kBarColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
inline constexpr Rgb kLowerBackground = {64, 64, 64}; // mean grey under the grain
inline constexpr Rgb kSquareColour = {255, 255, 255};

// The centre of bar `bar` (0..3) in a picture of `size`.
QPoint BarCentre(int bar, QSize size);

// What one camera films of the pattern.
struct PatternLook
{
    int scene = 0;    // 0 is the plain pattern; scenes repeat after kSceneCount
    QByteArray name;  // written into the picture (letters, digits, - . : ' /); empty: none
    bool turned = false; // filmed upside down, as by a camera hung from the ceiling
};
inline constexpr int kSceneCount = 4;

// The colour of bar `bar` (0..3, left to right as filmed upright) in scene `scene`.
Rgb BarColour(int bar, int scene);

// Planar YUV 4:2:0 picture (full-range BT.601), tightly packed.
struct YuvPicture
{
    int width = 0;
    int height = 0;
    uint8_t *y = nullptr;
    uint8_t *u = nullptr;
    uint8_t *v = nullptr;
    int yStride = 0;
    int chromaStride = 0;
};

// Draws frame `index` of a loop of `loopLength` frames. Width and height
// must be even. `sensorNoise` adds up to that much fresh noise to every
// luma sample of every frame, as a camera sensor does.
void RenderPattern(const YuvPicture &picture, int index, int loopLength, int sensorNoise = 0,
                   const PatternLook &look = {});

// Where the name is written in a picture of `size` (empty without a name).
QRect NameBox(QSize size, const QByteArray &name);

} // namespace camsim
