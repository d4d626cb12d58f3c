#include "Cali_Setting_Normal_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Serialize_MapId.h"

using CaliPageFrame::Failure;

Cali_Setting_Normal_Control::Cali_Setting_Normal_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // The results are not looked at: a page that failed shows what it made.
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
}

Cali_Setting_Normal_Control::~Cali_Setting_Normal_Control()
{
    Notifier_Remove();
}

bool Cali_Setting_Normal_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Setting_Normal::DisplayData_get(m_display))
        return Failure("page texts");
    const CSerialize_LocalString& strings = CC_LocalString();
    m_title = CaliHeadAlign_Common::Label_create(m_pm, m_display.title);
    if (!Initialize_Control_usedNozzle())
        Failure("used-nozzle fraction row");

    m_dotSize_Label = CaliHeadAlign_Common::Label_create(m_pm, m_display.dotSizeModeLabel);
    m_dotSize_Control = ComboUI_Custom::create_instance_int(m_pm, m_display.dotSizeModeList);

    m_stepColor_Label =
        CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({426, 51}) + L"(" + strings.StringResource(67) + L")");
    if (!Initialize_Control_stepColor())
        Failure("step colour row");

    m_horizonColor_Label = CaliHeadAlign_Common::Label_create(m_pm, m_display.horizonColorLabel);
    m_horizonColor_Control = ComboUI_Custom::create_instance_int(m_pm, m_display.horizonColorList);
    m_horizonHead_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringResource(186));
    m_horizonHead_Control = ComboUI_Custom::create_instance(m_pm);

    m_bidirColor_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringResource(37) + L"(" + strings.StringResource(67) + L")");
    if (!Initialize_Control_bidirColor())
        Failure("bidirectional colour row");

    Info_Cali_Setting_Normal::SCommonData stored;
    Info_Cali_Setting_Normal::CommonData_get(stored);
    // Selections without a notification: nothing is stored while the page is built.
    ComboUI_Custom::select_int(stored.dotSizeMode, m_dotSize_Control);
    if (m_stepColor_Control)
        DUI_Helper::int32_2_comboBox(stored.stepColor, m_stepColor_Control);
    DUI_Helper::int32_2_comboBox(stored.horizonColor, m_horizonColor_Control);
    // The head list follows the stored colour, not the one the drop-down showed before it was set.
    if (!reload_horizon_headIndex())
        Failure("heads of the stored horizontal colour");
    return true;
}

bool Cali_Setting_Normal_Control::Initialize_Control_usedNozzle()
{
    KLOG_SCOPE();
    m_fractions = GC_Helper::DPOption().Fraction_UsedNozzle_list();
    m_fractionEntries.clear();
    if (m_fractions.empty())
        return true;
    m_fractions.insert(m_fractions.begin(), CFraction(1, 1));
    for (size_t i = 0; i < m_fractions.size(); ++i)
        // The whole nozzle row shows as "all".
        m_fractionEntries.emplace_back(static_cast<int>(i), i == 0 ? CC_LocalString().StringResource(16) : m_fractions[i].name());
    const CSerialize_LocalString& strings = CC_LocalString();
    m_usedNozzle_Label =
        CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({482, 293, 86}) + L"(" + strings.StringResource(426) + L")");
    m_usedNozzle_Control = ComboUI_Custom::create_instance_int(m_pm, m_fractionEntries);
    if (!usedNozzleCount_Fraction_set(GC_Helper::CaliConfig_Pattern().usedNozzleCount()))
        return Failure("select the stored fraction");
    return true;
}

bool Cali_Setting_Normal_Control::Initialize_Control_stepColor()
{
    KLOG_SCOPE();
    std::vector<std::pair<int, std::wstring>> list;
    if (!Init_StepColor(list))
        return Failure("step colours");
    m_stepColor_Control = ComboUI_Custom::create_instance_int(m_pm, list);
    return true;
}

