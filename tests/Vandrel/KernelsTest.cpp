// The board kernels against byte-by-byte references on random data of awkward sizes, with and
// without AVX2.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BoardKernels.h"
#include "MapKernels.h"

namespace
{
std::vector<uint8_t> Random_Bytes(int64_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (auto& b : v)
        b = static_cast<uint8_t>(random());
    return v;
}

// Runs a body once with AVX2 allowed and once without, restoring the default.
template <class F> void BothForms(F body)
{
    for (bool avx2 : {true, false})
    {
        SCOPED_TRACE(avx2 ? "avx2 allowed" : "scalar");
        BoardKernels::Avx2_Allow(avx2);
        body();
    }
    BoardKernels::Avx2_Allow(true);
}

// The merge of unit bands uses the map library's byte OR.
TEST(BoardKernels, MergeOrsEveryByteAndNothingBeyond)
{
    for (bool avx2 : {true, false})
    {
        SCOPED_TRACE(avx2 ? "avx2 allowed" : "scalar");
        MapKernels::Avx2_Allow(avx2);
        for (int64_t n : {0, 1, 7, 8, 9, 31, 32, 33, 127, 128, 129, 1000, 4099})
            for (int64_t offset : {0, 1, 5})
            {
                SCOPED_TRACE("bytes " + std::to_string(n) + " offset " + std::to_string(offset));
                auto dst = Random_Bytes(n + 16, static_cast<unsigned>(n));
                const auto src = Random_Bytes(n + 16, static_cast<unsigned>(n + 1));
                auto expected = dst;
                for (int64_t i = 0; i < n; ++i)
                    expected[offset + i] |= src[1 + i];
                MapKernels::Bytes_Or(src.data() + 1, dst.data() + offset, n);
                EXPECT_EQ(dst, expected);
            }
    }
    MapKernels::Avx2_Allow(true);
}

// Byte by byte: each lane in its order, pair by pair.
void Reference_Interleave(std::vector<uint8_t>& frames, int64_t slots,
                          const std::vector<BoardKernels::SSlotLane>& lanes)
{
    for (const auto& lane : lanes)
        for (int64_t i = 0; i < lane.PairCount; ++i)
            for (int k = 0; k < 2; ++k)
            {
                uint8_t& out = frames[static_cast<size_t>((lane.FirstFrame + i) * 2 * slots + 2 * lane.Slot + k)];
                const uint8_t in = lane.Source[2 * i + k];
                out = lane.Or ? static_cast<uint8_t>(out | in) : in;
            }
}

TEST(BoardKernels, InterleaveEqualsThePairByPairPlacementInLaneOrder)
{
    struct SLaneDef
    {
        int64_t slot, firstFrame, pairs;
        bool orInto;
    };
    struct SRow
    {
        const char* name;
        int64_t slots, frames;
        std::vector<SLaneDef> lanes;
    };
    std::vector<SRow> rows = {
        {"eight slots all copied", 8, 1000, {}},
        {"eight slots, one left out, one ORed", 8, 517, {}},
        {"two bands on one slot: copy then OR, then a later copy",
         8,
         333,
         {{2, 0, 333, false}, {2, 0, 333, true}, {5, 0, 333, false}, {5, 0, 333, true}, {5, 3, 300, false}}},
        {"runs ending at the last frame (from the end) and odd starts",
         8,
         401,
         {{0, 1, 400, false}, {1, 17, 384, false}, {6, 0, 5, true}, {7, 399, 2, false}}},
        {"three slots", 3, 257, {{0, 0, 257, false}, {2, 10, 200, true}, {1, 0, 100, false}}},
        {"sixteen slots", 16, 130, {{15, 0, 130, false}, {0, 1, 129, true}, {8, 0, 130, false}}},
        {"one slot", 1, 77, {{0, 0, 77, false}, {0, 70, 7, true}}},
    };
    for (int64_t s = 0; s < 8; ++s)
        rows[0].lanes.push_back({s, 0, 1000, false});
    for (int64_t s = 0; s < 8; ++s)
        if (s != 4)
            rows[1].lanes.push_back({s, 0, 517, s == 6});
    BothForms([&] {
        for (const SRow& row : rows)
        {
            SCOPED_TRACE(row.name);
            std::vector<std::vector<uint8_t>> sources;
            std::vector<BoardKernels::SSlotLane> lanes;
            for (const SLaneDef& def : row.lanes)
            {
                sources.push_back(Random_Bytes(2 * def.pairs + 1, static_cast<unsigned>(sources.size() * 31 + 1)));
                lanes.push_back({sources.back().data() + 1, def.slot, def.firstFrame, def.pairs, def.orInto});
            }
            auto frames = Random_Bytes(2 * row.slots * row.frames + 8, 99);
            auto expected = frames;
            Reference_Interleave(expected, row.slots, lanes);
            BoardKernels::Frames_Interleave(frames.data(), row.slots, row.frames, lanes.data(),
                                            static_cast<int64_t>(lanes.size()));
            EXPECT_EQ(frames, expected);
            // Read back, a slot copied last gives its source again.
            const auto& last = lanes.back();
            if (!last.Or)
            {
                std::vector<uint8_t> back(static_cast<size_t>(2 * last.PairCount));
                BoardKernels::Frames_Deinterleave(frames.data(), row.slots, last.Slot, last.FirstFrame, last.PairCount,
                                                  back.data());
                EXPECT_EQ(0, std::memcmp(back.data(), last.Source, back.size()));
            }
        }
    });
}
} // namespace
