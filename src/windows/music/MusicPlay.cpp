/*
 * Runs the music player window: two storage lists, the tracks of one chosen playlist, and the play
 * controls. Buttons, tabs and sliders arrive by object name in the command table, whose handlers
 * send MusicCommands over the link. What the server reports comes back through the house's signals
 * and alters the tables, the sliders and the Play and Pause buttons. m_currentPlaylist decides
 * which playlist's rows are shown and which one the commands address. m_playlistChanged remembers
 * that rows came or went, so that leaving a playlist can report it.
 */
#include "music/MusicPlay.h"

#include "Controls.h"
#include "Fonts.h"
#include "ModalWindow.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "Pictures.h"
#include "commands/Music.h"
#include "link/Client.h"
#include "music/MusicFile.h"
#include "music/MusicTables.h"
#include "settings/AppSettings.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>

#include <cstdlib>

namespace {

using home::ui::FontRole;
using home::ui::palette::kCaption;
using home::ui::palette::kLightCaption;
using home::ui::palette::kOnBright;

// The cast comes before the multiplication so that the product is worked out in 64 bits, like the
// tick counts it divides.
constexpr std::int64_t kTicksPerMinute = std::int64_t(CMusicPlay::TicksPerSecond) * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;

// The playlist tabs across the top: 150 x 45 from (25, 3).
constexpr int kTabLeft = 25;
constexpr int kTabTop = 3;
constexpr int kTabWidth = 150;
constexpr int kTabHeight = 45;

const char *const kModeNames[] = {"style1", "style2", "style3"};

bool isMusicList(int list)
{
    return list >= 0 && list <= CMusicPlay::LocalList;
}

} // namespace

CMusicPlay::CMusicPlay(QWidget *parent, CClient &link)
    : MyWidget(parent, QString::fromLatin1(ObjectName))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/music.xml"));
    setTexts();
    setUpControls();
    makePlaylistTabs();
    registerCommands();
    // The stored mode is only shown here, not written back, hence false. It needs the mode buttons
    // that setUpControls has fetched.
    chooseMode(home::AppSettings().musicMode(), false);
    m_pause->hide();

    // The signals are connected before the lists are filled and the status is requested, so that
    // no answer can come before its slot is in place.
    home::House &house = link.house();
    connect(&house, &home::House::trackAdded, this, &CMusicPlay::AddTrackRow);
    connect(&house, &home::House::trackRemoved, this, &CMusicPlay::RemoveTrackRow);
    connect(&house, &home::House::fileImported, this,
            [this](const QString &name) { AddTrackRow(LocalList, name); });
    connect(&house, &home::House::fileDeleted, this, &CMusicPlay::RemoveFileRow);
    connect(&house, &home::House::playerVolumeChanged, this, &CMusicPlay::SetVolume);
    connect(&house, &home::House::playerStatusChanged, this, &CMusicPlay::ShowStatus);

    fillList(RemovableList);
    fillList(LocalList);
    music().requestStatus();
    choosePlaylist(0);
}

// Gives "hh:mm:ss" from the size of the tick count; the sign is dropped and so is a part of a
// second. Ticks worth 3725 seconds give 1 hour, then 125 seconds left, which is 2 minutes and 5
// seconds: "01:02:05". Hours are not wrapped at 24.
QString CMusicPlay::FormatTicks(std::int64_t ticks)
{
    const std::int64_t v = ticks < 0 ? -ticks : ticks;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(v / kTicksPerHour),
                             static_cast<long long>(v % kTicksPerHour / kTicksPerMinute),
                             static_cast<long long>(v % kTicksPerHour % kTicksPerMinute / TicksPerSecond));
}

// Maps a place in the track to 0..PositionSteps, rounding down. Position 30 of length 120 gives a
// quarter of the steps. An unknown or zero length gives 0, which also avoids dividing by zero, and
// a position past the end gives PositionSteps. The limit is checked before the cast, so a huge
// share never reaches the int conversion.
int CMusicPlay::sliderPosition(std::int64_t position, std::int64_t length)
{
    if (length <= 0 || position <= 0)
        return 0;
    const double share = static_cast<double>(position) / static_cast<double>(length) * PositionSteps;
    return share >= PositionSteps ? PositionSteps : static_cast<int>(share);
}

