/*
 * Builds twelve rows of name label, position label and on/off toggle boxes on a window, fills them
 * from row contents, and turns box clicks into state changes. The constructor creates the controls
 * under names built from the row index; a click later comes back as such a name, which
 * parseBoxName resolves to a row and a side. showRow must have run for a row before its clicks
 * mean anything, because it sets the enabled flag that click checks. The grid keeps no states
 * itself: click updates the two pictures and returns the change for the caller to store.
 */
#include "StateRowGrid.h"

#include "CodeButtons.h"
#include "Fonts.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "Pictures.h"

#include <QLabel>

namespace home::ui {

namespace {

constexpr int kNameWidth = 80;
constexpr int kPositionWidth = 150;
constexpr int kLabelHeight = 40;
constexpr int kBoxSide = 35;

constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kDisabled = 3;


QLabel *makeLabel(MyWidget *window, const QString &name, const QRect &geometry, const StateRowLayout &layout)
{
    auto *label = new QLabel(window);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(layout.labelFont);
    label->setStyleSheet(layout.labelStyle);
    return label;
}

MyPushButton *makeBox(MyWidget *window, const QString &name, int left, int top)
{
    MyPushButton *box = makeCommandButton(window, name, QRect(left, top, kBoxSide, kBoxSide),
                                          picture(QStringLiteral("checkno.png")), picture(QStringLiteral("checkok.png")));
    box->SetImage(kDisabled, picture(QStringLiteral("checknull.png")));
    box->SetMode(MyPushButton::ToggleMode);
    return box;
}

// The label's text, in a smaller size when the translated text would not fit
// (a long room and device name, one above the other).
void setFittingText(QLabel *label, const QFont &font, const QString &text)
{
    // Fitting starts from the font passed in, not the label's current one, so a short text shown
    // after a long one returns to full size.
    label->setFont(Fonts::fittingBox(font, text, label->size()));
    label->setText(text);
}

} // namespace

StateRowGrid::StateRowGrid(MyWidget *window, const StateRowLayout &layout)
    : m_window(window)
    , m_labelFont(layout.labelFont)
    , m_nameFont(layout.labelFont)
{
    // Each pass starts from the previous result, so a reduction made for one sample carries over
    // to the next. Without samples the label font stays.
    for (const QString &sample : layout.nameSamples)
        m_nameFont = Fonts::fittingBox(m_nameFont, sample, QSize(kNameWidth, kLabelHeight));
    for (int r = 0; r < kRows; ++r) {
        // Rows run down the first column, then the second. With the default layout, row 7 is in
        // column 1 at left 45 + 377 = 422 and top 123 + 42 = 165; its on box is at 422 + 90 + 160
        // = 672.
        const int column = r / kRowsPerColumn;
        const int left = layout.firstColumnLeft + column * layout.columnStep;
        const int top = layout.top + (r % kRowsPerColumn) * layout.rowStep;
        const int positionLeft = left + layout.positionOffset;
        const int onLeft = positionLeft + layout.onBoxOffset.at(column);
        Controls &row = m_rows.at(r);
        row.name = makeLabel(window, QStringLiteral("name%1").arg(r), QRect(left, top, kNameWidth, kLabelHeight), layout);
        row.position = makeLabel(window, QStringLiteral("pos%1").arg(r),
                                 QRect(positionLeft, top, kPositionWidth, kLabelHeight), layout);
        row.on = makeBox(window, QStringLiteral("1%1").arg(r), onLeft, top);
        row.off = makeBox(window, QStringLiteral("0%1").arg(r), onLeft + layout.offBoxOffset, top);
    }
}

void StateRowGrid::showRow(int row, const Row &content)
{
    if (row < 0 || row >= kRows)
        return;
    const Controls &c = m_rows.at(row);
    setFittingText(c.name, m_nameFont, content.name);
    setFittingText(c.position, m_labelFont, content.position);
    for (MyPushButton *box : {c.on, c.off}) {
        box->SetEnable(content.settable); // picture 0 or 3
        setFollowsClicks(box, m_window, content.settable);
    }
    // Choosing a checked or unchecked picture here would replace the disabled look just set.
    if (!content.settable)
        return;
    c.on->SetImageIndex(content.state == DeviceState::On ? kChecked : kUnchecked);
    c.off->SetImageIndex(content.state == DeviceState::Off ? kChecked : kUnchecked);
}

std::optional<StateRowGrid::BoxName> StateRowGrid::parseBoxName(const QString &name)
{
    if (name.size() < 2 || (name.front() != QLatin1Char('1') && name.front() != QLatin1Char('0')))
        return std::nullopt;
    const QStringView digits = QStringView(name).mid(1);
    // Only the names the grid gives: no sign, no leading zero before a second digit.
    if (digits.size() > 2 || (digits.size() == 2 && digits.front() == QLatin1Char('0')))
        return std::nullopt;
    bool ok = false;
    const int row = digits.toInt(&ok);
    // toInt accepts a sign, so the isDigit test is what rejects "1+5". "111" gives the on box of
    // row 11, while "112" fails the range check.
    if (!ok || row < 0 || row >= kRows || !digits.front().isDigit())
        return std::nullopt;
    return BoxName{row, name.front() == QLatin1Char('1')};
}

std::optional<StateRowGrid::Change> StateRowGrid::click(const QString &name, int value)
{
    const std::optional<BoxName> box = parseBoxName(name);
    if (!box)
        return std::nullopt;
    const Controls &c = m_rows.at(box->row);
    MyPushButton *clicked = box->on ? c.on : c.off;
    MyPushButton *partner = box->on ? c.off : c.on;
    if (!clicked->IsEnable())
        return std::nullopt;
    // The box emitted its new state: checked now means it was unchecked.
    const bool checked = value != 0;
    // The partner is cleared even when the clicked box was itself unchecked, so a click never
    // leaves both boxes checked.
    partner->SetImageIndex(kUnchecked);
    clicked->SetImageIndex(checked ? kChecked : kUnchecked);
    // For "03", value 1 yields row 3 with Off, and value 0 yields row 3 with Cleared.
    const DeviceState state = checked ? (box->on ? DeviceState::On : DeviceState::Off) : DeviceState::Cleared;
    return Change{box->row, state};
}

} // namespace home::ui
