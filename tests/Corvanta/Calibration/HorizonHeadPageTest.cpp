// The unidirectional page per head: its rows and grid by layout, Apply over a head's units, the
// all-or-nothing Apply (a refused write or an overflow changes nothing), the empty selection, a
// representative with nothing stored, and the sub-types it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
class HeadPage : public CaliPage
{
protected:
    Cali_Horizon_Unidir_Head_Control* Open(ECaliHorizonSubType subType = ECaliHorizonSubType::Unidir_Head_Left2Right)
    {
        m_page = new Cali_Horizon_Unidir_Head_Control(m_window.pmp());
        m_initialized = m_page->Initialize(subType);
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    // The machine's eight units (ids 1 to 8) spread over heads of group 0: one head holds them all;
    // two is the machine's own layout (units 1 to 4, 5 to 8); more puts one unit on each head but
    // the last, which takes the rest.
    static void Heads_Set(int heads)
    {
        if (heads == 2)
            return;
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.unitId < b.unitId; });
        int index = 0;
        for (SActualHeadUnit& unit : units)
        {
            const int head = heads == 1 ? 0 : std::min(index, heads - 1);
            unit = SActualHeadUnit{0, head, head == heads - 1 ? index - head : 0, unit.unitId, unit.label};
            if (heads == 1)
                unit.unitIndex = index;
            ++index;
        }
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
    }
    DuiLib::CButtonUI* Button(int id) { return UiTestKit::find<DuiLib::CButtonUI>(m_page, UiTestKit::localString(id)); }

    // The confirmation answered with OK (S297), Cancel (S52) or the close button; texts kept.
    void Answer(const std::wstring& button)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.push_back(box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(button)) << modal.record().title << "|" << modal.record().text << "|" << modal.record().windowClass;
        });
    }
    std::vector<std::wstring> m_asked;

    UiTestKit::HostWindow m_window{1400, 800};
    Cali_Horizon_Unidir_Head_Control* m_page = nullptr;
    bool m_initialized = false;
};
} // namespace

TEST_F(HeadPage, RowsAndGridByLayout)
{
    const struct
    {
        int heads;
        size_t rows;
        int columns; // 0: no head grid
    } cases[] = {{1, 0, 0}, {2, 1, 2}, {6, 5, 8}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.heads);
        Heads_Set(c.heads);
        UiTestKit::HostWindow window;
        Cali_Horizon_Unidir_Head_Control page(window.pmp());
        EXPECT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right));
        EXPECT_EQ(page.itemParam_list().size(), c.rows);
        EXPECT_EQ(page.headGrid() ? page.headGrid()->ColumnCount() : 0, c.columns);
        GC_Helper::Store_Reload();
    }
}

TEST_F(HeadPage, RefusesOtherSubTypes)
{
    settingstest::CErrorLogMark log;
    Open(ECaliHorizonSubType::Unidir_Unit_Right2Left);
    EXPECT_FALSE(m_initialized);
    EXPECT_EQ(m_page->GetCount(), 0);
    EXPECT_TRUE(log.Has("failure")) << log.Text();
}

// One head alone: no row; Apply writes the file; Print posts the empty-selection text.
TEST_F(HeadPage, OneHeadAppliesAndPostsTheEmptySelection)
{
    Heads_Set(1);
    Open();
    EXPECT_EQ(m_page->headGrid(), nullptr);
    const auto file = settingstest::SettingsFolder() / "CaliInfo_Horizon.xml";
    std::filesystem::remove(file);
    EXPECT_TRUE(m_page->Apply());
    EXPECT_TRUE(std::filesystem::exists(file));
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    ASSERT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    for (const auto& message : bus.messages())
    {
        if (message.id == EBrannochId::Text_Message)
        {
            EXPECT_EQ(message.Text_Get(), u"S289 S301");
        }
    }
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

// Head 1 holds 1, 2, 3, 4 left to right under the key; a step gives all four 1 + step, the other
// direction untouched; steps 0 store nothing; a second Apply adds the step once more.
TEST_F(HeadPage, ApplySetsEveryUnitOfTheHead)
{
    Heads_Set(2);
    for (int unit = 5; unit <= 8; ++unit)
        ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), unit, {unit - 4, 100 + unit}, true));
    Open();
    ASSERT_EQ(m_page->itemParam_list().size(), 1u);
    const int representative = m_page->itemParam_list()[0].unitId;
    ASSERT_EQ(representative, 5);
    const std::wstring label = m_page->itemParam_list()[0].checkBox->GetText().str();
    EXPECT_NE(label.find(L",[ 1 ]"), std::wstring::npos) << label;
    ASSERT_TRUE(m_page->Apply());
    EXPECT_EQ(StoredValue(Key(2), 7), (SUnidir_CaliInfo{3, 107}));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->itemParam_list()[0].edit, L"6"));
    ASSERT_TRUE(UiTestKit::click(Button(20)));
    for (int unit = 5; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit), (SUnidir_CaliInfo{7, 100 + unit})) << unit;
    EXPECT_NE(m_page->itemParam_list()[0].checkBox->GetText().str().find(L",[ 7 ]"), std::wstring::npos);
    EXPECT_EQ(m_page->itemParam_list()[0].edit->GetText().str(), L"0");
}

