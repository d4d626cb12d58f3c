// Print parameter page 1's head-board rows and the simulated-print page on the whole stack over the
// emulated printer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "EMotorId.h"
#include "SMotorParam.h"
#include "ComboUI_Custom.h"
#include "GCSerialize_Base.h"
#include "PS_Helper.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "Info_PrintParam_1.h"
#include "Info_SimulatePrint.h"
#include "PrintParam_1_Control.h"
#include "SettingsTestSupport.h"
#include "SimulatePrint_Control.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// The head board's position unit registers (length, count), 16 bits each, low byte first.
constexpr uint16_t printStack_UnitLength = 0x416C;
constexpr uint16_t printStack_UnitCount = 0x416E;

// Joins two byte registers into one word, low byte at the address and high byte at the next one:
// 0xEE and 0x0E read back as 0x0EEE. The cast is there because address + 1 is computed as int.
int printStack_Word(uint16_t address)
{
    const CEmuPrinter& emu = CEmuPrinter::Instance();
    return emu.Register_Get(address) | (emu.Register_Get(static_cast<uint16_t>(address + 1)) << 8);
}

// Puts 0x0EEE into both words as a marker. The units this test expects are small numbers (1 and 2,
// 3 and 5), so a word that still reads 0x0EEE was not written since the last mark.
void printStack_Mark()
{
    CEmuPrinter& emu = CEmuPrinter::Instance();
    for (const uint16_t address : {printStack_UnitLength, printStack_UnitCount})
    {
        emu.Register_Set(address, 0xEE);
        emu.Register_Set(static_cast<uint16_t>(address + 1), 0x0E);
    }
}

// Counts the X entries in the emulator's move record at the moment of the call. The caller takes a
// count first and waits for a higher one, so moves made before the start do not matter.
size_t printStack_XMoves()
{
    size_t count = 0;
    for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
        count += move.Motor == EEmuMotor::X ? 1 : 0;
    return count;
}

class PrintPagesStack : public ::testing::Test
{
protected:
    // The stack is installed before a test builds its UiMachine with the Stack tier. The id-text
    // mode is set here as well, and a test that needs real words turns them on for itself with
    // WordsShown.
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        CSerialize_LocalString::IdText_Set(true);
    }
    // Runs also when a failed ASSERT has left the test body early, so neither a refusal nor the
    // text mode set by one test reaches the next.
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        CSerialize_LocalString::IdText_Set(false);
    }
};
} // namespace

