#pragma once
// Typing helpers of the editor windows: the on-screen number pad, and edits
// that keep their text within the message field it is sent in.
#include "CommandTable.h"
#include "wire/Records.h"

#include <QLineEdit>
#include <QString>

#include <functional>

namespace home::ui {

// Commands "0" to "9" append their digit to the edit that `target` gives,
// "back" removes its last character and "clear" empties it. A null edit (no
// edit chosen) ignores the key.
void addDigitPad(CommandTable &table, std::function<QLineEdit *()> target);

// The longest prefix of whole characters of `text` that fits `size` bytes of
// a message text field in the link's codec.
QString fittedToField(const QString &text, std::size_t size);

template<std::size_t N>
QString fittedToField(const QString &text, const char (&)[N])
{
    return fittedToField(text, N);
}

// Cuts `edit` back to what fits `size` bytes whenever its text grows past it,
// so what the editor shows is what the server gets.
void keepWithinField(QLineEdit *edit, std::size_t size);

template<std::size_t N>
void keepWithinField(QLineEdit *edit, const char (&)[N])
{
    keepWithinField(edit, N);
}

} // namespace home::ui
