#include "XPass_Normal_ByUnit.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CSorbanel.h"

namespace
{
std::mutex g_localTimeMutex;
XPass_Normal_ByUnit::LocalTime_Reader g_localTimeReader;

bool LocalTime_Read(std::tm& out)
{
    {
        std::lock_guard<std::mutex> lock(g_localTimeMutex);
        if (g_localTimeReader)
            return g_localTimeReader(out);
    }
    const std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && localtime_r(&now, &out) != nullptr;
}
} // namespace

XPass_Normal_ByUnit::XPass_Normal_ByUnit() = default;

XPass_Normal_ByUnit::~XPass_Normal_ByUnit() = default;

void XPass_Normal_ByUnit::LocalTime_Hook(LocalTime_Reader reader)
{
    std::lock_guard<std::mutex> lock(g_localTimeMutex);
    g_localTimeReader = std::move(reader);
}

bool XPass_Normal_ByUnit::Rotate_Front2Back()
{
    KLOG_SCOPE();
    const bool rotated = m_inParam.yDirection == 1 ? m_inputBand->Rotate_Anticlockwise90_To_1Bit(*m_rotatedBand)
                                                   : m_inputBand->Rotate_Clockwise90_To_1Bit(*m_rotatedBand);
    m_passOrder = 1;
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}

bool XPass_Normal_ByUnit::Rotate_Back2Front()
{
    KLOG_SCOPE();
    const bool rotated = m_inParam.yDirection == 1 ? m_inputBand->Rotate_Clockwise90_To_1Bit(*m_rotatedBand)
                                                   : m_inputBand->Rotate_Anticlockwise90_To_1Bit(*m_rotatedBand);
    m_passOrder = 2;
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}

