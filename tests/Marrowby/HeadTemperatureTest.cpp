// The head temperature targets and offsets of the machine start-up, sent to the emulated head
// controllers behind the USB3 main board: the encoding per board family, the frames and codes of each
// case in both protocols, a refused frame, and the serial mutex held for the whole exchange.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "CEmuSerialDevices.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "DravikUsbFixture.h"
#include "MachineInitialize_Temperature.h"

namespace
{
using draviktest::Emu;
// (new protocol, frame code) of each frame sent.
using HeadTemperatureTest_Frames = std::vector<std::pair<bool, int>>;
using HeadTemperatureTest_Bytes = std::array<uint8_t, 8>;

class HeadTemperatureTest : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override { ASSERT_TRUE(Usb_Start()); }

    void Heads_Add()
    {
        m_heads = std::make_shared<CEmuHeadControllerPeer>();
        Emu().SerialPeer_Add(m_heads);
    }

    static void Machine_Set(int boardType, bool newProtocol, std::vector<float> targets, std::vector<float> offsets)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(boardType);
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        HeadSetting_Waveform::SVoltTemp voltTemp;
        voltTemp.Temperature_target_list = std::move(targets);
        voltTemp.Temperature_offset_list = std::move(offsets);
        voltTemp.McuNewCommProtocol = newProtocol;
        ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, false));
    }

    // Every head-controller frame on the wire, answered or not.
    static HeadTemperatureTest_Frames WireFrames_Get()
    {
        HeadTemperatureTest_Frames frames;
        for (const auto& record : Emu().Wire_Get())
        {
            if (record.Kind != EEmuWireKind::Control || record.Setup.Request != 0xEC ||
                (record.Setup.RequestType & 0x80) != 0 || record.Data.size() < 6)
                continue;
            if (record.Data[0] == 0x4E)
                frames.emplace_back(true, record.Data[5]);
            else if (record.Data[0] == 0x51 && record.Data[3] == 'G')
                frames.emplace_back(false, record.Data[4]);
        }
        return frames;
    }

    HeadTemperatureTest_Bytes Kept(int code, bool mode1) const
    {
        return m_heads->RicohTargets_Get(static_cast<uint8_t>(code), mode1).value_or(HeadTemperatureTest_Bytes{});
    }

    std::shared_ptr<CEmuHeadControllerPeer> m_heads;
};

// The low byte of the resistance of a temperature and the flag of bits 8-15.
std::pair<uint8_t, uint8_t> HeadTemperatureTest_Resistance(short degrees)
{
    const short r = DLM_Helper::THM_JET_TmpToRes(degrees);
    return {static_cast<uint8_t>(r & 0xFF), (r & 0xFF00) != 0 ? uint8_t(1) : uint8_t(0)};
}
} // namespace

// I3200 boards send tenths of a degree, low byte and a flag (60.0 is 600: 0x58 and 1, not 2); G5i
// boards the thermistor resistance, 333 where the table has none.
TEST_F(HeadTemperatureTest, EncodingPerBoardFamily)
{
    Heads_Add();
    Machine_Set(130, false, {30.0f, 60.0f, 0.0f, 25.5f}, {-1.5f, 2.0f});
    ASSERT_TRUE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(4));
    EXPECT_EQ(Kept(23, true), (HeadTemperatureTest_Bytes{0x2C, 1, 0x58, 1, 0, 0, 0xFF, 0}));
    ASSERT_TRUE(MachineInitialize_Temperature::Temperature_Offset_Write2Dev(4));
    EXPECT_EQ(Kept(24, true), (HeadTemperatureTest_Bytes{0xF1, 1, 0x14, 0, 0, 0, 0, 0}));

    Machine_Set(194, true, {200.0f, 25.7f, -41.0f, 40.0f}, {});
    ASSERT_TRUE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(4));
    const auto r25 = HeadTemperatureTest_Resistance(25);
    const auto r40 = HeadTemperatureTest_Resistance(40);
    EXPECT_EQ(Kept(20, true), (HeadTemperatureTest_Bytes{0x4D, 1, r25.first, r25.second, 0x4D, 1, r40.first, r40.second}));
}

