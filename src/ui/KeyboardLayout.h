#pragma once
// The keys of the on-screen keyboard and where they go: the letter layouts
// of the program's languages (Latin, Latin with the Turkish letters,
// Cyrillic), a page of symbols, and the keyboard's place beside the field
// being edited. Plain data and arithmetic, so that the keyboard, its tests
// and the tests that tap it on a real screen share one geometry.
//
// Every page has five rows on a grid twelve keys wide: the digits with
// backspace, three rows of letters (or symbols), and a row with the page
// key, the switch to Latin (when the language's own letters are not Latin),
// "@", space, ".", Enter and the key that hides the keyboard.
#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

namespace home::ui::keyboard {

// The letter layouts.
enum class Script {
    Latin,    // English, and Chinese, which is typed in Latin letters
    Turkish,  // Latin with ç ğ ı İ ö ş ü, in the Turkish Q order
    Cyrillic, // Russian, ЙЦУКЕН
};

enum class Page { Letters, Symbols };

// Shift: for the next letter only, or until tapped again.
enum class Shift { Off, Once, Locked };

enum class Action {
    Type,         // types its text
    Shift,        // Off -> Once -> Locked -> Off
    Backspace,
    Space,
    Enter,        // Enter; a one-line field is done with it
    Page,         // letters <-> symbols
    SwitchScript, // the language's own letters <-> Latin
    Hide,         // done, the keyboard goes
};

struct Key
{
    Action action = Action::Type;
    QString text;    // what a Type key types
    QString shifted; // ... under shift; empty: the same
    double width = 1; // in grid units; 0: whatever the row leaves over
};
using Row = QList<Key>;

inline constexpr int kColumns = 12;
inline constexpr int kRows = 5;
// The keyboard's height in the windows' 800 × 480 coordinates: keys a
// finger tall; never less than the minimum.
inline constexpr int kPreferredHeight = 240;
inline constexpr int kMinimumHeight = 200;

// The layout a language is written in; languages without one of their own
// get Latin.
Script scriptFor(QLocale::Language language);
// Whether a keyboard in `own` has the key that switches to Latin and back.
bool hasLatinSwitch(Script own);
// The name on the space bar.
QString scriptName(Script script);

// The rows of `page` with the letters of `script`; `latinSwitch` adds the
// switch key (see hasLatinSwitch), which shows the layout it switches to.
QList<Row> rows(Script script, Page page, bool latinSwitch);

// What a Type key types with or without shift.
QString typed(const Key &key, bool shifted);

// A key and the area it answers in; it is drawn a little inside that area.
struct PlacedKey
{
    Key key;
    QRect area;
};
inline constexpr int kKeyGap = 4;
inline constexpr int kMargin = 4;

// The keys of `rows` laid out over a keyboard of `size`; rows narrower than
// the grid are centred.
QList<PlacedKey> place(const QList<Row> &rows, QSize size);

// The key under `point`, or -1.
int keyAt(const QList<PlacedKey> &keys, QPoint point);

// Where the keyboard goes in a window of `host` size so that it leaves
// `field` (in the window's coordinates) free: across the bottom, or across
// the top when the field is in the bottom part, as tall as kPreferredHeight
// when there is room and down to kMinimumHeight when the field sits in the
// middle. Only a field taller than the window less kMinimumHeight is
// partly covered.
QRect placement(QSize host, const QRect &field);

} // namespace home::ui::keyboard
