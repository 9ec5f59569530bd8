// The alarm phone numbers window: the country box and its settings, the
// number entry rules and group limits, selecting and deleting numbers, what
// it sends at Back and for the test message, the server's set through the
// real dispatch (fields without their zero included), and a round trip
// through the demo home server.
#include "ConfigWindowFixture.h"

#include "HomesimHarness.h"

#include "config/PhoneSet.h"
#include "text/WireCodec.h"
#include "wire/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextCodec>

#include <cstring>
#include <optional>

using namespace configtest;

namespace {

// Two countries and a line with three fields, which gives no item.
constexpr char kCountries[] = "China,CN,CHN,86\nUnited States,US,USA,1\nNowhere,NW,86\n";
// The exact text the box gives the item made from "China,CN,CHN,86": the name, four spaces and the
// last field. The tests type it to choose the item, so a changed spacing here would turn it into a
// typed code.
const QString kChina = QStringLiteral("China    86");

// Looks a notice up in the window's own translation context, so the expectation holds with or
// without a translation loaded. `source` is the lookup key and must match the window's literal
// letter for letter, its spelling included.
QString translated(const char *source)
{
    return QCoreApplication::translate("CPhoneSet", source);
}

// The server's set: `numbers` per group (nullptr leaves a field empty).
using GroupNumbers = std::vector<std::vector<const char *>>;
// Groups and places count from 0 here and from 1 in the window: {{"86-1"}, {}, {"86-31"}} fills
// numbers[0][0] and numbers[2][0], which the window shows as the first places of groups 1 and 3.
wire::PhoneSettings phoneSettings(const GroupNumbers &groups, const QString &question = {},
                                  const QString &answer = {})
{
    auto m = wire::makeMessage<wire::PhoneSettings>();
    // The loops run by the sizes of the lists, so these must not outgrow the message's array.
    // Shorter lists leave the remaining fields as makeMessage made them.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t n = 0; n < groups[g].size(); ++n) {
            if (groups[g][n])
                wire::writeText(m.numbers[g][n], QString::fromUtf8(groups[g][n]));
        }
    }
    wire::writeText(m.question, question);
    wire::writeText(m.answer, answer);
    return m;
}

