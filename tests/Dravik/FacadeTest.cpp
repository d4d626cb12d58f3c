// The device facade in the packet family: every operation of the list before the stack starts, one row
// per operation family reaching the emulated boards after it, the fixed bodies, the facade's own
// operations, and the layer's numeric-conversion exceptions passing through unchanged.
#include <boost/math/policies/error_handling.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>

#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>

#include "CPWCParam_SpitParam.h"
#include "DravikFixture.h"
#include "Serialize_Waveform_Epson.h"

using namespace draviktest;

namespace
{
// A value an operation must leave as it is: distinct from what a failure could write.
template <class T>
T Sentinel()
{
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(77);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(3);
    else if constexpr (std::is_same_v<T, std::wstring>)
        return L"untouched";
    else
        return T{};
}

struct SCallOutcome
{
    bool answeredDefault = false;  // false, 0, 0.0, an empty text, None, or nothing
    bool argumentsKept = false;    // every argument compares equal to its value before the call
};

template <class T>
struct SComparable : std::bool_constant<std::equality_comparable<T>>
{
};
template <class T>
struct SComparable<std::vector<T>> : std::bool_constant<std::equality_comparable<T>>
{
};

template <class T>
bool Equal(const T& a, const T& b)
{
    if constexpr (SComparable<T>::value)
        return a == b;
    else
        return true;  // records without comparison: nothing the facade could write through them here
}

// Calls the operation with sentinel arguments (held in local storage, so reference parameters bind to
// them) and compares answer and arguments.
template <class R, class... A>
SCallOutcome Call_With_Sentinels(R (*operation)(A...))
{
    std::tuple<std::remove_cvref_t<A>...> store{Sentinel<std::remove_cvref_t<A>>()...};
    const auto before = store;
    SCallOutcome outcome;
    if constexpr (std::is_void_v<R>)
    {
        std::apply(operation, store);
        outcome.answeredDefault = true;
    }
    else
        outcome.answeredDefault = std::apply(operation, store) == R{};
    outcome.argumentsKept = std::apply(
        [&](const auto&... now) {
            return std::apply([&](const auto&... was) { return (Equal(now, was) && ...); }, before);
        },
        store);
    return outcome;
}

struct SListEntry
{
    const char* name;
    std::function<SCallOutcome()> call;
};

#define DCC_TABLE_ROW(result, name, params) {#name #params, [] { return Call_With_Sentinels(static_cast<result(*) params>(&DCC_Helper::name)); }},
#define DCC_TABLE_DLL(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_DDL(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_ALWAYS_TRUE(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_ALWAYS_FALSE(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_NOTHING(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_POSITIVE(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_RESET(result, name, params) DCC_TABLE_ROW(result, name, params)
#define DCC_TABLE_PENDING(result, name, params)
#define DCC_TABLE_ENTRY(kind, result, name, params, args, forwarded, usb) DCC_TABLE_##kind(result, name, params)
const std::vector<SListEntry> Operations = {DCC_OPERATIONS(DCC_TABLE_ENTRY)};
#undef DCC_TABLE_ENTRY

class FacadeTest : public DravikStackTest
{
};
} // namespace

// Before Initialize (and so after UnInitialize) every operation, the ones that used to reach the object
// untested included, logs "failure" and answers false, 0, an empty text or nothing, arguments untouched.
TEST_F(FacadeTest, EveryOperationWithoutTheStackFailsAndKeepsItsArguments)
{
    ASSERT_EQ(Dravik_Global::Communication_Get(), nullptr);
    const std::string marker = Log_Mark();
    for (const SListEntry& entry : Operations)
    {
        SCOPED_TRACE(entry.name);
        const SCallOutcome outcome = entry.call();
        EXPECT_TRUE(outcome.answeredDefault);
        EXPECT_TRUE(outcome.argumentsKept);
    }
    const std::string log = Log_After(marker);
    EXPECT_EQ(Count_Of(log, "failure"), static_cast<int>(Operations.size()));
    EXPECT_NE(log.find(",Cmd_Move_Dir,"), std::string::npos);  // the scope column: file, function, line
    EXPECT_NE(log.find(",Reg_Read,"), std::string::npos);
    EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::None);
    EXPECT_FALSE(DCC_Helper::GetUsbLinkStatus());
    EXPECT_EQ(Emu().PacketRegAccess_Get().size() + Emu().PacketCommands_Get().size(), 0u);
}

// The same before and after the stack: the answer carries no status.
TEST_F(FacadeTest, ResetUsbMotorStatusAnswersFalseAlways)
{
    EXPECT_FALSE(DCC_Helper::ResetUsbMotorStatus());
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    EXPECT_FALSE(DCC_Helper::ResetUsbMotorStatus());
    EXPECT_EQ(Emu().PacketRegAccess_Get().size() + Emu().PacketCommands_Get().size(), 0u);
}

