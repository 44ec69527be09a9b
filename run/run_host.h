#pragma once

#include <memory>
#include <optional>
#include <string>

namespace stablematch {

struct PreferenceTables;
struct RunRecord;
class Transcript;

// The three input boxes of the window.
enum class Box {
    MatrixSize, // Text1, "Enter matrix size, n:"
    MaxSwaps,   // Text2, "Enter number of  max swaps:"
    FileName,   // Text3, the data file's name
};

// The two labels that show counts.
enum class CountLabel {
    OurAlgorithm, // Label5, "Number of swaps for our  algorithm:"
    GaleShapley,  // Label7, "Number of swaps for GS algorithm:"
};

enum class Answer { Ok, Cancel };

// Everything a run needs of the window that hosts it. The window implements it; the console
// front end is a second host. A run calls nothing of its host's beyond this.
class RunHost {
public:
    virtual ~RunHost() = default;

    // The box's current text, unchanged.
    [[nodiscard]] virtual std::string boxText(Box box) const = 0;
    // Replaces the label's caption with the count's decimal digits.
    virtual void showCount(CountLabel label, int count) = 0;
    // Tells whether the method's final matching is stable: the number of blocking pairs, or
    // nothing while the run has not got that far.
    virtual void showStability(CountLabel label, std::optional<int> blockingPairs) = 0;
    // Lets the window process the events waiting in its queue, then returns. Clicks handled
    // here may set the pause flag or end the program.
    virtual void handlePendingEvents() = 0;
    [[nodiscard]] virtual bool isPaused() const = 0;
    virtual void clearPaused() = 0;
    // A modal question with OK and Cancel. Escape gives onEscape, the answer that does no
    // harm (going on with a run, keeping a file); closing it any other way counts as Cancel.
    [[nodiscard]] virtual Answer askOkCancel(const std::string& prompt, const std::string& title, Answer onEscape) = 0;
    // A modal message with a single OK button; returns when it is closed.
    virtual void showMessage(const std::string& prompt, const std::string& title) = 0;
    // Input the run cannot use, or a file that cannot be written, in words a user can act on.
    virtual void reportProblem(const std::string& message) = 0;
    // Ends the whole program. The host stops taking input; the run returns at once and
    // writes nothing more.
    virtual void endProgram() = 0;
    // True once the program is ending, whether by endProgram or by the window's own EXIT.
    [[nodiscard]] virtual bool isEnding() const = 0;
    [[nodiscard]] virtual Transcript& transcript() = 0;

    // Input the run cannot use, with the box it was read from (a data file that cannot be
    // used counts as the file box's). Reported through reportProblem unless a host that can
    // point at the box does more.
    virtual void reportBoxProblem(Box /*box*/, const std::string& message) { reportProblem(message); }
    // The matching has just changed, and the tables hold it (womanOf): the greedy matching
    // with swapCount 0, then each swap of the swap loop with its count, right after its line
    // was printed. A host that follows the matching as the run goes takes what it needs and
    // returns at once; the others ignore it.
    virtual void matchingChanged(const PreferenceTables& /*tables*/, int /*swapCount*/) {}

    // The run's record, handed over once, as soon as the input was accepted and the greedy
    // matching made, before matchingChanged hears of it. The run fills it until it returns
    // (record.end then says how it ended); the host may keep it and read it at any time, on
    // this thread. A host that shows the run reads it as it grows: after each matchingChanged
    // it holds that swap, and the cycle once it is known.
    virtual void runStarted(std::shared_ptr<const RunRecord> /*record*/) {}
    // True when the user asked for the run to end after the step in progress (a STOP
    // button): the swap loop ends there, Gale–Shapley does not run, and the window stays.
    [[nodiscard]] virtual bool isStopRequested() const { return false; }
};

} // namespace stablematch
