#pragma once
// The emulated main board's register writes into the settings image (its length register and the
// 0x2000 registers behind it), in the order the pages wrote them.
#include <vector>

#include "DravikFixture.h"
#include "SettingsImage_Reader.h"

inline std::vector<SEmuPacketRegAccess> SettingsImage_Writes()
{
    std::vector<SEmuPacketRegAccess> writes;
    for (const auto& access : draviktest::Emu().PacketRegAccess_Get())
        if (access.Write && access.Register >= SettingsImage_Reader::Register_Length &&
            access.Register < SettingsImage_Reader::Register_Length + 0x2000)
            writes.push_back(access);
    return writes;
}
