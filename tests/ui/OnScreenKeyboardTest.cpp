// The on-screen keyboard in a window: a tap on a text field brings it up
// where it leaves the field free, its keys type into the field (shift, the
// Turkish and Cyrillic letters, backspace, the symbols, password fields),
// it follows the focus and goes when the focus leaves the text fields, on
// its hide key, on Enter or when a real keyboard types; and its taps keep
// the field's focus and reach it under a layer that lets only its own
// windows' input through, as the lock screen does.
#include "UiTestSupport.h"

#include "KeyboardLayout.h"
#include "MyEdit.h"
#include "OnScreenKeyboard.h"
#include "TextFieldKeyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <vector>

namespace {

using home::ui::OnScreenKeyboard;
using home::ui::TextFieldKeyboard;
using home::ui::keyboard::Action;
using home::ui::keyboard::Script;
using testcases::PrintTo;

// A key to tap: a Type key by what it types without shift, or any other
// key by what it does.
struct Tap
{
    Action action = Action::Type;
    // Compared only for Type keys; for the other actions tapKey ignores it, so it stays empty.
    QString text;
};
Tap key(const QString &text)
{
    return {Action::Type, text};
}
Tap key(Action action)
{
    return {action, {}};
}

// Taps `tap` on `keyboard` with the mouse, as a finger would.
::testing::AssertionResult tapKey(OnScreenKeyboard *keyboard, const Tap &tap)
{
    // Also covers the time before the first tap on a field, when there may be no keyboard object
    // yet.
    if (!keyboard || !keyboard->isVisible())
        return ::testing::AssertionFailure() << "the keyboard is not shown";
    for (const auto &placed : keyboard->keys()) {
        // A Type key is found by its unshifted text even while shift is on: after Shift, key("a")
        // still finds the key and the field receives "A". For other actions the first key with
        // that action is taken.
        if (placed.key.action == tap.action && (tap.action != Action::Type || placed.key.text == tap.text)) {
            // The key's area is in the keyboard's own coordinates, so the click goes to the
            // keyboard widget itself. The function returns straight after it, because the tap may
            // change the keys that the loop is walking through.
            QTest::mouseClick(keyboard, Qt::LeftButton, {}, placed.area.center());
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no key " << tap.text.toStdString() << " / " << int(tap.action);
}

// Gives a language whose own letters are in the script, for use as the default locale. Latin
// leaves the switch and ends at English; without a default label the compiler can warn when a
// script is added but not handled.
QLocale::Language languageOf(Script script)
{
    switch (script) {
    case Script::Cyrillic:
        return QLocale::Russian;
    case Script::Turkish:
        return QLocale::Turkish;
    case Script::Latin:
        break;
    }
    return QLocale::English;
}

// A window of the program's size with text fields at the top and at the
// bottom, a button that takes the focus, and the keyboard at every tap.
class KeyboardInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's pixel rows run from 0 to 479, which the position checks below rely on.
        m_window.setGeometry(0, 0, 800, 480);
        m_top = new QLineEdit(&m_window);
        // The upper field covers rows 130 to 169 and the lower one rows 420 to 459, so a keyboard
        // at the bottom edge would hide the lower field and one at the top edge may hide the upper
        // one.
        m_top->setGeometry(494, 130, 260, 40);
        m_bottom = new QLineEdit(&m_window);
        m_bottom->setGeometry(100, 420, 260, 40);
        m_button = new QPushButton(QStringLiteral("OK"), &m_window);
        m_button->setGeometry(20, 20, 100, 40);
        m_window.show();
        m_window.activateWindow();
        // QApplication::focusWidget() reports a widget only in an active window, so the focus
        // checks need this. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // The default locale belongs to the whole process, so a language set by writeIn() would
    // otherwise leak into the tests that follow.
    void TearDown() override { QLocale::setDefault(m_locale); }

    // May be null until a keyboard has been needed, which is why shown() tests the pointer first.
    OnScreenKeyboard *keyboard() const { return m_watch.keyboard(); }
    bool shown() const { return keyboard() && keyboard()->isVisible(); }
    void writeIn(Script script) { QLocale::setDefault(QLocale(languageOf(script))); }

    // Clicks near the left edge at half height. It takes any widget, so it also serves for an
    // editor's viewport, a drop-down's line edit and a button.
    static void tapField(QWidget *field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, field->height() / 2));
    }
    // The field's and the keyboard's rectangles in the window.
    QRect inWindow(const QWidget *w) const { return QRect(w->mapTo(&m_window, QPoint(0, 0)), w->size()); }

