/*
 * Parses the CSV line by line into one sample list per program; a bad line is counted and never
 * ends the parse.
 */
#include "SoakSamples.h"

#include <QByteArrayList>

SoakSeries parseSoakCsv(const QByteArray &text)
{
    SoakSeries series;
    const QByteArrayList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty() || (i == 0 && line.startsWith("seconds")))
            continue;
        const QByteArrayList fields = line.split(',');
        bool ok = fields.size() == 6 && !fields.at(1).isEmpty();
        SoakSample s;
        // Targets and columns run in parallel; column 1, the program name, is left out. The first
        // failed number ends the loop and the half-filled sample is discarded.
        double *targets[] = {&s.seconds, &s.rssKb, &s.cpuPercent, &s.fds, &s.threads};
        const int columns[] = {0, 2, 3, 4, 5};
        for (int c = 0; ok && c < 5; ++c)
            *targets[c] = fields.at(columns[c]).toDouble(&ok);
        if (!ok) {
            ++series.skippedLines;
            continue;
        }
        series.byProgram[QString::fromUtf8(fields.at(1))].append(s);
    }
    return series;
}
