// The vertical alignment print page: the unit choices head by head, the stores of the pattern
// parameters (none for an edit left as shown), Apply of a typed correction, its refusals, Print,
// Reset, the label's double-click switch, the empty and unlistable head layouts, tree and shots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ButtonUI_Custom.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_Align_Vertical_Print_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "HeadAlignTestHost.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headaligntest;

namespace
{
// Puts a space only between words: the separator is added once the text so far is not empty, so
// the list {167, 86} gives the two local strings with one space and none at either end.
std::wstring VerticalPrint_Joined(std::initializer_list<int> ids)
{
    std::wstring text;
    for (const int id : ids)
        text += (text.empty() ? L"" : L" ") + UiTestKit::localString(id);
    return text;
}

// Reads the items by index from 0, so comparing the result with a literal list checks the order
// and the number of entries as well as their texts.
std::vector<std::wstring> VerticalPrint_Items(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetItemText(i).str());
    return items;
}

// The Info channel's text (the store logs the correction's flag there).
std::string VerticalPrint_InfoLog()
{
    // Joins the whole content of the files in the folder, from their start and not from a mark,
    // and in an order the directory iterator does not promise. It is fit for searching a phrase,
    // not for comparing or for telling which of two lines came first.
    std::string text;
    // With the error_code overload a folder that does not exist yields an empty range instead of
    // an exception, so a test that logged nothing gets an empty text and fails at its own
    // expectation.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(settingstest::StartFolder() / "Log" / "Info", error))
        text += settingstest::File_Read(entry.path());
    return text;
}

// Holds what the tests need around one page: a host window, a count of the actions the page asked
// for and the questions it put to the operator. Tests that need several pages, or a page built
// after a changed setting, make their own window instead of calling Open.
class VerticalPrint : public HeadAlignment
{
protected:
    // Settings that shape the page, such as the check box's visibility or the head layout, must be
    // stored before this call, because the page is built from them here. The action handler is
    // connected before the page is shown.
    Cali_Align_Vertical_Print_Control* Open()
    {
        m_page = new Cali_Align_Vertical_Print_Control(m_window.pmp());
        m_page->connect_RunAction([this](int action, Cali_Align_Vertical_Print_Control*, void*) {
            // Action 1 counts in m_actions[0] and any other number in m_actions[1], so an
            // unexpected action shows up as a wrong count of action 2.
            ++m_actions[action == 1 ? 0 : 1];
            return true;
        });
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    // The operator texts posted since the recorder started.
    static std::vector<std::u16string> Texts(const UiTestKit::BusRecorder& bus)
    {
        // Keeps the order of posting and skips messages with other ids, so an empty result means
        // that no operator text was posted, not that the bus was silent.
        std::vector<std::u16string> texts;
        for (const auto& message : bus.messages())
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(message.Text_Get());
        return texts;
    }
    // Must be called before the click that opens the box, since that click returns only when the
    // box has been answered. The lambda copies the button's name because it runs after this
    // function has returned.
    void Answer(const std::wstring& button)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
            // A modal of another type is not recorded, so the later comparison of m_asked also
            // shows that the question came up in a MessageBoxUI.
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.emplace_back(box->Param_Get().title, box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(button));
        });
    }
    // Title and text of each question, in the order asked; filled by the handler that Answer
    // registers.
    std::vector<std::pair<std::wstring, std::wstring>> m_asked;
    UiTestKit::HostWindow m_window{1000, 800};
    Cali_Align_Vertical_Print_Control* m_page = nullptr;
    int m_actions[2] = {0, 0}; // actions 1 and 2
};
} // namespace

