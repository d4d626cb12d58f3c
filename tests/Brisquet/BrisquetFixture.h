#pragma once
// The packet link on the emulated printer of this process (in-process backend), on a fast clock, with
// the data channels configured in the settings store. Tests read what reached the boards from the
// emulator's records; every test ends with no protocol error recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "GC_Helper.h"
#include "LogAfter.h"

namespace brisquettest
{
using Bytes = std::vector<uint8_t>;

inline CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

// Writes a marker line into a channel's log; Log_After returns that channel's text behind it.
inline std::string Log_Mark()
{
    static int serial = 0;
    const std::string marker = "brisquet-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    KLOG(Info) << marker;
    return marker;
}

using testlog::Log_After;

inline int Count_Of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Commands of one code from the emulator's record, in order of receipt.
inline std::vector<SEmuPacketCommand> Commands_Of(uint32_t code)
{
    std::vector<SEmuPacketCommand> out;
    for (const auto& c : Emu().PacketCommands_Get())
        if (c.Code == code)
            out.push_back(c);
    return out;
}

inline std::vector<SEmuPacketRegAccess> RegAccess_Of(uint8_t boardType, uint32_t reg)
{
    std::vector<SEmuPacketRegAccess> out;
    for (const auto& a : Emu().PacketRegAccess_Get())
        if (a.BoardType == boardType && a.Register == reg)
            out.push_back(a);
    return out;
}

class PacketLinkTest : public ::testing::Test
{
protected:
    // 2000 ms of reply time-out are 400 ms of real time. At 100 ms (a factor of 20) replies missed it
    // now and then in the sanitizer build on a loaded machine.
    static constexpr double ClockFactor = 5.0;

    void Link_Open(uint8_t channels, uint8_t headBoards = 1)
    {
        CTiberonClock::SpeedFactor_Set(ClockFactor);
        std::vector<SMacChannel> list;
        for (uint8_t c = 0; c < channels; ++c)
            list.push_back({static_cast<EMacAddress>(c + 1), "emu" + std::to_string(c)});
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(list, false));
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = channels;
        personality.PacketHeadBoards = headBoards;
        Emu().Reset(personality);
        if (!DDL_Helper::IsInitialized())
        {
            ASSERT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
            ASSERT_TRUE(DDL_Helper::Initialize());
        }
        ASSERT_EQ(DDL_Helper::Backend_Kind(), EStrathenBackendKind::Emulator);
        Emu().PacketRecords_Clear();
    }

    void SetUp() override { Link_Open(1); }
    void TearDown() override
    {
        const std::vector<std::string> errors = Emu().ProtocolErrors_Get();
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        CTiberonClock::SpeedFactor_Set(1.0);
    }
};

class TwoChannelTest : public PacketLinkTest
{
protected:
    void SetUp() override { Link_Open(2); }
};

class ThreeChannelTest : public PacketLinkTest
{
protected:
    void SetUp() override { Link_Open(3); }
};
} // namespace brisquettest
