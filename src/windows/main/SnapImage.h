#pragma once
// CSnapImage: the wait popup. A black bar of 400 x 40 pixels centred on its
// opener with the text "Scene starting now,please waiting...", which closes
// itself three seconds after it is made (and after every later ShowPicture).
// A plain dialog, not a skinned window: a stay-on-top popup.
//
// The scene window runs one modally after starting a scene. The main window
// keeps one for the pictures the server pushes over UDP: it stores the path it
// is given and comes up; it shows only its bar, not the picture.
#include <QDialog>
#include <QString>

class QLabel;
class QShowEvent;
class QTimer;

class CSnapImage : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Width = 400;
    static constexpr int Height = 40;
    static constexpr int CloseAfterMs = 3000;

    explicit CSnapImage(QWidget *parent);

    // Keeps `path`, then shows the popup over its opener and raises it;
    // `activate` also makes it the active window (the server asked for it).
    // The popup stays up for the full time again.
    void ShowPicture(const QString &path, bool activate);
    const QString &picturePath() const { return m_picturePath; }

    QLabel *textLabel() const { return m_text; }
    QTimer *closeTimer() const { return m_closeTimer; }

public slots:
    void OnTimer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnOpener();

    QLabel *m_text = nullptr;
    QTimer *m_closeTimer = nullptr;
    QString m_picturePath;
};
