#pragma once
// The camera wall's keys of the settings file (./set.txt, group [General]):
//   "wallsize"  cells across and down, 2 or 3 (default 2);
//   "walltour"  seconds between two pages of the tour, 3 to 600 (default 10).
// Like every accessor of the file, each call opens it, touches its key and
// lets it go; a missing or unusable value reads as the default.
#include <QString>

namespace home {

class WallSettings
{
public:
    static constexpr int kDefaultSide = 2;
    static constexpr int kDefaultTourSeconds = 10;
    static constexpr int kMinTourSeconds = 3;
    static constexpr int kMaxTourSeconds = 600;

    explicit WallSettings(QString path);

    int side() const;
    void setSide(int side);
    int tourSeconds() const;

private:
    QString m_path;
};

} // namespace home