void CMusicPlay::setTexts()
{
    const auto label = [](const char *control, const char *text, int pointSize = 0) {
        return home::ui::TextEntry{.control = control,
                                   .text = text,
                                   .font = FontRole::Button,
                                   .pointSize = pointSize,
                                   .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                   .fitMargin = 2};
    };
    const auto command = [](const char *control, const char *text, const QColor &colour) {
        return home::ui::TextEntry{.control = control, .text = text, .colour = colour, .fitMargin = 8};
    };
    SetTexts({
        label("label1", QT_TR_NOOP("Mobile Devices")),
        label("label2", QT_TR_NOOP("Local track")),
        label("label3", QT_TR_NOOP("Playlist")),
        label("label4", QT_TR_NOOP("Order play"), 10),
        label("label5", QT_TR_NOOP("Random play"), 10),
        label("label6", QT_TR_NOOP("Repeat"), 10),
        command("refresh", QT_TR_NOOP("Refresh"), kCaption),
        command("add", QT_TR_NOOP("Add"), kOnBright),
        command("add1", QT_TR_NOOP("Add_big"), kOnBright),
        command("noall", QT_TR_NOOP("All Clear"), kCaption),
        command("delete", QT_TR_NOOP("Delete"), kCaption),
        command("reback", QT_TR_NOOP("Back"), kLightCaption),
        command("file", QT_TR_NOOP("file manager"), kLightCaption),
    });
}

void CMusicPlay::setUpControls()
{
    for (std::size_t mode = 0; mode < m_modes.size(); ++mode)
        m_modes[mode] = home::ui::controlOrStandIn<MyPushButton>(this, kModeNames[mode]);
    m_play = home::ui::controlOrStandIn<MyPushButton>(this, "play");
    // A skin may bring its own pause button. Otherwise one is made, and that has to follow the
    // fetch of m_play, whose geometry it copies.
    m_pause = findChild<MyPushButton *>(QStringLiteral("pause"));
    if (!m_pause)
        m_pause = makePauseButton();

    // Plain sliders: the skin's pictures are drawn around them.
    using home::ui::palette::sheetColour;
    const QString sliderStyle =
        QStringLiteral("QSlider::groove:horizontal{height:6px;border-radius:3px;background:%1;}"
                       "QSlider::sub-page:horizontal{height:6px;border-radius:3px;background:%2;}"
                       "QSlider::handle:horizontal{width:16px;margin:-6px 0;border-radius:8px;"
                       "background:qradialgradient(cx:0.4,cy:0.4,radius:0.7,stop:0 %3,stop:1 %4);}")
            .arg(sheetColour(home::ui::palette::kSliderGroove), sheetColour(home::ui::palette::kSliderFill),
                 sheetColour(home::ui::palette::kSliderKnobLight), sheetColour(home::ui::palette::kSliderKnob));
    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setObjectName(QStringLiteral("position"));
    m_position->setRange(0, PositionSteps);
    // These corner points are inclusive: 53 to 736 and 310 to 334 make a slider of 684 x 25
    // pixels.
    m_position->setGeometry(QRect(QPoint(53, 310), QPoint(736, 334)));
    m_position->setStyleSheet(sliderStyle);
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setRange(0, 100);
    m_volume->setGeometry(QRect(QPoint(670, 357), QPoint(739, 381)));
    m_volume->setStyleSheet(sliderStyle);
    // A moved slider reaches OnCommand under its object name, once it is let
    // go: a drag sends one seek, not one per step.
    m_position->setTracking(false);
    m_volume->setTracking(false);
    connect(m_position, &QSlider::valueChanged, this, &MyWidget::ExcuteCommand);
    connect(m_volume, &QSlider::valueChanged, this, &MyWidget::ExcuteCommand);

    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setGeometry(QRect(QPoint(630, 332), QPoint(799, 346)));
    m_time->setStyleSheet(home::ui::palette::textSheet(home::ui::palette::kLabel));
    m_time->setFont(home::ui::Fonts::make("buttonfont", 9));
    m_time->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_removable = home::music::nameList(this, "list1", QRect(485, 80, 200, 88));
    m_local = home::music::nameList(this, "list2", QRect(485, 202, 200, 88));
    m_tracks = home::music::nameList(this, "list3", QRect(25, 82, 440, 208));
    for (QWidget *child : {static_cast<QWidget *>(m_position), static_cast<QWidget *>(m_volume),
                           static_cast<QWidget *>(m_time)})
        child->show();
}

