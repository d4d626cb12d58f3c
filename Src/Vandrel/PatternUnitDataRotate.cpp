#include "PatternUnitDataRotate.h"

#include <cstring>
#include <vector>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

CPatternUnitDataRotate::~CPatternUnitDataRotate()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"CPatternUnitDataRotate\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    Clear_OutputProcessor();
    delete m_inputBand; // taken bands are this stage's to delete
}

bool CPatternUnitDataRotate::Create(CBandDataQueueBuffer* input, EScanMode_X scanMode, EScanDirection_X scanDir)
{
    KLOG_SCOPE();
    if (input == nullptr || joinable())
    {
        KLOG(Error) << "failure: no input pool, or the thread runs already";
        return false;
    }
    m_inputProcessor = input;
    m_scanMode = scanMode;
    m_scanDir = scanDir;
    if (!Create_OutputProcessor() || !Start("CPatternUnitDataRotate"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPatternUnitDataRotate::Create_OutputProcessor()
{
    KLOG_SCOPE();
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create_Growing("CPatternUnitDataRotate", kOutputBandCount))
    {
        KLOG(Error) << "failure";
        return false;
    }
    pool->DataLocation(m_inputProcessor->DataLocation());
    m_outputProcessor = std::move(pool);
    return true;
}

void CPatternUnitDataRotate::Clear_OutputProcessor()
{
    m_outputProcessor.reset();
}

bool CPatternUnitDataRotate::Prepare()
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

bool CPatternUnitDataRotate::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (state)
    {
    case 1: m_processState = 2; break;
    case 2: ok = Input_Get(); break;
    case 3:
    case 4:
    case 5:
    case 6: m_processState = state + 1; break;
    case 7: ok = Input_Release(); break;
    case 8: ok = Rotate_Release(); break;
    default: ok = false; break;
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

bool CPatternUnitDataRotate::Input_Get()
{
    if (m_inputProcessor->complete_flag_get() && !m_inputProcessor->full_wait_pop(0))
    {
        m_outputProcessor->complete_flag_set();
        Stop();
        return true;
    }
    // The output's room paces the input, as the stage's consumer expects.
    if (!m_outputProcessor->full_wait_push(kPoolWait_ms))
        return true;
    CBandData* band = nullptr;
    if (m_inputProcessor->full_pop(band, kPoolWait_ms) && band != nullptr)
    {
        m_inputBand = band;
        m_processState = 3;
    }
    return true;
}

bool CPatternUnitDataRotate::Input_Release()
{
    if (m_inputBand == nullptr)
        return false;
    Release_Input_Internal();
    m_processState = 8;
    return true;
}

bool CPatternUnitDataRotate::Rotate_Release()
{
    m_rotatedBand.reset();
    m_processState = 2;
    return true;
}

bool CPatternUnitDataRotate::Release_Input_Internal()
{
    delete m_inputBand;
    m_inputBand = nullptr;
    return true;
}

bool CPatternUnitDataRotate::Input_Take(CBandData* band)
{
    KLOG_SCOPE();
    if (band == nullptr || m_inputBand != nullptr || joinable())
    {
        KLOG(Error) << "failure: no band, a band held already, or the loop runs";
        return false;
    }
    m_inputBand = band;
    return true;
}

bool CPatternUnitDataRotate::Rotate_Positive()
{
    return Rotate(true);
}

bool CPatternUnitDataRotate::Rotate_Negative()
{
    return Rotate(false);
}

bool CPatternUnitDataRotate::Rotate(bool positive)
{
    KLOG_SCOPE();
    if (m_inputBand == nullptr)
    {
        KLOG(Error) << "failure: no input band held";
        return false;
    }
    const int bits = m_inputBand->BitsPerPixel();
    if (bits != 1 && bits != 2)
    {
        KLOG(Error) << "Not implement. bitsPerPixel = " << bits;
        return true;
    }
    std::unique_ptr<CBandData> rotated(positive ? m_inputBand->Rotate_Clockwise90_To_1Bit()
                                                : m_inputBand->Rotate_Anticlockwise90_To_1Bit());
    if (!rotated)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rotatedBand = std::move(rotated);
    m_rotateKind = positive ? 1 : 2;
    return true;
}

bool CPatternUnitDataRotate::Copy_Lines(CBandData& output, int firstLine, bool forward)
{
    KLOG_SCOPE();
    if (!m_rotatedBand)
    {
        KLOG(Error) << "failure: no turned band";
        return false;
    }
    const CBandData& rotated = *m_rotatedBand;
    const int64_t lines = rotated.Height();
    const int64_t bytes = rotated.BytesPerLine();
    if (firstLine < 0 || bytes > output.BytesPerLine() || !output.Geometry_Check() ||
        firstLine + lines > output.Height())
    {
        KLOG(Error) << "failure: the output band holds " << output.Height() << " lines of " << output.BytesPerLine()
                    << " bytes; " << lines << " lines of " << bytes << " bytes are needed from line " << firstLine;
        return false;
    }
    for (int64_t i = 0; i < lines; ++i)
    {
        const int64_t source = forward ? i : lines - 1 - i;
        std::memcpy(output.m_buffer + (firstLine + i) * output.BytesPerLine(), rotated.m_buffer + source * bytes,
                    static_cast<size_t>(bytes));
    }
    return true;
}

bool CPatternUnitDataRotate::CopyOneOutput_Left2Right(CBandData& output, int start)
{
    return Copy_Lines(output, start, m_rotateKind == 1);
}

bool CPatternUnitDataRotate::CopyOneOutput_Right2Left(CBandData& output, int start)
{
    KLOG_SCOPE();
    if (m_inputBand == nullptr)
    {
        KLOG(Error) << "failure: no input band held";
        return false;
    }
    return Copy_Lines(output, start * m_inputBand->BitsPerPixel(), m_rotateKind != 1);
}

CBandData* CPatternUnitDataRotate::CopyOneBand(int)
{
    return nullptr;
}
