// The pages that teach beside the run, driven through the real window offscreen: Gale–Shapley
// one proposal at a time for either side, and the lattice of stable matchings. Expected
// figures come from the engine and the analysis core directly.
#include "ui/examples_dialog.h"
#include "ui/form1.h"
#include "ui/gale_shapley_page.h"
#include "ui/lattice_page.h"
#include "ui/lattice_view.h"
#include "ui/matching_grid.h"
#include "ui/proposal_lists_view.h"
#include "ui/window_support.h"

#include "analysis/instance_analysis.h"
#include "datafile/example_files.h"
#include "datafile/instance_file_writer.h"
#include "datafile/preference_file.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"
#include "support/temp_folder.h"
#include "window_model/run_session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using stablematch::Form1;
using stablematch::Instance;
using stablematch::Matching;
using stablematch::ProposingSide;
using stablematch::testing::TempFolder;

Q_DECLARE_METATYPE(stablematch::Instance)

namespace {

template <class Control>
Control* control(const Form1& form, const char* name)
{
    auto* found = form.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

Instance fixture(const char* name) { return stablematch::testing::fixtureInstance(name); }

// An installed example's file, from the source tree.
QString exampleFile(const char* name)
{
    return QString::fromStdString(
        (stablematch::findExampleFolder(stablematch::exampleFolderCandidates({})).value() / name).string());
}

// Chooses an entry of a combo box as a user does with the keyboard: focus, then arrows.
void chooseByKeys(QComboBox& box, int index)
{
    box.setFocus();
    while (box.currentIndex() < index)
        QTest::keyClick(&box, Qt::Key_Down);
    while (box.currentIndex() > index)
        QTest::keyClick(&box, Qt::Key_Up);
}

// Knuth's 4 × 4 instance, built on a Latin square, with the most stable matchings n = 4 allows.
Instance knuthInstance()
{
    return Instance{4, {1, 2, 3, 4, 2, 1, 4, 3, 3, 4, 1, 2, 4, 3, 2, 1}, {4, 3, 2, 1, 3, 4, 1, 2, 2, 1, 4, 3, 1, 2, 3, 4}};
}

} // namespace

class TeachingPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::unique_ptr<TempFolder> folder;

    stablematch::GaleShapleyPage& galeShapley() const { return form->galeShapleyPage(); }
    stablematch::LatticePage& lattice() const { return form->latticePage(); }

    // Runs the window on a data file as it is.
    void runFile(const QString& file)
    {
        control<QLineEdit>(*form, "Text1")->setText(QStringLiteral("5"));
        control<QLineEdit>(*form, "Text2")->setText(QStringLiteral("100"));
        control<QLineEdit>(*form, "Text3")->setText(file);
        QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);
        QVERIFY(form->tables().n > 0);
    }

    // Runs the window on the instance, written as a data file.
    void run(const Instance& instance, int maxSwaps = 200)
    {
        const std::filesystem::path file = folder->path() / "instance.txt";
        QVERIFY(stablematch::writeInstanceFile(file, instance).has_value());
        control<QLineEdit>(*form, "Text1")->setText(QStringLiteral("5"));
        control<QLineEdit>(*form, "Text2")->setText(QString::number(maxSwaps));
        control<QLineEdit>(*form, "Text3")->setText(QString::fromStdString(file.string()));
        QTest::mouseClick(control<QPushButton>(*form, "Command1"), Qt::LeftButton);
        QCOMPARE(form->tables().n, instance.n);
    }

