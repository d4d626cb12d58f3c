// The double-Y start-position overlay on the settings tier: one row per stored entry, each change
// stored at once and read back by a fresh store; an edit left as shown stores nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DoubleYStartPosCfgUI.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
using Entries = std::vector<SPosBeforePrintDYC_Y::SEntry>;

void doubleY_seed(const Entries& entries)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.posBeforePrintDYC.list = entries;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
}

Entries doubleY_stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::AxisParam().AxisCommon_y().posBeforePrintDYC.list;
}

RECT doubleY_workArea()
{
    RECT work{0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

const Entries DoubleY_Three{{true, 10.5f}, {true, 20.0f}, {false, 30.0f}};

class DoubleYStartPos : public ::testing::Test
{
protected:
    void SetUp() override { m_machine.status(EFallowmere::Offline); }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
    }
    DoubleYStartPosCfgUI* open()
    {
        auto* overlay = new DoubleYStartPosCfgUI(m_host.pmp());
        m_host.add(overlay);
        m_host.show();
        EXPECT_TRUE(overlay->Show_FullWorkArea());
        UiTestKit::pump();
        return overlay;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host{1920, 1080};
};
} // namespace

TEST_F(DoubleYStartPos, RowsShowTheStoredEntriesTheTitleRowItsGeometry)
{
    doubleY_seed(DoubleY_Three);
    DoubleYStartPosCfgUI* overlay = open();
    const std::vector<DoubleYStartPosCfgUI::SRow>& rows = overlay->Rows_Get();
    ASSERT_EQ(rows.size(), 3u);
    const wchar_t* texts[] = {L"10.50", L"20.00", L"30.00"};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].used->GetText().str(), CC_LocalString().StringResource(255) + L"_" + std::to_wstring(i + 1));
        EXPECT_EQ(rows[i].used->GetCheck(), DoubleY_Three[i].isUsed);
        EXPECT_EQ(rows[i].position->GetText().str(), texts[i]);
        EXPECT_EQ(rows[i].position->IsEnabled(), DoubleY_Three[i].isUsed);
    }
    // "Y" and the words of the title stand apart.
    EXPECT_EQ(overlay->Title_Get()->GetText().str().substr(0, 2), L"Y ");
    const int titleHeight = overlay->Title_Get()->GetFixedHeight();
    ASSERT_GT(titleHeight, 0);
    const int side = static_cast<int>(std::lround(0.7 * titleHeight));
    EXPECT_EQ(overlay->CloseButton_Get()->GetFixedWidth(), side);
    EXPECT_EQ(overlay->CloseButton_Get()->GetFixedHeight(), side);
    const RECT title = overlay->Title_Get()->GetPos();
    const RECT close = overlay->CloseButton_Get()->GetPos();
    EXPECT_GE(close.left - title.right, 50) << "title row spacing";
    UiTestKit::expectGeometryValid(overlay);
}

TEST_F(DoubleYStartPos, TheRoundingOfTheCloseButtonFollowsTheTitleHeight)
{
    // A title of literal height: 0.7 of 15 is 10.5, rounded to 11; of 13 is 9.1, rounded to 9.
    DoubleYStartPosCfgUI* overlay = open();
    for (const auto& [height, side] : {std::pair{15, 11}, std::pair{13, 9}, std::pair{20, 14}})
    {
        overlay->Title_Get()->SetFixedHeight(height);
        ASSERT_TRUE(overlay->InitTitleBar());
        EXPECT_EQ(overlay->CloseButton_Get()->GetFixedWidth(), side) << height;
        EXPECT_EQ(overlay->CloseButton_Get()->GetFixedHeight(), side) << height;
    }
}

