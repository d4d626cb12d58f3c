#include "Cali_NozzleAbandon_Setting_Control.h"

#include <algorithm>
#include <string>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

Cali_NozzleAbandon_Setting_Control::Cali_NozzleAbandon_Setting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_NozzleAbandon_Setting_Control::~Cali_NozzleAbandon_Setting_Control()
{
    Notifier_Remove();
}

int Cali_NozzleAbandon_Setting_Control::SelectedUnit() const
{
    return DUI_Helper::comboBox_2_int32(m_combo_unit, 0);
}

bool Cali_NozzleAbandon_Setting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    if (!Info_Cali_NozzleAbandon_Setting::DisplayData_get(m_displayData))
        return Failure("page texts");
    m_label_unit = DUI_Helper::label_create(pm, m_displayData.nozzleUnitLabel, true);
    DUI_Helper::Update_FixedSize_by_Text(pm, m_label_unit);
    m_combo_unit = ComboUI_Custom::create_instance_int(pm, m_displayData.nozzleUnitList);
    if (m_combo_unit->GetCount() > 0)
        m_combo_unit->SelectItem(0, false, false);
    const int nozzleCount = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    m_nozzleIndex_CheckBox_list.reserve(static_cast<size_t>(std::max(0, nozzleCount)));
    for (int index = 0; index < nozzleCount; ++index)
    {
        DuiLib::CCheckBoxUI* box = CheckBoxUI_Custom::create_instance(pm, std::to_wstring(index + 1));
        box->SetTag(static_cast<UINT_PTR>(index));
        m_nozzleIndex_CheckBox_list.push_back(box);
    }
    m_selectAll_CheckBox = CheckBoxUI_Custom::create_instance(pm, m_displayData.tailText);
    Info_Cali_NozzleAbandon_Setting::SCommonData common;
    Info_Cali_NozzleAbandon_Setting::CommonData_get(common);
    return Update_ConfigFile_2_UI();
}

bool Cali_NozzleAbandon_Setting_Control::Initialize_Layout()
{
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    m_grid_main = new GridLayoutUI(1);
    m_grid_main->Spacing(4, 4);
    m_grid_main->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid_main);
    // Without the page texts only the empty grid is shown.
    if (m_combo_unit)
    {
        m_grid_top = new GridLayoutUI(2);
        m_grid_top->SetChildPadding(8);
        m_grid_top->AddData(GridData(m_label_unit));
        m_grid_top->AddData(GridData(m_combo_unit));
        m_grid_top->ColumnCount(m_grid_top->DataCount());
        DUI_Helper::set_fixed_size(m_grid_top, m_grid_top->PreferredContainerSize());

        m_grid_nozzle = new GridLayoutUI(NozzleColumns);
        m_grid_nozzle->SetChildPadding(8);
        for (DuiLib::CCheckBoxUI* box : m_nozzleIndex_CheckBox_list)
            m_grid_nozzle->AddData(GridData(box));
        DUI_Helper::set_fixed_size(m_grid_nozzle, m_grid_nozzle->PreferredContainerSize());

        m_grid_main->AddData(GridData(m_grid_top));
        m_grid_main->AddData(GridData(m_grid_nozzle));
        m_grid_main->AddData(GridData(m_selectAll_CheckBox));
    }
    DUI_Helper::set_fixed_size(m_grid_main, m_grid_main->PreferredContainerSize());
    Add(m_grid_main);
    return true;
}

void Cali_NozzleAbandon_Setting_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_combo_unit)
                                                Update_ConfigFile_2_UI();
                                        },
                                    .selectChanged = [this](DuiLib::CControlUI* sender) {
                                        if (sender == m_selectAll_CheckBox)
                                        {
                                            m_selectAll_CheckBox_stateChanged();
                                            return;
                                        }
                                        // Tags are indexes: the box itself is looked up, not its tag.
                                        for (DuiLib::CCheckBoxUI* box : m_nozzleIndex_CheckBox_list)
                                            if (box == sender)
                                            {
                                                checkBox_NozzleIndex_stateChanged(box);
                                                return;
                                            }
                                    }});
}

bool Cali_NozzleAbandon_Setting_Control::Update_ConfigFile_2_UI()
{
    if (!m_selectAll_CheckBox)
        return true;
    const CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    const int unit = SelectedUnit();
    for (DuiLib::CCheckBoxUI* box : m_nozzleIndex_CheckBox_list)
        box->SetCheck(config.UNA_Param_NozzleIndex_Contain(unit, static_cast<int>(box->GetTag())), false);
    const int nozzleCount = static_cast<int>(m_nozzleIndex_CheckBox_list.size());
    m_selectAll_CheckBox->SetCheck(config.UNA_Param_NozzleIndex_Count(unit) >= nozzleCount, false);
    return true;
}

bool Cali_NozzleAbandon_Setting_Control::checkBox_NozzleIndex_stateChanged(DuiLib::CCheckBoxUI* box)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    const int index = static_cast<int>(box->GetTag());
    const bool done = box->GetCheck() ? config.UNA_Param_NozzleIndex_Add(SelectedUnit(), index, true)
                                      : config.UNA_Param_NozzleIndex_Remove(SelectedUnit(), index, true);
    if (!done)
        return Failure("nozzle " + std::to_string(index));
    return true;
}

bool Cali_NozzleAbandon_Setting_Control::m_selectAll_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    const bool all = m_selectAll_CheckBox->GetCheck();
    const int unit = SelectedUnit();
    for (DuiLib::CCheckBoxUI* box : m_nozzleIndex_CheckBox_list)
    {
        const int index = static_cast<int>(box->GetTag());
        const bool done = all ? config.UNA_Param_NozzleIndex_Add(unit, index, false) : config.UNA_Param_NozzleIndex_Remove(unit, index, false);
        // The refused box and those after it keep their state, matching the set; the file stays as it was.
        if (!done)
            return Failure("nozzle " + std::to_string(index));
        box->SetCheck(all, false);
    }
    if (!config.Serialize())
        return Failure("write the settings file");
    return true;
}
