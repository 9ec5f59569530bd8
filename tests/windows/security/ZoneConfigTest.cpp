// The zone configuration and its linkage editor with their real skins: the
// zone pages, what saving sends (and when it sends nothing), the learned
// code, the notification switches, the zone's camera, deleting, the name cut
// to its field, the MMS switch by language, the linkage boxes, and the
// settings menu's way in.
#include "ZoneConfigFixture.h"

#include "config/SysSet.h"
#include "security/AlarmBind.h"
#include "text/WireCodec.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextCodec>

#include <cstring>

using namespace zonetest;
using wire::MessageType;

namespace {

using testcases::PrintTo;

// Picture 0, written as a plain 0 in the checks below, is the look of a button that is enabled but
// not selected.
constexpr int kSelected = MyPushButton::PressedPicture;
constexpr int kDisabled = MyPushButton::DisabledPicture;

// The bytes of a sent zone message, read where the server reads them.
std::int32_t int32At(const QByteArray &message, int recordOffset)
{
    // The offset counts from the start of the zone record, not of the message. The bytes are
    // copied because a number inside a byte array need not be aligned for a direct read. The
    // length is not checked, so the caller must know that the message reaches this far.
    std::int32_t value = 0;
    std::memcpy(&value, message.constData() + wire::kRecordOffset + recordOffset, sizeof value);
    return value;
}

QByteArray bytesAt(const QByteArray &message, int recordOffset, int size)
{
    // mid() returns fewer bytes when the message ends early, so a message that is too short fails
    // the comparison instead of being read past its end.
    return message.mid(wire::kRecordOffset + recordOffset, size);
}

// ---- pages ---------------------------------------------------------------------------------

TEST_F(ZoneConfigTest, OpensWithZoneOneSelectedAndTellsTheServer)
{
    // The table is filled before the window opens, because the checks are about what the window
    // shows from the start.
    addZone(0, QStringLiteral("Hall PIR"));
    addZone(2);
    mirror().zoneTypeNames = {QStringLiteral("PIR"), QStringLiteral("Smoke")};
    // Opened directly and not through open(), which would take the opening notice out of the sent
    // messages, and that notice is what this test looks at.
    window = openWindow<CAlarmSet>();
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, static_cast<int>(MessageType::Notice));
    EXPECT_EQ(sent[0].subcode, static_cast<int>(wire::NoticeCode::ConfigWindow));
    EXPECT_EQ(sent[0].argument, wire::kConfigWindowOpened);

    EXPECT_EQ(window->selectedZone(), 0);
    EXPECT_EQ(window->nameEdit()->text(), QStringLiteral("Hall PIR"));
    EXPECT_EQ(window->deviceTypeBox()->count(), 2);
    EXPECT_EQ(window->deviceTypeBox()->itemText(0), QStringLiteral("PIR"));
    EXPECT_EQ(window->classBox()->count(), 4);
    // Zones of the table look enabled, the others disabled; the first is selected.
    const int looks[] = {kSelected, kDisabled, 0, kDisabled};
    // Slot 0 is in the table too, but the selected look wins over the plain enabled one. Slot 2 is
    // in the table and not selected, slots 1 and 3 are not in the table.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(window->zoneButton(slot)->ImageIndex(), looks[slot]) << slot;
    // Zones count from 0 in the code and on the wire, and from 1 on the buttons: slot 4 of the
    // first page is zone 4 and reads 5.
    EXPECT_EQ(window->zoneButton(4)->Text(), QStringLiteral("Defence\n5"));
}

TEST_F(ZoneConfigTest, ZoneSixtyFourIsAloneOnTheLastPage)
{
    addZone(63, QStringLiteral("last"));
    open();
    // Zone 63 is on page 63 / 9 = 7, so seven presses are enough. The other three check that
    // paging stops at the last page.
    for (int i = 0; i < 10; ++i)
        press("rightpage");
    EXPECT_EQ(window->zonePage(), CAlarmSet::LastZonePage);
    EXPECT_EQ(window->selectedZone(), 63);
    EXPECT_EQ(window->nameEdit()->text(), QStringLiteral("last"));
    EXPECT_FALSE(window->zoneButton(0)->isHidden());
    EXPECT_EQ(window->zoneButton(0)->Text(), QStringLiteral("Defence\n64"));
    for (int slot = 1; slot < CAlarmSet::ZonesPerPage; ++slot)
        EXPECT_TRUE(window->zoneButton(slot)->isHidden()) << slot;
    // Back on an earlier page every button shows again.
    press("leftpage");
    // Turning a page selects its first zone: page 6 starts at 6 * 9 = 54.
    EXPECT_EQ(window->selectedZone(), 54);
    for (int slot = 0; slot < CAlarmSet::ZonesPerPage; ++slot)
        EXPECT_FALSE(window->zoneButton(slot)->isHidden()) << slot;
}

