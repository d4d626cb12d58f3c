#include "PwcSpitSimple_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_SpitMode.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Steps.h"
#include "SpitConfig_Control.h"
#include "StringUtils.h"

PwcSpitSimple_Control::PwcSpitSimple_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcSpitSimple_Control::~PwcSpitSimple_Control()
{
    Notifier_Remove();
}

bool PwcSpitSimple_Control::Initialize()
{
    KLOG_SCOPE();
    m_spitConfig = new SpitConfig_Control(m_pm);
    m_spitConfig->connect_RunAction([this](EActionType action) { return SpitConfig_Control_RunAction(action); });
    for (const SSpitMode_Unit& unit : GC_Helper::SpitMode().Unit_list())
    {
        CheckBoxUI_Custom* box =
            CheckBoxUI_Custom::create_instance(m_pm, StringUtils::string_2_wstring(unit.Name, CCharSetName::GBK));
        if (!box)
        {
            KLOG(Error) << "failure: the check box of a spit unit";
            return false;
        }
        box->SetCheck(true, false);
        m_units.emplace_back(unit.Name, box);
    }
    if (!m_units.empty())
    {
        // The spit step's name (type 2), not the simple spit's own.
        const std::wstring title = CC_LocalString().StringConnect({186, 391}) + L"(" +
                                   Enum_2_String::from_EPWCOperationType(EPwcOperationType::Spit) + L")";
        m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, title);
        if (!m_groupBox)
        {
            KLOG(Error) << "failure: the spit unit group box";
            return false;
        }
        auto* unitGrid = new GridLayoutUI(4);
        unitGrid->Spacing(4, 4);
        unitGrid->Margins(0, 0, 0, 0);
        for (const auto& [name, box] : m_units)
            unitGrid->AddData(box);
        DUI_Helper::adjust_fixed_size(m_groupBox, unitGrid->PreferredContainerSize());
        m_groupBox->Add(unitGrid);
    }
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(0, 0, 0, 0);
    grid->AddData(m_spitConfig, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    grid->AddData(m_groupBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    // Side by side in one row.
    grid->ColumnCount(std::max(1, grid->DataCount()));
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcSpitSimple_Control::SpitConfig_Control_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

bool PwcSpitSimple_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_spitConfig)
        list.push_back(m_spitConfig);
    return true;
}

void PwcSpitSimple_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED || !msg.pSender)
        return;
    if (std::any_of(m_units.begin(), m_units.end(), [&msg](const auto& unit) { return unit.second == msg.pSender; }))
        invoke_RunAction(EActionType_DataChanged);
}

bool PwcSpitSimple_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* spit = dynamic_cast<CPWCParam_Spit_Simple*>(param);
    if (!spit || !m_spitConfig)
    {
        KLOG(Error) << "failure: not a simple spit step";
        return false;
    }
    CPWCParam_SpitParam spitParam;
    m_spitConfig->DataParam_Get(spitParam);
    spit->m_spitParam = spitParam;
    std::vector<std::string> names;
    for (const auto& [name, box] : m_units)
    {
        if (box->GetCheck())
            names.push_back(name);
    }
    spit->m_spitUnitNames = std::move(names);
    return true;
}

bool PwcSpitSimple_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* spit = dynamic_cast<const CPWCParam_Spit_Simple*>(param);
    if (!spit || !m_spitConfig)
    {
        KLOG(Error) << "failure: not a simple spit step";
        return false;
    }
    m_spitConfig->DataParam_Set(spit->pwcParam_SpitParam());
    const std::vector<std::string>& names = spit->Spit_Unit_Name_list();
    // Without the change event: showing a record is no operator's change.
    for (const auto& [name, box] : m_units)
        box->SetCheck(std::find(names.begin(), names.end(), name) != names.end(), false);
    return true;
}
