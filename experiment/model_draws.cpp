#include "experiment/model_draws.h"

#include "engine/random_instance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

namespace stablematch {

namespace {

// Finds the k-th of the free slots 1..n and takes it, in O(log n): a Fenwick tree of
// free counts.
class FreeSlots {
public:
    explicit FreeSlots(int n) : m_tree(static_cast<std::size_t>(n) + 1, 0)
    {
        for (int slot = 1; slot <= n; ++slot) {
            m_tree[static_cast<std::size_t>(slot)] += 1;
            if (const int parent = slot + (slot & -slot); parent <= n)
                m_tree[static_cast<std::size_t>(parent)] += m_tree[static_cast<std::size_t>(slot)];
        }
        m_top = 1;
        while (m_top * 2 <= n)
            m_top *= 2;
    }

    int take(int k)
    {
        const int n = static_cast<int>(m_tree.size()) - 1;
        int slot = 0;
        for (int step = m_top; step > 0; step /= 2) {
            const int next = slot + step;
            if (next <= n && m_tree[static_cast<std::size_t>(next)] < k) {
                slot = next;
                k -= m_tree[static_cast<std::size_t>(next)];
            }
        }
        ++slot;
        for (int i = slot; i <= n; i += i & -i)
            m_tree[static_cast<std::size_t>(i)] -= 1;
        return slot;
    }

private:
    std::vector<int> m_tree;
    int m_top = 1;
};

// The rank row of an order: row[person - 1] is the rank the order gives person.
void appendRanks(RankMatrix& matrix, const std::vector<int>& order)
{
    const std::size_t start = matrix.size();
    matrix.resize(start + order.size());
    for (std::size_t r = 0; r < order.size(); ++r)
        matrix[start + static_cast<std::size_t>(order[r] - 1)] = static_cast<Rank>(r + 1);
}

std::vector<double> points(int n, int dimension, DrawSource& source)
{
    std::vector<double> coordinates(static_cast<std::size_t>(n) * static_cast<std::size_t>(dimension));
    for (double& x : coordinates)
        x = source.uniform();
    return coordinates;
}

// Each row person's ranks of the column people by distance.
void rankByDistance(RankMatrix& matrix, const std::vector<double>& rows, const std::vector<double>& columns, int dimension,
                    StopToken stop)
{
    const auto d = static_cast<std::size_t>(dimension);
    const std::size_t n = rows.size() / d;
    std::vector<double> distance(n);
    std::vector<int> order(n);
    for (std::size_t person = 0; person < n && !stop.requested(); ++person) {
        for (std::size_t other = 0; other < n; ++other) {
            double sum = 0;
            for (std::size_t k = 0; k < d; ++k) {
                const double delta = rows[person * d + k] - columns[other * d + k];
                sum += delta * delta;
            }
            distance[other] = sum;
        }
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return distance[static_cast<std::size_t>(a - 1)] < distance[static_cast<std::size_t>(b - 1)];
        });
        appendRanks(matrix, order);
    }
}

} // namespace

std::size_t DrawSource::below(std::size_t bound)
{
    const auto range = static_cast<std::uint64_t>(bound);
    // The largest multiple of range that fits, so that every remainder is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    for (;;) {
        const std::uint64_t value = m_engine();
        if (value < limit)
            return static_cast<std::size_t>(value % range);
    }
}

std::vector<int> DrawSource::order(int n)
{
    std::vector<int> people(static_cast<std::size_t>(n));
    std::iota(people.begin(), people.end(), 1);
    for (std::size_t i = people.size(); i > 1; --i)
        std::swap(people[i - 1], people[below(i)]);
    return people;
}

