// Status values through AutoReportValue_Help in the packet family, from the automatic reports that the
// emulated boards send, and the answers without a started stack.
#include <atomic>
#include <cmath>

#include "AutoReportValue_Help.h"
#include "CSerialize_SensorConfig.h"
#include "DravikFixture.h"

using namespace draviktest;

namespace
{
class AutoReportHelpTest : public PacketStackTest
{
};

// Builds one sensor entry on board type 1, board index 0, so a case differs only in motor,
// position, trigger type and bit.
SMotorSensorParam Motor_Sensor(EMotorId motor, ESensorPositionType position, int trigger, int bit)
{
    SMotorSensorParam param;
    param.MotorId = motor;
    param.PositionType = position;
    param.TriggerType = ESensorTriggerType(trigger);
    param.Key = SSensorParam_Key(EBoardType(1), 0, bit);
    return param;
}
} // namespace

TEST_F(AutoReportHelpTest, PositionsInCountsAndMillimetres)
{
    Report_Set(EEmuReportWord::MotorPos_X, 720);
    Report_Set(EEmuReportWord::MotorPos_Y, 5000);
    Report_Set(EEmuReportWord::MotorPos_Z, 300);
    int x1 = -1, x2 = -2, x3 = -3, x4 = -4;
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(&x1, &x2, &x3, &x4), 720u);
    // All four out-pointers may be null; the return value alone carries the count.
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr), 720u);
    EXPECT_EQ(x1 + x2 + x3 + x4, -10);  // never written in this family
    // Stays 0 although the X position word was just set to 720, so the realtime form does not
    // follow that word.
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x_realtime(), 0u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_y(), 5000u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_z(), 300u);
    // The expected value goes through the same conversion helper, so the check holds for whatever
    // resolution is configured. The check above 0 at the end rules out both sides being 0.
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_x_mm(), GC_Helper::pixel_2_mm_X(720));
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_y_mm(), GC_Helper::pulse_2_mm_Y(5000));
    EXPECT_FLOAT_EQ(AutoReportValue_Help::MotorPos_z_mm(), GC_Helper::pulse_2_mm_Z(300));
    EXPECT_GT(AutoReportValue_Help::MotorPos_x_mm(), 0.0f);
}

// Y origin by trigger type: 1 the level, 2 the inverted level, 0 not usable (false, flag untouched).
TEST_F(AutoReportHelpTest, SensorsByTriggerType)
{
    // Bit 3 is high and bit 4 low, so each trigger type meets both levels.
    Report_Set(EEmuReportWord::MainBoardSensor, 1u << 3);
    const struct
    {
        int trigger, bit;
        bool answer, triggered;
    } cases[] = {
        {1, 3, true, true}, {1, 4, true, false}, {2, 3, true, false}, {2, 4, true, true}, {0, 3, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "trigger " << c.trigger << ", bit " << c.bit);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
            {Motor_Sensor(EMotorId::Y, ESensorPositionType(1), c.trigger, c.bit)}, false));
        // Preset to true so that a flag left alone shows: trigger type 0 answers false and the
        // flag still reads true.
        bool triggered = true;
        EXPECT_EQ(AutoReportValue_Help::IsTriggered_M2_Origin(triggered), c.answer);
        EXPECT_EQ(triggered, c.triggered);
    }
    EXPECT_TRUE(AutoReportValue_Help::MainBoardSensor_IsHigh(3));
    // 35 is 32 + 3 and answers like bit 3 of the 32-bit word; an index past 31 is not refused
    // here.
    EXPECT_TRUE(AutoReportValue_Help::MainBoardSensor_IsHigh(35));
    EXPECT_FALSE(AutoReportValue_Help::HeadBoardSensor_IsHigh(3));
    EXPECT_EQ(AutoReportValue_Help::MainBoardSensor(), 1u << 3);
    EXPECT_TRUE(AutoReportValue_Help::Sensor_IsHigh(SSensorParam_Key(EBoardType(1), 0, 3)));
}

