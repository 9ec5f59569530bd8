// The on-screen keyboard of the real program on a real X display, tapped
// with real X input and nothing typed on a keyboard: it signs in to the demo
// server at the sign-in window, and after the panel has locked it types the
// operator login that unlocks it (a window inside the lock screen, which
// lets only its own windows' input through). At the windows' own size with
// --keyboard, and in full-screen mode on a large screen in Russian, where
// the keyboard comes up in Cyrillic and is switched to Latin.
#include "KeyboardLayout.h"
#include "Palette.h"
#include "ProgramOnDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using homesim_test::HomesimProcess;
using xtest::XDisplay;
namespace keyboard = home::ui::keyboard;

// Where the controls are, in the windows' own 800 × 480 coordinates (the
// skins userlog.xml and login.xml).
constexpr QRect kSignInUser(494, 130, 260, 40);
constexpr QRect kSignInPassword(494, 178, 260, 40);
constexpr QPoint kSignInButton(460, 393);
constexpr QRect kOperatorName(176, 100, 232, 42);
constexpr QRect kOperatorPassword(176, 184, 232, 42);
constexpr QPoint kOperatorOk(527, 391);
constexpr QPoint kLockScreenMiddle(400, 330);
constexpr QPoint kIndoorArm(104, 419);
constexpr QRect kTileArea(20, 60, 760, 270);
constexpr QSize kWindow = xtest::ProgramOnDisplay::kWindow;
constexpr int kLockSeconds = 6;
constexpr int kWaitMs = xtest::ProgramOnDisplay::kWaitMs;

struct Screen
{
    const char *name;
    QSize size;
    const char *option; // how the keyboard is asked for
    double scale;       // of the windows on this screen
    int language;       // "language" in set.txt
    keyboard::Script script;
};

