// Values of the boards' automatic status report as the emulated boards send it: motor busy flags, the
// configured sensors by trigger type, the work-status, warning and initialisation flags, positions in
// millimetres.
#include <functional>

#include "AutoPacket_Parser.h"
#include "AutoReportValue.h"
#include "BrisquetFixture.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"

using namespace brisquettest;

namespace
{
// Sets a report word and waits until the parser holds it (the board sends a report on every change).
void Report_Set(EEmuReportWord word, uint32_t value)
{
    // The emulated board's word number is cast to the parser's, so both enums must number the
    // words alike.
    Emu().Report_Word_Set(word, value);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends at once if the parser already holds the value. After this returns, tests can read
    // AutoReportValue without a wait of their own.
    while (AutoReportValue::AutoPacket_Parser_Get().Word_Get(static_cast<AutoPacket_Parser::EWord>(word)) != value)
    {
        // A fatal assertion leaves this helper but not the test that called it, so checks after a
        // time-out still run, against the old word.
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "report word " << int(word) << " never arrived";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

SCertainSensorParam Certain(int trigger, int board, int bit)
{
    // Plain integers are cast here so that tests can pass trigger types and boards the code does
    // not support, such as type 7 or board 4.
    return {ESensorTriggerType(trigger), SSensorParam_Key(EBoardType(board), 0, bit)};
}

SMotorSensorParam Motor(EMotorId motor, ESensorPositionType position, int trigger, int board, int bit)
{
    SMotorSensorParam param;
    param.MotorId = motor;
    param.PositionType = position;
    param.TriggerType = ESensorTriggerType(trigger);
    param.Key = SSensorParam_Key(EBoardType(board), 0, bit);
    return param;
}

class AutoReportTest : public PacketLinkTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the report words below are set on the emulated boards and
        // must travel through the open link.
        PacketLinkTest::SetUp();
        // Main-board input 3 high, head-board input 1 high, bit 31 of both words high.
        Report_Set(EEmuReportWord::MainBoardSensor, 0x80000008u);
        Report_Set(EEmuReportWord::HeadBoardSensor, 0x80000002u);
    }
    void TearDown() override
    {
        // Tests change configuration objects that outlive the fixture. GoogleTest calls TearDown
        // after a failed assertion as well, so the reload is not skipped then.
        GC_Helper::Store_Reload();
        PacketLinkTest::TearDown();
    }
};
} // namespace

TEST_F(AutoReportTest, BusyAndStatusFlagsFollowTheirWorkStatusBits)
{
    const struct
    {
        // The four motor flags have one bit each: 5, 6, 10 and 11. The last row sets all the
        // others, 0xFFFFF39F, so a motor test that looked at a wrong bit would show up as busy.
        // Head, init and queue flags are raised together by bits 0, 1 and 7.
        uint32_t status;
        bool x, y, z, y2, head, init, queueFull;
    } cases[] = {
        {0, false, false, false, false, false, false, false},
        {1u << 5, true, false, false, false, false, false, false},
        {1u << 6, false, true, false, false, false, false, false},
        {1u << 10, false, false, true, false, false, false, false},
        {1u << 11, false, false, false, true, false, false, false},
        {0x3 | (1u << 7), false, false, false, false, true, true, true},
        {~0u ^ ((1u << 5) | (1u << 6) | (1u << 10) | (1u << 11)), false, false, false, false, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "work status 0x" << std::hex << c.status);
        Report_Set(EEmuReportWord::WorkStatus, c.status);
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::X), c.x);
        // Tray and Wiper have no bit of their own in this table: with status 0x20 they read busy
        // along with X.
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::Tray), c.x);
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::Wiper), c.x);
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::Y), c.y);
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::Z), c.z);
        EXPECT_EQ(AutoReportValue::IsMotorBusy(EMotorId::Y2), c.y2);
        EXPECT_EQ(AutoReportValue::IsMotorBusy_X(), c.x);
        EXPECT_EQ(AutoReportValue::IsMotorBusy_Y(), c.y);
        EXPECT_EQ(AutoReportValue::IsMotorBusy_Z(), c.z);
        EXPECT_EQ(AutoReportValue::IsMotorBusy_Y2(), c.y2);
        EXPECT_EQ(AutoReportValue::ExistHeadBoard(), c.head);
        EXPECT_EQ(AutoReportValue::IsInitCompleted(), c.init);
        EXPECT_EQ(AutoReportValue::IsFull_BandCmdQueue(), c.queueFull);
    }

    // An unknown motor reads as busy; a list stops at its first busy motor.
    Report_Set(EEmuReportWord::WorkStatus, 1u << 10);
    for (int unknown : {0, 7})
    {
        // Taken anew for each motor, so the count covers a single call.
        const std::string marker = Log_Mark();
        EXPECT_TRUE(AutoReportValue::IsMotorBusy(EMotorId(unknown)));
        EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);
    }
    // Z is busy through bit 10, which was set above. Asking motor 7 would log a "failure", so a
    // count of zero proves that the search ended at Z.
    std::vector<EMotorId> list{EMotorId::Z, EMotorId(7)};
    std::string marker = Log_Mark();
    EXPECT_TRUE(AutoReportValue::IsMotorBusy(list));
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 0); // the unknown motor was never asked
    std::vector<EMotorId> idle{EMotorId::X, EMotorId::Y};
    EXPECT_FALSE(AutoReportValue::IsMotorBusy(idle));
    // With nothing to ask, no motor is busy, so the answer is false.
    std::vector<EMotorId> empty;
    EXPECT_FALSE(AutoReportValue::IsMotorBusy(empty));
}

