// Motion registers and commands, the motion parameters of the main-board EEPROM, the status flags and
// the speed profiles, against the emulated main board's record; every numeric-conversion error of
// these operations in one table.
#include <cmath>
#include <climits>
#include <atomic>
#include <functional>
#include <typeinfo>

#include <boost/math/policies/error_handling.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "BrisquetFixture.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "DLL_Helper.h"

using namespace brisquettest;

namespace motiontest
{
// Board number handed to the register calls, for example PacketReg_Get(0, Main, 0, 108) or
// RegAccess_Of(Main, 19). Commands and report words are set and checked without it.
constexpr uint8_t Main = 1;

// Keeps the order of RegAccess_Of and drops the reads, so an empty result shows that a register
// was not written even if it was read.
std::vector<SEmuPacketRegAccess> Writes_Of(uint8_t board, uint32_t reg)
{
    std::vector<SEmuPacketRegAccess> out;
    for (const auto& a : RegAccess_Of(board, reg))
        if (a.Write)
            out.push_back(a);
    return out;
}

// Failure records of this layer (the link adds its own for a lost reply).
int Own_Failures(const std::string& log)
{
    // Matches the source file name plus the comma after it in the log text. Renaming that source
    // file or changing the record layout turns these counts to zero without a compile error.
    return Count_Of(log, "DLL_Helper_Motion.cpp,");
}

// Counts writes to whatever board or register, unlike Writes_Of, so a zero also rules out a write
// that went to the wrong address.
size_t Writes_All()
{
    size_t n = 0;
    for (const auto& a : Emu().PacketRegAccess_Get())
        n += a.Write ? 1 : 0;
    return n;
}

// A read of the given main register that goes unanswered.
void Read_Fails_Next(int channel = -1)
{
    // Arms a fault that a later exchange uses up, so call this directly before the operation under
    // test. It costs one reply: the tray speed test reads again right after the failure and
    // succeeds.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, channel, -1, 1, 0});
}

// Fixes the unit scales so that expected values come out round: 100 pulses per mm for Y and Z, 10
// pixels per mm for X. Y has a second scale, 1270 pulses per inch or 50 per mm, which
// MotorPos_Y_Get_mm uses, while InitParam_Pos_mm_Y_Set uses the 100. A test that changes one of
// these scales relies on TearDown to put it back.
class MotionTest : public PacketLinkTest
{
protected:
    void SetUp() override
    {
        PacketLinkTest::SetUp();
        SUnitFactor factor;
        factor.PulsePerMm_Y = 100.0f;
        factor.PulsePerMm_Z = 100.0f;
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs with
        // half of the scales set. TearDown still runs.
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 1270.0));
    }
    void TearDown() override
    {
        // The objects behind GC_Helper outlive the test, so the scales go back to defaults here;
        // otherwise later tests would convert with 100 pulses per mm.
        GC_Helper::UnitConvert().UnitFactor_Set(SUnitFactor{}, false);
        // The default resolution is taken from a freshly constructed object, so it needs no second
        // copy of the number here.
        GC_Helper::Resolution().XPrinterResolution_Max_Set(CSerialize_Resolution().XPrinterResolution_Max_Get(), false);
        // Replaces the whole step calibration, which also undoes the zero pulses per inch that the
        // conversion error table leaves behind for Y.
        GC_Helper::CaliInfo_Step().CaliInfo_Step_Set(SCaliInfo_Step{}, false);
        PacketLinkTest::TearDown();
    }
};

// Opens three channels and answers reads of main register 19 from status[], so a test can give
// each channel its own work status. SetUp does not call MotionTest::SetUp, so the unit scales stay
// at their defaults here; a millimetre test in this fixture would have to set them itself.
class MotionThreeChannelTest : public MotionTest
{
protected:
    void SetUp() override
    {
        Link_Open(3);
        // The channel bound keeps the index inside status[]; a channel of 3 or more reads as 0.
        // The lambda holds this, so it must not outlive the fixture.
        Emu().PacketReg_HookRead_Set(Main, 19, [this](int channel, uint8_t, uint32_t) {
            return channel < 3 ? status[channel].load() : 0u;
        });
    }
    void TearDown() override
    {
        // Removed before the base teardown, since the hook points into this object and must be
        // gone before the object is destroyed.
        Emu().PacketReg_HookRead_Set(Main, 19, nullptr);
        MotionTest::TearDown();
    }
    // Atomic so that the test body can store a word while the hook loads it, whichever thread
    // answers the read. Zero means that no flag is set, so queues start as not full.
    std::atomic<uint32_t> status[3]{0, 0, 0};
};

