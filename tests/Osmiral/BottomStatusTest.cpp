// The status bar's texts: the printer status with the print's progress, repetitions and loop, the
// cleaning percent, and the axis positions from the emulated printer's reports on both families.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Belcaster.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_Resolution.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "Info_BottomStatus.h"
#include "JobInformation.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PageTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintElement_Queue.h"
#include "QueueTestSupport.h"
#include "SettingsTestSupport.h"

using draviktest::Emu;

namespace
{
// Compares finished status bar texts with inputs placed where Info_BottomStatus looks for them: a
// forced printer status, the cleaning percent, a job, the holding queue's loop and the emulator's
// positions. The text cases need no printer; the position cases start one and collect six texts
// through Positions_Get, so the packet and USB families can be held against each other. The forced
// status is shared by all of them, so the fixtures set it back to Ready. The helper here starts
// from a marker text, which would show if a call left its output untouched.
std::wstring Status_Text(EFallowmere status, const std::shared_ptr<PrintElement_Base>& element)
{
    std::wstring text = L"<unfilled>";
    EXPECT_TRUE(Info_BottomStatus::Fallowmere_String(status, element, text));
    return text;
}

class BottomStatusTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Taken down first so that the Initialize that follows begins anew, whatever an earlier
        // test has left running.
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
    void TearDown() override
    {
        // Osmiral goes down before the holding queue is removed. This must return true even where
        // the test has already taken it down or never initialised it.
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        GC_Helper::Store_Reload();
    }
};

TEST_F(BottomStatusTexts, StatusTextsByCase)
{
    ASSERT_TRUE(Osmiral::Initialize());
    // One percent serves two statuses: cleaning and ready action both show 37.5 as 37.50%.
    ASSERT_TRUE(PWC_Helper::clean_percent_set(37.5f));
    const pagetest::IdTexts ids;
    const std::shared_ptr<PrintElement_Job> once = osmiraltest::Job_Make("jobs/once.prt");
    once->print_progress(12.5f, false);
    const std::shared_ptr<PrintElement_Job> thrice = osmiraltest::Job_Make("jobs/thrice.prt");
    thrice->JobInformation_Get()->PrintTimes(3);
    // The repetition shown is the one in progress, completed plus one: 1 of 3 done reads (2 / 3).
    thrice->PrintTimes_Completed_Set(1);
    const struct
    {
        const char* name;
        EFallowmere status;
        std::shared_ptr<PrintElement_Base> element;
        // Busy, paused and ready action are given the same job as the printing row, yet their
        // texts hold no 12.50%, so a job's progress belongs to the printing text.
        const wchar_t* text;
    } cases[] = {
        {"no element", EFallowmere::Printing, nullptr, L"S339:"},
        {"12.5 % once", EFallowmere::Printing, once, L"S339::12.50%"},
        {"three times, one done", EFallowmere::Printing, thrice, L"S339::0.00%, S339 S445(2 / 3)"},
        {"busy", EFallowmere::Busy, once, L"Busy"},
        {"paused", EFallowmere::Printing_Pause, once, L"Paused"},
        {"cleaning", EFallowmere::Clean, nullptr, L"Cleaning 37.50%"},
        {"ready action", EFallowmere::ReadyAction, once, L"Ready action 37.50%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Status_Text(c.status, c.element), c.text) << c.name;

    // A job loop of 5 during its first pass.
    pagetest::CHoldingQueue& queue = pagetest::HoldingQueue();
    ASSERT_TRUE(queue.JobQueue_Add({osmiraltest::Job_Make("jobs/l1.prt"), osmiraltest::Job_Make("jobs/l2.prt")}, 5));
    // Taking the first job starts the loop's first pass, which gives (1 / 5). The jobs shown below
    // are not in this queue, so the loop part is read from the queue and not from the element.
    ASSERT_NE(queue.Next(), nullptr);
    EXPECT_EQ(Status_Text(EFallowmere::Printing, once), L"S339::12.50%, S247(1 / 5)");
    EXPECT_EQ(Status_Text(EFallowmere::Printing, thrice), L"S339::0.00%, S339 S445(2 / 3), S247(1 / 5)");

    // Without the singleton there is no loop to tell.
    ASSERT_TRUE(Osmiral::UnInitialize());
    // Progress comes from the job itself and stays; only the loop part falls away.
    EXPECT_EQ(Status_Text(EFallowmere::Printing, once), L"S339::12.50%");
}

TEST_F(BottomStatusTexts, NoPositionsWhileOfflineOrInitialising)
{
    // All six calls share one signature, so a single loop covers them for both statuses.
    const std::function<bool(std::wstring&)> texts[] = {
        Info_BottomStatus::XPos_String,       Info_BottomStatus::XPos_String_DoubleFiber,
        Info_BottomStatus::XPos_String_3Fiber, Info_BottomStatus::XPos_String_4Fiber,
        Info_BottomStatus::YPos_String,       Info_BottomStatus::ZPos_String,
    };
    for (const EFallowmere status : {EFallowmere::Offline, EFallowmere::Initializing})
    {
        PS_Helper::Fallowmere_Test_Set(status);
        for (const auto& text : texts)
        {
            // Having no position to show is not a failure: the call returns true and must empty
            // the text so that an old position does not remain on the bar.
            std::wstring out = L"stale";
            EXPECT_TRUE(text(out));
            EXPECT_EQ(out, L"");
        }
    }
}

struct SPositionTexts
{
    // x is the whole carriage; x2, x3 and x4 are the texts for two, three and four parts.
    std::wstring x, x2, x3, x4, y, z;
};

SPositionTexts Positions_Get()
{
    // Forced to Ready because the position texts stay empty while the printer counts as offline or
    // initialising.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    SPositionTexts texts;
    EXPECT_TRUE(Info_BottomStatus::XPos_String(texts.x));
    EXPECT_TRUE(Info_BottomStatus::XPos_String_DoubleFiber(texts.x2));
    EXPECT_TRUE(Info_BottomStatus::XPos_String_3Fiber(texts.x3));
    EXPECT_TRUE(Info_BottomStatus::XPos_String_4Fiber(texts.x4));
    EXPECT_TRUE(Info_BottomStatus::YPos_String(texts.y));
    EXPECT_TRUE(Info_BottomStatus::ZPos_String(texts.z));
    return texts;
}

// 10 X pixels and 100 Y and Z pulses a millimetre; X with one decimal, Z with none.
void PositionSettings_Prepare()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // The decimals only affect the display: with 10 pixels a millimetre, 1234 pixels show as
    // 123.4. Y is left as it is and shows two places.
    x.decimals = 1;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.decimals = 0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

class BottomStatusPacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        // Resolution and decimals are set before the stack starts, so it never runs on an earlier
        // test's values.
        PositionSettings_Prepare();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    }
    void TearDown() override
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        DravikStackTest::TearDown();
    }
};

