// The printer's operator-panel keys (bus message 39) in both Qt main windows: each command runs what
// the window's own buttons and menus would. The jogs and the job commands are the variants'; the
// patterns go to the window's print queue.
#include "MainWnd_Base.h"

#include <QByteArray>

#include <cstring>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_InkStripe.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWCParam_Base.h"
#include "PWC_Helper.h"
#include "PrintQueueManager_Base.h"
#include "TarnovelHelper.h"

namespace
{
// The panel's stop of a simulated print waits at most this long on the UI thread (clock time): an
// unbounded wait would freeze the window when the simulated print does not end.
constexpr unsigned int MainWnd_Base_LcdKey_SimulateStop_ms = 10000;
// The horizontal pattern's X direction.
constexpr int32_t MainWnd_Base_LcdKey_Horizontal_Left2Right = 1;
constexpr int32_t MainWnd_Base_LcdKey_Horizontal_Right2Left = 2;

// The fixed patterns of the panel's keys; None for a key that prints none of them.
EPrintType MainWnd_Base_LcdKey_Pattern(ELCDDataType code)
{
    switch (code)
    {
    case ELCDDataType::Pattern_M_SurfaceParallel:
        return EPrintType::Pattern_SurfaceParallel;
    case ELCDDataType::Pattern_M_HeadVertical:
        return EPrintType::Pattern_HeadVertical_HLine;
    case ELCDDataType::Pattern_M_HeadAlignmentH:
        return EPrintType::Pattern_HeadAlignmentH;
    case ELCDDataType::Pattern_M_HeadAlignmentV:
        return EPrintType::Pattern_HeadAlignmentV;
    case ELCDDataType::Pattern_Step_Prepare:
        return EPrintType::Pattern_Step_Prepare;
    case ELCDDataType::Pattern_Step_Basic:
        return EPrintType::Pattern_Step_Basic;
    case ELCDDataType::Pattern_Horizon_Bidirection:
        return EPrintType::Pattern_Bidirection;
    default:
        return EPrintType::None;
    }
}

bool MainWnd_Base_LcdKey_ColorBar()
{
    SInkStripeParam stripe = GC_Helper::InkStripe().InkStripeParam();
    stripe.mode = Morvayne::LcdCurrentData_Get().ColorBarData_Get().mode;
    if (!GC_Helper::InkStripe().InkStripeParam_Set(stripe, true))
    {
        KLOG(Error) << "failure: the panel's colour bar is not stored";
        return false;
    }
    return true;
}

bool MainWnd_Base_LcdKey_Clean()
{
    const SLcdCleanData chosen = Morvayne::LcdCurrentData_Get().CleanData_Get();
    if (!PWC_Helper::MultipleOperation(true, static_cast<EPwcCleanType>(chosen.cleanType), chosen.index,
                                       EFallowmere::Clean, true))
    {
        KLOG(Error) << "failure: the panel's clean list " << chosen.index << " does not start";
        return false;
    }
    return true;
}

bool MainWnd_Base_LcdKey_StoreHorizontal(int32_t direction)
{
    SCaliParam_Horizontal pattern = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    pattern.subType = direction;
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(pattern, true))
    {
        KLOG(Error) << "failure: the horizontal pattern's direction is not stored";
        return false;
    }
    return true;
}
} // namespace

void MainWnd_Base::On_LcdKeyNotify(const QByteArray& payload)
{
    KLOG_SCOPE();
    // A shorter payload would be read past its end.
    if (payload.size() < 4)
    {
        KLOG(Error) << "failure: an operator-panel command of " << payload.size() << " bytes";
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload.constData());
    const uint32_t word = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                          (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    Process_LcdKeyNotify(static_cast<ELCDDataType>(static_cast<int32_t>(word)));
}

bool MainWnd_Base::Process_LcdKeyNotify(ELCDDataType code)
{
    KLOG_SCOPE();
    using L = ELCDDataType;
    JogHeld_Panel(code);
    const EPrintType pattern = MainWnd_Base_LcdKey_Pattern(code);
    if (pattern != EPrintType::None)
    {
        if (PrintQueueManager_Base* queue = QueueManager_Get())
            queue->PrintPattern(pattern);
        return true;
    }
    switch (code)
    {
    case L::Move_Right2Left_Start:
        Jog_Start(EJog::X_Right2Left, true);
        break;
    case L::Move_Left2Right_Start:
        Jog_Start(EJog::X_Left2Right, true);
        break;
    case L::Move_Right2Left_Stop:
    case L::Move_Left2Right_Stop:
        Jog_Stop(EJogAxis::X, true);
        break;
    case L::Move_X_Right2Left_Distance:
        Move_X_Right2Left_Distance();
        break;
    case L::Move_X_Left2Right_Distance:
        Move_X_Left2Right_Distance();
        break;
    case L::Move_Down2Up_Start:
        Jog_Start(EJog::Y_Down2Up, true);
        break;
    case L::Move_Up2Down_Start:
        Jog_Start(EJog::Y_Up2Down, true);
        break;
    case L::Move_Down2Up_Stop:
    case L::Move_Up2Down_Stop:
        Jog_Stop(EJogAxis::Y, true);
        break;
    case L::Move_Z_Down2Up_Start:
        Jog_Start(EJog::Z_Down2Up, true);
        break;
    case L::Move_Z_Up2Down_Start:
        Jog_Start(EJog::Z_Up2Down, true);
        break;
    case L::Move_Z_Down2Up_Stop:
    case L::Move_Z_Up2Down_Stop:
        Jog_Stop(EJogAxis::Z, true);
        break;
    case L::GotoOrigin_X:
        GotoOrigin_X_Run();
        break;
    case L::SetAsOrigin_X:
        SetAsOrigin_X();
        break;
    case L::Printing_Pause:
        Pause_Run();
        break;
    case L::Printing_Resume:
        Resume_Run();
        break;
    // The panel's cancel needs no confirmation.
    case L::Printing_Cancel:
        Cancel_Run();
        break;
    case L::AutoMediaPosition:
        TarnovelHelper::AutoSetOrigin_X(true, true);
        break;
    case L::ColorBar:
        return MainWnd_Base_LcdKey_ColorBar();
    case L::CleanOption:
        return MainWnd_Base_LcdKey_Clean();
    case L::Pattern_CheckNozzle:
        Osmiral::Print_Pattern_CheckNozzle();
        break;
    case L::Pattern_Horizon_Left2Right:
    case L::Pattern_Horizon_Right2Left: {
        const bool leftToRight = code == L::Pattern_Horizon_Left2Right;
        if (!MainWnd_Base_LcdKey_StoreHorizontal(leftToRight ? MainWnd_Base_LcdKey_Horizontal_Left2Right
                                                             : MainWnd_Base_LcdKey_Horizontal_Right2Left))
            return false;
        if (PrintQueueManager_Base* queue = QueueManager_Get())
            queue->PrintPattern(EPrintType::Pattern_Horizontal);
        break;
    }
    case L::SimulatePrint_Start:
        if (PS_Helper::Fallowmere_Get() == EFallowmere::Ready)
            TarnovelHelper::SimulatePrint_Start(true);
        break;
    case L::SimulatePrint_Stop:
        TarnovelHelper::SimulatePrint_Stop(MainWnd_Base_LcdKey_SimulateStop_ms);
        if (TarnovelHelper::SimulatePrint_Exist())
            KLOG(Error) << "failure: the simulated print has not ended within " << MainWnd_Base_LcdKey_SimulateStop_ms
                        << " ms; it is asked to stop";
        break;
    default:
        break;
    }
    return true;
}
