/*
 * Creates the phone number window and fills it the way a settings reply would. One wire message
 * carries the numbers, the question and the answer to ShowPhoneSettings; the country, the typed
 * number and the picked label are then set through the window's own controls.
 */
#include "PhoneShots.h"

#include "SampleHouse.h"

#include "config/PhoneSet.h"
#include "link/Client.h"
#include "wire/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace winshot {

namespace {

// Full groups: five, five, five and three numbers, some of them as long as
// a number field holds.
constexpr const char *kNumbers[CPhoneSet::GroupCount][CPhoneSet::LabelsPerGroup] = {
    {"86-13800138000", "86-13900139000", "86-13612345678", "44-7700900123", "1-2025550143"},
    {"86-13800138000", "86-13512349876", "7-91612345678901234", "90-5321234567", "86-075512345678"},
    {"86-13700137000", "86-13811112222", "49-15123456789", "33-612345678", "86-18600186000"},
    {"86-13800138000", "86-13900139000", "61-412345678", nullptr, nullptr},
};

MyWidget *phoneWindow(MyWidget *opener)
{
    loadProgramLanguage();
    auto *window = new CPhoneSet(opener, *CClient::Instance());

    auto settings = wire::makeMessage<wire::PhoneSettings>();
    for (int g = 0; g < CPhoneSet::GroupCount; ++g) {
        for (int n = 0; n < CPhoneSet::LabelsPerGroup; ++n) {
            // Null marks an unused place, as in the last two of the fourth group; its field stays
            // as makeMessage left it.
            if (kNumbers[g][n])
                wire::writeText(settings.numbers[g][n], QString::fromLatin1(kNumbers[g][n]));
        }
    }
    wire::writeText(settings.question, QStringLiteral("First pet's name?"));
    wire::writeText(settings.answer, QStringLiteral("Rex"));
    window->ShowPhoneSettings(settings);

    // The text must match the box's entry exactly, including the four spaces. findText gives -1
    // when there is no such entry, and the current country then stays.
    const int china = window->countryBox()->findText(QStringLiteral("China    86"));
    if (china >= 0)
        window->countryBox()->setCurrentIndex(china);
    window->numberEdit()->setText(QStringLiteral("13988887777"));

    // The second number of the SMS call group picked, as a click does.
    if (QLabel *label = window->groupLabel(2, 2)) {
        // A label's geometry is in its parent's coordinates, so its centre serves as a position in
        // the window that receives the press.
        const QPointF at = label->geometry().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the pick is
        // done when the window is handed back.
        QCoreApplication::sendEvent(window, &press);
    }
    return window;
}

} // namespace

const QList<WindowEntry> &phoneShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("phoneset"), QStringLiteral("alarm phone numbers, every group full, one number picked"),
         [](MyWidget *opener, const ShotRequest &) { return phoneWindow(opener); }},
    };
    return entries;
}

} // namespace winshot