class OnScreenKeyboardOnDisplay : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        if (!XDisplay::available())
            GTEST_SKIP() << "Xvfb or xdotool missing";
        ASSERT_TRUE(m_run.start(GetParam().size, GetParam().scale));
        // The screen's language and a short lock.
        m_run.makeProgramFolder(QStringLiteral("language=%1\nbLockScreen=1\nLockScreenTime=%2\nlastip=127.0.0.1")
                                    .arg(GetParam().language)
                                    .arg(kLockSeconds));
        m_script = GetParam().script;
    }

    void startProgram() { m_run.startProgram({QLatin1String(GetParam().option)}); }

    // A point or an area of the windows on the screen.
    QPoint onScreen(QPointF at) const { return m_run.onScreen(at); }
    QRect onScreen(const QRect &area) const { return m_run.onScreen(area); }

    void click(QPoint at) { m_display.click(onScreen(at)); }
    void tapField(const QRect &field)
    {
        m_field = field;
        click(field.center());
    }

    // The keyboard where the program puts it for the field tapped last, as
    // the window kit lays it out.
    QRect keyboardArea() const { return keyboard::placement(kWindow, m_field); }
    // Its keys in the windows' coordinates.
    QList<keyboard::PlacedKey> keys() const
    {
        const QRect board = keyboardArea();
        auto keys = keyboard::place(
            keyboard::rows(m_script, keyboard::Page::Letters, keyboard::hasLatinSwitch(GetParam().script)),
            board.size());
        for (keyboard::PlacedKey &key : keys)
            key.area.translate(board.topLeft());
        return keys;
    }

    // Whether `shot` shows the keyboard there: its panel in the margin
    // and the faces of its keys where no label is drawn.
    bool showsKeyboard(const QImage &shot) const
    {
        const auto near = [&](QPointF at, const QColor &colour) {
            const QRgb p = shot.pixel(onScreen(at));
            return qAbs(qRed(p) - colour.red()) + qAbs(qGreen(p) - colour.green())
                       + qAbs(qBlue(p) - colour.blue())
                   < 24;
        };
        namespace palette = home::ui::palette;
        const QRect board = keyboardArea();
        if (!near(QPointF(board.left() + 1, board.center().y()), palette::kPanel))
            return false;
        for (const keyboard::PlacedKey &key : keys()) {
            const QColor face = key.key.action == keyboard::Action::Enter ? palette::kAccent
                                : key.key.action == keyboard::Action::Type ? palette::kPlate
                                                                           : QColor();
            if (face.isValid() && !near(QPointF(key.area.left() + 8, key.area.center().y()), face))
                return false;
        }
        return true;
    }
    bool waitForKeyboard(bool shown, QImage *shot = nullptr)
    {
        return m_display.waitForScreen([&](const QImage &now) { return showsKeyboard(now) == shown; }, kWaitMs,
                                       shot);
    }

    // Taps the key that types `text` (without shift), or does `action`.
    ::testing::AssertionResult tapKey(keyboard::Action action, const QString &text = {})
    {
        for (const keyboard::PlacedKey &key : keys()) {
            if (key.key.action == action && (action != keyboard::Action::Type || key.key.text == text)) {
                m_display.click(onScreen(QRectF(key.area).center()));
                if (action == keyboard::Action::SwitchScript)
                    m_script = m_script == GetParam().script ? keyboard::Script::Latin : GetParam().script;
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no key " << text.toStdString();
    }
    ::testing::AssertionResult tapKeys(const QString &text)
    {
        for (const QChar c : text) {
            if (auto result = tapKey(keyboard::Action::Type, QString(c)); !result)
                return result;
        }
        return ::testing::AssertionSuccess();
    }

    bool waitFor(const QRect &area, const QImage &reference, bool same, QImage *shot = nullptr)
    {
        return m_run.waitFor(area, reference, same, shot);
    }
    QImage settled() { return m_run.settled(); }
    bool serverSays(const QString &text) { return m_run.serverSays(text); }

    // The keyboard came up over `before`, in the place it was laid out
    // for, and leaves the field as it was.
    void expectKeyboardOver(const QImage &before, const char *where)
    {
        ASSERT_TRUE(waitForKeyboard(true)) << "no keyboard over the " << where;
        const QImage shown = settled();
        m_shots.append(shown);
        // The field shows as it did but for its cursor.
        EXPECT_LT(XDisplay::difference(before, shown, onScreen(m_field)), 0.2) << "the field is covered";
    }

    xtest::ProgramOnDisplay m_run;
    XDisplay &m_display = m_run.display;
    QRect m_field;
    keyboard::Script m_script = keyboard::Script::Latin;
    QList<QImage> m_shots;
};

TEST_P(OnScreenKeyboardOnDisplay, SignsInAndUnlocksWithItsKeysAlone)
{
    startProgram();
    ASSERT_TRUE(m_display.waitForScreen(
        [](const QImage &s) { return qGray(s.pixel(s.width() / 2, s.height() / 2)) > 8; }, kWaitMs));
    const QImage signInWindow = settled();

    // Sign in: user name, password and Enter on the keyboard, then the
    // sign-in button the keyboard left uncovered when it went.
    tapField(kSignInUser);
    ASSERT_NO_FATAL_FAILURE(expectKeyboardOver(signInWindow, "sign-in window"));
    m_shots.constLast().save(QStringLiteral(HOME_BIN_DIR "/../keyboard-signin-%1.png").arg(GetParam().name));
    if (keyboard::hasLatinSwitch(GetParam().script)) {
        ASSERT_TRUE(tapKey(keyboard::Action::SwitchScript));
    }
    ASSERT_TRUE(tapKeys(QStringLiteral("root")));
    tapField(kSignInPassword);
    ASSERT_TRUE(tapKeys(QStringLiteral("rootpw")));
    ASSERT_TRUE(tapKey(keyboard::Action::Enter));
    ASSERT_TRUE(waitForKeyboard(false)) << "Enter left the keyboard up";
    click(kSignInButton);
    ASSERT_TRUE(serverSays(QStringLiteral("root ("))) << "not signed in with what the keyboard typed";
    ASSERT_TRUE(waitFor(kTileArea, signInWindow, false)) << "no home screen";
    const QImage home = settled();

    // The panel locks; a tap brings the operator login inside the lock
    // screen, whose keyboard's taps the lock screen lets through.
    QImage locked;
    ASSERT_TRUE(waitFor(kTileArea, home, false, &locked)) << "the lock screen did not come";
    locked = settled();
    click(kLockScreenMiddle);
    ASSERT_TRUE(waitFor(kTileArea, locked, false)) << "no operator login";
    const QImage login = settled();
    tapField(kOperatorName);
    ASSERT_NO_FATAL_FAILURE(expectKeyboardOver(login, "operator login"));
    m_shots.constLast().save(QStringLiteral(HOME_BIN_DIR "/../keyboard-operator-%1.png").arg(GetParam().name));
    // The Latin letters chosen at the sign-in are still chosen.
    ASSERT_TRUE(tapKeys(QStringLiteral("kid")));
    tapField(kOperatorPassword);
    ASSERT_TRUE(tapKeys(QStringLiteral("kidpw")));
    ASSERT_TRUE(tapKey(keyboard::Action::Hide));
    ASSERT_TRUE(waitForKeyboard(false)) << "the hide key left the keyboard up";
    click(kOperatorOk);
    ASSERT_TRUE(waitFor(kTileArea, home, true)) << "the operator login did not unlock";

    click(kIndoorArm);
    EXPECT_TRUE(serverSays(QStringLiteral("indoor zones armed by root"))) << "the home screen takes no taps";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OnScreenKeyboardOnDisplay,
    ::testing::Values(Screen{"Panel", {800, 480}, "--keyboard", 1.0, 0, keyboard::Script::Latin},
                      Screen{"Kiosk", {1920, 1080}, "--fullscreen", 2.25, 2, keyboard::Script::Cyrillic}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
