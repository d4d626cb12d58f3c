// The head MCU information pages of the USB generation on the settings tier (no board: every device
// read fails and logs): their tables for every head count, the protocol check box, the stores of the
// target and offset fields, the texts of writes and refreshes while the machine is not ready, the
// colours, tree goldens, geometry and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_McuInfoControl.h"
#include "HeadSetting_U_McuInfoControl_3200_2_4.h"
#include "HeadSetting_U_McuInfoControl_Richo.h"
#include "McuInfo_Decode.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
class HeadMcuInfoPages : public ::testing::Test
{
protected:
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }

    static void HeadBoard_Set(int type)
    {
        ASSERT_TRUE(UiTestKit::UiMachine::Boards_Set({.headBoard = type}));
    }
    static void Temperatures_Set(std::vector<float> targets, std::vector<float> offsets, bool newProtocol = false)
    {
        HeadSetting_Waveform::SVoltTemp voltTemp = GC_Helper::HeadSetting().Waveform().voltTemp();
        voltTemp.Temperature_target_list = std::move(targets);
        voltTemp.Temperature_offset_list = std::move(offsets);
        voltTemp.McuNewCommProtocol = newProtocol;
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));
    }
    // The head settings file as a fresh object reads it; false when there is none.
    static bool Saved(CSerialize_HeadSetting& saved) { return saved.Deserialize(); }
    // The texts posted to the operator.
    static std::vector<std::u16string> Texts(const UiTestKit::BusRecorder& bus)
    {
        std::vector<std::u16string> texts;
        for (const SBrannochMessage& message : bus.messages())
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(message.Text_Get());
        return texts;
    }
    static std::u16string Text(std::initializer_list<int> ids)
    {
        const std::wstring text = CC_LocalString().StringConnect(ids);
        return std::u16string(text.begin(), text.end());
    }
    template <class TPage>
    static TPage* Open(UiTestKit::HostWindow& host, int heads)
    {
        auto* page = new TPage(host.pmp(), heads);
        host.add(page);
        host.show();
        return page;
    }
    // The cell of a control in its grid; row -1 when it has none.
    static GridCell Cell(DuiLib::CControlUI* control)
    {
        GridCell cell;
        auto* grid = control ? dynamic_cast<GridLayoutUI*>(control->GetParent()) : nullptr;
        if (grid)
            grid->Cell_get(control, cell);
        return cell;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

// ---- the common page --------------------------------------------------------------------------------------------

// Every head has its cells: nine heads lay out in blocks of five and four, each block's three rows
// beginning with their caption in the first column.
TEST_F(HeadMcuInfoPages, EveryHeadHasItsCellsInTheBlocksOfTheTable)
{
    const struct
    {
        int heads;
        int columns;
        std::vector<int> firstOfBlock;
    } rows[] = {{1, 2, {0}}, {4, 5, {0}}, {8, 9, {0}}, {9, 6, {0, 5}}, {11, 7, {0, 6}}, {16, 9, {0, 8}}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.heads << " heads");
        UiTestKit::HostWindow host(1900, 1000);
        auto* page = Open<HeadSetting_U_McuInfoControl>(host, row.heads);
        ASSERT_EQ(page->Items_Get().size(), static_cast<size_t>(row.heads));
        std::set<std::pair<int, int>> places;
        for (int i = 0; i < row.heads; ++i)
        {
            const SMcuInfoItem& item = page->Items_Get()[static_cast<size_t>(i)];
            EXPECT_EQ(item.name->GetText().str(), L"H" + std::to_wstring(i + 1) + L"   ");
            const GridCell name = Cell(item.name);
            const GridCell temperature = Cell(item.temperature);
            const GridCell voltage = Cell(item.voltage);
            ASSERT_GE(name.row, 0) << "head " << i + 1;
            EXPECT_EQ(temperature.column, name.column);
            EXPECT_EQ(voltage.column, name.column);
            EXPECT_EQ(temperature.row, name.row + 1);
            EXPECT_EQ(voltage.row, name.row + 2);
            places.insert({name.row, name.column});
            auto* table = dynamic_cast<GridLayoutUI*>(item.name->GetParent());
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->ColumnCount(), row.columns);
        }
        EXPECT_EQ(places.size(), static_cast<size_t>(row.heads));
        for (size_t block = 0; block < row.firstOfBlock.size(); ++block)
        {
            const GridCell first = Cell(page->Items_Get()[static_cast<size_t>(row.firstOfBlock[block])].name);
            EXPECT_EQ(first.column, 1);
            EXPECT_EQ(first.row, static_cast<int>(3 * block));
        }
        UiTestKit::expectGeometryValid(page);
    }
}