bool Cali_Setting_Normal_Control::Initialize_Control_bidirColor()
{
    KLOG_SCOPE();
    std::vector<std::pair<int, std::wstring>> list;
    if (!Init_BidirColor(list))
        return Failure("bidirectional colours");
    m_bidirColor_Control = ComboUI_Custom::create_instance_int(m_pm, list);
    DUI_Helper::int32_2_comboBox(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().colorIndex, m_bidirColor_Control);
    return true;
}

bool Cali_Setting_Normal_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(4);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    // Null controls take no cell: a page without texts keeps an empty grid, a row whose list failed
    // its label alone.
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 4, 1);
    if (m_usedNozzle_Control)
    {
        m_grid->AddData(m_usedNozzle_Label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true);
        m_grid->AddData(m_usedNozzle_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true, 3, 1);
    }
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_dotSize_Label, m_dotSize_Control},
        {m_stepColor_Label, m_stepColor_Control},
    };
    for (const auto& [label, control] : rows)
    {
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, control ? 1 : 4, 1);
        m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 3, 1);
    }
    for (DuiLib::CControlUI* cell : {static_cast<DuiLib::CControlUI*>(m_horizonColor_Label), static_cast<DuiLib::CControlUI*>(m_horizonColor_Control),
                                     static_cast<DuiLib::CControlUI*>(m_horizonHead_Label), static_cast<DuiLib::CControlUI*>(m_horizonHead_Control)})
        m_grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_bidirColor_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, m_bidirColor_Control ? 1 : 4, 1);
    m_grid->AddData(m_bidirColor_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 3, 1);
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    if (!updateUI_usedNozzle_fractionIndex())
        return Failure("fraction row");
    return true;
}

bool Cali_Setting_Normal_Control::usedNozzleCount_Fraction_set(const CFraction& fraction)
{
    KLOG_SCOPE();
    if (m_fractions.empty())
        return true;
    const auto found = std::find(m_fractions.begin(), m_fractions.end(), fraction);
    if (found == m_fractions.end())
        return Failure("fraction " + std::to_string(fraction.Numerator()) + "/" + std::to_string(fraction.Denominator()) + " is not offered");
    if (!DUI_Helper::int32_2_comboBox(static_cast<int>(found - m_fractions.begin()), m_usedNozzle_Control))
        return Failure("select the fraction");
    return true;
}

bool Cali_Setting_Normal_Control::usedNozzleCount_Fraction_get(CFraction& fraction)
{
    KLOG_SCOPE();
    const int position = DUI_Helper::comboBox_2_int32(m_usedNozzle_Control, 0);
    if (position < 0 || position >= static_cast<int>(m_fractions.size()))
        return Failure("no fraction at position " + std::to_string(position));
    fraction = m_fractions[static_cast<size_t>(position)];
    return true;
}

bool Cali_Setting_Normal_Control::m_usedNozzle_fractionIndex_Control_valueChanged()
{
    KLOG_SCOPE();
    CFraction fraction;
    if (!usedNozzleCount_Fraction_get(fraction))
        return Failure("picked fraction");
    if (!GC_Helper::CaliConfig_Pattern().usedNozzleCount(fraction, true))
        return Failure("store the fraction");
    return true;
}

bool Cali_Setting_Normal_Control::updateUI_usedNozzle_fractionIndex()
{
    KLOG_SCOPE();
    CColorGroupInfo* layout = nullptr;
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(CColorGroupInfo::Key_Pattern_Layout(), layout) || !layout)
        return Failure("no pattern layout colour group");
    if (m_usedNozzle_Control)
    {
        const bool shown = layout->usedNozzleCount_fraction_enabled();
        m_usedNozzle_Label->SetVisible(shown);
        m_usedNozzle_Control->SetVisible(shown);
    }
    if (!m_grid)
        return true;
    m_grid->Layout();
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    return true;
}

namespace
{
bool settingNormal_Placed(int unitId)
{
    return GC_Helper::MapId().UnitId_2_MapId(unitId) >= 0;
}
} // namespace