bool XPass_Normal_ByUnit::AllocateBuffer(CBandData& band)
{
    KLOG_SCOPE();
    const CBandData& rotated = *m_rotatedBand;
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t groups = int64_t(rotated.Height()) / k / PassCount_Get() + m_margin_Right + m_margin_Left;
    const int64_t height = k * groups; // groups are below 2^33 and k at most 8
    // Groups_Copy writes the copied groups and clears the rest: no zero fill here.
    if (groups < 0 || height > INT_MAX ||
        !band.Create_Uncleared(rotated.Width(), static_cast<int>(height), 1, rotated.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: pass band of " << rotated.Width() << " x " << height;
        return false;
    }
    return true;
}

bool XPass_Normal_ByUnit::CopyOneOutput_Left2Right(CBandData& band, int pass)
{
    return m_inParam.yDirection == 1 ? Copy_X_Left2Right_Y_Positive(band, pass)
                                     : Copy_X_Left2Right_Y_Negative(band, pass);
}

bool XPass_Normal_ByUnit::CopyOneOutput_Right2Left(CBandData& band, int pass)
{
    return m_inParam.yDirection == 1 ? Copy_X_Right2Left_Y_Positive(band, pass)
                                     : Copy_X_Right2Left_Y_Negative(band, pass);
}

namespace
{
// The sequence of a copy by pass order and mirror: {order 1, order 1 mirrored, order 2, order 2 mirrored}.
template <class TSequence>
TSequence Sequence_Pick(int passOrder, bool mirror, const TSequence (&table)[4])
{
    return table[(passOrder == 2 ? 2 : 0) + (mirror ? 1 : 0)];
}
} // namespace

const XPass_Normal_ByUnit::ESequence XPass_Normal_ByUnit::kSequences[2][2][4] = {
    {{ESequence::S2, ESequence::S1, ESequence::S3, ESequence::S4},
     {ESequence::S4, ESequence::S3, ESequence::S1, ESequence::S2}},
    {{ESequence::S1, ESequence::S2, ESequence::S4, ESequence::S3},
     {ESequence::S3, ESequence::S4, ESequence::S2, ESequence::S1}},
};

// Within a group the copy reverses the lines for unit direction 2 in Y negative, 1 in Y positive.
bool XPass_Normal_ByUnit::Lines_Reversed(bool yPositive) const
{
    return m_inParam.unitDir == (yPositive ? 1 : 2);
}

bool XPass_Normal_ByUnit::Copy_X_Left2Right_Y_Negative(CBandData& band, int pass)
{
    return Groups_Copy(band, pass, m_margin_Left,
                       Sequence_Pick(m_passOrder, m_inParam.mirror, kSequences[1][0]),
                       Lines_Reversed(false));
}

bool XPass_Normal_ByUnit::Copy_X_Left2Right_Y_Positive(CBandData& band, int pass)
{
    return Groups_Copy(band, pass, m_margin_Left,
                       Sequence_Pick(m_passOrder, m_inParam.mirror, kSequences[1][1]),
                       Lines_Reversed(true));
}

bool XPass_Normal_ByUnit::Copy_X_Right2Left_Y_Negative(CBandData& band, int pass)
{
    return Groups_Copy(band, pass, m_margin_Right,
                       Sequence_Pick(m_passOrder, m_inParam.mirror, kSequences[0][0]),
                       Lines_Reversed(false));
}

bool XPass_Normal_ByUnit::Copy_X_Right2Left_Y_Positive(CBandData& band, int pass)
{
    return Groups_Copy(band, pass, m_margin_Right,
                       Sequence_Pick(m_passOrder, m_inParam.mirror, kSequences[0][1]),
                       Lines_Reversed(true));
}

// One pass without margins whose groups go in order (sequence S1 or S3 start at group 0 and step by
// one): the copy would be the turned band itself, the lines of each group reversed for one unit
// direction (Copy_Whole does that in place).
bool XPass_Normal_ByUnit::Copy_IsWhole() const
{
    const bool leftToRight = m_scanDir == EScanDirection_X::Left2Right;
    if (PassCount_Get() != 1 || m_margin_Left != 0 || m_margin_Right != 0 ||
        (!leftToRight && m_scanDir != EScanDirection_X::Right2Left) ||
        (m_inParam.unitDir != 1 && m_inParam.unitDir != 2))
        return false;
    const bool yPositive = m_inParam.yDirection == 1;
    // The pass order the turn sets: 1 front to back (unit direction 1), 2 back to front.
    const ESequence sequence = Sequence_Pick(m_inParam.unitDir, m_inParam.mirror,
                                             kSequences[leftToRight ? 1 : 0][yPositive ? 1 : 0]);
    return sequence == ESequence::S1 || sequence == ESequence::S3;
}

bool XPass_Normal_ByUnit::Copy_Whole_Fits(const CBandData& rotated) const
{
    const int64_t k = m_inParam.bitsPerPixel;
    return k >= 1 && rotated.BitsPerPixel() == 1 && rotated.Height() % k == 0 && rotated.Geometry_Check() &&
           rotated.m_validLen == int64_t(rotated.BytesPerLine()) * rotated.Height();
}

bool XPass_Normal_ByUnit::Copy_Whole(CBandData& band)
{
    const int64_t k = m_inParam.bitsPerPixel, lineBytes = band.BytesPerLine(), groups = band.Height() / k;
    const bool reverseLines = Lines_Reversed(m_inParam.yDirection == 1);
    if (reverseLines && k > 1)
        for (int64_t g = 0; g < groups; ++g)
        {
            uint8_t* group = band.m_buffer + g * k * lineBytes;
            for (int64_t j = 0; j < k / 2; ++j)
                std::swap_ranges(group + j * lineBytes, group + (j + 1) * lineBytes, group + (k - 1 - j) * lineBytes);
        }
    Cal_EmptyContent(band, groups > 0 ? band.m_buffer : nullptr, k * lineBytes, groups);
    return true;
}

bool XPass_Normal_ByUnit::Groups_Copy(CBandData& band, int pass, int firstGroup, ESequence sequence,
                                      bool reverseLines)
{
    const CBandData& rotated = *m_rotatedBand;
    const int64_t k = m_inParam.bitsPerPixel, c = PassCount_Get(), a = pass;
    const int64_t groups = rotated.Height() / k, n = groups / c;
    // Source group of output group i = first + i * step.
    int64_t from = 0, step = c;
    switch (sequence)
    {
    case ESequence::S1:
        from = a;
        break;
    case ESequence::S2:
        from = a + (n - 1) * c;
        step = -c;
        break;
    case ESequence::S3:
        from = groups - 1 - a - (n - 1) * c;
        break;
    case ESequence::S4:
        from = groups - 1 - a;
        step = -c;
        break;
    }
    const int64_t bandGroups = band.Height() / k;
    const int64_t bytes = std::min(band.BytesPerLine(), rotated.BytesPerLine());
    const int64_t lineBytes = band.BytesPerLine(), rotatedLineBytes = rotated.BytesPerLine();
    const int64_t begin = std::max<int64_t>(0, -int64_t(firstGroup));
    const int64_t end = std::min<int64_t>(n, bandGroups - firstGroup);
    for (int64_t i = begin; i < end; ++i)
    {
        uint8_t* to = band.m_buffer + (firstGroup + i) * k * lineBytes;
        const uint8_t* source = rotated.m_buffer + (from + i * step) * k * rotatedLineBytes;
        if (!reverseLines && bytes == lineBytes && lineBytes == rotatedLineBytes)
        {
            std::memcpy(to, source, static_cast<size_t>(k * lineBytes));
            continue;
        }
        for (int64_t j = 0; j < k; ++j)
            std::memcpy(to + j * lineBytes, source + (reverseLines ? k - 1 - j : j) * rotatedLineBytes,
                        static_cast<size_t>(bytes));
    }
    // The margins, and line ends past the rotated lines, take no data: cleared here, as the band is
    // allocated without a zero fill.
    const int64_t rowBegin = begin < end ? (firstGroup + begin) * k : 0;
    const int64_t rowEnd = begin < end ? (firstGroup + end) * k : 0;
    std::memset(band.m_buffer, 0, static_cast<size_t>(rowBegin * lineBytes));
    std::memset(band.m_buffer + rowEnd * lineBytes, 0, static_cast<size_t>((band.Height() - rowEnd) * lineBytes));
    if (bytes < lineBytes)
        for (int64_t row = rowBegin; row < rowEnd; ++row)
            std::memset(band.m_buffer + row * lineBytes + bytes, 0, static_cast<size_t>(lineBytes - bytes));
    if (begin < end)
        Cal_EmptyContent(band, band.m_buffer + (firstGroup + begin) * k * lineBytes, k * lineBytes, end - begin);
    else
        Cal_EmptyContent(band, nullptr, k * lineBytes, 0);
    return true;
}

bool XPass_Normal_ByUnit::AddInkStripe_Left(CBandData& band)
{
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    if (ink.leftWidth <= 0)
        return true;
    if (ink.timeFlagEvery >= 0 && ++m_timeFlagCounter == ink.timeFlagEvery)
    {
        m_timeFlagCounter = 0;
        AddInkStripe_Left_TimeFlag(band);
        return true;
    }
    const CBandData* stripe = m_inParam.inkStripeBand;
    if (stripe == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe band";
        return false;
    }
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t spit = m_inParam.spitSlotParam.leftWidth;
    const int64_t first =
        m_scanDir == EScanDirection_X::Left2Right
            ? Place_Clamp(Place_Mul(ink.colorIndex, ink.stripeWidth) + spit + m_unitPad_Left) * k
            : band.Height() - Place_Clamp(Place_Mul(int64_t(ink.colorIndex) + 1, ink.stripeWidth) + spit + m_unitPad_Left) * k;
    Lines_Copy(band, first, *stripe, 0, stripe->Height());
    return true;
}

bool XPass_Normal_ByUnit::AddInkStripe_Right(CBandData& band)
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
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t spit = m_inParam.spitSlotParam.rightWidth;
    const int64_t first =
        m_scanDir == EScanDirection_X::Left2Right
            ? band.Height() - Place_Clamp(Place_Mul(int64_t(ink.colorCount) - ink.colorIndex, ink.stripeWidth) + spit + m_unitPad_Right) * k
            : Place_Clamp(Place_Mul(int64_t(ink.colorCount) - ink.colorIndex - 1, ink.stripeWidth) + spit + m_unitPad_Right) * k;
    Lines_Copy(band, first, *stripe, 0, stripe->Height());
    return true;
}

