#pragma once
// CSysDevice, the terminals window: object name "sysdevice", skin
// "./skin/device.xml". It lists the home server's terminals (wireless
// transceivers, GSM servers, IP cameras) with their connection state, and
// adds, changes and deletes network terminals with the camera login and the
// camera's upside-down flag. Terminals on the server's own serial ports are
// local devices and cannot be deleted. Every change goes to the server as a
// TerminalState; the table changes only when the house reports the server's
// news about a terminal, whether or not the window is on top.
//
// For an IP camera of the table the switch "Keep recording ready" says
// whether the client keeps the camera streaming in the background, so that
// its alarm clips begin with the seconds before the alarm: it is written to
// the clip settings ([clips] of ./set.txt) at once, and the recorder told.
#include "MyWidget.h"
#include "mirror/Mirror.h"

#include <QHostInfo>
#include <QString>

class CClient;
class MyPushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class CSysDevice : public MyWidget
{
    Q_OBJECT
public:
    // The table's columns.
    enum Column { AddressColumn = 0, PortColumn = 1, TypeColumn = 2, StateColumn = 3 };
    // The kinds the type choice offers, in its order (the kind on the wire).
    enum Kind { Transceiver = 0, GsmServer = 1, IpCamera = 2 };
    static constexpr int RowHeight = 50;

    // Made by the settings menu and run modally; `link` holds the terminal
    // table and carries the changes.
    CSysDevice(QWidget *parent, CClient &link);

public slots:
    // The server's news about one terminal; port 0 in `record` means it was
    // deleted.
    void UpdateTerminalRow(const QString &key, const home::TerminalRecord &record);
    // The terminal table was emptied (a lost link, a new request): no rows
    // until the server lists its terminals again.
    void ClearTerminalRows();

public:
    // Appends the row of terminal `key`.
    void AddTerminalRow(const QString &key, const home::TerminalRecord &record);

    void OnCellClicked(const QString &name, int row, int col) override;
    void OnComboxChange(QComboBox *combo, int index) override;

    // The terminal key a row stands for (also for local devices, whose rows
    // show "Local device" instead of their key); empty for no such row.
    QString rowKey(int row) const;
    // The row of terminal `key`, -1 when it has none.
    int findRow(const QString &key) const;
    // Terminals on the server's own serial ports ("COM2:").
    static bool isLocalDevice(const QString &key);

    QTableWidget *terminalList() const { return m_list; }
    QComboBox *typeCombo() const { return m_type; }
    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *portEdit() const { return m_port; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    MyPushButton *reverseButton() const { return m_reverse; }
    // Whether a click on the reverse button changes the flag (cameras only).
    bool isReverseActive() const { return m_reverseActive; }
    QLabel *addressLabel() const { return m_hostAddress; }
    MyPushButton *readyButton() const { return m_ready; }
    // The switch applies to this camera now; empty when it is inactive.
    const QString &readyCamera() const { return m_readyCamera; }
    // Where the clip settings are kept; the program's settings file unless
    // told otherwise.
    void setClipSettingsPath(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void showLookedUpAddress(const QHostInfo &info);

private:
    void setTexts();
    void takeControls();
    void setUpList();
    void followHouse();
    void setColumnHeadings();
    // The table's width inside its frame and vertical scroll bar.
    int usableListWidth() const;
    void fillTypes();
    void registerCommands();
    void showLocalServer();
    void showHostAddress();

    // Locks or unlocks the camera login and the reverse button for `kind`,
    // and puts the kind's usual port into the port edit.
    void applyType(int kind);
    void setReverseActive(bool active);
    // The switch shows and changes the ready flag of camera `key`; an empty
    // key locks it.
    void showReadyFor(const QString &key);
    void toggleReady();
    void fillEditorFromRow(int row);

    void AddTerminal();
    // Asks before deleting the terminal `key` and sends its deletion on Yes;
    // false when nothing was sent.
    bool DeleteTerminal(const QString &key);
    void Leave();

    QString kindText(int kind) const;
    QString typeText(int kind, bool reverse) const;
    QString stateText(int kind, int status) const;
    void setRow(int row, const QString &key, const home::TerminalRecord &record);

    CClient &m_link;
    QComboBox *m_type = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    MyPushButton *m_reverse = nullptr;
    QTableWidget *m_list = nullptr;
    MyPushButton *m_localServer = nullptr;
    QLabel *m_hostAddress = nullptr;
    bool m_reverseActive = false;
    MyPushButton *m_ready = nullptr;
    QString m_readyCamera;
    QString m_clipSettingsPath;
};
