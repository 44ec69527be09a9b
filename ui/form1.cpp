// The window's controls as the program has always had them and those added beside them, the
// pages of the results area, and what the buttons do; a RUN hands the run to runOnce with
// the window as its host (form1_host.cpp).
#include "ui/form1.h"

#include "run/run_once.h"
#include "run/run_settings.h"
#include "ui/analysis_panel.h"
#include "ui/form_layout.h"
#include "ui/gale_shapley_page.h"
#include "ui/help_dialog.h"
#include "ui/instance_editor.h"
#include "ui/lattice_page.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"
#include "window_model/run_report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace stablematch {

namespace {

const QString Caption = QStringLiteral("Pellowan and Ostrevi's Algorithm");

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

Form1::Form1(QWidget* parent) : QWidget(parent), m_tables(std::make_unique<PreferenceTables>())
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
    m_stop = makeControl<QPushButton>(this, "StopButton", tr("STOP"));
    m_stop->setToolTip(tr("End the run after the step in progress and keep everything it showed (Esc)"));
    m_stop->setEnabled(false);

    m_stabilityTitle = makeLabel(this, "StabilityTitle", tr("Final matchings:"));
    m_ourStability = makeLabel(this, "OurStability");
    m_gsStability = makeLabel(this, "GsStability");

