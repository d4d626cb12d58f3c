// The unidirectional horizontal page's actions: Print (the empty-selection text, the stored selection
// and pattern 12, a printer that is not ready), Reset, the copies to the other direction and to the
// other speeds, and the alignment of a whole head on one unit.
#include <gtest/gtest.h>

#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ECaliHorizonSubType.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

using namespace calipagetest;

namespace
{

// Unit ids in row order.
constexpr int RowUnits[] = {1, 5, 2, 6, 3, 7, 4, 8};

class UnidirActions : public CaliPage
{
protected:
    Cali_Horizon_Unidir_Control* Open(ECaliHorizonSubType subType)
    {
        m_host = std::make_unique<HorizonHost>(m_window.pmp(), subType, false);
        m_window.add(m_host->root());
        m_window.show();
        return m_host->page();
    }
    DuiLib::CButtonUI* Button(const std::wstring& text) { return UiTestKit::find<DuiLib::CButtonUI>(m_host->page(), text); }
    DuiLib::CButtonUI* Button(int id) { return Button(UiTestKit::localString(id)); }
    static std::wstring Joined(std::initializer_list<int> ids)
    {
        std::wstring text;
        for (const int id : ids)
            text += (text.empty() ? L"" : L" ") + UiTestKit::localString(id);
        return text;
    }
    void ShowHeadButtons()
    {
        ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(m_host->page(), Joined({20, 485, 448, 498, 186}))));
    }
    // The confirmation is answered with OK (S297), Cancel (S52) or the close button; its title and
    // text are kept in m_asked.
    void Answer(const std::wstring& button)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.emplace_back(box->Param_Get().title, box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(button));
        });
    }
    std::vector<std::pair<std::wstring, std::wstring>> m_asked;

    UiTestKit::HostWindow m_window{1400, 800};
    std::unique_ptr<HorizonHost> m_host;
};
} // namespace

TEST_F(UnidirActions, PrintWithoutSelectionPostsTheTextAndQueuesNothing)
{
    Open(Left2Right);
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(m_host->page(), 16)));
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    ASSERT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    for (const auto& message : bus.messages())
        if (message.id == EBrannochId::Text_Message)
        {
            EXPECT_EQ(message.payload.size(), 90u);
            EXPECT_EQ(message.Text_Get(), u"Please select one item at least before print.");
        }
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(UnidirActions, PrintStoresTheCheckedUnitsAndQueuesPattern12)
{
    Cali_Horizon_Unidir_Control* page = Open(Left2Right);
    ASSERT_TRUE(UiTestKit::toggle(page->itemParam_list()[2].checkBox)); // C_1 (unit 2) out
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->itemParam_list()[1].edit, L"-2"));
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.SelectedUnitIdList(), (std::vector<int32_t>{5, 6, 3, 7, 4, 8}));
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 3);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Horizontal);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

// The printer not ready: the typed steps are stored and the edits reloaded to 0, nothing is queued,
// "failure" is logged and no box is shown.
TEST_F(UnidirActions, PrintWithThePrinterNotReady)
{
    m_machine.status(EFallowmere::Offline);
    Cali_Horizon_Unidir_Control* page = Open(Left2Right);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->itemParam_list()[3].edit, L"4"));
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(Button(339)));
    EXPECT_TRUE(log.Has("failure: queue pattern 12")) << log.Text();
    EXPECT_EQ(StoredValue(Key(2), 6).value_Left2Right, 5);
    EXPECT_EQ(EditTexts(page), std::vector<std::wstring>(8, L"0"));
    EXPECT_EQ(CheckTexts(page)[3], L"C_2,[ 5 ]");
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(UnidirActions, ResetOnlyOnOk)
{
    Cali_Horizon_Unidir_Control* page = Open(Right2Left);
    for (const wchar_t* button : {L"S52", L"MessageBoxUI_Close"})
    {
        Answer(button);
        ASSERT_TRUE(UiTestKit::click(Button(370)));
        EXPECT_EQ(StoredValue(Key(2), 8), (SUnidir_CaliInfo{-3, 80})) << std::wstring(button).size();
    }
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[0], (std::pair<std::wstring, std::wstring>{L"Tips", UiTestKit::localString(370) + L"?"}));
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(Button(370)));
    for (const int unitId : RowUnits)
        EXPECT_EQ(StoredValue(Key(2), unitId).value_Right2Left, 0) << unitId;
    EXPECT_EQ(StoredValue(Key(2), 8).value_Left2Right, -3);
    EXPECT_EQ(StoredValue(Key(3), 8).value_Right2Left, -108);
    EXPECT_EQ(CheckTexts(page)[7], L"W_2,[ 0 ]");
}

