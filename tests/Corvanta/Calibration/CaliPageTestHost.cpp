/*
 * Brings up and takes down the surroundings of the calibration page tests, and supplies the
 * helpers that prepare stored settings, build a page and read its rows. CaliPage switches to id
 * texts, then starts Belcaster, the holding queue and Osmiral, and ends them in reverse order.
 * HorizonHost puts a unit page into a grid and follows the page's size through its action signal.
 * The settings helpers go through the global stores, so what they change is shared with the pages
 * under test and not held by the fixture.
 */
#include "CaliPageTestHost.h"

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_ActualHeadLayout.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "CSerialize_Resolution.h"
#include "UiMachineQueue.h"
#include "UiScreen.h"
#include "UIStylePalette.h"
#include "Fendrake.h"

namespace calipagetest
{
const ECaliHorizonSubType Left2Right = ECaliHorizonSubType::Unidir_Unit_Left2Right;
const ECaliHorizonSubType Right2Left = ECaliHorizonSubType::Unidir_Unit_Right2Left;

SCaliInfo_Horizon_Key Key(int speed)
{
    return SCaliInfo_Horizon_Key{speed, 720, 1, 2};
}

SUnidir_CaliInfo StoredValue(const SCaliInfo_Horizon_Key& key, int unitId)
{
    // A failed load is recorded and the lookup still runs, so the value returned then means
    // nothing by itself.
    CSerialize_CaliInfo_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.Unidir_CaliInfo_Value(key, unitId);
}

void Units_Keep(size_t count)
{
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    // Row order: colour by colour, head 0 before head 1.
    std::vector<SColorGroupUnitInfo> kept;
    // The inner order is that of the stored group, so head 0 leads only because its units are
    // stored first. With count 3 the kept units are K_1, K_2 and C_1; colour indexes outside 0 to
    // 3 are dropped for any count.
    for (int colour = 0; colour < 4; ++colour)
        for (const auto& item : group.Items)
            if (item.colorIndex == colour && kept.size() < count)
                kept.push_back(item);
    group.Items = kept;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
}

void Key_Store(int speed, int resolution, int waveform)
{
    // Changes a copy of the stored parameters, so the fields not named here, such as the sub-type,
    // keep their values.
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.printSpeed = speed;
    param.xResolution = resolution;
    param.waveformMode = waveform;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true));
}

void CaliPage::SetUp()
{
    CSerialize_LocalString::IdText_Set(true);
    // The procedures facade keeps the job list, which the job-information store serves.
    Belcaster::UnInitialize();
    ASSERT_TRUE(Belcaster::Initialize());
    pagetest::HoldingQueue_Install();
    ASSERT_TRUE(Osmiral::Initialize());
}

void CaliPage::TearDown()
{
    // EXPECT and not ASSERT: a failure here must not skip the steps below, which the next test
    // depends on.
    EXPECT_TRUE(Osmiral::UnInitialize());
    pagetest::HoldingQueue_Remove();
    Belcaster::UnInitialize();
    wendlecot_test::RecordSet_Refuse("");
    wendlecot_test::Serialize_Refuse(L"");
    wendlecot_test::XJobResolution_SupportList_Refuse(false);
    CSerialize_LocalString::IdText_Set(false);
}

HorizonHost::HorizonHost(DuiLib::CPaintManagerUI* pm, ECaliHorizonSubType subType, bool withBar)
{
    // One column, so the order of the AddData calls is the order from top to bottom.
    m_root = new GridLayoutUI(1);
    m_root->SetChildPadding(8);
    m_root->SetInset(RECT{8, 8, 8, 8});
    if (withBar)
    {
        m_bar = new Cali_Horizon_Setting_Control(pm);
        m_root->AddData(m_bar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    }
    m_cell = new DuiLib::CContainerUI();
    m_page = new Cali_Horizon_Unidir_Control(pm);
    m_page->Initialize(subType);
    // The lambda holds the bare page pointer. The page keeps the connection, which ties the link's
    // life to the page it calls.
    if (m_bar)
        m_page->SettingBar_Connection_Keep(m_bar->connect_RunAction(
            [page = m_page](ISignal_RunAction::EActionType action) { return page->Cali_Horizon_Setting_Control_RunAction(action); }));
    // Captures this, so the host has to live as long as the page can still signal.
    m_page->connect_RunAction([this](int action, Cali_Horizon_Unidir_Control*, void*) { return action == 1 ? Resize() : true; });
    m_cell->Add(m_page);
    DUI_Helper::set_fixed_size(m_cell, SIZE{m_page->GetFixedWidth(), m_page->GetFixedHeight()});
    m_root->AddData(m_cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_neighbour = new DuiLib::CControlUI();
    DUI_Helper::set_fixed_size(m_neighbour, SIZE{120, 30});
    m_root->AddData(m_neighbour, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(m_root, m_root->PreferredContainerSize());
}

// Frees none of the controls: the members are plain pointers into the tree under root().
HorizonHost::~HorizonHost() = default;

bool HorizonHost::Resize()
{
    ++m_resizes;
    // The cell goes first: the layout and then the root's preferred size are worked out from it.
    DUI_Helper::set_fixed_size(m_cell, SIZE{m_page->GetFixedWidth(), m_page->GetFixedHeight()});
    m_root->Layout();
    DUI_Helper::set_fixed_size(m_root, m_root->PreferredContainerSize());
    return true;
}

bool Pick(DuiLib::CComboUI* combo, int index)
{
    if (!combo || index < 0 || index >= combo->GetCount())
    {
        ADD_FAILURE() << "no combo item " << index;
        return false;
    }
    return combo->SelectItem(index, false, true);
}

void Style_Use(int style)
{
    SUIConfig_CommonData common = Fendrake::UIConfig().CommonData();
    common.UIStyle = static_cast<EUIStyle>(style);
    ASSERT_TRUE(Fendrake::UIConfig().CommonData(common, true));
    UiTestKit::UiMachine::reloadSettings();
    UiTestKit::skinStyle_use(style);
}

void Style_Dress(UiTestKit::HostWindow& window, int style)
{
    // The palette follows the argument and not the stored style, so pass the value given to
    // Style_Use.
    const SUIPalette& palette = UIPalette_of(style);
    window.pm().SetDefaultFontColor(palette.text);
    window.root()->SetBkColor(palette.surface);
}

std::vector<std::wstring> CheckTexts(Cali_Horizon_Unidir_Control* page)
{
    std::vector<std::wstring> texts;
    for (const auto& row : page->itemParam_list())
        texts.push_back(row.checkBox->GetText().str());
    return texts;
}

std::vector<std::wstring> EditTexts(Cali_Horizon_Unidir_Control* page)
{
    // Same row order as CheckTexts, so one index names the same row in both lists.
    std::vector<std::wstring> texts;
    for (const auto& row : page->itemParam_list())
        texts.push_back(EditUI_Custom::EditUI_2_str(row.edit));
    return texts;
}
} // namespace calipagetest
