#include "datafile/lists_format.h"

#include "datafile/value_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace stablematch {

namespace {

using values::ValueReader;

// Reads n lists into ranks: ranks[(person - 1) * n + other - 1] is the rank person gives other.
template <class Source>
Expected<RankMatrix> readLists(ValueReader<Source>& reader, const std::string& name, int n, const char* person, const char* other)
{
    const auto size = static_cast<std::size_t>(n);
    RankMatrix ranks;
    // Row by row, as the values come (see valuesThatFit).
    ranks.reserve(reader.valuesThatFit(size * size));
    RankMatrix row(size);
    for (int list = 1; list <= n; ++list) {
        const auto whose = [&] { return std::string(person) + " " + std::to_string(list) + "'s list"; };
        std::ranges::fill(row, Rank{0});
        for (int rank = 1; rank <= n; ++rank) {
            const Expected<std::optional<std::string_view>> token = reader.nextToken();
            if (!token)
                return std::unexpected(token.error());
            if (!*token)
                return fail(name + " ends after " + std::to_string(reader.valuesRead()) + " values in " + whose()
                            + ", but n = " + std::to_string(n) + " needs " + std::to_string(1 + 2 * std::int64_t{n} * n)
                            + ": n, then n lists for each side, each naming all " + std::to_string(n) + " of the other side.");
            const std::optional<int> value = ValueReader<Source>::parseWhole(**token);
            if (!value || *value < 1 || *value > n)
                return fail(reader.where() + "expected a " + other + " from 1 to " + std::to_string(n) + " in " + whose()
                            + ", found " + quotedText(**token) + ".");
            Rank& cell = row[static_cast<std::size_t>(*value - 1)];
            if (cell != 0)
                return fail(reader.where() + whose() + " names " + other + " " + std::to_string(*value)
                            + " twice; each list must name each " + other + " from 1 to " + std::to_string(n) + " exactly once.");
            cell = static_cast<Rank>(rank);
        }
        ranks.insert(ranks.end(), row.begin(), row.end());
    }
    return ranks;
}

// The instance, and then the text after its values up to restBytes(n) bytes.
template <class Source, class RestBytes>
Expected<InstanceWithRest> readListsData(Source& source, const std::string& name, int largestN, RestBytes restBytes)
{
    if (const Expected<void> start = values::skipByteOrderMark(source, name); !start)
        return std::unexpected(start.error());
    ValueReader<Source> reader(source, name);
    const Expected<std::optional<std::string_view>> size = reader.nextToken();
    if (!size)
        return std::unexpected(size.error());
    if (!*size)
        return fail(name + " holds no values: it must start with the number of people on each side, n.");
    const std::optional<int> n = ValueReader<Source>::parseWhole(**size);
    if (!n || *n < 1 || *n > largestN)
        return fail(reader.where() + "the number of people on each side, n, must be from 1 to " + std::to_string(largestN)
                    + ", found " + quotedText(**size) + ".");
    InstanceWithRest read;
    read.instance.n = *n;
    Expected<RankMatrix> male = readLists(reader, name, *n, "man", "woman");
    if (!male)
        return std::unexpected(male.error());
    read.instance.male = std::move(*male);
    Expected<RankMatrix> female = readLists(reader, name, *n, "woman", "man");
    if (!female)
        return std::unexpected(female.error());
    read.instance.female = std::move(*female);
    read.rest = reader.rest(restBytes(*n));
    return read;
}

constexpr std::size_t nothingAfterLists(int /*n*/) { return 0; }

constexpr const char* CheckTheListsName = "Check the name.";

void appendLists(TextPieces& pieces, const RankMatrix& ranks, int n)
{
    std::string& text = pieces.text;
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column)
            list[static_cast<std::size_t>(
                ranks[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) + static_cast<std::size_t>(column)] - 1)] =
                column + 1;
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (at > 0)
                text += ' ';
            text += std::to_string(list[at]);
        }
        text += '\n';
        pieces.rowEnded();
    }
}

} // namespace

void writeListsText(const Instance& instance, TextPieces& pieces)
{
    pieces.text += std::to_string(instance.n) + "\n";
    appendLists(pieces, instance.male, instance.n);
    appendLists(pieces, instance.female, instance.n);
}

std::string listsText(const Instance& instance)
{
    TextPieces pieces;
    writeListsText(instance, pieces);
    return std::move(pieces.text);
}

Expected<Instance> readListsText(std::string_view text, const std::string& name, int largestN)
{
    values::MemorySource source(text);
    Expected<InstanceWithRest> read = readListsData(source, name, largestN, nothingAfterLists);
    if (!read)
        return std::unexpected(read.error());
    return std::move(read->instance);
}

Expected<Instance> loadListsFile(const std::string& name, int largestN)
{
    Expected<InstanceWithRest> read = values::readDataFile(name, CheckTheListsName, [&](values::FileSource& source) {
        return readListsData(source, name, largestN, nothingAfterLists);
    });
    if (!read)
        return std::unexpected(read.error());
    return std::move(read->instance);
}

Expected<InstanceWithRest> loadListsFileWithRest(const std::string& name, int largestN)
{
    return values::readDataFile(name, CheckTheListsName, [&](values::FileSource& source) {
        return readListsData(source, name, largestN, largestNamesBytes);
    });
}

} // namespace stablematch
