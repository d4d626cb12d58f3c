// The hot-parameter bar: which controls the settings call for and where the grid puts them, building
// writes nothing, each control stores its value at once (the X origin only past the lowest origin),
// the menu chooses the groups shown, and the bar follows the job, the printer status and the panel keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <boost/property_tree/ptree.hpp>

#include <filesystem>
#include <functional>
#include <memory>

#include "AutoReportValue.h"
#include "Belcaster.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PrintSpeed.h"
#include "CUnitInfo_Horizon.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "MainWnd_HotParamBar.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"
#include "Tessaline.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// What a row of the settings changes before the bar is built.
struct HotParamBarTest_Setup
{
    // Written as PrinterStyle 6, otherwise 1. The cases below expect the negative origin boxes
    // with style 6 and none without it.
    bool style6 = false;
    // Stored as originEditable of the Y axis. When off, the Y check box, its value boxes and its
    // menu entry are not built, but the empty Y group still takes a grid cell.
    bool yFeature = true;
    bool zAxis = false;
    // Groups per grid row before the next row starts. With 3 columns the fourth group lands in row
    // 1, column 0.
    int columns = 6;
    // Lengths to which the mode lists below are cut, at most 3. A combo box is expected from two
    // entries on; with a single mode there is nothing to choose and the box is null.
    size_t loopModes = 2;
    size_t stepModes = 3;
};

// Each record is read, changed in a few fields and stored whole, so the other values of the
// machine stay as they were. A failing ASSERT leaves this helper alone: the test is marked as
// failed, but make still goes on to build the bar.
void HotParamBarTest_Apply(const HotParamBarTest_Setup& setup)
{
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = setup.style6 ? 6 : 1;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originEditable = setup.yFeature;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = setup.zAxis;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    SCurValueAndList<ELoopMode> loop = GC_Helper::DPConfig().LoopModeInfo();
    loop.List.assign({ELoopMode::Mode_0, ELoopMode::Mode_1, ELoopMode::Mode_3});
    // Cutting from the end keeps the order: 2 leaves Mode_0 and Mode_1, 1 leaves Mode_0. The
    // current value is Mode_0 because that entry survives every length used here.
    loop.List.resize(setup.loopModes);
    loop.CurValue = ELoopMode::Mode_0;
    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set(loop, true));
    SStepModeParam step = GC_Helper::DPConfig().StepModeParam();
    step.List.assign({EStepMode::Mode_0, EStepMode::Mode_1, EStepMode::Mode_2});
    step.List.resize(setup.stepModes);
    step.StepMode = 0;
    ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(step, true));
    ASSERT_TRUE(Kelmarsh::OptionBasic().commonData_Set({setup.columns}));
    // The one resolution with pass numbers is 720 x 600, offering 2, 4 and 6. Jobs with another
    // resolution therefore find no entry.
    ASSERT_TRUE(GC_Helper::PassNum().PassNum_list_Set({{720, 600, {2, 4, 6}}}, true));
}