namespace
{
class PacketFacadeTest : public PacketStackTest
{
};

struct SRegRow
{
    const char* family;
    std::function<bool()> call;
    uint8_t boardType;
    uint32_t reg;
    bool write;
};
} // namespace

// One row per family of register and EEPROM operations: the access the emulated board saw.
TEST_F(PacketFacadeTest, RegisterFamiliesReachTheirRegisters)
{
    int i = 0;
    unsigned u = 0;
    float f = 0;
    bool b = false;
    double d = 0;
    SLcdKeyStatus keys;
    const std::vector<SRegRow> rows = {
        {"position", [&] { return DCC_Helper::MotorPos_Y_Get(i); }, 1, 2, false},
        {"position mm", [&] { return DCC_Helper::MotorPos_Z_Get_mm(f); }, 1, 13, false},
        {"X settings", [&] { return DCC_Helper::LimitPos_X_pixel_Get(i); }, 1, 64, false},
        {"X settings set", [&] { return DCC_Helper::Step_Motor_Option_Set(5); }, 1, 102, true},
        {"profile", [&] { return DCC_Helper::MaxFreq_Y_Get(i); }, 1, 108, false},
        {"profile by motor", [&] { return DCC_Helper::Motor_AccTime_ms_Set(EMotorId::Tray, 3); }, 1, 115, true},
        {"status register", [&] { return DCC_Helper::Work_Status_Get(0, u); }, 1, 19, false},
        {"sensor word", [&] { return DCC_Helper::MainBoardSensor_Get(u); }, 1, 7, false},
        {"panel keys", [&] { return DCC_Helper::LCDKeyStatus_Get(keys); }, 1, 6, false},
        {"busy", [&] { return DCC_Helper::MotorBusy_Get(EMotorId::Z, b); }, 1, 19, false},
        {"frame count, destination", [&] { return DCC_Helper::FrameCount_Dst_Get(0, i); }, 1, 17, false},
        {"frame count, current", [&] { return DCC_Helper::FrameCount_Cur_Get(0, i); }, 1, 18, false},
        {"band index", [&] { return DCC_Helper::BandIndex_Data_Get(0, i); }, 1, 16, false},
        {"head type", [&] { return DCC_Helper::HeadBoardType_Get(0, 0, u, 2000); }, 3, 1, false},
        {"EEPROM, main", [&] { return DCC_Helper::EEprom_Get(0, RegMain_EEprom_InitSpeed_Y, u); }, 1, RegMain_EEprom_InitSpeed_Y, false},
        {"initial parameters", [&] { return DCC_Helper::InitParam_Z_Speed_Get(i); }, 1, RegMain_EEprom_InitSpeed_Z, false},
        {"gear ratio", [&] { return DCC_Helper::GearRatio_X_Get(d); }, 1, RegMain_EEprom_GearRatio_X, false},
        {"Reg_Read, main", [&] { return DCC_Helper::Reg_Read(0, EBoardType(1), 0, RegMain_Language, u); }, 1, 5, false},
        {"Reg_Read, head", [&] { return DCC_Helper::Reg_Read(0, EBoardType(3), 0, RegHead_Spit_Count, u, 2000); }, 3, 32, false},
        {"Reg_Read, raw", [&] { return DCC_Helper::Reg_Read(0, EBoardType(1), 0, 79u, u, 2000); }, 1, 79, false},
        {"Reg_Read, record", [&] {
             SRegInfo_Read info{};
             info.boardType = 1;
             info.boardIndex = 0;
             info.address = 66;
             return DCC_Helper::Reg_Read(0, info, u, 2000);
         }, 1, 66, false},
        {"Reg_Write, main", [&] { return DCC_Helper::Reg_Write(0, EBoardType(1), 0, RegMain_Language, 1u); }, 1, 5, true},
        {"Reg_Write, head", [&] { return DCC_Helper::Reg_Write(0, EBoardType(3), 0, RegHead_Spit_Count, 4u); }, 3, 32, true},
        {"Reg_Write, raw", [&] { return DCC_Helper::Reg_Write(0, EBoardType(1), 0, 79u, 1u); }, 1, 79, true},
        {"Reg_Write, record", [&] {
             SRegInfo_Read info{};
             info.boardType = 1;
             info.boardIndex = 0;
             info.address = 130;
             return DCC_Helper::Reg_Write(0, info, 0x8003u);
         }, 1, 130, true},
    };
    for (const SRegRow& row : rows)
    {
        SCOPED_TRACE(row.family);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        const auto access = RegAccess_Of(row.boardType, row.reg);
        ASSERT_FALSE(access.empty());
        EXPECT_EQ(access.front().Write, row.write);
    }
}

