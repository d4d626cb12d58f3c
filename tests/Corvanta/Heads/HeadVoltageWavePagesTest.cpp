// The head pages of the USB generation without a board: the voltage offsets (the limit a head's base
// voltage and offset keep, an edit left as shown taking nothing, the engineer's base-voltage limit, the
// register option, Apply by printer status) and the two waveform selection pages (the waveforms they
// offer and store, the write button by status, the base voltages read again at a write's end, bus
// messages from another thread handled on the UI thread); their trees, geometry and shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_G5i_WaveControl.h"
#include "HeadSetting_U_Item.h"
#include "HeadSetting_U_WaveControl.h"
#include "PS_Helper.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The limit and the base value of the rows below: 500 steps of 0.038 V are 19.0 V.
constexpr float UPages_Limit = 30.0f;
constexpr int32_t UPages_Base = 500;

class UPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CSerialize_LocalString::IdText_Set(false);
    }

    static void Board_Set(int type)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(type);
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, true));
    }
    // Offsets and base values of the heads, saved.
    static void Heads_Set(const std::vector<float>& offsets, const std::vector<int32_t>& bases)
    {
        HeadSetting_Waveform::SVoltTemp voltTemp = GC_Helper::HeadSetting().Waveform().voltTemp();
        voltTemp.VoltOffseUsb_list = offsets;
        voltTemp.WaveFormBaseVoltage_list = bases;
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, true));
    }
    // The head settings as their file holds them, the store's own object left as it is.
    static HeadSetting_Waveform::SVoltTemp OnFile()
    {
        CSerialize_HeadSetting file;
        EXPECT_TRUE(file.Load());
        return file.Waveform().voltTemp();
    }
    static std::vector<int32_t> WaveformsOnFile()
    {
        CSerialize_HeadSetting file;
        EXPECT_TRUE(file.Load());
        return file.Waveform().WaveformUsb_list();
    }
    static std::vector<std::u16string> Texts(const UiTestKit::BusRecorder& bus)
    {
        std::vector<std::u16string> texts;
        for (const SBrannochMessage& message : bus.messages())
            if (message.id == EBrannochId::Text_Message)
                texts.push_back(message.Text_Get());
        return texts;
    }
    template <class Page> static Page* Open(UiTestKit::HostWindow& host, int count)
    {
        auto* page = new Page(host.pmp(), count);
        host.add(page);
        host.show();
        return page;
    }
    // A bus message as the stack's threads post it: from a thread of its own; whatever the callbacks
    // hand to the UI thread is queued when this returns.
    static void Post_FromThread(EBrannochId id, const void* data, int length)
    {
        std::thread poster([id, data, length] { EXPECT_TRUE(CM_Helper::post_message(id, data, length)); });
        poster.join();
    }
    static void Progress_Post(int32_t value) { Post_FromThread(EBrannochId::Waveform_Write_Progress, &value, sizeof(value)); }
    static void Status_Post(EFallowmere status)
    {
        PS_Helper::Fallowmere_Test_Set(status);
        Post_FromThread(EBrannochId::Fallowmere_Changed, &status, sizeof(status));
    }
    static std::wstring Text(const DuiLib::CControlUI* control) { return control->GetText().str(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

const std::u16string UPages_Warning = u"S296 S490+S33 S490>S257 S33 S490 S485";
} // namespace

// ---- the voltage offsets ---------------------------------------------------------------------------------

// Two heads on a waveform of 19.0 V, the limit 30.0 V; head 2 holds 1.234 V, shown "1.23".
TEST_F(UPages, OffsetsStayWithinTheLimitAndReachTheFileOnlyByApply)
{
    ASSERT_TRUE(GC_Helper::PrinterProperty().BaseVoltageOfWaveform(UPages_Limit, true));
    Heads_Set({0.0f, 1.234f}, {UPages_Base, UPages_Base});
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_Item>(host, 2);
    const auto& rows = page->Rows_Get();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0].edit), L"0.00");
    EXPECT_EQ(Text(rows[1].edit), L"1.23");
    EXPECT_EQ(Text(page->BaseVoltageEdit_Get()), L"30.00");
    EXPECT_FALSE(page->BaseVoltageEdit_Get()->IsEnabled());

    const struct
    {
        const char* name;
        size_t head;
        std::wstring typed;
        float inMemory;
        std::wstring shown;
        bool warned;
    } cases[] = {
        {"the sum equal to the limit", 0, L"11", 11.0f, L"11.00", false},
        {"above the limit: cut and shown", 0, L"12", 11.0f, L"11.00", true},
        {"negative, as typed", 0, L"-2.5", -2.5f, L"-2.50", false},
        {"the shown text left as it is", 1, L"1.23", 1.234f, L"1.23", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndLeave(rows[c.head].edit, c.typed));
        EXPECT_EQ(GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Get(static_cast<int>(c.head)), c.inMemory);
        EXPECT_EQ(Text(rows[c.head].edit), c.shown);
        EXPECT_EQ(Texts(bus), c.warned ? std::vector<std::u16string>{UPages_Warning} : std::vector<std::u16string>{});
        EXPECT_EQ(OnFile().VoltOffseUsb_list, (std::vector<float>{0.0f, 1.234f})) << "nothing saved before Apply";
    }

    // Apply in Ready without the register option: the exact offsets saved, the write asked for.
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->Apply_Get()));
    EXPECT_EQ(OnFile().VoltOffseUsb_list, (std::vector<float>{-2.5f, 1.234f}));
    EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 1u);
    EXPECT_TRUE(Texts(bus).empty());
}

