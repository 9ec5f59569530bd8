#pragma once
// The texts of a window as a table: for each control of the skin, the source
// text (translated in the window's own context), the font, the text colour and
// the alignment. The window base applies the table when it is set and again
// whenever the language changes, so a window never writes the "find the
// control, set its font, text and colour" routine itself.
//
//   SetTexts({
//       {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = palette::kCaption},
//       {.control = "title", .text = QT_TR_NOOP("Scenes")},
//   });
//
// The sources are marked with QT_TR_NOOP inside a member function of the
// window, so the translation tools file them under the window's class. A
// source with a disambiguation is marked with QT_TRANSLATE_NOOP3 into a
// SourceText:
//
//   static const home::ui::SourceText signIn = QT_TRANSLATE_NOOP3("CLoginSet", "Sign in", "Login");
//   {.control = "login", .text = signIn.source, .disambiguation = signIn.comment}
#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QWidget;

namespace home::ui {

// Which of the language's fonts a text uses.
enum class FontRole {
    Button,          // "buttonfont" at "buttonfontsize"
    ButtonAtAppSize, // "buttonfont" at "appfontsize" (labels, edits, notices)
    App,             // "appfont" at "appfontsize"
    Login,           // "loginfont" at "loginfontsize" (the sign-in window)
};

QFont fontFor(FontRole role);

// What QT_TRANSLATE_NOOP3 marks: a source and its disambiguation.
struct SourceText
{
    const char *source;
    const char *comment;
};

struct TextEntry
{
    // Don't shrink the font to the control's width.
    static constexpr int kNoFit = -1;
    // As the control name: every picture button of the window (font and
    // colour; a text is not set). Later entries refine single buttons.
    static constexpr const char *kEveryButton = "*";

    const char *control = nullptr;         // the control's object name
    const char *text = nullptr;            // source text; null sets the font only
    const char *disambiguation = nullptr;  // the translation's disambiguation
    FontRole font = FontRole::Button;
    int pointSize = 0;                     // > 0: the role's family at this size
    QColor colour;                         // invalid: left as it is
    Qt::Alignment alignment;               // empty: left as it is (labels only)
    // Shrinks the font (down to 6 points) so the text fits the control's
    // width less this margin: a substitute family may be wider than the one
    // the skin was drawn for.
    int fitMargin = kNoFit;
};

class TextTable
{
public:
    void set(std::vector<TextEntry> entries) { m_entries = std::move(entries); }
    void add(const TextEntry &entry) { m_entries.push_back(entry); }
    bool isEmpty() const { return m_entries.empty(); }

    // Sets every entry on the control of that name below `window` (controls
    // the skin lacks are passed over). Texts are translated in `context`.
    void apply(QWidget *window, const char *context) const;

    // The translated text of `entry` in `context`.
    static QString translated(const TextEntry &entry, const char *context);

private:
    std::vector<TextEntry> m_entries;
};

} // namespace home::ui