// SetUp opens no window: a test first stores settings or connects as it needs, then opens the
// window itself, through openPhones() when the link matters and through openWindow() when it does
// not.
class PhoneWindow : public ConfigWindowTest
{
protected:
    void SetUp() override
    {
        ConfigWindowTest::SetUp();
        // The country list has to be in the working directory before a window opens, since the box
        // is filled from it. The file is closed, and so written out, when `file` leaves SetUp.
        QFile file(QStringLiteral("country.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kCountries);
    }

    // The window on a connected link, its opening request already read.
    std::unique_ptr<CPhoneSet> openPhones()
    {
        // The link must be up before the window opens, or the request made at opening could not be
        // among the sent messages.
        connectToServer();
        auto window = openWindow<CPhoneSet>();
        // Taking the opening request out here means that a later sentByWindow() gives just what
        // the test itself caused, so an empty list proves that nothing was sent.
        opening = sentByWindow();
        return window;
    }

    void serverSendsSettings(const wire::PhoneSettings &settings)
    {
        serverSends(linktest::messageBytes(settings));
    }

    // Types `number` and adds it with the country box showing `country`.
    static void addNumber(CPhoneSet *window, const QString &country, const QString &number)
    {
        // setEditText() changes the text but leaves the box's current index alone. The entry cases
        // therefore hold only if the window judges the country by the text shown, not by the
        // index.
        window->countryBox()->setEditText(country);
        window->numberEdit()->setText(number);
        click(window, "ok");
    }

    static void pressOn(QLabel *label)
    {
        // A failed assertion leaves this helper only, not the calling test. The return is still
        // needed, as the next line uses the label.
        ASSERT_NE(label, nullptr);
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    }

    // Label texts of a group from the first place on, with "" for an empty place. Places that have
    // no label are skipped, so the list is as long as the group has labels: five entries for group
    // 1, three for group 4.
    static QStringList shown(CPhoneSet *window, int group)
    {
        QStringList texts;
        for (int position = 1; position <= CPhoneSet::LabelsPerGroup; ++position) {
            if (QLabel *label = window->groupLabel(group, position))
                texts << label->text();
        }
        return texts;
    }

    // The one PhoneSettings the window sent since the last look.
    std::optional<wire::PhoneSettings> sentSettings()
    {
        // Looking also empties the list of sent messages, so a second call sees only newer ones.
        // The result is empty when nothing was sent, when anything else went along, or when the
        // bytes do not read as the message; callers assert it before use.
        const QList<linktest::SentMessage> sent = sentByWindow();
        if (typesOf(sent) != QList<int>{int(wire::MessageType::PhoneSettings)})
            return std::nullopt;
        return wire::readMessage<wire::PhoneSettings>(sent.first().bytes.constData(), int(sent.first().bytes.size()));
    }

    // Filled by openPhones(); it stays empty in tests that open the window directly.
    QList<linktest::SentMessage> opening;
};

TEST_F(PhoneWindow, OpeningAsksForTheNumbersAndListsTheCountries)
{
    auto window = openPhones();
    ASSERT_EQ(typesOf(opening), QList<int>{int(wire::MessageType::Request)});
    EXPECT_EQ(opening.first().subcode, int(wire::RequestCode::PhoneNumbers));
    EXPECT_EQ(opening.first().argument, -1);

    QComboBox *box = window->countryBox();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), kChina);
    // The item's data is the code alone, apart from the text shown, so a number can be built
    // without taking the text to pieces.
    EXPECT_EQ(box->itemData(0).toString(), QStringLiteral("86"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("United States    1"));
    EXPECT_EQ(window->currentGroup(), 1);
    EXPECT_EQ(button(window.get(), "check1")->ImageIndex(), MyPushButton::PressedPicture);
    // The request is out but no answer has come: the window is open and usable while not yet
    // loaded, a state in which Back behaves differently.
    EXPECT_FALSE(window->settingsLoaded());
}

struct RestoreCase
{
    const char *name;
    QVariant select;  // invalid: not stored
    QVariant country; // invalid: not stored
    QString expected;
};

class CountryRestore : public PhoneWindow, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(CountryRestore, ShowsTheStoredChoice)
{
    // Both settings have to be stored before the window opens, as the box takes its choice at that
    // moment.
    const RestoreCase &c = GetParam();
    if (c.select.isValid())
        store(QStringLiteral("countryselect"), c.select);
    if (c.country.isValid())
        store(QStringLiteral("country"), c.country);
    auto window = openWindow<CPhoneSet>();
    EXPECT_EQ(window->countryBox()->currentText(), c.expected);
}

// A valid index wins over the stored text: 1 gives the second item and "ignored" is not used. An
// index of -1, or 7 in a list of two, falls back to the text, and with neither stored the box
// shows "86".
INSTANTIATE_TEST_SUITE_P(
    PhoneSet, CountryRestore,
    ::testing::Values(RestoreCase{"NothingStoredGives86", {}, {}, QStringLiteral("86")},
                      RestoreCase{"StoredItem", 1, QStringLiteral("ignored"), QStringLiteral("United States    1")},
                      RestoreCase{"TypedCode", -1, QStringLiteral("90"), QStringLiteral("90")},
                      // The list got shorter since the choice was stored.
                      RestoreCase{"ItemPastTheList", 7, QStringLiteral("355"), QStringLiteral("355")}),
    CaseName());

struct EntryCase
{
    const char *name;
    QString country;
    QString number;
    int group;
    QStringList expected;   // the group's numbers afterwards
    const char *notice;     // nullptr: no notice
};

class NumberEntry : public PhoneWindow, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(NumberEntry, FollowsTheCountryCodeRule)
{
    const EntryCase &c = GetParam();
    // No connection is made: adding a number is the window's own work and needs no server.
    auto window = openWindow<CPhoneSet>();
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // click. A pointer from constData() kept for a later line would dangle.
    click(window.get(), QStringLiteral("check%1").arg(c.group).toLatin1().constData());
    ASSERT_EQ(window->currentGroup(), c.group);
    addNumber(window.get(), c.country, c.number);

