// A decoded instance through a whole headless run. The bytes choose n, the swap limit,
// whether PAUSE was pressed, and every row of both matrices; a few bytes may spoil the file.
// Beyond not crashing: a spoiled file is refused and leaves the tables and the transcript
// untouched; a good one gives a transcript whose every line has the expected form and whose
// matching lines are arrangements of 1..n, one per swap; the count stays within the limit;
// and Gale–Shapley's matching has no blocking pair.
#include "datafile/preference_file.h"
#include "fuzz/fuzz_check.h"
#include "run/run_once.h"
#include "support/test_host.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>

namespace {

using stablematch::Box;
using stablematch::CountLabel;
using stablematch::RunOutcome;

using stablematch::fuzzing::check;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    int next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Each row an arrangement of 1..n shuffled by the bytes.
std::vector<std::vector<int>> rows(Bytes& bytes, int n)
{
    std::vector<std::vector<int>> matrix(static_cast<std::size_t>(n));
    for (auto& row : matrix) {
        row.resize(static_cast<std::size_t>(n));
        std::iota(row.begin(), row.end(), 1);
        for (int i = n - 1; i > 0; --i)
            std::swap(row[static_cast<std::size_t>(i)], row[static_cast<std::size_t>(bytes.next() % (i + 1))]);
    }
    return matrix;
}

// " 3  1  2 ": n values, each a blank, digits, a blank; they must be a permutation if asked.
bool isValueLine(std::string_view line, int n, bool permutation)
{
    std::vector<bool> seen(static_cast<std::size_t>(n + 1), false);
    int values = 0;
    while (!line.empty()) {
        if (line.front() != ' ')
            return false;
        line.remove_prefix(1);
        int value = 0;
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
            value = value * 10 + (line[digits++] - '0');
        if (digits == 0 || digits == line.size() || line[digits] != ' ' || value < 1 || value > n)
            return false;
        if (permutation && seen[static_cast<std::size_t>(value)])
            return false;
        seen[static_cast<std::size_t>(value)] = true;
        line.remove_prefix(digits + 1);
        ++values;
    }
    return values == n;
}

std::string fileName()
{
    static const std::string name = "/tmp/stablematch-run-fuzz-" + std::to_string(::getpid()) + ".txt";
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const int first = bytes.next();
    const int n = 1 + (first & 0x80 ? first % 40 : first % 9);
    const int limitByte = bytes.next();
    const bool neverStops = limitByte % 16 == 0;
    const int limit = neverStops ? -1 : 1 + limitByte % 60;
    const int flags = bytes.next();
    const bool spoil = flags & 1;
    const bool paused = flags & 2;

    const auto male = rows(bytes, n);
    const auto female = rows(bytes, n);
    std::string text = std::to_string(n) + "\n";
    for (const auto* matrix : {&male, &female})
        for (const auto& row : *matrix) {
            for (const int rank : row)
                text += std::to_string(rank) + ((flags & 4) ? "," : " ");
            text += (flags & 8) ? "\r\n" : "\n";
        }
    if (spoil) {
        // Repeat a rank within a row, or cut the file short.
        const std::size_t at = text.find_last_of("0123456789");
        text = (flags & 16) ? text.substr(0, at) : text.substr(0, at) + (text[at] == '1' ? "2" : "1");
        if (n == 1 && !(flags & 16))
            text += "9";
    }
    std::FILE* file = std::fopen(fileName().c_str(), "wb");
    check(file != nullptr, "cannot write the instance file");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    stablematch::testing::TestHost host;
    host.boxes[Box::MatrixSize] = "7";
    host.boxes[Box::MaxSwaps] = std::to_string(limit);
    host.boxes[Box::FileName] = fileName();
    host.paused = paused;
    host.answers = {stablematch::Answer::Ok};
    if (neverStops)
        host.onEvents = [](stablematch::testing::TestHost& self) { self.ending = self.eventPasses >= 300; };
    host.text.printText("before");
    auto tables = std::make_unique<stablematch::PreferenceTables>();
    const auto before = std::make_unique<stablematch::PreferenceTables>(*tables);
    auto generator = stablematch::RandomGenerator::reproducible(1);

    const RunOutcome outcome = stablematch::runOnce(*tables, generator, host);
    if (spoil) {
        check(outcome == RunOutcome::Refused, "a spoiled file was not refused");
        check(host.problems.size() == 1, "a refusal without exactly one message");
        check(*tables == *before, "a refused run changed the tables");
        check(host.lines() == std::vector<std::string>{"before"}, "a refused run changed the transcript");
        return 0;
    }
    check(host.problems.empty(), "a good file was refused");
    if (outcome == RunOutcome::ProgramEnded) {
        check(neverStops, "the program ended without being asked to");
        return 0;
    }
    check(outcome == RunOutcome::Completed, "the run did not complete");

    const std::vector<std::string> lines = host.lines();
    const int swaps = std::stoi(host.labels.at(CountLabel::OurAlgorithm));
    check(swaps >= 0 && (limit < 0 || swaps <= limit), "the count left the limit");
    const std::size_t expectedLines = static_cast<std::size_t>(2 * (n + 2) + 3 + 2 * swaps + 3);
    check(lines.size() == expectedLines, "wrong number of lines");
    std::size_t at = 0;
    for (const char* header : {"Male preference matrix:", "Female preference matrix:"}) {
        check(lines[at++] == header, "matrix header");
        for (int row = 0; row < n; ++row)
            check(isValueLine(lines[at++], n, true), "a matrix row is malformed");
        check(lines[at++].empty(), "no empty line after a matrix");
    }
    check(lines[at++] == "Initial and subsequence matching: ", "matching header");
    for (int matching = 0; matching <= swaps; ++matching) {
        check(isValueLine(lines[at++], n, true), "a matching line is not an arrangement of 1..n");
        check(lines[at++].empty(), "no empty line after a matching");
    }
    check(lines[at++] == "Final result of GS algorithm:", "final header");
    check(isValueLine(lines[at++], n, true), "the final matching is not an arrangement of 1..n");
    check(lines[at++].empty() && at == lines.size(), "the transcript does not end with an empty line");
    check(std::stoi(host.labels.at(CountLabel::GaleShapley)) >= n, "Gale-Shapley counted fewer than n");
    check(host.stability.at(CountLabel::GaleShapley) == 0, "Gale-Shapley's matching has a blocking pair");
    check(host.questions.size() == (paused ? 1u : 0u), "the continue question was asked wrongly");
    return 0;
}
