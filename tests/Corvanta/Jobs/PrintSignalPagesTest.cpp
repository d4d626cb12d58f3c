// The print output-signal page and the print start-signal rows on the settings tier: what each pick,
// edit and switch stores (read back by a fresh store), the fields left as read, an edit left as shown,
// a stored value the lists do not hold and a refused store (texts in the id-text mode).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "ESensorTriggerType.h"
#include "GC_Helper.h"
#include "PrintOutput_Control.h"
#include "PrintStartSignal_Control.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// Output names are stored as GBK bytes while the lists hold wide text, so a name such as 泵3 has to
// be converted before it is stored or compared.
std::string printSignal_Gbk(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::GBK);
}

// Opened in binary mode, so that the bytes are compared exactly as they lie in the file, line ends
// included. A file that cannot be opened gives an empty string.
std::string printSignal_FileBytes(const char* name)
{
    std::ifstream in(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reloads first, so that a comparison sees what reached the file and not the record still held in
// memory.
SDD_CommonData printSignal_StoredDrive()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::DeviceDrive().DD_CommonData();
}

std::vector<SStepMotorInfo> printSignal_StoredMotors()
{
    UiTestKit::UiMachine::reloadSettings();
    // Read through AxisParam although SetUp writes the list through AxisPrint. The comparisons
    // rely on both giving the same list.
    return GC_Helper::AxisParam().StepMotorInfo_list();
}

// Gathers what the items carry, in list order, so that comparing the result checks the order and
// the number of entries too.
std::vector<std::wstring> printSignal_UserData(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> data;
    for (int i = 0; i < combo->GetCount(); ++i)
        data.push_back(combo->GetItemUserData(i).str());
    return data;
}

// The tag is the value an item stands for, which need not be its position: the polarity list
// carries 0, 2, 1.
std::vector<int> printSignal_Tags(DuiLib::CComboUI* combo)
{
    std::vector<int> tags;
    for (int i = 0; i < combo->GetCount(); ++i)
        tags.push_back(static_cast<int>(combo->GetItemTag(i)));
    return tags;
}

class PrintSignalPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        // The lists put an empty entry first, so Out1 is item 1, Out2 item 2 and 泵3 item 3. The
        // third name is not ASCII, so that the character conversion is tested as well.
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(
            {{"Out1", {0, 0x1u}}, {"Out2", {0, 0x2u}}, {printSignal_Gbk(L"泵3"), {0, 0x4u}}}, true));
        // Every field set, those the page does not show to values it must keep.
        m_drive = SDD_CommonData{1, true, "Out2", "Out1", 300, 2, "Out1", "Out2", 1, true, SDD_CommonData{}.driveColumnCount, 40};
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(m_drive, true));
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(
            {{L"Media", m_media, ESensorTriggerType::Low}, {L"Gate", m_gate, ESensorTriggerType::High}}, true));
        // The second value is the trigger type: 1, 2 and 0, one of each. The last is the option
        // word, different for each motor, so that a row which stored another motor's word would be
        // caught.
        m_motors = {{2, 1, m_media, 0x11}, {3, 2, m_gate, 0x22}, {6, 0, m_media, 0x33}};
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(m_motors, true));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    PrintOutput_Control* openOutput(UiTestKit::HostWindow& host, bool title = false)
    {
        auto* page = new PrintOutput_Control(host.pmp());
        // The choice of title is made before Initialize, which builds the page's controls.
        page->ShowTitle_Set(title);
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        UiTestKit::pump();
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        m_checks = UiTestKit::findAll<CheckBoxUI_Custom>(page);
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    const SSensorParam_Key m_media{EBoardType(1), 0, 3};
    // Differs from m_media in the last value only, so a key comparison that left that value out
    // would mix up the two sensors.
    const SSensorParam_Key m_gate{EBoardType(1), 0, 5};
    SDD_CommonData m_drive;
    std::vector<SStepMotorInfo> m_motors;
    std::vector<ComboUI_Custom*> m_combos; // printing, print-complete, impact alarm, polarity, suction port
    std::vector<EditUI_Custom*> m_edits;   // printing-signal time, print-complete time
    std::vector<CheckBoxUI_Custom*> m_checks;
};
} // namespace

