/*
 * Connects the number pad's commands to whichever edit is current at each key, and trims edits to
 * the size of a message field.
 */
#include "EditPad.h"

#include <vector>

namespace home::ui {

void addDigitPad(CommandTable &table, std::function<QLineEdit *()> target)
{
    table.on("back", [target] {
        if (QLineEdit *edit = target()) {
            QString text = edit->text();
            text.chop(1);
            edit->setText(text);
        }
    });
    table.on("clear", [target] {
        if (QLineEdit *edit = target())
            edit->clear();
    });
    table.onMatch([target](const QString &name, int) {
        // A longer name such as "10" is left to later matchers.
        if (name.size() != 1 || name.at(0) < QLatin1Char('0') || name.at(0) > QLatin1Char('9'))
            return false;
        if (QLineEdit *edit = target())
            edit->setText(edit->text() + name);
        // The digit counts as handled even when there is no edit to type into.
        return true;
    });
}

QString fittedToField(const QString &text, std::size_t size)
{
    std::vector<char> field(size);
    if (wire::writeText(field.data(), size, text))
        return text;
    // The text did not go in whole, so what the field holds is read back as the cut version.
    return wire::readText(field.data(), size);
}

void keepWithinField(QLineEdit *edit, std::size_t size)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, size](const QString &text) {
        const QString fitted = fittedToField(text, size);
        // This setText emits textChanged again; the comparison ends that recursion once the text
        // comes back unchanged.
        if (fitted != text)
            edit->setText(fitted);
    });
}

} // namespace home::ui
