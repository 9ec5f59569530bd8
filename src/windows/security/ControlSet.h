#pragma once
// CControlSet, the wireless remotes window: the learned codes of the buttons
// of the four-button key fobs, in 24 code cells that the server keeps in its
// zone table under the keys 7000..7023. A press on a cell selects it; Learn
// asks the server to learn the selected button's code (the house reports it,
// LearnedCode) and, while the server waits for it, asks in the bottom bar for
// the remote's button to be pressed; Delete removes it. The server is told
// when the window opens and when it is left, as for the zone configuration.
#include "MyWidget.h"

#include <QRect>

#include <cstdint>

#include <array>

class CClient;
class QLabel;

class CControlSet : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = 24;
    static constexpr int CellsPerColumn = 4;

    static inline const QString kCellStyle = QStringLiteral("background-color:#DDFFDD;color:#000000;");
    static inline const QString kSelectedCellStyle = QStringLiteral("background-color:#20ffff;color:#000000;");

    // Made with the settings menu as parent and run modally; `link` is the
    // server link it reads the zone table from and sends through.
    CControlSet(QWidget *parent, CClient &link);

    // Where a press selects cell `cell`: 110 x 68 pixels, columns of four
    // from (124, 95). The skin's cell labels lie exactly there.
    static QRect cellRect(int cell);
    // The cell whose rectangle holds `point` (window coordinates), or -1.
    static int cellAt(const QPoint &point);
    // A wireless code as the cells show it: hexadecimal, lower case, no
    // leading zeros.
    static QString codeText(std::int32_t code);

    int selectedCell() const { return m_selected; }
    // The skin's label of cell `cell`, nullptr when the skin has none.
    QLabel *cellLabel(int cell) const;
    // In the bottom bar while the server waits for a remote button's code:
    // from "Learn" until a code comes, the server finds it taken, or the
    // window is left.
    QLabel *learnPrompt() const { return m_learnPrompt; }

public slots:
    // The code of cell `cell` (0..23) was learned; other cells are ignored.
    void LearnedCode(int cell, const QString &code);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void takeCells();
    void applyCellFonts();
    void registerCommands();
    void showStoredCodes();
    void select(int cell);
    void learn();
    void makeLearnPrompt();
    void showLearnPrompt(bool waiting);
    void deleteCode();
    void leave();

    CClient &m_link;
    std::array<QLabel *, CellCount> m_cells{};
    QLabel *m_learnPrompt = nullptr;
    int m_selected = -1;
};
