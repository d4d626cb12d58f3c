// The line-location page: group, head and unit lists of the head layout (units outside the pattern
// colour group left out), both sides' positions and the calibrated Y offset; Apply refusing one unit
// on both sides, handing the value to the store once and showing the new offset; Print applying
// first; Reset asking; the font size; an empty layout; shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApplyPrintButtonControl.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "Cali_LineLocation_Control.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
std::vector<std::pair<int, QString>> LineLocationPageTest_Items(const QComboBox* box)
{
    std::vector<std::pair<int, QString>> items;
    for (int i = 0; i < box->count(); ++i)
        items.emplace_back(box->itemData(i).toInt(), box->itemText(i));
    return items;
}

// The calibrated unit's Y offset as the vertical results file holds it.
double LineLocationPageTest_StoredOffset(int unitId)
{
    CSerialize_CaliInfo_Vertical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.YOffset_Positive_mm_Get(unitId);
}

std::string LineLocationPageTest_Mark()
{
    static int serial = 0;
    const std::string mark = "line-location-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

class LineLocationPage : public caliqttest::QtCaliPage
{
protected:
    void SetUp() override
    {
        QtCaliPage::SetUp();
        if (HasFatalFailure())
            return;
        // Heads named after their first unit's label; each unit's Y position ten times its id.
        std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
        for (SActualHeadUnit& unit : units)
            unit.label = L"H" + std::to_wstring(unit.groupIndex + 1) + L"." + std::to_wstring(unit.headIndex + 1);
        ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
        std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
        for (SCartUnit& unit : cart)
            unit.yPos_mm = unit.unitId * 10.0;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    }
    void TearDown() override
    {
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
        QtCaliPage::TearDown();
    }
    Cali_LineLocation_Control& open()
    {
        m_page = std::make_unique<Cali_LineLocation_Control>();
        m_page->show();
        return *m_page;
    }
    static void pick(QComboBox* box, int data) { box->setCurrentIndex(box->findData(data)); }

    std::unique_ptr<Cali_LineLocation_Control> m_page;
};
} // namespace

TEST_F(LineLocationPage, ListsOfTheLayoutAndTheirValues)
{
    // Unit 3 (M_1) is not in the pattern colour group.
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    std::erase_if(group.Items, [](const SColorGroupUnitInfo& item) { return item.unitId == 3; });
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(5, 0.25, false));
    Cali_LineLocation_Control& page = open();
    EXPECT_EQ(LineLocationPageTest_Items(page.StandardGroup()), (std::vector<std::pair<int, QString>>{{0, "1"}}));
    EXPECT_EQ(LineLocationPageTest_Items(page.StandardHead()), (std::vector<std::pair<int, QString>>{{0, "1(H1.1)"}, {1, "2(H1.2)"}}));
    EXPECT_EQ(LineLocationPageTest_Items(page.StandardUnit()),
              (std::vector<std::pair<int, QString>>{{1, "K_1"}, {2, "C_1"}, {4, "W_1"}}));
    EXPECT_EQ(page.StandardUnitLabel()->text(), "Unit(H1.1)");
    EXPECT_DOUBLE_EQ(page.StandardPosition()->value(), 10.0);
    EXPECT_FALSE(page.StandardPosition()->isEnabled());
    EXPECT_EQ(page.StandardPosition()->decimals(), 7);
    EXPECT_EQ(LineLocationPageTest_Items(page.CalibrationGroup()), LineLocationPageTest_Items(page.StandardGroup()));
    // The calibrated side follows its own choices.
    pick(page.CalibrationHead(), 1);
    // Unit 7 is the group's only M unit now, so its first.
    EXPECT_EQ(LineLocationPageTest_Items(page.CalibrationUnit()),
              (std::vector<std::pair<int, QString>>{{5, "K_2"}, {6, "C_2"}, {7, "M_1"}, {8, "W_2"}}));
    EXPECT_EQ(page.CalibrationUnitLabel()->text(), "Unit(H1.2)");
    EXPECT_DOUBLE_EQ(page.CalibrationPosition()->value(), 50.0);
    EXPECT_DOUBLE_EQ(page.OffsetY()->value(), 0.25);
    pick(page.StandardUnit(), 4);
    EXPECT_DOUBLE_EQ(page.StandardPosition()->value(), 40.0);
    EXPECT_DOUBLE_EQ(page.CalibrationPosition()->value(), 50.0);
}

TEST_F(LineLocationPage, ApplyAndPrint)
{
    SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
    base.yResolution = 254;
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
    Cali_LineLocation_Control& page = open();
    QPushButton* apply = page.PrintButtons()->Apply_Button();
    QPushButton* print = page.PrintButtons()->Print_Button();
    ASSERT_NE(apply, nullptr);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(page.PrintButtons()->ApplyAndPrint_Button(), nullptr);
    // One unit on both sides: refused with the message, nothing stored or printed.
    const SLineLocationCommon before = GC_Helper::CaliConfig_LineLocation().LineLocationCommon();
    page.CalibrationValue()->setValue(3.0);
    for (QPushButton* button : {apply, print})
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S407 == S51");
    }
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().LineLocationCommon(), before);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 3.0);
    // Unit 6 against unit 1: 3 dots of 254 dpi move it by 0.3 mm; the box shows 0 again.
    pick(page.CalibrationHead(), 1);
    pick(page.CalibrationUnit(), 6);
    page.CalibrationValue()->setValue(3.0);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().LineLocationCommon().unitId_Standard, 1);
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().LineLocationCommon().unitId_Calibration, 6);
    EXPECT_NEAR(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(6), 0.3, 1e-5);
    EXPECT_NEAR(page.OffsetY()->value(), 0.3, 1e-5);
    EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 0.0);
    // Print again: 0 this time.
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_NEAR(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(6), 0.3, 1e-5);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_LineLocation);
    // The second print found the first still waiting: refused by the queue, nothing shown.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