    // A default-constructed QLocale copies the default locale in force at that moment, so this
    // holds the one from before the test, for TearDown().
    const QLocale m_locale;
    // Owns the fields and the button as their parent. It is declared before the keyboard watcher
    // and is therefore destroyed after it.
    QDialog m_window;
    QLineEdit *m_top = nullptr;
    QLineEdit *m_bottom = nullptr;
    QPushButton *m_button = nullptr;
    // Held in an optional so that KeyboardShowing can destroy this watcher and build one with
    // another Showing in its place. The other tests use Always, which does not depend on the
    // machine having a touch screen.
    std::optional<TextFieldKeyboard> m_watchSlot{std::in_place, TextFieldKeyboard::Showing::Always};
    // Refers to the object inside m_watchSlot and so has to be declared after it. KeyboardShowing
    // reads the slot directly once it has rebuilt the watcher.
    TextFieldKeyboard &m_watch = *m_watchSlot;
};

struct TypingCase
{
    const char *name;
    Script language;
    QLineEdit::EchoMode echo;
    std::vector<Tap> taps;
    QString typed;
};

// Joins the window fixture with a parameter, so each case starts with a new window, empty fields
// and a new keyboard.
class TypingIntoAField : public KeyboardInWindow, public ::testing::WithParamInterface<TypingCase>
{
};

TEST_P(TypingIntoAField, TypesWhatTheKeysSay)
{
    const TypingCase &c = GetParam();
    // The language is set before the tap, because the keyboard chooses its letters when it comes
    // up.
    writeIn(c.language);
    m_top->setEchoMode(c.echo);
    tapField(m_top);
    ASSERT_TRUE(shown());
    // Stops at the first key that cannot be found, since the text after a missed key would say
    // nothing useful.
    for (const Tap &tap : c.taps)
        ASSERT_TRUE(tapKey(keyboard(), tap));
    EXPECT_EQ(m_top->text(), c.typed);
    EXPECT_EQ(QApplication::focusWidget(), m_top) << "a key took the focus";
    EXPECT_TRUE(shown());
}