TEST_F(PrintSignalPages, OutputPageListsTheOutputsAfterAnEmptyEntryAndThePolaritiesZeroTwoOne)
{
    // Run without and with the title: the title may change the first label, but must not move the
    // boxes and edits that the tests reach by index.
    for (const bool title : {false, true})
    {
        SCOPED_TRACE(title);
        UiTestKit::HostWindow host;
        auto* page = openOutput(host, title);
        ASSERT_EQ(m_combos.size(), 5u);
        ASSERT_EQ(m_edits.size(), 2u);
        ASSERT_EQ(m_checks.size(), 1u);
        const std::vector<std::wstring> outputs{L"", L"Out1", L"Out2", L"泵3"};
        // List 3 is left out because it holds the polarities and not the outputs.
        for (int list : {0, 1, 2, 4})
            EXPECT_EQ(printSignal_UserData(m_combos[list]), outputs) << list;
        // The position is not the value here: item 1 stands for 2 and item 2 for 1. A stored
        // polarity of 1 is therefore shown as item 2, as checked below.
        EXPECT_EQ(printSignal_Tags(m_combos[3]), (std::vector<int>{0, 2, 1}));
        EXPECT_EQ(m_combos[3]->GetItemText(1).str(), Enum_2_String::from_ESensorTriggerType_2(ESensorTriggerType::Low));

        // The stored values shown.
        EXPECT_EQ(m_combos[0]->GetCurSel(), 1);
        EXPECT_EQ(m_combos[1]->GetCurSel(), 1);
        EXPECT_EQ(m_combos[2]->GetCurSel(), 2);
        EXPECT_EQ(m_combos[3]->GetCurSel(), 2);
        EXPECT_EQ(m_combos[4]->GetCurSel(), 2);
        EXPECT_EQ(m_edits[0]->GetText().str(), L"40");
        EXPECT_EQ(m_edits[1]->GetText().str(), L"300");
        EXPECT_TRUE(m_checks[0]->GetCheck());

        // The first label: the title, or the printing signal's own.
        const auto labels = UiTestKit::findAll<DuiLib::CLabelUI>(page);
        ASSERT_FALSE(labels.empty());
        // In id-text mode the label shows text ids, so the expectation does not depend on the
        // wording of a language.
        EXPECT_EQ(labels.front()->GetText().str(), title ? std::wstring(L"S303") : std::wstring(L"S339 S400(S305)"));
    }
}

TEST_F(PrintSignalPages, EachListPickStoresTheWholeRecordAtOnce)
{
    // Each case names the list and item to pick, together with the one change that the pick should
    // make to the stored record.
    struct SPickCase
    {
        const char* name;
        int list;
        int item;
        std::function<void(SDD_CommonData&)> change;
    };
    const SPickCase cases[] = {
        {"the empty printing signal", 0, 0, [](SDD_CommonData& d) { d.PrintStartSignal_OutputName.clear(); }},
        {"impact alarm Out2", 2, 2, [](SDD_CommonData& d) { d.ImpactAlarm_OutputName = "Out2"; }},
        {"the suction port 泵3", 4, 3, [](SDD_CommonData& d) { d.SuctionPort_OutputName = printSignal_Gbk(L"泵3"); }},
        {"print complete Out2", 1, 2, [](SDD_CommonData& d) { d.PrintCompleteSignal_OutputName = "Out2"; }},
        {"polarity low", 3, 1, [](SDD_CommonData& d) { d.ImpactAlarm_Value = 2; }},
        {"polarity none", 3, 0, [](SDD_CommonData& d) { d.ImpactAlarm_Value = 0; }},
    };
    for (const SPickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before has stored its own pick, so each round starts again from the full record
        // and can be compared with m_drive plus one change.
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(m_drive, true));
        UiTestKit::HostWindow host;
        openOutput(host);
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[c.list], c.item));
        SDD_CommonData expected = m_drive;
        c.change(expected);
        EXPECT_EQ(printSignal_StoredDrive(), expected);
    }
    // The expected names above come from the same conversion as the stored ones, so an error in it
    // would cancel out. This line fixes the actual bytes. The literal is split because a 3 right
    // after \xc3 would be read as part of the escape.
    EXPECT_EQ(printSignal_Gbk(L"泵3"), "\xb1\xc3" "3");
}

