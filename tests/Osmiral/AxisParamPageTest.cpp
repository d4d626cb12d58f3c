// The axis page on the emulated printer: what its writes send to the packet boards and in which
// order, the USB generation where the board holds none of them, and the edge cases of storing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "GC_Helper.h"
#include "Info_AxisParam.h"
#include "Kelmarsh.h"
#include "SettingsTestSupport.h"

using draviktest::Emu;
using settingstest::CErrorLogMark;

namespace
{
// Sends page values through Info_AxisParam and compares three things: the writes in the emulator's
// log, the axis records in memory and the settings file. The page checks its values before sending
// anything, then writes to the board, stores the records and saves the file last, and a step that
// fails ends the save there. Conversions depend on the resolution set by AxisSettings_Prepare, so
// it has to run before the printer starts. The USB case uses the same page values but expects only
// the storing half.
constexpr uint32_t Reg_AccDistance_X = 65;
constexpr uint32_t Param_InitPos_X = 0x80000001u;
constexpr uint32_t Param_InitPos_Y = 0x80000008u;
constexpr uint32_t Param_InitPos_Z = 0x8000000Au;

// The settings the conversions use: 10 X pixels and 100 Y and Z pulses a millimetre.
void AxisSettings_Prepare()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    // 254 pixels an inch over 25.4 mm make the 10 pixels a millimetre, so 12.5 mm becomes 125. The
    // 100 pulses for Y and Z are not set here and come from the freshly reset settings.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
}

Info_AxisParam::SCommonData Page_Values()
{
    // The flags are, in order, tray, print origin of Z and wiper. The middle one differs from its
    // neighbours, so a swap with either of them would show.
    return {12.5f, 30.0f, 40.0f, 5.25f, true, false, true};
}

// The page's writes that reached the main board, in order.
std::vector<std::pair<uint32_t, uint32_t>> Axis_Writes()
{
    std::vector<std::pair<uint32_t, uint32_t>> writes;
    // Reads, other boards and other registers are left out so that the remaining traffic of the
    // running stack cannot disturb the exact lists the tests expect; the log's order is kept.
    for (const auto& access : Emu().PacketRegAccess_Get())
        if (access.Write && access.BoardType == 1 &&
            (access.Register == Reg_AccDistance_X || access.Register == Param_InitPos_X ||
             access.Register == Param_InitPos_Y || access.Register == Param_InitPos_Z))
            writes.emplace_back(access.Register, access.Value);
    return writes;
}

std::string AxisFile()
{
    return settingstest::File_Read(settingstest::SettingsFolder() / "AxisParam.xml");
}

class AxisPagePacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        AxisSettings_Prepare();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    }
    void TearDown() override
    {
        // Refusals and the length unit are shared with later tests, and a failed assertion can
        // leave a test before it has put them back, so they are restored here in any case.
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        DravikStackTest::TearDown();
    }
};

TEST_F(AxisPagePacket, WritesReachTheBoardInThePagesOrderThenTheSettings)
{
    ASSERT_TRUE(Info_AxisParam::CommonData_set(Page_Values()));
    // X values are sent in pixels, Y and Z in pulses: 12.5 x 10 = 125, 30 x 10 = 300, 40 x 100 =
    // 4000 and 5.25 x 100 = 525.
    EXPECT_EQ(Axis_Writes(), (std::vector<std::pair<uint32_t, uint32_t>>{
                                 {Reg_AccDistance_X, 125}, {Param_InitPos_X, 300}, {Param_InitPos_Y, 4000},
                                 {Param_InitPos_Z, 525}}));
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    EXPECT_EQ(axes.AxisCommon_x().xAccDis_mm, 12.5f);
    EXPECT_EQ(axes.AxisCommon_x().xInitPos_mm, 30.0f);
    EXPECT_EQ(axes.AxisCommon_y().Origin_mm, 40.0f);
    // The Z record keeps pulses while the X and Y records keep millimetres, hence 525 here and not
    // 5.25.
    EXPECT_EQ(axes.AxisCommon_z().initPos_pulse, 525.0f);
    EXPECT_EQ(axes.MoveCondition_y(), (SMoveCondition_y{false, true, false, true}));
    // Written once, and it reads back as the page gave it.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    Info_AxisParam::SCommonData back{};
    ASSERT_TRUE(Info_AxisParam::CommonData_get(back));
    EXPECT_EQ(back.accDistance_X, 12.5f);
    EXPECT_EQ(back.initPos_X, 30.0f);
    EXPECT_EQ(back.initPos_Y, 40.0f);
    // Z is worked out again from 525 pulses, so it is compared with float tolerance; X and Y are
    // stored in millimetres and must match exactly.
    EXPECT_FLOAT_EQ(back.initPos_Z, 5.25f);
    EXPECT_TRUE(back.yMove_Motor2Origin_Tray);
    EXPECT_FALSE(back.yMove_Motor2PrintOrigin_Z);
    EXPECT_TRUE(back.yMove_Motor2Origin_Wiper);
}

