// The window in German, loaded as the program loads it: the pages and controls it added speak
// German, while the designed captions, the transcript and the run's questions stay in English.
#include "message_box_answerer.h"
#include "window_support.h"

#include "support/fixtures.h"
#include "ui/analysis_panel.h"
#include "ui/blocking_chart.h"
#include "ui/elided_label.h"
#include "ui/gale_shapley_page.h"
#include "ui/help_dialog.h"
#include "ui/instance_editor.h"
#include "ui/lattice_page.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/pairs_view.h"
#include "ui/translation.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

using stablematch::Form1;
using stablematch::testing::click;
using stablematch::testing::control;
using stablematch::testing::MessageBoxAnswerer;
using stablematch::testing::OpenWindow;
using Action = MessageBoxAnswerer::Action;

namespace {

// The caption of a label or button, or the window's title for "Form1".
QString caption(const Form1& form, const char* name)
{
    // Checked before any child lookup, because the window's title belongs to the form itself and
    // not to a child. After that the lookups run in order: labels, then combo boxes, which give
    // their selected item, then any button. control() stops the whole test binary with qFatal when
    // no button has the name, so an unknown name never quietly compares as an empty string.
    if (QString::fromLatin1(name) == QLatin1String("Form1"))
        return form.windowTitle();
    if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    // A chooser is compared by its current item, so a row for it checks the translated text of
    // whichever entry is selected when the window opens.
    if (auto* chooser = form.findChild<QComboBox*>(QString::fromLatin1(name)))
        return chooser->currentText();
    return control<QAbstractButton>(form, name)->text();
}

// The window in English for as long as it lives: the translators go, and come back after.
class InEnglish {
public:
    // Removes and deletes every QTranslator parented to the application. Lookups then fall back to
    // the English source texts, but only for widgets built after this runs.
    InEnglish()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // Reinstalls the catalogues for the default locale, which initTestCase set to German, so later
    // rows and slots see German again. The result of installTranslations is not checked here.
    ~InEnglish() { stablematch::installTranslations(*QCoreApplication::instance(), QLocale()); }
    // Copying is refused so that one scope removes the translators once and reinstalls them once.
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

} // namespace

// Each slot gets a fresh window from init() and loses it in cleanup(). initTestCase has already
// switched the application to German before the first window is built.
class TranslationTest : public QObject {
    Q_OBJECT

private:
    // Holds the form and the temporary folder that run() writes its small instances into. Both are
    // replaced on every open().
    OpenWindow window;

    // Runs the window on a fixture's path, or on "sample" (one stable matching), "one" or "two"
    // (instances of that size), written here; the page that where names is shown.
    [[nodiscard]] bool run(Form1& form, const QString& where, const QString& file)
    {
        // Picks the page before RUN so that the page is current while the run fills it. "lattice"
        // and "node" go to the lattice page, and "final", "proposals" and "rounds" go to the
        // Gale–Shapley page. Every other place, such as "header" or "grid", goes to the matching
        // panel.
        const bool onLattice = where == "lattice" || where == "node";
        const bool onGaleShapley = where == "final" || where == "proposals" || where == "rounds";
        form.resultTabs().setCurrentWidget(onLattice       ? static_cast<QWidget*>(&form.latticePage())
                                           : onGaleShapley ? static_cast<QWidget*>(&form.galeShapleyPage())
                                                           : &form.matchingPanel());
        // Any value other than the three keywords is taken as a path, as the fixture rows pass it.
        QString path = file;
        // Each written file gives n on its first line, then the men's and the women's n×n
        // preference rows. For example, "one" is n = 1 followed by two 1×1 matrices.
        if (file == "sample")
            path = QString::fromStdString(window.folder->write("sample.txt", "3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3\n"));
        else if (file == "one")
            path = QString::fromStdString(window.folder->write("one.txt", "1\n1\n1\n"));
        else if (file == "two")
            path = QString::fromStdString(window.folder->write("two.txt", "2\n1 2\n2 1\n1 2\n2 1\n"));
        // A limit of 100 swaps for every row, which matches what the expected counts were written
        // against. The n box is not touched.
        control<QLineEdit>(form, "Text2")->setText(QStringLiteral("100"));
        control<QLineEdit>(form, "Text3")->setText(path);
        // RUN blocks until the run is over, so the pages are filled when this returns.
        click(form, "Command1");
        // The caller QVERIFYs this, so a run that left no record ends the row before any text is
        // read.
        return form.record() != nullptr;
    }

private slots:
    void initTestCase()
    {
        // Must come before installTranslations, which reads the locale through a
        // default-constructed QLocale. initTestCase also runs before the first init(), so every
        // window is built with German installed.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // If the catalogues cannot be installed, the whole case fails here rather than in every
        // row with misleading mismatches.
        QVERIFY(stablematch::installTranslations(*QCoreApplication::instance(), QLocale()));
    }