// The payload is a 32-bit word, low byte first, with the motor id in the low bits and the
// direction from bit 8. Y positive is 2 + 1 * 256 = 0x102, sent as 2, 1, 0, 0. Negative and None
// both give direction 0. The id is not checked: 300 is 0x12C, so its upper part lands in the
// direction byte as 0x2C, 1.
TEST_F(MotionTest, MotionCommandsCarryTheMotorAndDirectionWord)
{
    const struct
    {
        const char* name;
        std::function<bool()> send;
        uint32_t code;
        Bytes payload;
    } cases[] = {
        {"Y positive", [] { return DLL_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive); }, 4, {2, 1, 0, 0}},
        {"Y negative", [] { return DLL_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Negative); }, 4, {2, 0, 0, 0}},
        {"Y none", [] { return DLL_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::None); }, 4, {2, 0, 0, 0}},
        {"Z home", [] { return DLL_Helper::Cmd_Motor2Origin(EMotorId::Z); }, 3, {4, 0, 0, 0}},
        {"X stop", [] { return DLL_Helper::Cmd_Move_Stop(EMotorId::X); }, 5, {1, 0, 0, 0}},
        {"unchecked id", [] { return DLL_Helper::Cmd_Move_Stop(EMotorId(300)); }, 5, {0x2C, 1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, so that the size check below sees just the command of this case.
        Emu().PacketRecords_Clear();
        ASSERT_TRUE(c.send()) << c.name;
        const auto commands = Emu().PacketCommands_Get();
        // Fatal on purpose: commands[0] below would read past the end of an empty vector.
        ASSERT_EQ(commands.size(), 1u) << c.name;
        EXPECT_EQ(commands[0].Code, c.code) << c.name;
        EXPECT_EQ(commands[0].Payload, c.payload) << c.name;
    }
    Emu().PacketRecords_Clear();
    // The three-argument form returns false for X and for a negative Y amount, and it does so
    // before a command reaches the board.
    EXPECT_FALSE(DLL_Helper::Cmd_Move_Start(EMotorId::X, 12.5, true));
    EXPECT_FALSE(DLL_Helper::Cmd_Move_Start(EMotorId::Y, -1.0, false));
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());

    // The third field, 3, is the command code that Cmd_Motor2Origin sends, as in the Z home row
    // above.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, 3, 1, 0});
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::Cmd_Motor2Origin(EMotorId::X));
    // A lower bound, because the link logs the lost reply as well and its number of records is not
    // this layer's business.
    EXPECT_GE(Count_Of(Log_After(marker), "failure"), 2);
}

// Report words and registers are preset with known values, then read back in raw units and in
// millimetres. The later steps reuse value and mm, so the kept-value checks depend on what the
// previous step left there.
TEST_F(MotionTest, PositionsAndXRegisters)
{
    // 12700 pulses at 1270 per inch are 10 inches, or 254 mm. With the 100 pulses per mm of the
    // unit factor the result would be 127.
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 12700);
    float mm = 0;
    ASSERT_TRUE(DLL_Helper::MotorPos_Y_Get_mm(mm));
    EXPECT_FLOAT_EQ(mm, 254.0f);
    EXPECT_EQ(RegAccess_Of(Main, 2).size(), 1u);

    Emu().Report_Word_Set(EEmuReportWord::MotorPos_X, 0xFFFFFFF6u);  // -10 pixels
    int value = 0;
    ASSERT_TRUE(DLL_Helper::MotorPos_Get(EMotorId::X, value));
    EXPECT_EQ(value, -10);
    ASSERT_TRUE(DLL_Helper::MotorPos_X_Get_mm(mm));
    EXPECT_FLOAT_EQ(mm, -1.0f);
    // Different numbers for the axes, so that a motor mapped to another axis's register shows up
    // as a wrong value.
    Emu().PacketReg_Set(0, Main, 0, 3, 33);
    Emu().PacketReg_Set(0, Main, 0, 4, 44);
    Emu().PacketReg_Set(0, Main, 0, 14, 66);
    Emu().Report_Word_Set(EEmuReportWord::MotorPos_Z, 250);
    const std::pair<EMotorId, int> axes[] = {{EMotorId::Tray, 33}, {EMotorId::Wiper, 44}, {EMotorId::Y2, 66}, {EMotorId::Z, 250}};
    for (const auto& [motor, expected] : axes)
    {
        ASSERT_TRUE(DLL_Helper::MotorPos_Get(motor, value));
        EXPECT_EQ(value, expected) << static_cast<int>(motor);
    }
    ASSERT_TRUE(DLL_Helper::MotorPos_Z_Get_mm(mm));
    EXPECT_FLOAT_EQ(mm, 2.5f);

    // Unknown motors: nothing read, the value kept.
    for (EMotorId motor : {EMotorId::None, EMotorId(7)})
    {
        Emu().PacketRecords_Clear();
        value = 1234;
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::MotorPos_Get(motor, value));
        EXPECT_EQ(value, 1234);
        EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
        EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);
    }
    // A failed read: the axis getter's line, then the dispatcher's; the value kept.
    Read_Fails_Next();
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::MotorPos_Get(EMotorId::Tray, value));
    // Still the 1234 preset in the last pass of the loop above.
    EXPECT_EQ(value, 1234);
    const std::string log = Log_After(marker);
    EXPECT_EQ(Own_Failures(log), 2);
    // The getter must log before the dispatcher. If the getter's name were missing, find would
    // return npos, the largest value, and the comparison would fail too.
    EXPECT_LT(log.find("MotorPos_Tray_Get"), log.rfind("DLL_Helper::MotorPos_Get"));

    // Limit in two's complement, acceleration distance, step-motor option word.
    ASSERT_TRUE(DLL_Helper::LimitPos_X_mm_Set(-0.1f));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 64), 0xFFFFFFFFu);
    Emu().PacketReg_Set(0, Main, 0, 64, 0x80000000u);
    ASSERT_TRUE(DLL_Helper::LimitPos_X_pixel_Get(value));
    EXPECT_EQ(value, INT_MIN);
    Emu().PacketReg_Set(0, Main, 0, 64, 250);
    ASSERT_TRUE(DLL_Helper::LimitPos_X_mm_Get(mm));
    EXPECT_FLOAT_EQ(mm, 25.0f);
    ASSERT_TRUE(DLL_Helper::AccDistance_X_mm_Set(12.0f));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 65), 120u);
    ASSERT_TRUE(DLL_Helper::AccDistance_X_mm_Get(mm));
    EXPECT_FLOAT_EQ(mm, 12.0f);
    ASSERT_TRUE(DLL_Helper::Step_Motor_Option_Set(0xA5A5F00Fu));
    unsigned option = 0;
    ASSERT_TRUE(DLL_Helper::Step_Motor_Option_Get(option));
    EXPECT_EQ(option, 0xA5A5F00Fu);
}

