#include "ColorDataReader_Base.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kPushWait_ms = 10;
constexpr uint32_t kExitWait_ms = 5000;

enum class ECombine
{
    And,
    Or,
};

// line &= other or line |= other over n bytes: whole 64-bit words, then the bytes left one by one.
void Line_Combine(uint8_t* line, const uint8_t* other, int64_t n, ECombine op)
{
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t a = 0;
        uint64_t b = 0;
        std::memcpy(&a, line + i, 8);
        std::memcpy(&b, other + i, 8);
        a = (op == ECombine::And) ? (a & b) : (a | b);
        std::memcpy(line + i, &a, 8);
    }
    for (; i < n; ++i)
        line[i] = (op == ECombine::And) ? (line[i] & other[i]) : (line[i] | other[i]);
}

// src and dst of one generation: dst has src's bytes per line and no more than src's rows.
bool Generation_Check(const CBandData& src, int planeCount, const CBandData& dst)
{
    if (planeCount < 1 || dst.BytesPerLine() != src.BytesPerLine() ||
        static_cast<int64_t>(dst.Height()) * planeCount > src.Height() ||
        static_cast<int64_t>(dst.BytesPerLine()) * dst.Height() > dst.m_validLen ||
        static_cast<int64_t>(src.BytesPerLine()) * src.Height() > src.m_validLen)
    {
        KLOG(Error) << "failure: " << dst.Height() << " lines of " << dst.BytesPerLine() << " bytes from "
                    << src.Height() << " lines of " << src.BytesPerLine() << " bytes over " << planeCount
                    << " planes";
        return false;
    }
    return true;
}

bool Planes_Check(const std::vector<int>& planes, int planeCount)
{
    for (const int plane : planes)
    {
        if (plane < 0 || plane >= planeCount)
        {
            KLOG(Error) << "failure: plane " << plane << " of " << planeCount;
            return false;
        }
    }
    return true;
}

bool Custom_Combine(const ColorDataReader_Base::SInParam& param, const CBandData& src, CBandData& dst, ECombine op)
{
    if (param.srcColorIndex_list.empty())
    {
        KLOG(Error) << "failure: no source plane";
        return false;
    }
    if (!Planes_Check(param.srcColorIndex_list, param.srcColorCount) ||
        !ColorDataReader_Base::GenerateBandData_Rip(src, param.srcColorIndex_list.front(), param.srcColorCount, dst))
        return false;
    const int64_t bpl = dst.BytesPerLine();
    const int64_t planeCount = param.srcColorCount;
    for (size_t k = 1; k < param.srcColorIndex_list.size(); ++k)
    {
        const int64_t plane = param.srcColorIndex_list[k];
        for (int64_t j = 0; j < dst.Height(); ++j)
            Line_Combine(dst.m_buffer + j * bpl, src.m_buffer + (j * planeCount + plane) * bpl, bpl, op);
    }
    return true;
}
} // namespace

ColorDataReader_Base::ColorDataReader_Base() = default;

ColorDataReader_Base::~ColorDataReader_Base()
{
    KLOG_SCOPE();
    // The thread base's own destructor would run after these members are gone.
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    Input_Release();
    Output_Release();
    m_outputProcessor.reset();
}

bool ColorDataReader_Base::Param_Check(const SInParam& param) const
{
    if (param.inputQueue == nullptr || param.colorIndex < 0 || param.srcColorCount < 1 || param.splitCount_X < 1 ||
        param.splitCount_Y < 1)
    {
        KLOG(Error) << "failure: queue " << (param.inputQueue != nullptr) << ", colour " << param.colorIndex
                    << ", planes " << param.srcColorCount << ", split " << param.splitCount_X << " x "
                    << param.splitCount_Y;
        return false;
    }
    return true;
}

bool ColorDataReader_Base::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || !Param_Check(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_param = param;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("CColorDataReader_Base"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool ColorDataReader_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    m_outputProcessor = std::make_unique<CBandDataQueueBuffer>();
    if (!m_outputProcessor->Create_Growing("CColorDataReader_Base", kOutputBandCount))
    {
        KLOG(Error) << "failure: output pool";
        m_outputProcessor.reset();
        return false;
    }
    SDataLocation location;
    location.colorIndex = m_param.colorIndex;
    m_outputProcessor->DataLocation(location);
    return true;
}

bool ColorDataReader_Base::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    m_processState = 1;
    return prepared;
}

