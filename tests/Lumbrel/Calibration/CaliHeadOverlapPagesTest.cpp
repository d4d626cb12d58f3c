// The head-overlap section and the colour-position page on the usb3-cali machine (every colour on
// two heads; patterns on the holding queue): the overlap rows and what Apply stores, the width pair,
// the base colour, the overlap check before printing, the verify page's stores, the colour position's
// calibration value, and shots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>

#include "../Settings/SettingsCheckBoxClick.h"
#include "ApplyPrintButtonControl.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadOverlap_Common.h"
#include "Cali_ColorPosition_Control.h"
#include "Cali_HeadOverlap_Control.h"
#include "Cali_HeadOverlap_Print_Control.h"
#include "Cali_HeadOverlap_Verify_Control.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace
{
CColorGroupInfo HeadOverlapTest_Group()
{
    CColorGroupInfo group;
    EXPECT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    return group;
}

int HeadOverlapTest_Seam(int colour)
{
    int count = 0;
    EXPECT_TRUE(GC_Helper::OverlapNozzles_Head_Get(HeadOverlapTest_Group(), colour, 1, count));
    return count;
}

// The stored seam of a colour's two heads, written as the store keeps it (a negative count included).
void HeadOverlapTest_SeamStore(int colour, int count)
{
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    std::vector<SCaliVertical_HeadOverlap> list = vertical.HeadOverlap_list();
    SCaliVertical_HeadOverlap entry;
    entry.colorGroupKey = HeadOverlapTest_Group().Key;
    entry.colorIndex = colour;
    entry.headIndex = 0;
    entry.overlapNozzles_Tail = count;
    std::erase_if(list, [&](const SCaliVertical_HeadOverlap& e) {
        return e.colorGroupKey == entry.colorGroupKey && e.colorIndex == colour && e.headIndex == 0;
    });
    list.push_back(entry);
    ASSERT_TRUE(vertical.HeadOverlap_list_Set(list, true));
}

// The head-end share of the first unit of a colour's head.
int HeadOverlapTest_HeadPercent(int colour, int head)
{
    SColorGroupUnitInfo unit;
    EXPECT_TRUE(HeadOverlapTest_Group().ItemInfo_by_Index(colour, head, 0, unit));
    SHeadOverlapInkPercent percent;
    EXPECT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_Pattern_ItemInfo(unit.unitId, percent));
    return percent.inkPercent_1;
}

int HeadOverlapTest_TailPercent(int colour, int head)
{
    int percent = -1;
    EXPECT_TRUE(GC_Helper::OverlapInkPercent_Pattern_Tail_Get(colour, head, percent));
    return percent;
}

void HeadOverlapTest_Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

const QString HeadOverlapTest_Red = QStringLiteral("QDoubleSpinBox{ background-color: red;}");
const QString HeadOverlapTest_White = QStringLiteral("QDoubleSpinBox{ background-color: white;}");

class CaliHeadOverlapPages : public caliqttest::QtCaliPage
{
protected:
    void SetUp() override
    {
        QtCaliPage::SetUp();
        if (HasFatalFailure())
            return;
        for (int colour = 0; colour < HeadOverlapTest_Group().ColorCount(); ++colour)
            ASSERT_EQ(HeadOverlapTest_Group().HeadCountOfColor(colour), 2) << colour;
    }
    static SHeadOverlapImage StoredImage()
    {
        CSerialize_CaliConfig_LineLocation fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.HeadOverlapImage();
    }
    static SHeadOverlap_Verify StoredVerify()
    {
        CSerialize_CaliConfig_LineLocation fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.HeadOverlap_Verify();
    }
    static SColorPositionImage StoredColorPosition()
    {
        CSerialize_CaliConfig_LineLocation fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.ColorPositionImage();
    }
};
} // namespace