TEST_F(VerticalPrint, StoredUnitsChosenHeadByHead)
{
    // The same stored offset is shown in two units with four decimals: 0.25 mm stays 0.2500, and
    // 0.25 / 25.4 = 0.00984 inch is shown as 0.0098.
    for (const auto& [unit, offset] : {std::pair{EGeneralUnit::Millimeter, L"0.2500"}, std::pair{EGeneralUnit::Inch, L"0.0098"}})
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
        // A new window and page for each unit, built after LengthUnit_Set, so the texts come from
        // the construction of the page and not from a refresh.
        UiTestKit::HostWindow window;
        auto* page = new Cali_Align_Vertical_Print_Control(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(VerticalPrint_Items(page->standardHeadCombo()), (std::vector<std::wstring>{L"H1", L"H2", L"H3"}));
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->standardHeadCombo()), L"H1");
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->calibrationHeadCombo()), L"H2");
        // Every unit of the head that the colour group holds, the discarded colour's unit among them.
        EXPECT_EQ(VerticalPrint_Items(page->standardUnitCombo()), (std::vector<std::wstring>{L"K_1", L"C_1", L"Y_1"}));
        // Unit 2 is not the first entry of the list (K_1 is unit 1), so this shows that the stored
        // unit was selected and not simply the first one.
        EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->standardUnitCombo(), 0), 2);
        EXPECT_EQ(VerticalPrint_Items(page->calibrationUnitCombo()), (std::vector<std::wstring>{L"M_1"}));
        EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->calibrationUnitCombo(), 0), 4);
        // The offset is only displayed; a correction is entered through the value edit, which
        // starts at 0.00.
        EXPECT_FALSE(page->offsetEdit()->IsEnabled());
        EXPECT_EQ(page->offsetEdit()->GetText().str(), offset);
        EXPECT_EQ(page->calibrationValueEdit()->GetText().str(), L"0.00");
        EXPECT_EQ(page->patternParamEdit()->GetText().str(), L"12");
        EXPECT_EQ(page->stepImageEdit()->GetText().str(), L"5");
        // The check box is not made at all unless its visibility is set in the stored parameters,
        // so code using this getter must expect null.
        EXPECT_EQ(page->applyCheckBox(), nullptr);
    }
}

