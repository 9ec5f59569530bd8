#include "ThemedControls.h"

#include "Palette.h"
#include "Fonts.h"
#include "Pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

namespace home::ui {

namespace {

QString hex(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

// Fills the colour names of the palette into a style sheet: {panel},
// {well}, ... stand for the colours of the same role.
QString withColours(QString sheet)
{
    using namespace palette;
    const struct {
        const char *name;
        const QColor &colour;
    } colours[] = {
        {"{panel}", kPanel},          {"{panelborder}", kPanelBorder}, {"{well}", kWell},
        {"{wellalt}", kWellAlternate}, {"{plate}", kPlate},             {"{plateborder}", kPlateBorder},
        {"{pressed}", kPlatePressed}, {"{accent}", kAccent},           {"{ink}", kInk},
        {"{inksoft}", kInkSoft},       {"{inkdisabled}", kInkDisabled}, {"{onaccent}", kInkOnAccent},
    };
    for (const auto &c : colours)
        sheet.replace(QLatin1String(c.name), hex(c.colour));
    return sheet;
}

// Scroll bars: a slim dark track with a rounded handle and no arrows.
const char kScrollBars[] =
    "QScrollBar:vertical{background:{well};width:14px;margin:0;border:0;}"
    "QScrollBar:horizontal{background:{well};height:14px;margin:0;border:0;}"
    "QScrollBar::handle:vertical{background:{plateborder};border-radius:5px;min-height:32px;margin:2px;}"
    "QScrollBar::handle:horizontal{background:{plateborder};border-radius:5px;min-width:32px;margin:2px;}"
    "QScrollBar::handle:pressed{background:{accent};}"
    "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:0;}"
    "QScrollBar::add-page,QScrollBar::sub-page{background:none;}";

const char kItemView[] =
    "QAbstractItemView{background-color:{well};alternate-background-color:{wellalt};color:{ink};"
    "gridline-color:{panelborder};border:1px solid {panelborder};"
    "selection-background-color:{accent};selection-color:{onaccent};outline:0;}"
    "QAbstractItemView::item:selected{background-color:{accent};color:{onaccent};}"
    "QAbstractItemView::item:focus{border:0;outline:none;}"
    "QAbstractItemView:disabled{color:{inkdisabled};}"
    "QHeaderView{background-color:{plate};border:0;}"
    "QHeaderView::section{background-color:{plate};color:{ink};font-weight:bold;padding:2px 4px;border:0;"
    "border-right:1px solid {panelborder};border-bottom:1px solid {plateborder};}"
    "QTableCornerButton::section{background-color:{plate};border:0;}";

const char kComboBox[] =
    "QComboBox{background-color:{well};color:{ink};border:1px solid {plateborder};border-radius:6px;"
    "padding:1px 6px 1px 8px;}"
    "QComboBox:disabled{color:{inkdisabled};border-color:{panelborder};}"
    "QComboBox:on{border-color:{accent};}"
    "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:center right;width:26px;border:0;}"
    "QComboBox::down-arrow{image:url(%2);width:14px;height:14px;}"
    "QComboBox QAbstractItemView{background-color:{well};color:{ink};border:1px solid {plateborder};"
    "selection-background-color:{accent};selection-color:{onaccent};outline:0;}"
    "QComboBox QAbstractItemView::item{min-height:%1px;padding:0 8px;}"
    "QComboBox QAbstractItemView::item:selected{background-color:{accent};color:{onaccent};}";

const char kDialogButton[] =
    "QPushButton{background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #223a5e,stop:1 #162945);"
    "color:{ink};border:1px solid {plateborder};border-radius:8px;padding:4px 14px;font-weight:bold;}"
    "QPushButton:default{border:2px solid {accent};}"
    "QPushButton:pressed{background-color:{pressed};color:{ink};}"
    "QPushButton:disabled{color:{inkdisabled};border-color:{panelborder};}";

} // namespace

namespace {

// What the field's frame, paddings and drop-down mark take of its width.
constexpr int kComboChrome = 2 + 8 + 6 + 26;
// Below this a field's text is no longer read at arm's length; a longer item
// is cut rather than shrunk further.
constexpr int kComboReadablePointSize = 8;

// What keeps a control fitted as it changes: the fitting is done once the
// event loop is back, however many changes came meanwhile (a list filled
// item by item, a layout that resizes several times), after the control
// handled them itself. The subclass names the control's events that call
// for it; `watchedEvent` sees every event of the control first and may keep
// it from the control.
class Refit : public QObject
{
public:
    Refit(QWidget *control, const char *name, std::initializer_list<QEvent::Type> triggers)
        : QObject(control)
        , m_control(control)
        , m_triggers(triggers)
    {
        setObjectName(QLatin1String(name));
        control->installEventFilter(this);
    }

    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_scheduled = false;
                fit();
            },
            Qt::QueuedConnection);
    }

