// The advanced page's own settings (the Y position after a print with the length its mode uses, the
// jump-white pair, lengths in the operator's unit, the X positions written back as stored) and the two
// containers' grids.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <memory>

#include "AdvancedSettingControl.h"
#include "Advanced_Other_Control.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PurgeInk.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Info_Advanced_Other.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "OtherSettingControl.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"
#include "X_PositionAfterPrint_Control.h"

namespace
{
Info_Advanced_Other::SCommonData AdvancedSettingsTest_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    Info_Advanced_Other::SCommonData data;
    EXPECT_TRUE(Info_Advanced_Other::CommonData_get(data));
    return data;
}

// Moves the combo box to the item with that user data by the arrow keys.
void AdvancedSettingsTest_Pick(QComboBox* box, int value)
{
    const int target = box->findData(value);
    ASSERT_GE(target, 0) << value;
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Replaces what the spin box shows by typing, as an operator does.
void AdvancedSettingsTest_Type(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The class of the page in a container's cell.
QString AdvancedSettingsTest_Cell(QWidget* container, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(container->layout());
    if (grid == nullptr)
        return QStringLiteral("no grid");
    QLayoutItem* item = grid->itemAtPosition(row, column);
    if (item == nullptr || item->widget() == nullptr)
        return QString();
    return QString::fromLatin1(item->widget()->metaObject()->className());
}

class AdvancedOther : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    static void style(int printerStyle)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = printerStyle;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    }
    static void seed(EAxisPosition mode, float space, float distance, float target, bool jumpX = false,
                     bool jumpY = false)
    {
        Info_Advanced_Other::SCommonData data;
        ASSERT_TRUE(Info_Advanced_Other::CommonData_get(data));
        data.positionAfterPrint_Y = SPositionAfterPrint_Y{mode, space, distance, target};
        data.positionAfterPrint_X_Positive = SPositionAfterPrint_X{EAxisPosition::TargetPosition, 12.5f};
        data.positionAfterPrint_X_Negative = SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f};
        data.jumpWhite_X = jumpX;
        data.jumpWhite_Y = jumpY;
        data.extraFlag = true;
        ASSERT_TRUE(Info_Advanced_Other::CommonData_set(data));
    }
    Advanced_Other_Control* open()
    {
        m_page = std::make_unique<Advanced_Other_Control>();
        m_page->show();
        return m_page.get();
    }
    static bool shown(QDoubleSpinBox* box) { return box != nullptr && box->isVisible(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<Advanced_Other_Control> m_page;
};
} // namespace

TEST_F(AdvancedOther, TheStoredModeShowsItsLengthOnlyAndAnotherModeIsStoredAtOnce)
{
    style(1);
    seed(EAxisPosition::TargetPosition, 3.0f, 4.0f, 5.0f);
    Advanced_Other_Control* page = open();
    ASSERT_NE(page->yMode_ComboBox(), nullptr);
    EXPECT_EQ(page->yMode_ComboBox()->currentData().toInt(), static_cast<int>(EAxisPosition::TargetPosition));
    EXPECT_TRUE(shown(page->yTarget_SpinBox()));
    EXPECT_FALSE(shown(page->ySpace_SpinBox()));
    EXPECT_FALSE(shown(page->yDistance_SpinBox()));
    EXPECT_DOUBLE_EQ(page->yTarget_SpinBox()->value(), 5.0);
    EXPECT_EQ(page->yTarget_SpinBox()->minimum(), 0.0) << "a target cannot be negative";

    AdvancedSettingsTest_Pick(page->yMode_ComboBox(), static_cast<int>(EAxisPosition::Distance));
    EXPECT_EQ(AdvancedSettingsTest_Stored().positionAfterPrint_Y.positionAfterPrint, EAxisPosition::Distance);
    EXPECT_TRUE(shown(page->yDistance_SpinBox()));
    EXPECT_FALSE(shown(page->yTarget_SpinBox()));
    AdvancedSettingsTest_Pick(page->yMode_ComboBox(), static_cast<int>(EAxisPosition::Space_Without_Backward));
    EXPECT_TRUE(shown(page->ySpace_SpinBox()));
    EXPECT_FALSE(shown(page->yDistance_SpinBox()));
}

