// The bidirectional and verify pages: filling stores nothing, each change is stored at once, Apply
// adds the measured offset to the key's stored value, and Print queues the page's pattern.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

#include "ApplyPrintButtonControl.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_DPOption.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "GC_Helper.h"
#include "HorizonQtTestSupport.h"
#include "LumbrelTestSupport.h"

using namespace horizonqttest;

namespace
{
// Drives the bidirectional and verify pages through their own boxes and buttons and judges the
// effect from outside. Stored values are read back through a newly loaded object, so a change that
// stayed in memory would not pass. Printing is judged by the type waiting in the holding queue.
// Tests that need special settings put them in place before building the page, because the page
// reads them while it is constructed. Values belong to the key of speed 2, the one selected at the
// start.
class HorizonBidirVerify : public HorizonQtPage
{
};

// Loads a new object from the file instead of asking GC_Helper, whose copy in memory could already
// hold a change that was never written. A failed load marks the test as failed but still returns
// the object, so the caller's comparison runs as well.
CSerialize_CaliConfig_Horizon HorizonBidirVerify_Fresh()
{
    CSerialize_CaliConfig_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

// Reads the left-to-right bidirectional value from the file under Key(speed), so speed 2 means the
// key {2, 720, 1, 2}.
float HorizonBidirVerify_StoredBidir(int speed)
{
    CSerialize_CaliInfo_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.Bidir_Left2Right(Key(speed));
}
} // namespace

TEST_F(HorizonBidirVerify, BidirFillsWithoutStoringAndStoresEachChange)
{
    const std::filesystem::path file(GC_Helper::CaliConfig_Horizon().XmlFilePath_Get());
    // With the file gone before the page is built, its absence afterwards shows that filling the
    // boxes wrote nothing.
    std::filesystem::remove(file);
    Cali_Horizon_bidir_Control page;
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_NE(page.DotSize_Box(), nullptr);
    EXPECT_EQ(page.DotSize_Box()->currentData().toInt(), 2);
    EXPECT_EQ(page.ImageCount_Box()->value(), 10);
    EXPECT_FALSE(page.Current_Box()->isEnabled());
    EXPECT_TRUE(page.ApplyUnidir_Box()->isChecked());

    page.ImageCount_Box()->setValue(7);
    // The box holds one count, while the record holds a range around zero: 7 is stored as -7 to 7.
    EXPECT_EQ(HorizonBidirVerify_Fresh().CaliBidirConfig_Image(), (SCaliBidirConfig_Image{-7, 7}));
    // The 3 is the item's data, not its position in the list, so findData has to translate it into
    // an index.
    page.DotSize_Box()->setCurrentIndex(page.DotSize_Box()->findData(3));
    page.ApplyUnidir_Box()->setChecked(false);
    EXPECT_EQ(static_cast<int>(HorizonBidirVerify_Fresh().ConfigParam_Bidir().dotSizeMode), 3);
    // The tick of the unidirectional box is stored as the record's Enable flag.
    EXPECT_FALSE(HorizonBidirVerify_Fresh().ConfigParam_Bidir().Enable);
}

TEST_F(HorizonBidirVerify, BidirWithoutDotSizesStoresZero)
{
    SConfigParam_Bidir bidir = GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir();
    bidir.dotSizeMode_list.clear();
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir_Set(bidir, true));
    // Built only after the list was emptied, since the page decides during construction whether
    // there is a dot size box at all.
    Cali_Horizon_bidir_Control page;
    EXPECT_EQ(page.DotSize_Box(), nullptr);
    // Changing the image count stores the dot size mode too; without a box to read, it becomes 0.
    page.ImageCount_Box()->setValue(4);
    EXPECT_EQ(static_cast<int>(HorizonBidirVerify_Fresh().ConfigParam_Bidir().dotSizeMode), 0);
}