// Outside Ready the start-up would ignore the request while the overlay waited for it: the operator
// gets text 349 instead, and the offsets are saved all the same.
TEST_F(UPages, ApplyOutsideReadyTellsTheOperatorAndAsksForNoWrite)
{
    Heads_Set({}, {UPages_Base});
    m_machine.status(static_cast<EFallowmere>(14));
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_Item>(host, 1);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Rows_Get()[0].edit, L"0.75"));
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->Apply_Get()));
    EXPECT_EQ(Texts(bus), std::vector<std::u16string>{u"S349"});
    EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 0u);
    EXPECT_EQ(OnFile().VoltOffseUsb_list, std::vector<float>{0.75f});
}

// The limit unlocks for an engineer's double click on its label and locks again when its edit loses the
// focus; a changed text is stored and saved, the text as shown stores nothing (30.004 V stays exact).
TEST_F(UPages, TheBaseVoltageLimitUnlocksForEngineersAndIsStoredWhenLeft)
{
    const struct
    {
        const char* name;
        std::set<int32_t> functions;
        std::wstring typed; // empty: locked, nothing typed
        float stored;
    } cases[] = {
        {"function 19, a new limit", {19}, L"31.5", 31.5f},
        {"function 19, the text as shown", {19}, L"30.00", 30.004f},
        {"without function 19", {18, 20}, L"", 30.004f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::PrinterProperty().BaseVoltageOfWaveform(30.004f, true));
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        UiTestKit::HostWindow host;
        auto* page = Open<HeadSetting_U_Item>(host, 2);
        EditUI_Custom* edit = page->BaseVoltageEdit_Get();
        ASSERT_TRUE(UiTestKit::doubleClick(page->BaseVoltageLabel_Get()));
        EXPECT_EQ(edit->IsEnabled(), !c.typed.empty());
        if (!c.typed.empty())
        {
            ASSERT_TRUE(UiTestKit::typeAndLeave(edit, c.typed));
            EXPECT_FALSE(edit->IsEnabled());
        }
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::PrinterProperty().BaseVoltageOfWaveform(), c.stored);
    }
}

TEST_F(UPages, TheRegisterOptionIsSavedAtOnce)
{
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_Item>(host, 4);
    EXPECT_FALSE(page->OnlyRegister_Get()->IsSelected());
    for (const bool expected : {true, false})
    {
        ASSERT_TRUE(UiTestKit::toggle(page->OnlyRegister_Get()));
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::PrinterProperty().IsOnlyModifyRegister(), expected);
    }
}

// Up to eight heads one row of columns; more, two blocks of half the heads rounded up, the limit at the
// end of the first block, the register option at the end of the second; every head has its cells.
TEST_F(UPages, OffsetLayoutsTreesAndShot)
{
    const struct
    {
        int heads;
        int columns;
        int lastHeadColumn;
        int lastHeadRow; // of its label
    } cases[] = {{4, 5, 3, 1}, {8, 9, 7, 1}, {9, 6, 3, 3}};
    Heads_Set({0.5f, -0.25f, 1.0f}, {UPages_Base, 480, 520});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.heads);
        EXPECT_UI_TREE_GOLDEN("HeadSetting_U_Item_" + std::to_string(c.heads),
                              [heads = c.heads](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_Item(&pm, heads); });
        // The cells and the shot on a page in the operator's words; the cells do not depend on them.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1280, 600);
        auto* page = Open<HeadSetting_U_Item>(host, c.heads);
        GridLayoutUI* grid = page->Grid_Get();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ColumnCount(), c.columns);
        ASSERT_EQ(page->Rows_Get().size(), static_cast<size_t>(c.heads));
        GridCell cell;
        ASSERT_TRUE(grid->Cell_get(page->Rows_Get().back().label, cell));
        EXPECT_EQ(cell.column, c.lastHeadColumn);
        EXPECT_EQ(cell.row, c.lastHeadRow);
        ASSERT_TRUE(grid->Cell_get(page->Rows_Get().back().edit, cell));
        EXPECT_EQ(cell.row, c.lastHeadRow + 1);
        ASSERT_TRUE(grid->Cell_get(page->BaseVoltageEdit_Get(), cell));
        EXPECT_EQ(cell.column, c.columns - 1);
        EXPECT_EQ(cell.row, 2);
        ASSERT_TRUE(grid->Cell_get(page->OnlyRegister_Get(), cell));
        EXPECT_EQ(cell.column, c.heads > 8 ? c.columns - 1 : 0);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "HeadSetting_U_Item", std::to_string(c.heads) + "_heads");
    }
}