    EXPECT_EQ(window->groupNumbers(c.group), c.expected);
    // Only as many labels as there are expected numbers are compared, because shown() also lists
    // the empty places. Where no number is expected, this compares two empty lists and the line
    // above does the checking.
    EXPECT_EQ(shown(window.get(), c.group).mid(0, c.expected.size()), c.expected);
    for (int other = 1; other <= CPhoneSet::GroupCount; ++other) {
        if (other != c.group)
            EXPECT_TRUE(window->groupNumbers(other).isEmpty()) << "group " << other;
    }
    // The typed number stays for the next group.
    EXPECT_EQ(window->numberEdit()->text(), c.number);
    if (c.notice)
        EXPECT_EQ(window->noticeQueue(), QStringList{translated(c.notice)});
    else
        EXPECT_TRUE(window->noticeQueue().isEmpty());
}

// A number is stored as code, hyphen and digits: the China item with 13800138000 gives
// "86-13800138000", a typed "1" with 5551234 gives "1-5551234". A missing country is refused with
// a notice, a missing number without one.
INSTANTIATE_TEST_SUITE_P(
    PhoneSet, NumberEntry,
    ::testing::Values(
        EntryCase{"ChosenCountryGivesItsCode", kChina, QStringLiteral("13800138000"), 1,
                  {QStringLiteral("86-13800138000")}, nullptr},
        EntryCase{"TypedCodeMatchingNoItem", QStringLiteral("1"), QStringLiteral("5551234"), 2,
                  {QStringLiteral("1-5551234")}, nullptr},
        // "86" alone is not the text of the China item, so it is a typed code.
        EntryCase{"CodeOfAnItemTypedAlone", QStringLiteral("86"), QStringLiteral("139"), 3,
                  {QStringLiteral("86-139")}, nullptr},
        EntryCase{"EmptyCountryRefused", QString(), QStringLiteral("13800138000"), 4, {},
                  "Plese input country code !"},
        EntryCase{"EmptyNumberIgnored", kChina, QString(), 1, {}, nullptr}),
    CaseName());

TEST_F(PhoneWindow, FullGroupsTakeNoMoreNumbers)
{
    auto window = openWindow<CPhoneSet>();
    for (int group : {1, 4}) {
        click(window.get(), QStringLiteral("check%1").arg(group).toLatin1().constData());
        // arg() replaces all three markers, so the tries are 111, 222 and so on to 666. Group 1
        // holds five and refuses 666; group 4 holds three and refuses 444, 555 and 666.
        for (int n = 1; n <= 6; ++n)
            addNumber(window.get(), kChina, QStringLiteral("%1%1%1").arg(n));
    }
    EXPECT_EQ(window->groupNumbers(1),
              (QStringList{"86-111", "86-222", "86-333", "86-444", "86-555"}));
    EXPECT_EQ(window->groupNumbers(4), (QStringList{"86-111", "86-222", "86-333"}));
    EXPECT_EQ(shown(window.get(), 1), window->groupNumbers(1));
    EXPECT_EQ(shown(window.get(), 4), window->groupNumbers(4));
}

TEST_F(PhoneWindow, SelectorsShowTheCurrentGroup)
{
    auto window = openWindow<CPhoneSet>();
    click(window.get(), "check3");
    for (int group = 1; group <= CPhoneSet::GroupCount; ++group) {
        // The names start at index 0 and the groups at 1, hence group - 1 below.
        const char *name[] = {"check1", "check2", "check3", "check4"};
        EXPECT_EQ(button(window.get(), name[group - 1])->ImageIndex(),
                  group == 3 ? MyPushButton::PressedPicture : MyPushButton::NormalPicture)
            << name[group - 1];
    }
}

TEST_F(PhoneWindow, DeletingMovesTheLaterNumbersUp)
{
    auto window = openPhones();
    serverSendsSettings(phoneSettings({{"86-1"}, {"86-21", "86-22", "86-23", "86-24"}}));
    // Place 2 of group 2, which holds 86-22. Group 1 is current at opening, so the press has to
    // change the group as well as the selection.
    QLabel *second = window->groupLabel(2, 2);
    pressOn(second);
    ASSERT_EQ(window->selectedLabel(), second);
    EXPECT_EQ(window->currentGroup(), 2);
    EXPECT_EQ(second->styleSheet(), QStringLiteral("background-color:#20ffff;color:#ffffff;"));

    click(window.get(), "delete");
    // The labels stay where they are and the numbers move through them: `second` now shows 86-23,
    // and the two last places are empty.
    EXPECT_EQ(window->groupNumbers(2), (QStringList{"86-21", "86-23", "86-24"}));
    EXPECT_EQ(shown(window.get(), 2), (QStringList{"86-21", "86-23", "86-24", "", ""}));
    EXPECT_EQ(window->groupNumbers(1), QStringList{"86-1"});

    // The selection moves; the label left gets the plain style.
    pressOn(window->groupLabel(1, 1));
    EXPECT_EQ(second->styleSheet(), QStringLiteral("color:#ffffff;"));
    EXPECT_EQ(window->currentGroup(), 1);
}

TEST_F(PhoneWindow, DeletingAnEmptyPlaceChangesNothing)
{
    auto window = openPhones();
    serverSendsSettings(phoneSettings({{"86-1", "86-2"}}));
    // Place 4 is past the two numbers. The number edit is empty, so this press merely selects the
    // place and adds nothing, and the delete then has no number to remove.
    pressOn(window->groupLabel(1, 4));
    click(window.get(), "delete");
    EXPECT_EQ(window->groupNumbers(1), (QStringList{"86-1", "86-2"}));
}

TEST_F(PhoneWindow, ClickOnAnEmptyPlaceStoresTheTypedNumber)
{
    auto window = openPhones();
    serverSendsSettings(phoneSettings({{"86-1"}, {}, {"86-31"}}));
    window->countryBox()->setEditText(kChina);
    window->numberEdit()->setText(QStringLiteral("777"));
    // Group 1 is current; the click on the empty third place of group 3
    // makes that group current and adds there.
    pressOn(window->groupLabel(3, 3));
    EXPECT_EQ(window->currentGroup(), 3);
    // The press was on place 3, but the number lands in place 2: a group is kept without gaps, so
    // a new number goes behind the last one.
    EXPECT_EQ(window->groupNumbers(3), (QStringList{"86-31", "86-777"}));
    EXPECT_EQ(window->groupNumbers(1), QStringList{"86-1"});
    // A click on a place with a number only selects it.
    pressOn(window->groupLabel(1, 1));
    // The edits still hold China and 777, so this shows that an occupied place takes no number
    // even when there is one to add.
    EXPECT_EQ(window->groupNumbers(1), QStringList{"86-1"});
}

TEST_F(PhoneWindow, PadTypesIntoTheNumber)
{
    auto window = openWindow<CPhoneSet>();
    // The edit goes 1, 13, 139, then "back" takes the 9 off again, and 0 makes it 130.
    for (const char *key : {"1", "3", "9", "back", "0"})
        click(window.get(), key);
    EXPECT_EQ(window->numberEdit()->text(), QStringLiteral("130"));
    click(window.get(), "clear");
    EXPECT_TRUE(window->numberEdit()->text().isEmpty());
}

TEST_F(PhoneWindow, BackBeforeTheServersSetWritesTheCountryButSendsNothing)
{
    auto window = openPhones();
    window->countryBox()->setCurrentIndex(1);
    // The number is taken into the window, yet it is not sent: the message carries the whole set,
    // so without the server's numbers it would present all the other places as empty.
    addNumber(window.get(), window->countryBox()->currentText(), QStringLiteral("555"));
    click(window.get(), "reback");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(QStringLiteral("countryselect")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("country")).toString(), QStringLiteral("United States    1"));
    EXPECT_TRUE(sentByWindow().isEmpty());
}

