#include "datafile/preference_file.h"

#include "datafile/value_reader.h"

#include <cstdint>
#include <optional>

namespace stablematch {

namespace {

using values::ValueReader;

// Why the input cannot be complete: it ended before the value being read.
template <class Source>
std::unexpected<Problem> endedEarly(const ValueReader<Source>& reader, const std::string& name, int n)
{
    const std::int64_t found = reader.valuesRead();
    if (found == 0)
        return fail(name + " holds no values: it must start with the matrix size n.");
    const std::int64_t needed = 1 + 2 * std::int64_t{n} * n;
    return fail(name + " ends after " + std::to_string(found) + " values (the last on line "
                + std::to_string(reader.lastValueLine()) + "), but n = " + std::to_string(n) + " needs " + std::to_string(needed)
                + ": n, then two " + std::to_string(n) + " x " + std::to_string(n) + " matrices.");
}

// Reads n × n ranks row by row; each row must hold each rank 1..n exactly once.
template <class Source>
Expected<RankMatrix> readMatrix(ValueReader<Source>& reader, const std::string& name, int n, const char* side)
{
    const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    RankMatrix matrix;
    matrix.reserve(reader.valuesThatFit(cells));
    std::vector<int> seenInRow(static_cast<std::size_t>(n + 1), 0);
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            const Expected<std::optional<int>> value = reader.next();
            if (!value)
                return std::unexpected(value.error());
            if (!*value)
                return endedEarly(reader, name, n);
            const int rank = **value;
            const auto place = [&] { return "row " + std::to_string(row) + " of the " + side + " matrix"; };
            if (rank < 1 || rank > n)
                return fail(reader.where() + "rank " + reader.valueText() + " in " + place() + " is outside 1 to "
                            + std::to_string(n) + ".");
            int& seen = seenInRow[static_cast<std::size_t>(rank)];
            if (seen == row)
                return fail(reader.where() + "rank " + std::to_string(rank) + " appears twice in " + place()
                            + "; each row must hold each rank from 1 to " + std::to_string(n) + " exactly once.");
            seen = row;
            matrix.push_back(static_cast<Rank>(rank));
        }
    }
    return matrix;
}

// The instance, and then the text after its values up to restBytes(n) bytes.
template <class Source, class RestBytes>
Expected<InstanceWithRest> readPreferenceData(Source& source, const std::string& name, int largestN, RestBytes restBytes)
{
    if (const Expected<void> start = values::skipByteOrderMark(source, name); !start)
        return std::unexpected(start.error());
    ValueReader<Source> reader(source, name);
    const Expected<std::optional<int>> size = reader.next();
    if (!size)
        return std::unexpected(size.error());
    if (!*size)
        return endedEarly(reader, name, 0);
    const int n = **size;
    if (n < 1 || n > largestN)
        return fail(reader.where() + "the matrix size n must be from 1 to " + std::to_string(largestN) + ", found "
                    + reader.valueText() + ".");
    InstanceWithRest read;
    read.instance.n = n;
    Expected<RankMatrix> male = readMatrix(reader, name, n, "male");
    if (!male)
        return std::unexpected(male.error());
    read.instance.male = std::move(*male);
    Expected<RankMatrix> female = readMatrix(reader, name, n, "female");
    if (!female)
        return std::unexpected(female.error());
    read.instance.female = std::move(*female);
    read.rest = reader.rest(restBytes(n));
    return read;
}

constexpr std::size_t nothingAfter(int /*n*/) { return 0; }

constexpr const char* CheckTheName = "Check the name in the box.";

} // namespace

Expected<Instance> readPreferenceText(std::string_view text, const std::string& name, int largestN)
{
    values::MemorySource source(text);
    Expected<InstanceWithRest> read = readPreferenceData(source, name, largestN, nothingAfter);
    if (!read)
        return std::unexpected(read.error());
    return std::move(read->instance);
}

Expected<Instance> loadPreferenceFile(const std::string& name, int largestN)
{
    Expected<InstanceWithRest> read = values::readDataFile(name, CheckTheName, [&](values::FileSource& source) {
        return readPreferenceData(source, name, largestN, nothingAfter);
    });
    if (!read)
        return std::unexpected(read.error());
    return std::move(read->instance);
}

Expected<InstanceWithRest> loadPreferenceFileWithRest(const std::string& name, int largestN)
{
    return values::readDataFile(name, CheckTheName, [&](values::FileSource& source) {
        return readPreferenceData(source, name, largestN, largestNamesBytes);
    });
}

} // namespace stablematch