    // Added controls come after the designed ones in the Tab order (see setAddedTabOrder);
    // they also answer to their Alt keys and, for help, to F1.
    m_browse = makeControl<QPushButton>(this, "BrowseButton", tr("&Browse…"));
    m_browse->setToolTip(tr("Choose a data file for the box on the left; the box can still be typed in."));
    m_saveInstance = makeControl<QPushButton>(this, "SaveInstanceButton", tr("Save &instance…"));
    m_saveInstance->setToolTip(tr("Write the instance of the last run as a data file that RUN can load again."));
    m_saveInstance->setEnabled(false);
    m_examples = makeControl<QPushButton>(this, "ExamplesButton", tr("E&xamples…"));
    m_examples->setToolTip(tr("Run one of the ready-made instances, each with what it shows and what to try."));
    m_editInstance = makeControl<QPushButton>(this, "EditInstanceButton", tr("&Edit…"));
    m_editInstance->setToolTip(tr("Edit an instance's ranks and names in tables: the last run's, a data file's or a new "
                                  "one; then save it or run it."));
    m_helpButton = new QToolButton(this);
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setToolTip(tr("Help (F1)"));
    m_status = makeLabel(this, "StatusLine");
    m_status->setTextFormat(Qt::PlainText); // it names files

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ResultTabs"));
    m_tabs->setDocumentMode(true);
    m_results = new TranscriptView(m_session.transcript(), m_tabs);
    m_results->setObjectName(QStringLiteral("Results"));
    m_results->setFocusPolicy(Qt::StrongFocus);
    m_results->setPlaceholderText(
        tr("Nothing has run yet. Type the matrix size n and the number of max swaps on the right (or a data file's "
           "name), then press RUN: the run's matrices and matchings are written here. Examples… has ready-made "
           "instances to start from; F1 opens the help."));
    m_matching = new MatchingPanel(m_tabs);
    m_matching->setObjectName(QStringLiteral("MatchingPanel"));
    m_analysis = new AnalysisPanel(m_tabs);
    m_analysis->setObjectName(QStringLiteral("AnalysisPanel"));
    m_tabs->addTab(m_results, tr("Results"));
    m_tabs->addTab(m_matching, tr("Matching"));
    m_tabs->addTab(m_analysis, tr("Analysis"));
    m_tabs->setTabToolTip(0, tr("Everything the run printed: both matrices, every matching, Gale–Shapley's result"));
    m_tabs->setTabToolTip(1, tr("The matching as a grid, the blocking pairs after each swap, and a replay of the run"));
    m_tabs->setTabToolTip(2, tr("Why the swap method stopped, the stable matchings and what each matching costs"));
    m_galeShapley = new GaleShapleyPage(m_tabs);
    m_galeShapley->setObjectName(QStringLiteral("GaleShapleyPage"));
    m_latticePage = new LatticePage(m_tabs);
    m_latticePage->setObjectName(QStringLiteral("LatticePage"));
    m_tabs->setTabToolTip(m_tabs->addTab(m_galeShapley, tr("Gale–Shapley")),
                          tr("Gale–Shapley one proposal at a time, the men or the women proposing"));
    m_tabs->setTabToolTip(m_tabs->addTab(m_latticePage, tr("Lattice")),
                          tr("Every stable matching of the instance, ordered from the men-optimal to the women-optimal"));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* page : std::initializer_list<QWidget*>{m_matching, m_analysis, m_galeShapley, m_latticePage})
        page->setFocusPolicy(Qt::NoFocus);
    Label8->lower(); // empty and never written; it lies under the results area

    Label5->setToolTip(tr("Swaps made by our algorithm: each swap exchanges the partners of two men."));
    Label7->setToolTip(tr("Gale–Shapley's count is its accepted proposals: each time a woman says yes to a man, "
                          "whether she was free or left her partner for him."));
    const QString verdictTip = tr("Whether the method's final matching is stable, or how many blocking pairs it has: "
                                  "pairs who each prefer the other to their own partner.");
    for (QLabel* verdict : {m_stabilityTitle, m_ourStability, m_gsStability})
        verdict->setToolTip(verdictTip);

    // Names and descriptions for assistive technology; the boxes take their labels' words.
    const auto describe = [](QWidget* control, const QString& name, const QString& description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    describe(Text1, tr("Matrix size n"), tr("The number of men and of women, from 1 to 119"));
    describe(Text2, tr("Maximum swaps"), tr("The swap limit; 0 or below never stops a run whose swaps cycle"));
    describe(Text3, tr("Data file name"), tr("A file with two preference matrices; empty for a random instance"));
    // The designed buttons are named by their captions, which stay as they are in every language.
    describe(Command1, Command1->text(), tr("Runs the swap method and then Gale–Shapley on a new instance"));
    describe(Command2, Command2->text(), tr("Ends the program"));
    describe(Command3, Command3->text(), tr("Asks whether to continue the run; Cancel ends the program"));
    describe(Command4, Command4->text(), tr("Writes sample.txt, a data file to start from"));
    describe(m_stop, tr("STOP"), tr("Ends the run in progress after its current step and keeps the window (Escape)"));
    describe(m_browse, tr("Browse"), tr("Chooses a data file for the file name box"));
    describe(m_saveInstance, tr("Save instance"), tr("Writes the last run's instance as a data file"));
    describe(m_editInstance, tr("Edit instance"), tr("Opens the instance editor: both rank tables and the names"));
    describe(m_helpButton, tr("Help"), tr("Opens the help page (F1)"));
    describe(
        m_tabs->tabBar(), tr("Result pages"),
        tr("Results, Matching, Analysis, Gale–Shapley and Lattice; the arrow keys, or Ctrl+Page Down and Ctrl+Page Up, switch"));
    describe(m_results, tr("Results"), tr("Everything the run printed; Ctrl+S saves it with the analysis"));

    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, m_stabilityTitle,
                          m_ourStability, m_gsStability, m_status})
        label->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command4);
    setAddedTabOrder();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(m_browse, &QPushButton::clicked, this, &Form1::browseForDataFile);
    connect(m_saveInstance, &QPushButton::clicked, this, &Form1::saveInstance);
    connect(m_examples, &QPushButton::clicked, this, &Form1::chooseExample);
    connect(m_editInstance, &QPushButton::clicked, this, &Form1::openEditor);
    connect(m_helpButton, &QToolButton::clicked, this, &Form1::showHelp);
    connect(m_stop, &QPushButton::clicked, this, &Form1::requestStop);
    connect(m_results, &TranscriptView::problem, this, [this](const QString& message) { reportProblem(message.toStdString()); });
    // Escape stops a run; while a question box is open it answers the box instead.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &Form1::requestStop);
    // From any page: Ctrl+Shift+C copies the analysis, Ctrl+S saves the results with it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this), &QShortcut::activated, m_analysis,
            &AnalysisPanel::copyText);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] {
        if (!m_running && m_session.transcript().lineCount() > 0)
            m_results->saveWithDialog();
    });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &Form1::showHelp);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
            [this] { m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count()); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
            [this] { m_tabs->setCurrentIndex((m_tabs->currentIndex() + m_tabs->count() - 1) % m_tabs->count()); });
    // A file dropped anywhere on the window names the data file, the boxes included.
    setAcceptDrops(true);
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->installEventFilter(this);

    m_controlsScroll = new QScrollBar(Qt::Vertical, this);
    m_controlsScroll->setObjectName(QStringLiteral("ControlsScroll"));
    m_controlsScroll->setFocusPolicy(Qt::NoFocus);
    m_controlsScroll->setAccessibleName(tr("Scroll the controls"));
    m_controlsScroll->setAccessibleDescription(tr("Scrolls the controls when the window is shorter than the form"));
    connect(m_controlsScroll, &QScrollBar::valueChanged, this, &Form1::placeControls);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) { scrollToControl(now); });

    m_layout = std::make_unique<FormLayout>(*this);
    setMinimumSize(m_layout->minimumWidth(), m_layout->minimumHeight());
    // The form's own size when the screen has room for it; otherwise as much as it has, the
    // controls scrolling and the results area smaller. Room is left for the window's frame.
    QSize size(m_layout->formWidth(), m_layout->formHeight());
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        size = size.boundedTo(available.size() - QSize(16, 48)).expandedTo(minimumSize());
        resize(size);
        move(available.topLeft()
             + QPoint((available.width() - size.width()) / 2, std::max(0, (available.height() - size.height() - 40) / 2)));
    } else {
        resize(size);
    }
    Form_Load();
    Command1->setFocus();
}

