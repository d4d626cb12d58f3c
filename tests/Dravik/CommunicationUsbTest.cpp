// The USB communication object behind the facade, on the emulated USB3 printer: the counters it keeps,
// the clamps and lengths of its moves as they reach the main board's motor registers, homing, the
// drive-output names, spitting, the panel display kinds, the Z sensor mode, the fixed answers and every
// operation the USB boards do not offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "CPWCParam_SpitParam.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SpitMode.h"
#include "CSerialize_UnitConvert.h"
#include "Communication_Usb.h"
#include "DravikUsbFixture.h"
#include "Serialize_Waveform_Epson.h"

namespace draviktest
{
namespace
{
// Joins four byte registers, lowest address first: bytes 78 56 34 12 read as 0x12345678. It asks
// the emulator directly and does not go through the code under test.
uint32_t Dword_Get(uint16_t address)
{
    uint32_t value = 0;
    for (uint16_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(Emu().Register_Get(static_cast<uint16_t>(address + i))) << (8 * i);
    return value;
}

// Writes the low byte at the lowest address, the order that Dword_Get reads back. A negative
// counter is passed as its two's complement.
void Dword_Set(uint16_t address, uint32_t value)
{
    for (uint16_t i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
}

// Where the default main board keeps each axis's run length and direction bit.
struct SAxisRegisters
{
    uint16_t Length;
    uint16_t Direction;
    uint8_t DirectionBit;
    EEmuMotor Motor;
};

// X and the tray share the length register 0x4054 and differ in the direction register, so a
// length left by one would be read as the other's unless it is preset first.
SAxisRegisters Registers_Of(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X:
        return {0x4054, 0x400B, 0x02, EEmuMotor::X};
    case EMotorId::Y:
        return {0x4084, 0x40A1, 0x02, EEmuMotor::Y0};
    case EMotorId::Tray:
        return {0x4054, 0x40C0, 0x02, EEmuMotor::Tray};
    case EMotorId::Z:
        return {0x40B4, 0x40C2, 0x02, EEmuMotor::Z};
    // An axis without an entry, such as the wiper, fails the test but lets it run on with address
    // 0.
    default:
        ADD_FAILURE() << "no registers for motor " << static_cast<int>(motor);
        return {};
    }
}

// Loaded into the length register before a move, so that a written 0 shows.
constexpr uint32_t Length_Untouched = 0x5A5A5A5A;

// What the board was told at the last start: the length in pulses and the direction, 1 for
// positive and 0 for negative.
struct SStarted
{
    uint32_t Length;
    int Direction;
};

// Masks the direction register because its other bits are not part of the answer.
SStarted Started_Of(EMotorId motor)
{
    const SAxisRegisters r = Registers_Of(motor);
    return {Dword_Get(r.Length), (Emu().Register_Get(r.Direction) & r.DirectionBit) != 0 ? 1 : 0};
}

// Must run before the move. Without it an expected length of 0, or one equal to the previous
// case's, could pass although the move wrote nothing.
void Length_Preset(EMotorId motor)
{
    Dword_Set(Registers_Of(motor).Length, Length_Untouched);
}

// Only the motor and the pulse count vary; the other values are fixed ones that the emulated board
// accepts.
SMotorParam Profile(EMotorId motor, int pulses)
{
    return {motor, 2000, 100, pulses, 50};
}

// A four-argument start with a profile of the given length.
bool Start(EMotorId motor, EDirectionGeneral direction, int pulses)
{
    return DCC_Helper::Cmd_Move_Start(motor, direction, Profile(motor, pulses), false);
}

// Gives the tests round conversion factors and known limits, so that the expected lengths in the
// tables can be worked out by hand.
class UsbCommTest : public UsbStackTest
{
protected:
    void SetUp() override
    {
        // Waveforms selected head by head, so that heads without a waveform record are skipped.
        SPrinterProperty_Board board;
        board.DividWaveMode = true;
        // Set before the base class starts the stack, so the start already sees this property. The
        // unit, axis and resolution values follow after it.
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        UsbStackTest::SetUp();
        // 10 pixels (254 dpi) and 100 Y/Z pulses per millimetre; X limit 1000 px, gear ratio 2.5; Z limit 5000
        // pulses, stopping at counter 0 on the way down.
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({100.0f, 100.0f}, false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set([] {
            SAxisCommon_X x{};
            x.Origin_mm = 10.0f;
            // 100 mm at 10 pixels per millimetre is the 1000 px limit. The room left in pixels is
            // multiplied by the gear ratio to give motor pulses.
            x.xLimitPos_mm = 100.0f;
            x.gearRatio = 2.5;
            return x;
        }(), false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(SAxisCommon_Y{}, false));
        // 50 mm at 100 pulses per millimetre is the 5000 pulse limit; the flag turns on the stop
        // at counter 0.
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set({50.0f, true}, false));
        // 254 dots per inch divided by 25.4 mm per inch gives the 10 pixels per millimetre.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    }
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the read leaves
// the variable alone, the caller sees -1.
int Tray_Get()
{
    int value = -1;
    EXPECT_TRUE(DCC_Helper::MotorPos_Tray_Get(value));
    return value;
}

TEST_F(UsbCommTest, TrayAndWiperCountersFollowAcceptedMovesOnly)
{
    int wiper = -1;
    // The counters start at 3 for the tray and 4 for the wiper, not at 0; the sums below build on
    // that.
    EXPECT_EQ(Tray_Get(), 3);
    ASSERT_TRUE(DCC_Helper::MotorPos_Wiper_Get(wiper));
    EXPECT_EQ(wiper, 4);

    ASSERT_TRUE(Start(EMotorId::Tray, EDirectionGeneral::Positive, 10));
    EXPECT_EQ(Tray_Get(), 13);
    // A negative count in the positive direction runs the board negative; the counter stops at 0.
    ASSERT_TRUE(Start(EMotorId::Tray, EDirectionGeneral::Positive, -20));
    EXPECT_EQ(Started_Of(EMotorId::Tray).Direction, 0);
    // 13 - 20 would be -7, and the counter is held at 0.
    EXPECT_EQ(Tray_Get(), 0);

    // Moves of "until stopped" length neither wrap the counter nor overflow it.
    ASSERT_TRUE(Start(EMotorId::Tray, EDirectionGeneral::Positive, 5));
    // 5 + INT_MAX does not fit an int, so the counter saturates at INT_MAX.
    ASSERT_TRUE(Start(EMotorId::Tray, EDirectionGeneral::Positive, INT_MAX));
    EXPECT_EQ(Tray_Get(), INT_MAX);
    // A negative count in the negative direction counts up. The magnitude of INT_MIN is
    // 2147483648, one more than an int holds, so negating it as an int would overflow; the counter
    // goes from 4 to INT_MAX instead.
    ASSERT_TRUE(Start(EMotorId::Wiper, EDirectionGeneral::Negative, INT_MIN));
    ASSERT_TRUE(DCC_Helper::MotorPos_Wiper_Get(wiper));
    EXPECT_EQ(wiper, INT_MAX);

    // A refused start leaves the counter, but its profile and direction are kept.
    Emu().Motor_Fault_Set(EEmuMotor::Tray, EEmuMotorFault::NeverLeavesRest);
    // Taken right before the refused start, so the scope searched for below can only come from
    // that start.
    const std::string mark = Log_Mark();
    EXPECT_FALSE(Start(EMotorId::Tray, EDirectionGeneral::Negative, 7));
    EXPECT_NE(Log_After(mark).find(",Move_Start_Locked,"), std::string::npos);
    EXPECT_EQ(Tray_Get(), INT_MAX);
    // The direction is stored before the board answers, so after a refused start it names the
    // attempted move and not the last one that ran.
    EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::Negative);

    // The counters are reset all the same, so this false must not be read as a failed reset.
    EXPECT_FALSE(DCC_Helper::ResetUsbMotorStatus());  // the facade's answer carries no status
    EXPECT_EQ(Tray_Get(), 3);
    ASSERT_TRUE(DCC_Helper::MotorPos_Wiper_Get(wiper));
    EXPECT_EQ(wiper, 4);
}

// One row of the clamp table: the request, the position it starts from and what the board must
// then hold.
struct SMoveCase
{
    const char* Name;
    EMotorId Motor;
    EDirectionGeneral Direction;
    int Pulses;
    // Written to both the carriage and the Z counter registers in each round; the Y rows do not
    // depend on it.
    int32_t Position;  // carriage pixels for X, the Z counter for Z
    uint32_t Length;   // expected on the board
    int BoardDirection;
};

// X room is (1000 - position) x 2.5: from 900 px that is 250 pulses, which cuts 1000 down but
// leaves 100 alone. From 1200 px the room is negative and becomes 0. Z going up has 5000 - counter
// left, Z going down the counter itself, and below 0 nothing.
TEST_F(UsbCommTest, FourArgumentStartClampsXAndZAndTakesTheSignOfTheCount)
{
    const SMoveCase cases[] = {
        {"X 100 px before the limit", EMotorId::X, EDirectionGeneral::Positive, 1000, 900, 250, 1},
        {"X room larger than the count", EMotorId::X, EDirectionGeneral::Positive, 100, 900, 100, 1},
        {"X at the limit", EMotorId::X, EDirectionGeneral::Positive, 1000, 1000, 0, 1},
        {"X beyond the limit", EMotorId::X, EDirectionGeneral::Positive, 1000, 1200, 0, 1},
        {"X negative, unclamped", EMotorId::X, EDirectionGeneral::Negative, 1000, 1000, 1000, 0},
        {"Y negative count reverses", EMotorId::Y, EDirectionGeneral::Positive, -200, 0, 200, 0},
        {"Y negative twice is positive", EMotorId::Y, EDirectionGeneral::Negative, -200, 0, 200, 1},
        {"Z down from 120", EMotorId::Z, EDirectionGeneral::Negative, 500, 120, 120, 0},
        {"Z down, shorter than the counter", EMotorId::Z, EDirectionGeneral::Negative, 50, 120, 50, 0},
        {"Z below 0", EMotorId::Z, EDirectionGeneral::Negative, 500, -5, 0, 0},
        {"Z up to the limit", EMotorId::Z, EDirectionGeneral::Positive, 1000, 4900, 100, 1},
        {"Z at the limit", EMotorId::Z, EDirectionGeneral::Positive, 1000, 5000, 0, 1},
    };
    for (const SMoveCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        HeadPosition_Set(static_cast<uint32_t>(c.Position));
        Dword_Set(0x40E8, static_cast<uint32_t>(c.Position));
        Length_Preset(c.Motor);
        // A move clamped to nothing still answers true and writes length 0, so success does not
        // mean that the axis has travelled.
        ASSERT_TRUE(Start(c.Motor, c.Direction, c.Pulses));
        const SStarted started = Started_Of(c.Motor);
        EXPECT_EQ(started.Length, c.Length);
        EXPECT_EQ(started.Direction, c.BoardDirection);
        // Reports the direction as requested, not as run: Y positive with -200 pulses runs the
        // board negative, and this still says positive.
        EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), c.Direction);
    }
}

// A move holds the object while it stores its profile, reads positions and starts the board: a setter on
// another thread waits until the move has returned.
TEST_F(UsbCommTest, AMoveIsNotInterleavedWithAProfileSetter)
{
    // At 0 px there are 2500 pulses of room, so the 10 pulses below pass unclamped.
    HeadPosition_Set(0);
    std::thread setter;
    std::atomic<bool> setterDone{false};
    bool doneDuringMove = false;
    // The hook fires on a write to the X length register, which puts the setter in the middle of
    // the running move.
    Emu().Register_HookWrite_Set(0x4054, [&](uint16_t, uint8_t) {
        // The hook can fire again during the same move; assigning to a std::thread that is still
        // joinable would terminate the process.
        if (setter.joinable())
            return;
        setter = std::thread([&] {
            EXPECT_TRUE(DCC_Helper::PulseCount_X_Set(7));
            setterDone = true;
        });
        // The wait has to be bounded. The setter is blocked until the move returns, and the move
        // cannot return while the hook waits, so waiting for the setter itself would never end.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        while (!setterDone && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Sampled inside the hook; after the move has returned the setter is free to finish and
        // its flag would prove nothing.
        doneDuringMove = setterDone;
    });
    // EXPECT and not ASSERT: returning here with the thread still joinable would terminate the
    // process in its destructor.
    EXPECT_TRUE(Start(EMotorId::X, EDirectionGeneral::Positive, 10));
    // The hook captures locals by reference, so it is removed before they go out of scope.
    Emu().Register_HookWrite_Set(0x4054, nullptr);
    // Shows that the hook ran at all; without it the test would pass with no overlap ever
    // attempted.
    ASSERT_TRUE(setter.joinable());
    setter.join();
    EXPECT_FALSE(doneDuringMove);
    // 10 and not the setter's 7, so the move kept the profile it was started with.
    EXPECT_EQ(Started_Of(EMotorId::X).Length, 10u);
}

// X to 50 mm is 500 px, 400 px on from 100, x 2.5 = 1000 pulses. Y to 3 mm is 300 pulses, and from
// 500 that is 200 backwards. The relative rows ignore the position and take the direction from the
// sign of the distance.
TEST_F(UsbCommTest, DistanceFormMovesByOrToAPositionWithTheCurrentProfile)
{
    struct SCase
    {
        const char* Name;
        EMotorId Motor;
        double Mm;
        bool Absolute;
        uint32_t Length;
        int BoardDirection;
    } cases[] = {
        // Carriage at 100 px, Y counter 500, Z counter 0.
        {"X to 50 mm", EMotorId::X, 50.0, true, 1000, 1},
        {"X back by 10 mm", EMotorId::X, -10.0, false, 250, 0},
        {"Y to 3 mm", EMotorId::Y, 3.0, true, 200, 0},
        {"Y on by 3 mm", EMotorId::Y, 3.0, false, 300, 1},
        {"Z on by 2 mm", EMotorId::Z, 2.0, false, 200, 1},
    };
    // The count of 0 is irrelevant: the distance form computes its own count and takes only the
    // remaining values from the stored profile. The one X profile serves the Y and Z rows too.
    ASSERT_TRUE(DCC_Helper::MotorParam_Set(Profile(EMotorId::X, 0)));
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Positions are written anew in each round, so a row does not depend on where the previous
        // move left the axes.
        HeadPosition_Set(100);
        Dword_Set(0x4A04, 500);
        Dword_Set(0x40E8, 0);
        Length_Preset(c.Motor);
        ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(c.Motor, c.Mm, c.Absolute));
        EXPECT_EQ(Started_Of(c.Motor).Length, c.Length);
        EXPECT_EQ(Started_Of(c.Motor).Direction, c.BoardDirection);
    }

