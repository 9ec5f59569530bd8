/*
 * Lists the server's alarm records and shows the chosen one's zone, snapshots and clip, with an
 * export to the storage card. Records come in one by one through AddRecord, which adds an entry to
 * m_records and a table row together, so a row number is also the index into that vector.
 * selectRow sets m_selectedRow, and the snapshot paths, arriving pictures, export and clip button
 * are all worked out from it. Snapshots not on disk are requested through the link, and
 * PictureArrived matches them by file name when they come. Signals from AlarmClips keep the clip
 * marks, the button and the playing panel up to date.
 */
#include "security/AlarmSearch.h"

#include "ClipControls.h"
#include "ClipPanel.h"
#include "Controls.h"
#include "MyPushButton.h"
#include "RowList.h"
#include "ThemedControls.h"
#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"
#include "clips/AlarmClips.h"
#include "commands/Security.h"
#include "link/AlarmSnapshots.h"
#include "link/Client.h"
#include "link/PictureName.h"
#include "storage/SnapshotExport.h"
#include "storage/StorageCard.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>

namespace {

using home::ui::FontRole;

// The list's columns and their share of its width, in per cent; the zone's
// column takes the rest, with room for the clip mark before its text.
constexpr int kDateColumn = 0;
constexpr int kTimeColumn = 1;
constexpr int kZoneColumn = 2;
constexpr int kDatePercent = 36;
constexpr int kTimePercent = 29;

// Also the name OnCellClicked compares against, so the list and its click handler must keep
// sharing this constant.
const char kListName[] = "list";

// The notice line sits in the bottom bar between "Play clip" and "Back",
// where a folder's path has room for two lines.
const QRect kNoticePlace(320, 406, 340, 54);
// The mark of a record with a clip, beside its zone, and where its zone
// cell says it has one.
constexpr int kClipMarkSide = 16;
// The flag is stored beside the icon because an icon cannot be asked which picture it holds;
// rowShowsClipMark reads it back.
constexpr int kClipMarkRole = Qt::UserRole + 1;

} // namespace

// The order of the steps matters. The skin is loaded before its controls are looked up, the clip
// panel and its button exist before followClips connects handlers that use both, and the house's
// signals are connected before the records are requested, so that no answer is missed.
CAlarmSearch::CAlarmSearch(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("alarmsearch"))
    , m_link(link)
    , m_findCard(&home::storage::findStorageCard)
{
    LoadSkin(QStringLiteral("./skin/alarmsearch.xml"));
    m_snapshots.adopt(this);
    m_name = home::ui::controlOrStandIn<QLabel>(this, "labelname");
    m_type = home::ui::controlOrStandIn<QLabel>(this, "labeltype");
    noticeLabel()->setGeometry(kNoticePlace);
    setUpList();
    setTexts();
    registerCommands();
    // Black stands in until a record is selected; selectRow falls back to the same picture for a
    // snapshot it cannot show.
    m_snapshots.showOnAll(home::ui::picture("black.jpg"));
    // A clip plays over the enlarged snapshot.
    m_clip = new home::ui::ClipPanel(this);
    m_clip->setGeometry(m_snapshots.enlarged()->geometry());
    m_clipButton = home::ui::controlOrStandIn<MyPushButton>(this, "playclip");
    // Its text follows what it does (showClipButton).
    m_clipButton->SetTextColor(home::ui::palette::kCaption);
    // No record is selected yet, so there is nothing to play; showClipButton decides from here on.
    m_clipButton->hide();
    followClips();

    home::House &house = m_link.house();
    connect(&house, &home::House::alarmRecordReceived, this, &CAlarmSearch::AddRecord);
    connect(&house, &home::House::snapshotArrived, this, &CAlarmSearch::PictureArrived);

    // Every record the server keeps.
    home::SecurityCommands(m_link).loadAlarmRecords();
}

