// The toolkit's own controls in the program's look: the message boxes keep
// their buttons, default button and keys while being dark with buttons a
// finger tall; tables show scroll bars only when their rows do not fit, fit
// whole rows and columns as wide as their contents.
#include "UiTestSupport.h"

#include "MessageBoxes.h"
#include "Palette.h"
#include "SkinLoader.h"
#include "ThemedControls.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using home::ui::kTouchHeight;

// What a box showed and how it was answered.
struct SeenBox
{
    // The order shown is compared as well, so swapping two buttons makes a test fail.
    QStringList buttons;     // texts, mnemonics removed, in the order shown
    QString defaultButton;   // text of the default button
    QString style;           // the box's own style sheet
    QColor background;       // the box's background
    QColor text;             // the message's colour
    int lowestButton = 0;    // the smallest button height
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `open` (which opens a box and returns its answer as text); when the
// box is up, records it into `seen` and presses `key` on it.
QString answerWithKey(const std::function<QString()> &open, Qt::Key key, SeenBox &seen)
{
    // The box blocks inside `open`, so the check has to be queued beforehand; the zero timer fires
    // once the box's own event loop runs. `seen` can be captured by reference because this
    // function returns only after the box has been answered.
    QTimer::singleShot(0, [&seen, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A fatal assertion in a lambda leaves only the lambda: the test is marked as failed, but
        // answerWithKey goes on to call's end.
        ASSERT_NE(box, nullptr) << "no message box is open";
        seen.style = box->styleSheet();
        seen.background = box->palette().color(QPalette::Window);
        seen.icon = box->icon();
        // The object name Qt gives to the label holding the message. If it is not found, the
        // colour stays invalid and the comparison with the expected ink fails.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.text = label ? label->palette().color(QPalette::WindowText) : QColor();
        // A starting value above any height expected here, so that the first button already lowers
        // it.
        seen.lowestButton = 1000;
        for (QAbstractButton *button : box->buttons()) {
            // The ampersand marks the mnemonic letter and is not shown, so "&Yes" is recorded as
            // "Yes".
            seen.buttons << button->text().remove(QLatin1Char('&'));
            seen.lowestButton = qMin(seen.lowestButton, button->height());
        }
        for (QAbstractButton *button : box->buttons())
            if (auto *push = qobject_cast<QPushButton *>(button); push && push->isDefault())
                seen.defaultButton = push->text().remove(QLatin1Char('&'));
        // Has to come last: the key closes the box, and everything above reads from it while it is
        // open.
        QTest::keyClick(box, key);
    });
    return open();
}

struct BoxCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::function<QString()> open;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString defaultButton;
    QString onEnter;  // the answer Enter gives
    QString onEscape; // the answer Escape gives
};

// Turns the answer into text, so that boxes with a yes or no and boxes that can only be closed
// share one type of result.
QString yesNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

class MessageBoxLook : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(MessageBoxLook, IsDarkWithFingerSizedButtonsAndKeepsItsKeys)
{
    const BoxCase &c = GetParam();
    // Each key needs a box of its own, because the first one closes it. The box is therefore
    // opened twice per case and its look is checked both times.
    for (const auto &[key, expected] : {std::pair{Qt::Key_Return, c.onEnter}, std::pair{Qt::Key_Escape, c.onEscape}}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Escape");
        SeenBox seen;
        EXPECT_EQ(answerWithKey(c.open, key, seen), expected);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.icon, c.icon);
        // This is the box's entire own style sheet, compared exactly. Colours written into that
        // sheet would break the match, so the dark look is read from the palettes instead.
        EXPECT_EQ(seen.style, QStringLiteral("font:Arail 9pt"));
        EXPECT_GE(seen.lowestButton, kTouchHeight);
        EXPECT_EQ(seen.background, home::ui::palette::kPanel);
        EXPECT_EQ(seen.text, home::ui::palette::kInk);
    }
}