// Writes through the by-motor functions and checks the raw registers, then the rounding, the upper
// limits and the failures. Setters such as Motor_AccTime_ms_Set take milliseconds and store 100000
// ticks for each.
TEST_F(MotionTest, SpeedProfileRegistersByMotorAndValue)
{
    // Every by-motor operation reaches its axis register; acceleration times in ticks of 10 ns.
    const EMotorId motors[] = {EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Z, EMotorId::Wiper, EMotorId::Y2};
    for (int m = 0; m < 6; ++m)
    {
        // Four registers per axis: maximum frequency, minimum frequency, pulse count, acceleration
        // time. The order of motors[] is the register order, so it must not be rearranged: Tray
        // has m = 2, base 112, and its acceleration time is at 115.
        const uint32_t base = 104 + 4 * m;
        ASSERT_TRUE(DLL_Helper::Motor_MaxFreq_Set(motors[m], 1000 + m));
        ASSERT_TRUE(DLL_Helper::Motor_MinFreq_Set(motors[m], 100 + m));
        ASSERT_TRUE(DLL_Helper::Motor_PulseCount_Set(motors[m], 5000 + m));
        ASSERT_TRUE(DLL_Helper::Motor_AccTime_ms_Set(motors[m], 150 + m));
        // Values differ by m, so a write that lands in another axis's block is noticed.
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, base), 1000u + m);
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, base + 1), 100u + m);
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, base + 2), 5000u + m);
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, base + 3), (150u + m) * 100000u);
        int value = 0;
        ASSERT_TRUE(DLL_Helper::Motor_AccTime_ms_Get(motors[m], value));
        EXPECT_EQ(value, 150 + m);
        ASSERT_TRUE(DLL_Helper::Motor_PulseCount_Get(motors[m], value));
        EXPECT_EQ(value, 5000 + m);
    }
    ASSERT_TRUE(DLL_Helper::Motor_AccTime_ms_Set(EMotorId::Tray, 150));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 115), 15000000u);

    // The X print and print-return profiles have registers of their own, 97 to 99, below the axis
    // blocks that start at 104.
    ASSERT_TRUE(DLL_Helper::AccTime_ms_X_Print_Set(3));
    ASSERT_TRUE(DLL_Helper::MaxFreq_X_PrintReturn_Set(4));
    ASSERT_TRUE(DLL_Helper::AccTime_ms_X_PrintReturn_Set(5));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 97), 300000u);
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 98), 4u);
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 99), 500000u);

    // Reading rounds down to whole milliseconds; the largest time goes and comes back.
    int value = 0;
    // 199999 ticks are one tick short of 2 ms and read as 1.
    Emu().PacketReg_Set(0, Main, 0, 107, 2 * 100000 - 1);
    ASSERT_TRUE(DLL_Helper::AccTime_ms_X_Get(value));
    EXPECT_EQ(value, 1);
    Emu().PacketReg_Set(0, Main, 0, 107, 2500u * 100000u);
    ASSERT_TRUE(DLL_Helper::AccTime_ms_X_Get(value));
    EXPECT_EQ(value, 2500);
    // 21474 ms give 2147400000 ticks, just under INT_MAX (2147483647). One millisecond more gives
    // 2147500000, which the conversion error table expects to throw.
    ASSERT_TRUE(DLL_Helper::AccTime_ms_Y_Set(21474));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 111), 2147400000u);
    ASSERT_TRUE(DLL_Helper::AccTime_ms_Y_Get(value));
    EXPECT_EQ(value, 21474);
    ASSERT_TRUE(DLL_Helper::Motor_PulseCount_Set(EMotorId::Y, INT_MAX));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 110), 2147483647u);

    // Unknown motors: one failure, no access, the value kept.
    for (EMotorId motor : {EMotorId::None, EMotorId(7), EMotorId(-1)})
    {
        Emu().PacketRecords_Clear();
        value = 99;
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::Motor_MaxFreq_Get(motor, value));
        EXPECT_FALSE(DLL_Helper::Motor_AccTime_ms_Set(motor, 1));
        EXPECT_EQ(value, 99);
        EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
        // Two refused calls, one record for each.
        EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 2);
    }

    // X pulse count refuses a negative count itself (logged, no write).
    Emu().PacketRecords_Clear();
    std::string marker = Log_Mark();
    // The X setter returns false here, while PulseCount_Y_Set(-1) throws negative_overflow, so a
    // caller has to handle both ways of refusing.
    EXPECT_FALSE(DLL_Helper::PulseCount_X_Set(-1));
    EXPECT_TRUE(Writes_Of(Main, 106).empty());
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);

    // A failed read through the by-motor form: the axis line, then the dispatcher's.
    Read_Fails_Next();
    marker = Log_Mark();
    value = 99;
    EXPECT_FALSE(DLL_Helper::Motor_MinFreq_Get(EMotorId::Z, value));
    EXPECT_EQ(value, 99);
    const std::string log = Log_After(marker);
    EXPECT_EQ(Own_Failures(log), 2);
    EXPECT_LT(log.find("MinFreq_Z_Get"), log.rfind("Motor_MinFreq_Get"));
}

