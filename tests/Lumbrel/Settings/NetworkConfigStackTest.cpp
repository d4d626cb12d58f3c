// The network page on the emulated printer's packet boards: each channel shows its board's selector,
// a change writes only its channel's board and stores only its configured selector, and a board that
// cannot be read shows None and is written only by a change on its own channel.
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
constexpr uint8_t NetworkConfigStack_MainBoard = 1;

// Three MAC channels; the boards hold selectors 1 to 3, the settings say Mac_1 to Mac_3.
class NetworkBoards : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        // The stack's start configures Mac_1 to Mac_3; the boards take the same selectors and the
        // settings file keeps them, with every address on offer.
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 3));
        for (int channel = 0; channel < 3; ++channel)
            ASSERT_TRUE(DCC_Helper::BoardMac_Set(channel, static_cast<EMacAddress>(channel + 1)));
        CSerialize_NetworkCommon& network = GC_Helper::NetworkCommon();
        ASSERT_TRUE(network.MacChannel_list_Set(std::vector<SMacChannel>(network.MacChannel_list()), true));
        ASSERT_TRUE(network.MacAddress_list_Set({EMacAddress::None, EMacAddress::Mac_1, EMacAddress::Mac_2,
                                                 EMacAddress::Mac_3, static_cast<EMacAddress>(9)},
                                                true));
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

TEST_F(NetworkBoards, AChangeWritesOnlyItsChannelsBoardAndStoresOnlyItsConfiguredSelector)
{
    NetworkConfig_Control* page = open();
    ASSERT_EQ(page->macChannels().size(), 3u);
    for (int channel = 0; channel < 3; ++channel)
    {
        EXPECT_EQ(page->mac_current_get(channel), static_cast<EMacAddress>(channel + 1));
        EXPECT_EQ(page->mac_config_get(channel), static_cast<EMacAddress>(channel + 1));
    }
    // Channel 2's board changed meanwhile: a change on channel 1 leaves it as it is now.
    ASSERT_TRUE(DCC_Helper::BoardMac_Set(2, static_cast<EMacAddress>(9)));
    QTest::keyClick(page->macChannels()[1].m_current_ComboBox, Qt::Key_Down);
    EXPECT_EQ(board(0), EMacAddress::Mac_1);
    EXPECT_EQ(board(1), EMacAddress::Mac_3);
    EXPECT_EQ(board(2), static_cast<EMacAddress>(9));

    // Channel 2's configured selector changed in the store meanwhile: a change on channel 0 keeps it.
    std::vector<SMacChannel> channels = GC_Helper::NetworkCommon().MacChannel_list();
    channels[2].MacAddress = EMacAddress::None;
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(channels, true));
    QTest::keyClick(page->macChannels()[0].m_config_ComboBox, Qt::Key_Up);
    UiTestKit::UiMachine::reloadSettings();
    std::vector<EMacAddress> stored;
    for (const SMacChannel& channel : GC_Helper::NetworkCommon().MacChannel_list())
        stored.push_back(channel.MacAddress);
    EXPECT_EQ(stored, (std::vector<EMacAddress>{EMacAddress::None, EMacAddress::Mac_2, EMacAddress::None}));
    LumbrelTest::Shot(page, "NetworkConfig_Control", "boards");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_NetworkConfig_Control_boards", [&] { return open(); });
}

// The board that did not answer at opening shows None; a change on another channel never writes that
// None into it, nor its configured selector into the store; a change on its own channel still writes it.
TEST_F(NetworkBoards, ABoardThatCannotBeReadShowsNoneAndIsWrittenOnlyByItsOwnChannel)
{
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 1, .Count = 1};
    fault.Register = RegMain_EEprom_BoardMac;
    CEmuPrinter::Instance().Fault_Inject(fault);
    NetworkConfig_Control* page = open();
    EXPECT_EQ(page->mac_current_get(0), EMacAddress::Mac_1);
    EXPECT_EQ(page->mac_current_get(1), EMacAddress::None);
    EXPECT_EQ(page->mac_config_get(1), EMacAddress::Mac_2);
    const auto held = [](int channel) {
        return CEmuPrinter::Instance().PacketReg_Get(channel, NetworkConfigStack_MainBoard, 0, RegMain_EEprom_BoardMac);
    };
    const uint32_t heldBy1 = held(1);
    ASSERT_EQ(heldBy1, 2u);

    QTest::keyClick(page->macChannels()[0].m_current_ComboBox, Qt::Key_Down);
    EXPECT_EQ(held(0), 2u);
    EXPECT_EQ(held(1), heldBy1);
    QTest::keyClick(page->macChannels()[0].m_config_ComboBox, Qt::Key_Down);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list().at(0).MacAddress, EMacAddress::Mac_2);
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list().at(1).MacAddress, EMacAddress::Mac_2);

    QTest::keyClick(page->macChannels()[1].m_current_ComboBox, Qt::Key_Down);
    EXPECT_EQ(page->mac_current_get(1), EMacAddress::Mac_1);
    EXPECT_EQ(held(1), 1u);
}
