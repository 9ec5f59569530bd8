// The window kit: text tables that follow the language, command tables with
// paging, slot pages, skin controls with stand-ins, picture names and the
// message boxes.
#include "TableTranslator.h"
#include "UiTestSupport.h"

#include "CameraButtons.h"
#include "CommandTable.h"
#include "Controls.h"
#include "MessageBoxes.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Pictures.h"
#include "SlotPage.h"
#include "TextTable.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <map>

namespace {

using home::ui::CommandTable;
using home::ui::Pager;
using home::ui::SlotPage;
using home::ui::TextEntry;
using testcases::TableTranslator;


// Presses and releases at one point inside the button, (25, 20) for a 100 by 40 one. QTest
// delivers both events before returning, so a test can check the result on the next line without
// running the event loop.
void click(MyPushButton *button)
{
    const QPoint at(button->width() / 4, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);
}

// Fixture that gives each test its own program folder and a window built from a small skin of two
// buttons and one static text.
class WindowKit : public ::testing::Test
{
protected:
    WindowKit()
    {
        // The path is relative, so it resolves inside the temporary folder only because that
        // folder is already the working directory here.
        window.LoadSkin(QStringLiteral("./skin/kit.xml"));
        // With the timer stopped, no tick can run window code in the middle of a test that
        // processes events.
        window.tickTimer()->stop();
    }

    // Members are built in the order they are declared, so the folder is in place before
    // skinWritten's initializer writes the file, and the constructor body loads the skin last.
    // Moving folder below skinWritten would write through an object that does not exist yet.
    // Destruction runs backwards, so the window goes before its folder.
    uitest::ProgramFolder folder{};
    uitest::ClickCounter clicks;
    // Written before the window loads it.
    bool skinWritten = (folder.writeFile(QStringLiteral("skin/kit.xml"),
                                         "<button x=10 y=10 width=100 height=40 name=reback />\n"
                                         "<button x=10 y=60 width=100 height=40 name=start />\n"
                                         "<staticbox x=10 y=110 width=60 height=20 name=title />\n"),
                        true);
    MyWidget window{nullptr, QStringLiteral("kitwindow")};
};

// ---- text tables ----------------------------------------------------------------------

TEST_F(WindowKit, TextsAreSetOnTheSkinsControlsAndAgainWhenTheLanguageChanges)
{
    // The last entry names a control the skin does not have, which must not disturb the entries
    // that do match.
    window.SetTexts({
        {.control = "reback", .text = "Back", .colour = QColor(200, 200, 200)},
        {.control = "title", .text = "Scenes", .alignment = Qt::AlignCenter},
        {.control = "notinskin", .text = "Nothing"},
    });
    auto *back = window.findChild<MyPushButton *>(QStringLiteral("reback"));
    auto *title = window.findChild<QLabel *>(QStringLiteral("title"));
    EXPECT_EQ(back->Text(), QStringLiteral("Back"));
    EXPECT_EQ(back->TextColor(), QColor(200, 200, 200));
    EXPECT_EQ(title->text(), QStringLiteral("Scenes"));
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);

    // Texts are looked up in the window's own context.
    TableTranslator translator;
    translator.add("MyWidget", "Back", QStringLiteral("Geri"));
    translator.add("MyWidget", "Scenes", QStringLiteral("Sahneler"));
    // Installing a translator makes Qt post a LanguageChange event to the top-level widgets. The
    // texts therefore change only once processEvents has delivered it.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(back->Text(), QStringLiteral("Geri"));
    EXPECT_EQ(title->text(), QStringLiteral("Sahneler"));

    // Removal posts the same event. Getting "Back" again shows that the window goes back to the
    // source text instead of translating what is currently displayed.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(back->Text(), QStringLiteral("Back"));
}

TEST_F(WindowKit, EveryButtonEntryColoursAllButtonsAndLaterEntriesRefineOne)
{
    // Entries apply in order: red goes to both buttons first, then the named entry turns "start"
    // blue. Listed the other way round, the catch-all would paint over the single colour.
    window.SetTexts({
        {.control = TextEntry::kEveryButton, .colour = Qt::red},
        {.control = "start", .text = "Start", .colour = Qt::blue},
    });
    EXPECT_EQ(window.findChild<MyPushButton *>(QStringLiteral("reback"))->TextColor(), QColor(Qt::red));
    // The catch-all entry carries a colour but no text, so the caption stays empty.
    EXPECT_EQ(window.findChild<MyPushButton *>(QStringLiteral("reback"))->Text(), QString());
    EXPECT_EQ(window.findChild<MyPushButton *>(QStringLiteral("start"))->TextColor(), QColor(Qt::blue));
}

