#include "PurgeInkConfig_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"

PurgeInkConfig_Control::PurgeInkConfig_Control(DuiLib::CPaintManagerUI* pm, const SInParam& inParam)
    : ICustomNotifier(pm), m_pm(pm), m_inParam(inParam)
{
    Initialize();
}

PurgeInkConfig_Control::~PurgeInkConfig_Control()
{
    Notifier_Remove();
}

bool PurgeInkConfig_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_groupBox = nullptr;
    m_outerGrid = nullptr;
    m_pairGrid = nullptr;
    if (!Info_PurgeInkConfig::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the purge configuration texts";
    if (m_inParam.titleShown)
        m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    for (const std::wstring& name : m_displayData.purgeNames)
    {
        SPurgeItem item;
        item.name = name;
        item.label = DUI_Helper::label_create(m_pm, name, true);
        item.driveCombo = ComboUI_Custom::create_instance(m_pm, m_displayData.driveNames);
        if (!item.label || !item.driveCombo)
        {
            KLOG(Error) << "failure: the controls of a purge unit";
            delete item.label;
            delete item.driveCombo;
            continue;
        }
        DUI_Helper::Update_FixedSize_by_Text(m_pm, item.label);
        m_items.push_back(item);
    }
    if (m_inParam.groupBoxShown)
        m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, m_displayData.title);
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure: the stored purge list";

    m_outerGrid = new GridLayoutUI(1);
    m_outerGrid->Spacing(4, 4);
    if (m_title)
        m_outerGrid->Margins(8, 8, 8, 8);
    else
        m_outerGrid->Margins(0, 0, 0, 0);
    m_outerGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    const int pairs = std::max(1, m_inParam.pairsPerRow);
    m_pairGrid = new GridLayoutUI(2 * pairs);
    m_pairGrid->Spacing(4, 4);
    m_pairGrid->Margins(4, 4, 4, 4);
    for (const SPurgeItem& item : m_items)
    {
        m_pairGrid->AddData(item.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_pairGrid->AddData(item.driveCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    if (m_groupBox)
    {
        DUI_Helper::adjust_fixed_size(m_groupBox, m_pairGrid->PreferredContainerSize());
        m_groupBox->Add(m_pairGrid);
        m_outerGrid->AddData(m_groupBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false);
    }
    else
    {
        DUI_Helper::set_fixed_size(m_pairGrid, m_pairGrid->PreferredContainerSize());
        m_outerGrid->AddData(m_pairGrid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false);
    }
    DUI_Helper::set_fixed_size(this, m_outerGrid->PreferredContainerSize());
    Add(m_outerGrid);
    Notifier_Add();
    return true;
}

void PurgeInkConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        On_UIData_Changed(msg.pSender);
}

bool PurgeInkConfig_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || std::none_of(m_items.begin(), m_items.end(), [sender](const SPurgeItem& item) { return item.driveCombo == sender; }))
        return true;
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the purge list was not stored";
        return true;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool PurgeInkConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_PurgeInkConfig::SCommonData data;
    for (const SPurgeItem& item : m_items)
        data.purgeList.emplace_back(item.name, DUI_Helper::comboBox_2_str_userData(item.driveCombo));
    if (!Info_PurgeInkConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the purge list was refused";
        return false;
    }
    return true;
}

bool PurgeInkConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_PurgeInkConfig::SCommonData data;
    if (!Info_PurgeInkConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: the stored purge list";
        return false;
    }
    for (const SPurgeItem& item : m_items)
    {
        const auto pair = std::find_if(data.purgeList.begin(), data.purgeList.end(), [&item](const auto& stored) { return stored.first == item.name; });
        // No pair, or a drive not offered: the selector keeps what it shows.
        if (pair != data.purgeList.end())
            DUI_Helper::str_2_comboBox_userData(pair->second, item.driveCombo);
    }
    return true;
}