TEST_F(ZoneConfigTest, PagingDropsAnUnsavedChangeAndSwitchingZonesSavesIt)
{
    open();
    window->nameEdit()->setText(QStringLiteral("dropped"));
    press("rightpage");
    // The typed name belonged to zone 0. Turning the page neither sends it nor carries it over to
    // zone 9, the first zone of the new page, whose name is empty.
    EXPECT_TRUE(sentByWindow().isEmpty());
    EXPECT_EQ(window->nameEdit()->text(), QString());

    window->nameEdit()->setText(QStringLiteral("Garage"));
    // Slot 4 of page 1 is zone 9 + 4 = 13. The save must be for the zone being left, 9, and not
    // for the one just selected.
    pressZoneButton(4);
    const auto saved = sentZone(MessageType::ZoneAdd);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->zoneId, 9);
    EXPECT_EQ(wire::readText(saved->record.name), QStringLiteral("Garage"));
    EXPECT_EQ(window->selectedZone(), 13);
    // The saved zone's button is enabled now; the new selection is lit.
    EXPECT_EQ(window->zoneButton(0)->ImageIndex(), 0);
    EXPECT_EQ(window->zoneButton(4)->ImageIndex(), kSelected);
    // The selected button pressed again stays selected and sends nothing.
    pressZoneButton(4);
    EXPECT_EQ(window->zoneButton(4)->ImageIndex(), kSelected);
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// ---- saving --------------------------------------------------------------------------------

TEST_F(ZoneConfigTest, AnUnchangedZoneSendsNothing)
{
    addZone(1);
    // Zone 0 is not in the table and zone 1 is. OK on each of them, the switch between them and
    // Back are all occasions to save, and none may send a zone that was not edited.
    open();
    press("ok");
    selectZone(1);
    press("ok");
    press("reback");
    const QList<linktest::SentMessage> sent = sentByWindow();
    // Only the notice that the window was left.
    ASSERT_EQ(typesOf(sent), QList<int>{static_cast<int>(MessageType::Notice)});
    EXPECT_EQ(sent[0].argument, wire::kConfigWindowLeft);
    EXPECT_FALSE(window->isVisible());
}

// One new zone and the kind its record must carry.
struct NewZoneCase
{
    const char *name;
    int zoneId;
    // Expected in the first field of the record: 0 for the zones 0 to 7, 1 from zone 8 on. The
    // cases 7 and 8 stand on either side of that limit.
    int kind;
};

class NewZone : public ZoneConfigTest, public ::testing::WithParamInterface<NewZoneCase>
{
};

// The offsets are written out as numbers instead of being taken from the struct, so that a change
// of the record's layout fails here even when the program agrees with itself. The name starts at 4
// and has 40 bytes, which puts the zone class at 44.
TEST_P(NewZone, ANamedNewZoneIsAddedWithTheDefaults)
{
    const NewZoneCase &c = GetParam();
    open();
    // Zone 20, for example, takes two page turns (20 / 9 = 2) and then slot 20 % 9 = 2. The pages
    // turned on the way send nothing, as nothing was edited yet.
    selectZone(c.zoneId);
    window->nameEdit()->setText(QStringLiteral("Porch"));
    press("ok");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), QList<int>{static_cast<int>(MessageType::ZoneAdd)});
    const QByteArray &bytes = sent[0].bytes;
    ASSERT_EQ(bytes.size(), static_cast<int>(sizeof(wire::ZoneMessage)));
    EXPECT_EQ(int32At(bytes, 0), c.kind);
    // Six bytes with the length given, so that the zero that ends the name is compared as well.
    EXPECT_EQ(bytesAt(bytes, 4, 6), QByteArray("Porch\0", 6));
    EXPECT_EQ(int32At(bytes, 44), 0);  // indoor
    EXPECT_EQ(int32At(bytes, 48), 0);  // the first device type
    EXPECT_EQ(int32At(bytes, 52), -1);
    EXPECT_EQ(int32At(bytes, 56), 0);  // no code
    EXPECT_EQ(bytesAt(bytes, 60, 5), QByteArray(5, '\0'));
    // An untouched linkage table is 127 times 'A' and a closing zero. The three tables of 128
    // bytes lie end to end, at 65, 193 and 321, so the next field starts at 321 + 128 = 449.
    const QByteArray untouched = QByteArray(127, 'A') + QByteArray(1, '\0');
    EXPECT_EQ(bytesAt(bytes, 65, 128), untouched);
    EXPECT_EQ(bytesAt(bytes, 193, 128), untouched);
    EXPECT_EQ(bytesAt(bytes, 321, 128), untouched);
    EXPECT_EQ(bytesAt(bytes, 449, 31), QByteArray(31, '\0'));
    // The zone number is not part of the record, so it is read from the decoded message.
    EXPECT_EQ(decoded<wire::ZoneMessage>(sent[0]).zoneId, c.zoneId);
    EXPECT_EQ(window->zoneButton(c.zoneId % CAlarmSet::ZonesPerPage)->ImageIndex(), kSelected);
    EXPECT_TRUE(window->zoneButton(c.zoneId % CAlarmSet::ZonesPerPage)->IsEnable());
    // Saved: a second OK has nothing to send.
    press("ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Zones, NewZone,
                         ::testing::Values(NewZoneCase{"First", 0, 0}, NewZoneCase{"Eighth", 7, 0},
                                           NewZoneCase{"Ninth", 8, 1}, NewZoneCase{"OnALaterPage", 20, 1},
                                           NewZoneCase{"Last", 63, 1}),
                         CaseName());

