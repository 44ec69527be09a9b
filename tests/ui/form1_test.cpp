// The real window, offscreen, driven with real clicks and key presses; message boxes are
// answered by the test.
#include "ui/form1.h"
#include "ui/transcript_view.h"

#include "datafile/sample_file.h"
#include "run/transcript.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "ui/message_box_answerer.h"
#include "ui/window_support.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using stablematch::Form1;
using stablematch::testing::click;
using stablematch::testing::control;
using stablematch::testing::CurrentFolder;
using stablematch::testing::MessageBoxAnswerer;
using stablematch::testing::readWholeFile;
using stablematch::testing::TempFolder;
using stablematch::testing::typeInto;
using Action = MessageBoxAnswerer::Action;

namespace {

// The 8 x 8 instance is paired with max swaps -1 because it never stops on its own; the 119 x 119
// one uses the largest size the size box accepts.
const QString CyclingEight = QString::fromStdString(stablematch::testing::fixture("cycling_8.txt"));
const QString CyclingLarge = QString::fromStdString(stablematch::testing::fixture("cycling_119.txt"));

// Looks a control up by object name as a QLabel, then as a QLineEdit, and otherwise as a
// QPushButton through control, so one helper reads every caption, box and button that the data
// rows name.
QString text(const Form1& form, const char* name)
{
    if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return box->text();
    return control<QPushButton>(form, name)->text();
}

void setBox(Form1& form, const char* name, const QString& value) { typeInto(form, name, value); }

// Copies the form's transcript line by line into a QStringList, so a whole transcript can be
// compared with QCOMPARE and searched with contains.
QStringList lines(Form1& form)
{
    QStringList all;
    const stablematch::Transcript& transcript = form.transcript();
    for (std::size_t i = 0; i < transcript.lineCount(); ++i)
        all << QString::fromStdString(std::string(transcript.line(i)));
    return all;
}

// Does something once the run has been going for a while, from inside its swap loop.
void during(int milliseconds, std::function<void()> action) { QTimer::singleShot(milliseconds, std::move(action)); }

} // namespace

// Every test slot runs on a freshly opened window: init fails the test if OpenWindow cannot open
// it, and cleanup closes it. form and folder are references into that OpenWindow, so they point at
// live objects only between init and cleanup.
class Form1Test : public QObject {
    Q_OBJECT

private:
    stablematch::testing::OpenWindow window;
    std::unique_ptr<Form1>& form = window.form;
    std::unique_ptr<TempFolder>& folder = window.folder;

    // Writes the program's own sample-file text into the test's temp folder and returns its full
    // path, giving tests a small instance whose results are known.
    QString sampleFile() const { return QString::fromStdString(folder->write("sample.txt", stablematch::sampleFileText())); }

private slots:
    void init() { QVERIFY(window.open()); }

    void cleanup() { window.close(); }