// Enter gives the answer of the default button: "yes" for Confirm, but "no" for ConfirmAction,
// where Cancel is the default and Enter must not start the action. With a single button, both keys
// simply close the box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLook,
    ::testing::Values(
        BoxCase{"Confirm",
                [] { return yesNo(home::ui::confirm(nullptr, QStringLiteral("are you sure to delete?"))); },
                QMessageBox::Warning, {"Yes", "No"}, "Yes", "yes", "no"},
        BoxCase{"WarnWithYes",
                [] {
                    // The call gives no answer to compare, so the text "closed" only shows that it
                    // returned after the key.
                    home::ui::warn(nullptr, QStringLiteral("There must be at least one administration user!"));
                    return QStringLiteral("closed");
                },
                QMessageBox::Warning, {"Yes"}, "Yes", "closed", "closed"},
        BoxCase{"WarnWithOk",
                [] {
                    home::ui::warnOk(nullptr, QStringLiteral("Please set the network carmar login user!"));
                    return QStringLiteral("closed");
                },
                QMessageBox::Warning, {"OK"}, "OK", "closed", "closed"},
        BoxCase{"Inform",
                [] {
                    home::ui::inform(nullptr, QStringLiteral("The device cannot be deleted!"));
                    return QStringLiteral("closed");
                },
                QMessageBox::Information, {"OK"}, "OK", "closed", "closed"},
        BoxCase{"ConfirmAction",
                [] {
                    return yesNo(home::ui::confirmAction(nullptr, QStringLiteral("warning"), QStringLiteral("Backup?"),
                                                         QStringLiteral("Backup"), QStringLiteral("Cancel")));
                },
                QMessageBox::Warning, {"Backup", "Cancel"}, "Cancel", "no", "no"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MessageBoxKeys, TheLetterOfAButtonPressesIt)
{
    // The letters are sent without Alt, so Y and N have to work as plain keys and not only as
    // mnemonics.
    for (const auto &[key, expected] : {std::pair{Qt::Key_Y, true}, std::pair{Qt::Key_N, false}}) {
        SeenBox seen;
        EXPECT_EQ(answerWithKey([] { return yesNo(home::ui::confirm(nullptr, QStringLiteral("delete?"))); }, key,
                                seen),
                  yesNo(expected));
    }
}

// A table made by the skin loader, `rows` rows of 30 pixels in a table of
// `height`, shown.
class SkinTable : public ::testing::Test
{
protected:
    // Writes a skin file with one list, loads it into the window and returns the list with its
    // rows set, after the first layout. The window owns the table. Callers have to check for null.
    QTableWidget *makeTable(int height, int rows)
    {
        folder.writeFile(QStringLiteral("skin/t.xml"),
                         QStringLiteral("<listbox x=10 y=10 width=300 height=%1 name=list />").arg(height).toUtf8());
        window.LoadSkin(QStringLiteral("./skin/t.xml"));
        auto *table = window.findChild<QTableWidget *>(QStringLiteral("list"));
        // ASSERT_NE needs a function that returns void, so the failure is recorded here and the
        // null pointer is returned for the caller to stop on.
        EXPECT_NE(table, nullptr);
        if (!table)
            return nullptr;
        table->setColumnCount(2);
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setDefaultSectionSize(30);
        table->setRowCount(rows);
        window.show();
        QApplication::processEvents();
        return table;
    }

    // Declared before the window, so the folder exists before a skin is loaded and is removed only
    // after the window has gone.
    uitest::ProgramFolder folder;
    MyWidget window{nullptr, QStringLiteral("t")};
};

TEST_F(SkinTable, ShowsAScrollBarOnlyWhenTheRowsDoNotFit)
{
    QTableWidget *fits = makeTable(200, 5);
    ASSERT_NE(fits, nullptr);
    // Gives a scroll bar that might come late the time to appear, so that its absence means
    // something. Five rows take 150 of the 200 pixels and leave room for the header.
    QTest::qWait(50);
    EXPECT_FALSE(fits->verticalScrollBar()->isVisible());
    // Twelve rows need 360 pixels, far more than the table has; the bar has to appear without the
    // table being made again.
    fits->setRowCount(12);
    EXPECT_TRUE(QTest::qWaitFor([fits] { return fits->verticalScrollBar()->isVisible(); }, 2000));
}

TEST_F(SkinTable, HasDarkRowsAndAHeaderThatReadsOnThem)
{
    QTableWidget *table = makeTable(200, 3);
    ASSERT_NE(table, nullptr);
    table->setHorizontalHeaderLabels({QStringLiteral("User name"), QStringLiteral("Status")});
    // Only this cell has an item, and visualItemRect() below needs one to find the row.
    table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("anna")));
    QApplication::processEvents();
    const QImage shot = table->grab().toImage();
    // The item's rectangle is relative to the viewport, but the picture shows the whole table, so
    // it is shifted by the viewport's position, which includes the header's height.
    const QRect row = table->visualItemRect(table->item(1, 0)).translated(table->viewport()->pos());
    // A pixel of the row beside its text, and one of the header.
    EXPECT_LT(shot.pixelColor(row.right() - 2, row.center().y()).lightness(), 60);
    // Four pixels from the first section's right edge and three from the top, to meet the header's
    // background and not its lettering.
    const QColor header = shot.pixelColor(table->horizontalHeader()->sectionSize(0) - 4, 3);
    EXPECT_LT(header.lightness(), 90);
}

