#include "PhoneSet.h"

#include "AnswerNotice.h"
#include "Controls.h"
#include "EditPad.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "ThemedControls.h"
#include "commands/Configuration.h"
#include "link/Client.h"
#include "settings/AppSettings.h"
#include "settings/CountryList.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <memory>
#include <vector>

namespace {

using home::ui::FontRole;
using home::ui::TextEntry;

// Skin names of the group labels ("alarm1" ... "pass5") and of the group
// selectors, by group.
constexpr const char *kGroupPrefixes[CPhoneSet::GroupCount] = {"alarm", "error", "mms", "pass"};
// The row is the group less one and the column the position less one. deleteSelected works
// backwards from these names, so each must be its group's entry in kGroupPrefixes followed by the
// position, as in "mms2". The rows must also keep the order of the groups in the message, because
// the same index serves both.
constexpr const char *kLabelNames[CPhoneSet::GroupCount][CPhoneSet::LabelsPerGroup] = {
    {"alarm1", "alarm2", "alarm3", "alarm4", "alarm5"},
    {"error1", "error2", "error3", "error4", "error5"},
    {"mms1", "mms2", "mms3", "mms4", "mms5"},
    {"pass1", "pass2", "pass3", "pass4", "pass5"},
};
constexpr char kSelectorPrefix[] = "check";
constexpr char kCountryBoxName[] = "countrybox";

// Space between a number place's edge and its number.
constexpr int kLabelIndent = 6;

const QString kLabelStyle = home::ui::palette::textSheet(home::ui::palette::kLabel);
const QString kUnselectedStyle = home::ui::palette::textSheet(home::ui::palette::kOnDark);
const QString kSelectedStyle = QStringLiteral("background-color:%1;%2")
                                   .arg(home::ui::palette::sheetColour(home::ui::palette::kPickedField),
                                        kUnselectedStyle);

// The text of the test message, followed by the local date and time.
constexpr char kTestText[] = "this is a SMS note! ";

// Bytes of one number field of the message.
constexpr std::size_t kNumberField = home::AlarmPhones::kNumberCapacity;

// Guards the "group - 1" indexing: group 0 would read before the arrays, GroupCount + 1 past their
// end.
bool isValidGroup(int group)
{
    return group >= 1 && group <= CPhoneSet::GroupCount;
}

} // namespace

