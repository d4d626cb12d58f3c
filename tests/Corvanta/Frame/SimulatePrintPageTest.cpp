// The simulated-print set-up page: values shown in the operator's unit, stored in millimetres when an
// edit loses the focus, read back by a fresh settings store.
#include <gtest/gtest.h>

#include <cmath>

#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "Init_SimulatePrint_Control.h"
#include "Kelmarsh.h"
#include "SInitParam.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class SimulatePrintPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SSimulatePrintParam stored;
        stored.x_startMovePos_mm = 25.4f;
        stored.x_moveDis_mm = 100.0f;
        stored.y_moveDis_mm = 50.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(stored, true));
    }
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }

    // The page in a shown window; the edits in row order.
    Init_SimulatePrint_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new Init_SimulatePrint_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        EXPECT_EQ(m_edits.size(), 3u);
        return page;
    }

    static SSimulatePrintParam readBack()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::AxisParam().simulatePrintParam();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(SimulatePrintPage, ShownInTheOperatorsUnitStoredInMillimetresAsTyped)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 3u);
    EXPECT_EQ(m_edits[0]->GetText().str(), L"1.00");
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(host.root(), L"X " + CC_LocalString().StringConnect({422, 328}) + L"(in)"), nullptr);

    const struct
    {
        const wchar_t* typed;
        float storedMm;
    } cases[] = {
        {L"2", 50.8f},      // another unit: converted back to millimetres
        {L"abc", 0.0f},     // no number: 0
        {L"-1.5", -38.1f},  // no range check: a negative distance as typed
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], c.typed));
        const SSimulatePrintParam stored = readBack();
        EXPECT_NEAR(stored.x_startMovePos_mm, c.storedMm, 0.001f) << c.typed;
        // Tab moved the focus through the X move distance (shown 3.94 in): leaving it unchanged does
        // not write the rounded value back.
        EXPECT_FLOAT_EQ(stored.x_moveDis_mm, 100.0f);
        EXPECT_FLOAT_EQ(stored.y_moveDis_mm, 50.0f);
    }
}

TEST_F(SimulatePrintPage, LeavingAnEditForAClickElsewhereStoresItsFieldFirst)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 3u);
    // Enter alone does not store; the click into the next edit takes the focus and stores.
    ASSERT_TRUE(UiTestKit::typeAndReturn(m_edits[2], L"-7.25"));
    EXPECT_FLOAT_EQ(readBack().y_moveDis_mm, 50.0f);
    ASSERT_TRUE(UiTestKit::click(m_edits[1]));
    EXPECT_FLOAT_EQ(readBack().y_moveDis_mm, -7.25f);
    // The X move distance, shown but untouched, keeps its value.
    EXPECT_FLOAT_EQ(readBack().x_moveDis_mm, 100.0f);
}

TEST_F(SimulatePrintPage, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("Init_SimulatePrint_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new Init_SimulatePrint_Control(&pm);
        page->Initialize();
        return page;
    });
    UiTestKit::HostWindow host;
    Init_SimulatePrint_Control* page = open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Init_SimulatePrint_Control");
}
