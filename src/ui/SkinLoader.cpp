/*
 * Cuts a skin file into lines, has each one parsed, and turns the result into a child widget, a
 * new window geometry or an entry in the window's background list. The builders parent each widget
 * to the window, which then owns it, and place it through rectangles with bounded edges. Buttons,
 * check boxes, combo boxes and tables also report to the window's slots. Backgrounds are kept by
 * picture name only, and their files are read when drawSkinBackgrounds runs.
 */
#include "SkinLoader.h"

#include "CaseInsensitivePath.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "Pictures.h"
#include "ThemedControls.h"
#include "text/WireCodec.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

#include <algorithm>

namespace home::ui {

namespace {

// Skins may hold any number; the toolkit's own limit on widget sizes bounds
// the coordinates too, so its geometry arithmetic cannot overflow.
int boundedCoordinate(qint64 value)
{
    // Clamping has to come before the narrowing to int: 3000000000 becomes 16777215 here, where a
    // plain cast would turn it negative.
    return int(std::clamp<qint64>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The edges are inclusive, as in QRect's two-corner constructor: left 10 and right 109 make a
// width of 100. Each edge is clamped by itself, so an oversized rectangle is cut off, not shifted.
QRect boundedRect(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return QRect(QPoint(boundedCoordinate(left), boundedCoordinate(top)),
                 QPoint(boundedCoordinate(right), boundedCoordinate(bottom)));
}

// Edges left at their default of -1 pass through unchanged and give an empty or negative size:
// left 10 with right -1 is -10 wide.
QRect rectOf(const SkinEdges &edges)
{
    return boundedRect(edges.left, edges.top, edges.right, edges.bottom);
}

void connectButton(MyWidget *window, MyPushButton *button)
{
    // The button shows the picture for its value before the window's handler
    // runs, so the handler may read it.
    QObject::connect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
    // Slots of one signal run in the order they were connected, so this connection must stay after
    // the one to SetImageIndex.
    QObject::connect(button, &MyPushButton::excute, window, &MyWidget::ExcuteCommand);
}

QWidget *createButton(MyWidget *window, const SkinElement &element)
{
    auto *button = new MyPushButton(element.titleText, window);
    // The second picture is used only together with the first; a line that gives expImg alone
    // leaves the button without pictures.
    if (!element.expImg1.isEmpty()) {
        button->SetImage(0, picture(element.expImg1));
        if (!element.expImg.isEmpty())
            button->SetImage(1, picture(element.expImg));
    }
    // One number carries three settings: by the rules of ButtonStyle, 2002 means a toggle, without
    // sound, that repeats.
    const ButtonStyle style = buttonStyle(element.style);
    if (style.toggle)
        button->SetMode(MyPushButton::ToggleMode);
    if (!style.sound)
        button->SetSound(false);
    if (style.autoRepeat)
        button->SetAutoRepeat(true);
    // Connected before the window's slot further down, for the same reason as in connectButton.
    QObject::connect(button, &MyPushButton::excute, button, &MyPushButton::SetImageIndex);
    // Without a height the button keeps its size (from its first picture, or
    // the toolkit's default) and only moves.
    const QRect place = element.hasHeight
        ? rectOf(element.edges)
        : boundedRect(element.edges.left, element.edges.top,
                      qint64(element.edges.left) + button->width() - 1,
                      qint64(element.edges.top) + button->height() - 1);
    // The pictures must be set before the width and height are read for this. A button 80 wide at
    // left 10 gets the right edge 10 + 80 - 1 = 89.
    button->setGeometry(place);
    if (!element.name.isEmpty())
        button->setObjectName(element.name);
    QObject::connect(button, &MyPushButton::excute, window, &MyWidget::ExcuteCommand);
    return button;
}

QWidget *createCheckBox(MyWidget *window, const SkinElement &element)
{
    auto *box = new MyPushButton(QString(), window);
    if (!element.name.isEmpty())
        box->setObjectName(element.name);
    box->SetMode(MyPushButton::ToggleMode);
    box->SetImage(0, picture(QStringLiteral("0.png")));
    box->SetImage(1, picture(QStringLiteral("1.png")));
    // Without a height the box is 30 by 30, because the edges are inclusive: left 10 gives right
    // 39. A width given without a height is not used.
    box->setGeometry(element.hasHeight ? rectOf(element.edges)
                                       : boundedRect(element.edges.left, element.edges.top,
                                                     qint64(element.edges.left) + 29,
                                                     qint64(element.edges.top) + 29));
    connectButton(window, box);
    return box;
}

QWidget *createComboBox(MyWidget *window, const SkinElement &element)
{
    auto *combo = new QComboBox(window);
    if (!element.name.isEmpty())
        combo->setObjectName(element.name);
    // A skin that styles its list has the last word; the others take the
    // program's look.
    if (!element.styleSheet.isEmpty())
        combo->setStyleSheet(element.styleSheet);
    else
        themeComboBox(combo);
    combo->setGeometry(rectOf(element.edges));
    // This signal also fires when code changes the index, for instance when the first item is
    // added to the empty box, so the window's slot must expect calls that no user made.
    QObject::connect(combo, &QComboBox::currentIndexChanged, window,
                     &MyWidget::ExcuteComboxChange);
    return combo;
}

QWidget *createEdit(MyWidget *window, const SkinElement &element)
{
    auto *edit = new QLineEdit(window);
    edit->setFont(Fonts::buttonAtAppSize());
    edit->setGeometry(rectOf(element.edges));
    if (!element.name.isEmpty())
        edit->setObjectName(element.name);
    // Style is read differently here than for buttons: exactly 1 hides the typed text, and every
    // other value leaves it readable.
    if (element.style == 1)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget *createListBox(MyWidget *window, const SkinElement &element)
{
    auto *table = new QTableWidget(window);
    table->setGeometry(rectOf(element.edges));
    if (!element.name.isEmpty())
        table->setObjectName(element.name);
    // A table that rowList later finds by its object name keeps this connection and gets no second
    // one there.
    QObject::connect(table, &QTableWidget::cellClicked, window, &MyWidget::ExcuteCellClicked);
    table->verticalHeader()->hide();
    themeItemView(table);
    return table;
}

QWidget *createStaticBox(MyWidget *window, const SkinElement &element)
{
    auto *label = new QLabel(window);
    label->setGeometry(rectOf(element.edges));
    if (!element.name.isEmpty())
        label->setObjectName(element.name);
    if (!element.titleText.isEmpty())
        label->setText(element.titleText);
    if (!element.styleSheet.isEmpty())
        label->setStyleSheet(element.styleSheet);
    return label;
}

// The picture of a background, read again whenever the file changed.
QPixmap backgroundPicture(const QString &name)
{
    // Called on every paint, which stays cheap because readPicture shares the decoded picture
    // while the file is unchanged.
    return readPicture(picture(name));
}

} // namespace

// Kinds that make no widget leave `created` null, so the final step passes over them.
void createSkinElement(MyWidget *window, const SkinElement &element)
{
    QWidget *created = nullptr;
    switch (element.kind) {
    case SkinKind::Background:
        // The edges are stored as parsed. Bounding them, and replacing a missing width by the
        // picture's, waits until the background is drawn.
        window->backgrounds().append({element.backImage, element.edges.left, element.edges.top,
                                      element.edges.right, element.edges.bottom});
        break;
    case SkinKind::Button:
        created = createButton(window, element);
        break;
    case SkinKind::CheckBox:
        created = createCheckBox(window, element);
        break;
    case SkinKind::ComboBox:
        created = createComboBox(window, element);
        break;
    case SkinKind::Edit:
        created = createEdit(window, element);
        break;
    case SkinKind::ListBox:
        created = createListBox(window, element);
        break;
    case SkinKind::StaticBox:
        created = createStaticBox(window, element);
        break;
    case SkinKind::Window:
        window->setGeometry(rectOf(element.edges));
        break;
    case SkinKind::Other:
        break;
    }
    // Children added to a window already on screen must be shown explicitly.
    if (created && window->isVisible())
        created->show();
}

// Nothing already on the window is removed, so loading a second skin adds its elements to those of
// the first.
void loadSkinFile(MyWidget *window, const QString &path)
{
    QFile file(existingPathIgnoringCase(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Read whole and cut into lines here: a read per line costs more than
    // the parsing of the line.
    const QByteArray contents = file.readAll();
    // For "a\nb" the lines start at 0 and 2; the second finds no newline, ends at 3 and moves
    // start to 4, which stops the loop. A newline at the very end adds no empty line.
    for (qsizetype start = 0; start < contents.size();) {
        qsizetype end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        // This is a view into `contents`, not a copy, so `contents` must stay alive and unchanged
        // while the line is in use.
        QByteArrayView bytes(contents.constData() + start, end - start);
        start = end + 1;
        while (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = WireCodec::decode(bytes.data(), int(bytes.size()));
        // Elements are created in file order, and a new child widget lies above its older
        // siblings, so later lines cover earlier ones where they overlap.
        if (const std::optional<SkinElement> element = parseSkinLine(line))
            createSkinElement(window, *element);
    }
}

void drawSkinBackgrounds(QPainter &painter, QList<SkinBackground> &backgrounds)
{
    // Taken by reference because a size found below is written back to the window's list.
    for (SkinBackground &background : backgrounds) {
        const QPixmap picture = backgroundPicture(background.image);
        // The width is worked out in 64 bits, since the stored edges are unbounded and their
        // difference may not fit an int.
        if (qint64(background.right) - background.left + 1 <= 0) {
            // With left 10 and a picture 200 wide, right becomes 209, and later paints skip this
            // block. A null picture has width 0, so right becomes 9, the width stays 0, and the
            // next paint tries again.
            background.right = boundedCoordinate(qint64(background.left) + picture.width() - 1);
            background.bottom = boundedCoordinate(qint64(background.top) + picture.height() - 1);
        }
        if (picture.isNull())
            continue;
        const QRect target = boundedRect(background.left, background.top, background.right,
                                         background.bottom);
        // A background with a width but no height keeps bottom at -1; from top 0 downwards that
        // makes an invalid rectangle, and nothing is drawn.
        if (target.isValid())
            painter.drawPixmap(target, picture);
    }
}

} // namespace home::ui
