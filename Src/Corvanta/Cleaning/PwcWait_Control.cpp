#include "PwcWait_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"

PwcWait_Control::PwcWait_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcWait_Control::~PwcWait_Control()
{
    Notifier_Remove();
}

bool PwcWait_Control::Initialize()
{
    KLOG_SCOPE();
    // The wait's length reads "Waiting(ms)", as the Qt tool's wait editor: 491 is the printer's
    // not-ready text.
    m_durationLabel = DUI_Helper::label_create(m_pm, CC_LocalString().StringResource(465) + L"(ms)", true);
    m_durationEdit = DUI_Helper::editBox_create(m_pm, true);
    if (!m_durationLabel || !m_durationEdit)
    {
        KLOG(Error) << "failure: the wait editor's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_durationLabel);
    m_duration = EditShownValue(m_durationEdit, EditShownValue::Form_Plain(0));
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->AddData(m_durationLabel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_durationEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // Both in one row.
    grid->ColumnCount(std::max(1, grid->DataCount()));
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcWait_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* wait = dynamic_cast<CPWCParam_Wait*>(param);
    if (!wait)
    {
        KLOG(Error) << "failure: not a wait step";
        return false;
    }
    wait->m_duration_ms = m_duration.int32_get(0);
    return true;
}

bool PwcWait_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* wait = dynamic_cast<const CPWCParam_Wait*>(param);
    if (!wait)
    {
        KLOG(Error) << "failure: not a wait step";
        return false;
    }
    m_duration.show_int32(wait->duration_ms());
    return true;
}