// MotorParam_Set writes four registers in ascending order and gives up at the first failure. There
// is no rollback, so after a false return the axis can hold a mix of new and old values.
TEST_F(MotionTest, MotorParamStopsAtTheFirstFailingWrite)
{
    SMotorParam param{EMotorId::Y, 9000, 900, 12345, 200};
    ASSERT_TRUE(DLL_Helper::MotorParam_Set(param));
    std::vector<uint32_t> order;
    for (const auto& a : Emu().PacketRegAccess_Get())
        if (a.Write)
            order.push_back(a.Register);
    // Comparing whole vectors checks the order and also that no other register was written. For Y
    // the block starts at 108.
    EXPECT_EQ(order, (std::vector<uint32_t>{108, 109, 110, 111}));
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 111), 20000000u);

    // The minimum-frequency write goes unacknowledged.
    Emu().PacketRecords_Clear();
    // The fault is armed when the write to 109 arrives. Armed before the call, it would hit the
    // reply for 108 instead and the test would stop one register too early.
    Emu().PacketReg_HookWrite_Set(Main, 109, [](int, uint8_t, uint32_t) {
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, -1, 1, 0});
    });
    param = SMotorParam{EMotorId::Y, 7000, 700, 777, 77};
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::MotorParam_Set(param));
    Emu().PacketReg_HookWrite_Set(Main, 109, nullptr);
    // The maximum frequency written before the failure stays in place.
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, 108), 7000u);
    EXPECT_TRUE(Writes_Of(Main, 110).empty());
    EXPECT_TRUE(Writes_Of(Main, 111).empty());
    const std::string log = Log_After(marker);
    EXPECT_GE(Count_Of(log, "failure"), 2);
    EXPECT_NE(log.find("MotorParam_Set"), std::string::npos);
}