    virtual void fit() = 0;

protected:
    // True when the event has been dealt with here and goes no further.
    virtual bool watchedEvent(QEvent *) { return false; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control) {
            if (watchedEvent(event))
                return true;
            if (std::find(m_triggers.begin(), m_triggers.end(), event->type()) != m_triggers.end())
                schedule();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_control;
    std::vector<QEvent::Type> m_triggers;
    bool m_scheduled = false;
};

// The one fitter of kind T a control has, made on first use.
template<class T, class Control, class... Args>
T *fitterOf(Control *control, Args &&...args)
{
    if (QObject *found = control->template findChild<QObject *>(QLatin1String(T::Name), Qt::FindDirectChildrenOnly))
        return static_cast<T *>(found);
    return new T(control, std::forward<Args>(args)...);
}

// The point size a drop-down field's items were last fitted at, for fields
// of the same items, room and font: a window opened again fits its fields
// without measuring each of their items anew. The newest comes first.
struct FittedItems
{
    QStringList items;
    QFont wanted;
    int room = 0;
    int pointSize = 0;
};
constexpr std::size_t kFittedItemsKept = 16;

std::deque<FittedItems> &fittedItems()
{
    static std::deque<FittedItems> kept;
    return kept;
}

// The point size at which the widest of `items` shows whole in `room`
// pixels: `wanted`'s own when they fit, smaller (to no less than the
// readable size) when they do not.
int fittingPointSize(const QStringList &items, const QFont &wanted, int room)
{
    std::deque<FittedItems> &kept = fittedItems();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->room == room && it->wanted == wanted && it->items == items) {
            const int size = it->pointSize;
            if (it != kept.begin())
                std::rotate(kept.begin(), it, std::next(it));
            return size;
        }
    }
    QString widest;
    int widestAdvance = -1;
    const QFontMetrics metrics(wanted);
    for (const QString &item : items) {
        if (const int advance = metrics.horizontalAdvance(item); advance > widestAdvance) {
            widest = item;
            widestAdvance = advance;
        }
    }
    int size = Fonts::fittingWidth(wanted, widest, room).pointSize();
    if (size < kComboReadablePointSize && wanted.pointSize() >= kComboReadablePointSize)
        size = kComboReadablePointSize;
    kept.push_front({items, wanted, room, size});
    if (kept.size() > kFittedItemsKept)
        kept.pop_back();
    return size;
}

// Keeps a drop-down field's font small enough for its widest item to show
// whole in the field: the window's font is the largest it takes, and it
// follows the items, the field's width and the window's font as they change.
class ComboFit : public Refit
{
public:
    static constexpr char Name[] = "combofit";

    explicit ComboFit(QComboBox *combo)
        : Refit(combo, Name, {QEvent::Resize, QEvent::Show})
        , m_combo(combo)
        , m_wanted(combo->font())
    {
        // A list filled item by item is measured once, when the filling is done.
        QAbstractItemModel *items = combo->model();
        connect(items, &QAbstractItemModel::rowsInserted, this, &ComboFit::schedule);
        connect(items, &QAbstractItemModel::rowsRemoved, this, &ComboFit::schedule);
        connect(items, &QAbstractItemModel::dataChanged, this, &ComboFit::remeasure);
        connect(items, &QAbstractItemModel::modelReset, this, &ComboFit::remeasure);
    }

    // The items' texts changed: measured anew even at the same count.
    void remeasure()
    {
        m_measured = {};
        schedule();
    }

