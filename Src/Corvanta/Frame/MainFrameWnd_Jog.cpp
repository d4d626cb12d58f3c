// The main window's jogs and moves: the toolbar's actions, Ctrl with an arrow key, and the operator
// panel's keys (bus message 39). The moves run on the motion library's threads; these only start and
// stop them.
#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_MotorParam.h"
#include "EFallowmere.h"
#include "ELCDDataType_Names.h"
#include "EPrintType.h"
#include "EScanDirection_Z.h"
#include "PWCParam_Base.h"
#include "DCC_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"
#include "MainFrameWnd.h"
#include "MainWnd_HotParamBar.h"
#include "MainWnd_Toolbar.h"
#include "Morvayne.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskListUI.h"
#include "SToolbarButtonParam.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"
#include "ToolbarButtonUI.h"

namespace
{
// How long the panel's stop key waits for the simulated print to end (clock time).
constexpr unsigned int MainFrameJog_SimulateStop_ms = 10000;
// The length of the panel's distance moves.
constexpr int32_t MainFrameJog_Distance_pulses = 1000;

// The motion a jog button's record maps it to; false ("failure") when the record cannot be read.
bool mainFrameJog_mapped(EToolbarButton button, EToolbarButton& mapped)
{
    // The record is read into a local, and mapped is written only after a successful read, so on
    // failure the caller's value stays as it was.
    SToolbarButtonParam record;
    if (!GC_Helper::DPConfig().ToolbarButtonParam_Get(button, record))
    {
        KLOG(Error) << "failure: no record of toolbar button " << static_cast<int32_t>(button);
        return false;
    }
    mapped = record.mappedButton;
    return true;
}

bool mainFrameJog_isX(EToolbarButton button)
{
    return button == EToolbarButton::Left || button == EToolbarButton::Right;
}

bool mainFrameJog_isY(EToolbarButton button)
{
    return button == EToolbarButton::Up || button == EToolbarButton::Down;
}

// The natural motion of an X or Y button.
void mainFrameJog_start(EToolbarButton motion)
{
    // Four motions can start here. Any other value, None included, reaches the default and moves
    // nothing, without an error.
    switch (motion)
    {
    case EToolbarButton::Left: Info_Toolbar::Move_X_Right2Left_Start(); break;
    case EToolbarButton::Right: Info_Toolbar::Move_X_Left2Right_Start(); break;
    case EToolbarButton::Up: Info_Toolbar::Move_Y_Down2Up_Start(); break;
    case EToolbarButton::Down: Info_Toolbar::Move_Y_Up2Down_Start(); break;
    default: break;
    }
}

// An X or Y button pressed: an X button may be mapped to a Y motion and a Y button to an X motion;
// any other mapping keeps the button's own.
bool mainFrameJog_press(EToolbarButton button)
{
    EToolbarButton mapped = EToolbarButton::None;
    if (!mainFrameJog_mapped(button, mapped))
        return false;
    // True only when the mapping leads to the other axis. Left mapped to Up is crossed and starts
    // the Y motion Down2Up; Left mapped to Right is not, so Left still runs Right2Left. The two
    // release functions repeat this rule to find the axis to stop, so a change here has to be made
    // there as well.
    const bool crossed = mainFrameJog_isX(button) ? mainFrameJog_isY(mapped) : mainFrameJog_isX(mapped);
    mainFrameJog_start(crossed ? mapped : button);
    return true;
}

// A Z button pressed: mapped to the other Z button it runs that motion with the status switched;
// its own motion switches the status only outside a print.
bool mainFrameJog_pressZ(EToolbarButton button)
{
    EToolbarButton mapped = EToolbarButton::None;
    if (!mainFrameJog_mapped(button, mapped))
        return false;
    // A Z button can only be exchanged with the other Z button. A mapping to an X or Y button, or
    // to None, leaves crossed false and the button keeps its own direction.
    const EToolbarButton other = button == EToolbarButton::Up_Z ? EToolbarButton::Down_Z : EToolbarButton::Up_Z;
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    const bool crossed = mapped == other;
    // Up_Z mapped to Down_Z during a print gives true and runs Up2Down. Up_Z mapped to itself
    // gives false while Printing or Printing_Pause, so the print's status is not replaced by that
    // of the jog, and true in every other status.
    const bool switchStatus = crossed || (status != EFallowmere::Printing && status != EFallowmere::Printing_Pause);
    if ((crossed ? other : button) == EToolbarButton::Up_Z)
        Osmiral::Move_Z_Down2Up_Start(switchStatus);
    else
        Osmiral::Move_Z_Up2Down_Start(switchStatus);
    return true;
}

bool mainFrameJog_printing()
{
    // A paused print does not count as printing here, so the X release and the panel's X and Y
    // keys act during Printing_Pause. The Z press tests both states itself.
    return PS_Helper::Fallowmere_Get() == EFallowmere::Printing;
}

// Switches the suction port off after a jog when the settings ask for it.
void mainFrameJog_suctionOff(bool onlyAtSpitPosition)
{
    // The drive settings are read at each release, so a change to them takes effect with the next
    // jog.
    const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
    if (!drive.SuctionPort_Enable)
        return;
    // An X jog passes true, and its suction goes off only if the head has come to rest at the spit
    // position. A Y jog passes false and skips this test.
    if (onlyAtSpitPosition && !TarnovelHelper::IsMotorAtSpitPosition_X())
        return;
    // A failure here is only logged. The jog has already been stopped by then, and the release
    // still reports success.
    if (!DCC_Helper::DriveOutput_closeCertain({drive.SuctionPort_OutputName}))
        KLOG(Error) << "failure: the suction port was not switched off";
}

bool mainFrameJog_pattern(EPrintType type)
{
    // Queued only when the printer is ready and nothing waits; the queue says why not.
    Osmiral::PrintQueueManager_get().PrintPattern(type);
    // True means that the request was handed over, not that the pattern was queued.
    return true;
}

bool mainFrameJog_isArrow(WPARAM key)
{
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}
} // namespace

