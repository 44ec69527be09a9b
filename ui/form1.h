#pragma once

#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "run/run_host.h"
#include "run/transcript.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stablematch {

class FormLayout;
class TranscriptView;

// The program's only window. It owns what outlives a run (the tables, the transcript, the
// generator and the pause flag), hosts the run, and computes nothing itself.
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
    [[nodiscard]] Answer askOkCancel(const std::string& prompt, const std::string& title) override;
    void showMessage(const std::string& prompt, const std::string& title) override;
    void reportProblem(const std::string& message) override;
    void endProgram() override;
    [[nodiscard]] bool isEnding() const override { return m_ending; }
    [[nodiscard]] Transcript& transcript() override { return m_transcript; }

    [[nodiscard]] const PreferenceTables& tables() const { return *m_tables; }
    [[nodiscard]] TranscriptView& results() const { return *m_results; }

signals:
    // EXIT, Cancel in the continue question, or closing the window: the application should
    // quit as soon as control returns to its event loop. A run in progress has stopped.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_Load();
    // Brings the labels and the results area up to date with the run.
    void showPendingOutput();

    std::unique_ptr<PreferenceTables> m_tables;
    RandomGenerator m_generator;
    Transcript m_transcript;
    bool m_paused = false;
    bool m_ending = false;
    bool m_running = false;
    std::optional<int> m_pendingSwapCount;
    // When the swap loop next hands the window its events, and next shows its output.
    std::chrono::steady_clock::time_point m_nextEvents{};
    std::chrono::steady_clock::time_point m_nextFrame{};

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
    // Added beside them: whether each method's final matching is stable.
    QLabel* m_stabilityTitle;
    QLabel* m_ourStability;
    QLabel* m_gsStability;
    TranscriptView* m_results; // the results area
    std::unique_ptr<FormLayout> m_layout;
};

} // namespace stablematch