// Replaces what the spin box shows by typing, as an operator does.
template <class Box> void HotParamBarTest_Type(Box* box, const QString& text)
{
    // Selecting the old text first makes the first key replace it. The characters arrive as
    // separate key events, so "25" passes through "2" on its way and a handler may see that value
    // too.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Moves the combo box to the item with that data by the arrow keys.
void HotParamBarTest_Pick(QComboBox* box, int value)
{
    // findData gives -1 for a value that is not in the box, and the loop below could never reach
    // that index, so the helper stops here instead of pressing Up for ever.
    const int target = box->findData(value);
    ASSERT_GE(target, 0) << value;
    // One key moves one item, so the items in between are selected on the way and their handlers
    // run. From index 0 to 2 the box changes twice. The box must be enabled, since the loop ends
    // only on arrival.
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// The first widget of the grid cell (a group, or the caption of a row).
QWidget* HotParamBarTest_Cell(MainWnd_HotParamBar& bar, int row, int column)
{
    // A cell may be empty, hold a group widget directly, or hold a nested layout with a caption
    // followed by its control. In the last case the caption is returned.
    QLayoutItem* item = bar.Grid()->itemAtPosition(row, column);
    if (item == nullptr)
        return nullptr;
    if (item->widget() != nullptr)
        return item->widget();
    if (item->layout() != nullptr && item->layout()->count() > 0)
        return item->layout()->itemAt(0)->widget();
    return nullptr;
}

// A job on a raster of that resolution, its own pass number as given.
std::shared_ptr<PrintElement_Job> HotParamBarTest_Job(int xResolution, int yResolution, int passNum)
{
    // The dots in the keys are path separators of the property tree, so Width, Height and the rest
    // become children of one SRipJobInfo node, while PassNum is also put at the top as the job's
    // own number.
    boost::property_tree::ptree entry;
    entry.put("JobFileFullPath", "/tmp/hot-param-bar.prn");
    entry.put("SRipJobInfo.Width", 100);
    entry.put("SRipJobInfo.Height", 100);
    entry.put("SRipJobInfo.BitsPerPixel", 2);
    entry.put("SRipJobInfo.XResolution", xResolution);
    entry.put("SRipJobInfo.YResolution", yResolution);
    entry.put("SRipJobInfo.ColorCount", 4);
    entry.put("SRipJobInfo.PassNum", passNum);
    entry.put("PassNum", passNum);
    auto info = std::make_shared<JobInformation>();
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failure the job is still handed back.
    EXPECT_TRUE(info->Deserialize({"JobInformation", entry}));
    auto job = std::make_shared<PrintElement_Job>();
    EXPECT_TRUE(job->Initialize(info));
    return job;
}

void HotParamBarTest_Status(MainWnd_HotParamBar& bar, EFallowmere status)
{
    // The status is stored where the bar can ask for it and also sent as the payload, so both
    // sources agree. The handler is called directly on the test's thread, hence callers check the
    // controls at once without waiting.
    PS_Helper::Fallowmere_Test_Set(status);
    const auto value = static_cast<int32_t>(status);
    bar.On_Brannoch(1, QByteArray(reinterpret_cast<const char*>(&value), sizeof(value)));
}

void HotParamBarTest_Key(MainWnd_HotParamBar& bar, int32_t key)
{
    // Message 39 carries a panel key as a 4-byte integer. QByteArray copies the bytes, so the
    // local key need not outlive the call.
    bar.On_Brannoch(39, QByteArray(reinterpret_cast<const char*>(&key), sizeof(key)));
}

class HotParamBarTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The bar is destroyed before Tessaline is shut down, so it never outlives the parameters
        // it shows. The column count and the length unit are put back because single tests change
        // them, one of them to inches.
        m_bar.reset();
        Tessaline::UnInitialize();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        Kelmarsh::OptionBasic().commonData_Set({});
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // The settings have to be in place before the bar is constructed, because the constructor
    // decides from them which controls exist. The extra callback runs after the common setup, so
    // its values win over those of the setup.
    void make(const HotParamBarTest_Setup& setup = {}, const std::function<void()>& more = {})
    {
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Settings, [&] {
            HotParamBarTest_Apply(setup);
            if (more)
                more();
        });
        m_bar = std::make_unique<MainWnd_HotParamBar>();
        m_bar->resize(1400, 90);
        m_bar->show();
    }
    // Members are destroyed in reverse order of declaration: with the bar declared after the
    // machine, the bar goes first even when TearDown has not released it.
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<MainWnd_HotParamBar> m_bar;
};
} // namespace