TEST_F(WindowKit, AFittedTextShrinksItsFontUntilItFitsTheControl)
{
    const char *longText = "A caption far too long for a button of a hundred pixels";
    window.SetTexts({{.control = "start", .text = longText, .fitMargin = 8}});
    auto *start = window.findChild<MyPushButton *>(QStringLiteral("start"));
    // Measured with the font the button has after SetTexts, that is, the one already shrunk.
    const QFontMetrics metrics(start->font());
    // Font widths differ between machines, so two results pass: the caption fits in 100 - 8 = 92
    // pixels, or the font has reached 6 points, where shrinking stops even if the text is still
    // too wide.
    EXPECT_TRUE(metrics.horizontalAdvance(QLatin1String(longText)) <= start->width() - 8
                || start->font().pointSize() == 6)
        << start->font().pointSize();
}

// ---- command tables ---------------------------------------------------------------------

TEST(CommandTable, ExactNamesComeBeforeMatchersAndMatchersRunInOrder)
{
    CommandTable table;
    QStringList ran;
    table.on("start", [&](int value) { ran << QStringLiteral("start %1").arg(value); });
    // Returning false hands the name on to the next matcher, while true ends the search.
    table.onMatch([&](const QString &name, int) {
        if (!name.startsWith(QLatin1String("slot")))
            return false;
        ran << QStringLiteral("slot ") + name;
        return true;
    });
    // This matcher takes every name, so it would also record "start" or "slot3" if the exact entry
    // or the earlier matcher did not end the search.
    table.onMatch([&](const QString &name, int) {
        ran << QStringLiteral("any ") + name;
        return true;
    });

    EXPECT_TRUE(table.run(QStringLiteral("start"), 12));
    EXPECT_TRUE(table.run(QStringLiteral("slot3"), 0));
    EXPECT_TRUE(table.run(QStringLiteral("other"), 0));
    // One record for each run: the exact name got its value 12, "slot3" stopped at the first
    // matcher, and "other" fell through to the second.
    EXPECT_EQ(ran, (QStringList{"start 12", "slot slot3", "any other"}));
}

TEST(CommandTable, AnUnknownNameRunsNothing)
{
    CommandTable table;
    bool ran = false;
    // A handler may also be registered without the value parameter.
    table.on("start", [&] { ran = true; });
    // The table compares names as they are and does not fold case itself, so "Start" misses the
    // entry "start" and run reports false.
    EXPECT_FALSE(table.run(QStringLiteral("Start"), 0)); // names arrive lower-cased
    EXPECT_FALSE(ran);
}

