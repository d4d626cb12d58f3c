#pragma once
// Network settings of the packet link: one entry per data channel, in channel order. File
// "NetworkCommon.xml"; the channel list is optional (absent: the list stays), each "Channel" needs its
// board address ("Mac", 0 to 9) and its text is the interface.
#include <string>
#include <vector>

#include "EMacAddress.h"
#include "GCSerialize_Base.h"

// One data channel: the board it reaches and the PC's interface that carries it (8-bit text, the
// interface name as the system knows it).
struct SMacChannel
{
    EMacAddress MacAddress = EMacAddress::Mac_1;
    std::string Interface;
    bool operator==(const SMacChannel&) const = default;
};

class CSerialize_NetworkCommon : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "NetworkCommon",
        "NetworkCommon/MacChannels",
        "NetworkCommon/MacChannels/Channel",
        "NetworkCommon/MacAddresses/**",
    };

    CSerialize_NetworkCommon();

    // Entry k is data channel (device index) k.
    const std::vector<SMacChannel>& MacChannel_list() const { return m_macChannels; }
    bool MacChannel_list_Set(const std::vector<SMacChannel>& value, bool save)
    {
        return Record_Set(m_macChannels, value, save);
    }

    // The board selectors the network page offers, in its order; 1 to 9 by default. A value outside 0
    // to 9 in the file fails the read.
    const std::vector<EMacAddress>& MacAddress_list() const { return m_macAddresses; }
    bool MacAddress_list_Set(const std::vector<EMacAddress>& value, bool save)
    {
        return Record_Set(m_macAddresses, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"NetworkCommon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SMacChannel> m_macChannels;
    std::vector<EMacAddress> m_macAddresses;
};