    void fit() override
    {
        if (m_fitting)
            return;
        // The same items, width and font fit as they did.
        const Measure now{m_combo->count(), m_combo->width(), m_wanted};
        if (now != m_measured) {
            QStringList items;
            items.reserve(m_combo->count());
            for (int i = 0; i < m_combo->count(); ++i)
                items << m_combo->itemText(i);
            m_pointSize = fittingPointSize(items, m_wanted, m_combo->width() - kComboChrome);
            m_measured = now;
        }
        QFont font = m_wanted;
        font.setPointSize(m_pointSize);
        m_fitting = true;
        if (font != m_combo->font())
            m_combo->setFont(font);
        if (m_fontChangeHeld) {
            QEvent change(QEvent::FontChange);
            QCoreApplication::sendEvent(m_combo, &change);
        }
        m_fitting = false;
    }

protected:
    bool watchedEvent(QEvent *event) override
    {
        if (event->type() != QEvent::FontChange)
            return false;
        if (m_fitting) {
            m_fontChangeHeld = false;
            return false;
        }
        // A font from the window. The field lays every item of its list out
        // again at each change of its font, which for a long list costs more
        // than all the rest of it: once it holds items, the change is held
        // back until the fitting, after the window has set what it sets, and
        // the field then takes the font it keeps, once.
        m_wanted = m_combo->font();
        schedule();
        if (m_combo->count() == 0)
            return false;
        m_fontChangeHeld = true;
        return true;
    }

private:
    struct Measure
    {
        int count = -1;
        int width = -1;
        QFont font;
        bool operator==(const Measure &) const = default;
    };

    QComboBox *m_combo;
    QFont m_wanted;
    Measure m_measured;
    int m_pointSize = 0;
    bool m_fitting = false;
    bool m_fontChangeHeld = false;
};

// Keeps a table's headings whole: the header's font shrinks until every
// heading fits its column, as the columns, the headings and the language
// change. The header's own font is the largest it takes.
class HeaderFit : public Refit
{
public:
    static constexpr char Name[] = "headerfit";
    // The section's paddings and border lines, and a little air.
    static constexpr int kSectionChrome = 4 + 4 + 2 + 4;

    explicit HeaderFit(QHeaderView *header)
        : Refit(header, Name, {QEvent::FontChange, QEvent::Show, QEvent::Polish, QEvent::LanguageChange})
        , m_header(header)
        , m_wanted(header->font())
    {
        connect(header, &QHeaderView::sectionResized, this, &HeaderFit::schedule);
        connect(header, &QHeaderView::geometriesChanged, this, &HeaderFit::schedule);
        connect(header, &QHeaderView::sectionCountChanged, this, &HeaderFit::schedule);
    }

    void fit() override
    {
        QAbstractItemModel *model = m_header->model();
        if (!model || m_header->isHidden())
            return;
        QFont font = m_wanted;
        font.setBold(true); // as the headings are drawn
        for (int section = 0; section < m_header->count(); ++section) {
            if (m_header->isSectionHidden(section) || m_header->sectionSize(section) <= 0)
                continue;
            const QString heading = model->headerData(section, m_header->orientation()).toString();
            font = Fonts::fittingWidth(font, heading, m_header->sectionSize(section) - kSectionChrome);
        }
        // Headings that fit as they are need nothing (a sheet costs a polish).
        if (font.pointSize() == m_wanted.pointSize() && m_header->styleSheet().isEmpty())
            return;
        // Set through the header's own sheet: under an application style
        // sheet the sections are drawn in the sheet's font, not the header's.
        const QString sheet = QStringLiteral("QHeaderView::section{font-family:\"%1\";font-size:%2pt;}")
                                  .arg(m_wanted.family())
                                  .arg(font.pointSize());
        if (sheet == m_header->styleSheet())
            return;
        m_fitting = true;
        m_header->setStyleSheet(sheet);
        m_fitting = false;
    }

protected:
    bool watchedEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && !m_fitting)
            m_wanted = m_header->font();
        return false;
    }

private:
    QHeaderView *m_header;
    QFont m_wanted;
    bool m_fitting = false;
};

} // namespace

void themeItemView(QAbstractItemView *view)
{
    view->setStyleSheet(withColours(QLatin1String(kItemView) + QLatin1String(kScrollBars)));
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (auto *table = qobject_cast<QTableView *>(view)) {
        fitterOf<HeaderFit>(table->horizontalHeader());
    }
}

