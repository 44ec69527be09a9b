/*
 * Lists the installed examples by their translated titles and, each time the current row changes,
 * fills the description with the example's title, what it shows, a hint, its file path (or a note
 * that the folder was not found) and how its swap limit replaces the limit box's. Rows index
 * exampleFiles() directly, so the list keeps that table's order. The dialog is accepted only when
 * a folder was found; the caller then reads chosen() and chosenFile().
 */
#include "ui/examples_dialog.h"

#include "datafile/example_files.h"
#include "ui/translation.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace stablematch {

ExamplesDialog::ExamplesDialog(std::filesystem::path folder, QString limitBox, QWidget* parent)
    : QDialog(parent), m_folder(std::move(folder)), m_limitBox(std::move(limitBox))
{
    setObjectName(QStringLiteral("ExamplesDialog"));
    setWindowTitle(tr("Examples"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ExampleList"));
    m_list->setAccessibleName(tr("Examples"));
    // A title longer than the list is wide (German ones are) wraps rather than being cut off.
    m_list->setWordWrap(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    for (const ExampleFile& example : exampleFiles())
        m_list->addItem(translated("Examples", example.title));
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("ExampleDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_description->setMinimumWidth(320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_run = buttons->addButton(tr("&Run it"), QDialogButtonBox::AcceptRole);
    m_run->setObjectName(QStringLiteral("RunExampleButton"));
    m_run->setToolTip(tr("Puts the example's file in the file box and its swap limit in the limit box, then presses RUN"));
    // Without a folder there is no file to run, so Run it stays disabled and activating an item
    // does nothing either.
    m_run->setEnabled(!m_folder.empty());

    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 2);
    top->addWidget(m_description, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    resize(640, 300);

    // This is connected before setCurrentRow(0) at the end of the constructor, so that call
    // already fills the description for the first example.
    connect(m_list, &QListWidget::currentRowChanged, this, &ExamplesDialog::showExample);
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        if (m_run->isEnabled())
            accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_list->setCurrentRow(0);
}

const ExampleFile& ExamplesDialog::chosen() const
{
    // currentRow() is -1 when no row is current; clamping it to 0 makes chosen() read the first
    // example instead of indexing with a negative number.
    return exampleFiles()[static_cast<std::size_t>(std::max(0, m_list->currentRow()))];
}

QString ExamplesDialog::chosenFile() const { return QString::fromStdString((m_folder / chosen().file).string()); }

QString ExamplesDialog::description() const { return m_description->text(); }

void ExamplesDialog::showExample(int row)
{
    // A row of -1 arrives when the list has no current item, and there is no example to describe.
    if (row < 0)
        return;
    const ExampleFile& example = exampleFiles()[static_cast<std::size_t>(row)];
    // Each translated part is HTML-escaped because it is placed inside rich-text markup, where a
    // "<" or "&" in a title would otherwise be read as markup.
    QString text = QStringLiteral("<p><b>%1</b></p><p>%2</p><p><i>%3</i> %4</p>")
                       .arg(translated("Examples", example.title).toHtmlEscaped(),
                            translated("Examples", example.shows).toHtmlEscaped(), tr("Try this:"),
                            translated("Examples", example.hint).toHtmlEscaped());
    if (m_folder.empty())
        text += tr("<p>The example files were not found: they are installed with the program in "
                   "share/stablematch/examples.</p>");
    else
        text += tr("<p>File: %1</p>").arg(QString::fromStdString((m_folder / example.file).string()).toHtmlEscaped());
    text += tr("<p>Run it uses the example's own swap limit, %1, in place of the %2 in the limit box.</p>")
                .arg(example.maxSwaps)
                .arg(m_limitBox.trimmed().isEmpty() ? tr("nothing") : m_limitBox.trimmed().toHtmlEscaped());
    m_description->setText(text);
}

} // namespace stablematch