// One row per command: the code that reached the board on channel 0.
TEST_F(PacketFacadeTest, CommandsReachTheBoard)
{
    unsigned short values[2] = {1, 2};
    const unsigned char data[2] = {9, 8};
    SBandInfo_Board band;
    band.index = 4;
    SMotorParam profile;
    profile.motor = EMotorId::Y;
    const struct
    {
        const char* name;
        std::function<bool()> call;
        uint32_t code;
    } rows[] = {
        {"print data clear", [] { return DCC_Helper::Cmd_Print_Data_Clear(); }, 1},
        {"panel control", [&] { return DCC_Helper::Cmd_LCDControl(3, data, 2); }, 2},
        {"to origin", [] { return DCC_Helper::Cmd_Motor2Origin(EMotorId::X); }, 3},
        {"move start, flag", [] { return DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive, true); }, 4},
        {"move start, profile", [&] { return DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Negative, profile, false); }, 4},
        {"move stop", [] { return DCC_Helper::Cmd_Move_Stop(EMotorId::Z); }, 5},
        {"voltage", [&] { return DCC_Helper::Cmd_VoltageSet(1, values, 2); }, 6},
        {"temperature", [&] { return DCC_Helper::Cmd_TemperatureSet(1, values, 2); }, 7},
        {"EEPROM write", [] { return DCC_Helper::Cmd_EEprom_Write(0x12, 7); }, 13},
        {"EEPROM read", [] { return DCC_Helper::Cmd_EEprom_Read(0x12); }, 15},
        {"job start", [] { return DCC_Helper::Cmd_Print_Job_Start(); }, 32},
        {"band data start", [] { return DCC_Helper::Cmd_Print_Band_Data_Start(0, 1, 2); }, 33},
        {"band", [&] { return DCC_Helper::Cmd_Print_Band(0, band); }, 34},
        {"cancel", [] { return DCC_Helper::Cmd_Print_Cancel(); }, 35},
        {"pause", [] { return DCC_Helper::Cmd_Print_Pause(); }, 36},
        {"resume", [] { return DCC_Helper::Cmd_Print_Resume(); }, 37},
        {"complete", [] { return DCC_Helper::Cmd_Print_Complete(); }, 38},
        {"exec", [] { return DCC_Helper::Cmd_Exec(0, EPc2Board_Cmd(36)); }, 36},
        {"exec with payload", [&] { return DCC_Helper::Cmd_Exec(0, EPc2Board_Cmd(2), data, 2); }, 2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Emu().PacketRecords_Clear();
        EXPECT_TRUE(row.call());
        const auto commands = Emu().PacketCommands_Get();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands.front().Code, row.code);
        EXPECT_EQ(commands.front().Channel, 0);
    }
    // The profile form sends the motor and direction only: Y (2), negative (no 0x100).
    Emu().PacketRecords_Clear();
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Negative, profile, true));
    const auto start = Commands_Of(4);
    ASSERT_EQ(start.size(), 1u);
    const std::vector<uint8_t> word(start.front().Payload.begin(), start.front().Payload.end());
    ASSERT_EQ(word.size(), 4u);
    EXPECT_EQ(word[0] | word[1] << 8 | word[2] << 16 | word[3] << 24, 2);
}

// The packet family's fixed bodies: no device access at all.
TEST_F(PacketFacadeTest, FixedBodiesTouchNoBoard)
{
    SMotorParam profile;
    profile.motor = EMotorId::X;
    profile.maxFreq = 1000;
    unsigned height = 4321;
    unsigned char buffer[4] = {1, 2, 3, 4};
    EXPECT_EQ(DCC_Helper::Cmd_Move_Dir(), EDirectionGeneral::Positive);
    EXPECT_TRUE(DCC_Helper::Cmd_Motor2Origin(EMotorId::X, profile));
    EXPECT_TRUE(DCC_Helper::GetUsbLinkStatus());
    EXPECT_FALSE(DCC_Helper::GetUSBAutoReline());
    DCC_Helper::SetUsbLinkStatus(false);
    DCC_Helper::SetUSBAutoReline(true);
    EXPECT_TRUE(DCC_Helper::GetUsbLinkStatus());
    EXPECT_FALSE(DCC_Helper::GetUSBAutoReline());
    EXPECT_TRUE(DCC_Helper::MeasureTheHeight_Z(height));
    EXPECT_EQ(height, 4321u);
    EXPECT_TRUE(DCC_Helper::RegBytesRead(0x4000, buffer, 4));
    EXPECT_EQ(buffer[3], 4);
    EXPECT_FALSE(DCC_Helper::IsTheCheckHighSensorTriggerOn());
    EXPECT_TRUE(DCC_Helper::Posi_unit_len_set(3));
    EXPECT_TRUE(DCC_Helper::Posi_unit_num_set(3));
    EXPECT_TRUE(DCC_Helper::DeviceWhiteInkstir(1, 2));
    EXPECT_TRUE(DCC_Helper::DeviceWhiteInkloop(1, 2, true));
    EXPECT_TRUE(DCC_Helper::DualTubeSensorMode_Z(EDualTubeSensorMode::Mode_2));
    EXPECT_TRUE(DCC_Helper::InitMach_FlashWrite({SAddrInfo{0x4000, 1, 1}}));
    EXPECT_TRUE(DCC_Helper::CameraTrigger_Set(6, 10));
    EXPECT_FALSE(DCC_Helper::Cmd_Move_Start(EMotorId::X, 5.0, true));
    EXPECT_EQ(Emu().PacketRegAccess_Get().size() + Emu().PacketCommands_Get().size(), 0u);
}

