// Drives the real window through whole runs and compares them with the console front end on
// the same instance, in turn (window, console, window, ...), so that a machine whose speed
// drifts slows both alike. Prints one line of key=value figures:
//   seconds            the window's RUN, from the click until it returns (the median)
//   headless_seconds   the console front end's run, writing to /dev/null (the median)
//   ratio              the median of each pair's seconds / headless_seconds
//   peak_rss_mb        the process's peak resident memory after the window's run
//   max_event_gap_ms   the longest the window went without handling its events during the run
//   exit_ms            from a click on EXIT during a second run until that run has stopped
// Usage: window_benchmark [--file NAME] [--max-swaps N] [--page results|matching] [--runs N]
// (defaults: the cycling 119 x 119 fixture, 32767, and the matching page, where the grid and
// the chart follow the run; the results page shows the transcript as it runs; 5 pairs). Run it
// offscreen (QT_QPA_PLATFORM=offscreen) or under xvfb-run.
#include "cli/run_command.h"
#include "support/fixtures.h"
#include "ui/form1.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QString file = QString::fromStdString(stablematch::testing::fixture("cycling_119.txt"));
    QString maxSwaps = QStringLiteral("32767");
    QString page = QStringLiteral("matching");
    int runs = 5;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--file")
            file = args[i + 1];
        else if (args[i] == "--max-swaps")
            maxSwaps = args[i + 1];
        else if (args[i] == "--page")
            page = args[i + 1];
        else if (args[i] == "--runs")
            runs = std::max(1, args[i + 1].toInt());
    }

    stablematch::Form1 form;
    form.show();
    form.resultTabs().setCurrentWidget(page == "results" ? static_cast<QWidget*>(&form.results())
                                                         : static_cast<QWidget*>(&form.matchingPanel()));
    for (int i = 0; i < 50 && !form.isVisible(); ++i)
        QApplication::processEvents();
    QApplication::processEvents();
    form.findChild<QLineEdit*>("Text2")->setText(maxSwaps);
    form.findChild<QLineEdit*>("Text3")->setText(file);
    QPushButton* run = form.findChild<QPushButton*>("Command1");

    // Every pass over the event loop fires this timer, so its largest gap is the longest a
    // click would have waited.
    QElapsedTimer sinceLastPass;
    qint64 maxGapNs = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        maxGapNs = std::max(maxGapNs, sinceLastPass.nsecsElapsed());
        sinceLastPass.start();
    });
    std::vector<double> windowRuns;
    std::vector<double> headlessRuns;
    std::vector<double> ratios;
    std::ofstream devNull("/dev/null");
    for (int i = 0; i < runs; ++i) {
        probe.start(0);
        sinceLastPass.start();
        windowRuns.push_back(secondsOf([&] { run->click(); }));
        probe.stop();
        if (form.transcript().lineCount() == 0) {
            std::fprintf(stderr, "the run was refused: check --file and --max-swaps\n");
            return 1;
        }
        headlessRuns.push_back(secondsOf([&] {
            stablematch::runCommand({"--file", file.toStdString(), "--max-swaps", maxSwaps.toStdString()}, devNull, devNull);
        }));
        ratios.push_back(windowRuns.back() / headlessRuns.back());
    }
    const double windowSeconds = median(windowRuns);
    const double headlessSeconds = median(headlessRuns);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;

    QElapsedTimer sinceExit;
    QTimer::singleShot(std::max(1, static_cast<int>(windowSeconds * 500)), [&] {
        sinceExit.start();
        form.findChild<QPushButton*>("Command2")->click();
    });
    run->click();
    const double exitMs = sinceExit.isValid() ? static_cast<double>(sinceExit.nsecsElapsed()) / 1e6 : -1.0;

    std::printf("page=%s seconds=%.3f headless_seconds=%.3f ratio=%.2f peak_rss_mb=%.1f max_event_gap_ms=%.2f exit_ms=%.2f\n",
                qPrintable(page), windowSeconds, headlessSeconds, median(ratios), peakMb, static_cast<double>(maxGapNs) / 1e6,
                exitMs);
    return 0;
}
