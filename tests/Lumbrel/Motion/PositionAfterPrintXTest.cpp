// The X position after print widget: the enabling rule, which edits report a change, and the value
// it hands back in millimetres.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "CSerialize_OptionBasic.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"
#include "X_PositionAfterPrint_Control.h"

namespace
{
Info_Advanced_Other::SDisplayData::XPositionAfterPrint PositionAfterPrintXTest_Display()
{
    return {L"After printing (X+)", L"Position", {{0, L"Stay"}, {1, L"X origin"}, {7, L"Target position"}}, L"Target (mm)"};
}

class PositionAfterPrintX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_page.Initialize(PositionAfterPrintXTest_Display()));
        m_page.show();
    }
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }
    void Choose(EAxisPosition mode) { m_page.Mode()->setCurrentIndex(m_page.Mode()->findData(static_cast<int>(mode))); }

    UiTestKit::UiMachine m_machine{"usb3-motion"};
    X_PositionAfterPrint_Control m_page;
};
} // namespace

TEST_F(PositionAfterPrintX, OnlyTheTargetModeEnablesThePositionAndEveryEditReports)
{
    ASSERT_EQ(m_page.Mode()->count(), 3);
    EXPECT_EQ(m_page.Mode()->itemText(2), QStringLiteral("Target position"));
    EXPECT_EQ(m_page.Title()->text(), QStringLiteral("After printing (X+)"));
    QSignalSpy changed(&m_page, &X_PositionAfterPrint_Control::UIData_Changed);
    m_page.Param_Set({EAxisPosition::TargetPosition, 12.5f});
    EXPECT_EQ(changed.count(), 0) << "showing a value is no edit";
    EXPECT_TRUE(m_page.Position()->isEnabled());
    EXPECT_TRUE(m_page.PositionLabel()->isEnabled());
    struct SCase
    {
        EAxisPosition mode;
        bool enabled;
    };
    for (const SCase c : {SCase{EAxisPosition::None, false}, SCase{EAxisPosition::Origin, false}, SCase{EAxisPosition::TargetPosition, true}})
    {
        const int before = changed.count();
        Choose(c.mode);
        EXPECT_EQ(changed.count(), before + 1);
        EXPECT_EQ(m_page.Position()->isEnabled(), c.enabled) << static_cast<int>(c.mode);
        EXPECT_EQ(m_page.PositionLabel()->isEnabled(), c.enabled);
        const SPositionAfterPrint_X read = m_page.Param_Get();
        EXPECT_EQ(read.positionAfterPrint, c.mode);
        EXPECT_FLOAT_EQ(read.targetPos_mm, 12.5f) << "a disabled position is still handed back";
    }
    // Typing reports every keystroke that changes the value.
    m_page.Position()->setFocus();
    m_page.Position()->selectAll();
    const int before = changed.count();
    QTest::keyClicks(m_page.Position(), QStringLiteral("4025"));
    EXPECT_EQ(changed.count(), before + 4);
    EXPECT_FLOAT_EQ(m_page.Param_Get().targetPos_mm, 4025.0f);
    // Showing a mode the list lacks keeps the selection but still applies the rule to it.
    Choose(EAxisPosition::Origin);
    m_page.Param_Set({EAxisPosition::TargetPosition, 1.0f});
    m_page.Position()->setEnabled(false);
    m_page.Param_Set({static_cast<EAxisPosition>(3), 2.0f});
    EXPECT_EQ(m_page.Mode()->currentData().toInt(), static_cast<int>(EAxisPosition::TargetPosition));
    EXPECT_TRUE(m_page.Position()->isEnabled());
}

TEST_F(PositionAfterPrintX, InInchesThePositionReadsBackToAHundredthOfAnInch)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    m_page.Param_Set({EAxisPosition::TargetPosition, 100.0f}); // 3.937... in
    EXPECT_DOUBLE_EQ(m_page.Position()->value(), 3.94);
    EXPECT_NEAR(m_page.Param_Get().targetPos_mm, 3.94f * 25.4f, 1e-3);
}

TEST_F(PositionAfterPrintX, Shot)
{
    m_page.Param_Set({EAxisPosition::TargetPosition, 150.0f});
    EXPECT_FALSE(LumbrelTest::Shot(&m_page, "X_PositionAfterPrint", "target").empty());
    m_page.Param_Set({EAxisPosition::None, 150.0f});
    EXPECT_FALSE(LumbrelTest::Shot(&m_page, "X_PositionAfterPrint", "stay").empty());
    std::unique_ptr<X_PositionAfterPrint_Control> golden;
    for (const EAxisPosition position : {EAxisPosition::TargetPosition, EAxisPosition::None})
        EXPECT_UI_QT_TREE_GOLDEN(position == EAxisPosition::None ? "Lumbrel_X_PositionAfterPrint_stay" : "Lumbrel_X_PositionAfterPrint_target",
                                 LumbrelTest::Maker(golden), [position](QWidget* page) {
                                     static_cast<X_PositionAfterPrint_Control*>(page)->Param_Set({position, 150.0f});
                                 });
}
