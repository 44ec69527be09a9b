#include "ui/instance_editor.h"

#include "engine/random_instance.h"
#include "ui/plain_text.h"
#include "ui/rank_table_model.h"
#include "window_model/instance_edit.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <span>

namespace stablematch {

namespace {

const QString FileFilters = QStringLiteral("%1 (*.txt);;%2 (*.lists);;%3 (*.json);;%4 (*)");

QTableView* makeTable(QWidget* parent, RankTableModel* model, const char* name)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    // Tab leaves the table for the next control; the arrow keys move between cells and typing
    // a number starts an edit.
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setHighlightSections(true);
    return table;
}

} // namespace

InstanceEditor::InstanceEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InstanceEditor"));
    setModal(false);
    m_generator.reseed();

    m_lastRun = new QPushButton(tr("From the last &run"), this);
    m_lastRun->setObjectName(QStringLiteral("EditLastRunButton"));
    m_lastRun->setToolTip(tr("Edit the instance of the window's last run"));
    m_open = new QPushButton(tr("&Open file…"), this);
    m_open->setObjectName(QStringLiteral("EditOpenButton"));
    m_open->setToolTip(tr("Edit an instance from a data file: ranks (.txt), lists (.lists) or JSON (.json)"));
    auto* sizeLabel = new QLabel(tr("&New, n ="), this);
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("EditSizeBox"));
    m_size->setRange(1, MaxPeople);
    m_size->setValue(5);
    sizeLabel->setBuddy(m_size);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("EditKindBox"));
    m_kind->addItem(tr("random"));
    m_kind->addItem(tr("in order"));
    m_kind->setItemData(1, tr("Everyone ranks the other side in their order: 1, 2, …, n"), Qt::ToolTipRole);
    m_new = new QPushButton(tr("&Make"), this);
    m_new->setObjectName(QStringLiteral("EditNewButton"));
    m_new->setToolTip(tr("Start from a new instance of this size"));

    m_menModel = new RankTableModel(m_named, RankTableModel::Side::Men, this);
    m_womenModel = new RankTableModel(m_named, RankTableModel::Side::Women, this);
    auto* men = new QWidget(this);
    auto* women = new QWidget(this);
    m_menTable = makeTable(men, m_menModel, "MenRanksTable");
    m_womenTable = makeTable(women, m_womenModel, "WomenRanksTable");
    m_menTitle = new QLabel(tr("&Men's ranks of the women (1: his first choice)"), men);
    m_menTitle->setToolTip(tr("A row per man: his name, then the rank he gives each woman, woman 1 first, then his "
                              "preference list by name"));
    m_womenTitle = new QLabel(tr("&Women's ranks of the men (1: her first choice)"), women);
    m_womenTitle->setToolTip(tr("A row per woman: her name, then the rank she gives each man, man 1 first, then her "
                                "preference list by name"));
    m_menTitle->setBuddy(m_menTable);
    m_womenTitle->setBuddy(m_womenTable);
    m_menTable->setAccessibleName(tr("Men's ranks"));
    m_menTable->setAccessibleDescription(tr("A row per man: his name, then the rank he gives each woman, then his "
                                            "preference list. Type a rank to change it; the woman who had that rank "
                                            "takes the old one. Or type the list: the women by name or number, first "
                                            "choice first, separated by commas."));
    m_womenTable->setAccessibleName(tr("Women's ranks"));
    m_womenTable->setAccessibleDescription(tr("A row per woman: her name, then the rank she gives each man, then her "
                                              "preference list. Type a rank to change it; the man who had that rank "
                                              "takes the old one. Or type the list: the men by name or number, first "
                                              "choice first, separated by commas."));
    for (auto [box, table, title] : {std::tuple{men, m_menTable, m_menTitle}, std::tuple{women, m_womenTable, m_womenTitle}}) {
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(title);
        column->addWidget(table, 1);
    }
    auto* tables = new QSplitter(Qt::Horizontal, this);
    tables->setObjectName(QStringLiteral("EditorTables"));
    tables->addWidget(men);
    tables->addWidget(women);
    tables->setChildrenCollapsible(false);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("EditorStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText); // it quotes names and what was typed
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setAccessibleName(tr("Editor status"));
    m_status->setText(tr("Type a rank into a cell, a name into the first column, or a preference list into the last "
                         "(names or numbers, first choice first, separated by commas). A rank the row already gives "
                         "someone is swapped with the cell's old rank, so that every row keeps each rank once."));

    m_save = new QPushButton(tr("&Save as…"), this);
    m_save->setObjectName(QStringLiteral("EditSaveButton"));
    m_save->setToolTip(tr("Write the instance and its names as a data file: ranks (.txt), lists (.lists) or JSON (.json)"));
    m_run = new QPushButton(tr("R&un"), this);
    m_run->setObjectName(QStringLiteral("EditRunButton"));
    m_run->setToolTip(tr("Run this instance in the window, with the limit in its box, as RUN runs a data file"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("EditCloseButton"));
    close->setToolTip(tr("Hide the editor; the edits stay until it is opened again"));
    for (QPushButton* button : {m_lastRun, m_open, m_new, m_save, m_run, close})
        button->setAutoDefault(false);
    m_lastRun->setAccessibleName(tr("From the last run"));
    m_open->setAccessibleName(tr("Open file"));
    m_size->setAccessibleName(tr("Size of a new instance"));
    m_kind->setAccessibleName(tr("Kind of new instance"));
    m_new->setAccessibleName(tr("Make a new instance"));
    m_save->setAccessibleName(tr("Save as"));
    m_run->setAccessibleName(tr("Run"));
    close->setAccessibleName(tr("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_lastRun);
    top->addWidget(m_open);
    top->addSpacing(16);
    top->addWidget(sizeLabel);
    top->addWidget(m_size);
    top->addWidget(m_kind);
    top->addWidget(m_new);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_save);
    bottom->addStretch(1);
    bottom->addWidget(m_run);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tables, 1);
    layout->addWidget(m_status);
    layout->addLayout(bottom);
    resize(1000, 560);

    connect(m_lastRun, &QPushButton::clicked, this, [this] {
        if (mayReplace())
            emit lastRunWanted();
    });
    connect(m_open, &QPushButton::clicked, this, &InstanceEditor::chooseFileToOpen);
    connect(m_new, &QPushButton::clicked, this, [this] {
        if (mayReplace())
            makeNew(m_size->value(), m_kind->currentIndex() == 0);
    });
    connect(m_save, &QPushButton::clicked, this, &InstanceEditor::chooseFileToSave);
    connect(m_run, &QPushButton::clicked, this, &InstanceEditor::run);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    for (RankTableModel* model : {m_menModel, m_womenModel})
        connect(model, &RankTableModel::edited, this, &InstanceEditor::edited);
    // A name given on one side heads that person's column in the other side's table, and
    // names them in its lists.
    connect(m_menModel, &RankTableModel::namesChanged, m_womenModel, [this] { m_womenModel->otherNamesChanged(); });
    connect(m_womenModel, &RankTableModel::namesChanged, m_menModel, [this] { m_menModel->otherNamesChanged(); });
    setLastRunAvailable(false);
}

InstanceEditor::~InstanceEditor()
{
    // The tables read the instance, a member that goes before QDialog hides them: hide them
    // while it is still there.
    hide();
    m_menTable->setModel(nullptr);
    m_womenTable->setModel(nullptr);
}

void InstanceEditor::load(NamedInstance named, const QString& origin, const QString& file)
{
    m_named = std::move(named);
    m_origin = origin;
    m_file = file;
    m_fileSize = file.isEmpty() ? -1 : QFileInfo(file).size();
    m_menModel->reload();
    m_womenModel->reload();
    m_size->setValue(m_named.instance.n);
    setWindowModified(false);
    showTitle();
    fitColumns();
}

void InstanceEditor::showTitle()
{
    // "[*]" in a file's name is the name's own, not the place of the mark of unsaved edits.
    QString origin = m_origin;
    origin.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("Instance Editor: n = %1, %2[*]").arg(m_named.instance.n).arg(origin));
}

