#include "URotate_Software.h"

#include <cstdint>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "UnitRotateKernels.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;

// The source must be 2-bit and the destination have exactly the geometry OriginUnit_2_AllocateDstUnit
// gives.
bool Geometry_Fits(const CBandData& source, const CBandData& destination)
{
    return source.Geometry_Check() && destination.Geometry_Check() && source.BitsPerPixel() == 2 &&
           destination.Width() == int64_t(source.Height()) * 2 && destination.Height() == source.Width() &&
           destination.BitsPerPixel() == 1 && int64_t(destination.BytesPerLine()) * 8 >= int64_t(source.Height()) * 2;
}

bool Rotate(const CBandData& source, CBandData& destination, bool rowRev, bool colRev)
{
    if (!Geometry_Fits(source, destination))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << source.Width() << " x " << source.Height() << " x " << source.BitsPerPixel()
                    << " into " << destination.Width() << " x " << destination.Height() << " x "
                    << destination.BitsPerPixel();
        return false;
    }
    UnitRotateKernels::Bits_Rotate2To1(source.m_buffer, source.BytesPerLine(), source.Width(), source.Height(),
                                       destination.m_buffer, destination.BytesPerLine(), rowRev, colRev);
    return true;
}
} // namespace

URotate_Software::URotate_Software() = default;

URotate_Software::~URotate_Software()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"URotate_Software\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // A thread that never started holds nothing; one that ran gave its bands back in Finally.
    delete m_inputBand;
    m_inputBand = nullptr;
    OutputProcessor_Release();
}

bool URotate_Software::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr)
    {
        KLOG(Error) << "failure: no input pool, or the stage runs already";
        return false;
    }
    m_inParam = param;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("URotate_Software"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool URotate_Software::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (m_output)
        return true;
    std::vector<CBandData*> bands;
    for (int b = 0; b < kOutputBandCount; ++b)
        bands.push_back(new CBandData());
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create(bands, "URotate_Software", 0))
    {
        KLOG(Error) << "failure: output pool";
        for (CBandData* band : bands)
            delete band;
        return false;
    }
    pool->DataLocation(m_inParam.input->DataLocation());
    m_output = std::move(pool);
    return true;
}

void URotate_Software::OutputProcessor_Release()
{
    delete m_outputBand;
    m_outputBand = nullptr;
    m_output.reset();
}

bool URotate_Software::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void URotate_Software::Finally()
{
    KLOG_SCOPE();
    if (m_inputBand != nullptr && m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
        m_inputBand = nullptr;
    if (m_outputBand != nullptr && m_output->empty_push(m_outputBand, kPoolWait_ms))
        m_outputBand = nullptr;
    if (m_inputBand != nullptr || m_outputBand != nullptr)
        KLOG(Error) << "failure: a held band cannot go back to its pool";
    CustomThreadBase::Finally();
}

bool URotate_Software::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (state)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 8 : 2;
        break;
    case 4:
        if (Judge_OutputBuffer())
            m_processState = 5;
        break;
    case 5:
        ok = Process();
        m_processState = 6;
        break;
    case 6:
        m_processState = 7;
        break;
    case 7:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 8:
        return Last_Procedure();
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool URotate_Software::Initialize()
{
    return true;
}

bool URotate_Software::Input_Get()
{
    return m_inParam.input->full_pop(m_inputBand, kPoolWait_ms);
}

bool URotate_Software::Judge_Complete_Flag() const
{
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool URotate_Software::Judge_OutputBuffer()
{
    return m_output->empty_pop(m_outputBand, kPoolWait_ms);
}

bool URotate_Software::AllocateBuffer(CBandData& band) const
{
    KLOG_SCOPE();
    if (!OriginUnit_2_AllocateDstUnit(*m_inputBand, band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool URotate_Software::Process()
{
    KLOG_SCOPE();
    CBandData& output = *m_outputBand;
    if (!AllocateBuffer(output))
        return false;
    // A band marked empty stays all zero; only 2-bit bands can be turned.
    if (!m_inputBand->empty())
    {
        if (m_inputBand->BitsPerPixel() != 2)
        {
            KLOG(Error) << "failure: a " << m_inputBand->BitsPerPixel() << "-bit band";
            return false;
        }
        if (!RotateBand(*m_inputBand, output))
        {
            KLOG(Error) << "failure: rotation";
            return false;
        }
    }
    if (!m_output->full_push(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: output push";
        return false;
    }
    m_outputBand = nullptr;
    return true;
}

bool URotate_Software::RotateBand(const CBandData& source, CBandData& destination) const
{
    return source.ScanDir_X() == EScanDirection_X::Left2Right ? RotateBand_Left2Right(source, destination)
                                                              : RotateBand_Right2Left(source, destination);
}

bool URotate_Software::RotateBand_Left2Right(const CBandData& source, CBandData& destination) const
{
    const auto choice = UnitRotateKernels::Rotate_Choose(EScanDirection_X::Left2Right, m_inParam.yDirection,
                                                         source.UnitDir());
    return choice.rowRev ? Rotate_RowIndexEnd2Start_ColIndexEnd2Start(source, destination)
                         : Rotate_RowIndexStart2End_ColIndexEnd2Start(source, destination);
}

bool URotate_Software::RotateBand_Right2Left(const CBandData& source, CBandData& destination) const
{
    const auto choice = UnitRotateKernels::Rotate_Choose(EScanDirection_X::Right2Left, m_inParam.yDirection,
                                                         source.UnitDir());
    return choice.rowRev ? Rotate_RowIndexEnd2Start_ColIndexStart2End(source, destination)
                         : Rotate_RowIndexStart2End_ColIndexStart2End(source, destination);
}

bool URotate_Software::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the unit band cannot go back";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool URotate_Software::Last_Procedure()
{
    m_output->complete_flag_set();
    Stop();
    return false;
}

bool URotate_Software::OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination)
{
    KLOG_SCOPE();
    if (!source.Geometry_Check() || int64_t(source.Height()) * source.BitsPerPixel() > INT32_MAX ||
        !destination.Create(source.Height() * source.BitsPerPixel(), source.Width(), 1, 1) ||
        !destination.Property_1(source.Property_1()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, false);
}

bool URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, false);
}

bool URotate_Software::Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, true);
}

bool URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, true);
}
