// What a screen reader reads of the window, through the accessibility tree of the real window
// driven by real keys and clicks: the lattice node by node as the keyboard moves through it, the
// Matching page's header, why-line and chart as the replay moves, the results' text, the grid
// of a rotation in poset mode, and the names of the views beside the designed form. (The
// events that tell a reader of a change reach no handler on the offscreen platform, where no
// reader is active: what is read after each change is checked instead.)
#include "ui/blocking_chart.h"
#include "ui/form1.h"
#include "ui/help_dialog.h"
#include "ui/lattice_page.h"
#include "ui/lattice_view.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"
#include "ui/translation.h"
#include "ui/window_support.h"

#include "datafile/instance_file_writer.h"
#include "datafile/instance_names.h"
#include "support/analysis_instances.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

using stablematch::Form1;
using stablematch::Instance;
using stablematch::LatticeView;
using stablematch::testing::control;
using stablematch::testing::shownText;

namespace {

// Knuth's 4 × 4 instance: ten stable matchings in seven rows, numbered as read:
// 1 | 2 3 | 4 | 5 6 | 7 | 8 9 | 10.
Instance knuthInstance()
{
    return Instance{4, {1, 2, 3, 4, 2, 1, 4, 3, 3, 4, 1, 2, 4, 3, 2, 1}, {4, 3, 2, 1, 3, 4, 1, 2, 2, 1, 4, 3, 1, 2, 3, 4}};
}

QAccessibleInterface* reader(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The tree below an interface, one line per interface: role, name, value and description.
void dumpTree(QAccessibleInterface* node, int depth, QTextStream& out)
{
    if (node == nullptr || node->state().invisible)
        return;
    out << QString(depth * 2, QLatin1Char(' ')) << QStringLiteral("[%1] ").arg(static_cast<int>(node->role()), 0, 16)
        << node->text(QAccessible::Name);
    for (const auto kind : {QAccessible::Value, QAccessible::Description}) {
        const QString text = node->text(kind);
        if (!text.isEmpty())
            out << (kind == QAccessible::Value ? " = " : " — ") << QString(text).replace(QLatin1Char('\n'), QLatin1String(" / "));
    }
    if (node->state().focused)
        out << "  (focused)";
    out << '\n';
    for (int child = 0; child < node->childCount(); ++child)
        dumpTree(node->child(child), depth + 1, out);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    stablematch::testing::OpenWindow window;

    Form1& form() const { return *window.form; }
    stablematch::LatticePage& lattice() const { return form().latticePage(); }
    LatticeView& view() const { return lattice().view(); }

    void run(const Instance& instance, int maxSwaps = 200)
    {
        const std::filesystem::path file = window.folder->path() / "instance.txt";
        QVERIFY(stablematch::writeInstanceFile(file, instance).has_value());
        stablematch::testing::typeInto(form(), "Text1", QStringLiteral("5"));
        stablematch::testing::typeInto(form(), "Text2", QString::number(maxSwaps));
        stablematch::testing::typeInto(form(), "Text3", QString::fromStdString(file.string()));
        stablematch::testing::click(form(), "Command1");
        QCOMPARE(form().tables().n, instance.n);
    }

    // Opens the Lattice page with a click on its tab, then tabs on to the diagram as a user does.
    void tabToTheDiagram()
    {
        QTabBar* tabs = form().resultTabs().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form().resultTabs().indexOf(&lattice())).center());
        for (int press = 0; press < 40 && QApplication::focusWidget() != &view(); ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &view());
    }

private slots:
    void init() { QVERIFY(window.open()); }

    void cleanup() { window.close(); }