// Without access function 19 the table has two rows and no voltage fields (the reads still ask for
// the voltages, as the stack rows show).
TEST_F(HeadMcuInfoPages, WithoutTheEngineerFunctionThereIsNoVoltageRow)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl>(host, 4);
    auto* table = dynamic_cast<GridLayoutUI*>(page->Items_Get()[0].name->GetParent());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->DataCount(), 2 * 5);
    for (const SMcuInfoItem& item : page->Items_Get())
        EXPECT_EQ(item.voltage, nullptr);
    EXPECT_EQ(UiTestKit::find<DuiLib::CLabelUI>(page, CC_LocalString().StringConnect({88, 490})), nullptr);
    UiTestKit::shot(page, "HeadSetting_U_McuInfoControl", "NoVoltageRow");
}

// The box sets the flag in memory only; a later save of the head settings writes it.
TEST_F(HeadMcuInfoPages, TheProtocolBoxSetsTheFlagInMemoryOnly)
{
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl>(host, 2);
    EXPECT_FALSE(page->Protocol_Get()->GetCheck());
    ASSERT_TRUE(UiTestKit::toggle(page->Protocol_Get()));
    EXPECT_TRUE(GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol());
    CSerialize_HeadSetting saved;
    EXPECT_FALSE(Saved(saved) && saved.Waveform().IsMcuNewCommProtocol());
    ASSERT_TRUE(UiTestKit::toggle(page->Protocol_Get()));
    EXPECT_FALSE(GC_Helper::HeadSetting().Waveform().IsMcuNewCommProtocol());
}

// A read that fails logs and leaves the fields as they were; the version read failing does not stop
// the temperature read (each logs its own failure).
TEST_F(HeadMcuInfoPages, FailingReadsLogAndLeaveTheFields)
{
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl>(host, 4);
    for (const SMcuInfoItem& item : page->Items_Get())
        item.temperature->SetText(L"kept");
    CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    // The old protocol's four-head reads are not checked: a failed read shows 0.00.
    for (const SMcuInfoItem& item : page->Items_Get())
        EXPECT_EQ(item.temperature->GetText().str(), L"0.00");
    EXPECT_TRUE(log.Has("failure: the old-protocol version read")) << log.Text();

    ASSERT_TRUE(UiTestKit::toggle(page->Protocol_Get()));
    for (const SMcuInfoItem& item : page->Items_Get())
        item.temperature->SetText(L"kept");
    CErrorLogMark newLog;
    ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    for (const SMcuInfoItem& item : page->Items_Get())
        EXPECT_EQ(item.temperature->GetText().str(), L"kept");
    EXPECT_TRUE(newLog.Has("failure: the new-protocol version read")) << newLog.Text();
    EXPECT_TRUE(newLog.Has("failure: block pair 0")) << newLog.Text();
}

TEST_F(HeadMcuInfoPages, CommonPageTreesAndShot)
{
    for (int heads : {4, 8, 9})
    {
        const std::string name = "HeadSetting_U_McuInfoControl_" + std::to_string(heads);
        EXPECT_UI_TREE_GOLDEN(name, [heads](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_McuInfoControl(&pm, heads); });
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Open<HeadSetting_U_McuInfoControl>(host, heads);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "HeadSetting_U_McuInfoControl", std::to_string(heads) + "Heads");
    }
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    EXPECT_UI_TREE_GOLDEN("HeadSetting_U_McuInfoControl_NoVoltage",
                          [](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_McuInfoControl(&pm, 4); });
}

// ---- the page with temperature targets -------------------------------------------------------------------------

