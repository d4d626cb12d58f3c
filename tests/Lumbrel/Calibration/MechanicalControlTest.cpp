// The mechanical calibration section and its four pages, on the calibration machine with carriage
// units 1 K, 2 C, 3 M, 4 Y (C and Y discarded), head line 0 with the heads of units 1, 2 and 3, head
// line 1 with the head of unit 4: the tabs offered, filling without writing, the store at each change
// with the job width following the sizes, the lengths in the operator's unit and the pattern prints.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

#include "ApplyPrintButtonControl.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "Cali_M_Control.h"
#include "Cali_M_HeadAlignH_Control.h"
#include "Cali_M_HeadAlignV_Control.h"
#include "Cali_M_HeadVertical_Control.h"
#include "Cali_M_SurfaceParallel_Control.h"
#include "EColorCode.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "HorizonQtTestSupport.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "Serialize_HeadLayout.h"

using namespace horizonqttest;

namespace
{
// Each case starts from the same machine record, written through the shared GC_Helper objects. The
// pages under test read it when they are built, and MechanicalQt_Fresh later compares what they
// wrote. A change to a value seeded here moves the expected numbers in several cases at once.
class MechanicalQt : public HorizonQtPage
{
protected:
    void SetUp() override
    {
        HorizonQtPage::SetUp();
        std::vector<SCartUnit> units;
        const EColorCode colours[] = {EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
        // Unit ids start at 1 and the colour array at 0, hence id - 1: unit 3 takes colours[2],
        // which is M.
        for (int id = 1; id <= 4; ++id)
            units.push_back(SCartUnit{.unitId = id, .colorCode = colours[id - 1]});
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, true));
        ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::C, EColorCode::Y}, true));
        ASSERT_TRUE(
            GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 3}, {1, 0, 0, 4}}, true));
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({720, {360, 720}}, true));
        CSerialize_CaliConfig_Mechanical& mechanical = GC_Helper::CaliConfig_Mechanical();
        ASSERT_TRUE(mechanical.HACH_BaseHeadIndex_list_Set({2, 0}, true));
        ASSERT_TRUE(mechanical.HACV_BaseHeadIndex_list_Set({2, 0}, true));
        ASSERT_TRUE(mechanical.SurfaceParallel_Image_Set(
            SSurfaceParallel_Image{.speedMode = 1, .xFireResolution = 360, .loopCount = 3}));
    }
    void TearDown() override
    {
        // The unit sits in a shared object that outlives the case, and the head-vertical case
        // switches it to inches. Without this reset the lengths in later cases would be read in
        // the wrong unit.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        HorizonQtPage::TearDown();
    }
};

CSerialize_CaliConfig_Mechanical MechanicalQt_Fresh()
{
    // A second object loaded from the file shows what was really written, not what the shared
    // object holds in memory. EXPECT is used because ASSERT cannot leave a function that returns a
    // value.
    CSerialize_CaliConfig_Mechanical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

std::vector<QString> MechanicalQt_Texts(QComboBox* box)
{
    std::vector<QString> out;
    for (int i = 0; i < box->count(); ++i)
        out.push_back(box->itemText(i));
    return out;
}

void MechanicalQt_Print(ApplyPrintButtonControl* buttons)
{
    // A failed ASSERT leaves this helper only: the click is skipped, but the calling case goes on
    // to its own check of the queue.
    ASSERT_EQ(buttons->Apply_Button(), nullptr);
    ASSERT_NE(buttons->Print_Button(), nullptr);
    QTest::mouseClick(buttons->Print_Button(), Qt::LeftButton);
}
} // namespace

TEST_F(MechanicalQt, TabsFollowTheFlagAndTheHeadLines)
{
    struct SCase
    {
        bool horizontal;
        bool twoLines;
        std::vector<QString> tabs;
    };
    // Two tabs are present in all four cases. The horizontal page depends on the flag, the
    // vertical one on a second head line, and when both are there the horizontal one comes first.
    const SCase cases[] = {
        {false, false, {"S433 S310", "S186 S488"}},
        {false, true, {"S433 S310", "S186 S488", "S488 S186 S15"}},
        {true, false, {"S433 S310", "S186 S488", "S195 S186 S15"}},
        {true, true, {"S433 S310", "S186 S488", "S195 S186 S15", "S488 S186 S15"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.tabs.size());
        ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HACH_Config_Set(SHACH_Config{c.horizontal}, true));
        EXPECT_EQ(MechanicalQt_Fresh().HACH_Config_Get().enable, c.horizontal);
        std::vector<SHeadLayoutInfo> heads = {{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 3}};
        if (c.twoLines)
            heads.push_back({1, 0, 0, 4});
        ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set(heads, false));
        const std::filesystem::path file(GC_Helper::CaliConfig_Mechanical().XmlFilePath_Get());
        // The order matters: the flag was saved and read back above, so the file must go after
        // that and before the section is built. A file found at the end of the pass can then only
        // come from opening the pages. The shared object still holds the flag in memory.
        std::filesystem::remove(file);
        Cali_M_Control section;
        std::vector<QString> tabs;
        for (int i = 0; i < section.Tabs()->count(); ++i)
            tabs.push_back(section.Tabs()->tabText(i));
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(section.HeadAlignH() != nullptr, c.horizontal);
        EXPECT_EQ(section.HeadAlignV() != nullptr, c.twoLines);
        // Opening any page writes nothing.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // A file without the flag offers the page.
    EXPECT_TRUE(CSerialize_CaliConfig_Mechanical().HACH_Config_Get().enable);
}

