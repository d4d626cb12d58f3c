// Status values of a USB link, read from the emulated boards at each call: positions (latched and
// live X), busy per axis, the head board's fibre-link bit, and the fixed answers of the values the USB
// boards do not have.
#include <algorithm>

#include "AutoReportValue_Help.h"
#include "AutoReportValue_Usb.h"
#include "DravikUsbFixture.h"

using namespace draviktest;

namespace
{
void DWord_Set(uint16_t address, uint32_t value)
{
    for (uint16_t i = 0; i < 4; ++i)
        Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t DWord_Get(uint16_t address)
{
    uint32_t value = 0;
    for (uint16_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(Emu().Register_Get(static_cast<uint16_t>(address + i))) << (8 * i);
    return value;
}

using UsbStatusTest = UsbStackTest;
} // namespace

TEST_F(UsbStatusTest, PositionsAreReadFromTheBoards)
{
    HeadPosition_Set(1234);
    DWord_Set(0x4A04, 5000);  // Y run pulse count
    DWord_Set(0x40E8, 700);   // Z position

    int x1 = -1;
    int x2 = -2;
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(&x1, &x2, nullptr, nullptr), 1234u);
    EXPECT_EQ(x1, 1234);
    EXPECT_EQ(x2, -2);  // one fibre link on this head board
    EXPECT_EQ(DWord_Get(0x417C), 1234u);

    // The carriage moves on: the live counter shows it, the latch keeps the last copy until the next
    // latched read.
    HeadPosition_Set(2000);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x_realtime(), 2000u);
    EXPECT_EQ(DWord_Get(0x417C), 1234u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr), 2000u);
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_x_mm(), GC_Helper::pixel_2_mm_X(2000));

    EXPECT_EQ(AutoReportValue_Help::MotorPos_y(), 5000u);
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_y_mm(), GC_Helper::pulse_2_mm_Y(5000));
    EXPECT_EQ(AutoReportValue_Help::MotorPos_z(), 700u);
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_z_mm(), GC_Helper::pulse_2_mm_Z(700));
}

TEST_F(UsbStatusTest, FailedReadsGiveZero)
{
    HeadPosition_Set(1234);
    DWord_Set(0x4A04, 5000);
    // No device any more: each read fails.
    Emu().Device_Unplug();
    int x1 = -1;
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(&x1, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x_realtime(), 0u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_y(), 0u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_z(), 0u);
    EXPECT_FALSE(AutoReportValue_Help::ExistHeadBoard());
}

// The board shows one run state per register channel: X shares its channel with the tray, Z with the
// wiper; Y and Y2 have their own.
TEST_F(UsbStatusTest, EachAxisReportsItsChannelsBusyState)
{
    using Ids = std::vector<EMotorId>;
    const struct
    {
        EEmuMotor motor;
        Ids busy;
    } cases[] = {{EEmuMotor::X, {EMotorId::X, EMotorId::Tray}},    {EEmuMotor::Tray, {EMotorId::X, EMotorId::Tray}},
                 {EEmuMotor::Y0, {EMotorId::Y}},                   {EEmuMotor::Y1, {EMotorId::Y2}},
                 {EEmuMotor::Z, {EMotorId::Z, EMotorId::Wiper}},   {EEmuMotor::Wiper, {EMotorId::Z, EMotorId::Wiper}}};
    const Ids all{EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Z, EMotorId::Wiper, EMotorId::Y2};
    const auto busy = [](const Ids& ids, EMotorId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.motor));
        Emu().Motor_Fault_Set(c.motor, EEmuMotorFault::NeverRests);
        for (EMotorId id : all)
            EXPECT_EQ(AutoReportValue_Help::IsMotorBusy(id), busy(c.busy, id)) << static_cast<int>(id);
        EXPECT_EQ(AutoReportValue_Help::IsMotorBusy_X(), busy(c.busy, EMotorId::X));
        EXPECT_EQ(AutoReportValue_Help::IsMotorBusy_Y(), busy(c.busy, EMotorId::Y));
        EXPECT_EQ(AutoReportValue_Help::IsMotorBusy_Z(), busy(c.busy, EMotorId::Z));
        EXPECT_EQ(AutoReportValue_Help::IsMotorBusy_Y2(), busy(c.busy, EMotorId::Y2));
        Ids idle;
        for (EMotorId id : all)
            if (!busy(c.busy, id))
                idle.push_back(id);
        EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(idle));
        idle.push_back(c.busy.front());
        EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(idle));
        Emu().Motor_Fault_Set(c.motor, EEmuMotorFault::None);
    }
    std::vector<EMotorId> none;
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(none));
    // An identifier outside the motors is taken as busy.
    const std::string marker = Log_Mark();
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(EMotorId::None));
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(static_cast<EMotorId>(7)));
    EXPECT_EQ(Count_Of(Log_After(marker), "failure: motor"), 2);
}

TEST_F(UsbStatusTest, HeadBoardPresentExactlyWithFibreLinkBit3)
{
    const struct
    {
        uint8_t status;
        bool present;
    } cases[] = {{0x08, true}, {0xFF, true}, {0x00, false}, {0xF7, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.status));
        Emu().Register_Set(0x410C, c.status);
        EXPECT_EQ(AutoReportValue_Help::ExistHeadBoard(), c.present);
    }
}

