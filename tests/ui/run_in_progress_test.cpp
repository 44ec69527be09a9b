// The window while a run goes on: STOP (and Escape) on a run that never ends and while the
// continue question is open, the editor's Run held back, the cycle told as soon as it is seen,
// the Analysis page filling during the run, and what a new run resets.
#include "ui/analysis_panel.h"
#include "ui/blocking_chart.h"
#include "ui/form1.h"
#include "ui/instance_editor.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/message_box_answerer.h"
#include "ui/transcript_view.h"
#include "ui/window_support.h"

#include "analysis/instance_analysis.h"
#include "datafile/preference_file.h"
#include "support/fixtures.h"
#include "window_model/analysis_text.h"
#include "window_model/replay.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QSlider>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

using stablematch::Form1;
using stablematch::RunEnd;
using Action = stablematch::testing::MessageBoxAnswerer::Action;
using stablematch::testing::click;
using stablematch::testing::control;

namespace {

const QString CyclingEight = QString::fromStdString(stablematch::testing::fixture("cycling_8.txt"));

void startRun(Form1& form, const QString& file, const QString& maxSwaps)
{
    control<QLineEdit>(form, "Text2")->setText(maxSwaps);
    control<QLineEdit>(form, "Text3")->setText(file);
    click(form, "Command1"); // returns when the run does
}

QString label(const Form1& form, const char* name) { return control<QLabel>(form, name)->text(); }

} // namespace

