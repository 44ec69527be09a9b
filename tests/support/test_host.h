#pragma once

#include "engine/instance.h"
#include "run/run_host.h"
#include "run/run_record.h"
#include "run/transcript.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stablematch::testing {

// A RunHost whose boxes are set by the test, which records everything the run asks of it
// and answers the continue question from a script.
class TestHost final : public RunHost {
public:
    std::map<Box, std::string> boxes{{Box::MatrixSize, "5"}, {Box::MaxSwaps, "100"}, {Box::FileName, ""}};
    std::map<CountLabel, std::string> labels;
    std::map<CountLabel, std::optional<int>> stability;
    std::vector<std::string> problems;
    std::vector<Box> problemBoxes;                   // the box of each refused input
    std::vector<std::pair<int, Matching>> matchings; // each matchingChanged: the count and the matching
    std::vector<std::string> messages;               // "title|prompt" of each OK box
    std::vector<std::string> questions;
    std::vector<Answer> escapeAnswers; // what Escape would have answered each question
    std::deque<Answer> answers;        // for the continue question; Cancel when it runs out
    std::function<void()> onQuestion;  // what a test looks at while a question is open
    bool paused = false;
    bool ending = false;
    int eventPasses = 0;
    std::function<void(TestHost&)> onEvents; // what a "click" during the swap loop does
    bool stop = false;                       // the STOP button was pressed
    std::shared_ptr<const RunRecord> record; // as runStarted handed it over
    // Passed on as they come, for a test that feeds something that follows the run.
    std::function<void(const std::shared_ptr<const RunRecord>&)> onRunStarted;
    std::function<void(const PreferenceTables&, int)> onMatchingChanged;
    int recordsHandedOver = 0;
    Transcript text;

    [[nodiscard]] std::string boxText(Box box) const override { return boxes.at(box); }
    void showCount(CountLabel label, int count) override { labels[label] = std::to_string(count); }
    void showStability(CountLabel label, std::optional<int> blockingPairs) override { stability[label] = blockingPairs; }
    void handlePendingEvents() override
    {
        ++eventPasses;
        if (onEvents)
            onEvents(*this);
    }
    [[nodiscard]] bool isPaused() const override { return paused; }
    void clearPaused() override { paused = false; }
    [[nodiscard]] Answer askOkCancel(const std::string& prompt, const std::string& title, Answer onEscape) override
    {
        questions.push_back(title + "|" + prompt);
        escapeAnswers.push_back(onEscape);
        if (onQuestion)
            onQuestion();
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showMessage(const std::string& prompt, const std::string& title) override { messages.push_back(title + "|" + prompt); }
    void reportProblem(const std::string& message) override { problems.push_back(message); }
    void reportBoxProblem(Box box, const std::string& message) override
    {
        problemBoxes.push_back(box);
        RunHost::reportBoxProblem(box, message);
    }
    void matchingChanged(const PreferenceTables& tables, int swapCount) override
    {
        matchings.emplace_back(swapCount, currentMatching(tables));
        if (onMatchingChanged)
            onMatchingChanged(tables, swapCount);
    }
    void runStarted(std::shared_ptr<const RunRecord> started) override
    {
        record = std::move(started);
        ++recordsHandedOver;
        if (onRunStarted)
            onRunStarted(record);
    }
    [[nodiscard]] bool isStopRequested() const override { return stop; }
    void endProgram() override { ending = true; }
    [[nodiscard]] bool isEnding() const override { return ending; }
    [[nodiscard]] Transcript& transcript() override { return text; }

    [[nodiscard]] std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < text.lineCount(); ++i)
            all.emplace_back(text.line(i));
        return all;
    }
};

} // namespace stablematch::testing