// Maps each toolbar action to its handler. The results of the jog handlers are dropped and unknown
// actions count as handled, so false comes back in one case only: a pause or resume that finds no
// task list to refresh.
bool MainFrameWnd::MainWnd_Toolbar_RunAction(int action, MainWnd_Toolbar*, void*)
{
    KLOG_SCOPE();
    switch (action)
    {
    case MainWnd_Toolbar::Action_AddJob:
    {
        // The button stays off while its dialog is open, so that a second dialog cannot stack up.
        ToolbarButtonUI* add = m_toolbar ? m_toolbar->AddJobButton_Get() : nullptr;
        // The button pointer is null when there is no toolbar; the dialog then opens all the same,
        // just without the lock.
        if (add)
            add->SetEnabled(false);
        Add_Job_by_FileDialog();
        // The window handle is tested again after the dialog. If the window has gone in the
        // meantime, its button must not be touched.
        if (add && GetHWND())
            add->SetEnabled(true);
        return true;
    }
    case MainWnd_Toolbar::Action_Print: Print_Current_Job(); return true;
    case MainWnd_Toolbar::Action_Pause:
    case MainWnd_Toolbar::Action_Resume:
    {
        // The job is paused or resumed before the list is looked up, so a false result below
        // concerns the display alone: the request has already been made.
        if (action == MainWnd_Toolbar::Action_Pause)
            Osmiral::pause_job();
        else
            Osmiral::resume_job();
        PrintTaskListUI* list = PrintTaskListUI_get();
        if (!list)
        {
            KLOG(Error) << "failure: no task list to refresh";
            return false;
        }
        list->Update_TaskStatus_all();
        return true;
    }
    // In these names the first word is the button and the last is the press or the release:
    // Action_Down_Up is the release of the Down button, and Action_Up_Down is the press of the Up
    // button.
    case MainWnd_Toolbar::Action_Left_Down: On_Move_Left_ButtonDown(); return true;
    case MainWnd_Toolbar::Action_Left_Up: On_Move_Left_ButtonUp(); return true;
    case MainWnd_Toolbar::Action_Right_Down: On_Move_Right_ButtonDown(); return true;
    case MainWnd_Toolbar::Action_Right_Up: On_Move_Right_ButtonUp(); return true;
    case MainWnd_Toolbar::Action_Down_Down: On_Move_Down_ButtonDown(); return true;
    case MainWnd_Toolbar::Action_Down_Up: On_Move_Down_ButtonUp(); return true;
    case MainWnd_Toolbar::Action_Up_Down: On_Move_Up_ButtonDown(); return true;
    case MainWnd_Toolbar::Action_Up_Up: On_Move_Up_ButtonUp(); return true;
    case MainWnd_Toolbar::Action_ZDown_Down: On_Move_Z_Up2Down_ButtonDown(); return true;
    case MainWnd_Toolbar::Action_ZUp_Down: On_Move_Z_Down2Up_ButtonDown(); return true;
    // Both Z releases share one stop and need no look at the mapping, because a Z button can only
    // be mapped to the other Z button and so stays on the same axis.
    case MainWnd_Toolbar::Action_ZDown_Up:
    case MainWnd_Toolbar::Action_ZUp_Up: Osmiral::Move_Z_Stop(); return true;
    default: return true;
    }
}

