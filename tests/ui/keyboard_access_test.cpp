// The window with the keyboard only and through assistive technology: Tab reaches every
// control, the replay keys, the focus mark, saving and copying by keys, and a name and a
// description on every control of the accessibility tree.
#include "support/fixtures.h"
#include "ui/analysis_panel.h"
#include "ui/form1.h"
#include "ui/gale_shapley_page.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"
#include "ui/window_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <fstream>
#include <sstream>

using stablematch::Form1;
using stablematch::testing::click;
using stablematch::testing::control;

namespace {

const QString CyclingEight = QString::fromStdString(stablematch::testing::fixture("cycling_8.txt"));

void runCyclingEight(Form1& form, int maxSwaps)
{
    control<QLineEdit>(form, "Text2")->setText(QString::number(maxSwaps));
    control<QLineEdit>(form, "Text3")->setText(CyclingEight);
    click(form, "Command1");
}

// The object names of the controls that Tab reaches, starting after the focused one, until
// the focus comes back to where it started (at most limit presses).
QStringList tabChain(int limit = 40)
{
    // The start widget is captured once so the loop can stop as soon as Tab brings the focus back
    // to it; if it never comes back, the list ends after limit entries.
    QWidget* start = QApplication::focusWidget();
    QStringList order;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start)
            break;
        // A widget with no object name is listed by its class name, so an unexpected stop still
        // shows up in the failure message.
        order << (now->objectName().isEmpty() ? QString::fromLatin1(now->metaObject()->className()) : now->objectName());
    }
    return order;
}

// Answers the next file dialog with path.
void answerFileDialog(const QString& path)
{
    // The timer is allocated on the heap and deletes itself with deleteLater once it has answered
    // a dialog. Polling every 10 ms lets it act while the key press that opened the modal dialog
    // has not yet returned, because the dialog's own event loop keeps firing the timer.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        // Ticks that find no modal widget, or a modal widget that is not a QFileDialog, just
        // return, so the timer keeps polling until a file dialog opens.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        // This works only with Qt's widget-based file dialog, whose file name box carries this
        // object name.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // Accepting hands the typed path back to the code that opened the dialog, as if the user
        // had pressed Save.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);
}

} // namespace

// Each test gets a freshly opened window from init and closes it in cleanup, so focus, page and
// run state never carry over from one test to the next.
class KeyboardAccessTest : public QObject {
    Q_OBJECT

private:
    stablematch::testing::OpenWindow window;
    // This is a reference to the window's own pointer, so the tests can write form-> while the
    // window still owns the form.
    std::unique_ptr<Form1>& form = window.form;