// The move condition's leading byte is not the page's: it stays.
TEST_F(AxisPagePacket, LeadingByteOfTheMoveConditionStays)
{
    // Only the leading byte starts as true. The page's true, false, true must fill the other three
    // places and leave it alone, giving {true, true, false, true}.
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set({true, false, false, false}, false));
    ASSERT_TRUE(Info_AxisParam::CommonData_set(Page_Values()));
    EXPECT_EQ(GC_Helper::AxisParam().MoveCondition_y(), (SMoveCondition_y{true, true, false, true}));
}

TEST_F(AxisPagePacket, EdgeCasesOfStoring)
{
    // These copies serve twice: as the measure of whether a row changed a record, and as the
    // values put back after each row.
    const SAxisCommon_X x0 = GC_Helper::AxisParam().AxisCommon_x();
    const SAxisCommon_Y y0 = GC_Helper::AxisParam().AxisCommon_y();
    const SAxisCommon_Z z0 = GC_Helper::AxisParam().AxisCommon_z();
    const struct
    {
        const char* name;
        std::function<void(Info_AxisParam::SCommonData&)> arrange;
        // A negative distance, or a Z of 3.0e7 mm giving 3.0e9 pulses where int ends at
        // 2147483647, stops the save before the first write, so the list is empty. A refused X
        // record leaves two registers sent, which shows that the X record is stored before Y goes
        // to the board.
        std::vector<uint32_t> sent;   // registers written
        // Only the refused file has all three true: the records are already in memory by then, and
        // the failing save does not take them back.
        bool xStored, yStored, zStored;
        bool fileWritten;
    } cases[] = {
        {"board refuses the X acceleration distance",
         [](Info_AxisParam::SCommonData&) {
             SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegWriteUnanswered, .Count = 1};
             // The fault is bound to this one register, the page's first write, so the list may
             // hold nothing after it.
             fault.Register = Reg_AccDistance_X;
             Emu().Fault_Inject(fault);
         },
         {Reg_AccDistance_X}, false, false, false, false},
        {"negative X acceleration distance", [](Info_AxisParam::SCommonData& data) { data.accDistance_X = -4.0f; },
         {}, false, false, false, false},
        {"Z pulses beyond int", [](Info_AxisParam::SCommonData& data) { data.initPos_Z = 3.0e7f; }, {}, false, false,
         false, false},
        {"X record refused", [](Info_AxisParam::SCommonData&) { wendlecot_test::RecordSet_Refuse("SAxisCommon_X"); },
         {Reg_AccDistance_X, Param_InitPos_X}, false, false, false, false},
        {"settings file refused", [](Info_AxisParam::SCommonData&) { wendlecot_test::Serialize_Refuse(L"AxisParam.xml"); },
         {Reg_AccDistance_X, Param_InitPos_X, Param_InitPos_Y, Param_InitPos_Z}, true, true, true, false},
    };
    // Saving once first gives the comparison a real file to start from; a row then counts as
    // written only if the text changes.
    ASSERT_TRUE(GC_Helper::AxisParam().Serialize());
    const std::string file = AxisFile();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Values of their own per row: an EEPROM parameter that already holds a value is not written again.
        const auto row = static_cast<float>(&c - cases);
        // Row 3, for example, sends X as 33 mm and row 4 as 34 mm. The offsets are added before
        // arrange runs, so a row that sets a value of its own, like the Z of 3.0e7, still has the
        // last word.
        Info_AxisParam::SCommonData data = Page_Values();
        data.initPos_X += row;
        data.initPos_Y += row;
        data.initPos_Z += row;
        c.arrange(data);
        // Cleared directly before the call, so the list holds nothing from start-up or from
        // earlier rows.
        Emu().PacketRecords_Clear();
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_AxisParam::CommonData_set(data));
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        std::vector<uint32_t> sent;
        for (const auto& write : Axis_Writes())
            sent.push_back(write.first);
        // Adjacent repeats are folded into one, so a register written several times in a row
        // counts as a single step: 65, 65 becomes 65. The order of different registers is still
        // checked.
        sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
        EXPECT_EQ(sent, c.sent);
        const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        // A record counts as stored when it differs from its copy, which works because the page's
        // values are not the ones the record began with.
        EXPECT_EQ(axes.AxisCommon_x() == x0, !c.xStored);
        EXPECT_EQ(axes.AxisCommon_y() == y0, !c.yStored);
        EXPECT_EQ(axes.AxisCommon_z() == z0, !c.zStored);
        EXPECT_EQ(AxisFile() != file, c.fileWritten);
        // Back to the start for the next row.
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x0, false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y0, false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z0, false));
    }
}

