#pragma once

#include <QDialog>

#include <filesystem>

class QLabel;
class QListWidget;
class QPushButton;

namespace stablematch {

struct ExampleFile;

// The Examples chooser: the ready-made instances installed with the program, each with what
// it shows and what to try. Accepting it leaves the chosen example's data file in chosenFile;
// the description says that Run it puts the example's own swap limit in place of the one in
// the limit box.
class ExamplesDialog final : public QDialog {
    Q_OBJECT

public:
    // folder: where the example files are; empty when none was found, which the dialog says.
    // limitBox: what the window's swap limit box holds now.
    ExamplesDialog(std::filesystem::path folder, QString limitBox, QWidget* parent = nullptr);

    [[nodiscard]] QListWidget& list() const { return *m_list; }
    [[nodiscard]] QPushButton& runButton() const { return *m_run; }
    // The chosen example's file, its full path.
    [[nodiscard]] QString chosenFile() const;
    [[nodiscard]] const ExampleFile& chosen() const;
    [[nodiscard]] QString description() const;

private:
    void showExample(int row);

    std::filesystem::path m_folder;
    QString m_limitBox;
    QListWidget* m_list;
    QLabel* m_description;
    QPushButton* m_run;
};

} // namespace stablematch