TEST_F(MechanicalQt, HorizontalAlignmentOffersTheHeadsInUse)
{
    Cali_M_HeadAlignH_Control page;
    ASSERT_EQ(page.LineRows().size(), 2u);
    QComboBox* line0 = page.LineRows()[0].comboBox;
    // C (head 1) is discarded: K and M remain, each with its own head index.
    EXPECT_EQ(ComboData(line0), (std::vector<int>{0, 2}));
    EXPECT_EQ(line0->currentData().toInt(), 2);
    // The box opens on entry 1, so entry 0 is chosen first. Choosing the entry already shown sends
    // no change signal in Qt and would store nothing. Going back to entry 1 must store 2, the head
    // index it carries, not its position.
    line0->setCurrentIndex(0);
    EXPECT_EQ(MechanicalQt_Fresh().HACH_BaseHeadIndex_Get(0), 0);
    line0->setCurrentIndex(1);
    EXPECT_EQ(MechanicalQt_Fresh().HACH_BaseHeadIndex_Get(0), 2);

    // Taken before the loop count changes, so that the check below proves the width really moved
    // and did not merely match the calculation from the start.
    const double width = page.JobWidth_Box()->value();
    EXPECT_FALSE(page.JobWidth_Box()->isEnabled());
    EXPECT_EQ(page.LoopCount_Box()->minimum(), 1);
    page.LoopCount_Box()->setValue(5);
    EXPECT_EQ(MechanicalQt_Fresh().HACH_Image().loopCount, 5);
    EXPECT_DOUBLE_EQ(page.JobWidth_Box()->value(), static_cast<double>(GC_Helper::Mechanical_HACH_JobWidth_mm_Get()));
    EXPECT_NE(page.JobWidth_Box()->value(), width);
    // A refused write keeps the operator's value and the stored one.
    wendlecot_test::RecordSet_Refuse("SHACH_Image");
    page.LoopCount_Box()->setValue(9);
    EXPECT_EQ(page.LoopCount_Box()->value(), 9);
    EXPECT_EQ(MechanicalQt_Fresh().HACH_Image().loopCount, 5);

    // The refusal has not been lifted before this click, and the pattern is queued all the same.
    // The surface-parallel page behaves differently and queues nothing while its record is
    // refused.
    MechanicalQt_Print(page.ApplyPrint_Control());
    EXPECT_EQ(Queued(), EPrintType::Pattern_HeadAlignmentH);
}