// ---- the jog buttons ---------------------------------------------------------------------------------

bool MainFrameWnd::On_Move_Left_ButtonDown()
{
    // The toolbar and Ctrl with the left arrow both come through here, so the button's mapping
    // applies to the keyboard too. False means that the record could not be read and nothing was
    // started.
    KLOG_SCOPE();
    return mainFrameJog_press(EToolbarButton::Left);
}

bool MainFrameWnd::On_Move_Right_ButtonDown()
{
    KLOG_SCOPE();
    return mainFrameJog_press(EToolbarButton::Right);
}

bool MainFrameWnd::On_Move_Up_ButtonDown()
{
    KLOG_SCOPE();
    return mainFrameJog_press(EToolbarButton::Up);
}

bool MainFrameWnd::On_Move_Down_ButtonDown()
{
    KLOG_SCOPE();
    return mainFrameJog_press(EToolbarButton::Down);
}

// The release of an X button (Left, Right).
static bool mainFrameJog_xButtonUp(EToolbarButton button)
{
    // The mapping is read again instead of being remembered from the press. The stop therefore
    // reaches the right axis as long as the record is the same at press and release. If it cannot
    // be read, no stop is sent.
    EToolbarButton mapped = EToolbarButton::None;
    if (!mainFrameJog_mapped(button, mapped))
        return false;
    // The press started a Y motion, so Y is what has to stop. With Left mapped to Up, the press
    // runs Down2Up and this release ends it; the suction port is left alone.
    if (mapped == EToolbarButton::Up || mapped == EToolbarButton::Down)
    {
        Info_Toolbar::Move_Y_Stop();
        return true;
    }
    // The print moves X itself.
    if (mainFrameJog_printing())
        return true;
    // Reached only for a button that kept its own X motion and only while no print is running. The
    // stop comes before the suction test, because that test looks at where the X motor is.
    Info_Toolbar::Move_X_Stop();
    mainFrameJog_suctionOff(true);
    return true;
}

// The release of a Y button (Up, Down).
static bool mainFrameJog_yButtonUp(EToolbarButton button)
{
    EToolbarButton mapped = EToolbarButton::None;
    if (!mainFrameJog_mapped(button, mapped))
        return false;
    // The mirror of the X release: Up mapped to Left started an X motion, so X is stopped and the
    // suction port is not touched.
    if (mapped == EToolbarButton::Left || mapped == EToolbarButton::Right)
    {
        Info_Toolbar::Move_X_Stop();
        return true;
    }
    // Unlike the X release, this stop is sent whatever the print status is. The suction port is
    // then switched off at any X position, provided the settings enable it.
    Info_Toolbar::Move_Y_Stop();
    mainFrameJog_suctionOff(false);
    return true;
}

