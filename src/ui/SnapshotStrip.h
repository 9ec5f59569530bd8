#pragma once
// The four snapshots of an alarm as the alarm windows show them: thumbnails
// "image1" to "image4" from the skin, one of them (the selected picture)
// enlarged in "image5", and a thin green frame around the selected thumbnail
// that the window paints. A press on a thumbnail selects it.
//
//   m_snapshots.adopt(this);
//   m_snapshots.showFile(n, path);                 // a snapshot came in
//   if (auto n = m_snapshots.thumbnailAt(pos)) m_snapshots.select(*n);
//   m_snapshots.paintFrame(painter);               // in paintEvent
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPainter;
class QWidget;

namespace home::ui {

class SnapshotStrip
{
public:
    static constexpr int Thumbnails = 4;
    // The frame around the selected thumbnail.
    static constexpr QColor FrameColour{0, 240, 20};

    // Takes "image1" to "image5" of `window`'s skin (hidden stand-ins for
    // missing ones): white centred text, pictures scaled to the label.
    void adopt(QWidget *window);

    QLabel *thumbnail(int n) const { return m_thumbnails.at(std::size_t(n)); }
    QLabel *enlarged() const { return m_enlarged; }
    int selected() const { return m_selected; }

    // Every thumbnail and the enlarged label show the picture `path` (an
    // empty path clears them).
    void showOnAll(const QString &path);
    // Loads `path` into thumbnail n, and into the enlarged label when n is
    // the selected picture; false (and nothing changes) when it cannot be
    // loaded or n is no thumbnail.
    bool showFile(int n, const QString &path);
    // Thumbnail n (and the enlarged label when selected) show `text` instead
    // of a picture.
    void showText(int n, const QString &text);

    // The first thumbnail whose rectangle holds `point` (window coordinates).
    std::optional<int> thumbnailAt(const QPoint &point) const;
    // Makes n the selected picture: the enlarged label shows its picture, or
    // `emptyText` when it has none (an empty text clears the label).
    void select(int n, const QString &emptyText = QString());

    // The rectangle the frame is drawn on: one pixel outside the selected
    // thumbnail on every side.
    QRect frameRect() const;
    void paintFrame(QPainter &painter) const;

private:
    bool isThumbnail(int n) const { return n >= 0 && n < Thumbnails; }

    std::array<QLabel *, Thumbnails> m_thumbnails{};
    QLabel *m_enlarged = nullptr;
    int m_selected = 0;
};

} // namespace home::ui