TEST_F(UsbStatusTest, BoardFlagsAndFixedAnswers)
{
    Emu().Register_Set(0x400E, 0x20);
    Emu().Register_Set(0x4008, static_cast<uint8_t>(Emu().Register_Get(0x4008) | 0x10));
    EXPECT_TRUE(AutoReportValue_Help::IsMediaExist());
    EXPECT_TRUE(AutoReportValue_Help::IsInitCompleted());
    Emu().Register_Set(0x400E, 0x00);
    Emu().Register_Set(0x4008, static_cast<uint8_t>(Emu().Register_Get(0x4008) & ~0x10));
    EXPECT_FALSE(AutoReportValue_Help::IsMediaExist());
    EXPECT_FALSE(AutoReportValue_Help::IsInitCompleted());

    Emu().Records_Clear();
    bool triggered = true;
    EXPECT_TRUE(AutoReportValue_Help::IsTriggered_M2_Origin(triggered));
    EXPECT_TRUE(triggered);
    triggered = false;
    EXPECT_TRUE(AutoReportValue_Help::IsTriggered_M2_Limit(triggered));
    EXPECT_TRUE(AutoReportValue_Help::IsTriggered_Motor_Sensor(EMotorId::X, ESensorPositionType(1), triggered));
    EXPECT_FALSE(triggered);
    EXPECT_FALSE(AutoReportValue_Help::IsTriggered_Emergency());
    EXPECT_TRUE(AutoReportValue_Help::IsTriggered_ExistInk());
    EXPECT_TRUE(AutoReportValue_Help::IsTriggered_StepLimit(EMotorId::Y));
    EXPECT_FALSE(AutoReportValue_Help::IsFull_BandCmdQueue());
    EXPECT_EQ(AutoReportValue_Help::MainBoardSensor(), 0u);
    EXPECT_FALSE(AutoReportValue_Help::MainBoardSensor_IsHigh(5));
    EXPECT_FALSE(AutoReportValue_Help::HeadBoardSensor_IsHigh(5));
    EXPECT_FALSE(AutoReportValue_Help::Sensor_IsHigh(SSensorParam_Key{}));
    EXPECT_FALSE(AutoReportValue_Help::is_short_InitControl());
    EXPECT_FALSE(AutoReportValue_Help::ExistWarning_Temperature());
    EXPECT_EQ(Dravik_Global::AutoReportValue_Get()->key_status_Get().value, 0xFFFFFFFFu);
    // None of the fixed answers touched the boards.
    EXPECT_TRUE(Emu().Wire_Get().empty());
    // The panel's word comes from the panel key thread, not from the status-values object.
    EXPECT_EQ(AutoReportValue_Help::key_status_Get().value, 0x000FFFFFu);
}

// The facade's status operations that a USB link reads from the boards.
TEST_F(UsbStatusTest, FacadeStatusReadsOfTheUsbBoards)
{
    const struct
    {
        uint8_t byte;
        bool triggered;
    } heights[] = {{0x10, true}, {0xFF, true}, {0x00, false}, {0xEF, false}};
    for (const auto& c : heights)
    {
        SCOPED_TRACE(int(c.byte));
        Emu().Register_Set(0x40B3, c.byte);
        EXPECT_EQ(DCC_Helper::IsTheCheckHighSensorTriggerOn(), c.triggered);
    }

    ASSERT_TRUE(DCC_Helper::Posi_unit_len_set(0x1234));
    ASSERT_TRUE(DCC_Helper::Posi_unit_num_set(0x0203));
    EXPECT_EQ(Emu().Register_Get(0x416C) | (Emu().Register_Get(0x416D) << 8), 0x1234);
    EXPECT_EQ(Emu().Register_Get(0x416E) | (Emu().Register_Get(0x416F) << 8), 0x0203);

    // Y2 has its own run state here (the packet family answers it with the X bit).
    bool busy = false;
    Emu().Motor_Fault_Set(EEmuMotor::Y1, EEmuMotorFault::NeverRests);
    ASSERT_TRUE(DCC_Helper::MotorBusy_Get(EMotorId::Y2, busy));
    EXPECT_TRUE(busy);
    ASSERT_TRUE(DCC_Helper::MotorBusy_Get(EMotorId::X, busy));
    EXPECT_FALSE(busy);
    Emu().Motor_Fault_Set(EEmuMotor::Y1, EEmuMotorFault::None);
    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::NeverRests);
    ASSERT_TRUE(DCC_Helper::MotorBusy_Get(EMotorId::Y2, busy));
    EXPECT_FALSE(busy);
    Emu().Motor_Fault_Set(EEmuMotor::X, EEmuMotorFault::None);

    // The tests of a word the caller holds answer true whatever the word; the band-command queue never
    // holds a USB sender back.
    EXPECT_TRUE(DCC_Helper::IsFull_BandCmdQueue_RegValue(0));
    EXPECT_TRUE(DCC_Helper::ExistHeadBoard(0u));
    EXPECT_TRUE(DCC_Helper::IsInitCompleted(0u));
    EXPECT_TRUE(DCC_Helper::GeneralSensor_IsHigh(0u, 3));
    bool full = false;
    EXPECT_TRUE(DCC_Helper::BandCmdQueue_FullStatus_Check(full));
    EXPECT_FALSE(full);
    EXPECT_FALSE(DCC_Helper::IsFull_BandCmdQueue());
    EXPECT_TRUE(DCC_Helper::IsFull_BandCmdQueue(0));
}
