#include "Info_NetworkConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_NetworkCommon.h"
#include "DCC_Helper.h"
#include "EMacAddress.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

bool Info_NetworkConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.channels.clear();
        const std::vector<SMacChannel>& channels = GC_Helper::NetworkCommon().MacChannel_list();
        for (size_t i = 0; i < channels.size(); ++i)
        {
            EMacAddress current = EMacAddress::None;
            if (!DCC_Helper::BoardMac_Get(static_cast<int>(i), current))
                current = EMacAddress::None;
            data.channels.push_back({static_cast<int32_t>(i), static_cast<int32_t>(channels[i].MacAddress),
                                     static_cast<int32_t>(current)});
        }
        return true;
    });
}

bool Info_NetworkConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_NetworkCommon& network = GC_Helper::NetworkCommon();
        std::vector<SMacChannel> channels = network.MacChannel_list();
        for (const SChannelData& channel : data.channels)
        {
            if (channel.channelIndex < 0 || static_cast<size_t>(channel.channelIndex) >= channels.size())
                return Failure("no channel " + std::to_string(channel.channelIndex));
            channels[static_cast<size_t>(channel.channelIndex)].MacAddress =
                static_cast<EMacAddress>(channel.macAddressConfig);
            // A selector the board refused is not in effect: the settings must not say it is.
            if (!DCC_Helper::BoardMac_Set(channel.channelIndex, static_cast<EMacAddress>(channel.macAddressCurrent)))
                return Failure("selector of channel " + std::to_string(channel.channelIndex) + " on the board");
        }
        if (!network.MacChannel_list_Set(channels, true))
            return Failure("network settings");
        return true;
    });
}

bool Info_NetworkConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({286, 74});
        const CSerialize_NetworkCommon& network = GC_Helper::NetworkCommon();
        Info_OptionList selectors;
        for (const EMacAddress address : network.MacAddress_list())
            selectors.emplace_back(static_cast<int32_t>(address), Enum_2_String::from_EMacAddress(address));
        const size_t count = network.MacChannel_list().size();
        for (size_t i = 0; i < count; ++i)
        {
            SChannelDisplay channel;
            channel.channelName = texts.StringResource(286) + L"_" + Number_2_WString(static_cast<int32_t>(i) + 1, 1);
            channel.channelIndex = static_cast<int32_t>(i);
            channel.configLabel = texts.StringResource(74);
            channel.configList = selectors;
            channel.currentLabel = texts.StringResource(88);
            channel.currentList = selectors;
            data.channels.push_back(channel);
        }
        return true;
    });
}
