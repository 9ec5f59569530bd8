/*
 * Shows the remotes' codes in a grid of cells, lets a press select one, and sends Learn and Delete
 * for the selected cell. The skin is loaded first because takeCells looks its labels up, and the
 * prompt is made before setTexts, which gives it its text. Codes reach the cells from the mirror's
 * zones at construction and from the house's codeLearned signal later. m_selected ties presses to
 * commands and stays -1 until a cell with a label is pressed. beginSetup in the constructor is
 * answered by endSetup in leave.
 */
#include "security/ControlSet.h"

#include "Fonts.h"
#include "Palette.h"
#include "commands/Security.h"
#include "link/Client.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

using home::ui::FontRole;

// Six columns of four cells fill x 124 to 783 and y 95 to 366, which keeps them clear of the learn
// prompt that starts at y 406.
constexpr int kFirstCellLeft = 124;
constexpr int kFirstCellTop = 95;
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 68;
constexpr int kCaptionHeight = 20;

constexpr int kRemoteCount = 3;
constexpr int kButtonsPerRemote = 4;

// The prompt while a code is learned: the bottom bar left of the commands.
const QRect kLearnPromptPlace(24, 406, 344, 50);
constexpr int kPromptRadius = 8;

} // namespace

CControlSet::CControlSet(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("controlset"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/controlset.xml"));
    takeCells();
    makeLearnPrompt();
    setTexts();
    registerCommands();
    home::SecurityCommands(m_link).beginSetup();
    showStoredCodes();

    // Only the remote buttons' codes; the detectors' belong to the zones.
    connect(&m_link.house(), &home::House::codeLearned, this, [this](int remote, const QString &code) {
        // A negative result means the code is not a remote button's; such a report changes no cell
        // and leaves the prompt up.
        if (const int button = home::SecurityCommands::remoteButtonOf(remote); button >= 0) {
            showLearnPrompt(false);
            LearnedCode(button, code);
        }
    });
    // A code found taken ends the waiting but writes nothing, so the cell keeps what it showed.
    connect(&m_link.house(), &home::House::codeTaken, this, [this] { showLearnPrompt(false); });
}

// Cells run down a column before the next one starts: cell 6 is column 1, row 2, so its top left
// corner is (234, 231).
QRect CControlSet::cellRect(int cell)
{
    const int column = cell / CellsPerColumn;
    const int row = cell % CellsPerColumn;
    return QRect(kFirstCellLeft + column * kCellWidth, kFirstCellTop + row * kCellHeight, kCellWidth, kCellHeight);
}

// Neighbours share no pixel, as a QRect ends at left + width - 1: x 233 still belongs to column 0
// and x 234 to column 1. A point outside the grid gives -1.
int CControlSet::cellAt(const QPoint &point)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (cellRect(cell).contains(point))
            return cell;
    }
    return -1;
}

// Going through the unsigned type makes a negative code show its bit pattern: -1 becomes ffffffff,
// and 255 becomes ff.
QString CControlSet::codeText(std::int32_t code)
{
    // The code's 32 bits as the server stores them.
    return QString::number(static_cast<std::uint32_t>(code), 16);
}

// The range check lets select pass an m_selected of -1 and LearnedCode whatever number it was
// given.
QLabel *CControlSet::cellLabel(int cell) const
{
    return cell >= 0 && cell < CellCount ? m_cells.at(cell) : nullptr;
}

// ---- construction ------------------------------------------------------------------

void CControlSet::takeCells()
{
    // The skin decides which cells exist: a cell it lacks is never selected.
    for (int cell = 0; cell < CellCount; ++cell) {
        // The skin names its labels from 1, so cell 0 is the label "1" and cell 23 the label "24".
        QLabel *label = findChild<QLabel *>(QString::number(cell + 1));
        m_cells.at(cell) = label;
        if (!label)
            continue;
        label->setStyleSheet(kCellStyle);
        // The code stands below the button's name that the skin lays over
        // the top of the cell.
        label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(0, kCaptionHeight, 0, 0);
    }
    applyCellFonts();
}

void CControlSet::applyCellFonts()
{
    const QFont font = home::ui::Fonts::make("buttonfont", "appfontsize", false);
    for (QLabel *label : m_cells) {
        if (label)
            label->setFont(font);
    }
}

void CControlSet::makeLearnPrompt()
{
    using namespace home::ui::palette;
    m_learnPrompt = new QLabel(this);
    m_learnPrompt->setObjectName(QStringLiteral("learnprompt"));
    m_learnPrompt->setGeometry(kLearnPromptPlace);
    m_learnPrompt->setAlignment(Qt::AlignCenter);
    m_learnPrompt->setWordWrap(true);
    m_learnPrompt->setStyleSheet(QStringLiteral("background-color:%1;%2border-radius:%3px;")
                                     .arg(sheetColour(kAccent), textSheet(kInkOnAccent))
                                     .arg(kPromptRadius));
    m_learnPrompt->hide();
}