void InstanceEditor::fitColumns()
{
    // Ranks take three digits at most; the names column takes a name of a dozen letters.
    const QFontMetrics metrics = m_menTable->fontMetrics();
    const int rankWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
    for (QTableView* table : {m_menTable, m_womenTable}) {
        table->horizontalHeader()->setDefaultSectionSize(rankWidth);
        table->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
        table->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("Abcdefghijkl")));
        // With few people the names head the columns: they get their width.
        if (m_named.instance.n > 0 && m_named.instance.n <= 12)
            for (int column = 1; column <= m_named.instance.n; ++column)
                table->setColumnWidth(column, std::max(rankWidth, table->horizontalHeader()->sectionSizeHint(column)));
        // The lists: as wide as the longest, up to about forty letters (a tooltip gives it whole).
        if (m_named.instance.n > 0) {
            const int list = m_named.instance.n + 1;
            table->resizeColumnToContents(list);
            table->setColumnWidth(list, std::min(table->columnWidth(list),
                                                 metrics.horizontalAdvance(QStringLiteral("Abcdefghij")) * 4));
        }
    }
}

void InstanceEditor::setRunAllowed(bool allowed)
{
    m_runAllowed = allowed;
    m_run->setEnabled(allowed);
    m_lastRun->setEnabled(allowed && m_lastRun->property("available").toBool());
}

