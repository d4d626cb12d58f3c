// The ladder-line and one-pass-line pages: stored values shown in the operator's unit and stored in
// millimetres at each change, an unknown stored direction or colour leaving the first item without
// a store, the job width following width and colour, a colour without a name ending the build, the
// title font size locked until ticked, Print queuing each pattern only when Ready; shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

#include "ApplyPrintButtonControl.h"
#include "BandEnums.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CaliControl_OnePassLine.h"
#include "Cali_LadderLine_Control.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
SLadderLineImage LinePatternPagesTest_Ladder()
{
    CSerialize_CaliConfig_LineLocation fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.LadderLineImage();
}

SOnePassLineImage LinePatternPagesTest_OnePass()
{
    CSerialize_CaliConfig_OnePassLine fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.OnePassLineImage();
}

class LinePatternPages : public caliqttest::QtCaliPage
{
protected:
    void TearDown() override
    {
        m_ladder.reset();
        m_onePass.reset();
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        QtCaliPage::TearDown();
    }
    Cali_LadderLine_Control& ladder()
    {
        m_ladder = std::make_unique<Cali_LadderLine_Control>();
        m_ladder->show();
        return *m_ladder;
    }
    CaliControl_OnePassLine& onePass()
    {
        m_onePass = std::make_unique<CaliControl_OnePassLine>();
        m_onePass->show();
        return *m_onePass;
    }
    static void storeLadder(int printDir, float width, int colour)
    {
        SLadderLineImage image = GC_Helper::CaliConfig_LineLocation().LadderLineImage();
        image.printDir = printDir;
        image.nozzleLineWidth_mm = width;
        image.baseColorIndex = colour;
        ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().LadderLineImage_Set(image, false));
    }
    static void storeOnePass(int printDir, float block, float interval, float font)
    {
        SOnePassLineImage image = GC_Helper::CaliConfig_OnePassLine().OnePassLineImage();
        image.scanMode_x = static_cast<EScanMode_X>(printDir);
        image.blockWidth_mm = block;
        image.interval_mm = interval;
        image.fontSizeOfTitle = font;
        ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage_Set(image, false));
    }
    // Print pressed: the pattern queued, or (refused) nothing and no message.
    void printed(QPushButton* print, EPrintType type)
    {
        const size_t seen = UiTestKit::modalsSeen().size();
        QTest::mouseClick(print, Qt::LeftButton);
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), type);
        m_machine.status(EFallowmere::Busy);
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
        m_machine.status(EFallowmere::Ready);
    }

    std::unique_ptr<Cali_LadderLine_Control> m_ladder;
    std::unique_ptr<CaliControl_OnePassLine> m_onePass;
};
} // namespace

TEST_F(LinePatternPages, LadderValuesInTheOperatorsUnitAndTheJobWidth)
{
    storeLadder(2, 2.54f, 1);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Cali_LadderLine_Control& page = ladder();
    EXPECT_EQ(page.PrintDir()->currentData().toInt(), 2);
    EXPECT_DOUBLE_EQ(page.NozzleLineWidth()->value(), 0.1);
    std::vector<QString> colours;
    for (int i = 0; i < page.BaseColorIndex()->count(); ++i)
        colours.push_back(page.BaseColorIndex()->itemText(i));
    EXPECT_EQ(colours, (std::vector<QString>{"K", "C", "M", "W"}));
    EXPECT_EQ(page.BaseColorIndex()->currentData().toInt(), 1);
    EXPECT_FALSE(page.JobWidth()->isEnabled());
    EXPECT_NEAR(page.JobWidth()->value(), GC_Helper::CaliConfig_LadderLine_JobWidth_mm() / 25.4, 0.005);
    // The width typed in inches is stored in millimetres; the job width follows.
    page.NozzleLineWidth()->setValue(0.2);
    EXPECT_NEAR(LinePatternPagesTest_Ladder().nozzleLineWidth_mm, 5.08f, 1e-4);
    EXPECT_NEAR(page.JobWidth()->value(), GC_Helper::CaliConfig_LadderLine_JobWidth_mm() / 25.4, 0.005);
    // The direction does not refresh the job width, the colour does.
    page.JobWidth()->setValue(0.0);
    page.PrintDir()->setCurrentIndex(0);
    EXPECT_EQ(LinePatternPagesTest_Ladder().printDir, 1);
    EXPECT_DOUBLE_EQ(page.JobWidth()->value(), 0.0);
    page.BaseColorIndex()->setCurrentIndex(3);
    EXPECT_EQ(LinePatternPagesTest_Ladder().baseColorIndex, 3);
    EXPECT_GT(page.JobWidth()->value(), 0.0);
}