// Boards 117 and 165 have no offsets: no row in the one-block table, no button; the two-block table
// keeps the row, without cells.
TEST_F(HeadMcuInfoPages, SixHeadBoardsHaveNoOffsets)
{
    const struct
    {
        int board;
        int heads;
        bool offsets;
        bool offsetRow;
    } rows[] = {{117, 6, false, false}, {165, 4, false, false}, {165, 10, false, true}, {130, 4, true, true}, {132, 9, true, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "board " << row.board << ", " << row.heads << " heads");
        HeadBoard_Set(row.board);
        UiTestKit::HostWindow host(1900, 1000);
        auto* page = Open<HeadSetting_U_McuInfoControl_3200_2_4>(host, row.heads);
        EXPECT_EQ(page->WriteOffset_Get() != nullptr, row.offsets);
        for (const SMcuInfoTempItem& item : page->Items_Get())
        {
            EXPECT_EQ(item.offset != nullptr, row.offsets);
            EXPECT_TRUE(item.target->IsEnabled());
            EXPECT_FALSE(item.temperature->IsEnabled());
        }
        EXPECT_EQ(UiTestKit::find<DuiLib::CLabelUI>(page, CC_LocalString().StringConnect({296, 440})) != nullptr, row.offsetRow);
        UiTestKit::expectGeometryValid(page);
    }
}

// Writes while the machine is not ready: text 349, nothing written; the fields' stores save the head
// settings, a text that is no number storing 0.
TEST_F(HeadMcuInfoPages, TargetPageWritesNotReadyAndStores)
{
    HeadBoard_Set(130);
    Temperatures_Set({40.0f, 41.0f}, {1.0f, 2.0f});
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl_3200_2_4>(host, 2);
    EXPECT_EQ(page->Items_Get()[1].target->GetText().str(), L"41.000");
    EXPECT_EQ(page->Items_Get()[1].offset->GetText().str(), L"2.000");
    {
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
        ASSERT_TRUE(UiTestKit::click(page->WriteOffset_Get()));
        EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({349}), Text({349})}));
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Items_Get()[1].target, L"x"));
    EXPECT_EQ(GC_Helper::HeadSetting().Waveform().Temperature_target_Get(1), 0.0f);
    CSerialize_HeadSetting saved;
    ASSERT_TRUE(Saved(saved));
    EXPECT_EQ(saved.Waveform().Temperature_target_Get(1), 0.0f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Items_Get()[0].offset, L"-1.5"));
    EXPECT_FLOAT_EQ(GC_Helper::HeadSetting().Waveform().Temperature_offset_Get(0), -1.5f);
}

// An edit left with the text the page showed stores nothing: a target shown rounded to three
// decimals keeps its exact value, also in a save made for another field.
TEST_F(HeadMcuInfoPages, AnEditLeftAsShownStoresNothing)
{
    for (int board : {130, 194})
    {
        SCOPED_TRACE(board);
        HeadBoard_Set(board);
        Temperatures_Set({40.0004f, 30.0f}, {0.25f, 0.0f});
        std::filesystem::remove(UiTestKit::UiMachine::settingsFolder() + "/HeadSetting.xml");
        UiTestKit::HostWindow host;
        std::vector<SMcuInfoTempItem> items;
        if (board == 130)
            items = Open<HeadSetting_U_McuInfoControl_3200_2_4>(host, 2)->Items_Get();
        else
            items = Open<HeadSetting_U_McuInfoControl_Richo>(host, 2)->Items_Get();
        EXPECT_EQ(items[0].target->GetText().str(), L"40.000");
        ASSERT_TRUE(UiTestKit::typeAndLeave(items[0].target, L"40.000"));
        EXPECT_FLOAT_EQ(GC_Helper::HeadSetting().Waveform().Temperature_target_Get(0), 40.0004f);
        EXPECT_FALSE(std::filesystem::exists(UiTestKit::UiMachine::settingsFolder() + "/HeadSetting.xml"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(items[1].target, L"35.5"));
        CSerialize_HeadSetting saved;
        ASSERT_TRUE(Saved(saved));
        EXPECT_FLOAT_EQ(saved.Waveform().Temperature_target_Get(0), 40.0004f);
        EXPECT_FLOAT_EQ(saved.Waveform().Temperature_target_Get(1), 35.5f);
        EXPECT_FLOAT_EQ(saved.Waveform().Temperature_offset_Get(0), 0.25f);
    }
}

TEST_F(HeadMcuInfoPages, TargetPageTreesAndShot)
{
    for (const auto& [board, heads] : {std::pair{130, 4}, std::pair{130, 8}, std::pair{165, 6}})
    {
        HeadBoard_Set(board);
        Temperatures_Set({40.0f, 45.5f, 0.0f, 60.0f}, {1.0f, -1.0f});
        const std::string state = (board == 165 ? std::string("6H1600_") : std::string()) + std::to_string(heads);
        EXPECT_UI_TREE_GOLDEN("HeadSetting_U_McuInfoControl_3200_2_4_" + state,
                              [heads](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_McuInfoControl_3200_2_4(&pm, heads); });
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Open<HeadSetting_U_McuInfoControl_3200_2_4>(host, heads);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "HeadSetting_U_McuInfoControl_3200_2_4", state);
    }
}