TEST_F(HotParamBarTest, TheSettingsChooseTheControlsAndTheGridPlacesThem)
{
    // One row of the table gives a setup and the grid cells it must lead to. The fixture's make is
    // called anew for every row.
    struct SCase
    {
        const char* name;
        HotParamBarTest_Setup setup;
        bool negatives;
        // The cells of the speed, pass and scan-mode rows.
        std::pair<int, int> speed, pass, scan;
    };
    // The groups fill the grid in the order X, Y, Z if present, speed, pass, scan mode. With Z and
    // 3 columns, X, Y and Z fill row 0 and speed starts at {1, 0}. Without Z and with 1 column, X
    // and Y take rows 0 and 1, and speed comes to {2, 0}.
    const SCase cases[] = {
        {"plain", {}, false, {0, 2}, {0, 3}, {0, 4}},
        {"style 6 with Z, 3 columns", {.style6 = true, .zAxis = true, .columns = 3}, true, {1, 0}, {1, 1}, {1, 2}},
        {"no Y feature, 1 column",
         {.yFeature = false, .columns = 1, .loopModes = 1, .stepModes = 1},
         false,
         {2, 0},
         {3, 0},
         {4, 0}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        make(c.setup);
        MainWnd_HotParamBar& bar = *m_bar;
        EXPECT_EQ(bar.Origin_X_Negative() != nullptr, c.negatives);
        // The negative Y box needs both style 6 and the Y feature, while the negative X box
        // depends on the style alone.
        EXPECT_EQ(bar.Origin_Y_Negative() != nullptr, c.negatives && c.setup.yFeature);
        EXPECT_EQ(bar.Origin_Y_CheckBox() != nullptr, c.setup.yFeature);
        EXPECT_EQ(bar.Action_Y_Origin() != nullptr, c.setup.yFeature);
        EXPECT_EQ(bar.Origin_Z_Group() != nullptr, c.setup.zAxis);
        EXPECT_EQ(bar.Action_ZAxis() != nullptr, c.setup.zAxis);
        EXPECT_EQ(bar.LoopMode() != nullptr, c.setup.loopModes >= 2);
        EXPECT_EQ(bar.StepMode() != nullptr, c.setup.stepModes >= 2);
        EXPECT_EQ(bar.ConfigType(), nullptr);
        // The X group holds caption and boxes; the Y group exists, possibly empty, and takes its cell.
        EXPECT_EQ(bar.Origin_X_Group()->findChildren<QDoubleSpinBox*>().size(), c.negatives ? 2 : 1);
        // The Y group is checked for existence separately from its content, since an empty group
        // still shifts the groups after it by one cell.
        ASSERT_NE(bar.Origin_Y_Group(), nullptr);
        EXPECT_EQ(bar.Origin_Y_Group()->findChildren<QWidget*>().isEmpty(), !c.setup.yFeature);
        EXPECT_EQ(HotParamBarTest_Cell(bar, 0, 0), bar.Origin_X_Group());
        // Y is the second group: it stands beside X when a row has more than one column, and below
        // X, in row 1, when there is just one.
        EXPECT_EQ(HotParamBarTest_Cell(bar, c.setup.columns > 1 ? 0 : 1, c.setup.columns > 1 ? 1 : 0),
                  bar.Origin_Y_Group());
        QLayoutItem* speed = bar.Grid()->itemAtPosition(c.speed.first, c.speed.second);
        ASSERT_NE(speed, nullptr);
        ASSERT_NE(speed->layout(), nullptr);
        // In such a cell item 0 is the caption and item 1 the control.
        EXPECT_EQ(speed->layout()->itemAt(1)->widget(), bar.PrintSpeed());
        QLayoutItem* pass = bar.Grid()->itemAtPosition(c.pass.first, c.pass.second);
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->layout()->itemAt(1)->widget(), bar.Pass());
        QLayoutItem* scan = bar.Grid()->itemAtPosition(c.scan.first, c.scan.second);
        ASSERT_NE(scan, nullptr);
        EXPECT_EQ(scan->layout()->itemAt(1)->widget(), bar.ScanMode());
        // make replaces the machine before it replaces the bar. Without these two resets, in this
        // order, the old bar would still exist while its machine is exchanged.
        m_bar.reset();
        m_machine.reset();
    }
}