void CAlarmSearch::setTexts()
{
    // Headings are set flush right and their values flush left, so each pair meets at the gap
    // between them.
    const auto heading = [](const char *label, const char *text) {
        return home::ui::TextEntry{.control = label,
                                   .text = text,
                                   .font = FontRole::ButtonAtAppSize,
                                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                                   .fitMargin = 2};
    };
    // No text is given for the values, because selectRow fills them from the selected record's
    // zone.
    const auto value = [](const char *label) {
        return home::ui::TextEntry{
            .control = label, .font = FontRole::ButtonAtAppSize, .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    };
    SetTexts({
        {.control = "mess", .text = QT_TR_NOOP("Alarm records")},
        heading("label1", QT_TR_NOOP("Name:")),
        heading("label2", QT_TR_NOOP("Type:")),
        value("labelname"),
        value("labeltype"),
        {.control = "eximg",
         .text = QT_TR_NOOP("Export pictures"),
         .colour = home::ui::palette::kCaption,
         .fitMargin = 10},
        {.control = "reback", .text = QT_TR_NOOP("Back"), .colour = home::ui::palette::kCaption, .fitMargin = 8},
        // The notes on the thumbnails and on the enlarged picture.
        {.control = "image1", .font = FontRole::App, .pointSize = 12},
        {.control = "image2", .font = FontRole::App, .pointSize = 12},
        {.control = "image3", .font = FontRole::App, .pointSize = 12},
        {.control = "image4", .font = FontRole::App, .pointSize = 12},
        {.control = "image5", .font = FontRole::App, .pointSize = 15},
    });
}

void CAlarmSearch::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("eximg", [this] { exportSelected(); });
    table.on("reback", [this] { leave(); });
    table.on("playclip", [this] { toggleClip(); });
}

void CAlarmSearch::setUpList()
{
    // A skin without the list still lists the records, in the left half.
    m_list = home::ui::rowList(this, kListName, QRect(16, 56, 316, 312));
    m_list->setColumnCount(3);
    setColumnHeadings();
    QFont headerFont = home::ui::Fonts::buttonAtAppSize();
    headerFont.setPointSize(9);
    m_list->horizontalHeader()->setFont(headerFont);
    // Set before the row heights are worked out below, since those are measured from the list's
    // own font.
    m_list->setFont(home::ui::Fonts::buttonAtAppSize());
    m_list->setIconSize(QSize(kClipMarkSide, kClipMarkSide));
    // Shares of the width inside the frame and the vertical scroll bar; the
    // last column takes what is left, so the list never scrolls sideways.
    const int width = m_list->width() - 2 * m_list->frameWidth()
                      - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whole-number division rounds down. With 298 pixels to share, the date gets 107 and the time
    // 86, which leaves 105 for the zone.
    m_list->setColumnWidth(kDateColumn, width * kDatePercent / 100);
    m_list->setColumnWidth(kTimeColumn, width * kTimePercent / 100);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // As many whole rows as the list holds, none cut at its bottom edge.
    home::ui::fitRowHeights(m_list, QFontMetrics(m_list->font()).height() + 10);
}

void CAlarmSearch::setColumnHeadings()
{
    // The order must follow kDateColumn, kTimeColumn and kZoneColumn.
    m_list->setHorizontalHeaderLabels({tr("date"), tr("time"), tr("defense")});
}

void CAlarmSearch::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // The headings and the clip button get their text from tr() in this class and not from the
    // SetTexts table, so they are set again here. m_list is null until setUpList has run, and a
    // change that comes earlier is skipped.
    if (event->type() == QEvent::LanguageChange && m_list) {
        setColumnHeadings();
        showClipButton();
    }
}

// ---- records ---------------------------------------------------------------------------

void CAlarmSearch::AddRecord(const home::AlarmRecord &record)
{
    // Kept even when the time turns out malformed below: the vector and the table must grow
    // together, or later rows would point at the wrong records.
    m_records.push_back(record);
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    // "yyyy-MM-dd hh:mm:ss" splits at its first space; a time without one
    // leaves the row empty.
    const qsizetype space = record.time.indexOf(QLatin1Char(' '));
    // The row then has no cells at all, which is why markRow and rowShowsClipMark check for a
    // missing zone item.
    if (space < 0)
        return;
    // Zones count from 0 but are shown from 1, so zone 4 reads "D.Z 5". The number is widened
    // before the addition, so even the largest 32-bit value from the server does not overflow.
    const QString zoneText = tr("D.Z ") + QString::number(static_cast<qint64>(record.zone) + 1);
    // "2024-05-01 13:20:05" has its space at 10: the date is the first 10 characters and the time
    // starts at 11. The table takes ownership of the items.
    m_list->setItem(row, kDateColumn, new QTableWidgetItem(record.time.left(space)));
    m_list->setItem(row, kTimeColumn, new QTableWidgetItem(record.time.mid(space + 1)));
    m_list->setItem(row, kZoneColumn, new QTableWidgetItem(zoneText));
    // Must come after the zone item is set, because the mark is stored on that item.
    markRow(row);
}

