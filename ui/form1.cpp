#include "ui/form1.h"

#include "run/run_once.h"
#include "run/write_sample_file.h"
#include "ui/form_layout.h"
#include "ui/transcript_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace stablematch {

namespace {

using Clock = std::chrono::steady_clock;
// A pass over the event loop costs a few microseconds even with nothing to do, which over
// the hundreds of thousands of steps of a long run would cost more than the run itself;
// once a millisecond still answers PAUSE and EXIT at once.
constexpr auto EventInterval = std::chrono::milliseconds(1);
// The labels and the results area are brought up to date once a frame.
constexpr auto FrameInterval = std::chrono::milliseconds(16);

const QString Caption = QStringLiteral("Pellowan and Ostrevi's Algorithm");

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

template <class Control>
Control* makeControl(QWidget* parent, const char* name, const QString& text = {})
{
    auto* control = new Control(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = {})
{
    QLabel* label = makeControl<QLabel>(parent, name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), m_tables(std::make_unique<PreferenceTables>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);

    Label1 = makeLabel(this, "Label1", QStringLiteral("STABLE MATCHING PROBLEM"));
    QFont titleFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::SansSerif);
    Label1->setFont(titleFont);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(false);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Enter matrix size, n:"));
    Text1 = makeControl<QLineEdit>(this, "Text1");
    Label3 = makeLabel(this, "Label3", QStringLiteral("Enter number of  max swaps:"));
    Text2 = makeControl<QLineEdit>(this, "Text2");
    Label10 = makeLabel(this, "Label10", QStringLiteral("Processing Results:"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("Number of swaps for our  algorithm:"));
    Label5 = makeLabel(this, "Label5");
    Label6 = makeLabel(this, "Label6", QStringLiteral("Number of swaps for GS algorithm:"));
    Label7 = makeLabel(this, "Label7");
    Command1 = makeControl<QPushButton>(this, "Command1", QStringLiteral("RUN"));
    Command3 = makeControl<QPushButton>(this, "Command3", QStringLiteral("PAUSE"));
    Command2 = makeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"));
    Label8 = makeLabel(this, "Label8");
    Label9 = makeLabel(this, "Label9",
                       QStringLiteral("Enter the File Name of your own data (use Notepad to enter 2 preference nxn matrices):"));
    Text3 = makeControl<QLineEdit>(this, "Text3");
    Command4 = makeControl<QPushButton>(this, "Command4", QStringLiteral("Sample File"));

    m_stabilityTitle = makeLabel(this, "StabilityTitle", QStringLiteral("Final matchings:"));
    m_ourStability = makeLabel(this, "OurStability");
    m_gsStability = makeLabel(this, "GsStability");

    m_results = new TranscriptView(m_transcript, this);
    m_results->setObjectName(QStringLiteral("Results"));
    Label8->lower(); // empty and never written; it lies under the results area

    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
                          m_stabilityTitle, m_ourStability, m_gsStability})
        label->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command4);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    m_layout = std::make_unique<FormLayout>(*this);
    setMinimumSize(m_layout->formWidth(), m_layout->formHeight());
    resize(m_layout->formWidth(), m_layout->formHeight());
    Form_Load();
    Command1->setFocus();
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    Text1->setText(QStringLiteral("5"));
    Text2->setText(QStringLiteral("100"));
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout->place(*this, *m_results);
}

// RUN. While the run is in its swap loop the window handles events, so RUN and Sample File
// are disabled: a nested run would rewrite the tables under the interrupted loop.
void Form1::Command1_Click()
{
    if (m_running || m_ending)
        return;
    m_running = true;
    // Disabling a focused button would pass the focus on to the next control, EXIT, where a
    // second press of Space ends the program. The focus waits on the results instead, which
    // ignore Space, and comes back afterwards.
    QWidget* focused = QApplication::focusWidget();
    const bool parked = focused == Command1 || focused == Command4;
    if (parked)
        m_results->setFocus(Qt::OtherFocusReason);
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    runOnce(*m_tables, m_generator, *this);
    m_running = false;
    if (m_ending)
        return;
    showPendingOutput();
    Command1->setEnabled(true);
    Command4->setEnabled(true);
    if (parked && QApplication::focusWidget() == m_results)
        focused->setFocus(Qt::OtherFocusReason);
}

void Form1::Command2_Click() { endProgram(); }

void Form1::Command3_Click() { m_paused = true; }

void Form1::Command4_Click()
{
    if (m_running || m_ending)
        return;
    writeSampleFile(*this); // a failure has been reported
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing is EXIT: a run in progress stops where it is.
    m_ending = true;
    event->accept();
    emit programEndRequested();
}

std::string Form1::boxText(Box box) const
{
    switch (box) {
    case Box::MatrixSize:
        return Text1->text().toStdString();
    case Box::MaxSwaps:
        return Text2->text().toStdString();
    case Box::FileName:
        return Text3->text().toStdString();
    }
    return {};
}

void Form1::showCount(CountLabel label, int count)
{
    if (label == CountLabel::OurAlgorithm) {
        m_pendingSwapCount = count; // shown with the next frame
        return;
    }
    Label7->setText(QString::number(count));
}

void Form1::showStability(CountLabel label, std::optional<int> blockingPairs)
{
    const bool ours = label == CountLabel::OurAlgorithm;
    QString text;
    if (blockingPairs) {
        text = ours ? QStringLiteral("Our algorithm: ") : QStringLiteral("GS algorithm: ");
        if (*blockingPairs == 0)
            text += QStringLiteral("stable");
        else if (*blockingPairs == 1)
            text += QStringLiteral("1 blocking pair");
        else
            text += QStringLiteral("%1 blocking pairs").arg(*blockingPairs);
    }
    (ours ? m_ourStability : m_gsStability)->setText(text);
}

void Form1::showPendingOutput()
{
    if (m_pendingSwapCount) {
        Label5->setText(QString::number(*m_pendingSwapCount));
        m_pendingSwapCount.reset();
    }
    m_results->refresh();
}

void Form1::handlePendingEvents()
{
    const Clock::time_point now = Clock::now();
    if (now < m_nextEvents)
        return;
    m_nextEvents = now + EventInterval;
    if (now >= m_nextFrame) {
        m_nextFrame = now + FrameInterval;
        showPendingOutput();
    }
    QApplication::processEvents();
}

Answer Form1::askOkCancel(const std::string& prompt, const std::string& title)
{
    showPendingOutput(); // the question is about the run as it stands now
    QMessageBox box(QMessageBox::Question, fromStd(title), fromStd(prompt), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ContinueQuestion"));
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void Form1::showMessage(const std::string& prompt, const std::string& title)
{
    QMessageBox box(QMessageBox::Information, fromStd(title), fromStd(prompt), QMessageBox::Ok, this);
    box.exec();
}

void Form1::reportProblem(const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, Caption, fromStd(message), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Problem"));
    box.exec();
}

void Form1::endProgram()
{
    m_ending = true;
    hide();
    emit programEndRequested();
}

} // namespace stablematch