    // A target at or beyond the X limit, and any axis but X, Y and Z, move nothing.
    const uint32_t xStarts = Emu().Motor_StartCount(EEmuMotor::X);
    // 100 mm is exactly the 1000 px limit and is refused. This form rejects such a target, whereas
    // the four-argument start shortens the move and answers true.
    EXPECT_FALSE(DCC_Helper::Cmd_Move_Start(EMotorId::X, 100.0, true));
    EXPECT_FALSE(DCC_Helper::Cmd_Move_Start(EMotorId::X, 120.0, false));
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X), xStarts);
    const uint32_t trayStarts = Emu().Motor_StartCount(EEmuMotor::Tray);
    // The start count and the tray counter both stay, so the refusal comes before any bookkeeping.
    EXPECT_FALSE(DCC_Helper::Cmd_Move_Start(EMotorId::Tray, 1.0, false));
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Tray), trayStarts);
    EXPECT_EQ(Tray_Get(), 3);
}

TEST_F(UsbCommTest, ThreeArgumentStartUsesTheCurrentProfileForTheGivenMotor)
{
    // Nothing stored yet: no direction, and a zeroed profile whose rate the board refuses.
    EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::None);
    EXPECT_FALSE(DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive, false));
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Y0), 0u);

    // The setters named after Y fill the one current profile; there is no separate profile for
    // each axis.
    ASSERT_TRUE(DCC_Helper::MaxFreq_Y_Set(3000));
    ASSERT_TRUE(DCC_Helper::AccTime_ms_Y_Set(40));
    ASSERT_TRUE(DCC_Helper::PulseCount_Y_Set(300));
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Negative, false));
    EXPECT_EQ(Started_Of(EMotorId::Y).Length, 300u);
    EXPECT_EQ(Started_Of(EMotorId::Y).Direction, 0);
    EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::Negative);

    // The profile's motor becomes the given one: a tray start counts.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Tray, EDirectionGeneral::Positive, false));
    // 3 + 300: the count stored through the Y setter is used for the tray.
    EXPECT_EQ(Tray_Get(), 303);
}