TEST_F(HotParamBarTest, BuildingShowsTheStoredValuesAndWritesNothing)
{
    // The stored lengths are in millimetres and chosen to give round inches: 25.4 shows as 1.0,
    // 50.8 as 2.0 and 12.7 as 0.5. The other values are picked so that each box has something
    // definite to show.
    make({.style6 = true, .zAxis = true}, [] {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 25.4f;
        x.Origin_Negative_mm = 50.8f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.printFromOrigin_enable = false;
        y.originCheckBox_enable = false;
        y.Origin_mm = 12.7f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.printFromOrigin_enable = true;
        z.printOrigin_mm = 3.5f;
        z.originOnBar = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
        SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
        speed.SpeedModeCur = 3;
        ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.ScanMode = 2;
        basic.CorrectionControls_Show = true;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true));
        SDuplicateParam duplicate = GC_Helper::DPConfig().DuplicateParam_Store();
        duplicate.Exist = true;
        duplicate.Mode = 2;
        ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Store(duplicate, true));
        SStepParam step = GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y);
        step.detail = 7;
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, step, true));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    });
    // These are copies, not references, so reloading cannot change them. They are compared at the
    // end with what is read back, which shows that the setters called in between stored nothing.
    const SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    const SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    const SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
    const SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    MainWnd_HotParamBar& bar = *m_bar;
    // Lengths in the operator's unit.
    EXPECT_DOUBLE_EQ(bar.Origin_X_Positive()->value(), 1.0);
    EXPECT_DOUBLE_EQ(bar.Origin_X_Negative()->value(), 2.0);
    EXPECT_DOUBLE_EQ(bar.Origin_Y_Positive()->value(), 0.5);
    EXPECT_FALSE(bar.Origin_Y_CheckBox()->isChecked());
    EXPECT_FALSE(bar.Origin_Y_Positive()->isEnabled());
    // With originCheckBox_enable off the check box is not greyed out. It lets the mouse through
    // and takes no focus, so the operator sees the state but cannot change it.
    EXPECT_TRUE(bar.Origin_Y_CheckBox()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(bar.Origin_Y_CheckBox()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(bar.Origin_Z_CheckBox()->isChecked());
    EXPECT_TRUE(bar.Origin_Z()->isEnabled());
    // The Z controls exist and hold their values, yet the group is hidden because originOnBar is
    // false. isVisibleTo asks about the group relative to the bar, whatever the state of the
    // window around it.
    EXPECT_FALSE(bar.Origin_Z_Group()->isVisibleTo(&bar));
    EXPECT_EQ(bar.PrintSpeed()->currentData().toInt(), 3);
    EXPECT_EQ(bar.ScanMode()->currentData().toInt(), 2);
    EXPECT_EQ(bar.DuplicateMode()->currentText(), "Pass_4");
    // A newly built bar without a job offers the single pass "1". This differs from
    // PrintElement_Set(nullptr), which empties the box.
    EXPECT_EQ(bar.Pass()->count(), 1);
    EXPECT_EQ(bar.Pass()->currentText(), "1");
    // The step correction in the sign the job parameters give it; both corrections off until printing.
    EXPECT_EQ(bar.StepCorrection()->value(), -7);
    EXPECT_FALSE(bar.StepCorrection()->isEnabled());
    EXPECT_DOUBLE_EQ(bar.BidirCorrection()->value(), 0.0);
    EXPECT_FALSE(bar.BidirCorrection()->isEnabled());
    EXPECT_TRUE(bar.StepCorrection()->isVisibleTo(&bar));
    bar.AdjustCaliInfo_Visible_Set(false);
    EXPECT_FALSE(bar.BidirCorrection()->isVisibleTo(&bar));
    // Shown values set from the main window and the measure-height dialog store nothing either.
    EXPECT_TRUE(bar.Origin_X_Set(50.8f));
    EXPECT_DOUBLE_EQ(bar.Origin_X_Positive()->value(), 2.0);
    EXPECT_TRUE(bar.Origin_Y_Set(25.4f));
    EXPECT_TRUE(bar.Origin_Z_pulse_Set(1000));
    // The pulses become millimetres and then inches, and the box rounds to its decimals, so the
    // comparison allows 0.01.
    EXPECT_NEAR(bar.Origin_Z()->value(), GC_Helper::pulse_2_mm_Z(1000) / 25.4, 0.01);
    // The settings are read again from their store, so the comparisons below see what was written
    // and not just what is held in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x(), x);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y(), y);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z(), z);
    EXPECT_EQ(GC_Helper::DPConfig().CommonData_2(), common2);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam(), basic);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 3);
}

TEST_F(HotParamBarTest, AnXOriginBeforeTheLowestOriginIsRefusedUntilCorrected)
{
    make({}, [] {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        // The offset of 5 counts towards the position: the starting origin of 40 gives 45 and lies
        // past the lowest origin of 30. It is a valid value to fall back on when an entry is
        // refused.
        x.xMinOriginPos_mm = 30.0f;
        x.Origin_mm = 40.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
        SAxisPrint_X print = GC_Helper::AxisPrint().AxisPrint_x();
        print.OriginOffset_mm = 5.0f;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(print, true));
    });
    QDoubleSpinBox* box = m_bar->Origin_X_Positive();
    // 5 + 20 lies before 30: red, not stored.
    HotParamBarTest_Type(box, "20");
    EXPECT_EQ(box->styleSheet(), "QDoubleSpinBox{ background-color: red;}");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 40.0f);
    // 5 + 25 reaches it: white again, stored.
    HotParamBarTest_Type(box, "25");
    // The limit itself is accepted, since 5 + 25 is exactly 30. The "2" typed on the way gives 7
    // and is still refused, so the colour and the stored value follow the last key.
    EXPECT_EQ(box->styleSheet(), "QDoubleSpinBox{ background-color: white;}");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 25.0f);
}

