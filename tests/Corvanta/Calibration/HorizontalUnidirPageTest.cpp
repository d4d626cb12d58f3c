// The per-unit page of the micro-adjust tab: the sub-types it refuses, the base unit, heads by their
// mapped units, the unit grid, the check boxes, Apply as typed with its success box and its refused
// store, Print with and without selection, the copies, the reload on a bar change, the value boxes'
// colours, the one-pass line button, and its tree.
#include <gtest/gtest.h>

#include <algorithm>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageTestHost.h"
#include "Cali_Align_Horizon_Control.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizontal_Unidir_Control.h"
#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
using UnitPage = Cali_Horizontal_Unidir_Control;

class UnitAlignPage : public CaliPage
{
protected:
    void TearDown() override
    {
        GC_Helper::Is_Emulate_CertainPC_Set(false);
        CaliPage::TearDown();
    }
    UnitPage* Open(ECaliHorizonSubType subType = Left2Right)
    {
        m_page = new UnitPage(m_window.pmp());
        m_initialized = m_page->Initialize(subType);
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    DuiLib::CButtonUI* Button(const std::wstring& text) { return UiTestKit::find<DuiLib::CButtonUI>(m_page, text); }
    DuiLib::CButtonUI* Button(int id) { return Button(UiTestKit::localString(id)); }
    // The value boxes' texts in list order, head by head.
    std::vector<std::wstring> Values() const
    {
        std::vector<std::wstring> texts;
        for (const auto& head : m_page->headData_list())
            for (const auto& unit : head.units)
                texts.push_back(EditUI_Custom::EditUI_2_str(unit.edit));
        return texts;
    }
    const UnitPage::SUnitData& Unit(size_t head, size_t unit) const { return m_page->headData_list()[head].units[unit]; }
    // A box typed as the operator does.
    static void TypeValue(const UnitPage::SUnitData& unit, const std::wstring& text) { ASSERT_TRUE(UiTestKit::typeAndLeave(unit.edit, text)); }
    // The success box expected, closed with OK.
    void ExpectSuccess()
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            m_boxes.push_back(box->Param_Get().text);
            modal.close(1);
        });
    }
    // A confirmation answered with OK.
    void ExpectConfirm()
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_boxes.push_back(box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(L"S297"));
        });
    }
    static void Layout_Without(std::initializer_list<int> unitIds)
    {
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        std::erase_if(units, [&](const SActualHeadUnit& unit) { return std::find(unitIds.begin(), unitIds.end(), unit.unitId) != unitIds.end(); });
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }
    static void Unmap(std::initializer_list<int> unitIds)
    {
        for (const int id : unitIds)
            ASSERT_TRUE(GC_Helper::MapId().MapId_Update(id, -1, false));
    }

    UiTestKit::HostWindow m_window{1400, 800};
    UnitPage* m_page = nullptr;
    bool m_initialized = false;
    std::vector<std::wstring> m_boxes;
};

// The results' record type as the store's refusal hook names it.
const char* const UnitAlign_ResultsRecord = "std::vector<SCaliInfo_Horizon_Entry, std::allocator<SCaliInfo_Horizon_Entry> >";
} // namespace

TEST_F(UnitAlignPage, RefusesTheOtherSubTypesBeforeAnyControl)
{
    for (const int subType : {0, 3, 4, 5})
    {
        SCOPED_TRACE(subType);
        settingstest::CErrorLogMark log;
        UiTestKit::HostWindow window;
        UnitPage page(window.pmp());
        EXPECT_FALSE(page.Initialize(static_cast<ECaliHorizonSubType>(subType)));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(page.GetCount(), 0);
        EXPECT_TRUE(page.headData_list().empty());
        EXPECT_EQ(page.selectAllBox(), nullptr);
    }
}