// The unit is the raster resolution over the X resolution in lowest terms: 600 over 1200 gives
// length 1 and count 2. It is sent after a commit has been stored, whichever field the commit
// changed.
TEST_F(PrintPagesStack, TheHeadBoardGetsThePositionUnitOfTheStoredResolutions)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    // The list has to hold 1200 before the page opens, because the X resolution box can select
    // only a value that its list holds.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_list_Set({720, 1200, 1440}, true));
    Info_PrintParam_1::SCommonData stored;
    // Read first, then changed and written back, so that the fields not named here keep their
    // stored values.
    ASSERT_TRUE(Info_PrintParam_1::CommonData_get(stored));
    stored.rasterDpi = 600;
    stored.xPrinterResolutionMax = 1200;
    stored.dotSizeMode = 1;
    ASSERT_TRUE(Info_PrintParam_1::CommonData_set(stored));
    UiTestKit::HostWindow host;
    auto* page = new PrintParam_1_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    host.add(page);
    host.show();
    UiTestKit::pump();
    const auto combos = UiTestKit::findAll<ComboUI_Custom>(page);
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(combos.size(), 5u);
    ASSERT_EQ(edits.size(), 2u);

    // Opening the page sends nothing; only the dot size changed: the unit again from 600 and 1200.
    printStack_Mark();
    UiTestKit::pump();
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 0x0EEE);
    // Box 4 is the dot size. Mode 1 is stored, so item 2 is a real change. Neither resolution was
    // touched, yet the marker must give way to 1 and 2.
    ASSERT_TRUE(UiTestKit::pickItem(combos[4], 2));
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 1);
    EXPECT_EQ(printStack_Word(printStack_UnitCount), 2);
    // 720 and 1200 share the divisor 240, which leaves 3 and 5. The new raster value is therefore
    // used by the same commit that stores it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"720"));
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 3);
    EXPECT_EQ(printStack_Word(printStack_UnitCount), 5);

    // Left as shown: nothing stored, nothing sent.
    printStack_Mark();
    // Clicking the edit and then a label gives the edit the focus and takes it away again with the
    // text unchanged, which must not count as a commit.
    ASSERT_TRUE(UiTestKit::click(edits[0]));
    ASSERT_TRUE(UiTestKit::click(UiTestKit::findAll<DuiLib::CLabelUI>(page).front()));
    UiTestKit::pump();
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 0x0EEE);

    // A raster resolution of 0 is stored, but there is no unit to send.
    CErrorLogMark zero;
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"0"));
    EXPECT_TRUE(zero.Has("failure"));
    // The marker is still the one set before the click on the unchanged edit, as neither that
    // click nor this commit wrote the registers.
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 0x0EEE);
    EXPECT_EQ(printStack_Word(printStack_UnitCount), 0x0EEE);

    // Refused: nothing sent.
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"600"));
    printStack_Mark();
    wendlecot_test::RecordSet_Refuse("SDPConfig_Common2");
    CErrorLogMark refused;
    // The box stands on item 2, so item 0 is a change and a store is tried. Without the refusal
    // the words would become 1 and 2.
    ASSERT_TRUE(UiTestKit::pickItem(combos[4], 0));
    EXPECT_TRUE(refused.Has("failure"));
    EXPECT_EQ(printStack_Word(printStack_UnitLength), 0x0EEE);
    EXPECT_EQ(printStack_Word(printStack_UnitCount), 0x0EEE);
    host.close();
}

TEST_F(PrintPagesStack, SimulatedPrintStartsStopsAndIsReleasedWithThePage)
{
    // Declared before the texts are read and the page is built: the buttons are looked up by these
    // texts, so both must come from the same text mode.
    const UiTestKit::WordsShown words;
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    Info_SimulatePrint::SDisplayData texts;
    ASSERT_TRUE(Info_SimulatePrint::DisplayData_get(texts));
    // Ten pixels a millimetre; the passes run from 5 mm to 100 - 20 mm.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    SCurValueAndList<int> fire;
    fire.CurValue = 127;
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
    // With the X limit of 100 mm stored below, the far end lies at 100 - 20 = 80 mm. From 5 mm
    // that is a pass of 75 mm, or 750 pixels at ten a millimetre.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 5.0f;
    x.xAccDis_mm = 20.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
    Info_SimulatePrint::SCommonData stored;
    ASSERT_TRUE(Info_SimulatePrint::CommonData_get(stored));
    stored.limitPos_X = 100.0f;
    stored.step = 50;
    ASSERT_TRUE(Info_SimulatePrint::CommonData_set(stored));
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    {
        UiTestKit::HostWindow host;
        auto* page = new SimulatePrint_Control(host.pmp());
        ASSERT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        UiTestKit::pump();
        auto* start = UiTestKit::find<ButtonUI_Custom>(page, texts.start);
        auto* stop = UiTestKit::find<ButtonUI_Custom>(page, texts.stop);
        const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
        ASSERT_TRUE(start && stop);
        ASSERT_EQ(edits.size(), 1u);

        // Stop with nothing held does nothing.
        ASSERT_TRUE(UiTestKit::click(stop));
        EXPECT_FALSE(page->SimulatePrint_Held());

        // Taken before the start, since the record may already hold X moves from bringing the
        // machine up.
        const size_t before = printStack_XMoves();
        CErrorLogMark started;
        ASSERT_TRUE(UiTestKit::click(start));
        EXPECT_FALSE(started.Has("failure")) << started.Text();
        EXPECT_TRUE(page->SimulatePrint_Held());
        // Held is true as soon as the click returns. The wait for a new X move shows that the run
        // has really reached the motor.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return printStack_XMoves() > before; }, 60000));
        UiTestKit::shot(page, "SimulatePrint_Control_running");

        // The step while running: stored at once, the X limit kept.
        ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"-80"));
        Info_SimulatePrint::SCommonData now;
        ASSERT_TRUE(Info_SimulatePrint::CommonData_get(now));
        EXPECT_EQ(now.step, -80);
        EXPECT_FLOAT_EQ(now.limitPos_X, 100.0f);

        ASSERT_TRUE(UiTestKit::click(stop));
        EXPECT_FALSE(page->SimulatePrint_Held());
        // A second stop finds nothing held and must leave it so, just like the stop before the
        // first start.
        ASSERT_TRUE(UiTestKit::click(stop));
        EXPECT_FALSE(page->SimulatePrint_Held());

        // Started again, then the page goes while it runs: released as by stop.
        ASSERT_TRUE(UiTestKit::click(start));
        EXPECT_TRUE(page->SimulatePrint_Held());
        // Waits until the printer reports the simulated print, so that the page is closed in the
        // middle of a run and not before it has begun.
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Simulate_Print; }, 60000));
        host.close();
    }
    // The release waited for the run's end, which gives the printer back.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // The printer state and the emulated motor are watched separately. Waiting for X to rest keeps
    // the test from ending while the motor still moves.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X); }, 60000));
}

