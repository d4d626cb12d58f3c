/*
 * Lets the operator jog Z by a chosen distance, enter the travel actually measured and turn the
 * two into a new stored pulse factor. The jog runs on a detached worker thread while the click
 * handler waits for it with a time bound; the two meet only in a shared run object. Calibration
 * does not use anything recorded by the jog: it works from the two edits and the factor in the
 * store. The order of use is therefore jog, measure, enter the travel, calibrate, with the move
 * distance left unchanged in between.
 */
#include "MotorParam_Z_GearRatio_Control.h"

#include <cmath>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_UnitConvert.h"
#include "CTiberonClock.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GearRatioPage_Kit.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MessageBoxUI.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"

namespace
{
// What the jog's worker and the waiting page share: the worker keeps its own reference, so that a page
// that gave up waiting leaves it nothing to reach.
struct SZGearRatio_JogRun
{
    // Guards ended and result. Both are written under one lock, so a waiter that sees ended also
    // sees the final result.
    std::mutex mutex;
    std::condition_variable ended_cv;
    bool ended = false;
    bool result = false;
};

// Raised before a worker starts and lowered as that worker's last step, or by the page if the
// thread could not be started.
std::atomic<int> g_zGearRatio_workers{0};

// The ratio comes as text, so that a value too large for an int can be reported as well.
std::wstring ZGearRatio_Reason(int moved, float inch, const std::wstring& pulsesPerInch)
{
    std::wostringstream text;
    text << L"motorPos_pulse = " << moved << L", actualDistance_inch = " << inch << L", pulsePerInch = " << pulsesPerInch;
    return text.str();
}
} // namespace

MotorParam_Z_GearRatio_Control::MotorParam_Z_GearRatio_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MotorParam_Z_GearRatio_Control::~MotorParam_Z_GearRatio_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_moveDistance_Label, m_moveDistance_Control, m_button_Move, m_actualDistance_Label,
                                       m_actualDistance_Control, m_button_Calibration, m_gearRatio_Label, m_gearRatio_Control,
                                       m_groupBox);
}

bool MotorParam_Z_GearRatio_Control::Initialize()
{
    KLOG_SCOPE();
    m_moveDistance_Label = nullptr;
    m_moveDistance_Control = nullptr;
    m_button_Move = nullptr;
    m_actualDistance_Label = nullptr;
    m_actualDistance_Control = nullptr;
    m_button_Calibration = nullptr;
    m_gearRatio_Label = nullptr;
    m_gearRatio_Control = nullptr;
    m_groupBox = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool MotorParam_Z_GearRatio_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({174, 399}));
    m_moveDistance_Label = DUI_Helper::label_create(m_pm, MotionPage_Kit::text_length({278, 114}), true);
    m_moveDistance_Control = EditUI_Custom::create_instance(m_pm);
    m_button_Move = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(278));
    m_actualDistance_Label = DUI_Helper::label_create(m_pm, MotionPage_Kit::text_length({8, 114}), true);
    m_actualDistance_Control = EditUI_Custom::create_instance(m_pm);
    m_button_Calibration = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(51));
    m_gearRatio_Label = DUI_Helper::label_create(m_pm, GearRatioPage_Kit::caption_pulsePerMm(), true);
    m_gearRatio_Control = EditUI_Custom::create_instance(m_pm);
    // One check covers all the creations above. Controls that were created before a failure stay
    // in their members, where the destructor picks them up.
    if (!m_groupBox || !m_moveDistance_Label || !m_moveDistance_Control || !m_button_Move || !m_actualDistance_Label ||
        !m_actualDistance_Control || !m_button_Calibration || !m_gearRatio_Label || !m_gearRatio_Control)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    for (DuiLib::CLabelUI* label : {m_moveDistance_Label, m_actualDistance_Label, m_gearRatio_Label})
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    // Both lengths start at 100 mm, well above the 1 mm that Update_GearRatio demands of the
    // measured one.
    m_moveDistance_Value = EditShownValue(m_moveDistance_Control, EditShownValue::Form_Length(2));
    m_moveDistance_Value.show_float(100.0f);
    m_actualDistance_Value = EditShownValue(m_actualDistance_Control, EditShownValue::Form_Length(2));
    m_actualDistance_Value.show_float(100.0f);
    // The ratio is for reading only; it changes through a calibration, after which ratio_show
    // fills it again.
    m_gearRatio_Control->SetEnabled(false);
    return ratio_show();
}