MyPushButton *CMusicPlay::makePauseButton()
{
    // Pause takes the place of Play while the server plays; skins leave it
    // out, as two buttons in one place would both take the clicks.
    auto *pause = new MyPushButton(QString(), this);
    pause->setObjectName(QStringLiteral("pause"));
    pause->SetImage(0, home::ui::picture(QStringLiteral("musicpause.png")));
    pause->SetImage(1, home::ui::picture(QStringLiteral("musicpause_p.png")));
    pause->setGeometry(m_play->geometry());
    // Qt calls slots in the order they were connected, so the picture changes before the command
    // runs.
    connect(pause, &MyPushButton::excute, pause, &MyPushButton::SetImageIndex);
    connect(pause, &MyPushButton::excute, this, &MyWidget::ExcuteCommand);
    return pause;
}

void CMusicPlay::makePlaylistTabs()
{
    for (int playlist = 0; playlist < PlaylistCount; ++playlist) {
        auto *tab = new MyPushButton(QString(), this);
        // The tables also go by "list1" to "list3", so the tabs are reached through m_tabs rather
        // than looked up by name.
        tab->setObjectName(QStringLiteral("list%1").arg(playlist));
        tab->SetImage(0, home::ui::picture(QStringLiteral("null.png")));
        tab->SetImage(1, home::ui::picture(QStringLiteral("select.png")));
        tab->SetMode(MyPushButton::ToggleMode);
        // Tabs stand edge to edge: tab 0 starts at x = 25, and tab 4 at 25 + 4 * 150 = 625, ending
        // at 775.
        tab->setGeometry(kTabLeft + playlist * kTabWidth, kTabTop, kTabWidth, kTabHeight);
        tab->setFont(home::ui::Fonts::button());
        tab->SetTextColor(kLightCaption);
        // The picture slot is connected ahead of the command slot, so choosePlaylist runs second
        // and has the last word on the tab's picture. Turned round, the toggle could overwrite the
        // picture of the chosen tab.
        connect(tab, &MyPushButton::excute, tab, &MyPushButton::SetImageIndex);
        connect(tab, &MyPushButton::excute, this, &MyWidget::ExcuteCommand);
        tab->show();
        m_tabs[static_cast<std::size_t>(playlist)] = tab;
    }
    titleTabs();
}

void CMusicPlay::titleTabs()
{
    // The tab titles are put together from two translated parts and are not in the SetTexts table,
    // so they have to be set again after a language change. The font is fitted to 150 - 12 = 138
    // pixels because the length of the title varies with the language.
    const QString numbers[PlaylistCount] = {tr("one"), tr("two"), tr("three"), tr("four"), tr("five")};
    for (int playlist = 0; playlist < PlaylistCount; ++playlist) {
        MyPushButton *tab = m_tabs[static_cast<std::size_t>(playlist)];
        tab->SetText(tr("Playlist ") + numbers[playlist]);
        tab->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::button(), tab->Text(), kTabWidth - 12));
    }
}

void CMusicPlay::changeEvent(QEvent *event)
{
    MyWidget::changeEvent(event);
    // A language change can be delivered while the window has no tabs yet; the check on the first
    // one skips it, and makePlaylistTabs titles them later.
    if (event->type() == QEvent::LanguageChange && m_tabs.front())
        titleTabs();
}

MyPushButton *CMusicPlay::playlistButton(int playlist) const
{
    return playlist >= 0 && playlist < PlaylistCount ? m_tabs[static_cast<std::size_t>(playlist)] : nullptr;
}

MyPushButton *CMusicPlay::modeButton(int mode) const
{
    return mode >= 0 && mode < static_cast<int>(m_modes.size()) ? m_modes[static_cast<std::size_t>(mode)] : nullptr;
}

