#pragma once
// The X-pass split stages run on pools fed by the test, and a per-pixel reference of their pass bands
// written from the layout rules: the turn of the unit band, the order in which a pass takes its
// positions, and the margins in front of the data.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CMaskData_Base.h"
#include "StageBandSupport.h"
#include "XPass_Normal_ByPixel.h"
#include "XPass_Normal_ByUnit.h"

namespace xpasstest
{
using namespace stagetest;

enum class EVariant
{
    ByPixel,
    ByUnit,
};

inline std::unique_ptr<XPass_Normal> Stage_Make(EVariant variant)
{
    if (variant == EVariant::ByPixel)
        return std::make_unique<XPass_Normal_ByPixel>();
    return std::make_unique<XPass_Normal_ByUnit>();
}

inline CMaskData_Base::SValues Mask_Values(int passes)
{
    CMaskData_Base::SValues values;
    values.xResPass = passes;
    values.passOffset_X.assign(static_cast<size_t>(std::max(passes, 0)), 0);
    return values;
}

// One-way left to right, unit direction 1, Y direction 1, no margins, stripes or slots; a zero mini
// step for yPassIndex 0 ... 3 of every pass.
inline XPass_Base::SInParam Param_Default(const CMaskData_Base& mask, int bitsPerPixel)
{
    XPass_Base::SInParam param;
    param.maskData = &mask;
    param.bitsPerPixel = bitsPerPixel;
    param.xScanMode = EScanMode_X::Left2Right;
    param.xFirstScanDirection = EScanDirection_X::Left2Right;
    param.unitDir = 1;
    param.yDirection = 1;
    param.inkStripeParam.timeFlagEvery = -1;
    param.passMiniStep.assign(static_cast<size_t>(std::max(mask.XResPass(), 0)), std::vector<int>(4, 0));
    return param;
}

template <typename... T>
std::vector<std::unique_ptr<CBandData>> Bands(T... bands)
{
    std::vector<std::unique_ptr<CBandData>> list;
    (list.push_back(std::move(bands)), ...);
    return list;
}

struct SRun
{
    bool created = false;
    SDrained out;
};
// The unit bands through a stage (input pool complete); every band taken goes back to the input.
inline SRun Stage_Run(EVariant variant, XPass_Base::SInParam param, std::vector<std::unique_ptr<CBandData>> bands)
{
    const int count = static_cast<int>(bands.size());
    auto input = Pool_Filled(std::move(bands), Location(1, 2, 3), true);
    param.input = input.get();
    auto stage = Stage_Make(variant);
    SRun run;
    run.created = stage->Create(param);
    if (!run.created)
        return run;
    run.out = Drain({stage->OutputProcessor_Get()}, *stage);
    EXPECT_TRUE(stage->StopAndWaitExit(5000));
    EXPECT_EQ(input->empty_element_count() + input->full_element_count(), count);
    return run;
}

inline bool Rotation_IsClockwise(const XPass_Base::SInParam& param)
{
    return (param.unitDir == 1) != (param.yDirection == 1);
}

// The unit band turned a quarter, pixel by pixel. Clockwise: rotated line x holds source column x,
// pixel p from source line height - 1 - p; anticlockwise: rotated line L holds source column width - 1 - L,
// pixel p from source line p. By unit each bit of a pixel is a line of its own (bit positions instead
// of columns, most significant bit first), at 1 bit per pixel.
inline std::unique_ptr<CBandData> Rotated_Reference(const CBandData& unit, EVariant variant,
                                                    const XPass_Base::SInParam& param)
{
    const bool clockwise = Rotation_IsClockwise(param);
    const int bits = unit.BitsPerPixel(), width = unit.Width(), height = unit.Height();
    auto rotated = std::make_unique<CBandData>();
    if (variant == EVariant::ByPixel)
    {
        EXPECT_TRUE(rotated->Create(height, width, bits, unit.AlignBytesPerLine()));
        for (int line = 0; line < width; ++line)
            for (int p = 0; p < height; ++p)
                Pixel_Set(*rotated, p, line,
                          clockwise ? Pixel_Get(unit, line, height - 1 - p) : Pixel_Get(unit, width - 1 - line, p));
        return rotated;
    }
    EXPECT_TRUE(rotated->Create(height, width * bits, 1, unit.AlignBytesPerLine()));
    for (int line = 0; line < width * bits; ++line)
        for (int p = 0; p < height; ++p)
        {
            const int t = clockwise ? line : width * bits - 1 - line;
            const int y = clockwise ? height - 1 - p : p;
            Pixel_Set(*rotated, p, line, (Pixel_Get(unit, t / bits, y) >> (bits - 1 - t % bits)) & 1);
        }
    return rotated;
}

// The pass band the stage should make of one unit band in a one-way scan (band index = pass), without
// stripes or slots: margins blank, then the pass's positions in their order.
inline std::unique_ptr<CBandData> Pass_Reference(const CBandData& unit, EVariant variant,
                                                 const XPass_Base::SInParam& param, int pass)
{
    const auto rotated = Rotated_Reference(unit, variant, param);
    const bool leftToRight = param.xScanMode != EScanMode_X::Right2Left;
    const int padLeft = leftToRight ? param.xOffset_Left2Right : param.xMaxOffset_Right2Left - param.xOffset_Right2Left;
    const int padRight = leftToRight ? param.xMaxOffset_Left2Right - param.xOffset_Left2Right : param.xOffset_Right2Left;
    const int marginLeft = param.spitSlotParam.leftWidth + param.inkStripeParam.leftWidth + padLeft;
    const int marginRight = param.spitSlotParam.rightWidth + param.inkStripeParam.rightWidth + padRight;
    const int first = leftToRight ? marginLeft : marginRight;
    const int c = param.xPassSplit ? param.maskData->XResPass() : 1;
    const int a = param.xPassSplit ? pass : 0;
    const int k = variant == EVariant::ByPixel ? 1 : param.bitsPerPixel;
    const int positions = rotated->Height() / k, n = positions / c;
    // Pass order: by pixel from the unit direction, Y direction and mirror; by unit from the unit direction.
    const bool frontToBack = param.unitDir == 1;
    int order = frontToBack ? 1 : 2;
    if (variant == EVariant::ByPixel && (param.yDirection == 2) != param.mirror)
        order = 3 - order;
    // Source position of data position i, and whether a group's lines come reversed.
    std::vector<int> source;
    bool reversed = false;
    if (variant == EVariant::ByPixel)
    {
        for (int i = 0; i < n; ++i)
        {
            if (leftToRight)
                source.push_back(order == 1 ? c - 1 - a + positions % c + i * c : a + (n - 1 - i) * c);
            else
                source.push_back(order == 1 ? positions - 1 - a - i * c : a + i * c);
        }
    }
    else
    {
        // Sequence 1 ... 4 by {direction, Y direction positive}, then pass order and mirror.
        const bool positive = param.yDirection == 1;
        const int table[2][2][4] = {{{2, 1, 3, 4}, {4, 3, 1, 2}}, {{1, 2, 4, 3}, {3, 4, 2, 1}}};
        const int sequence = table[leftToRight][positive][(order == 2 ? 2 : 0) + (param.mirror ? 1 : 0)];
        for (int i = 0; i < n; ++i)
        {
            switch (sequence)
            {
            case 1: source.push_back(a + i * c); break;
            case 2: source.push_back(a + (n - 1 - i) * c); break;
            case 3: source.push_back(positions - 1 - a - (n - 1) * c + i * c); break;
            default: source.push_back(positions - 1 - a - i * c); break;
            }
        }
        reversed = param.unitDir == (positive ? 1 : 2);
    }
    auto out = std::make_unique<CBandData>();
    EXPECT_TRUE(out->Create(rotated->Width(), k * (n + marginLeft + marginRight), rotated->BitsPerPixel(),
                            rotated->AlignBytesPerLine()));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j)
            std::memcpy(out->m_buffer + ((first + i) * k + j) * out->BytesPerLine(),
                        rotated->m_buffer + (source[static_cast<size_t>(i)] * k + (reversed ? k - 1 - j : j)) *
                                                rotated->BytesPerLine(),
                        static_cast<size_t>(out->BytesPerLine()));
    return out;
}
} // namespace xpasstest