// ---- the waveform selection pages ------------------------------------------------------------------------

// The general page offers waveforms 1-4 on head boards 144 and 145 and 1-8 on the others, its twin 1-8
// on every board; the items show the waveforms' names and carry their numbers; a stored waveform that
// is not offered shows no selection.
TEST_F(UPages, TheWaveformsOfferedAndTheStoredOneSelected)
{
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformExtNameUsb_list_Set({L"Fine", L"Draft"}, false));
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({5, 2}, true));
    const struct
    {
        int board;
        bool twin;
        int items;
        int firstRowSelection; // of waveform 5
    } cases[] = {
        {144, false, 4, -1}, {145, false, 4, -1}, {136, false, 8, 4}, {144, true, 8, 4}, {458, true, 8, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.board) + (c.twin ? " twin" : ""));
        Board_Set(c.board);
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* page = c.twin ? static_cast<DuiLib::CControlUI*>(Open<HeadSetting_U_G5i_WaveControl>(host, 2))
                                          : Open<HeadSetting_U_WaveControl>(host, 2);
        const std::vector<ComboUI_Custom*> combos = UiTestKit::findAll<ComboUI_Custom>(page);
        ASSERT_EQ(combos.size(), 2u);
        ASSERT_EQ(combos[0]->GetCount(), c.items);
        EXPECT_EQ(combos[0]->GetItemText(0).str(), L"Fine");
        EXPECT_EQ(combos[0]->GetItemText(1).str(), L"Draft");
        EXPECT_EQ(combos[0]->GetItemText(2).str(), L"Wave3");
        EXPECT_EQ(combos[0]->GetCurSel(), c.firstRowSelection);
        EXPECT_EQ(combos[1]->GetCurSel(), 1);
    }
}

// A pick stores the row's waveform number and saves the head settings; nothing is asked of the board.
// One row (no divided waves) stores the first entry, which serves every head.
TEST_F(UPages, APickStoresTheRowsWaveformAndSavesTheHeadSettings)
{
    Board_Set(144);
    const struct
    {
        int rows;
        int pickedRow;
        int pickedItem;
        std::vector<int32_t> stored;
    } cases[] = {{1, 0, 2, {3}}, {4, 2, 3, {1, 1, 4}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rows);
        ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({}, true));
        UiTestKit::HostWindow host;
        auto* page = Open<HeadSetting_U_WaveControl>(host, c.rows);
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::pickItem(page->WaveRows_Get().Rows_Get()[static_cast<size_t>(c.pickedRow)].combo, c.pickedItem));
        EXPECT_EQ(WaveformsOnFile(), c.stored);
        EXPECT_TRUE(bus.messages().empty());
    }
}

// The write is asked for in Ready only; status messages from another thread enable the button in Ready
// only, on the UI thread.
TEST_F(UPages, TheWriteButtonFollowsThePrinterStatus)
{
    for (const bool twin : {false, true})
    {
        SCOPED_TRACE(twin ? "twin" : "general");
        m_machine.status(EFallowmere::Ready);
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* page = twin ? static_cast<DuiLib::CControlUI*>(Open<HeadSetting_U_G5i_WaveControl>(host, 2))
                                        : Open<HeadSetting_U_WaveControl>(host, 2);
        auto* button = UiTestKit::find<ButtonUI_Custom>(page, 370);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsEnabled());
        {
            UiTestKit::BusRecorder bus;
            ASSERT_TRUE(UiTestKit::click(button));
            EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 1u);
        }
        {
            // Busy, before the status message: the click asks for nothing.
            m_machine.status(static_cast<EFallowmere>(14));
            UiTestKit::BusRecorder bus;
            ASSERT_TRUE(UiTestKit::click(button));
            EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 0u);
        }
        Status_Post(static_cast<EFallowmere>(14));
        EXPECT_TRUE(button->IsEnabled()) << "the change waits for the UI thread";
        UiTestKit::pump();
        EXPECT_FALSE(button->IsEnabled());
        Status_Post(EFallowmere::Ready);
        UiTestKit::pump();
        EXPECT_TRUE(button->IsEnabled());
    }
}

