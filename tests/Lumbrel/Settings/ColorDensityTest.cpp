// The colour density page: one row per carriage colour showing its stored density; the spin box and
// the slider follow each other, every step is stored at once, and only under the row's own colour.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "ColorDensity_Control.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"

namespace
{
int ColorDensityTest_Stored(EColorCode colour)
{
    UiTestKit::UiMachine::reloadSettings();
    SColorDensity record;
    EXPECT_TRUE(GC_Helper::ColorDensityParam().ColorDensity_get(colour, record));
    return record.Density;
}

class ColorDensityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_Helper::CartUnit().ColorCode_list(m_colours, false));
        ASSERT_GE(m_colours.size(), 2u) << "the profile's carriage has two colours at least";
        SColorDensitySettings settings = GC_Helper::ColorDensityParam().Settings();
        settings.Densities.clear();
        for (size_t i = 0; i < m_colours.size(); ++i)
            settings.Densities.push_back(
                SColorDensity{.ColorCode = m_colours[i], .Density = static_cast<int32_t>(40 + i), .DensityExtra = 3});
        ASSERT_TRUE(GC_Helper::ColorDensityParam().Settings_Set(settings, true));
        m_page = std::make_unique<ColorDensity_Control>();
        m_page->show();
    }
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::vector<EColorCode> m_colours;
    std::unique_ptr<ColorDensity_Control> m_page;
};
} // namespace

TEST_F(ColorDensityTest, EveryCarriageColourHasARowWithItsStoredDensity)
{
    const SColorDensitySettings before = GC_Helper::ColorDensityParam().Settings();
    EXPECT_FALSE(m_page->windowTitle().isEmpty());
    ASSERT_EQ(m_page->Rows().size(), m_colours.size());
    for (size_t i = 0; i < m_colours.size(); ++i)
    {
        const ColorDensity_Single_Control* row = m_page->Rows()[i];
        EXPECT_EQ(row->Colour(), m_colours[i]);
        EXPECT_FALSE(row->Name()->text().isEmpty());
        EXPECT_EQ(row->SpinBox()->value(), static_cast<int>(40 + i));
        EXPECT_EQ(row->Slider()->value(), static_cast<int>(40 + i));
        EXPECT_EQ(row->SpinBox()->maximum(), 100);
    }
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::ColorDensityParam().Settings(), before);
}

TEST_F(ColorDensityTest, SliderAndSpinBoxFollowEachOtherAndEveryStepIsStoredUnderItsColour)
{
    ColorDensity_Single_Control* first = m_page->Rows()[0];
    first->Slider()->setFocus();
    QTest::keyClick(first->Slider(), Qt::Key_Right);
    EXPECT_EQ(first->SpinBox()->value(), 41);
    EXPECT_EQ(ColorDensityTest_Stored(m_colours[0]), 41);
    QTest::keyClick(first->Slider(), Qt::Key_Right);
    EXPECT_EQ(ColorDensityTest_Stored(m_colours[0]), 42);

    first->SpinBox()->setFocus();
    first->SpinBox()->selectAll();
    QTest::keyClicks(first->SpinBox(), "7");
    EXPECT_EQ(first->Slider()->value(), 7);
    EXPECT_EQ(ColorDensityTest_Stored(m_colours[0]), 7);
    QTest::keyClicks(first->SpinBox(), "5");
    EXPECT_EQ(ColorDensityTest_Stored(m_colours[0]), 75);
    // The other colours and the record's other values stay.
    EXPECT_EQ(ColorDensityTest_Stored(m_colours[1]), 41);
    SColorDensity record;
    ASSERT_TRUE(GC_Helper::ColorDensityParam().ColorDensity_get(m_colours[0], record));
    EXPECT_EQ(record.DensityExtra, 3);
}

TEST_F(ColorDensityTest, ColorDensityShot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_ColorDensity_Control", LumbrelTest::Maker(m_page));
    LumbrelTest::Shot(m_page.get(), "ColorDensity_Control");
}
