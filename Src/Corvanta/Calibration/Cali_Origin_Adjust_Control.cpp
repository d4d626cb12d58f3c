/*
 * Turns a typed pulse count into an X move and keeps a running sum of what the board counted,
 * until Apply writes that sum to flash. A lost focus on the edit opens the two move buttons, a
 * click goes through Move_clicked to a worker running Move_X_Pulses, and a changed sum opens
 * Apply. The sum is a file-level variable, so every instance of the page shares it.
 * Initialize_Control has to run before Initialize_Layout, which places the controls the former
 * created.
 */
#include "Cali_Origin_Adjust_Control.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "CaliPageFrame.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"
#include "NumberFit.h"

using CaliPageFrame::Failure;

namespace
{
// Touched only on the UI thread and by the move worker while the UI thread waits in its join.
int32_t s_originPendingRevision = 0;
int s_originWorkersStarted = 0;
// Read just before the thread is created: when true, Move_clicked throws the same exception type a
// refused thread start would, so the recovery path can be run on demand.
bool s_originWorkerStartFails = false;
} // namespace

Cali_Origin_Adjust_Control::Cali_Origin_Adjust_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_Origin_Adjust_Control::~Cali_Origin_Adjust_Control()
{
    Notifier_Remove();
}

int32_t Cali_Origin_Adjust_Control::PendingRevision_get()
{
    return s_originPendingRevision;
}

// Replaces the sum directly and leaves the Apply button as it is; only a move that changes the sum
// enables that button.
void Cali_Origin_Adjust_Control::PendingRevision_Test_Set(int32_t value)
{
    s_originPendingRevision = value;
}

int Cali_Origin_Adjust_Control::WorkersStarted_Test()
{
    return s_originWorkersStarted;
}

void Cali_Origin_Adjust_Control::WorkerStartFails_Test_Set(bool fails)
{
    s_originWorkerStartFails = fails;
}

bool Cali_Origin_Adjust_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wstring label = texts.StringConnect({12, 485});
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, label);
    m_label_distance = DUI_Helper::label_create(m_pm, label, true);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_distance);
    m_edit_distance = DUI_Helper::editBox_create(m_pm, true);
    m_button_MoveRight2Left = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({278, 235}));
    m_button_MoveLeft2Right = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({278, 376}));
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(20));
    // A revision left from an earlier visit is applied only after a move on this page.
    for (ButtonUI_Custom* button : {m_button_MoveRight2Left, m_button_MoveLeft2Right, m_button_Apply})
        button->SetEnabled(false);
    return true;
}

// Places the controls made by Initialize_Control in two nested grids, sizing the inner one first
// because the outer one measures it as a child.
bool Cali_Origin_Adjust_Control::Initialize_Layout()
{
    m_grid_button = new GridLayoutUI(1);
    m_grid_button->SetChildPadding(8);
    for (ButtonUI_Custom* button : {m_button_MoveRight2Left, m_button_MoveLeft2Right, m_button_Apply})
        m_grid_button->AddData(button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    // The grid was built with one column; setting the column count to the number of buttons puts
    // all three side by side in a single row.
    m_grid_button->ColumnCount(m_grid_button->DataCount());
    DUI_Helper::set_fixed_size(m_grid_button, m_grid_button->PreferredContainerSize());

    m_grid_main = new GridLayoutUI(2);
    m_grid_main->SetChildPadding(8);
    m_grid_main->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid_main);
    m_grid_main->AddData(m_label_distance, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid_main->AddData(m_edit_distance, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // The trailing 2, 1 makes the button grid span both columns under the label and the edit.
    m_grid_main->AddData(m_grid_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false, 2, 1);
    DUI_Helper::set_fixed_size(m_grid_main, m_grid_main->PreferredContainerSize());
    return true;
}

void Cali_Origin_Adjust_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender != m_edit_distance)
                                                return;
                                            // Any text at all opens the buttons; whether it is a
                                            // usable number is decided only on the click. Clearing
                                            // the edit and leaving it closes both again.
                                            const bool typed = !m_edit_distance->GetText().IsEmpty();
                                            m_button_MoveRight2Left->SetEnabled(typed);
                                            m_button_MoveLeft2Right->SetEnabled(typed);
                                        },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_button_MoveRight2Left)
                                                m_button_MoveRight2Left_clicked();
                                            else if (sender == m_button_MoveLeft2Right)
                                                m_button_MoveLeft2Right_clicked();
                                            else if (sender == m_button_Apply)
                                                m_button_Apply_clicked();
                                        }});
}

bool Cali_Origin_Adjust_Control::m_button_MoveRight2Left_clicked()
{
    return Move_clicked(true, m_button_MoveRight2Left);
}

bool Cali_Origin_Adjust_Control::m_button_MoveLeft2Right_clicked()
{
    return Move_clicked(false, m_button_MoveLeft2Right);
}