TEST_F(VerticalPrint, HeadChangeReloadsUnitsAndRelaysOut)
{
    Cali_Align_Vertical_Print_Control* page = Open();
    // H3's only unit is outside the colour group.
    ASSERT_TRUE(calipagetest::Pick(page->calibrationHeadCombo(), 2));
    // An empty list leaves no selection, hence the negative index. Changing the head still asks
    // for action 2 once, although no unit can be shown.
    EXPECT_EQ(page->calibrationUnitCombo()->GetCount(), 0);
    EXPECT_LT(page->calibrationUnitCombo()->GetCurSel(), 0);
    EXPECT_EQ(m_actions[1], 1);
    // H1 does not offer the stored unit 4: its first unit, K_1, is taken; the store keeps 4.
    ASSERT_TRUE(calipagetest::Pick(page->calibrationHeadCombo(), 0));
    EXPECT_EQ(m_actions[1], 2);
    EXPECT_EQ(VerticalPrint_Items(page->calibrationUnitCombo()), (std::vector<std::wstring>{L"K_1", L"C_1", L"Y_1"}));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->calibrationUnitCombo(), 0), 1);
    // The displayed offset follows the unit now selected: 0.0706 belongs to unit 1, while unit 4
    // would show 0.2500.
    EXPECT_EQ(page->offsetEdit()->GetText().str(), L"0.0706");
    EXPECT_EQ(StoredLineLocation().headVerPosParam().calibrationUnitId, 4);
    // Changing heads is counted as action 2 only; action 1 is kept for changed calibration values,
    // as the Apply and Reset tests show.
    EXPECT_EQ(m_actions[0], 0);
    // The page takes the fixed width of its first child, so the new layout must have updated both.
    EXPECT_EQ(page->GetFixedWidth(), page->GetItemAt(0)->GetFixedWidth());
    // Lets pending messages run first, so that the geometry is judged after the layout has
    // settled.
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(VerticalPrint, LeavingAChangedEditStoresBothRecords)
{
    Cali_Align_Vertical_Print_Control* page = Open();
    // Selecting H1 makes the shown unit 1 while the store still holds 4. The edit left next must
    // therefore write the selection too, which is checked below.
    ASSERT_TRUE(calipagetest::Pick(page->calibrationHeadCombo(), 0));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->stepImageEdit(), L"7"));
    CSerialize_CaliConfig_LineLocation stored = StoredLineLocation();
    // One edit feeds both members of the step record, and leaving it also writes the unit ids of
    // the other record, with the pattern parameter kept at 12.
    EXPECT_EQ(stored.patternStepImage(), (SPatternStepImage{7, 7}));
    EXPECT_EQ(stored.headVerPosParam().patternParam, 12);
    EXPECT_EQ(stored.headVerPosParam().standardUnitId, 2);
    EXPECT_EQ(stored.headVerPosParam().calibrationUnitId, 1);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->patternParamEdit(), L"14"));
    EXPECT_EQ(StoredLineLocation().headVerPosParam().patternParam, 14);
    // The second edit must not put the step back to its old value: the 7 stored just before has to
    // survive.
    EXPECT_EQ(StoredLineLocation().patternStepImage(), (SPatternStepImage{7, 7}));
    // Leaving either edit with the text the page showed writes nothing.
    const auto file = settingstest::SettingsFolder() / "CaliConfig_LineLocation.xml";
    std::filesystem::remove(file);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->patternParamEdit(), L"14"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->stepImageEdit(), L"7"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(VerticalPrint, ApplyCorrectsTheCalibrationUnit)
{
    Cali_Align_Vertical_Print_Control* page = Open();
    // Started after Open, so texts posted while the page was being built would not be counted.
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"1"));
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    // One dot is 25.4 / 360 = 0.07056 mm, so 0.25 becomes 0.32056, shown below as 0.3206. The
    // literal checks the dot size independently of Dots_mm, and the next line then checks the
    // exact sum.
    EXPECT_NEAR(StoredOffset(4), 0.25 + 25.4 / 360.0, 1e-7);
    EXPECT_DOUBLE_EQ(StoredOffset(4), 0.25 + Dots_mm(1.0));
    // The entry goes back to zero after a successful Apply; otherwise the next Apply or Print
    // would add the same correction again.
    EXPECT_EQ(page->calibrationValueEdit()->GetText().str(), L"0.00");
    EXPECT_EQ(page->offsetEdit()->GetText().str(), L"0.3206");
    EXPECT_EQ(m_actions[0], 1);
    EXPECT_TRUE(Texts(bus).empty());
    // Without the check box the flag is true.
    EXPECT_NE(VerticalPrint_InfoLog().find("moved by 1 dots"), std::string::npos);
    EXPECT_NE(VerticalPrint_InfoLog().find("(flag 1)"), std::string::npos);

    // A refused adjustment: an empty operator text, the value kept, no action.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"2"));
    ASSERT_TRUE(UiTestKit::click(page->applyButton()));
    // The recorder has run since before the first Apply, so the single entry also confirms that
    // the successful one posted nothing.
    EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(page->calibrationValueEdit()->GetText().str(), L"2");
    // Reads the offset in memory: it must still hold the first correction only, without the 2 dots
    // whose adjustment was refused.
    EXPECT_DOUBLE_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(4), 0.25 + Dots_mm(1.0));
    EXPECT_EQ(m_actions[0], 1);
    // Print after the refused Apply queues nothing.
    settingstest::CErrorLogMark log;
    // The handler is called directly because its result matters here. Print applies the value
    // still in the edit first, meets the same refusal and stops before it makes a print element.
    EXPECT_FALSE(page->m_button_Print_clicked());
    EXPECT_TRUE(log.Has("failure: apply before print"));
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(VerticalPrint, SameUnitOrEmptyLayoutRefusesWithTheMessage)
{
    // The empty layout comes second because it stays in the settings, while the first round needs
    // H2 and its unit.
    for (const bool emptyLayout : {false, true})
    {
        SCOPED_TRACE(emptyLayout);
        if (emptyLayout)
        {
            ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({}, true));
        }
        UiTestKit::HostWindow window;
        auto* page = new Cali_Align_Vertical_Print_Control(window.pmp());
        window.add(page);
        window.show();
        if (emptyLayout)
        {
            EXPECT_EQ(page->standardHeadCombo()->GetCount(), 0);
            EXPECT_EQ(page->calibrationUnitCombo()->GetCount(), 0);
        }
        else
        {
            // H2 does not offer the stored standard unit 2: unit 4 becomes the standard unit too.
            ASSERT_TRUE(calipagetest::Pick(page->standardHeadCombo(), 1));
        }
        // Made after the head was picked, so only what Apply posts is compared.
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"3"));
        ASSERT_TRUE(UiTestKit::click(page->applyButton()));
        // Without units both choices yield 0, so an empty layout ends in the same refusal as one
        // unit chosen twice.
        const int unit = emptyLayout ? 0 : 4;
        // The selection is stored although the correction is refused: the ids change, while the
        // offset of unit 4 stays at 0.25 and the typed 3 is kept.
        EXPECT_EQ(StoredLineLocation().headVerPosParam().standardUnitId, unit);
        EXPECT_EQ(StoredLineLocation().headVerPosParam().calibrationUnitId, unit);
        EXPECT_DOUBLE_EQ(StoredOffset(4), 0.25);
        EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{u"S420 == S51"}));
        EXPECT_EQ(page->calibrationValueEdit()->GetText().str(), L"3");
    }
}