CPhoneSet::CPhoneSet(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("phoneset"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/phoneset.xml"));
    m_number = home::ui::controlOrStandIn<QLineEdit>(this, "number");
    m_question = home::ui::controlOrStandIn<QLineEdit>(this, "editque");
    m_answer = home::ui::controlOrStandIn<QLineEdit>(this, "editans");
    home::ui::keepWithinField(m_question, home::AlarmPhones::kQuestionCapacity);
    home::ui::keepWithinField(m_answer, home::AlarmPhones::kAnswerCapacity);

    // The country box takes the place of the skin's "countryedit" area.
    m_country = new QComboBox(this);
    m_country->setObjectName(QLatin1String(kCountryBoxName));
    const auto *area = findChild<QWidget *>(QStringLiteral("countryedit"));
    m_country->setGeometry(area ? area->geometry() : QRect());
    m_country->setEditable(true);
    // A typed code stays a typed code: Enter must not add it to the list.
    m_country->setInsertPolicy(QComboBox::NoInsert);
    home::ui::themeComboBox(m_country);
    if (area)
        m_country->raise();
    else
        m_country->hide();
    fillCountryBox();

    collectGroupLabels();
    setTexts();
    registerCommands();

    chooseGroup(1);
    m_number->setFocus();
    m_settingsLoaded = false;
    connect(&m_link.house(), &home::House::phoneSettingsReceived, this, &CPhoneSet::ShowPhoneSettings);
    home::ConfigurationCommands(m_link).loadPhoneNumbers();
    restoreCountry();
}

// The last group takes three numbers and the others as many as they have labels. Both ways into a
// list, the server's reply and addEntry, apply this limit.
int CPhoneSet::groupLimit(int group)
{
    return group == GroupCount ? 3 : LabelsPerGroup;
}

void CPhoneSet::setTexts()
{
    using home::ui::palette::kLightCaption;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const FontRole font = FontRole::ButtonAtAppSize;
    std::vector<TextEntry> entries = {
        {.control = "title", .text = QT_TR_NOOP("Alarm Phone Numbers"), .font = FontRole::Button},
        {.control = "label1", .text = QT_TR_NOOP("Enter the phone:"), .font = font, .alignment = right, .fitMargin = 4},
        {.control = "static100", .text = QT_TR_NOOP("Country Code:"), .font = font, .alignment = right, .fitMargin = 4},
        {.control = "label4", .text = QT_TR_NOOP("Duress alarm"), .font = font, .alignment = left, .fitMargin = 2},
        {.control = "label5", .text = QT_TR_NOOP("SMS CALL"), .font = font, .alignment = left, .fitMargin = 2},
        {.control = "label6", .text = QT_TR_NOOP("SMS control"), .font = font, .alignment = left, .fitMargin = 2},
        {.control = "label7", .text = QT_TR_NOOP("Password Get"), .font = font, .alignment = left, .fitMargin = 2},
        {.control = "label8", .text = QT_TR_NOOP("Q:"), .font = font, .alignment = right},
        {.control = "label9", .text = QT_TR_NOOP("A:"), .font = font, .alignment = right},
        {.control = "label2", .font = font, .alignment = left},
        {.control = "label3", .font = font, .alignment = left},
        {.control = "delete", .text = QT_TR_NOOP("Delete"), .colour = kLightCaption, .fitMargin = 8},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = kLightCaption, .fitMargin = 8},
        {.control = "test", .text = QT_TR_NOOP("Test SMS"), .colour = kLightCaption, .fitMargin = 8},
        {.control = "number", .font = font},
        {.control = "editque", .font = font},
        {.control = "editans", .font = font},
        {.control = kCountryBoxName, .font = font},
    };
    // The number labels get a font but no text here, because ShowGroup writes their contents.
    for (const auto &group : kLabelNames) {
        for (const char *name : group)
            entries.push_back({.control = name, .font = font});
    }
    SetTexts(std::move(entries));
}

void CPhoneSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("ok", [this] { addEntry(); });
    table.on("delete", [this] { deleteSelected(); });
    table.on("test", [this] { sendTestMessage(); });
    table.on("reback", [this] { saveAndClose(); });
    // The number pad types into the number edit, whatever has the focus.
    home::ui::addDigitPad(table, [this] { return m_number; });
    // The group selectors "check1" to "check4".
    table.onMatch([this](const QString &name, int) {
        if (!name.startsWith(QLatin1String(kSelectorPrefix)))
            return false;
        bool ok = false;
        // sizeof counts the terminating zero, so 6 - 1 = 5 characters are skipped and "check3"
        // gives 3. A name such as "check9" is still claimed by the return below but leaves the
        // group unchanged.
        const int group = name.mid(int(sizeof kSelectorPrefix) - 1).toInt(&ok);
        if (ok && isValidGroup(group))
            chooseGroup(group);
        return true;
    });
}

void CPhoneSet::collectGroupLabels()
{
    for (int g = 0; g < GroupCount; ++g) {
        for (const char *name : kLabelNames[g]) {
            // A label the skin lacks is left out, so a group may hold fewer labels than
            // LabelsPerGroup; ShowGroup therefore loops over the labels found.
            if (auto *label = findChild<QLabel *>(QLatin1String(name))) {
                label->setStyleSheet(kLabelStyle);
                label->setFont(home::ui::Fonts::buttonAtAppSize());
                label->setIndent(kLabelIndent);
                m_groupLabels[g].push_back(label);
            }
        }
    }
}