bool MainFrameWnd::On_Move_Left_ButtonUp()
{
    KLOG_SCOPE();
    return mainFrameJog_xButtonUp(EToolbarButton::Left);
}

bool MainFrameWnd::On_Move_Right_ButtonUp()
{
    KLOG_SCOPE();
    return mainFrameJog_xButtonUp(EToolbarButton::Right);
}

bool MainFrameWnd::On_Move_Up_ButtonUp()
{
    KLOG_SCOPE();
    return mainFrameJog_yButtonUp(EToolbarButton::Up);
}

bool MainFrameWnd::On_Move_Down_ButtonUp()
{
    KLOG_SCOPE();
    return mainFrameJog_yButtonUp(EToolbarButton::Down);
}

// The matching release is not a method of its own: the toolbar action for either Z button calls
// Osmiral::Move_Z_Stop directly.
bool MainFrameWnd::On_Move_Z_Down2Up_ButtonDown()
{
    KLOG_SCOPE();
    return mainFrameJog_pressZ(EToolbarButton::Up_Z);
}

bool MainFrameWnd::On_Move_Z_Up2Down_ButtonDown()
{
    KLOG_SCOPE();
    return mainFrameJog_pressZ(EToolbarButton::Down_Z);
}

// ---- the keyboard ------------------------------------------------------------------------------------

LRESULT MainFrameWnd::OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // The base class sees every key first, and its result is what this handler returns, whether or
    // not a jog starts.
    const LRESULT result = WindowImplBase_Custom::OnKeyDown(uMsg, wParam, lParam, bHandled);
    // GetKeyState sets the high bit of its result while a key is down, which makes the value
    // negative; zero or more means that Ctrl is up.
    if (GetKeyState(VK_CONTROL) >= 0 || !mainFrameJog_isArrow(wParam))
        return result;
    const int key = static_cast<int>(wParam);
    switch (key)
    {
    case VK_LEFT: On_Move_Left_ButtonDown(); break;
    case VK_UP: On_Move_Up_ButtonDown(); break;
    case VK_RIGHT: On_Move_Right_ButtonDown(); break;
    // The default can only be VK_DOWN, since the arrow test above lets just four keys through. If
    // that test ever admits another key, the key would jog Down unless it gets a case here.
    default: On_Move_Down_ButtonDown(); break;
    }
    // Remembered once however often the key repeats, so that a lost release can be made up for.
    if (std::find(m_jogKeys.begin(), m_jogKeys.end(), key) == m_jogKeys.end())
        m_jogKeys.push_back(key);
    return result;
}

// The counterpart of the switch in OnKeyDown; both must cover the same keys, or a jog started
// there would find no stop here. Both callers take the key out of m_jogKeys before they call.
void MainFrameWnd::JogKey_Release(int virtualKey)
{
    switch (virtualKey)
    {
    case VK_LEFT: On_Move_Left_ButtonUp(); break;
    case VK_UP: On_Move_Up_ButtonUp(); break;
    case VK_RIGHT: On_Move_Right_ButtonUp(); break;
    case VK_DOWN: On_Move_Down_ButtonUp(); break;
    default: break;
    }
}

LRESULT MainFrameWnd::OnKeyUp(UINT, WPARAM wParam, LPARAM, BOOL&)
{
    // Without a Ctrl test: releasing the arrow always ends its jog.
    if (!mainFrameJog_isArrow(wParam))
        return 0;
    const int key = static_cast<int>(wParam);
    // The key is forgotten before its jog is stopped, so a later loss of activation does not stop
    // it a second time. An arrow that was never in the list still sends its stop.
    m_jogKeys.erase(std::remove(m_jogKeys.begin(), m_jogKeys.end(), key), m_jogKeys.end());
    JogKey_Release(key);
    return 0;
}