// X ignores the profile's count of 7 and goes to the origin. In Y mode 0 the sign of the counter
// gives the direction; the length is the profile's count when one is passed, and the distance back
// to 0 with the current profile.
TEST_F(UsbCommTest, HomingComputesLengthAndDirectionFromThePositions)
{
    struct SCase
    {
        const char* Name;
        EMotorId Motor;
        bool WithProfile;
        // The rows that run until stopped all carry 0 here. A count other than 0 is used as it
        // stands: the tray homes by 42 pulses in the test of the profile setters.
        int ProfilePulses;
        int32_t OriginMode;  // Y
        int32_t Counter;     // carriage pixels (X) or Y counter
        uint32_t Length;
        int BoardDirection;
    } cases[] = {
        // Origin 10 mm at 254 dpi is 100 px; (1000 - 100) x 2.5.
        {"X with a profile", EMotorId::X, true, 7, 0, 1000, 2250, 0},
        {"X with the current profile", EMotorId::X, false, 7, 0, 1000, 2250, 0},
        {"Y mode 0, counter below 0, profile length", EMotorId::Y, true, 5000, 0, -300, 5000, 1},
        {"Y mode 0, counter above 0, profile length", EMotorId::Y, true, 5000, 0, 300, 5000, 0},
        {"Y mode 0 back to counter 0 from below", EMotorId::Y, false, 5000, 0, -300, 300, 1},
        {"Y mode 0 back to counter 0 from above", EMotorId::Y, false, 5000, 0, 300, 300, 0},
        {"Y mode 1 until stopped", EMotorId::Y, true, 0, 1, 300, INT_MAX, 0},
        {"Tray until stopped", EMotorId::Tray, true, 0, 0, 0, INT_MAX, 0},
        {"Tray with the current profile", EMotorId::Tray, false, 0, 0, 0, INT_MAX, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set([&c] { SAxisCommon_Y y{}; y.originLocationMode = c.OriginMode; return y; }(), false));
        // Carriage and Y counter get the same value, since a row reads only the one that belongs
        // to its motor.
        HeadPosition_Set(static_cast<uint32_t>(c.Counter));
        Dword_Set(0x4A04, static_cast<uint32_t>(c.Counter));
        Length_Preset(c.Motor);
        if (c.WithProfile)
            ASSERT_TRUE(DCC_Helper::Cmd_Motor2Origin(c.Motor, Profile(c.Motor, c.ProfilePulses)));
        else
        {
            // Stores the profile first, because the form without a profile works from whatever was
            // stored last.
            ASSERT_TRUE(DCC_Helper::MotorParam_Set(Profile(c.Motor, c.ProfilePulses)));
            ASSERT_TRUE(DCC_Helper::Cmd_Motor2Origin(c.Motor));
        }
        EXPECT_EQ(Started_Of(c.Motor).Length, c.Length);
        EXPECT_EQ(Started_Of(c.Motor).Direction, c.BoardDirection);
    }
    // Homing runs negative, so the counter falls from 3 and stops at 0.
    EXPECT_EQ(Tray_Get(), 0);
}

