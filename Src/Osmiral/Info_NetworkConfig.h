#pragma once
// The network page (factory settings): per MAC channel of the network settings the board selector
// stored for it and the one the board uses now, read from and written to the board.
#include <cstdint>
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_NetworkConfig : public Info_Base
{
public:
    struct SChannelData
    {
        int32_t channelIndex = 0;
        int32_t macAddressConfig = 0;  // EMacAddress
        int32_t macAddressCurrent = 0; // EMacAddress
        bool operator==(const SChannelData&) const = default;
    };

    struct SCommonData
    {
        std::vector<SChannelData> channels;
    };

    struct SChannelDisplay
    {
        std::wstring channelName;
        int32_t channelIndex = 0;
        std::wstring configLabel;
        Info_OptionList configList;
        std::wstring currentLabel;
        Info_OptionList currentList;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::vector<SChannelDisplay> channels;
    };

    // One record per channel; a board that does not answer gives the current selector 0 (None).
    static bool CommonData_get(SCommonData& data);
    // Channel by channel, the current selector to the board (a refused write fails, the writes before it
    // kept), then the configured selectors stored (save). An index outside the channels stores nothing.
    static bool CommonData_set(const SCommonData& data);
    // One record per channel appended.
    static bool DisplayData_get(SDisplayData& data);
};