void InstanceEditor::setLastRunAvailable(bool available)
{
    m_lastRun->setProperty("available", available);
    m_lastRun->setEnabled(available && m_runAllowed);
}

void InstanceEditor::setStatus(const QString& text, bool refusal)
{
    m_status->setText(text);
    // A refusal stands out from the edits around it.
    QFont font = m_status->font();
    font.setBold(refusal);
    m_status->setFont(font);
}

void InstanceEditor::edited(const QString& message, bool accepted)
{
    setStatus(message, !accepted);
    if (!accepted)
        return;
    setWindowModified(true);
    m_file.clear();
    fitColumns();
}

bool InstanceEditor::fileHoldsInstance() const
{
    // A file of another size was written again; one of the same size is read to be sure.
    const QFileInfo file(m_file);
    if (!file.isFile() || file.size() != m_fileSize)
        return false;
    const Expected<NamedInstance> read = loadNamedInstanceFile(m_file.toStdString(), MaxPeople);
    return read && *read == m_named;
}

void InstanceEditor::checkFile()
{
    if (isModified() || m_file.isEmpty() || fileHoldsInstance())
        return;
    setStatus(tr("%1 has been changed or removed since the instance here was read from it or saved to it. The "
                 "instance here is now the only copy: it counts as unsaved, and Run runs it as it is shown.")
                  .arg(QDir::toNativeSeparators(m_file)),
              true);
    m_file.clear();
    setWindowModified(true);
}

