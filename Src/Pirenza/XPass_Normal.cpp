#include "XPass_Normal.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CDPHelper.h"
#include "CMaskData_Base.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
constexpr int kPassCount_Max = 4096;
constexpr int kBitsPerPixel_Max = 8;

bool Bytes_AllZero(const uint8_t* bytes, int64_t length)
{
    uint64_t any = 0;
    int64_t i = 0;
    for (; i + 32 <= length; i += 32)
    {
        uint64_t w[4];
        std::memcpy(w, bytes + i, sizeof w);
        any |= w[0] | w[1] | w[2] | w[3];
        if (any != 0)
            return false;
    }
    for (; i < length; ++i)
        any |= bytes[i];
    return any == 0;
}
} // namespace

XPass_Normal::XPass_Normal() : m_rotatedBand(std::make_unique<CBandData>()) {}

XPass_Normal::~XPass_Normal()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The thread gave its band back when it ended; one still held could not go back.
    delete m_inputBand;
    m_inputBand = nullptr;
    OutputProcessor_Release();
}

bool XPass_Normal::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr || param.maskData == nullptr)
    {
        KLOG(Error) << "failure: no input pool or no mask";
        return false;
    }
    const int passes = param.maskData->XResPass();
    // The copies divide the positions by the pass count and the bits per pixel.
    if (passes < 1 || passes > kPassCount_Max || param.bitsPerPixel < 1 || param.bitsPerPixel > kBitsPerPixel_Max)
    {
        KLOG(Error) << "failure: X pass count " << passes << ", bits per pixel " << param.bitsPerPixel;
        return false;
    }
    XPass_Base::Create(param);
    m_passCount = param.xPassSplit ? passes : 1;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    if (!Start("CXPass_Normal"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool XPass_Normal::OutputProcessor_Create()
{
    KLOG_SCOPE();
    OutputProcessor_Release();
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create_Growing("CXPass_Normal", m_inParam.maskData->XResPass()))
        return false;
    pool->DataLocation(m_inParam.input->DataLocation());
    m_output = std::move(pool);
    return true;
}

void XPass_Normal::OutputProcessor_Release()
{
    m_output.reset();
}

bool XPass_Normal::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    m_processState = 1;
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return prepared;
}

void XPass_Normal::Finally()
{
    // The owner deletes the stages downstream first, so the input pool is still there.
    Input_Release();
}

bool XPass_Normal::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 12 : 2;
        break;
    case 4:
        m_rotateInto = Init_CurBandParam() && Copy_IsWhole();
        ok = m_rotateInto || Rotate();
        // A band turned straight into its output band is held until then.
        m_processState = m_rotateInto ? 6 : 5;
        break;
    case 5:
        ok = Input_Release();
        m_processState = 6;
        break;
    case 6:
        m_xPassIndex = 0;
        m_processState = 7;
        break;
    case 7:
        if (Judge_OutputBuffer())
            m_processState = 8;
        break;
    case 8:
        ok = Process();
        m_processState = (m_inParam.negativeDirFlags & 1) != 0 ? 9 : 11;
        break;
    case 9:
        if (Judge_OutputBuffer())
            m_processState = 10;
        break;
    case 10:
        ok = Output_NegativeBand();
        m_processState = 11;
        break;
    case 11:
        ++m_xPassIndex;
        m_processState = m_xPassIndex < m_passCount ? 7 : 2;
        break;
    case 12:
        m_output->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_processState = " << state;
        }
        Stop();
        return false;
    }
    return true;
}

bool XPass_Normal::Initialize()
{
    m_bandIndex = 0;
    m_lastStripeY = -m_inParam.inkStripeInterval;
    m_timeFlagCounter = 0;
    return true;
}

bool XPass_Normal::Input_Get()
{
    CBandData* band = nullptr;
    if (!m_inParam.input->full_pop(band, kPoolWait_ms))
        return false;
    m_inputBand = band;
    return RemoveAbandonNozzleData(*band);
}