void ColorDataReader_Base::Finally()
{
    CustomThreadBase::Finally();
}

bool ColorDataReader_Base::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_bandIndex = 0;
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 8 : 2;
        break;
    case 4:
        if (Output_Get())
            m_processState = 5;
        break;
    case 5:
        ok = AllocateBandDataBuffer();
        m_processState = 6;
        break;
    case 6:
        ok = Run_Process();
        m_processState = 7;
        break;
    case 7:
        Input_Release();
        m_processState = 2;
        break;
    case 8:
        m_outputProcessor->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool ColorDataReader_Base::Input_Get()
{
    return m_param.inputQueue->pop(m_inputBand, kPoolWait_ms);
}

bool ColorDataReader_Base::Judge_Complete_Flag() const
{
    return m_param.inputQueue->complete_flag_get() && !m_param.inputQueue->item_event_wait(0);
}

bool ColorDataReader_Base::Output_Get()
{
    return m_outputProcessor->empty_pop(m_outputBand, kPoolWait_ms);
}

void ColorDataReader_Base::Input_Release()
{
    delete m_inputBand;
    m_inputBand = nullptr;
}

void ColorDataReader_Base::Output_Release()
{
    delete m_outputBand;
    m_outputBand = nullptr;
}

int ColorDataReader_Base::OutputHeight_Full() const
{
    return InputBand().Height() / m_param.srcColorCount;
}

