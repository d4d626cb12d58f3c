// The automatic media position page on a seeded machine without a board: the stored trigger type,
// the length shown only, and the start button's two rules (the choice tests media, the tick does not).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "AutoMediaPositionControl.h"
#include "CSerialize_SensorConfig.h"
#include "ESensorTriggerType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelTestSupport.h"
#include "MotionPagesTestSupport.h"
#include "UiMachine.h"

namespace
{
// The wait runs the event loop, without which the page's timer could not fire; 5000 ms leaves
// ample room for an interval of 1000 ms. A failed ASSERT returns only from this helper: the test
// is marked as failed but its remaining lines still run.
void AutoMediaPositionPageTest_Tick(AutoMediaPositionControl& page)
{
    QSignalSpy tick(page.Timer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(5000));
}

void AutoMediaPositionPageTest_Store(ESensorTriggerType type, float length_mm)
{
    // Starts from the stored parameters, so that whatever else they hold is written back
    // unchanged.
    SAutoMediaPositionParam param = GC_Helper::SensorConfig().AutoMediaPositionParam_Get();
    param.sensorType = type;
    param.length_mm = length_mm;
    ASSERT_TRUE(GC_Helper::SensorConfig().AutoMediaPositionParam_Set(param));
}

QString AutoMediaPositionPageTest_Name(ESensorTriggerType type)
{
    return QString::fromStdWString(Enum_2_String::from_ESensorTriggerType(type));
}
} // namespace

TEST(AutoMediaPositionPage, ShowsTheStoredValuesAndFollowsChangesMadeElsewhereWithinATick)
{
    // Declared before the page, so the page is destroyed first and has the machine for its whole
    // life.
    const UiTestKit::UiMachine machine("usb3-motion");
    AutoMediaPositionPageTest_Store(ESensorTriggerType::High, 120.0f);
    AutoMediaPositionControl page;
    ASSERT_NE(page.Group(), nullptr);
    EXPECT_EQ(page.Timer()->interval(), 1000);
    EXPECT_TRUE(page.Timer()->isActive());
    ASSERT_EQ(page.SensorType()->count(), 3);
    EXPECT_EQ(page.SensorType()->currentText(), AutoMediaPositionPageTest_Name(ESensorTriggerType::High));
    // Each entry carries the enum value as its item data; the other tests use it to find an entry
    // without relying on its text or position.
    EXPECT_EQ(page.SensorType()->currentData().toInt(), static_cast<int>(ESensorTriggerType::High));
    // The expected value goes through the unit helper, so the check does not depend on which
    // length unit is set.
    EXPECT_DOUBLE_EQ(page.Length()->value(), GeneralUnitHelper::Millimeter_2_CurrentUnitValue(120.0f));
    EXPECT_FALSE(page.Length()->isEnabled()) << "the length is edited elsewhere";
    EXPECT_FALSE(page.MediaIndicator()->isEnabled());
    EXPECT_TRUE(page.StartButton()->isEnabled());

    // Changes of the store appear on the next tick, without writing the store back.
    QSignalSpy stored(page.SensorType(), &QComboBox::currentTextChanged);
    AutoMediaPositionPageTest_Store(ESensorTriggerType::None, 340.0f);
    AutoMediaPositionPageTest_Tick(page);
    EXPECT_EQ(page.SensorType()->currentText(), AutoMediaPositionPageTest_Name(ESensorTriggerType::None));
    EXPECT_DOUBLE_EQ(page.Length()->value(), GeneralUnitHelper::Millimeter_2_CurrentUnitValue(340.0f));
    // Type None alone is enough to disable the button.
    EXPECT_FALSE(page.StartButton()->isEnabled());
    // The text did change from High to None, so the box would have emitted the signal if the
    // refresh had not kept it silent. An emission would run the page's change slot and write to
    // the store.
    EXPECT_EQ(stored.count(), 0) << "the refresh must not fire the change slots";
}

