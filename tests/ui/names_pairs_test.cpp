// People's names wherever a person appears on the Matching and Analysis pages and in saved
// results, and the pairs view beside the grid: it follows the replay, marks blocking pairs and
// the last swap, reads as text to a screen reader, and gives way to the grid for large n.
// Driven through the real window offscreen.
#include "support/fixtures.h"
#include "ui/analysis_panel.h"
#include "ui/form1.h"
#include "ui/gale_shapley_page.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/pairs_view.h"
#include "ui/transcript_view.h"
#include "ui/window_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

using stablematch::Form1;
using stablematch::PairsLine;
using stablematch::PairsLineKind;
using stablematch::testing::control;

namespace {

const QString Fixtures = QString::fromStdString(stablematch::testing::fixturesFolder() + "/");

// first_4x4.txt, whose first swap makes men 2 and 1 exchange partners, with names (woman 4
// has none).
const char* const NamedFirst4x4 = "4\n1 4 3 2\n1 4 3 2\n2 4 3 1\n3 2 4 1\n2 1 4 3\n2 4 3 1\n4 2 1 3\n3 1 2 4\n"
                                  "names of the men:\nAdam\nBob\nCarl\nDan\n"
                                  "names of the women:\nAnn\nBea\nCleo\n4\n";

void run(Form1& form, const QString& file, const QString& maxSwaps, const QString& n = QStringLiteral("5"))
{
    control<QLineEdit>(form, "Text1")->setText(n);
    control<QLineEdit>(form, "Text2")->setText(maxSwaps);
    control<QLineEdit>(form, "Text3")->setText(file);
    QTest::mouseClick(control<QPushButton>(form, "Command1"), Qt::LeftButton);
}

} // namespace

class NamesPairsTest : public QObject {
    Q_OBJECT

private:
    stablematch::testing::OpenWindow window;
    std::unique_ptr<Form1>& form = window.form;

    stablematch::MatchingPanel& panel() const { return form->matchingPanel(); }
    stablematch::MatchingGrid& grid() const { return panel().grid(); }
    stablematch::PairsView& pairs() const { return panel().pairs(); }
    QString namedFile() const { return QString::fromStdString(window.folder->write("named.txt", NamedFirst4x4)); }

    // Chooses the pairs view as a user does: the chooser focused, one step down.
    void choosePairs()
    {
        QComboBox& chooser = panel().viewChooser();
        chooser.setFocus();
        QTest::keyClick(&chooser, Qt::Key_Down);
        QCOMPARE(chooser.currentIndex(), 1);
    }

private slots:
    void init()
    {
        QVERIFY(window.open());
        form->resize(1366 - 16, 768 - 72);
        form->resultTabs().setCurrentWidget(&panel());
    }
    void cleanup() { window.close(); }