TEST_F(MechanicalQt, VerticalAlignmentOffersEveryHead)
{
    Cali_M_HeadAlignV_Control page;
    ASSERT_EQ(page.LineRows().size(), 2u);
    EXPECT_EQ(page.LineRows()[1].label->text(), QString("S186 S17002,S33 S56"));
    QComboBox* line0 = page.LineRows()[0].comboBox;
    EXPECT_EQ(ComboData(line0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MechanicalQt_Texts(line0), (std::vector<QString>{"K", "C", "M"}));
    EXPECT_EQ(line0->currentData().toInt(), 2);
    line0->setCurrentIndex(1);
    EXPECT_EQ(MechanicalQt_Fresh().HACV_BaseHeadIndex_Get(0), 1);

    EXPECT_EQ(page.Overlap_Box()->maximum(), 100);
    // The top of the range is used on purpose: a spin box cuts larger values down to its maximum,
    // while 100 itself must reach the file unchanged.
    page.Overlap_Box()->setValue(100);
    EXPECT_EQ(MechanicalQt_Fresh().HACV_Image().overlapPercent, 100);
    EXPECT_DOUBLE_EQ(page.JobWidth_Box()->value(),
                     static_cast<double>(GC_Helper::CaliConfig_Mechanical().HACV_JobWidth_mm_Get()));
    page.LoopCount_Box()->setValue(1);
    EXPECT_EQ(MechanicalQt_Fresh().HACV_Image().loopCount, 1);
    EXPECT_DOUBLE_EQ(page.JobWidth_Box()->value(),
                     static_cast<double>(GC_Helper::CaliConfig_Mechanical().HACV_JobWidth_mm_Get()));
    // Offline, the same click that queues a pattern on the other pages must leave the queue empty
    // and open no message box.
    m_machine.status(EFallowmere::Offline);
    MechanicalQt_Print(page.ApplyPrint_Control());
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(MechanicalQt, HeadVerticalInTheOperatorsUnit)
{
    // The line width of 25.4 mm is exactly one inch, so the box must show 1.0. The 7 in value1 is
    // there to be found again after an edit of the line width, which shows that a save keeps the
    // rest of the record.
    ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HeadVertical_Image_Set(
        SHeadVertical_Image{.scanDir_x = 2, .value1 = 7, .lineWidth = 25.4f, .overlapPercent = 50, .loopCount = 3}));
    // Set before the page is built, so that its boxes open in inches.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Cali_M_HeadVertical_Control page;
    EXPECT_EQ(page.ScanDir_Box()->currentData().toInt(), 2);
    EXPECT_DOUBLE_EQ(page.LineWidth_Box()->value(), 1.0);
    EXPECT_EQ(page.LineWidth_Box()->maximum(), 99999);
    const float width_mm = GC_Helper::CaliConfig_Mechanical().HeadVertical_JobWidth_mm_Get();
    EXPECT_NEAR(page.JobWidth_Box()->value(), width_mm / 25.4, 0.01);

    page.LineWidth_Box()->setValue(2.0);
    // The file stays in millimetres whatever the operator's unit: 2.0 in × 25.4 gives 50.8 mm.
    SHeadVertical_Image stored = MechanicalQt_Fresh().HeadVertical_Image();
    EXPECT_FLOAT_EQ(stored.lineWidth, 50.8f);
    EXPECT_EQ(stored.value1, 7);
    EXPECT_NEAR(page.JobWidth_Box()->value(), GC_Helper::CaliConfig_Mechanical().HeadVertical_JobWidth_mm_Get() / 25.4,
                0.01);
    // The direction changes no size.
    const double before = page.JobWidth_Box()->value();
    // The entry is looked up by its data, not its position. findData gives -1 when the value is
    // missing, which would clear the choice and fail the next check.
    page.ScanDir_Box()->setCurrentIndex(page.ScanDir_Box()->findData(1));
    EXPECT_EQ(MechanicalQt_Fresh().HeadVertical_Image().scanDir_x, 1);
    EXPECT_EQ(page.JobWidth_Box()->value(), before);
    MechanicalQt_Print(page.ApplyPrint_Control());
    EXPECT_EQ(Queued(), EPrintType::Pattern_HeadVertical_HLine);
}

TEST_F(MechanicalQt, SurfaceParallelStoresBeforePrinting)
{
    Cali_M_SurfaceParallel_Control page;
    EXPECT_EQ(page.Speed_Box()->currentData().toInt(), 1);
    EXPECT_EQ(ComboData(page.Resolution_Box()), (std::vector<int>{360, 720}));
    EXPECT_EQ(page.Resolution_Box()->currentData().toInt(), 360);
    EXPECT_EQ(page.LoopCount_Box()->value(), 3);

    page.LoopCount_Box()->setValue(4);
    EXPECT_EQ(MechanicalQt_Fresh().SurfaceParallel_Image().loopCount, 4);
    EXPECT_DOUBLE_EQ(page.JobWidth_Box()->value(),
                     static_cast<double>(GC_Helper::CaliConfig_Mechanical().SurfaceParallel_JobWidth_mm_Get()));
    page.Resolution_Box()->setCurrentIndex(1);
    EXPECT_EQ(MechanicalQt_Fresh().SurfaceParallel_Image().xFireResolution, 720);

    // A refused store queues nothing.
    wendlecot_test::RecordSet_Refuse("SSurfaceParallel_Image");
    // Printing writes the record first and stops when that fails, so the queue stays empty. The
    // same page must print again as soon as the refusal is lifted, without being rebuilt.
    MechanicalQt_Print(page.ApplyPrint_Control());
    EXPECT_EQ(Queued(), EPrintType::None);
    wendlecot_test::RecordSet_Refuse("");
    MechanicalQt_Print(page.ApplyPrint_Control());
    EXPECT_EQ(Queued(), EPrintType::Pattern_SurfaceParallel);
}

TEST_F(MechanicalQt, ShotPerTab)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    // Built after the switch to the operator's words, so that its labels are made with them.
    Cali_M_Control section;
    section.resize(700, 420);
    for (int i = 0; i < section.Tabs()->count(); ++i)
    {
        section.Tabs()->setCurrentIndex(i);
        EXPECT_FALSE(LumbrelTest::Shot(&section, "Cali_M_Control", "tab" + std::to_string(i)).empty());
    }
        std::unique_ptr<Cali_M_Control> golden;
        for (int i = 0; i < section.Tabs()->count(); ++i)
            EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_M_Control_tab" + std::to_string(i), LumbrelTest::Maker(golden),
                                     [i](QWidget* page) { static_cast<Cali_M_Control*>(page)->Tabs()->setCurrentIndex(i); });
}