struct RowFitCase
{
    const char *name;
    int height;
};

class WholeRows : public ::testing::TestWithParam<RowFitCase>
{
};

// The music window's lists: 88 and 90 pixels for the two short ones, 208 and
// 290 for the long ones; the event log's.
TEST_P(WholeRows, FillTheListWithoutAHalfRowAtTheBottom)
{
    // Asks for rows of about 30 pixels and expects a height near it that divides the visible space
    // almost evenly. With 88 pixels of space, rows of 30 would leave a strip of 28, while rows of
    // 29 leave 1.
    QTableWidget table;
    home::ui::themeItemView(&table);
    table.horizontalHeader()->hide();
    table.setColumnCount(1);
    table.setRowCount(20);
    table.setGeometry(0, 0, 200, GetParam().height);
    home::ui::fitRowHeights(&table, 30);
    table.show();
    QApplication::processEvents();
    const int row = table.rowHeight(0);
    // The viewport is measured, not the table, since the frame takes some of the height.
    const int space = table.viewport()->height();
    // The fitting may move the height by at most a fifth of the 30 pixels asked for, so rows stay
    // usable and alike between lists.
    EXPECT_GE(row, 24);
    EXPECT_LE(row, 36);
    // At most a hairline under the last whole row, never a sliver of the next.
    EXPECT_LE(space % row, 3) << "a row cut at " << space % row << " of " << row << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Lists, WholeRows,
                         ::testing::Values(RowFitCase{"Removable", 90}, RowFitCase{"Server", 88},
                                           RowFitCase{"Playlist", 208}, RowFitCase{"FileManager", 290},
                                           RowFitCase{"EventLog", 282}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FittedColumns, ShowAFiveDigitPortAndAWholeHeadingInANarrowTable)
{
    QTableWidget table(1, 4);
    home::ui::themeItemView(&table);
    table.verticalHeader()->hide();
    table.setGeometry(0, 0, 420, 200);
    table.setHorizontalHeaderLabels({QStringLiteral("Kullanıcı adı"), QStringLiteral("Port"),
                                     QStringLiteral("Device type"), QStringLiteral("Connecting status")});
    // Called before the cells have any contents, as a window may do, so the widths have to follow
    // the items set afterwards.
    home::ui::fitColumnsToContents(&table, {0, 1});
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("192.168.100.100")));
    table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("65535")));
    table.setItem(0, 2, new QTableWidgetItem(QStringLiteral("Wireless transceiver")));
    table.show();
    QApplication::processEvents();
    const QFontMetrics metrics(table.font());
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        // Compared with the width of the bare text plus 4 pixels; a column exactly as wide as its
        // text would still cut it, because a cell has margins.
        EXPECT_GE(table.columnWidth(column), metrics.horizontalAdvance(table.item(0, column)->text()) + 4);
        // The heading needs its room too, and in the first column it may be the heading or the
        // address that decides.
        EXPECT_GE(table.horizontalHeader()->sectionSize(column), table.horizontalHeader()->sectionSizeHint(column));
    }
    // The rest is shared, and nothing scrolls sideways.
    int total = 0;
    for (int column = 0; column < 4; ++column)
        total += table.columnWidth(column);
    EXPECT_LE(total, table.viewport()->width());
    // The fitted columns must not squeeze out the others: the last one keeps more than 40 pixels.
    EXPECT_GT(table.columnWidth(3), 40);
}