// A zone of the server with every field set, the MMS bit among its flags and
// a camera that is no IP camera of the home.
wire::ZoneRecord serverZone()
{
    // The braces set every field to zero first, so a field not named below has a known value too.
    wire::ZoneRecord zone{};
    zone.kind = 5;
    wire::writeText(zone.name, QStringLiteral("Back door"));
    zone.zoneClass = 1;
    zone.deviceType = 2;
    // The reserved fields get values other than zero, so that a save which rebuilt the record
    // instead of keeping it would be noticed.
    zone.reserved52 = 77;
    zone.wirelessCode = 0x12ab;
    zone.armed = 1;
    zone.reserved61 = 9;
    zone.notificationFlags = wire::NotifySiren | wire::NotifyMms;
    zone.reserved64 = 4;
    // Each table gets its own pattern, so tables that were swapped would show. The appliance table
    // starts with a zero byte and has no closing one, so handling it as zero-terminated text would
    // lose its contents.
    for (int i = 0; i < 128; ++i) {
        zone.lightLinkage[i] = static_cast<char>('a' + i % 26);
        zone.curtainLinkage[i] = static_cast<char>('0' + i % 2);
        zone.applianceLinkage[i] = static_cast<char>(i);
    }
    wire::writeText(zone.camera, QStringLiteral("10.0.0.99"));
    return zone;
}

TEST_F(ZoneConfigTest, AModifiedZoneCarriesEveryFieldItDidNotChange)
{
    // The home has cameras, but the one in the record is not among them. The form can therefore
    // choose none, and the stored text must still come back in the saved record.
    addCameras(2);
    const wire::ZoneRecord stored = serverZone();
    addZone(4, stored);
    open();
    selectZone(4);
    // The code 0x12ab is shown in hexadecimal, filled up with zeros to six digits.
    EXPECT_EQ(window->codeLabel()->text(), QStringLiteral("0012ab"));
    EXPECT_EQ(window->camera().chosenKey(), QString());
    window->classBox()->setCurrentIndex(3);
    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->zoneId, 4);
    wire::ZoneRecord expected = stored;
    expected.zoneClass = 3;
    // The whole record is compared at once, so a field added to it later is covered without a
    // change here.
    EXPECT_EQ(std::memcmp(&saved->record, &expected, sizeof expected), 0);
}

TEST_F(ZoneConfigTest, ADeviceTypeBeyondTheListIsKept)
{
    wire::ZoneRecord stored = serverZone();
    stored.deviceType = 42;
    addZone(0, stored);
    open();
    // The box shows -1 because type 42 has no entry. That -1 must not reach the record when
    // another field is changed and the zone is saved.
    EXPECT_EQ(window->deviceTypeBox()->currentIndex(), -1);
    window->nameEdit()->setText(QStringLiteral("renamed"));
    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->record.deviceType, 42);
}

// ---- the name's field ------------------------------------------------------------------------

struct NameCase
{
    const char *name;
    const char *codec;
    QString typed;
    QString saved;
};

class ZoneNameCut : public ZoneConfigTest, public ::testing::WithParamInterface<NameCase>
{
protected:
    void TearDown() override
    {
        // The active codec is shared by the whole program, so it is put back here for the tests
        // that follow. TearDown also runs after a failed ASSERT, which a reset at the end of the
        // test body would not.
        home::WireCodec::setActive(QTextCodec::codecForName("UTF-8"));
        ZoneConfigTest::TearDown();
    }
};