bool CAlarmSearch::isSelectable(const Record &record) const
{
    // Both parts go into file names, so both must be well formed. Clip lookups and the export test
    // this first; selectRow does not, and relies on snapshotPath returning an empty path instead.
    return home::isAlarmZone(record.zone) && !home::alarmTimeDigits(record.time).isEmpty();
}

QString CAlarmSearch::snapshotFolder() const
{
    return m_link.programDirectory() + home::alarmSnapshotFolder(m_link.localServerFlag()) + QLatin1Char('/');
}

QString CAlarmSearch::snapshotPath(int n) const
{
    if (m_selectedRow == NoRow)
        return {};
    const Record &record = m_records.at(static_cast<std::size_t>(m_selectedRow));
    const QString file = home::alarmSnapshotFileName(record.time, record.zone, n);
    // An empty name must stay empty. Joined to the folder it would give the folder's own path,
    // which can exist and would pass for a snapshot already on disk.
    return file.isEmpty() ? QString() : snapshotFolder() + file;
}

void CAlarmSearch::OnCellClicked(const QString &name, int row, int)
{
    if (name == QLatin1String(kListName))
        selectRow(row);
}

void CAlarmSearch::selectRow(int row)
{
    // A second click on the selected row does nothing, so a clip being played goes on and its
    // pictures are not requested again.
    if (row < 0 || row >= static_cast<int>(m_records.size()) || row == m_selectedRow)
        return;
    // Set before the calls below, because showClipButton and snapshotPath read it.
    m_selectedRow = row;
    const Record &record = m_records.at(static_cast<std::size_t>(row));
    // Stopped before showClipButton, whose text and visibility depend on whether the panel still
    // holds a clip.
    m_clip->stop();
    showClipButton();

    // A zone the table lacks reads as an empty record.
    const home::Zone zone = home::isAlarmZone(record.zone) ? m_link.mirror().zones.value(record.zone)
                                                                 : home::Zone{};
    m_name->setText(zone.name());
    // An index outside the list of names gives an empty text.
    m_type->setText(m_link.mirror().zoneTypeNames.value(zone.deviceType()));

    QStringList missing;
    for (int n = 0; n < home::kSnapshotsPerAlarm; ++n) {
        const QString path = snapshotPath(n);
        // The server is asked by its own folder and the bare file name, not by the local path. A
        // malformed record has empty paths and so adds nothing to the list.
        if (!path.isEmpty() && !QFileInfo::exists(path))
            missing << QLatin1String(home::kServerPictureFolder) + QLatin1Char('/') + QFileInfo(path).fileName();
        if (path.isEmpty() || !m_snapshots.showFile(n, path))
            m_snapshots.showFile(n, home::ui::picture("black.jpg"));
    }
    // One call covers the whole record, and it is made with an empty list too when no snapshot is
    // missing.
    m_link.FetchPictures(missing);
    update();
}

void CAlarmSearch::PictureArrived(const QString &relativePath)
{
    if (m_selectedRow == NoRow)
        return;
    const std::optional<home::SnapshotId> id = home::parseSnapshotName(relativePath);
    if (!id)
        return;
    // The name expected for the selected record is built again and compared with the one that
    // arrived, so a picture requested for a record selected earlier is ignored.
    const QString path = snapshotPath(id->picture);
    // Only a snapshot of the selected record (its time and its zone).
    if (path.isEmpty() || QFileInfo(path).fileName() != home::confinedPictureFileName(relativePath))
        return;
    // Shown from the download folder, not from snapshotFolder(), and under the name built here
    // from the record, not the one received.
    const QString downloaded = m_link.programDirectory() + QLatin1String(home::kDownloadedPictureFolder)
                               + QLatin1Char('/') + QFileInfo(path).fileName();
    if (!m_snapshots.showFile(id->picture, downloaded))
        m_snapshots.showText(id->picture, tr("No picture"));
    update();
}