void themeComboBox(QComboBox *combo)
{
    // The toolkit's menu-like drop-down ignores the rows' sizes in the style
    // sheet; a plain item delegate takes them.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    fitterOf<ComboFit>(combo);
    combo->setStyleSheet(
        withColours(QLatin1String(kComboBox) + QLatin1String(kScrollBars))
            .arg(kTouchHeight)
            .arg(picture(QStringLiteral("combodown.png"))));
}

namespace {

// The edge of a dialog of its own on the screen: on a panel without a window
// manager it has no frame, and its dark panel would run into the window
// beneath it.
class DialogEdge : public QObject
{
public:
    static constexpr char Name[] = "dialogedge";

    explicit DialogEdge(QDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        setObjectName(QLatin1String(Name));
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Drawn before the dialog's own painting, which draws nothing over
        // its edge; its children lie inside it.
        if (watched == m_dialog && event->type() == QEvent::Paint && m_dialog->isWindow()) {
            QPainter painter(m_dialog);
            painter.setPen(QPen(palette::kPlateBorder, 2));
            painter.drawRect(QRectF(m_dialog->rect()).adjusted(1, 1, -1, -1));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog *m_dialog;
};

} // namespace

void themeDialog(QDialog *dialog)
{
    if (!dialog->findChild<QObject *>(QLatin1String(DialogEdge::Name), Qt::FindDirectChildrenOnly))
        new DialogEdge(dialog);
    QPalette colours = dialog->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Window, palette::kPanel);
        colours.setColor(group, QPalette::WindowText, palette::kInk);
        colours.setColor(group, QPalette::Base, palette::kWell);
        colours.setColor(group, QPalette::Text, palette::kInk);
        colours.setColor(group, QPalette::Button, palette::kPlate);
        colours.setColor(group, QPalette::ButtonText, palette::kInk);
        colours.setColor(group, QPalette::Highlight, palette::kAccent);
        colours.setColor(group, QPalette::HighlightedText, palette::kInkOnAccent);
    }
    colours.setColor(QPalette::Disabled, QPalette::Window, palette::kPanel);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, palette::kInkDisabled);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, palette::kInkDisabled);
    dialog->setPalette(colours);
    dialog->setAutoFillBackground(true);
    // The texts are styled one by one: a style sheet on the dialog (the
    // message boxes' font) makes the toolkit give its labels the
    // application's colours again.
    const QString textSheet = QStringLiteral("color:%1;").arg(hex(palette::kInk));
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setStyleSheet(textSheet);
    const QString buttonSheet = withColours(QLatin1String(kDialogButton));
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        button->setStyleSheet(buttonSheet);
        button->setMinimumSize(kTouchButtonWidth, kTouchHeight);
    }
}

namespace {

// Keeps the rows of a table as near a preferred height as lets a whole
// number of them fill the space below the header, as the table and its
// header change size.
class RowFit : public Refit
{
public:
    static constexpr char Name[] = "rowfit";

    // The viewport follows the table's own resize, after the events are
    // seen here: the fitting waits for it.
    RowFit(QTableView *table, int preferred)
        : Refit(table, Name, {QEvent::Resize, QEvent::Show})
        , m_table(table)
        , m_preferred(preferred)
    {
        connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this, &RowFit::schedule);
    }

    void setPreferred(int preferred)
    {
        m_preferred = preferred;
        fit();
    }

    void fit() override
    {
        // Once laid out, the viewport is the space the rows have; before,
        // it is worked out from the frame and the header.
        int space = m_table->height() - 2 * m_table->frameWidth();
        if (!m_table->horizontalHeader()->isHidden())
            space -= m_table->horizontalHeader()->sizeHint().height();
        if (m_table->isVisible())
            space = m_table->viewport()->height();
        if (space <= 0 || m_preferred <= 0)
            return;
        // The height near the preferred one that leaves the fewest pixels
        // under the last whole row: a longer list shows no sliver of the
        // next row there.
        int height = m_preferred;
        for (int h = qMax(1, m_preferred * 85 / 100); h <= m_preferred * 120 / 100; ++h) {
            const int left = space % h;
            const int best = space % height;
            if (left < best || (left == best && qAbs(h - m_preferred) < qAbs(height - m_preferred)))
                height = h;
        }
        height = qMin(height, space);
        QHeaderView *header = m_table->verticalHeader();
        // Setting the same height again would lay every row out anew.
        if (header->defaultSectionSize() == height)
            return;
        header->setMinimumSectionSize(qMin(header->minimumSectionSize(), height));
        header->setDefaultSectionSize(height);
    }

private:
    QTableView *m_table;
    int m_preferred;
};

} // namespace