TEST_P(ZoneNameCut, IsCutAtACharacterBoundaryAndNeverReachesTheClass)
{
    const NameCase &c = GetParam();
    QTextCodec *codec = QTextCodec::codecForName(c.codec);
    ASSERT_NE(codec, nullptr);
    home::WireCodec::setActive(codec);
    open();
    // The class field follows the name directly. With class 0 a closing zero written one byte too
    // far would not be seen, with class 2 it would.
    window->classBox()->setCurrentIndex(2);
    window->nameEdit()->setText(c.typed);
    press("ok");
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(sent.size(), 1);
    const QByteArray encoded = codec->fromUnicode(c.saved);
    // The field has 40 bytes and the last one is kept for the closing zero.
    ASSERT_LE(encoded.size(), 39);
    // The rest of the field must be zeros, so half a character left by the cut would fail. One
    // letter and twelve characters of three bytes are 37 bytes, and three zeros follow.
    EXPECT_EQ(bytesAt(sent[0].bytes, 4, 40), encoded + QByteArray(40 - encoded.size(), '\0'));
    EXPECT_EQ(int32At(sent[0].bytes, 44), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, ZoneNameCut,
    ::testing::Values(
        NameCase{"SixtyLetters", "UTF-8", QString(60, QLatin1Char('n')), QString(39, QLatin1Char('n'))},
        // Three bytes a character: thirteen fill the 39 bytes.
        NameCase{"Utf8", "UTF-8", QString(20, QChar(0x9632)), QString(13, QChar(0x9632))},
        // After one letter the thirteenth character would end at byte 40.
        NameCase{"Utf8AfterALetter", "UTF-8", QStringLiteral("a") + QString(20, QChar(0x9632)),
                 QStringLiteral("a") + QString(12, QChar(0x9632))},
        // Two bytes a character: nineteen fit.
        NameCase{"Gbk", "GBK", QString(25, QChar(0x9632)), QString(19, QChar(0x9632))}),
    CaseName());

// ---- the server's answer to a save -------------------------------------------------------------

TEST_F(ZoneConfigTest, OkIsConfirmedOnTheNoticeLineWhenTheServersAnswerForTheZoneComes)
{
    open();
    window->nameEdit()->setText(QStringLiteral("Garage"));
    press("ok");
    ASSERT_TRUE(sentZone(MessageType::ZoneAdd));
    // Not the click: the server's answer, for this zone.
    EXPECT_EQ(window->noticeQueue(), QStringList{});
    // Zone 0 was saved, so an answer for zone 1 must not be taken for its confirmation.
    serverSends(linktest::zoneMessage(MessageType::ZoneAdd, 1));
    EXPECT_EQ(window->noticeQueue(), QStringList{});
    serverSends(linktest::zoneMessage(MessageType::ZoneAdd, 0));
    EXPECT_EQ(window->noticeQueue(), QStringList{"Zone saved"});
    // The window steps its notice line like every window.
    window->OnTick(MyWidget::NoticeTick);
    // The text waits in the queue until a notice tick moves it to the label, so the label is
    // looked at only after the tick.
    EXPECT_FALSE(window->noticeLabel()->isHidden());
    EXPECT_EQ(window->noticeLabel()->text(), QStringLiteral("Zone saved"));
}

// What is said after a zone was saved on Back, by what the server does next.
struct ZoneAnswerCase
{
    const char *name;
    // Asking for the table makes the server send its zones as ZoneAdd news, the same message type
    // that answers the saving of a new zone.
    bool asksForTheZonesAgain; // before the answer
    QByteArray answer;
    QStringList said;          // by the window below
};

class ZoneAnswer : public ZoneConfigTest, public ::testing::WithParamInterface<ZoneAnswerCase>
{
};

TEST_P(ZoneAnswer, IsConfirmedByTheWindowBelowOnceTheZoneWindowIsLeft)
{
    const ZoneAnswerCase &c = GetParam();
    addZone(2, QStringLiteral("hall"));
    open();
    selectZone(2);
    window->nameEdit()->setText(QStringLiteral("Hall door"));
    // Back saves the edited zone as well as leaving the window, so the answer comes when the zone
    // window is already hidden and the main window has to show the notice.
    press("reback");
    ASSERT_FALSE(window->isVisible());
    if (c.asksForTheZonesAgain)
        client().RequestZones();
    serverSends(c.answer);
    EXPECT_EQ(mainWindow->noticeQueue(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ZoneAnswer,
    ::testing::Values(ZoneAnswerCase{"Modified", false, linktest::zoneMessage(MessageType::ZoneModify, 2),
                                     {"Zone saved"}},
                      ZoneAnswerCase{"AnotherZone", false, linktest::zoneMessage(MessageType::ZoneModify, 3), {}},
                      // The table read again brings the zone, but that is no
                      // answer to the save.
                      ZoneAnswerCase{"TableReadAgain", true, linktest::zoneMessage(MessageType::ZoneAdd, 2), {}}),
    CaseName());

// ---- the wireless code -----------------------------------------------------------------------

TEST_F(ZoneConfigTest, ReadCodingClearsTheCodeUntilTheServerReportsTheNewOne)
{
    wire::ZoneRecord stored = serverZone();
    addZone(3, stored);
    open();
    selectZone(3);
    EXPECT_EQ(window->codeLabel()->text(), QStringLiteral("0012ab"));
    press("find");
    // Only the shown code is cleared. The working copy counts as unchanged until a valid code
    // arrives, which the test of the bad codes relies on.
    EXPECT_EQ(window->codeLabel()->text(), QString());
    const QList<linktest::SentMessage> learn = sentByWindow();
    ASSERT_EQ(learn.size(), 1);
    EXPECT_EQ(learn[0].subcode, static_cast<int>(wire::NoticeCode::LearnCode));
    // The request carries the number of the selected zone, and the server's answer names the same
    // zone.
    EXPECT_EQ(learn[0].argument, 3);

    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 3, QStringLiteral("a1b2c3")));
    EXPECT_EQ(window->codeLabel()->text(), QStringLiteral("a1b2c3"));
    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    // The text is read as hexadecimal digits, so "a1b2c3" is saved as the number 0xa1b2c3.
    EXPECT_EQ(saved->record.wirelessCode, 0xa1b2c3);
}

// Takes the text of a learned code that must not be accepted as a number.
class BadCode : public ZoneConfigTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(BadCode, IsIgnored)
{
    addZone(0, serverZone());
    open();
    press("find");
    (void)sentByWindow();
    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 0, QLatin1String(GetParam())));
    EXPECT_EQ(window->codeLabel()->text(), QString());
    EXPECT_FALSE(window->isChanged());
    // Nothing was learned: the cleared code is not saved either.
    press("ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// In order: no text, no hexadecimal digits, one wrong character among digits, a sign, a space
// inside, and nine digits where 32 bits hold eight.
INSTANTIATE_TEST_SUITE_P(Texts, BadCode, ::testing::Values("", "xyz", "12g4", "-12", "12 34", "123456789"));

// While the server listens for a detector, the code's field asks for it to
// be triggered; what the server sends next ends that, or not.
struct CodeWaitCase
{
    const char *name;
    QByteArray news;
    bool warns;       // the news raises the code-taken box
    bool stillWaits;
};

class CodeWait : public ZoneConfigTest, public ::testing::WithParamInterface<CodeWaitCase>
{
};

TEST_P(CodeWait, TheCodeFieldAsksForTheDetectorUntilTheServerAnswers)
{
    addZone(3, serverZone());
    open();
    selectZone(3);
    EXPECT_TRUE(window->codePrompt()->isHidden());
    press("find");
    ASSERT_FALSE(window->codePrompt()->isHidden());
    // The line breaks are turned into spaces, so that the check does not depend on where the
    // prompt is broken into lines.
    EXPECT_EQ(window->codePrompt()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
              QStringLiteral("Trigger the detector now"));
    // The prompt lies exactly over the code's label, so it takes the place of the code while the
    // server listens.
    EXPECT_EQ(window->codePrompt()->geometry(), window->codeLabel()->geometry());

    serverSends(GetParam().news);
    // The box is raised while events are processed and not within serverSends(). It runs its own
    // event loop, so the answer has to be given from inside that loop.
    if (GetParam().warns)
        duringModalRun([] { QCoreApplication::processEvents(); }, [] { answerMessageBox(QMessageBox::Yes); });
    EXPECT_EQ(!window->codePrompt()->isHidden(), GetParam().stillWaits);
}

// The wait is for zone 3. The code-in-use notice carries 5 and ends the wait all the same, while a
// learned code for 7003 does not.
INSTANTIATE_TEST_SUITE_P(
    News, CodeWait,
    ::testing::Values(
        CodeWaitCase{"TheDetectorsCode", linktest::notice(wire::NoticeCode::LearnCode, 3, QStringLiteral("a1b2c3")),
                     false, false},
        // The server is done with it, whatever it sent.
        CodeWaitCase{"ACodeThatIsNoNumber", linktest::notice(wire::NoticeCode::LearnCode, 3, QStringLiteral("xyz")),
                     false, false},
        CodeWaitCase{"ACodeInUseAlready", linktest::notice(wire::NoticeCode::CodeAlreadyUsed, 5), true, false},
        CodeWaitCase{"ARemoteButtonsCode",
                     linktest::notice(wire::NoticeCode::LearnCode, 7003, QStringLiteral("beef")), false, true},
        CodeWaitCase{"TheZoneSavedMeanwhile", linktest::zoneMessage(MessageType::ZoneModify, 3), false, true}),
    CaseName());

// ---- notification switches ------------------------------------------------------------------

TEST_F(ZoneConfigTest, AllSwitchesTheFourFlagsTogether)
{
    open();
    press("all");
    // The switches tested one by one below have the bits 1, 2 and 4, which leaves 8 for the MMS
    // switch: 1 + 2 + 4 + 8 = 15. That bit is set although the MMS button is hidden when no
    // language is stored.
    EXPECT_EQ(window->workingCopy().wireRecord().notificationFlags, 15);
    for (const char *name : {"sound", "phone", "sms", "mms"})
        EXPECT_EQ(button(window.get(), name)->ImageIndex(), kSelected) << name;
    press("ok");
    const auto added = sentZone(MessageType::ZoneAdd);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->record.notificationFlags, 15);

    // All four flags are set now, so the same button clears them.
    press("all");
    EXPECT_EQ(window->workingCopy().wireRecord().notificationFlags, 0);
    for (const char *name : {"sound", "phone", "sms", "mms"})
        EXPECT_EQ(button(window.get(), name)->ImageIndex(), 0) << name;
}