TEST_F(AutoReportTest, NamedSensorsByTriggerType)
{
    auto& config = GC_Helper::SensorConfig();
    const struct
    {
        const char* name;
        std::function<bool(const SCertainSensorParam&)> set;
        std::function<bool()> read;
        // Expected answers for trigger type 0 (none) and for the unsupported type 7. They differ
        // by sensor: ink reads true for both, emergency false for both, and media true without a
        // sensor but false for type 7.
        bool none, unsupported;
        const char* unsupportedText;
    } sensors[] = {
        {"ink", [&](const SCertainSensorParam& p) { return config.SensorParam_ExistInk_Set(p, false); },
         AutoReportValue::IsTriggered_ExistInk, true, true, "none ink sensor trigger type =7"},
        {"emergency", [&](const SCertainSensorParam& p) { return config.SensorParam_Emergency_Set(p, false); },
         AutoReportValue::IsTriggered_Emergency, false, false, "Emergency sensor trigger type = 7"},
        {"media", [&](const SCertainSensorParam& p) { return config.SensorParam_ExistMedia_Set(p, false); },
         AutoReportValue::IsMediaExist, true, false, "Media sensor SignalType = 7"},
    };
    // (trigger, board, bit) -> triggered, with main input 3 and head input 1 high.
    const struct
    {
        // Type 1 triggers on a high input and type 2 on a low one; board 1 reads the main word and
        // board 3 the head word. For example, {1, 1, 35} reads main bit 35 - 32 = 3, which is
        // high, so it triggers. {2, 4, 3} triggers because an unknown board counts as low and type
        // 2 wants low.
        int trigger, board, bit;
        bool triggered;
    } levels[] = {
        {1, 1, 3, true},  {1, 1, 2, false}, {2, 1, 3, false}, {2, 1, 2, true},  {1, 3, 1, true},
        {2, 3, 1, false}, {1, 1, 35, true}, {1, 3, 33, true}, {1, 1, -1, true}, // bit modulo 32
        {1, 2, 3, false}, {2, 4, 3, true},                                      // no such board: low
    };
    for (const auto& s : sensors)
    {
        SCOPED_TRACE(s.name);
        // Types 0 and 7 are tried on main input 3, which is high, so the false from the emergency
        // sensor cannot come from a low input.
        ASSERT_TRUE(s.set(Certain(0, 1, 3)));
        EXPECT_EQ(s.read(), s.none);
        ASSERT_TRUE(s.set(Certain(7, 1, 3)));
        // Marked after the setter, so the text searched for must come from the read.
        const std::string marker = Log_Mark();
        EXPECT_EQ(s.read(), s.unsupported);
        EXPECT_NE(Log_After(marker).find(s.unsupportedText), std::string::npos);
        for (const auto& l : levels)
        {
            ASSERT_TRUE(s.set(Certain(l.trigger, l.board, l.bit)));
            EXPECT_EQ(s.read(), l.triggered) << "trigger " << l.trigger << ", board " << l.board << ", bit " << l.bit;
        }
    }
    const std::string marker = Log_Mark();
    // The low answer for an unknown board is not silent: it logs one "failure".
    EXPECT_FALSE(AutoReportValue::Sensor_IsHigh(SSensorParam_Key(EBoardType(4), 0, 3)));
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 1);
}

