/*
 * Writes small skin texts into a temporary program folder, loads them into a recording window and
 * checks the controls, backgrounds and signal connections that result. Controls are then looked up
 * by object name, which the loader lower-cases. Background sizes can depend on the picture and are
 * settled at the first paint, so tests grab the window before they check them. The last part
 * checks the path lookup that finds a stored name differing in case.
 */
#include "CaseInsensitivePath.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using uitest::PrintTo;

using uitest::ClickCounter;
using uitest::ProgramFolder;
using uitest::RecordingWindow;

class SkinLoaderTest : public ::testing::Test
{
protected:
    SkinLoaderTest()
    {
        // a.png and b.png serve the buttons, bg.png the backgrounds. 0.png and 1.png are the fixed
        // pictures that a checkbox takes without the skin line naming them.
        folder.writePicture("a.png", {20, 10}, Qt::red);
        folder.writePicture("b.png", {20, 10}, Qt::green);
        folder.writePicture("0.png", {16, 16}, Qt::white);
        folder.writePicture("1.png", {16, 16}, Qt::black);
        folder.writePicture("bg.png", {50, 40}, Qt::blue);
    }

    // Loads `lines` as ./skin/test.xml into a fresh top-level window.
    RecordingWindow &load(const QByteArray &lines)
    {
        // Each load overwrites the same skin and replaces the window, so references and controls
        // from an earlier load are gone afterwards.
        folder.writeFile("skin/test.xml", lines);
        window = std::make_unique<RecordingWindow>();
        window->LoadSkin("./skin/test.xml");
        return *window;
    }

    // Searches the window made by load() and gives null when name or type does not match. Tests
    // that make their own window have to search that one directly.
    template <typename T>
    T *control(const char *name)
    {
        return window->findChild<T *>(name);
    }

    ProgramFolder folder;
    ClickCounter clicks;
    std::unique_ptr<RecordingWindow> window;
};

TEST_F(SkinLoaderTest, ButtonWithHeightTakesItsRectangleAndLowerCasedName)
{
    load("<button x=10 y=20 width=100 height=40 name=Reback />\n");
    auto *button = control<MyPushButton>("reback");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(10, 20, 100, 40));
}

struct SizeCase
{
    const char *name;
    const char *line;
    QRect expected;
};

// Runs one skin line per case and looks the control up as a plain QWidget, so the same check
// serves all kinds. The line has to name its control "c".
class ControlSizeTest : public SkinLoaderTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(ControlSizeTest, ControlGetsExpectedGeometry)
{
    load(QByteArray(GetParam().line) + "\n");
    auto *made = window->findChild<QWidget *>("c");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->geometry(), GetParam().expected);
}