    // A window that never gets exposed fails the slot before its body runs.
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    // "shown" is either "tab N", meaning the text of tab N in resultTabs, or the object name of a
    // control whose caption is read by caption().
    void addedTextsAreGerman_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("german");
        QTest::newRow("Lattice page tab") << "tab 4"
                                          << "Verband";
        // The comparison is exact, so the en dash must survive into the German catalogue
        // unchanged.
        QTest::newRow("Gale-Shapley page tab") << "tab 3"
                                               << "Gale–Shapley";
        QTest::newRow("Results page tab") << "tab 0"
                                          << "Ergebnisse";
        QTest::newRow("STOP button") << "StopButton"
                                     << "STOPP";
        // The raw text is compared, so it includes the "&" mnemonic marker and the single ellipsis
        // character.
        QTest::newRow("Examples button") << "ExamplesButton"
                                         << "&Beispiele…";
        QTest::newRow("title of the verdicts") << "StabilityTitle"
                                               << "Endmatchings:";
        QTest::newRow("Gale-Shapley step chooser") << "ProposalStep"
                                                   << "Ein Antrag je Schritt";
        QTest::newRow("Gale-Shapley view chooser") << "ProposalView"
                                                   << "Präferenzlisten";
    }

    void addedTextsAreGerman()
    {
        QFETCH(QString, shown);
        QFETCH(QString, german);
        const Form1& form = *window.form;
        // "tab 3" gives mid(4) = "3", so index 3. Names are passed to caption() as Latin-1, which
        // the object names in these rows fit.
        const QString text = shown.startsWith(QLatin1String("tab ")) ? form.resultTabs().tabText(shown.mid(4).toInt())
                                                                     : caption(form, shown.toLatin1().constData());
        QCOMPARE(text, german);
    }