TEST_F(AutoReportTest, MotorSensorsByTriggerType)
{
    auto& config = GC_Helper::SensorConfig();
    // Covers both levels for both types: the Y origin waits for low on input 2, the Y limit for
    // high on input 3, and the tray for low on head input 1, which is high.
    ASSERT_TRUE(config.MotorSensorParam_list_Set(
        {Motor(EMotorId::Y, ESensorPositionType::Origin, 2, 1, 2), Motor(EMotorId::Y, ESensorPositionType::Limit, 1, 1, 3),
         Motor(EMotorId::X, ESensorPositionType::Limit, 0, 1, 3), Motor(EMotorId::Z, ESensorPositionType::Limit, 1, 1, -29),
         Motor(EMotorId::Y2, ESensorPositionType::Limit, 7, 1, 3), Motor(EMotorId::Tray, ESensorPositionType::Limit, 2, 3, 1)},
        false));
    bool triggered = false;
    // The return value tells whether the sensor could be read, and the argument receives its
    // state. M2 stands for the Y entries of the list.
    EXPECT_TRUE(AutoReportValue::IsTriggered_M2_Origin(triggered));
    EXPECT_TRUE(triggered); // input 2 is low, trigger type 2
    EXPECT_TRUE(AutoReportValue::IsTriggered_M2_Limit(triggered));
    EXPECT_TRUE(triggered);
    // Successfully read but not triggered: true is returned and the flag becomes false.
    EXPECT_TRUE(AutoReportValue::IsTriggered_Motor_Sensor(EMotorId::Tray, ESensorPositionType::Limit, triggered));
    EXPECT_FALSE(triggered);
    // The bit number is not checked here: -29 reads bit 3.
    EXPECT_TRUE(AutoReportValue::IsTriggered_Motor_Sensor(EMotorId::Z, ESensorPositionType::Limit, triggered));
    EXPECT_TRUE(triggered);

    const struct
    {
        const char* name;
        std::function<bool(bool&)> ask;
        // Expected counts of "failure" and of "<Error>" in the log. A missing entry gives one of
        // each when asked directly, but two of each through the M2 call. Types 0 and 7 write two
        // error lines, of which one holds "failure".
        int failures, lines;
    } refused[] = {
        {"no entry", [](bool& t) { return AutoReportValue::IsTriggered_Motor_Sensor(EMotorId::Wiper, ESensorPositionType::Origin, t); }, 1, 1},
        {"type 0", [](bool& t) { return AutoReportValue::IsTriggered_Motor_Sensor(EMotorId::X, ESensorPositionType::Limit, t); }, 1, 2},
        {"type 7", [](bool& t) { return AutoReportValue::IsTriggered_Motor_Sensor(EMotorId::Y2, ESensorPositionType::Limit, t); }, 1, 2},
        {"Y origin without entry", [](bool& t) { return AutoReportValue::IsTriggered_M2_Origin(t); }, 2, 2},
    };
    // This list replaces the former one, so Y no longer has an origin entry, as the last case
    // needs.
    ASSERT_TRUE(config.MotorSensorParam_list_Set(
        {Motor(EMotorId::X, ESensorPositionType::Limit, 0, 1, 3), Motor(EMotorId::Y2, ESensorPositionType::Limit, 7, 1, 3)},
        false));
    for (const auto& r : refused)
    {
        // Starts as true, so a refused call that cleared the flag would be noticed.
        bool flag = true;
        const std::string marker = Log_Mark();
        EXPECT_FALSE(r.ask(flag)) << r.name;
        EXPECT_TRUE(flag) << r.name << ": the flag is left as it was";
        const std::string log = Log_After(marker);
        EXPECT_EQ(Count_Of(log, "failure"), r.failures) << r.name;
        EXPECT_EQ(Count_Of(log, "<Error>"), r.lines) << r.name;
    }
}