void CControlSet::setTexts()
{
    const QColor caption = home::ui::palette::kLightCaption;
    std::vector<home::ui::TextEntry> texts = {
        {.control = "title", .text = QT_TR_NOOP("Wireless remotes")},
        {.control = "find", .text = QT_TR_NOOP("Learn"), .colour = caption, .fitMargin = 8},
        {.control = "delete", .text = QT_TR_NOOP("Delete"), .colour = caption, .fitMargin = 8},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = caption, .fitMargin = 8},
    };
    static const char *const remoteNames[kRemoteCount] = {
        QT_TR_NOOP("4-button remote 1"),
        QT_TR_NOOP("4-button remote 2"),
        QT_TR_NOOP("4-button remote 3"),
    };
    static const char *const remoteLabels[kRemoteCount] = {"label1", "label2", "label3"};
    for (int remote = 0; remote < kRemoteCount; ++remote) {
        texts.push_back({.control = remoteLabels[remote], .text = remoteNames[remote],
                         .alignment = Qt::AlignCenter, .fitMargin = 4});
    }
    // The buttons of each remote in the order of its cells.
    static const char *const buttonNames[kButtonsPerRemote] = {
        QT_TR_NOOP("Alarm-4button"),
        QT_TR_NOOP("Disarm-4button"),
        QT_TR_NOOP("Full off-4button"),
        QT_TR_NOOP("Duress-4button"),
    };
    static const char *const buttonLabels[kRemoteCount * kButtonsPerRemote] = {
        "label4", "label5", "label6", "label7", "label8", "label9", "label10", "label11",
        "label12", "label13", "label14", "label15",
    };
    // n runs over label4 to label15: n = 5 is label9, the second remote's Disarm, since 5 % 4 = 1.
    for (int n = 0; n < kRemoteCount * kButtonsPerRemote; ++n) {
        texts.push_back({.control = buttonLabels[n], .text = buttonNames[n % kButtonsPerRemote],
                         .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignCenter, .fitMargin = 4});
    }
    // A long prompt takes a second line rather than a smaller size.
    texts.push_back({.control = "learnprompt",
                     .text = QT_TR_NOOP("Press the remote button now"),
                     .font = FontRole::ButtonAtAppSize});
    SetTexts(std::move(texts));
}

void CControlSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("find", [this] { learn(); });
    table.on("delete", [this] { deleteCode(); });
    table.on("reback", [this] { leave(); });
}

void CControlSet::showStoredCodes()
{
    const home::Mirror &mirror = m_link.mirror();
    for (int cell = 0; cell < CellCount; ++cell) {
        // A button without a zone record, or a cell the skin lacks, is passed over and keeps its
        // text.
        const auto *button = mirror.zones.find(home::SecurityCommands::remoteButtonZone(cell));
        if (button && m_cells.at(cell))
            m_cells.at(cell)->setText(codeText(button->wirelessCode()));
    }
}

void CControlSet::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // The base class goes first, so the cells' font is set after whatever it changes.
    if (event->type() == QEvent::LanguageChange)
        applyCellFonts();
}

// ---- selection and commands --------------------------------------------------------

void CControlSet::mousePressEvent(QMouseEvent *event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0 && m_cells.at(cell))
        select(cell);
    MyWidget::mousePressEvent(event);
}

// The cell must have a label, which mousePressEvent checks. The old cell is unmarked before the
// new one is marked; the other way round, pressing the selected cell again would leave it
// unmarked.
void CControlSet::select(int cell)
{
    if (QLabel *previous = cellLabel(m_selected))
        previous->setStyleSheet(kCellStyle);
    m_selected = cell;
    m_cells.at(cell)->setStyleSheet(kSelectedCellStyle);
}

void CControlSet::LearnedCode(int cell, const QString &code)
{
    if (QLabel *label = cellLabel(cell))
        label->setText(code);
}

void CControlSet::learn()
{
    if (m_selected < 0)
        return;
    home::SecurityCommands(m_link).learnRemoteCode(m_selected);
    showLearnPrompt(true);
}

void CControlSet::showLearnPrompt(bool waiting)
{
    m_learnPrompt->setVisible(waiting);
    if (waiting)
        m_learnPrompt->raise();
}

void CControlSet::deleteCode()
{
    if (m_selected < 0)
        return;
    // The cell empties at once, without waiting for the server, and stays selected, so Learn can
    // follow directly.
    m_cells.at(m_selected)->clear();
    home::SecurityCommands(m_link).forgetRemoteCode(m_selected);
}

void CControlSet::leave()
{
    home::SecurityCommands(m_link).endSetup();
    close();
}
