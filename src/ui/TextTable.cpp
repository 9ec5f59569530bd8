/*
 * Applies a table of text entries to a window's controls in table order, so a later entry can
 * refine what an earlier one set. The font is built from the entry's role, then its point size,
 * then the fit to the control's current width, so controls need their final size beforehand.
 */
#include "TextTable.h"

#include "Fonts.h"
#include "MyPushButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

namespace home::ui {

QFont fontFor(FontRole role)
{
    switch (role) {
    case FontRole::Button: return Fonts::button();
    case FontRole::ButtonAtAppSize: return Fonts::buttonAtAppSize();
    case FontRole::App: return Fonts::app();
    case FontRole::Login: return Fonts::login();
    }
    // Reached only by a value outside the enumeration, as the cases cover every role.
    return Fonts::button();
}

namespace {

QFont entryFont(const TextEntry &entry, const QString &text, int controlWidth)
{
    QFont font = fontFor(entry.font);
    if (entry.pointSize > 0)
        font.setPointSize(entry.pointSize);
    // Fitting comes last because it starts from the size chosen above. A margin of 10 on a control
    // 120 wide leaves 110 for the text; a margin of 0 still fits, to the full width.
    if (entry.fitMargin != TextEntry::kNoFit && !text.isEmpty())
        font = Fonts::fittingWidth(font, text, controlWidth - entry.fitMargin);
    return font;
}

} // namespace

QString TextTable::translated(const TextEntry &entry, const char *context)
{
    return entry.text ? QCoreApplication::translate(context, entry.text, entry.disambiguation) : QString();
}

void TextTable::apply(QWidget *window, const char *context) const
{
    for (const TextEntry &entry : m_entries) {
        if (qstrcmp(entry.control, TextEntry::kEveryButton) == 0) {
            for (MyPushButton *button : window->findChildren<MyPushButton *>()) {
                // The empty text switches fitting off here, whatever margin the entry has.
                button->setFont(entryFont(entry, QString(), button->width()));
                if (entry.colour.isValid())
                    button->SetTextColor(entry.colour);
            }
            continue;
        }
        auto *control = window->findChild<QWidget *>(QLatin1String(entry.control));
        if (!control)
            continue;
        const QString text = translated(entry, context);
        control->setFont(entryFont(entry, text, control->width()));
        // A control that is neither a picture button nor a label gets only the font.
        if (auto *button = qobject_cast<MyPushButton *>(control)) {
            if (entry.colour.isValid())
                button->SetTextColor(entry.colour);
            // Without a source, `text` is empty and setting it would erase the button's present
            // caption.
            if (entry.text)
                button->SetText(text);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            if (entry.alignment)
                label->setAlignment(entry.alignment);
            if (entry.colour.isValid()) {
                // This is a copy, so the colour takes effect only once the palette is set back.
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, entry.colour);
                label->setPalette(palette);
            }
            if (entry.text)
                label->setText(text);
        }
    }
}

} // namespace home::ui