TEST_F(DoubleYStartPos, TickAndPositionStoreTheirEntryAloneAndATextLeftAsShownStoresNothing)
{
    doubleY_seed({{true, 10.504f}, {true, 20.0f}, {false, 30.0f}});
    DoubleYStartPosCfgUI* overlay = open();
    const std::vector<DoubleYStartPosCfgUI::SRow>& rows = overlay->Rows_Get();
    ASSERT_EQ(rows.size(), 3u);

    ASSERT_TRUE(UiTestKit::click(rows[1].used));
    EXPECT_FALSE(rows[1].position->IsEnabled());
    EXPECT_EQ(doubleY_stored(), (Entries{{true, 10.504f}, {false, 20.0f}, {false, 30.0f}}));

    // Shown "10.50" and left so: the exact 10.504 stays.
    EXPECT_EQ(rows[0].position->GetText().str(), L"10.50");
    ASSERT_TRUE(UiTestKit::typeAndLeave(rows[0].position, L"10.50"));
    EXPECT_EQ(doubleY_stored()[0].startPos, 10.504f);

    struct Case
    {
        std::wstring text;
        float stored;
        std::wstring shown; // the stored value in its form
    };
    // A number beyond a float is refused: the position from before stands and is shown again.
    const Case cases[] = {
        {L"12.345", 12.345f, L"12.35"}, {L"abc", 0.0f, L"0.00"}, {L"-7.5", -7.5f, L"-7.50"}, {L"1e39", -7.5f, L"-7.50"}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(rows[0].position, c.text));
        EXPECT_EQ(rows[0].position->GetText().str(), c.shown);
        EXPECT_EQ(doubleY_stored(), (Entries{{true, c.stored}, {false, 20.0f}, {false, 30.0f}}));
    }
}

TEST_F(DoubleYStartPos, ARefusedStoreIsLoggedWithRowAndValueAndTheInputStays)
{
    doubleY_seed(DoubleY_Three);
    DoubleYStartPosCfgUI* overlay = open();
    const std::vector<DoubleYStartPosCfgUI::SRow>& rows = overlay->Rows_Get();
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Y");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::typeAndLeave(rows[1].position, L"44.25"));
    EXPECT_TRUE(errors.Has("failure: row 2 position 44.25"));
    EXPECT_EQ(rows[1].position->GetText().str(), L"44.25");
    ASSERT_TRUE(UiTestKit::click(rows[0].used));
    EXPECT_TRUE(errors.Has("failure: row 1 used 0"));
    EXPECT_FALSE(rows[0].used->GetCheck());
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(doubleY_stored(), DoubleY_Three);
    // The text still differs from what was stored: leaving it again stores it now.
    ASSERT_TRUE(UiTestKit::typeAndLeave(rows[1].position, L"44.25"));
    EXPECT_EQ(doubleY_stored()[1].startPos, 44.25f);
}

TEST_F(DoubleYStartPos, TheCloseButtonHidesAndTheNextShowKeepsTheControlsOverTheWorkArea)
{
    doubleY_seed(DoubleY_Three);
    DoubleYStartPosCfgUI* overlay = open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(overlay->Rows_Get()[0].position, L"11"));
    ASSERT_TRUE(UiTestKit::click(overlay->CloseButton_Get()));
    EXPECT_FALSE(overlay->IsVisible());
    ASSERT_TRUE(overlay->Show_FullWorkArea());
    UiTestKit::pump();
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(overlay->Rows_Get()[0].position->GetText().str(), L"11.00");
    const RECT work = doubleY_workArea();
    EXPECT_EQ(overlay->GetFixedWidth(), work.right - work.left);
    EXPECT_EQ(overlay->GetFixedHeight(), work.bottom - work.top);
}

TEST_F(DoubleYStartPos, TreesGeometryAndShots)
{
    doubleY_seed({});
    const auto build = [](DuiLib::CPaintManagerUI& pm) { return new DoubleYStartPosCfgUI(&pm); };
    const auto show = [](DuiLib::CControlUI* page) { static_cast<DoubleYStartPosCfgUI*>(page)->Show_FullWorkArea(); };
    EXPECT_UI_TREE_GOLDEN("DoubleYStartPosCfgUI_empty", build, show);
    doubleY_seed(DoubleY_Three);
    EXPECT_UI_TREE_GOLDEN("DoubleYStartPosCfgUI", build, show);
    DoubleYStartPosCfgUI* overlay = open();
    UiTestKit::expectGeometryValid(overlay);
    UiTestKit::shot(m_host.hwnd(), "DoubleYStartPosCfgUI");
}
