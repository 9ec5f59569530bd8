// soakchart SOAK.csv OUT.png [TITLE] — the soak run's samples as a chart.
// Draws off screen: no display is needed.
#include "SoakChart.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Exit code 2 means wrong usage; 1 means an unreadable input, no usable samples or a failed write.
int main(int argc, char *argv[])
{
    // Has to precede the QGuiApplication, which picks its platform plugin on construction. A value
    // already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fputs("usage: soakchart SOAK.csv OUT.png [TITLE]\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "soakchart: cannot read %s\n", argv[1]);
        return 1;
    }
    const SoakSeries series = parseSoakCsv(in.readAll());
    if (series.byProgram.isEmpty()) {
        std::fprintf(stderr, "soakchart: no samples in %s\n", argv[1]);
        return 1;
    }
    // Malformed lines only cause a warning: the chart is still drawn from the rest and the exit
    // code stays 0.
    if (series.skippedLines > 0)
        std::fprintf(stderr, "soakchart: %d malformed lines skipped\n", series.skippedLines);
    const QString title = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Soak run");
    if (!drawSoakChart(series, title).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "soakchart: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
