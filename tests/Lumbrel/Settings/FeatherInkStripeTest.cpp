// The feather and ink stripe pages: opening stores nothing, every change stores at once (the feather
// page reads it back and switches value and nozzle type with mode 1), a machine without a nozzle-type
// choice keeps its nozzle type, and the ink stripe's hidden value shows only after the key chord.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "CSerialize_Feather.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "FeatherConfig_Control.h"
#include "GC_Helper.h"
#include "InkStripe_Control.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "PageRules.h"
#include "UiMachine.h"

namespace
{
// The modes are 0, 1 and 2 with 1 current, the mode in which value and nozzle type can be edited.
// The list of types decides what the page offers: two entries give a nozzle-type box, a single one
// gives none.
SFeatherParam FeatherInkStripeTest_Feather(std::vector<EFeatherNozzleType> types, EFeatherNozzleType current)
{
    SFeatherParam param;
    param.FeatherMode.List = {EFeatherMode(0), EFeatherMode(1), EFeatherMode(2)};
    param.FeatherMode.CurValue = EFeatherMode(1);
    param.CommonData.featherValue = 12.5f;
    param.FeatherNozzleType.List = std::move(types);
    param.FeatherNozzleType.CurValue = current;
    return param;
}

// The lengths are whole inches, 25.4 mm = 1 and 50.8 mm = 2, so a page in inches shows round
// numbers. countA is the value that the page keeps hidden, and flagB is left alone so that a test
// can switch it.
SInkStripeParam FeatherInkStripeTest_Stripe()
{
    SInkStripeParam stripe;
    stripe.mode = 2;
    stripe.colorGroupKey = L"P6";
    stripe.density = 3;
    stripe.countA = 7;
    stripe.lengthA = 25.4f;
    stripe.width = 50.8f;
    stripe.flagA = true;
    return stripe;
}

// Selecting the old text first makes the first key replace it instead of adding to it. Real key
// events are used, so the box checks its range at each key as it does for an operator.
void FeatherInkStripeTest_Type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Unlike a fixture with a ready machine, this one leaves it to the test to call machine with the
// records to start from, then to create a page. The stored helpers reload the settings and so show
// what a page really saved.
class FeatherInkStripeTest : public ::testing::Test
{
protected:
    // The pages go first, so none is alive when the unit changes. The unit is put back to
    // millimetres so that a test working in inches does not affect the next one.
    void TearDown() override
    {
        m_feather.reset();
        m_stripe.reset();
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // Call it before creating a page, as the pages show the records seeded here. An ASSERT that
    // fails inside the lambda leaves just the lambda: the failure is recorded, but machine returns
    // normally and the test runs on.
    void machine(const SFeatherParam& feather, const SInkStripeParam& stripe)
    {
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Settings, [&] {
            ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(feather, true));
            ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stripe, true));
        });
    }
    // Reloading first makes the result come from the saved settings. Without it, a change that had
    // reached the object in memory but not the file would pass as stored.
    static SFeatherParam storedFeather()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::Feather().FeatherParam();
    }
    static SInkStripeParam storedStripe()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::InkStripe().InkStripeParam();
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<FeatherConfig_Control> m_feather;
    std::unique_ptr<InkStripe_Control> m_stripe;
};
} // namespace

TEST_F(FeatherInkStripeTest, FeatherChangesAreStoredAndModeOneAloneTakesValueAndNozzleType)
{
    const SFeatherParam stored =
        FeatherInkStripeTest_Feather({EFeatherNozzleType(1), EFeatherNozzleType(2)}, EFeatherNozzleType(2));
    machine(stored, FeatherInkStripeTest_Stripe());
    m_feather = std::make_unique<FeatherConfig_Control>();
    m_feather->show();
    ASSERT_NE(m_feather->NozzleType(), nullptr);
    EXPECT_EQ(m_feather->Mode()->currentData().toInt(), 1);
    EXPECT_DOUBLE_EQ(m_feather->Value()->value(), 12.5);
    EXPECT_EQ(m_feather->NozzleType()->currentData().toInt(), 2);
    EXPECT_TRUE(m_feather->Value()->isEnabled());
    EXPECT_EQ(m_feather->Value()->maximum(), 99.0);
    EXPECT_EQ(storedFeather(), stored);

    // Every accepted key is a change of its own: the value becomes 1, then 15, and 150 is turned
    // down as it exceeds 99.
    FeatherInkStripeTest_Type(m_feather->Value(), "150");
    SFeatherParam expected = stored;
    expected.CommonData.featherValue = 15.0f; // the third digit does not fit below 99
    EXPECT_EQ(storedFeather(), expected);
    // The box stood on type 2, the second entry, so one step up selects type 1.
    QTest::keyClick(m_feather->NozzleType(), Qt::Key_Up);
    expected.FeatherNozzleType.CurValue = EFeatherNozzleType(1);
    EXPECT_EQ(storedFeather(), expected);

    // From here expected still carries the 15 and nozzle type 1 set above, so the comparison also
    // shows that leaving mode 1 keeps both values although their controls are disabled.
    QTest::keyClick(m_feather->Mode(), Qt::Key_Down);
    expected.FeatherMode.CurValue = EFeatherMode(2);
    EXPECT_EQ(storedFeather(), expected);
    EXPECT_FALSE(m_feather->Value()->isEnabled());
    EXPECT_FALSE(m_feather->NozzleType()->isEnabled());
    QTest::keyClick(m_feather->Mode(), Qt::Key_Up);
    EXPECT_TRUE(m_feather->Value()->isEnabled());
    EXPECT_TRUE(m_feather->NozzleType()->isEnabled());
}