// ---- snapshots -------------------------------------------------------------------------

void CAlarmSearch::mousePressEvent(QMouseEvent *event)
{
    if (const std::optional<int> n = m_snapshots.thumbnailAt(event->position().toPoint())) {
        m_snapshots.select(*n, tr("no picture"));
        update();
    }
    // Passed on in either case, so a click on a thumbnail also reaches the base class.
    MyWidget::mousePressEvent(event);
}

void CAlarmSearch::paintEvent(QPaintEvent *event)
{
    MyWidget::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base class so that nothing it paints covers the frame. The window draws the
    // frame itself, which is why a change of snapshot is followed by update().
    m_snapshots.paintFrame(painter);
}

// ---- commands --------------------------------------------------------------------------

void CAlarmSearch::exportSelected()
{
    if (m_selectedRow == NoRow) {
        ShowMessage(tr("Choose an alarm record first"));
        return;
    }
    const Record &record = m_records.at(static_cast<std::size_t>(m_selectedRow));
    if (!isSelectable(record)) {
        ShowMessage(tr("This alarm record has no pictures"));
        return;
    }
    // An empty CardFinder counts as no card; calling an empty std::function would throw.
    const QString card = m_findCard ? m_findCard() : QString();
    if (card.isEmpty()) {
        ShowMessage(tr("No storage card found"));
        return;
    }
    // A copy that fails is left out; the card keeps what it had.
    // A clip still being recorded is copied once it is whole: a copy on
    // the card is never replaced.
    const home::AlarmClips &clips = m_link.clips();
    const QString clipFolder = clips.isRecording(record.time, record.zone) ? QString() : clips.folder();
    ShowMessage(exportNotice(
        home::storage::exportAlarmSnapshots(snapshotFolder(), record.time, record.zone, card, clipFolder), card));
}

QString CAlarmSearch::exportNotice(const home::storage::SnapshotExportResult &result, const QString &card)
{
    using Refusal = home::storage::SnapshotExportResult::Refusal;
    const QString folder = QDir::toNativeSeparators(result.folder);
    // There is no default, so a compiler that warns about unhandled enumerators will point here
    // when a refusal is added.
    switch (result.refusal) {
    case Refusal::None:
        break;
    case Refusal::NotAnAlarm:
        return tr("This alarm record has no pictures");
    case Refusal::NoCardFolder:
        return tr("Storage card folder %1 not found").arg(QDir::toNativeSeparators(card));
    case Refusal::DateFolderRefused:
        return tr("Cannot make the folder %1 on the storage card").arg(folder);
    }
    // The order of these tests sets which result wins. A failure outranks success: with three
    // pictures copied and one failed, the notice speaks of the failure.
    if (result.failed > 0)
        return tr("Some pictures could not be copied to %1").arg(folder);
    if (result.copied > 0 && result.clipCopied)
        return tr("Pictures and clip exported to %1").arg(folder);
    if (result.copied > 0)
        return tr("Pictures exported to %1").arg(folder);
    if (result.clipCopied)
        return tr("Clip exported to %1").arg(folder);
    // Reached only when nothing was copied and no picture failed.
    if (result.alreadyThere > 0 || result.clipAlreadyThere)
        return tr("The pictures are already in %1").arg(folder);
    return tr("No pictures of this alarm to export yet");
}

// ---- clips ------------------------------------------------------------------------------

void CAlarmSearch::followClips()
{
    home::AlarmClips &clips = m_link.clips();
    // Only the rows of the clip concerned are looked at again: a server
    // keeps many records, and each look is a question to the disk.
    const auto changed = [this](const QString &time, int zone) {
        // The paths are compared so that the end of one recording does not disturb a different
        // clip in the panel.
        if (m_clip->holdsClip() && m_clip->path() == m_link.clips().pathOf(time, zone))
            m_clip->recordingEnded();
        markRowsOf(home::alarmClipFileName(time, zone));
        showClipButton();
    };
    connect(&clips, &home::AlarmClips::started, this, [this](const QString &time, int zone) {
        markRowsOf(home::alarmClipFileName(time, zone));
        showClipButton();
    });
    connect(&clips, &home::AlarmClips::finished, this, changed);
    // A failed recording has ended as well, so it is handled like a finished one and its reason is
    // dropped.
    connect(&clips, &home::AlarmClips::failed, this,
            [changed](const QString &time, int zone, const QString &) { changed(time, zone); });
    // This signal brings a file name and not a time and zone, which is why markRowsOf works by
    // file name.
    connect(&clips, &home::AlarmClips::removed, this, [this](const QString &fileName) {
        markRowsOf(fileName);
        showClipButton();
    });
    // The row is already marked while its clip is being recorded, so only a panel playing that
    // clip has anything to do.
    connect(&clips, &home::AlarmClips::grew, this, [this](const QString &time, int zone) {
        if (m_clip->holdsClip() && m_clip->path() == m_link.clips().pathOf(time, zone))
            m_clip->readOn();
    });
}

