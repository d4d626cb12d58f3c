#include "ZAxis_Move_Control.h"

#include <cmath>

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EScanDirection_Z.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "SToolbarButtonParam.h"
#include "TarnovelHelper.h"
#include "UiThread.h"
#include "ZAxis_Helper.h"

namespace
{
bool zMove_profile(SMotorParam& profile)
{
    KLOG_SCOPE();
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure: no Z move profile";
        return false;
    }
    return true;
}

// The toolbar record maps the button to this other button's motion.
bool zMove_mappedTo(EToolbarButton button, EToolbarButton other)
{
    SToolbarButtonParam record;
    return GC_Helper::DPConfig().ToolbarButtonParam_Get(button, record) && record.mappedButton == other;
}
} // namespace

ZAxis_Move_Control::ZAxis_Move_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    Initialize_Layout();
    for (ButtonUI_Custom* button : {m_button_Move_Up, m_button_Move_Down})
        if (button)
            button->OnEvent += DuiLib::MakeDelegate(this, &ZAxis_Move_Control::OnHandleButtonEvent);
    Notifier_Add();
    m_callbackAdded = CM_Helper::Callback_Add(this, &ZAxis_Move_Control::Message_Callback);
}

ZAxis_Move_Control::~ZAxis_Move_Control()
{
    KLOG_SCOPE();
    // First: a panel key arriving now must find no page to post for.
    if (m_callbackAdded && !CM_Helper::Callback_Remove(this, &ZAxis_Move_Control::Message_Callback))
        KLOG(Error) << "failure: the bus callback was not removed";
    // The buttons outlive this part of the page: their events must not reach it any more.
    for (ButtonUI_Custom* button : {m_button_Move_Up, m_button_Move_Down})
        if (button)
            button->OnEvent -= DuiLib::MakeDelegate(this, &ZAxis_Move_Control::OnHandleButtonEvent);
    Notifier_Remove();
    // A page deleted while its button was held got no release: nobody else would stop Z.
    if (m_continuousMoving && !TarnovelHelper::MotorMoveStop_Z())
        KLOG(Error) << "failure: the continuous Z move was not stopped";
}

bool ZAxis_Move_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({L"Z", texts.StringResource(24), texts.StringResource(278)}));
    m_inching_distance_CheckBox =
        CheckBoxUI_Custom::create_instance(m_pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({204, 114})));
    m_inching_distance_Control = DUI_Helper::editBox_create(m_pm, true);
    if (!m_title || !m_inching_distance_CheckBox || !m_inching_distance_Control)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    DUI_Helper::bool_2_checkBox(z.inching_enable, m_inching_distance_CheckBox);
    m_inching_distance_Value = EditShownValue(m_inching_distance_Control, EditShownValue::Form_Length(2));
    m_inching_distance_Value.show_float(z.inching_distance_mm);

    m_speed_Label = DUI_Helper::label_create(m_pm, MotionPage_Kit::text_pulse({411}), true);
    m_speed_Control = DUI_Helper::editBox_create(m_pm, true);
    if (!m_speed_Label || !m_speed_Control)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_speed_Label);
    m_speed_Value = EditShownValue(m_speed_Control, EditShownValue::Form_Plain(0));
    SMotorParam profile;
    if (!zMove_profile(profile))
        return false;
    m_speed_Value.show_int32(profile.maxFreq);

    m_button_Move_Up = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(179));
    m_button_Z_Origin = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(181));
    m_button_Move_Down = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(178));
    m_button_Current_2_PrintHeight = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({88, 396, 339, 189}));
    m_button_Move_2_PrintHeight = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({282, 339, 189}));
    if (!m_button_Move_Up || !m_button_Z_Origin || !m_button_Move_Down || !m_button_Current_2_PrintHeight || !m_button_Move_2_PrintHeight)
    {
        KLOG(Error) << "failure: buttons";
        return false;
    }
    m_button_Z_Origin->SetEnabled(z.zAutoHeight);
    return true;
}

void ZAxis_Move_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = ZAxis_Helper::grid_create(4, m_title);
    ZAxis_Helper::cells_add(m_grid, {m_button_Move_Up, m_inching_distance_CheckBox, m_inching_distance_Control, m_button_Current_2_PrintHeight,
                                     m_button_Z_Origin, m_speed_Label, m_speed_Control, m_button_Move_2_PrintHeight, m_button_Move_Down});
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
}

