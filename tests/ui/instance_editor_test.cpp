// The instance editor driven through the real window offscreen: edits typed into its tables,
// files saved and read back, and an edited instance run by the window.
#include "ui/form1.h"
#include "ui/instance_editor.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"

#include "datafile/instance_file_writer.h"
#include "datafile/instance_names.h"
#include "run/run_once.h"
#include "support/analysis_instances.h"
#include "support/test_host.h"
#include "ui/message_box_answerer.h"
#include "ui/window_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <unistd.h>

using stablematch::Form1;
using stablematch::Instance;
using stablematch::InstanceEditor;
using stablematch::NamedInstance;
using stablematch::PeopleNames;
using stablematch::testing::control;
using stablematch::testing::readWholeFile;
using stablematch::testing::shownText;

namespace {

// A random instance of five, two of the men named.
NamedInstance smallInstance()
{
    return NamedInstance{stablematch::testing::randomInstance(5, 11), {{"Al", "Bo", "", "", ""}, {}}};
}

std::vector<int> rowOf(const stablematch::RankMatrix& ranks, int n, int person)
{
    const auto start = ranks.begin() + static_cast<std::ptrdiff_t>(person - 1) * n;
    return {start, start + n};
}

// Types text into a cell of the table as a user does: the cell's editor opened, its text
// replaced, Enter.
void typeIntoCell(QTableView& table, int row, int column, const QString& text)
{
    const QModelIndex index = table.model()->index(row, column);
    table.setCurrentIndex(index);
    table.edit(index);
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    if (editor == nullptr)
        qFatal("no cell editor");
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text from the event loop.
    QCoreApplication::processEvents();
}

} // namespace

class InstanceEditorTest : public QObject {
    Q_OBJECT

    stablematch::testing::OpenWindow window;
    InstanceEditor* editor = nullptr;

private slots:
    void init()
    {
        QVERIFY(window.open());
        QTest::mouseClick(control<QPushButton>(*window.form, "EditInstanceButton"), Qt::LeftButton);
        editor = window.form->editor();
        QVERIFY(editor != nullptr && editor->isVisible());
        editor->load(smallInstance(), QStringLiteral("a test"));
    }
    void cleanup()
    {
        editor = nullptr;
        window.close();
    }

    // Before any run the editor opens on a random instance of the n box's size.
    void opensOnAnInstanceOfTheBoxSize()
    {
        window.close();
        QVERIFY(window.open());
        stablematch::testing::typeInto(*window.form, "Text1", QStringLiteral("7"));
        QTest::mouseClick(control<QPushButton>(*window.form, "EditInstanceButton"), Qt::LeftButton);
        QCOMPARE(window.form->editor()->instance().instance.n, 7);
        QCOMPARE(window.form->editor()->menTable().model()->columnCount(), 9); // names, 7 ranks, the lists
        QVERIFY(!window.form->editor()->isModified());
    }

    void editsKeepEveryRowAPermutation_data()
    {
        QTest::addColumn<bool>("women");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("other");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("status");
        // Each changed rank is the one the row gave someone else: the two cells swap.
        QTest::newRow("man swaps") << false << 2 << 1 << "5" << true << "Swapped: man 2 (Bo) gives woman 1 rank 5; woman ";
        QTest::newRow("woman swaps") << true << 4 << 5 << "1" << true << "Swapped: woman 4 gives man 5 (Bo) rank 1; man ";
        QTest::newRow("out of range refused")
            << false << 1 << 3 << "6" << false << "Refused: 6 is not a rank from 1 to 5; the ranks of man 1 (Al) are unchanged.";
        QTest::newRow("letters refused") << true << 3 << 2 << "two" << false
                                         << "Refused: 'two' is not a rank. A rank is a whole number from 1 to 5; the ranks "
                                            "of woman 3 are unchanged.";
        QTest::newRow("markup refused as typed") << false << 1 << 2 << "<img src=\"x.png\">" << false
                                                 << "Refused: '<img src=\"x.png\">' is not a rank. A rank is a whole number "
                                                    "from 1 to 5; the ranks of man 1 (Al) are unchanged.";
        QTest::newRow("a percent sign refused as typed") << false << 1 << 2 << "%3" << false
                                                         << "Refused: '%3' is not a rank. A rank is a whole number from 1 "
                                                            "to 5; the ranks of man 1 (Al) are unchanged.";
    }

