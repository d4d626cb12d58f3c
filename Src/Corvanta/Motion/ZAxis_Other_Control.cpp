#include "ZAxis_Other_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EDualTubeSensorMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Base.h"
#include "UiThread.h"
#include "ZAxis_Helper.h"

ZAxis_Other_Control::ZAxis_Other_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ZAxis_Other_Control::~ZAxis_Other_Control()
{
    // First: a panel key arriving now must find no page to post for.
    if (m_callbackAdded && !CM_Helper::Callback_Remove(this, &ZAxis_Other_Control::Message_Callback))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the bus callback was not removed";
    }
    Notifier_Remove();
}

bool ZAxis_Other_Control::Initialize()
{
    KLOG_SCOPE();
    Initialize_Control();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = ZAxis_Helper::grid_create(6, m_title);
    ZAxis_Helper::cells_add(m_grid, {m_zMode_Label, m_zMode_Control, m_dualTubeSensorMode_Label, m_dualTubeSensorMode_Control,
                                     m_dualTubeSensor_option_CheckBox, m_dualTubeSensor_off_CheckBox});
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    m_callbackAdded = CM_Helper::Callback_Add(this, &ZAxis_Other_Control::Message_Callback);
    return true;
}

bool ZAxis_Other_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringResource(303));

    m_zMode_Label = DUI_Helper::label_create(m_pm, texts.StringConnect({L"Z", texts.StringResource(24), texts.StringResource(274)}), true);
    m_zMode_Control = ComboUI_Custom::create_instance_int(
        m_pm, {{Mode_PrintHeight, Enum_2_String::from_EPwcCleanType(static_cast<EPwcCleanType>(Mode_PrintHeight))},
               {Mode_Other, Enum_2_String::from_EPwcCleanType(static_cast<EPwcCleanType>(Mode_Other))}});
    if (!m_zMode_Label || !m_zMode_Control)
    {
        KLOG(Error) << "failure: the Z mode controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_zMode_Label);
    if (z.originSensor_enable)
        ComboUI_Custom::value_2_comboBox(z.zAutoHeight ? Mode_PrintHeight : Mode_Other, m_zMode_Control);
    else
    {
        // Without an origin sensor Z has no print-height mode: stored and announced now.
        ComboUI_Custom::value_2_comboBox(Mode_Other, m_zMode_Control);
        m_zMode_Control_itemChanged();
    }

    m_dualTubeSensor_option_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({36, 162, 392}));
    m_dualTubeSensor_off_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({299, 339, 132}));
    if (!m_dualTubeSensor_option_CheckBox || !m_dualTubeSensor_off_CheckBox)
    {
        KLOG(Error) << "failure: the sensor check boxes";
        return false;
    }

    m_dualTubeSensorMode_Label = DUI_Helper::label_create(m_pm, texts.StringResource(124), true);
    std::vector<std::pair<int, std::wstring>> modes;
    for (const int mode : {0, 1, 2})
        modes.emplace_back(mode, Enum_2_String::from_EDualTubeSensorMode(static_cast<EDualTubeSensorMode>(mode)));
    m_dualTubeSensorMode_Control = ComboUI_Custom::create_instance_int(m_pm, modes);
    if (m_dualTubeSensorMode_Label)
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_dualTubeSensorMode_Label);
    // A stored mode outside the list selects nothing.
    ComboUI_Custom::value_2_comboBox(z.dualTubeSensorMode, m_dualTubeSensorMode_Control);

    m_dualTubeSensor_option_CheckBox->SetEnabled(z.dualTubeSensorMode != 0);
    m_dualTubeSensor_off_CheckBox->SetEnabled(z.dualTubeSensorMode != 0);
    Update_ConfigFile_2_UI();
    return true;
}

