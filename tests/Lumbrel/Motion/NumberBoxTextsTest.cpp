// The Qt front end's number boxes over texts at and beyond the edges of their ranges: typed key by key
// and ended with Return, a text the box reads is stored as typed, any other leaves the box at the
// value it had before ("1,5" is never 15), and the box shows what is stored. The boxes: the motion
// test's maximum frequency and acceleration time, the hot-parameter bar's X print origin.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"
#include "MainWnd_HotParamBar.h"
#include "MotorMove_Control.h"
#include "SMotorParam.h"
#include "StaticHelper_QT.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace NumberBoxTextsTest
{
struct SOutcome
{
    const char* typed;
    double stored;
    const char* shown;
};

void type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QString shown(QAbstractSpinBox* box)
{
    return box->text();
}

// Every text is typed after the box was set to 7 by typing, so a text it cannot read leaves 7.
void expectOutcomes(const char* name, QAbstractSpinBox* box, const std::function<double()>& stored, const std::vector<SOutcome>& outcomes)
{
    for (const SOutcome& outcome : outcomes)
    {
        SCOPED_TRACE(std::string(name) + ": \"" + outcome.typed + "\"");
        type(box, QStringLiteral("7"));
        ASSERT_EQ(stored(), 7.0);
        type(box, QString::fromUtf8(outcome.typed));
        EXPECT_EQ(shown(box), QString::fromUtf8(outcome.shown));
        EXPECT_EQ(stored(), outcome.stored);
    }
}

// The texts no box of these ranges reads, each leaving 7; then the one in range.
std::vector<SOutcome> rows(const char* seven, std::vector<SOutcome> readable)
{
    std::vector<SOutcome> all;
    for (const char* text : {"1e308", "-1e308", "inf", "nan", "abc", "1,5", "2147483648", "-2147483649"})
        all.push_back({text, 7.0, seven});
    all.insert(all.end(), readable.begin(), readable.end());
    return all;
}

double profile(bool frequency)
{
    UiTestKit::UiMachine::reloadSettings();
    SMotorParam record;
    EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(5), record));
    return frequency ? record.maxFreq : record.accTime_ms;
}
} // namespace NumberBoxTextsTest

using namespace NumberBoxTextsTest;

TEST(NumberBoxTexts, MotionTestFrequencyAndAccelerationTimeTakeATextAsTypedOrNotAtAll)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorMove_Control page;
    page.show();
    // A kind without a board register of its own: the page stores each change.
    page.ParamType()->setCurrentIndex(page.ParamType()->findData(5));
    ASSERT_EQ(page.ParamType()->currentData().toInt(), 5);
    // 0 to the largest int: 999999999 fits, 2^31 does not.
    expectOutcomes("maximum frequency", page.MaxFreq(), [] { return profile(true); },
                   rows("7", {{"999999999", 999999999, "999999999"}, {"1234", 1234, "1234"}}));
    // 1 to 99999 ms, no decimals.
    expectOutcomes("acceleration time", page.AccelerateTime(), [] { return profile(false); },
                   rows("7", {{"999999999", 7, "7"}, {"250", 250, "250"}}));
}

TEST(NumberBoxTexts, HotParamBarXOriginTakesATextAsTypedOrNotAtAll)
{
    const UiTestKit::UiMachine machine("usb3-default");
    MainWnd_HotParamBar bar;
    bar.resize(1400, 90);
    bar.show();
    ASSERT_NE(bar.Origin_X_Positive(), nullptr);
    const auto origin = [] {
        UiTestKit::UiMachine::reloadSettings();
        return double(GC_Helper::AxisParam().AxisCommon_x().Origin_mm);
    };
    // 0 to 999999 mm with two decimals.
    expectOutcomes("X origin", bar.Origin_X_Positive(), origin, rows("7.00", {{"999999999", 7, "7.00"}, {"12.5", 12.5, "12.50"}}));
}

// Without the box's rule Qt strips the group separator: the text keeps it and is no value.
TEST(NumberBoxTexts, APastedTextWithAGroupSeparatorIsNoValueAndTheBoxKeepsItsOwn)
{
    QWidget parent;
    QDoubleSpinBox* box = StaticHelper_QT::doubleSpinBox_create(&parent);
    box->setRange(0, 999999);
    box->setDecimals(2);
    box->setValue(3);
    parent.show();
    // What the box tells the page it now holds (Qt tells it again at Return).
    std::vector<double> told;
    QObject::connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), [&told](double v) { told.push_back(v); });
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("1,5"));
    EXPECT_EQ(box->value(), 3.0);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("3.00"));
    EXPECT_EQ(box->value(), 3.0);
    for (double value : told)
        EXPECT_EQ(value, 3.0);
}