TEST_F(ZoneConfigTest, EachSwitchTogglesItsOwnFlag)
{
    open();
    // The MMS switch is left out because it is hidden without a stored language. The MmsSwitch
    // tests look after its bit.
    const std::pair<const char *, int> switches[] = {{"sound", 1}, {"phone", 2}, {"sms", 4}};
    for (const auto &[name, bit] : switches) {
        press(name);
        EXPECT_EQ(window->workingCopy().wireRecord().notificationFlags, bit) << name;
        EXPECT_EQ(button(window.get(), name)->ImageIndex(), kSelected) << name;
        EXPECT_TRUE(window->isChanged()) << name;
        // The second press also brings the flags back to 0 for the next switch. Without it the
        // phone switch would read 1 + 2 = 3.
        press(name);
        EXPECT_EQ(window->workingCopy().wireRecord().notificationFlags, 0) << name;
        EXPECT_EQ(button(window.get(), name)->ImageIndex(), 0) << name;
    }
}

struct LanguageCase
{
    const char *name;
    const char *language; // nullptr: no key
    bool mmsShown;
};

class MmsSwitch : public ZoneConfigTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(MmsSwitch, ShowsOnlyForLanguageOneAndTheBitIsKeptEitherWay)
{
    const LanguageCase &c = GetParam();
    if (c.language)
        store(QStringLiteral("language"), QLatin1String(c.language));
    addZone(0, serverZone());
    open();
    EXPECT_EQ(!button(window.get(), "mms")->isHidden(), c.mmsShown);
    EXPECT_EQ(!window->findChild<QLabel *>(QStringLiteral("label9"))->isHidden(), c.mmsShown);
    // The stored zone has the siren and the MMS flag. Pressing the sound switch clears the first,
    // so only the MMS flag may be left, whether its button is shown or not.
    press("sound");
    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->record.notificationFlags, wire::NotifyMms);
}