LRESULT MainFrameWnd::OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // A wParam of 0 means that the window is turning inactive. The release of a held key then goes
    // to whichever window has the focus, so OnKeyUp may never see it and the axis would keep
    // running.
    if (wParam == 0 && !m_jogKeys.empty())
    {
        KLOG_SCOPE();
        KLOG(Info) << "the window lost the activation with " << m_jogKeys.size() << " jog keys held; their jogs stop";
        // The list is taken over and emptied before the first stop. Should a stop lead back into
        // this handler, it finds no keys and does not repeat the stops. The clear is needed
        // because a moved-from vector has no guaranteed content.
        const std::vector<int> held = std::move(m_jogKeys);
        m_jogKeys.clear();
        for (const int key : held)
            JogKey_Release(key);
    }
    // The base class gets the message in every case, so the window frame is still handled as
    // usual.
    return WindowImplBase_Custom::OnNcActivate(uMsg, wParam, lParam, bHandled);
}

// ---- the operator panel's keys -----------------------------------------------------------------------

bool MainFrameWnd::On_LcdKeyNotify(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    // A shorter payload would be read past its end: no key is acted on.
    if (!payload || length < 4)
    {
        KLOG(Error) << "failure: an operator panel key of " << length << " bytes";
        return false;
    }
    // The key arrives as four bytes, lowest first: 2C 01 00 00 gives 0x0000012C, which is 300.
    // Each byte is widened to uint32_t before the shift, since a byte of 0x80 or more shifted by
    // 24 as a signed int would run into the sign bit. Bytes after the fourth are ignored.
    const uint32_t word = static_cast<uint32_t>(payload[0]) | (static_cast<uint32_t>(payload[1]) << 8) |
                          (static_cast<uint32_t>(payload[2]) << 16) | (static_cast<uint32_t>(payload[3]) << 24);
    const auto key = static_cast<ELCDDataType>(static_cast<int32_t>(word));
    KLOG(Info) << "lcdDataType = " << EnumHelper::Enum2String_Eng(key);
    // Read once, so one key is judged by one status throughout. During a print the X and Y keys,
    // their stops included, do nothing and still return true; the Z keys and the job keys do not
    // look at it.
    const bool notPrinting = !mainFrameJog_printing();
    switch (key)
    {
    // The panel's jogs call the motions directly and never read the toolbar button records, so a
    // mapping that turns the Left button into a Y motion has no effect here.
    case ELCDDataType::Move_Right2Left_Start:
        if (notPrinting)
            Info_Toolbar::Move_X_Right2Left_Start();
        break;
    case ELCDDataType::Move_Right2Left_Stop:
    case ELCDDataType::Move_Left2Right_Stop:
        if (notPrinting)
            Info_Toolbar::Move_X_Stop();
        break;
    case ELCDDataType::Move_X_Right2Left_Distance:
        if (notPrinting)
            Move_X_Right2Left_Distance();
        break;
    case ELCDDataType::Move_Left2Right_Start:
        if (notPrinting)
            Info_Toolbar::Move_X_Left2Right_Start();
        break;
    case ELCDDataType::Move_X_Left2Right_Distance:
        if (notPrinting)
            Move_X_Left2Right_Distance();
        break;
    case ELCDDataType::Move_Down2Up_Start:
        if (notPrinting)
            Info_Toolbar::Move_Y_Down2Up_Start();
        break;
    case ELCDDataType::Move_Down2Up_Stop:
    case ELCDDataType::Move_Up2Down_Stop:
        if (notPrinting)
            Info_Toolbar::Move_Y_Stop();
        break;
    case ELCDDataType::Move_Up2Down_Start:
        if (notPrinting)
            Info_Toolbar::Move_Y_Up2Down_Start();
        break;
    case ELCDDataType::Move_Z_Down2Up_Start: Move_Z_Down2Up_Start(true); break;
    case ELCDDataType::Move_Z_Down2Up_Stop:
    // Both Z stops end in the same call, as the direction does not matter for stopping.
    case ELCDDataType::Move_Z_Up2Down_Stop: TarnovelHelper::MotorMoveStop_Z(); break;
    case ELCDDataType::Move_Z_Up2Down_Start: Move_Z_Up2Down_Start(true); break;
    case ELCDDataType::GotoOrigin_X:
        if (notPrinting)
        {
            // The connection type picks the target: with NetWork the key drives X to the origin,
            // with any other type to the spit position.
            if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
                Osmiral::GotoSpitPosition_X();
            else
                Osmiral::GotoOrigin_X();
        }
        break;
    case ELCDDataType::SetAsOrigin_X:
        if (notPrinting)
            SetAsOrigin_X();
        break;
    case ELCDDataType::Printing_Pause: Osmiral::pause_job(); break;
    case ELCDDataType::Printing_Resume: Osmiral::resume_job(); break;
    case ELCDDataType::Printing_Cancel: Osmiral::cancel(); break;
    case ELCDDataType::AutoMediaPosition: TarnovelHelper::AutoSetOrigin_X(true, true); break;
    case ELCDDataType::ColorBar:
    {
        // Works on a copy of the stored stripe settings and replaces only the mode, so the other
        // settings are written back unchanged.
        SInkStripeParam stripe = GC_Helper::InkStripe().InkStripeParam();
        stripe.mode = Morvayne::LcdCurrentData_Get().ColorBarData_Get().mode;
        if (!GC_Helper::InkStripe().InkStripeParam_Set(stripe, true))
        {
            KLOG(Error) << "failure: the colour bar was not stored";
            return false;
        }
        break;
    }
    case ELCDDataType::CleanOption:
    {
        // The cleaning type and index come from the panel data held by Morvayne, not from this
        // message, which carries nothing but the key.
        const SLcdCleanData clean = Morvayne::LcdCurrentData_Get().CleanData_Get();
        if (!PWC_Helper::MultipleOperation(true, static_cast<EPwcCleanType>(clean.cleanType), clean.index, EFallowmere::Clean, true))
        {
            KLOG(Error) << "failure: the panel's cleaning did not start";
            return false;
        }
        break;
    }
    case ELCDDataType::Pattern_CheckNozzle: Osmiral::Print_Pattern_CheckNozzle(); break;
    case ELCDDataType::Pattern_M_SurfaceParallel: mainFrameJog_pattern(EPrintType::Pattern_SurfaceParallel); break;
    case ELCDDataType::Pattern_M_HeadVertical: mainFrameJog_pattern(EPrintType::Pattern_HeadVertical_HLine); break;
    case ELCDDataType::Pattern_M_HeadAlignmentH: mainFrameJog_pattern(EPrintType::Pattern_HeadAlignmentH); break;
    case ELCDDataType::Pattern_M_HeadAlignmentV: mainFrameJog_pattern(EPrintType::Pattern_HeadAlignmentV); break;
    case ELCDDataType::Pattern_Step_Prepare: mainFrameJog_pattern(EPrintType::Pattern_Step_Prepare); break;
    case ELCDDataType::Pattern_Step_Basic: mainFrameJog_pattern(EPrintType::Pattern_Step_Basic); break;
    case ELCDDataType::Pattern_Horizon_Left2Right:
    case ELCDDataType::Pattern_Horizon_Right2Left:
    {
        SCaliParam_Horizontal horizontal = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
        // Left2Right is stored as 1 and Right2Left as 2. The store has to succeed before the
        // pattern is requested; if it fails, no pattern is queued.
        horizontal.subType = key == ELCDDataType::Pattern_Horizon_Left2Right ? 1 : 2;
        if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(horizontal, true))
        {
            KLOG(Error) << "failure: the scan direction was not stored";
            return false;
        }
        mainFrameJog_pattern(EPrintType::Pattern_Horizontal);
        break;
    }
    case ELCDDataType::Pattern_Horizon_Bidirection: mainFrameJog_pattern(EPrintType::Pattern_Bidirection); break;
    case ELCDDataType::SimulatePrint_Start:
        // Any status other than Ready drops the key silently, and it still counts as handled.
        if (PS_Helper::Fallowmere_Get() == EFallowmere::Ready)
            TarnovelHelper::SimulatePrint_Start(true);
        break;
    case ELCDDataType::SimulatePrint_Stop:
        // A bounded wait: the UI thread must not hang on a simulated print that does not end.
        TarnovelHelper::SimulatePrint_Stop(MainFrameJog_SimulateStop_ms);
        if (TarnovelHelper::SimulatePrint_Exist())
            KLOG(Error) << "failure: the simulated print has not ended within " << MainFrameJog_SimulateStop_ms
                        << " ms; it is asked to stop";
        break;
    default: break;
    }
    // True also covers ignored and unknown keys and moves that failed to start. False is kept for
    // a short payload and for a colour bar, cleaning or scan direction that could not be carried
    // out.
    return true;
}