    // Exact texts of the designed form, including its doubled spaces ("number of  max swaps"). Any
    // translation or tidying of these captions makes a row fail.
    void designedTextsStayEnglish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::newRow("window caption") << "Form1"
                                        << "Pellowan and Ostrevi's Algorithm";
        QTest::newRow("title") << "Label1"
                               << "STABLE MATCHING PROBLEM";
        QTest::newRow("label of n") << "Label2"
                                    << "Enter matrix size, n:";
        QTest::newRow("label of the swap limit") << "Label3"
                                                 << "Enter number of  max swaps:";
        QTest::newRow("label of our count") << "Label4"
                                            << "Number of swaps for our  algorithm:";
        QTest::newRow("label of the GS count") << "Label6"
                                               << "Number of swaps for GS algorithm:";
        QTest::newRow("label of the data file box")
            << "Label9"
            << "Enter the File Name of your own data (use Notepad to enter 2 preference nxn matrices):";
        QTest::newRow("results heading") << "Label10"
                                         << "Processing Results:";
        QTest::newRow("RUN") << "Command1"
                             << "RUN";
        QTest::newRow("EXIT") << "Command2"
                              << "EXIT";
        QTest::newRow("PAUSE") << "Command3"
                               << "PAUSE";
        QTest::newRow("Sample File") << "Command4"
                                     << "Sample File";
    }

    void designedTextsStayEnglish()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        // A failing caption() lookup stops the binary with qFatal instead of failing only this
        // row.
        QCOMPARE(caption(*window.form, name.toLatin1().constData()), english);
    }

    // A paused run: the question, its buttons and the transcript are the designed English;
    // the verdicts and the analysis beside them are German.
    void aRunKeepsItsDesignedTextsEnglish()
    {
        // The fixture's own counts give the "6" checked below. The limit box keeps whatever the
        // fresh window put in it.
        Form1& form = *window.form;
        MessageBoxAnswerer boxes;
        // Exactly one answer is queued for the single continue question that the paused run asks.
        boxes.queue(Action::Ok);
        QStringList buttons;
        // Runs while the box is up and records its buttons' texts. It takes the active modal
        // widget to be a QMessageBox.
        boxes.whileOpen = [&] {
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons())
                buttons << button->text();
        };
        // A path to a fixture in the test data, not a file written by this test.
        control<QLineEdit>(form, "Text3")->setText(QString::fromStdString(stablematch::testing::fixture("second_4x4.txt")));
        // PAUSE is pressed before RUN so that the run stops to ask whether to continue. That
        // question is what makes the box appear.
        click(form, "Command3");
        click(form, "Command1");

        // Exactly one box, so the one OK answer was enough and the run then finished.
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Do you want to Continue the Game?"));
        // Qt's own German (qt6-translations-l10n) would call Cancel "Abbrechen".
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        // Sorted because the order of a message box's buttons depends on the platform's layout.
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Cancel"), QStringLiteral("OK")}));
        QStringList lines;
        // The transcript is read line by line, so the headers below must be whole lines. That
        // includes the trailing space after "matching:".
        for (std::size_t i = 0; i < form.transcript().lineCount(); ++i)
            lines << QString::fromStdString(std::string(form.transcript().line(i)));
        for (const char* header : {"Male preference matrix:", "Female preference matrix:", "Initial and subsequence matching: ",
                                   "Final result of GS algorithm:"})
            QVERIFY2(lines.contains(QString::fromUtf8(header)), header);
        // The GS swap count for this fixture.
        QCOMPARE(control<QLabel>(form, "Label7")->text(), QStringLiteral("6"));
        // The sentences the plain window layer composes come through in German.
        QCOMPARE(control<QLabel>(form, "GsStability")->text(), QStringLiteral("GS-Algorithmus: stabil"));
        QVERIFY(form.analysisPanel().plainText().contains(QStringLiteral("Das Tauschverfahren hielt von selbst an")));

        // Found by object name. Its headers come from the analysis layer and must be German, while
        // the transcript above stays English.
        const auto* costs = form.findChild<QTableWidget*>(QStringLiteral("CostsTable"));
        QVERIFY(costs != nullptr);
        QCOMPARE(costs->horizontalHeaderItem(0)->text(), QStringLiteral("Männer"));
        QCOMPARE(costs->verticalHeaderItem(0)->text(), QStringLiteral("Tauschverfahren"));
    }

    // One of a kind is singular and two are plural, in English and in German, on every page
    // that counts. "one" and "two" are instances of that size, written by the test.
    void aCountTakesItsNumber_data()
    {
        // Each row is run once for English and once for German. "where" names the page and the
        // text on it, and "file" is a fixture path or one of the keywords that run() writes.
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        const QString sample = QStringLiteral("sample"); // written by the test: one stable matching
        const QString cycling = QString::fromStdString(stablematch::testing::fixture("cycling_8.txt"));
        const QString knuth = QString::fromStdString(stablematch::testing::fixture("knuth_3x3.txt"));
        // In English rows the window is rebuilt without translators, which makes the English
        // singular and plural forms reachable in the same binary.
        for (const bool german : {false, true}) {
            const char* language = german ? "German" : "English";
            QTest::addRow("%s: lattice, 1 stable matching", language)
                << german << "lattice" << sample
                << (german ? "1 stabiles Matching und 0 Rotationen." : "1 stable matching and 0 rotations.");
            QTest::addRow("%s: lattice node, 1 rotation eliminated", language)
                << german << "node" << knuth << (german ? "(1 Rotation eliminiert)" : "(1 rotation eliminated)");
            QTest::addRow("%s: header, 1 blocking pair", language)
                << german << "header" << cycling << (german ? "· 1 blockierendes Paar" : "· 1 blocking pair");
            QTest::addRow("%s: grid for a screen reader, 1 blocking pair", language)
                << german << "grid" << cycling << (german ? " 1 blockierendes Paar." : " 1 blocking pair.");
            // For each language, "one" and "two" give the singular and plural form of every count
            // that follows the instance's size.
            for (const bool two : {false, true}) {
                const char* size = two ? "2" : "1";
                const QString file = QString::fromLatin1(two ? "two" : "one");
                QTest::addRow("%s: Gale-Shapley's final matching, n = %s", language, size)
                    << german << "final" << file
                    << (german ? (two ? "2 Anträge, 2 angenommen" : "1 Antrag, 1 angenommen")
                               : (two ? "2 proposals, 2 accepted" : "1 proposal, 1 accepted"));
                QTest::addRow("%s: Gale-Shapley by proposals, n = %s", language, size)
                    << german << "proposals" << file
                    << (german ? (two ? "2 Anträge, 2 angenommen; 2 von 2 verlobt" : "1 Antrag, 1 angenommen; 1 von 1 verlobt")
                               : (two ? "2 proposals, 2 accepted; 2 of 2 engaged" : "1 proposal, 1 accepted; 1 of 1 engaged"));
                QTest::addRow("%s: Gale-Shapley by rounds, n = %s", language, size)
                    << german << "rounds" << file
                    << (german ? (two ? "2 Anträge bisher; 2 von 2 verlobt" : "1 Antrag bisher; 1 von 1 verlobt")
                               : (two ? "2 proposals so far; 2 of 2 engaged" : "1 proposal so far; 1 of 1 engaged"));
                QTest::addRow("%s: new instance in the editor, n = %s", language, size)
                    << german << "editor" << file
                    << (german
                            ? (two ? "Eine neue Instanz mit 2 Männern und 2 Frauen." : "Eine neue Instanz mit 1 Mann und 1 Frau.")
                            : (two ? "A new instance of 2 men and 2 women." : "A new instance of 1 man and 1 woman."));
                QTest::addRow("%s: pairs view before a matching, n = %s", language, size)
                    << german << "pairs" << file
                    << (german ? (two ? "2 Männer links, 2 Frauen rechts;" : "1 Mann links, 1 Frau rechts;")
                               : (two ? "2 men on the left, 2 women on the right;" : "1 man on the left, 1 woman on the right;"));
            }
        }
    }

    void aCountTakesItsNumber()
    {
        QFETCH(bool, german);
        QFETCH(QString, where);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        // Emplaced only for English rows, so the translators are gone while the window is rebuilt.
        // Its destructor at the end of the slot reinstalls German for the next row.
        std::optional<InEnglish> english;
        if (!german) {
            english.emplace();
            // The window captured its texts when it was built under German, so it has to be
            // rebuilt after the translators are removed.
            window.close(); // a window made in English
            QVERIFY(window.open());
        }
        Form1& form = *window.form;
        // Only the editor and pairs rows use this, and those always pass "one" or "two", so every
        // other file simply gets 2.
        const int size = file == "one" ? 1 : 2; // of the instances written here
        // The editor and the pairs view are shown without a run, so they get no instance from RUN.
        if (where != "editor" && where != "pairs")
            QVERIFY(run(form, where, file));
        QString shown;
        if (where == "editor") {
            click(form, "EditInstanceButton");
            QVERIFY(form.editor() != nullptr);
            form.editor()->makeNew(size, false);
            shown = form.editor()->statusLine().text();
        } else if (where == "pairs") {
            // A view of its own, built now under whatever translators are installed, rather than
            // the window's.
            stablematch::PairsView pairs;
            pairs.setSize(size);
            shown = pairs.readerDescription();
        } else if (where == "final") {
            shown = form.galeShapleyPage().finalCaption(stablematch::ProposingSide::Men);
        } else if (where == "proposals" || where == "rounds") {
            auto& page = form.galeShapleyPage();
            // Index 0 shows one proposal per step and index 1 one round per step. Moving the
            // slider to its maximum shows the counts at the end, where every person is engaged.
            page.stepChooser().setCurrentIndex(where == "proposals" ? 0 : 1);
            page.slider().setValue(page.slider().maximum());
            shown = page.countsText();
        } else if (where == "lattice") {
            shown = form.latticePage().explanation();
        } else if (where == "node") {
            const auto& nodes = form.latticePage().lattice().nodes;
            // The first lattice node reached by exactly one rotation. The fixture must have one,
            // or the QVERIFY below ends the row.
            const auto one = std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.rotations == 1; });
            QVERIFY(one != nodes.end());
            form.latticePage().showNode(static_cast<int>(one - nodes.begin()));
            shown = form.latticePage().nodeCaption();
        } else {
            // The slider's last position is Gale–Shapley's matching, so maximum() − 1 is the
            // matching after the last swap.
            form.matchingPanel().slider().setValue(form.matchingPanel().slider().maximum() - 1); // 1 blocking pair
            shown = where == "header" ? form.matchingPanel().caption() : form.matchingPanel().grid().readerDescription();
        }
        // Contains rather than equals, so only the counted phrase is pinned and the sentence
        // around it may change. On failure the whole shown text is printed.
        QVERIFY2(shown.contains(expected), qPrintable(shown));
        // Closed while `english` still exists, so the window is destroyed before its destructor
        // brings German back. cleanup() then resets pointers that are already empty.
        if (!german)
            window.close(); // before the German translators come back
    }

    // The header above the grid is never cut, in German, after swap 32767, in a window of the
    // form's width and in the narrowest one: it wraps, and what two lines cannot hold ends in
    // "…" with the whole header in the tooltip. Nor is the title of the chart's counts.
    void matchingHeaderIsNeverCut_data()
    {
        // Two widths for the same checks. The false row keeps the window as opened, and the true
        // row shrinks it to its minimum width.
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("the form's width") << false;
        QTest::newRow("the narrowest window") << true;
    }

    void matchingHeaderIsNeverCut()
    {
        QFETCH(bool, narrowest);
        Form1& form = *window.form;
        // Only the width shrinks, and the height is kept.
        if (narrowest)
            form.resize(form.minimumWidth(), form.height());
        form.resultTabs().setCurrentWidget(&form.matchingPanel());
        // The largest limit, so the caption carries the longest numbers: "Nach Tausch 32767 von
        // 32767".
        control<QLineEdit>(form, "Text2")->setText(QStringLiteral("32767"));
        control<QLineEdit>(form, "Text3")->setText(QString::fromStdString(stablematch::testing::fixture("cycling_8.txt")));
        click(form, "Command1");
        const auto& header = *control<stablematch::ElidedLabel>(form, "MatchingCaption");
        // Two frames are checked: the last swap, whose caption is the long one, and frame 0, the
        // greedy matching.
        for (const int frame : {form.matchingPanel().slider().maximum() - 1, 0}) {
            form.matchingPanel().slider().setValue(frame);
            QVERIFY(header.fullText().startsWith(frame == 0 ? QStringLiteral("Das Greedy-Matching")
                                                            : QStringLiteral("Nach Tausch 32767 von 32767")));
            // The height the label needs at its current width must not exceed its actual height,
            // so no wrapped line is clipped at the bottom.
            QVERIFY2(header.heightForWidth(header.width()) <= header.height(), qPrintable(header.text()));
            // The tooltip always carries the whole header, whether or not it is elided.
            QCOMPARE(header.toolTip(), header.fullText());
            if (header.isElided()) {
                QVERIFY2(header.text().endsWith(QChar(0x2026)), qPrintable(header.text()));
                // With the final "…" chopped and the text trimmed, the first 20 shown characters
                // must begin the full text. That shows the elision cuts only the end.
                QVERIFY(header.fullText().startsWith(header.text().chopped(1).trimmed().left(20)));
            }
        }
        // Beside the shading chooser, or under it when the page is too narrow for both.
        QVERIFY(header.width() > form.matchingPanel().width() / 2);
        // The title of the chart's counts, as the chart draws it, keeps every word.
        QCoreApplication::processEvents();
        // Events are processed first so the chart has redrawn its scene for the finished run. If
        // several text items match, the last one found wins.
        QString countTitle;
        for (const QGraphicsItem* item : form.matchingPanel().chart().scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (text != nullptr && text->toPlainText().startsWith(QStringLiteral("blockie")))
                countTitle = text->toPlainText();
        }
        // The title must keep "Paare" and contain no "..." truncation.
        QVERIFY2(countTitle.contains(QStringLiteral("Paare")) && !countTitle.contains(QStringLiteral("...")),
                 qPrintable(countTitle));
    }

    // The help page: its sections and the glossary, which comes from the plain layer, in German.
    void helpIsGerman()
    {
        Form1& form = *window.form;
        // showHelp() creates the help dialog, and the browser read next is the first QTextBrowser
        // inside it.
        form.showHelp();
        // Plain text is compared, so markup in the help page does not matter.
        const QString page = form.helpDialog()->findChild<QTextBrowser*>()->toPlainText();
        for (const char* part : {"Ein Lauf", "Begriffe", "blockierendes Paar",
                                 "Ein Matching ohne blockierendes Paar. Das Beispiel hat genau eines: 3 1 2."})
            QVERIFY2(page.contains(QString::fromUtf8(part)), part);
        // What it quotes of the designed window stays as the window shows it.
        QVERIFY(page.contains(QStringLiteral("Number of swaps for GS algorithm")));
    }
};

// QTEST_MAIN builds the QApplication that the widgets and translators need, then runs the private
// slots in order.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