// One frame up to four heads, two from five on, with the codes of each case in both protocols; the
// second frame carries heads 4-7.
TEST_F(HeadTemperatureTest, FramesAndCodesOfEachCase)
{
    struct SRow
    {
        int Board;
        int Heads;
        bool NewProtocol;
        HeadTemperatureTest_Frames Target;
        HeadTemperatureTest_Frames Offset;
    };
    const SRow rows[] = {
        {130, 4, false, {{true, 23}}, {{true, 24}}},
        {132, 8, true, {{true, 23}}, {{true, 24}}},
        {194, 4, true, {{true, 20}}, {{true, 19}}},
        {194, 4, false, {{false, 4}}, {{false, 3}}},
        {193, 8, true, {{true, 20}, {true, 24}}, {{true, 19}, {true, 23}}},
        {198, 8, true, {{true, 20}, {true, 24}}, {{true, 19}, {true, 23}}},
        {202, 8, true, {{true, 20}, {true, 22}}, {{true, 19}, {true, 21}}},
        {194, 8, false, {{false, 4}, {false, 8}}, {{false, 3}, {false, 7}}},
    };
    Heads_Add();
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.Board << ", " << row.Heads << " heads, new " << row.NewProtocol);
        Machine_Set(row.Board, row.NewProtocol, {20, 21, 22, 23, 24, 25, 26, 27}, {1, 2, 3, 4, 5, 6, 7, 8});
        Emu().Records_Clear();
        EXPECT_TRUE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(row.Heads));
        EXPECT_EQ(WireFrames_Get(), row.Target);
        Emu().Records_Clear();
        EXPECT_TRUE(MachineInitialize_Temperature::Temperature_Offset_Write2Dev(row.Heads));
        EXPECT_EQ(WireFrames_Get(), row.Offset);
    }
    // The second frame of the last row: the offsets of heads 4-7, resistances of 5 to 8 degrees.
    HeadTemperatureTest_Bytes second{};
    for (short i = 0; i < 4; ++i)
    {
        const auto r = HeadTemperatureTest_Resistance(static_cast<short>(5 + i));
        second[2 * i] = r.first;
        second[2 * i + 1] = r.second;
    }
    EXPECT_EQ(Kept(7, false), second);
}

// A refused first frame sends no second; a head count the frame cannot hold sends nothing.
TEST_F(HeadTemperatureTest, RefusalsSendNoFurtherFrame)
{
    // No head controller on the line: every frame goes unanswered.
    Machine_Set(194, true, {}, {});
    Emu().Records_Clear();
    EXPECT_FALSE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(8));
    const HeadTemperatureTest_Frames sent = WireFrames_Get();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent, HeadTemperatureTest_Frames(sent.size(), {true, 20}));

    Heads_Add();
    Emu().Records_Clear();
    EXPECT_FALSE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(17));
    EXPECT_FALSE(MachineInitialize_Temperature::Temperature_Offset_Write2Dev(-1));
    EXPECT_TRUE(WireFrames_Get().empty());
}

// The serial mutex is held from the first frame to the last: a thread that takes it meanwhile never
// finds one frame of two sent, and while another holds it nothing is sent.
TEST_F(HeadTemperatureTest, TheSerialMutexIsHeldThroughout)
{
    Heads_Add();
    Machine_Set(194, true, {}, {});
    Emu().Records_Clear();
    std::thread writer;
    {
        std::lock_guard<std::mutex> hold(DLM_Helper::SerMutex());
        writer = std::thread([] { EXPECT_TRUE(MachineInitialize_Temperature::Temperature_Target_Write2Dev(8)); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(WireFrames_Get().empty());
    }
    std::atomic<bool> done{false};
    std::vector<size_t> seen;
    std::thread prober([&] {
        while (!done)
        {
            {
                std::lock_guard<std::mutex> lock(DLM_Helper::SerMutex());
                seen.push_back(WireFrames_Get().size());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    writer.join();
    done = true;
    prober.join();
    EXPECT_EQ(WireFrames_Get().size(), 2u);
    for (const size_t frames : seen)
        EXPECT_NE(frames, 1u);
}
