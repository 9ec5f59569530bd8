#pragma once
// What the alarm clips keep, group [clips] of the settings file (./set.txt):
//   "ready"     the cameras kept recording ready, by their terminal key
//               (a comma-separated list): each streams its sub-stream in
//               the background so that a clip starts with the seconds before
//               the alarm;
//   "preroll"   seconds kept before the alarm, 0 to 60 (default 10);
//   "postroll"  seconds recorded after the alarm, 1 to 600 (default 30); the
//               recording goes on while the zone stays in alarm...
//   "longest"   ...up to this many seconds after the alarm, postroll to 3600
//               (default 300);
//   "budget"    megabytes all clips together may take, 1 to 1048576 (default
//               2048); the oldest clips go first.
// A missing or unusable value reads as the default; each call opens the file,
// touches its key and lets it go.
#include <QString>
#include <QStringList>

namespace home {

class ClipSettings
{
public:
    static constexpr int kDefaultPreRollSeconds = 10;
    static constexpr int kMaxPreRollSeconds = 60;
    static constexpr int kDefaultPostRollSeconds = 30;
    static constexpr int kMaxPostRollSeconds = 600;
    static constexpr int kDefaultLongestSeconds = 300;
    static constexpr int kMaxLongestSeconds = 3600;
    static constexpr int kDefaultBudgetMegabytes = 2048;
    static constexpr int kMaxBudgetMegabytes = 1024 * 1024;

    explicit ClipSettings(QString path);

    QStringList readyCameras() const;
    bool isReady(const QString &cameraKey) const;
    void setReady(const QString &cameraKey, bool ready);

    int preRollSeconds() const;
    int postRollSeconds() const;
    // Never shorter than the post-roll.
    int longestSeconds() const;
    qint64 budgetBytes() const;

private:
    int readInt(const char *key, int fallback, int lowest, int highest) const;

    QString m_path;
};

} // namespace home