TEST_F(UnidirActions, CopyToTheOtherDirection)
{
    const struct
    {
        ECaliHorizonSubType subType;
        int direction; // the other direction's text: 236 or 377
    } cases[] = {{Left2Right, 377}, {Right2Left, 236}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.subType));
        GC_Helper::Store_Reload();
        UiTestKit::UiMachine fresh("usb3-cali");
        Cali_Horizon_Unidir_Control* page = Open(c.subType);
        const std::vector<std::wstring> shown = CheckTexts(page);
        const std::wstring button = Joined({82, 448, 375}) + L"(" + UiTestKit::localString(c.direction) + L")";
        Answer(L"S52");
        ASSERT_TRUE(UiTestKit::click(Button(button)));
        EXPECT_EQ(StoredValue(Key(2), 8), (SUnidir_CaliInfo{-3, 80}));
        Answer(L"S297");
        ASSERT_TRUE(UiTestKit::click(Button(button)));
        ASSERT_FALSE(m_asked.empty());
        EXPECT_EQ(m_asked.back().second, Joined({82, 448}) + L"(" + UiTestKit::localString(c.direction) + L")?");
        const bool toRight = c.subType == Left2Right;
        EXPECT_EQ(StoredValue(Key(2), 8), (toRight ? SUnidir_CaliInfo{-3, -3} : SUnidir_CaliInfo{80, 80}));
        EXPECT_EQ(StoredValue(Key(2), 5), (toRight ? SUnidir_CaliInfo{5, 5} : SUnidir_CaliInfo{50, 50}));
        EXPECT_EQ(StoredValue(Key(3), 5), (SUnidir_CaliInfo{105, -105}));
        EXPECT_EQ(CheckTexts(page), shown); // not reloaded
    }
}

// Apply to the other speeds: from the key's speed to the other two (or all three), 3 before 2 before
// 1; the first refused copy ends the loop.
TEST_F(UnidirActions, ApplyToTheOtherSpeeds)
{
    const std::wstring button = Joined({20, 448, 303, 411});
    const struct
    {
        int current;
        std::vector<int> copied;
    } cases[] = {{2, {3, 1}}, {1, {3, 2}}, {0, {3, 2, 1}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        UiTestKit::UiMachine fresh("usb3-cali");
        calipagetest::Key_Store(c.current, 720, 1);
        for (const int unitId : RowUnits)
        {
            const int32_t step = 1000 + unitId - StoredValue(Key(c.current), unitId).value_Left2Right;
            ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Increase(Key(c.current), unitId, step, 0, true));
        }
        Open(Left2Right);
        Answer(L"S297");
        ASSERT_TRUE(UiTestKit::click(Button(button)));
        ASSERT_FALSE(m_asked.empty());
        EXPECT_EQ(m_asked.back(), (std::pair<std::wstring, std::wstring>{L"Tips", button + L"?"}));
        for (const int speed : c.copied)
        {
            EXPECT_EQ(StoredValue(Key(speed), 8).value_Left2Right, 1008) << speed;
            EXPECT_EQ(StoredValue(Key(speed), 1).value_Left2Right, 1001) << speed;
        }
        // The other direction of a target stays.
        EXPECT_EQ(StoredValue(Key(3), 8).value_Right2Left, -108);
    }

    // The first copy (to speed 3) refused: the loop ends there.
    UiTestKit::UiMachine fresh("usb3-cali");
    Open(Left2Right);
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    settingstest::CErrorLogMark log;
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(Button(button)));
    EXPECT_EQ(log.Count("failure: copy to speed mode 3"), 1u) << log.Text();
    EXPECT_FALSE(log.Has("copy to speed mode 1")) << log.Text();
}

TEST_F(UnidirActions, ApplyToTheWholeHead)
{
    Cali_Horizon_Unidir_Control* page = Open(Left2Right);
    ShowHeadButtons();
    const auto& rows = page->itemParam_list();
    const auto before = GC_Helper::CaliInfo_Horizon().Entry_list();

    // K_2 (unit 5, head 1) stored 5, typed 2: head 1's units get 7 minus their stored values.
    ASSERT_TRUE(UiTestKit::typeAndLeave(rows[1].edit, L"2"));
    ASSERT_TRUE(UiTestKit::click(rows[1].button_ApplyValue2WholeHead));
    EXPECT_EQ(EditTexts(page), (std::vector<std::wstring>{L"0", L"2", L"0", L"6", L"0", L"4", L"0", L"10"}));
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);

    // The base draw unit's own button aligns its head (units 1 to 4) on its value 0.
    ASSERT_TRUE(UiTestKit::click(rows[0].button_ApplyValue2WholeHead));
    EXPECT_EQ(EditTexts(page), (std::vector<std::wstring>{L"0", L"2", L"-4", L"6", L"2", L"4", L"-7", L"10"}));

    // A unit sharing the reference head: its button is disabled and no edit changes.
    const std::vector<std::wstring> edits = EditTexts(page);
    ASSERT_TRUE(UiTestKit::click(rows[2].button_ApplyValue2WholeHead));
    EXPECT_FALSE(rows[2].button_ApplyValue2WholeHead->IsEnabled());
    EXPECT_EQ(EditTexts(page), edits);
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), before);
}

TEST_F(UnidirActions, BaseDrawUnitWithoutLayoutEntryDisablesTheButton)
{
    SCaliConfig_Horizon config = GC_Helper::CaliConfig_Horizon().CaliConfig();
    config.BaseDrawUnitId = 9; // no unit of the pattern, no entry of the head layout
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    Cali_Horizon_Unidir_Control* page = Open(Left2Right);
    ShowHeadButtons();
    const std::vector<std::wstring> edits = EditTexts(page);
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(page->itemParam_list()[1].button_ApplyValue2WholeHead));
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    EXPECT_FALSE(page->itemParam_list()[1].button_ApplyValue2WholeHead->IsEnabled());
    EXPECT_EQ(EditTexts(page), edits);
}