void CPhoneSet::fillCountryBox()
{
    for (const home::CountryItem &item : home::readCountryList(QStringLiteral("./country.csv")))
        m_country->addItem(item.text, item.code);
}

void CPhoneSet::restoreCountry()
{
    const home::AppSettings settings;
    const int index = settings.countrySelect();
    // An index past the list (the file changed since) falls back to the
    // stored text, as if no item had been chosen.
    if (index >= 0 && index < m_country->count())
        m_country->setCurrentIndex(index);
    else
        m_country->setEditText(settings.country());
}

// Returns a reference to the live list, which changes with later edits. An invalid group gets a
// shared empty list that outlives the call.
const QStringList &CPhoneSet::groupNumbers(int group) const
{
    static const QStringList none;
    return isValidGroup(group) ? m_groups[group - 1] : none;
}

// Null for a group or position out of range, and also when the skin has no such label, so callers
// must check.
QLabel *CPhoneSet::groupLabel(int group, int position) const
{
    if (!isValidGroup(group) || position < 1 || position > LabelsPerGroup)
        return nullptr;
    return findChild<QLabel *>(QLatin1String(kLabelNames[group - 1][position - 1]));
}

// The group is stored unchecked; callers must pass 1 to GroupCount.
void CPhoneSet::chooseGroup(int group)
{
    m_currentGroup = group;
    for (int g = 1; g <= GroupCount; ++g) {
        if (auto *selector = findChild<MyPushButton *>(QLatin1String(kSelectorPrefix) + QString::number(g)))
            selector->SetImageIndex(g == group ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    }
}

void CPhoneSet::ShowGroup(int group)
{
    if (!isValidGroup(group))
        return;
    const std::vector<QLabel *> &labels = m_groupLabels[group - 1];
    const QStringList &numbers = m_groups[group - 1];
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel *label = labels[i];
        // Places past the end of the list get an empty text, which clears the label a deleted
        // number leaves behind.
        const QString text = i < std::size_t(numbers.size()) ? numbers.at(qsizetype(i)) : QString();
        // A number as long as its field holds is shown whole, in a smaller
        // size if need be.
        label->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::buttonAtAppSize(), text,
                                                     label->width() - 2 * kLabelIndent));
        label->setText(text);
    }
}

void CPhoneSet::ShowPhoneSettings(const home::AlarmPhones &phones)
{
    m_settingsLoaded = true;
    for (int g = 0; g < GroupCount; ++g) {
        QStringList &numbers = m_groups[g];
        numbers.clear();
        for (int n = 0; n < home::AlarmPhones::kNumbersPerGroup; ++n) {
            // A number that filled its field without an ending zero is cut
            // to what a field can hold when it is sent back.
            const QString number = home::ui::fittedToField(phones.number(g, n), kNumberField);
            // Numbers past what the group holds have no label to show or
            // delete them on and are left out.
            if (!number.isEmpty() && numbers.size() < groupLimit(g + 1))
                numbers.append(number);
        }
        ShowGroup(g + 1);
    }
    if (!phones.question().isEmpty())
        m_question->setText(phones.question());
    if (!phones.answer().isEmpty())
        m_answer->setText(phones.answer());
}

// The box is editable, so its text is compared with the items instead of trusting the current
// index. An item's text yields the code stored with it, while any other text is taken as the code
// itself: picking an item with code 86 and typing 86 both give "86". Empty text shows a message
// and returns nothing, and callers then stop.
std::optional<QString> CPhoneSet::countryCode()
{
    const QString text = m_country->currentText();
    for (int i = 0; i < m_country->count(); ++i) {
        if (m_country->itemText(i) == text)
            return m_country->itemData(i).toString();
    }
    if (text.isEmpty()) {
        ShowMessage(tr("Plese input country code !"));
        return std::nullopt;
    }
    return text;
}