TEST_F(PrintSignalPages, TimeEditsStoreTheirConversionAndAnEditLeftAsShownStoresNothing)
{
    struct STimeCase
    {
        int edit;
        std::wstring text;
        int32_t stored;
    };
    // Both edits take a plain number, and text that is no number is stored as 0.
    for (const STimeCase& c : {STimeCase{0, L"250", 250}, STimeCase{1, L"250", 250}, STimeCase{1, L"abc", 0}})
    {
        SCOPED_TRACE(c.edit);
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(m_drive, true));
        UiTestKit::HostWindow host;
        openOutput(host);
        // The switch as the box shows it goes with the commit.
        m_checks[0]->SetCheck(false, false);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[c.edit], c.text));
        SDD_CommonData expected = m_drive;
        (c.edit == 0 ? expected.PrintStartSignal_Time : expected.PrintCompleteSignal_OnTime_ms) = c.stored;
        expected.SuctionPort_Enable = false;
        EXPECT_EQ(printSignal_StoredDrive(), expected);
    }

    // The loop ended with 0 and a switched-off port in the store, so the full record is put back
    // before the page opens again.
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(m_drive, true));
    UiTestKit::HostWindow host;
    openOutput(host);
    const std::string before = printSignal_FileBytes("DeviceDrive.xml");
    // From here on any attempt to write the file would be refused and logged. A quiet log and
    // unchanged bytes together show that leaving an edit as shown does not even try.
    wendlecot_test::Serialize_Refuse(L"DeviceDrive.xml");
    CErrorLogMark mark;
    DuiLib::CControlUI* label = UiTestKit::findAll<DuiLib::CLabelUI>(m_combos[0]->GetParent()).front();
    for (EditUI_Custom* edit : m_edits)
    {
        ASSERT_TRUE(UiTestKit::click(edit));
        ASSERT_TRUE(UiTestKit::click(label));
    }
    UiTestKit::pump();
    // No store was tried: the refusal would have logged.
    EXPECT_FALSE(mark.Has("failure"));
    // Lifted before the pick below, which has to be able to store.
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(printSignal_FileBytes("DeviceDrive.xml"), before);

    // A list commit writes the edits' exact stored values.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 0));
    SDD_CommonData expected = m_drive;
    expected.ImpactAlarm_OutputName.clear();
    EXPECT_EQ(printSignal_StoredDrive(), expected);
}

TEST_F(PrintSignalPages, TheSwitchStoresOnlyItselfAndARefreshRewritesTheSameBytes)
{
    UiTestKit::HostWindow host;
    auto* page = openOutput(host);
    // Entries the operator made but no commit took: the switch's save must not store them.
    m_edits[0]->SetText(L"999");
    ASSERT_TRUE(UiTestKit::toggle(m_checks[0]));
    UiTestKit::pump();
    SDD_CommonData expected = m_drive;
    expected.SuctionPort_Enable = false;
    EXPECT_EQ(printSignal_StoredDrive(), expected);

    // The refresh after a commit sets the box with notification; its save writes the record again.
    m_edits[0]->SetText(L"40");
    ASSERT_TRUE(page->On_UIData_Changed());
    UiTestKit::pump();
    // The file with the switch off serves as the reference for the comparison at the end.
    const std::string written = printSignal_FileBytes("DeviceDrive.xml");
    // The box is turned on silently, so the page commit and the refresh that follows it have to
    // carry the new state into the file.
    m_checks[0]->SetCheck(true, false);
    ASSERT_TRUE(page->On_UIData_Changed());
    UiTestKit::pump();
    EXPECT_TRUE(printSignal_StoredDrive().SuctionPort_Enable);
    expected.SuctionPort_Enable = true;
    EXPECT_EQ(printSignal_StoredDrive(), expected);
    // Back to off by the same way. The record is then equal to the earlier one, and the file must
    // match byte for byte, so saving repeatedly adds or reorders nothing.
    m_checks[0]->SetCheck(false, false);
    ASSERT_TRUE(page->On_UIData_Changed());
    UiTestKit::pump();
    EXPECT_EQ(printSignal_FileBytes("DeviceDrive.xml"), written);
}