    stablematch::MatchingPanel& panel() const { return form->matchingPanel(); }

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    // Each row gives a results page index and the object names Tab should reach on that page, in
    // order, after the tab bar.
    void tabReachesEveryControlAfterTheDesignedOnes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("pageControls");
        QTest::newRow("Results page") << 0 << QStringList{"Results"};
        QTest::newRow("Matching page") << 1 << QStringList{"Shading",      "MatchingGrid", "BlockingChart", "MatchingView",
                                                           "ReplaySlider", "PlayButton",   "PlaySpeed"};
        QTest::newRow("Analysis page") << 2 << QStringList{"AnalysisSummary", "CostsTable", "CopyAnalysisButton"};
        QTest::newRow("Gale-Shapley page") << 3 << QStringList{"ProposingSide",     "ProposalStep",   "ProposalView",
                                                               "ProposalListsArea", "ProposalSlider", "ProposalPlay"};
        QTest::newRow("Lattice page") << 4 << QStringList{"LatticeView", "RotationList"};
    }

    // After the seven designed stops come the added controls in reading order: the buttons at
    // the right, the page tabs, then the shown page's controls; then the chain starts again.
    void tabReachesEveryControlAfterTheDesignedOnes()
    {
        QFETCH(int, page);
        QFETCH(QStringList, pageControls);
        // The run goes first so that every page control exists and is enabled. The test code reads
        // the results right after this call, so it relies on the click returning only once the run
        // has ended.
        runCyclingEight(*form, 30);
        form->resultTabs().setCurrentIndex(page);
        // Command1 is the start of the chain, so it is not in the expected list: tabChain stops as
        // soon as the focus comes back to it.
        control<QPushButton>(*form, "Command1")->setFocus();
        // qt_tabwidget_tabbar is the object name that QTabWidget gives its own tab bar.
        const QStringList expected = QStringList{"Command2",       "Text1",
                                                 "Command3",       "Text2",
                                                 "Text3",          "Command4",
                                                 "ExamplesButton", "EditInstanceButton",
                                                 "BrowseButton",   "SaveInstanceButton",
                                                 "HelpButton",     "qt_tabwidget_tabbar"}
                                     + pageControls;
        const QStringList chain = tabChain();
        // Comparing whole lists also checks that nothing comes after the page's last control,
        // because the Tab after it must return to Command1.
        QVERIFY2(chain == expected, qPrintable(chain.join(' ')));
    }

    // STOP is enabled only while a run goes on; Tab reaches it then, after the page's controls.
    void tabReachesStopDuringARun()
    {
        // The Analysis page is shown so that its copy button is the page's last control and the
        // next Tab stop can only be STOP.
        form->resultTabs().setCurrentIndex(2);
        QString reached;
        // The single shot fires 200 ms after the click, while the run started below is still
        // going. The test relies on that run not ending before STOP is pressed, since it expects
        // the Stopped end.
        QTimer::singleShot(200, [&] {
            form->analysisPanel().copyButton().setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The name is read inside the timer because the focus moves away again once the run
            // ends.
            reached = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // presses STOP
        });
        runCyclingEight(*form, 0);
        QCOMPARE(reached, QStringLiteral("StopButton"));
        QCOMPARE(form->record()->end, stablematch::RunEnd::Stopped);
        // The focus goes back where it was when the run started, as after any run.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*form, "Command1"));
    }

    // The expected frames come from frame 20. Right and Left step by one (21, 19). Page Down and
    // Page Up step by ten (30, 10). Home gives 0 and End gives 31.
    void replayKeysOnTheGridAndTheSlider_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // from frame 20 of 0..31
        // Every key row is added for both the grid and the slider, so the two controls must handle
        // the replay keys the same way.
        for (const char* target : {"grid", "slider"}) {
            const QString on = QString::fromLatin1(target);
            QTest::addRow("%s: Right goes forward", target) << on << int(Qt::Key_Right) << 21;
            QTest::addRow("%s: Page Down goes forward", target) << on << int(Qt::Key_PageDown) << 30;
            QTest::addRow("%s: Left goes back", target) << on << int(Qt::Key_Left) << 19;
            QTest::addRow("%s: Page Up goes back", target) << on << int(Qt::Key_PageUp) << 10;
            QTest::addRow("%s: Home goes to the greedy matching", target) << on << int(Qt::Key_Home) << 0;
            QTest::addRow("%s: End goes to Gale-Shapley's", target) << on << int(Qt::Key_End) << 31;
        }
    }

    void replayKeysOnTheGridAndTheSlider()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, expected);
        form->resultTabs().setCurrentWidget(&panel());
        runCyclingEight(*form, 30);
        panel().slider().setValue(20);
        // The static_cast gives both branches of the conditional the common type QWidget*.
        QWidget* focused = target == "grid" ? static_cast<QWidget*>(&panel().grid()) : &panel().slider();
        focused->setFocus();
        // This confirms the focus really moved. Otherwise the key press would go to another widget
        // and the test would check the wrong control.
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QCOMPARE(panel().slider().value(), expected);
        // Frame 31 is expected to show the record's Gale–Shapley matching; every other frame is
        // compared with matchingAt for that frame.
        QCOMPARE(panel().grid().matching(), expected == 31 ? *form->record()->galeShapley : form->record()->matchingAt(expected));
    }

    // Space plays and pauses a replay page whichever of its controls has the focus; a chooser
    // does not open, the slider does not move.
    void spacePlaysAndPausesFromEveryControlOfAReplayPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focused");
        for (const char* name : {"Shading", "MatchingGrid", "BlockingChart", "ReplaySlider", "PlayButton", "PlaySpeed"})
            QTest::addRow("Matching page, %s", name) << 1 << QString::fromLatin1(name);
        for (const char* name : {"ProposingSide", "ProposalGrid", "ProposalSlider", "ProposalPlay"})
            QTest::addRow("Gale-Shapley page, %s", name) << 3 << QString::fromLatin1(name);
    }

    void spacePlaysAndPausesFromEveryControlOfAReplayPage()
    {
        QFETCH(int, page);
        QFETCH(QString, focused);
        runCyclingEight(*form, 30);
        form->resultTabs().setCurrentIndex(page);
        QWidget* pageWidget = form->resultTabs().currentWidget();
        // The control is searched only inside the shown page, so a name that belongs to the other
        // page fails the QVERIFY below.
        auto* target = pageWidget->findChild<QWidget*>(focused);
        QVERIFY(target != nullptr);
        const bool matching = page == 1;
        QSlider& slider = matching ? panel().slider() : form->galeShapleyPage().slider();
        QPushButton& play = matching ? panel().playButton() : form->galeShapleyPage().playButton();
        if (matching)
            panel().playSpeed().setCurrentIndex(0); // one a second: nothing moves between the two presses
        // The slider starts at 1 so that the check after the two presses shows whether playback
        // moved it.
        slider.setValue(1);
        // The play button's label is the test's only sign of playing versus idle, so its idle text
        // is kept for comparison.
        const QString idle = play.text();
        // Every chooser's index is recorded so the test can show that Space did not change a
        // selection.
        const QList<QComboBox*> choosers = pageWidget->findChildren<QComboBox*>();
        QList<int> chosen;
        for (const QComboBox* chooser : choosers)
            chosen << chooser->currentIndex();
        // TabFocusReason focuses the control as the keyboard would. The widget that actually holds
        // the focus is read back below, because it can differ from target.
        target->setFocus(Qt::TabFocusReason);
        QWidget* holder = QApplication::focusWidget();
        QVERIFY(holder != nullptr && pageWidget->isAncestorOf(holder));

        // The first Space must start playback and change the label; the second, sent to whatever
        // holds the focus then, must restore the idle label.
        QTest::keyClick(holder, Qt::Key_Space);
        QVERIFY2(play.text() != idle, qPrintable(play.text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(play.text(), idle);
        QCOMPARE(slider.value(), 1);
        QCOMPARE(QApplication::focusWidget(), holder);
        // No popup means that Space did not open a chooser's list.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        for (qsizetype i = 0; i < choosers.size(); ++i)
            QCOMPARE(choosers[i]->currentIndex(), chosen[i]);
    }

    // The grid and the chart draw themselves: a frame around each shows the focus.
    void focusOnTheGridIsVisiblyMarked()
    {
        form->resultTabs().setCurrentWidget(&panel());
        runCyclingEight(*form, 30);
        // The frame is looked up on the whole form by object name; a missing frame fails at once
        // rather than crashing below.
        auto* frame = form->findChild<QFrame*>(QStringLiteral("GridFrame"));
        QVERIFY(frame != nullptr);
        // The frame's foreground role is the visible mark: Window while the grid lacks the focus,
        // Highlight while it has it.
        QCOMPARE(frame->foregroundRole(), QPalette::Window);
        panel().grid().setFocus();
        QCOMPARE(frame->foregroundRole(), QPalette::Highlight);
        panel().slider().setFocus();
        QCOMPARE(frame->foregroundRole(), QPalette::Window);
    }

    // Play steps through the replay on its own and stops at the end.
    void playStepsThroughTheReplay()
    {
        form->resultTabs().setCurrentWidget(&panel());
        runCyclingEight(*form, 30);
        // The speed chooser's last entry is the fastest, and starting at 25 leaves few steps to
        // the end, so the QTRY checks below finish within their default wait.
        panel().playSpeed().setCurrentIndex(panel().playSpeed().count() - 1); // the fastest
        panel().slider().setValue(25);
        click(*form, "PlayButton");
        // QTRY_COMPARE keeps processing events until the values match or its timeout passes, which
        // lets the play timer advance the slider.
        QTRY_COMPARE(panel().slider().value(), panel().slider().maximum());
        // The ampersand in the expected text is Qt's mnemonic marker, so the label is expected to
        // return exactly to its idle form.
        QTRY_COMPARE(panel().playButton().text(), QStringLiteral("&Play"));
    }

    // Ctrl+S saves the results with the analysis, Ctrl+Shift+C copies the analysis, from any page.
    void savingAndCopyingWorkFromTheKeyboard()
    {
        runCyclingEight(*form, 30);
        form->resultTabs().setCurrentWidget(&panel());
        // The focus is on the Matching page's slider, not the Analysis page, so the shortcut is
        // shown to work away from the panel it copies.
        panel().slider().setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), form->analysisPanel().plainText());
        QVERIFY(form->analysisPanel().plainText().contains("Swap method"));

        // The file goes in the window's temporary folder, so nothing outside the test is touched.
        const QString path = QString::fromStdString((window.folder->path() / "results.txt").string());
        // The answerer must be set up before Ctrl+S, because the key press opens a modal dialog
        // and does not return until that dialog closes.
        answerFileDialog(path);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        std::ifstream in(path.toStdString());
        std::stringstream text;
        text << in.rdbuf();
        QVERIFY(text.str().starts_with(form->results().saveHeader()));
        // The saved file must start with the results header and end with the analysis text.
        QVERIFY(text.str().ends_with(form->analysisPanel().plainText().toStdString()));
    }

    // Every control a user can reach has a name and a description for assistive technology,
    // on every page, idle and after a run.
    void everyControlHasAnAccessibleNameAndDescription()
    {
        // The run comes first so that controls shown or enabled only after a run are checked too.
        runCyclingEight(*form, 30);
        for (int page = 0; page < form->resultTabs().count(); ++page) {
            form->resultTabs().setCurrentIndex(page);
            QStringList unnamed;
            int checked = 0;
            // A std::function is needed because a lambda cannot otherwise call itself recursively.
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                if (node == nullptr)
                    return;
                auto* widget = qobject_cast<QWidget*>(node->object());
                // Only visible widgets that accept Tab focus are checked. Hidden pages' widgets
                // are skipped, which is why each page is shown in turn.
                if (widget != nullptr && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0) {
                    ++checked;
                    // The label has the form "name in parent" and is used only in the failure
                    // message.
                    const QString name = (widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                                         : widget->objectName())
                                         + QStringLiteral(" in ")
                                         + (widget->parentWidget() != nullptr ? widget->parentWidget()->objectName() : QString());
                    // Trimming makes a name made only of whitespace count as missing.
                    if (node->text(QAccessible::Name).trimmed().isEmpty())
                        unnamed << name + " (name)";
                    // A tab bar's interface describes nothing itself: each of its tabs does.
                    if (qobject_cast<QTabBar*>(widget) != nullptr) {
                        for (int tab = 0; tab < qobject_cast<QTabBar*>(widget)->count(); ++tab) {
                            if (node->child(tab)->text(QAccessible::Name).isEmpty()
                                || node->child(tab)->text(QAccessible::Description).isEmpty())
                                unnamed << name + QStringLiteral(" tab %1").arg(tab);
                        }
                    } else if (node->text(QAccessible::Description).trimmed().isEmpty()) {
                        unnamed << name + " (description)";
                    }
                }
                // Every child of the accessibility tree is visited, including nodes that are not
                // widgets, because widgets can sit below them.
                for (int i = 0; i < node->childCount(); ++i)
                    walk(node->child(i));
            };
            walk(QAccessible::queryAccessibleInterface(form.get()));
            // Requiring at least 12 checked controls stops a walk that found nothing from passing
            // without checking anything.
            QVERIFY2(checked >= 12, qPrintable(QString::number(checked)));
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        }
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
