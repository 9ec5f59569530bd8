#pragma once
// The soak run's samples as scripts/soak.sh writes them: a header line, then
// "seconds,program,rss_kb,cpu_percent,fds,threads" per program and sample.
#include <QList>
#include <QMap>
#include <QString>

struct SoakSample {
    double seconds = 0;
    double rssKb = 0;
    double cpuPercent = 0;
    double fds = 0;
    double threads = 0;
};

// The samples of each program, in file order. Lines that are not six fields
// with numbers where numbers belong are skipped and counted.
struct SoakSeries {
    QMap<QString, QList<SoakSample>> byProgram;
    int skippedLines = 0;
};

SoakSeries parseSoakCsv(const QByteArray &text);