TEST_F(PrintSignalPages, AStoredNameNoOutputHoldsAndARefusedStore)
{
    // A name that matches no output selects nothing on a newly opened page, not even the empty
    // entry.
    m_drive.PrintStartSignal_OutputName = "Gone";
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(m_drive, true));
    UiTestKit::HostWindow host;
    openOutput(host);
    EXPECT_EQ(m_combos[0]->GetCurSel(), -1);

    const std::string before = printSignal_FileBytes("DeviceDrive.xml");
    // Refuses the record itself, so every commit of the page fails from here on, whichever control
    // started it.
    wendlecot_test::RecordSet_Refuse("SDD_CommonData");
    CErrorLogMark edited;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"77"));
    // The store's refusal, then the page's two.
    EXPECT_EQ(edited.Count("[PrintOutput_Control.cpp,"), 2u) << edited.Text();
    EXPECT_TRUE(edited.Has("Update_UI_2_ConfigFile")) << edited.Text();
    CErrorLogMark picked;
    // The typed 77 is still on the page but not in the store. This second commit must fail in the
    // same way and report just as often.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 0));
    EXPECT_EQ(picked.Count("[PrintOutput_Control.cpp,"), 2u) << picked.Text();
    // No refresh: the operator's entries stay.
    EXPECT_EQ(m_edits[1]->GetText().str(), L"77");
    EXPECT_EQ(m_combos[2]->GetCurSel(), 0);
    wendlecot_test::RecordSet_Refuse("");
    // Two refused commits leave the file exactly as it was, with no partial write.
    EXPECT_EQ(printSignal_FileBytes("DeviceDrive.xml"), before);
}

TEST_F(PrintSignalPages, StartSignalRowsStoreOnlyTheirOwnMotor)
{
    UiTestKit::HostWindow host;
    std::vector<PrintStartSignal_Control*> rows;
    // One counter for each row. A data change adds 1 and any other action 100, so a wrong signal
    // stands out: 101 would mean one of each.
    std::vector<int> actions(3, 0);
    auto* column = new DuiLib::CVerticalLayoutUI();
    for (size_t i = 0; i < m_motors.size(); ++i)
    {
        auto* row = new PrintStartSignal_Control(host.pmp());
        ASSERT_TRUE(row->Initialize(m_motors[i]));
        // Connected after Initialize, so the counters show what later commits signal and not what
        // the set-up of a row might. The index is captured by value because the loop variable is
        // gone when the signal arrives.
        row->connect_RunAction([&actions, i](ISignal_RunAction::EActionType action) {
            actions[i] += action == ISignal_RunAction::EActionType_DataChanged ? 1 : 100;
            return true;
        });
        column->Add(row);
        rows.push_back(row);
    }
    host.add(column);
    host.show();
    UiTestKit::pump();

    // Shown: the motor's name, the trigger type silently, the sensor by key.
    const auto row1 = UiTestKit::findAll<ComboUI_Custom>(rows[1]);
    ASSERT_EQ(row1.size(), 2u);
    EXPECT_EQ(printSignal_Tags(row1[0]), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(row1[0]->GetItemText(1).str(), Enum_2_String::from_ESensorTriggerType(ESensorTriggerType::Low));
    EXPECT_EQ(row1[0]->GetCurSel(), 1);
    EXPECT_EQ(printSignal_UserData(row1[1]), (std::vector<std::wstring>{L"Media", L"Gate"}));
    EXPECT_EQ(row1[1]->GetCurSel(), 1);
    EXPECT_EQ(rows[1]->sensor_Key_get(), m_gate);

    // Trigger type 0 (no wait for a start signal) stored as picked.
    std::vector<SStepMotorInfo> expected = m_motors;
    ComboUI_Custom* row2Type = UiTestKit::findAll<ComboUI_Custom>(rows[2])[0];
    // Item 1 carries type 2 and item 0 type 0. The row starts at type 0, so the first pick moves
    // it away and makes the second a real change.
    ASSERT_TRUE(UiTestKit::pickItem(row2Type, 1));
    expected[2].PrintStartSignalMode = 2;
    EXPECT_EQ(printSignal_StoredMotors(), expected);
    ASSERT_TRUE(UiTestKit::pickItem(row2Type, 0));
    expected[2].PrintStartSignalMode = 0;
    EXPECT_EQ(printSignal_StoredMotors(), expected);
    ASSERT_TRUE(UiTestKit::pickItem(UiTestKit::findAll<ComboUI_Custom>(rows[0])[0], 0));
    expected[0].PrintStartSignalMode = 0;
    EXPECT_EQ(printSignal_StoredMotors(), expected);
    // Row 1 shows type 2: "Gate" picked stores its key with type 2, the option word as it was.
    ASSERT_TRUE(UiTestKit::pickItem(row1[1], 0));
    expected[1].Key = m_media;
    EXPECT_EQ(printSignal_StoredMotors(), expected);
    ASSERT_TRUE(UiTestKit::pickItem(row1[1], 1));
    expected[1].Key = m_gate;
    EXPECT_EQ(printSignal_StoredMotors(), expected);
    // One signal for each stored pick: one in row 0 and two each in rows 1 and 2.
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 2}));

    // Refused: the motor is gone from the list, or the file is not written.
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({m_motors[0], m_motors[1]}, true));
    CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(row2Type, 2));
    EXPECT_TRUE(mark.Has("failure"));
    wendlecot_test::Serialize_Refuse(L"AxisPrint.xml");
    // Called directly to see the return value. This row's motor is still in the list, so the
    // failure comes from the refused file.
    EXPECT_FALSE(rows[0]->On_UIData_Changed());
    wendlecot_test::Serialize_Refuse(L"");
    // The counters have not moved, so a commit that fails does not signal a data change.
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 2}));
}

