#pragma once
// CAlarmSearch, the alarm record browser: object name "alarmsearch", skin
// "./skin/alarmsearch.xml".
//
// At opening it asks the server for every alarm record and lists them as
// they arrive (date, time, "D.Z <zone + 1>"). Selecting a record shows its
// zone's name and device type and its four snapshots, one of them enlarged
// and framed in green; snapshots the client lacks are queued on the link's
// pending pictures and shown as their downloads complete; while the browser
// is open, each completed download takes the queue on to its next picture. "eximg" copies the
// selected record's snapshots to the storage card and says on the notice
// line where they went, or why they did not (no record chosen, no card);
// "reback" empties the download folder and the queue and closes.
//
// Records with an alarm clip (recorded, or being recorded) carry the kit's
// clip mark in their zone cell. "playclip" plays the selected record's clip
// over the enlarged snapshot with the kit's clip controls, and again stops
// it, back to the snapshots. The export copies a finished clip beside the
// snapshots; a clip still being recorded waits for its end.
//
// Record times and zones come from the server and end up in file names: a
// record whose time is not "yyyy-MM-dd hh:mm:ss" or whose zone is outside
// 0 to 63 is listed, but selecting it reads, queues and writes nothing.
#include "MyWidget.h"
#include "mirror/HouseRecords.h"
#include "SnapshotStrip.h"
#include "storage/SnapshotExport.h"

#include <QString>

#include <functional>
#include <vector>

class CClient;
class MyPushButton;
class QLabel;
class QTableWidget;

namespace home::ui {
class ClipPanel;
}

class CAlarmSearch : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int NoRow = -1;

    // Made with the main window as parent and run modally.
    CAlarmSearch(QWidget *parent, CClient &link);

    void OnCellClicked(const QString &name, int row, int col) override;

    // The folder of the storage card exports go to, empty when there is
    // none; by default the platform's storage card.
    using CardFinder = std::function<QString()>;
    void setCardFinder(CardFinder finder) { m_findCard = std::move(finder); }

    // What the window shows.
    QTableWidget *list() const { return m_list; }
    int selectedRow() const { return m_selectedRow; }
    const home::ui::SnapshotStrip &snapshots() const { return m_snapshots; }
    // The snapshot file of the selected record, by number (0 to 3); empty
    // when nothing or a malformed record is selected.
    QString snapshotPath(int n) const;
    // The record of `row` has a clip (recorded or being recorded).
    bool rowHasClip(int row) const;
    bool rowShowsClipMark(int row) const;
    home::ui::ClipPanel *clipPanel() const { return m_clip; }
    MyPushButton *clipButton() const { return m_clipButton; }

public slots:
    // A record of the server's, appended to the list.
    void AddRecord(const home::AlarmRecord &record);
    // A downloaded snapshot, as "clientalarm/<file>"; it shows when it
    // belongs to the selected record.
    void PictureArrived(const QString &relativePath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using Record = home::AlarmRecord;

    void setTexts();
    void registerCommands();
    void setUpList();
    void setColumnHeadings();
    void selectRow(int row);
    void exportSelected();
    // What the notice line says of an export to `card`.
    static QString exportNotice(const home::storage::SnapshotExportResult &result, const QString &card);
    void leave();
    // The folder the client finds snapshots in, with a trailing "/".
    QString snapshotFolder() const;
    bool isSelectable(const Record &record) const;

    void followClips();
    // Shows whether the record of `row` has a clip.
    void markRow(int row);
    // Marks again the rows whose clip is `clipFileName`.
    void markRowsOf(const QString &clipFileName);
    void showClipButton();
    void toggleClip();

    CClient &m_link;
    std::vector<Record> m_records; // one per row, in arrival order
    int m_selectedRow = NoRow;
    QTableWidget *m_list = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_type = nullptr;
    home::ui::SnapshotStrip m_snapshots;
    MyPushButton *m_clipButton = nullptr;
    home::ui::ClipPanel *m_clip = nullptr;
    CardFinder m_findCard;
};