bool CAlarmSearch::rowHasClip(int row) const
{
    // NoRow is -1 and fails this test, so showClipButton and toggleClip can pass m_selectedRow
    // without checking it.
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return false;
    const Record &record = m_records.at(static_cast<std::size_t>(row));
    if (!isSelectable(record))
        return false;
    const home::AlarmClips &clips = m_link.clips();
    // A clip still being recorded counts too, since it can be played while it grows.
    return clips.hasClip(record.time, record.zone) || clips.isRecording(record.time, record.zone);
}

bool CAlarmSearch::rowShowsClipMark(int row) const
{
    const QTableWidgetItem *zone = m_list->item(row, kZoneColumn);
    return zone && zone->data(kClipMarkRole).toBool();
}

void CAlarmSearch::markRow(int row)
{
    // Both icons are made once, at the first call, and shared by the rows. They cannot be
    // namespace constants, because a QPixmap needs the application object to exist.
    static const QIcon mark(home::ui::ClipControls::clipMark(kClipMarkSide));
    // Rows without a clip keep the mark's room, so the zones line up.
    static const QIcon room = [] {
        QPixmap blank(kClipMarkSide, kClipMarkSide);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    QTableWidgetItem *zone = m_list->item(row, kZoneColumn);
    if (!zone)
        return;
    const bool hasClip = rowHasClip(row);
    zone->setData(kClipMarkRole, hasClip);
    zone->setIcon(hasClip ? mark : room);
}

void CAlarmSearch::markRowsOf(const QString &clipFileName)
{
    // The search does not stop at the first match, because records with the same time and zone
    // share one clip file name.
    for (int row = 0; row < static_cast<int>(m_records.size()); ++row) {
        const Record &record = m_records.at(static_cast<std::size_t>(row));
        if (home::alarmClipFileName(record.time, record.zone) == clipFileName)
            markRow(row);
    }
}

void CAlarmSearch::showClipButton()
{
    const QString text = m_clip->holdsClip() ? tr("Stop clip") : tr("Play clip");
    // A language's longer text takes a smaller font rather than being cut.
    constexpr int margin = 10;
    m_clipButton->setFont(home::ui::Fonts::fittingWidth(home::ui::fontFor(FontRole::Button), text,
                                                        m_clipButton->width() - margin));
    m_clipButton->SetText(text);
    // While the panel holds a clip the button stays, even if the selected row no longer has one,
    // so that playing can still be stopped.
    m_clipButton->setVisible(m_clip->holdsClip() || rowHasClip(m_selectedRow));
}

void CAlarmSearch::toggleClip()
{
    if (m_clip->holdsClip()) {
        m_clip->stop();
    } else if (rowHasClip(m_selectedRow)) {
        const Record &record = m_records.at(static_cast<std::size_t>(m_selectedRow));
        home::AlarmClips &clips = m_link.clips();
        // Copied because the panel keeps the callback while AddRecord may append to m_records;
        // growing the vector would leave a captured reference to the record dangling. The clips
        // object is captured by reference and so must outlive the callback.
        const QString time = record.time;
        const int zone = record.zone;
        m_clip->play(clips.pathOf(time, zone), [&clips, time, zone] { return clips.isRecording(time, zone); });
    }
    showClipButton();
    update();
}

void CAlarmSearch::leave()
{
    m_clip->stop();
    // Downloaded snapshots are kept only while the browser is open.
    m_link.EmptyDownloadedPictures();
    // Pictures still waiting for this window are of no use once it has closed.
    m_link.CancelPictureDownloads();
    close();
}