TEST_F(PrintPagesStack, ARefusedStartIsReleasedByStopOrThePage)
{
    UiTestKit::UiMachine machine("usb3-default");
    // A printer that is not ready refuses the run.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    // The first round releases the refused run with Stop, the second leaves it held so that
    // closing the page has to release it.
    for (const bool byStop : {true, false})
    {
        UiTestKit::HostWindow host;
        auto* page = new SimulatePrint_Control(host.pmp());
        ASSERT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        CErrorLogMark mark;
        // The handler is called directly because its return value is wanted, which a click does
        // not give. The refused start returns false but still leaves something held, so a release
        // is needed after a failure too.
        EXPECT_FALSE(page->m_button_Start_clicked());
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_TRUE(page->SimulatePrint_Held());
        if (byStop)
        {
            EXPECT_TRUE(page->m_button_Stop_clicked());
            EXPECT_FALSE(page->SimulatePrint_Held());
        }
        host.close();
    }
    // The state is kept in the static PS_Helper and not in this machine, so it is set back for
    // whatever runs next.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

TEST_F(PrintPagesStack, AStepEditLeftAsShownStoresNothing)
{
    UiTestKit::UiMachine machine("usb3-default");
    UiTestKit::HostWindow host;
    auto* page = new SimulatePrint_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    host.add(page);
    host.show();
    UiTestKit::pump();
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    ASSERT_EQ(edits.size(), 1u);
    // Every store of the page would be refused and logged.
    wendlecot_test::RecordSet_Refuse("SAxisCommon_X");
    CErrorLogMark unchanged;
    ASSERT_TRUE(UiTestKit::click(edits[0]));
    ASSERT_TRUE(UiTestKit::click(UiTestKit::findAll<DuiLib::CLabelUI>(page).front()));
    UiTestKit::pump();
    EXPECT_FALSE(unchanged.Has("failure")) << unchanged.Text();
    // The counterpart to the check above: under the same refusal a real change does log. That
    // shows the silence after the plain click meant that no store was tried.
    CErrorLogMark changed;
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[0], L"7"));
    EXPECT_TRUE(changed.Has("On_UIData_Changed")) << changed.Text();
    // A refused store does not refresh the page, so the typed 7 stays in the edit.
    EXPECT_EQ(edits[0]->GetText().str(), L"7");
    wendlecot_test::RecordSet_Refuse("");
    host.close();
}

TEST_F(PrintPagesStack, SimulatePrintTreeGeometryAndShot)
{
    UiTestKit::UiMachine machine("usb3-default");
    const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new SimulatePrint_Control(&pm);
        page->Initialize();
        return page;
    };
    // The tree is compared while the fixture's id-text mode is still on. WordsShown comes after
    // it, so that the words appear in the picture but not in the golden tree.
    EXPECT_UI_TREE_GOLDEN("SimulatePrint_Control", make);
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    DuiLib::CControlUI* shown = make(host.pm());
    host.add(shown);
    host.show();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(shown);
    UiTestKit::shot(shown, "SimulatePrint_Control");
}
