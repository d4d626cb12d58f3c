/*
 * Checks how a mask's geometry, pass offsets and bit rows follow from a request, which requests
 * are refused, and how the storage keeps its masks. A mask comes about in two ways:
 * CMaskData_Base::Create derives the values from an SMaskParam and gives an empty result on
 * refusal, while the constructor from SValues takes the values as given. Rows are read through
 * MaskData_pre_PositionIndex, whose argument is both input and output, so successive calls on one
 * index depend on their order. The last test follows the pointers handed out by the storage
 * through refusals and a change of the current mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "CMaskDataStorage.h"

namespace
{
// Fields not set here, such as colorIndex and density, keep what SMaskParam's own initialisation
// gives them.
SMaskParam Request(int nozzles, int passNum, int m, int n, int bits, int splitX, int splitY)
{
    SMaskParam p;
    p.nozzleCount = nozzles;
    p.passNum = passNum;
    p.xResPass = m;
    p.yResPass = n;
    p.bitsPerPixel = bits;
    p.splitRes = {splitX, splitY};
    return p;
}
} // namespace

TEST(MaskData, DerivedValuesFollowTheRequest)
{
    struct Row
    {
        SMaskParam param;
        int bandHeight, windowHeight, bandStep;
    };
    // The band height is nozzleCount / passNum, rounded down, times yResPass; the window is
    // passNum bands high; the band step is the band height times the vertical split. In the second
    // row 320 / 3 gives 106, times 2 is 212, so the window is 3 * 212 = 636 and the step 2 * 212 =
    // 424.
    const Row rows[] = {
        {Request(320, 4, 2, 1, 2, 1, 1), 80, 320, 80},
        {Request(320, 3, 1, 2, 1, 1, 2), 212, 636, 424}, // 320 / 3 = 106 lines per pass, two sub-passes
        {Request(5, 5, 3, 1, 1, 2, 1), 1, 5, 1},         // nozzleCount equal to P is the smallest mask
        {Request(1000, 1, 4, 4, 1, 1, 3), 4000, 4000, 12000},
    };
    for (const Row& row : rows)
    {
        const auto mask = CMaskData_Base::Create(row.param);
        // A refusal has to end the test here, because the checks below dereference the mask.
        ASSERT_TRUE(mask) << row.param.nozzleCount << "/" << row.param.passNum;
        EXPECT_EQ(mask->XResPass(), row.param.xResPass);
        EXPECT_EQ(mask->XPassDivisor(), row.param.xResPass);
        EXPECT_EQ(mask->YResPass(), row.param.yResPass);
        EXPECT_EQ(mask->PassNum(), row.param.passNum);
        EXPECT_EQ(mask->MaskBitsPerPixel(), row.param.bitsPerPixel);
        EXPECT_EQ(mask->SplitRes_X(), row.param.splitRes.splitRes_X);
        EXPECT_EQ(mask->SplitRes_Y(), row.param.splitRes.splitRes_Y);
        EXPECT_EQ(mask->BandHeight(), row.bandHeight);
        EXPECT_EQ(mask->WindowHeight(), row.windowHeight);
        EXPECT_EQ(mask->BandStep(), row.bandStep);
        EXPECT_EQ(mask->StepDivisor_1(), 1);
        EXPECT_EQ(mask->StepDivisor_2(), 1);
        EXPECT_EQ(mask->LastBandOffset(), 0);
    }
}

TEST(MaskData, RefusedRequests)
{
    // The rows below spoil copies of this request, so it must be accepted itself; otherwise a
    // refusal would not show that the spoiled field caused it.
    const SMaskParam good = Request(320, 4, 2, 1, 1, 1, 1);
    ASSERT_TRUE(CMaskData_Base::Create(good));
    struct Row
    {
        const char* what;
        void (*spoil)(SMaskParam&);
    };
    // Three nozzles for four passes would leave 0 lines per pass. The last three rows concern
    // size: INT_MAX lines times 2 overflow the window height, 2^20 lines times a split of 2^12
    // make a band step of 2^32, and 2^28 lines of 4 * 1 * 2 = 8 bytes need 2^31 bytes of rows
    // although the height itself still fits an int.
    const Row rows[] = {
        {"M 0", [](SMaskParam& p) { p.xResPass = 0; }},
        {"N -1", [](SMaskParam& p) { p.yResPass = -1; }},
        {"P 0", [](SMaskParam& p) { p.passNum = 0; }},
        {"split X 0", [](SMaskParam& p) { p.splitRes.splitRes_X = 0; }},
        {"split Y 0", [](SMaskParam& p) { p.splitRes.splitRes_Y = 0; }},
        {"bits 0", [](SMaskParam& p) { p.bitsPerPixel = 0; }},
        {"bits 4", [](SMaskParam& p) { p.bitsPerPixel = 4; }},
        {"nozzles below P", [](SMaskParam& p) { p.nozzleCount = 3; }},
        {"negative nozzles", [](SMaskParam& p) { p.nozzleCount = -8; }},
        {"window height past int", [](SMaskParam& p) { p.nozzleCount = INT_MAX, p.passNum = 1, p.yResPass = 2; }},
        {"band step past int", [](SMaskParam& p) { p.nozzleCount = 1 << 20, p.passNum = 1, p.splitRes.splitRes_Y = 1 << 12; }},
        {"mask rows past the cap", [](SMaskParam& p) { p.nozzleCount = 1 << 28, p.passNum = 1, p.bitsPerPixel = 2; }},
    };
    for (const Row& row : rows)
    {
        SMaskParam p = good;
        row.spoil(p);
        EXPECT_FALSE(CMaskData_Base::Create(p)) << row.what;
    }
}

TEST(MaskData, PassOffsetsStayWithinTheBaseOnMultiplesOfN)
{
    struct Row
    {
        SMaskParam param;
        int base;
    };
    // The base is the window height less one band, plus the last X offset (M - 1) * N and the last
    // Y offset (N - 1) * N. For 40 nozzles, P 4, M 3 and N 2 the band is 10 * 2 = 20 and the
    // window 80, so the base is 80 - 20 + 4 + 2 = 66.
    const Row rows[] = {
        {Request(8, 2, 1, 1, 1, 1, 1), 4},       // M = N = 1: only the window's own height
        {Request(40, 4, 3, 2, 1, 1, 1), 60 + 4 + 2}, // BH 20, WH 80
        {Request(64, 2, 4, 4, 2, 1, 1), 128 + 12 + 12},
    };
    for (const Row& row : rows)
    {
        const auto mask = CMaskData_Base::Create(row.param);
        ASSERT_TRUE(mask);
        const int n = row.param.yResPass;
        EXPECT_EQ(mask->PassOffset_Base(), row.base);
        ASSERT_EQ(int(mask->PassOffset_X().size()), row.param.xResPass);
        ASSERT_EQ(int(mask->PassOffset_Y().size()), n);
        for (int k = 0; k < row.param.xResPass; ++k)
            EXPECT_EQ(mask->PassOffset_X()[k], k * n);
        for (int r = 0; r < n; ++r)
            EXPECT_EQ(mask->PassOffset_Y()[r], r * n);
        // The split lays each line at Base - X offset - Y offset: never above the buffer's top.
        EXPECT_GE(mask->PassOffset_Base() - mask->PassOffset_X().back() - mask->PassOffset_Y().back(), 0);
        EXPECT_EQ(mask->BandHeight() % n, 0);
    }
}

// Window w starts at image line w * BandHeight, so image line L meets row L - w * BandHeight of every
// window that covers it: those P rows together must set each pixel's bits exactly once.
TEST(MaskData, RowsOfTheWindowsMeetingALineShareItsPixelsOnce)
{
    for (int p = 1; p <= 4; ++p)
        for (int n : {1, 2})
            for (int bits : {1, 2})
            {
                // 3 * p nozzles give 3 lines per pass, so the band is 3 * n rows, small enough to
                // check bit by bit.
                const auto mask = CMaskData_Base::Create(Request(3 * p, p, 2, n, bits, 1, 1));
                ASSERT_TRUE(mask);
                const int bh = mask->BandHeight(), wh = mask->WindowHeight(), bpl = mask->MaskBytesPerLine();
                ASSERT_EQ(bpl, 4 * p * bits);
                ASSERT_EQ(wh, p * bh);
                int position = -1;
                const uint8_t* rows = mask->MaskData_pre_PositionIndex(position);
                ASSERT_NE(rows, nullptr);
                EXPECT_EQ(position, 0);
                for (int line = wh; line < 2 * wh + bh; ++line)
                {
                    std::vector<int> hits(size_t(bpl) * 8, 0);
                    int windows = 0;
                    for (int w = 0; w * bh <= line; ++w)
                    {
                        const int i = line - w * bh;
                        if (i >= wh)
                            continue;
                        ++windows;
                        // Bit 0 is the top bit of byte 0, hence the shift by 7 - bit % 8. Hits are
                        // counted rather than OR-ed so that a bit set in two windows shows up as
                        // well as one set in none.
                        for (int bit = 0; bit < bpl * 8; ++bit)
                            hits[size_t(bit)] += (rows[size_t(i) * bpl + bit / 8] >> (7 - bit % 8)) & 1;
                    }
                    EXPECT_EQ(windows, p);
                    for (int bit = 0; bit < bpl * 8; ++bit)
                        ASSERT_EQ(hits[size_t(bit)], 1) << "P " << p << " N " << n << " bits " << bits << " line "
                                                        << line << " bit " << bit;
                }
                // Every position is the same pattern; the index cycles 0 ... P - 1.
                for (int step = 1; step <= p; ++step)
                {
                    // The call moves the index on before it gives the rows: with P 3 it goes from
                    // 0 to 1, 2 and back to 0. The first pointer must stay readable through these
                    // calls, as it is compared each time.
                    const uint8_t* next = mask->MaskData_pre_PositionIndex(position);
                    EXPECT_EQ(position, step % p);
                    ASSERT_NE(next, nullptr);
                    EXPECT_TRUE(std::equal(next, next + size_t(wh) * bpl, rows));
                }
            }
}

TEST(MaskData, ExplicitRowsPerPosition)
{
    CMaskData_Base::SValues v;
    v.windowHeight = 2;
    v.maskBytesPerLine = 4;
    v.passOffset_Base = 9;
    v.passOffset_X = {0, 30}; // outside the base: explicit values are not checked
    // A full position takes windowHeight * maskBytesPerLine = 2 * 4 = 8 bytes, so the third one is
    // a byte short.
    v.positionRows = {std::vector<uint8_t>(8, 0x11), std::vector<uint8_t>(8, 0x22), std::vector<uint8_t>(7, 0x33)};
    const CMaskData_Base mask(v);
    EXPECT_EQ(mask.PassOffset_X()[1], 30);
    int position = 5; // outside the positions: starts again at the first
    const uint8_t* rows = mask.MaskData_pre_PositionIndex(position);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(rows[7], 0x11);
    rows = mask.MaskData_pre_PositionIndex(position);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows[0], 0x22);
    // Rows shorter than a window are refused rather than read past their end.
    EXPECT_EQ(mask.MaskData_pre_PositionIndex(position), nullptr);
    // The refused position still counts as visited: the index stands at 2, so the next call wraps
    // to the first position instead of meeting the short rows again.
    EXPECT_EQ(position, 2);
    EXPECT_EQ(mask.MaskData_pre_PositionIndex(position)[0], 0x11);

    const CMaskData_Base none{CMaskData_Base::SValues{}};
    position = -1;
    EXPECT_EQ(none.MaskData_pre_PositionIndex(position), nullptr);
}

TEST(MaskData, ExplicitValuesAreTakenUnchecked)
{
    // The getters return such values as set, a zero divisor included, so code that divides by them
    // cannot take Create's 1 for granted.
    for (int m : {0, 3, 5})
    {
        CMaskData_Base::SValues v;
        v.xResPass = m;
        v.xPassDivisor = m;
        v.bandStep = 0;
        v.stepDivisor_1 = m;
        v.stepDivisor_2 = m + 1;
        v.lastBandOffset = -m;
        const CMaskData_Base mask(v);
        EXPECT_EQ(mask.XResPass(), m);
        EXPECT_EQ(mask.XPassDivisor(), m);
        EXPECT_EQ(mask.BandStep(), 0);
        EXPECT_EQ(mask.SplitRes_Y(), 1);
        EXPECT_EQ(mask.StepDivisor_1(), m);
        EXPECT_EQ(mask.StepDivisor_2(), m + 1);
        EXPECT_EQ(mask.LastBandOffset(), -m);
    }
}

TEST(MaskDataStorage, CurrentMaskAndApply)
{
    CMaskDataStorage storage;
    EXPECT_EQ(storage.MaskData_Current_Get(), nullptr);

    SMaskParam bad = Request(320, 4, 2, 1, 1, 1, 1);
    bad.bitsPerPixel = 3;
    EXPECT_FALSE(storage.MaskData_Current_Init(bad));
    EXPECT_EQ(storage.MaskData_Current_Get(), nullptr);

    const SMaskParam first = Request(320, 4, 2, 1, 1, 1, 1);
    ASSERT_TRUE(storage.MaskData_Current_Init(first));
    CMaskData_Base* current = storage.MaskData_Current_Get();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->WindowHeight(), 320);

    // A refused request keeps the earlier current mask.
    EXPECT_FALSE(storage.MaskData_Current_Init(bad));
    EXPECT_EQ(storage.MaskData_Current_Get(), current);

    // A colour's copy with its own density is a mask of its own; an equal copy gets the same one.
    SMaskParam colour = first;
    colour.colorIndex = 2;
    colour.density = 80;
    CMaskData_Base* applied = nullptr;
    // Colour and density take part in the lookup although the window height does not depend on
    // them, so the same geometry can exist as several masks.
    ASSERT_TRUE(storage.MaskData_Apply(colour, applied));
    EXPECT_NE(applied, current);
    CMaskData_Base* again = nullptr;
    ASSERT_TRUE(storage.MaskData_Apply(colour, again));
    EXPECT_EQ(again, applied);
    CMaskData_Base* untouched = applied;
    // On refusal the output argument keeps the caller's value; success is told by the return
    // value, not by the pointer.
    EXPECT_FALSE(storage.MaskData_Apply(bad, untouched));
    EXPECT_EQ(untouched, applied);

    // Masks handed out earlier stay valid after the current one moves on.
    ASSERT_TRUE(storage.MaskData_Current_Init(Request(600, 2, 1, 1, 2, 1, 1)));
    EXPECT_NE(storage.MaskData_Current_Get(), current);
    EXPECT_EQ(current->WindowHeight(), 320);
    EXPECT_EQ(applied->WindowHeight(), 320);

    CMaskData_Base::SValues v;
    v.splitRes_X = 0;
    // Ownership passes to the storage here, and the mask need not meet Create's rules: a split of
    // 0 is kept.
    storage.MaskData_Current_Set(std::make_unique<CMaskData_Base>(v));
    EXPECT_EQ(storage.MaskData_Current_Get()->SplitRes_X(), 0);
}