void CMusicPlay::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("reback", [this] { leave(); });
    table.on("refresh", [this] {
        // fillList only adds rows, so both tables are emptied first.
        home::music::clearRows(m_removable);
        home::music::clearRows(m_local);
        music().refreshFiles();
        fillList(RemovableList);
        fillList(LocalList);
    });
    table.on("add", [this] { sendTrackAdd(m_removable); });
    table.on("add1", [this] { sendTrackAdd(m_local); });
    table.on("file", [this] {
        home::ui::openModal<CMusicFile>(this, m_link);
    });
    for (int mode = 0; mode < static_cast<int>(m_modes.size()); ++mode)
        table.on(kModeNames[mode], [this, mode] { chooseMode(mode, true); });
    table.on("position", [this] {
        // The server is sent slider steps from 0 to PositionSteps, not ticks.
        music().seek(m_position->value());
    });
    table.on("volume", [this] {
        music().setVolume(m_volume->value());
    });
    table.on("left", [this] {
        music().previous(m_currentPlaylist);
    });
    table.on("right", [this] { music().next(m_currentPlaylist); });
    table.on("stop", [this] { music().stop(m_currentPlaylist); });
    table.on("play", [this] {
        // The buttons swap at once, without waiting for the server; the next ShowStatus sets them
        // by the state it reports.
        showPlaying(true);
        // With no row selected, selectedRow is below 0 and the command names row 0, the first
        // track.
        music().play(m_currentPlaylist, std::max(0, home::music::selectedRow(m_tracks)));
    });
    table.on("pause", [this] {
        showPlaying(false);
        music().pause(m_currentPlaylist, std::max(0, home::music::selectedRow(m_tracks)));
    });
    table.on("delete", [this] {
        const int row = home::music::selectedRow(m_tracks);
        if (row < 0 || m_currentPlaylist == NoPlaylist)
            return;
        // The track is named by its text, not its row. The row itself goes in RemoveTrackRow, once
        // the house reports the removal.
        music().removeTrack(m_currentPlaylist, home::music::rowText(m_tracks, row));
    });
    table.on("noall", [this] {
        if (m_currentPlaylist == NoPlaylist)
            return;
        // One removal goes out for each row shown, by name, just as "delete" does for a single
        // row.
        for (int row = 0; row < m_tracks->rowCount(); ++row)
            music().removeTrack(m_currentPlaylist, home::music::rowText(m_tracks, row));
    });
    // The playlist tabs "list0" to "list4".
    table.onMatch([this](const QString &name, int) {
        if (!name.contains(QLatin1String("list")))
            return false;
        bool isNumber = false;
        // toInt gives 0 for text that is no number, so without isNumber a name such as "listx"
        // would open playlist 0. A name with "list" in it counts as handled even when it matches
        // no tab.
        const int playlist = QString(name).remove(QLatin1String("list")).toInt(&isNumber, 10);
        if (isNumber && playlist >= 0 && playlist < PlaylistCount)
            choosePlaylist(playlist);
        return true;
    });
}

// Fills from the mirror if it holds the list, else asks the server, whose tracks then come in
// through AddTrackRow. Playlist numbers and the two storage numbers both work here.
void CMusicPlay::fillList(int list)
{
    if (const QStringList *names = m_link.mirror().musicLists.find(list)) {
        // A copy: the rows are added through the same path as the server's.
        const QStringList held = *names;
        for (const QString &name : held)
            AddTrackRow(list, name);
    } else {
        m_link.RequestMusic(list);
    }
}

// Takes the first row with exactly this name out of a storage list. The tracks of the playlist
// shown are left alone, since they change through RemoveTrackRow.
void CMusicPlay::RemoveFileRow(int list, const QString &name)
{
    QTableWidget *table = list == RemovableList ? m_removable : list == LocalList ? m_local : nullptr;
    if (!table)
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (home::music::rowText(table, row) == name) {
            table->removeRow(row);
            return;
        }
    }
}

// Expects a number from 0 to PlaylistCount - 1, because it indexes m_tabs unchecked. The
// constructor passes 0 and the tab handler tests the range first.
void CMusicPlay::choosePlaylist(int playlist)
{
    home::music::clearRows(m_tracks);
    MyPushButton *chosen = m_tabs[static_cast<std::size_t>(playlist)];
    chosen->SetImageIndex(1);
    chosen->SetTextColor(kOnBright);
    if (playlist == m_currentPlaylist)
        return;
    // playlistButton gives nullptr when the current number belongs to no tab, so the first choice
    // has nothing to leave. Otherwise the old playlist's change is reported here, while
    // m_currentPlaylist still holds its number.
    if (MyPushButton *left = playlistButton(m_currentPlaylist)) {
        left->SetImageIndex(0);
        left->SetTextColor(kLightCaption);
        if (m_playlistChanged == 1) {
            music().playlistChanged(m_currentPlaylist);
            m_playlistChanged = 0;
        }
    }
    // The number has to be set before the fill: AddTrackRow shows a track only if its list is the
    // current playlist, so the other order would drop every row.
    m_currentPlaylist = playlist;
    fillList(playlist);
}

