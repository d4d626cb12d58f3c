// The network page on the emulated printer's packet boards: each channel shows its board's selector,
// a change writes every channel's current selector to its board and stores the configured ones, and a
// board that cannot be read shows None.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include <memory>
#include <vector>

#include "CEmuPrinter.h"
#include "CSerialize_NetworkCommon.h"
#include "DCC_Helper.h"
#include "DravikFixture.h"
#include "EMacAddress.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "NetworkConfig_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Three MAC channels; the boards hold selectors 1 to 3, the settings say Mac_1 to Mac_3.
class NetworkBoards : public draviktest::DravikStackTest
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
        m_page.reset();
        draviktest::DravikStackTest::TearDown();
    }
    NetworkConfig_Control* open()
    {
        m_page = std::make_unique<NetworkConfig_Control>();
        m_page->show();
        return m_page.get();
    }
    static EMacAddress board(int channel)
    {
        EMacAddress address = EMacAddress::None;
        EXPECT_TRUE(DCC_Helper::BoardMac_Get(channel, address)) << channel;
        return address;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<NetworkConfig_Control> m_page;
};
} // namespace

TEST_F(NetworkBoards, AChangeWritesEveryBoardsSelectorAndStoresTheConfiguredOnes)
{
    NetworkConfig_Control* page = open();
    ASSERT_EQ(page->macChannels().size(), 3u);
    for (int channel = 0; channel < 3; ++channel)
    {
        EXPECT_EQ(page->mac_current_get(channel), static_cast<EMacAddress>(channel + 1));
        EXPECT_EQ(page->mac_config_get(channel), static_cast<EMacAddress>(channel + 1));
    }
    // Channel 2's board changed meanwhile: the page writes back what it shows for every channel.
    ASSERT_TRUE(DCC_Helper::BoardMac_Set(2, EMacAddress::Mac_9));
    QTest::keyClick(page->macChannels()[1].m_current_ComboBox, Qt::Key_Down);
    EXPECT_EQ(board(0), EMacAddress::Mac_1);
    EXPECT_EQ(board(1), EMacAddress::Mac_3);
    EXPECT_EQ(board(2), EMacAddress::Mac_3);

    QTest::keyClick(page->macChannels()[0].m_config_ComboBox, Qt::Key_Up);
    UiTestKit::UiMachine::reloadSettings();
    std::vector<EMacAddress> stored;
    for (const SMacChannel& channel : GC_Helper::NetworkCommon().MacChannel_list())
        stored.push_back(channel.MacAddress);
    EXPECT_EQ(stored, (std::vector<EMacAddress>{EMacAddress::None, EMacAddress::Mac_2, EMacAddress::Mac_3}));
    LumbrelTest::Shot(page, "NetworkConfig_Control", "boards");
}

TEST_F(NetworkBoards, ABoardThatCannotBeReadShowsNone)
{
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 1, .Count = 100};
    fault.Register = RegMain_EEprom_BoardMac;
    CEmuPrinter::Instance().Fault_Inject(fault);
    NetworkConfig_Control* page = open();
    EXPECT_EQ(page->mac_current_get(0), EMacAddress::Mac_1);
    EXPECT_EQ(page->mac_current_get(1), EMacAddress::None);
    EXPECT_EQ(page->mac_config_get(1), EMacAddress::Mac_2);
}