// The machine's heads 0 (units 1 to 4) and 1 (5 to 8): the base unit 1 unchecked and disabled, its box
// disabled with its stored value, which Apply writes back.
TEST_F(UnitAlignPage, BaseUnitShownDisabledAndWrittenBack)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), 1, {9, 10}, false));
    Open();
    ASSERT_TRUE(m_initialized);
    ASSERT_EQ(m_page->headData_list().size(), 2u);
    EXPECT_EQ(Values(), (std::vector<std::wstring>{L"9", L"4", L"-2", L"7", L"5", L"1", L"3", L"-3"}));
    const auto& base = Unit(0, 0);
    EXPECT_EQ(base.unit.unit_id(), 1);
    EXPECT_FALSE(base.checkBox->GetCheck());
    EXPECT_FALSE(base.checkBox->IsEnabled());
    EXPECT_FALSE(base.edit->IsEnabled());
    for (size_t unit = 1; unit < 4; ++unit)
    {
        EXPECT_TRUE(Unit(0, unit).checkBox->GetCheck());
        EXPECT_TRUE(Unit(0, unit).edit->IsEnabled());
    }
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    EXPECT_EQ(StoredValue(Key(2), 1), (SUnidir_CaliInfo{9, 10}));
}

// Heads by their mapped units: none mapped leaves the head out, two of four keep those two; the
// second head with three units against the first head's four: five columns.
TEST_F(UnitAlignPage, HeadsByMappedUnitsAndTheGridColumns)
{
    const struct
    {
        const char* name;
        std::vector<int> unmapped, removed;
        std::vector<std::vector<int>> heads;
        int columns;
    } cases[] = {
        {"all mapped", {}, {}, {{1, 2, 3, 4}, {5, 6, 7, 8}}, 5},
        {"first head unmapped, second half", {1, 2, 3, 4, 6, 8}, {}, {{5, 7}}, 3},
        {"second head of three units", {}, {8}, {{1, 2, 3, 4}, {5, 6, 7}}, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const int id : c.unmapped)
            ASSERT_TRUE(GC_Helper::MapId().MapId_Update(id, -1, false));
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        std::erase_if(units, [&](const SActualHeadUnit& unit) { return std::find(c.removed.begin(), c.removed.end(), unit.unitId) != c.removed.end(); });
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
        UiTestKit::HostWindow window;
        UnitPage page(window.pmp());
        ASSERT_TRUE(page.Initialize(Left2Right));
        std::vector<std::vector<int>> heads;
        for (const auto& head : page.headData_list())
        {
            heads.emplace_back();
            for (const auto& unit : head.units)
                heads.back().push_back(unit.unit.unit_id());
        }
        EXPECT_EQ(heads, c.heads);
        ASSERT_NE(page.unitGrid(), nullptr);
        EXPECT_EQ(page.unitGrid()->ColumnCount(), c.columns);
        GC_Helper::Store_Reload();
    }
    // Four and three units: the second head's rows do not line up with the first's.
    Layout_Without({8});
    EXPECT_UI_TREE_GOLDEN("Cali_Horizontal_Unidir_Control_4_3", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new UnitPage(&pm);
        page->Initialize(Left2Right);
        return page;
    });
}

// No head with a mapped unit: the action bar alone; Apply writes the file as it was with its box;
// Print posts the empty-selection text and queues nothing.
TEST_F(UnitAlignPage, NoMappedUnitShowsTheActionBarAlone)
{
    Unmap({1, 2, 3, 4, 5, 6, 7, 8});
    Open();
    ASSERT_TRUE(m_initialized);
    EXPECT_EQ(m_page->unitGrid(), nullptr);
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Horizon.xml";
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();
    std::filesystem::remove(file);
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    EXPECT_EQ(m_boxes, std::vector<std::wstring>{UiTestKit::localString(432)});
    CSerialize_CaliInfo_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.Entry_list(), before);
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    EXPECT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    UiTestKit::expectGeometryValid(m_page);
}