// Builds a relative move from the X_Origin profile, replacing its length by the fixed 1000 pulses.
// The profile is a local, so the stored one keeps its own pulse count.
bool MainFrameWnd::Move_X_Distance(bool rightToLeft)
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X jog profile";
        return false;
    }
    profile.pulseCount = MainFrameJog_Distance_pulses;
    // The side of the X origin decides which way is negative.
    const auto side = static_cast<int32_t>(GC_Helper::MotorParam().MotorOriginType().X);
    // With side 1 a move to the left is negative and a move to the right positive; with side 2 it
    // is the reverse. So Right2Left on side 2 gives rightToLeft true, side == 1 false, and the
    // direction Positive.
    const bool negative = rightToLeft ? side == 1 : side == 2;
    SParam_MoveByDir request;
    request.motorParam = profile;
    // The motor comes from the same profile as the speed data, so the two cannot name different
    // motors.
    request.motorIds = {profile.motor};
    request.generalDir = negative ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = true;
    request.prepareMove = true;
    TarnovelHelper::Move_Dir(request, true);
    // True says that the move was requested; the outcome of Move_Dir is not looked at.
    return true;
}

bool MainFrameWnd::Move_X_Right2Left_Distance()
{
    return Move_X_Distance(true);
}

bool MainFrameWnd::Move_X_Left2Right_Distance()
{
    return Move_X_Distance(false);
}