TEST_F(HotParamBarTest, EachControlStoresItsValueAtOnce)
{
    // Both origins start switched off, so the clicks have to turn them on. secondaryOrigin_follow
    // makes the secondary Z origin take over what is stored for the first one, both the switch and
    // the value.
    make({.zAxis = true}, [] {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.printFromOrigin_enable = false;
        z.secondaryOrigin_follow = true;
        z.secondaryOrigin_enable = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.printFromOrigin_enable = false;
        y.originCheckBox_enable = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    });
    MainWnd_HotParamBar& bar = *m_bar;
    // The click goes 8 pixels from the left edge, on the check mark. In a wide check box the
    // centre can lie outside the part that reacts to the mouse.
    QTest::mouseClick(bar.Origin_Y_CheckBox(), Qt::LeftButton, {}, QPoint(8, bar.Origin_Y_CheckBox()->height() / 2));
    // The value box has to be enabled by the check box first, as a disabled box would not take the
    // keys typed next.
    EXPECT_TRUE(bar.Origin_Y_Positive()->isEnabled());
    HotParamBarTest_Type(bar.Origin_Y_Positive(), "12.5");
    QTest::mouseClick(bar.Origin_Z_CheckBox(), Qt::LeftButton, {}, QPoint(8, bar.Origin_Z_CheckBox()->height() / 2));
    EXPECT_TRUE(bar.Origin_Z()->isEnabled());
    HotParamBarTest_Type(bar.Origin_Z(), "4");
    HotParamBarTest_Pick(bar.PrintSpeed(), 1);
    HotParamBarTest_Pick(bar.ScanMode(), 1);
    HotParamBarTest_Pick(bar.DuplicateMode(), 1);
    HotParamBarTest_Pick(bar.LoopMode(), 1);
    HotParamBarTest_Pick(bar.StepMode(), 2);

    UiTestKit::UiMachine::reloadSettings();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    EXPECT_TRUE(y.printFromOrigin_enable);
    EXPECT_FLOAT_EQ(y.Origin_mm, 12.5f);
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    EXPECT_TRUE(z.printFromOrigin_enable);
    // The test never touches the secondary origin itself: its switch and its value of 4.0 come
    // from storing the first Z origin.
    EXPECT_TRUE(z.secondaryOrigin_enable);
    EXPECT_FLOAT_EQ(z.printOrigin_mm, 4.0f);
    EXPECT_FLOAT_EQ(z.secondaryOrigin_mm, 4.0f);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 1);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().ScanMode, 1);
    EXPECT_EQ(GC_Helper::DPConfig().DuplicateParam_Store().Mode, 1);
    EXPECT_EQ(GC_Helper::DPConfig().LoopModeInfo().CurValue, ELoopMode::Mode_1);
    // A mode change must write back the whole record. The list lengths of 2 and 3 from the setup
    // show that the choices were not lost with it.
    EXPECT_EQ(GC_Helper::DPConfig().LoopModeInfo().List.size(), 2u);
    EXPECT_EQ(GC_Helper::DPConfig().StepModeParam().StepMode, 2);
    EXPECT_EQ(GC_Helper::DPConfig().StepModeParam().List.size(), 3u);
}

TEST_F(HotParamBarTest, AFailedStoreKeepsTheOperatorsValue)
{
    make();
    // A folder where the settings file is expected: no store can write it, root or not.
    const std::filesystem::path file = std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "AxisParam.xml";
    std::filesystem::remove(file);
    // This makes AxisParam.xml itself a folder with another folder inside. It cannot be opened as
    // a file, and because it is not empty, a plain remove or a rename over it fails as well.
    std::filesystem::create_directories(file / "blocked");
    HotParamBarTest_Type(m_bar->Origin_X_Positive(), "7");
    EXPECT_DOUBLE_EQ(m_bar->Origin_X_Positive()->value(), 7.0);
    // The handler is called directly to see its result: false when the value could not be stored,
    // although the box goes on showing 7.
    EXPECT_FALSE(m_bar->m_origin_x_Control_Positive_valueChanged(7.0));

    const std::filesystem::path basic =
        std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "BasicConfig.xml";
    std::filesystem::remove(basic);
    std::filesystem::create_directories(basic / "blocked");
    // The answer has to be queued before the key is pressed, because the message box is modal and
    // would hold up the key click until something closes it.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::keyClick(m_bar->ScanMode(), Qt::Key_Home);
    EXPECT_EQ(m_bar->ScanMode()->currentIndex(), 0);
    // Nothing pending means the message box did appear and used up the prepared answer.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(HotParamBarTest, TheMenuChoosesTheGroupsAndTheDebugMode)
{
    make({.zAxis = true});
    MainWnd_HotParamBar& bar = *m_bar;
    // The entries come in a fixed order, debug first and then X, Y and Z. All four are present
    // because this setup has the Y feature and the Z axis.
    QList<QAction*> actions = bar.ContextMenu_Actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0], bar.Action_Debug());
    EXPECT_EQ(actions[1], bar.Action_X_Origin());
    EXPECT_EQ(actions[2], bar.Action_Y_Origin());
    EXPECT_EQ(actions[3], bar.Action_ZAxis());
    EXPECT_FALSE(bar.Action_Debug()->isChecked());
    EXPECT_TRUE(bar.Action_X_Origin()->isChecked());

    QSignalSpy debug(&bar, &MainWnd_HotParamBar::signal_IsDebugMode_Changed);
    // trigger behaves like a click on the menu entry: the check is toggled first, then the handler
    // runs with the new state. From unchecked, the signal therefore carries true.
    bar.Action_Debug()->trigger();
    ASSERT_EQ(debug.count(), 1);
    EXPECT_TRUE(debug.at(0).at(0).toBool());
    bar.Action_X_Origin()->trigger();
    EXPECT_FALSE(bar.Origin_X_Group()->isVisibleTo(&bar));
    bar.Action_Y_Origin()->trigger();
    EXPECT_FALSE(bar.Origin_Y_Group()->isVisibleTo(&bar));
    bar.Action_ZAxis()->trigger();
    EXPECT_FALSE(bar.Origin_Z_Group()->isVisibleTo(&bar));
    // A call that does not come from the menu changes nothing.
    EXPECT_TRUE(bar.m_action_X_Origin_triggered());
    EXPECT_FALSE(bar.Origin_X_Group()->isVisibleTo(&bar));

    // The hidden groups are also stored as originOnBar false, so a bar built later from these
    // settings can start with the same choice.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData_2().IsDebugMode);
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_x().originOnBar);
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_y().originOnBar);
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_z().originOnBar);

    // The right button opens the menu with the checks as they are now; the X entry brings X back.
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& menu) {
        EXPECT_EQ(menu.record().items.size(), 4u);
        EXPECT_TRUE(menu.chooseMenuItem(menu.record().items.at(1)));
    });
    // Opening the menu blocks sendEvent until an entry is chosen, so the answer is prepared
    // beforehand and the result can be checked right after. The event may live on the stack since
    // sendEvent does not take ownership.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&bar, &event);
    EXPECT_TRUE(bar.Origin_X_Group()->isVisibleTo(&bar));
}

