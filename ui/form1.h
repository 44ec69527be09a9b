#pragma once

#include "datafile/instance_names.h"
#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "run/run_host.h"
#include "run/run_record.h"
#include "run/transcript.h"
#include "window_model/run_pace.h"
#include "window_model/run_session.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTemporaryDir;
class QToolButton;

namespace stablematch {

class AnalysisPanel;
class FormLayout;
class GaleShapleyPage;
class LatticePage;
class HelpDialog;
class InstanceEditor;
class MatchingPanel;
class TranscriptView;

// The program's main window. It owns what outlives a run (the tables, the generator, the
// pause flag and the session, which keeps the run and all that follows from it), hosts the
// run, and computes nothing itself: it hands the session what the run hands it and each page
// reads the session. Beside the designed controls it shows the run as a grid and a chart,
// the analysis of its instance, help, and buttons for files; when the screen is too short for
// the designed form, the controls scroll while the results area stays in place.
//
// Its parts: form1.cpp the controls and the buttons, form1_host.cpp the run's host,
// form1_focus.cpp the Tab order, the keys and the scrolling, form1_files.cpp the files.
class Form1 final : public QWidget, public RunHost {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    [[nodiscard]] std::string boxText(Box box) const override;
    void showCount(CountLabel label, int count) override;
    void showStability(CountLabel label, std::optional<int> blockingPairs) override;
    void handlePendingEvents() override;
    [[nodiscard]] bool isPaused() const override { return m_paused; }
    void clearPaused() override { m_paused = false; }
    [[nodiscard]] Answer askOkCancel(const std::string& prompt, const std::string& title, Answer onEscape) override;
    void showMessage(const std::string& prompt, const std::string& title) override;
    void reportProblem(const std::string& message) override;
    void endProgram() override;
    [[nodiscard]] bool isEnding() const override { return m_ending; }
    [[nodiscard]] Transcript& transcript() override { return m_session.transcript(); }
    void reportBoxProblem(Box box, const std::string& message) override;
    void matchingChanged(const PreferenceTables& tables, int swapCount) override;
    void runStarted(std::shared_ptr<const RunRecord> record) override;
    [[nodiscard]] bool isStopRequested() const override { return m_stopRequested; }

    [[nodiscard]] const PreferenceTables& tables() const { return *m_tables; }
    [[nodiscard]] TranscriptView& results() const { return *m_results; }
    [[nodiscard]] QTabWidget& resultTabs() const { return *m_tabs; }
    [[nodiscard]] MatchingPanel& matchingPanel() const { return *m_matching; }
    [[nodiscard]] AnalysisPanel& analysisPanel() const { return *m_analysis; }
    [[nodiscard]] GaleShapleyPage& galeShapleyPage() const { return *m_galeShapley; }
    [[nodiscard]] LatticePage& latticePage() const { return *m_latticePage; }
    // The help page, once F1 or "?" has opened it.
    [[nodiscard]] HelpDialog* helpDialog() const { return m_help; }
    // The last run and what the window found from it.
    [[nodiscard]] const RunSession& session() const { return m_session; }
    // The record of the last run that was accepted, or null before the first.
    [[nodiscard]] const RunRecord* record() const { return m_session.record(); }
    // True while a RUN is in progress.
    [[nodiscard]] bool isRunning() const { return m_running; }
    // Ends the run in progress after the step it is in (STOP, or Escape); nothing otherwise.
    void requestStop();
    // How far the controls are scrolled up, when the window is shorter than the form.
    [[nodiscard]] QScrollBar& controlsScroll() const { return *m_controlsScroll; }
    void showHelp();
    // The instance editor, opened (or brought back with its edits) by Edit….
    void openEditor();
    // The editor, once Edit… has opened it.
    [[nodiscard]] InstanceEditor* editor() const { return m_editor; }
    // The names of the last run's people, as its data file gives them; none for a random
    // instance or a file without names.
    [[nodiscard]] const PeopleNames& runNames() const { return m_session.names(); }

signals:
    // EXIT, Cancel in the continue question, or closing the window: the application should
    // quit as soon as control returns to its event loop. A run in progress has stopped.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_Load();
    // Brings the labels and the results area up to date with the run.
    void showPendingOutput();
    // After a completed or stopped run: waits for the session's analysis of its end, the
    // window handling its events meanwhile; false when the program is ending instead.
    [[nodiscard]] bool waitForRunEnd();
    // Then the analysis, the replay and what saved results hold.
    void showRunEnd();
    // The Analysis page while the run goes on, a few times a second.
    void showAnalysisSoFar();
    // Every control Tab reaches, in its order: the designed ones, then the added ones in
    // reading order.
    [[nodiscard]] QList<QWidget*> focusOrder() const;
    void setAddedTabOrder();
    void placeControls();
    // Scrolls the controls so that one of them is in sight.
    void scrollToControl(QWidget* control);
    void browseForDataFile();
    void saveInstance();
    // The Examples chooser: the chosen example's file and swap limit go in their boxes and RUN
    // is pressed.
    void chooseExample();
    // The editor's Run: its instance goes to RUN as a data file (the file it was saved to, or
    // one the window writes for it) in the file box, the editor is minimised so that the
    // window shows the results, and RUN is pressed.
    void runEdited(const NamedInstance& named, const QString& savedFile);
    void showStatus(const QString& text, const QString& details);
    // The data file a drag carries: one local file, or nothing.
    [[nodiscard]] static QString droppedFile(const QMimeData* data);
    void setEnabledWhileIdle(bool idle);