class RunInProgressTest : public QObject {
    Q_OBJECT

private:
    stablematch::testing::OpenWindow window;
    std::unique_ptr<Form1>& form = window.form;

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    void stopEndsANeverEndingRunAndKeepsTheWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("the STOP button") << false;
        QTest::newRow("the Escape key") << true;
    }

    // A limit of 0 on a cycling instance: the run could only end by ending the program. While
    // it goes on, the Matching page, the chart and the Analysis page tell of the cycle and the
    // Analysis page has the stable matchings; STOP ends it and everything stays.
    void stopEndsANeverEndingRunAndKeepsTheWindow()
    {
        QFETCH(bool, escape);
        const stablematch::Instance instance = *stablematch::loadPreferenceFile(CyclingEight.toStdString());
        const stablematch::StableAnalysis lattice = stablematch::analyseStable(instance);
        stablematch::MatchingPanel& panel = form->matchingPanel();
        form->resultTabs().setCurrentWidget(&panel);
        QString headerDuring;
        QString chartDuring;
        QString analysisDuring;
        bool stopEnabledDuring = false;
        bool editorRunEnabledDuring = true;
        const stablematch::RunRecord* recordDuring = nullptr;
        // The first look waits for the run's first frames (seconds under the sanitizers, whose
        // frames cost more and so come further apart), then the stop comes 0.9 s later.
        QElapsedTimer sinceStart;
        sinceStart.start();
        QTimer firstLook;
        firstLook.setSingleShot(true);
        const auto lookAndStop = [&] {
            if (panel.explanation().isEmpty() && sinceStart.elapsed() < 10000) {
                firstLook.start(20);
                return;
            }
            headerDuring = panel.explanation();
            chartDuring = panel.chart().cycleSeries()->name();
            stopEnabledDuring = control<QPushButton>(*form, "StopButton")->isEnabled();
            form->resultTabs().setCurrentWidget(&form->analysisPanel());
            // The editor, opened during the run, cannot start another one: its Run waits.
            click(*form, "EditInstanceButton");
            QPushButton& editorRun = form->editor()->runButton();
            editorRunEnabledDuring = editorRun.isEnabled();
            recordDuring = form->record();
            QTest::mouseClick(&editorRun, Qt::LeftButton);
            QTest::keyClick(form->editor(), Qt::Key_U, Qt::AltModifier);
            form->editor()->hide();
            form->activateWindow(); // as the window system does when the editor closes
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTimer::singleShot(900, [&] {
                analysisDuring = form->analysisPanel().summary().toPlainText();
                if (escape)
                    QTest::keyClick(&form->resultTabs(), Qt::Key_Escape);
                else
                    click(*form, "StopButton");
            });
        };
        connect(&firstLook, &QTimer::timeout, lookAndStop);
        firstLook.start(300);
        startRun(*form, CyclingEight, "0");

        QVERIFY(form->isVisible());
        QVERIFY(!form->isEnding());
        QVERIFY(!form->isRunning());
        const stablematch::RunRecord& record = *form->record();
        QCOMPARE(record.end, stablematch::RunEnd::Stopped);
        QVERIFY(record.cycle.has_value());
        const QString notice = QString::fromStdString(stablematch::cycleNotice(*record.cycle, 0));
        QVERIFY(notice.endsWith("with this limit the run will never end — STOP ends it."));
        QCOMPARE(headerDuring, notice);
        QCOMPARE(chartDuring, QStringLiteral("Cycle from swap %1").arg(record.cycle->start));
        QVERIFY(stopEnabledDuring);
        QVERIFY(!editorRunEnabledDuring);
        QCOMPARE(form->record(), recordDuring);
        QVERIFY(form->editor()->runButton().isEnabled());
        QVERIFY2(analysisDuring.contains(notice), qPrintable(analysisDuring));
        QVERIFY2(analysisDuring.contains(QString::fromStdString(stablematch::stableCountText(lattice.stableMatchings))),
                 qPrintable(analysisDuring));

        // Where the verdicts go, and the counts as they stood; Gale–Shapley never ran.
        const int swaps = label(*form, "Label5").toInt();
        QCOMPARE(swaps, record.swapCount);
        QVERIFY(swaps > record.cycle->start + record.cycle->period);
        QCOMPARE(label(*form, "OurStability"), QStringLiteral("Stopped after %1 swaps").arg(swaps));
        QCOMPARE(label(*form, "GsStability"), QString());
        QCOMPARE(label(*form, "Label7"), QString());
        QVERIFY(!QString::fromStdString(form->transcript().text()).contains("Final result of GS algorithm:"));
        const stablematch::BlockingChart& chart = panel.chart();
        QVERIFY(!chart.galeShapleySeries()->isVisible());
        for (const QLegendMarker* marker : chart.chart()->legend()->markers())
            QVERIFY2(!marker->isVisible() || !marker->label().startsWith("Gale–Shapley"), qPrintable(marker->label()));
        QVERIFY(!control<QPushButton>(*form, "StopButton")->isEnabled());
        QVERIFY(control<QPushButton>(*form, "Command1")->isEnabled());

        // The replay, the analysis and Save instance work on the stopped run.
        QCOMPARE(panel.slider().maximum(), swaps);
        QCOMPARE(panel.slider().value(), swaps);
        panel.slider().setValue(swaps - 1);
        QCOMPARE(panel.grid().matching(), record.matchingAt(swaps - 1));
        QVERIFY(panel.caption().contains("in the cycle"));
        const QString summary = form->analysisPanel().summary().toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("You stopped the swap method after %1 swaps").arg(swaps)), qPrintable(summary));
        QVERIFY(control<QPushButton>(*form, "SaveInstanceButton")->isEnabled());
        QVERIFY(form->results().saveHeader().find("(stopped there)") != std::string::npos);
    }

    void stopAndEscapeWhileTheContinueQuestionIsOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("end");
        // Escape gives the harmless answer: the run goes on (until STOP, here), and the
        // program stays.
        QTest::newRow("Escape goes on with the run") << "Escape" << int(Action::Ok) << int(RunEnd::Stopped);
        // Cancel, clicked, ends the program as it always did.
        QTest::newRow("Cancel clicked ends the program") << "Cancel" << int(Action::Cancel) << int(RunEnd::ProgramEnded);
        // The open question holds the window's input; a STOP that reaches the window all the
        // same leaves the question open and waits for its answer.
        QTest::newRow("STOP, then OK: stopped after the step") << "STOP" << int(Action::Ok) << int(RunEnd::Stopped);
        QTest::newRow("STOP, then Cancel: the program ends") << "STOP" << int(Action::Cancel) << int(RunEnd::ProgramEnded);
    }

    void stopAndEscapeWhileTheContinueQuestionIsOpen()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(int, end);
        const bool escape = how == "Escape";
        stablematch::testing::MessageBoxAnswerer boxes;
        bool openAfterStop = false;
        RunEnd endWhileOpen = RunEnd::Completed;
        boxes.whileOpen = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (escape) {
                QTest::keyClick(box, Qt::Key_Escape);
                QVERIFY(!box->isVisible());
                // Going on: the run is still in progress; STOP ends it once the box is gone.
                QTimer::singleShot(100, form.get(), [this] { click(*form, "StopButton"); });
                return;
            }
            if (how == "Cancel") {
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
                return;
            }
            click(*form, "StopButton");
            openAfterStop = box->isVisible();
            endWhileOpen = form->record()->end;
        };
        boxes.queue(Action(answer));
        QTimer::singleShot(200, [&] { click(*form, "Command3"); });
        startRun(*form, CyclingEight, "0");
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Do you want to Continue the Game?"));
        QCOMPARE(int(form->record()->end), end);
        QCOMPARE(form->isEnding(), RunEnd(end) == RunEnd::ProgramEnded);
        if (how == "STOP") {
            QVERIFY(openAfterStop);
            QCOMPARE(endWhileOpen, RunEnd::InProgress);
        }
        if (RunEnd(end) == RunEnd::Stopped) {
            QVERIFY(form->isVisible());
            QCOMPARE(label(*form, "OurStability"), QStringLiteral("Stopped after %1 swaps").arg(form->record()->swapCount));
        }
    }

    // What the last run showed beyond the designed labels goes when the next one starts.
    void aNewRunResetsWhatTheLastOneShowed()
    {
        startRun(*form, CyclingEight, "100");
        stablematch::MatchingPanel& panel = form->matchingPanel();
        panel.slider().setValue(3);
        const stablematch::testing::CurrentFolder here(window.folder->path());
        stablematch::testing::MessageBoxAnswerer answerer; // Sample File says where it wrote
        click(*form, "Command4");
        QVERIFY(label(*form, "StatusLine").startsWith("Wrote sample.txt"));
        QVERIFY(!label(*form, "OurStability").isEmpty());
        QString verdictDuring = "unset";
        int sliderDuring = -1;
        bool sliderEnabledDuring = true;
        QString statusDuring = "unset";
        QTimer::singleShot(1, [&] {
            verdictDuring = label(*form, "OurStability");
            sliderDuring = panel.slider().value();
            sliderEnabledDuring = panel.slider().isEnabled();
            statusDuring = label(*form, "StatusLine");
            click(*form, "StopButton");
        });
        // A run that never ends, looked at early, before its cycle is seen.
        startRun(*form, CyclingEight, "0");
        QCOMPARE(verdictDuring, QString());
        QCOMPARE(sliderDuring, 0);
        QVERIFY(!sliderEnabledDuring);
        QCOMPARE(statusDuring, QString());
    }
};

QTEST_MAIN(RunInProgressTest)
#include "run_in_progress_test.moc"
