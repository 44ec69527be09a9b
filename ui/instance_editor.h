#pragma once

#include "datafile/instance_names.h"
#include "engine/random_generator.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace stablematch {

class RankTableModel;

// The instance editor: both rank matrices as tables (a row per man with his ranks of the
// women, a row per woman with hers of the men) and each person's name, opened from the last
// run, a data file or a new instance, saved as a data file and run in the window. Every edit
// keeps the instance valid: a rank that is already given in the row is swapped with the
// cell's old one, anything but a rank from 1 to n is refused, and the status line says which.
// Closing it only hides it: the edits are there when it is opened again.
class InstanceEditor final : public QDialog {
    Q_OBJECT

public:
    explicit InstanceEditor(QWidget* parent = nullptr);
    ~InstanceEditor() override;

    // Replaces what is edited without asking; origin is shown in the title ("the last run",
    // a file's name), file is the file it was read from, if any.
    void load(NamedInstance named, const QString& origin, const QString& file = {});
    [[nodiscard]] const NamedInstance& instance() const { return m_named; }
    // True when something was edited since the instance was loaded or last saved.
    [[nodiscard]] bool isModified() const { return isWindowModified(); }

    // Whether Run can be pressed: not while the window is running an instance.
    void setRunAllowed(bool allowed);
    // Whether there is a last run to open.
    void setLastRunAvailable(bool available);

    // Reads the file (any format, by its extension) into the editor; a problem is shown in a
    // message box and leaves the editor as it was.
    bool openFile(const QString& fileName);
    // Writes the instance and its names to the file through the safe writer, in the format its
    // extension names; a problem is shown in a message box, and the instance stays as it is.
    bool saveTo(const QString& fileName);
    // A new instance of n people: random, or everyone ranking the other side in their order.
    void makeNew(int n, bool random);

    [[nodiscard]] QTableView& menTable() const { return *m_menTable; }
    [[nodiscard]] QTableView& womenTable() const { return *m_womenTable; }
    [[nodiscard]] QLabel& statusLine() const { return *m_status; }
    [[nodiscard]] QPushButton& runButton() const { return *m_run; }

signals:
    // Run was pressed: the window runs this instance. savedFile is the file the instance was
    // last saved to or read from when nothing changed since, neither the editor's instance nor
    // the file, and empty otherwise.
    void runRequested(const stablematch::NamedInstance& named, const QString& savedFile);
    // "From the last run" was pressed; the window answers with load.
    void lastRunWanted();

private:
    void chooseFileToOpen();
    void chooseFileToSave();
    void run();
    void edited(const QString& message, bool accepted);
    void setStatus(const QString& text, bool refusal = false);
    // Asks before unsaved edits are replaced; true when they may go.
    [[nodiscard]] bool mayReplace();
    // Whether the file the instance was read from or saved to still holds it, names and all.
    [[nodiscard]] bool fileHoldsInstance() const;
    // When that file was changed or removed since, the instance here is the only copy: from
    // then on it counts as unsaved, and the status line says why.
    void checkFile();
    void showTitle();
    // Why the instance cannot be run or saved, or empty when it can.
    [[nodiscard]] QString whyInvalid() const;
    void showProblem(const QString& message);
    void fitColumns();

    NamedInstance m_named;
    QString m_origin;
    QString m_file;         // where the instance was last read from or saved to, when unchanged since
    qint64 m_fileSize = -1; // the size m_file had then
    RandomGenerator m_generator;
    RankTableModel* m_menModel;
    RankTableModel* m_womenModel;
    QTableView* m_menTable;
    QTableView* m_womenTable;
    QLabel* m_menTitle;
    QLabel* m_womenTitle;
    QLabel* m_status;
    QPushButton* m_lastRun;
    QPushButton* m_open;
    QSpinBox* m_size;
    QComboBox* m_kind;
    QPushButton* m_new;
    QPushButton* m_save;
    QPushButton* m_run;
    bool m_runAllowed = true;
};

} // namespace stablematch