// Select-all cleared, then checked: every unit but the base unit; a head box only its enabled units.
TEST_F(UnitAlignPage, SelectAllAndHeadBoxes)
{
    Open();
    const auto checks = [this] {
        std::vector<bool> states;
        for (const auto& head : m_page->headData_list())
            for (const auto& unit : head.units)
                states.push_back(unit.checkBox->GetCheck());
        return states;
    };
    ASSERT_TRUE(UiTestKit::toggle(m_page->selectAllBox()));
    EXPECT_EQ(checks(), std::vector<bool>(8, false));
    ASSERT_TRUE(UiTestKit::toggle(m_page->selectAllBox()));
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, true, true, true, true, true, true}));
    // A head box (unchecked at start) checked, then cleared: only its own enabled units follow.
    CheckBoxUI_Custom* head0 = m_page->headData_list()[0].checkBox;
    CheckBoxUI_Custom* head1 = m_page->headData_list()[1].checkBox;
    EXPECT_FALSE(head1->GetCheck());
    ASSERT_TRUE(UiTestKit::toggle(head1));
    ASSERT_TRUE(UiTestKit::toggle(head1));
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, true, true, false, false, false, false}));
    ASSERT_TRUE(UiTestKit::toggle(head0));
    ASSERT_TRUE(UiTestKit::toggle(head0));
    EXPECT_EQ(checks(), std::vector<bool>(8, false));
    ASSERT_TRUE(UiTestKit::toggle(head0));
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, true, true, false, false, false, false}));
}

// Apply stores the values as typed in the page's direction, the other kept, writes the file and shows
// the success box; a store the results refuse logs "failure", leaves the file and shows no box.
TEST_F(UnitAlignPage, ApplyStoresAsTypedOrRefused)
{
    Open(Right2Left);
    EXPECT_EQ(Values(), (std::vector<std::wstring>{L"10", L"20", L"30", L"40", L"50", L"60", L"70", L"80"}));
    TypeValue(Unit(0, 1), L"-7");
    TypeValue(Unit(1, 3), L"123");
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    EXPECT_EQ(m_boxes, std::vector<std::wstring>{UiTestKit::localString(432)});
    EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, -7}));
    EXPECT_EQ(StoredValue(Key(2), 8), (SUnidir_CaliInfo{-3, 123}));
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{5, 50}));
    // A second Apply stores the same values again.
    ExpectSuccess();
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    EXPECT_EQ(StoredValue(Key(2), 8), (SUnidir_CaliInfo{-3, 123}));

    const auto file = settingstest::SettingsFolder() / "CaliInfo_Horizon.xml";
    const std::string written = settingstest::File_Read(file);
    TypeValue(Unit(0, 2), L"99");
    wendlecot_test::RecordSet_Refuse(UnitAlign_ResultsRecord);
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_EQ(settingstest::File_Read(file), written);
    EXPECT_EQ(m_boxes.size(), 2u);

    // The units are stored without a write each and the file written once at the end: with that
    // write refused every typed value is in the object (as set, the page keeps them), the file as it was.
    TypeValue(Unit(0, 3), L"31");
    TypeValue(Unit(1, 2), L"32");
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(Key(2), 4).value_Right2Left, 31);
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(Key(2), 7).value_Right2Left, 32);
    EXPECT_EQ(settingstest::File_Read(file), written);
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(UnitAlignPage, PrintWithAndWithoutSelection)
{
    Open(Right2Left);
    ASSERT_TRUE(UiTestKit::toggle(m_page->selectAllBox()));
    TypeValue(Unit(0, 1), L"5");
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    EXPECT_EQ(StoredValue(Key(2), 2).value_Right2Left, 5);
    ASSERT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    for (const auto& message : bus.messages())
        if (message.id == EBrannochId::Text_Message)
        {
            EXPECT_EQ(message.payload.size(), 90u);
            EXPECT_EQ(message.Text_Get(), u"Please select one item at least before print.");
        }
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);

    // Units 6 and 3 checked (the base unit never is).
    ASSERT_TRUE(UiTestKit::toggle(Unit(1, 1).checkBox));
    ASSERT_TRUE(UiTestKit::toggle(Unit(0, 2).checkBox));
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.CaliParam_Horizontal().subType, 2);
    EXPECT_EQ(fresh.SelectedUnitIdList(), (std::vector<int32_t>{3, 6}));
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horizontal);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