// Lights the one button whose index equals the mode and puts out the others; a mode outside the
// range lights none. `store` is true for a click and false when the mode came from the settings.
void CMusicPlay::chooseMode(int mode, bool store)
{
    m_mode = mode;
    for (std::size_t n = 0; n < m_modes.size(); ++n)
        m_modes[n]->SetImageIndex(static_cast<int>(n) == mode ? 1 : 0);
    if (store)
        home::AppSettings().setMusicMode(mode);
}

// Builds a fresh command object on the link for each call, so the window has none to keep.
home::MusicCommands CMusicPlay::music() const
{
    return home::MusicCommands(m_link);
}

// Adds the selected file of a storage list to the current playlist by name. The track table is not
// touched here; its row comes with the house's trackAdded signal.
void CMusicPlay::sendTrackAdd(const QTableWidget *from)
{
    const int row = home::music::selectedRow(from);
    if (row < 0 || m_currentPlaylist == NoPlaylist)
        return;
    const QString name = home::music::rowText(from, row);
    if (!name.isEmpty())
        music().addTrack(m_currentPlaylist, name);
}

// Play and Pause share one place, so one has to be hidden whenever the other is shown.
void CMusicPlay::showPlaying(bool playing)
{
    m_play->setVisible(!playing);
    m_pause->setVisible(playing);
}

// The last playlist is never left through choosePlaylist, so a pending change is reported here,
// before the window closes.
void CMusicPlay::leave()
{
    if (m_playlistChanged == 1 && m_currentPlaylist != NoPlaylist)
        music().playlistChanged(m_currentPlaylist);
    close();
}

// ---- the server's news ---------------------------------------------------------------

void CMusicPlay::AddTrackRow(int list, const QString &name)
{
    // Numbers outside 0..LocalList are dropped before they can mark a change. A track for a
    // playlist that is not shown gets no row; it is listed when its tab is chosen and fillList
    // runs.
    if (!isMusicList(list))
        return;
    if (list == RemovableList)
        home::music::appendRow(m_removable, name);
    else if (list == LocalList)
        home::music::appendRow(m_local, name);
    else if (list == m_currentPlaylist)
        home::music::appendRow(m_tracks, name);
    // The mark stays until choosePlaylist reports it on a switch, or leave() on the way out.
    m_playlistChanged = 1;
}

void CMusicPlay::RemoveTrackRow(int list, const QString &name)
{
    if (!isMusicList(list))
        return;
    m_playlistChanged = 1;
    // Only the playlist shown: a track of the same name in another playlist
    // stays in the list.
    if (list != m_currentPlaylist)
        return;
    // Removes one row per signal, the first with exactly this name, so a track listed twice keeps
    // its other row.
    for (int row = 0; row < m_tracks->rowCount(); ++row) {
        if (home::music::rowText(m_tracks, row) == name) {
            m_tracks->removeRow(row);
            return;
        }
    }
}

void CMusicPlay::SetVolume(int volume)
{
    // Without the blocker, setting the server's volume would emit valueChanged and send the same
    // volume back as a new command.
    const QSignalBlocker quiet(m_volume);
    m_volume->setValue(volume);
}

void CMusicPlay::ShowStatus(const home::PlayerState &status, const QString &track)
{
    const QString time = FormatTicks(status.position) + QLatin1Char('/') + FormatTicks(status.trackLength);
    switch (status.state) {
    case 0: { // playing
        showPlaying(true);
        // A slider the user holds stays under the finger.
        if (!m_position->isSliderDown()) {
            // Blocked for the same reason as in SetVolume: each status report would otherwise send
            // a seek and disturb the playback it describes.
            const QSignalBlocker quiet(m_position);
            m_position->setValue(sliderPosition(status.position, status.trackLength));
        }
        m_time->setText(time);
        break;
    }
    case 1: // paused
        showPlaying(false);
        break;
    case 2: // stopped: the slider goes back to the start (and the server seeks there)
        showPlaying(false);
        // No blocker here: the change to 0 emits valueChanged, which runs the "position" command
        // and sends the seek. A slider already resting at 0 emits nothing, so repeated stop
        // reports send no more seeks.
        m_position->setValue(0);
        break;
    default:
        break;
    }
    // The playing track is marked only when its playlist is the one shown. An empty name has to be
    // ruled out, as every row contains it and the first would be selected.
    if (status.playList != m_currentPlaylist || track.isEmpty())
        return;
    for (int row = 0; row < m_tracks->rowCount(); ++row) {
        // A partial match is enough here, and the first row that contains the reported name wins.
        if (home::music::rowText(m_tracks, row).contains(track)) {
            m_tracks->selectRow(row);
            return;
        }
    }
}
