#include <gtest/gtest.h>

#include <climits>

#include "CMaskDataStorage.h"

namespace
{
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
    const Row rows[] = {
        {Request(320, 4, 2, 1, 2, 1, 1), 80, 320, 80},
        {Request(320, 3, 1, 2, 1, 1, 2), 212, 636, 424}, // 320 / 3 = 106 lines per pass, two sub-passes
        {Request(5, 5, 3, 1, 1, 2, 1), 1, 5, 1},         // nozzleCount equal to P is the smallest mask
        {Request(1000, 1, 4, 4, 1, 1, 3), 4000, 4000, 12000},
    };
    for (const Row& row : rows)
    {
        const auto mask = CMaskData_Base::Create(row.param);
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
    }
}

TEST(MaskData, RefusedRequests)
{
    const SMaskParam good = Request(320, 4, 2, 1, 1, 1, 1);
    ASSERT_TRUE(CMaskData_Base::Create(good));
    struct Row
    {
        const char* what;
        void (*spoil)(SMaskParam&);
    };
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
    };
    for (const Row& row : rows)
    {
        SMaskParam p = good;
        row.spoil(p);
        EXPECT_FALSE(CMaskData_Base::Create(p)) << row.what;
    }
}

TEST(MaskData, ExplicitValuesAreTakenUnchecked)
{
    for (int m : {0, 3, 5})
    {
        CMaskData_Base::SValues v;
        v.xResPass = m;
        v.xPassDivisor = m;
        v.bandStep = 0;
        const CMaskData_Base mask(v);
        EXPECT_EQ(mask.XResPass(), m);
        EXPECT_EQ(mask.XPassDivisor(), m);
        EXPECT_EQ(mask.BandStep(), 0);
        EXPECT_EQ(mask.SplitRes_Y(), 1);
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
    ASSERT_TRUE(storage.MaskData_Apply(colour, applied));
    EXPECT_NE(applied, current);
    CMaskData_Base* again = nullptr;
    ASSERT_TRUE(storage.MaskData_Apply(colour, again));
    EXPECT_EQ(again, applied);
    CMaskData_Base* untouched = applied;
    EXPECT_FALSE(storage.MaskData_Apply(bad, untouched));
    EXPECT_EQ(untouched, applied);

    // Masks handed out earlier stay valid after the current one moves on.
    ASSERT_TRUE(storage.MaskData_Current_Init(Request(600, 2, 1, 1, 2, 1, 1)));
    EXPECT_NE(storage.MaskData_Current_Get(), current);
    EXPECT_EQ(current->WindowHeight(), 320);
    EXPECT_EQ(applied->WindowHeight(), 320);

    CMaskData_Base::SValues v;
    v.splitRes_X = 0;
    storage.MaskData_Current_Set(std::make_unique<CMaskData_Base>(v));
    EXPECT_EQ(storage.MaskData_Current_Get()->SplitRes_X(), 0);
}
