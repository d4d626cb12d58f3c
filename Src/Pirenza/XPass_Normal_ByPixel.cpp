#include "XPass_Normal_ByPixel.h"

#include <climits>
#include <cstring>

#include "CCustomBoostLog.h"

XPass_Normal_ByPixel::XPass_Normal_ByPixel() = default;

XPass_Normal_ByPixel::~XPass_Normal_ByPixel() = default;

bool XPass_Normal_ByPixel::Rotate_Front2Back()
{
    KLOG_SCOPE();
    const bool rotated = m_inParam.yDirection == 1 ? m_inputBand->Rotate_Anticlockwise90(*m_rotatedBand)
                                                   : m_inputBand->Rotate_Clockwise90(*m_rotatedBand);
    m_passOrder = (m_inParam.yDirection == 2) == m_inParam.mirror ? 1 : 2;
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}

bool XPass_Normal_ByPixel::Rotate_Back2Front()
{
    KLOG_SCOPE();
    const bool rotated = m_inParam.yDirection == 1 ? m_inputBand->Rotate_Clockwise90(*m_rotatedBand)
                                                   : m_inputBand->Rotate_Anticlockwise90(*m_rotatedBand);
    m_passOrder = (m_inParam.yDirection == 2) == m_inParam.mirror ? 2 : 1;
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}

bool XPass_Normal_ByPixel::AllocateBuffer(CBandData& band)
{
    KLOG_SCOPE();
    const CBandData& rotated = *m_rotatedBand;
    const int64_t height = int64_t(rotated.Height()) / PassCount_Get() + m_margin_Left + m_margin_Right;
    if (height < 0 || height > INT_MAX ||
        !band.Create(rotated.Width(), static_cast<int>(height), rotated.BitsPerPixel(), rotated.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: pass band of " << rotated.Width() << " x " << height;
        return false;
    }
    return true;
}

namespace
{
// Rotated lines from, from + step, ... (count of them) onto band lines first, first + 1, ...
void Positions_Copy(CBandData& band, int64_t first, const CBandData& rotated, int64_t from, int64_t step,
                    int64_t count)
{
    const int64_t bytes = std::min(band.BytesPerLine(), rotated.BytesPerLine());
    for (int64_t i = 0; i < count; ++i)
    {
        const int64_t to = first + i;
        if (to < 0 || to >= band.Height())
            continue;
        std::memcpy(band.m_buffer + to * band.BytesPerLine(), rotated.m_buffer + (from + i * step) * rotated.BytesPerLine(),
                    static_cast<size_t>(bytes));
    }
}
} // namespace

bool XPass_Normal_ByPixel::CopyOneOutput_Left2Right(CBandData& band, int pass)
{
    const CBandData& rotated = *m_rotatedBand;
    const int64_t c = PassCount_Get(), a = pass, lines = rotated.Height(), n = lines / c;
    if (m_passOrder == 1)
        Positions_Copy(band, m_margin_Left, rotated, c - 1 - a + lines % c, c, n);
    else
        Positions_Copy(band, m_margin_Left, rotated, a + (n - 1) * c, -c, n);
    return true;
}

bool XPass_Normal_ByPixel::CopyOneOutput_Right2Left(CBandData& band, int pass)
{
    const CBandData& rotated = *m_rotatedBand;
    const int64_t c = PassCount_Get(), a = pass, lines = rotated.Height(), n = lines / c;
    if (m_passOrder == 1)
        Positions_Copy(band, m_margin_Right, rotated, lines - 1 - a, -c, n);
    else
        Positions_Copy(band, m_margin_Right, rotated, a, c, n);
    return true;
}

bool XPass_Normal_ByPixel::AddInkStripe_Left(CBandData& band)
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (ink.leftWidth <= 0)
        return true;
    const CBandData* stripe = m_inParam.inkStripeBand;
    if (stripe == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe band";
        return false;
    }
    const int64_t first = m_scanDir == EScanDirection_X::Left2Right
                              ? Place_Mul(ink.colorIndex, ink.stripeWidth) + m_unitPad_Left
                              : band.Height() - Place_Mul(int64_t(ink.colorIndex) + 1, ink.stripeWidth) - m_unitPad_Left;
    Lines_Copy(band, first, *stripe, 0, stripe->Height());
    return true;
}

bool XPass_Normal_ByPixel::AddInkStripe_Right(CBandData& band)
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (ink.rightWidth <= 0)
        return true;
    const CBandData* stripe = m_inParam.inkStripeBand;
    if (stripe == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe band";
        return false;
    }
    const int64_t first =
        m_scanDir == EScanDirection_X::Left2Right
            ? band.Height() - Place_Mul(int64_t(ink.colorCount) - ink.colorIndex, ink.stripeWidth) - m_unitPad_Right
            : Place_Mul(int64_t(ink.colorCount) - ink.colorIndex - 1, ink.stripeWidth) + m_unitPad_Right;
    Lines_Copy(band, first, *stripe, 0, stripe->Height());
    return true;
}

bool XPass_Normal_ByPixel::AddSpitSlot_Left(CBandData& band)
{
    const SSpitSlotParam_Pixel& spit = m_inParam.spitSlotParam;
    if (spit.leftWidth <= 0)
        return true;
    const int64_t first = m_scanDir == EScanDirection_X::Right2Left
                              ? band.Height() - int64_t(m_unitPad_Left) - spit.slotWidth
                              : int64_t(m_unitPad_Left);
    Lines_Fill(band, first, spit.slotWidth);
    return true;
}

bool XPass_Normal_ByPixel::AddSpitSlot_Right(CBandData& band)
{
    const SSpitSlotParam_Pixel& spit = m_inParam.spitSlotParam;
    if (spit.rightWidth <= 0)
        return true;
    const int64_t first = m_scanDir == EScanDirection_X::Left2Right
                              ? band.Height() - int64_t(m_unitPad_Right) - spit.slotWidth
                              : int64_t(m_unitPad_Right);
    Lines_Fill(band, first, spit.slotWidth);
    return true;
}

bool XPass_Normal_ByPixel::CopyFromNegativeDirBand(CBandData& band)
{
    const CBandData& kept = *m_negativeBand;
    const int64_t height = std::min(band.Height(), kept.Height());
    const int64_t bytes = std::min(band.BytesPerLine(), kept.BytesPerLine());
    for (int64_t i = 0; i < height; ++i)
        std::memcpy(band.m_buffer + i * band.BytesPerLine(), kept.m_buffer + (kept.Height() - 1 - i) * kept.BytesPerLine(),
                    static_cast<size_t>(bytes));
    return true;
}