TEST_F(PrintSignalPages, StartSignalRowWithAnUnknownKeyOrNoSensors)
{
    UiTestKit::HostWindow host;
    CErrorLogMark mark;
    auto* row = new PrintStartSignal_Control(host.pmp());
    // The key matches neither sensor, yet the row is still built. The failure is logged, type 2 is
    // shown as item 1 and the sensor box stays without a selection.
    ASSERT_TRUE(row->Initialize({3, 2, SSensorParam_Key(EBoardType(2), 1, 9), 0}));
    host.add(row);
    host.show();
    EXPECT_TRUE(mark.Has("failure"));
    const auto combos = UiTestKit::findAll<ComboUI_Custom>(row);
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_EQ(combos[0]->GetCurSel(), 1);
    EXPECT_EQ(combos[1]->GetCurSel(), -1);
    const auto labels = UiTestKit::findAll<DuiLib::CLabelUI>(row);
    ASSERT_FALSE(labels.empty());
    EXPECT_FALSE(labels.front()->GetText().IsEmpty());
    // Nothing selected: no key, "failure".
    EXPECT_EQ(row->sensor_Key_get(), SSensorParam_Key());

    // With no sensors at all Initialize returns false and adds no controls, unlike the unknown key
    // above, which still gives a usable row.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set({}, true));
    CErrorLogMark empty;
    // This row is never added to the host, so it can live on the stack. Declared after the host,
    // it is destroyed before it.
    PrintStartSignal_Control bare(host.pmp());
    EXPECT_FALSE(bare.Initialize(m_motors[0]));
    EXPECT_TRUE(empty.Has("failure"));
    EXPECT_EQ(bare.GetCount(), 0);
}

TEST_F(PrintSignalPages, TreesGeometryAndShots)
{
    // Returns a maker for the page with or without the title. The flag is captured by value
    // because the maker is used after this call has ended.
    const auto output = [](bool title) {
        return [title](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            auto* page = new PrintOutput_Control(&pm);
            page->ShowTitle_Set(title);
            page->Initialize();
            return page;
        };
    };
    // A local copy that the maker captures by value, so it does not depend on the fixture object.
    const std::vector<SStepMotorInfo> motors = m_motors;
    const auto rows = [motors](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* column = new DuiLib::CVerticalLayoutUI();
        for (const SStepMotorInfo& motor : motors)
        {
            auto* row = new PrintStartSignal_Control(&pm);
            row->Initialize(motor);
            column->Add(row);
        }
        return column;
    };
    // The three trees are compared in the fixture's id-text mode. WordsShown lives inside the loop
    // below, so it affects the pictures alone.
    EXPECT_UI_TREE_GOLDEN("PrintOutput_Control", output(false));
    EXPECT_UI_TREE_GOLDEN("PrintOutput_Control_title", output(true));
    EXPECT_UI_TREE_GOLDEN("PrintStartSignal_Control_rows", rows);
    // The pair type is spelled out because the makers are different lambda types, and PageMaker is
    // what lets them share one list.
    for (const auto& [name, make] : {std::pair<const char*, UiTestKit::PageMaker>{"PrintOutput_Control", output(false)},
                                     std::pair<const char*, UiTestKit::PageMaker>{"PrintOutput_Control_title", output(true)},
                                     std::pair<const char*, UiTestKit::PageMaker>{"PrintStartSignal_Control_rows", rows}})
    {
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* shown = make(host.pm());
        host.add(shown);
        host.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(shown);
        UiTestKit::shot(shown, name);
    }
}