std::vector<int> mallowsOrder(const std::vector<int>& reference, double phi, DrawSource& source)
{
    const int n = static_cast<int>(reference.size());
    // position[k - 1]: where the k-th person of the reference went in among the first k.
    std::vector<int> position(reference.size());
    const double logPhi = std::log(phi);
    for (int k = 1; k <= n; ++k) {
        int displacement = 0;
        if (phi >= 1) {
            displacement = static_cast<int>(source.below(static_cast<std::size_t>(k)));
        } else {
            // The inverse of the truncated geometric distribution: P(d <= j) = (1 - phi^(j+1)) / (1 - phi^k).
            const double u = source.uniform();
            const double x = std::log1p(-u * -std::expm1(k * logPhi)) / logPhi;
            displacement = std::clamp(static_cast<int>(std::ceil(x)) - 1, 0, k - 1);
        }
        position[static_cast<std::size_t>(k - 1)] = k - displacement;
    }
    // The last person inserted keeps the place taken; each earlier one holds, among the
    // places left, the place it had when it went in.
    std::vector<int> order(reference.size());
    FreeSlots free(n);
    for (int k = n; k >= 1; --k)
        order[static_cast<std::size_t>(free.take(position[static_cast<std::size_t>(k - 1)]) - 1)] =
            reference[static_cast<std::size_t>(k - 1)];
    return order;
}

std::vector<int> masterListOrder(const std::vector<int>& master, double p, DrawSource& source)
{
    const std::size_t n = master.size();
    // Those not yet listed, with where each stands in it, so that taking one is O(1).
    std::vector<int> pool(master.begin(), master.end());
    std::vector<std::size_t> where(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        where[static_cast<std::size_t>(pool[i])] = i;
    std::vector<bool> listed(n + 1, false);
    std::size_t next = 0; // the first person of master perhaps not yet listed
    std::vector<int> order;
    order.reserve(n);
    for (std::size_t r = 0; r < n; ++r) {
        int person = 0;
        if (source.uniform() < p) {
            while (listed[static_cast<std::size_t>(master[next])])
                ++next;
            person = master[next];
        } else {
            person = pool[source.below(pool.size())];
        }
        listed[static_cast<std::size_t>(person)] = true;
        const std::size_t at = where[static_cast<std::size_t>(person)];
        pool[at] = pool.back();
        where[static_cast<std::size_t>(pool[at])] = at;
        pool.pop_back();
        order.push_back(person);
    }
    return order;
}

Instance euclideanInstance(const std::vector<double>& men, const std::vector<double>& women, int dimension, StopToken stop)
{
    Instance instance;
    instance.n = static_cast<int>(men.size() / static_cast<std::size_t>(dimension));
    rankByDistance(instance.male, men, women, dimension, stop);
    rankByDistance(instance.female, women, men, dimension, stop);
    return instance;
}

Instance drawModelInstance(int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop)
{
    DrawSource source(seed);
    if (model.kind == ModelKind::Euclidean) {
        const int dimension = static_cast<int>(model.parameter);
        std::vector<double> men = points(n, dimension, source);
        std::vector<double> women = points(n, dimension, source);
        return euclideanInstance(men, women, dimension, stop);
    }
    Instance instance;
    instance.n = n;
    for (RankMatrix* side : {&instance.male, &instance.female}) {
        const std::vector<int> common = source.order(n);
        side->reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        for (int person = 1; person <= n && !stop.requested(); ++person) {
            if (model.kind == ModelKind::Mallows)
                appendRanks(*side, mallowsOrder(common, model.parameter, source));
            else if (model.kind == ModelKind::MasterList)
                appendRanks(*side, masterListOrder(common, model.parameter, source));
            else
                appendRanks(*side, source.order(n));
        }
    }
    return instance;
}

void drawInstance(PreferenceTables& tables, int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop)
{
    if (model.kind == ModelKind::Uniform) {
        auto generator = RandomGenerator::reproducible(seed);
        generateRandomInstance(tables, n, generator, stop);
        return;
    }
    const Instance instance = drawModelInstance(n, model, seed, stop);
    if (!stop.requested())
        applyInstance(tables, instance, stop);
}

Instance drawnInstance(int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop)
{
    if (model.kind != ModelKind::Uniform)
        return drawModelInstance(n, model, seed, stop);
    // The uniform model is the program's own draw (the same ranks as into its tables).
    auto generator = RandomGenerator::reproducible(seed);
    Instance instance = randomInstance(n, generator, stop);
    if (stop.requested())
        return {};
    return instance;
}

} // namespace stablematch