// Attributes act in the order written: width=100 first puts the right edge at 99, then x=10 moves
// only the left edge, leaving 99 - 10 + 1 = 90. A button without height ignores its width and
// takes its picture plus one pixel, 21 by 11, or Qt's default 100 by 30 without a picture. In the
// bounded case both corners are clipped to the same point, so the control ends up 1 by 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlSizeTest,
    ::testing::Values(
        SizeCase{"ButtonWithoutHeightSizedFromPicture", "button x=5 y=6 width=70 expimg1=a.png name=c", {5, 6, 21, 11}},
        SizeCase{"ButtonWithoutPictureOrHeightKeepsDefault", "button x=5 y=6 width=70 name=c", {5, 6, 100, 30}},
        SizeCase{"ButtonHeightOverridesPicture", "button x=5 y=6 width=70 height=30 expimg1=a.png name=c", {5, 6, 70, 30}},
        SizeCase{"WidthBeforeX", "button width=100 x=10 y=0 height=10 name=c", {10, 0, 90, 10}},
        SizeCase{"CheckboxWithoutHeightIs30", "checkbox x=7 y=8 width=100 name=c", {7, 8, 30, 30}},
        SizeCase{"CheckboxWithHeight", "checkbox x=7 y=8 width=40 height=20 name=c", {7, 8, 40, 20}},
        SizeCase{"ComboBox", "combobox x=1 y=2 width=30 height=20 name=c", {1, 2, 30, 20}},
        SizeCase{"ComboBoxWithoutSizeIsEmpty", "combobox x=1 y=2 name=c", {1, 2, 0, 0}},
        SizeCase{"Edit", "edit x=1 y=2 width=30 height=20 name=c", {1, 2, 30, 20}},
        SizeCase{"ListBoxWithoutHeightIsEmpty", "listbox x=1 y=2 width=30 name=c", {1, 2, 30, 0}},
        SizeCase{"StaticBox", "staticbox x=1 y=2 width=30 height=20 name=c", {1, 2, 30, 20}},
        SizeCase{"HugeNumbersAreBounded", "staticbox x=2147483647 y=-2147483648 width=2147483647 height=9 name=c",
                 QRect(QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX), QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkinLoaderTest, EveryKindCreatesItsControlType)
{
    load("<button x=1 y=1 width=10 height=10 name=b1 />\n"
         "<checkbox x=1 y=1 name=c1 />\n"
         "<combobox x=1 y=1 width=10 height=10 name=co1 stylesheet=color:red; />\n"
         "<edit x=1 y=1 width=10 height=10 name=e1 style=1 />\n"
         "<edit x=1 y=1 width=10 height=10 name=e2 />\n"
         "<listbox x=1 y=1 width=10 height=10 name=l1 />\n"
         "<staticbox x=1 y=1 width=10 height=10 name=s1 titletext=Hello stylesheet=color:white; />\n"
         "<other x=1 name=o1 />\n");
    EXPECT_NE(control<MyPushButton>("b1"), nullptr);

    // A checkbox is no QCheckBox but a toggle button with two fixed pictures, so code has to look
    // it up as MyPushButton.
    auto *box = control<MyPushButton>("c1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Mode(), MyPushButton::ToggleMode);
    EXPECT_EQ(box->ImagePath(0), "./image/0.png");
    EXPECT_EQ(box->ImagePath(1), "./image/1.png");

    auto *combo = control<QComboBox>("co1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->styleSheet(), "color:red;");

    auto *password = control<QLineEdit>("e1");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QLineEdit>("e2")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->font(), home::ui::Fonts::buttonAtAppSize());
    EXPECT_TRUE(password->font().bold());

    auto *table = control<QTableWidget>("l1");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->columnCount(), 0);

    // The loader lower-cases texts as well as names, so "Hello" in the skin arrives as "hello".
    auto *label = control<QLabel>("s1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "hello");
    EXPECT_EQ(label->styleSheet(), "color:white;");

    // An unknown kind of line is skipped without disturbing the controls before it.
    EXPECT_EQ(window->findChild<QObject *>("o1"), nullptr);
}

TEST_F(SkinLoaderTest, ButtonPicturesAndStyleFlags)
{
    // `expimg1` is the normal picture, index 0, and `expimg` the pressed one, index 1. Picture
    // names are lower-cased too, so "A.png" is looked for as a.png.
    load("button x=1 y=1 height=9 expimg1=A.png expimg=b.png name=plain\n"
         "button x=1 y=1 height=9 expimg=b.png name=onlypressed\n"
         "button x=1 y=1 height=9 style=2 name=toggle\n"
         "button x=1 y=1 height=9 style=1002 name=silenttoggle\n"
         "button x=1 y=1 height=9 style=2000 name=repeat\n");
    auto *plain = control<MyPushButton>("plain");
    EXPECT_EQ(plain->ImagePath(0), "./image/a.png");
    EXPECT_EQ(plain->ImagePath(1), "./image/b.png");
    EXPECT_EQ(plain->Mode(), MyPushButton::PushMode);
    EXPECT_TRUE(plain->IsSound());
    EXPECT_FALSE(control<MyPushButton>("onlypressed")->HasImage(1))
        << "the pressed picture is only taken with a normal one";

    // Style 2 toggles with sound, 1002 toggles silently, and 2000 repeats silently while the
    // button stays in push mode.
    auto *toggle = control<MyPushButton>("toggle");
    EXPECT_EQ(toggle->Mode(), MyPushButton::ToggleMode);
    EXPECT_TRUE(toggle->IsSound());
    auto *silentToggle = control<MyPushButton>("silenttoggle");
    EXPECT_EQ(silentToggle->Mode(), MyPushButton::ToggleMode);
    EXPECT_FALSE(silentToggle->IsSound());
    auto *repeat = control<MyPushButton>("repeat");
    EXPECT_TRUE(repeat->IsAutoRepeat());
    EXPECT_FALSE(repeat->IsSound());
    EXPECT_EQ(repeat->Mode(), MyPushButton::PushMode);
}

TEST_F(SkinLoaderTest, ButtonClickReachesCommandHandlerAfterPictureChanged)
{
    RecordingWindow &w = load("button x=1 y=1 width=50 height=20 name=Reback\n"
                              "button x=1 y=30 width=50 height=20 style=2 name=Lamp\n"
                              "checkbox x=60 y=1 name=Box\n");
    w.show();
    QTest::mouseClick(control<MyPushButton>("reback"), Qt::LeftButton);
    QTest::mouseClick(control<MyPushButton>("lamp"), Qt::LeftButton);
    QTest::mouseClick(control<MyPushButton>("box"), Qt::LeftButton);
    QTest::mouseClick(control<MyPushButton>("box"), Qt::LeftButton);
    // One command per click: the push button reports 0 at release, the toggle 1 at press, and the
    // two clicks on the box give 1 and then 0.
    ASSERT_EQ(w.commands.size(), 4);
    EXPECT_EQ(w.commands[0].name, "reback");
    EXPECT_EQ(w.commands[0].value, 0);
    EXPECT_EQ(w.commands[1].name, "lamp");
    EXPECT_EQ(w.commands[1].value, 1);
    EXPECT_EQ(w.commands[1].senderImageIndex, 1) << "the picture is set before the handler runs";
    EXPECT_EQ(w.commands[2].value, 1);
    EXPECT_EQ(w.commands[3].value, 0);
    EXPECT_EQ(w.commands[3].senderImageIndex, 0);
}

TEST_F(SkinLoaderTest, ComboAndTableSignalsReachTheirHandlers)
{
    RecordingWindow &w = load("combobox x=1 y=1 width=50 height=20 name=Kind\n"
                              "listbox x=1 y=30 width=50 height=50 name=List\n");
    auto *combo = control<QComboBox>("kind");
    combo->addItems({"a", "b"}); // the first item becomes current: index 0
    combo->setCurrentIndex(1);
    // Two reports, since filling the empty combo box already sends index 0. A handler must expect
    // that call before the user has chosen anything.
    ASSERT_EQ(w.combos.size(), 2);
    EXPECT_EQ(w.combos[1].combo, combo);
    EXPECT_EQ(w.combos[1].index, 1);

    auto *table = control<QTableWidget>("list");
    table->setObjectName("ListA"); // cell names are passed on as set
    emit table->cellClicked(3, 1);
    ASSERT_EQ(w.cells.size(), 1);
    EXPECT_EQ(w.cells[0].name, "ListA");
    EXPECT_EQ(w.cells[0].row, 3);
    EXPECT_EQ(w.cells[0].col, 1);
}

// A window line creates no control; it sets the geometry of the window being loaded.
TEST_F(SkinLoaderTest, WindowLineSetsWindowGeometry)
{
    RecordingWindow &w = load("<window x=3 y=4 width=640 height=400 />\n");
    EXPECT_EQ(w.geometry(), QRect(3, 4, 640, 400));
}

TEST_F(SkinLoaderTest, LaterControlsLieAboveEarlierOnes)
{
    RecordingWindow &w = load("staticbox x=0 y=0 width=10 height=10 name=under\n"
                              "staticbox x=0 y=0 width=10 height=10 name=over\n");
    w.show();
    // childAt returns the topmost visible child, so the window has to be shown first. Both labels
    // have the same rectangle, and the later line wins.
    EXPECT_EQ(w.childAt(5, 5), control<QLabel>("over"));
}

// Qt does not show a child that is added to a window already visible, so the loader has to show
// its controls itself.
TEST_F(SkinLoaderTest, ControlsAddedToShownWindowAreVisible)
{
    folder.writeFile("skin/late.xml", "button x=1 y=1 width=9 height=9 name=late\n");
    RecordingWindow w;
    w.show();
    w.LoadSkin("./skin/late.xml");
    EXPECT_TRUE(w.findChild<MyPushButton *>("late")->isVisible());
}

TEST_F(SkinLoaderTest, BackgroundWithoutWidthTakesPictureSizeAtFirstPaint)
{
    RecordingWindow &w = load("<background x=10 y=20 backimage=BG.png />\n"
                              "<background x=100 y=100 width=30 height=20 backimage=bg.png />\n"
                              "<background x=200 y=200 width=30 backimage=bg.png />\n");
    // Edges are inclusive, and -1 on the right stands for a size not yet known. It stays so until
    // the first paint reads the picture.
    ASSERT_EQ(w.backgrounds().size(), 3);
    EXPECT_EQ(w.backgrounds()[0].image, "bg.png");
    EXPECT_EQ(w.backgrounds()[0].right, -1);

    // grab() paints the window without showing it. The first background then gets the edges 10 +
    // 50 - 1 = 59 and 20 + 40 - 1 = 59, so pixel (59, 59) is blue and (60, 60) is not. The second
    // one ends at 100 + 30 - 1 = 129 and 100 + 20 - 1 = 119.
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(w.backgrounds()[0].right, 10 + 50 - 1);
    EXPECT_EQ(w.backgrounds()[0].bottom, 20 + 40 - 1);
    EXPECT_EQ(shot.pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(59, 59), qRgb(0, 0, 255));
    EXPECT_NE(shot.pixel(60, 60), qRgb(0, 0, 255));
    // Scaled into its own rectangle.
    EXPECT_EQ(shot.pixel(129, 119), qRgb(0, 0, 255));
    EXPECT_NE(shot.pixel(130, 120), qRgb(0, 0, 255));
    // Width without height: bottom edge -1, nothing visible.
    EXPECT_EQ(w.backgrounds()[2].bottom, -1);
    EXPECT_NE(shot.pixel(210, 200), qRgb(0, 0, 255));
}

TEST_F(SkinLoaderTest, LaterBackgroundsAreDrawnOverEarlierOnes)
{
    folder.writePicture("top.png", {10, 10}, Qt::yellow);
    RecordingWindow &w = load("background x=0 y=0 width=800 height=480 backimage=bg.png\n"
                              "background x=5 y=5 backimage=top.png\n");
    const QImage shot = w.grab().toImage();
    // The yellow picture is 10 by 10 at (5, 5) and so covers (8, 8), while (400, 300) still shows
    // the blue one beneath.
    EXPECT_EQ(shot.pixel(8, 8), qRgb(255, 255, 0));
    EXPECT_EQ(shot.pixel(400, 300), qRgb(0, 0, 255));
}

TEST_F(SkinLoaderTest, MissingPicturesAndHugeBackgroundsDrawWithoutHarm)
{
    // The second background ends at -2147483648 + 2147483647 - 1 = -2 and so lies wholly outside
    // the window. The third reaches far beyond it and must still paint the middle blue.
    RecordingWindow &w = load("background x=0 y=0 backimage=absent.png\n"
                              "background x=-2147483648 y=-2147483648 width=2147483647 "
                              "height=2147483647 backimage=bg.png\n"
                              "background x=0 y=0 width=2147483647 height=2147483647 "
                              "backimage=bg.png\n"
                              "button x=0 y=0 expimg1=absent.png name=b\n");
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(800, 480));
    EXPECT_EQ(shot.pixel(400, 240), qRgb(0, 0, 255)) << "the huge picture is scaled over all";
    EXPECT_EQ(w.backgrounds()[0].right, -1) << "an absent picture has no size";
    EXPECT_EQ(control<MyPushButton>("b")->size(), QSize(1, 1));
}

TEST_F(SkinLoaderTest, MissingFileCreatesNothing)
{
    RecordingWindow w;
    // The window makes labels of its own when constructed, so the count is compared with the one
    // before loading and not with zero.
    const int before = w.findChildren<QWidget *>().size();
    w.LoadSkin("./skin/none.xml");
    EXPECT_EQ(w.findChildren<QWidget *>().size(), before);
    EXPECT_TRUE(w.backgrounds().isEmpty());
}

TEST_F(SkinLoaderTest, GarbageFileCreatesNothingAndDoesNotCrash)
{
    // 7919 is odd, so i * 7919 % 256 runs through all 256 byte values before repeating. The input
    // thus holds zero bytes, line ends and invalid UTF-8, and is the same on each run.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    RecordingWindow &w = load(garbage);
    EXPECT_TRUE(w.backgrounds().isEmpty());
    EXPECT_TRUE(w.findChildren<MyPushButton *>().isEmpty());
}

TEST_F(SkinLoaderTest, CrLfLinesAndUtf8TextAreRead)
{
    // C3 84 is the UTF-8 form of a capital A with two dots and C3 A4 its small form, so decoding
    // has to come before lower-casing. `name` is last on its line: a carriage return left in place
    // would end up in the object name, and "s" would not be found.
    load("staticbox x=1 y=1 width=9 height=9 titletext=\xC3\x84rger name=s\r\n"
         "staticbox x=1 y=1 width=9 height=9 name=t\r\n");
    ASSERT_NE(control<QLabel>("s"), nullptr);
    EXPECT_EQ(control<QLabel>("s")->text(), QString::fromUtf8("\xC3\xA4rger"));
    EXPECT_NE(control<QLabel>("t"), nullptr);
}

// The loader resolves the name through the folder's listing, so capitals in the code still find a
// skin stored in small letters.
TEST_F(SkinLoaderTest, SkinFileNameMatchesIgnoringCase)
{
    folder.writeFile("skin/curtain.xml", "button x=1 y=1 width=9 height=9 name=found\n");
    RecordingWindow w;
    w.LoadSkin("./skin/Curtain.xml");
    EXPECT_NE(w.findChild<MyPushButton *>("found"), nullptr);
}

struct PathCase
{
    const char *name;
    const char *asked;
    const char *expected;
};

// The folder is new for each case and holds curtainset.xml and Light.xml, one stored in small
// letters and one with a capital.
class CaseInsensitivePathTest : public ::testing::TestWithParam<PathCase>
{
protected:
    ProgramFolder folder;
};

TEST_P(CaseInsensitivePathTest, FindsStoredFile)
{
    folder.writeFile("skin/curtainset.xml", "x");
    folder.writeFile("skin/Light.xml", "x");
    EXPECT_EQ(home::ui::existingPathIgnoringCase(GetParam().asked), QString(GetParam().expected));
}

// Only the last part of the path is corrected; the folder part comes back as it was asked, with or
// without "./". If the folder or name is not found, the asked path is returned unchanged, so the
// caller's own attempt to open it is what fails.
INSTANTIATE_TEST_SUITE_P(
    Names, CaseInsensitivePathTest,
    ::testing::Values(PathCase{"ExactName", "./skin/Light.xml", "./skin/Light.xml"},
                      PathCase{"CapitalsInCode", "./skin/Curtainset.xml", "./skin/curtainset.xml"},
                      PathCase{"LowerInCode", "skin/light.xml", "skin/Light.xml"},
                      PathCase{"NoSuchFile", "./skin/none.xml", "./skin/none.xml"},
                      PathCase{"NoSuchFolder", "./nothing/Light.xml", "./nothing/Light.xml"},
                      PathCase{"FolderCaseNotMatched", "./SKIN/light.xml", "./SKIN/light.xml"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