TEST_F(HotParamBarTest, ThePassBoxFollowsTheSelectedJob)
{
    make();
    ASSERT_TRUE(Belcaster::Initialize());
    MainWnd_HotParamBar& bar = *m_bar;
    // The resolution matches the stored 720 x 600 entry, so the box is filled with 2, 4 and 6, and
    // the job's own pass number 4 becomes the current item.
    const auto job = HotParamBarTest_Job(720, 600, 4);
    EXPECT_TRUE(bar.PrintElement_Set(job));
    EXPECT_EQ(bar.PrintElement_Get(), job);
    ASSERT_EQ(bar.Pass()->count(), 3);
    EXPECT_EQ(bar.Pass()->itemText(0), "2");
    EXPECT_EQ(bar.Pass()->itemData(2).toInt(), 6);
    EXPECT_EQ(bar.Pass()->currentText(), "4");

    // The operator's choice goes to the job, and every view of it hears so.
    int changes = 0;
    // The counter is connected after the job has been selected, so changes made by the selection
    // itself are not counted.
    auto connection = job->connect_DataChanged([&] { ++changes; });
    // From 4 to 6 is a single Down key, which is why exactly one change is expected. Starting at 2
    // the box would pass over 4 and report twice.
    HotParamBarTest_Pick(bar.Pass(), 6);
    EXPECT_EQ(job->JobInformation_Get()->PassNum(), 6);
    EXPECT_EQ(changes, 1);

    // A resolution without pass numbers leaves the box empty.
    EXPECT_FALSE(bar.PrintElement_Set(HotParamBarTest_Job(360, 360, 2)));
    // The call returns false, but the list of the previous job is gone all the same, so pass
    // numbers of another resolution cannot be picked by mistake.
    EXPECT_EQ(bar.Pass()->count(), 0);
    // No job: empty, and a pass change has no job to go to.
    EXPECT_TRUE(bar.PrintElement_Set(nullptr));
    EXPECT_EQ(bar.Pass()->count(), 0);
    EXPECT_EQ(bar.PrintElement_Get(), nullptr);
    // The handler is called directly with an empty text. Having no job counts as success, not as
    // an error.
    EXPECT_TRUE(bar.pass_Control_currentTextChanged(QString()));
    Belcaster::UnInitialize();
}