// The typed outcome of a homing start with a profile: a profile the board layer cannot turn into rate
// registers is refused before anything reaches the board; a start the board refuses is another outcome.
TEST_F(UsbCommTest, TheHomingOutcomeTellsAProfileRefusedBeforeSendingFromARefusedStart)
{
    // Speed and the injected fault choose the outcome; the rest of the profile is the same in each
    // row.
    struct SCase
    {
        const char* Name;
        int Speed;
        bool BoardRefuses;
        EMoveStart Outcome;
    } cases[] = {
        {"taken", 2000, false, EMoveStart::Started},
        {"speed 0", 0, false, EMoveStart::ProfileRefused},
        {"negative speed", -2000, false, EMoveStart::ProfileRefused},
        {"the board refuses the start", 2000, true, EMoveStart::Refused},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Away from the origin at 100 px, so homing has a length to run.
        HeadPosition_Set(1000);
        Emu().RegisterFaults_Clear();
        if (c.BoardRefuses)
            Emu().RegisterFault_Inject({0x4AE0, true, SEmuRegisterFault::Forever}); // the X start's first register
        // Cleared in each round so that the register check below sees only this row's accesses.
        Emu().Records_Clear();
        const uint32_t starts = Emu().Motor_StartCount(EEmuMotor::X);
        const SMotorParam profile{EMotorId::X, c.Speed, 100, 7, 50};
        // The same homing is started twice, first through the typed form and then through the bool
        // form, which must be true only for Started. A taken row therefore adds two motor starts
        // and the others none.
        EXPECT_EQ(DCC_Helper::Motor2Origin_Start(EMotorId::X, profile), c.Outcome);
        EXPECT_EQ(DCC_Helper::Cmd_Motor2Origin(EMotorId::X, profile), c.Outcome == EMoveStart::Started);
        Emu().RegisterFaults_Clear();
        EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X) - starts, c.Outcome == EMoveStart::Started ? 2u : 0u);
        if (c.Outcome == EMoveStart::ProfileRefused)
        {
            // The carriage position is latched and read for the length; no register of the X start is written.
            const auto accesses = Emu().RegisterAccess_Get();
            // Looks at writes alone and only at the X start's own registers, because reading the
            // position makes accesses of its own that are allowed here.
            EXPECT_TRUE(std::none_of(accesses.begin(), accesses.end(), [](const SEmuRegisterAccess& a) {
                return a.Write && (a.Address == 0x4AE0 || a.Address == 0x400B || (a.Address >= 0x4050 && a.Address < 0x4060));
            })) << "the X start sent nothing";
        }
    }
}

// A move whose length, direction or clamp needs a position fails when the position cannot be read,
// and starts no motor (the read's failure used to leave the position at 0).
TEST_F(UsbCommTest, AFailedPositionReadFailsTheMove)
{
    struct SCase
    {
        const char* Name;
        std::function<bool()> Move;
        // The scope expected to log the failure. Homing reads the position itself, under its own
        // name, while a plain start reads it in the shared move routine.
        const char* Scope;
    } cases[] = {
        {"X clamp", [] { return Start(EMotorId::X, EDirectionGeneral::Positive, 10); }, ",Move_Start_Locked,"},
        {"Z limit", [] { return Start(EMotorId::Z, EDirectionGeneral::Positive, 10); }, ",Move_Start_Locked,"},
        {"Z auto height", [] { return Start(EMotorId::Z, EDirectionGeneral::Negative, 10); }, ",Move_Start_Locked,"},
        {"X homing", [] { return DCC_Helper::Cmd_Motor2Origin(EMotorId::X, Profile(EMotorId::X, 10)); },
         ",Cmd_Motor2Origin,"},
        {"X homing, current profile", [] { return DCC_Helper::Cmd_Motor2Origin(EMotorId::X); }, ",Cmd_Motor2Origin,"},
        {"Y homing", [] { return DCC_Helper::Cmd_Motor2Origin(EMotorId::Y, Profile(EMotorId::Y, 10)); },
         ",Cmd_Motor2Origin,"},
        {"Y homing, current profile", [] { return DCC_Helper::Cmd_Motor2Origin(EMotorId::Y); }, ",Cmd_Motor2Origin,"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Every transfer fails at once while the link is down: the read, and the start if it came.
        DLM_Helper::SetUsbLinkStatus(false);
        const std::string mark = Log_Mark();
        EXPECT_FALSE(c.Move());
        // Restored before the checks, so that the next row and the teardown find a working link.
        DLM_Helper::SetUsbLinkStatus(true);
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.Scope), std::string::npos) << log;
        // No start reached the device layer.
        EXPECT_EQ(log.find("SetRunStart"), std::string::npos) << log;
        EXPECT_EQ(log.find("RunStart"), std::string::npos) << log;
        EXPECT_EQ(log.find("MotorParam_Set_"), std::string::npos) << log;
    }
}