INSTANTIATE_TEST_SUITE_P(Languages, MmsSwitch,
                         ::testing::Values(LanguageCase{"NoLanguage", nullptr, false},
                                           LanguageCase{"English", "0", false}, LanguageCase{"Chinese", "1", true},
                                           LanguageCase{"Russian", "2", false}),
                         CaseName());

// ---- camera ----------------------------------------------------------------------------------

TEST_F(ZoneConfigTest, TheZonesCameraPlaysAndClickingItAgainUnlinksIt)
{
    const QStringList cameras = addCameras(3);
    wire::ZoneRecord stored = serverZone();
    wire::writeText(stored.camera, cameras[1]);
    addZone(0, stored);
    open();
    // The camera buttons count from 1 and the list from 0, so cameras[1] is on the button video2.
    EXPECT_EQ(window->camera().chosenKey(), cameras[1]);
    EXPECT_EQ(cameraButton(2)->ImageIndex(), kSelected);
    EXPECT_EQ(starts(), 1);

    click(cameraButton(2));
    EXPECT_EQ(window->camera().chosenKey(), QString());
    EXPECT_EQ(cameraButton(2)->ImageIndex(), 0);
    // Unlinking the camera also stops its picture.
    EXPECT_EQ(stops(), 1);
    press("ok");
    auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    // Unlinking is saved as an empty camera text.
    EXPECT_EQ(wire::readText(saved->record.camera), QString());

    click(cameraButton(3));
    EXPECT_EQ(cameraButton(3)->ImageIndex(), kSelected);
    press("ok");
    saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    EXPECT_EQ(wire::readText(saved->record.camera), cameras[2]);

    // A button without a camera changes nothing.
    click(cameraButton(5));
    EXPECT_FALSE(window->isChanged());
}

TEST_F(ZoneConfigTest, ACameraOnALaterPageIsShownAndTurningThePageKeepsTheZonesCamera)
{
    const QStringList cameras = addCameras(10);
    wire::ZoneRecord stored = serverZone();
    wire::writeText(stored.camera, cameras[9]);
    addZone(0, stored);
    open();
    // A page has eight camera buttons: camera 9 is on page 9 / 8 = 1 at place 9 % 8 = 1, the
    // second button. It is the last of the ten, so the third button has no camera and is disabled.
    EXPECT_EQ(window->camera().buttons().page(), 1);
    EXPECT_EQ(cameraButton(2)->ImageIndex(), kSelected);
    EXPECT_FALSE(cameraButton(3)->IsEnable());

    // "left" turns the pages of the cameras, "leftpage" those of the zones, so the selected zone
    // stays.
    press("left");
    EXPECT_EQ(window->camera().chosenKey(), QString());
    EXPECT_EQ(stops(), 1);
    // Turning the camera page stops the picture and drops the choice, but the link in the record
    // must stay. Otherwise looking through the cameras would unlink the zone's own.
    EXPECT_EQ(wire::readText(window->workingCopy().wireRecord().camera), cameras[9]);
    EXPECT_FALSE(window->isChanged());
    // Another zone without a camera: nothing is chosen.
    selectZone(1);
    EXPECT_EQ(window->camera().chosenKey(), QString());
}