TEST_F(PhoneWindow, BackAfterTheServersSetSendsTheWholeSet)
{
    auto window = openPhones();
    serverSendsSettings(phoneSettings({{"86-11", "86-12"}, {}, {}, {"86-41"}}, QStringLiteral("Pet?"),
                                      QStringLiteral("Rex")));
    ASSERT_TRUE(window->settingsLoaded());
    EXPECT_EQ(window->questionEdit()->text(), QStringLiteral("Pet?"));
    // Group 1 is current at opening and already has two numbers, so this one becomes its third,
    // numbers[0][2] in the message.
    addNumber(window.get(), QStringLiteral("44"), QStringLiteral("7700"));
    window->answerEdit()->setText(QStringLiteral("Max"));
    click(window.get(), "reback");

    // "44" is the text of no item, so the index stored is -1 and the text beside it is what brings
    // the choice back at the next opening.
    EXPECT_EQ(stored(QStringLiteral("countryselect")).toInt(), -1);
    EXPECT_EQ(stored(QStringLiteral("country")).toString(), QStringLiteral("44"));
    const std::optional<wire::PhoneSettings> sent = sentSettings();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->numbers[0][0]), QStringLiteral("86-11"));
    EXPECT_EQ(wire::readText(sent->numbers[0][1]), QStringLiteral("86-12"));
    EXPECT_EQ(wire::readText(sent->numbers[0][2]), QStringLiteral("44-7700"));
    EXPECT_EQ(wire::readText(sent->numbers[3][0]), QStringLiteral("86-41"));
    // Places without a number go as empty fields, whole.
    const char zeros[20] = {};
    // readText() would already give an empty text for a zero in the first byte. Comparing all 20
    // bytes also shows that nothing is left behind that zero.
    EXPECT_EQ(std::memcmp(sent->numbers[0][3], zeros, sizeof zeros), 0);
    EXPECT_EQ(std::memcmp(sent->numbers[1][0], zeros, sizeof zeros), 0);
    EXPECT_EQ(wire::readText(sent->question), QStringLiteral("Pet?"));
    EXPECT_EQ(wire::readText(sent->answer), QStringLiteral("Max"));
}

