#include "PrintOutput_Control.h"

#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InitMotorPage_Kit.h"
#include "Init_Sensor_Control.h"
#include "MotionPage_Kit.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

namespace
{
std::wstring printOutput_Wide(const std::string& gbk)
{
    return StringUtils::string_2_wstring(gbk, CCharSetName::GBK);
}

std::string printOutput_Gbk(const std::wstring& name)
{
    return StringUtils::wstring_2_string(name, CCharSetName::GBK);
}

// An edit's value: the stored one while the edit still shows it, else the typed text's conversion.
int32_t printOutput_Time(const EditShownValue& value)
{
    return value.int32_get(0);
}
} // namespace

PrintOutput_Control::PrintOutput_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

PrintOutput_Control::~PrintOutput_Control()
{
    Notifier_Remove();
    // Controls made before a failed build are in no tree.
    if (!m_grid)
    {
        MotionPage_Kit::discard_unparented(m_title, m_printingSignal_Label, m_printingSignal, m_printingSignalTime_Label,
                                           m_printingSignalTime, m_printComplete_Label, m_printComplete,
                                           m_printCompleteTime_Label, m_printCompleteTime, m_impactAlarm_Label,
                                           m_impactAlarm, m_polarity_Label, m_polarity, m_suctionPort_Label,
                                           m_suctionPort, m_suctionPort_Enable);
    }
}

bool PrintOutput_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    Update_ConfigFile_2_UI();
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the layout";
        return false;
    }
    Notifier_Add();
    return true;
}

bool PrintOutput_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (m_showTitle)
    {
        m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringConnect({303}));
        if (!m_title)
        {
            KLOG(Error) << "failure: the title";
            return false;
        }
    }
    if (!Initialize_Control_printingSignal() || !Initialize_Control_PrintCompleteSignal() || !Initialize_Control_impactAlarm() ||
        !Initialize_Control_printingSignal_polarity() || !Initialize_Control_suctionportSignal())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintOutput_Control::outputList_create(const std::wstring& text, DuiLib::CLabelUI*& label, ComboUI_Custom*& list)
{
    KLOG_SCOPE();
    label = InitMotorPage_Kit::label_create(m_pm, text);
    // An empty entry first: no output.
    std::vector<std::pair<std::wstring, std::wstring>> names{{std::wstring(), std::wstring()}};
    for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
    {
        const std::wstring name = printOutput_Wide(output.Name);
        names.emplace_back(name, name);
    }
    list = ComboUI_Custom::create_instance(m_pm, names);
    if (!label || !list)
    {
        KLOG(Error) << "failure: the output list " << StringUtils::wstring_2_string(text);
        return false;
    }
    return true;
}

EditUI_Custom* PrintOutput_Control::timeEdit_create(const std::wstring& text, DuiLib::CLabelUI*& label, EditShownValue& value)
{
    label = InitMotorPage_Kit::label_create(m_pm, text);
    EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm);
    value = EditShownValue(edit, EditShownValue::Form_Plain(0));
    return label ? edit : nullptr;
}

bool PrintOutput_Control::Initialize_Control_printingSignal()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring unit = L"(" + texts.StringResource(470) + L")";
    if (!outputList_create(texts.StringConnect({339, 400}) + L"(" + texts.StringResource(305) + L")", m_printingSignal_Label,
                           m_printingSignal))
        return false;
    m_printingSignalTime = timeEdit_create(texts.StringConnect({103}) + unit, m_printingSignalTime_Label, m_printingSignalTime_Value);
    if (!m_printingSignalTime)
    {
        KLOG(Error) << "failure: the printing signal's time";
        return false;
    }
    return true;
}

bool PrintOutput_Control::Initialize_Control_PrintCompleteSignal()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring unit = L"(" + texts.StringResource(470) + L")";
    if (!outputList_create(texts.StringConnect({339, 72}) + L"(" + texts.StringResource(305) + L")", m_printComplete_Label,
                           m_printComplete))
        return false;
    m_printCompleteTime = timeEdit_create(texts.StringConnect({103}) + unit, m_printCompleteTime_Label, m_printCompleteTime_Value);
    if (!m_printCompleteTime)
    {
        KLOG(Error) << "failure: the print-complete time";
        return false;
    }
    return true;
}

bool PrintOutput_Control::Initialize_Control_impactAlarm()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return outputList_create(texts.StringConnect({133, 493}) + L"(" + texts.StringResource(305) + L")", m_impactAlarm_Label,
                             m_impactAlarm);
}

bool PrintOutput_Control::Initialize_Control_printingSignal_polarity()
{
    KLOG_SCOPE();
    m_polarity_Label = InitMotorPage_Kit::label_create(m_pm, CC_LocalString().StringConnect({339, 400, 326}));
    std::vector<std::pair<int, std::wstring>> types;
    if (!m_polarity_Label || !Init_Sensor_Control::SensorTriggerType_list_get(types))
    {
        KLOG(Error) << "failure: the trigger types";
        return false;
    }
    m_polarity = ComboUI_Custom::create_instance_int(m_pm, types);
    if (!m_polarity)
    {
        KLOG(Error) << "failure: the polarity list";
        return false;
    }
    return true;
}