    // Each row pairs a control with the text it shows on a fresh window: the default box values 5,
    // 100 and empty, the empty result labels, and the captions exactly as spelled, doubled spaces
    // included.
    void startsWithDefaultsCaptionsAndRunFocused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Text1") << "Text1"
                               << "5";
        QTest::newRow("Text2") << "Text2"
                               << "100";
        QTest::newRow("Text3") << "Text3"
                               << "";
        QTest::newRow("Label5") << "Label5"
                                << "";
        QTest::newRow("Label7") << "Label7"
                                << "";
        QTest::newRow("Label8") << "Label8"
                                << "";
        QTest::newRow("Label1") << "Label1"
                                << "STABLE MATCHING PROBLEM";
        QTest::newRow("Label2") << "Label2"
                                << "Enter matrix size, n:";
        QTest::newRow("Label3") << "Label3"
                                << "Enter number of  max swaps:";
        QTest::newRow("Label4") << "Label4"
                                << "Number of swaps for our  algorithm:";
        QTest::newRow("Label6") << "Label6"
                                << "Number of swaps for GS algorithm:";
        QTest::newRow("Label9") << "Label9"
                                << "Enter the File Name of your own data (use Notepad to enter 2 preference nxn matrices):";
        QTest::newRow("Label10") << "Label10"
                                 << "Processing Results:";
        QTest::newRow("Command1") << "Command1"
                                  << "RUN";
        QTest::newRow("Command2") << "Command2"
                                  << "EXIT";
        QTest::newRow("Command3") << "Command3"
                                  << "PAUSE";
        QTest::newRow("Command4") << "Command4"
                                  << "Sample File";
    }

    void startsWithDefaultsCaptionsAndRunFocused()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(text(*form, name.toLatin1().constData()), expected);
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Pellowan and Ostrevi's Algorithm"));
        // RUN starts with the focus, so a Space press starts a run without a click.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*form, "Command1"));
    }

    void focusMovesInTheProgramsOrderAndTitleIsBold()
    {
        // The designed stops in their order; the controls added beside them follow Command4
        // (see the window views' test of the whole chain).
        const QStringList expected{"Command2", "Text1", "Command3", "Text2", "Text3", "Command4"};
        QStringList order;
        // Each Tab press moves on from whatever holds the focus, starting at RUN, and the name of
        // the control it lands on is recorded; six presses cover the designed stops.
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, expected);
        const QFont title = control<QLabel>(*form, "Label1")->font();
        QVERIFY(title.bold());
        QCOMPARE(title.pointSize(), 12);
    }

    void keyboardFocusStaysOnRunAfterARun()
    {
        setBox(*form, "Text3", sampleFile());
        auto* run = control<QPushButton>(*form, "Command1");
        run->setFocus();
        QTest::keyClick(run, Qt::Key_Space);
        // Label7 shows the Gale–Shapley swap count, which is 3 for the sample file.
        QCOMPARE(text(*form, "Label7"), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), run);
        // This second Space press can reach only whatever holds the focus, so the program staying
        // alive shows the focus is still on RUN and not on EXIT.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // runs again; does not exit
        QVERIFY(!form->isEnding());
    }

    // Space pressed again during a run must not reach EXIT: disabling the focused RUN used
    // to hand the focus on to it.
    void spaceDuringARunNeverEndsTheProgram()
    {
        setBox(*form, "Text3", CyclingEight);
        setBox(*form, "Text2", "-1"); // this instance never stops by itself
        auto* run = control<QPushButton>(*form, "Command1");
        auto* exit = control<QPushButton>(*form, "Command2");
        run->setFocus();
        QWidget* focusDuringRun = nullptr;
        bool endedBySpace = true;
        // The timers fire from inside the run's swap loop while it handles pending events; the
        // nested 50 ms timer records whether that Space press ended the program, then clicks EXIT
        // to finish a run that would otherwise never end.
        during(100, [&] {
            focusDuringRun = QApplication::focusWidget();
            QTest::keyClick(focusDuringRun, Qt::Key_Space);
            during(50, [&] {
                endedBySpace = form->isEnding();
                click(*form, "Command2");
            });
        });
        // The key press returns only when the run is over, so the checks below see what both
        // timers recorded.
        QTest::keyClick(run, Qt::Key_Space);
        QVERIFY(focusDuringRun != nullptr);
        QVERIFY(focusDuringRun != exit);
        QVERIFY(!endedBySpace);
        QVERIFY(form->isEnding()); // EXIT itself still ends it
    }

    void everyCaptionIsFullyReadable()
    {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            // Measures the word-wrapped caption inside the label's own rectangle, using the
            // label's alignment; a result wider or taller than the label means part of the caption
            // is cut off.
            const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | int(label->alignment()),
                                                                   label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->objectName() + " is cut: " + label->text()));
        }
        // A button may be up to 20 pixels narrower than its size hint, but its bare text must
        // still fit strictly inside its width.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY2(button->sizeHint().width() <= button->width() + 20
                         && button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(button->objectName()));
    }

    void resizingGivesTheResultsAreaTheRoom()
    {
        auto* results = &form->results();
        auto* run = control<QPushButton>(*form, "Command1");
        const QRect resultsBefore = results->geometry();
        // RUN's distance from the right edge must stay the same while the results area takes all
        // of the extra 300 pixels of width and 200 of height.
        const int runFromRight = form->width() - run->x();
        form->resize(form->width() + 300, form->height() + 200);
        QCOMPARE(form->width() - run->x(), runFromRight);
        QCOMPARE(results->width(), resultsBefore.width() + 300);
        QCOMPARE(results->height(), resultsBefore.height() + 200);
    }

    // Before the first run the results area says what to do, drawn over the empty transcript:
    // nothing of it is in the transcript, selected, copied or saved, and a run's lines replace it.
    void emptyResultsSayWhatToDoFirst()
    {
        stablematch::TranscriptView& results = form->results();
        QVERIFY(results.placeholderText().contains("press RUN"));
        QVERIFY(lines(*form).isEmpty());
        results.selectAll();
        QVERIFY(results.selectedText().isEmpty());
        // Counts the pixels in the top half of the viewport that differ from the bottom-right
        // pixel, which is taken as the background; the placeholder must ink more than 100 of them,
        // and no pixel may be inked once it is removed.
        const auto inks = [&] {
            const QImage shot = results.viewport()->grab().toImage();
            const QRgb paper = shot.pixel(shot.width() - 1, shot.height() - 1);
            int inked = 0;
            for (int y = 0; y < shot.height() / 2; ++y)
                for (int x = 0; x < shot.width(); ++x)
                    inked += shot.pixel(x, y) != paper ? 1 : 0;
            return inked;
        };
        QVERIFY(inks() > 100);
        results.setPlaceholderText({});
        QCOMPARE(inks(), 0);
        // A placeholder containing "press RUN" is put back, so the checks after the run show that
        // the run's lines take its place.
        results.setPlaceholderText(QStringLiteral("press RUN"));
        setBox(*form, "Text3", sampleFile());
        click(*form, "Command1");
        QCOMPARE(lines(*form).constFirst(), QStringLiteral("Male preference matrix:"));
        results.selectAll();
        QVERIFY(results.selectedText().startsWith("Male preference matrix:"));
        QVERIFY(!results.selectedText().contains("press RUN"));
    }

    void runOnTheSampleFileShowsTranscriptAndCounts()
    {
        setBox(*form, "Text3", sampleFile());
        click(*form, "Command1");
        // The instance is 3 x 3, so each matrix takes a header, three rows and a blank line. Our
        // algorithm makes no swap here, so the initial matching is printed once, and Gale–Shapley
        // ends on that same matching.
        const QStringList expected{"Male preference matrix:",
                                   " 2  3  1 ",
                                   " 1  2  3 ",
                                   " 3  2  1 ",
                                   "",
                                   "Female preference matrix:",
                                   " 1  3  2 ",
                                   " 2  3  1 ",
                                   " 1  2  3 ",
                                   "",
                                   "Initial and subsequence matching: ",
                                   " 3  1  2 ",
                                   "",
                                   "Final result of GS algorithm:",
                                   " 3  1  2 ",
                                   ""};
        QCOMPARE(lines(*form), expected);
        QCOMPARE(text(*form, "Label5"), QStringLiteral("0"));
        QCOMPARE(text(*form, "Label7"), QStringLiteral("3"));
        QCOMPARE(text(*form, "Text1"), QStringLiteral("5")); // the file's n does not change the box
    }

    void stabilityOfBothFinalMatchingsIsShown_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("galeShapley");
        // The file named by each row is expected to leave our algorithm's final matching either
        // stable or with one blocking pair; Gale–Shapley's result is stable in every row.
        QTest::newRow("sample: both stable") << ""
                                             << "Our algorithm: stable"
                                             << "GS algorithm: stable";
        QTest::newRow("first 4 x 4: one blocking pair") << "first_4x4.txt"
                                                        << "Our algorithm: 1 blocking pair"
                                                        << "GS algorithm: stable";
        QTest::newRow("cycling 8 x 8: stopped unstable") << "cycling_8.txt"
                                                         << "Our algorithm: 1 blocking pair"
                                                         << "GS algorithm: stable";
    }

    void stabilityOfBothFinalMatchingsIsShown()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, ours);
        QFETCH(QString, galeShapley);
        QCOMPARE(text(*form, "OurStability"), QString());
        // An empty fixture name means the sample file; any other row reads its file directly from
        // the fixtures folder by full path.
        setBox(*form, "Text3",
               fixture.isEmpty() ? sampleFile() : QString::fromStdString(stablematch::testing::fixturesFolder() + "/") + fixture);
        click(*form, "Command1");
        QCOMPARE(text(*form, "OurStability"), ours);
        QCOMPARE(text(*form, "GsStability"), galeShapley);
        const QStringList before = lines(*form);
        // With x in the size box the next run is refused; that must leave both stability labels
        // and the transcript as they were. The MessageBoxAnswerer answers the refusal box.
        setBox(*form, "Text1", "x"); // a refused run leaves them as they are
        MessageBoxAnswerer boxes;
        click(*form, "Command1");
        QCOMPARE(text(*form, "OurStability"), ours);
        QCOMPARE(lines(*form), before);
    }

    void pauseWhileIdleAsksAfterTheFirstStep_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        // The answer is carried as an int because it goes through the data table, and it is cast
        // back to an Action when it is queued.
        QTest::newRow("OK goes on") << int(Action::Ok) << true;
        QTest::newRow("Cancel ends the program") << int(Action::Cancel) << false;
        QTest::newRow("closing the box counts as Cancel") << int(Action::Close) << false;
    }

    void pauseWhileIdleAsksAfterTheFirstStep()
    {
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QSignalSpy ended(form.get(), &Form1::programEndRequested);
        MessageBoxAnswerer boxes;
        boxes.queue(Action(answer));
        QString labelWhileAsked;
        boxes.whileOpen = [&] { labelWhileAsked = text(*form, "Label5"); };
        setBox(*form, "Text3",
               QString::fromStdString(
                   folder->write("second.txt", readWholeFile(stablematch::testing::fixture("second_4x4.txt")))));

        // PAUSE pressed while no run is going prints nothing. It takes effect on the next run,
        // which asks the continue question after its first step.
        click(*form, "Command3");
        QVERIFY(lines(*form).isEmpty());
        click(*form, "Command1");

        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Do you want to Continue the Game?"));
        QCOMPARE(boxes.seen[0].title, QString());
        QCOMPARE(labelWhileAsked, QStringLiteral("1")); // asked right after the first step, a swap
        QCOMPARE(form->isEnding(), !goesOn);
        QCOMPARE(ended.count(), goesOn ? 0 : 1);
        QCOMPARE(lines(*form).contains("Final result of GS algorithm:"), goesOn);
        if (goesOn) {
            // After OK the run finishes on this 4 x 4 instance with 3 swaps for our algorithm and
            // 6 for Gale–Shapley.
            QCOMPARE(text(*form, "Label5"), QStringLiteral("3"));
            QCOMPARE(text(*form, "Label7"), QStringLiteral("6"));
        } else {
            // Cancel or closing the box ends the program before Gale–Shapley runs, so Label7 stays
            // empty and the window is hidden.
            QCOMPARE(text(*form, "Label7"), QString());
            QVERIFY(!form->isVisible());
        }
    }

    void exitDuringALongRunEndsItAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("EXIT") << "EXIT";
        QTest::newRow("closing the window") << "close";
        QTest::newRow("PAUSE then Cancel") << "pause";
    }

    void exitDuringALongRunEndsItAtOnce()
    {
        QFETCH(QString, how);
        QSignalSpy ended(form.get(), &Form1::programEndRequested);
        MessageBoxAnswerer boxes;
        boxes.queue(Action::Cancel);
        setBox(*form, "Text3", CyclingEight);
        setBox(*form, "Text2", "-1"); // this instance never stops by itself
        bool runDisabled = false;
        bool sampleDisabled = false;
        QElapsedTimer clock;
        // After 100 ms, from inside the swap loop, this records whether RUN and Sample File are
        // disabled during the run, starts the clock, then ends the run the chosen way; on the
        // PAUSE route the queued Cancel answers the continue question.
        during(100, [&] {
            runDisabled = !control<QPushButton>(*form, "Command1")->isEnabled();
            sampleDisabled = !control<QPushButton>(*form, "Command4")->isEnabled();
            clock.start();
            if (how == "EXIT")
                click(*form, "Command2");
            else if (how == "close")
                form->close();
            else
                click(*form, "Command3");
        });
        click(*form, "Command1");
        // The clock is valid only if the timer fired, and it can fire only if the swap loop let
        // the window handle its events.
        QVERIFY2(clock.isValid(), "the run handed the window its events");
        QVERIFY(runDisabled);
        QVERIFY(sampleDisabled);
        QVERIFY(form->isEnding());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!lines(*form).contains("Final result of GS algorithm:"));
        QCOMPARE(text(*form, "Label7"), QString());
        // Only the PAUSE route opens a box, the continue question; EXIT and closing the window end
        // the run without asking.
        QCOMPARE(boxes.seen.size(), std::size_t(how == "pause" ? 1 : 0));
        // Buttons pressed after the end do nothing.
        const qsizetype before = lines(*form).size();
        form->findChild<QPushButton*>("Command1")->click();
        QCOMPARE(lines(*form).size(), before);
    }

    void runEnablesItsButtonsAgainAndKeepsLabel7UntilGaleShapley()
    {
        setBox(*form, "Text3", sampleFile());
        click(*form, "Command1");
        QCOMPARE(text(*form, "Label7"), QStringLiteral("3"));
        setBox(*form, "Text3", CyclingLarge);
        // 32767 is the largest accepted max swaps, so this run lasts long enough for the sampler
        // to fire many times.
        setBox(*form, "Text2", "32767");
        // The window keeps handling events while the end-of-run analysis finishes, so a sample
        // may come once Gale–Shapley has printed its result; none may come before.
        qsizetype samples = 0;
        QStringList changedBeforeGaleShapley;
        // Every 10 ms during the long run this reads Label7; any value other than the earlier
        // run's 3, seen before the Gale–Shapley result line is printed, means the label changed
        // too early.
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&] {
            ++samples;
            const QString shown = text(*form, "Label7");
            if (shown != QStringLiteral("3") && !lines(*form).contains("Final result of GS algorithm:"))
                changedBeforeGaleShapley << shown;
        });
        sampler.start(10);
        click(*form, "Command1");
        sampler.stop();
        QVERIFY(samples > 0);
        QCOMPARE(changedBeforeGaleShapley, QStringList());
        QCOMPARE(text(*form, "Label5"), QStringLiteral("32767"));
        // Gale–Shapley needs at least n proposals to match all 119 men, so its swap count cannot
        // be lower.
        QVERIFY(text(*form, "Label7").toInt() >= 119);
        QVERIFY(control<QPushButton>(*form, "Command1")->isEnabled());
        QVERIFY(control<QPushButton>(*form, "Command4")->isEnabled());
        // Each 119-row matrix block is a header, 119 rows and a blank line, 121 lines; the initial
        // matching and the Gale–Shapley result take 3 lines each, and each of the 32767 swaps adds
        // a matching and a blank line. For the 3 x 3 sample with no swap the same formula gives 5
        // + 5 + 3 + 3 = 16, the length of its expected transcript.
        QCOMPARE(lines(*form).size(), qsizetype(2 * 121 + 3 + 2 * 32767 + 3));
    }

    void sampleFileShowsItsBoxBeforeWriting()
    {
        // Sample File writes sample.txt in the working folder, so the temp folder is made the
        // working folder for the rest of this test.
        const CurrentFolder inFolder(folder->path());
        const auto file = folder->path() / "sample.txt";
        MessageBoxAnswerer boxes;
        bool existedWhileOpen = true;
        // This check runs while the first box is open, so the file must not exist yet: the
        // explanation comes before the write.
        boxes.whileOpen = [&] { existedWhileOpen = std::filesystem::exists(file); };
        boxes.queue(Action::Ok);
        boxes.queue(Action::Ok);
        click(*form, "Command4");
        QVERIFY(!existedWhileOpen);
        // The second click writes over the file left by the first; afterwards the folder holds
        // exactly one file, with exactly the sample text.
        click(*form, "Command4");
        QCOMPARE(boxes.seen.size(), std::size_t{2});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("The file name is Sample.txt"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("First number in file: sample.txt is the matrix size,n, followed by "
                                                    "the data for first and second matrix"));
        QCOMPARE(readWholeFile(file), stablematch::sampleFileText());
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder->path()), {}), 1);
    }

    // A file that cannot be written gets no explanation of its contents, only the reason.
    void sampleFileThatCannotBeWrittenIsReported()
    {
        const CurrentFolder inFolder(folder->path());
        // A folder named sample.txt stands where the file would go, so the write cannot succeed;
        // only the box with the reason appears, and the folder is left in place.
        std::filesystem::create_directory(folder->path() / "sample.txt");
        MessageBoxAnswerer boxes;
        boxes.queue(Action::Ok);
        boxes.queue(Action::Ok);
        click(*form, "Command4");
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QVERIFY2(boxes.seen[0].text.startsWith("Cannot write sample.txt in "), qPrintable(boxes.seen[0].text));
        QVERIFY(std::filesystem::is_directory(folder->path() / "sample.txt"));
    }

    void badInputIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("n not a number") << "Text1"
                                        << "abc"
                                        << "The matrix size n must be a number, not 'abc'. Enter a whole number from 1 to 119.";
        QTest::newRow("n too large") << "Text1"
                                     << "500"
                                     << "The matrix size n must be from 1 to 119, not 500. Enter a whole number from 1 to 119.";
        QTest::newRow("n empty") << "Text1"
                                 << ""
                                 << "The matrix size n is empty. Enter a whole number from 1 to 119.";
        QTest::newRow("limit not a number")
            << "Text2"
            << "lots"
            << "The number of max swaps must be a number, not 'lots'. Enter a whole number from -32768 to 32767.";
        QTest::newRow("limit too large")
            << "Text2"
            << "99999"
            << "The number of max swaps must be from -32768 to 32767, not 99999. Enter a whole number from -32768 to 32767.";
        // The message goes on with the folder that was searched, which differs from run to run, so
        // rows like this one give only the start of the message.
        QTest::newRow("missing file") << "Text3"
                                      << "no-such-file.txt"
                                      << "Cannot find the data file 'no-such-file.txt' in ";
        QTest::newRow("folder as file") << "Text3"
                                        << "/"
                                        << "'/' is a folder, not a data file.";
        // What was typed is quoted as typed, never taken for markup.
        QTest::newRow("n holding markup")
            << "Text1"
            << "<b>5</b>"
            << "The matrix size n must be a number, not '<b>5</b>'. Enter a whole number from 1 to 119.";
        QTest::newRow("file name holding markup") << "Text3"
                                                  << "<img src=\"sample.txt\">.txt"
                                                  << "Cannot find the data file '<img src=\"sample.txt\">.txt' in ";
    }

    void badInputIsReportedAndChangesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        setBox(*form, "Text3", sampleFile());
        click(*form, "Command1");
        const QStringList before = lines(*form);
        // The tables loaded by the good run are copied first, so the comparison after the refused
        // run shows that nothing new was loaded.
        const auto tablesBefore = std::make_unique<stablematch::PreferenceTables>(form->tables());

        MessageBoxAnswerer boxes;
        boxes.queue(Action::Ok);
        setBox(*form, box.toLatin1().constData(), value);
        click(*form, "Command1");
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        // The comparison uses the shown text and only its start, so a message that goes on with a
        // folder name still matches its row.
        QVERIFY2(boxes.seen[0].shown.startsWith(message), qPrintable(boxes.seen[0].shown));
        QCOMPARE(lines(*form), before);
        QCOMPARE(text(*form, "Label5"), QStringLiteral("0"));
        QCOMPARE(text(*form, "Label7"), QStringLiteral("3"));
        QVERIFY(*tablesBefore == form->tables());
        QVERIFY(control<QPushButton>(*form, "Command1")->isEnabled());
        QVERIFY(!form->isEnding());
    }

    void resultsCanBeSelectedCopiedAndSaved()
    {
        setBox(*form, "Text3", sampleFile());
        click(*form, "Command1");
        stablematch::TranscriptView& results = form->results();
        // The click on the viewport gives the view the keyboard focus before Ctrl+A and Ctrl+C are
        // sent.
        QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&results, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&results, Qt::Key_C, Qt::ControlModifier);
        const QString all = QString::fromStdString(form->transcript().text());
        QCOMPARE(QApplication::clipboard()->text(), all);

        // A drag from the start of the second line to the end of the third copies just those.
        const int height = results.fontMetrics().lineSpacing();
        // Each y is 4 pixels below the top plus half a line into its target line: 4 + 1.5 lines
        // falls on the second line and 4 + 2.5 lines on the third. The move is built as a raw
        // QMouseEvent so that it carries the held left button.
        QTest::mousePress(results.viewport(), Qt::LeftButton, {}, QPoint(1, 4 + height + height / 2));
        QMouseEvent move(QEvent::MouseMove, QPointF(results.viewport()->width() - 2, 4 + 2 * height + height / 2),
                         results.viewport()->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(results.viewport(), &move);
        QTest::mouseRelease(results.viewport(), Qt::LeftButton, {},
                            QPoint(results.viewport()->width() - 2, 4 + 2 * height + height / 2));
        // The second and third lines are the first two rows of the male matrix; the selection ends
        // at the end of the third line, without its newline.
        QCOMPARE(results.selectedText(), QStringLiteral(" 2  3  1 \n 1  2  3 "));

        const QString saved = QString::fromStdString((folder->path() / "results.txt").string());
        QVERIFY(results.saveTo(saved).has_value());
        // The saved file is the transcript behind a header that says what run it comes from (and
        // before the analysis).
        const QString header = QString::fromStdString(results.saveHeader());
        QVERIFY(header.startsWith(QStringLiteral("Results of stablematch ")));
        QVERIFY(QString::fromStdString(readWholeFile(saved.toStdString())).startsWith(header + all));
        // Saving into a folder that does not exist must return no value.
        QVERIFY(!results.saveTo(QString::fromStdString((folder->path() / "missing" / "x.txt").string())).has_value());
    }

    // Found by the monkey test: a repaint that came between a new run's clear and the view's
    // next refresh asked the transcript for lines it no longer held.
    void viewSurvivesAClearBeforeItsRefresh()
    {
        stablematch::Transcript transcript;
        stablematch::TranscriptView view(transcript);
        view.resize(300, 200);
        view.show();
        for (int line = 0; line < 500; ++line)
            transcript.printText("a line that is long enough to be selected " + std::to_string(line));
        view.refresh();
        view.selectAll();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        // The clear comes after selecting all and scrolling to the bottom of 500 lines, so the
        // view's old selection and scroll position point far past the one line left; the repaint
        // and the double-click before any refresh must cope and select nothing.
        transcript.clearTranscript();
        transcript.printText("new");
        view.repaint();
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(view.selectedText(), QString());
        view.refresh();
        view.repaint();
        view.selectAll();
        // After a refresh, selecting all gives the single remaining line with its trailing
        // newline.
        QCOMPARE(view.selectedText(), QStringLiteral("new\n"));
    }

    // A run that never stops lets go of old lines: a user who scrolled up keeps the lines in
    // sight, one line marks the gap, and Save stays available throughout.
    void scrollingUpHoldsWhileOldLinesAreLetGo()
    {
        // 4u << 20 is 4,194,304. Each line written is 599 filler characters plus " line N", about
        // 605 bytes, so 5000 lines come to about 3 MB and the 3000 written later take the total
        // past that figure.
        stablematch::Transcript transcript(4u << 20);
        stablematch::TranscriptView view(transcript);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const std::string filler(599, '7');
        int written = 0;
        const auto write = [&](int count) {
            for (const int end = written + count; written < end; ++written)
                transcript.printText(filler + " line " + std::to_string(written));
        };
        write(5000); // about 3 MB: nothing let go of yet
        view.refresh();
        QScrollBar* bar = view.verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(view.isFollowing());

        bar->setValue(bar->maximum() - 100); // the user scrolls up a little
        QVERIFY(!view.isFollowing());
        // The line at the scroll position is remembered, so the checks below can show the same
        // line stays in sight after older lines are dropped and the line numbers shift.
        const std::string inSight(transcript.line(static_cast<std::size_t>(bar->value())));
        write(3000);
        QVERIFY(transcript.droppedLines() > 0);
        view.repaint(); // a repaint before the next refresh takes in the drop too
        QCOMPARE(std::string(transcript.line(static_cast<std::size_t>(bar->value()))), inSight);
        view.refresh();
        QVERIFY(!view.isFollowing());
        QCOMPARE(std::string(transcript.line(static_cast<std::size_t>(bar->value()))), inSight);
        QVERIFY(transcript.text().find("lines let go of here") != std::string::npos);

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // Ctrl+Home jumps to the top; the lines written next are checked to leave that first line
        // held and in sight.
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        write(3000);
        bool saveEnabled = false;
        // The context menu runs its own event loop inside sendEvent, so this zero-delay timer,
        // queued beforehand, inspects the open popup, reads whether Save is enabled and closes the
        // menu so that sendEvent can return.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text().contains(QStringLiteral("Save")))
                    saveEnabled = action->isEnabled();
            }
            menu->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(view.viewport(), &menuEvent);
        QVERIFY(saveEnabled);
        view.refresh();
        QCOMPARE(bar->value(), 0);
        // Even after 3000 more lines, the view held at the top still finds the very first line
        // written at index 0.
        QCOMPARE(QString::fromStdString(std::string(transcript.line(0))), QString::fromStdString(filler + " line 0"));

        bar->setValue(bar->maximum()); // back at the end: following again
        write(10);
        view.refresh();
        QVERIFY(view.isFollowing());
        QCOMPARE(bar->value(), bar->maximum());
    }

    void aLongTranscriptScrollsToAnyLine()
    {
        setBox(*form, "Text3", CyclingLarge);
        setBox(*form, "Text2", "32767");
        click(*form, "Command1");
        stablematch::TranscriptView& results = form->results();
        QScrollBar* bar = results.verticalScrollBar();
        // The 2 x 32767 swap lines alone make 65534, so the scroll range must reach beyond 65000
        // lines.
        QVERIFY(bar->maximum() > 65000);
        QCOMPARE(bar->value(), bar->maximum()); // followed the newest line
        bar->setValue(0);
        QTest::mouseClick(results.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&results, Qt::Key_A, Qt::ControlModifier);
        // Selecting all after scrolling to the top must take in every line, so its length equals
        // that of the whole transcript text.
        QCOMPARE(results.selectedText().size(), qsizetype(form->transcript().text().size()));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