bool ColorDataReader_Base::AllocateBandDataBuffer()
{
    KLOG_SCOPE();
    const CBandData& src = InputBand();
    const int lines = OutputHeight_Full();
    // One pass over the bytes instead of a zero fill and then the generation.
    const bool reuse = Output_Overwritten() && m_outputBand->Height() == lines && m_outputBand->Width() == src.Width() &&
                       m_outputBand->BitsPerPixel() == src.BitsPerPixel() &&
                       m_outputBand->AlignBytesPerLine() == src.AlignBytesPerLine() && m_outputBand->Geometry_Check();
    // A band Run_Process overwrites whole needs no zero fill even when it is new: its bytes are then
    // faulted in once, by the generation, not twice.
    const bool made = reuse || (Output_Overwritten() ? m_outputBand->Create_Uncleared(src.Width(), lines, src.BitsPerPixel(),
                                                                                      src.AlignBytesPerLine())
                                                     : m_outputBand->Create(src.Width(), lines, src.BitsPerPixel(),
                                                                            src.AlignBytesPerLine()));
    if (!made)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorDataReader_Base::Run_Process()
{
    KLOG_SCOPE();
    // Set from the content: a consumer may have marked this pooled band empty for an earlier content,
    // and a band marked empty is not mirrored.
    const bool empty = m_outputBand->IsContentEmpty_Check();
    m_outputBand->empty(empty);
    if (m_param.mirror_X && !empty && !m_outputBand->Mirror_X())
    {
        KLOG(Error) << "failure: mirror";
        return false;
    }
    m_outputBand->Index_Set(m_bandIndex++);
    m_outputBand->ColorIndex(m_param.colorIndex);
    if (!m_outputProcessor->full_push(m_outputBand, kPushWait_ms))
    {
        KLOG(Error) << "failure: push";
        return false;
    }
    m_outputBand = nullptr;
    return true;
}

bool ColorDataReader_Base::GenerateBandData_Rip(const CBandData& src, int plane, int planeCount, CBandData& dst)
{
    KLOG_SCOPE();
    if (plane < 0 || plane >= planeCount)
    {
        KLOG(Error) << "failure: plane " << plane << " of " << planeCount;
        return false;
    }
    if (!Generation_Check(src, planeCount, dst))
        return false;
    const int64_t bpl = dst.BytesPerLine();
    for (int64_t j = 0; j < dst.Height(); ++j)
        std::memcpy(dst.m_buffer + j * bpl, src.m_buffer + (j * planeCount + plane) * bpl, static_cast<size_t>(bpl));
    return true;
}

bool ColorDataReader_Base::Custom_GenerateBandData(const SInParam& param, const CBandData& src, CBandData& dst)
{
    KLOG_SCOPE();
    bool ok = true;
    switch (param.customOperation)
    {
    case ECustomColorOperation::FF:
        ok = Custom_GenerateBandData_FF(param.dotSizeMode, dst);
        break;
    case ECustomColorOperation::Or:
        ok = Custom_GenerateBandData_Or(param, src, dst);
        break;
    case ECustomColorOperation::And:
        ok = Custom_GenerateBandData_And(param, src, dst);
        break;
    case ECustomColorOperation::Not:
        ok = Custom_GenerateBandData_Not(param, src, dst);
        break;
    default:
        return true;
    }
    if (!ok)
        KLOG(Error) << "failure: custom operation " << static_cast<int>(param.customOperation);
    return ok;
}

bool ColorDataReader_Base::Custom_GenerateBandData_And(const SInParam& param, const CBandData& src, CBandData& dst)
{
    KLOG_SCOPE();
    return Custom_Combine(param, src, dst, ECombine::And);
}

bool ColorDataReader_Base::Custom_GenerateBandData_Or(const SInParam& param, const CBandData& src, CBandData& dst)
{
    KLOG_SCOPE();
    return Custom_Combine(param, src, dst, ECombine::Or);
}

bool ColorDataReader_Base::Custom_GenerateBandData_Not(const SInParam& param, const CBandData& src, CBandData& dst)
{
    KLOG_SCOPE();
    if (!Custom_GenerateBandData_Or(param, src, dst))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Pixels only: set padding bits would make a blank band look inked.
    return dst.ConvertBuffer_Negative();
}

bool ColorDataReader_Base::Custom_GenerateBandData_FF(EDotSizeMode mode, CBandData& dst)
{
    KLOG_SCOPE();
    uint8_t fill = 0;
    switch (mode)
    {
    case EDotSizeMode::_1_Small:
        fill = 0x55;
        break;
    case EDotSizeMode::_2_Middle:
        fill = 0xAA;
        break;
    case EDotSizeMode::_3_Big:
        fill = 0xFF;
        break;
    default:
        KLOG(Error) << "dotSizeMode = " << static_cast<int>(mode);
        KLOG(Error) << "failure";
        return false;
    }
    const int64_t bpl = dst.BytesPerLine();
    if (!dst.Geometry_Check() || bpl <= 0 || dst.Height() <= 0)
        return dst.Geometry_Check();
    // Every pixel, the padding after the last one zero.
    const int64_t bits = static_cast<int64_t>(dst.Width()) * dst.BitsPerPixel();
    const int64_t whole = bits / 8;
    const int rest = static_cast<int>(bits % 8);
    const uint8_t partial = rest == 0 ? 0 : static_cast<uint8_t>(fill & static_cast<uint8_t>(0xFF00 >> rest));
    for (int64_t j = 0; j < dst.Height(); ++j)
    {
        uint8_t* line = dst.m_buffer + j * bpl;
        std::memset(line, fill, static_cast<size_t>(whole));
        if (whole < bpl)
        {
            line[whole] = partial;
            std::memset(line + whole + 1, 0, static_cast<size_t>(bpl - whole - 1));
        }
    }
    return true;
}

// ---- plane and custom readers ----

bool CColorDataReader_Rip::Param_Check(const SInParam& param) const
{
    if (!ColorDataReader_Base::Param_Check(param))
        return false;
    if (param.srcColorIndex < 0 || param.srcColorIndex >= param.srcColorCount)
    {
        KLOG(Error) << "failure: srcColorIndex " << param.srcColorIndex << " of " << param.srcColorCount;
        return false;
    }
    return true;
}

bool CColorDataReader_Rip::Run_Process()
{
    KLOG_SCOPE();
    if (!GenerateBandData_Rip(InputBand(), m_param.srcColorIndex, m_param.srcColorCount, *m_outputBand) ||
        !ColorDataReader_Base::Run_Process())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CColorDataReader_Custom::Param_Check(const SInParam& param) const
{
    if (!ColorDataReader_Base::Param_Check(param))
        return false;
    if (!Planes_Check(param.srcColorIndex_list, param.srcColorCount))
    {
        KLOG(Error) << "failure: srcColorIndex_list";
        return false;
    }
    return true;
}

bool CColorDataReader_Custom::Output_Overwritten() const
{
    // A failed generation is zeroed in Run_Process; only "none" leaves the band as it was made.
    switch (m_param.customOperation)
    {
    case ECustomColorOperation::FF:
    case ECustomColorOperation::Or:
    case ECustomColorOperation::And:
    case ECustomColorOperation::Not:
        return true;
    default:
        return false;
    }
}

bool CColorDataReader_Custom::Run_Process()
{
    KLOG_SCOPE();
    // A generation that fails has logged itself and leaves the band all zero; the job goes on.
    if (!Custom_GenerateBandData(m_param, InputBand(), *m_outputBand))
    {
        const int64_t bytes = static_cast<int64_t>(m_outputBand->BytesPerLine()) * m_outputBand->Height();
        if (bytes > 0)
            std::memset(m_outputBand->m_buffer, 0, static_cast<size_t>(bytes));
    }
    if (!ColorDataReader_Base::Run_Process())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- split readers ----

ColorDataReader_Split::~ColorDataReader_Split()
{
    // Joined before the work bands go (the base destructor joins only after them).
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
}

bool ColorDataReader_Split::Create(const SInParam& param)
{
    KLOG_SCOPE();
    const int64_t shares = static_cast<int64_t>(param.splitCount_X) * param.splitCount_Y;
    if (param.splitCount_X < 1 || param.splitCount_Y < 1 || param.splitIndex < 0 || param.splitIndex >= shares)
    {
        KLOG(Error) << "failure: split index " << param.splitIndex << " of " << param.splitCount_X << " x "
                    << param.splitCount_Y;
        return false;
    }
    m_index_X = param.splitIndex % param.splitCount_X;
    m_index_Y = param.splitIndex / param.splitCount_X;
    m_fullBand = std::make_unique<CBandData>();
    m_yPassBand = std::make_unique<CBandData>();
    if (!ColorDataReader_Base::Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorDataReader_Split::AllocateBandDataBuffer()
{
    KLOG_SCOPE();
    const CBandData& src = InputBand();
    if (!m_outputBand->Create(src.Width() / m_param.splitCount_X, OutputHeight_Full() / m_param.splitCount_Y,
                              src.BitsPerPixel(), src.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorDataReader_Split::Run_Process()
{
    KLOG_SCOPE();
    const CBandData& src = InputBand();
    if (!m_fullBand->Create(src.Width(), OutputHeight_Full(), src.BitsPerPixel(), src.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: work band";
        return false;
    }
    if (!FullBand_Generate())
    {
        KLOG(Error) << "failure: generation";
        return false;
    }
    if (!SrcBandData_2_Dst(*m_fullBand, *m_outputBand))
    {
        KLOG(Error) << "failure: split share";
        return false;
    }
    if (!ColorDataReader_Base::Run_Process())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ColorDataReader_Split::SrcBandData_2_Dst(CBandData& src, CBandData& dst)
{
    KLOG_SCOPE();
    bool ok = false;
    if (m_param.splitCount_X == 1)
        ok = src.Extract_YPass(m_param.splitCount_Y, m_index_Y, dst);
    else if (m_param.splitCount_Y == 1)
        ok = src.Extract_XPass(m_param.splitCount_X, m_index_X, dst);
    else
        ok = src.Extract_YPass(m_param.splitCount_Y, m_index_Y, *m_yPassBand) &&
             m_yPassBand->Extract_XPass(m_param.splitCount_X, m_index_X, dst);
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

bool CColorDataReader_Rip_MF_Base::Param_Check(const SInParam& param) const
{
    if (!ColorDataReader_Base::Param_Check(param))
        return false;
    if (param.srcColorIndex < 0 || param.srcColorIndex >= param.srcColorCount)
    {
        KLOG(Error) << "failure: srcColorIndex " << param.srcColorIndex << " of " << param.srcColorCount;
        return false;
    }
    return true;
}

bool CColorDataReader_Rip_MF_Base::FullBand_Generate()
{
    return GenerateBandData_Rip(InputBand(), m_param.srcColorIndex, m_param.srcColorCount, *m_fullBand);
}

bool CColorDataReader_Custom_MF_Base::Param_Check(const SInParam& param) const
{
    if (!ColorDataReader_Base::Param_Check(param))
        return false;
    if (!Planes_Check(param.srcColorIndex_list, param.srcColorCount))
    {
        KLOG(Error) << "failure: srcColorIndex_list";
        return false;
    }
    return true;
}

bool CColorDataReader_Custom_MF_Base::FullBand_Generate()
{
    return Custom_GenerateBandData(m_param, InputBand(), *m_fullBand);
}