TEST_F(AdvancedOther, XJumpWhiteBringsYAlongAndYOffTakesXAlong)
{
    style(1);
    seed(EAxisPosition::None, 0.0f, 0.0f, 0.0f);
    Advanced_Other_Control* page = open();
    QTest::keyClick(page->xJumpWhite_CheckBox(), Qt::Key_Space);
    EXPECT_TRUE(page->yJumpWhite_CheckBox()->isChecked());
    Info_Advanced_Other::SCommonData stored = AdvancedSettingsTest_Stored();
    EXPECT_TRUE(stored.jumpWhite_X);
    EXPECT_TRUE(stored.jumpWhite_Y);

    QTest::keyClick(page->yJumpWhite_CheckBox(), Qt::Key_Space);
    EXPECT_FALSE(page->xJumpWhite_CheckBox()->isChecked());
    stored = AdvancedSettingsTest_Stored();
    EXPECT_FALSE(stored.jumpWhite_X);
    EXPECT_FALSE(stored.jumpWhite_Y);
    // Y alone may be on.
    QTest::keyClick(page->yJumpWhite_CheckBox(), Qt::Key_Space);
    EXPECT_FALSE(page->xJumpWhite_CheckBox()->isChecked());
    EXPECT_TRUE(AdvancedSettingsTest_Stored().jumpWhite_Y);
}

TEST_F(AdvancedOther, ThePrinterStyleGivesTheSecondXCellAndEveryStoreKeepsWhatThePageDoesNotShow)
{
    for (const int printerStyle : {1, 6})
    {
        SCOPED_TRACE(printerStyle);
        style(printerStyle);
        seed(EAxisPosition::Distance, 0.0f, 7.0f, 0.0f);
        Advanced_Other_Control* page = open();
        EXPECT_NE(page->xPosition_1(), nullptr);
        EXPECT_EQ(page->xPosition_2() != nullptr, printerStyle == 6);
        AdvancedSettingsTest_Type(page->yDistance_SpinBox(), QStringLiteral("9"));
        const Info_Advanced_Other::SCommonData stored = AdvancedSettingsTest_Stored();
        EXPECT_FLOAT_EQ(stored.positionAfterPrint_Y.distance_mm, 9.0f);
        EXPECT_EQ(stored.positionAfterPrint_X_Positive, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 12.5f}));
        EXPECT_EQ(stored.positionAfterPrint_X_Negative, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f}));
        EXPECT_TRUE(stored.extraFlag);
    }
}

TEST_F(AdvancedOther, LengthsAreShownInTheOperatorsUnitAndStoredInMillimetresAndARefusedStoreIsLogged)
{
    style(1);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    seed(EAxisPosition::Distance, 0.0f, 25.4f, 0.0f);
    Advanced_Other_Control* page = open();
    EXPECT_DOUBLE_EQ(page->yDistance_SpinBox()->value(), 1.0);
    AdvancedSettingsTest_Type(page->yDistance_SpinBox(), QStringLiteral("2"));
    EXPECT_NEAR(AdvancedSettingsTest_Stored().positionAfterPrint_Y.distance_mm, 50.8f, 1e-3);

    wendlecot_test::Serialize_Refuse(L"AxisParam.xml");
    const settingstest::CErrorLogMark errors;
    AdvancedSettingsTest_Type(page->yDistance_SpinBox(), QStringLiteral("3"));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_DOUBLE_EQ(page->yDistance_SpinBox()->value(), 3.0) << "the operator's value stays";
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_NEAR(AdvancedSettingsTest_Stored().positionAfterPrint_Y.distance_mm, 50.8f, 1e-3);
}