// Two tabs; one row per pair of the base colour's heads, its caption naming the pair and the stored
// seam (red while the stored count is negative), the ink caption the stored tail share.
TEST_F(CaliHeadOverlapPages, SectionAndOverlapRows)
{
    HeadOverlapTest_SeamStore(0, 12);
    ASSERT_TRUE(GC_Helper::OverlapInkPercent_Pattern_Tail_Set(0, 0, 35, true));
    Cali_HeadOverlap_Control section;
    ASSERT_EQ(section.tabWidget()->count(), 2);
    EXPECT_EQ(section.tabWidget()->tabText(0), QStringLiteral("S339"));
    EXPECT_EQ(section.tabWidget()->tabText(1), QStringLiteral("S418"));
    EXPECT_EQ(section.tabWidget()->widget(0), section.printPage());
    EXPECT_EQ(section.tabWidget()->widget(1), section.verifyPage());
    Cali_HeadOverlap_Print_Control* page = section.printPage();
    ASSERT_EQ(page->overlapRows().size(), 1u);
    const Cali_HeadOverlap_Print_Control::SOverlapRow& row = page->overlapRows()[0];
    EXPECT_EQ(row.overlap_Label->text(), QStringLiteral("L1 - L2 12 + "));
    EXPECT_EQ(row.overlap_Label->palette().color(QPalette::Window), QColor(Qt::transparent));
    EXPECT_EQ(row.correction_Control->value(), 0);
    EXPECT_EQ(row.inkPercent_Label->text(), QStringLiteral("S210(%) 35"));
    EXPECT_EQ(row.inkPercent_Control->value(), 35);
    EXPECT_EQ(row.inkPercent_Control->property("HeadIndex").toInt(), 0);

    HeadOverlapTest_SeamStore(0, -3);
    Cali_HeadOverlap_Print_Control negative;
    ASSERT_EQ(negative.overlapRows().size(), 1u);
    EXPECT_EQ(negative.overlapRows()[0].overlap_Label->text(), QStringLiteral("L1 - L2 -3 + "));
    EXPECT_EQ(negative.overlapRows()[0].overlap_Label->palette().color(QPalette::Window), QColor(Qt::red));
}

// Apply adds the correction to the seam and writes the share to both heads of the pair; a zero
// correction stores no count but the share still. The boxes then show 0 and the stored share.
TEST_F(CaliHeadOverlapPages, ApplyStoresCorrectionAndShare)
{
    HeadOverlapTest_SeamStore(0, 10);
    Cali_HeadOverlap_Print_Control page;
    page.show();
    ASSERT_EQ(page.overlapRows().size(), 1u);
    const Cali_HeadOverlap_Print_Control::SOverlapRow& row = page.overlapRows()[0];
    row.correction_Control->setValue(3);
    row.inkPercent_Control->setValue(40);
    HeadOverlapTest_Click(page.buttons()->Apply_Button());
    EXPECT_EQ(HeadOverlapTest_Seam(0), 13);
    EXPECT_EQ(HeadOverlapTest_TailPercent(0, 0), 40);
    EXPECT_EQ(HeadOverlapTest_HeadPercent(0, 1), 40);
    EXPECT_EQ(row.correction_Control->value(), 0);
    EXPECT_EQ(row.inkPercent_Control->value(), 40);
    EXPECT_EQ(row.overlap_Label->text(), QStringLiteral("L1 - L2 13 + "));

    row.inkPercent_Control->setValue(70);
    HeadOverlapTest_Click(page.buttons()->Apply_Button());
    EXPECT_EQ(HeadOverlapTest_Seam(0), 13);
    EXPECT_EQ(HeadOverlapTest_HeadPercent(0, 1), 70);
    EXPECT_EQ(Queued(), EPrintType::None);

    // A correction the store refuses (a negative seam) stops Apply: the typed value stays.
    row.correction_Control->setValue(-20);
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(HeadOverlapTest_Seam(0), 13);
    EXPECT_EQ(row.correction_Control->value(), -20);
    EXPECT_EQ(Queued(), EPrintType::None);
}