// A Z position comes back through whole pulses; a unit change changes the values and the labels, not
// what is stored.
TEST_F(AxisPagePacket, ZThroughWholePulsesAndAUnitChange)
{
    Info_AxisParam::SCommonData data = Page_Values();
    data.initPos_Z = 5.2573f;
    ASSERT_TRUE(Info_AxisParam::CommonData_set(data));
    // 5.2573 mm are 525.73 pulses and are stored as 526, so reading gives 5.26 mm, which is within
    // one pulse, or 0.01 mm, of what was entered.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().initPos_pulse, 526.0f);
    Info_AxisParam::SCommonData back{};
    ASSERT_TRUE(Info_AxisParam::CommonData_get(back));
    EXPECT_NEAR(back.initPos_Z, 5.2573f, 0.01f);
    EXPECT_FLOAT_EQ(back.initPos_Z, 5.26f);

    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Centimeter));
    ASSERT_TRUE(Info_AxisParam::CommonData_get(back));
    // The same stored values in the new unit: 12.5 mm read as 1.25 cm, and 526 pulses, being 5.26
    // mm, as 0.526 cm.
    EXPECT_FLOAT_EQ(back.accDistance_X, 1.25f);
    EXPECT_FLOAT_EQ(back.initPos_Y, 4.0f);
    EXPECT_FLOAT_EQ(back.initPos_Z, 0.526f);
    Info_AxisParam::SDisplayData labels;
    ASSERT_TRUE(Info_AxisParam::DisplayData_get(labels));
    for (const std::wstring* label : {&labels.accDistance_X, &labels.initPos_X, &labels.initPos_Y, &labels.initPos_Z})
        EXPECT_EQ(label->substr(label->size() - 4), L"(cm)");
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, 40.0f);
    // Written back in the new unit, the same millimetres.
    ASSERT_TRUE(Info_AxisParam::CommonData_set(back));
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm, 12.5f);
    // 0.526 cm lead back to exactly 526 pulses, so reading and writing back does not make the
    // position drift.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().initPos_pulse, 526.0f);
}

class AxisPageUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        // The same preparation as on the packet printer, so both families convert with equal
        // factors.
        AxisSettings_Prepare();
        ASSERT_TRUE(Usb_Start());
    }
};

// The USB generation's facade holds none of these: nothing reaches the board, the settings are stored.
TEST_F(AxisPageUsb, NothingReachesTheBoardAndTheSettingsAreStored)
{
    // Starting the printer may leave entries in the log; after clearing, whatever is found belongs
    // to the page's call.
    Emu().Records_Clear();
    ASSERT_TRUE(Info_AxisParam::CommonData_set(Page_Values()));
    // Stricter than the packet cases: a write to any register at all fails the test, not just one
    // to the four axis values.
    for (const auto& access : Emu().RegisterAccess_Get())
        EXPECT_FALSE(access.Write) << std::hex << access.Address;
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm, 12.5f);
    // The conversion to pulses is made for the record even though no board receives it.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().initPos_pulse, 525.0f);
}
} // namespace
