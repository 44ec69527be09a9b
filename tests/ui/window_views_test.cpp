// What the window shows beside the designed form, driven through the real window offscreen:
// the matching grid and its replay, the chart, the analysis panel, files, help, the keys,
// and small screens. Expected figures come from the engine and the analysis core directly.
#include "ui/analysis_panel.h"
#include "ui/blocking_chart.h"
#include "ui/form1.h"
#include "ui/help_dialog.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"

#include "analysis/instance_analysis.h"
#include "datafile/preference_file.h"
#include "datafile/sample_file.h"
#include "engine/greedy_matching.h"
#include "engine/swap_algorithm.h"
#include "run/transcript.h"
#include "stablematch/version.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "ui/message_box_answerer.h"
#include "ui/window_support.h"
#include "window_model/analysis_text.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <memory>

using stablematch::Form1;
using stablematch::Instance;
using stablematch::Matching;
using stablematch::testing::click;
using stablematch::testing::control;
using stablematch::testing::CurrentFolder;
using stablematch::testing::MessageBoxAnswerer;
using stablematch::testing::readWholeFile;
using stablematch::testing::TempFolder;
using stablematch::testing::typeInto;
using Action = MessageBoxAnswerer::Action;

namespace {

// Ends in "/" so that fixture names can be appended directly.
const QString Fixtures = QString::fromStdString(stablematch::testing::fixturesFolder() + "/");

// Through control(), so a missing box stops the binary with qFatal.
QLineEdit* box(const Form1& form, const char* name) { return control<QLineEdit>(form, name); }

// n defaults to "5". An empty file name runs a random instance of size n, as the saved header in
// savedResultsSayWhatRunTheyComeFrom shows. RUN returns only after the run has finished.
void run(Form1& form, const QString& file, const QString& maxSwaps, const QString& n = QStringLiteral("5"))
{
    box(form, "Text1")->setText(n);
    box(form, "Text2")->setText(maxSwaps);
    box(form, "Text3")->setText(file);
    click(form, "Command1");
}

// A file that fails to load stops the whole binary with the loader's own message, since no
// expected figure can be made without it.
Instance load(const QString& path)
{
    const stablematch::Expected<Instance> loaded = stablematch::loadPreferenceFile(path.toStdString());
    if (!loaded)
        qFatal("%s", loaded.error().message.c_str());
    return *loaded;
}

// The matchings of the swap method on an instance, straight from the engine: the greedy one,
// then one per swap.
std::vector<Matching> engineMatchings(const Instance& instance, int maxSwaps)
{
    // Records the matching after every swap. stepEnded always answers Continue, so only maxSwaps
    // ends the engine's run.
    struct Recorder final : stablematch::SwapObserver {
        std::vector<Matching> matchings;
        void swapped(const stablematch::PreferenceTables& tables, int /*swapCount*/) override
        {
            matchings.push_back(currentMatching(tables));
        }
        Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }
    } recorder;
    // The tables are filled from the instance and given the greedy matching before the swaps, as
    // the window's run does.
    auto tables = std::make_unique<stablematch::PreferenceTables>();
    applyInstance(*tables, instance);
    greedyInitialMatching(*tables);
    // The greedy matching is pushed first, so matchings[i] is the matching after swap i. For
    // example, matchings[0] is the greedy one and matchings[30] follows the thirtieth swap.
    recorder.matchings.push_back(currentMatching(*tables));
    runSwapAlgorithm(*tables, maxSwaps, recorder);
    return recorder.matchings;
}

// Sorted by (man, woman), so the grid's pairs and the core's pairs compare equal whatever order
// each produces them in. It takes its argument by value.
std::vector<stablematch::BlockingPair> sorted(std::vector<stablematch::BlockingPair> pairs)
{
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return std::pair(a.man, a.woman) < std::pair(b.man, b.woman); });
    return pairs;
}

// Answers the next file dialog by choosing path, or cancels it when path is empty.
void answerFileDialog(const QString& path)
{
    // The click that opens a file dialog blocks inside its modal loop. A timer is therefore
    // started before the click and checks every 10 ms for the dialog. It keeps firing until one
    // appears, then stops and deletes itself.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        if (path.isEmpty()) {
            // An empty path answers like Cancel.
            dialog->reject();
            return;
        }
        // Typed into the name box, as a user would; selectFile waits for the folder to load.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failing QVERIFY here returns only from the lambda and leaves the dialog open.
        QVERIFY(name != nullptr);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // as the Open or Save button does
    });
    timer->start(10);
}

} // namespace