bool XPass_Normal::Judge_Complete_Flag() const
{
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool XPass_Normal::Rotate()
{
    KLOG_SCOPE();
    bool rotated = false;
    if (m_inParam.unitDir == 1)
        rotated = Rotate_Front2Back();
    else if (m_inParam.unitDir == 2)
        rotated = Rotate_Back2Front();
    else
        KLOG(Error) << "failure: unitDir = " << m_inParam.unitDir;
    if (!rotated)
    {
        KLOG(Error) << "failure: rotation";
        return false;
    }
    m_rotatedBand->Property_1(m_inputBand->Property_1());
    return true;
}

bool XPass_Normal::Input_Release()
{
    if (m_inputBand == nullptr)
        return true;
    if (!m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the unit band cannot go back";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool XPass_Normal::Judge_OutputBuffer()
{
    return m_output->empty_wait_pop(kPoolWait_ms);
}

bool XPass_Normal::Rotate_Front2Back()
{
    m_passOrder = 1;
    return true;
}

bool XPass_Normal::Rotate_Back2Front()
{
    m_passOrder = 2;
    return true;
}

bool XPass_Normal::AllocateBuffer(CBandData&)
{
    return true;
}

bool XPass_Normal::Init_CurBandParam()
{
    const SInParam& p = m_inParam;
    m_scanDir = CDPHelper::ScanDirection_Get(p.xScanMode, p.xFirstScanDirection, m_bandIndex);
    int64_t padLeft = 0, padRight = 0;
    if (m_scanDir == EScanDirection_X::Left2Right)
    {
        padLeft = p.xOffset_Left2Right;
        padRight = int64_t(p.xMaxOffset_Left2Right) - p.xOffset_Left2Right;
    }
    else
    {
        padLeft = int64_t(p.xMaxOffset_Right2Left) - p.xOffset_Right2Left;
        padRight = p.xOffset_Right2Left;
    }
    const int64_t marginLeft = int64_t(p.spitSlotParam.leftWidth) + p.inkStripeParam.leftWidth + padLeft;
    const int64_t marginRight = int64_t(p.spitSlotParam.rightWidth) + p.inkStripeParam.rightWidth + padRight;
    // Offsets and widths come from settings; sums an int cannot hold name no place in a band.
    for (const int64_t value : {padLeft, padRight, marginLeft, marginRight})
        if (value < INT_MIN || value > INT_MAX)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: margins " << marginLeft << " and " << marginRight;
            return false;
        }
    m_unitPad_Left = static_cast<int>(padLeft);
    m_unitPad_Right = static_cast<int>(padRight);
    m_margin_Left = static_cast<int>(marginLeft);
    m_margin_Right = static_cast<int>(marginRight);
    return true;
}

bool XPass_Normal::YOffset_Get(const CBandData::SProperty_1& attributes, int pass, int& yOffset) const
{
    KLOG_SCOPE();
    // The table and the offsets come from settings: an entry they lack stops the stage here.
    const std::vector<int>& offsets = m_inParam.maskData->PassOffset_X();
    const auto row = static_cast<size_t>(pass);
    const int yPassIndex = attributes.yPassIndex;
    if (row >= m_inParam.passMiniStep.size() || row >= offsets.size() || yPassIndex < 0 ||
        static_cast<size_t>(yPassIndex) >= m_inParam.passMiniStep[row].size())
    {
        KLOG(Error) << "failure: X pass " << pass << ", yPassIndex " << yPassIndex << " has no mini step or offset";
        return false;
    }
    const int64_t value = int64_t(attributes.YOffset) + m_inParam.passMiniStep[row][static_cast<size_t>(yPassIndex)] +
                          offsets[row];
    if (value < INT_MIN || value > INT_MAX)
    {
        KLOG(Error) << "failure: YOffset " << value;
        return false;
    }
    yOffset = static_cast<int>(value);
    return true;
}

bool XPass_Normal::Rotate_Into(CBandData& band, bool& whole)
{
    KLOG_SCOPE();
    // The output band's bytes take the turn in the turned band's place.
    std::swap(static_cast<ExpandBuffer&>(band), static_cast<ExpandBuffer&>(*m_rotatedBand));
    const bool rotated = Rotate();
    whole = rotated && Copy_Whole_Fits(*m_rotatedBand);
    if (whole)
    {
        std::swap(static_cast<ExpandBuffer&>(band), static_cast<ExpandBuffer&>(*m_rotatedBand));
        band.Property(m_rotatedBand->Property());
    }
    m_rotateInto = false;
    return rotated && Input_Release();
}

bool XPass_Normal::Process()
{
    KLOG_SCOPE();
    if (!Init_CurBandParam())
        return false;
    CBandData* band = nullptr;
    if (!m_output->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no empty band";
        return false;
    }
    const auto giveBack = [&] { m_output->empty_push(band, kPoolWait_ms); };
    bool whole = false;
    if (m_rotateInto && !Rotate_Into(*band, whole))
    {
        KLOG(Error) << "failure: rotation into the output band";
        giveBack();
        return false;
    }
    const int pass = m_inParam.xPassSplit ? m_xPassIndex : 0;
    int yOffset = m_rotatedBand->YOffset();
    if (m_inParam.xPassSplit && !YOffset_Get(m_rotatedBand->Property_1(), pass, yOffset))
    {
        giveBack();
        return false;
    }
    if (!whole && !AllocateBuffer(*band))
    {
        KLOG(Error) << "failure: AllocateBuffer";
        giveBack();
        return false;
    }
    band->Property_1(m_rotatedBand->Property_1());
    if (whole ? !Copy_Whole(*band) : !CopyOneBand(*band))
    {
        giveBack();
        return false;
    }
    CBandData::SProperty_1& attributes = band->Property_1();
    if (m_inParam.xPassSplit)
    {
        attributes.xPassIndex = pass;
        attributes.XOffset = pass;
    }
    attributes.YOffset = yOffset;
    attributes.ScanDir_X = m_scanDir;
    attributes.Index = m_bandIndex++;
    attributes.UnitDir = static_cast<EUnitDirection>(m_inParam.unitDir);
    if (!AddInkStripe(*band) || !AddSpitSlot(*band))
    {
        KLOG(Error) << "failure: stripes or spit slots";
        giveBack();
        return false;
    }
    if ((m_inParam.negativeDirFlags & 1) != 0)
    {
        m_negativeBand = std::make_unique<CBandData>(*band);
        m_negativeBand->ScanDir_X(m_scanDir == EScanDirection_X::Left2Right ? EScanDirection_X::Right2Left
                                                                           : EScanDirection_X::Left2Right);
    }
    if (!m_output->full_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output takes no band";
        giveBack();
        return false;
    }
    return true;
}

bool XPass_Normal::CopyOneBand(CBandData& band)
{
    KLOG_SCOPE();
    const int pass = m_inParam.xPassSplit ? m_xPassIndex : 0;
    bool copied = false;
    if (m_scanDir == EScanDirection_X::Left2Right)
        copied = CopyOneOutput_Left2Right(band, pass);
    else if (m_scanDir == EScanDirection_X::Right2Left)
        copied = CopyOneOutput_Right2Left(band, pass);
    if (!copied)
        KLOG(Error) << "failure: copy of pass " << pass << " in direction " << static_cast<int>(m_scanDir);
    return copied;
}

bool XPass_Normal::AddInkStripe(CBandData& band)
{
    KLOG_SCOPE();
    const SInkStripeParam_Pixel& stripe = m_inParam.inkStripeParam;
    const int yOffset = band.YOffset();
    if (stripe.everyBand == 0)
    {
        if (int64_t(yOffset) - m_lastStripeY < m_inParam.inkStripeInterval)
            return true;
        m_lastStripeY = yOffset;
    }
    if (stripe.limitToIntersect != 0 &&
        !(m_inParam.inkStripeIntersect.start_End < yOffset && yOffset < m_inParam.inkStripeIntersect.end_Begin))
        return true;
    if (!AddInkStripe_Left(band) || !AddInkStripe_Right(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool XPass_Normal::AddSpitSlot(CBandData& band)
{
    return AddSpitSlot_Left(band) && AddSpitSlot_Right(band);
}

bool XPass_Normal::Output_NegativeBand()
{
    KLOG_SCOPE();
    if (!m_negativeBand)
    {
        KLOG(Error) << "failure: no band kept for the opposite direction";
        return false;
    }
    CBandData* band = nullptr;
    if (!m_output->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no empty band";
        return false;
    }
    const CBandData& kept = *m_negativeBand;
    bool ok = band->Create(kept.Width(), kept.Height(), kept.BitsPerPixel(), kept.AlignBytesPerLine());
    if (ok && (m_inParam.negativeDirFlags & 2) != 0)
        ok = CopyFromNegativeDirBand(*band);
    band->Property_1(kept.Property_1());
    if (!ok || !m_output->full_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: opposite-direction band";
        m_output->empty_push(band, kPoolWait_ms);
        return false;
    }
    m_negativeBand.reset();
    return true;
}

bool XPass_Normal::Cal_EmptyContent(CBandData& band, const uint8_t* data, int64_t groupBytes,
                                    int64_t groupCount) const
{
    if (!m_inParam.jumpWhite_X && !m_inParam.jumpWhite_Y)
        return true;
    int64_t leading = 0;
    while (leading < groupCount && Bytes_AllZero(data + leading * groupBytes, groupBytes))
        ++leading;
    CBandData::SProperty_1& attributes = band.Property_1();
    if (leading == groupCount)
    {
        attributes.empty = true;
        attributes.emptyPixel_start = static_cast<int>(groupCount);
        attributes.emptyPixel_end = static_cast<int>(groupCount);
        return true;
    }
    int64_t trailing = 0;
    while (Bytes_AllZero(data + (groupCount - 1 - trailing) * groupBytes, groupBytes))
        ++trailing;
    attributes.empty = false;
    attributes.emptyPixel_start = static_cast<int>(leading);
    attributes.emptyPixel_end = static_cast<int>(trailing);
    return true;
}

void XPass_Normal::Lines_Fill(CBandData& band, int64_t first, int64_t count)
{
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(first + count, band.Height());
    if (begin >= end)
        return;
    const int64_t bytesPerLine = band.BytesPerLine();
    std::memset(band.m_buffer + begin * bytesPerLine, 0xFF, static_cast<size_t>((end - begin) * bytesPerLine));
}

void XPass_Normal::Lines_Copy(CBandData& band, int64_t first, const CBandData& source, int64_t sourceFirst,
                              int64_t count)
{
    const int64_t bytes = std::min(band.BytesPerLine(), source.BytesPerLine());
    for (int64_t i = 0; i < count; ++i)
    {
        const int64_t to = first + i, from = sourceFirst + i;
        if (to < 0 || to >= band.Height() || from < 0 || from >= source.Height())
            continue;
        std::memcpy(band.m_buffer + to * band.BytesPerLine(), source.m_buffer + from * source.BytesPerLine(),
                    static_cast<size_t>(bytes));
    }
}
