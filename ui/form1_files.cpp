// The window's files: Sample File, the data file chooser, files dropped on the window,
// Save instance, the examples and the instance editor's runs.
#include "ui/form1.h"

#include "datafile/example_files.h"
#include "datafile/instance_file_writer.h"
#include "run/write_sample_file.h"
#include "ui/examples_dialog.h"
#include "ui/instance_editor.h"
#include "ui/plain_text.h"
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>

namespace stablematch {

namespace {

// How a chosen or dropped file is written into the box: by its name alone when it is in the
// current folder, where RUN looks for a name without a folder, and by its full path otherwise.
QString nameForBox(const QString& path)
{
    const QFileInfo file(path);
    if (file.absoluteDir() == QDir::current())
        return file.fileName();
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

QString folderOf(const std::filesystem::path& folder)
{
    return QString::fromStdString(std::filesystem::absolute(folder).lexically_normal().string());
}

} // namespace

void Form1::Command4_Click()
{
    if (m_running || m_ending)
        return;
    // A failure or a refusal has been reported; only a written file is worth a status line.
    if (writeSampleFile(*this, ".", OtherSampleFile::Ask))
        showStatus(tr("Wrote sample.txt in"), folderOf("."));
}

void Form1::chooseExample()
{
    if (m_running || m_ending)
        return;
    const auto folder = findExampleFolder(exampleFolderCandidates(QCoreApplication::applicationDirPath().toStdString()));
    ExamplesDialog dialog(folder.value_or(std::filesystem::path()), Text2->text(), this);
    if (dialog.exec() != QDialog::Accepted || !folder)
        return;
    // The example's own limit replaces the user's, and the status line says so once the run
    // has started (a new run clears it).
    const QString yours = Text2->text().trimmed();
    Text2->setText(QString::number(dialog.chosen().maxSwaps));
    Text3->setText(dialog.chosenFile());
    Command1->click();
    if (m_session.record() != nullptr && m_status->text().isEmpty())
        showStatus(tr("Example: %1, with its own swap limit %2 (the limit box held %3):")
                       .arg(translated("Examples", dialog.chosen().title))
                       .arg(dialog.chosen().maxSwaps)
                       .arg(yours.isEmpty() ? tr("nothing") : yours),
                   dialog.chosenFile());
}

void Form1::openEditor()
{
    if (m_ending)
        return;
    if (m_editor == nullptr) {
        m_editor = new InstanceEditor(this);
        m_editor->setWindowFlag(Qt::Window);
        connect(m_editor, &InstanceEditor::runRequested, this, &Form1::runEdited);
        connect(m_editor, &InstanceEditor::lastRunWanted, this, [this] {
            if (const RunRecord* record = m_session.record())
                m_editor->load({record->instance, m_session.names()}, tr("the last run"));
        });
        if (const RunRecord* record = m_session.record()) {
            m_editor->load({record->instance, m_session.names()}, tr("the last run"));
        } else {
            // Nothing has run yet: a random instance of the size in the n box, when it holds one.
            bool isNumber = false;
            const int n = Text1->text().trimmed().toInt(&isNumber);
            m_editor->makeNew(isNumber && n >= 1 && n <= MaxPeople ? n : 5, true);
        }
    }
    m_editor->setRunAllowed(!m_running);
    m_editor->setLastRunAvailable(m_session.record() != nullptr);
    // Back from where its Run put it (see runEdited), at its size as it was.
    m_editor->setWindowState(m_editor->windowState() & ~Qt::WindowMinimized);
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}

void Form1::runEdited(const NamedInstance& named, const QString& savedFile)
{
    if (m_running || m_ending)
        return;
    QString file = savedFile;
    if (file.isEmpty()) {
        // The edits go to RUN as a data file, in a folder of the window's own that goes with it.
        if (m_editedFolder == nullptr || !m_editedFolder->isValid())
            m_editedFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("stablematch-XXXXXX")));
        if (!m_editedFolder->isValid()) {
            reportProblem(tr("Cannot make a folder for the edited instance in %1: %2. Save it as a data file and run "
                             "that instead.")
                              .arg(QDir::toNativeSeparators(QDir::tempPath()), m_editedFolder->errorString())
                              .toStdString());
            return;
        }
        // A json file, which keeps any name the editor holds.
        file = m_editedFolder->filePath(QStringLiteral("edited-instance.json"));
        const Expected<void> written = writeNamedInstanceFile(file.toStdString(), named, InstanceFormat::Json);
        if (!written) {
            reportProblem(written.error().message);
            return;
        }
    }
    Text3->setText(nameForBox(file));
    // The editor steps aside for the results: it is minimised with its edits (Edit… brings it
    // back) and the window comes to the front. Lowering it would not do: it belongs to the
    // window, and a window manager keeps it in front of its owner.
    if (m_editor != nullptr)
        m_editor->showMinimized();
    raise();
    activateWindow();
    Command1->click();
    if (m_session.record() != nullptr && m_session.record()->instance == named.instance)
        showStatus(tr("Ran the edited instance (n = %1) from").arg(named.instance.n), QDir::toNativeSeparators(file));
}

void Form1::showStatus(const QString& text, const QString& details)
{
    // The folder may be long: its middle gives way so that both ends stay readable.
    const QString shown = m_status->fontMetrics().elidedText(details, Qt::ElideMiddle, 2 * m_status->width() - 8);
    m_status->setText(text + QLatin1Char('\n') + shown);
    m_status->setToolTip(plainToolTip(text + QLatin1Char(' ') + details));
}

void Form1::browseForDataFile()
{
    if (m_running || m_ending)
        return;
    const QString typed = Text3->text().trimmed();
    const QFileInfo current(typed);
    const QString start = typed.isEmpty() ? QDir::currentPath() : current.absolutePath();
    QFileDialog dialog(this, tr("Choose a Data File"), start,
                       tr("Text files (*.txt);;Preference lists (*.lists);;JSON instances (*.json);;All files (*)"));
    dialog.setObjectName(QStringLiteral("DataFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!typed.isEmpty() && current.exists())
        dialog.selectFile(current.absoluteFilePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Text3->setText(nameForBox(dialog.selectedFiles().constFirst()));
}

void Form1::saveInstance()
{
    if (m_running || m_ending || m_session.record() == nullptr)
        return;
    QFileDialog dialog(this, tr("Save Instance"), QDir::current().filePath(QStringLiteral("instance.txt")),
                       tr("Text files (*.txt);;Preference lists (*.lists);;JSON instances (*.json);;All files (*)"));
    dialog.setObjectName(QStringLiteral("SaveInstanceDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    const Instance& instance = m_session.record()->instance;
    const Expected<void> written = writeInstanceFileAs(fileName.toStdString(), instance, std::nullopt);
    if (!written) {
        reportProblem(written.error().message);
        return;
    }
    showStatus(tr("Saved the instance (n = %1) as").arg(instance.n), QDir::toNativeSeparators(fileName));
}

QString Form1::droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_running && !m_ending && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (m_running || m_ending || path.isEmpty())
        return;
    Text3->setText(nameForBox(path));
    event->acceptProposedAction();
}

// The boxes take dropped text as they always did; a dropped file goes to the file box.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!droppedFile(drop->mimeData()).isEmpty()) {
            if (type == QEvent::Drop)
                dropEvent(drop);
            else if (!m_running && !m_ending)
                drop->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace stablematch
