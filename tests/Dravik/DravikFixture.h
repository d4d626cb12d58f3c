#pragma once
// The device stack started through DCC_Helper over the emulated printer of this process, for a chosen
// communication type, on a sped-up clock. Tests read what reached the boards from the emulator's
// records; every test ends with the stack released and no protocol error recorded.
//
// Reuse: derive from DravikStackTest and call Stack_Start(type[, channels, headBoards]) in SetUp (or in
// the test), or use PacketStackTest, which starts the packet family with one channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AutoPacket_Parser.h"
#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "Dravik_Global.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "LogAfter.h"

namespace draviktest
{
inline CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

// Writes a marker line into the Error and Info logs; Log_After returns a channel's text behind it.
inline std::string Log_Mark()
{
    static int serial = 0;
    const std::string marker = "dravik-mark-" + std::to_string(++serial) + ";";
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

// Sets a word of the automatic report and waits until the parser holds it.
inline void Report_Set(EEmuReportWord word, uint32_t value)
{
    Emu().Report_Word_Set(word, value);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (AutoPacket_Parser::Instance().Word_Get(static_cast<AutoPacket_Parser::EWord>(word)) != value)
    {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "report word " << int(word) << " never arrived";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class DravikStackTest : public ::testing::Test
{
protected:
    // 2000 ms of reply time-out are 200 ms of real time.
    static constexpr double ClockFactor = 10.0;

    // Sets the communication type and the data channels, resets the emulated printer for that family
    // and starts the stack; the result is DCC_Helper::Initialize's.
    bool Stack_Start(ECommunicationType type, uint8_t channels = 1, uint8_t headBoards = 1)
    {
        CTiberonClock::SpeedFactor_Set(ClockFactor);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = type;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        Channels_Set(channels);
        SEmuPersonality personality;
        personality.Controller = EEmuController::PacketLink;
        personality.PacketChannels = channels;
        personality.PacketHeadBoards = headBoards;
        Emu().Reset(personality);
        if (!DDL_Helper::IsInitialized())
        {
            EXPECT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
        }
        m_started = DCC_Helper::Initialize();
        if (m_started)
            Link_WarmUp(channels);
        Emu().PacketRecords_Clear();
        return m_started;
    }

    // The link's threads have just started: on a loaded machine the first exchange may miss its reply
    // time, so each channel answers one read before the test begins.
    static void Link_WarmUp(uint8_t channels)
    {
        for (uint8_t c = 0; c < channels; ++c)
        {
            unsigned value = 0;
            bool answered = false;
            for (int attempt = 0; attempt < 50 && !answered; ++attempt)
                answered = DDL_Helper::Reg_Read(c, EBoardType(1), 0, RegMain_Version, value);
            EXPECT_TRUE(answered) << "channel " << int(c) << " never answered";
        }
    }

    // The network settings' list of data channels (0: empty).
    static void Channels_Set(uint8_t channels)
    {
        std::vector<SMacChannel> list;
        for (uint8_t c = 0; c < channels; ++c)
            list.push_back({static_cast<EMacAddress>(c + 1), "emu" + std::to_string(c)});
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(list, false));
    }

    void Stack_Stop()
    {
        if (m_started)
        {
            EXPECT_TRUE(DCC_Helper::UnInitialize());
        }
        m_started = false;
    }

    void TearDown() override
    {
        Dravik_Global::Layers_Reset();
        Stack_Stop();
        const std::vector<std::string> errors = Emu().ProtocolErrors_Get();
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1.0);
    }

    bool m_started = false;
};

class PacketStackTest : public DravikStackTest
{
protected:
    void SetUp() override { ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork)); }
};
} // namespace draviktest