private slots:
    void init()
    {
        folder = std::make_unique<TempFolder>();
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        form.reset();
        folder.reset();
    }

    void replayEndsOnEachSidesMatchingAndCount_data()
    {
        QTest::addColumn<Instance>("instance");
        QTest::newRow("first 4 x 4") << fixture("first_4x4.txt");
        QTest::newRow("Knuth 4 x 4") << knuthInstance();
        QTest::newRow("8 x 8 blocks") << stablematch::testing::blockInstance(4);
        QTest::newRow("cycling 8 x 8") << fixture("cycling_8.txt");
        QTest::newRow("cycling 119 x 119") << fixture("cycling_119.txt");
    }

    // Men proposing, the last frame is the run's: Gale–Shapley's count (the designed label)
    // and its matching; women proposing, it is the women-optimal matching. Both finals are
    // shown side by side with their costs.
    void replayEndsOnEachSidesMatchingAndCount()
    {
        QFETCH(Instance, instance);
        run(instance);
        form->resultTabs().setCurrentWidget(&galeShapley());
        const stablematch::GaleShapleyRun engine = stablematch::galeShapleyOn(instance);
        const stablematch::InstanceAnalysis analysis = stablematch::analyseInstance(instance, 200);
        const int designedCount = control<QLabel>(*form, "Label7")->text().toInt();
        QCOMPARE(designedCount, engine.acceptedProposals);

        QSlider& slider = galeShapley().slider();
        QCOMPARE(slider.value(), slider.maximum());
        QCOMPARE(galeShapley().grid().matching(), engine.matching);
        QVERIFY2(galeShapley().countsText().contains(QStringLiteral(", %1 accepted").arg(designedCount)),
                 qPrintable(galeShapley().countsText()));
        QVERIFY(galeShapley().stepText().startsWith(QStringLiteral("Proposal %1 of %1: ").arg(slider.maximum())));

        galeShapley().sideChooser().setCurrentIndex(1);
        QCOMPARE(galeShapley().replay().side, ProposingSide::Women);
        QCOMPARE(slider.value(), slider.maximum());
        QCOMPARE(galeShapley().grid().matching(), analysis.stableMatchings.womenOptimal.matching);
        QVERIFY(galeShapley().stepText().contains(QStringLiteral("woman ")));

        QCOMPARE(galeShapley().finalGrid(ProposingSide::Men).matching(), engine.matching);
        QCOMPARE(galeShapley().finalGrid(ProposingSide::Women).matching(), analysis.stableMatchings.womenOptimal.matching);
        const stablematch::MatchingCosts women = analysis.stableMatchings.womenOptimal.costs;
        QVERIFY(
            galeShapley()
                .finalCaption(ProposingSide::Women)
                .contains(
                    QStringLiteral("men %1, women %2, egalitarian %3").arg(women.men).arg(women.women).arg(women.egalitarian)));
        QVERIFY(galeShapley().finalCaption(ProposingSide::Men).contains(QStringLiteral("%1 accepted").arg(designedCount)));
    }

    // The keys move the replay once the grid was clicked; Play runs it to the end.
    void keysAndPlayStepThroughTheProposals()
    {
        run(fixture("first_4x4.txt"));
        form->resultTabs().setCurrentWidget(&galeShapley());
        QSlider& slider = galeShapley().slider();
        const int last = slider.maximum();
        QVERIFY(last >= 4);
        QTest::mouseClick(&galeShapley().grid(), Qt::LeftButton);
        QTest::keyClick(&slider, Qt::Key_Home);
        QCOMPARE(slider.value(), 0);
        QCOMPARE(galeShapley().grid().matching(), Matching(4, 0));
        QCOMPARE(galeShapley().stepText(), QStringLiteral("Before the first proposal: everyone is free."));
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 1);
        QCOMPARE(
            galeShapley().stepText(),
            QStringLiteral("Proposal 1 of %1: man 1 proposes to woman 1 (his 1st choice); she is free and accepts").arg(last));
        QCOMPARE(galeShapley().grid().swappedMen(), std::vector<int>{1});

        QTest::mouseClick(&galeShapley().playButton(), Qt::LeftButton);
        QCOMPARE(galeShapley().playButton().text(), QStringLiteral("Stop"));
        QTRY_COMPARE_WITH_TIMEOUT(slider.value(), last, 15000);
        QTRY_COMPARE(galeShapley().playButton().text(), QStringLiteral("Play"));
        QTest::keyClick(&slider, Qt::Key_Space); // at the end, Play starts again from the first
        QTRY_VERIFY(slider.value() > 0 && slider.value() < last);
        QTest::keyClick(&slider, Qt::Key_Space);
        QCOMPARE(galeShapley().playButton().text(), QStringLiteral("Play"));
    }

    // The preference lists follow the replay round by round on the example made for them
    // (worked by hand in gale_shapley_rounds_test): round 1 strikes Bea from Adam's and Carl's
    // lists and frames Dan's; round 2 strikes Dora from Bob's (she left him for Carl). The
    // round's sentence, the free men and the grid's outlined rows say the same, by name;
    // stepping by proposal afterwards tells the engine's proposals by name.
    void listsFollowTheRoundsByName()
    {
        runFile(exampleFile("rounds-and-rejections.txt"));
        form->resultTabs().setCurrentWidget(&galeShapley());
        stablematch::GaleShapleyPage& page = galeShapley();
        QCOMPARE(page.view(), stablematch::GaleShapleyPage::View::Lists);
        QVERIFY(page.lists().isVisible());
        chooseByKeys(page.stepChooser(), 1);
        QCOMPARE(page.step(), stablematch::GaleShapleyPage::Step::Round);
        QSlider& slider = page.slider();
        QCOMPARE(slider.maximum(), 6);
        QCOMPARE(slider.value(), 6);

        // A click in the lists hands the keys to the replay.
        const stablematch::ProposalListsView& lists = page.lists();
        QTest::mouseClick(&page.lists(), Qt::LeftButton, {}, lists.entryRect(false, 1, 1).center());
        QTest::keyClick(&slider, Qt::Key_Home);
        QCOMPARE(page.stepText(), QStringLiteral("Before the first round: everyone is free."));
        QCOMPARE(page.freeText(), QStringLiteral("Free men: Adam, Bob, Carl, Dan, Eric"));
        QCOMPARE(lists.markAt(false, 1, 1), stablematch::ListMark::Open);

        using stablematch::ListMark;
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(page.stepText(),
                 QStringLiteral(
                     "Round 1 of 6: proposing: Adam, Bob, Carl, Dan, Eric; rejected: Adam, Carl; still free: Adam, Carl"));
        QCOMPARE(page.freeText(), QStringLiteral("Free men: Adam, Carl"));
        QCOMPARE(lists.entryAt(false, 1, 1), 2); // Adam's first choice is Bea
        QCOMPARE(lists.markAt(false, 1, 1), ListMark::Struck);
        QCOMPARE(lists.markAt(false, 4, 1), ListMark::Held);  // Dan holds Bea
        QCOMPARE(lists.markAt(true, 2, 1), ListMark::Held);   // in Bea's list too
        QCOMPARE(lists.entryAt(true, 2, 5), 1);               // Adam, last in Bea's list,
        QCOMPARE(lists.markAt(true, 2, 5), ListMark::Struck); // struck through there
        QCOMPARE(lists.markAt(false, 1, 2), ListMark::Open);
        QCOMPARE(page.grid().swappedMen(), (std::vector<int>{1, 2, 3, 4, 5}));

        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(page.freeText(), QStringLiteral("Free men: Bob"));
        QCOMPARE(lists.board().justProposed, (std::vector<int>{1, 3}));
        QCOMPARE(page.grid().swappedMen(), (std::vector<int>{1, 3}));
        QCOMPARE(lists.entryAt(false, 2, 1), 4); // Bob's Dora, who left him for Carl
        QCOMPARE(lists.markAt(false, 2, 1), ListMark::Struck);
        QCOMPARE(lists.markAt(false, 3, 2), ListMark::Held);

        QTest::keyClick(&slider, Qt::Key_End);
        QCOMPARE(page.freeText(), QStringLiteral("Free men: nobody"));
        QCOMPARE(page.grid().matching(), stablematch::galeShapleyOn(stablematch::instanceOf(form->tables())).matching);
        QCOMPARE(page.countsText(), QStringLiteral("11 proposals so far; 5 of 5 engaged"));

        chooseByKeys(page.stepChooser(), 0);
        QCOMPARE(slider.maximum(), static_cast<int>(page.replay().proposals.size()));
        QTest::keyClick(&slider, Qt::Key_Home);
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(page.stepText(),
                 QStringLiteral("Proposal 1 of %1: Adam proposes to Bea (his 1st choice); she is free and accepts")
                     .arg(slider.maximum()));
        QCOMPARE(lists.board().justProposed, std::vector<int>{1});
        QCOMPARE(lists.markAt(false, 1, 1), ListMark::Held);
    }

    void womenProposingMarksTheProposingWoman_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("view");
        QTest::newRow("by proposal, grid") << 0 << 1;
        QTest::newRow("by round, grid") << 1 << 1;
        QTest::newRow("by proposal, lists") << 0 << 0;
    }

    // With the women proposing, the woman who proposed is marked: her column in the grid (in
    // green, where a man's row would be outlined) and her row in the lists; no man's row is.
    // The legend says what the frame means with the women proposing, and nothing of blocking
    // pairs, which Gale–Shapley never shows.
    void womenProposingMarksTheProposingWoman()
    {
        QFETCH(int, step);
        QFETCH(int, view);
        runFile(exampleFile("rounds-and-rejections.txt"));
        form->resultTabs().setCurrentWidget(&galeShapley());
        stablematch::GaleShapleyPage& page = galeShapley();
        chooseByKeys(page.sideChooser(), 1);
        chooseByKeys(page.stepChooser(), step);
        chooseByKeys(page.viewChooser(), view);
        QCOMPARE(page.view() == stablematch::GaleShapleyPage::View::Grid, view == 1);
        QSlider& slider = page.slider();
        QTest::keyClick(&slider, Qt::Key_Home);
        QVERIFY(page.outlinedWomen().empty());
        for (int shown = 1; shown <= slider.maximum(); ++shown) {
            QTest::keyClick(&slider, Qt::Key_Right);
            std::vector<int> proposing;
            if (step == 0) {
                proposing.push_back(page.replay().proposals[static_cast<std::size_t>(shown - 1)].man);
            } else {
                for (const stablematch::Proposal& proposal : page.rounds().rounds[static_cast<std::size_t>(shown - 1)].proposals)
                    proposing.push_back(proposal.man);
            }
            QCOMPARE(page.outlinedWomen(), proposing);
            QCOMPARE(page.lists().board().justProposed, proposing);
            QVERIFY(page.grid().swappedMen().empty());
        }
        if (view == 1) {
            QTest::keyClick(&slider, Qt::Key_Home);
            QTest::keyClick(&slider, Qt::Key_Right);
            const int woman = page.outlinedWomen().front();
            const QImage drawn = page.grid().grab().toImage();
            const QRect column = page.grid().cellRect(1, woman).united(page.grid().cellRect(5, woman));
            const QColor green(0, 150, 70);
            const qreal ratio = drawn.devicePixelRatio();
            const QPoint edge(static_cast<int>((column.left() - 1) * ratio), static_cast<int>(column.center().y() * ratio));
            QCOMPARE(drawn.pixelColor(edge), green);
            QVERIFY2(page.legendText().contains(QStringLiteral("the column of the woman who proposed")),
                     qPrintable(page.legendText()));
        }
        QVERIFY(!page.legendText().contains(QStringLiteral("blocking")));
    }

    // The view chosen stays for the session, through another run and the other side; the
    // sentence under it keeps its room, so the view keeps its height whether the sentence
    // takes one line or three.
    void viewIsKeptAndItsHeightDoesNotJump()
    {
        form->resize(1366, 740);
        runFile(exampleFile("rounds-and-rejections.txt"));
        form->resultTabs().setCurrentWidget(&galeShapley());
        stablematch::GaleShapleyPage& page = galeShapley();
        chooseByKeys(page.viewChooser(), 1);
        chooseByKeys(page.stepChooser(), 1);
        run(fixture("cycling_119.txt"));
        QCOMPARE(page.view(), stablematch::GaleShapleyPage::View::Grid);
        QCOMPARE(page.step(), stablematch::GaleShapleyPage::Step::Round);
        QVERIFY(page.grid().isVisible());
        chooseByKeys(page.sideChooser(), 1);
        QCOMPARE(page.view(), stablematch::GaleShapleyPage::View::Grid);

        auto* views = page.findChild<QStackedWidget*>();
        const QLabel* sentence = page.findChild<QLabel*>(QStringLiteral("ProposalText"));
        QSlider& slider = page.slider();
        QTest::keyClick(&slider, Qt::Key_Home);
        QTest::qWait(50);
        const int height = views->height();
        for (const int shown : {1, 2, slider.maximum()}) {
            slider.setValue(shown);
            QTest::qWait(50);
            QCOMPARE(views->height(), height);
        }
        slider.setValue(1); // a round of 119 people: a sentence of several lines
        QVERIFY2(sentence->heightForWidth(sentence->width()) > 2 * sentence->fontMetrics().lineSpacing(),
                 qPrintable(sentence->text()));
    }

    void latticeHasEveryStableMatchingAndItsMarks_data()
    {
        QTest::addColumn<Instance>("instance");
        QTest::addColumn<int>("nodes");     // 0: past the cap, the rotation poset is drawn
        QTest::addColumn<int>("rotations"); // -1 in either: as the analysis core counts
        // With the poset drawn: the number of stable matchings the explanation gives; 0 as
        // the analysis core counts.
        QTest::addColumn<qulonglong>("stable");
        QTest::newRow("first 4 x 4") << fixture("first_4x4.txt") << -1 << -1 << 0ULL;
        QTest::newRow("Knuth 4 x 4") << knuthInstance() << 10 << -1 << 0ULL;
        QTest::newRow("blocks: 2^4") << stablematch::testing::blockInstance(4) << 16 << 4 << 0ULL;
        QTest::newRow("blocks: 2^7") << stablematch::testing::blockInstance(7) << 128 << 7 << 0ULL;
        QTest::newRow("blocks: 2^8, past the cap") << stablematch::testing::blockInstance(8) << 0 << 8 << 256ULL;
        // More than the analysis enumerates: the count is still exact.
        QTest::newRow("blocks: 2^20, past the enumeration") << stablematch::testing::blockInstance(20) << 0 << 20 << 1048576ULL;
        QTest::newRow("cycling 119 x 119") << fixture("cycling_119.txt") << -1 << -1 << 0ULL;
    }

    // The node count and rotations are the instance's (known where the row gives them, the
    // analysis core's otherwise); every mark sits on the matching the analysis names.
    void latticeHasEveryStableMatchingAndItsMarks()
    {
        QFETCH(Instance, instance);
        QFETCH(int, nodes);
        QFETCH(int, rotations);
        QFETCH(qulonglong, stable);
        run(instance);
        form->resultTabs().setCurrentWidget(&lattice());
        const stablematch::InstanceAnalysis analysis = stablematch::analyseInstance(instance, 200);
        if (nodes < 0)
            nodes = analysis.stableMatchings.count <= stablematch::LatticePage::MaxNodes
                        ? static_cast<int>(analysis.stableMatchings.count)
                        : 0;
        if (rotations < 0)
            rotations = analysis.stableMatchings.rotations;
        QCOMPARE(lattice().rotationList().count(), rotations);
        if (nodes == 0) {
            QCOMPARE(lattice().view().nodeCount(), rotations);
            if (stable == 0)
                stable = analysis.stableMatchings.count;
            QVERIFY2(lattice().explanation().startsWith(QStringLiteral("%1 stable matchings: ").arg(QLocale().toString(stable))),
                     qPrintable(lattice().explanation()));
            return;
        }
        QCOMPARE(lattice().view().nodeCount(), nodes);
        QCOMPARE(static_cast<int>(analysis.stableMatchings.count), nodes);
        QVERIFY(lattice().explanation().startsWith(QStringLiteral("%1 stable matching%2 and %3 rotation%4.")
                                                       .arg(nodes)
                                                       .arg(nodes == 1 ? "" : "s")
                                                       .arg(rotations)
                                                       .arg(rotations == 1 ? "" : "s")));

        const auto marked = [&](stablematch::LatticeMark mark) {
            for (const stablematch::MarkedNode& found : lattice().marks()) {
                if (found.mark == mark)
                    return lattice().lattice().nodes[static_cast<std::size_t>(found.node)].matching;
            }
            return Matching{};
        };
        using stablematch::LatticeMark;
        QCOMPARE(marked(LatticeMark::GaleShapley), analysis.galeShapley.matching);
        QCOMPARE(lattice().view().nodes().front().marks.split(' ').front(), QStringLiteral("GS"));
        // Numbered as read: the men-optimal on top is 1, the women-optimal at the bottom the last.
        QCOMPARE(lattice().view().nodes().front().text, QStringLiteral("1"));
        QCOMPARE(
            lattice()
                .view()
                .nodes()[static_cast<std::size_t>(nodeOf(lattice().lattice(), analysis.stableMatchings.womenOptimal.matching))]
                .text,
            QString::number(nodes));
        QCOMPARE(stablematch::matchingCosts(instance, marked(LatticeMark::Egalitarian)).egalitarian,
                 analysis.stableMatchings.egalitarian.costs.egalitarian);
        QCOMPARE(stablematch::matchingCosts(instance, marked(LatticeMark::MinimumRegret)).regret,
                 analysis.stableMatchings.minimumRegret.costs.regret);
        QCOMPARE(stablematch::matchingCosts(instance, marked(LatticeMark::SexEqual)).sexEquality,
                 analysis.stableMatchings.sexEqual.costs.sexEquality);
        if (analysis.swapMethod.stable) {
            QCOMPARE(marked(LatticeMark::SwapMethod), analysis.swapMethod.run.matching);
        } else {
            QCOMPARE(marked(LatticeMark::NearestToSwapMethod), analysis.swapMethod.nearestStable->matching);
            QVERIFY(
                lattice()
                    .view()
                    .nodes()[static_cast<std::size_t>(nodeOf(lattice().lattice(), analysis.swapMethod.nearestStable->matching))]
                    .tooltip.contains(QStringLiteral("(%1 m").arg(analysis.swapMethod.nearestStableDistance)));
        }
    }

    // A click on a node shows its matching in the grid beside, with the men the swap method's
    // final matching gives another partner outlined; selecting a rotation highlights it.
    void clickOnANodeShowsItsMatching()
    {
        const Instance instance = knuthInstance();
        run(instance);
        form->resultTabs().setCurrentWidget(&lattice());
        stablematch::LatticeView& view = lattice().view();
        const stablematch::InstanceAnalysis analysis = stablematch::analyseInstance(instance, 200);
        for (int node = 0; node < view.nodeCount(); ++node) {
            QTest::mouseClick(&view, Qt::LeftButton, {}, view.nodeCentre(node).toPoint());
            QCOMPARE(view.selected(), node);
            const stablematch::LatticeNode& shown = lattice().lattice().nodes[static_cast<std::size_t>(node)];
            QCOMPARE(lattice().grid().matching(), shown.matching);
            std::vector<int> changed;
            for (int man = 1; man <= instance.n; ++man) {
                if (shown.matching[static_cast<std::size_t>(man - 1)]
                    != analysis.swapMethod.run.matching[static_cast<std::size_t>(man - 1)])
                    changed.push_back(man);
            }
            QCOMPARE(lattice().grid().swappedMen(), changed);
            QVERIFY(lattice().nodeCaption().contains(
                QStringLiteral("<b>Stable matching %1</b> (").arg(view.nodes()[static_cast<std::size_t>(node)].text)));
            QVERIFY(view.nodes()[static_cast<std::size_t>(node)].tooltip.contains(
                QStringLiteral("egalitarian %1").arg(shown.costs.egalitarian)));
        }
        lattice().rotationList().setCurrentRow(2);
        QCOMPARE(lattice().rotationList().currentItem()->text().left(3), QStringLiteral("ρ3:"));
    }

    // Each page's legend names what its marks mean there: the outline is the swap's two men on
    // the Matching page, the men who differ from the swap method's matching on the lattice,
    // the rotation's men on the poset; no page lists a mark it never draws.
    void eachPagesLegendSaysWhatItsMarksMean_data()
    {
        QTest::addColumn<Instance>("instance");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("marks"); // the entries before the shading's
        QTest::newRow("Matching page") << fixture("cycling_8.txt") << "MatchingGrid"
                                       << QStringList{"matched", "blocking pair", "the two men of the swap shown"};
        QTest::newRow("Lattice page, lattice") << fixture("cycling_8.txt") << "LatticeGrid"
                                               << QStringList{"matched", "blocking pair of the swap method's final matching",
                                                              "another partner than in the swap method's"};
        QTest::newRow("Lattice page, rotation poset")
            << stablematch::testing::blockInstance(8) << "LatticeGrid"
            << QStringList{"the rotation's pairs, before it is eliminated", "the rotation's men"};
    }

    void eachPagesLegendSaysWhatItsMarksMean()
    {
        QFETCH(Instance, instance);
        QFETCH(QString, grid);
        QFETCH(QStringList, marks);
        run(instance);
        const auto* shown = form->findChild<stablematch::MatchingGrid*>(grid);
        QVERIFY(shown != nullptr);
        QStringList texts;
        for (const stablematch::GridLegend::Item& item : shown->legendItems()) {
            const stablematch::GridColour black = stablematch::grid_colour::Matched;
            if (item.outline || item.colour == QColor(black.red, black.green, black.blue))
                texts << item.text;
        }
        QCOMPARE(texts, marks);
    }

    void eachExampleRuns_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < stablematch::exampleFiles().size(); ++row)
            QTest::newRow(stablematch::exampleFiles()[row].file.c_str()) << static_cast<int>(row);
    }

    // The Examples button opens the chooser; Run it fills the file and limit boxes and runs
    // the example's instance, whose lattice the Lattice page then draws. The dialog and then
    // the status line say that the example's own limit replaced the user's.
    void eachExampleRuns()
    {
        QFETCH(int, row);
        const stablematch::ExampleFile& example = stablematch::exampleFiles()[static_cast<std::size_t>(row)];
        stablematch::testing::typeInto(*form, "Text2", QStringLiteral("7"));
        QString description;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = form->findChild<stablematch::ExamplesDialog*>(QStringLiteral("ExamplesDialog"));
            QVERIFY(dialog != nullptr);
            dialog->list().setCurrentRow(row);
            description = dialog->description();
            QTest::mouseClick(&dialog->runButton(), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(*form, "ExamplesButton"), Qt::LeftButton);
        QVERIFY(description.contains(QString::fromStdString(example.shows).toHtmlEscaped()));
        QVERIFY2(description.contains(
                     QStringLiteral("Run it uses the example's own swap limit, %1, in place of the 7 in the limit box.")
                         .arg(example.maxSwaps)),
                 qPrintable(description));
        const QString status = control<QLabel>(*form, "StatusLine")->text();
        QVERIFY2(status.contains(QStringLiteral("with its own swap limit %1 (the limit box held 7)").arg(example.maxSwaps)),
                 qPrintable(status));
        const QString file = control<QLineEdit>(*form, "Text3")->text();
        QVERIFY2(file.endsWith(QString::fromStdString(example.file)), qPrintable(file));
        QCOMPARE(control<QLineEdit>(*form, "Text2")->text(), QString::number(example.maxSwaps));
        const Instance instance = stablematch::loadPreferenceFile(file.toStdString()).value();
        QCOMPARE(stablematch::instanceOf(form->tables()), instance);
        const stablematch::InstanceAnalysis analysis = stablematch::analyseInstance(instance, example.maxSwaps);
        QCOMPARE(control<QLabel>(*form, "Label5")->text().toInt(), analysis.swapMethod.run.swaps);
        // Past the lattice's largest size the page draws the rotation poset: a node a rotation.
        const bool poset = analysis.stableMatchings.count > stablematch::RunSession::LatticeNodes;
        QCOMPARE(lattice().view().nodeCount(),
                 poset ? analysis.stableMatchings.rotations : static_cast<int>(analysis.stableMatchings.count));
    }
};

QTEST_MAIN(TeachingPagesTest)
#include "teaching_pages_test.moc"