Form1::~Form1()
{
    // The application reports focus changes while the widgets below are being destroyed,
    // when this object is no longer a Form1: stop listening first.
    disconnect(qApp, nullptr, this, nullptr);
}

void Form1::Form_Load()
{
    Text1->setText(QString::number(DefaultMatrixSize));
    Text2->setText(QString::number(DefaultMaxSwaps));
}

void Form1::showHelp()
{
    if (m_help == nullptr) {
        m_help = new HelpDialog(this);
        connect(m_help, &HelpDialog::examplesRequested, this, &Form1::chooseExample);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

// RUN. While the run is in its swap loop the window handles events, so RUN and Sample File
// are disabled: a nested run would rewrite the tables under the interrupted loop.
void Form1::Command1_Click()
{
    if (m_running || m_ending)
        return;
    m_running = true;
    // Disabling a focused button would pass the focus on to the next control, EXIT, where a
    // second press of Space ends the program. The focus waits on the tabs over the results
    // instead, which ignore Space and stay in sight whichever page is shown, and comes back
    // afterwards.
    QWidget* focused = QApplication::focusWidget();
    const bool parked = focused == Command1 || focused == Command4 || focused == m_saveInstance || focused == m_browse;
    QWidget* parking = nullptr;
    if (parked) {
        m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
        parking = QApplication::focusWidget();
    }
    m_stopRequested = false;
    setEnabledWhileIdle(false);
    const RunOutcome outcome = runOnce(*m_tables, m_generator, *this);
    m_stopRequested = false;
    if (!m_ending) {
        showPendingOutput();
        if (outcome == RunOutcome::Stopped)
            m_ourStability->setText(QString::fromStdString(stoppedText(m_session.record()->swapCount)));
        if (outcome == RunOutcome::Completed || outcome == RunOutcome::Stopped) {
            m_session.runEnded();
            if (waitForRunEnd())
                showRunEnd();
        }
    }
    m_running = false;
    m_stopRequested = false;
    if (m_ending)
        return;
    // STOP goes idle with the run: its focus waits on the tabs, where a second Space does nothing.
    if (QApplication::focusWidget() == m_stop)
        m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    setEnabledWhileIdle(true);
    if (parked && QApplication::focusWidget() == parking)
        focused->setFocus(Qt::OtherFocusReason);
}

bool Form1::waitForRunEnd()
{
    // The analysis takes a moment on a large instance: the window answers meanwhile (RUN and
    // the files stay disabled until it is shown).
    while (m_session.endAnalysis(std::chrono::milliseconds(5)) == nullptr) {
        QApplication::processEvents();
        if (m_ending)
            return false;
    }
    return true;
}

void Form1::showRunEnd()
{
    m_results->setSaveHeader(resultsHeader(*m_session.record()) + resultsNames(*m_session.record(), m_session.names()));
    m_analysis->showRunEnd(m_session);
    m_galeShapley->showRunEnd(m_session);
    m_latticePage->showRunEnd(m_session);
    m_results->setSaveFooter("\nAnalysis\n\n" + m_analysis->plainText().toStdString());
    m_matching->runEnded(m_session);
}

void Form1::setEnabledWhileIdle(bool idle)
{
    Command1->setEnabled(idle);
    Command4->setEnabled(idle);
    m_browse->setEnabled(idle);
    m_examples->setEnabled(idle);
    m_saveInstance->setEnabled(idle && m_session.record() != nullptr);
    m_stop->setEnabled(!idle);
    if (m_editor != nullptr) {
        m_editor->setRunAllowed(idle);
        m_editor->setLastRunAvailable(m_session.record() != nullptr);
    }
}

void Form1::requestStop()
{
    if (m_running && !m_ending)
        m_stopRequested = true;
}

void Form1::Command2_Click() { endProgram(); }

void Form1::Command3_Click() { m_paused = true; }

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing is EXIT: a run in progress stops where it is.
    m_ending = true;
    event->accept();
    emit programEndRequested();
}

} // namespace stablematch