TEST_F(UsbCommTest, DriveOutputsByName)
{
    Emu().Register_Set(0x401E, 0);
    Emu().Register_Set(0x401F, 0);
    // "M1_C" is output 2 (bit 6 of the first register); an unknown name is skipped; "Ink_D5" is output
    // 16, which the board accepts without switching anything.
    ASSERT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{"M1_C", "M1_c", "Ink_D5"}));
    EXPECT_EQ(Emu().Register_Get(0x401E), 0x40);
    EXPECT_EQ(Emu().Register_Get(0x401F), 0x00);
    // Adds to what is already on. "M1_K" sets bit 7 beside the 0x40 of "M1_C"; "M1_PUMP2" and
    // "Ink_D3" set bits 0 and 7 of the second register.
    ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain(std::vector<std::string>{"M1_K", "M1_PUMP2", "Ink_D3"}));
    EXPECT_EQ(Emu().Register_Get(0x401E), 0xC0);
    EXPECT_EQ(Emu().Register_Get(0x401F), 0x81);
    // Clears only the named outputs: 0xC0 loses 0x40 and 0x81 loses 0x80, while "M1_K" and
    // "M1_PUMP2" stay on.
    ASSERT_TRUE(DCC_Helper::DriveOutput_closeCertain(std::vector<std::string>{"M1_C", "Ink_D3"}));
    EXPECT_EQ(Emu().Register_Get(0x401E), 0x80);
    EXPECT_EQ(Emu().Register_Get(0x401F), 0x01);

    Emu().Records_Clear();
    // With nothing left to switch, from an empty list or from unknown names only, the call
    // succeeds without touching a register. True is therefore no proof that a name exists.
    EXPECT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{}));
    EXPECT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{"nothing", "M1_k"}));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());

    // A refused switch fails the helper and the operation, each in its own scope.
    DLM_Helper::SetUsbLinkStatus(false);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(DCC_Helper::DriveOutput_openCertain(std::vector<std::string>{"M1_Y"}));
    DLM_Helper::SetUsbLinkStatus(true);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find(",DriveOutputEx,"), std::string::npos) << log;
    EXPECT_NE(log.find(",DriveOutput_openCertain,"), std::string::npos) << log;
}

// Compares register states instead of fixed bits: closing the left lamp must change the value and
// still leave the right one on, and closing both must bring it back to 0.
TEST_F(UsbCommTest, UvLampsSwitchTheirBreakers)
{
    Emu().Register_Set(0x40E0, 0);
    ASSERT_TRUE(DCC_Helper::UV_Left_Open());
    ASSERT_TRUE(DCC_Helper::UV_Right_Open());
    const uint8_t both = Emu().Register_Get(0x40E0);
    ASSERT_TRUE(DCC_Helper::UV_Left_Close());
    const uint8_t right = Emu().Register_Get(0x40E0);
    ASSERT_TRUE(DCC_Helper::UV_Right_Close());
    EXPECT_NE(both, 0);
    EXPECT_NE(right, 0);
    EXPECT_NE(right, both);
    EXPECT_EQ(Emu().Register_Get(0x40E0), 0);
}

TEST_F(UsbCommTest, PositionsAndBusyFlags)
{
    HeadPosition_Set(1234);
    // The position registers are read as signed, so a counter below 0 comes back as -50.
    Dword_Set(0x4A04, static_cast<uint32_t>(-50));
    Dword_Set(0x40E8, 250);
    int x = 0;
    int y = 0;
    int z = 0;
    int other = 77;
    ASSERT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::X, x));
    ASSERT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::Y, y));
    ASSERT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::Z, z));
    // For the tray this form answers true without writing the value; the tray counter has its own
    // getter.
    ASSERT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::Tray, other));
    EXPECT_EQ(x, 1234);
    EXPECT_EQ(y, -50);
    EXPECT_EQ(z, 250);
    EXPECT_EQ(other, 77);
    float mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::MotorPos_X_Get_mm(mm));
    // 1234 px at 10 pixels per millimetre; Y and Z below divide by 100.
    EXPECT_FLOAT_EQ(mm, 123.4f);
    ASSERT_TRUE(DCC_Helper::MotorPos_Y_Get_mm(mm));
    EXPECT_FLOAT_EQ(mm, -0.5f);
    ASSERT_TRUE(DCC_Helper::MotorPos_Z_Get_mm(mm));
    EXPECT_FLOAT_EQ(mm, 2.5f);

    // Busy answers true whether the motor runs or not; the flag tells which.
    bool busy = true;
    ASSERT_TRUE(DCC_Helper::MotorBusy_X_Get(busy));
    EXPECT_FALSE(busy);
    // Makes the move last long enough for the motor to be still running when the busy flag is
    // read.
    Emu().Motor_MoveTime_Set(EEmuMotor::X, 100000000);
    HeadPosition_Set(0);
    ASSERT_TRUE(Start(EMotorId::X, EDirectionGeneral::Positive, 10));
    ASSERT_TRUE(DCC_Helper::MotorBusy_X_Get(busy));
    EXPECT_TRUE(busy);
    // Reset so that the form with a motor argument has to write the flag itself.
    busy = false;
    ASSERT_TRUE(DCC_Helper::MotorBusy_Get(EMotorId::X, busy));
    EXPECT_TRUE(busy);
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::X));
    ASSERT_TRUE(DCC_Helper::MotorBusy_X_Get(busy));
    EXPECT_FALSE(busy);
    busy = true;
    // A motor of None fails the busy query and leaves the flag alone, while stopping None is
    // accepted and answers true.
    EXPECT_FALSE(DCC_Helper::MotorBusy_Get(EMotorId::None, busy));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::None));

    // Reads that fail are reported.
    DLM_Helper::SetUsbLinkStatus(false);
    // With the link down the answer is the only sign of failure, so a caller has to check it
    // before using the position.
    EXPECT_FALSE(DCC_Helper::MotorPos_Get(EMotorId::Y, y));
    EXPECT_FALSE(DCC_Helper::MotorPos_Z_Get_mm(mm));
    DLM_Helper::SetUsbLinkStatus(true);
}

TEST_F(UsbCommTest, ProfileSettersStoreAndTheMaxFrequencyFormRefusesOtherAxes)
{
    const std::string mark = Log_Mark();
    // Refused by the maximum-frequency form and logged under its name.
    EXPECT_FALSE(DCC_Helper::Motor_MaxFreq_Set(EMotorId::None, 10));
    EXPECT_NE(Log_After(mark).find(",Motor_MaxFreq_Set,"), std::string::npos);
    ASSERT_TRUE(DCC_Helper::Motor_MaxFreq_Set(EMotorId::Tray, 900));
    ASSERT_TRUE(DCC_Helper::Motor_AccTime_ms_Set(EMotorId::Tray, 30));
    ASSERT_TRUE(DCC_Helper::Motor_MinFreq_Set(EMotorId::Tray, 10));
    // Stores the count but not the motor: X is passed here, yet the homing below sends the 42
    // pulses to the tray.
    ASSERT_TRUE(DCC_Helper::Motor_PulseCount_Set(EMotorId::X, 42));
    Length_Preset(EMotorId::Tray);
    // The stored motor (the tray, from the minimum-frequency form) decides where the profile goes.
    ASSERT_TRUE(DCC_Helper::Cmd_Motor2Origin(EMotorId::Tray));
    // The stored 42 is sent, not INT_MAX, which homing uses for a tray profile whose count is 0.
    EXPECT_EQ(Started_Of(EMotorId::Tray).Length, 42u);
    // 3 - 42 would be below 0, so the counter stops there.
    EXPECT_EQ(Tray_Get(), 0);
}