// The packet family's reports give no part positions: every part shows 0, the whole carriage its own.
TEST_F(BottomStatusPacket, PositionsFromTheReports)
{
    // Raw device counts: 1234 / 10 = 123.4 mm, 2500 / 100 = 25.00 mm and 750 / 100 = 7.5 mm, which
    // without decimals reads 8.
    draviktest::Report_Set(EEmuReportWord::MotorPos_X, 1234);
    draviktest::Report_Set(EEmuReportWord::MotorPos_Y, 2500);
    draviktest::Report_Set(EEmuReportWord::MotorPos_Z, 750);
    const SPositionTexts texts = Positions_Get();
    EXPECT_EQ(texts.x, L"X(mm):123.4");
    EXPECT_EQ(texts.x2, L"X1(mm):0.0, X2(mm):0.0");
    EXPECT_EQ(texts.x3, L"X1(mm):0.0, X2(mm):0.0, X3(mm):0.0");
    EXPECT_EQ(texts.x4, L"X1(mm):0.0, X2(mm):0.0, X3(mm):0.0, X4(mm):0.0");
    EXPECT_EQ(texts.y, L"Y(mm):25.00");
    EXPECT_EQ(texts.z, L"Z(mm):8");
}

class BottomStatusUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        PositionSettings_Prepare();
        ASSERT_TRUE(Usb_Start());
    }
    void TearDown() override
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        DravikUsbTest::TearDown();
    }
    static void DWord_Set(uint16_t address, uint32_t value)
    {
        // Writes the value with its lowest byte first: 2500 is 0x09C4, so 0x4A04 gets 0xC4, 0x4A05
        // gets 0x09 and the next two get 0. The cast to a byte cuts off the higher bits after each
        // shift.
        for (uint16_t i = 0; i < 4; ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    }
};

// On USB the first part comes from the first output place; this head board has one part.
TEST_F(BottomStatusUsb, PositionsFromTheBoards)
{
    // One head position feeds both the whole carriage and part X1, while the other parts stay at
    // 0.0.
    draviktest::HeadPosition_Set(1234);
    DWord_Set(0x4A04, 2500); // Y run pulse count
    DWord_Set(0x40E8, 750);  // Z position
    const SPositionTexts texts = Positions_Get();
    EXPECT_EQ(texts.x, L"X(mm):123.4");
    EXPECT_EQ(texts.x2, L"X1(mm):123.4, X2(mm):0.0");
    EXPECT_EQ(texts.x3, L"X1(mm):123.4, X2(mm):0.0, X3(mm):0.0");
    EXPECT_EQ(texts.x4, L"X1(mm):123.4, X2(mm):0.0, X3(mm):0.0, X4(mm):0.0");
    // The counts equal those of the packet case, so Y and Z must read the same on both families.
    EXPECT_EQ(texts.y, L"Y(mm):25.00");
    EXPECT_EQ(texts.z, L"Z(mm):8");
}
} // namespace