// ---- the Ricoh page ---------------------------------------------------------------------------------------------

// The target fields are coloured by their stored targets when the page is built, and by the edited
// value when one is left; the refresh while not ready tells 349 and reads nothing.
TEST_F(HeadMcuInfoPages, RicohColoursAndNotReadyTexts)
{
    HeadBoard_Set(194);
    Temperatures_Set({60.0f, 0.0f, 24.5f, -1.0f}, {});
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl_Richo>(host, 4);
    const uint32_t expected[] = {McuInfo_Decode::Colour_Red, McuInfo_Decode::Colour_White, McuInfo_Decode::Colour_Green,
                                 McuInfo_Decode::Colour_Red};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(page->Items_Get()[i].target->GetTextColor(), expected[i]) << i;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Items_Get()[0].target, L"30"));
    EXPECT_EQ(page->Items_Get()[0].target->GetTextColor(), McuInfo_Decode::Colour_Green);
    EXPECT_FLOAT_EQ(GC_Helper::HeadSetting().Waveform().Temperature_target_Get(0), 30.0f);

    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
    ASSERT_TRUE(UiTestKit::click(page->WriteOffset_Get()));
    EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({349}), Text({349}), Text({349})}));
}

TEST_F(HeadMcuInfoPages, RicohTreesAndShot)
{
    HeadBoard_Set(194);
    Temperatures_Set({60.0f, 0.0f, 24.5f, 40.0f, 41.0f}, {1.0f});
    for (int heads : {4, 8})
    {
        EXPECT_UI_TREE_GOLDEN("HeadSetting_U_McuInfoControl_Richo_" + std::to_string(heads),
                              [heads](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_McuInfoControl_Richo(&pm, heads); });
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Open<HeadSetting_U_McuInfoControl_Richo>(host, heads);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "HeadSetting_U_McuInfoControl_Richo", std::to_string(heads) + "Heads");
    }
}

// Ready but without a board: every exchange fails. The writes tell their caption with 155; the
// Ricoh refresh tells the failed version read and reads no temperatures.
TEST_F(HeadMcuInfoPages, ReadyWithoutABoardTellsTheFailures)
{
    DLM_Helper::MachReadyStatus_set(1);
    HeadBoard_Set(130);
    {
        UiTestKit::HostWindow host;
        auto* page = Open<HeadSetting_U_McuInfoControl_3200_2_4>(host, 4);
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
        ASSERT_TRUE(UiTestKit::click(page->WriteOffset_Get()));
        EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({502, 439, 440, 155}), Text({502, 296, 440, 155})}));
    }
    HeadBoard_Set(194);
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_McuInfoControl_Richo>(host, 4);
    UiTestKit::BusRecorder bus;
    CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(page->Refresh_Get()));
    EXPECT_EQ(Texts(bus), (std::vector<std::u16string>{Text({362, 487, 155})}));
    EXPECT_FALSE(log.Has("heads 1-4"));
    ASSERT_TRUE(UiTestKit::click(page->WriteTarget_Get()));
    EXPECT_EQ(Texts(bus).back(), Text({502, 439, 440, 155}));
    DLM_Helper::MachReadyStatus_set(0);
}