bool PrintOutput_Control::Initialize_Control_suctionportSignal()
{
    KLOG_SCOPE();
    if (!outputList_create(CC_LocalString().StringConnect({438, 400}), m_suctionPort_Label, m_suctionPort))
        return false;
    m_suctionPort_Enable = CheckBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({299, 350}));
    if (!m_suctionPort_Enable)
    {
        KLOG(Error) << "failure: the suction-port switch";
        return false;
    }
    return true;
}

bool PrintOutput_Control::Initialize_Layout()
{
    auto* grid = new GridLayoutUI(4);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    if (m_title)
        grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 4, 1);
    // Four columns: each list shares its row with its time, the alarm with the polarity, the suction
    // port with its switch.
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> cells[] = {
        {m_printingSignal_Label, m_printingSignal}, {m_printingSignalTime_Label, m_printingSignalTime},
        {m_printComplete_Label, m_printComplete},   {m_printCompleteTime_Label, m_printCompleteTime},
        {m_impactAlarm_Label, m_impactAlarm},       {m_polarity_Label, m_polarity},
        {m_suctionPort_Label, m_suctionPort},
    };
    for (const auto& [label, control] : cells)
    {
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    grid->AddData(m_suctionPort_Enable, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    const SIZE size = grid->PreferredContainerSize();
    SetFixedWidth(size.cx);
    SetFixedHeight(size.cy);
    m_grid = grid;
    Add(grid);
    return true;
}

void PrintOutput_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        // An edit still showing the stored value stands for it: nothing to store.
        if ((msg.pSender == m_printingSignalTime && m_printingSignalTime_Value.changed()) ||
            (msg.pSender == m_printCompleteTime && m_printCompleteTime_Value.changed()))
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_printingSignal || msg.pSender == m_printComplete || msg.pSender == m_impactAlarm ||
            msg.pSender == m_polarity || msg.pSender == m_suctionPort)
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_suctionPort_Enable)
    {
        suctionPort_Enable_save();
    }
}

bool PrintOutput_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool PrintOutput_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Serialize_DeviceDrive& drive = GC_Helper::DeviceDrive();
    SDD_CommonData record = drive.DD_CommonData();
    record.PrintStartSignal_OutputName = printOutput_Gbk(DUI_Helper::comboBox_2_str_userData(m_printingSignal));
    record.PrintStartSignal_Time = printOutput_Time(m_printingSignalTime_Value);
    record.PrintCompleteSignal_OutputName = printOutput_Gbk(DUI_Helper::comboBox_2_str_userData(m_printComplete));
    record.PrintCompleteSignal_OnTime_ms = printOutput_Time(m_printCompleteTime_Value);
    record.ImpactAlarm_OutputName = printOutput_Gbk(DUI_Helper::comboBox_2_str_userData(m_impactAlarm));
    record.ImpactAlarm_Value = DUI_Helper::comboBox_2_int32(m_polarity, 0);
    record.SuctionPort_OutputName = printOutput_Gbk(DUI_Helper::comboBox_2_str_userData(m_suctionPort));
    record.SuctionPort_Enable = DUI_Helper::checkBox_2_bool(m_suctionPort_Enable);
    if (!drive.DD_CommonData_Set(record, true))
    {
        KLOG(Error) << "failure: the output signals were not stored";
        return false;
    }
    return true;
}

bool PrintOutput_Control::Update_ConfigFile_2_UI()
{
    const SDD_CommonData& record = GC_Helper::DeviceDrive().DD_CommonData();
    // A name no entry holds leaves the list as it is.
    DUI_Helper::str_2_comboBox_userData(printOutput_Wide(record.PrintStartSignal_OutputName), m_printingSignal);
    DUI_Helper::str_2_comboBox_userData(printOutput_Wide(record.PrintCompleteSignal_OutputName), m_printComplete);
    DUI_Helper::str_2_comboBox_userData(printOutput_Wide(record.ImpactAlarm_OutputName), m_impactAlarm);
    DUI_Helper::str_2_comboBox_userData(printOutput_Wide(record.SuctionPort_OutputName), m_suctionPort);
    m_printingSignalTime_Value.show_int32(record.PrintStartSignal_Time);
    m_printCompleteTime_Value.show_int32(record.PrintCompleteSignal_OnTime_ms);
    ComboUI_Custom::select_int(record.ImpactAlarm_Value, m_polarity);
    if (m_suctionPort_Enable)
        m_suctionPort_Enable->SetCheck(record.SuctionPort_Enable, true);
    return true;
}

bool PrintOutput_Control::suctionPort_Enable_save()
{
    KLOG_SCOPE();
    Serialize_DeviceDrive& drive = GC_Helper::DeviceDrive();
    SDD_CommonData record = drive.DD_CommonData();
    record.SuctionPort_Enable = DUI_Helper::checkBox_2_bool(m_suctionPort_Enable);
    if (!drive.DD_CommonData_Set(record, true))
    {
        KLOG(Error) << "failure: the suction-port switch was not stored";
        return false;
    }
    return true;
}