TEST(AutoMediaPositionPage, ChoosingATypeStoresItAndTheButtonFollowsMediaThenTheTypeAlone)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    // Starting from None makes the first choice, High, a real change; setting a combo box to the
    // index it already has emits nothing.
    AutoMediaPositionPageTest_Store(ESensorTriggerType::None, 50.0f);
    // A wired media sensor that reads low: no media at the sensor.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set({ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 3)}, false));
    AutoMediaPositionControl page;
    ASSERT_NE(page.Group(), nullptr);
    EXPECT_FALSE(page.StartButton()->isEnabled());

    // afterChoice is the button's state directly after the selection, afterTick its state once the
    // timer has refreshed the page.
    struct SCase
    {
        ESensorTriggerType type;
        bool afterChoice;
        bool afterTick;
    };
    // With no media at the sensor each choice leaves the button off. The tick looks at the type
    // alone, so High and Low turn it on and None keeps it off. Neighbouring rows differ in type,
    // so every row triggers the change slot.
    const SCase cases[] = {
        {ESensorTriggerType::High, false, true},
        {ESensorTriggerType::None, false, false},
        {ESensorTriggerType::Low, false, true},
    };
    for (const SCase& c : cases)
    {
        const int index = page.SensorType()->findData(static_cast<int>(c.type));
        // findData gives -1 for a missing entry, and selecting -1 would clear the box instead of
        // choosing a type.
        ASSERT_GE(index, 0);
        page.SensorType()->setCurrentIndex(index);
        EXPECT_EQ(GC_Helper::SensorConfig().AutoMediaPositionParam_Get().sensorType, c.type);
        EXPECT_FLOAT_EQ(GC_Helper::SensorConfig().AutoMediaPositionParam_Get().length_mm, 50.0f) << "only the type is stored";
        // Has to be read before the next tick. No event loop runs between the selection and this
        // line, so the timer cannot have changed the button yet.
        EXPECT_EQ(page.StartButton()->isEnabled(), c.afterChoice) << static_cast<int>(c.type);
        AutoMediaPositionPageTest_Tick(page);
        // The refresh reads the type back from the store, so a choice that had not been stored
        // would be undone here.
        EXPECT_EQ(page.SensorType()->currentData().toInt(), static_cast<int>(c.type));
        EXPECT_EQ(page.StartButton()->isEnabled(), c.afterTick) << static_cast<int>(c.type);
    }
    // Without a configured media sensor media counts as present: the choice enables the button at once.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set({}, false));
    // The loop ended on Low, so High is again a real change. The same choice left the button off
    // in the first row, when the sensor was configured.
    page.SensorType()->setCurrentIndex(page.SensorType()->findData(static_cast<int>(ESensorTriggerType::High)));
    EXPECT_TRUE(page.StartButton()->isEnabled());
}

TEST(AutoMediaPositionPage, Shot)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    AutoMediaPositionPageTest_Store(ESensorTriggerType::High, 1200.0f);
    AutoMediaPositionControl page;
    EXPECT_FALSE(LumbrelTest::Shot(&page, "AutoMediaPosition", "on").empty());
    // Selecting None gives the second picture its disabled start button.
    page.SensorType()->setCurrentIndex(page.SensorType()->findData(static_cast<int>(ESensorTriggerType::None)));
    EXPECT_FALSE(LumbrelTest::Shot(&page, "AutoMediaPosition", "off").empty());
    std::unique_ptr<AutoMediaPositionControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AutoMediaPosition_on", LumbrelTest::Maker(golden));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AutoMediaPosition_off", LumbrelTest::Maker(golden), [](QWidget* auto_) {
        // The callback receives a plain QWidget; the cast holds because the maker fills a pointer
        // to this page type.
        QComboBox* type = static_cast<AutoMediaPositionControl*>(auto_)->SensorType();
        type->setCurrentIndex(type->findData(static_cast<int>(ESensorTriggerType::None)));
    });
}