bool XPass_Normal_ByUnit::AddInkStripe_Left_TimeFlag(CBandData& band)
{
    KLOG_SCOPE();
    const bool leftToRight = m_scanDir == EScanDirection_X::Left2Right;
    if ((leftToRight && m_inParam.unitDir == 2) || (!leftToRight && m_inParam.unitDir == 1))
        return true;
    const SInkStripeParam_Pixel& ink = m_inParam.inkStripeParam;
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t spit = m_inParam.spitSlotParam.leftWidth;
    const int64_t stripeLines = Place_Mul(ink.colorCount, ink.stripeWidth);
    const int64_t first = leftToRight ? (m_unitPad_Left + spit) * k
                                      : band.Height() - Place_Clamp(stripeLines + m_unitPad_Left + spit) * k;
    std::tm now{};
    if (!LocalTime_Read(now))
    {
        KLOG(Error) << "failure: the local time cannot be read; no time stamp on band " << band.Index();
        return true;
    }
    wchar_t text[32];
    std::swprintf(text, sizeof text / sizeof text[0], L"%02d_%02d:%02d", now.tm_mday, now.tm_hour, now.tm_min);
    CBandData rendered;
    if (!Text_2_Band(0, false, false, text, 80, rendered))
    {
        KLOG(Error) << "failure: time stamp";
        return false;
    }
    Lines_Copy(band, first, rendered, 0, std::min<int64_t>(rendered.Height(), stripeLines));
    return true;
}

