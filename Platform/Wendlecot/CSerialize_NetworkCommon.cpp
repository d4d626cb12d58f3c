/*
 * Holds the data channels and the selectable board addresses of the packet link and converts both
 * to and from XML. The constructor sets the defaults, which stand for any list the file leaves
 * out. On reading, each list is built in a local vector and replaces its member only once its
 * entries have passed the 0 to 9 check.
 */
#include "CSerialize_NetworkCommon.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_NetworkCommon& GC_Helper::NetworkCommon()
{
    return GC_Settings_Instance<CSerialize_NetworkCommon>();
}

// One channel to the first board on the first interface.
CSerialize_NetworkCommon::CSerialize_NetworkCommon()
    : m_macChannels{{EMacAddress::Mac_1, "eth0"}},
      m_macAddresses{EMacAddress::Mac_1, EMacAddress::Mac_2, EMacAddress::Mac_3, EMacAddress::Mac_4, EMacAddress::Mac_5,
                     EMacAddress::Mac_6, EMacAddress::Mac_7, EMacAddress::Mac_8, EMacAddress::Mac_9}
{
}

bool CSerialize_NetworkCommon::Root_Write(pt::ptree& root) const
{
    // Added even when the list is empty: a present but empty element reads back as an empty list,
    // while a missing one would keep the old list.
    pt::ptree& node = root.add("NetworkCommon.MacChannels", "");
    for (const auto& channel : m_macChannels)
    {
        pt::ptree& item = node.add("Channel", channel.Interface);
        // The interface is the element's text and the board address its attribute, so Root_Read
        // needs both parts of the same node.
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Mac", static_cast<int32_t>(channel.MacAddress));
    }
    pt::ptree& addresses = root.add("NetworkCommon.MacAddresses", "");
    for (const EMacAddress address : m_macAddresses)
        addresses.add("Mac", static_cast<int32_t>(address));
    return true;
}

bool CSerialize_NetworkCommon::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (const auto addresses = root.get_child_optional("NetworkCommon.MacAddresses"))
    {
        std::vector<EMacAddress> list;
        for (const auto& [name, item] : *addresses)
        {
            if (name != "Mac")
                continue;
            const int32_t mac = BoostXmlValue::Of<int32_t>(item, "MacAddresses.Mac");
            if (mac < 0 || mac > static_cast<int32_t>(EMacAddress::Mac_9))
            {
                KLOG(Error) << "failure: board selector " << mac << " is not one of 0 to 9";
                return false;
            }
            list.push_back(static_cast<EMacAddress>(mac));
        }
        m_macAddresses = list;
    }
    const auto node = root.get_child_optional("NetworkCommon.MacChannels");
    if (!node)
        return true;
    // File order decides the channel index, so the entries must not be sorted or have duplicates
    // merged.
    std::vector<SMacChannel> channels;
    for (const auto& [name, item] : *node)
    {
        if (name != "Channel")
            continue;
        const auto mac = item.get_optional<int32_t>(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Mac");
        if (!mac || *mac < 0 || *mac > static_cast<int32_t>(EMacAddress::Mac_9))
        {
            // The size so far is the zero-based index of the bad entry: after two accepted
            // channels the message names channel 2.
            KLOG(Error) << "failure: channel " << channels.size() << " has no board address from 0 to 9";
            return false;
        }
        channels.push_back({static_cast<EMacAddress>(*mac), item.get_value<std::string>()});
    }
    m_macChannels = channels;
    return true;
}