bool MotorParam_Z_GearRatio_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    // The list order is the reading order for three columns: label, edit and button twice, then
    // the ratio's label and edit. The list type is spelled out because the pointers belong to
    // different classes and a plain braced list would have no common type to deduce.
    for (DuiLib::CControlUI* cell : std::initializer_list<DuiLib::CControlUI*>{
             m_moveDistance_Label, m_moveDistance_Control, m_button_Move, m_actualDistance_Label, m_actualDistance_Control,
             m_button_Calibration, m_gearRatio_Label, m_gearRatio_Control})
    {
        const bool button = cell == m_button_Move || cell == m_button_Calibration;
        m_grid->AddData(cell, button ? GridLayoutHAlignment_Right : GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    return true;
}

bool MotorParam_Z_GearRatio_Control::ratio_show()
{
    KLOG_SCOPE();
    if (!EditUI_Custom::float_2_EditUI(GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Z, m_gearRatio_Control, 2))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void MotorParam_Z_GearRatio_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK)
        return;
    if (msg.pSender == m_button_Calibration)
        m_button_Calibration_clicked();
    else if (msg.pSender == m_button_Move)
        m_button_Move_clicked();
}

int MotorParam_Z_GearRatio_Control::JogWorkers_Running()
{
    return g_zGearRatio_workers.load();
}

uint32_t MotorParam_Z_GearRatio_Control::JogBound_ms(const SMotorParam& profile)
{
    if (profile.minFreq <= 0)
        return 60000;
    // Widened before the absolute value is taken, so even the most negative int has a positive
    // counterpart. The product below also needs 64 bits: 3,000,000 pulses times 1000 is already
    // beyond a 32-bit int. Example: 20,000 pulses at a minFreq of 500 give 40,000 ms, plus 5,000
    // makes a bound of 45,000 ms.
    const int64_t pulses = std::llabs(static_cast<int64_t>(profile.pulseCount));
    const int64_t ms = pulses * 1000 / profile.minFreq + 5000;
    // Never the value that means "no limit".
    return static_cast<uint32_t>(std::min<int64_t>(ms, CTiberonClock::Infinite - 1));
}

bool MotorParam_Z_GearRatio_Control::m_button_Move_clicked()
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    // The stored profile supplies the speeds; its pulse count is replaced below in this local
    // request only.
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, request.motorParam))
    {
        KLOG(Error) << "failure: no Z move profile";
        return false;
    }
    // The sign of the distance becomes the direction and the pulse count stays a magnitude: -5 mm
    // gives the pulses of 5 mm and Negative, while 0 counts as Positive.
    const float mm = m_moveDistance_Value.float_get(0.0f);
    request.motorParam.pulseCount = GC_Helper::mm_2_pulse_Z(std::fabs(mm));
    request.generalDir = mm < 0.0f ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = false;
    request.motorIds = {request.motorParam.motor};
    // Must follow the new pulse count, since the bound depends on the length of this jog and not
    // on the count in the stored profile.
    const uint32_t bound_ms = JogBound_ms(request.motorParam);

    // The motion layer waits for the jog's end without a limit; the page waits for its worker only
    // within the time such a jog can take, so that a jog whose end never comes cannot hold the program.
    auto run = std::make_shared<SZGearRatio_JogRun>();
    // Counted before the thread exists; otherwise a quick worker could lower the count first and
    // JogWorkers_Running would briefly report -1.
    g_zGearRatio_workers.fetch_add(1);
    try
    {
        // Both captures are copies, because the worker can outlive this call once the wait has run
        // out.
        std::thread([run, request] {
            bool result = false;
            // An exception that leaves a thread function ends the whole program. One caught here
            // leaves result at false, and the code below still reports the end, so the page does
            // not wait out its full bound.
            try
            {
                result = TarnovelHelper::Move_Dir_Z(request, false);
            }
            catch (const std::exception& error)
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: " << error.what();
            }
            {
                // Setting the flag under the mutex keeps the notification from falling between the
                // waiter's check of ended and its going to sleep.
                const std::lock_guard<std::mutex> lock(run->mutex);
                run->ended = true;
                run->result = result;
            }
            run->ended_cv.notify_all();
            g_zGearRatio_workers.fetch_sub(1);
        }).detach();
    }
    catch (const std::exception& error)
    {
        g_zGearRatio_workers.fetch_sub(1);
        KLOG(Error) << "failure: the jog's worker did not start: " << error.what();
        return false;
    }
    std::unique_lock<std::mutex> lock(run->mutex);
    // The predicate also covers a worker that ended before the wait began, whose notification
    // nobody was there to receive.
    if (!CTiberonClock::Wait_ms(run->ended_cv, lock, bound_ms, [&] { return run->ended; }))
    {
        // Released before the stop request, so the worker can lock the mutex and report its end
        // while Move_Stop runs.
        lock.unlock();
        if (!TarnovelHelper::Move_Stop(EMotorId::Z))
            KLOG(Error) << "failure: Z was not stopped";
        KLOG(Error) << "failure: the Z jog of " << request.motorParam.pulseCount << " pulses did not end within " << bound_ms << " ms";
        return false;
    }
    // The lock is held again after the wait, so result is read under the mutex that protected its
    // writing.
    if (!run->result)
    {
        KLOG(Error) << "failure: the Z jog was refused";
        return false;
    }
    return true;
}

