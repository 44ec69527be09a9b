// The real window used at random, offscreen, with a fixed seed: random text in the boxes,
// random clicks on the four buttons (also while a run is going), message boxes answered at
// random. Whenever the program ends (EXIT, Cancel, closing the window) a fresh window takes
// its place, as a user would start the program again. After every action the labels hold
// whole numbers or nothing, and after every run the tables hold a valid instance.
#include "ui/form1.h"
#include "ui/transcript_view.h"

#include "run/transcript.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "ui/message_box_answerer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <random>

using stablematch::Form1;
using stablematch::testing::CurrentFolder;
using stablematch::testing::MessageBoxAnswerer;
using stablematch::testing::TempFolder;
using Action = MessageBoxAnswerer::Action;

namespace {

// The trailing slash lets fixture file names be appended directly.
const QString Fixtures = QString::fromStdString(stablematch::testing::fixturesFolder() + "/");

// An instance is valid when n is between 1 and MaxPeople and every row of both preference matrices
// is a permutation of 1..n. For example, the row 2 3 2 with n = 3 fails on the repeated 2.
bool isValidInstance(const stablematch::PreferenceTables& tables)
{
    if (tables.n < 1 || tables.n > stablematch::MaxPeople)
        return false;
    for (const auto* matrix : {&tables.malePref, &tables.femalePref}) {
        for (int row = 1; row <= tables.n; ++row) {
            // seen has n + 1 entries so that ranks can index it directly; entry 0 is never used.
            std::vector<bool> seen(static_cast<std::size_t>(tables.n + 1), false);
            for (int column = 1; column <= tables.n; ++column) {
                const int rank = stablematch::cell(*matrix, row, column);
                if (rank < 1 || rank > tables.n || seen[static_cast<std::size_t>(rank)])
                    return false;
                seen[static_cast<std::size_t>(rank)] = true;
            }
        }
    }
    return true;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private:
    // The fixed seed makes the random choices repeat from one run of the test to the next.
    std::mt19937 random{20261212};
    std::unique_ptr<Form1> form;
    int programsEnded = 0;
    int runs = 0;

    // The result is uniform in 0..bound-1, so bound must be at least 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    template <class T>
    const T& pick(const std::vector<T>& choices)
    {
        // choices must not be empty.
        return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
    }

    QString garbage()
    {
        QString text;
        // Strings are 0 to 39 characters long. One character in four is taken from 0x20..0x2e1f;
        // the others are printable ASCII, 0x20..0x7e.
        const int length = below(40);
        for (int i = 0; i < length; ++i)
            text += QChar(static_cast<char16_t>(below(4) == 0 ? 0x20 + below(0x2e00) : 0x20 + below(0x5f)));
        return text;
    }

    QString randomText(const char* box)
    {
        // One time in six any box gets random characters. Otherwise it gets values chosen for that
        // box, with edge cases mixed in: zero, negatives, decimals, the empty string, missing
        // files and folders.
        if (below(6) == 0)
            return garbage();
        if (qstrcmp(box, "Text1") == 0)
            return pick<QString>({"5", "1", "2", "8", "40", "119", "120", "0", "-3", "7.8", " 12 ", "1e1", "", "abc"});
        if (qstrcmp(box, "Text2") == 0)
            return pick<QString>({"100", "1", "0", "-1", "5", "32767", "40000", "2.5", "", "x", "-32768"});
        return pick<QString>({"", "", "sample.txt", Fixtures + "cycling_8.txt", Fixtures + "cycling_119.txt",
                              Fixtures + "first_4x4.txt", Fixtures + "second_4x4.txt", "missing.txt", "/", "/dev/null",
                              Fixtures});
    }

    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(QString::fromLatin1(name)); }