TEST(CommandTable, AHandlerMayReplaceItselfWhileItRuns)
{
    CommandTable table;
    int first = 0;
    int second = 0;
    // The handler registers a new one under its own name while it is still being executed. The
    // replacement must not run within the same call, and the running handler must survive losing
    // its place in the table.
    table.on("reback", [&] {
        ++first;
        table.on("reback", [&] { ++second; });
    });
    table.run(QStringLiteral("reback"), 0);
    table.run(QStringLiteral("reback"), 0);
    // The first run reaches the old handler and the second run the new one, so each counts once.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// One press of a paging command. Pages count from zero, and turned says whether the redraw
// callback is expected to run.
struct PagingCase
{
    const char *name;
    int startPage;
    int lastPage;
    const char *command;
    int pageAfter;
    bool turned;
};

class CommandTablePaging : public ::testing::TestWithParam<PagingCase>
{
};

TEST_P(CommandTablePaging, TurnsWithinTheBoundsAndRedrawsOnlyOnAMove)
{
    const PagingCase &c = GetParam();
    Pager pager(8);
    // A new pager stands on page 0, so startPage steps reach the wanted page. Using startPage as
    // the bound is just enough: for 2, forward(2) moves to 1 and then to 2.
    for (int i = 0; i < c.startPage; ++i)
        pager.forward(c.startPage);
    CommandTable table;
    int turned = 0;
    // The last page is given as a callback rather than a number, and the second callback is the
    // redraw, counted here.
    table.onPaging(pager, [&] { return c.lastPage; }, [&] { ++turned; });
    // The command counts as handled even when the page cannot turn, so run returns true in the
    // cases at either end too.
    EXPECT_TRUE(table.run(QLatin1String(c.command), 0));
    EXPECT_EQ(pager.page(), c.pageAfter);
    EXPECT_EQ(turned, c.turned ? 1 : 0);
}

// The lambda turns the name field into the test's suffix, so names must be unique and free of
// spaces. The cases cover a move in each direction, a stop at both ends, and a list with one page,
// where first and last are the same.
INSTANTIATE_TEST_SUITE_P(Pages, CommandTablePaging,
                         ::testing::Values(PagingCase{"BackFromTheFirst", 0, 3, "leftpage", 0, false},
                                           PagingCase{"Back", 2, 3, "leftpage", 1, true},
                                           PagingCase{"Forward", 0, 3, "rightpage", 1, true},
                                           PagingCase{"ForwardFromTheLast", 3, 3, "rightpage", 3, false},
                                           PagingCase{"ForwardWithOnePage", 0, 0, "rightpage", 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// lastPage is an index from zero while pages is a count, so they normally differ by one. Seven
// items at six to a page need two pages, and the last has index 1.
struct PageCountCase
{
    const char *name;
    int slotsPerPage;
    int itemCount;
    int lastPage;
    int pages;
};

class PagerCounts : public ::testing::TestWithParam<PageCountCase>
{
};

TEST_P(PagerCounts, TheLastPageAndThePagesHoldEveryItem)
{
    const PageCountCase &c = GetParam();
    const Pager pager(c.slotsPerPage);
    EXPECT_EQ(pager.lastPageFor(c.itemCount), c.lastPage);
    EXPECT_EQ(pager.pagesFor(c.itemCount), c.pages);
}

// With no items the two values meet: there are 0 pages, yet the last page is still 0 and not -1,
// so it stays usable as a bound. Exactly 6 or 12 items must not open an extra empty page.
INSTANTIATE_TEST_SUITE_P(Counts, PagerCounts,
                         ::testing::Values(PageCountCase{"NoItems", 6, 0, 0, 0},
                                           PageCountCase{"OneItem", 6, 1, 0, 1},
                                           PageCountCase{"AFullPage", 6, 6, 0, 1},
                                           PageCountCase{"OneOverAPage", 6, 7, 1, 2},
                                           PageCountCase{"TwoFullPages", 6, 12, 1, 2},
                                           PageCountCase{"OneSlotAPage", 1, 3, 2, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

// Unlike forward, next takes no last page and always moves on. With 4 slots, page 3 starts at item
// 3 * 4 = 12, and slot 2 there shows item 14.
TEST(Pager, NextGoesOnWithoutABoundAndMovesTheSlots)
{
    Pager pager(4);
    for (int i = 0; i < 3; ++i)
        pager.next();
    EXPECT_EQ(pager.page(), 3);
    EXPECT_EQ(pager.first(), 12);
    EXPECT_EQ(pager.indexOf(2), 14);
    EXPECT_TRUE(pager.back());
    EXPECT_EQ(pager.page(), 2);
}

// ---- slot pages -------------------------------------------------------------------------

class SlotPages : public WindowKit
{
protected:
    // The base fixture has already built the window and loaded its skin, so the slots are added to
    // a finished window. The two slot pictures are written before make uses their names.
    SlotPages()
    {
        folder.writePicture(QStringLiteral("slot.png"), QSize(20, 20), Qt::darkGray);
        folder.writePicture(QStringLiteral("slotselected.png"), QSize(20, 20), Qt::yellow);
        home::ui::SlotLayout layout;
        layout.count = 3;
        // Slots sit side by side at x = 200, 300 and 400. Being 90 wide they leave gaps of 10 and
        // stay clear of the skin's controls, which end at x = 110.
        layout.place = [](int slot) { return QRect(200 + slot * 100, 10, 90, 60); };
        layout.normalPicture = QStringLiteral("Slot.png"); // stored in lower case
        layout.selectedPicture = QStringLiteral("slotselected.png");
        // These two pictures are not written to the folder, so the tests compare the add slot's
        // picture path and not its image.
        layout.addSlot = home::ui::AddSlot{QStringLiteral("addscene"), QStringLiteral("add.png"),
                                           QStringLiteral("add_p.png")};
        slotPage.make(&window, layout);
        // Slots report through the window's command table, where exact names such as "addscene"
        // are tried before matchers.
        slotPage.bind(window.commands(), [this](int slot) { picked << slot; });
        window.commands().on("addscene", [this] { added = true; });
    }

    SlotPage slotPage;
    QList<int> picked;
    bool added = false;
};

TEST_F(SlotPages, SlotsAreMadeAtTheirPlacesNamedByNumberWithTheirPictures)
{
    ASSERT_EQ(slotPage.count(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        MyPushButton *button = slotPage.button(slot);
        EXPECT_EQ(button->objectName(), QString::number(slot));
        EXPECT_EQ(button->geometry(), QRect(200 + slot * 100, 10, 90, 60));
        EXPECT_EQ(button->ImagePath(0), QStringLiteral("./image/slot.png"));
        EXPECT_EQ(button->Mode(), MyPushButton::ToggleMode);
    }
    EXPECT_EQ(slotPage.selected(), SlotPage::kNone);
    EXPECT_EQ(slotPage.selectedTag(), SlotPage::kNone);
}

TEST_F(SlotPages, AClickSelectsOneSlotAtATimeAndTellsTheWindow)
{
    // The second argument is the item's tag. It differs from the slot number here so that a mix-up
    // between selected and selectedTag would show.
    slotPage.showItem(0, 40, QStringLiteral("A"));
    slotPage.showItem(1, 41, QStringLiteral("B"));
    click(slotPage.button(1));
    EXPECT_EQ(slotPage.selected(), 1);
    EXPECT_EQ(slotPage.selectedTag(), 41);
    click(slotPage.button(0));
    EXPECT_EQ(slotPage.selected(), 0);
    // Selecting slot 0 must also release slot 1, so both pictures are checked.
    EXPECT_EQ(slotPage.button(0)->ImageIndex(), MyPushButton::PressedPicture);
    EXPECT_EQ(slotPage.button(1)->ImageIndex(), MyPushButton::NormalPicture);
    EXPECT_EQ(picked, (QList<int>{1, 0}));
}

TEST_F(SlotPages, AHiddenSlotStandsForNoItem)
{
    slotPage.showItem(2, 7, QStringLiteral("C"));
    // The slot is selected before it is hidden, so the check below shows that a selection made
    // earlier no longer yields tag 7.
    click(slotPage.button(2));
    slotPage.hideSlot(2);
    EXPECT_TRUE(slotPage.button(2)->isHidden());
    EXPECT_EQ(slotPage.selectedTag(), SlotPage::kNone);
}

TEST_F(SlotPages, TheAddSlotFollowsTheLastItemAndGoesBackToAnItemWhenTheListGrows)
{
    // Gives slot 1 the tag 101 and the text "B", so each slot's values can be told apart.
    const auto showLetters = [this](int slot) { slotPage.showItem(slot, 100 + slot, QString(QChar('A' + slot))); };
    // One item in three slots: slot 0 shows it, slot 1 becomes the add slot and slot 2 is hidden.
    slotPage.showPage(1, showLetters);
    MyPushButton *second = slotPage.button(1);
    EXPECT_EQ(second->objectName(), QStringLiteral("addscene"));
    EXPECT_EQ(second->Mode(), MyPushButton::PushMode);
    EXPECT_EQ(second->ImagePath(0), QStringLiteral("./image/add.png"));
    EXPECT_EQ(second->tag, SlotPage::kNone);
    EXPECT_TRUE(slotPage.button(2)->isHidden());

    click(second);
    EXPECT_TRUE(added);

    // With two items the add slot moves on to slot 2. The button in slot 1 must get back
    // everything the add slot had changed: name, mode, both pictures, tag and text.
    slotPage.showPage(2, showLetters);
    EXPECT_EQ(second->objectName(), QStringLiteral("1"));
    EXPECT_EQ(second->Mode(), MyPushButton::ToggleMode);
    EXPECT_EQ(second->ImagePath(0), QStringLiteral("./image/slot.png"));
    EXPECT_EQ(second->ImagePath(1), QStringLiteral("./image/slotselected.png"));
    EXPECT_EQ(second->tag, 101);
    EXPECT_EQ(second->Text(), QStringLiteral("B"));
    EXPECT_EQ(slotPage.button(2)->objectName(), QStringLiteral("addscene"));
    click(second);
    EXPECT_EQ(slotPage.selectedTag(), 101);
}

TEST_F(SlotPages, ASlotRenamedForAnExactCommandRunsThatCommandInstead)
{
    // Clicks are dispatched by the button's current object name, not by its slot number. Under the
    // name of an exact command the click runs that command, and the slot callback is never
    // reached.
    slotPage.button(2)->setObjectName(QStringLiteral("addscene"));
    click(slotPage.button(2));
    EXPECT_TRUE(added);
    EXPECT_TRUE(picked.isEmpty());
}

// ---- camera buttons ----------------------------------------------------------------------

TEST_F(WindowKit, CameraButtonsShowAPageOfCamerasAndDisableTheRest)
{
    home::ui::CameraButtons cameras;
    cameras.adopt(&window); // the skin has none: eight stand-ins
    std::vector<QString> keys;
    for (int n = 0; n < 10; ++n)
        keys.push_back(QStringLiteral("10.0.0.%1").arg(n));
    cameras.setCameras(keys);
    ASSERT_EQ(cameras.lastPage(), 1);
    // Moving the pager changes only the page number; showPage then fills the buttons for it.
    cameras.pager().forward(cameras.lastPage());
    cameras.showPage();

    // Ten cameras at eight to a page leave items 8 and 9 for the second page, so slots 0 and 1 are
    // in use and the other six are disabled.
    EXPECT_EQ(cameras.camerasOnPage(), 2);
    EXPECT_EQ(cameras.keyOf(0), QStringLiteral("10.0.0.8"));
    EXPECT_EQ(cameras.keyOf(1), QStringLiteral("10.0.0.9"));
    for (int slot = 2; slot < home::ui::CameraButtons::kPerPage; ++slot) {
        MyPushButton *button = cameras.slotPage().button(slot);
        EXPECT_FALSE(button->IsEnable()) << slot;
        EXPECT_EQ(button->ImageIndex(), MyPushButton::DisabledPicture);
        EXPECT_EQ(cameras.keyOf(slot), QString()) << slot;
    }
    // Button names count from one and slots from zero, so "video2" is slot 1. "video3" would be
    // slot 2, which has no camera on this page, and so gives no slot at all.
    EXPECT_EQ(cameras.slotOfName(QStringLiteral("video2")), 1);
    EXPECT_EQ(cameras.slotOfName(QStringLiteral("video3")), std::nullopt);
    EXPECT_EQ(cameras.selectedKey(), QString());
    cameras.slotPage().select(1);
    EXPECT_EQ(cameras.selectedKey(), QStringLiteral("10.0.0.9"));

    // Back on the first page every button carries a camera again.
    cameras.pager().back();
    cameras.showPage();
    EXPECT_EQ(cameras.camerasOnPage(), 8);
    EXPECT_TRUE(cameras.slotPage().button(7)->IsEnable());
    EXPECT_EQ(cameras.keyOf(7), QStringLiteral("10.0.0.7"));
}

// ---- skin controls, pictures, boxes ----------------------------------------------------------

TEST_F(WindowKit, AControlTheSkinLacksIsAHiddenStandInOfTheSameName)
{
    auto *start = home::ui::controlOrStandIn<MyPushButton>(&window, "start");
    // Exactly one button of that name means the skin's own control was returned and no second one
    // was made beside it.
    EXPECT_EQ(window.findChildren<MyPushButton *>(QStringLiteral("start")), QList<MyPushButton *>{start});
    EXPECT_FALSE(start->isHidden());

    auto *edit = home::ui::controlOrStandIn<QLineEdit>(&window, "name");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QStringLiteral("name"));
    // isHidden reads the control's own state, so the result does not depend on whether the window
    // itself is on screen.
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(edit->size(), QSize(0, 0));
    // Asked again, the same stand-in.
    EXPECT_EQ(home::ui::controlOrStandIn<QLineEdit>(&window, "name"), edit);
}

TEST(Pictures, NameAPictureInTheImageFolderInLowerCase)
{
    EXPECT_EQ(home::ui::picture(QStringLiteral("music_Normal.PNG")), QStringLiteral("./image/music_normal.png"));
    EXPECT_EQ(home::ui::picture(QStringLiteral("before.png")), QStringLiteral("./image/before.png"));
}

// Pictures are read by the decoder their extension names, yet a file whose
// content is another format than its name says still reads, and a picture
// changed on disk is read again.
TEST(Pictures, ReadByExtensionWithTheContentAsFallback)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The format is passed separately from the file name, which lets the test write PNG content
    // under another extension. A failed save is reported with EXPECT because ASSERT cannot be used
    // in a lambda that returns a value.
    const auto write = [&folder](const QString &name, const QImage &image, const char *format) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    };
    // The two images differ in size as well as colour, so a stale result shows up in either check.
    QImage red(12, 7, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(5, 9, QImage::Format_RGB32);
    blue.fill(Qt::blue);

    const QString png = write(QStringLiteral("plain.png"), red, "PNG");
    EXPECT_EQ(home::ui::pictureSize(png), QSize(12, 7));
    EXPECT_EQ(home::ui::readPicture(png).toImage().pixelColor(3, 3), QColor(Qt::red));

    // A PNG named .bmp, as skins made by renaming files have.
    const QString misnamed = write(QStringLiteral("misnamed.bmp"), red, "PNG");
    EXPECT_EQ(home::ui::pictureSize(misnamed), QSize(12, 7));
    EXPECT_EQ(home::ui::readPicture(misnamed).size(), QSize(12, 7));

    QFile garbage(folder.filePath(QStringLiteral("garbage.png")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();
    // A file with unusable content and a file that does not exist give the same result: a null
    // picture and a size of 0 by 0, rather than Qt's invalid size of -1 by -1.
    for (const QString &unreadable : {garbage.fileName(), folder.filePath(QStringLiteral("missing.png"))}) {
        SCOPED_TRACE(unreadable.toStdString());
        EXPECT_TRUE(home::ui::readPicture(unreadable).isNull());
        EXPECT_EQ(home::ui::pictureSize(unreadable), QSize(0, 0));
    }

    // The same name with new content and a new time is read again.
    write(QStringLiteral("plain.png"), blue, "PNG");
    QFile changed(png);
    // setFileTime needs an open file. ReadWrite keeps the content, whereas WriteOnly alone would
    // empty the picture just written.
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // Both writes can fall within the same tick of the file system's clock, so the time is pushed
    // 60 seconds ahead to make sure it differs from the first one.
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    const QPixmap again = home::ui::readPicture(png);
    EXPECT_EQ(again.size(), QSize(5, 9));
    EXPECT_EQ(again.toImage().pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(home::ui::pictureSize(png), QSize(5, 9));
}

struct BoxCase
{
    const char *name;
    QMessageBox::StandardButton answer;
    bool confirmed;
};

class ConfirmBox : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(ConfirmBox, AsksWithTheClientsBoxAndTellsTheAnswer)
{
    QString title;
    QString style;
    // confirm blocks until the box is answered, so the answer has to be queued beforehand. The
    // timer fires once the box runs its own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Title and style are copied while the box is still open, as it may be gone when confirm
        // returns.
        title = box->windowTitle();
        style = box->styleSheet();
        box->button(GetParam().answer)->click();
    });
    EXPECT_EQ(home::ui::confirm(nullptr, QStringLiteral("are you sure to delete?")), GetParam().confirmed);
    EXPECT_EQ(title, QStringLiteral("Note"));
    EXPECT_EQ(style, QStringLiteral("font:Arail 9pt"));
}

// Both answers are tried, so a confirm that returned a fixed value would fail one of the cases.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBox,
                         ::testing::Values(BoxCase{"Yes", QMessageBox::Yes, true},
                                           BoxCase{"No", QMessageBox::No, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