void ZAxis_Move_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_speed_Control)
            m_speed_Control_valueChanged();
        else if (msg.pSender == m_inching_distance_Control)
            m_inching_distance_Control_KillFocus();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_inching_distance_CheckBox)
            m_inching_distance_CheckBox_SelectChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Move_Up)
            Z_Move_Distance(direction_Up());
        else if (msg.pSender == m_button_Move_Down)
            Z_Move_Distance(direction_Down());
        else if (msg.pSender == m_button_Z_Origin)
        {
            // The main window asks and sends Z home; without the print-height mode there is no Z origin.
            if (!GC_Helper::AxisParam().AxisCommon_z().zAutoHeight)
                m_button_Z_Origin->SetEnabled(false);
            else if (!CM_Helper::post_message(EBrannochId::Z_Homing_Question, nullptr, 0))
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: Z to its origin was not posted";
            }
        }
        else if (msg.pSender == m_button_Current_2_PrintHeight)
            m_button_Current_2_PrintHeight_clicked();
        else if (msg.pSender == m_button_Move_2_PrintHeight)
            m_button_Move_2_PrintHeight_clicked();
    }
}

EScanDirection_Z ZAxis_Move_Control::direction_Up()
{
    return zMove_mappedTo(EToolbarButton::Up_Z, EToolbarButton::Down_Z) ? EScanDirection_Z::Up2Down : EScanDirection_Z::Down2Up;
}

EScanDirection_Z ZAxis_Move_Control::direction_Down()
{
    return zMove_mappedTo(EToolbarButton::Down_Z, EToolbarButton::Up_Z) ? EScanDirection_Z::Down2Up : EScanDirection_Z::Up2Down;
}

bool ZAxis_Move_Control::inching_on() const
{
    return DUI_Helper::checkBox_2_bool(m_inching_distance_CheckBox);
}

bool ZAxis_Move_Control::OnHandleButtonEvent(void* param)
{
    KLOG_SCOPE();
    const auto* event = static_cast<const DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    const bool up = event->pSender == m_button_Move_Up;
    if (!event->pSender || (!up && event->pSender != m_button_Move_Down))
        return true;
    if (event->Type == DuiLib::UIEVENT_BUTTONDOWN)
        Z_Move_Continue(up ? direction_Up() : direction_Down());
    else if (event->Type == DuiLib::UIEVENT_BUTTONUP)
        up ? m_button_Move_Up_ButtonUp() : m_button_Move_Down_ButtonUp();
    return true;
}

bool ZAxis_Move_Control::Z_Move_Continue(EScanDirection_Z direction)
{
    KLOG_SCOPE();
    // Inching: the click moves.
    if (inching_on())
        return false;
    SMotorParam profile;
    if (!zMove_profile(profile))
        return false;
    // The stored profile's travel is whatever a distance move left there: the hold runs until the
    // release stops it.
    profile.pulseCount = ContinuousPulseCount;
    if (!TarnovelHelper::MotorMoveStart_Z(true, profile, CMotorParamHelper::Dir_2_General(direction), true))
    {
        KLOG(Error) << "failure: the continuous Z move did not start";
        return false;
    }
    m_continuousMoving = true;
    return true;
}

bool ZAxis_Move_Control::ButtonUp()
{
    KLOG_SCOPE();
    // A move this page started stops also when inching was switched on meanwhile.
    if (inching_on() && !m_continuousMoving)
        return true;
    m_continuousMoving = false;
    if (!TarnovelHelper::MotorMoveStop_Z())
    {
        KLOG(Error) << "failure: Z did not stop";
        return false;
    }
    return true;
}

bool ZAxis_Move_Control::m_button_Move_Up_ButtonUp()
{
    return ButtonUp();
}

bool ZAxis_Move_Control::m_button_Move_Down_ButtonUp()
{
    return ButtonUp();
}

