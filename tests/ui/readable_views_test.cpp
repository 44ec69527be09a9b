// The views beside the designed form stay readable and say what they show: the grid's zoom,
// its rank numbers and its screen-reader description, the chart's axes, tooltip and click,
// pictures of both, the words of the analysis page and the help's glossary, and the About
// box, and people's names shown as written wherever they appear. Driven through the real
// window offscreen.
#include "ui/analysis_panel.h"
#include "ui/blocking_chart.h"
#include "ui/form1.h"
#include "ui/gale_shapley_page.h"
#include "ui/help_dialog.h"
#include "ui/instance_editor.h"
#include "ui/lattice_page.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/pairs_view.h"
#include "ui/window_support.h"

#include "stablematch/version.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "window_model/glossary.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <memory>

using stablematch::BlockingChart;
using stablematch::Form1;
using stablematch::MatchingGrid;
using stablematch::testing::TempFolder;

namespace {

const QString Fixtures = QString::fromStdString(stablematch::testing::fixturesFolder() + "/");

template <class Control>
Control* control(const QObject& parent, const char* name)
{
    auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

void run(Form1& form, const QString& file, const QString& maxSwaps, const QString& n = QStringLiteral("5"))
{
    control<QLineEdit>(form, "Text1")->setText(n);
    control<QLineEdit>(form, "Text2")->setText(maxSwaps);
    control<QLineEdit>(form, "Text3")->setText(file);
    QTest::mouseClick(control<QPushButton>(form, "Command1"), Qt::LeftButton);
}

void wheel(QWidget& widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class ReadableViewsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;
    std::unique_ptr<TempFolder> folder;

    stablematch::MatchingPanel& panel() const { return form->matchingPanel(); }
    MatchingGrid& grid() const { return panel().grid(); }
    BlockingChart& chart() const { return panel().chart(); }

private slots:
    void init()
    {
        folder = std::make_unique<TempFolder>();
        form = std::make_unique<Form1>();
        form->resize(1366 - 16, 768 - 72); // a 1366 x 768 screen under a task bar
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->resultTabs().setCurrentWidget(&panel());
    }

    void cleanup()
    {
        form.reset();
        folder.reset();
    }

    // Ctrl+wheel and Ctrl+plus/minus zoom the grid, which then scrolls; the wheel without
    // Ctrl scrolls; Ctrl+0 fits it again.
    void gridZoomsAndScrolls()
    {
        run(*form, Fixtures + "cycling_119.txt", "100");
        auto* area = control<QScrollArea>(panel(), "MatchingGridArea");
        const int fitted = grid().cellRect(1, 1).width();
        QCOMPARE(grid().zoom(), 1.0);
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);

        const QPoint middle = grid().cellRect(60, 60).center();
        wheel(grid(), middle, 240, Qt::ControlModifier);
        QVERIFY2(grid().zoom() > 1.5, qPrintable(QString::number(grid().zoom())));
        QVERIFY(grid().cellRect(1, 1).width() > fitted);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // The cell under the mouse stays near it.
        const QPoint stayed = grid().cellRect(60, 60).center() + grid().pos();
        QVERIFY2((stayed - (middle)).manhattanLength() < 3 * grid().cellRect(1, 1).width() + 8,
                 qPrintable(QStringLiteral("%1,%2 from %3,%4").arg(stayed.x()).arg(stayed.y()).arg(middle.x()).arg(middle.y())));

        // Without Ctrl the wheel is left to the scroll area.
        const double zoom = grid().zoom();
        QWheelEvent plain(middle, grid().mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QVERIFY(QCoreApplication::sendEvent(&grid(), &plain) == false || !plain.isAccepted());
        QCOMPARE(grid().zoom(), zoom);

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(grid().zoom() < zoom);
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(grid().zoom(), zoom);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(grid().zoom(), grid().largestZoom());
        QVERIFY(grid().showsRanks()); // the largest zoom always has room for the ranks
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(grid().zoom(), 1.0);
        QCOMPARE(grid().cellRect(1, 1).width(), fitted);
    }

    void ranksAreWrittenWhereTheyFit_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("shading");
        const int both = int(MatchingGrid::Shading::BothRanks);
        QTest::newRow("n = 5") << 5 << true << both;
        QTest::newRow("n = 12") << 12 << true << both;
        QTest::newRow("n = 119: cells of a few pixels, who prefers whom")
            << 119 << false << int(MatchingGrid::Shading::AbovePartner);
    }

    // On a 1366 x 768 screen, without zooming: the ranks where they fit, and a shading that
    // does not blend into grey; a shading the user chose stays.
    void ranksAreWrittenWhereTheyFit()
    {
        QFETCH(int, n);
        QFETCH(bool, written);
        QFETCH(int, shading);
        run(*form, QString(), "100", QString::number(n));
        QCOMPARE(grid().showsRanks(), written);
        QCOMPARE(int(grid().shading()), shading);
        auto* chooser = control<QComboBox>(panel(), "Shading");
        const int mine = int(MatchingGrid::Shading::MansRank);
        chooser->setCurrentIndex(mine);
        emit chooser->activated(mine); // as a user's choice does
        run(*form, QString(), "100", QString::number(n));
        QCOMPARE(int(grid().shading()), mine);
    }

    // A screen reader meets a table with a name and a description that gives the matching.
    void gridSaysWhatItIsToAScreenReader()
    {
        run(*form, Fixtures + "first_4x4.txt", "100");
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&grid());
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->role(), QAccessible::Table);
        QVERIFY(!reader->text(QAccessible::Name).isEmpty());
        const QString description = reader->text(QAccessible::Description);
        const stablematch::Matching& matching = grid().matching();
        for (std::size_t man = 0; man < matching.size(); ++man)
            QVERIFY2(description.contains(QStringLiteral("man %1 with woman %2").arg(man + 1).arg(matching[man])),
                     qPrintable(description));