// Status bit 0 at 1 means not running. In that state a spit count succeeds without a write, and a
// frequency programs 0x4128 and sets the enable bits. While running, a frequency changes nothing
// and a count of 0 stops the spitting.
TEST_F(UsbCommTest, SpitCountAndFrequencyWhileMicroSpitting)
{
    // Micro-spit runs while the head board's status bit 0 reads 0.
    Emu().Register_Set(0x410F, 0x01);
    Emu().Records_Clear();
    EXPECT_TRUE(DCC_Helper::Spit_Count_Set(5));
    EXPECT_TRUE(DCC_Helper::Spit_Count_Set(0));
    size_t writes = 0;
    // Reads are not counted, since the operation may look at the status to learn whether
    // micro-spit runs.
    for (const auto& access : Emu().RegisterAccess_Get())
        writes += access.Write ? 1 : 0;
    EXPECT_EQ(writes, 0u);

    // Not running: the frequency starts micro-spitting; running: it is left as it was.
    Dword_Set(0x4128, 0x12345678);
    EXPECT_TRUE(DCC_Helper::Spit_Frequency_Hz_Set(2000));
    EXPECT_NE(Dword_Get(0x4128), 0x12345678u);
    // The mask checks the enable bits alone; the other bits of the register may have any value.
    EXPECT_EQ(Emu().Register_Get(0x410B) & 0xCE, 0xCE);
    // A head count beyond the table's 128 entries fills the table and no further.
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    board.HeadBoardType = static_cast<EHeadBoardType>(144);
    board.HeadNums = 5000;
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    // A waveform entry for each of the 5000 heads, so the list does not end the fill before the
    // table's 128 entries do.
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set(std::vector<int32_t>(5000, 2), false));
    EXPECT_TRUE(DCC_Helper::Spit_Frequency_Hz_Set(1500));
    Emu().Register_Set(0x410F, 0x00);
    Dword_Set(0x4128, 0x12345678);
    // The marker in 0x4128 survives although the call answers true, so a new frequency has no
    // effect until micro-spit is started again.
    EXPECT_TRUE(DCC_Helper::Spit_Frequency_Hz_Set(1000));
    EXPECT_EQ(Dword_Get(0x4128), 0x12345678u);
    Emu().Register_Set(0x410B, 0xCE);
    // The status still reads running here, which is what makes a count of 0 take the enable down.
    ASSERT_TRUE(DCC_Helper::Spit_Count_Set(0));
    EXPECT_NE(Emu().Register_Get(0x410B), 0xCE);  // the micro-spit enable went down
}

// The range goes out as two 16-bit words, low byte first, each being the given position plus the
// minimum or maximum offset, divided by 4.
TEST_F(UsbCommTest, SpitParametersSetTheRangeAndStartMicroSpitting)
{
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({3, 2, 1, 1}, false));
    Emu().Register_Set(0x410F, 0x01);
    // Cleared so that enable bits found afterwards can only come from this call.
    Emu().Register_Set(0x410B, 0x00);
    // The last two values are the range: maximum 400, then minimum -20.
    SSpitParam param{100, 3, 1000, 400, -20};
    ASSERT_TRUE(DCC_Helper::SpitParam_Set(param, 1000));
    // (1000 - 20) / 4 and (1000 + 400) / 4.
    EXPECT_EQ(Emu().Register_Get(0x412C) | (Emu().Register_Get(0x412D) << 8), 245);
    EXPECT_EQ(Emu().Register_Get(0x412E) | (Emu().Register_Get(0x412F) << 8), 350);
    EXPECT_EQ(Emu().Register_Get(0x410B) & 0xCE, 0xCE);

    // The same operation fed from a parameter record; its minimum is far enough below 0 to give a
    // negative word.
    CPWCParam_SpitParam record;
    record.spitRang_Min_Set(-4003);
    record.spitRang_Max_Set(0);
    record.frquency_Hz_Set(500);
    Emu().Register_Set(0x410B, 0x00);
    ASSERT_TRUE(DCC_Helper::SpitParam_Set(record, 3));
    // Rounding down: (3 - 4003) / 4 is -1000 (0xFC18 as the board's word).
    EXPECT_EQ(Emu().Register_Get(0x412C) | (Emu().Register_Get(0x412D) << 8), 0xFC18);
    // (3 + 0) / 4 rounds down to 0.
    EXPECT_EQ(Emu().Register_Get(0x412E) | (Emu().Register_Get(0x412F) << 8), 0);
    EXPECT_EQ(Emu().Register_Get(0x410B) & 0xCE, 0xCE);

    DLM_Helper::SetUsbLinkStatus(false);
    const std::string mark = Log_Mark();
    // A range that cannot be sent fails the whole operation, under its own scope in the log.
    EXPECT_FALSE(DCC_Helper::SpitParam_Set(param, 0));
    DLM_Helper::SetUsbLinkStatus(true);
    EXPECT_NE(Log_After(mark).find(",SpitParam_Set,"), std::string::npos);
}

// One unknown name fails the whole selection even beside a known one, unlike the drive outputs,
// where unknown names are skipped.
TEST_F(UsbCommTest, SpitHeadNamesAreCheckedButNothingIsSent)
{
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set({{"Left", {0, 0, 0x3}}}, false));
    Emu().Records_Clear();
    EXPECT_TRUE(DCC_Helper::Spit_Head_Select_Set(std::vector<std::string>{"Left"}));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    const std::string mark = Log_Mark();
    EXPECT_FALSE(DCC_Helper::Spit_Head_Select_Set(std::vector<std::string>{"Left", "Right"}));
    EXPECT_NE(Log_After(mark).find(",Spit_Head_Select_Set,"), std::string::npos);
}