    void setBox(const char* name, const QString& text) { form->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text); }

    void startProgram()
    {
        // Assigning the new window destroys the previous one.
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void checkLabels()
    {
        // The pattern accepts digits only, or nothing, so values such as "-3" or "7.8" fail the
        // check.
        static const QRegularExpression wholeNumberOrNothing(QStringLiteral("^[0-9]*$"));
        for (const char* name : {"Label5", "Label7"}) {
            const QString text = form->findChild<QLabel*>(QString::fromLatin1(name))->text();
            QVERIFY2(wholeNumberOrNothing.match(text).hasMatch(), qPrintable(QString::fromLatin1(name) + ": " + text));
        }
    }

    // What a user might do while a run is going.
    void actDuringRun(QElapsedTimer& runClock)
    {
        // The monkey does nothing while the program is ending or a modal box is open; message
        // boxes are left to the answerer.
        if (!form || form->isEnding() || QApplication::activeModalWidget() != nullptr)
            return;
        if (runClock.elapsed() > 1500) { // a run nothing stops: the user gives up
            QTest::mouseClick(button("Command2"), Qt::LeftButton);
            return;
        }
        // Cases 0 to 5 act and the other 34 of 40 do nothing, so most 15 ms ticks pass idle. Cases
        // 4 and 5 act only one time in four.
        switch (below(40)) {
        case 0:
            QTest::mouseClick(button("Command3"), Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
            break; // disabled
        case 2:
            QTest::mouseClick(button("Command4"), Qt::LeftButton);
            break; // disabled
        case 3:
            setBox(pick<const char*>({"Text1", "Text2", "Text3"}), garbage());
            break;
        case 4:
            if (below(4) == 0)
                QTest::mouseClick(button("Command2"), Qt::LeftButton);
            break;
        case 5:
            if (below(4) == 0)
                form->close();
            break;
        default:
            break;
        }
    }

private slots:
    void survivesRandomUse()
    {
        TempFolder folder;
        // The temporary folder becomes the current folder, so relative names such as sample.txt
        // resolve there and files the program writes land there.
        const CurrentFolder inFolder(folder.path());
        MessageBoxAnswerer boxes;
        // When no answer is queued, the weighting gives three chances in five of OK, one of Cancel
        // and one of closing the box.
        boxes.choose = [this] { return pick<Action>({Action::Ok, Action::Ok, Action::Ok, Action::Cancel, Action::Close}); };
        startProgram();

        // MONKEY_ACTIONS overrides the default of 2000 actions.
        const int actions = qEnvironmentVariableIsSet("MONKEY_ACTIONS") ? qEnvironmentVariableIntValue("MONKEY_ACTIONS") : 2000;
        for (int action = 0; action < actions; ++action) {
            // The choice splits actions as follows: 40% edit a box, 35% start a run, 10% Command3,
            // 7% Command4, 2% Command2, 1% close the window and 5% a key on the results view.
            const int choice = below(100);
            if (choice < 40) {
                const char* box = pick<const char*>({"Text1", "Text2", "Text3"});
                setBox(box, randomText(box));
            } else if (choice < 75) {
                QElapsedTimer runClock;
                runClock.start();
                QTimer during;
                // The timer fires inside the run's event processing, because the click on Command1
                // below returns only after the run.
                connect(&during, &QTimer::timeout, this, [&] { actDuringRun(runClock); });
                during.start(15);
                QTest::mouseClick(button("Command1"), Qt::LeftButton);
                during.stop();
                ++runs;
                // A run that ended the program leaves no window to check.
                if (!form->isEnding()) {
                    QVERIFY(button("Command1")->isEnabled());
                    // The tables are checked only when the run wrote transcript lines.
                    if (form->transcript().lineCount() > 0)
                        QVERIFY2(isValidInstance(form->tables()), "the tables hold no valid instance after a run");
                }
            } else if (choice < 85) {
                QTest::mouseClick(button("Command3"), Qt::LeftButton);
            } else if (choice < 92) {
                QTest::mouseClick(button("Command4"), Qt::LeftButton);
            } else if (choice < 94) {
                QTest::mouseClick(button("Command2"), Qt::LeftButton);
            } else if (choice < 95) {
                form->close();
            } else {
                QTest::keyClick(&form->results(),
                                static_cast<Qt::Key>(pick<int>({Qt::Key_A, Qt::Key_C, Qt::Key_End, Qt::Key_Home})),
                                below(2) ? Qt::ControlModifier : Qt::NoModifier);
            }
            // After every action the labels are checked. A program that ended must already be
            // hidden, and it is replaced by a fresh window.
            checkLabels();
            if (form->isEnding()) {
                ++programsEnded;
                QVERIFY(!form->isVisible());
                startProgram();
            }
        }
        qInfo("%d actions, %d runs, %d program ends, %zu message boxes", actions, runs, programsEnded, boxes.seen.size());
        // With 35% of choices starting runs, about 700 runs are expected in 2000 actions; the
        // bound of a fifth confirms that runs really happen.
        QVERIFY(runs > actions / 5);
        QVERIFY(programsEnded > 0);
    }

    // EXIT, PAUSE answered with Cancel, or closing the window at a random moment of a run
    // that never stops by itself ends it cleanly, with nothing written after the end.
    void endsCleanlyAtRandomMoments()
    {
        MessageBoxAnswerer boxes;
        // Every box is answered with Cancel.
        boxes.choose = [] { return Action::Cancel; };
        // how cycles through EXIT, PAUSE and closing the window, giving eight attempts each.
        for (int attempt = 0; attempt < 24; ++attempt) {
            startProgram();
            setBox("Text3", Fixtures + (below(2) ? "cycling_119.txt" : "cycling_8.txt"));
            // With these fixtures, -1 is the value the test expects to give a run that does not
            // stop by itself.
            setBox("Text2", "-1");
            const int how = attempt % 3;
            qsizetype linesAtEnd = -1;
            // The end comes at a random moment between 0 and 199 ms into the run.
            QTimer::singleShot(below(200), this, [&] {
                if (how == 0)
                    QTest::mouseClick(button("Command2"), Qt::LeftButton);
                else if (how == 1)
                    QTest::mouseClick(button("Command3"), Qt::LeftButton);
                else
                    form->close();
                // The line count is taken only for EXIT and closing, so the check below covers
                // those two cases alone.
                if (how != 1)
                    linesAtEnd = static_cast<qsizetype>(form->transcript().lineCount());
            });
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
            QVERIFY(form->isEnding());
            QVERIFY(!form->isVisible());
            if (linesAtEnd >= 0)
                QCOMPARE(static_cast<qsizetype>(form->transcript().lineCount()), linesAtEnd);
            // Label7 must be left empty after the program ends.
            QCOMPARE(form->findChild<QLabel*>("Label7")->text(), QString());
        }
    }

    // Destroying the last window after each test keeps it from outliving the test's answerer and
    // folder.
    void cleanup() { form.reset(); }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
