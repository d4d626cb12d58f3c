#include "RegionConfig_Control.h"

#include <algorithm>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"
#include "JobPages_Kit.h"

RegionConfig_Control::RegionConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

RegionConfig_Control::~RegionConfig_Control()
{
    Notifier_Remove();
}

bool RegionConfig_Control::Initialize(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    m_enable_Control = nullptr;
    m_x_Label = m_y_Label = m_w_Label = m_h_Label = nullptr;
    m_x_Control = m_y_Control = m_w_Control = m_h_Control = nullptr;
    m_pageControls.clear();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    PrintElement(job);
    Update_EnableState();
    Notifier_Add();
    return true;
}

DuiLib::CLabelUI* RegionConfig_Control::label_make(const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(m_pm, text, true);
    if (!label)
        return nullptr;
    label->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    // A wrapping label has no width of its own in a grid column.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    m_pageControls.push_back(label);
    return label;
}

EditUI_Custom* RegionConfig_Control::edit_make()
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm);
    if (edit)
        m_pageControls.push_back(edit);
    return edit;
}

bool RegionConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegionConfig::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the page texts";
        return false;
    }
    m_enable_Control = CheckBoxUI_Custom::create_instance(m_pm, m_display.regionEnableLabel);
    if (m_enable_Control)
        m_pageControls.push_back(m_enable_Control);
    m_x_Label = label_make(m_display.regionXLabel);
    m_x_Control = edit_make();
    m_y_Label = label_make(m_display.regionYLabel);
    m_y_Control = edit_make();
    m_w_Label = label_make(m_display.regionWidthLabel);
    m_w_Control = edit_make();
    m_h_Label = label_make(m_display.regionHeightLabel);
    m_h_Control = edit_make();
    if (!m_enable_Control || !m_x_Control || !m_y_Control || !m_w_Control || !m_h_Control)
    {
        KLOG(Error) << "failure: a control was not made";
        return false;
    }
    m_x_Value = EditShownValue(m_x_Control, EditShownValue::Form_Length(2));
    m_y_Value = EditShownValue(m_y_Control, EditShownValue::Form_Length(2));
    m_w_Value = EditShownValue(m_w_Control, EditShownValue::Form_Length(2));
    m_h_Value = EditShownValue(m_h_Control, EditShownValue::Form_Length(2));
    return true;
}

bool RegionConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(4);
    m_grid->Spacing(4, 4);
    m_grid->AddData(m_enable_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true, 4, 1);
    for (DuiLib::CControlUI* cell : std::initializer_list<DuiLib::CControlUI*>{
             m_x_Label, m_x_Control, m_y_Label, m_y_Control, m_w_Label, m_w_Control, m_h_Label, m_h_Control})
        m_grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    if (!Add(m_grid))
    {
        KLOG(Error) << "failure: the grid";
        return false;
    }
    return true;
}

bool RegionConfig_Control::JobElement_get(PrintElement_Job*& job) const
{
    return JobPages_Kit::JobElement_get(m_job, false, job);
}

bool RegionConfig_Control::JobInformation_get(JobInformation*& info) const
{
    return JobPages_Kit::JobInformation_get(m_job, info);
}

bool RegionConfig_Control::PrintElement(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    m_job = job;
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI();
    Update_EnableState();
    const bool idle = m_job->Status_Get() == EPrintElementStatus::Idle;
    for (DuiLib::CControlUI* control : m_pageControls)
        control->SetEnabled(idle);
    return true;
}

bool RegionConfig_Control::regionParam(const SRegionConfig& region)
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    info->RegionConfig(region);
    m_job->invoke_DataChanged();
    Belcaster::Serialize_JobInformation().Serialize();
    Update_ConfigFile_2_UI();
    return true;
}

bool RegionConfig_Control::regionParam_get(SRegionConfig& region) const
{
    KLOG_SCOPE();
    region = SRegionConfig{};
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    region = info->RegionConfig();
    return true;
}

bool RegionConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SRegionConfig& region = info->RegionConfig();
    const float widthImage = info->Width_mm_Get();
    const float heightImage = info->Height_mm_Get();
    DUI_Helper::bool_2_checkBox(region.Enable, m_enable_Control);
    m_x_Value.show_float(widthImage - region.X_mm - region.Width_mm);
    m_y_Value.show_float(heightImage - region.Y_mm - region.Height_mm);
    m_w_Value.show_float(region.Width_mm);
    m_h_Value.show_float(region.Height_mm);
    Update_EnableState();
    return true;
}

bool RegionConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    JobInformation* info = nullptr;
    if (!JobElement_get(job) || !JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const float widthImage = info->Width_mm_Get();
    const float heightImage = info->Height_mm_Get();
    float x = std::max(0.0f, m_x_Value.float_get(0.0f));
    float y = std::max(0.0f, m_y_Value.float_get(0.0f));
    float w = std::max(0.0f, m_w_Value.float_get(0.0f));
    float h = std::max(0.0f, m_h_Value.float_get(0.0f));
    x = std::min(widthImage, x);
    y = std::min(heightImage, y);
    w = std::min(widthImage - x, w);
    h = std::min(heightImage - y, h);
    SRegionConfig region;
    region.Enable = DUI_Helper::checkBox_2_bool(m_enable_Control);
    region.X_mm = widthImage - x - w;
    region.Y_mm = heightImage - y - h;
    region.Width_mm = w;
    region.Height_mm = h;
    info->RegionConfig(region);
    job->invoke_DataChanged();
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool RegionConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI();
    invoke_RunAction(EActionType_RegionConfig_Control_Changed, this, nullptr);
    return true;
}

bool RegionConfig_Control::Update_EnableState()
{
    const bool ticked = DUI_Helper::checkBox_2_bool(m_enable_Control);
    for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{
             m_x_Label, m_x_Control, m_y_Label, m_y_Control, m_w_Label, m_w_Control, m_h_Label, m_h_Control})
    {
        if (control)
            control->SetEnabled(ticked);
    }
    return true;
}

void RegionConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        const EditShownValue* left = nullptr;
        for (const EditShownValue* value : {&m_x_Value, &m_y_Value, &m_w_Value, &m_h_Value})
        {
            if (value->edit() && msg.pSender == value->edit())
                left = value;
        }
        // An edit left with the text the page showed stands for the stored region exactly.
        if (left && left->changed())
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && m_enable_Control && msg.pSender == m_enable_Control)
    {
        On_UIData_Changed();
        Update_EnableState();
    }
}
