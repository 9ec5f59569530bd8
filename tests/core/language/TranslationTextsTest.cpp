// The texts of the translation files: every English source text has its
// English, the texts that replace broken source texts say what they mean,
// and the pieces the program puts together keep their words apart in every
// language.
#include "QtPrinters.h"
#include "SourceMessages.h"

#include <QChar>
#include <QDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char *kLanguages[] = {"english", "zh", "russian", "tu"};

// The compiled file of `language`, as the program loads it.
std::unique_ptr<QTranslator> compiled(const char *language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString path = QStringLiteral(HOME_PROGRAM_DIR "/language/language_%1.qm").arg(QLatin1String(language));
    if (!translator->load(path))
        return nullptr;
    return translator;
}

using testcases::SourceMessage;
using testcases::sourceMessages;

TEST(EnglishTexts, EverySourceTextHasItsEnglish)
{
    const std::vector<SourceMessage> messages = sourceMessages(QStringLiteral("english"));
    ASSERT_FALSE(messages.empty());
    for (const SourceMessage &m : messages) {
        if (!m.isLive())
            continue;
        EXPECT_FALSE(m.translation.isEmpty()) << (m.file + QLatin1Char(' ') + m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_NE(m.type, QStringLiteral("unfinished")) << (m.file + QLatin1Char(' ') + m.context + QStringLiteral(": ") + m.source).toStdString();
    }
}

struct EnglishCase
{
    const char *context;
    const char *source;
    const char *comment;
};

// Source texts that are not English as they stand, or that name the wrong
// thing where they are shown: the English shown must be another text.
TEST(EnglishTexts, BrokenSourceTextsAreNotShownAsTheyAre)
{
    const EnglishCase cases[] = {
        {"CLoginDlg", "User name is error!", nullptr},
        {"CLoginDlg", "Password is error!", nullptr},
        {"CLoginDlg", "User have not enable!", nullptr},
        {"CLoginDlg", "The user can't do it!", nullptr},
        {"CLoginSet", "PassWord:", nullptr},
        {"CLoginSet", "User have not enable!!", nullptr},
        {"CLoginSet", "Username or password is not correct!", nullptr},
        {"CLoginSet", "Connecting server...", nullptr},
        {"CLcIPC", "Username or password is not correct!", nullptr},
        {"CSelect", "select language:", nullptr},
        {"CSelect", "Turkce", nullptr},
        {"CUserMa", "There must be at least one administration user!", nullptr},
        {"CMainDlg", "Not an advanced user, unable to set the system!", nullptr},
        {"CSysDevice", "Please set the network carmar login user!", nullptr},
        {"CDeviceControl", "ALL ON", nullptr},
        {"CDeviceControl", "ALL OFF", nullptr},
        {"CMusicPlay", "All Clear", nullptr},
        {"CMusicFile", "Mobile U disk", nullptr},
        {"CPhoneSet", "Password Get", nullptr},
        {"home::InboundDispatch", "Wireless code has been occupied by", nullptr},
        // Lights and appliances are switched, curtains opened and closed.
        {"CAutoSet", "Open", "switch"},
        {"CAutoSet", "Close", "switch"},
        {"CDeviceSet", "Test ON", "curtain"},
        {"CDeviceSet", "Test OFF", "curtain"},
    };
    const auto english = compiled("english");
    ASSERT_TRUE(english);
    for (const EnglishCase &c : cases) {
        const QString shown = english->translate(c.context, c.source, c.comment);
        EXPECT_FALSE(shown.isEmpty()) << c.context << ": " << c.source;
        EXPECT_NE(shown, QString::fromUtf8(c.source)) << c.context << ": " << c.source;
    }
    // A source whose text was meant for another thing keeps it there.
    EXPECT_EQ(english->translate("CDeviceSet", "Please input device type!"), QStringLiteral("Please enter the device name."));
}

// A piece the program follows with a number or another text.
struct JoinedCase
{
    const char *context;
    const char *source;
    const char *comment;
};

bool writtenWithoutSpaces(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

// Whether `left` directly followed by `right` runs two words (or a word and
// a number) together.
bool runTogether(QChar left, QChar right)
{
    return left.isLetterOrNumber() && right.isLetterOrNumber() && !writtenWithoutSpaces(left)
           && !writtenWithoutSpaces(right);
}

TEST(JoinedTexts, APrefixKeepsItsWordApartFromWhatFollows)
{
    const JoinedCase prefixes[] = {
        {"CAlarmBind", "Light", nullptr},
        {"CAlarmBind", "Curtain-base", nullptr},
        {"CAlarmBind", "Electrical", "row"},
        {"CSceneSet", "Light_base ", nullptr},
        {"CSceneSet", "Curtain_base ", nullptr},
        {"CSceneSet", "Electrical_base ", nullptr},
        {"CSceneSet", "Alarm_scene", nullptr},
        {"CSceneMa", "Scene", nullptr},
        {"CAlarmMa", "D.Z.", "AlarmMa"},
        {"CAlarmSearch", "D.Z ", nullptr},
        {"CMusicPlay", "Playlist ", nullptr},
        {"home::InboundDispatch", "Wireless code has been occupied by", nullptr},
        {"home::InboundDispatch", "Wireless alarm ", nullptr},
        {"home::InboundDispatch", "4-button ", nullptr},
    };
    for (const char *language : kLanguages) {
        const auto translator = compiled(language);
        ASSERT_TRUE(translator) << language;
        for (const JoinedCase &c : prefixes) {
            QString text = translator->translate(c.context, c.source, c.comment);
            if (text.isEmpty())
                text = QString::fromUtf8(c.source);
            // What follows is a number or a name in Latin letters.
            EXPECT_FALSE(runTogether(text.back(), QLatin1Char('1'))) << language << " " << c.source << ": " << text.toStdString();
            EXPECT_FALSE(runTogether(text.back(), QLatin1Char('a'))) << language << " " << c.source << ": " << text.toStdString();
        }
        // The end of the code-taken warning follows the remote's number.
        const QString end = translator->translate("home::InboundDispatch", "remote!");
        ASSERT_FALSE(end.isEmpty()) << language;
        EXPECT_FALSE(runTogether(QLatin1Char('1'), end.front())) << language << ": " << end.toStdString();
    }
}

} // namespace