TEST_F(VerticalPrint, CheckBoxStatePassedAndPrintQueuesPattern20)
{
    // Stored before Open because the page decides while it is built whether to make the check box.
    HeadVerPos_Store([](SHeadVerPosParam& param) { param.checkBox_visible = true; });
    Cali_Align_Vertical_Print_Control* page = Open();
    ASSERT_NE(page->applyCheckBox(), nullptr);
    EXPECT_TRUE(page->applyCheckBox()->GetCheck());
    EXPECT_EQ(page->applyCheckBox()->GetText().str(), VerticalPrint_Joined({20, 485, 448, 498, 186}));
    // The box starts checked, so one toggle clears it and the correction is logged with flag 0.
    ASSERT_TRUE(UiTestKit::toggle(page->applyCheckBox()));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"-2"));
    // Print applies the pending value itself, without Apply being clicked: -2 dots are -0.1411 mm,
    // which leaves 0.1089.
    ASSERT_TRUE(UiTestKit::click(page->printButton()));
    EXPECT_NE(VerticalPrint_InfoLog().find("moved by -2 dots"), std::string::npos);
    EXPECT_NE(VerticalPrint_InfoLog().find("(flag 0)"), std::string::npos);
    EXPECT_DOUBLE_EQ(StoredOffset(4), 0.25 - Dots_mm(2.0));
    // Next takes the element out of the queue, so the null at the end of the test cannot be hidden
    // by this one.
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_LineLocation);

    // Not ready: the value is applied, nothing queued, and Print still answers true.
    m_machine.status(EFallowmere::Offline);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"2"));
    EXPECT_TRUE(page->m_button_Print_clicked());
    // The 2 dots cancel the -2 of the first print and bring the offset back to 0.25, which proves
    // that the value was applied although the machine was offline.
    EXPECT_DOUBLE_EQ(StoredOffset(4), 0.25);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(VerticalPrint, ResetClearsTheWholeVerticalCalibrationOnOk)
{
    // Adds a head overlap to the fixture's unit offsets, so that there is a second list for Reset
    // to clear; without it the empty overlap list below would prove nothing.
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 2, 1, 4.0, false, true));
    Cali_Align_Vertical_Print_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->calibrationValueEdit(), L"5"));
    // Two ways to decline, a button of the box and its close button; both must leave the offset
    // alone and ask for no action.
    for (const wchar_t* button : {L"S52", L"MessageBoxUI_Close"})
    {
        Answer(button);
        ASSERT_TRUE(UiTestKit::click(page->resetButton()));
        EXPECT_DOUBLE_EQ(StoredOffset(4), 0.25) << button;
        EXPECT_EQ(m_actions[0], 0);
    }
    Answer(L"S297");
    ASSERT_TRUE(UiTestKit::click(page->resetButton()));
    // The same question is expected three times, once for each click, whether it was declined or
    // accepted.
    const std::pair<std::wstring, std::wstring> asked{L"Tips", L"S370?"};
    EXPECT_EQ(m_asked, (std::vector<std::pair<std::wstring, std::wstring>>{asked, asked, asked}));
    // A separate object loaded from the file, so the two empty lists show that the clearing was
    // saved and not only made in memory.
    CSerialize_CaliInfo_Vertical fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_TRUE(fresh.UnitOffset_list().empty());
    EXPECT_TRUE(fresh.HeadOverlap_list().empty());
    EXPECT_EQ(m_actions[0], 1);
    // With no entry left for the unit the offset reads as zero, and the 5 typed before the
    // declined clicks is dropped as well.
    EXPECT_EQ(page->offsetEdit()->GetText().str(), L"0.0000");
    EXPECT_EQ(page->calibrationValueEdit()->GetText().str(), L"0.00");
}