TEST_F(PacketFacadeTest, NoPanelConnectingSwitchesInThisFamily)
{
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DCC_Helper::Initialize_UsbLCDConnecting());
    EXPECT_FALSE(DCC_Helper::UnInitialize_UsbLCDConnecting());
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 2);
}

// Values that do not fit the board field raise the layer's exception, through the facade, unchanged;
// nothing is written.
TEST_F(PacketFacadeTest, NumericConversionErrorsPassThrough)
{
    EXPECT_THROW(DCC_Helper::GearRatio_X_Set(-1.0), boost::numeric::negative_overflow);
    EXPECT_THROW(DCC_Helper::AccDistance_X_mm_Set(-5.0f), boost::numeric::negative_overflow);
    for (const auto& access : Emu().PacketRegAccess_Get())
        EXPECT_FALSE(access.Write) << access.Register;
}

// Gear ratio in 16.16 fixed point, halves away from zero; acceleration times in 10 ns ticks.
TEST_F(PacketFacadeTest, GearRatioAndAccelerationTimeExamples)
{
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Set(1.0));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, RegMain_EEprom_GearRatio_X), 65536u);
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Set(1.0 / 131072));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, RegMain_EEprom_GearRatio_X), 1u);
    Emu().PacketReg_Set(0, 1, 0, RegMain_EEprom_GearRatio_X, 98304);
    double ratio = 0;
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Get(ratio));
    EXPECT_DOUBLE_EQ(ratio, 1.5);

    ASSERT_TRUE(DCC_Helper::AccTime_ms_X_Set(250));
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, 107), 25000000u);
    Emu().PacketReg_Set(0, 1, 0, 107, 25099999);
    int ms = 0;
    ASSERT_TRUE(DCC_Helper::AccTime_ms_X_Get(ms));
    EXPECT_EQ(ms, 250);
}

namespace
{
class TwoChannelFacadeTest : public DravikStackTest
{
protected:
    void SetUp() override { ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 2)); }
};
} // namespace

// The band-queue probes over the configured channels.
TEST_F(TwoChannelFacadeTest, BandQueueProbes)
{
    // The second of two channels full.
    Emu().PacketReg_HookRead_Set(1, 19, [](int channel, uint8_t, uint32_t stored) {
        return channel == 1 ? stored | 0x80u : stored & ~0x80u;
    });
    bool full = false;
    EXPECT_TRUE(DCC_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_TRUE(full);
    EXPECT_TRUE(DCC_Helper::IsFull_BandCmdQueue());
    EXPECT_FALSE(DCC_Helper::IsFull_BandCmdQueue(0));
    EXPECT_TRUE(DCC_Helper::IsFull_BandCmdQueue(1));

    // The first read failing ends the walk with false.
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::ReplyDropped;
    fault.Channel = 0;
    Emu().Fault_Inject(fault);
    full = false;
    EXPECT_FALSE(DCC_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_FALSE(full);
    Emu().PacketReg_HookRead_Set(1, 19, nullptr);

    // No channel configured: true, the flag untouched; nothing is full.
    Channels_Set(0);
    full = true;
    EXPECT_TRUE(DCC_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_TRUE(full);
    EXPECT_FALSE(DCC_Helper::IsFull_BandCmdQueue());
}

// The link check of the direct device layer: a board that just answered is talking.
TEST_F(PacketFacadeTest, ExistBoardPacketAfterAnAnswer)
{
    int x = 0;
    ASSERT_TRUE(DCC_Helper::MotorPos_X_Get(x));
    EXPECT_TRUE(DCC_Helper::ExistBoardPacket(2000));
    EXPECT_EQ(DCC_Helper::ExistBoardPacket(2000), DDL_Helper::ExistBoardPacket(2000));
}