// What the window below says after "Back", by what came before and what
// the server does next.
struct PhoneAnswerCase
{
    const char *name;
    bool loaded;        // the server's set came before "Back"
    bool signedInAgain; // before the answer
    QStringList said;   // by the window below
};

class PhoneAnswer : public PhoneWindow, public ::testing::WithParamInterface<PhoneAnswerCase>
{
};

TEST_P(PhoneAnswer, IsConfirmedByTheWindowBelowWhenTheServerSendsItsSet)
{
    const PhoneAnswerCase &c = GetParam();
    auto window = openPhones();
    if (c.loaded)
        serverSendsSettings(phoneSettings({{"86-11"}}, QStringLiteral("Pet?")));
    addNumber(window.get(), QStringLiteral("44"), QStringLiteral("7700"));
    click(window.get(), "reback");
    ASSERT_FALSE(window->isVisible());
    // Not the click: the server's answer.
    EXPECT_EQ(mainWindow->noticeQueue(), QStringList{});
    // Asking for the users again is what signing in again amounts to here. It ends the wait for
    // the confirmation, so the set that follows is taken as news and not as the answer to the
    // save.
    if (c.signedInAgain)
        client().RequestUsers();
    serverSendsSettings(phoneSettings({{"86-11", "44-7700"}}, QStringLiteral("Pet?")));
    EXPECT_EQ(mainWindow->noticeQueue(), c.said);
    // One save, one confirmation.
    serverSendsSettings(phoneSettings({{"86-11", "44-7700"}}, QStringLiteral("Pet?")));
    // The same set again adds nothing: the first answer used up the wait, and the queue still
    // holds one notice in the "Saved" case and none in the others.
    EXPECT_EQ(mainWindow->noticeQueue(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PhoneAnswer,
    ::testing::Values(PhoneAnswerCase{"Saved", true, false, {"Phone numbers saved"}},
                      // Nothing was sent: the set that comes is no answer.
                      PhoneAnswerCase{"NotSentBeforeTheServersSet", false, false, {}},
                      PhoneAnswerCase{"SignedInAgainMeanwhile", true, true, {}}),
    CaseName());

// The server's set may come while another window lies over the phones (a
// box, a window opened from here); Back sends it all the same.
TEST_F(PhoneWindow, TheServersSetArrivingUnderAnotherWindowIsShownAndSentBack)
{
    auto window = openPhones();
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    // The premise of the test: if the cover were not on top, the set would simply reach the
    // topmost window and the checks below would prove nothing.
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);
    serverSendsSettings(phoneSettings({{"86-11"}, {"86-21", "86-22"}}, QStringLiteral("Pet?")));
    EXPECT_TRUE(window->settingsLoaded());
    EXPECT_EQ(shown(window.get(), 2), (QStringList{"86-21", "86-22", "", "", ""}));
    EXPECT_EQ(window->questionEdit()->text(), QStringLiteral("Pet?"));
    cover.close();

    click(window.get(), "reback");
    const std::optional<wire::PhoneSettings> sent = sentSettings();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->numbers[0][0]), QStringLiteral("86-11"));
    EXPECT_EQ(wire::readText(sent->numbers[1][1]), QStringLiteral("86-22"));
}