TEST_F(VerticalPrint, DoubleClickOnTheValueLabelSetsTheSwitchInMemory)
{
    Cali_Align_Vertical_Print_Control* page = Open();
    // The event is sent with the page itself as its sender: a double-click counts only when it
    // comes from the value label. The other label, clicked next, must not count either.
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_DBLCLICK;
    event.pSender = page;
    page->Event(event);
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation().headVerPosParam().label_flag);
    ASSERT_TRUE(UiTestKit::doubleClick(UiTestKit::find<DuiLib::CLabelUI>(page, VerticalPrint_Joined({167, 86}))));
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation().headVerPosParam().label_flag);
    ASSERT_TRUE(UiTestKit::doubleClick(page->calibrationValueLabel()));
    EXPECT_TRUE(GC_Helper::CaliConfig_LineLocation().headVerPosParam().label_flag);
    // The switch is set in memory only; the stored record still has it off, so it does not survive
    // a reload.
    EXPECT_FALSE(StoredLineLocation().headVerPosParam().label_flag);
}

TEST_F(VerticalPrint, UnlistableHeadLayoutGivesAnEmptyPage)
{
    // A head without a unit at place 0 names no head.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 1, 1, L"H1"}}, true));
    // The mark is taken before Open because the failure is logged while the page is being built.
    settingstest::CErrorLogMark log;
    Cali_Align_Vertical_Print_Control* page = Open();
    EXPECT_TRUE(log.Has("failure: head list"));
    // None of the page's widgets may be taken for granted after this failure: the getters return
    // null, and only an empty grid remains as the first child.
    EXPECT_EQ(page->standardHeadCombo(), nullptr);
    EXPECT_EQ(page->applyButton(), nullptr);
    auto* grid = dynamic_cast<GridLayoutUI*>(page->GetItemAt(0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->DataCount(), 0);
    // The page without widgets must still take events; this one must neither fail nor turn the
    // switch on.
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_DBLCLICK;
    event.pSender = page;
    page->Event(event);
    EXPECT_FALSE(GC_Helper::CaliConfig_LineLocation().headVerPosParam().label_flag);
}

TEST_F(VerticalPrint, TreeGeometryAndShots)
{
    const struct
    {
        const char* state;
        bool checkBox;
        // The unlistable case stands last because the layout it stores is not put back, and later
        // cases would be built from it.
        bool unlistable;
    } cases[] = {{"fixture", false, false}, {"checkBox", true, false}, {"empty", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        // Both values are written explicitly, so the check box made visible for the second case is
        // gone again in the third.
        HeadVerPos_Store(c.checkBox ? [](SHeadVerPosParam& param) { param.checkBox_visible = true; }
                                    : [](SHeadVerPosParam& param) { param.checkBox_visible = false; });
        if (c.unlistable)
        {
            ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 1, 1, L"H1"}}, true));
        }
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Align_Vertical_Print_Control_") + c.state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_Align_Vertical_Print_Control(&pm); });
        // Created after the tree comparison and alive to the end of the round, so it covers only
        // the window made for the geometry check and the shot.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window;
        auto* page = new Cali_Align_Vertical_Print_Control(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_Align_Vertical_Print_Control", c.state);
    }
}
