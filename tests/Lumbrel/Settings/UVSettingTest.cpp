// The UV lamp page: opening stores nothing, every single change stores the whole record with the
// values the page does not show as they were, and stored values outside the boxes' range come back
// clamped only once the operator edits.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "Serialize_UVParam.h"
#include "UVSetting_Control.h"
#include "UiMachine.h"

namespace
{
SUVCommonParam UVSettingTest_Stored()
{
    // The settings are reloaded before the read, so the tests compare what was really stored and
    // not a copy the page may have changed in memory.
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::UVParam().UVCommonParam();
}

class UVSettingTest : public ::testing::Test
{
protected:
    void make(const SUVCommonParam& stored)
    {
        // The record is stored in the machine's setup callback, before the page is built, so the
        // page opens on it.
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Settings, [&] {
            ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(stored, true));
        });
        m_page = std::make_unique<UVSetting_Control>();
        m_page->show();
    }
    static SUVCommonParam sample()
    {
        // The offsets all differ, so a box wired to the wrong field shows up. Their fractions are
        // exact in binary, so float and double compare equal.
        SUVCommonParam uv;
        uv.UvLampMode = 2;
        uv.LeftUV_LeftOffset_mm = 10.5f;
        uv.LeftUV_RightOffset_mm = 20.0f;
        uv.RightUV_LeftOffset_mm = 30.25f;
        uv.RightUV_RightOffset_mm = 40.0f;
        // No test edits the compensations or the two move flags; the whole-record comparisons fail
        // if a store drops them.
        uv.motionCompensationA_mm = 7.0f;
        uv.motionCompensationB_mm = 8.0f;
        uv.LeftUV_MoveRight_On = true;
        uv.RightUV_MoveLeft_On = true;
        return uv;
    }
    // Declared before the page: members are destroyed in reverse order, so the page goes while the
    // machine still stands.
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<UVSetting_Control> m_page;
};
} // namespace

TEST_F(UVSettingTest, OpeningShowsTheStoredValuesAndStoresNothing)
{
    make(sample());
    EXPECT_EQ(m_page->LampMode()->count(), 6);
    EXPECT_EQ(m_page->LampMode()->currentData().toInt(), 2);
    const double shown[] = {10.5, 20.0, 30.25, 40.0};
    // Value counts its boxes from 1, the array from 0.
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_DOUBLE_EQ(m_page->Value(i)->value(), shown[i - 1]) << i;
        EXPECT_EQ(m_page->Value(i)->alignment(), Qt::AlignCenter);
        EXPECT_EQ(m_page->Value(i)->decimals(), 2);
    }
    EXPECT_EQ(UVSettingTest_Stored(), sample());
}

TEST_F(UVSettingTest, EveryChangeStoresTheWholeRecord)
{
    make(sample());
    QDoubleSpinBox* second = m_page->Value(2);
    second->setFocus();
    // With the old 20.00 selected, the first 5 replaces it and gives 5; the second is appended and
    // gives 55.
    second->selectAll();
    QTest::keyClick(second, Qt::Key_5);
    // One typed digit is stored at once.
    SUVCommonParam expected = sample();
    expected.LeftUV_RightOffset_mm = 5.0f;
    EXPECT_EQ(UVSettingTest_Stored(), expected);
    QTest::keyClick(second, Qt::Key_5);
    expected.LeftUV_RightOffset_mm = 55.0f;
    EXPECT_EQ(UVSettingTest_Stored(), expected);
    // One step is 1.0, so 40 becomes 41.
    QTest::keyClick(m_page->Value(4), Qt::Key_Up);
    expected.RightUV_RightOffset_mm = 41.0f;
    EXPECT_EQ(UVSettingTest_Stored(), expected);

    // The lamp mode goes with the values as shown.
    QTest::keyClick(m_page->LampMode(), Qt::Key_Down);
    expected.UvLampMode = 3;
    EXPECT_EQ(UVSettingTest_Stored(), expected);
}

TEST_F(UVSettingTest, UnofferedModesAndOutOfRangeValuesChangeOnlyOnAnEdit)
{
    SUVCommonParam stored = sample();
    stored.UvLampMode = 9;
    stored.LeftUV_LeftOffset_mm = 5.0e6f;
    stored.RightUV_LeftOffset_mm = -3.0f;
    make(stored);
    EXPECT_EQ(m_page->LampMode()->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(m_page->Value(1)->value(), 999999.0);
    EXPECT_DOUBLE_EQ(m_page->Value(3)->value(), 0.0);
    // The boxes already show 0, 999999 and 0, yet the record still holds mode 9, 5000000 and -3.
    EXPECT_EQ(UVSettingTest_Stored(), stored);

    // Stepping the fourth box from 40 to 39 stores everything as shown, so the three untouched
    // fields take their replaced values too.
    QTest::keyClick(m_page->Value(4), Qt::Key_Down);
    SUVCommonParam expected = stored;
    expected.UvLampMode = 0;
    expected.LeftUV_LeftOffset_mm = 999999.0f;
    expected.RightUV_LeftOffset_mm = 0.0f;
    expected.RightUV_RightOffset_mm = 39.0f;
    EXPECT_EQ(UVSettingTest_Stored(), expected);
}

TEST_F(UVSettingTest, UVSettingShot)
{
    // Fixed values keep the golden and the shot independent of the machine's defaults.
    make(sample());
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_UVSetting_Control", LumbrelTest::Maker(m_page));
    LumbrelTest::Shot(m_page.get(), "UVSetting_Control");
}