// One tap on Shift counts for one letter: Shift, a, b gives "Ab". Two taps lock it until a third,
// so Shift, Shift, a, b, Shift, c gives "ABc". In Turkish, i has the capital İ and ı has the
// capital I, so the two shifted letters at the start become "İI". Page and SwitchScript are tapped
// once to go over and once more to come back.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypingIntoAField,
    ::testing::Values(
        TypingCase{"LettersAndDigits", Script::Latin, QLineEdit::Normal,
                   {key("r"), key("o"), key("o"), key("t"), key("1")}, "root1"},
        TypingCase{"ShiftForOneLetter", Script::Latin, QLineEdit::Normal,
                   {key(Action::Shift), key("a"), key("b")}, "Ab"},
        TypingCase{"ShiftLockedUntilTappedAgain", Script::Latin, QLineEdit::Normal,
                   {key(Action::Shift), key(Action::Shift), key("a"), key("b"), key(Action::Shift), key("c")},
                   "ABc"},
        TypingCase{"TurkishLettersAndTheirCapitals", Script::Turkish, QLineEdit::Normal,
                   {key(Action::Shift), key(QStringLiteral(u"i")), key(Action::Shift), key(QStringLiteral(u"ı")), key(QStringLiteral(u"ş")), key(QStringLiteral(u"ğ")),
                    key(QStringLiteral(u"ü")), key(QStringLiteral(u"ö")), key(QStringLiteral(u"ç")), key(QStringLiteral(u"i")), key(QStringLiteral(u"ı"))},
                   QStringLiteral(u"İIşğüöçiı")},
        TypingCase{"CyrillicLetters", Script::Cyrillic, QLineEdit::Normal,
                   {key(Action::Shift), key(QStringLiteral(u"п")), key(QStringLiteral(u"р")), key(QStringLiteral(u"и")), key(QStringLiteral(u"в")), key(QStringLiteral(u"е")),
                    key(QStringLiteral(u"т")), key(QStringLiteral(u"ё"))},
                   QStringLiteral(u"Приветё")},
        TypingCase{"LatinFromCyrillicAndBack", Script::Cyrillic, QLineEdit::Normal,
                   {key(Action::SwitchScript), key("k"), key("i"), key("d"), key(Action::SwitchScript), key(QStringLiteral(u"д"))},
                   QStringLiteral(u"kidд")},
        TypingCase{"Backspace", Script::Latin, QLineEdit::Normal,
                   {key("a"), key("b"), key("c"), key(Action::Backspace), key("d")}, "abd"},
        TypingCase{"SpaceAndTheSymbolsPage", Script::Latin, QLineEdit::Normal,
                   {key("a"), key(Action::Space), key(Action::Page), key("#"), key("%"), key("\""), key(Action::Page),
                    key("b")},
                   "a #%\"b"},
        TypingCase{"AnAddressWithoutTheSymbolsPage", Script::Latin, QLineEdit::Normal,
                   {key("1"), key("0"), key("."), key("0"), key(":"), key("8"), key("/"), key("a"), key("-"),
                    key("_"), key("@")},
                   "10.0:8/a-_@"},
        TypingCase{"APasswordField", Script::Turkish, QLineEdit::Password,
                   {key("p"), key("@"), key(Action::Shift), key(QStringLiteral(u"ş")), key("5")}, QStringLiteral(u"p@Ş5")}),
    testcases::CaseName());

TEST_F(KeyboardInWindow, ComesUpAtATapAndNeverCoversTheField)
{
    // The focus alone must not be enough: a window that puts the focus in its first field when it
    // opens should not be half covered at once.
    m_top->setFocus();
    EXPECT_FALSE(shown()) << "a field focused without a tap brings no keyboard";

    tapField(m_top);
    ASSERT_TRUE(shown());
    EXPECT_EQ(keyboard()->parentWidget(), &m_window);
    EXPECT_EQ(keyboard()->field(), m_top);
    EXPECT_FALSE(inWindow(keyboard()).intersects(inWindow(m_top)));
    // QRect::bottom() is the last row inside the rectangle, so a keyboard touching the lower edge
    // of a 480-pixel window gives 479 and not 480.
    EXPECT_EQ(inWindow(keyboard()).bottom(), 479) << "a field at the top: the keyboard at the bottom";

    // The focus moves to the field at the bottom: the keyboard goes to the top.
    m_bottom->setFocus();
    // Once up, the keyboard follows the focus without a new tap, unlike at the first setFocus()
    // above.
    ASSERT_TRUE(shown());
    EXPECT_EQ(keyboard()->field(), m_bottom);
    EXPECT_FALSE(inWindow(keyboard()).intersects(inWindow(m_bottom)));
    EXPECT_EQ(inWindow(keyboard()).top(), 0);
    // Shows that the keys type into the new field too, and that nothing more reaches the old one.
    ASSERT_TRUE(tapKey(keyboard(), key("x")));
    EXPECT_EQ(m_bottom->text(), "x");
    EXPECT_EQ(m_top->text(), "");

    // Anything else than a text field takes the focus: it goes.
    m_button->setFocus();
    EXPECT_FALSE(shown());
}

TEST_F(KeyboardInWindow, GoesWithItsHideKeyAndComesBackAtTheNextTap)
{
    tapField(m_top);
    ASSERT_TRUE(tapKey(keyboard(), key("a")));
    // The spy has to be connected before the Hide key is tapped, or it would miss the signal. It
    // must count exactly one.
    QSignalSpy dismissed(keyboard(), &OnScreenKeyboard::dismissed);
    ASSERT_TRUE(tapKey(keyboard(), key(Action::Hide)));
    EXPECT_FALSE(shown());
    EXPECT_EQ(dismissed.count(), 1);
    // The hidden keyboard leaves the focus where it was, so the next tap lands on a field that is
    // already focused. The keyboard has to come back at the tap itself, not at a change of focus.
    EXPECT_EQ(QApplication::focusWidget(), m_top) << "the field keeps the focus";
    EXPECT_EQ(m_top->text(), "a");

    // Shift and page start afresh.
    tapField(m_top);
    ASSERT_TRUE(shown());
    EXPECT_EQ(keyboard()->shift(), home::ui::keyboard::Shift::Off);
    ASSERT_TRUE(tapKey(keyboard(), key("b")));
    EXPECT_EQ(m_top->text(), "ab");
}