        // Focus shows as a frame in the palette's highlight round the cells.
        const QPoint corner = grid().cellRect(1, 1).topLeft() - QPoint(3, 3);
        const QColor highlight = grid().palette().color(QPalette::Highlight);
        QVERIFY(grid().grab().toImage().pixelColor(corner) != highlight);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(&grid(), Qt::LeftButton, {}, grid().cellRect(2, 2).center());
        QVERIFY(grid().hasFocus());
        QCOMPARE(grid().grab().toImage().pixelColor(corner), highlight);
    }

    // A name is text, never markup, and never turns the words around it: the tooltips, the
    // descriptions for a screen reader, a saved drawing and the editor show it as written.
    // A name written right to left, or holding marks that change the direction of text, is
    // isolated in a sentence (U+2068 ... U+2069), its own isolates balanced; a very long one
    // gives way in its middle.
    void namesAreShownAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inSentence");
        QTest::newRow("bold") << "<b>Al</b>"
                              << "<b>Al</b>";
        QTest::newRow("an image") << R"(<img src="grid.png">)"
                                  << R"(<img src="grid.png">)";
        const QString link = QStringLiteral("<a href=\"file:///etc/passwd\">passwd</a>");
        QTest::newRow("a file link") << link << link;
        QTest::newRow("an entity") << "&amp;"
                                   << "&amp;";
        QTest::newRow("percent signs") << "%1 off %3"
                                       << "%1 off %3";
        QTest::newRow("a right-to-left override") << "\u202Eevil"
                                                  << "\u2068\u202Eevil\u2069";
        QTest::newRow("an isolate closed, never opened") << "\u2069\u202Eevil"
                                                         << "\u2068\u2066\u2069\u202Eevil\u2069";
        QTest::newRow("an isolate left open") << "\u2067evil"
                                              << "\u2068\u2067evil\u2069\u2069";
        QTest::newRow("Hebrew") << "\u05E9\u05E8\u05D4"
                                << "\u2068\u05E9\u05E8\u05D4\u2069";
        QTest::newRow("very long") << QString(300, 'x') << QString(60, 'x') + QChar(0x2026) + QString(19, 'x');
    }

    void namesAreShownAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, inSentence);
        // Man 1 and woman 2 have that name.
        const std::string named = name.toStdString();
        const std::string file = folder->write("named.txt", "3\n1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n3 1 2\nnames of the men:\n"
                                                                + named + "\nBo\nCy\nnames of the women:\nDi\n" + named
                                                                + "\nFay\n");
        run(*form, QString::fromStdString(file), "100");
        QCOMPARE(form->runNames().men.at(0), named);

        const QString pair = QStringLiteral("Man 1 (%1) and woman 2 (%1)\n").arg(inSentence);
        const QString tip = stablematch::testing::toolTipShownAt(grid(), grid().cellRect(1, 2).center());
        QVERIFY2(tip.startsWith(pair), qPrintable(tip));
        for (const MatchingGrid* other : {&form->galeShapleyPage().grid(), &form->latticePage().grid()})
            QVERIFY2(other->describeCell(1, 2).startsWith(pair), qPrintable(other->describeCell(1, 2)));
        const QString reader = QAccessible::queryAccessibleInterface(&grid())->text(QAccessible::Description);
        QVERIFY2(reader.contains(QStringLiteral("man 1 (%1) with woman").arg(inSentence)), qPrintable(reader));
        const QString drawing = QString::fromStdString((folder->path() / "grid.svg").string());
        QVERIFY(grid().saveImage(drawing).has_value());
        QFile svg(drawing);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QString description;
        while (!xml.atEnd() && description.isEmpty()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("desc"))
                description = xml.readElementText();
        }
        QCOMPARE(description, reader);
        const QString pairs = QAccessible::queryAccessibleInterface(&panel().pairs())->text(QAccessible::Description);
        QVERIFY2(pairs.contains(QStringLiteral("man 1 (%1) with woman").arg(inSentence)), qPrintable(pairs));

        // The editor, on the last run: its tooltips and its status line.
        form->openEditor();
        stablematch::InstanceEditor& editor = *form->editor();
        QTableView& men = editor.menTable();
        const QString cellTip = stablematch::testing::toolTipShownAt(*men.viewport(),
                                                                     men.visualRect(men.model()->index(0, 2)).center());
        QVERIFY2(cellTip.startsWith(QStringLiteral("man 1 (%1) ranks woman 2 (%1) ").arg(inSentence)), qPrintable(cellTip));
        QHeaderView& rows = *men.verticalHeader();
        QCOMPARE(stablematch::testing::toolTipShownAt(*rows.viewport(),
                                                      QPoint(rows.width() / 2, rows.sectionViewportPosition(0) + 2)),
                 QStringLiteral("man 1 (%1)").arg(inSentence));
        men.model()->setData(men.model()->index(1, 0), name); // the name given to man 2 as well
        QCOMPARE(
            stablematch::testing::shownText(editor.statusLine()),
            QStringLiteral("Refused: man 1 (%1) already has that name; each person needs a name of their own.").arg(inSentence));
        editor.hide();
    }

    void picturesLoadAsImages_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("name");
        QTest::newRow("grid, PNG") << "grid"
                                   << "grid.png";
        QTest::newRow("grid, SVG") << "grid"
                                   << "grid.svg";
        QTest::newRow("chart, PNG") << "chart"
                                    << "chart.png";
        QTest::newRow("chart, SVG") << "chart"
                                    << "chart.SVG";
        QTest::newRow("pairs, PNG") << "pairs"
                                    << "pairs.png";
        QTest::newRow("pairs, SVG") << "pairs"
                                    << "pairs.svg";
    }

    void picturesLoadAsImages()
    {
        QFETCH(QString, view);
        QFETCH(QString, name);
        run(*form, Fixtures + "cycling_8.txt", "100");
        stablematch::PairsView& pairs = panel().pairs();
        panel().viewChooser().setCurrentIndex(view == "pairs" ? 1 : 0);
        QWidget& widget = view == "grid"    ? static_cast<QWidget&>(grid())
                          : view == "chart" ? static_cast<QWidget&>(chart())
                                            : static_cast<QWidget&>(pairs);
        const auto save = [&](const QString& path) {
            return view == "grid" ? grid().saveImage(path) : view == "chart" ? chart().saveImage(path) : pairs.saveImage(path);
        };
        const QString path = QString::fromStdString((folder->path() / name.toStdString()).string());
        const stablematch::Expected<void> saved = save(path);
        QVERIFY2(saved.has_value(), saved ? "" : saved.error().message.c_str());
        if (name.endsWith(".png")) {
            const QImage image(path);
            QVERIFY(!image.isNull());
            // The chart is saved large enough for its titles to fit whole.
            QCOMPARE(image.size(), (view == "chart" ? widget.size().expandedTo(QSize(800, 450)) : widget.size()) * 2);
        } else {
            QSvgRenderer drawing(path);
            QVERIFY(drawing.isValid());
            QCOMPARE(drawing.viewBox().size(), view == "chart" ? widget.size().expandedTo(QSize(800, 450)) : widget.size());
        }
        // Only the picture is left in the folder: the safe writer's temporary file is gone.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder->path()), std::filesystem::directory_iterator()), 1);
        // A folder of that name is refused, not written through.
        const std::filesystem::path taken = folder->path() / ("taken" + name.toStdString());
        std::filesystem::create_directory(taken);
        const stablematch::Expected<void> refused = save(QString::fromStdString(taken.string()));
        QVERIFY(!refused.has_value());
        QVERIFY(std::filesystem::is_directory(taken));
        // Zoom and save in the context menus.
        QVERIFY(grid().actions().size() >= 4 && !chart().actions().isEmpty() && !pairs.actions().isEmpty());
    }

    // A saved chart stands on its own: a title naming the instance, its axis titles whole, and
    // a red cycle entry in the legend only when there is a cycle. The chart on screen is left
    // as it was.
    void savedChartNamesItsInstanceAndItsAxes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("a cycle") << "cycling_8.txt"
                                 << "Cycle from swap";
        QTest::newRow("no cycle") << "first_4x4.txt" << QString();
    }

    void savedChartNamesItsInstanceAndItsAxes()
    {
        QFETCH(QString, file);
        QFETCH(QString, cycle);
        run(*form, Fixtures + file, "100");
        const QSize shown = chart().size();
        const QString path = QString::fromStdString((folder->path() / "chart.svg").string());
        QVERIFY(chart().saveImage(path).has_value());
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString drawing = QString::fromUtf8(svg.readAll());
        const int n = form->record()->instance.n;
        for (const QString& text : {QStringLiteral("Blocking pairs after each swap: %1, n = %2, max swaps 100").arg(file).arg(n),
                                    QStringLiteral(">blocking pairs<"), QStringLiteral(">swaps<")})
            QVERIFY2(drawing.contains(text), qPrintable(text));
        QVERIFY(!drawing.contains("No cycle"));
        QCOMPARE(cycle.isEmpty(), !drawing.contains("Cycle from swap"));
        for (const QLegendMarker* marker : chart().chart()->legend()->markers(chart().cycleSeries()))
            QCOMPARE(marker->isVisible(), !cycle.isEmpty());
        QCOMPARE(chart().size(), shown);
        QVERIFY(chart().chart()->title().isEmpty());
    }

    // The chart names its axes, says the swap and its count under the mouse, and a click on
    // it takes the replay to that swap.
    void chartTellsAndSeeksTheSwapUnderTheMouse()
    {
        constexpr int limit = 100;
        run(*form, Fixtures + "cycling_8.txt", QString::number(limit));
        QVERIFY(!chart().countAxis().titleText().isEmpty());
        QVERIFY(!chart().swapAxis().titleText().isEmpty());
        QVERIFY(!chart().logarithmic());
        const QList<QPointF> points = chart().countSeries()->points();
        const QPointF at = chart().mapFromScene(
            chart().chart()->mapToScene(chart().chart()->mapToPosition(points[40], chart().countSeries())));
        QCOMPARE(chart().swapAt(at.toPoint()), std::optional<int>(40));
        QCOMPARE(chart().describeSwap(40), points[40].y() == 1
                                               ? QStringLiteral("Swap 40: 1 blocking pair")
                                               : QStringLiteral("Swap 40: %1 blocking pairs").arg(points[40].y()));
        QSignalSpy clicked(&chart(), &BlockingChart::swapClicked);
        QTest::mouseClick(chart().viewport(), Qt::LeftButton, {}, at.toPoint());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), 40);
        QVERIFY2(panel().caption().startsWith("After swap 40 of 100"), qPrintable(panel().caption()));
        QCOMPARE(panel().slider().value(), 40);
    }

    // Ten million swaps with a cycle from swap 262: the swap axis turns logarithmic so that
    // the cycle's mark stands clear of the edge, and the numbers carry separators.
    void aLongRunKeepsTheCycleInSight()
    {
        std::vector<int> counts(200000, 3);
        counts[131] = 9;
        chart().setCycle(stablematch::SwapCycle{262, 100, 3000});
        chart().setSeries(counts, 50); // swaps 0 to 9,999,950
        QVERIFY(chart().logarithmic());
        const QList<QPointF> mark = chart().cycleSeries()->points();
        QCOMPARE(mark.size(), qsizetype(2));
        QCOMPARE(mark[0].x(), 262.0);
        const QRectF plot = chart().chart()->plotArea();
        const QPointF drawnAt = chart().chart()->mapToPosition(mark[0], chart().cycleSeries());
        QVERIFY2(drawnAt.x() > plot.left() + plot.width() / 4, qPrintable(QString::number(drawnAt.x() - plot.left())));
        QCOMPARE(chart().number(9999950), QStringLiteral("9,999,950"));
        QVERIFY(chart().cycleSeries()->name().contains("262"));
        // The peak at swap 6,550 survives the thinning of the points.
        bool peak = false;
        for (const QPointF& point : chart().countSeries()->points())
            peak = peak || point.y() == 9;
        QVERIFY(peak);
        chart().setCycle(std::nullopt);
        chart().setSeries(counts, 50);
        QVERIFY(!chart().logarithmic());
    }

    // On its logarithmic axis the chart writes no number over another, however narrow it is
    // made and whichever way it was resized.
    void logarithmicAxisLabelsNeverOverlap_data()
    {
        QTest::addColumn<int>("stride"); // 200,000 counts: swaps up to 200,000 × stride
        for (const int width : {1200, 700, 420, 300, 220})
            for (const int stride : {1, 50})
                QTest::addRow("%d pixels, %d swaps", width, 200000 * stride) << stride;
    }

    void logarithmicAxisLabelsNeverOverlap()
    {
        QFETCH(int, stride);
        const int width = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0).toInt();
        form->resultTabs().setCurrentWidget(&panel());
        std::vector<int> counts(200000, 3);
        chart().setCycle(stablematch::SwapCycle{262, 100, 3000});
        chart().setSeries(counts, stride);
        QVERIFY(chart().logarithmic());
        chart().resize(1400, chart().height()); // wide first, then narrow: the labels follow
        QCoreApplication::processEvents();
        chart().resize(width, chart().height());
        QCoreApplication::processEvents();
        auto& axis = static_cast<QLogValueAxis&>(chart().swapAxis());
        const QFontMetrics metrics(axis.labelsFont());
        double lastRight = -1e9;
        int labels = 0;
        for (double value = 1; value <= axis.max(); value *= axis.base()) {
            const double x = chart().chart()->mapToPosition(QPointF(value, 0), chart().countSeries()).x();
            const int half = metrics.horizontalAdvance(chart().number(value)) / 2;
            QVERIFY2(x - half > lastRight, qPrintable(QStringLiteral("%1 at %2").arg(chart().number(value)).arg(x)));
            lastRight = x + half;
            ++labels;
        }
        QVERIFY(labels >= 2);
    }

    // A dark palette gives a dark chart, not a white box.
    void chartTakesItsColoursFromThePalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        chart().setPalette(dark);
        QCOMPARE(chart().chart()->backgroundBrush().color(), QColor(30, 30, 30));
        QCOMPARE(chart().countAxis().labelsBrush().color(), QColor(230, 230, 230));
        const QImage drawn = chart().grab().toImage();
        QVERIFY(qGray(drawn.pixel(drawn.width() / 2, drawn.height() / 2)) < 100);
    }

    // Every sentence of the analysis page, every row and column of the costs table explain
    // their words; the headers are never cut, however narrow the page.
    void theAnalysisPageExplainsItsWords()
    {
        run(*form, Fixtures + "cycling_8.txt", "100");
        form->resultTabs().setCurrentWidget(&form->analysisPanel());
        QTextBrowser& summary = form->analysisPanel().summary();
        int sentences = 0;
        for (QTextBlock block = summary.document()->begin(); block.isValid(); block = block.next()) {
            if (block.begin().fragment().charFormat().fontWeight() == QFont::Bold)
                continue; // a heading
            ++sentences;
            const QRectF where = summary.document()->documentLayout()->blockBoundingRect(block);
            const QPoint inside = where.topLeft().toPoint() + QPoint(8, 4) - QPoint(0, summary.verticalScrollBar()->value());
            QVERIFY2(form->analysisPanel().toolTipAt(inside).contains("<b>"), qPrintable(block.text()));
        }
        QCOMPARE(sentences, 5);
        QVERIFY(summary.toPlainText().contains("counts accepted proposals"));
        QVERIFY(summary.toPlainText().contains("Beside Gale–Shapley's matching")
                || summary.toPlainText().contains("same matching"));

        QTableWidget& costs = form->analysisPanel().costs();
        for (int column = 0; column < costs.columnCount(); ++column)
            QVERIFY(!costs.horizontalHeaderItem(column)->toolTip().isEmpty());
        for (int row = 0; row < costs.rowCount(); ++row) {
            QVERIFY(!costs.verticalHeaderItem(row)->toolTip().isEmpty());
            QVERIFY(!costs.item(row, 0)->toolTip().isEmpty());
        }
        QVERIFY(Qt::mightBeRichText(costs.toolTip())); // so that it wraps
        form->resize(form->minimumSize());
        QTest::qWait(0);
        QHeaderView* header = costs.horizontalHeader();
        for (int column = 0; column < costs.columnCount(); ++column)
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(costs.horizontalHeaderItem(column)->text()));
    }

    void helpAndAboutSayTheWordsAndTheLicence()
    {
        QTest::keyClick(form.get(), Qt::Key_F1);
        stablematch::HelpDialog* help = form->helpDialog();
        QVERIFY(help != nullptr);
        const QString page = help->page().toPlainText();
        for (const stablematch::GlossaryEntry& entry : stablematch::glossary())
            QVERIFY2(page.contains(QString::fromStdString(entry.term)) && page.contains(QString::fromStdString(entry.definition)),
                     entry.term.c_str());
        const QString about = stablematch::HelpDialog::aboutText();
        QVERIFY(about.contains(QString::fromLatin1(stablematch::Version)));
        QVERIFY(about.contains("MIT licence"));
        QVERIFY(about.contains("stable marriage problem"));
    }
};

QTEST_MAIN(ReadableViewsTest)
#include "readable_views_test.moc"
