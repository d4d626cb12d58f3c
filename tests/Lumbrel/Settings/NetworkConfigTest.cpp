// The network page without a board: one group per MAC channel with the configured selector and the
// board's (None, since no board answers), a stored value outside the list, an unknown channel, a
// change the boards cannot take, and no channels at all.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QTest>

#include <memory>
#include <vector>

#include "CSerialize_NetworkCommon.h"
#include "EMacAddress.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "NetworkConfig_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class NetworkPage : public ::testing::Test
{
protected:
    static void seed(const std::vector<EMacAddress>& configured)
    {
        std::vector<SMacChannel> channels(configured.size());
        for (size_t i = 0; i < configured.size(); ++i)
            channels[i].MacAddress = configured[i];
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(channels, true));
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacAddress_list_Set(
            {EMacAddress::None, EMacAddress::Mac_1, EMacAddress::Mac_2}, true));
    }
    NetworkConfig_Control* open()
    {
        m_page = std::make_unique<NetworkConfig_Control>();
        m_page->show();
        return m_page.get();
    }
    void TearDown() override { m_page.reset(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<NetworkConfig_Control> m_page;
};
} // namespace

TEST_F(NetworkPage, OneGroupPerChannelWithTheStoredSelectorAndNoneForTheBoardThatDoesNotAnswer)
{
    seed({EMacAddress::Mac_2, static_cast<EMacAddress>(7)});
    NetworkConfig_Control* page = open();
    ASSERT_EQ(page->macChannels().size(), 2u);
    EXPECT_EQ(page->findChildren<QGroupBox*>().size(), 2);
    EXPECT_TRUE(page->macChannels()[1].m_groupBox->title().endsWith(QStringLiteral("_2")));
    EXPECT_EQ(page->mac_config_get(0), EMacAddress::Mac_2);
    EXPECT_EQ(page->mac_current_get(0), EMacAddress::None);
    EXPECT_EQ(page->macChannels()[1].m_config_ComboBox->currentIndex(), 0) << "a stored value outside the list";
    EXPECT_EQ(page->macChannels()[0].m_config_ComboBox->itemText(2), QStringLiteral("Mac_2"));

    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(page->mac_config_set(5, EMacAddress::Mac_1));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->mac_config_get(5), EMacAddress::None);
    EXPECT_TRUE(page->mac_current_set(1, static_cast<EMacAddress>(9))) << "the channel exists";
    EXPECT_EQ(page->mac_current_get(1), EMacAddress::None) << "no item of that value: the selection stays";
}

TEST_F(NetworkPage, AChangeTheBoardsCannotTakeIsLoggedAndStoresNoConfiguredSelector)
{
    seed({EMacAddress::Mac_1});
    NetworkConfig_Control* page = open();
    const settingstest::CErrorLogMark errors;
    QTest::keyClick(page->macChannels()[0].m_config_ComboBox, Qt::Key_Down);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->mac_config_get(0), EMacAddress::Mac_2) << "the operator's choice stays shown";
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list().at(0).MacAddress, EMacAddress::Mac_1);
}

TEST_F(NetworkPage, WithoutChannelsThePageShowsNoGroup)
{
    seed({});
    NetworkConfig_Control* page = open();
    EXPECT_TRUE(page->macChannels().empty());
    EXPECT_TRUE(page->findChildren<QGroupBox*>().isEmpty());
    EXPECT_FALSE(page->windowTitle().isEmpty());
}

TEST_F(NetworkPage, Shot)
{
    seed({EMacAddress::Mac_1, EMacAddress::Mac_2});
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_NetworkConfig_Control_two_channels", [&] { return open(); });
    LumbrelTest::Shot(open(), "NetworkConfig_Control", "two_channels");
}