bool MotorParam_Z_GearRatio_Control::m_button_Calibration_clicked()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const HWND owner = m_pm ? m_pm->GetPaintWindow() : nullptr;
    if (MessageBoxUI::MsgBox_Confirm(owner, texts.StringConnect({12, 174}) + L"(Z)?", L"Tips") != MessageBoxUI::Result_Ok)
        return false;
    std::wstring reason;
    // On success the ratio edit is refreshed before the box opens, so the new value is already
    // shown when the operator reads the message.
    if (Update_GearRatio(reason))
    {
        ratio_show();
        MessageBoxUI::MsgBox_Success(owner);
        return true;
    }
    if (!CM_Helper::post_message_Text(texts.StringResource(155) + L" : " + reason))
        KLOG(Error) << "failure: the reason was not posted";
    return false;
}

bool MotorParam_Z_GearRatio_Control::Update_GearRatio(std::wstring& reason)
{
    KLOG_SCOPE();
    // The sign of the measured travel does not matter. Exactly 1 mm is still refused, and the
    // limit also keeps the division below away from zero.
    const float actual = std::fabs(m_actualDistance_Value.float_get(0.0f));
    if (actual <= 1.0f)
    {
        std::wostringstream text;
        text << L"(actualDistance_mm <= 1.0F)" << L"actualDistance_mm = " << actual;
        reason = text.str();
    }
    else
    {
        // Converted with the factor stored now, just as the jog converted its distance. The move
        // edit must therefore still hold the jogged distance, and once a calibration has changed
        // the factor, a new jog and measurement have to come before the next one.
        const int moved = GC_Helper::mm_2_pulse_Z(std::fabs(m_moveDistance_Value.float_get(0.0f)));
        const float inch = actual / 25.4f;
        // Example: 10,000 pulses over a measured 101.6 mm are 4 inches, so 2500 pulses per inch,
        // stored below as 2500 / 25.4, about 98.43 pulses per mm. The range is tested on the float
        // because converting a value outside int is undefined; the upper bound is exclusive since
        // 2147483648 itself no longer fits, and the negated form refuses NaN too.
        const float exact = std::round(static_cast<float>(moved) / inch);
        // A large move over a short measured travel gives more pulses per inch than an int holds.
        if (!(exact >= -2147483648.0f && exact < 2147483648.0f))
        {
            std::wostringstream value;
            value << exact << L" (beyond the range of int)";
            reason = ZGearRatio_Reason(moved, inch, value.str());
        }
        else if (const int pulsesPerInch = static_cast<int>(exact); pulsesPerInch <= 0)
            reason = ZGearRatio_Reason(moved, inch, std::to_wstring(pulsesPerInch));
        else
        {
            // The factors are copied as a whole and only the Z entry is replaced, so the others
            // are written back unchanged.
            CSerialize_UnitConvert& units = GC_Helper::UnitConvert();
            SUnitFactor factor = units.UnitFactor();
            factor.PulsePerMm_Z = static_cast<float>(pulsesPerInch) / 25.4f;
            if (units.UnitFactor_Set(factor, true))
                return true;
            reason = L"write config file failure.";
        }
    }
    // Every refusal above ends here with its reason set; success has already returned.
    KLOG(Error) << StringUtils::wstring_2_string(reason, CCharSetName::GBK);
    return false;
}
