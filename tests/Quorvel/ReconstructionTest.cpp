// Whole splits on masks made from requests: every set bit of every Y-pass band, traced back through
// the pass rules written out here, lands on a set input bit, and every input bit is reached once.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>

#include "CPrintParamGlobal.h"
#include "CSerialize_DPDetail.h"
#include "ColorPassSplit.h"
#include "GC_Helper.h"
#include "PassKernels.h"
#include "QuorvelTestSupport.h"
#include "SMaskParam.h"
#include "Tessaline.h"

using namespace quorveltest;

namespace
{
struct SCase
{
    int m, n, p, bits, widthBytes, bands;
    std::vector<std::vector<int>> table; // empty: identity
};

class ReconstructionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(quorveltest::StageParams_Begin(6));
    }
    void TearDown() override
    {
        PassKernels::Avx2_Allow(true);
        quorveltest::StageParams_End();
    }
};

// One case through a ColorPassSplit fed by a producer thread; the Y-pass bands collected.
void Case_Check(const SCase& c, std::mt19937& random)
{
    SCOPED_TRACE("M " + std::to_string(c.m) + " N " + std::to_string(c.n) + " P " + std::to_string(c.p) + " bits " +
                 std::to_string(c.bits) + " bytes " + std::to_string(c.widthBytes));
    SMaskParam request;
    request.nozzleCount = 8 * c.p;
    request.passNum = c.p;
    request.xResPass = c.m;
    request.yResPass = c.n;
    request.bitsPerPixel = c.bits;
    request.splitRes.splitRes_Y = 2;
    std::unique_ptr<CMaskData_Base> mask = CMaskData_Base::Create(request);
    ASSERT_TRUE(mask);
    const int n = c.n, m = c.m, bandHeight = mask->BandHeight(), base = mask->PassOffset_Base();
    std::vector<std::vector<int>> table = c.table;
    if (table.empty())
        ASSERT_TRUE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(m, n, table));
    else
    {
        // First entry wins: the stored defaults stay behind it for the other cases.
        std::vector<SPassMiniStepEntry> list = GC_Helper::DPDetail().PassMiniStep_list();
        list.insert(list.begin(), SPassMiniStepEntry{m, n, table});
        ASSERT_TRUE(GC_Helper::DPDetail().PassMiniStep_list_Set(list, false));
    }

    // Input: random bits in every byte (line padding stays clear: whole bytes of pixels).
    const int width = c.widthBytes * 8 / c.bits;
    const int lines = c.bands * bandHeight;
    std::vector<std::vector<uint8_t>> image(static_cast<size_t>(lines));
    for (auto& line : image)
    {
        line.resize(static_cast<size_t>(c.widthBytes));
        for (auto& byte : line)
            byte = static_cast<uint8_t>(random() & random()); // some zero bytes, some full ones
    }

    // Input pool of one band, as the stage before the split has; a producer thread fills it.
    auto input = Pool_Filled({}, 1, false, 1);
    ColorPassSplit split;
    ASSERT_TRUE(split.Create({mask.get(), input.get(), 1 << 30, 0, 0}));
    std::thread producer([&] {
        for (int b = 0; b < c.bands; ++b)
        {
            CBandData* band = nullptr;
            while (!input->empty_pop(band, 100))
                ;
            band->Create(width, bandHeight, c.bits, 2);
            for (int i = 0; i < bandHeight; ++i)
                std::memcpy(band->m_buffer + static_cast<int64_t>(i) * band->BytesPerLine(),
                            image[static_cast<size_t>(b * bandHeight + i)].data(), static_cast<size_t>(c.widthBytes));
            while (!input->full_push(band, 100))
                ;
        }
        input->complete_flag_set();
    });
    std::vector<std::unique_ptr<CBandData>> out;
    CBandDataQueueBuffer& output = *split.OutputProcessor_Get();
    const int64_t deadline = CTiberonClock::Now_ms() + 120000;
    while (CTiberonClock::Now_ms() < deadline)
    {
        CBandData* band = nullptr;
        if (output.full_pop(band, 50))
        {
            auto copy = std::make_unique<CBandData>();
            copy->clone_from(*band);
            out.push_back(std::move(copy));
            output.empty_push(band, 100);
        }
        else if (output.complete_flag_get() && !output.full_wait_pop(0))
            break;
    }
    producer.join();
    ASSERT_TRUE(output.complete_flag_get());
    EXPECT_TRUE(split.WaitExit(5000));

    // Trace back. Layout row G of input line I (group start g = I - y, y = I mod N) in X pass k:
    // G = g + h + offset, h = inverse[k][y], offset = Base - PassOffset_X[k] - PassOffset_Y[M == 3 ? y : h].
    // So from G and k: for each h, y = table[k][h], g = G - h - offset; g must be a group start.
    std::vector<std::vector<uint8_t>> reached(image.size(), std::vector<uint8_t>(static_cast<size_t>(c.widthBytes) * 8, 0));
    int64_t setBits = 0;
    const int emptyTerm = 6 / mask->SplitRes_Y();
    for (const auto& band : out)
    {
        const int index = band->Index();
        const int r = band->Property_1().yPassIndex;
        ASSERT_EQ(r, index % n);
        const int window = index / n;
        ASSERT_EQ(band->YOffset(), window * bandHeight + mask->PassOffset_Y()[static_cast<size_t>(r)] + emptyTerm +
                                       mask->WindowHeight() - base);
        for (int l = 0; l < band->Height(); ++l)
        {
            const int windowLine = l * n + r;
            const int64_t layoutRow = static_cast<int64_t>(window) * bandHeight + windowLine;
            const uint8_t* bytes = band->m_buffer + static_cast<int64_t>(l) * band->BytesPerLine();
            for (int bit = 0; bit < c.widthBytes * 8; ++bit)
            {
                if (!((bytes[bit / 8] >> (7 - bit % 8)) & 1))
                    continue;
                ++setBits;
                const int pixel = bit / c.bits;
                // The mask row lets pixel x through only for its window of the P that meet this row.
                ASSERT_EQ(pixel % c.p, (windowLine / bandHeight) % c.p) << "bit " << bit;
                const int k = pixel % m;
                int64_t found = -1;
                for (int h = 0; h < n; ++h)
                {
                    const int y = table[static_cast<size_t>(k)][static_cast<size_t>(h)];
                    const int phase = m == 3 ? y : h;
                    const int64_t offset = base - mask->PassOffset_X()[static_cast<size_t>(k)] -
                                           mask->PassOffset_Y()[static_cast<size_t>(phase)];
                    const int64_t g = layoutRow - h - offset;
                    if (g >= 0 && g % n == 0 && g < lines)
                    {
                        ASSERT_EQ(found, -1) << "two input lines for one row";
                        found = g + y;
                    }
                }
                ASSERT_GE(found, 0) << "a set bit that no input line explains, row " << layoutRow;
                const auto& line = image[static_cast<size_t>(found)];
                ASSERT_TRUE((line[static_cast<size_t>(bit / 8)] >> (7 - bit % 8)) & 1) << "bit " << bit;
                ++reached[static_cast<size_t>(found)][static_cast<size_t>(bit)];
            }
        }
    }
    int64_t inputBits = 0;
    for (size_t i = 0; i < image.size(); ++i)
        for (int bit = 0; bit < c.widthBytes * 8; ++bit)
        {
            const bool set = (image[i][static_cast<size_t>(bit / 8)] >> (7 - bit % 8)) & 1;
            inputBits += set;
            ASSERT_EQ(reached[i][static_cast<size_t>(bit)], set ? 1 : 0) << "line " << i << " bit " << bit;
        }
    EXPECT_EQ(setBits, inputBits);
}