// ---- deleting --------------------------------------------------------------------------------

TEST_F(ZoneConfigTest, DeleteWaitsForTheServersConfirmation)
{
    addZone(2);
    addZone(11);
    open();
    selectZone(2);
    // An unsaved edit is left in the form on purpose. sentZone() accepts exactly one message, so
    // Delete must not save the edit on its way.
    window->nameEdit()->setText(QStringLiteral("not saved"));
    press("cancle");
    const auto deleted = sentZone(MessageType::ZoneDelete);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->zoneId, 2);
    EXPECT_TRUE(window->zoneButton(2)->IsEnable());
    EXPECT_EQ(window->zoneButton(2)->ImageIndex(), kSelected);

    // News of zones not shown, or of no zone, leaves the page as it is.
    for (int other : {11, -1, 64, 7002})
        serverSends(linktest::messageBytes(wire::makeZoneDelete(other)));
    // Zone 11 is on page 1 in slot 11 % 9 = 2, the same slot as zone 2 on this page. Matching the
    // slot without the page would disable the wrong button. The numbers -1 and 64 lie just outside
    // the zones 0 to 63.
    for (int slot = 0; slot < CAlarmSet::ZonesPerPage; ++slot)
        EXPECT_EQ(window->zoneButton(slot)->IsEnable(), slot == 2) << slot;

    serverSends(linktest::messageBytes(wire::makeZoneDelete(2)));
    EXPECT_FALSE(window->zoneButton(2)->IsEnable());
    EXPECT_EQ(window->zoneButton(2)->ImageIndex(), kDisabled);
    // Selecting another zone neither brings the deleted one back nor lights
    // its button.
    pressZoneButton(3);
    // Switching zones normally saves an edit. The name typed before the deletion must not be sent
    // now, as that would add the zone again.
    EXPECT_TRUE(sentByWindow().isEmpty());
    EXPECT_EQ(window->zoneButton(2)->ImageIndex(), kDisabled);
}

// Only the server's confirmation of a deletion and a learned code change
// the form; other news of the zones, of this zone too, leaves an edit in
// progress as it is.
TEST_F(ZoneConfigTest, AnEditInProgressStaysThroughOtherZoneNews)
{
    addZone(1, QStringLiteral("hall"));
    addZone(2);
    open();
    selectZone(1);
    const QString code = window->codeLabel()->text();
    window->nameEdit()->setText(QStringLiteral("typed"));
    window->classBox()->setCurrentIndex(1);

    // This news is about the very zone being edited, and still must not load the stored values
    // over what was typed.
    serverSends(linktest::zoneMessage(MessageType::ZoneModify, 1));
    serverSends(linktest::zoneMessage(MessageType::ZoneAdd, 3));
    serverSends(linktest::notice(wire::NoticeCode::GroupArming, 1));
    serverSends(linktest::notice(wire::NoticeCode::LearnCode, 7001, QStringLiteral("beef")));
    EXPECT_EQ(window->nameEdit()->text(), QStringLiteral("typed"));
    EXPECT_EQ(window->classBox()->currentIndex(), 1);
    EXPECT_EQ(window->codeLabel()->text(), code);

    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    // What is sent is the typed name and the chosen class, not values from the news that came in
    // between.
    EXPECT_EQ(wire::readText(saved->record.name), QStringLiteral("typed"));
    EXPECT_EQ(saved->record.zoneClass, 1);
}

// ---- linkage editor --------------------------------------------------------------------------

class Linkage : public ZoneConfigTest
{
protected:
    void SetUp() override
    {
        // The base connects to the server here, so the room and the devices are added after the
        // log-in.
        ZoneConfigTest::SetUp();
        addRoom(0, QStringLiteral("Hall"));
        // Device 0 is the first light. Device 1013 is the curtain with index 13, which the editor
        // calls the fourteenth.
        addDevice(0, QStringLiteral("0"), QStringLiteral("Lamp"));
        addDevice(1013, QStringLiteral("0"), QStringLiteral("Blind"));
    }

    // Opens the editor on the selected zone, runs `steps` in it and leaves it
    // with Back.
    void inEditor(const std::function<void(CAlarmBind &)> &steps)
    {
        // Pressing "bind" does not return until the editor is left, so the steps run from inside
        // the editor's event loop. The click on Back at the end is what lets the press return.
        duringModalRun([&] { press("bind"); },
                       [&] {
                           CAlarmBind *editor = windowOnTop<CAlarmBind>();
                           ASSERT_NE(editor, nullptr);
                           steps(*editor);
                           click(editor, "reback");
                       });
    }
};