    void keysMoveAlongTheDiagram_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("number"); // the node reached, as numbered in the diagram
        QTest::newRow("the top first") << QList<int>{} << 1;
        QTest::newRow("Down along the left edge") << QList<int>{Qt::Key_Down} << 2;
        QTest::newRow("Right within the row") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 3;
        QTest::newRow("Right past the row's end stays") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("Left back") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << 2;
        QTest::newRow("Down twice meets again") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down} << 4;
        QTest::newRow("Up from the top stays") << QList<int>{Qt::Key_Up} << 1;
        QTest::newRow("End to the bottom") << QList<int>{Qt::Key_End} << 10;
        QTest::newRow("Up from the bottom") << QList<int>{Qt::Key_End, Qt::Key_Up} << 8;
        QTest::newRow("Home back to the top") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1;
    }

    // Tab reaches the diagram; the keys move along its edges and rows; the screen reader hears
    // the node the keyboard is on, with its number, marks and costs, and Enter shows it.
    void keysMoveAlongTheDiagram()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, number);
        run(knuthInstance());
        tabToTheDiagram();
        for (const int key : keys)
            QTest::keyClick(&view(), static_cast<Qt::Key>(key));
        const int node = view().current();
        QCOMPARE(view().nodes()[static_cast<std::size_t>(node)].text, QString::number(number));
        const stablematch::LatticeNode& stable = lattice().lattice().nodes[static_cast<std::size_t>(node)];
        // Every move follows an edge or stays in its row.
        if (!keys.isEmpty() && (keys.back() == Qt::Key_Up || keys.back() == Qt::Key_Down) && number != 1) {
            QVERIFY(std::any_of(lattice().lattice().edges.begin(), lattice().lattice().edges.end(),
                                [&](const stablematch::LatticeEdge& edge) { return edge.upper == node || edge.lower == node; }));
        }

        QAccessibleInterface* diagram = reader(&view());
        QCOMPARE(diagram->role(), QAccessible::List);
        QCOMPARE(diagram->childCount(), 10);
        QAccessibleInterface* focused = diagram->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(diagram->indexOfChild(focused), node);
        QCOMPARE(focused->role(), QAccessible::ListItem);
        QVERIFY(focused->state().focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Stable matching %1").arg(number));
        const QString description = focused->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("egalitarian %1").arg(stable.costs.egalitarian))
                     && description.contains(QStringLiteral("men %1, women %2").arg(stable.costs.men).arg(stable.costs.women)),
                 qPrintable(description));
        // Knuth's ten matchings all reach the egalitarian cost: each node says so.
        QVERIFY2(description.contains(QStringLiteral("egalitarian,")) || description.contains(QStringLiteral("egalitarian.")),
                 qPrintable(description));
        QVERIFY(diagram->text(QAccessible::Value).startsWith(focused->text(QAccessible::Name) + QStringLiteral(": ")));
        QVERIFY(QRect(view().mapToGlobal(QPoint(0, 0)), view().size()).contains(focused->rect().center()));

        QTest::keyClick(&view(), Qt::Key_Return);
        QCOMPARE(view().selected(), node);
        QVERIFY(focused->state().selected);
        QCOMPARE(lattice().grid().matching(), stable.matching);
        QVERIFY(lattice().nodeCaption().contains(QStringLiteral("<b>Stable matching %1</b>").arg(number)));
    }

    void focusFrameStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // The keyboard's node is framed while the diagram has the focus, in a colour that stands
    // out from the background in a light and in a dark palette.
    void focusFrameStandsOut()
    {
        QFETCH(bool, dark);
        if (dark) {
            QPalette palette = view().palette();
            palette.setColor(QPalette::Base, QColor(30, 30, 30));
            palette.setColor(QPalette::Window, QColor(45, 45, 45));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
            view().setPalette(palette);
        }
        run(knuthInstance());
        tabToTheDiagram();
        QTest::keyClick(&view(), Qt::Key_Down);
        const QRect ring = view().nodeRect(view().current()).toAlignedRect().adjusted(-6, -6, 6, 6);
        const QImage framed = view().grab(ring).toImage();
        form().resultTabs().tabBar()->setFocus();
        QCOMPARE(view().hasFocus(), false);
        const QImage plain = view().grab(ring).toImage();
        const QColor base = view().palette().color(QPalette::Base);
        int changed = 0;
        int contrasting = 0;
        for (int y = 0; y < framed.height(); ++y) {
            for (int x = 0; x < framed.width(); ++x) {
                if (framed.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                const QColor pixel = framed.pixelColor(x, y);
                if (std::abs(pixel.lightness() - base.lightness()) > 90)
                    ++contrasting;
            }
        }
        QVERIFY2(changed > 4 * ring.width(), qPrintable(QString::number(changed)));
        QVERIFY2(contrasting > 2 * ring.width(), qPrintable(QString::number(contrasting)));
    }

    // In poset mode the diagram's items are the rotations, each man's move written out, and the
    // grid beside says only the pairs it marks: no matching it does not show.
    void posetModeSaysWhatIsShown()
    {
        run(stablematch::testing::blockInstance(8));
        tabToTheDiagram();
        QCOMPARE(reader(&view())->childCount(), 8);
        QTest::keyClick(&view(), Qt::Key_Right);
        QTest::keyClick(&view(), Qt::Key_Enter);
        const int node = view().current();
        const stablematch::Rotation& rotation = lattice().lattice().poset.rotations[static_cast<std::size_t>(node)];
        QAccessibleInterface* item = reader(&view())->focusChild();
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Rotation %1").arg(node + 1));
        QStringList moves;
        for (std::size_t at = 0; at < rotation.pairs.size(); ++at) {
            moves << QStringLiteral("m%1: w%2 → w%3")
                         .arg(rotation.pairs[at][0])
                         .arg(rotation.pairs[at][1])
                         .arg(rotation.pairs[(at + 1) % rotation.pairs.size()][1]);
        }
        QVERIFY2(item->text(QAccessible::Description).startsWith(moves.join(QStringLiteral("; "))),
                 qPrintable(item->text(QAccessible::Description)));
        QAccessibleInterface* grid = reader(&lattice().grid());
        QVERIFY(grid->text(QAccessible::Name).contains(QStringLiteral("rotation")));
        const QString described = grid->text(QAccessible::Description);
        QVERIFY2(!described.contains(QStringLiteral("woman 0")) && !described.contains(QStringLiteral("Stable"))
                     && !described.contains(QStringLiteral("Matched")),
                 qPrintable(described));
        for (const auto& [man, woman] : rotation.pairs)
            QVERIFY2(described.contains(QStringLiteral("man %1 with woman %2").arg(man).arg(woman)), qPrintable(described));
    }

    // A rotation is written as each man's move, by the names the file gives, in the list and to
    // a screen reader; a person without a name is written by number.
    void rotationsAreTheMensMovesByName()
    {
        const std::filesystem::path file = window.folder->path() / "named.txt";
        const stablematch::PeopleNames names{{"Adam", "Bob", "Carl", ""}, {"Ann", "Bea", "Cleo", "Dora"}};
        QVERIFY(
            stablematch::writeNamedInstanceFile(file, {knuthInstance(), names}, stablematch::InstanceFormat::Ranks).has_value());
        stablematch::testing::typeInto(form(), "Text3", QString::fromStdString(file.string()));
        stablematch::testing::click(form(), "Command1");
        QCOMPARE(lattice().rotationList().item(0)->text(),
                 QStringLiteral("ρ1: Adam: Ann → Bea; Bob: Bea → Ann; men +2, women -2"));
        QCOMPARE(lattice().rotationList().item(1)->text(),
                 QStringLiteral("ρ2: Carl: Cleo → Dora; m4: Dora → Cleo; men +2, women -2"));
        QVERIFY(lattice().rotationList().wordWrap());
    }

    // The Matching page's header and why-line are read as they say it now, and the chart's value
    // is the count at the swap shown; each change is told to the screen reader.
    void matchingPageIsReadAsTheReplayMoves()
    {
        run(stablematch::testing::fixtureInstance("cycling_8.txt"), 30);
        stablematch::MatchingPanel& panel = form().matchingPanel();
        form().resultTabs().setCurrentWidget(&panel);
        auto* caption = control<QLabel>(form(), "MatchingCaption");
        auto* why = control<QLabel>(form(), "MatchingReason");
        panel.slider().setFocus();
        QStringList headers;
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End}) {
            QTest::keyClick(&panel.slider(), key);
            for (QLabel* label : {caption, why}) {
                // The header shows what fits and is read whole.
                QCOMPARE(reader(label)->text(QAccessible::Name), label == caption ? panel.caption() : shownText(*label));
                QVERIFY(!reader(label)->text(QAccessible::Description).isEmpty());
            }
            headers << reader(caption)->text(QAccessible::Name);
            QAccessibleInterface* chart = reader(&panel.chart());
            const QString value = chart->text(QAccessible::Value);
            if (panel.slider().value() <= 30) {
                QCOMPARE(value, panel.chart().describeSwap(panel.slider().value()));
                QVERIFY(value.startsWith(QStringLiteral("Swap %1: ").arg(panel.slider().value())));
                QVERIFY(chart->text(QAccessible::Description).endsWith(QStringLiteral("Shown: %1.").arg(value)));
            }
        }
        QCOMPARE(headers.removeDuplicates(), 0);
    }

    // The results are text to a screen reader: the lines in sight, told again when they scroll.
    void resultsAreReadAsText()
    {
        run(stablematch::testing::fixtureInstance("cycling_8.txt"), 30);
        stablematch::TranscriptView& results = form().results();
        form().resultTabs().setCurrentWidget(&results);
        results.setFocus();
        QAccessibleInterface* text = reader(&results);
        QVERIFY(text->textInterface() != nullptr);
        QVERIFY(text->state().readOnly);
        const QString end = text->textInterface()->text(0, -1);
        QCOMPARE(text->text(QAccessible::Value), end);
        const std::string last(form().session().transcript().line(form().session().transcript().lineCount() - 1));
        QVERIFY2(end.endsWith(QString::fromStdString(last)), qPrintable(end));
        QTest::keyClick(&results, Qt::Key_Home, Qt::ControlModifier);
        const QString top = text->textInterface()->text(0, text->textInterface()->characterCount());
        QVERIFY(top != end);
        QVERIFY(top.startsWith(QString::fromStdString(std::string(form().session().transcript().line(0)))));
    }

    // The help text, the editor's size box and every splitter handle say what they are.
    void viewsBesideTheFormHaveNamesAndRoles()
    {
        QTest::keyClick(&form(), Qt::Key_F1);
        auto* dialog = form().findChild<stablematch::HelpDialog*>();
        QVERIFY(dialog != nullptr);
        auto* help = dialog->findChild<QTextBrowser*>();
        QVERIFY(help != nullptr);
        QCOMPARE(reader(help)->text(QAccessible::Name), QStringLiteral("Help text"));
        QVERIFY(!reader(help)->text(QAccessible::Description).isEmpty());
        help->window()->close();

        stablematch::testing::click(form(), "EditInstanceButton");
        auto* size = form().findChild<QSpinBox*>(QStringLiteral("EditSizeBox"));
        QVERIFY(size != nullptr);
        QCOMPARE(reader(size)->text(QAccessible::Name), QStringLiteral("Size of a new instance"));

        const QList<QSplitterHandle*> handles = form().findChildren<QSplitterHandle*>();
        QVERIFY(handles.size() >= 2);
        for (QSplitterHandle* handle : handles) {
            QCOMPARE(reader(handle)->role(), QAccessible::Separator);
            QVERIFY(!reader(handle)->text(QAccessible::Name).isEmpty());
            QVERIFY(!reader(handle)->text(QAccessible::Description).isEmpty());
        }
    }

    // With STABLEMATCH_READER_DUMP naming a file, writes what a screen reader finds on the
    // Lattice page after Knuth's 4 × 4 and a step Down in the diagram, and a picture of the
    // window beside it (.png): a tool to look with. STABLEMATCH_READER_LOOK=dark-de looks in a
    // dark palette and in German, with the window maximised; STABLEMATCH_READER_POSET=1 runs
    // 2^8 stable matchings instead, drawn as the rotation poset.
    void dumpTheLatticePage()
    {
        const QString path = qEnvironmentVariable("STABLEMATCH_READER_DUMP");
        if (path.isEmpty())
            QSKIP("STABLEMATCH_READER_DUMP names no file");
        if (qEnvironmentVariable("STABLEMATCH_READER_LOOK") == QLatin1String("dark-de")) {
            window.close();
            QApplication::setStyle(QStringLiteral("Fusion"));
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(45, 45, 45));
            dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
            dark.setColor(QPalette::Text, QColor(230, 230, 230));
            dark.setColor(QPalette::Button, QColor(55, 55, 55));
            dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
            dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
            dark.setColor(QPalette::HighlightedText, Qt::black);
            dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
            dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
            QApplication::setPalette(dark);
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(stablematch::installTranslations(*QCoreApplication::instance(), QLocale()));
            QVERIFY(window.open());
            form().showMaximized();
            QTest::qWait(200);
        }
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        run(qEnvironmentVariableIsSet("STABLEMATCH_READER_POSET") ? stablematch::testing::blockInstance(8) : knuthInstance());
        tabToTheDiagram();
        QTest::keyClick(&view(), Qt::Key_Down);
        QTest::keyClick(&view(), Qt::Key_Right);
        QTest::keyClick(&view(), Qt::Key_Return);
        QTest::qWait(100);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        dumpTree(reader(&lattice()), 0, out);
        QVERIFY(form().grab().save(path + QStringLiteral(".png")));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
