#include "PwcPurgeInk_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CPWCParam_PurgeInk.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "StringUtils.h"

PwcPurgeInk_Control::PwcPurgeInk_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcPurgeInk_Control::~PwcPurgeInk_Control()
{
    Notifier_Remove();
}

bool PwcPurgeInk_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_PwcPurgeInk::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the purge step's texts";
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, m_displayData.title);
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: the purge group box";
        return false;
    }
    for (const std::wstring& name : m_displayData.purgeNames)
    {
        CheckBoxUI_Custom* box = CheckBoxUI_Custom::create_instance(m_pm, name);
        if (!box)
        {
            KLOG(Error) << "failure: the check box of a purge unit";
            return false;
        }
        m_units.emplace_back(name, box);
    }
    // Eight boxes to a row at most.
    m_unitGrid = new GridLayoutUI(std::clamp(static_cast<int>(m_units.size()), 1, 8));
    m_unitGrid->Spacing(4, 4);
    m_unitGrid->Margins(0, 0, 0, 0);
    for (const auto& [name, box] : m_units)
        m_unitGrid->AddData(box);
    // Few units take less room than the title: the frame is made wide enough to show it whole.
    SIZE content = m_unitGrid->PreferredContainerSize();
    const SIZE title = DUI_Helper::text_size(m_displayData.title, m_pm, m_groupBox->GetFont(), DT_SINGLELINE);
    content.cx = std::max<LONG>(content.cx, title.cx);
    DUI_Helper::adjust_fixed_size(m_groupBox, content);
    m_groupBox->Add(m_unitGrid);

    auto* grid = new GridLayoutUI(4);
    grid->Spacing(4, 4);
    grid->Margins(0, 0, 0, 0);
    grid->AddData(m_groupBox);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PwcPurgeInk_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED || !msg.pSender)
        return;
    const bool unitBox = std::any_of(m_units.begin(), m_units.end(), [&msg](const auto& unit) { return unit.second == msg.pSender; });
    if (unitBox)
        invoke_RunAction(EActionType_DataChanged);
}

bool PwcPurgeInk_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* purge = dynamic_cast<CPWCParam_PurgeInk*>(param);
    if (!purge)
    {
        KLOG(Error) << "failure: not a purge step";
        return false;
    }
    std::vector<std::string> names;
    for (const auto& [name, box] : m_units)
    {
        if (box->GetCheck())
            names.push_back(StringUtils::wstring_2_string(name, CCharSetName::GBK));
    }
    purge->m_purgeUnitNames = std::move(names);
    return true;
}

bool PwcPurgeInk_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* purge = dynamic_cast<const CPWCParam_PurgeInk*>(param);
    if (!purge)
    {
        KLOG(Error) << "failure: not a purge step";
        return false;
    }
    const std::vector<std::string>& names = purge->PurgeUnitName_list();
    // Without the change event: showing a record is no operator's change.
    for (const auto& [name, box] : m_units)
        box->SetCheck(std::find(names.begin(), names.end(), StringUtils::wstring_2_string(name, CCharSetName::GBK)) != names.end(), false);
    return true;
}