void CPhoneSet::addEntry()
{
    const std::optional<QString> code = countryCode();
    if (!code || m_number->text().isEmpty())
        return;
    // The number goes after the last one in the current group, whichever place was clicked. Code
    // 86 and number 5551234 are stored as "86-5551234". A full group stays unchanged. The edit
    // keeps its text, so the same number can be added to several groups in turn.
    QStringList &numbers = m_groups[m_currentGroup - 1];
    if (numbers.size() < groupLimit(m_currentGroup))
        numbers.append(home::ui::fittedToField(*code + QLatin1Char('-') + m_number->text(), kNumberField));
    ShowGroup(m_currentGroup);
}

void CPhoneSet::deleteSelected()
{
    if (!m_selectedLabel || m_selectedLabel->text().isEmpty())
        return;
    // The label's name tells which number to remove: "alarm3" matches the prefix "alarm", the rest
    // gives position 3, and index 2 is removed. Later numbers move up one place. The label stays
    // selected, so another "Delete" takes the number that moved into it.
    const QString name = m_selectedLabel->objectName();
    for (int g = 0; g < GroupCount; ++g) {
        const QLatin1String prefix(kGroupPrefixes[g]);
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const int position = name.mid(prefix.size()).toInt(&ok);
        QStringList &numbers = m_groups[g];
        if (ok && position >= 1 && position <= numbers.size())
            numbers.removeAt(position - 1);
        ShowGroup(g + 1);
        return;
    }
}

void CPhoneSet::sendTestMessage()
{
    const std::optional<QString> code = countryCode();
    if (!code)
        return;
    if (m_number->text().isEmpty()) {
        ShowMessage(tr("Plese input phone number !"));
        return;
    }
    const QString text = QLatin1String(kTestText)
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    home::ConfigurationCommands(m_link).sendTestSms(text, *code + QLatin1Char('-') + m_number->text());
}

void CPhoneSet::saveAndClose()
{
    home::AppSettings settings;
    const QString country = m_country->currentText();
    settings.setCountrySelect(m_country->findText(country));
    settings.setCountry(country);
    if (m_settingsLoaded) {
        home::ConfigurationCommands(m_link).savePhoneNumbers(
            {.groups = m_groups, .question = m_question->text(), .answer = m_answer->text()});
        confirmWhenAnswered();
    }
    close();
}

void CPhoneSet::confirmWhenAnswered()
{
    // The server answers with the whole stored list; a new sign-in, or the
    // server gone, ends the wait.
    home::ui::AnswerNotice::forNews(this, m_link.house(), &home::House::phoneSettingsReceived,
                                    tr("Phone numbers saved"), &home::House::usersReset);
}

void CPhoneSet::selectLabel(QLabel *label, int group)
{
    if (label != m_selectedLabel) {
        if (m_selectedLabel)
            m_selectedLabel->setStyleSheet(kUnselectedStyle);
        label->setStyleSheet(kSelectedStyle);
        m_selectedLabel = label;
    }
    // The group must be chosen before the "ok" command below, which adds to the current group.
    chooseGroup(group);
    // A click on an empty place stores the typed number there.
    if (label->text().isEmpty() && !m_number->text().isEmpty())
        OnCommand(QStringLiteral("ok"), 0);
}

// The base class goes first, so that the numbers are the last text written to the labels.
void CPhoneSet::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        for (int group = 1; group <= GroupCount; ++group)
            ShowGroup(group);
    }
}

// Finds the clicked label by its geometry and skips hidden ones. A click that hits no number label
// goes on to the base class.
void CPhoneSet::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    for (int position = 1; position <= LabelsPerGroup; ++position) {
        for (int group = 1; group <= GroupCount; ++group) {
            QLabel *label = groupLabel(group, position);
            if (label && !label->isHidden() && label->geometry().contains(at)) {
                selectLabel(label, group);
                return;
            }
        }
    }
    MyWidget::mousePressEvent(event);
}