TEST_F(FeatherInkStripeTest, WithoutANozzleTypeChoiceTheStoredTypeStays)
{
    // The list has one entry, type 3, so there is nothing to choose. The page then makes no box
    // for it, and NozzleType returns null.
    const SFeatherParam stored = FeatherInkStripeTest_Feather({EFeatherNozzleType(3)}, EFeatherNozzleType(3));
    machine(stored, FeatherInkStripeTest_Stripe());
    m_feather = std::make_unique<FeatherConfig_Control>();
    m_feather->show();
    EXPECT_EQ(m_feather->NozzleType(), nullptr);
    // One step up adds 1, so 12.5 becomes 13.5. The rest of the record, nozzle type 3 and its list
    // included, must come back as it was seeded.
    QTest::keyClick(m_feather->Value(), Qt::Key_Up);
    SFeatherParam expected = stored;
    expected.CommonData.featherValue = 13.5f;
    EXPECT_EQ(storedFeather(), expected);
}

TEST_F(FeatherInkStripeTest, InkStripeStoresTheWholeRecordAndRevealsItsHiddenValue)
{
    machine(FeatherInkStripeTest_Feather({}, EFeatherNozzleType(0)), FeatherInkStripeTest_Stripe());
    // The unit is set before the page is built, so the page shows the seeded millimetres in inches
    // from the start.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    m_stripe = std::make_unique<InkStripe_Control>();
    m_stripe->show();
    EXPECT_EQ(m_stripe->ShowMode()->currentData().toInt(), 2);
    EXPECT_EQ(m_stripe->Density()->currentData().toInt(), 3);
    EXPECT_NEAR(m_stripe->LengthA()->value(), 1.0, 1e-4);
    EXPECT_NEAR(m_stripe->Width()->value(), 2.0, 1e-4);
    EXPECT_TRUE(m_stripe->FlagA()->isChecked());
    EXPECT_EQ(m_stripe->Hidden()->value(), 7);
    EXPECT_FALSE(m_stripe->Hidden()->isVisible());
    EXPECT_FALSE(m_stripe->Hidden_Label()->isVisible());
    // An exact comparison works here because nothing was stored: the lengths have not been through
    // inches and back.
    EXPECT_EQ(storedStripe(), FeatherInkStripeTest_Stripe());

    // One tick stores all seven fields, the hidden one as read, the colour group untouched.
    QTest::mouseClick(m_stripe->FlagB(), Qt::LeftButton, {}, QPoint(6, m_stripe->FlagB()->height() / 2));
    SInkStripeParam expected = FeatherInkStripeTest_Stripe();
    expected.flagB = true;
    SInkStripeParam stored = storedStripe();
    // The store took the lengths from inches back to millimetres, which can leave a small rounding
    // difference. They are checked with a tolerance, then overwritten with the expected values so
    // that the other fields can be compared exactly.
    EXPECT_NEAR(stored.lengthA, expected.lengthA, 1e-3);
    EXPECT_NEAR(stored.width, expected.width, 1e-3);
    stored.lengthA = expected.lengthA;
    stored.width = expected.width;
    EXPECT_EQ(stored, expected);

    // Another chord key only takes the focus; the reveal key shows the value for good.
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(m_stripe.get(), Qt::Key_Q, chord);
    EXPECT_FALSE(m_stripe->Hidden()->isVisible());
    // The right key without Alt: the chord needs all three modifiers, so the value stays hidden.
    QTest::keyClick(m_stripe.get(), PageRules::RevealKey,
                    Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(m_stripe->Hidden()->isVisible());
    QTest::keyClick(m_stripe.get(), PageRules::RevealKey, chord);
    EXPECT_TRUE(m_stripe->Hidden()->isVisible());
    EXPECT_TRUE(m_stripe->Hidden_Label()->isVisible());
    // One step down from the seeded 7 gives 6, and it is stored at once like the visible fields.
    QTest::keyClick(m_stripe->Hidden(), Qt::Key_Down);
    EXPECT_EQ(storedStripe().countA, 6);
    EXPECT_EQ(m_stripe->Hidden()->minimum(), -1);
    EXPECT_EQ(m_stripe->Hidden()->maximum(), 100);
    EXPECT_EQ(m_stripe->LengthA()->maximum(), 99999.0);
}

TEST_F(FeatherInkStripeTest, FeatherAndInkStripeShot)
{
    machine(FeatherInkStripeTest_Feather({EFeatherNozzleType(1), EFeatherNozzleType(2)}, EFeatherNozzleType(1)),
            FeatherInkStripeTest_Stripe());
    m_feather = std::make_unique<FeatherConfig_Control>();
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FeatherConfig_Control", LumbrelTest::Maker(m_feather));
    LumbrelTest::Shot(m_feather.get(), "FeatherConfig_Control");
    m_stripe = std::make_unique<InkStripe_Control>();
    // Taken before the chord is pressed, as this page cannot return to the hidden state
    // afterwards.
    LumbrelTest::Shot(m_stripe.get(), "InkStripe_Control", "hidden");
    m_stripe->show();
    QTest::keyClick(m_stripe.get(), PageRules::RevealKey,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    LumbrelTest::Shot(m_stripe.get(), "InkStripe_Control", "revealed");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkStripe_Control_hidden", LumbrelTest::Maker(m_stripe));
    // The extra function presses the chord on the widget it is given, so this tree holds the value
    // shown, while the one above is compared without it.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkStripe_Control_revealed", LumbrelTest::Maker(m_stripe), [](QWidget* stripe) {
        QTest::keyClick(stripe, PageRules::RevealKey,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    });
}