// The end of a write (54 with 100 or 220) shows the base voltages it stored; a running percentage does
// not. The messages come from the write's thread and change the page on the UI thread only.
TEST_F(UPages, AWritesEndShowsTheStoredBaseVoltagesAgain)
{
    const struct
    {
        int32_t value;
        bool shown;
    } cases[] = {{50, false}, {100, true}, {220, true}};
    for (const bool twin : {false, true})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.value) + (twin ? " twin" : ""));
            Heads_Set({}, {UPages_Base, UPages_Base});
            UiTestKit::HostWindow host;
            DuiLib::CControlUI* page = twin ? static_cast<DuiLib::CControlUI*>(Open<HeadSetting_U_G5i_WaveControl>(host, 2))
                                            : Open<HeadSetting_U_WaveControl>(host, 2);
            const std::vector<EditUI_Custom*> edits = UiTestKit::findAll<EditUI_Custom>(page);
            ASSERT_EQ(edits.size(), 2u);
            EXPECT_EQ(Text(edits[1]), L"19.00");
            EXPECT_FALSE(edits[1]->IsEnabled());
            // What the write thread stores before its last message.
            ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().WaveFormBaseVoltage_Set(1, 525));
            Progress_Post(c.value);
            UiTestKit::pump();
            EXPECT_EQ(Text(edits[1]), c.shown ? L"19.95" : L"19.00");
            EXPECT_EQ(Text(edits[0]), L"19.00");
        }
    }
}

// A refresh handed over for a page that is gone by the time the UI thread gets to it does nothing.
TEST_F(UPages, APageGoneBeforeItsRefreshRunsNothing)
{
    UiTestKit::HostWindow host;
    auto* page = Open<HeadSetting_U_WaveControl>(host, 3);
    const std::weak_ptr<const void> lifetime = page->lifetime_get();
    Progress_Post(100);
    Status_Post(static_cast<EFallowmere>(14));
    host.root()->Remove(page);
    ASSERT_TRUE(lifetime.expired());
    UiTestKit::pump();
    EXPECT_TRUE(host.isOpen());
}

// One row: a two-column form without head label; up to eight rows a column each; more, two blocks
// (the general page); the twin always a column per row.
TEST_F(UPages, WaveformLayoutsTreesAndShots)
{
    Heads_Set({}, {UPages_Base, 480, 520, 505, 500, 510, 490, 470, 530, 515});
    const struct
    {
        int rows;
        bool twin;
        int columns;
        int lastComboColumn;
        int lastComboRow;
    } cases[] = {
        {1, false, 2, 1, 0}, {4, false, 5, 4, 1}, {10, false, 6, 5, 4},
        {1, true, 2, 1, 1},  {4, true, 5, 4, 1},  {10, true, 11, 10, 1},
    };
    for (const auto& c : cases)
    {
        const std::string name = std::string(c.twin ? "HeadSetting_U_G5i_WaveControl" : "HeadSetting_U_WaveControl") + "_" +
                                 std::to_string(c.rows);
        SCOPED_TRACE(name);
        EXPECT_UI_TREE_GOLDEN(name, [c](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            if (c.twin)
                return new HeadSetting_U_G5i_WaveControl(&pm, c.rows);
            return new HeadSetting_U_WaveControl(&pm, c.rows);
        });
        // The cells and the shot on a page in the operator's words; the cells do not depend on them.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1600, 600);
        DuiLib::CControlUI* page;
        GridLayoutUI* grid;
        const HeadSetting_U_WaveRows* rows;
        if (c.twin)
        {
            auto* twin = Open<HeadSetting_U_G5i_WaveControl>(host, c.rows);
            page = twin;
            grid = twin->Grid_Get();
            rows = &twin->WaveRows_Get();
        }
        else
        {
            auto* general = Open<HeadSetting_U_WaveControl>(host, c.rows);
            page = general;
            grid = general->Grid_Get();
            rows = &general->WaveRows_Get();
        }
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ColumnCount(), c.columns);
        GridCell cell;
        ASSERT_TRUE(grid->Cell_get(rows->Rows_Get().back().combo, cell));
        EXPECT_EQ(cell.column, c.lastComboColumn);
        EXPECT_EQ(cell.row, c.lastComboRow);
        ASSERT_TRUE(grid->Cell_get(rows->Write_Get(), cell));
        EXPECT_EQ(cell.column, 0);
        const bool headLabel = UiTestKit::find<DuiLib::CLabelUI>(page, L"   H1   ") != nullptr &&
                               UiTestKit::find<DuiLib::CLabelUI>(page, L"   H1   ")->IsVisible();
        EXPECT_EQ(headLabel, c.rows > 1);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
    }
}