// A fitted column is as wide as the toolkit measures its widest shown cell,
// however many cells say the same.
struct WidestCellCase
{
    const char *name;
    QStringList cells;
    // Row numbers count from 0, and -1 means that no row is treated this way.
    int largerFontRow = -1; // a cell shown in a larger font
    int hiddenRow = -1;
};

class FittedColumnWidth : public ::testing::TestWithParam<WidestCellCase>
{
};

TEST_P(FittedColumnWidth, IsTheToolkitsWidthOfItsWidestCell)
{
    const WidestCellCase &c = GetParam();
    QTableWidget table(static_cast<int>(c.cells.size()), 2);
    home::ui::themeItemView(&table);
    table.verticalHeader()->hide();
    table.setGeometry(0, 0, 420, 300);
    table.setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("State")});
    // Only column 0 is fitted, again before it is filled.
    home::ui::fitColumnsToContents(&table, {0});
    for (int row = 0; row < c.cells.size(); ++row) {
        auto *cell = new QTableWidgetItem(c.cells.at(row));
        if (row == c.largerFontRow) {
            QFont font = table.font();
            // Twice the size makes this cell the widest although its text is the same as in other
            // rows, so equal texts cannot be taken to have equal widths.
            font.setPointSize(font.pointSize() * 2);
            cell->setFont(font);
        }
        table.setItem(row, 0, cell);
    }
    if (c.hiddenRow >= 0)
        table.setRowHidden(c.hiddenRow, true);
    table.show();
    QApplication::processEvents();
    // QTableView makes sizeHintForColumn() protected while its base class has it public. The call
    // through the base reference is virtual and still gives the table's own measurement.
    const int measured = static_cast<QAbstractItemView &>(table).sizeHintForColumn(0);
    // The heading counts as well: the column takes the wider of its contents and its heading.
    EXPECT_EQ(table.columnWidth(0), std::max(measured, table.horizontalHeader()->sectionSizeHint(0)));
    // Makes sure that the measurement itself is sensible, since the comparison above would also
    // hold if both sides were far too small.
    EXPECT_GT(measured, QFontMetrics(table.font()).horizontalAdvance(QStringLiteral("4001")));
}

// Sixty rows with only two different texts: "80" where the row number divides by 3, which is 20
// rows, and "4001" in the other 40.
const QStringList kManyPorts = [] {
    QStringList ports;
    for (int i = 0; i < 60; ++i)
        ports << (i % 3 ? QStringLiteral("4001") : QStringLiteral("80"));
    return ports;
}();

// In the first case the widest text stands once, in the last row. Row 7 holds "4001", as 7 does
// not divide by 3, so only its font sets it apart. In the third case row 60 is the long text added
// after rows 0 to 59, and being hidden it must not widen the column.
INSTANTIATE_TEST_SUITE_P(
    Columns, FittedColumnWidth,
    ::testing::Values(WidestCellCase{"ManyOfTheSame", kManyPorts + QStringList{QStringLiteral("65535")}},
                      WidestCellCase{"TheSameTextInALargerFont", kManyPorts, 7},
                      WidestCellCase{"AHiddenRowLeftOut", kManyPorts + QStringList{QStringLiteral("655356553565535")}, -1,
                                     60}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ThemedComboBox, DropDownRowsAreAFingerTall)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Wireless transceiver"), QStringLiteral("GSM server"), QStringLiteral("IP camera")});
    home::ui::themeComboBox(&combo);
    combo.setGeometry(0, 0, 200, 36);
    combo.show();
    // The rows are laid out for the open list, so it has to be shown before they are measured.
    combo.showPopup();
    QApplication::processEvents();
    const QRect row = combo.view()->visualRect(combo.model()->index(1, 0));
    EXPECT_GE(row.height(), kTouchHeight);
    combo.hidePopup();
}

