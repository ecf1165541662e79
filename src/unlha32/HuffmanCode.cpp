// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HuffmanCode.h"

#include <algorithm>
#include <array>
#include <vector>

namespace unlha::huffman {

void BuildLengths(const uint32_t* frequencies, int count, int maxLength, uint8_t* lengths)
{
    struct Leaf {
        uint32_t weight;
        int symbol;
    };
    std::vector<Leaf> leaves;
    for (int s = 0; s < count; ++s) {
        lengths[s] = 0;
        if (frequencies[s] != 0)
            leaves.push_back({frequencies[s], s});
    }
    std::sort(leaves.begin(), leaves.end(), [](const Leaf& a, const Leaf& b) {
        return a.weight != b.weight ? a.weight < b.weight : a.symbol < b.symbol;
    });
    const int m = static_cast<int>(leaves.size());

    // Two queues: the sorted leaves, and the inner nodes, which come out in order of
    // weight by construction. Nodes 0..m-1 are leaves, m.. inner nodes.
    std::vector<uint64_t> weight(2 * m);
    std::vector<int> parent(2 * m, -1);
    for (int i = 0; i < m; ++i)
        weight[i] = leaves[i].weight;
    int nextLeaf = 0;
    int nextInner = m;
    int inner = m;
    auto takeSmallest = [&]() {
        if (nextLeaf < m && (nextInner == inner || weight[nextLeaf] <= weight[nextInner]))
            return nextLeaf++;
        return nextInner++;
    };
    for (; inner < 2 * m - 1; ++inner) {
        const int a = takeSmallest();
        const int b = takeSmallest();
        weight[inner] = weight[a] + weight[b];
        parent[a] = parent[b] = inner;
    }

    // Depths, counted per length; anything deeper than the limit is counted at it for now.
    std::vector<int> depth(2 * m, 0);
    std::array<int, 64> perLength{};
    for (int node = 2 * m - 3; node >= 0; --node) {
        depth[node] = depth[parent[node]] + 1;
        if (node < m)
            ++perLength[std::min(depth[node], maxLength)];
    }

    // Those moved up to the limit over-subscribe the code: take a leaf off the limit and
    // split a shallower leaf into two, one step per unit of excess (the adjustment the
    // classic LHA encoder makes).
    uint64_t total = 0;
    for (int len = 1; len <= maxLength; ++len)
        total += static_cast<uint64_t>(perLength[len]) << (maxLength - len);
    const uint64_t full = uint64_t{1} << maxLength;
    while (total > full) {
        --perLength[maxLength];
        for (int len = maxLength - 1; len > 0; --len) {
            if (perLength[len] != 0) {
                --perLength[len];
                perLength[len + 1] += 2;
                break;
            }
        }
        --total;
    }

    // The most frequent symbols take the shortest lengths.
    int leaf = m - 1;
    for (int len = 1; len <= maxLength; ++len)
        for (int k = 0; k < perLength[len]; ++k)
            lengths[leaves[leaf--].symbol] = static_cast<uint8_t>(len);
}

void BuildCodes(const uint8_t* lengths, int count, uint16_t* codes)
{
    std::array<uint32_t, 18> start{};
    std::array<uint32_t, 17> perLength{};
    for (int s = 0; s < count; ++s)
        ++perLength[lengths[s]];
    perLength[0] = 0;
    for (int len = 1; len <= 16; ++len)
        start[len + 1] = (start[len] + perLength[len]) << 1;
    for (int s = 0; s < count; ++s)
        codes[s] = lengths[s] != 0 ? static_cast<uint16_t>(start[lengths[s]]++) : 0;
}

} // namespace unlha::huffman
