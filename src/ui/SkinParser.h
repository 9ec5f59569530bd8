#pragma once
// Reading one line of a skin file. A skin looks like XML but is read line by
// line: the line is lower-cased, split into name=value pairs at the delimiter
// characters (space, CR, LF, '<', '>', '/', '"'; not tab), and the first name
// carries the element kind before its first space:
//     <button x=10 y=20 width=100 height=40 expimg1=a.png name=reback />
// Nothing here touches widgets, so any text can be thrown at it.
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace home::ui {

enum class SkinKind {
    Background, // a picture drawn under the controls
    Button,     // MyPushButton
    CheckBox,   // MyPushButton toggle with the two check pictures
    ComboBox,   // QComboBox
    Edit,       // QLineEdit
    ListBox,    // QTableWidget
    StaticBox,  // QLabel
    Window,     // the geometry of the window itself
    Other,      // accepted and ignored
};

// The rectangle of an element as four inclusive edges; right and bottom stay
// -1 when the line gives no width or height.
struct SkinEdges
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const SkinEdges &) const = default;
};

struct SkinElement
{
    SkinKind kind = SkinKind::Other;
    SkinEdges edges;
    bool hasWidth = false;
    bool hasHeight = false;
    QString titleText;
    QString backImage;
    QString expImg1; // picture 0 (normal)
    QString expImg;  // picture 1 (pressed or selected)
    QString styleSheet;
    int style = 0;
    QString name; // "name" or "id", whichever comes later
};

// The behaviour packed into a button's "style" value.
struct ButtonStyle
{
    bool toggle = false;     // style modulo 1000 is 2
    bool sound = true;       // off from 1000
    bool autoRepeat = false; // on from 2000
};

// The name=value pairs of an already lower-cased line, in line order.
QList<QPair<QString, QString>> splitSkinAttributes(const QString &line);

// A decimal integer; anything else (including out-of-range numbers) reads as 0.
int skinNumber(const QString &value);

// The element a line describes, or nothing when the line is skipped.
std::optional<SkinElement> parseSkinLine(const QString &line);

ButtonStyle buttonStyle(int style);

} // namespace home::ui
