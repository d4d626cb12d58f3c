// The configuration pages on the emulated printer: the head-board type the first head board reports,
// and per MAC channel the configured address and the board's selector, where a change writes only the
// board of the channel the operator changed.
#include <gtest/gtest.h>

#include "CEmuPrinter.h"
#include "CSerialize_NetworkCommon.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "EMacAddress.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GroupBoxUI_Custom.h"
#include "NetworkConfig_Control.h"
#include "PrinterConfigFolders.h"
#include "PrinterConfig_Control.h"
#include "DravikFixture.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// The packet-link boards of the emulated printer, on the device stack alone. Three MAC channels, each board holding selector 1, 2 and 3; configured
// addresses Mac_1 to Mac_3.
class PacketBoardPages : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 3));
        std::vector<SMacChannel> channels = GC_Helper::NetworkCommon().MacChannel_list();
        ASSERT_EQ(channels.size(), 3u);
        for (int channel = 0; channel < 3; ++channel)
        {
            channels[static_cast<size_t>(channel)].MacAddress = static_cast<EMacAddress>(channel + 1);
            ASSERT_TRUE(DCC_Helper::BoardMac_Set(channel, static_cast<EMacAddress>(channel + 1)));
        }
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(channels, true));
        std::vector<EMacAddress> addresses{EMacAddress::None};
        for (int i = 1; i <= 9; ++i)
            addresses.push_back(static_cast<EMacAddress>(i));
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacAddress_list_Set(addresses, true));
    }
    void TearDown() override
    {
        m_host.reset();
        draviktest::DravikStackTest::TearDown();
    }
    NetworkConfig_Control* open()
    {
        m_host = std::make_unique<UiTestKit::HostWindow>();
        auto* page = new NetworkConfig_Control(m_host->pmp());
        EXPECT_TRUE(page->Initialize());
        m_host->add(page);
        m_host->show();
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        return page;
    }
    static EMacAddress Board(int channel)
    {
        EMacAddress address = EMacAddress::None;
        EXPECT_TRUE(DCC_Helper::BoardMac_Get(channel, address)) << channel;
        return address;
    }
    static std::vector<EMacAddress> Stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        std::vector<EMacAddress> stored;
        for (const SMacChannel& channel : GC_Helper::NetworkCommon().MacChannel_list())
            stored.push_back(channel.MacAddress);
        return stored;
    }
    // Every later access of the register on the channel goes unanswered.
    static void Refuse(EEmuPacketFaultKind kind, int channel, uint32_t count = 100)
    {
        SEmuPacketFault fault{.Kind = kind, .Channel = channel, .Count = count};
        fault.Register = RegMain_EEprom_BoardMac;
        CEmuPrinter::Instance().Fault_Inject(fault);
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    std::vector<ComboUI_Custom*> m_combos;
};
} // namespace

// The printer page's edit: the type and head count the first head board reports.
TEST_F(PacketBoardPages, ThePrinterPageShowsTheFirstHeadBoardsTypeAndHeadCount)
{
    PrinterConfigFolders_Seed();
    CEmuPrinter::Instance().PacketReg_Set(0, 3, 0, RegHead_BoardType, 209u);
    CEmuPrinter::Instance().PacketReg_Set(0, 3, 0, RegHead_Version, 0x23070104u);
    m_host = std::make_unique<UiTestKit::HostWindow>();
    auto* page = new PrinterConfig_Control(m_host->pmp());
    ASSERT_TRUE(page->Initialize());
    m_host->add(page);
    m_host->show();
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0]->GetText().str(), L"HB_209(4H)");
}

TEST_F(PacketBoardPages, BuiltWithAGroupPerChannelShowingTheSettingsAndTheBoards)
{
    NetworkConfig_Control* page = open();
    const auto groups = UiTestKit::findAll<GroupBoxUI_Custom>(page);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2]->GetText().str().substr(groups[2]->GetText().str().size() - 2), L"_3");
    ASSERT_EQ(m_combos.size(), 6u);
    for (int channel = 0; channel < 3; ++channel)
    {
        const std::wstring name = L"Mac_" + std::to_wstring(channel + 1);
        EXPECT_EQ(m_combos[2 * channel]->GetText().str(), name);
        EXPECT_EQ(m_combos[2 * channel + 1]->GetText().str(), name);
    }
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2, EMacAddress::Mac_3}));
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "NetworkConfig_Control");
    EXPECT_UI_TREE_GOLDEN("NetworkConfig_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* built = new NetworkConfig_Control(&pm);
        built->Initialize();
        return built;
    });
}

TEST_F(PacketBoardPages, AChangeWritesOnlyItsChannelsBoardAndReadsEverythingBack)
{
    open();
    ASSERT_EQ(m_combos.size(), 6u);
    // Writes to the other two boards would go unanswered and fail the store.
    Refuse(EEmuPacketFaultKind::RegWriteUnanswered, 0);
    Refuse(EEmuPacketFaultKind::RegWriteUnanswered, 2);
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[3], L"Mac_5"));
    EXPECT_EQ(Board(1), EMacAddress::Mac_5);
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2, EMacAddress::Mac_3}));
    EXPECT_EQ(m_combos[3]->GetText().str(), L"Mac_5") << "read back";
    EXPECT_EQ(m_combos[5]->GetText().str(), L"Mac_3");
}

TEST_F(PacketBoardPages, ABoardWhoseSelectorWasNotReadIsNeverWritten)
{
    Refuse(EEmuPacketFaultKind::RegReadUnanswered, 1, 1);
    open();
    ASSERT_EQ(m_combos.size(), 6u);
    EXPECT_EQ(m_combos[3]->GetText().str(), L"None");
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[4], L"Mac_7"));
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2, EMacAddress::Mac_7}));
    EXPECT_EQ(Board(1), EMacAddress::Mac_2) << "channel 2's board keeps its selector";
    EXPECT_EQ(m_combos[3]->GetText().str(), L"Mac_2") << "read back now that it answers";
}

TEST_F(PacketBoardPages, ARefusedWriteStoresNothingAndKeepsTheSelection)
{
    open();
    ASSERT_EQ(m_combos.size(), 6u);
    Refuse(EEmuPacketFaultKind::RegWriteUnanswered, 1);
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[3], L"Mac_6"));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(Stored(), (std::vector<EMacAddress>{EMacAddress::Mac_1, EMacAddress::Mac_2, EMacAddress::Mac_3}));
    EXPECT_EQ(m_combos[3]->GetText().str(), L"Mac_6") << "no read-back";
}

TEST_F(PacketBoardPages, ValuesNoItemCarriesAndForeignSendersChangeNothing)
{
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacAddress_list_Set({EMacAddress::None, EMacAddress::Mac_1, EMacAddress::Mac_2}, false));
    NetworkConfig_Control* page = open();
    ASSERT_EQ(m_combos.size(), 6u);
    EXPECT_EQ(m_combos[4]->GetCurSel(), -1) << "Mac_3 is no item";
    // A notification of another control writes nothing.
    Refuse(EEmuPacketFaultKind::RegWriteUnanswered, -1);
    const CErrorLogMark errors;
    page->On_UIData_Changed(page);
    EXPECT_FALSE(errors.Has("failure"));
}

TEST_F(PacketBoardPages, NoChannelShowsOnlyTheTitle)
{
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({}, false));
    EXPECT_UI_TREE_GOLDEN("NetworkConfig_Control_empty", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new NetworkConfig_Control(&pm);
        page->Initialize();
        return page;
    });
}