    std::unique_ptr<PreferenceTables> m_tables;
    RandomGenerator m_generator;
    bool m_paused = false;
    bool m_ending = false;
    bool m_running = false;
    std::optional<int> m_pendingSwapCount;
    bool m_stopRequested = false;
    RunSession m_session;
    // When the swap loop next hands the window its events, and next shows its output.
    RunPace m_pace;

    // The designed controls, under the names the program has always given them.
    QLabel* Label1;        // title, "STABLE MATCHING PROBLEM"
    QLabel* Label2;        // "Enter matrix size, n:"
    QLabel* Label3;        // "Enter number of  max swaps:"
    QLabel* Label4;        // "Number of swaps for our  algorithm:"
    QLabel* Label5;        // the swap method's count
    QLabel* Label6;        // "Number of swaps for GS algorithm:"
    QLabel* Label7;        // Gale-Shapley's count of accepted proposals
    QLabel* Label8;        // empty, never written
    QLabel* Label9;        // the data file's explanation
    QLabel* Label10;       // "Processing Results:"
    QLineEdit* Text1;      // the matrix size n
    QLineEdit* Text2;      // the swap limit
    QLineEdit* Text3;      // the data file's name
    QPushButton* Command1; // RUN
    QPushButton* Command2; // EXIT
    QPushButton* Command3; // PAUSE
    QPushButton* Command4; // Sample File
    // Added beside PAUSE: ends the run in progress and keeps the window.
    QPushButton* m_stop;
    // Added beside them: whether each method's final matching is stable.
    QLabel* m_stabilityTitle;
    QLabel* m_ourStability;
    QLabel* m_gsStability;
    // Added for files and help: beside the file box, and in the top right corner.
    QPushButton* m_browse;
    QPushButton* m_saveInstance;
    QPushButton* m_examples;
    QToolButton* m_helpButton;
    QLabel* m_status;   // what Sample File and Save instance wrote, and where
    QTabWidget* m_tabs; // the results area: the transcript, the matching, the analysis
    TranscriptView* m_results;
    MatchingPanel* m_matching;
    AnalysisPanel* m_analysis;
    GaleShapleyPage* m_galeShapley;
    LatticePage* m_latticePage;
    HelpDialog* m_help = nullptr;
    QPushButton* m_editInstance;
    InstanceEditor* m_editor = nullptr;
    // The folder of the files written for the editor's runs (removed with the window).
    std::unique_ptr<QTemporaryDir> m_editedFolder;
    QScrollBar* m_controlsScroll;
    std::unique_ptr<FormLayout> m_layout;
};

} // namespace stablematch
