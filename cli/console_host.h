#pragma once

#include "run/run_host.h"
#include "run/transcript.h"

#include <atomic>
#include <iosfwd>
#include <optional>

namespace stablematch {

// The console's stand-in for the window: the boxes' texts come from the command line, every
// line of the results goes to out as soon as it is complete, the labels are remembered for
// printing after the run, and messages go to messages. There is no PAUSE to press, so the
// continue question is never asked; a stop request (Ctrl+C) or output that can no longer be
// written ends the run at the end of its step, as EXIT would.
class ConsoleHost final : public RunHost {
public:
    ConsoleHost(std::string matrixSize, std::string maxSwaps, std::string fileName, std::ostream& out, std::ostream& messages,
                const std::atomic<bool>* stop = nullptr);

    [[nodiscard]] std::string boxText(Box box) const override;
    void showCount(CountLabel label, int count) override;
    // The console's output keeps the window's labels only; stability is not printed.
    void showStability(CountLabel /*label*/, std::optional<int> /*blockingPairs*/) override {}
    void handlePendingEvents() override {}
    [[nodiscard]] bool isPaused() const override { return false; }
    void clearPaused() override {}
    [[nodiscard]] Answer askOkCancel(const std::string& prompt, const std::string& title, Answer onEscape) override;
    void showMessage(const std::string& prompt, const std::string& title) override;
    void reportProblem(const std::string& message) override;
    void endProgram() override { m_ending = true; }
    [[nodiscard]] bool isEnding() const override;
    [[nodiscard]] Transcript& transcript() override { return m_transcript; }

    // The caption of Label5 or Label7 as the window would show it: empty until first set.
    [[nodiscard]] std::string labelText(CountLabel label) const;

private:
    std::string m_matrixSize;
    std::string m_maxSwaps;
    std::string m_fileName;
    std::ostream& m_out;
    std::ostream& m_messages;
    const std::atomic<bool>* m_stop;
    std::optional<int> m_ourCount;
    std::optional<int> m_galeShapleyCount;
    bool m_ending = false;
    Transcript m_transcript;
};

} // namespace stablematch
