#include "ui/form1.h"

#include "run/run_once.h"
#include "run/run_settings.h"
#include "ui/analysis_panel.h"
#include "ui/form_layout.h"
#include "ui/gale_shapley_page.h"
#include "ui/help_dialog.h"
#include "ui/instance_editor.h"
#include "ui/lattice_page.h"
#include "ui/matching_grid.h"
#include "ui/matching_panel.h"
#include "ui/plain_text.h"
#include "ui/transcript_view.h"
#include "window_model/replay.h"
#include "window_model/run_report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <QTableWidget>
#include <QTextBrowser>

#include <thread>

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

// The run's questions and messages come in English whatever the language, so their buttons
// keep their English captions too, which Qt's translations would otherwise change.
void keepEnglishButtons(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Cancel"));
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
    m_results = new TranscriptView(m_transcript, m_tabs);
    m_results->setObjectName(QStringLiteral("Results"));
    m_results->setFocusPolicy(Qt::StrongFocus);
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
        if (!m_running && m_transcript.lineCount() > 0)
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

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int range = m_layout->scrollRange(height());
    {
        const QSignalBlocker quiet(m_controlsScroll);
        m_controlsScroll->setRange(0, range);
        m_controlsScroll->setPageStep(height());
        m_controlsScroll->setSingleStep(m_layout->pixels(375));
    }
    // It lies in the margin right of the controls, over nothing they show.
    const int barWidth = m_controlsScroll->sizeHint().width();
    m_controlsScroll->setGeometry(width() - barWidth, 0, barWidth, height());
    m_controlsScroll->setVisible(range > 0);
    placeControls();
}

void Form1::placeControls()
{
    m_layout->place(*this, *m_tabs, m_controlsScroll->value());
    m_controlsScroll->raise();
}

void Form1::scrollToControl(QWidget* control)
{
    if (control == nullptr || control->parentWidget() != this || m_controlsScroll->maximum() == 0)
        return;
    const QRect place = control->geometry();
    const int margin = m_layout->pixels(120);
    if (place.top() < margin)
        m_controlsScroll->setValue(m_controlsScroll->value() + place.top() - margin);
    else if (place.bottom() > height() - margin)
        m_controlsScroll->setValue(m_controlsScroll->value() + place.bottom() - height() + margin);
}

void Form1::wheelEvent(QWheelEvent* event)
{
    // The wheel over the controls scrolls them; the results area handles its own.
    if (m_controlsScroll->maximum() > 0) {
        QApplication::sendEvent(m_controlsScroll, event);
        return;
    }
    QWidget::wheelEvent(event);
}

// Enter presses the focused button, as Space does.
void Form1::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button != nullptr && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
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
    m_running = false;
    m_stopRequested = false;
    if (m_ending)
        return;
    showPendingOutput();
    if (outcome == RunOutcome::Stopped)
        m_ourStability->setText(QString::fromStdString(stoppedText(m_record->swapCount)));
    if (outcome == RunOutcome::Completed || outcome == RunOutcome::Stopped)
        showRunEnd();
    // STOP goes idle with the run: its focus waits on the tabs, where a second Space does nothing.
    if (QApplication::focusWidget() == m_stop)
        m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    setEnabledWhileIdle(true);
    if (parked && QApplication::focusWidget() == parking)
        focused->setFocus(Qt::OtherFocusReason);
}

void Form1::setEnabledWhileIdle(bool idle)
{
    Command1->setEnabled(idle);
    Command4->setEnabled(idle);
    m_browse->setEnabled(idle);
    m_examples->setEnabled(idle);
    m_saveInstance->setEnabled(idle && m_record != nullptr);
    m_stop->setEnabled(!idle);
    if (m_editor != nullptr) {
        m_editor->setRunAllowed(idle);
        m_editor->setLastRunAvailable(m_record != nullptr);
    }
}

void Form1::requestStop()
{
    if (m_running && !m_ending)
        m_stopRequested = true;
}

QList<QWidget*> Form1::focusOrder() const
{
    // The seven designed stops, then the controls at the right in reading order, the results
    // area's page tabs and the shown page's controls, and STOP last.
    QList<QWidget*> order{Command1,         Command2,   Text1,          Command3, Text2,          Text3,
                          Command4,         m_examples, m_editInstance, m_browse, m_saveInstance, m_helpButton,
                          m_tabs->tabBar(), m_results};
    order += m_matching->focusChain();
    order += {&m_analysis->summary(), &m_analysis->costs(), &m_analysis->copyButton()};
    // The teaching pages' controls in the order they were made, which is their reading order.
    for (const QWidget* page : {static_cast<QWidget*>(m_galeShapley), static_cast<QWidget*>(m_latticePage)}) {
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0)
                order += control;
        }
    }
    order += m_stop;
    return order;
}