bool XPass_Normal_ByUnit::Text_2_Band(int rotation, bool mirrorHorizontally, bool mirrorVertically,
                                      const std::wstring& text, int pixelSize, CBandData& result)
{
    KLOG_SCOPE();
    SText2BandParam param;
    param.text = text;
    param.fontFamily = L"Arial";
    param.pixelSize = pixelSize;
    param.rotation = rotation;
    param.lineAlignBits = 16;
    param.furtherValue = 16;
    param.mirrorHorizontally = mirrorHorizontally;
    param.mirrorVertically = mirrorVertically;
    param.keepPolarity = true;
    if (!CSorbanel::Text_2_Band(param, result))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool XPass_Normal_ByUnit::AddSpitSlot_Left(CBandData& band)
{
    const SSpitSlotParam_Pixel& spit = m_inParam.spitSlotParam;
    if (spit.leftWidth <= 0)
        return true;
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t first = m_scanDir == EScanDirection_X::Right2Left
                              ? band.Height() - k * m_unitPad_Left - k * spit.slotWidth
                              : k * m_unitPad_Left;
    Lines_Fill(band, first, k * spit.slotWidth);
    return true;
}

bool XPass_Normal_ByUnit::AddSpitSlot_Right(CBandData& band)
{
    const SSpitSlotParam_Pixel& spit = m_inParam.spitSlotParam;
    if (spit.rightWidth <= 0)
        return true;
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t first = m_scanDir == EScanDirection_X::Left2Right
                              ? band.Height() - k * m_unitPad_Right - k * spit.slotWidth
                              : k * m_unitPad_Right;
    Lines_Fill(band, first, k * spit.slotWidth);
    return true;
}

bool XPass_Normal_ByUnit::CopyFromNegativeDirBand(CBandData& band)
{
    const CBandData& kept = *m_negativeBand;
    const int64_t k = m_inParam.bitsPerPixel;
    const int64_t groups = std::min(band.Height(), kept.Height()) / k;
    const int64_t keptGroups = kept.Height() / k;
    const int64_t bytes = std::min(band.BytesPerLine(), kept.BytesPerLine());
    for (int64_t g = 0; g < groups; ++g)
        for (int64_t j = 0; j < k; ++j)
            std::memcpy(band.m_buffer + (g * k + j) * band.BytesPerLine(),
                        kept.m_buffer + ((keptGroups - 1 - g) * k + j) * kept.BytesPerLine(),
                        static_cast<size_t>(bytes));
    return true;
}