TEST(ThemedComboBox, ItsWidestItemShowsWholeInTheField)
{
    QComboBox combo;
    home::ui::themeComboBox(&combo);
    QFont font = combo.font();
    font.setPointSize(14);
    font.setBold(true);
    combo.setFont(font);
    combo.addItems({QStringLiteral("Wireless transceiver"), QStringLiteral("GSM server")});
    combo.setGeometry(0, 0, 170, 36);
    combo.show();
    QApplication::processEvents();
    // For the width of 170 this leaves 128 pixels for the text.
    const int room = combo.width() - 42; // frame, paddings and the drop-down mark
    // The font read back after showing is the fitted one, smaller than the 14 points set above.
    EXPECT_LT(combo.font().pointSize(), 14);
    EXPECT_LE(QFontMetrics(combo.font()).horizontalAdvance(combo.itemText(0)), room);

    // A wider field gives the window's size back; a new window font is the
    // largest again.
    combo.resize(400, 36);
    // Lets the resize be handled, after which the fitting has had its chance to run again.
    QApplication::processEvents();
    EXPECT_EQ(combo.font().pointSize(), 14);
    font.setPointSize(11);
    // A later setFont() replaces the remembered size: the field is wide enough for 14 points, yet
    // has to stay at 11.
    combo.setFont(font);
    QApplication::processEvents();
    EXPECT_EQ(combo.font().pointSize(), 11);
}

// The field's font after a window set `bold` on it and then, as windows do,
// read it back and changed its weight; and after the fitting.
struct FieldFontCase
{
    const char *name;
    int width;
    bool shrinks;
};

class ThemedComboFont : public ::testing::TestWithParam<FieldFontCase>
{
};

// The fitting changes the same font that the window sets, so the two must be kept apart: what the
// window reads back before the field is shown is its own size, and a change of weight must not
// lose that size.
TEST_P(ThemedComboFont, KeepsWhatTheWindowSetAndReachesItsList)
{
    const FieldFontCase &c = GetParam();
    QComboBox combo;
    home::ui::themeComboBox(&combo);
    combo.addItems({QStringLiteral("Wireless transceiver"), QStringLiteral("GSM server")});
    combo.setGeometry(0, 0, c.width, 36);
    QFont bold = combo.font();
    bold.setPointSize(14);
    bold.setBold(true);
    combo.setFont(bold);
    // Read before the field is shown. If the narrow field already gave a shrunken size here,
    // setting it back would make that the largest size for good.
    QFont plain = combo.font();
    EXPECT_EQ(plain.pointSize(), 14) << "the window reads back the font it set";
    plain.setBold(false);
    combo.setFont(plain);
    combo.show();
    QApplication::processEvents();

    EXPECT_FALSE(combo.font().bold());
    // Both sides are true or false: the narrow field has to shrink and the wide one has to keep
    // its 14 points.
    EXPECT_EQ(combo.font().pointSize() < 14, c.shrinks);
    // The drop-down list's window takes the field's font, and its rows are
    // a finger tall.
    EXPECT_EQ(combo.view()->window()->font(), combo.font());
    combo.showPopup();
    QApplication::processEvents();
    const QRect row = combo.view()->visualRect(combo.model()->index(0, 0));
    EXPECT_GE(row.height(), kTouchHeight);
    combo.hidePopup();
}