// Runs one move for either button and blocks until it ends. True means that the worker ran, not
// that the carriage moved: the result of Move_X_Pulses is dropped inside the thread, and its
// failures are reported there.
bool Cali_Origin_Adjust_Control::Move_clicked(bool right2Left, ButtonUI_Custom* button)
{
    KLOG_SCOPE();
    const HWND owner = m_pm ? m_pm->GetPaintWindow() : nullptr;
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        MessageBoxUI::MsgBox(owner, CC_LocalString().StringConnect({491, 363, 424}), L"Tips");
        return false;
    }
    // Remembered before the worker starts, because comparing the sum afterwards is how this method
    // learns that pulses were counted.
    const int32_t noted = s_originPendingRevision;
    // Non-numeric text gives 0 (as _wtoi reads it); a distance beyond the int range moves nothing.
    int32_t distance = 0;
    // INT_MIN is turned away although it fits 32 bits, since its absolute value, 2147483648, does
    // not, and std::abs on it is undefined. The check precedes the disabling of the button, so
    // this return leaves the button usable.
    if (NumberFit::prefix_2_int32(m_edit_distance->GetText().str(), distance) == NumberFit::ERead::OutOfRange || distance == INT_MIN)
        return Failure("a distance whose pulse count does not fit 32 bits");
    button->SetEnabled(false);
    bool started = false;
    // The std::thread constructor throws std::system_error when no thread can be started. Catching
    // it here lets control reach the line that enables the button again; started then stays false
    // and the click returns false.
    try
    {
        if (s_originWorkerStartFails)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread start refused");
        // Both values are captured by copy and the worker touches no member of the page, only the
        // static method and the file-level sum.
        std::thread worker([right2Left, distance] { Move_X_Pulses(right2Left, distance); });
        ++s_originWorkersStarted;
        started = true;
        // The UI waits for the end of the move, so no two moves overlap.
        worker.join();
    }
    catch (const std::system_error& error)
    {
        Failure(std::string("move worker: ") + error.what());
    }
    button->SetEnabled(true);
    if (!started)
        return false;
    // A move that timed out can still have counted pulses, so Apply opens on a changed sum rather
    // than on a successful result. With an unchanged sum the button keeps its present state.
    if (s_originPendingRevision != noted)
        m_button_Apply->SetEnabled(true);
    return true;
}

// Runs on the worker in a fixed order: home the tray, load the X profile, start, wait for idle,
// read the count. A failure before the start leaves the sum untouched. The distance must not be
// INT_MIN, which Move_clicked rules out.
bool Cali_Origin_Adjust_Control::Move_X_Pulses(bool right2Left, int32_t distance)
{
    KLOG_SCOPE();
    // An exception that leaves a thread function ends the process through std::terminate, and the
    // catch in Move_clicked cannot see it, so it is turned into a failure here.
    try
    {
        if (!TarnovelHelper::Motor2Origin_Tray(false, true))
            return Failure("tray homing");
        const EDirectionGeneral direction =
            CMotorParamHelper::Dir_2_General(right2Left ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right);
        SMotorParam profile;
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
            return Failure("X profile");
        // The sign of the typed number is dropped: -500 moves 500 pulses in the direction of the
        // clicked button.
        profile.pulseCount = std::abs(distance);
        // On a network link the profile is sent by its own call first, as the start call used
        // there carries none; on other links the profile travels with the start.
        if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
        {
            DCC_Helper::Cmd_Move_Start(EMotorId::X, direction, profile, false);
        }
        else
        {
            DCC_Helper::MotorParam_Set(profile);
            DCC_Helper::Cmd_Move_Start(EMotorId::X, direction, false);
        }
        bool rested = true;
        // Counted from after the start command, so homing time does not use up the wait: a start
        // at clock 5000 gives a deadline of 65000. The clock is looked at only while the motor is
        // busy, so a motor found idle late still counts as rested.
        const int64_t deadline = CTiberonClock::Now_ms() + IdleWait_ms;
        while (DLM_Helper::IsMotorBusy_X())
        {
            if (CTiberonClock::Now_ms() >= deadline)
            {
                // A motor that never reports idle would hold the UI for ever: stop it and count what it ran.
                Failure("X motor still busy after " + std::to_string(IdleWait_ms) + " ms; stopped");
                DCC_Helper::Cmd_Move_Stop(EMotorId::X);
                rested = false;
                break;
            }
            CTiberonClock::Sleep_ms(10);
        }
        unsigned int counted = 0;
        DLM_Helper::MotoGetRunCount_X(&counted);
        // Uses the counted pulses, not the requested ones. With 100 pending and 250 counted, a
        // positive direction gives 350 and a negative one -150. Widening to 64 bits first keeps
        // the sum exact until it is clamped.
        const int64_t sum = direction == EDirectionGeneral::Positive ? int64_t(s_originPendingRevision) + counted
                                                                      : int64_t(s_originPendingRevision) - counted;
        // The board refuses anything beyond its 16-bit correction anyway; the sum only must not wrap.
        s_originPendingRevision = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        return rested;
    }
    catch (const std::exception& error)
    {
        return Failure(std::string("move: ") + error.what());
    }
}

// Writes the sum to flash and clears it only on success, so after a refusal the same revision can
// be applied again.
bool Cali_Origin_Adjust_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    const HWND owner = m_pm ? m_pm->GetPaintWindow() : nullptr;
    const CSerialize_LocalString& texts = CC_LocalString();
    // Closed before the write and opened again only on failure; after a success it stays closed
    // until another move changes the sum.
    m_button_Apply->SetEnabled(false);
    if (!DLM_Helper::UpdateFlashForOriginRevise(s_originPendingRevision))
    {
        MessageBoxUI::MsgBox(owner, texts.StringConnect({386, 94, 155}), L"Tips");
        m_button_Apply->SetEnabled(true);
        return false;
    }
    s_originPendingRevision = 0;
    DuiLib::CDuiString shown;
    // The sum has just been cleared, so the edit shows 0. That is non-empty text, so the move
    // buttons stay open when the edit next loses the focus.
    shown.Format(L"%d", s_originPendingRevision);
    m_edit_distance->SetText(shown);
    MessageBoxUI::MsgBox(owner, texts.StringConnect({395, 302, 432}), L"Tips");
    return true;
}
