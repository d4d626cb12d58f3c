#include "Init_Other_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "InitMotorPage_Kit.h"
#include "MotionPage_Kit.h"

Init_Other_Control::Init_Other_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Other_Control::~Init_Other_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_xOriginSensorPos_Label, m_xOriginSensorPos_Control, m_xRasterPos_Label,
                                       m_xRasterPos_Control, m_xRasterDir_Label, m_xRasterDir_Control);
}

int Init_Other_Control::comboBox_2_tag(ComboUI_Custom* combo)
{
    return ComboUI_Custom::comboBox_2_value(combo, 3);
}

bool Init_Other_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    InitMotorPage_Kit::page_layout(this, m_title,
                                   {m_xOriginSensorPos_Label, m_xOriginSensorPos_Control, m_xRasterPos_Label, m_xRasterPos_Control,
                                    m_xRasterDir_Label, m_xRasterDir_Control});
    Notifier_Add();
    return true;
}

bool Init_Other_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    // The two positions take 1 or 3.
    const std::vector<std::pair<int, std::wstring>> positions = {{1, texts.StringResource(251)}, {3, texts.StringConnect({186, 42})}};
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringResource(303));
    m_xOriginSensorPos_Label = InitMotorPage_Kit::label_create(
        m_pm, texts.StringConnect({L"X", texts.StringResource(302), texts.StringResource(392), texts.StringResource(328)}));
    m_xOriginSensorPos_Control = InitMotorPage_Kit::combo_create(m_pm, positions, x.xOriginSensorPos);
    m_xRasterPos_Label = InitMotorPage_Kit::label_create(m_pm, texts.StringConnect({L"X", texts.StringResource(360), texts.StringResource(328)}));
    m_xRasterPos_Control = InitMotorPage_Kit::combo_create(m_pm, positions, x.xRasterPos);
    m_xRasterDir_Label = InitMotorPage_Kit::label_create(m_pm, texts.StringConnect({L"X", texts.StringResource(360), texts.StringResource(326)}));
    m_xRasterDir_Control = InitMotorPage_Kit::combo_create(
        m_pm,
        {{1, Enum_2_String::from_EDirectionGeneral(static_cast<EDirectionGeneral>(1))},
         {2, Enum_2_String::from_EDirectionGeneral(static_cast<EDirectionGeneral>(2))}},
        x.xRasterDir);
    if (!m_title || !m_xOriginSensorPos_Label || !m_xOriginSensorPos_Control || !m_xRasterPos_Label || !m_xRasterPos_Control ||
        !m_xRasterDir_Label || !m_xRasterDir_Control)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    return true;
}

void Init_Other_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_ITEMSELECT || !msg.pSender)
        return;
    if (msg.pSender == m_xOriginSensorPos_Control)
        xOriginSensorPos_UI2File();
    else if (msg.pSender == m_xRasterPos_Control)
        xRasterPos_UI2File();
    else if (msg.pSender == m_xRasterDir_Control)
        xRasterDir_UI2File();
}

bool Init_Other_Control::xOriginSensorPos_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::xOriginSensorPos, comboBox_2_tag(m_xOriginSensorPos_Control));
}

bool Init_Other_Control::xRasterPos_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::xRasterPos, comboBox_2_tag(m_xRasterPos_Control));
}

bool Init_Other_Control::xRasterDir_UI2File()
{
    return InitMotorPage_Kit::axisField_store(&SAxisCommon_X::xRasterDir, ComboUI_Custom::comboBox_2_value(m_xRasterDir_Control, 1));
}