void Form1::setAddedTabOrder()
{
    const QList<QWidget*> order = focusOrder();
    for (qsizetype i = 6; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool Form1::focusNextPrevChild(bool next)
{
    // Tab goes round focusOrder, skipping what cannot take the focus now (a hidden page, a
    // disabled button); anything else keeps Qt's own chain.
    const QList<QWidget*> order = focusOrder();
    QWidget* focused = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size() && at < 0; ++i) {
        if (order[i] == focused || order[i]->isAncestorOf(focused))
            at = i;
    }
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = order.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* candidate = order[(at + (next ? step : count - step)) % count];
        if (candidate->isVisible() && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus) != 0) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Form1::runStarted(std::shared_ptr<const RunRecord> record)
{
    // The input was accepted and the instance is in place: what the last run showed goes.
    m_record = std::move(record);
    m_stable.reset();
    // The stable matchings do not depend on the swap method: they are found beside the run,
    // on the other core, and shown as soon as they are ready.
    m_pendingStable = std::async(std::launch::async, [instance = m_record->instance] { return analyseStable(instance); });
    m_runNames = namesOfRunFile(*m_record);
    for (MatchingGrid* grid : {&m_matching->grid(), &m_galeShapley->grid(), &m_galeShapley->finalGrid(ProposingSide::Men),
                               &m_galeShapley->finalGrid(ProposingSide::Women), &m_latticePage->grid()})
        grid->setNames(m_runNames);
    m_matching->runStarted(m_record);
    m_analysis->clear();
    m_galeShapley->clear();
    m_latticePage->clear();
    m_results->setSaveHeader({});
    m_results->setSaveFooter({});
    m_status->clear();
    m_status->setToolTip({});
    if (!m_namesProblem.isEmpty()) {
        showStatus(tr("The names in the data file were not used:"), m_namesProblem);
        m_namesProblem.clear();
    }
    m_nextAnalysis = {};
}

PeopleNames Form1::namesOfRunFile(const RunRecord& record)
{
    // The run reads only the values; the names a data file carries (json's own keys, the
    // lines after the ranks) are read here, and used only when the file still holds the
    // instance the run read.
    if (record.input.fileName.empty())
        return {};
    Expected<NamedInstance> file = loadNamedInstanceFile(record.input.fileName, MaxPeople);
    if (!file) {
        m_namesProblem = QString::fromStdString(file.error().message);
        return {};
    }
    return file->instance == record.instance ? std::move(file->names) : PeopleNames{};
}

const StableAnalysis* Form1::stable(bool wait)
{
    if (!m_stable && m_pendingStable.valid()
        && (wait || m_pendingStable.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        m_stable = m_pendingStable.get();
    return m_stable ? &*m_stable : nullptr;
}

void Form1::showAnalysisSoFar(bool now)
{
    const Clock::time_point time = Clock::now();
    if (!m_record || (!now && time < m_nextAnalysis))
        return;
    m_nextAnalysis = time + std::chrono::milliseconds(500);
    m_analysis->showRunning(*m_record, stable(false));
}

void Form1::matchingChanged(const PreferenceTables& tables, int swapCount)
{
    if (swapCount == 0) {
        m_trace.start(tables);
        return;
    }
    m_trace.swapped(tables, swapCount);
}

void Form1::showRunEnd()
{
    const RunRecord& record = *m_record;
    m_results->setSaveHeader(resultsHeader(record));
    const InstanceAnalysis analysis = analyseInstance(record.instance, *stable(true), record.swapRun(), record.input.maxSwaps);
    m_analysis->showAnalysis(analysis);
    m_galeShapley->showInstance(record.instance);
    m_latticePage->showInstance(record.instance, analysis);
    m_results->setSaveFooter("\nAnalysis\n\n" + m_analysis->plainText().toStdString());
    m_matching->runEnded(m_trace);
}

void Form1::reportBoxProblem(Box box, const std::string& message)
{
    reportProblem(message);
    QLineEdit* atFault = box == Box::MatrixSize ? Text1 : box == Box::MaxSwaps ? Text2 : Text3;
    atFault->setFocus(Qt::OtherFocusReason);
    atFault->selectAll();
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
    (ours ? m_ourStability : m_gsStability)->setText(blockingPairs ? fromStd(verdictText(label, *blockingPairs)) : QString());
}

void Form1::showPendingOutput()
{
    if (m_pendingSwapCount) {
        Label5->setText(QString::number(*m_pendingSwapCount));
        m_pendingSwapCount.reset();
    }
    m_results->refresh();
    if (m_running) {
        m_matching->follow(m_trace);
        if (m_tabs->currentWidget() == m_analysis)
            showAnalysisSoFar(false);
    }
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
    box.setTextFormat(Qt::PlainText); // the run's texts name files, never to be taken for markup
    keepEnglishButtons(box);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void Form1::showMessage(const std::string& prompt, const std::string& title)
{
    QMessageBox box(QMessageBox::Information, fromStd(title), fromStd(prompt), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    keepEnglishButtons(box);
    box.exec();
}

void Form1::reportProblem(const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, Caption, fromStd(message), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Problem"));
    box.setTextFormat(Qt::PlainText); // it quotes what was typed and what files hold
    box.exec();
}

void Form1::endProgram()
{
    m_ending = true;
    hide();
    emit programEndRequested();
}

} // namespace stablematch