// Print applies, then queues the pattern only while the overlaps pass their check; a failed check
// posts the row-position warning.
TEST_F(CaliHeadOverlapPages, PrintOnlyAfterTheOverlapCheck)
{
    HeadOverlapTest_SeamStore(0, 4);
    Cali_HeadOverlap_Print_Control page;
    page.show();
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::Pattern_HeadOverlap);

    HeadOverlapTest_SeamStore(1, -1);
    UiTestKit::BusRecorder bus;
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_EQ(bus.count(EBrannochId::Text_Message), 1u);
    Cali_HeadOverlap_Verify_Control verify;
    verify.show();
    HeadOverlapTest_Click(verify.button_Test());
    EXPECT_EQ(Queued(), EPrintType::None);
    EXPECT_EQ(bus.count(EBrannochId::Text_Message), 2u);

    HeadOverlapTest_SeamStore(1, 0);
    HeadOverlapTest_Click(verify.button_Test());
    EXPECT_EQ(Queued(), EPrintType::Pattern_HeadOverlap_Verify);
}

// Intersection above line width is refused (the changed box red, nothing stored); equal is accepted;
// correcting turns both white and stores the pair, in millimetres.
TEST_F(CaliHeadOverlapPages, WidthPairAndParameters)
{
    SHeadOverlapImage image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    image.lineWidth = 2.0f;
    image.intersection = 1.0f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set(image, true));
    Cali_HeadOverlap_Print_Control page;
    page.lineWidth_Control()->setValue(3.0);
    EXPECT_FLOAT_EQ(StoredImage().lineWidth, 3.0f);
    page.intersection_Control()->setValue(3.5);
    EXPECT_EQ(page.intersection_Control()->styleSheet(), HeadOverlapTest_Red);
    EXPECT_FLOAT_EQ(StoredImage().intersection, 1.0f);
    page.lineWidth_Control()->setValue(3.5);
    EXPECT_EQ(page.intersection_Control()->styleSheet(), HeadOverlapTest_White);
    EXPECT_EQ(page.lineWidth_Control()->styleSheet(), HeadOverlapTest_White);
    SHeadOverlapImage stored = StoredImage();
    EXPECT_FLOAT_EQ(stored.lineWidth, 3.5f);
    EXPECT_FLOAT_EQ(stored.intersection, 3.5f);
    page.lineWidth_Control()->setValue(2.0);
    EXPECT_EQ(page.lineWidth_Control()->styleSheet(), HeadOverlapTest_Red);
    EXPECT_FLOAT_EQ(StoredImage().lineWidth, 3.5f);

    page.thirdLength_Control()->setValue(7.25);
    page.fontSize_Control()->setValue(30);
    stored = StoredImage();
    EXPECT_FLOAT_EQ(stored.thirdLength, 7.25f);
    EXPECT_FLOAT_EQ(stored.fontSize, 30.0f);
}

// A new base colour is stored and its rows rebuilt (corrections not applied are dropped); a colour
// with one head has none, and Apply then succeeds storing nothing.
TEST_F(CaliHeadOverlapPages, BaseColourRebuildsTheRows)
{
    // Colour 1 keeps only its first head.
    CColorGroupInfo group = HeadOverlapTest_Group();
    std::erase_if(group.Items,
                  [](const SColorGroupUnitInfo& item) { return item.colorIndex == 1 && item.headIndex == 1; });
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    ASSERT_EQ(HeadOverlapTest_Group().HeadCountOfColor(1), 1);
    HeadOverlapTest_SeamStore(2, 6);
    Cali_HeadOverlap_Print_Control page;
    page.show();
    ASSERT_EQ(page.overlapRows().size(), 1u);
    page.overlapRows()[0].correction_Control->setValue(9);
    const int second = page.baseColor_Control()->findData(2);
    ASSERT_GE(second, 0);
    page.baseColor_Control()->setCurrentIndex(second);
    EXPECT_EQ(StoredImage().baseColor, 2);
    ASSERT_EQ(page.overlapRows().size(), 1u);
    EXPECT_EQ(page.overlapRows()[0].correction_Control->value(), 0);
    EXPECT_EQ(page.overlapRows()[0].overlap_Label->text(), QStringLiteral("L1 - L2 6 + "));

    page.baseColor_Control()->setCurrentIndex(page.baseColor_Control()->findData(1));
    EXPECT_TRUE(page.overlapRows().empty());
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::Pattern_HeadOverlap);
}