void fitRowHeights(QTableView *table, int preferred)
{
    fitterOf<RowFit>(table, preferred)->setPreferred(preferred);
}

namespace {

// What the item delegate reads of a cell to measure it, its text first.
constexpr int kMeasuredRoles[] = {Qt::DisplayRole,    Qt::SizeHintRole,   Qt::FontRole,
                                  Qt::TextAlignmentRole, Qt::DecorationRole, Qt::CheckStateRole,
                                  Qt::ForegroundRole, Qt::BackgroundRole};
using CellContents = std::array<QVariant, std::size(kMeasuredRoles)>;

CellContents contentsOf(const QModelIndex &cell)
{
    CellContents contents;
    for (std::size_t i = 0; i < contents.size(); ++i)
        contents[i] = cell.data(kMeasuredRoles[i]);
    return contents;
}

// The width the table's own sizeHintForColumn gives `column`: its widest
// cell as the delegate measures it, a pixel more for the grid line. Cells
// of the same contents are measured once, so that a column of a few values
// over many rows (the ports of the terminals) costs what its values cost.
int contentsWidth(const QTableView *table, int column)
{
    const QAbstractItemModel *model = table->model();
    if (!model)
        return -1;
    const QModelIndex root = table->rootIndex();
    const int rows = model->rowCount(root);
    // Past this many rows the toolkit measures only those around the shown
    // ones.
    const int measuredRows = table->horizontalHeader()->resizeContentsPrecision();
    if (measuredRows > 0 && rows > measuredRows)
        return static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(column);
    table->ensurePolished();
    // The cells measured so far, by their text.
    QHash<QString, std::vector<CellContents>> measured;
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        if (table->isRowHidden(row))
            continue;
        const QModelIndex cell = model->index(row, column, root);
        // A cell with an editor open is left to the toolkit, which knows
        // which editors it measures.
        if (table->isPersistentEditorOpen(cell))
            return static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(column);
        CellContents contents = contentsOf(cell);
        std::vector<CellContents> &sameText = measured[contents.front().toString()];
        if (std::find(sameText.begin(), sameText.end(), contents) != sameText.end())
            continue;
        sameText.push_back(std::move(contents));
        widest = std::max(widest, table->sizeHintForIndex(cell).width());
    }
    return table->showGrid() ? widest + 1 : widest;
}

// Gives the fitted columns of a table the width of their header and widest
// cell, and the others what is left. Measured once the rows have come (a
// column that measured itself at every added row would make filling a long
// list take the square of its length).
class ColumnFit : public Refit
{
public:
    static constexpr char Name[] = "columnfit";

    ColumnFit(QTableView *table, std::initializer_list<int> fitted)
        : Refit(table, Name, {QEvent::Show, QEvent::FontChange, QEvent::LanguageChange})
        , m_table(table)
        , m_fitted(fitted)
    {
        QAbstractItemModel *rows = table->model();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &ColumnFit::schedule);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &ColumnFit::schedule);
        connect(rows, &QAbstractItemModel::dataChanged, this, &ColumnFit::schedule);
        connect(rows, &QAbstractItemModel::modelReset, this, &ColumnFit::schedule);
        connect(rows, &QAbstractItemModel::headerDataChanged, this, &ColumnFit::schedule);
        connect(table->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &ColumnFit::schedule);
    }

    void fit() override
    {
        QHeaderView *header = m_table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const bool fitted = std::find(m_fitted.begin(), m_fitted.end(), column) != m_fitted.end();
            header->setSectionResizeMode(column, fitted ? QHeaderView::Fixed : QHeaderView::Stretch);
            if (fitted)
                header->resizeSection(column, std::max(contentsWidth(m_table, column), header->sectionSizeHint(column)));
        }
    }

private:
    QTableView *m_table;
    std::vector<int> m_fitted;
};

} // namespace

void fitColumnsToContents(QTableView *table, std::initializer_list<int> fitted)
{
    ColumnFit *fit = fitterOf<ColumnFit>(table, fitted);
    // At once for what the table holds now, and again as it changes.
    fit->fit();
}

} // namespace home::ui