// These parameters are reached through register numbers from 0x80000000 up. The gear ratio is a
// fixed-point number with 16 fraction bits; speeds keep their signed bit pattern, and positions in
// mm use the scales from SetUp. Later checks read values that earlier rows stored, so the order of
// the rows matters.
TEST_F(MotionTest, MainBoardEepromMotionParameters)
{
    const uint32_t gear = 0x80000000u;
    ASSERT_TRUE(DLL_Helper::GearRatio_X_Set(1.5));
    // 1.5 * 65536 = 98304 = 0x18000.
    EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, gear), 0x00018000u);
    double ratio = 0;
    ASSERT_TRUE(DLL_Helper::GearRatio_X_Get(ratio));
    EXPECT_EQ(ratio, 1.5);
    const struct
    {
        double ratio;
        uint32_t stored;
    } gears[] = {
        {1 + 0.5 / 65536, 65537},  // halves away from zero
        {1 - 0.5 / 65536, 65536},
        {-0.000001, 0},
        {65535.99999, 0xFFFFFFFFu},
    };
    for (const auto& g : gears)
    {
        ASSERT_TRUE(DLL_Helper::GearRatio_X_Set(g.ratio)) << g.ratio;
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, gear), g.stored) << g.ratio;
    }
    ASSERT_TRUE(DLL_Helper::GearRatio_X_Get(ratio));
    // 0xFFFFFFFF / 65536 is 65536 - 1/65536, which a double holds exactly, so an exact comparison
    // is right here.
    EXPECT_EQ(ratio, 65535.9999847412109375);

    // Plain values and signed reinterpretations, each at its own parameter number.
    const struct
    {
        const char* name;
        std::function<bool()> set;
        uint32_t param;
        // In mm rows the scale shows: Z 3 mm * 100 = 300, X -2 mm * 10 = -20 = 0xFFFFFFEC, Y 1.5
        // mm * 100 = 150.
        uint32_t stored;
    } sets[] = {
        {"X speed -1", [] { return DLL_Helper::InitParam_X_Speed_Set(-1); }, 0x8000000Eu, 0xFFFFFFFFu},
        {"Y speed", [] { return DLL_Helper::InitParam_Y_Speed_Set(9); }, 0x80000009u, 9},
        {"Z speed", [] { return DLL_Helper::InitParam_Z_Speed_Set(11); }, 0x8000000Bu, 11},
        {"tray speed", [] { return DLL_Helper::InitParam_Tray_Speed_Set(3); }, 0x80000003u, 3},
        {"wiper speed", [] { return DLL_Helper::InitParam_Wiper_Speed_Set(4); }, 0x80000004u, 4},
        {"tray position", [] { return DLL_Helper::InitParam_Tray_Pos_Set(22); }, 0x80000002u, 22},
        {"Y over-position", [] { return DLL_Helper::OverPosition_Y_Set(66); }, 0x80000006u, 66},
        {"Z position", [] { return DLL_Helper::InitParam_Z_Pos_Set(1010); }, 0x8000000Au, 1010},
        {"Z position in mm", [] { return DLL_Helper::InitParam_Z_Pos_mm_Set(3); }, 0x8000000Au, 300},
        {"X position in mm", [] { return DLL_Helper::InitParam_Pos_mm_X_Set(-2.0f); }, 0x80000001u, 0xFFFFFFECu},
        {"Y position in mm", [] { return DLL_Helper::InitParam_Pos_mm_Y_Set(1.5f); }, 0x80000008u, 150},
    };
    for (const auto& s : sets)
    {
        ASSERT_TRUE(s.set()) << s.name;
        EXPECT_EQ(Emu().PacketReg_Get(0, Main, 0, s.param), s.stored) << s.name;
    }
    float mm = 0;
    ASSERT_TRUE(DLL_Helper::InitParam_Pos_mm_X_Get(mm));
    EXPECT_FLOAT_EQ(mm, -2.0f);
    ASSERT_TRUE(DLL_Helper::InitParam_Pos_mm_Y_Get(mm));
    EXPECT_FLOAT_EQ(mm, 1.5f);
    int value = 0;
    // A speed is read back as a signed bit pattern, so 0x80000000 is INT_MIN. The same word in the
    // Z position parameter is a range error.
    Emu().PacketReg_Set(0, Main, 0, 0x8000000Bu, 0x80000000u);
    ASSERT_TRUE(DLL_Helper::InitParam_Z_Speed_Get(value));
    EXPECT_EQ(value, INT_MIN);
    ASSERT_TRUE(DLL_Helper::InitParam_Z_Pos_Get(value));
    // Left by the row that set Z in mm; it shares its parameter with the pulse row and replaced
    // the 1010.
    EXPECT_EQ(value, 300);

    // A read that times out: failure logged, value kept, the command lock free for the next caller.
    Read_Fails_Next();
    value = 5;
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::InitParam_Tray_Speed_Get(value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
    ASSERT_TRUE(DLL_Helper::InitParam_Tray_Speed_Get(value));
    // The 3 stored by the tray speed row, read by the first call after the failure.
    EXPECT_EQ(value, 3);
    // A command right after the timeout would not get through if the failed read still held the
    // lock.
    EXPECT_TRUE(DLL_Helper::Cmd_Print_Pause());
}