class WindowViewsTest : public QObject {
    Q_OBJECT

private:
    stablematch::testing::OpenWindow window;
    // Bound after `window`, since members are initialised in declaration order. They refer to the
    // unique_ptrs themselves, so they follow every open() and close().
    std::unique_ptr<Form1>& form = window.form;
    std::unique_ptr<TempFolder>& folder = window.folder;

    stablematch::MatchingPanel& panel() const { return form->matchingPanel(); }
    stablematch::MatchingGrid& grid() const { return panel().grid(); }

private slots:
    void init() { QVERIFY(window.open()); }

    void cleanup() { window.close(); }

    void runEndShowsWhatTheAnalysisCoreFinds_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("maxSwaps");
        // The last two cycling rows differ only in their limit. The limit of 3 ends the run before
        // the cycle closes.
        QTest::newRow("sample: stable at once") << "sample" << 100;
        QTest::newRow("first 4 x 4: ends unstable") << "first_4x4.txt" << 100;
        QTest::newRow("cycling 8 x 8: stopped while cycling") << "cycling_8.txt" << 100;
        QTest::newRow("cycling 8 x 8: limit before the cycle") << "cycling_8.txt" << 3;
        QTest::newRow("cycling 119 x 119") << "cycling_119.txt" << 500;
    }

    // The grid ends on the swap method's final matching with the analysis's blocking pairs,
    // drawn black and red, and the analysis panel gives the core's figures.
    void runEndShowsWhatTheAnalysisCoreFinds()
    {
        QFETCH(QString, fixture);
        QFETCH(int, maxSwaps);
        // "sample" is written into the temporary folder from the program's own sample text. Every
        // other row names a fixture file.
        const QString file = fixture == "sample"
                                 ? QString::fromStdString(folder->write("sample.txt", stablematch::sampleFileText()))
                                 : Fixtures + fixture;
        form->resultTabs().setCurrentWidget(&panel());
        run(*form, file, QString::number(maxSwaps));
        // The analysis core is run on the same file with the same limit, which gives the figures
        // the window must match.
        stablematch::InstanceAnalysis expected = stablematch::analyseInstance(load(file), maxSwaps);
        // The window tells what its one run saw: a cycle that would close only after the limit
        // stayed unknown to it.
        if (auto& cycle = expected.swapMethod.run.cycle; cycle && cycle->start + cycle->period > expected.swapMethod.run.swaps)
            cycle.reset();

        QCOMPARE(grid().matching(), expected.swapMethod.run.matching);
        QCOMPARE(sorted(grid().blockingPairs()), sorted(expected.swapMethod.blockingPairs));
        // grab() paints the grid offscreen into a pixmap, so its colours can be read back.
        const QImage drawn = grid().grab().toImage();
        for (int man = 1; man <= expected.n; ++man) {
            const QRect cell = grid().cellRect(man, expected.swapMethod.run.matching[static_cast<std::size_t>(man - 1)]);
            // Each man's matched cell is checked at its centre and must be near-black.
            QCOMPARE(drawn.pixelColor(cell.center()), QColor(20, 20, 20));
        }
        // Each blocking pair's cell must be red at a pixel just inside its top-left corner.
        for (const stablematch::BlockingPair& pair : expected.swapMethod.blockingPairs)
            QCOMPARE(drawn.pixelColor(grid().cellRect(pair.man, pair.woman).topLeft() + QPoint(1, 1)), QColor(215, 25, 32));

        const QTableWidget& costs = form->analysisPanel().costs();
        // costRows gives the rows in the panel's order. Its five columns are men, women,
        // egalitarian, sex equality and regret, compared as integers formatted by QString::number.
        const std::vector<stablematch::CostRow> rows = stablematch::costRows(expected);
        QCOMPARE(costs.rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < costs.rowCount(); ++row) {
            const stablematch::CostRow& want = rows[static_cast<std::size_t>(row)];
            QCOMPARE(costs.verticalHeaderItem(row)->text(), QString::fromStdString(want.name));
            const std::array values{want.costs.men, want.costs.women, want.costs.egalitarian, want.costs.sexEquality,
                                    want.costs.regret};
            for (int column = 0; column < 5; ++column)
                QCOMPARE(costs.item(row, column)->text(), QString::number(values[static_cast<std::size_t>(column)]));
        }
        const QString summary = form->analysisPanel().summary().toPlainText();
        // Each sentence built by the analysis-text functions must appear verbatim in the panel's
        // summary.
        for (const std::string& sentence : {stablematch::swapStopText(expected.swapMethod.run, maxSwaps),
                                            stablematch::finalMatchingText(expected.swapMethod, expected.n),
                                            stablematch::stableCountText(expected.stableMatchings)})
            QVERIFY2(summary.contains(QString::fromStdString(sentence)), qPrintable(summary));
        // Label5 shows the swap count of our run, which is the run's swaps and not the limit.
        QCOMPARE(control<QLabel>(*form, "Label5")->text().toInt(), expected.swapMethod.run.swaps);
    }

    // The slider replays each matching the transcript kept, as the engine made it, with the
    // pair of men its swap exchanged and its own blocking pairs; the keys move it too.
    void sliderReplaysTheKeptMatchings()
    {
        // Within the cycling instance's run, so every one of the 30 swaps happens.
        constexpr int limit = 30;
        const Instance instance = load(Fixtures + "cycling_8.txt");
        const std::vector<Matching> expected = engineMatchings(instance, limit);
        form->resultTabs().setCurrentWidget(&panel());
        run(*form, Fixtures + "cycling_8.txt", QString::number(limit));
        QSlider& slider = panel().slider();
        QVERIFY(slider.isEnabled());
        // Positions 0 to 31: 0 is the greedy matching, 1 to 30 are the swaps, and 31 is
        // Gale–Shapley's matching.
        QCOMPARE(slider.maximum(), limit + 1); // the greedy matching, 30 swaps, Gale–Shapley's
        // The run ends showing the last swap, not Gale–Shapley's matching.
        QCOMPARE(slider.value(), limit);
        for (const int swap : {0, 1, 2, 15, limit}) {
            slider.setValue(swap);
            const Matching& now = expected[static_cast<std::size_t>(swap)];
            QCOMPARE(grid().matching(), now);
            QCOMPARE(sorted(grid().blockingPairs()), sorted(stablematch::blockingPairs(instance, now)));
            if (swap == 0) {
                QVERIFY(panel().caption().startsWith("The greedy matching"));
                QVERIFY(grid().swappedMen().empty());
                continue;
            }
            // The men whose partner changed since the previous matching, in ascending order. The
            // caption must name the first two.
            std::vector<int> men;
            for (int man = 1; man <= instance.n; ++man) {
                if (now[static_cast<std::size_t>(man - 1)]
                    != expected[static_cast<std::size_t>(swap - 1)][static_cast<std::size_t>(man - 1)])
                    men.push_back(man);
            }
            QCOMPARE(grid().swappedMen(), men);
            const QString caption = panel().caption();
            QVERIFY2(caption.startsWith(QStringLiteral("After swap %1 of %2: men %3 and %4 exchanged partners")
                                            .arg(swap)
                                            .arg(limit)
                                            .arg(men[0])
                                            .arg(men[1])),
                     qPrintable(caption));
            const std::size_t blocking = stablematch::blockingPairs(instance, now).size();
            // Zero pairs gives "stable, no blocking pair", one gives the singular, and more give
            // "%1 blocking pairs".
            QVERIFY2(caption.endsWith(blocking == 0   ? QStringLiteral("stable, no blocking pair")
                                      : blocking == 1 ? QStringLiteral("1 blocking pair")
                                                      : QStringLiteral("%1 blocking pairs").arg(blocking)),
                     qPrintable(caption));
        }
        // A click on the grid hands the arrow keys to the slider.
        QTest::mouseClick(&grid(), Qt::LeftButton, {}, grid().cellRect(1, 1).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(slider.value(), limit - 1);
        QCOMPARE(grid().matching(), expected[limit - 1]);
        // End goes to the slider's maximum, which is Gale–Shapley's matching. That matching is
        // what the form's tables hold after the run.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(panel().caption().startsWith("Gale–Shapley's matching: stable"));
        QCOMPARE(grid().matching(), stablematch::currentMatching(form->tables()));
        // Home goes back to position 0, the greedy matching.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(grid().matching(), expected[0]);
    }

    // The chart holds the blocking pairs after every swap, as a recount of each kept matching
    // gives them, the start of the cycle, and Gale–Shapley's 0.
    void chartShowsEverySwapTheCycleAndGaleShapley()
    {
        constexpr int limit = 100;
        const Instance instance = load(Fixtures + "cycling_8.txt");
        form->resultTabs().setCurrentWidget(&panel());
        run(*form, Fixtures + "cycling_8.txt", QString::number(limit));
        const stablematch::BlockingChart& chart = panel().chart();
        const QList<QPointF> points = chart.countSeries()->points();
        const std::vector<Matching> matchings = engineMatchings(instance, limit);
        // One point per kept matching, swaps 0 to 100. Each y value is a fresh blocking-pair count
        // of the engine's matching at that swap.
        QCOMPARE(points.size(), qsizetype(limit + 1));
        for (int swap = 0; swap <= limit; ++swap) {
            QCOMPARE(points[swap].x(), double(swap));
            QCOMPARE(points[swap].y(),
                     double(stablematch::blockingPairs(instance, matchings[static_cast<std::size_t>(swap)]).size()));
        }
        // The cycle must have begun within the limit, or there would be nothing to mark.
        const auto cycle = stablematch::analyseInstance(instance, limit).swapMethod.run.cycle;
        QVERIFY(cycle.has_value() && cycle->start <= limit);
        const QList<QPointF> mark = chart.cycleSeries()->points();
        // The cycle is marked by two points, the first at the cycle's start swap. The series name
        // repeats that number.
        QCOMPARE(mark.size(), qsizetype(2));
        QCOMPARE(mark[0].x(), double(cycle->start));
        QCOMPARE(chart.cycleSeries()->name(), QStringLiteral("Cycle from swap %1").arg(cycle->start));
        QVERIFY(chart.galeShapleySeries()->isVisible());
        // Every Gale–Shapley point is 0, since its matching has no blocking pair.
        for (const QPointF& point : chart.galeShapleySeries()->points())
            QCOMPARE(point.y(), 0.0);
    }

    // During a run the grid follows the swaps, with the blocking pairs of what it shows, and
    // is painted no more than once a frame.
    void gridFollowsTheRunAtMostOnceAFrame()
    {
        form->resultTabs().setCurrentWidget(&panel());
        int paints = 0;
        int samples = 0;
        bool agreed = true;
        // Counts paint events and returns false, so the grid still paints normally.
        struct PaintCounter : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &paints;
        grid().installEventFilter(&counter);
        QTimer sampler;
        // Fires only while the run lets events through. Each sample recounts the blocking pairs of
        // the matching on show, and the result must equal the grid's own pairs.
        connect(&sampler, &QTimer::timeout, [&] {
            // Samples taken before the first matching appears are skipped.
            if (grid().matching().empty())
                return;
            ++samples;
            agreed = agreed
                     && sorted(grid().blockingPairs())
                            == sorted(stablematch::blockingPairs(grid().instance(), grid().matching()));
        });
        sampler.start(5);
        QElapsedTimer clock;
        clock.start();
        // A large instance with the largest limit, so the run lasts long enough to be sampled many
        // times.
        run(*form, Fixtures + "cycling_119.txt", "32767");
        const qint64 elapsed = clock.elapsed();
        sampler.stop();
        // At least one sample proves the window handled events during the run.
        QVERIFY(samples > 0);
        QVERIFY(agreed);
        // About one paint per 16 ms, plus 3 to spare. For example, a 1600 ms run allows 100 + 3 =
        // 103 paints.
        QVERIFY2(paints <= elapsed / 16 + 3, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(elapsed)));
    }

    void browseFillsTheFileBox_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a file elsewhere: its full path") << "elsewhere";
        QTest::newRow("a file in the current folder: its name") << "here";
        QTest::newRow("cancelled: the box as it was") << "cancel";
    }

    void browseFillsTheFileBox()
    {
        QFETCH(QString, where);
        // The working folder is the temporary one for this slot, so a file chosen there counts as
        // "here".
        const CurrentFolder inFolder(folder->path());
        const QString mine = QString::fromStdString(folder->write("mine.txt", stablematch::sampleFileText()));
        box(*form, "Text3")->setText("typed.txt");
        // "here" chooses mine.txt in the working folder, and the box should show only its name.
        // "elsewhere" chooses a fixture, and the box should show its absolute path. "cancel"
        // rejects the dialog, and the box should keep "typed.txt".
        answerFileDialog(where == "cancel" ? QString() : where == "here" ? mine : Fixtures + "first_4x4.txt");
        click(*form, "BrowseButton");
        const QString expected = where == "cancel" ? "typed.txt"
                                 : where == "here" ? "mine.txt"
                                                   : QFileInfo(Fixtures + "first_4x4.txt").absoluteFilePath();
        QCOMPARE(box(*form, "Text3")->text(), expected);
    }

    void droppedFileFillsTheFileBox_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a file on the window") << "Form1"
                                              << "file" << true;
        QTest::newRow("a file on the size box") << "Text1"
                                                << "file" << true;
        QTest::newRow("a file on the file box") << "Text3"
                                                << "file" << true;
        QTest::newRow("a folder is refused") << "Form1"
                                             << "folder" << false;
        QTest::newRow("two files are refused") << "Form1"
                                               << "two" << false;
    }

    void droppedFileFillsTheFileBox()
    {
        QFETCH(QString, target);
        QFETCH(QString, payload);
        QFETCH(bool, taken);
        const QString file = Fixtures + "second_4x4.txt";
        // Holds one file, a folder, or two files. Only the single file should be taken.
        QMimeData data;
        if (payload == "file")
            data.setUrls({QUrl::fromLocalFile(file)});
        else if (payload == "folder")
            data.setUrls({QUrl::fromLocalFile(Fixtures)});
        else
            data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(Fixtures + "first_4x4.txt")});
        // The drop goes to the whole window or to one of its boxes. Either way the path lands in
        // the file box.
        QWidget* widget = target == "Form1" ? static_cast<QWidget*>(form.get()) : box(*form, target.toLatin1().constData());
        // Remembered so the test can show that a drop on the size box leaves that box's text
        // alone.
        const QString textBefore = box(*form, "Text1")->text();
        // Whether the drag-enter event is accepted decides the row. The drop is sent only when it
        // was.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        if (taken) {
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &drop);
        }
        // A fresh window's file box is empty, so a refused drop leaves it empty.
        QCOMPARE(box(*form, "Text3")->text(), taken ? QFileInfo(file).absoluteFilePath() : QString());
        QCOMPARE(box(*form, "Text1")->text(), textBefore);
    }

    void sampleFileAsksOnlyBeforeReplacingOtherData_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        // "asked" means a replace question appears, and "written" means sample.txt ends up holding
        // the sample. A missing file, or one that already holds the sample exactly, is written
        // without a question.
        QTest::newRow("no sample.txt yet") << "" << int(Action::Ok) << false << true;
        QTest::newRow("the sample already") << QString::fromStdString(stablematch::sampleFileText()) << int(Action::Ok) << false
                                            << true;
        QTest::newRow("other data, OK replaces it") << "2\n1 2\n2 1\n1 2\n2 1\n" << int(Action::Ok) << true << true;
        QTest::newRow("other data, Cancel keeps it") << "2\n1 2\n2 1\n1 2\n2 1\n" << int(Action::Cancel) << true << false;
        // The sample text with anything added counts as other data, so the comparison is exact.
        QTest::newRow("the sample and more")
            << QString::fromStdString(stablematch::sampleFileText() + "4\n") << int(Action::Cancel) << true << false;
    }

    void sampleFileAsksOnlyBeforeReplacingOtherData()
    {
        QFETCH(QString, before);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        const CurrentFolder inFolder(folder->path());
        if (!before.isEmpty())
            folder->write("sample.txt", before.toStdString());
        MessageBoxAnswerer boxes;
        // The first answer is for the replace question. The queued OK answers the message that
        // follows a write.
        boxes.queue(Action(answer));
        boxes.queue(Action::Ok);
        click(*form, "Command4");
        // Asked and written gives two boxes, the question and then the message. Asked and kept
        // gives the question only. Not asked gives just the message.
        QCOMPARE(boxes.seen.size(), std::size_t(asked ? (written ? 2 : 1) : 1));
        if (asked)
            QVERIFY2(boxes.seen[0].text.contains("holds other data. Replace it with the sample?"),
                     qPrintable(boxes.seen[0].text));
        if (written)
            QCOMPARE(boxes.seen.back().title, QStringLiteral("The file name is Sample.txt"));
        // Cancel must leave the earlier contents byte for byte.
        QCOMPARE(readWholeFile(folder->path() / "sample.txt"), written ? stablematch::sampleFileText() : before.toStdString());
        const QLabel* status = control<QLabel>(*form, "StatusLine");
        // The status line's tooltip names the folder, by its canonical path, only when the file
        // was written.
        QCOMPARE(status->toolTip().contains(QString::fromStdString(std::filesystem::canonical(folder->path()).string())),
                 written);
    }

    // What Save instance writes loads again as the same instance, and RUN on it prints the
    // same matrices.
    void savedInstanceRunsAgain()
    {
        // Nothing can be saved before the first run.
        QVERIFY(!control<QPushButton>(*form, "SaveInstanceButton")->isEnabled());
        // An empty file name with n = 12 gives a random instance to save.
        run(*form, QString(), "100", "12");
        const Instance instance = stablematch::instanceOf(form->tables());
        const QString path = QString::fromStdString((folder->path() / "saved.txt").string());
        answerFileDialog(path);
        click(*form, "SaveInstanceButton");
        QCOMPARE(load(path), instance);
        QVERIFY(control<QLabel>(*form, "StatusLine")->toolTip().contains(path));
        // Everything in the transcript before "Initial" is the two matrices.
        const std::string matrices = form->transcript().text().substr(0, form->transcript().text().find("Initial"));
        // The box says n = 3, but the saved file is 12 × 12. The same matrices show that the
        // file's size is used.
        run(*form, path, "100", "3");
        QCOMPARE(form->transcript().text().substr(0, form->transcript().text().find("Initial")), matrices);
    }

    void savedResultsSayWhatRunTheyComeFrom()
    {
        // A limit of −7 is accepted and written into the header as typed.
        run(*form, QString(), "-7", "6");
        const QString header = QString::fromStdString(form->results().saveHeader());
        QVERIFY2(header.contains("n = 6, max swaps = -7, random instance"), qPrintable(header));
        // The header repeats the texts the four result labels show.
        for (const char* label : {"Label5", "Label7", "OurStability", "GsStability"})
            QVERIFY2(header.contains(control<QLabel>(*form, label)->text()), label);
        run(*form, Fixtures + "first_4x4.txt", "100");
        QVERIFY(QString::fromStdString(form->results().saveHeader())
                    .contains("data file " + QFileInfo(Fixtures + "first_4x4.txt").absoluteFilePath()));
        const QString saved = QString::fromStdString((folder->path() / "results.txt").string());
        QVERIFY(form->results().saveTo(saved).has_value());
        // After the transcript: the Analysis page's sentences and its costs table.
        const std::string written = readWholeFile(saved.toStdString());
        // The saved file starts with exactly the header followed by the transcript, and the
        // analysis comes after it.
        const std::string before = form->results().saveHeader() + form->transcript().text();
        QCOMPARE(written.substr(0, before.size()), before);
        const QString after = QString::fromStdString(written.substr(before.size()));
        QVERIFY2(after.startsWith("\nAnalysis\n\n"), qPrintable(after));
        QVERIFY2(after.contains(form->analysisPanel().summary().toPlainText().split('\n').constFirst()), qPrintable(after));
        const QTableWidget& costs = form->analysisPanel().costs();
        for (int row = 0; row < costs.rowCount(); ++row) {
            QString line = costs.verticalHeaderItem(row)->text();
            // Each costs row appears as its name, then at least one space, the men's cost, spaces,
            // and the women's cost followed by a space.
            QVERIFY2(after.contains(QRegularExpression("\n" + QRegularExpression::escape(line) + " +" + costs.item(row, 0)->text()
                                                       + " +" + costs.item(row, 1)->text() + " ")),
                     qPrintable(after));
        }
    }

    void refusedInputSelectsTheBoxAtFault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Each row puts one refused value into one box, with the other boxes as the fresh window
        // has them: a size of 500, a limit that is not a number, and a file that does not exist.
        QTest::newRow("n") << "Text1"
                           << "500";
        QTest::newRow("max swaps") << "Text2"
                                   << "lots";
        QTest::newRow("data file") << "Text3"
                                   << "missing.txt";
    }

    void refusedInputSelectsTheBoxAtFault()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QLineEdit* atFault = box(*form, name.toLatin1().constData());
        atFault->setText(value);
        MessageBoxAnswerer boxes;
        boxes.queue(Action::Ok);
        auto* runButton = control<QPushButton>(*form, "Command1");
        runButton->setFocus();
        // Space on the focused RUN button presses it, as a click would.
        QTest::keyClick(runButton, Qt::Key_Space);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        // Once the box is answered, the focus goes to the box at fault. Its whole text is
        // selected, so typing replaces it.
        QCOMPARE(form->focusWidget(), atFault); // what has the focus once the window is active again
        QCOMPARE(atFault->selectedText(), value);
    }

    void enterPressesTheFocusedButtonAsSpaceDoes()
    {
        // sample.txt is written into the working folder, here the temporary one.
        const CurrentFolder inFolder(folder->path());
        MessageBoxAnswerer boxes;
        boxes.queue(Action::Ok);
        auto* sample = control<QPushButton>(*form, "Command4");
        sample->setFocus();
        // Return on the focused Sample File button presses it. The single OK answers the message
        // after the write.
        QTest::keyClick(sample, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QVERIFY(std::filesystem::exists(folder->path() / "sample.txt"));
        form->activateWindow(); // as the window manager does once the box is closed
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        box(*form, "Text3")->setText("sample.txt");
        auto* runButton = control<QPushButton>(*form, "Command1");
        runButton->setFocus();
        // The keypad's Enter on RUN runs the sample, whose GS count is 3. The focus stays on RUN
        // and the program does not start to end.
        QTest::keyClick(runButton, Qt::Key_Enter);
        QCOMPARE(control<QLabel>(*form, "Label7")->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), runButton);
        QVERIFY(!form->isEnding());
    }

    void helpOpensWithF1OrTheButtonAndNamesTheVersion()
    {
        // The help dialog is made on first use.
        QVERIFY(form->helpDialog() == nullptr);
        QTest::keyClick(form.get(), Qt::Key_F1);
        stablematch::HelpDialog* help = form->helpDialog();
        QVERIFY(help != nullptr && help->isVisible());
        const QString page = help->page().toPlainText();
        for (const char* fact : {"entry i is the woman matched to man i", "blocking pair", "accepted proposals",
                                 "Why it can cycle", "The data file"})
            QVERIFY2(page.contains(QString::fromLatin1(fact)), fact);
        help->close();
        QTest::mouseClick(control<QToolButton>(*form, "HelpButton"), Qt::LeftButton);
        // The button shows the same dialog again rather than a new one.
        QCOMPARE(form->helpDialog(), help);
        QVERIFY(help->isVisible());
        MessageBoxAnswerer boxes;
        QTest::mouseClick(help->findChild<QPushButton*>("AboutButton"), Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        // The About box names the version string.
        QVERIFY(boxes.seen[0].text.contains(QString::fromLatin1(stablematch::Version)));
        // Each result label carries a tooltip.
        for (const char* label : {"Label5", "Label7", "OurStability", "GsStability"})
            QVERIFY2(!control<QLabel>(*form, label)->toolTip().isEmpty(), label);
    }

    // The help covers every page, the keys and the ways to end a run; it no longer sends a
    // run that never ends to EXIT.
    void helpCoversEveryPageAndTheKeys_data()
    {
        QTest::addColumn<QString>("fact");
        QTest::newRow("STOP and Escape end a run") << "STOP, or Escape, ends the run in progress";
        QTest::newRow("Escape on the continue question") << "OK or Escape goes on, Cancel ends the program";
        QTest::newRow("a never-ending run") << "with a limit of 0 or below, press STOP or Escape";
        QTest::newRow("Results page") << "The Results page";
        QTest::newRow("Matching page") << "The Matching page";
        QTest::newRow("Play and its speed") << "at the speed beside it (1 to 100 matchings a second)";
        QTest::newRow("Space on a replay") << "Space plays and pauses from any control of the page";
        QTest::newRow("replay keys") << "Page Down and Page Up ten, Home and End go to the ends";
        QTest::newRow("Analysis page") << "The Analysis page";
        QTest::newRow("Gale-Shapley page") << "The Gale–Shapley page";
        QTest::newRow("Lattice page") << "The Lattice page";
        QTest::newRow("poset mode") << "Poset mode.";
        QTest::newRow("the editor") << "The instance editor";
        QTest::newRow("the editor steps aside") << "the editor is then minimised so that the results are in view";
        QTest::newRow("Examples' own limit") << "its own swap limit in the limit box, in place of yours";
        QTest::newRow("glossary: lattice") << "Hasse diagram";
    }

    void helpCoversEveryPageAndTheKeys()
    {
        QFETCH(QString, fact);
        form->showHelp();
        const QString page = form->helpDialog()->page().toPlainText();
        QVERIFY2(page.contains(fact), qPrintable(fact));
        // Checked on every row.
        QVERIFY(!page.contains("(use EXIT)"));
    }

    void everyControlCanBeReachedOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("client");
        // The room a window gets inside its frame, under a task bar.
        QTest::newRow("1366 x 768 at scale 1") << QSize(1366 - 16, 768 - 40 - 32);
        QTest::newRow("1600 x 1200 at scale 2") << QSize(800 - 16, 600 - 40 - 32);
    }

    void everyControlCanBeReachedOnASmallScreen()
    {
        QFETCH(QSize, client);
        // The form's minimum size must fit first, or the resize could not reach the client size.
        QVERIFY(form->minimumWidth() <= client.width() && form->minimumHeight() <= client.height());
        form->resize(client);
        QCOMPARE(form->size(), client);
        const QRect inside = form->rect();
        QVERIFY(inside.contains(form->resultTabs().geometry()));
        // The results must keep at least 150 pixels of width beside the controls.
        QVERIFY(form->results().width() >= 150);
        QScrollBar& scroll = form->controlsScroll();
        for (const char* name : {"Label1",
                                 "Label2",
                                 "Label3",
                                 "Label4",
                                 "Label5",
                                 "Label6",
                                 "Label7",
                                 "Label9",
                                 "Label10",
                                 "Text1",
                                 "Text2",
                                 "Text3",
                                 "Command1",
                                 "Command2",
                                 "Command3",
                                 "Command4",
                                 "BrowseButton",
                                 "EditInstanceButton",
                                 "SaveInstanceButton",
                                 "HelpButton",
                                 "StabilityTitle",
                                 "OurStability",
                                 "GsStability",
                                 "StatusLine"}) {
            auto* widget = control<QWidget>(*form, name);
            // The widget's top within the scrolled content, since y() is measured after the
            // current scroll. Scrolling to 8 pixels above it, clamped to the range, must bring it
            // fully into the window. For example, a top of 500 with a maximum of 300 scrolls to
            // 300.
            const int top = widget->y() + scroll.value();
            scroll.setValue(std::clamp(top - 8, 0, scroll.maximum()));
            QVERIFY2(inside.contains(widget->geometry()), name);
        }
        // Moving the focus brings a box or a button into sight.
        for (const char* name : {"Command4", "Text1", "Text3", "Command2"}) {
            // The scroll starts far from each widget: the bottom for Text1, which is near the top,
            // and the top for the others. Giving a widget the focus must then scroll it into view.
            scroll.setValue(std::string_view(name) == "Text1" ? scroll.maximum() : 0);
            control<QWidget>(*form, name)->setFocus();
            QVERIFY2(inside.contains(control<QWidget>(*form, name)->geometry()), name);
        }
    }

    void opensWithinTheScreen()
    {
        // The available geometry leaves out task bars, so the whole window, as it opens, must fit
        // beside them.
        const QRect available = form->screen()->availableGeometry();
        QVERIFY2(available.contains(form->geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(form->width()).arg(form->height())));
    }
};

// QTEST_MAIN builds the QApplication that the window needs, then runs the slots.
QTEST_MAIN(WindowViewsTest)
#include "window_views_test.moc"