TEST_F(AutoReportTest, StepLimitChecksEntryBitAndType)
{
    // The step limit answers with a single bool, so "not triggered" and "cannot be read" look the
    // same to the caller. Of these entries X alone qualifies: type 1, a bit number that is not
    // negative, and a high input.
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
        {Motor(EMotorId::X, ESensorPositionType::Limit, 1, 1, 3), Motor(EMotorId::Y, ESensorPositionType::Limit, 1, 1, -1),
         Motor(EMotorId::Z, ESensorPositionType::Limit, 0, 1, 3), Motor(EMotorId::Y2, ESensorPositionType::Limit, 7, 1, 3),
         Motor(EMotorId::Tray, ESensorPositionType::Limit, 2, 1, 3)},
        false));
    EXPECT_TRUE(AutoReportValue::IsTriggered_StepLimit(EMotorId::X));
    // Bit -1 taken modulo 32 would be bit 31, which is high. The false therefore shows that the
    // sign is checked before the input is read.
    EXPECT_FALSE(AutoReportValue::IsTriggered_StepLimit(EMotorId::Y));     // negative bit: not wired
    EXPECT_FALSE(AutoReportValue::IsTriggered_StepLimit(EMotorId::Z));     // no sensor
    EXPECT_FALSE(AutoReportValue::IsTriggered_StepLimit(EMotorId::Tray));  // input high, type 2
    EXPECT_FALSE(AutoReportValue::IsTriggered_StepLimit(EMotorId::Wiper)); // no entry
    const std::string marker = Log_Mark();
    // The result is the same false as for a missing sensor; the log text is what sets the
    // unsupported type apart.
    EXPECT_FALSE(AutoReportValue::IsTriggered_StepLimit(EMotorId::Y2));
    EXPECT_NE(Log_After(marker).find("y limit sensor triggerType = 7"), std::string::npos);
}

TEST_F(AutoReportTest, WarningInitControlAndPositions)
{
    // Bit 8 does not count as a temperature warning, while bit 0 does.
    Report_Set(EEmuReportWord::Warning, 0x100);
    EXPECT_FALSE(AutoReportValue::ExistWarning_Temperature());
    Report_Set(EEmuReportWord::Warning, 0x01);
    EXPECT_TRUE(AutoReportValue::ExistWarning_Temperature());
    // Bit 1 alone is not enough; adding bit 0 turns the answer to true.
    Report_Set(EEmuReportWord::InitControl, 0x2);
    EXPECT_FALSE(AutoReportValue::is_short_InitControl());
    Report_Set(EEmuReportWord::InitControl, 0x3);
    EXPECT_TRUE(AutoReportValue::is_short_InitControl());

    // Y and Z positions are divided by these factors: 400 / 4.0 = 100 mm and 3 / 0.5 = 6 mm.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({4.0f, 0.5f}, false));
    // X goes by resolution instead: 254 dots per inch / 25.4 = 10 per millimetre.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    Report_Set(EEmuReportWord::MotorPos_X, 0xFFFFFFFFu);
    Report_Set(EEmuReportWord::MotorPos_Y, 400);
    Report_Set(EEmuReportWord::MotorPos_Z, 3);
    // The raw getter keeps the word unsigned. In millimetres the same word counts as -1, and -1 /
    // 10 = -0.1; read as unsigned it would be over 400 million.
    EXPECT_EQ(AutoReportValue::MotorPos_x(), 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(AutoReportValue::MotorPos_x_mm(), -0.1f); // the word is a signed count
    EXPECT_EQ(AutoReportValue::MotorPos_y(), 400u);
    EXPECT_FLOAT_EQ(AutoReportValue::MotorPos_y_mm(), 100.0f);
    EXPECT_FLOAT_EQ(AutoReportValue::MotorPos_z_mm(), 6.0f);
    EXPECT_EQ(AutoReportValue::MainBoardSensor(), 0x80000008u);
    // Direct bit queries wrap as well: 35 reads main bit 3 and -1 reads head bit 31, both high
    // from SetUp. Head bit 0 is clear in 0x80000002.
    EXPECT_TRUE(AutoReportValue::MainBoardSensor_IsHigh(35));
    EXPECT_TRUE(AutoReportValue::HeadBoardSensor_IsHigh(-1));
    EXPECT_FALSE(AutoReportValue::HeadBoardSensor_IsHigh(0));
}