    void editsKeepEveryRowAPermutation()
    {
        QFETCH(bool, women);
        QFETCH(int, person);
        QFETCH(int, other);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, status);
        // The women's table heads its columns with the men's names; make man 5 "Bo" for the row above.
        if (women) {
            NamedInstance named = smallInstance();
            named.names.men = {"Al", "", "", "", "Bo"};
            editor->load(named, QStringLiteral("a test"));
        }
        const Instance before = editor->instance().instance;
        const stablematch::RankMatrix& ranks = women ? editor->instance().instance.female : editor->instance().instance.male;
        const int n = before.n;
        const std::vector<int> rowBefore = rowOf(women ? before.female : before.male, n, person);
        typeIntoCell(women ? editor->womenTable() : editor->menTable(), person - 1, other, typed);

        const std::vector<int> rowAfter = rowOf(ranks, n, person);
        QVERIFY2(shownText(editor->statusLine()).startsWith(status), qPrintable(shownText(editor->statusLine())));
        QCOMPARE(editor->isModified(), accepted);
        if (!accepted) {
            QCOMPARE(editor->instance().instance, before);
            return;
        }
        // The typed rank is in the cell, the cell that held it has the old rank, nothing else moved.
        const int rank = typed.toInt();
        const auto at = static_cast<std::size_t>(other - 1);
        QCOMPARE(rowAfter[at], rank);
        for (std::size_t column = 0; column < rowAfter.size(); ++column) {
            if (column == at)
                continue;
            QCOMPARE(rowAfter[column], rowBefore[column] == rank ? rowBefore[at] : rowBefore[column]);
        }
        // Only that row changed.
        for (int row = 1; row <= n; ++row) {
            if (row != person)
                QCOMPARE(rowOf(ranks, n, row), rowOf(women ? before.female : before.male, n, row));
        }
    }

    // Names are typed into the first column; one another person has is refused.
    void namesAreTypedIntoTheFirstColumn()
    {
        typeIntoCell(editor->womenTable(), 2, 0, QStringLiteral("Cleo"));
        QCOMPARE(editor->instance().names.women, (std::vector<std::string>{"", "", "Cleo", "", ""}));
        QCOMPARE(editor->menTable().model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("3\nCleo"));
        typeIntoCell(editor->menTable(), 4, 0, QStringLiteral("Al"));
        QCOMPARE(editor->statusLine().text(),
                 QStringLiteral("Refused: man 1 (Al) already has that name; each person needs a name of their own."));
        QCOMPARE(editor->instance().names.men, smallInstance().names.men);
    }

    void listsAreTypedByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("status");
        const QString changed = QStringLiteral("Changed: the preference list of man 1 (Al) is now Eve, Dee, Cy, Bea, Ann.");
        QTest::newRow("by names") << "Eve, Dee, Cy, Bea, Ann" << true << changed;
        QTest::newRow("names in any case and numbers") << "eve,4 , CY, Bea, 1" << true << changed;
        QTest::newRow("unknown name") << "Eve, Zoe, Cy, Bea, Ann" << false
                                      << "Refused: 'Zoe' is neither the name of a woman nor a number from 1 to 5; the "
                                         "ranks of man 1 (Al) are unchanged.";
        QTest::newRow("name twice") << "Eve, Dee, Eve, Bea, Ann" << false
                                    << "Refused: woman 5 (Eve) is in the list twice; each person goes in it once. The "
                                       "ranks of man 1 (Al) are unchanged.";
        QTest::newRow("names missing") << "Eve, Dee, Cy" << false
                                       << "Refused: the list leaves out woman 1 (Ann) and 1 more; each of the 5 people "
                                          "goes in it once. The ranks of man 1 (Al) are unchanged.";
    }

    // A preference list typed by name into the last column becomes the row of ranks; a list
    // that does not name everyone once is refused, the ranks as they were.
    void listsAreTypedByName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, status);
        NamedInstance named = smallInstance();
        named.names.women = {"Ann", "Bea", "Cy", "Dee", "Eve"};
        editor->load(named, QStringLiteral("a test"));
        QAbstractItemModel& men = *editor->menTable().model();
        const int lists = men.columnCount() - 1;
        QCOMPARE(men.headerData(lists, Qt::Horizontal).toString(), QStringLiteral("Preference list"));
        typeIntoCell(editor->menTable(), 0, lists, typed);
        QCOMPARE(shownText(editor->statusLine()), status);
        QCOMPARE(editor->isModified(), accepted);
        if (!accepted) {
            QCOMPARE(editor->instance(), named);
            return;
        }
        // Eve first: the table's ranks of man 1 read 5 4 3 2 1, and only his row changed.
        QCOMPARE(rowOf(editor->instance().instance.male, 5, 1), (std::vector<int>{5, 4, 3, 2, 1}));
        for (int woman = 1; woman <= 5; ++woman)
            QCOMPARE(men.index(0, woman).data().toString(), QString::number(6 - woman));
        QCOMPARE(men.index(0, lists).data().toString(), QStringLiteral("Eve, Dee, Cy, Bea, Ann"));
        for (int man = 2; man <= 5; ++man)
            QCOMPARE(rowOf(editor->instance().instance.male, 5, man), rowOf(named.instance.male, 5, man));
    }

    void savedFilesReadBackAsEdited_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("ranks") << "edited.txt";
        QTest::newRow("lists") << "edited.lists";
        QTest::newRow("json") << "edited.json";
        QTest::newRow("a name holding the unsaved mark") << "edited[*].txt";
    }

    void savedFilesReadBackAsEdited()
    {
        QFETCH(QString, file);
        typeIntoCell(editor->menTable(), 0, 2, QStringLiteral("1"));
        typeIntoCell(editor->womenTable(), 1, 0, QStringLiteral("Di"));
        const NamedInstance edited = editor->instance();
        QVERIFY(edited != smallInstance());
        const QString path = QString::fromStdString((window.folder->path() / file.toStdString()).string());
        QVERIFY(editor->saveTo(path));
        QVERIFY(!editor->isModified());
        QCOMPARE(stablematch::loadNamedInstanceFile(path.toStdString(), stablematch::MaxPeople).value(), edited);
        // The window's own reader, which a run uses, reads the same instance.
        QCOMPARE(stablematch::loadInstanceFile(path.toStdString(), std::nullopt, stablematch::MaxPeople).value(),
                 edited.instance);
        editor->makeNew(3, false);
        QVERIFY(editor->openFile(path));
        QCOMPARE(editor->instance(), edited);
        QVERIFY(!editor->isModified());
        // The title names the file as it is called.
        QCOMPARE(editor->windowHandle()->title(), QStringLiteral("Instance Editor: n = 5, %1").arg(file));
    }

    // A name that the ranks and lists formats would not read back as it is (names from a json
    // file may hold anything) is kept only by a json file; the others refuse it and say so.
    void namesALineCannotHoldAreSavedOnlyAsJson_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("saved");
        QTest::newRow("ranks") << "names.txt" << false;
        QTest::newRow("lists") << "names.lists" << false;
        QTest::newRow("json") << "names.json" << true;
    }

    void namesALineCannotHoldAreSavedOnlyAsJson()
    {
        QFETCH(QString, file);
        QFETCH(bool, saved);
        NamedInstance named = smallInstance();
        named.names.women = {"", " Di ", "Ed\nFay", "", ""};
        editor->load(named, QStringLiteral("a json file"));
        stablematch::testing::MessageBoxAnswerer boxes;
        const std::string path = (window.folder->path() / file.toStdString()).string();
        QCOMPARE(editor->saveTo(QString::fromStdString(path)), saved);
        QCOMPARE(std::filesystem::exists(path), saved);
        if (saved) {
            QVERIFY(boxes.seen.empty());
            QCOMPARE(stablematch::loadNamedInstanceFile(path, stablematch::MaxPeople).value(), named);
            return;
        }
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].shown,
                 QStringLiteral("Not saved: the name of woman 2 ( Di ) cannot be kept in a %1 file, which writes each name as "
                                "a line of its own: a line break in it, blanks around it or a bare number would read back as "
                                "another name. Save as a .json file, which keeps any name, or change the name.")
                     .arg(file.endsWith(".txt") ? "ranks" : "lists"));
        QCOMPARE(editor->instance(), named);
    }

    // Run hands RUN the file the instance was read from or saved to only while that file still
    // holds it. Once the file was changed or removed, the editor's instance is the only copy:
    // Run runs it as shown (from the window's own copy), the file is left as it is, and the
    // editor counts as unsaved, so that nothing replaces it without asking.
    void aChangedFileIsNeverRunInTheEditorsPlace_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("then");
        QTest::newRow("replaced by another instance, then Run") << "instance"
                                                                << "run";
        QTest::newRow("names changed, then Run") << "names"
                                                 << "run";
        QTest::newRow("removed, then Run") << "removed"
                                           << "run";
        QTest::newRow("replaced by a folder, then Run") << "folder"
                                                        << "run";
        QTest::newRow("removed, then Make asks first") << "removed"
                                                       << "make";
        QTest::newRow("replaced, then Make asks first") << "instance"
                                                        << "make";
    }

    void aChangedFileIsNeverRunInTheEditorsPlace()
    {
        QFETCH(QString, change);
        QFETCH(QString, then);
        stablematch::testing::MessageBoxAnswerer boxes; // a question is closed: No
        const NamedInstance named = editor->instance();
        const std::string path = (window.folder->path() / "edited.txt").string();
        QVERIFY(editor->saveTo(QString::fromStdString(path)));
        NamedInstance other = named;
        if (change == "instance")
            other.instance = stablematch::testing::randomInstance(5, 12);
        else if (change == "names")
            other.names.men[0] = "Cy"; // as long as "Al": the file keeps its size
        std::filesystem::remove(path);
        if (change == "folder")
            std::filesystem::create_directory(path);
        else if (change != "removed")
            QVERIFY(stablematch::writeNamedInstanceFile(path, other, stablematch::InstanceFormat::Ranks).has_value());
        const std::string onDisk = std::filesystem::is_regular_file(path) ? readWholeFile(path) : std::string();

        if (then == "run") {
            QTest::mouseClick(&editor->runButton(), Qt::LeftButton);
            QVERIFY2(boxes.seen.empty(), boxes.seen.empty() ? "" : qPrintable(boxes.seen.front().shown));
            const stablematch::RunRecord* record = window.form->record();
            QVERIFY(record != nullptr);
            QCOMPARE(record->end, stablematch::RunEnd::Completed);
            QCOMPARE(record->instance, named.instance);
            QCOMPARE(window.form->runNames(), named.names);
            QVERIFY(control<QLineEdit>(*window.form, "Text3")->text() != QString::fromStdString(path));
        } else {
            QTest::mouseClick(control<QPushButton>(*editor, "EditNewButton"), Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), std::size_t{1});
            QCOMPARE(boxes.seen[0].text, QStringLiteral("The edited instance has not been saved. Replace it anyway?"));
            QCOMPARE(editor->instance(), named);
        }
        QVERIFY(editor->isModified());
        QVERIFY2(shownText(editor->statusLine())
                     .startsWith(QStringLiteral("%1 has been changed or removed").arg(QString::fromStdString(path))),
                 qPrintable(shownText(editor->statusLine())));
        // The file is left as it was made.
        QCOMPARE(std::filesystem::exists(path), change != "removed");
        QCOMPARE(std::filesystem::is_directory(path), change == "folder");
        if (!onDisk.empty())
            QCOMPARE(readWholeFile(path), onDisk);
    }

    // Save as refuses whatever is not a plain file it may write, says why and how to go on,
    // and the edited instance stays in the editor, still unsaved; the target is untouched.
    void saveAsRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << "folder"
                                  << "Cannot write folder in %1: Is a directory (give the name of a file, not of a folder).";
        QTest::newRow("a folder's name with its slash") << "folder/"
                                                        << "The file name '%1/folder/' names no file.";
        QTest::newRow("a symbolic link") << "link.txt"
                                         << "Cannot write link.txt in %1: it is a symbolic link, and the program never "
                                            "writes through one; give the name of the file it points to.";
        QTest::newRow("a device") << "/dev/null"
                                  << "Cannot write null in /dev: it is a device, pipe or socket, not a regular file; "
                                     "choose another name.";
        QTest::newRow("in a folder that is not there")
            << "gone/x.txt"
            << "Cannot write x.txt in %1/gone: No such file or directory (the folder is not there; create it or choose another).";
        QTest::newRow("in a read-only folder")
            << "read-only/x.txt"
            << "Cannot write x.txt in %1/read-only: Permission denied (the folder does not let you add files; choose another folder).";
    }

    void saveAsRefusesWhatIsNotAFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, why);
        if (target.startsWith("read-only") && ::geteuid() == 0)
            QSKIP("the superuser may write in a read-only folder");
        const std::filesystem::path folder = window.folder->path();
        std::filesystem::create_directory(folder / "folder");
        std::filesystem::create_directory(folder / "read-only");
        std::filesystem::permissions(folder / "read-only", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        window.folder->write("pointed.txt", "kept as it is");
        std::filesystem::create_symlink(folder / "pointed.txt", folder / "link.txt");
        typeIntoCell(editor->menTable(), 0, 2, QStringLiteral("1"));
        const NamedInstance edited = editor->instance();

        stablematch::testing::MessageBoxAnswerer boxes;
        const QString path = target.startsWith('/') ? target : QString::fromStdString(folder.string()) + '/' + target;
        QVERIFY(!editor->saveTo(path));
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        const QString message = why.arg(QString::fromStdString(folder.string()));
        QVERIFY2(boxes.seen[0].shown.startsWith(message), qPrintable(boxes.seen[0].shown));
        QVERIFY2(boxes.seen[0].shown.endsWith(QStringLiteral("The instance is still in the editor, unsaved: choose another "
                                                             "file name or folder with Save as.")),
                 qPrintable(boxes.seen[0].shown));
        QVERIFY(editor->isModified());
        QCOMPARE(editor->instance(), edited);
        QVERIFY(std::filesystem::is_directory(folder / "folder"));
        QVERIFY(std::filesystem::is_symlink(folder / "link.txt"));
        QCOMPARE(readWholeFile(folder / "pointed.txt"), std::string("kept as it is"));
        QVERIFY(std::filesystem::is_character_file("/dev/null"));
        QVERIFY(!std::filesystem::exists(folder / "gone"));
        QVERIFY(std::filesystem::is_empty(folder / "read-only"));
    }

    // Run hands the edited instance to RUN as a data file: the counts are the ones the run
    // sequence gives for that file, and the grid names the people.
    void anEditRunsInTheWindow()
    {
        stablematch::testing::typeInto(*window.form, "Text2", QStringLiteral("100"));
        typeIntoCell(editor->menTable(), 2, 4, QStringLiteral("1"));
        const NamedInstance edited = editor->instance();
        QVERIFY(edited != smallInstance());
        QTest::mouseClick(&editor->runButton(), Qt::LeftButton);

        const stablematch::RunRecord* record = window.form->record();
        QVERIFY(record != nullptr);
        QCOMPARE(record->end, stablematch::RunEnd::Completed);
        QCOMPARE(record->instance, edited.instance);
        QCOMPARE(window.form->runNames(), edited.names);

        const std::string file = (window.folder->path() / "expected.txt").string();
        QVERIFY(stablematch::writeInstanceFile(file, edited.instance).has_value());
        stablematch::testing::TestHost host;
        host.boxes[stablematch::Box::FileName] = file;
        stablematch::PreferenceTables tables;
        stablematch::RandomGenerator generator;
        QCOMPARE(stablematch::runOnce(tables, generator, host), stablematch::RunOutcome::Completed);
        QCOMPARE(control<QLabel>(*window.form, "Label5")->text().toStdString(),
                 host.labels[stablematch::CountLabel::OurAlgorithm]);
        QCOMPARE(control<QLabel>(*window.form, "Label7")->text().toStdString(),
                 host.labels[stablematch::CountLabel::GaleShapley]);
        QVERIFY(window.form->matchingPanel().grid().describeCell(2, 1).startsWith(QStringLiteral("Man 2 (Bo) and woman 1\n")));

        // The editor opens the last run again, names and all; a run of anything else has no names.
        editor->makeNew(4, true);
        QTest::mouseClick(control<QPushButton>(*editor, "EditLastRunButton"), Qt::LeftButton);
        QCOMPARE(editor->instance(), edited);
        stablematch::testing::typeInto(*window.form, "Text3", QString());
        stablematch::testing::click(*window.form, "Command1");
        QVERIFY(window.form->runNames().empty());
        QVERIFY(window.form->matchingPanel().grid().describeCell(2, 1).startsWith(QStringLiteral("Man 2 and woman 1\n")));
    }

    // After Run the results are in view: the editor is minimised and the window is in front;
    // Edit… brings the editor back with its edits.
    void afterRunTheEditorStepsAside()
    {
        typeIntoCell(editor->menTable(), 2, 4, QStringLiteral("1"));
        const NamedInstance edited = editor->instance();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::mouseClick(&editor->runButton(), Qt::LeftButton);
        QCOMPARE(window.form->record()->instance, edited.instance);
        QVERIFY(editor->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), window.form.get());

        QTest::mouseClick(control<QPushButton>(*window.form, "EditInstanceButton"), Qt::LeftButton);
        QVERIFY(!editor->isMinimized());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->instance(), edited);
    }

    // A data file that carries names gives them to its run through the file box too; names
    // that cannot be used are told in the status line, and the run goes on without them.
    void aNamedFileRunFromTheFileBoxNamesItsPeople_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("named");
        const QString ranks = QStringLiteral("2\n1 2\n2 1\n2 1\n1 2\n");
        QTest::newRow("ranks") << "named.txt" << ranks + "names of the women:\nDi\nEd\n" << true;
        QTest::newRow("json") << "named.json"
                              << R"({"n": 2, "men": [[1, 2], [2, 1]], "women": [[2, 1], [1, 2]], "women_names": ["Di", "Ed"]})"
                              << true;
        QTest::newRow("names cut short") << "short.txt" << ranks + "names of the women:\nDi\n" << false;
    }

    void aNamedFileRunFromTheFileBoxNamesItsPeople()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, named);
        const std::string path = window.folder->write(file.toStdString(), text.toStdString());
        stablematch::testing::typeInto(*window.form, "Text3", QString::fromStdString(path));
        stablematch::testing::click(*window.form, "Command1");
        QCOMPARE(window.form->record()->end, stablematch::RunEnd::Completed);
        QCOMPARE(window.form->runNames(), named ? (PeopleNames{{}, {"Di", "Ed"}}) : PeopleNames{});
        const QString status = control<QLabel>(*window.form, "StatusLine")->text();
        QCOMPARE(status.startsWith(QStringLiteral("The names in the data file were not used:")), !named);
    }
};

QTEST_MAIN(InstanceEditorTest)
#include "instance_editor_test.moc"