bool Cali_Setting_Normal_Control::Init_StepColor(std::vector<std::pair<int, std::wstring>>& list)
{
    KLOG_SCOPE();
    // A colour without units passes: none of them lacks a place.
    if (!CaliPageFrame::PatternColour_list(
            list, [](const std::vector<int>& unitIds) { return std::all_of(unitIds.begin(), unitIds.end(), settingNormal_Placed); }))
        return Failure("colours");
    return true;
}

bool Cali_Setting_Normal_Control::Init_BidirColor(std::vector<std::pair<int, std::wstring>>& list)
{
    KLOG_SCOPE();
    if (!CaliPageFrame::PatternColour_list(
            list, [](const std::vector<int>& unitIds) { return std::any_of(unitIds.begin(), unitIds.end(), settingNormal_Placed); }))
        return Failure("colours");
    return true;
}

bool Cali_Setting_Normal_Control::reload_horizon_headIndex()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const int colour = DUI_Helper::comboBox_2_int32(m_horizonColor_Control, 0);
    std::vector<std::pair<int, std::wstring>> heads;
    for (int head = 0; head < group.HeadCountOfColor(colour); ++head)
    {
        SColorGroupUnitInfo item;
        std::wstring name;
        if (!group.ItemInfo_by_Index(colour, head, 0, item) || !GC_Helper::ActualHeadLayout().unitId_2_headName(item.unitId, name, true))
            return Failure("head " + std::to_string(head) + " of colour " + std::to_string(colour));
        heads.emplace_back(head, name);
    }
    if (!ComboUI_Custom::reload_int(m_horizonHead_Control, heads))
        return Failure("head list");
    DUI_Helper::int32_2_comboBox(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().headIndex, m_horizonHead_Control);
    return true;
}

bool Cali_Setting_Normal_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_Setting_Normal::SCommonData stored;
    Info_Cali_Setting_Normal::CommonData_get(stored);
    // A drop-down that exists gives its value (0 when nothing is selected); a row whose list failed
    // has none, and its stored value stays.
    const auto value = [](ComboUI_Custom* combo, int storedValue) { return combo ? DUI_Helper::comboBox_2_int32(combo, 0) : storedValue; };
    Info_Cali_Setting_Normal::SCommonData data;
    data.dotSizeMode = value(m_dotSize_Control, stored.dotSizeMode);
    data.stepColor = value(m_stepColor_Control, stored.stepColor);
    data.horizonColor = value(m_horizonColor_Control, stored.horizonColor);
    data.horizonHead = value(m_horizonHead_Control, stored.horizonHead);
    if (!Info_Cali_Setting_Normal::CommonData_set(data))
        return Failure("store the choices");
    return true;
}

bool Cali_Setting_Normal_Control::m_bidirColor_Control_ItemSelect()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Horizon& horizon = GC_Helper::CaliConfig_Horizon();
    SConfigParam_Bidir bidir = horizon.ConfigParam_Bidir();
    bidir.colorIndex = DUI_Helper::comboBox_2_int32(m_bidirColor_Control, 0);
    if (!horizon.ConfigParam_Bidir_Set(bidir, true))
        return Failure("store the bidirectional colour");
    return true;
}

void Cali_Setting_Normal_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg, {.itemSelect = [this](DuiLib::CControlUI* sender) {
                                                   if (!sender)
                                                       return;
                                                   if (sender == m_dotSize_Control || sender == m_stepColor_Control || sender == m_horizonHead_Control)
                                                       Update_UI_2_ConfigFile();
                                                   else if (sender == m_horizonColor_Control)
                                                   {
                                                       Update_UI_2_ConfigFile();
                                                       reload_horizon_headIndex();
                                                   }
                                                   else if (sender == m_bidirColor_Control)
                                                   {
                                                       Update_UI_2_ConfigFile();
                                                       m_bidirColor_Control_ItemSelect();
                                                   }
                                                   else if (sender == m_usedNozzle_Control)
                                                       m_usedNozzle_fractionIndex_Control_valueChanged();
                                               }});
}