TEST_F(HorizonBidirVerify, BidirApplyAddsTheMeasuredOffset)
{
    Cali_Horizon_bidir_Control page;
    // The starting value is read from the file, so the sums below hold whatever it is.
    const float before = HorizonBidirVerify_StoredBidir(2);
    // Below 0.01 changes nothing; the box still returns to 0.
    page.Measured_Box()->setValue(0.0);
    QTest::mouseClick(page.ApplyPrint_Control()->Apply_Button(), Qt::LeftButton);
    EXPECT_EQ(HorizonBidirVerify_StoredBidir(2), before);
    page.Measured_Box()->setValue(1.25);
    QTest::mouseClick(page.ApplyPrint_Control()->Apply_Button(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(HorizonBidirVerify_StoredBidir(2), before + 1.25f);
    // The box works in double and the store in float, so the sum is formed in float first and then
    // widened to match exactly.
    EXPECT_DOUBLE_EQ(page.Current_Box()->value(), static_cast<double>(before + 1.25f));
    EXPECT_EQ(page.Measured_Box()->value(), 0.0);
    // Apply alone only stores; nothing may reach the queue.
    EXPECT_EQ(Queued(), EPrintType::None);

    // Print applies first and keeps the offset when the queue refuses the pattern.
    m_machine.status(EFallowmere::Offline);
    page.Measured_Box()->setValue(-0.5);
    QTest::mouseClick(page.ApplyPrint_Control()->Print_Button(), Qt::LeftButton);
    // The correction is added to the value of the previous Apply: 1.25 - 0.5 = 0.75 above the
    // start.
    EXPECT_FLOAT_EQ(HorizonBidirVerify_StoredBidir(2), before + 0.75f);
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    m_machine.status(EFallowmere::Ready);
    // The same click now succeeds, which ties the earlier empty queue to the Offline status.
    QTest::mouseClick(page.ApplyPrint_Control()->Print_Button(), Qt::LeftButton);
    EXPECT_EQ(Queued(), EPrintType::Pattern_Bidirection);
}

TEST_F(HorizonBidirVerify, VerifyStoresEachChangeAndFollowsIt)
{
    // One bit per pixel: the job width is known.
    SDPOption_Common depth = GC_Helper::DPOption().Common();
    depth.Words[SDPOption_Common::Word_TargetBitsPerPixel] = 1;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(depth, false));
    const std::filesystem::path file(GC_Helper::CaliConfig_Horizon().XmlFilePath_Get());
    std::filesystem::remove(file);
    Cali_Horizon_Verify_Control page;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(page.ScanMode_Box()->currentData().toInt(), 3);
    EXPECT_EQ(page.CountA_Box()->value(), 5);
    EXPECT_EQ(page.Step_Box()->value(), 4);
    EXPECT_DOUBLE_EQ(page.LengthB_Box()->value(), 5.0);
    EXPECT_FALSE(page.JobWidth_Box()->isEnabled());
    // This page has no result to add to a stored value, so its button control comes without an
    // Apply button.
    EXPECT_EQ(page.ApplyPrint_Control()->Apply_Button(), nullptr);
    const QString label = page.Step_Label()->text();
    // Label and width are kept from before the edit, because the checks below only ask that both
    // are recalculated.
    const double width = page.JobWidth_Box()->value();
    EXPECT_FALSE(label.isEmpty());
    EXPECT_NE(width, 0.0);

    page.LengthA_Box()->setValue(4.0);
    // 4.0 has an exact float form, so a plain comparison is enough.
    EXPECT_EQ(HorizonBidirVerify_Fresh().CaliHorizon_Verify().lengthA_mm, 4.0f);
    EXPECT_NE(page.Step_Label()->text(), label);
    EXPECT_NE(page.JobWidth_Box()->value(), width);
    page.ScanMode_Box()->setCurrentIndex(page.ScanMode_Box()->findData(1));
    page.CountB_Box()->setValue(9);
    const SCaliHorizon_Verify stored = HorizonBidirVerify_Fresh().CaliHorizon_Verify();
    EXPECT_EQ(stored.scanMode, 1);
    EXPECT_EQ(stored.countB, 9);
    // countA still has its opening value, so storing one box does not disturb the fields of the
    // others.
    EXPECT_EQ(stored.countA, 5);
}

TEST_F(HorizonBidirVerify, VerifyPrintQueuesOnlyWhenReady)
{
    Cali_Horizon_Verify_Control page;
    m_machine.status(EFallowmere::Offline);
    QTest::mouseClick(page.ApplyPrint_Control()->Print_Button(), Qt::LeftButton);
    EXPECT_EQ(Queued(), EPrintType::None);
    // A refused print is silent: neither a queued pattern nor a message box.
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    m_machine.status(EFallowmere::Ready);
    QTest::mouseClick(page.ApplyPrint_Control()->Print_Button(), Qt::LeftButton);
    EXPECT_EQ(Queued(), EPrintType::Pattern_Horion_Verify);
}

TEST_F(HorizonBidirVerify, ShotBidirAndVerify)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    Cali_Horizon_bidir_Control bidir;
    bidir.resize(600, 360);
    // An empty result from Shot counts as a failed picture.
    EXPECT_FALSE(LumbrelTest::Shot(&bidir, "Cali_Horizon_bidir_Control").empty());
    Cali_Horizon_Verify_Control verify;
    verify.resize(600, 400);
    EXPECT_FALSE(LumbrelTest::Shot(&verify, "Cali_Horizon_Verify_Control").empty());
    // The golden comparison gets pages of its own, apart from the two resized for the pictures.
    std::unique_ptr<Cali_Horizon_bidir_Control> bidirGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Horizon_bidir_Control", LumbrelTest::Maker(bidirGolden));
    std::unique_ptr<Cali_Horizon_Verify_Control> verifyGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Horizon_Verify_Control", LumbrelTest::Maker(verifyGolden));
}