// Every range check of these operations: the error type and text, nothing written, the out value kept.
TEST_F(MotionTest, NumericConversionErrors)
{
    using PO = boost::numeric::positive_overflow;
    using NO = boost::numeric::negative_overflow;
    // One row per range check: prepare puts the emulator or the calibration into the needed state,
    // call runs the operation, and error is the exact exception type expected. Rows run in order
    // on one fixture, so a state set by one row is still there for the next.
    const struct
    {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> call;
        // A reference, because type_info cannot be copied; the objects that typeid refers to live
        // until the program ends.
        const std::type_info& error;
    } cases[] = {
        {"MaxFreq_Y_Get of 2147483648", [] { Emu().PacketReg_Set(0, Main, 0, 108, 0x80000000u); },
         [] { int v = 7; DLL_Helper::MaxFreq_Y_Get(v); EXPECT_EQ(v, 7); }, typeid(PO)},
        {"AccTime_ms_Z_Get of 0xFFFFFFFF", [] { Emu().PacketReg_Set(0, Main, 0, 119, 0xFFFFFFFFu); },
         [] { int v = 7; DLL_Helper::Motor_AccTime_ms_Get(EMotorId::Z, v); EXPECT_EQ(v, 7); }, typeid(PO)},
        {"MinFreq_Z_Set -1", [] {}, [] { DLL_Helper::MinFreq_Z_Set(-1); }, typeid(NO)},
        {"PulseCount_Y_Set -1", [] {}, [] { DLL_Helper::PulseCount_Y_Set(-1); }, typeid(NO)},
        {"Motor_MaxFreq_Set Y2 -1", [] {}, [] { DLL_Helper::Motor_MaxFreq_Set(EMotorId::Y2, -1); }, typeid(NO)},
        {"AccTime_ms_X_Print_Set -1", [] {}, [] { DLL_Helper::AccTime_ms_X_Print_Set(-1); }, typeid(NO)},
        {"AccTime_ms_Y_Set 21475", [] {}, [] { DLL_Helper::AccTime_ms_Y_Set(21475); }, typeid(PO)},
        {"AccTime_ms_X_PrintReturn_Set INT_MAX", [] {}, [] { DLL_Helper::AccTime_ms_X_PrintReturn_Set(INT_MAX); },
         typeid(PO)},
        {"MotorPos_Y_Get_mm, 0 per inch, +", [] {
             // Stays at zero for the rest of the table; the rows after the two position rows do
             // not read the Y position, and TearDown restores it. The sign of the position decides
             // the error: 10 overflows upwards, 0xFFFFFFF6, which is -10, downwards.
             GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 0.0);
             Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 10);
         },
         [] { float v = 7; DLL_Helper::MotorPos_Y_Get_mm(v); EXPECT_EQ(v, 7.0f); }, typeid(PO)},
        {"MotorPos_Y_Get_mm, 0 per inch, -", [] {
             GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 0.0);
             Emu().Report_Word_Set(EEmuReportWord::MotorPos_Y, 0xFFFFFFF6u);
         },
         [] { float v = 7; DLL_Helper::MotorPos_Y_Get_mm(v); EXPECT_EQ(v, 7.0f); }, typeid(NO)},
        {"AccDistance_X_mm_Set -1 pixel", [] {}, [] { DLL_Helper::AccDistance_X_mm_Set(-0.1f); }, typeid(NO)},
        {"AccDistance_X_mm_Get of 0x80000000", [] { Emu().PacketReg_Set(0, Main, 0, 65, 0x80000000u); },
         [] { float v = 7; DLL_Helper::AccDistance_X_mm_Get(v); EXPECT_EQ(v, 7.0f); }, typeid(PO)},
        {"GearRatio_X_Set -0.00001", [] {}, [] { DLL_Helper::GearRatio_X_Set(-0.00001); }, typeid(NO)},
        {"GearRatio_X_Set 65536", [] {}, [] { DLL_Helper::GearRatio_X_Set(65536.0); }, typeid(PO)},
        {"InitParam_Z_Pos_Get of 0x80000000", [] { Emu().PacketReg_Set(0, Main, 0, 0x8000000Au, 0x80000000u); },
         [] { int v = 7; DLL_Helper::InitParam_Z_Pos_Get(v); EXPECT_EQ(v, 7); }, typeid(PO)},
        {"InitParam_Tray_Pos_Get of 0x80000000", [] { Emu().PacketReg_Set(0, Main, 0, 0x80000002u, 0x80000000u); },
         [] { int v = 7; DLL_Helper::InitParam_Tray_Pos_Get(v); EXPECT_EQ(v, 7); }, typeid(PO)},
        {"InitParam_Tray_Pos_Set -1", [] {}, [] { DLL_Helper::InitParam_Tray_Pos_Set(-1); }, typeid(NO)},
        {"InitParam_Z_Pos_Set -1", [] {}, [] { DLL_Helper::InitParam_Z_Pos_Set(-1); }, typeid(NO)},
        {"OverPosition_Y_Set -1", [] {}, [] { DLL_Helper::OverPosition_Y_Set(-1); }, typeid(NO)},
        {"InitParam_Z_Pos_mm_Set -1", [] {}, [] { DLL_Helper::InitParam_Z_Pos_mm_Set(-1); }, typeid(NO)},
    };
    for (const auto& c : cases)
    {
        c.prepare();
        // After prepare, so that the checks below count what the call itself did.
        Emu().PacketRecords_Clear();
        const std::string marker = Log_Mark();
        try
        {
            c.call();
            // Not fatal, so one row that fails to throw does not hide the rows after it.
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (const boost::numeric::bad_numeric_cast& e)
        {
            // typeid on the caught reference gives the derived type, so positive and negative
            // overflow are told apart although the handler names their common base.
            EXPECT_EQ(typeid(e), c.error) << c.name;
            const std::string text = c.error == typeid(PO) ? "bad numeric conversion: positive overflow"
                                                           : "bad numeric conversion: negative overflow";
            EXPECT_EQ(std::string(e.what()), text) << c.name;
        }
        EXPECT_EQ(Writes_All(), 0u) << c.name;
        // Range errors travel as exceptions without a log record, unlike lost replies and unknown
        // motors, which are logged and return false.
        EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 0) << c.name;
    }
    // A ratio whose product is not finite: boost.math's rounding error, nothing written.
    Emu().PacketRecords_Clear();
    // Kept out of the table because rounding_error is not a bad_numeric_cast and the handler above
    // would not catch it. NaN stays NaN when scaled, so it fails in the rounding, before a range
    // check.
    EXPECT_THROW(DLL_Helper::GearRatio_X_Set(std::nan("")), boost::math::rounding_error);
    EXPECT_EQ(Writes_All(), 0u);
}