bool ZAxis_Other_Control::Update_ConfigFile_2_UI()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    if (m_dualTubeSensor_option_CheckBox)
        m_dualTubeSensor_option_CheckBox->SetCheck(z.dualTubeCheck, true);
    if (m_dualTubeSensor_off_CheckBox)
        m_dualTubeSensor_off_CheckBox->SetCheck(z.dualTube_PrintOnly, true);
    return true;
}

void ZAxis_Other_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_zMode_Control)
            m_zMode_Control_itemChanged();
        else if (msg.pSender == m_dualTubeSensorMode_Control)
            m_dualTubeSensorMode_Control_itemChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

bool ZAxis_Other_Control::m_zMode_Control_itemChanged()
{
    KLOG_SCOPE();
    const int mode = ComboUI_Custom::comboBox_2_value(m_zMode_Control, Mode_PrintHeight);
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zAutoHeight = mode == Mode_PrintHeight;
    // The print queue's first Z print-origin prompt follows the mode.
    z.zOriginConfirm_1 = z.zAutoHeight;
    if (z.printHeight_target)
        z.zMoveBeforeXY = z.zAutoHeight;
    if (!ZAxis_Helper::record_store(z, "the Z mode"))
        return false;
    if (!CM_Helper::post_message(EBrannochId::PrintHeightMode_Z_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the Z mode change was not posted";
        return false;
    }
    return true;
}

bool ZAxis_Other_Control::m_dualTubeSensorMode_Control_itemChanged()
{
    KLOG_SCOPE();
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    const int mode = ComboUI_Custom::comboBox_2_value(m_dualTubeSensorMode_Control, 0);
    z.dualTubeSensorMode = mode;
    m_dualTubeSensor_option_CheckBox->SetEnabled(mode != 0);
    m_dualTubeSensor_off_CheckBox->SetEnabled(mode != 0);
    // The board's answer changes nothing here: the older boards have no such sensor.
    DCC_Helper::DualTubeSensorMode_Z(static_cast<EDualTubeSensorMode>(z.dualTube_PrintOnly ? 0 : mode));
    if (!ZAxis_Helper::record_store(z, "the sensor mode"))
        return false;
    invoke_RunAction(mode, this, nullptr);
    return true;
}

bool ZAxis_Other_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    // The click comes before the box toggles: its new state is the other one.
    if (sender == m_dualTubeSensor_option_CheckBox)
    {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.dualTubeCheck = !m_dualTubeSensor_option_CheckBox->GetCheck();
        return ZAxis_Helper::record_store(z, "the sensor check flag");
    }
    if (sender == m_dualTubeSensor_off_CheckBox)
    {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.dualTube_PrintOnly = !m_dualTubeSensor_off_CheckBox->GetCheck();
        DCC_Helper::DualTubeSensorMode_Z(static_cast<EDualTubeSensorMode>(z.dualTube_PrintOnly ? 0 : z.dualTubeSensorMode));
        return ZAxis_Helper::record_store(z, "the sensor's print-only switch");
    }
    return true;
}

bool ZAxis_Other_Control::zMode_select(int mode)
{
    KLOG_SCOPE();
    if (!ComboUI_Custom::value_2_comboBox(mode, m_zMode_Control))
    {
        KLOG(Error) << "failure: no Z mode " << mode;
        return false;
    }
    return m_zMode_Control_itemChanged();
}

bool ZAxis_Other_Control::Message_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!page || id != EBrannochId::LcdKey_Notify)
        return true;
    uint32_t key = 0;
    if (!ZAxis_Helper::panelKey_read(data, length, key) || (key != Key_PrintHeightMode && key != Key_OtherMode))
        return true;
    // On the poster's thread: the combo and the store change on the UI thread, while the page lives.
    auto* self = static_cast<ZAxis_Other_Control*>(page);
    const int mode = key == Key_PrintHeightMode ? Mode_PrintHeight : Mode_Other;
    UiThread::post(self->lifetime_get(), [self, mode] { self->zMode_select(mode); });
    return true;
}