    // A row heading is the man's number, or his number and as much of his name as fits, never
    // his number and a bare "…"; a line for the women's names under the column numbers is
    // kept only where their names show. In every grid, in a wide window, at the form's size and
    // in the narrowest window.
    void headingsShowANameOrTheNumberAlone_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("width");
        for (const char* grid : {"matching", "proposals", "men-optimal", "women-optimal"}) {
            QTest::addRow("%s, wide window", grid) << grid << 1366 - 16;
            QTest::addRow("%s, the form's width", grid) << grid << 784;
            QTest::addRow("%s, narrowest window", grid) << grid << 0;
        }
    }

    void headingsShowANameOrTheNumberAlone()
    {
        QFETCH(QString, grid);
        QFETCH(int, width);
        form->resize(width > 0 ? width : form->minimumWidth(), 752);
        run(*form, namedFile(), "100");
        stablematch::GaleShapleyPage& galeShapley = form->galeShapleyPage();
        form->resultTabs().setCurrentWidget(grid == "matching" ? static_cast<QWidget*>(&panel()) : &galeShapley);
        galeShapley.setView(stablematch::GaleShapleyPage::View::Grid);
        QCoreApplication::processEvents();
        const stablematch::MatchingGrid& shown = grid == "matching" ? this->grid()
                                                 : grid == "proposals"
                                                     ? galeShapley.grid()
                                                     : galeShapley.finalGrid(grid == "men-optimal"
                                                                                 ? stablematch::ProposingSide::Men
                                                                                 : stablematch::ProposingSide::Women);
        QVERIFY(shown.isVisible());
        for (int man = 1; man <= 4; ++man) {
            const QString number = QString::number(man);
            const QString heading = shown.rowHeading(man);
            QVERIFY2(heading == number
                         || (heading.startsWith(number + QLatin1Char(' ')) && heading.size() > number.size() + 1
                             && heading[number.size() + 1] != QChar(0x2026)),
                     qPrintable(heading));
        }
        const int lineHeight = QFontMetrics(shown.font()).height();
        const int headingLines = (shown.cellRect(1, 1).top() - stablematch::GridMargin - 2) / lineHeight;
        QVERIFY2(headingLines == 1 || !shown.columnName(1).isEmpty(), qPrintable(QString::number(headingLines)));
    }

    // The same run with and without names: the designed lines of the transcript are the same,
    // and everything that names a person gains the names beside the numbers.
    void namesShowWherePeopleAppear()
    {
        run(*form, Fixtures + "first_4x4.txt", "100");
        const std::string transcript = form->transcript().text();
        const QRect plainCell = grid().cellRect(1, 1);
        QVERIFY(!form->results().saveHeader().contains("Names of"));

        run(*form, namedFile(), "100");
        QCOMPARE(form->transcript().text(), transcript);
        // The headings make room for the names: "1 Adam" on the left, the names under the numbers.
        QVERIFY2(grid().cellRect(1, 1).left() > plainCell.left(), qPrintable(QString::number(grid().cellRect(1, 1).left())));
        QVERIFY(grid().cellRect(1, 1).top() > plainCell.top());
        // The headings' tooltips name the person whole: left of man 2's row, above woman 3's column.
        const QRect row = grid().cellRect(2, 1);
        QCOMPARE(stablematch::testing::toolTipShownAt(grid(), QPoint(row.left() - 8, row.center().y())),
                 QStringLiteral("Man 2 (Bob)"));
        const QRect column = grid().cellRect(1, 3);
        QCOMPARE(stablematch::testing::toolTipShownAt(grid(), QPoint(column.center().x(), column.top() - 4)),
                 QStringLiteral("Woman 3 (Cleo)"));

        // The first swap: its header and why-line name both men and both women.
        panel().slider().setFocus();
        QTest::keyClick(&panel().slider(), Qt::Key_Home);
        QTest::keyClick(&panel().slider(), Qt::Key_Right);
        QVERIFY2(panel().caption().contains("men 1 (Adam) and 2 (Bob) exchanged partners (now with women 4 and 1 (Ann))"),
                 qPrintable(panel().caption()));
        QVERIFY2(panel().explanation().startsWith("Man 2 (Bob), examined, looked at woman 1 (Ann)"),
                 qPrintable(panel().explanation()));

        const QString analysis = form->analysisPanel().plainText();
        QVERIFY2(analysis.contains("Its pairs: 1 Adam with") && analysis.contains("Gale–Shapley's pairs: 1 Adam with"),
                 qPrintable(analysis));
        const std::string header = form->results().saveHeader();
        QVERIFY2(header.find("Names of the men: 1 Adam, 2 Bob, 3 Carl, 4 Dan\nNames of the women: 1 Ann, 2 Bea, 3 Cleo\n")
                     != std::string::npos,
                 header.c_str());
        QVERIFY2(header.find("GS algorithm's final matching: 1 Adam with") != std::string::npos, header.c_str());
    }

    // Chosen left of the replay slider, the pairs view shows the grid's matching, a line per pair and
    // a dashed one per blocking pair, follows the replay keys, marks the swap's two pairs and
    // says all of it to a screen reader.
    void pairsViewFollowsTheReplay()
    {
        run(*form, namedFile(), "100");
        choosePairs();
        QVERIFY(pairs().isVisible());
        QVERIFY(!grid().isVisible());
        QVERIFY(!panel().shading().isEnabled());
        QVERIFY(pairs().drawsPairs());

        pairs().setFocus();
        QTest::keyClick(&pairs(), Qt::Key_Home);
        QCOMPARE(panel().slider().value(), 0);
        const auto matchedOf = [this] {
            stablematch::Matching matching(grid().matching().size(), 0);
            for (const PairsLine& line : pairs().lines())
                if (line.kind == PairsLineKind::Matched)
                    matching[static_cast<std::size_t>(line.man - 1)] = line.woman;
            return matching;
        };
        QCOMPARE(matchedOf(), grid().matching());
        const auto dashed = std::ranges::count(pairs().lines(), PairsLineKind::Blocking, &PairsLine::kind);
        QCOMPARE(static_cast<std::size_t>(dashed), grid().blockingPairs().size());
        QVERIFY(dashed > 0); // the greedy matching of this instance is not stable
        QVERIFY(std::ranges::none_of(pairs().lines(), &PairsLine::swapped));

        QTest::keyClick(&pairs(), Qt::Key_Right);
        QCOMPARE(panel().slider().value(), 1);
        QCOMPARE(matchedOf(), grid().matching());
        std::vector<int> marked;
        for (const PairsLine& line : pairs().lines())
            if (line.swapped)
                marked.push_back(line.man);
        QCOMPARE(marked, (std::vector<int>{1, 2}));

        const QString reader = QAccessible::queryAccessibleInterface(&pairs())->text(QAccessible::Description);
        QVERIFY2(reader.contains("man 2 (Bob) with woman 1 (Ann)") && reader.contains("men 1 (Adam) and 2 (Bob)"),
                 qPrintable(reader));
        QVERIFY(!QAccessible::queryAccessibleInterface(&pairs())->text(QAccessible::Name).isEmpty());

        // Back to the grid, which takes the focus along.
        QComboBox& chooser = panel().viewChooser();
        chooser.setCurrentIndex(0);
        QVERIFY(grid().isVisible());
        QVERIFY(panel().shading().isEnabled());
    }

    // Above its largest n the pairs view says in a sentence that the grid shows the matching.
    void pairsViewGivesWayToTheGridForLargeN()
    {
        run(*form, Fixtures + "cycling_119.txt", "100");
        choosePairs();
        QVERIFY(!pairs().drawsPairs());
        QVERIFY(pairs().lines().empty());
        const QString reader = QAccessible::queryAccessibleInterface(&pairs())->text(QAccessible::Description);
        QVERIFY2(reader.contains("119 people") && reader.contains("grid"), qPrintable(reader));
    }
};

QTEST_MAIN(NamesPairsTest)
#include "names_pairs_test.moc"
