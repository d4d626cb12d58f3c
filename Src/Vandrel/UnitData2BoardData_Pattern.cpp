/*
 * Runs a state machine on the generator's thread that turns each queued vector of unit bands into
 * one board band. OneLoop performs the step for m_processState and the steps choose the next
 * state: 2 and 4 to 10 are the round for one vector, 3 is the detour when the queue gives nothing,
 * and 11 ends the run. Create has to come first, because it sets the queue the states read.
 */
#include "UnitData2BoardData_Pattern.h"

#include <algorithm>
#include <memory>

#include "CCustomBoostLog.h"

UnitData2BoardData_Pattern::UnitData2BoardData_Pattern(EDotSizeMode dotSizeMode)
    : UnitData2BoardData_Base(dotSizeMode)
{
}

UnitData2BoardData_Pattern::~UnitData2BoardData_Pattern()
{
    // The thread has to end here, while this class's overrides and m_inputQueue still exist.
    Thread_End();
}

bool UnitData2BoardData_Pattern::Create(InputQueue& inputQueue)
{
    KLOG_SCOPE();
    // Refused before anything changes, since a running thread reads m_inputQueue and m_bandIndex.
    if (joinable())
    {
        KLOG(Error) << "failure: the generator runs already";
        return false;
    }
    m_inputQueue = &inputQueue;
    m_bandIndex = 0;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("UnitData2BoardData_Pattern"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Pattern::Prepare()
{
    KLOG_SCOPE();
    if (!UnitData2BoardData_Base::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The initial 0 has no case in OneLoop and would stop the run; 1 leads to Initialize.
    m_processState = 1;
    return true;
}

void UnitData2BoardData_Pattern::Finally()
{
    UnitData2BoardData_Base::Finally();
}

// A pattern line reads from the left: the colour slots in reading order.
bool UnitData2BoardData_Pattern::AddInkStripe_U_Left(CBandData& band)
{
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t w = m_inkStripeParam.stripeWidth;
    // The slot starts k widths after the left margin: with Left2Right, offset 10, w 4 and k 2 give
    // 18. Otherwise the margin is the largest offset less the unit's own, so 30 - 12 + 8 = 26.
    const int64_t x = m_firstBandScanDir == EScanDirection_X::Left2Right
                          ? m_unitXOffset_Left2Right + k * w
                          : int64_t(m_xMaxOffset_Right2Left) - m_unitXOffset_Right2Left + k * w;
    return StripeLine_Copy(band, x);
}

bool UnitData2BoardData_Pattern::AddInkStripe_U_Right(CBandData& band)
{
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t n = m_inkStripeParam.colorCount;
    const int64_t w = m_inkStripeParam.stripeWidth;
    // Slots are counted back from the right margin, where the last colour ends: with Left2Right,
    // width 1000, offset 10, maximum 30, n 4, k 1 and w 5 give 1000 + 10 - 30 - 15 = 965.
    const int64_t x = m_firstBandScanDir == EScanDirection_X::Left2Right
                          ? band.Width() + m_unitXOffset_Left2Right - m_xMaxOffset_Left2Right - (n - k) * w
                          : band.Width() - m_unitXOffset_Right2Left - (n - k) * w;
    return StripeLine_Copy(band, x);
}

bool UnitData2BoardData_Pattern::OneLoop()
{
    const int state = m_processState;
    bool ok = false;
    switch (state)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = Input_Get(); break;
    case 3: ok = Judge_Complete_Flag(); break;
    case 4: ok = PrepareData_RestUnitId(); break;
    case 5: ok = Input_2_UnitData(); break;
    case 6: ok = UnitId_2_MapId(); break;
    case 7: ok = JudgeOutputBuffer(); break;
    case 8: ok = AllocateOutputBuffer(); break;
    case 9: ok = Process(); break;
    case 10: ok = Input_Release(); break;
    // Returned directly, so a false result is neither logged nor followed by Stop here.
    case 11: return Last_Procedure();
    default: break;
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

bool UnitData2BoardData_Pattern::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_InkStripePrepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool UnitData2BoardData_Pattern::Input_Get()
{
    KLOG_SCOPE();
    std::vector<CBandData*>* element = nullptr;
    if (!m_inputQueue->pop(element, kPoolWait_ms))
    {
        m_processState = 3;
        return true;
    }
    // The vector is ours from here; its bands join the band set and are deleted with it.
    const std::unique_ptr<std::vector<CBandData*>> vector(element);
    if (!vector || vector->empty())
    {
        KLOG(Error) << "failure: a vector without bands";
        return false;
    }
    if (std::find(vector->begin(), vector->end(), nullptr) != vector->end())
    {
        KLOG(Error) << "failure: a null band in the vector";
        // These bands have not joined m_inputBands yet, so they are freed here; deleting the null
        // one does nothing.
        for (CBandData* band : *vector)
            delete band;
        return false;
    }
    for (CBandData* band : *vector)
        m_inputBands.emplace_back(band, nullptr);
    m_processState = 4;
    return true;
}

bool UnitData2BoardData_Pattern::Judge_Complete_Flag()
{
    // The flag is read before the count, so a vector pushed before the flag was set is still
    // counted. In the opposite order, one arriving between the two reads could be left behind.
    m_processState = m_inputQueue->complete_flag_get() && m_inputQueue->element_count() == 0 ? 11 : 2;
    return true;
}

bool UnitData2BoardData_Pattern::PrepareData_RestUnitId()
{
    KLOG_SCOPE();
    if (!Run_PrepareData_RestUnitId())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 5;
    return true;
}

bool UnitData2BoardData_Pattern::Input_2_UnitData()
{
    KLOG_SCOPE();
    if (!Run_Input_2_UnitData())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool UnitData2BoardData_Pattern::UnitId_2_MapId()
{
    KLOG_SCOPE();
    if (!Run_UnitId_2_MapId())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool UnitData2BoardData_Pattern::JudgeOutputBuffer()
{
    // While no board band is free the state stays 7, and the wait repeats on the next call with
    // the input bands kept.
    if (m_outputProcessor->empty_wait_pop(kPoolWait_ms))
        m_processState = 8;
    return true;
}

bool UnitData2BoardData_Pattern::AllocateOutputBuffer()
{
    KLOG_SCOPE();
    if (!m_outputProcessor->empty_pop(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free board band";
        return false;
    }
    if (!OutputBand_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // OutputBand_Create has succeeded by now, so a failed band uses up no index. Taking the front
    // needs at least one unit band in m_unitDataList.
    m_outputBand->Property_1(m_unitDataList.front()->Property_1());
    m_outputBand->Index_Set(m_bandIndex);
    ++m_bandIndex;
    m_processState = 9;
    return true;
}

bool UnitData2BoardData_Pattern::Process()
{
    if (!Run_Process())
        return false;
    m_processState = 10;
    return true;
}

bool UnitData2BoardData_Pattern::Input_Release()
{
    KLOG_SCOPE();
    if (!Run_Input_Release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool UnitData2BoardData_Pattern::Last_Procedure()
{
    return Run_Last_Procedure();
}