TEST_F(HotParamBarTest, ThePrinterStatusSwitchesTheControls)
{
    // The Y origin is switched on so that its value box is enabled at Ready. Otherwise the second
    // loop below could not expect it to come back.
    make({.zAxis = true}, [] {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.printFromOrigin_enable = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    });
    MainWnd_HotParamBar& bar = *m_bar;
    // The Z box is compared with its own earlier state, because printing must leave it as it was,
    // enabled or not.
    const bool zBefore = bar.Origin_Z()->isEnabled();
    HotParamBarTest_Status(bar, EFallowmere::Printing);
    for (QWidget* w :
         std::initializer_list<QWidget*>{bar.Origin_X_Positive(), bar.Origin_Y_CheckBox(), bar.Origin_Y_Positive(),
                                         bar.Pass(), bar.PrintSpeed(), bar.ScanMode()})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    // The corrections run opposite to the other boxes: they are enabled while printing and
    // disabled at Ready.
    EXPECT_TRUE(bar.StepCorrection()->isEnabled());
    EXPECT_TRUE(bar.BidirCorrection()->isEnabled());
    EXPECT_EQ(bar.Origin_Z()->isEnabled(), zBefore);
    EXPECT_TRUE(bar.DuplicateMode()->isEnabled());

    HotParamBarTest_Status(bar, EFallowmere::Ready);
    for (QWidget* w :
         std::initializer_list<QWidget*>{bar.Origin_X_Positive(), bar.Origin_Y_CheckBox(), bar.Origin_Y_Positive(),
                                         bar.Pass(), bar.PrintSpeed(), bar.ScanMode()})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_FALSE(bar.StepCorrection()->isEnabled());
    EXPECT_FALSE(bar.BidirCorrection()->isEnabled());

    // A Y origin switched off keeps its box off when the printer comes back to Ready.
    QTest::mouseClick(bar.Origin_Y_CheckBox(), Qt::LeftButton, {}, QPoint(8, bar.Origin_Y_CheckBox()->height() / 2));
    EXPECT_FALSE(bar.Origin_Y_Positive()->isEnabled());
    // A full round through Printing is needed here: Ready enables the check box again, but the
    // value box also depends on the check mark and has to stay off.
    HotParamBarTest_Status(bar, EFallowmere::Printing);
    HotParamBarTest_Status(bar, EFallowmere::Ready);
    EXPECT_TRUE(bar.Origin_Y_CheckBox()->isEnabled());
    EXPECT_FALSE(bar.Origin_Y_Positive()->isEnabled());
}

TEST_F(HotParamBarTest, PanelKeysAndPrintMessagesReachTheCorrections)
{
    make();
    // The corrections are kept in Tessaline's print parameters, so it has to be up before the keys
    // arrive. TearDown shuts it down after the bar is gone.
    ASSERT_TRUE(Tessaline::Initialize());
    MainWnd_HotParamBar& bar = *m_bar;
    HotParamBarTest_Status(bar, EFallowmere::Printing);
    {
        UiTestKit::BusRecorder bus;
        const int before = bar.StepCorrection()->value();
        // Key 17 raises the step correction by one and key 18 lowers it. One press up and two down
        // lead from before to before - 1, and the three presses post three messages.
        HotParamBarTest_Key(bar, 17);
        EXPECT_EQ(bar.StepCorrection()->value(), before + 1);
        EXPECT_EQ(Tessaline::PrintParam().StepCorrectDetailNozzle(), before + 1);
        EXPECT_EQ(bus.count(EBrannochId::StepCorrection_Changed), 1u);
        HotParamBarTest_Key(bar, 18);
        HotParamBarTest_Key(bar, 18);
        EXPECT_EQ(bar.StepCorrection()->value(), before - 1);
        EXPECT_EQ(bus.count(EBrannochId::StepCorrection_Changed), 3u);
        // At the end of its range the box keeps its bound and nothing more is stored.
        bar.StepCorrection()->setValue(999999);
        // The count is taken after setValue, so a message posted for that change is already
        // included and only the key press below is measured.
        const size_t posted = bus.count(EBrannochId::StepCorrection_Changed);
        HotParamBarTest_Key(bar, 17);
        EXPECT_EQ(bar.StepCorrection()->value(), 999999);
        EXPECT_EQ(bus.count(EBrannochId::StepCorrection_Changed), posted);
        HotParamBarTest_Key(bar, 19);
        EXPECT_DOUBLE_EQ(bar.BidirCorrection()->value(), 1.0);
        EXPECT_EQ(bus.count(EBrannochId::BidirCorrection_Changed), 1u);
        // A short payload is no key.
        const int16_t shortKey = 17;
        // The value 17 would be a valid key, but it comes in 2 bytes instead of 4. Reading it as a
        // full key would run past the end of the payload.
        bar.On_Brannoch(39, QByteArray(reinterpret_cast<const char*>(&shortKey), sizeof(shortKey)));
        EXPECT_EQ(bar.StepCorrection()->value(), 999999);
    }
    // The end of a print process shows the job parameters' corrections again.
    ASSERT_TRUE(Tessaline::PrintParam().StepCorrectDetailNozzle(5));
    // The parameter was set to 5 without the box being told, so the box still shows 999999 until
    // message 14 makes it read the parameters again. The message needs no payload.
    bar.On_Brannoch(14, QByteArray());
    EXPECT_EQ(bar.StepCorrection()->value(), 5);
    EXPECT_DOUBLE_EQ(bar.BidirCorrection()->value(), Tessaline::PrintParam().UnitInfo_Horizon().Bidir_Left2Right());

    // The panel's speed and scan mode only change what the bar shows.
    const int storedSpeed = GC_Helper::PrintSpeed().speed_mode_cur();
    // The key message says only that the speed has changed. The new value is taken from the panel
    // data, so it must be set before key 27 is sent; key 28 does the same for the scan mode.
    Morvayne::LcdCurrentData_Get().PrintSpeedData_Set(3);
    HotParamBarTest_Key(bar, 27);
    // Speeds count from 1 and combo indexes from 0, so speed 3 is index 2.
    EXPECT_EQ(bar.PrintSpeed()->currentIndex(), 2);
    Morvayne::LcdCurrentData_Get().scan_mode_x_Set(1);
    HotParamBarTest_Key(bar, 28);
    EXPECT_EQ(bar.ScanMode()->currentData().toInt(), 1);
    // Speed 9 has no item in the box. The key is then ignored and index 2 remains, instead of the
    // box becoming empty.
    Morvayne::LcdCurrentData_Get().PrintSpeedData_Set(9);
    HotParamBarTest_Key(bar, 27);
    EXPECT_EQ(bar.PrintSpeed()->currentIndex(), 2);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), storedSpeed);

    // Message 46 shows the stored X origin.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 33.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    // The box does not follow the settings by itself: the new origin of 33 is stored first, and
    // the message then makes the bar read it.
    bar.On_Brannoch(46, QByteArray());
    EXPECT_DOUBLE_EQ(bar.Origin_X_Positive()->value(), 33.0);
}