TEST_F(PhoneWindow, TextsAreCutToTheirFieldsAtACharacterBoundary)
{
    ASSERT_EQ(home::WireCodec::active()->mibEnum(), 106) << "the cases count UTF-8 bytes";
    auto window = openPhones();
    // An empty set is still a set: it marks the window as loaded, without which Back would send
    // nothing.
    serverSendsSettings(phoneSettings({}));
    // "1-" and nine three-byte characters: 29 bytes, of which 17 fit the 19.
    addNumber(window.get(), QStringLiteral("1"), QString(9, QChar(0x4e2d)));
    // The code and hyphen take 2 bytes and five characters 15, together 17. A sixth would end at
    // byte 20, so it is dropped whole and not split.
    EXPECT_EQ(window->groupNumbers(1), QStringList{QStringLiteral("1-") + QString(5, QChar(0x4e2d))});
    // Fifteen two-byte characters: 30 bytes, of which 28 fit the 29.
    window->questionEdit()->setText(QString(15, QChar(0xe9)));
    // The cut happens as the text enters the edit, not at Back, so the user sees what will be
    // sent.
    EXPECT_EQ(window->questionEdit()->text(), QString(14, QChar(0xe9)));
    window->answerEdit()->setText(QStringLiteral("a") + QString(15, QChar(0xe9)));
    // The "a" shifts the count: 1 + 14 * 2 is 29 and fills the field's room exactly, where the
    // question had one byte to spare.
    EXPECT_EQ(window->answerEdit()->text(), QStringLiteral("a") + QString(14, QChar(0xe9)));

    click(window.get(), "reback");
    const std::optional<wire::PhoneSettings> sent = sentSettings();
    ASSERT_TRUE(sent);
    EXPECT_EQ(wire::readText(sent->numbers[0][0]), window->groupNumbers(1).first());
    EXPECT_EQ(wire::readText(sent->question), QString(14, QChar(0xe9)));
    EXPECT_EQ(wire::textBytes(sent->answer).size(), 29u);
}