// The reveal chord shows the parameter panel; the chord with another key gives the page the focus.
TEST_F(CaliHeadOverlapPages, RevealChord)
{
    Cali_HeadOverlap_Print_Control page;
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.parameter_Panel()->hide();
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(&page, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(page.parameter_Panel()->isVisible());
    QTest::keyClick(&page, PageRules::RevealKey, chord);
    EXPECT_TRUE(page.parameter_Panel()->isVisible());
    page.lineWidth_Control()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), page.lineWidth_Control());
    QTest::keyClick(&page, Qt::Key_A, chord);
    EXPECT_EQ(QApplication::focusWidget(), &page);
}

// The verify page: the feather value box follows the feather mode (stored at once); the font size
// of the test image starts locked however it is stored; a stored scan mode without an item keeps
// the selection, and the next change stores the selected one.
TEST_F(CaliHeadOverlapPages, VerifyPageStores)
{
    SHeadOverlap_Verify record = GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify();
    record.scanMode = 3;
    record.featherMode = 0;
    record.fontSize = 21.0f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify_Set(record, true));
    Cali_HeadOverlap_Verify_Control page;
    page.show();
    EXPECT_FALSE(page.featherValue_Control()->isEnabled());
    EXPECT_FALSE(page.fontSize_TestImage_Label()->isChecked());
    EXPECT_FALSE(page.fontSize_TestImage_Control()->isEnabled());
    EXPECT_EQ(page.fontSize_TestImage_Control()->value(), 21);
    EXPECT_EQ(page.scanMode_Control()->currentIndex(), 0);

    struct SCase
    {
        int mode;
        bool enabled;
    };
    for (const SCase& c : {SCase{1, true}, SCase{2, false}, SCase{0, false}})
    {
        page.featherMode_Control()->setCurrentIndex(page.featherMode_Control()->findData(c.mode));
        EXPECT_EQ(page.featherValue_Control()->isEnabled(), c.enabled) << c.mode;
        EXPECT_EQ(StoredVerify().featherMode, c.mode);
    }
    EXPECT_EQ(StoredVerify().scanMode, page.scanMode_Control()->currentData().toInt());

    SettingsCheckBoxClick(page.fontSize_TestImage_Label());
    EXPECT_TRUE(page.fontSize_TestImage_Control()->isEnabled());
    page.fontSize_TestImage_Control()->setValue(18);
    EXPECT_FLOAT_EQ(StoredVerify().fontSize, 18.0f);
    page.countA_Control()->setValue(12);
    page.secondLength_Control()->setValue(0.01);
    const SHeadOverlap_Verify stored = StoredVerify();
    EXPECT_EQ(stored.countA, 12);
    EXPECT_FLOAT_EQ(stored.secondLength, 0.01f);
    EXPECT_EQ(stored.value8, record.value8);
}