TEST_F(ReconstructionTest, EveryInputBitIsReachedExactlyOnce)
{
    std::mt19937 random(11);
    std::vector<SCase> cases;
    for (int m = 1; m <= 4; ++m)
        for (int n : {1, 2, 4})
            for (int p = 1; p <= 4; ++p)
            {
                const int bits = 1 + (m + n + p) % 2;
                const int widthBytes = (m + p) % 2 ? 10 : 12; // lines of 4n + 2 and of 4n bytes
                cases.push_back({m, n, p, bits, widthBytes, 2 + p, {}});
            }
    // Other bit depths and mini-step permutations.
    cases.push_back({2, 2, 3, 1, 10, 5, {{1, 0}, {0, 1}}});
    cases.push_back({3, 4, 2, 2, 14, 4, {{3, 1, 0, 2}, {2, 3, 1, 0}, {0, 1, 2, 3}}});
    cases.push_back({4, 4, 4, 1, 18, 6, {{1, 2, 3, 0}, {3, 2, 1, 0}, {0, 2, 1, 3}, {2, 0, 3, 1}}});
    cases.push_back({1, 4, 3, 2, 6, 4, {{2, 0, 3, 1}}});
    for (bool avx2 : {true, false})
    {
        PassKernels::Avx2_Allow(avx2);
        for (const SCase& c : cases)
        {
            Case_Check(c, random);
            if (HasFatalFailure())
                return;
        }
    }
}
} // namespace