bool ZAxis_Move_Control::Z_Move_Distance(EScanDirection_Z direction)
{
    KLOG_SCOPE();
    // Without inching the press and the release move.
    if (!inching_on())
        return false;
    SMotorParam profile;
    if (!zMove_profile(profile))
        return false;
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = GC_Helper::mm_2_pulse_Z(m_inching_distance_Value.float_get(0.0f));
    request.motorIds = {profile.motor};
    request.generalDir = CMotorParamHelper::Dir_2_General(direction);
    // A print owns the printer status: an inching step during it leaves the status alone.
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    request.switchStatus = status != EFallowmere::Printing && status != EFallowmere::Printing_Pause;
    request.prepareMove = false;
    TarnovelHelper::Move_Dir_Z(request, true);
    return true;
}

float ZAxis_Move_Control::printHeight_offset_mm(const SAxisCommon_Z& z)
{
    return z.printOrigin_includeOffset ? z.printOrigin_mm_include_offset() - z.printOrigin_mm : z.curOriginOffset_mm;
}

float ZAxis_Move_Control::printHeight_position_mm(const SAxisCommon_Z& z)
{
    return z.printOrigin_includeOffset ? z.printOrigin_mm_include_offset() : z.printOrigin_mm + z.curOriginOffset_mm;
}

bool ZAxis_Move_Control::m_button_Move_2_PrintHeight_clicked()
{
    KLOG_SCOPE();
    const float current = AutoReportValue_Help::MotorPos_z_mm();
    const float target = printHeight_position_mm(GC_Helper::AxisParam().AxisCommon_z());
    const float difference = target - current;
    if (std::fabs(difference) <= PrintHeight_Tolerance_mm)
        return true;
    SMotorParam profile;
    if (!zMove_profile(profile))
        return false;
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = GC_Helper::mm_2_pulse_Z(std::fabs(difference));
    request.motorIds = {profile.motor};
    request.generalDir = difference >= 0.0f ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    request.switchStatus = true;
    request.prepareMove = false;
    TarnovelHelper::Move_Dir_Z(request, true);
    return true;
}

bool ZAxis_Move_Control::m_button_Current_2_PrintHeight_clicked()
{
    KLOG_SCOPE();
    const std::optional<float> reported = MotionPage_Kit::reportedPosition([] { return AutoReportValue_Help::MotorPos_z_mm(); });
    if (!reported)
        return false;
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = *reported - printHeight_offset_mm(z);
    if (!ZAxis_Helper::record_store(z, "the print height"))
        return false;
    if (!CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the new print height was not posted";
        return false;
    }
    return true;
}

bool ZAxis_Move_Control::m_speed_Control_valueChanged()
{
    KLOG_SCOPE();
    // Left as shown: the stored speed stands.
    if (!m_speed_Value.changed())
        return true;
    const int32_t speed = m_speed_Value.int32_get(0);
    if (!MotionPage_Kit::profile_field_store(EMotorParamType::Z_Move, &SMotorParam::maxFreq, speed))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_speed_Value.accept_int32(speed);
    return true;
}

bool ZAxis_Move_Control::m_inching_distance_CheckBox_SelectChanged()
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.inching_enable = DUI_Helper::checkBox_2_bool(m_inching_distance_CheckBox);
    return ZAxis_Helper::record_store(z, "the inching switch");
}

bool ZAxis_Move_Control::m_inching_distance_Control_KillFocus()
{
    // Left as shown: the stored distance stands.
    if (!m_inching_distance_Value.changed())
        return true;
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.inching_distance_mm = m_inching_distance_Value.float_get(0.0f);
    if (!ZAxis_Helper::record_store(z, "the inching distance"))
        return false;
    m_inching_distance_Value.accept_float(z.inching_distance_mm);
    return true;
}

bool ZAxis_Move_Control::Message_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!page || id != EBrannochId::LcdKey_Notify)
        return true;
    uint32_t key = 0;
    if (!ZAxis_Helper::panelKey_read(data, length, key) || key != Key_Current_2_PrintHeight)
        return true;
    // On the poster's thread: the store and the post of 49 happen on the UI thread, while the page lives.
    auto* self = static_cast<ZAxis_Move_Control*>(page);
    UiThread::post(self->lifetime_get(), [self] { self->m_button_Current_2_PrintHeight_clicked(); });
    return true;
}