// Flags are bits of the work status word: 0 head board, 1 init completed, 2 updating, 3 media
// position, 7 queue full. The busy bits are 5 for X, Tray, Wiper and Y2, 6 for Y and 10 for Z.
// Some flags also have a form that takes the word as an argument and needs no register access.
TEST_F(MotionTest, WorkStatusFlagsAndRegisterReads)
{
    Emu().Report_Word_Set(EEmuReportWord::WorkStatus, 0x0000040Bu);  // bits 0, 1, 3, 10
    EXPECT_TRUE(DLL_Helper::ExistHeadBoard());
    EXPECT_TRUE(DLL_Helper::IsInitCompleted());
    EXPECT_FALSE(DLL_Helper::IsUpdating(0));
    EXPECT_TRUE(DLL_Helper::IsMediaPosition());
    EXPECT_FALSE(DLL_Helper::IsFull_BandCmdQueue(0));
    bool busy = true;
    ASSERT_TRUE(DLL_Helper::MotorBusy_Get(EMotorId::Z, busy));
    EXPECT_TRUE(busy);
    ASSERT_TRUE(DLL_Helper::MotorBusy_Get(EMotorId::Y, busy));
    EXPECT_FALSE(busy);

    // Y2 answers with bit 5 on the register path (bit 11 belongs to the report).
    const struct
    {
        uint32_t status;
        EMotorId motor;
        bool busy;
    } motors[] = {
        {0x800, EMotorId::Y2, false}, {0x20, EMotorId::Y2, true},   {0x20, EMotorId::Tray, true},
        {0x20, EMotorId::Wiper, true}, {0x20, EMotorId::X, true},   {0x40, EMotorId::Y, true},
        {0x40, EMotorId::X, false},   {0x400, EMotorId::Z, true},  {0x20, EMotorId::Z, false},
    };
    for (const auto& m : motors)
    {
        Emu().Report_Word_Set(EEmuReportWord::WorkStatus, m.status);
        // Starts as the opposite of the expected answer, so a getter that returns true without
        // writing the flag fails the row.
        busy = !m.busy;
        ASSERT_TRUE(DLL_Helper::MotorBusy_Get(m.motor, busy)) << m.status;
        EXPECT_EQ(busy, m.busy) << std::hex << m.status << " motor " << static_cast<int>(m.motor);
    }
    for (EMotorId motor : {EMotorId::None, EMotorId(7)})
    {
        busy = true;
        const std::string marker = Log_Mark();
        EXPECT_FALSE(DLL_Helper::MotorBusy_Get(motor, busy));
        EXPECT_TRUE(busy);
        EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);
    }
    // A failed read: false, logged by the status read and by the flag.
    Emu().Report_Word_Set(EEmuReportWord::WorkStatus, 0x1);
    Read_Fails_Next();
    std::string marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::ExistHeadBoard());
    EXPECT_EQ(Own_Failures(Log_After(marker)), 2);

    // Value forms: no access.
    Emu().PacketRecords_Clear();
    EXPECT_TRUE(DLL_Helper::IsFull_BandCmdQueue_RegValue(0x80u));
    EXPECT_TRUE(DLL_Helper::Version_Main_Exist_Tray(0x80u));
    EXPECT_TRUE(DLL_Helper::IsMediaPosition(0x8u));
    EXPECT_FALSE(DLL_Helper::IsMediaPosition(0x4u));
    EXPECT_TRUE(DLL_Helper::IsUpdating_by_RegValue(0x4));
    EXPECT_TRUE(DLL_Helper::ExistHeadBoard(1u));
    EXPECT_FALSE(DLL_Helper::IsInitCompleted(1u));
    EXPECT_TRUE(DLL_Helper::GeneralSensor_IsHigh(0x80000000u, 31));
    // The sensor index wraps modulo 32: -1 selects bit 31, 33 selects bit 1 and 32 selects bit 0,
    // which is clear in 0x2.
    EXPECT_TRUE(DLL_Helper::GeneralSensor_IsHigh(0x80000000u, -1));
    EXPECT_TRUE(DLL_Helper::GeneralSensor_IsHigh(0x2u, 33));
    EXPECT_FALSE(DLL_Helper::GeneralSensor_IsHigh(0x2u, 32));
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());

    // Sensor word, panel keys, firmware-update head board.
    Emu().Report_Word_Set(EEmuReportWord::MainBoardSensor, 0x12345678u);
    Emu().Report_Word_Set(EEmuReportWord::KeyStatus, 0x000FFFFEu);
    Emu().PacketReg_Set(0, Main, 0, 22, 3);
    unsigned sensor = 0;
    ASSERT_TRUE(DLL_Helper::MainBoardSensor_Get(sensor));
    EXPECT_EQ(sensor, 0x12345678u);
    SLcdKeyStatus keys;
    ASSERT_TRUE(DLL_Helper::LCDKeyStatus_Get(keys));
    EXPECT_EQ(keys.value, 0x000FFFFEu);
    int index = 0;
    ASSERT_TRUE(DLL_Helper::FWUpdate_HeadBoardIndex_Get(0, index));
    EXPECT_EQ(index, 3);
    Read_Fails_Next();
    // A preset that differs from the key word just read, so an overwrite on failure would be seen.
    keys.value = 1;
    marker = Log_Mark();
    EXPECT_FALSE(DLL_Helper::LCDKeyStatus_Get(keys));
    EXPECT_EQ(keys.value, 1u);
    EXPECT_EQ(Own_Failures(Log_After(marker)), 1);
}

