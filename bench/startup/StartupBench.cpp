// Cold start of the client: the time from exec to the sign-in window shown
// (`zemra --check-start` prints a line at that moment), against the smallest
// Qt widget program doing the same, started the same way.
//
// BM_StartupAgainstMinimalWidget is the figure that matters: it starts both
// programs in turn, pass after pass, so that both see the same machine, and
// reports the medians and their ratio. Both run on the offscreen platform
// (no display server needed) with the file cache warm, which is how a start
// after the first one on a real device finds it.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Program
{
    QString path;
    QStringList arguments;
    QString workingDirectory;
};

Program client()
{
    return {QStringLiteral(HOME_PROGRAM_DIR "/zemra"), {QStringLiteral("--check-start")},
            QStringLiteral(HOME_PROGRAM_DIR)};
}

Program minimalWidget()
{
    return {QStringLiteral(HOME_BIN_DIR "/startup_minimal_widget"), {}, QStringLiteral(HOME_BIN_DIR)};
}

// Milliseconds from starting the program to its first line on standard
// output, or a negative number when it never says anything.
double millisecondsToFirstLine(const Program &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.multimedia*=false"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(program.workingDirectory);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    double elapsed = -1;
    while (process.waitForReadyRead(10000)) {
        if (process.canReadLine()) {
            elapsed = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupAgainstMinimalWidget(benchmark::State &state)
{
    // A first start of each warms the file cache and the font cache.
    if (millisecondsToFirstLine(client()) < 0 || millisecondsToFirstLine(minimalWidget()) < 0) {
        state.SkipWithError("a program did not report its window");
        return;
    }
    std::vector<double> clientTimes, minimalTimes;
    for (auto _ : state) {
        const double c = millisecondsToFirstLine(client());
        const double m = millisecondsToFirstLine(minimalWidget());
        if (c < 0 || m < 0) {
            state.SkipWithError("a program did not report its window");
            return;
        }
        clientTimes.push_back(c);
        minimalTimes.push_back(m);
        state.SetIterationTime((c + m) / 1e3);
    }
    const double c = median(clientTimes), m = median(minimalTimes);
    state.counters["client_ms"] = c;
    state.counters["minimal_widget_ms"] = m;
    state.counters["ratio"] = c / m;
    std::printf("start-up: client %.1f ms, minimal widget program %.1f ms, ratio %.2f (medians of %zu)\n", c, m,
                c / m, clientTimes.size());
}
BENCHMARK(BM_StartupAgainstMinimalWidget)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
