#include "analysis/minimum_closure.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace stablematch {

namespace {

// Dinic's maximum flow on a small graph with 64-bit capacities.
class FlowNetwork {
public:
    explicit FlowNetwork(std::size_t nodes) : m_edges(nodes), m_level(nodes), m_next(nodes) {}

    void addEdge(std::size_t from, std::size_t to, std::int64_t capacity)
    {
        m_edges[from].push_back({to, m_edges[to].size(), capacity});
        m_edges[to].push_back({from, m_edges[from].size() - 1, 0});
    }

    void maximiseFlow(std::size_t source, std::size_t sink, StopToken stop)
    {
        while (!stop.requested() && levelGraph(source, sink)) {
            std::fill(m_next.begin(), m_next.end(), 0);
            while (!stop.requested() && push(source, sink, Infinite) > 0) {
            }
        }
    }

    // After maximiseFlow: the nodes the source still reaches, the source side of a minimum cut.
    [[nodiscard]] std::vector<bool> reachable(std::size_t source)
    {
        levelGraph(source, source);
        std::vector<bool> seen(m_level.size());
        for (std::size_t node = 0; node < seen.size(); ++node)
            seen[node] = m_level[node] >= 0;
        return seen;
    }

    static constexpr std::int64_t Infinite = std::numeric_limits<std::int64_t>::max() / 4;

private:
    struct Edge {
        std::size_t to;
        std::size_t reverse;
        std::int64_t capacity;
    };

    bool levelGraph(std::size_t source, std::size_t sink)
    {
        std::fill(m_level.begin(), m_level.end(), -1);
        std::queue<std::size_t> queue;
        m_level[source] = 0;
        queue.push(source);
        while (!queue.empty()) {
            const std::size_t node = queue.front();
            queue.pop();
            for (const Edge& edge : m_edges[node]) {
                if (edge.capacity > 0 && m_level[edge.to] < 0) {
                    m_level[edge.to] = m_level[node] + 1;
                    queue.push(edge.to);
                }
            }
        }
        return m_level[sink] >= 0 && sink != source;
    }

    std::int64_t push(std::size_t node, std::size_t sink, std::int64_t limit)
    {
        if (node == sink)
            return limit;
        for (std::size_t& i = m_next[node]; i < m_edges[node].size(); ++i) {
            Edge& edge = m_edges[node][i];
            if (edge.capacity <= 0 || m_level[edge.to] != m_level[node] + 1)
                continue;
            const std::int64_t pushed = push(edge.to, sink, std::min(limit, edge.capacity));
            if (pushed > 0) {
                edge.capacity -= pushed;
                m_edges[edge.to][edge.reverse].capacity += pushed;
                return pushed;
            }
        }
        return 0;
    }

    std::vector<std::vector<Edge>> m_edges;
    std::vector<int> m_level;
    std::vector<std::size_t> m_next;
};

} // namespace

// Choosing item i gains -weight[i]; an item chosen forces its predecessors, so each of
// those edges gets an infinite capacity and a cut never separates them wrongly. The source
// side of a minimum cut is then a closed set of the largest gain.
std::vector<bool> minimumWeightClosure(const std::vector<std::int64_t>& weight, const std::vector<std::vector<int>>& predecessors,
                                       StopToken stop)
{
    const std::size_t items = weight.size();
    const std::size_t source = items;
    const std::size_t sink = items + 1;
    FlowNetwork network(items + 2);
    for (std::size_t i = 0; i < items; ++i) {
        if (weight[i] < 0)
            network.addEdge(source, i, -weight[i]);
        else if (weight[i] > 0)
            network.addEdge(i, sink, weight[i]);
        for (const int before : predecessors[i])
            network.addEdge(i, static_cast<std::size_t>(before), FlowNetwork::Infinite);
    }
    network.maximiseFlow(source, sink, stop);
    std::vector<bool> chosen = network.reachable(source);
    chosen.resize(items);
    return chosen;
}

} // namespace stablematch
