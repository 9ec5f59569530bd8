#pragma once
// CAlarmMa, the arming window: the four group commands (indoor and outdoor
// zones armed or disarmed together) with pictures that tell each group's
// state, and the defence zones sixteen to a page, each row with an on box and
// an off box that act as a two-way switch. Group commands go to the server at
// once; the rows' changes are collected in a ZoneArmMap that is sent when the
// window is left, and only when a box was clicked since the last group
// command. The window never changes the zone table itself: the link applies
// the server's answers, and the window redraws when the house reports new
// armed flags (RefreshZones, which also drops changes not sent yet) or new
// arming states (UpdateGroupPictures).
#include "MyWidget.h"
#include "Pager.h"
#include "login/DisarmCheck.h"
#include "mirror/Mirror.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <optional>

class CClient;
class MyPushButton;
class QLabel;

class CAlarmMa : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int RowCount = 16;
    static constexpr int RowsPerColumn = 8;
    // Pages 0..3 hold the defence zones 0..63.
    static constexpr int LastPage = 3;
    static constexpr int ZoneCount = home::Mirror::kDefenceZoneCount;

    // Made with the main window as parent and run modally; `link` is the
    // server link it reads the zone table and arming states from and sends
    // through.
    CAlarmMa(QWidget *parent, CClient &link);

    // Where the rows' controls are placed, by row 0..15.
    static QRect nameRect(int row);
    static QRect positionRect(int row);
    static QRect onBoxRect(int row);
    static QRect offBoxRect(int row);

    int page() const { return m_pager.page(); }
    bool isChanged() const { return m_changed; }
    const std::array<std::uint8_t, ZoneCount> &pendingStates() const { return m_pending; }
    // "Ask who disarms" for the disarm buttons and boxes.
    DisarmCheck &disarmCheck() { return m_disarmCheck; }
    QLabel *nameLabel(int row) const { return m_rows.at(row).name; }
    QLabel *positionLabel(int row) const { return m_rows.at(row).position; }
    MyPushButton *onBox(int row) const { return m_rows.at(row).on; }
    MyPushButton *offBox(int row) const { return m_rows.at(row).off; }

public slots:
    // Rebuilds the pending states from the zone table, then redraws the
    // group pictures and the page shown.
    void RefreshZones();
    // Sets the pictures of the four group buttons from the arming states; a
    // state outside 0..4 leaves that group's buttons as they are.
    void UpdateGroupPictures();

protected:
    void changeEvent(QEvent *event) override;

private:
    // How a row's boxes behave for the zone it shows.
    enum class RowKind {
        NoZone,     // no such zone: both boxes in the disabled look, clicks ignored
        Switchable, // indoor or outdoor zone: a two-way switch
        Fixed,      // permanent or disabled zone: shown, clicks ignored
    };

    struct Row
    {
        QLabel *name = nullptr;
        QLabel *position = nullptr;
        MyPushButton *on = nullptr;
        MyPushButton *off = nullptr;
        RowKind kind = RowKind::NoZone;
    };

    // A box of the rows, by its name ("%don" / "%doff").
    struct BoxName
    {
        int row = 0;
        bool on = false;
    };
    static std::optional<BoxName> parseBoxName(const QString &name);

    void setTexts();
    void makeRows();
    void applyRowFonts();
    void registerCommands();
    void drawPage();
    void drawRow(int row, int zoneId);
    void attachBoxes(Row &row, bool attached);
    void boxClicked(const BoxName &box, int value);
    void sendGroupCommand(int group, bool arm);
    void sendAndClose();
    // Whether the boxes disarm a zone the server has armed.
    bool disarmsAZone() const;

    CClient &m_link;
    DisarmCheck m_disarmCheck{m_link};
    home::ui::Pager m_pager{RowCount};
    std::array<Row, RowCount> m_rows{};
    std::array<std::uint8_t, ZoneCount> m_pending{};
    bool m_changed = false;
    MyPushButton *m_inOn = nullptr;
    MyPushButton *m_inOff = nullptr;
    MyPushButton *m_outOn = nullptr;
    MyPushButton *m_outOff = nullptr;
};