TEST_F(KeyboardInWindow, EnterEndsAOneLineFieldAndBreaksALineInAnEditor)
{
    // Counts returnPressed to show that the Enter key reaches the field as a real Enter and does
    // not merely hide the keyboard.
    QSignalSpy returned(m_top, &QLineEdit::returnPressed);
    tapField(m_top);
    ASSERT_TRUE(tapKey(keyboard(), key("a")));
    ASSERT_TRUE(tapKey(keyboard(), key(Action::Enter)));
    EXPECT_EQ(returned.count(), 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(m_top->text(), "a");

    // The window owns the editor as its parent. Since the window is already visible, a child added
    // now stays hidden until show() is called.
    auto *editor = new QPlainTextEdit(&m_window);
    editor->setGeometry(20, 80, 300, 100);
    editor->show();
    // A text editor receives the mouse on its viewport, a child widget, while the field to type
    // into is the editor around it. The keyboard has to get from one to the other, as the check of
    // field() shows.
    tapField(editor->viewport());
    ASSERT_TRUE(shown()) << "a tap on the editor's page";
    EXPECT_EQ(keyboard()->field(), editor);
    // Enter has two meanings: it closes the keyboard over a one-line field, but here it inserts a
    // line break and the keyboard stays for the next letter.
    for (const Tap &tap : {key("a"), key(Action::Enter), key("b")})
        ASSERT_TRUE(tapKey(keyboard(), tap));
    EXPECT_EQ(editor->toPlainText(), "a\nb");
    EXPECT_TRUE(shown());
}

TEST_F(KeyboardInWindow, GoesWhenARealKeyboardTypes)
{
    tapField(m_top);
    ASSERT_TRUE(shown());
    // This key goes straight to the field and not through the on-screen keyboard. The keyboard has
    // to tell such keys from its own, since it stays up while its own keys type.
    QTest::keyClick(m_top, Qt::Key_Z, Qt::NoModifier);
    EXPECT_FALSE(shown());
    EXPECT_EQ(m_top->text(), "z") << "the real key is typed";
}

TEST_F(KeyboardInWindow, TypesIntoAnEditableDropDownField)
{
    auto *combo = new QComboBox(&m_window);
    combo->setEditable(true);
    // Placed in the free rows 82 to 121, just above the upper field, so that the tap meets only
    // the drop-down field.
    combo->setGeometry(494, 82, 260, 40);
    combo->show();
    // An editable drop-down field types through its inner line edit, so that is where the tap
    // goes; the result is read from the combo box.
    tapField(combo->lineEdit());
    ASSERT_TRUE(shown());
    for (const Tap &tap : {key("1"), key("."), key("2")})
        ASSERT_TRUE(tapKey(keyboard(), tap));
    EXPECT_EQ(combo->currentText(), "1.2");
}

TEST_F(KeyboardInWindow, FollowsTheLanguageAndKeepsTheLettersChosen)
{
    writeIn(Script::Cyrillic);
    tapField(m_top);
    ASSERT_TRUE(shown());
    EXPECT_EQ(keyboard()->script(), Script::Cyrillic);
    ASSERT_TRUE(tapKey(keyboard(), key(Action::SwitchScript)));
    EXPECT_EQ(keyboard()->script(), Script::Latin);
    // Hiding the keyboard and tapping again, with the language unchanged, must not undo the switch
    // to Latin letters.
    ASSERT_TRUE(tapKey(keyboard(), key(Action::Hide)));

    tapField(m_top);
    EXPECT_EQ(keyboard()->script(), Script::Latin) << "the letters chosen stay chosen";

    writeIn(Script::Turkish);
    // Moving the focus to the button sends the keyboard away, so the next tap brings it up anew
    // and it reads the changed language then.
    m_button->setFocus();
    tapField(m_top);
    ASSERT_TRUE(shown());
    EXPECT_EQ(keyboard()->script(), Script::Turkish) << "another language starts with its own letters";
    // The keyboard was just found to be shown, so this failure can only mean that the Turkish
    // layout has no key for switching the script.
    EXPECT_FALSE(tapKey(keyboard(), key(Action::SwitchScript))) << "Turkish letters are Latin already";
}

// What a tap on a widget does, by when the keyboard is to come.
struct ShowingCase
{
    const char *name;
    TextFieldKeyboard::Showing showing;
    // What the touch screen check answers, in place of asking the machine the test runs on.
    bool touchScreen;
    enum Target { Field, ReadOnlyField, FieldOptingOut, WindowOptingOut, Button } tapped;
    bool shown;
    bool byFinger = false; // the tap comes from a touch screen
};

class KeyboardShowing : public KeyboardInWindow, public ::testing::WithParamInterface<ShowingCase>
{
};

// Prepares the watcher and the tapped widget as the case says, taps with the mouse or a finger,
// and then compares whether a keyboard is visible.
TEST_P(KeyboardShowing, ComesOnlyForTextFieldsWhenWanted)
{
    const ShowingCase &c = GetParam();
    // The fixture's watcher goes first, so that two of them do not react to the same tap.
    m_watchSlot.reset();
    m_watchSlot.emplace(c.showing);
    m_watchSlot->setTouchScreenCheck([&c] { return c.touchScreen; });
    QWidget *target = m_top;
    switch (c.tapped) {
    case ShowingCase::ReadOnlyField:
        m_top->setReadOnly(true);
        break;
    case ShowingCase::FieldOptingOut:
        // The same property is set on the field here and on the whole window in the next case;
        // either has to keep the keyboard away.
        m_top->setProperty(TextFieldKeyboard::OptOutProperty, true);
        break;
    case ShowingCase::WindowOptingOut:
        m_window.setProperty(TextFieldKeyboard::OptOutProperty, true);
        break;
    case ShowingCase::Button:
        target = m_button;
        break;
    case ShowingCase::Field:
        break;
    }
    if (c.byFinger) {
        // Static, so that the touch device is created once and shared by later cases.
        static QPointingDevice *const finger = QTest::createTouchDevice();
        // The touch is sent to the window, so the point inside the target is converted to window
        // coordinates. Press and release are separate statements because each sequence is sent
        // when its temporary object is destroyed.
        const QPoint at = target->mapTo(&m_window, QPoint(10, target->height() / 2));
        QTest::touchEvent(&m_window, finger).press(0, at, &m_window);
        QTest::touchEvent(&m_window, finger).release(0, at, &m_window);
    } else {
        tapField(target);
    }
    const QWidget *tapped = target;
    // Proves that the tap arrived. Without this check, a case that expects no keyboard would also
    // pass if the tap had missed its target.
    EXPECT_EQ(QApplication::focusWidget(), tapped) << "not tapped";
    // A null keyboard counts as not shown, so a watcher that has not created one meets the same
    // expectation as one that keeps it hidden.
    EXPECT_EQ(m_watchSlot->keyboard() && m_watchSlot->keyboard()->isVisible(), c.shown);
}

// NoTouchScreen and AFingerOnAScreenNotListed differ only in the kind of tap: with no touch screen
// reported, a mouse click brings nothing but a finger brings the keyboard. Never wins over a
// reported touch screen, and the opt-outs and the read-only field win over Always.
INSTANTIATE_TEST_SUITE_P(
    Taps, KeyboardShowing,
    ::testing::Values(ShowingCase{"NeverEvenOnATouchPanel", TextFieldKeyboard::Showing::Never, true,
                                  ShowingCase::Field, false},
                      ShowingCase{"NoTouchScreen", TextFieldKeyboard::Showing::OnTouchScreen, false,
                                  ShowingCase::Field, false},
                      ShowingCase{"TouchPanel", TextFieldKeyboard::Showing::OnTouchScreen, true, ShowingCase::Field,
                                  true},
                      ShowingCase{"AFingerOnAScreenNotListed", TextFieldKeyboard::Showing::OnTouchScreen, false,
                                  ShowingCase::Field, true, true},
                      ShowingCase{"AlwaysWithoutTouchScreen", TextFieldKeyboard::Showing::Always, false,
                                  ShowingCase::Field, true},
                      ShowingCase{"ReadOnlyField", TextFieldKeyboard::Showing::Always, true,
                                  ShowingCase::ReadOnlyField, false},
                      ShowingCase{"FieldWithItsOwnPad", TextFieldKeyboard::Showing::Always, true,
                                  ShowingCase::FieldOptingOut, false},
                      ShowingCase{"WindowWithItsOwnPad", TextFieldKeyboard::Showing::Always, true,
                                  ShowingCase::WindowOptingOut, false},
                      ShowingCase{"Button", TextFieldKeyboard::Showing::Always, true, ShowingCase::Button, false}),
    testcases::CaseName());

// Lets input through only to the widgets inside `layer` and to native
// windows, judged at the widget, as the lock screen does.
class LayerGate : public QObject
{
public:
    // A filter on the application sees an event before the object it is meant for, which lets the
    // gate judge input for widgets it knows nothing about.
    explicit LayerGate(QWidget *layer) : m_layer(layer) { qApp->installEventFilter(this); }
    ~LayerGate() override { qApp->removeEventFilter(this); }
    // The number of input events held back; the test expects it to stay at zero.
    int stopped = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                        || event->type() == QEvent::KeyPress;
        // Input comes first to the native window, a QWindow, and is then passed on to a widget.
        // Stopping it there would block the layer too, so it is let through and judged when it
        // reaches the widget.
        if (!input || watched->isWindowType())
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // A widget is not its own ancestor, so the layer is compared separately. isAncestorOf()
        // also requires both to lie in the same window, so a keyboard in a top-level window of its
        // own would be stopped.
        if (widget && (widget == m_layer || m_layer->isAncestorOf(widget)))
            return false;
        ++stopped;
        return true;
    }

private:
    // Not owned; the layer has to outlive the gate.
    QWidget *m_layer;
};