TEST_F(AdvancedOther, TheContainersFillTheirTwoColumnsWithThePagesThereAre)
{
    // No board answers: no UV unit, so the advanced page takes the UV page's cell.
    AdvancedSettingControl advanced;
    EXPECT_EQ(AdvancedSettingsTest_Cell(&advanced, 0, 0), QStringLiteral("FeatherConfig_Control"));
    EXPECT_EQ(AdvancedSettingsTest_Cell(&advanced, 0, 1), QStringLiteral("InkStripe_Control"));
    EXPECT_EQ(AdvancedSettingsTest_Cell(&advanced, 1, 0), QStringLiteral("Advanced_Other_Control"));
    EXPECT_EQ(AdvancedSettingsTest_Cell(&advanced, 1, 1), QString());

    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({}, false));
    {
        OtherSettingControl other;
        EXPECT_EQ(AdvancedSettingsTest_Cell(&other, 1, 0), QStringLiteral("CombineSetting_2_Control"));
        EXPECT_EQ(AdvancedSettingsTest_Cell(&other, 1, 1), QString()) << "no purge entries: no purge page";
    }
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({SPurgeInfo{"Purge_1", ""}}, false));
    OtherSettingControl other;
    EXPECT_EQ(AdvancedSettingsTest_Cell(&other, 0, 0), QStringLiteral("PrintParam_1_Control"));
    EXPECT_EQ(AdvancedSettingsTest_Cell(&other, 0, 1), QStringLiteral("CombineSetting_1_Control"));
    EXPECT_EQ(AdvancedSettingsTest_Cell(&other, 1, 1), QStringLiteral("PurgeInkConfig_Control"));
}

TEST_F(AdvancedOther, Shot)
{
    style(6);
    seed(EAxisPosition::Space_Without_Backward, 3.0f, 0.0f, 0.0f, true, true);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Advanced_Other_Control_space_two_x", [&] { return open(); });
    LumbrelTest::Shot(open(), "Advanced_Other_Control", "space_two_x");
    AdvancedSettingControl advanced;
    LumbrelTest::Shot(&advanced, "AdvancedSettingControl");
    OtherSettingControl other;
    LumbrelTest::Shot(&other, "OtherSettingControl");
    std::unique_ptr<AdvancedSettingControl> advancedGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AdvancedSettingControl", LumbrelTest::Maker(advancedGolden));
    std::unique_ptr<OtherSettingControl> otherGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_OtherSettingControl", LumbrelTest::Maker(otherGolden));
}

TEST_F(AdvancedOther, TheXPositionsAreShownEditedAndStoredExactlyWhenNotEdited)
{
    style(6);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    seed(EAxisPosition::Distance, 0.0f, 25.4f, 0.0f);
    Advanced_Other_Control* page = open();
    ASSERT_NE(page->xPosition_2(), nullptr);
    EXPECT_EQ(page->xPosition_1()->Mode()->currentData().toInt(), static_cast<int>(EAxisPosition::TargetPosition));
    EXPECT_NEAR(page->xPosition_1()->Position()->value(), 12.5 / 25.4, 0.01);
    EXPECT_NEAR(page->xPosition_2()->Position()->value(), 30.0 / 25.4, 0.01);
    // A Y edit leaves the X positions as stored, not as rounded to the inch box.
    AdvancedSettingsTest_Type(page->yDistance_SpinBox(), QStringLiteral("2"));
    Info_Advanced_Other::SCommonData stored = AdvancedSettingsTest_Stored();
    EXPECT_EQ(stored.positionAfterPrint_X_Positive, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 12.5f}));
    EXPECT_EQ(stored.positionAfterPrint_X_Negative, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f}));
    // The operator's X edit is stored in millimetres, the other direction kept.
    AdvancedSettingsTest_Type(page->xPosition_1()->Position(), QStringLiteral("2"));
    stored = AdvancedSettingsTest_Stored();
    EXPECT_NEAR(stored.positionAfterPrint_X_Positive.targetPos_mm, 50.8f, 1e-3);
    EXPECT_EQ(stored.positionAfterPrint_X_Negative, (SPositionAfterPrint_X{EAxisPosition::TargetPosition, 30.0f}));
    EXPECT_NEAR(stored.positionAfterPrint_Y.distance_mm, 50.8f, 1e-3);
    AdvancedSettingsTest_Pick(page->xPosition_2()->Mode(), static_cast<int>(EAxisPosition::Origin));
    EXPECT_EQ(AdvancedSettingsTest_Stored().positionAfterPrint_X_Negative.positionAfterPrint, EAxisPosition::Origin);
}