TEST_F(AutoReportHelpTest, BusyBitsAndIdentifiers)
{
    // Bit 6 is the Y motor's busy bit; X has another one and stays idle.
    Report_Set(EEmuReportWord::WorkStatus, 1u << 6);
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(EMotorId::Y));
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy_Y());
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(EMotorId::X));
    // Identifiers outside 1-6 read busy; the empty list is idle.
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(static_cast<EMotorId>(0)));
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(static_cast<EMotorId>(7)));
    std::vector<EMotorId> none;
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(none));
    // Y is the only busy motor and comes last, so the list form must look past the idle X and Z to
    // answer true.
    std::vector<EMotorId> list = {EMotorId::X, EMotorId::Z, EMotorId::Y};
    EXPECT_TRUE(AutoReportValue_Help::IsMotorBusy(list));
    // Replaces the whole word with 0x83. Bit 6 drops, so no listed motor is busy, while bits 0, 1
    // and 7 feed the three status answers below.
    Report_Set(EEmuReportWord::WorkStatus, 0x3 | 1u << 7);
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(list));
    EXPECT_TRUE(AutoReportValue_Help::IsInitCompleted());
    EXPECT_TRUE(AutoReportValue_Help::ExistHeadBoard());
    EXPECT_TRUE(AutoReportValue_Help::IsFull_BandCmdQueue());
}

namespace
{
// Atomic because the callback can store a value while the test thread is polling it.
std::atomic<uint32_t> g_keys{0};
std::atomic<int> g_key_calls{0};
int g_context = 0;

// Counts only calls that carry the address of g_context, which proves that the registered context
// is handed back. The value is stored before the counter goes up.
bool Keys_Changed(void* context, const SLcdKeyStatus& status)
{
    if (context == &g_context)
    {
        g_keys = status.value;
        ++g_key_calls;
    }
    return true;
}
} // namespace

// Callbacks registered through the facade reach the report parser; removing them stops the calls.
TEST_F(AutoReportHelpTest, PanelKeyCallbacksReachTheParser)
{
    g_key_calls = 0;
    ASSERT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&g_context, &Keys_Changed));
    Report_Set(EEmuReportWord::KeyStatus, 0x000A5FFEu);
    // Waits for the expected value and not for a first call, since a report with another key state
    // may arrive earlier. After 20 seconds the loop ends and the comparison below reports the
    // miss.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (g_keys.load() != 0x000A5FFEu && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(g_keys.load(), 0x000A5FFEu);
    EXPECT_EQ(AutoReportValue_Help::key_status_Get().value, 0x000A5FFEu);
    // Removal takes the same context and function pair that was added.
    ASSERT_TRUE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Remove(&g_context, &Keys_Changed));
    // Taken after the removal, so calls that arrived before it do not count against the check.
    const int calls = g_key_calls.load();
    Report_Set(EEmuReportWord::KeyStatus, 0x000FFFFFu);
    EXPECT_EQ(g_key_calls.load(), calls);
    EXPECT_FALSE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&g_context, nullptr));
}

// A plain TEST without the fixture, so nothing starts the stack; the first assertion checks that
// precondition.
TEST(AutoReportHelpStopped, WithoutTheStackEveryValueIsZeroOrFalse)
{
    ASSERT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
    const std::string marker = Log_Mark();
    std::vector<EMotorId> motors = {EMotorId::X};
    bool triggered = true;
    EXPECT_EQ(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(AutoReportValue_Help::MotorPos_y_mm(), 0.0f);
    // Without a stack a motor reads idle, whereas an identifier out of range reads busy on a
    // running one. A caller cannot take false as proof that the motor has stopped.
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(EMotorId::X));
    EXPECT_FALSE(AutoReportValue_Help::IsMotorBusy(motors));
    EXPECT_FALSE(AutoReportValue_Help::IsTriggered_M2_Limit(triggered));
    EXPECT_TRUE(triggered);
    EXPECT_FALSE(AutoReportValue_Help::LCDKeyStatusChanged_Callback_Add(&g_context, &Keys_Changed));
    EXPECT_EQ(AutoReportValue_Help::key_status_Get(), SLcdKeyStatus{});
    // Seven facade calls since the mark leave six occurrences of the word, so a change in what
    // they log shows up here.
    EXPECT_EQ(Count_Of(Log_After(marker), "failure"), 6);
}