bool InstanceEditor::mayReplace()
{
    checkFile();
    if (!isModified())
        return true;
    // The title as shown without the mark: its own "[*]" out, a doubled one (a file's name) single.
    QString title = windowTitle();
    title.remove(title.lastIndexOf(QStringLiteral("[*]")), 3);
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    QMessageBox box(QMessageBox::Question, title, tr("The edited instance has not been saved. Replace it anyway?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ReplaceEditsQuestion"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString InstanceEditor::whyInvalid() const
{
    const int n = m_named.instance.n;
    if (n < 1)
        return tr("There is no instance to use yet: open one or make a new one.");
    for (int side = 0; side < 2; ++side) {
        const RankMatrix& ranks = side == 0 ? m_named.instance.male : m_named.instance.female;
        for (int person = 1; person <= n; ++person) {
            const std::span<const Rank> row(ranks.data() + static_cast<std::ptrdiff_t>(person - 1) * n,
                                            static_cast<std::size_t>(n));
            if (!isRankRow(row))
                return tr("The ranks of %1 do not give each rank from 1 to %2 once.")
                    .arg(side == 0 ? tr("man %1").arg(person) : tr("woman %1").arg(person))
                    .arg(n);
        }
    }
    return {};
}

void InstanceEditor::showProblem(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, tr("Instance Editor"), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("EditorProblem"));
    box.setTextFormat(Qt::PlainText); // it quotes file names and what files hold
    box.exec();
}

bool InstanceEditor::openFile(const QString& fileName)
{
    Expected<NamedInstance> read = loadNamedInstanceFile(fileName.toStdString(), MaxPeople);
    if (!read) {
        showProblem(QString::fromStdString(read.error().message));
        return false;
    }
    load(std::move(*read), QFileInfo(fileName).fileName(), fileName);
    setStatus(tr("Read %1.").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

bool InstanceEditor::saveTo(const QString& fileName)
{
    if (const QString why = whyInvalid(); !why.isEmpty()) {
        showProblem(tr("Not saved: %1").arg(why));
        return false;
    }
    const InstanceFormat format = formatOfFileName(fileName.toStdString());
    if (format != InstanceFormat::Json) {
        if (const std::optional<SidePerson> lost = firstNameLinesCannotKeep(m_named.names, m_named.instance.n)) {
            const QString who = m_menModel->personName(lost->woman ? RankTableModel::Side::Women : RankTableModel::Side::Men,
                                                       lost->number);
            showProblem(tr("Not saved: the name of %1 cannot be kept in a %2 file, which writes each name as a line of its "
                           "own: a line break in it, blanks around it or a bare number would read back as another name. "
                           "Save as a .json file, which keeps any name, or change the name.")
                            .arg(who, QString::fromStdString(formatName(format))));
            return false;
        }
    }
    const Expected<void> written = writeNamedInstanceFile(fileName.toStdString(), m_named, format);
    if (!written) {
        showProblem(QString::fromStdString(written.error().message) + QStringLiteral("\n\n")
                    + tr("The instance is still in the editor, unsaved: choose another file name or folder with Save as."));
        return false;
    }
    m_file = fileName;
    m_fileSize = QFileInfo(fileName).size();
    m_origin = QFileInfo(fileName).fileName();
    setWindowModified(false);
    showTitle();
    const QString kind = QString::fromStdString(formatName(format));
    setStatus(m_named.names.empty()
                  ? tr("Saved as %1 (the %2 format).").arg(QDir::toNativeSeparators(fileName), kind)
                  : tr("Saved as %1 (the %2 format, with the names).").arg(QDir::toNativeSeparators(fileName), kind));
    return true;
}

void InstanceEditor::makeNew(int n, bool random)
{
    NamedInstance named;
    if (random) {
        PreferenceTables tables;
        generateRandomInstance(tables, n, m_generator);
        named.instance = instanceOf(tables);
    } else {
        named.instance.n = n;
        for (int person = 0; person < n; ++person) {
            for (int other = 1; other <= n; ++other) {
                named.instance.male.push_back(static_cast<Rank>(other));
                named.instance.female.push_back(static_cast<Rank>(other));
            }
        }
    }
    load(std::move(named), random ? tr("a new random instance") : tr("a new instance in order"));
    setStatus(countedText(n, tr("A new instance of %1 man and %1 woman."), tr("A new instance of %1 men and %1 women.")));
}

void InstanceEditor::chooseFileToOpen()
{
    if (!mayReplace())
        return;
    QFileDialog dialog(this, tr("Open an Instance"), m_file.isEmpty() ? QDir::currentPath() : QFileInfo(m_file).absolutePath(),
                       FileFilters.arg(tr("Data files"), tr("Preference lists"), tr("JSON instances"), tr("All files")));
    dialog.setObjectName(QStringLiteral("EditorOpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openFile(dialog.selectedFiles().constFirst());
}

void InstanceEditor::chooseFileToSave()
{
    const QString start = m_file.isEmpty() ? QDir::current().filePath(QStringLiteral("instance.txt")) : m_file;
    QFileDialog dialog(this, tr("Save the Instance"), start,
                       FileFilters.arg(tr("Data files"), tr("Preference lists"), tr("JSON instances"), tr("All files")));
    dialog.setObjectName(QStringLiteral("EditorSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveTo(dialog.selectedFiles().constFirst());
}

void InstanceEditor::run()
{
    if (!m_runAllowed)
        return;
    if (const QString why = whyInvalid(); !why.isEmpty()) {
        showProblem(tr("Not run: %1").arg(why));
        return;
    }
    checkFile();
    emit runRequested(m_named, isModified() ? QString() : m_file);
}

} // namespace stablematch