TEST(KeyboardOverALayer, TypesIntoAWindowOfTheLayerWithoutTakingItsFieldsFocus)
{
    // A window covered by a layer that takes the focus at a click (as the
    // lock screen does), with an operator login in the layer whose fields
    // empty themselves whenever they get the focus.
    QWidget window;
    window.setGeometry(0, 0, 800, 480);
    auto *layer = new QWidget(&window);
    layer->setGeometry(window.rect());
    // With StrongFocus a click that reaches the layer takes the focus, so a keyboard tap that fell
    // through to it would pull the focus out of the field.
    layer->setFocusPolicy(Qt::StrongFocus);
    auto *login = new MyWidget(layer, QStringLiteral("logindlg"));
    login->setGeometry(layer->rect());
    login->show();
    auto *name = new CMyEdit(login);
    name->setGeometry(176, 100, 232, 42);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focused before the watcher exists, so it is the click below that brings the keyboard up.
    name->setFocus();

    LayerGate gate(layer);
    TextFieldKeyboard watch(TextFieldKeyboard::Showing::Always);
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_NE(watch.keyboard(), nullptr);
    ASSERT_TRUE(watch.keyboard()->isVisible());
    EXPECT_EQ(watch.keyboard()->parentWidget(), login) << "the keyboard lies in the field's own window";

    for (const Tap &tap : {key("k"), key("i"), key("d")})
        ASSERT_TRUE(tapKey(watch.keyboard(), tap));
    // The field empties itself when it gets the focus, so the text shows more than the final focus
    // does: had the last tap taken the focus and given it back, only "d" would be left of "kid".
    EXPECT_EQ(name->text(), "kid");
    EXPECT_EQ(QApplication::focusWidget(), name);
    // Covers the click on the field as well as the taps on the keys, since the gate was in place
    // before both.
    EXPECT_EQ(gate.stopped, 0) << "the keyboard's taps were taken for input to the window beneath";
}

} // namespace
