// The white-ink window: opening stores nothing, each value change stores its page's record once and
// tells the procedure, the bounds, drive names in GBK, and stored names the list no longer has.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "CleaningQtSupport.h"
#include "PWC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "WhiteInkAssistControl.h"
#include "WhiteInk_Loop.h"
#include "WhiteInk_Loop_Control.h"
#include "WhiteInk_Stir.h"
#include "WhiteInk_Stir_Control.h"

namespace
{
// "清洗" in GBK.
const char* const CleaningWhiteInkTest_Gbk = "\xC7\xE5\xCF\xB4";

// Writes the outputs and both white-ink records before a window is opened, then compares what the
// settings hold after a reload. The machine is a member, so it is constructed before SetUp stores
// anything.
class CleaningWhiteInk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_K", {0, 1}}, {CleaningWhiteInkTest_Gbk, {0, 2}}}, true));
    }
    static SWhiteInk_Drive Drive(bool enable, const std::string& name, int interval, int runTime)
    {
        SWhiteInk_Drive drive;
        drive.Enable = enable;
        drive.DriveName = name;
        drive.Interval_s = interval;
        drive.RunTime_s = runTime;
        return drive;
    }
    static void Store(const SWhiteInk_Drive& stir, const SWhiteInk_Drive& loop)
    {
        SWhiteInk_stir s;
        // Assigns only the part both records share through the base class; what the derived record
        // adds keeps its default values.
        static_cast<SWhiteInk_Drive&>(s) = stir;
        SWhiteInk_loop l;
        static_cast<SWhiteInk_Drive&>(l) = loop;
        // The last argument of the setters decides whether the file is written: true saves, false
        // changes the memory only.
        ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(s, true) && GC_Helper::DeviceDrive().WhiteInk_loop_Set(l, true));
    }
    static void Reload() { UiTestKit::UiMachine::reloadSettings(); }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(CleaningWhiteInk, OpeningStoresNothingAndEachValueIsStoredAndHandedOn)
{
    Store(Drive(true, "M1_K", 600, 10), Drive(false, CleaningWhiteInkTest_Gbk, 300, 20));
    WhiteInkAssistControl window;
    window.show();
    auto* stir = window.findChild<WhiteInk_Stir_Control*>();
    auto* loop = window.findChild<WhiteInk_Loop_Control*>();
    ASSERT_TRUE(stir != nullptr && loop != nullptr);
    auto loopCombo = loop->findChild<QComboBox*>();
    EXPECT_EQ(loopCombo->currentText(), QString::fromUtf8("\xE6\xB8\x85\xE6\xB4\x97")) << "the GBK name shows";
    auto loopBoxes = loop->findChildren<QSpinBox*>();
    // The order matters below: the first box is the interval, the second the running time.
    ASSERT_EQ(loopBoxes.size(), 2);
    EXPECT_EQ(loopBoxes[0]->value(), 300);
    EXPECT_EQ(loopBoxes[0]->minimum(), 10) << "an interval below 10 s cannot be entered";
    EXPECT_EQ(loopBoxes[1]->minimum(), 1);
    // Nothing was written: the file still holds what the store holds in memory after this change.
    SWhiteInk_loop changed = GC_Helper::DeviceDrive().WhiteInk_loop();
    changed.RunTime_s = 99;
    // Puts 99 in memory while the file keeps 20, so the reload has to bring 20 back.
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(changed, false));
    Reload();
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_loop().RunTime_s, 20) << "opening stored something";

    WhiteInk_Loop& procedure = PWC_Helper::WhiteInkLoop_Process_Get();
    // Cleared first, so that any other value after the change can only come from the window
    // telling the procedure.
    procedure.ProcessState_Wait(0);
    loopBoxes[0]->selectAll();
    // The spin box does not accept the lone 4 as a value, since it is below the minimum of 10, so
    // only the complete 45 becomes a change.
    QTest::keyClicks(loopBoxes[0], "45");
    Reload();
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_loop(), (SWhiteInk_loop{Drive(false, CleaningWhiteInkTest_Gbk, 45, 20)}))
        << "the name goes back in GBK";
    EXPECT_NE(procedure.ProcessState_Wait(), 0) << "the circulation was told";

    auto* stirBox = stir->findChild<QCheckBox*>();
    // Stir was stored as enabled, so one toggle turns it off, and the drive name saved along with
    // it must stay.
    CleaningQt::Toggle(stirBox);
    Reload();
    EXPECT_FALSE(GC_Helper::DeviceDrive().WhiteInk_stir().Enable);
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_stir().DriveName, "M1_K");
}

TEST_F(CleaningWhiteInk, AStoredNameTheListLacksOrNoNameIsKeptByTheNextChange)
{
    // Gone is not among the two outputs of SetUp, so the box has to show a name its list does not
    // contain.
    Store(Drive(false, "Gone", 600, 10), Drive(false, "", 600, 10));
    WhiteInkAssistControl window;
    window.show();
    auto* stir = window.findChild<WhiteInk_Stir_Control*>();
    auto* loop = window.findChild<WhiteInk_Loop_Control*>();
    EXPECT_EQ(stir->findChild<QComboBox*>()->currentText(), "Gone");
    EXPECT_EQ(loop->findChild<QComboBox*>()->currentText(), "");
    // Box 1 is the running time: one step up makes 10 into 11 and leaves the interval at 600. The
    // change saves the whole record, drive name included, so a selector that had dropped the name
    // would overwrite it here.
    QTest::keyClick(stir->findChildren<QSpinBox*>()[1], Qt::Key_Up);
    QTest::keyClick(loop->findChildren<QSpinBox*>()[1], Qt::Key_Up);
    Reload();
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_stir(), (SWhiteInk_stir{Drive(false, "Gone", 600, 11)}));
    EXPECT_EQ(GC_Helper::DeviceDrive().WhiteInk_loop(), (SWhiteInk_loop{Drive(false, "", 600, 11)}))
        << "an output nobody chose stays unchosen";
}

TEST_F(CleaningWhiteInk, Shot)
{
    Store(Drive(true, "M1_K", 600, 10), Drive(false, CleaningWhiteInkTest_Gbk, 300, 20));
    // Needs the records stored above, because the window shows what it finds when it is created.
    WhiteInkAssistControl window;
    LumbrelTest::Shot(&window, "WhiteInkAssistControl");
    std::unique_ptr<WhiteInkAssistControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_WhiteInkAssistControl", LumbrelTest::Maker(golden));
}