bool MainFrameWnd::Move_Z_Start(bool upToDown)
{
    KLOG_SCOPE();
    // The helper turns up and down into the motor's general direction, so no sign is worked out
    // here, unlike in Move_X_Distance.
    const EDirectionGeneral direction = CMotorParamHelper::Dir_2_General(upToDown ? EScanDirection_Z::Up2Down : EScanDirection_Z::Down2Up);
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure: no Z jog profile";
        return false;
    }
    if (!TarnovelHelper::MotorMoveStart_Z(true, profile, direction, true))
    {
        KLOG(Error) << "failure: the Z move did not start";
        return false;
    }
    return true;
}

bool MainFrameWnd::Move_Z_Up2Down_Start(bool)
{
    return Move_Z_Start(true);
}

bool MainFrameWnd::Move_Z_Down2Up_Start(bool)
{
    return Move_Z_Start(false);
}

bool MainFrameWnd::SetAsOrigin_X()
{
    KLOG_SCOPE();
    float origin_mm = 0.0f;
    // origin_mm is filled in by the call and is shown only after it succeeds, so the bar never
    // displays an origin that was not taken.
    if (!Info_Toolbar::SetAsOrigin_X(origin_mm))
    {
        KLOG(Error) << "failure: the X position was not taken as the origin";
        return false;
    }
    HotParamBar_XOrigin_Show(origin_mm);
    return true;
}

// ---- the hot-parameter bar's side ----------------------------------------------------------------------

bool MainFrameWnd::HotParamBar_Brannoch_post(uint64_t wParam, int64_t lParam)
{
    // Without a bar there is nobody to tell, and that counts as success; otherwise the bar's own
    // result is passed on.
    return !m_hotParamBar || m_hotParamBar->On_Brannoch_post(wParam, lParam);
}

void MainFrameWnd::HotParamBar_XOrigin_Show(float origin_mm)
{
    // A missing bar is no error: the origin has been set already, and only its display is skipped.
    if (m_hotParamBar)
        m_hotParamBar->Origin_x_Positive_Show(origin_mm);
}