// Both widths hold the same items, so only the room differs: 400 pixels fit the longer text at 14
// points and 150 do not.
INSTANTIATE_TEST_SUITE_P(Fields, ThemedComboFont,
                         ::testing::Values(FieldFontCase{"Wide", 400, false}, FieldFontCase{"Narrow", 150, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ThemedComboBox, FieldsOfTheSameCountFitTheirOwnItems)
{
    // Fitted one after the other, as two windows opened in turn: the
    // second has as many items, but a longer one.
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    // Builds a new field for each list and returns its size after fitting. The field is destroyed
    // on return, so anything carried over between calls would have to be kept outside it.
    const auto fitted = [&font](const QStringList &items) {
        QComboBox combo;
        home::ui::themeComboBox(&combo);
        combo.addItems(items);
        combo.setGeometry(0, 0, 170, 36);
        combo.setFont(font);
        combo.show();
        QApplication::processEvents();
        return combo.font().pointSize();
    };
    // The lists have the same count and the same first item, so a size remembered by those alone
    // would be wrong for the second. The third call repeats the first, to show that the shrunken
    // size does not stick either.
    EXPECT_EQ(fitted({QStringLiteral("GSM"), QStringLiteral("IP camera")}), 14);
    EXPECT_LT(fitted({QStringLiteral("GSM"), QStringLiteral("Wireless transceiver")}), 14);
    EXPECT_EQ(fitted({QStringLiteral("GSM"), QStringLiteral("IP camera")}), 14);
}

TEST(FittedHeadings, ShowWholeUnderTheApplicationsStyleSheet)
{
    // The program's own sheet is in force when its tables are made.
    qApp->setStyleSheet(QStringLiteral("QTableView {selection-background-color: #7777ff}"));
    {
        // The inner block destroys the table before the application's sheet is taken away again.
        QTableWidget table(3, 4);
        table.setGeometry(0, 0, 420, 200);
        home::ui::themeItemView(&table);
        QFont font = table.font();
        font.setPointSize(12);
        font.setBold(true);
        table.horizontalHeader()->setFont(font);
        table.setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("Port"),
                                         QStringLiteral("Device type"), QStringLiteral("Connection state")});
        // Shares the width evenly, roughly 105 pixels for each of the four sections, too little
        // for the longest heading at 12 points bold.
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table.show();
        QApplication::processEvents();
        QApplication::processEvents();

        // The fitted size is read from the header's own style sheet, where the fitting writes it;
        // the header's font was only what the test asked for.
        const QString sheet = table.horizontalHeader()->styleSheet();
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("font-size:(\\d+)pt")).match(sheet);
        ASSERT_TRUE(size.hasMatch()) << sheet.toStdString();
        // Takes the family and weight that were set and only the size from the sheet, to measure
        // the heading as it is drawn.
        QFont shown = font;
        shown.setPointSize(size.captured(1).toInt());
        EXPECT_LT(shown.pointSize(), 12);
        // The longest heading is the one in section 3, and 8 pixels of that section are kept for
        // its margins.
        EXPECT_LE(QFontMetrics(shown).horizontalAdvance(QStringLiteral("Connection state")),
                  table.horizontalHeader()->sectionSize(3) - 8);
    }
    // The sheet applies to the whole application, so it is cleared for the tests that follow.
    qApp->setStyleSheet(QString());
}

// ---- colours in style sheets --------------------------------------------------------

struct SheetColourCase
{
    const char *name;
    QColor colour;
    const char *colourText;
    const char *textSheet;
};

class SheetColours : public ::testing::TestWithParam<SheetColourCase>
{
};

// Style sheets compare as plain text here, so the exact spelling matters, down to the closing
// semicolon of the text sheet.
TEST_P(SheetColours, AreWrittenAsSixLowerCaseDigits)
{
    const SheetColourCase &c = GetParam();
    EXPECT_EQ(home::ui::palette::sheetColour(c.colour), QLatin1String(c.colourText));
    EXPECT_EQ(home::ui::palette::textSheet(c.colour), QLatin1String(c.textSheet));
}

// Components below 16 need a leading zero: 1, 2, 3 must become "#010203", as "#123" would mean
// another colour. The last case has an alpha of 0x80, which is dropped without changing the other
// digits.
INSTANTIATE_TEST_SUITE_P(
    Colours, SheetColours,
    ::testing::Values(SheetColourCase{"White", QColor(Qt::white), "#ffffff", "color:#ffffff;"},
                      SheetColourCase{"SmallComponentsKeepTheirZeros", QColor(1, 2, 3), "#010203", "color:#010203;"},
                      SheetColourCase{"LettersInLowerCase", QColor(0x4c, 0xa4, 0xff), "#4ca4ff", "color:#4ca4ff;"},
                      SheetColourCase{"AlphaIsLeftOut", QColor(0xe0, 0xe0, 0xe0, 0x80), "#e0e0e0", "color:#e0e0e0;"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