// The copies: to the other speeds from Middle (High, then Low) and from a speed outside 1 to 3 (all
// three, High first); to the other direction on the right-to-left page (into left to right).
TEST_F(UnitAlignPage, CopiesToOtherSpeedsAndDirection)
{
    const std::wstring speeds = UiTestKit::localString(20) + L" " + UiTestKit::localString(448) + L" " + UiTestKit::localString(303) + L" " +
                                UiTestKit::localString(411);
    // Only the Middle set stored: the copies append their keys in the order made.
    std::vector<SCaliInfo_Horizon_Entry> entries = GC_Helper::CaliInfo_Horizon().Entry_list();
    std::erase_if(entries, [](const SCaliInfo_Horizon_Entry& entry) { return !(entry.Key == Key(2)); });
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set(entries, true));
    Open(Right2Left);
    ExpectConfirm();
    ASSERT_TRUE(UiTestKit::click(Button(speeds)));
    const auto speedsOf = [] {
        std::vector<int> order;
        for (const auto& entry : GC_Helper::CaliInfo_Horizon().Entry_list())
            order.push_back(entry.Key.speedMode);
        return order;
    };
    EXPECT_EQ(speedsOf(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(StoredValue(Key(3), 7), (SUnidir_CaliInfo{0, 70}));
    EXPECT_EQ(StoredValue(Key(1), 7), (SUnidir_CaliInfo{0, 70}));

    const std::wstring copy = UiTestKit::localString(82) + L" " + UiTestKit::localString(448) + L" " + UiTestKit::localString(375) + L"(" +
                              UiTestKit::localString(236) + L")";
    ExpectConfirm();
    ASSERT_TRUE(UiTestKit::click(Button(copy)));
    EXPECT_EQ(StoredValue(Key(2), 7), (SUnidir_CaliInfo{70, 70}));
    EXPECT_EQ(StoredValue(Key(3), 7), (SUnidir_CaliInfo{0, 70}));

    // A speed outside 1 to 3: all three, High first.
    Key_Store(0, 720, 1);
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set({{Key(0), 0.0f, {{5, {1, 2}}}}}, true));
    ExpectConfirm();
    ASSERT_TRUE(UiTestKit::click(Button(speeds)));
    EXPECT_EQ(speedsOf(), (std::vector<int>{0, 3, 2, 1}));
    for (const int speed : {1, 2, 3})
        EXPECT_EQ(StoredValue(Key(speed), 5), (SUnidir_CaliInfo{0, 2})) << speed;
    EXPECT_EQ(m_boxes.size(), 3u);
    EXPECT_EQ(m_boxes[0], speeds + L"?");
}

// A speed picked on the tab page's bar: every box shows the new key's values (0 where nothing is
// stored) and the tab page is laid out again to its grid's size.
TEST_F(UnitAlignPage, BarSpeedChangeReloadsAndRelays)
{
    auto* tab = new Cali_Align_Horizon_Control(m_window.pmp());
    tab->SubType_Set(Left2Right);
    ASSERT_TRUE(tab->Initialize());
    m_window.add(tab);
    m_window.show();
    m_page = tab->page();
    ComboUI_Custom* speed = UiTestKit::findAll<ComboUI_Custom>(tab->settingBar())[0];
    const auto pickSpeed = [speed](int value) {
        for (int i = 0; i < speed->GetCount(); ++i)
            if (static_cast<int>(speed->GetItemTag(i)) == value)
                return Pick(speed, i);
        ADD_FAILURE() << "no speed " << value;
        return false;
    };
    // A size of the tab page that only the relayout puts right.
    DUI_Helper::set_fixed_size(tab, SIZE{10, 10});
    ASSERT_TRUE(pickSpeed(3));
    EXPECT_EQ(Values(), (std::vector<std::wstring>{L"101", L"102", L"103", L"104", L"105", L"106", L"107", L"108"}));
    EXPECT_EQ(tab->GetFixedWidth(), tab->grid()->PreferredContainerSize().cx);
    EXPECT_EQ(tab->GetFixedHeight(), tab->grid()->PreferredContainerSize().cy);
    EXPECT_GT(tab->GetFixedWidth(), 10);
    ASSERT_TRUE(pickSpeed(1));
    EXPECT_EQ(Values(), std::vector<std::wstring>(8, L"0"));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(tab);
}