// The mend: a refused write or a sum beyond 32 bits leaves the object and the file as they were and
// the edits as typed; the corrected Apply adds each step once; a later save writes nothing of it.
TEST_F(HeadPage, FailedApplyChangesNothing)
{
    Heads_Set(4);
    Open();
    ASSERT_EQ(m_page->itemParam_list().size(), 3u);
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();
    std::map<int, int32_t> stored; // by unit id, left to right
    for (int unit = 1; unit <= 8; ++unit)
        stored[unit] = StoredValue(Key(2), unit).value_Left2Right;
    for (size_t row = 0; row < 3; ++row)
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->itemParam_list()[row].edit, L"2"));
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    EXPECT_FALSE(m_page->Apply());
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);
    EXPECT_EQ(m_page->itemParam_list()[2].edit->GetText().str(), L"2");
    // Another page's save writes nothing of the failed Apply.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Serialize());
    for (int unit = 1; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit).value_Left2Right, stored[unit]) << unit;

    // A sum beyond 32 bits on the third head.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Set(Key(2), m_page->itemParam_list()[2].unitId, {INT32_MAX, 0}, true));
    const auto withMax = GC_Helper::CaliInfo_Horizon().Entry_list();
    EXPECT_FALSE(m_page->Apply());
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), withMax);
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set(before, true));

    ASSERT_TRUE(m_page->Apply());
    for (size_t row = 0; row < 3; ++row)
    {
        const int id = m_page->itemParam_list()[row].unitId;
        EXPECT_EQ(StoredValue(Key(2), id).value_Left2Right, stored[id] + 2) << id;
    }
}

TEST_F(HeadPage, RepresentativeWithNothingStoredShowsZeroAndApplyCreates)
{
    Heads_Set(2);
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set({}, true));
    Open(ECaliHorizonSubType::Unidir_Head_Right2Left);
    ASSERT_TRUE(m_initialized);
    EXPECT_NE(m_page->itemParam_list()[0].checkBox->GetText().str().find(L",[ 0 ]"), std::wstring::npos);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->itemParam_list()[0].edit, L"-4"));
    ASSERT_TRUE(m_page->Apply());
    for (int unit = 5; unit <= 8; ++unit)
        EXPECT_EQ(StoredValue(Key(2), unit), (SUnidir_CaliInfo{0, -4})) << unit;
}

// Sub-type 4 shows the right-to-left values; Reset, the copy (to sub-type 1) and the copy to the other
// speeds (Middle: High, then Low) change nothing on Cancel or close, and act on OK.
TEST_F(HeadPage, RightToLeftConfirmations)
{
    Open(ECaliHorizonSubType::Unidir_Head_Right2Left);
    EXPECT_EQ(m_page->itemParam_list()[0].checkBox->GetText().str().substr(m_page->itemParam_list()[0].label.size()), L",[ 50 ]");
    const std::wstring copy = UiTestKit::localString(82) + L" " + UiTestKit::localString(448) + L" " + UiTestKit::localString(375) + L"(" +
                              UiTestKit::localString(236) + L")";
    const std::wstring speeds = UiTestKit::localString(20) + L" " + UiTestKit::localString(448) + L" " + UiTestKit::localString(303) +
                                L" " + UiTestKit::localString(411);
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();
    for (const std::wstring& button : {UiTestKit::localString(370), copy, speeds})
        for (const wchar_t* answer : {L"S52", L"MessageBoxUI_Close"})
        {
            Answer(answer);
            ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(m_page, button)));
            EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);
        }
    ASSERT_EQ(m_asked.size(), 6u);
    EXPECT_EQ(m_asked[2], UiTestKit::localString(82) + L" " + UiTestKit::localString(448) + L"(" + UiTestKit::localString(236) + L")?");

    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(m_page, speeds)));
    EXPECT_EQ(StoredValue(Key(3), 5).value_Right2Left, 50);
    EXPECT_EQ(StoredValue(Key(3), 5).value_Left2Right, 105);
    EXPECT_EQ(StoredValue(Key(1), 8).value_Right2Left, 80);
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(m_page, copy)));
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{50, 50}));
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(m_page, UiTestKit::localString(370))));
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{50, 0}));
    EXPECT_EQ(m_page->itemParam_list()[0].checkBox->GetText().str().substr(m_page->itemParam_list()[0].label.size()), L",[ 0 ]");
}

TEST_F(HeadPage, TreeGeometryAndShots)
{
    Heads_Set(6);
    EXPECT_UI_TREE_GOLDEN("Cali_Horizon_Unidir_Head_Control_6", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new Cali_Horizon_Unidir_Head_Control(&pm);
        page->Initialize(ECaliHorizonSubType::Unidir_Head_Left2Right);
        return page;
    });
    const UiTestKit::WordsShown words;
    Open();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_page);
    UiTestKit::shot(m_page, "Cali_Horizon_Unidir_Head_Control", "6");
}