TEST_F(UsbCommTest, PanelDisplayKindFollowsTheCode)
{
    Panels_Add();
    const unsigned char text[] = {'O', 'K'};
    const struct
    {
        int Code;
        uint8_t Kind;
    } cases[] = {{0x90, 1}, {0xA0, 2}, {0xB0, 3}, {0x91, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Code);
        Emu().Records_Clear();
        ASSERT_TRUE(DCC_Helper::Cmd_LCDControl(c.Code, text, 2));
        std::vector<std::vector<uint8_t>> frames;
        // Keeps the control transfers with request 0xEC that go from host to device; bit 7 of the
        // request type is clear for that direction.
        for (const auto& record : Emu().Wire_Get())
            if (record.Kind == EEmuWireKind::Control && record.Setup.Request == 0xEC &&
                (record.Setup.RequestType & 0x80) == 0)
                frames.push_back(record.Data);
        // These checks are fatal because the lines below index into the first frame, up to its
        // byte 9.
        ASSERT_FALSE(frames.empty());
        ASSERT_GE(frames.front().size(), 11u);
        EXPECT_EQ(frames.front()[4], 0x80);
        // Byte 6 carries the kind. A code other than the three known ones, such as 0x91, is sent
        // with kind 0 and not refused.
        EXPECT_EQ(frames.front()[6], c.Kind);
        EXPECT_EQ(frames.front()[9], 'O');
    }
    EXPECT_EQ(m_panel->Text_Get(), std::vector<uint8_t>({'O', 'K'}));
}

// Bit 7 switches the sensor and bit 6 selects its type; bit 0 is set in the first three rows and
// must survive. Mode 3 answers true without changing the register.
TEST_F(UsbCommTest, DualTubeSensorModeSwitchesTheHeightSensorBits)
{
    const struct
    {
        int Mode;
        uint8_t Before;
        uint8_t After;
    } cases[] = {
        {0, 0xC1, 0x41}, // sensor off, type untouched
        {1, 0x41, 0x81}, // sensor on, type bit cleared
        {2, 0x01, 0xC1}, // sensor on, type bit set
        {3, 0x5A, 0x5A}, // nothing
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Mode);
        Emu().Register_Set(0x40C1, c.Before);
        EXPECT_TRUE(DCC_Helper::DualTubeSensorMode_Z(static_cast<EDualTubeSensorMode>(c.Mode)));
        EXPECT_EQ(Emu().Register_Get(0x40C1), c.After);
    }
    DLM_Helper::SetUsbLinkStatus(false);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(DCC_Helper::DualTubeSensorMode_Z(EDualTubeSensorMode::Mode_2));
    DLM_Helper::SetUsbLinkStatus(true);
    EXPECT_NE(Log_After(mark).find(",DualTubeSensorMode_Z,"), std::string::npos);
}

TEST_F(UsbCommTest, PeripheralsPassedOnAndTheirFailures)
{
    // The height is read from the Z counter's registers, so it equals the value placed there.
    Dword_Set(0x40E8, 4321);
    unsigned height = 0;
    ASSERT_TRUE(DCC_Helper::MeasureTheHeight_Z(height));
    EXPECT_EQ(height, 4321u);
    Emu().Register_Set(0x4ACC, 0x11);
    Emu().Register_Set(0x4ACD, 0x22);
    std::array<unsigned char, 2> bytes{};
    ASSERT_TRUE(DCC_Helper::RegBytesRead(0x4ACC, bytes.data(), 2));
    EXPECT_EQ(bytes, (std::array<unsigned char, 2>{0x11, 0x22}));
    ASSERT_TRUE(DCC_Helper::CameraTrigger_Set(1, 0));
    EXPECT_EQ(Emu().Register_Get(0x40A5), 0x81);
    EXPECT_TRUE(DCC_Helper::ExistBoardPacket(100));
    // The answer follows this flag: a longer argument, 2000 instead of 100, does not turn it back
    // to true.
    DLM_Helper::ExistBoardPacket_Set(false);
    EXPECT_FALSE(DCC_Helper::ExistBoardPacket(2000));
    // Set back at once, because the flag belongs to the helper and not to the test object.
    DLM_Helper::ExistBoardPacket_Set(true);

    const std::string mark = Log_Mark();
    // The link is still up here, so it is the argument 5 that is refused.
    EXPECT_FALSE(DCC_Helper::CameraTrigger_Set(5, 0));
    DLM_Helper::SetUsbLinkStatus(false);
    EXPECT_FALSE(DCC_Helper::MeasureTheHeight_Z(height));
    EXPECT_FALSE(DCC_Helper::RegBytesRead(0x4ACC, bytes.data(), 2));
    DLM_Helper::SetUsbLinkStatus(true);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find(",CameraTrigger_Set,"), std::string::npos);
    EXPECT_NE(log.find(",MeasureTheHeight_Z,"), std::string::npos);
    EXPECT_NE(log.find(",RegBytesRead,"), std::string::npos);
}

// These answers do not depend on their arguments: a version of 0 and one with all bits set both
// have no UV. The empty wire record shows that the board is not asked.
TEST_F(UsbCommTest, FixedAnswers)
{
    Emu().Records_Clear();
    EXPECT_FALSE(DCC_Helper::Version_Main_Exist_UV(0xFFFFFFFFu));
    EXPECT_FALSE(DCC_Helper::Version_Main_Exist_UV(0));
    EXPECT_FALSE(DCC_Helper::IsFull_BandCmdQueue());
    EXPECT_EQ(DCC_Helper::WaveData_Voltage_2_DAValue(35.5f), 1);
    EXPECT_EQ(DCC_Helper::Temperature_2_RegValue(40.0f), 1u);
    EXPECT_EQ(DCC_Helper::RegValue_2_Temperature(0x1234), 1.0f);
    EXPECT_EQ(DCC_Helper::RegValue_2_VersionStr(0x01020304), L"");
    EXPECT_EQ(DCC_Helper::RegValue_2_VersionStr_Hardware(0x01020304), L"");
    EXPECT_TRUE(Emu().Wire_Get().empty());
}

// ---- every operation the USB boards do not offer: true, nothing sent, out-values untouched ----------

template <class T>
T Sentinel()
{
    // A sentinel must come out the same on each call, because untouched() builds a fresh one to
    // compare with. The branches left out for a type are not compiled, so a type that fits none of
    // them stops the build at the assertion.
    if constexpr (std::is_same_v<T, std::wstring>)
        return L"untouched";
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(-1234.5);
    else if constexpr (std::is_same_v<T, std::vector<unsigned>>)
        return {7u, 8u, 9u};
    else
    {
        static_assert(std::is_trivially_copyable_v<T>, "no sentinel for this type");
        T value;
        // Filling by bytes is allowed only for trivially copyable types. bool is handled above
        // because 0xA5 is no valid bool.
        std::memset(static_cast<void*>(&value), 0xA5, sizeof value);
        return value;
    }
}