// Value boxes: white text for K, Lk and Llk (codes 1, 13, 25), black for the others; the ground is the
// code's display colour.
TEST_F(UnitAlignPage, ValueBoxColoursByColourCode)
{
    const int codes[] = {1, 13, 25, 2, 26, 40, 4, 7};
    std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
    for (SCartUnit& unit : cart)
        unit.colorCode = static_cast<EColorCode>(codes[unit.unitId - 1]);
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    Open();
    ASSERT_TRUE(m_initialized);
    for (const auto& head : m_page->headData_list())
        for (const auto& unit : head.units)
        {
            const int code = codes[unit.unit.unit_id() - 1];
            SCOPED_TRACE(code);
            auto* box = dynamic_cast<EditUI_Custom*>(unit.edit);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetTextColor(), code == 1 || code == 13 || code == 25 ? 0xFFFFFFFFu : 0xFF000000u);
            EXPECT_EQ(box->GetBkColor(), DUI_Helper::ColorCode_2_ColorValue(code));
            EXPECT_EQ(box->GetNativeEditBkColor(), DUI_Helper::ColorCode_2_ColorValue(code));
        }
}

// The one-pass line button only under emulation; it stores the page's scan direction and queues
// pattern 22, the selection and the pattern parameters untouched.
TEST_F(UnitAlignPage, OnePassLineButtonUnderEmulation)
{
    const std::wstring text = UiTestKit::localString(488) + L" " + UiTestKit::localString(241);
    {
        UiTestKit::HostWindow window;
        UnitPage page(window.pmp());
        ASSERT_TRUE(page.Initialize(Left2Right));
        EXPECT_EQ(page.onePassLineButton(), nullptr);
        EXPECT_EQ(UiTestKit::find<DuiLib::CButtonUI>(&page, text), nullptr);
    }
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().SelectedUnitIdList_Set({7}));
    const SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    for (const auto& [subType, scanMode] : {std::pair{Left2Right, 1}, std::pair{Right2Left, 2}})
    {
        SCOPED_TRACE(scanMode);
        UiTestKit::HostWindow window;
        auto* page = new UnitPage(window.pmp());
        ASSERT_TRUE(page->Initialize(subType));
        window.add(page);
        window.show();
        ASSERT_NE(page->onePassLineButton(), nullptr);
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, text)));
        CSerialize_CaliConfig_OnePassLine fresh;
        ASSERT_TRUE(fresh.Load());
        EXPECT_EQ(static_cast<int>(fresh.OnePassLineImage().scanMode_x), scanMode);
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_OnePassLine);
        EXPECT_EQ(GC_Helper::CaliConfig_Horizon().SelectedUnitIdList(), std::vector<int32_t>{7});
        EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal(), param);
    }
}

TEST_F(UnitAlignPage, TreeGeometryAndShots)
{
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    for (const auto& [pageSubType, state] : {std::pair{Left2Right, "1"}, std::pair{Right2Left, "2"}})
    {
        SCOPED_TRACE(state);
        const ECaliHorizonSubType subType = pageSubType;
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Horizontal_Unidir_Control_") + state, [subType](DuiLib::CPaintManagerUI& pm) {
            auto* page = new UnitPage(&pm);
            page->Initialize(subType);
            return page;
        });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 800);
        auto* page = new UnitPage(window.pmp());
        ASSERT_TRUE(page->Initialize(subType));
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Cali_Horizontal_Unidir_Control", state);
    }
}