TEST_F(Linkage, BoxClicksWriteTheStatesAndTheZoneSavesThem)
{
    open();
    inEditor([](CAlarmBind &editor) {
        EXPECT_EQ(editor.rows().nameLabel(0)->text(), QStringLiteral("Light1"));
        EXPECT_EQ(editor.rows().positionLabel(0)->text(), QStringLiteral("Hall\nLamp"));
        EXPECT_EQ(editor.rows().positionLabel(1)->text(), QStringLiteral("disable"));
        // The second digit of a box's name is its row: "10" and "00" both belong to row 0, "11" to
        // row 1. Of two clicks in one row the later one counts, so the light ends with '0'.
        click(&editor, "10");
        EXPECT_TRUE(editor.isChanged());
        click(&editor, "00");
        // A row without a device ignores its boxes.
        click(&editor, "11");
        click(&editor, "curtain");
        click(&editor, "rightpage");
        // A page has twelve rows, so row 1 of the second page is index 12 + 1 = 13, the curtain
        // added as device 1013.
        EXPECT_EQ(editor.rows().nameLabel(1)->text(), QStringLiteral("Curtain-base14"));
        click(&editor, "11");
        click(&editor, "11");
    });
    EXPECT_TRUE(window->isChanged());
    EXPECT_EQ(window->workingCopy().wireRecord().lightLinkage[0], '0');
    EXPECT_EQ(window->workingCopy().wireRecord().lightLinkage[1], 'A');
    // The same box clicked twice leaves 'n' and not the 'A' of a position never touched.
    EXPECT_EQ(window->workingCopy().wireRecord().curtainLinkage[13], 'n');
    press("ok");
    // Zone 0 is not in the table, so it is added. The linkage alone is enough of a change for
    // that, without a name.
    const auto added = sentZone(MessageType::ZoneAdd);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->record.lightLinkage[0], '0');
    EXPECT_EQ(added->record.curtainLinkage[13], 'n');
    EXPECT_EQ(added->record.applianceLinkage[0], 'A');
}

// The server's answers reach the zone form while the linkage editor lies
// over it.
TEST_F(Linkage, TheServersAnswersReachTheFormBelowTheEditor)
{
    addZone(1);
    addZone(2);
    open();
    selectZone(1);
    press("find");
    (void)sentByWindow();
    inEditor([this](CAlarmBind &editor) {
        // Makes sure that the editor really covers the form when the news arrives.
        ASSERT_EQ(MyWidget::topmostOpen(), &editor);
        serverSends(linktest::notice(wire::NoticeCode::LearnCode, 1, QStringLiteral("a1b2c3")));
        // A remote button's code is the remotes window's.
        serverSends(linktest::notice(wire::NoticeCode::LearnCode, 7003, QStringLiteral("beef")));
        serverSends(linktest::messageBytes(wire::makeZoneDelete(2)));
    });
    EXPECT_EQ(window->codeLabel()->text(), QStringLiteral("a1b2c3"));
    EXPECT_FALSE(window->zoneButton(2)->IsEnable());
    press("ok");
    const auto saved = sentZone(MessageType::ZoneModify);
    ASSERT_TRUE(saved);
    // The code learned under the editor is saved as well as shown, so it reached the working copy
    // and not just the label.
    EXPECT_EQ(saved->record.wirelessCode, 0xa1b2c3);
}

TEST_F(Linkage, LeavingWithoutAClickChangesNothingAndSendsNothing)
{
    open();
    inEditor([](CAlarmBind &editor) {
        // Twelve presses are enough to reach the last page, and any press beyond it must leave the
        // page where it is.
        for (int i = 0; i < 12; ++i)
            click(&editor, "rightpage");
        EXPECT_EQ(editor.page(), CAlarmBind::LastPage);
        // A row without a device ignores its boxes.
        click(&editor, "11");
        EXPECT_FALSE(editor.isChanged());
    });
    // Opening and leaving the editor alone must not mark the zone as changed, or OK would add a
    // zone that nobody set up.
    EXPECT_FALSE(window->isChanged());
    press("ok");
    EXPECT_TRUE(sentByWindow().isEmpty());
}

// ---- the way in ------------------------------------------------------------------------------

TEST_F(ZoneConfigTest, TheSettingsMenuOpensIt)
{
    auto menu = openWindow<CSysSet>();
    QString opened;
    duringModalRun([&] { click(menu.get(), "alarmset"); },
                   [&] {
                       MyWidget *top = MyWidget::topmostOpen();
                       ASSERT_NE(top, nullptr);
                       // The name is copied while the window is open and compared after the run.
                       // If no window had opened, the text would still be empty and the comparison
                       // would fail.
                       opened = top->objectName();
                       EXPECT_EQ(top->parentWidget(), menu.get());
                       // Closing the window ends its event loop, and only then does the click on
                       // the menu return.
                       top->close();
                   });
    EXPECT_EQ(opened, QStringLiteral("alarmset"));
}

} // namespace