TEST_F(LinePatternPages, UnknownStoredChoicesStoreNothingUntilAPick)
{
    storeLadder(3, 1.0f, 9);
    storeOnePass(0, 10.0f, 2.0f, 12.0f);
    const fs::path ladderFile = GC_Helper::CaliConfig_LineLocation().XmlFilePath_Get();
    const fs::path onePassFile = GC_Helper::CaliConfig_OnePassLine().XmlFilePath_Get();
    Cali_LadderLine_Control& page = ladder();
    CaliControl_OnePassLine& other = onePass();
    EXPECT_EQ(page.PrintDir()->currentIndex(), 0);
    EXPECT_EQ(page.BaseColorIndex()->currentIndex(), 0);
    EXPECT_EQ(other.PrintDir()->currentIndex(), 0);
    UiTestKit::pump();
    EXPECT_FALSE(fs::exists(ladderFile));
    EXPECT_FALSE(fs::exists(onePassFile));
    page.PrintDir()->setCurrentIndex(1);
    EXPECT_EQ(LinePatternPagesTest_Ladder().printDir, 2);
    EXPECT_EQ(LinePatternPagesTest_Ladder().baseColorIndex, 9) << "the other fields as stored";
    other.PrintDir()->setCurrentIndex(1);
    EXPECT_EQ(LinePatternPagesTest_OnePass().scanMode_x, static_cast<EScanMode_X>(2));
}

TEST_F(LinePatternPages, LadderColourWithoutANameEndsTheBuild)
{
    // Colour 1 (C) starts with unit 2, which the carriage no longer has.
    std::vector<SCartUnit> carriage = GC_Helper::CartUnit().ItemInfo_list();
    std::erase_if(carriage, [](const SCartUnit& unit) { return unit.unitId == 2; });
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(carriage, false));
    Cali_LadderLine_Control& page = ladder();
    EXPECT_NE(page.PrintDir(), nullptr);
    EXPECT_NE(page.NozzleLineWidth(), nullptr);
    EXPECT_NE(page.PrintButtons(), nullptr);
    EXPECT_EQ(page.BaseColorIndex(), nullptr);
    EXPECT_EQ(page.JobWidth(), nullptr);
}

TEST_F(LinePatternPages, OnePassLengthsAndTitleFontSize)
{
    storeOnePass(2, 25.4f, 12.7f, 14.6f);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    CaliControl_OnePassLine& page = onePass();
    EXPECT_EQ(page.PrintDir()->currentData().toInt(), 2);
    EXPECT_DOUBLE_EQ(page.BlockWidth()->value(), 1.0);
    EXPECT_DOUBLE_EQ(page.Interval()->value(), 0.5);
    EXPECT_DOUBLE_EQ(page.BlockWidth()->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(page.Interval()->minimum(), 0.01);
    EXPECT_EQ(page.FontSizeOfTitle()->value(), 14);
    EXPECT_FALSE(page.FontSizeOfTitle()->isEnabled());
    page.Interval()->setValue(0.25);
    EXPECT_NEAR(LinePatternPagesTest_OnePass().interval_mm, 6.35f, 1e-4);
    EXPECT_FLOAT_EQ(LinePatternPagesTest_OnePass().fontSizeOfTitle, 14.6f) << "kept until the operator changes it";
    // Locked until ticked; unticking locks it again and stores nothing.
    QTest::mouseClick(page.FontSizeOfTitleLabel(), Qt::LeftButton, {}, QPoint(4, page.FontSizeOfTitleLabel()->height() / 2));
    ASSERT_TRUE(page.FontSizeOfTitle()->isEnabled());
    page.FontSizeOfTitle()->setValue(20);
    EXPECT_FLOAT_EQ(LinePatternPagesTest_OnePass().fontSizeOfTitle, 20.0f);
    QTest::mouseClick(page.FontSizeOfTitleLabel(), Qt::LeftButton, {}, QPoint(4, page.FontSizeOfTitleLabel()->height() / 2));
    EXPECT_FALSE(page.FontSizeOfTitle()->isEnabled());
    EXPECT_FLOAT_EQ(LinePatternPagesTest_OnePass().fontSizeOfTitle, 20.0f);
    QTest::keyClick(&page, PageRules::RevealKey, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(page.Interval()->isVisible());
}

TEST_F(LinePatternPages, PrintQueuesEachPatternWhenReady)
{
    {
        SCOPED_TRACE("ladder");
        printed(ladder().PrintButtons()->Print_Button(), EPrintType::Pattern_LadderLine);
    }
    {
        SCOPED_TRACE("one pass");
        printed(onePass().PrintButtons()->Print_Button(), EPrintType::Pattern_OnePassLine);
    }
    EXPECT_EQ(m_ladder->PrintButtons()->Apply_Button(), nullptr);
}

TEST_F(LinePatternPages, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_LadderLine_Control", [&] { return &ladder(); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_OnePassLine", [&] { return &onePass(); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_OnePassLine_font_size", [&] { return &onePass(); }, [](QWidget* page) {
        auto* line = static_cast<CaliControl_OnePassLine*>(page);
        QTest::mouseClick(line->FontSizeOfTitleLabel(), Qt::LeftButton, {}, QPoint(4, line->FontSizeOfTitleLabel()->height() / 2));
    });
    LumbrelTest::Shot(&ladder(), "Cali_LadderLine_Control");
    CaliControl_OnePassLine& page = onePass();
    LumbrelTest::Shot(&page, "CaliControl_OnePassLine");
    QTest::mouseClick(page.FontSizeOfTitleLabel(), Qt::LeftButton, {}, QPoint(4, page.FontSizeOfTitleLabel()->height() / 2));
    LumbrelTest::Shot(&page, "CaliControl_OnePassLine", "font_size");
}