TEST_F(PhoneWindow, ServerSetWithFieldsWithoutTheirZeroIsCut)
{
    auto window = openPhones();
    // Places 1 and 3 of group 1 start out empty; place 3 is then overwritten below, which leaves
    // one gap to be closed. The last group gets five numbers, more than the window keeps for it.
    auto m = phoneSettings({{nullptr, "86-12", nullptr, "86-14"}, {}, {}, {"1", "2", "3", "4", "5"}});
    // sizeof covers the whole array, its last byte included, so no zero ends the text. A reader
    // that looked for one would run on into the next field.
    std::memset(m.numbers[0][2], '9', sizeof m.numbers[0][2]);
    std::memset(m.question, 'Q', sizeof m.question);
    std::memset(m.answer, 'A', sizeof m.answer);
    serverSendsSettings(m);

    ASSERT_TRUE(window->settingsLoaded());
    // Packed from the first place on, empty fields skipped.
    EXPECT_EQ(window->groupNumbers(1), (QStringList{"86-12", QString(19, QLatin1Char('9')), "86-14"}));
    EXPECT_EQ(shown(window.get(), 1), (QStringList{"86-12", QString(19, QLatin1Char('9')), "86-14", "", ""}));
    // The last group holds three.
    EXPECT_EQ(window->groupNumbers(4), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(window->questionEdit()->text(), QString(29, QLatin1Char('Q')));
    EXPECT_EQ(window->answerEdit()->text(), QString(29, QLatin1Char('A')));
}

TEST_F(PhoneWindow, ShortServerSetIsIgnored)
{
    auto window = openPhones();
    const QByteArray bytes = linktest::messageBytes(phoneSettings({{"86-1"}}));
    // Too short for certain: four groups of five number fields at 20 bytes each take 400 bytes by
    // themselves.
    QByteArray cut = bytes.left(200);
    // The header is rewritten to give the new length. The message is then complete as far as its
    // framing goes, and what remains to be refused is a body too short for its type.
    wire::Header header{int(wire::MessageType::PhoneSettings), int(cut.size())};
    std::memcpy(cut.data(), &header, sizeof header);
    serverSends(cut);
    EXPECT_FALSE(window->settingsLoaded());
    EXPECT_TRUE(window->groupNumbers(1).isEmpty());
}

TEST_F(PhoneWindow, TestMessageGoesToTheTypedNumber)
{
    // The server's set has not come and is not needed: unlike Back, the test message uses only the
    // country and the number typed.
    auto window = openPhones();
    window->countryBox()->setCurrentIndex(0);
    window->numberEdit()->setText(QStringLiteral("13800138000"));
    // The stamp has whole seconds: a click at 10:00:00.7 is written as 10:00:00, which lies before
    // a start taken at 10:00:00.6. The second taken off here absorbs that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click(window.get(), "test");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{int(wire::MessageType::SmsTest)});
    const auto m = wire::readMessage<wire::SmsTest>(sent.first().bytes.constData(), int(sent.first().bytes.size()));
    ASSERT_TRUE(m);
    EXPECT_EQ(wire::readText(m->destination), QStringLiteral("86-13800138000"));
    const QString text = wire::readText(m->text);
    const QString prefix = QStringLiteral("this is a SMS note! ");
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    const QDateTime stamp = QDateTime::fromString(text.mid(prefix.size()), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(stamp.isValid()) << text.toStdString();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
}

struct RefusedTestCase
{
    const char *name;
    QString country;
    QString number;
    const char *notice;
};

class RefusedTestMessage : public PhoneWindow, public ::testing::WithParamInterface<RefusedTestCase>
{
};

// Here a missing number is told to the user, while adding with "ok" passes over it in silence.
TEST_P(RefusedTestMessage, TellsWhatIsMissing)
{
    const RefusedTestCase &c = GetParam();
    auto window = openPhones();
    window->countryBox()->setEditText(c.country);
    window->numberEdit()->setText(c.number);
    click(window.get(), "test");
    EXPECT_EQ(window->noticeQueue(), QStringList{translated(c.notice)});
    // openPhones() has already taken the opening request, so an empty list means that no test
    // message went out.
    EXPECT_TRUE(sentByWindow().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    PhoneSet, RefusedTestMessage,
    ::testing::Values(RefusedTestCase{"NoNumber", kChina, QString(), "Plese input phone number !"},
                      RefusedTestCase{"NoCountry", QString(), QStringLiteral("139"), "Plese input country code !"}),
    CaseName());

// Against the demo home server: a number added and saved is confirmed and
// is there when the window opens again. Skipped while homesim is not built.
class PhoneRoundTrip : public PhoneWindow
{
protected:
    void SetUp() override
    {
        // The base comes first: it writes the country list, which the number added later needs for
        // the China item.
        PhoneWindow::SetUp();
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        signInToDemoServer(homesim.port);
        // The rooms arriving in the mirror show that the sign-in went through, so the test opens
        // its window on a working session.
        ASSERT_TRUE(QTest::qWaitFor([this] { return mirror().rooms.count() > 0; }, homesim_test::WaitMs));
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(PhoneRoundTrip, AddedNumberIsThereWhenTheWindowOpensAgain)
{
    {
        // The inner block destroys this window before the second one opens, so what the second
        // shows has come from the server.
        auto window = openWindow<CPhoneSet>();
        // The wait is needed twice over: Back sends nothing before the set is there, and `before`
        // would be read from a group not yet filled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->settingsLoaded(); }, homesim_test::WaitMs));
        const QStringList before = window->groupNumbers(2);
        // The group needs a free place, or the number would be refused and the test would fail
        // further down for a reason that has nothing to do with saving.
        ASSERT_LT(before.size(), CPhoneSet::groupLimit(2));
        click(window.get(), "check2");
        addNumber(window.get(), kChina, QStringLiteral("13312345678"));
        ASSERT_EQ(window->groupNumbers(2), before + QStringList{"86-13312345678"});
        click(window.get(), "reback");
    }
    // The house answers with the set it stored; the window below says so.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // While the event loop runs, the notice can go from the queue to the label, so it is
            // looked for in both places.
            return mainWindow->noticeQueue().contains(QStringLiteral("Phone numbers saved"))
                || mainWindow->noticeLabel()->text() == QStringLiteral("Phone numbers saved");
        },
        homesim_test::WaitMs));
    auto window = openWindow<CPhoneSet>();
    // Waits for the number itself: the window opens with empty groups and fills them when the
    // server's answer comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->groupNumbers(2).contains("86-13312345678"); },
                                homesim_test::WaitMs));
    // Back sent the question along with the numbers, so its presence here shows that saving a
    // number left the rest of the set as it was.
    EXPECT_EQ(window->questionEdit()->text(), QStringLiteral("First pet's name?"));
}

} // namespace