// Compares plain structs by their bytes, so they need no operator==. Floating-point values, bool,
// strings and vectors use ==.
template <class T>
bool Same(const T& a, const T& b)
{
    if constexpr (std::is_trivially_copyable_v<T> && !std::is_floating_point_v<T> && !std::is_same_v<T, bool>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

// One argument of a call: out-references and writable buffers hold sentinels and are compared after.
template <class P>
struct Argument
{
    using T = std::remove_cvref_t<P>;
    // The general case is a parameter passed by value: the operation gets a zero or empty value
    // and has nothing to change in the caller.
    T value{};
    P get() { return value; }
    bool untouched() const { return true; }
};

// A reference to non-const is an out-value. The operation writes straight into the member, which
// is then compared with a new sentinel.
template <class T>
struct Argument<T&>
{
    T value = Sentinel<T>();
    T& get() { return value; }
    bool untouched() const { return Same(value, Sentinel<T>()); }
};

// More specialised than the form for T&, so a const reference is treated as input and not
// compared.
template <class T>
struct Argument<const T&>
{
    T value{};
    const T& get() { return value; }
    bool untouched() const { return true; }
};

// A writable pointer gets 64 elements, each holding the sentinel, so a write to any of them is
// noticed. An operation that writes more than 64 would leave the buffer.
template <class T>
struct Argument<T*>
{
    std::array<T, 64> buffer = [] {
        std::array<T, 64> filled;
        filled.fill(Sentinel<T>());
        return filled;
    }();
    T* get() { return buffer.data(); }
    bool untouched() const
    {
        for (const T& item : buffer)
            if (!Same(item, Sentinel<T>()))
                return false;
        return true;
    }
};

// A read-only buffer of 64 zeroed elements; nothing can be written through it, so there is nothing
// to compare.
template <class T>
struct Argument<const T*>
{
    std::array<T, 64> buffer{};
    const T* get() { return buffer.data(); }
    bool untouched() const { return true; }
};

// Deduces the parameter types from the function pointer and builds one Argument for each. It
// returns an empty string on success and otherwise the reason.
template <class R, class... P>
std::string Unsupported_Call(R (*operation)(P...))
{
    // The tuple outlives the call, so the references and pointers handed out stay valid until they
    // are compared.
    std::tuple<Argument<P>...> arguments;
    const bool result = std::apply([&](auto&... a) { return operation(a.get()...); }, arguments);
    if (!result)
        return "answered false";
    // For an operation without parameters the fold over an empty pack is true, so it counts as
    // untouched.
    const bool untouched = std::apply([](const auto&... a) { return (a.untouched() && ...); }, arguments);
    return untouched ? std::string() : "changed an out-value";
}

struct SUnsupported
{
    const char* Name;
    // Hides the different signatures behind one type, so that a single list can hold all the
    // operations.
    std::function<std::string()> Call;
};

// The cast to the exact parameter list picks one overload of the name. The two stringised parts
// join into the label shown on a failure, and the trailing comma makes the entry an element of the
// list.
#define USB_CASE_UNSUPPORTED(result, name, params) \
    {#name #params, [] { return Unsupported_Call(static_cast<result(*) params>(&DCC_Helper::name)); }},
// This kind and those below expand to nothing and drop out of the list. A new kind in the
// operation table needs a macro here, or the list does not compile.
#define USB_CASE_FIXED_ZERO(result, name, params)
#define USB_CASE_FIXED_ONE(result, name, params)
#define USB_CASE_DLM(result, name, params)
#define USB_CASE_OWN(result, name, params)
#define USB_CASE_PROFILE_maxFreq(result, name, params)
#define USB_CASE_PROFILE_minFreq(result, name, params)
#define USB_CASE_PROFILE_pulseCount(result, name, params)
#define USB_CASE_PROFILE_accTime_ms(result, name, params)
// Token pasting chooses twice: usb selects one of the macros above, and kind selects a wrapper
// that can filter the entry.
#define USB_CASE(kind, result, name, params, args, forwarded, usb) \
    DCC_WIRED_##kind(USB_CASE_##usb(result, name, params))
// Built during static initialisation, when no stack exists. That works because the entries only
// store lambdas, and the operations run when the test calls them.
const std::vector<SUnsupported> Unsupported = {DCC_OPERATIONS(USB_CASE)};
#undef USB_CASE

TEST_F(UsbCommTest, EveryUnsupportedOperationAnswersTrueAndTouchesNothing)
{
    // Guards against a table that expands to nothing, with which the loop would pass without a
    // single call.
    ASSERT_FALSE(Unsupported.empty());
    Emu().Records_Clear();
    for (const SUnsupported& operation : Unsupported)
        EXPECT_EQ(operation.Call(), "") << operation.Name;
    EXPECT_TRUE(Emu().Wire_Get().empty());
    // The profile getters are among them: a stored profile is not read back.
    ASSERT_TRUE(DCC_Helper::MaxFreq_X_Set(1234));
    int value = -7;
    // True here does not mean that a value was delivered: the -7 stays although 1234 was stored
    // just before.
    EXPECT_TRUE(DCC_Helper::MaxFreq_X_Get(value));
    EXPECT_EQ(value, -7);
}

// On USB2 the board refuses the batch writes that a move with parameters needs.
TEST_F(DravikUsbTest, Usb2RefusesAParameterisedStartAndTheCountersStay)
{
    // Built on the base fixture so that the test can choose the USB2 controller itself; the unit
    // and limit settings of UsbCommTest do not apply here.
    ASSERT_TRUE(Usb_Start(ECommunicationType::USB2, ELcdMode::None, {EEmuController::Usb2, EEmuRegisterMap::Default}));
    const std::string mark = Log_Mark();
    EXPECT_FALSE(Start(EMotorId::Tray, EDirectionGeneral::Positive, 10));
    EXPECT_FALSE(Start(EMotorId::Wiper, EDirectionGeneral::Negative, 10));
    EXPECT_NE(Log_After(mark).find(",Move_Start_Locked,"), std::string::npos);
    int tray = -1;
    int wiper = -1;
    ASSERT_TRUE(DCC_Helper::MotorPos_Tray_Get(tray));
    ASSERT_TRUE(DCC_Helper::MotorPos_Wiper_Get(wiper));
    // Both counters keep their starting values of 3 and 4, since only an accepted start moves
    // them.
    EXPECT_EQ(tray, 3);
    EXPECT_EQ(wiper, 4);
    EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::Tray), 0u);
}
} // namespace
} // namespace draviktest