// Covers two forms over all channels. IsFull_BandCmdQueue returns the answer itself and goes on
// past a failed read, while BandCmdQueue_FullStatus_Check returns whether the reads worked and
// gives the answer through its argument. Both ask the channels in order; bit 7, 0x80, means full.
TEST_F(MotionThreeChannelTest, AllChannelQueueFlags)
{
    // Channel 1 full: channels 0 and 1 read, 2 not.
    status[1] = 0x80;
    // The search ends at the first full channel, so channel 2 costs no exchange.
    EXPECT_TRUE(DLL_Helper::IsFull_BandCmdQueue());
    auto reads = RegAccess_Of(Main, 19);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].Channel, 0);
    EXPECT_EQ(reads[1].Channel, 1);
    bool full = false;
    ASSERT_TRUE(DLL_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_TRUE(full);

    // None full: every channel read, the flag false.
    status[1] = 0;
    // Drops the reads made so far, so that the 6 below is two calls times three channels.
    Emu().PacketRecords_Clear();
    full = true;
    EXPECT_FALSE(DLL_Helper::IsFull_BandCmdQueue());
    ASSERT_TRUE(DLL_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_FALSE(full);
    EXPECT_EQ(RegAccess_Of(Main, 19).size(), 6u);

    // Channel 0 not full, channel 1 fails: false, the flag as channel 0 wrote it.
    Read_Fails_Next(1);
    // Preset to true, so the false afterwards proves that channel 0 wrote the flag before channel
    // 1 failed. A caller must not use the flag when the function returns false.
    full = true;
    EXPECT_FALSE(DLL_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_FALSE(full);
    // A failing channel counts as not full in the plain form.
    status[2] = 0x80;
    Read_Fails_Next(1);
    EXPECT_TRUE(DLL_Helper::IsFull_BandCmdQueue());
    status[2] = 0;

    // No channels: true, the flag as the caller left it; nothing read.
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({}, false));
    Emu().PacketRecords_Clear();
    // With an empty list the check succeeds without touching the flag, so callers need to
    // initialise it; the plain form answers false.
    full = true;
    EXPECT_TRUE(DLL_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_TRUE(full);
    EXPECT_FALSE(DLL_Helper::IsFull_BandCmdQueue());
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
}

} // namespace motiontest