// A reading the store refuses (its file refused, or the calibrated unit without a carriage record)
// is told with the failure box and kept: nothing stored, the page not reread, Print queues nothing.
// Once the cause is gone, Print applies the kept reading once.
TEST_F(LineLocationPage, RefusedReadingIsToldAndKept)
{
    SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
    base.yResolution = 254;
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
    const std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
    const struct
    {
        const char* name;
        std::function<void()> refuse;
        std::function<void()> lift;
    } cases[] = {
        {"results file refused", [] { wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml"); },
         [] { wendlecot_test::Serialize_Refuse(L""); }},
        {"no carriage record",
         [&cart] {
             std::vector<SCartUnit> without = cart;
             std::erase_if(without, [](const SCartUnit& unit) { return unit.unitId == 6; });
             ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(without, false));
         },
         [&cart] { ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false)); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(6, 0.5, true));
        Cali_LineLocation_Control& page = open();
        pick(page.CalibrationHead(), 1);
        pick(page.CalibrationUnit(), 6);
        ASSERT_DOUBLE_EQ(page.OffsetY()->value(), 0.5);
        c.refuse();
        // Changed behind the page: a reread would show it.
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(6, 0.25, false));
        page.CalibrationValue()->setValue(3.0);
        const std::string mark = LineLocationPageTest_Mark();
        for (QPushButton* button : {page.PrintButtons()->Apply_Button(), page.PrintButtons()->Print_Button()})
        {
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S155");
        }
        EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
        EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 3.0);
        EXPECT_DOUBLE_EQ(page.OffsetY()->value(), 0.5);
        EXPECT_DOUBLE_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(6), 0.25);
        EXPECT_DOUBLE_EQ(LineLocationPageTest_StoredOffset(6), 0.5);
        EXPECT_EQ(Queued(), EPrintType::None);
        // The units chosen stay with the store (in memory), as the operator chose them.
        EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().LineLocationCommon().unitId_Calibration, 6);

        c.lift();
        const size_t boxes = UiTestKit::modalsSeen().size();
        QTest::mouseClick(page.PrintButtons()->Print_Button(), Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);
        EXPECT_NEAR(LineLocationPageTest_StoredOffset(6), 0.55, 1e-5);
        EXPECT_NEAR(page.OffsetY()->value(), 0.55, 1e-5);
        EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 0.0);
        EXPECT_EQ(Queued(), EPrintType::Pattern_LineLocation);
        m_page.reset();
    }
}

TEST_F(LineLocationPage, ResetAsksFirst)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(1, 0.5, false));
    Cali_LineLocation_Control& page = open();
    EXPECT_DOUBLE_EQ(page.OffsetY()->value(), 0.5);
    page.CalibrationValue()->setValue(2.0);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    QTest::mouseClick(page.ResetButton(), Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S370?");
    EXPECT_DOUBLE_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(1), 0.5);
    EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 2.0);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    QTest::mouseClick(page.ResetButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(1), 0.0);
    EXPECT_DOUBLE_EQ(page.OffsetY()->value(), 0.0);
    EXPECT_DOUBLE_EQ(page.CalibrationValue()->value(), 0.0);
}

TEST_F(LineLocationPage, FontSizeOnceUnlocked)
{
    Cali_LineLocation_Control& page = open();
    EXPECT_FALSE(page.FontSize()->isEnabled());
    EXPECT_EQ(page.FontSize()->value(), GC_Helper::CaliConfig_LineLocation().LineLocationCommon().fontSize);
    QTest::mouseClick(page.FontSizeLabel(), Qt::LeftButton, {}, QPoint(4, page.FontSizeLabel()->height() / 2));
    ASSERT_TRUE(page.FontSize()->isEnabled());
    page.FontSize()->setFocus();
    page.FontSize()->selectAll();
    QTest::keyClicks(page.FontSize(), "27");
    CSerialize_CaliConfig_LineLocation fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.LineLocationCommon().fontSize, 27);
}

TEST_F(LineLocationPage, EmptyLayout)
{
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({}, false));
    Cali_LineLocation_Control& page = open();
    for (QComboBox* box : {page.StandardGroup(), page.StandardHead(), page.StandardUnit(), page.CalibrationGroup(),
                           page.CalibrationHead(), page.CalibrationUnit()})
        EXPECT_EQ(box->count(), 0);
    EXPECT_DOUBLE_EQ(page.StandardPosition()->value(), 0.0);
    EXPECT_DOUBLE_EQ(page.OffsetY()->value(), 0.0);
}

TEST_F(LineLocationPage, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_LineLocation_Control_units", [&] { return &open(); },
                             [](QWidget* page) { pick(static_cast<Cali_LineLocation_Control*>(page)->CalibrationHead(), 1); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_LineLocation_Control_font_size", [&] { return &open(); }, [](QWidget* page) {
        auto* location = static_cast<Cali_LineLocation_Control*>(page);
        pick(location->CalibrationHead(), 1);
        QTest::mouseClick(location->FontSizeLabel(), Qt::LeftButton, {}, QPoint(4, location->FontSizeLabel()->height() / 2));
    });
    Cali_LineLocation_Control& page = open();
    pick(page.CalibrationHead(), 1);
    LumbrelTest::Shot(&page, "Cali_LineLocation_Control", "units");
    QTest::mouseClick(page.FontSizeLabel(), Qt::LeftButton, {}, QPoint(4, page.FontSizeLabel()->height() / 2));
    LumbrelTest::Shot(&page, "Cali_LineLocation_Control", "font_size");
}