TEST_F(HotParamBarTest, TheZPositionBecomesTheZOriginOnlyOnYes)
{
    make({.zAxis = true}, [] {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.printOrigin_mm = 6.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    });
    MainWnd_HotParamBar& bar = *m_bar;
    // The question is modal, so its answer is queued before the call. On No the call returns false
    // and the origin of 6.0 stays, which gives the Yes case below a known start.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    EXPECT_FALSE(bar.SetAsOrigin_Z());
    EXPECT_DOUBLE_EQ(bar.Origin_Z()->value(), 6.0);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    EXPECT_TRUE(bar.SetAsOrigin_Z());
    const double position = AutoReportValue::MotorPos_z_mm();
    // The position is a computed double, while the box rounds it and the settings keep a float, so
    // both comparisons allow 0.01.
    EXPECT_NEAR(bar.Origin_Z()->value(), position, 0.01);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, position, 0.01);
}

TEST_F(HotParamBarTest, HotParamBarShot)
{
    make({.style6 = true, .zAxis = true, .columns = 6}, [] {
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.CorrectionControls_Show = true;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true));
    });
    // Given a status, this returns a maker that builds a new bar with a job and hands back a plain
    // pointer. The bar stays owned by m_bar, so the next call of a maker destroys it.
    const auto bar = [&](EFallowmere status) {
        return [&, status] {
            // The status is reset before the new bar is built, since the printing variant leaves
            // Printing behind. Printing is then reached by a message, as it would be on a running
            // bar.
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
            m_bar.reset();
            m_bar = std::make_unique<MainWnd_HotParamBar>();
            m_bar->show();
            EXPECT_TRUE(m_bar->PrintElement_Set(HotParamBarTest_Job(720, 600, 4)));
            if (status != EFallowmere::Ready)
                HotParamBarTest_Status(*m_bar, status);
            return m_bar.get();
        };
    };
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MainWnd_HotParamBar_printing", bar(EFallowmere::Printing));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MainWnd_HotParamBar_ready", bar(EFallowmere::Ready));
    m_bar->resize(1400, 90);
    EXPECT_TRUE(m_bar->PrintElement_Set(HotParamBarTest_Job(720, 600, 4)));
    LumbrelTest::Shot(m_bar.get(), "MainWnd_HotParamBar", "ready");
    HotParamBarTest_Status(*m_bar, EFallowmere::Printing);
    LumbrelTest::Shot(m_bar.get(), "MainWnd_HotParamBar", "printing");
    // The plain bar needs other settings, so bar and machine are released in that order before
    // make sets up both again, this time without style 6, Z or the correction controls.
    m_bar.reset();
    m_machine.reset();
    make();
    LumbrelTest::Shot(m_bar.get(), "MainWnd_HotParamBar", "plain");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_MainWnd_HotParamBar_plain", LumbrelTest::Maker(m_bar));
}
