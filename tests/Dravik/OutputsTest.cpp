// Drive outputs, UV lamps and UV lamp offsets through the facade in the packet family: the registers
// they reach, the offsets' sign-magnitude examples, and two threads switching outputs and a lamp.
#include <thread>

#include "CSerialize_MotorParam.h"
#include "DravikFixture.h"
#include "ELocationType_X.h"
#include "Serialize_DeviceDrive.h"

using namespace draviktest;

namespace outputstest
{
constexpr uint8_t Main = 1;

uint32_t Reg(uint32_t reg)
{
    return Emu().PacketReg_Get(0, Main, 0, reg);
}

class OutputsTest : public PacketStackTest
{
protected:
    void SetUp() override
    {
        PacketStackTest::SetUp();
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = ELocationType_X::Left;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(
            {{"Heater", {0, 0x0004}}, {"Fan", {0, 0x0020}}, {"Pump0", {0, 0x10000}}}, false));
    }
};

TEST_F(OutputsTest, OutputFamiliesReachRegister12)
{
    unsigned word = 0;
    const struct
    {
        const char* name;
        std::function<bool()> call;
        bool write;
    } rows[] = {
        {"names", [] { return DCC_Helper::DriveOutput(std::vector<std::string>{"Heater"}); }, true},
        {"word", [] { return DCC_Helper::DriveOutput(0, 0x24u); }, true},
        {"open", [] { return DCC_Helper::DriveOutput_openCertain({"Fan"}); }, true},
        {"close", [] { return DCC_Helper::DriveOutput_closeCertain({"Fan"}); }, true},
        {"main-board set", [] { return DCC_Helper::DriveOutput_MB_set(0, 0x1u); }, true},
        {"main-board get", [&] { return DCC_Helper::DriveOutput_MB_get(0, word); }, false},
        {"left lamp", [] { return DCC_Helper::UV_Left_Open(); }, true},
        {"right lamp", [] { return DCC_Helper::UV_Right_Close(); }, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        bool wrote = false;
        const auto access = RegAccess_Of(Main, 12);
        ASSERT_FALSE(access.empty());
        for (const auto& a : access)
            wrote = wrote || a.Write;
        EXPECT_EQ(wrote, row.write);
    }
    // The word form's pump half goes to the active-low pump register when pumps are enabled.
    GC_Helper::DeviceDrive().DD_CommonData_Set([&] { SDD_CommonData d{}; d.InkBag = 1; return d; }(), false);
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DCC_Helper::DriveOutput_InkPump(0, 0x3u));
    EXPECT_EQ(Reg(25), 0xFFFCu);
    GC_Helper::DeviceDrive().DD_CommonData_Set([&] { SDD_CommonData d{}; d.InkBag = 0; return d; }(), false);
}

// Sign and magnitude: bit 15 the sign; only the low 16 bits count when read.
TEST_F(OutputsTest, UvOffsetExamples)
{
    ASSERT_TRUE(DCC_Helper::UVOffset_O2E_Origin_Open_set(-5));
    EXPECT_EQ(Reg(128), 0x8005u);
    int pixels = 0;
    ASSERT_TRUE(DCC_Helper::UVOffset_O2E_Origin_Open_get(pixels));
    EXPECT_EQ(pixels, -5);
    Emu().PacketReg_Set(0, Main, 0, 134, 0x5A5A8003u);
    ASSERT_TRUE(DCC_Helper::UVOffset_E2O_Origin_Close_get(pixels));
    EXPECT_EQ(pixels, -3);
    for (int written : {32767, -32767})
    {
        ASSERT_TRUE(DCC_Helper::UVOffset_E2O_End_Close_set(written)) << written;
        ASSERT_TRUE(DCC_Helper::UVOffset_E2O_End_Close_get(pixels));
        EXPECT_EQ(pixels, written);
    }
    for (int refused : {32768, -32768})
    {
        Emu().PacketRecords_Clear();
        EXPECT_FALSE(DCC_Helper::UVOffset_E2O_Origin_Close_set(refused)) << refused;
        EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
    }
}

// Two threads switch different outputs and one switches a lamp, all read-modify-writes of register 12:
// every bit survives.
TEST_F(OutputsTest, ConcurrentOutputsAndLampLoseNoBit)
{
    Emu().PacketReg_Set(0, Main, 0, 12, 0);
    constexpr int Rounds = 10;
    auto toggler = [](const char* name) {
        return [name] {
            for (int r = 0; r < Rounds; ++r)
            {
                EXPECT_TRUE(DCC_Helper::DriveOutput_openCertain({name}));
                EXPECT_TRUE(DCC_Helper::DriveOutput_closeCertain({name}));
            }
            EXPECT_TRUE(DCC_Helper::DriveOutput_openCertain({name}));
        };
    };
    std::thread heater(toggler("Heater"));
    std::thread fan(toggler("Fan"));
    std::thread lamp([] {
        for (int r = 0; r < Rounds; ++r)
        {
            EXPECT_TRUE(DCC_Helper::UV_Left_Open());
            EXPECT_TRUE(DCC_Helper::UV_Left_Close());
        }
        EXPECT_TRUE(DCC_Helper::UV_Left_Open());
    });
    heater.join();
    fan.join();
    lamp.join();
    // Heater 0x4, fan 0x20, lamp bit 10 and, origin on the left, the left lamp's bit 11.
    EXPECT_EQ(Reg(12), 0x4u | 0x20u | 0x400u | 0x800u);
}

} // namespace outputstest
