#include "Init_Sensor_Control.h"

#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "ESensorTriggerType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "InitMotorPage_Kit.h"
#include "MotionPage_Kit.h"
#include "SInitParam.h"

Init_Sensor_Control::Init_Sensor_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_Sensor_Control::~Init_Sensor_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_headMotorSensor_left_Label, m_headMotorSensor_left_Control, m_headMotorSensor_right_Label,
                                       m_headMotorSensor_right_Control, m_mainMotorSensor_left_Label, m_mainMotorSensor_left_Control,
                                       m_mainMotorSensor_right_Label, m_mainMotorSensor_right_Control, m_mainMSensor_Label,
                                       m_mainMSensor_Control, m_wasteInkSensor_Label, m_wasteInkSensor_Control);
}

bool Init_Sensor_Control::SensorTriggerType_list_get(std::vector<std::pair<int, std::wstring>>& list)
{
    list.clear();
    for (const ESensorTriggerType type : {ESensorTriggerType::None, ESensorTriggerType::Low, ESensorTriggerType::High})
        list.emplace_back(static_cast<int>(type), Enum_2_String::from_ESensorTriggerType_2(type));
    return true;
}

bool Init_Sensor_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Init_Sensor_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_title() || !Initialize_Control_polarity_headMotorSensor_left() ||
        !Initialize_Control_polarity_headMotorSensor_right() || !Initialize_Control_polarity_mainMotorSensor_left() ||
        !Initialize_Control_polarity_mainMotorSensor_right() || !Initialize_Control_polarity_mainMSensor() ||
        !Initialize_Control_polarity_wasteInkSensor())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Init_Sensor_Control::Initialize_Control_title()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream title;
    title << texts.StringResource(392) << texts.StringResource(326);
    m_title = DUI_Helper::configTitle_create(m_pm, title.str());
    return true;
}

bool Init_Sensor_Control::row_create(const std::wstring& text, SInitParam_SensorEntry SInitParam_Sensor::*entry, DuiLib::CLabelUI*& label,
                                     ComboUI_Custom*& combo)
{
    KLOG_SCOPE();
    label = InitMotorPage_Kit::label_create(m_pm, text);
    std::vector<std::pair<int, std::wstring>> types;
    if (!SensorTriggerType_list_get(types))
    {
        KLOG(Error) << "failure: the trigger types";
        return false;
    }
    const SInitParam_Sensor& stored = GC_Helper::SensorConfig().initParam_Sensor();
    combo = InitMotorPage_Kit::combo_create(m_pm, types, static_cast<int>((stored.*entry).polarity));
    return true;
}

bool Init_Sensor_Control::Initialize_Control_polarity_headMotorSensor_left()
{
    return row_create(CC_LocalString().StringConnect({187, 235, 239}), &SInitParam_Sensor::polarity_headMotorSensor_left,
                      m_headMotorSensor_left_Label, m_headMotorSensor_left_Control);
}

bool Init_Sensor_Control::Initialize_Control_polarity_headMotorSensor_right()
{
    return row_create(CC_LocalString().StringConnect({187, 376, 239}), &SInitParam_Sensor::polarity_headMotorSensor_right,
                      m_headMotorSensor_right_Label, m_headMotorSensor_right_Control);
}

bool Init_Sensor_Control::Initialize_Control_polarity_mainMotorSensor_left()
{
    return row_create(CC_LocalString().StringConnect({251, 235, 239}), &SInitParam_Sensor::polarity_mainMotorSensor_left,
                      m_mainMotorSensor_left_Label, m_mainMotorSensor_left_Control);
}

bool Init_Sensor_Control::Initialize_Control_polarity_mainMotorSensor_right()
{
    return row_create(CC_LocalString().StringConnect({251, 376, 239}), &SInitParam_Sensor::polarity_mainMotorSensor_right,
                      m_mainMotorSensor_right_Label, m_mainMotorSensor_right_Control);
}

bool Init_Sensor_Control::Initialize_Control_polarity_mainMSensor()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return row_create(texts.StringConnect({texts.StringResource(251), L"M", texts.StringResource(392)}), &SInitParam_Sensor::polarity_mainMSensor,
                      m_mainMSensor_Label, m_mainMSensor_Control);
}

bool Init_Sensor_Control::Initialize_Control_polarity_wasteInkSensor()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return row_create(texts.StringConnect({texts.StringResource(494), texts.StringResource(392)}), &SInitParam_Sensor::polarity_wasteInkSensor,
                      m_wasteInkSensor_Label, m_wasteInkSensor_Control);
}

bool Init_Sensor_Control::Initialize_Layout()
{
    InitMotorPage_Kit::page_layout(this, m_title,
                                   {m_headMotorSensor_left_Label, m_headMotorSensor_left_Control, m_headMotorSensor_right_Label,
                                    m_headMotorSensor_right_Control, m_mainMotorSensor_left_Label, m_mainMotorSensor_left_Control,
                                    m_mainMotorSensor_right_Label, m_mainMotorSensor_right_Control, m_mainMSensor_Label, m_mainMSensor_Control,
                                    m_wasteInkSensor_Label, m_wasteInkSensor_Control});
    return true;
}

void Init_Sensor_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_ITEMSELECT || !msg.pSender)
        return;
    if (msg.pSender == m_headMotorSensor_left_Control)
        polarity_headMotorSensor_left_UI2File();
    else if (msg.pSender == m_headMotorSensor_right_Control)
        polarity_headMotorSensor_right_UI2File();
    else if (msg.pSender == m_mainMotorSensor_left_Control)
        polarity_mainMotorSensor_left_UI2File();
    else if (msg.pSender == m_mainMotorSensor_right_Control)
        polarity_mainMotorSensor_right_UI2File();
    else if (msg.pSender == m_mainMSensor_Control)
        polarity_mainMSensor_UI2File();
    else if (msg.pSender == m_wasteInkSensor_Control)
        polarity_wasteInkSensor_UI2File();
}

bool Init_Sensor_Control::row_store(SInitParam_SensorEntry SInitParam_Sensor::*entry, ComboUI_Custom* combo)
{
    KLOG_SCOPE();
    CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
    SInitParam_Sensor record = sensors.initParam_Sensor();
    (record.*entry).polarity = static_cast<ESensorTriggerType>(ComboUI_Custom::comboBox_2_value(combo, 0));
    if (!sensors.initParam_Sensor_Set(record, true))
    {
        KLOG(Error) << "failure: the sensor trigger types were not stored";
        return false;
    }
    return true;
}

bool Init_Sensor_Control::polarity_headMotorSensor_left_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_headMotorSensor_left, m_headMotorSensor_left_Control);
}

bool Init_Sensor_Control::polarity_headMotorSensor_right_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_headMotorSensor_right, m_headMotorSensor_right_Control);
}

bool Init_Sensor_Control::polarity_mainMotorSensor_left_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_mainMotorSensor_left, m_mainMotorSensor_left_Control);
}

bool Init_Sensor_Control::polarity_mainMotorSensor_right_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_mainMotorSensor_right, m_mainMotorSensor_right_Control);
}

bool Init_Sensor_Control::polarity_mainMSensor_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_mainMSensor, m_mainMSensor_Control);
}

bool Init_Sensor_Control::polarity_wasteInkSensor_UI2File()
{
    return row_store(&SInitParam_Sensor::polarity_wasteInkSensor, m_wasteInkSensor_Control);
}