// Colour position: a stored option without an item keeps its list's selection; the width pair as on
// the overlap page (single precision); Apply refuses the same colour twice with the procedure's text,
// keeps the typed value and prints nothing; a value is added to the calibration colour's first head
// and the box returns to 0; Print applies first.
TEST_F(CaliHeadOverlapPages, ColorPositionApplyAndPrint)
{
    SColorPositionImage image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
    image.baseColorIndex = 2;
    image.caliColorIndex = 2;
    image.scanMode = 0;
    image.colorWidth = 2.0f;
    image.intersectionWidth = 1.0f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage(image, true));
    Cali_ColorPosition_Control page;
    page.show();
    EXPECT_EQ(page.option1_Control()->currentIndex(), 0);
    EXPECT_EQ(page.option2_Control()->currentData().toInt(), 2);
    EXPECT_EQ(page.option3_Control()->currentData().toInt(), 2);
    EXPECT_FALSE(page.result1_Control()->isEnabled());
    EXPECT_EQ(page.result1_Control()->decimals(), 7);

    page.intersectionWidth_Control()->setValue(2.0);
    EXPECT_EQ(page.intersectionWidth_Control()->styleSheet(), HeadOverlapTest_White);
    EXPECT_FLOAT_EQ(StoredColorPosition().intersectionWidth, 2.0f);
    page.intersectionWidth_Control()->setValue(2.01);
    EXPECT_EQ(page.intersectionWidth_Control()->styleSheet(), HeadOverlapTest_Red);
    EXPECT_FLOAT_EQ(StoredColorPosition().intersectionWidth, 2.0f);
    page.colorWidth_Control()->setValue(4.0);
    EXPECT_EQ(page.intersectionWidth_Control()->styleSheet(), HeadOverlapTest_White);
    EXPECT_FLOAT_EQ(StoredColorPosition().intersectionWidth, 2.01f);
    EXPECT_EQ(StoredColorPosition().scanMode, page.option1_Control()->currentData().toInt());

    page.caliValue_Control()->setValue(5);
    const size_t seen = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), seen + 1);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S420 S67 == S51 S67");
    EXPECT_EQ(page.caliValue_Control()->value(), 5);
    EXPECT_EQ(Queued(), EPrintType::None);

    int before = 0;
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(HeadOverlapTest_Group(), 1, 0, before));
    page.option3_Control()->setCurrentIndex(page.option3_Control()->findData(1));
    EXPECT_EQ(StoredColorPosition().caliColorIndex, 1);
    HeadOverlapTest_Click(page.buttons()->Apply_Button());
    int after = 0;
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(HeadOverlapTest_Group(), 1, 0, after));
    EXPECT_EQ(after, before + 5);
    EXPECT_EQ(page.caliValue_Control()->value(), 0);
    EXPECT_EQ(Queued(), EPrintType::None);
    HeadOverlapTest_Click(page.buttons()->Print_Button());
    EXPECT_EQ(Queued(), EPrintType::Pattern_ColorPosition);
}

TEST_F(CaliHeadOverlapPages, HeadOverlapAndColorPositionShot)
{
    CSerialize_LocalString::IdText_Set(false);
    Cali_HeadOverlap_Control section;
    section.resize(720, 420);
    EXPECT_FALSE(LumbrelTest::Shot(&section, "Cali_HeadOverlap_Control", "print").empty());
    section.tabWidget()->setCurrentIndex(1);
    EXPECT_FALSE(LumbrelTest::Shot(&section, "Cali_HeadOverlap_Control", "verify").empty());
    section.tabWidget()->setCurrentIndex(0);
    section.printPage()->intersection_Control()->setValue(section.printPage()->lineWidth_Control()->value() + 1.0);
    EXPECT_FALSE(LumbrelTest::Shot(&section, "Cali_HeadOverlap_Control", "refused_width").empty());
    Cali_ColorPosition_Control colour;
    colour.resize(520, 420);
    EXPECT_FALSE(LumbrelTest::Shot(&colour, "Cali_ColorPosition_Control").empty());
    std::unique_ptr<Cali_HeadOverlap_Control> sectionGolden;
    for (const int tab : {0, 1})
        EXPECT_UI_QT_TREE_GOLDEN(tab == 0 ? "Lumbrel_Cali_HeadOverlap_Control_print" : "Lumbrel_Cali_HeadOverlap_Control_verify",
                                 LumbrelTest::Maker(sectionGolden),
                                 [tab](QWidget* page) { static_cast<Cali_HeadOverlap_Control*>(page)->tabWidget()->setCurrentIndex(tab); });
    std::unique_ptr<Cali_ColorPosition_Control> colourGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_ColorPosition_Control", LumbrelTest::Maker(colourGolden));
}
