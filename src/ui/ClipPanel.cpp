/*
 * Joins a picture view, a control strip and a clip player into one panel that play() shows and
 * stop() hides. The controls' signals drive the player, and the player's position and duration go
 * straight back to the controls. Its state changes pass through showState(), which derives the
 * note, the button and the recording dot together.
 */
#include "ClipPanel.h"

#include "ClipControls.h"
#include "ClipPlayer.h"
#include "PlayWidget.h"

#include <QCoreApplication>

namespace home::ui {

ClipPanel::ClipPanel(QWidget *parent)
    : QWidget(parent)
    , m_view(new CPlayWidget(this))
    , m_controls(new ClipControls(this))
    , m_player(new CClipPlayer(this))
{
    m_view->SetSlotLimit(CClipPlayer::kViewSlots);
    m_view->SetShowsTips(false);
    m_player->SetView(m_view);
    // The player is asked, not the button's own flag, so a tap acts on what is really happening.
    connect(m_controls, &ClipControls::playPauseClicked, this, [this] {
        if (m_player->IsPlaying())
            m_player->Pause();
        else
            m_player->Play();
    });
    connect(m_controls, &ClipControls::seekRequested, this, [this](double seconds) { m_player->Seek(seconds); });
    connect(m_player, &CClipPlayer::positionChanged, m_controls, &ClipControls::setPosition);
    connect(m_player, &CClipPlayer::durationChanged, m_controls, &ClipControls::setDuration);
    connect(m_player, &CClipPlayer::stateChanged, this, &ClipPanel::showState);
    connect(m_player, &CClipPlayer::ended, this, &ClipPanel::ended);
    // A child hidden explicitly stays hidden when its parent is shown, until play() shows it.
    hide();
}

ClipPanel::~ClipPanel()
{
    // The player first: it must not tell a panel whose view is gone.
    delete m_player;
}

QString ClipPanel::cannotPlayText()
{
    return QCoreApplication::translate("home::ui::ClipPanel", "This clip cannot be played");
}

bool ClipPanel::play(const QString &path, std::function<bool()> stillRecording)
{
    // Kept here for the dot as well as handed to the player.
    m_stillRecording = std::move(stillRecording);
    m_player->SetStillRecording(m_stillRecording);
    m_view->SetNote(QString());
    m_controls->setAlarmMark(std::nullopt);
    show();
    raise();
    const bool opened = m_player->Open(path);
    // Read directly from the player after opening, so the controls show this clip's values whether
    // or not Open() signalled them.
    m_controls->setAlarmMark(m_player->AlarmMark());
    m_controls->setDuration(m_player->Duration());
    m_controls->setPosition(m_player->Position());
    if (opened)
        m_player->Play();
    // Also needed when opening failed, to bring up the note for a clip that cannot play.
    showState();
    return opened;
}

void ClipPanel::stop()
{
    m_player->Close();
    m_stillRecording = {};
    m_view->Release();
    m_view->SetNote(QString());
    hide();
}

void ClipPanel::readOn()
{
    m_player->ReadOn();
}

void ClipPanel::recordingEnded()
{
    // The player looks again at its next wait; the dot goes now.
    m_controls->setRecording(false);
    m_player->ReadOn();
}

bool ClipPanel::holdsClip() const
{
    return m_player->state() != CClipPlayer::State::Closed;
}

const QString &ClipPanel::path() const
{
    return m_player->Path();
}

void ClipPanel::showState()
{
    const CClipPlayer::State state = m_player->state();
    const bool cannot = state == CClipPlayer::State::CannotPlay;
    if (cannot)
        m_view->ClearPicture();
    m_view->SetNote(cannot ? cannotPlayText() : QString());
    m_controls->setPlaying(m_player->IsPlaying());
    // Asked anew at each state change; an empty function is tested first because calling it would
    // throw.
    m_controls->setRecording(!cannot && m_stillRecording && m_stillRecording());
}

void ClipPanel::resizeEvent(QResizeEvent *)
{
    // Below a height of 120 the strip shrinks to a third: 90 gives 30 for the controls and 60 for
    // the view.
    const int controls = std::min(ClipControls::kHeight, height() / 3);
    m_view->setGeometry(0, 0, width(), height() - controls);
    m_controls->setGeometry(0, height() - controls, width(), controls);
}

} // namespace home::ui
