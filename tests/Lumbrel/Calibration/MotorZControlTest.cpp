// The Z-axis resolution page: its rows, the refusals told to the operator (too short a measured
// position, no position from the board, a count that gives no resolution), the question answered No,
// and on the emulated printer (packet link and USB face) the refreshed position and the stored
// resolution.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_UnitConvert.h"
#include "Cali_Motor_Z_Control.h"
#include "DCC_Helper.h"
#include "DLL_Helper.h"
#include "EDirectionGeneral.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "SMotorParam.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// Clock time a wait for the board or the page's timer may take on a loaded machine; a met wait ends at
// once.
constexpr int64_t MotorZPage_Wait_ms = 600000;

class MotorZPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        CSerialize_LocalString::IdText_Set(true);
    }
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }
};

float MotorZPage_FreshFactor()
{
    CSerialize_UnitConvert fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.UnitFactor().PulsePerMm_Z;
}

// Clicks the calibration button, answers the question and then the box that follows (if any); the
// text of that box, empty when none came.
std::wstring MotorZPage_Calibrate(Cali_Motor_Z_Control& page, bool yes)
{
    const size_t before = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(yes ? L"&Yes" : L"&No"));
    if (yes)
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(page.Calibration_Button(), Qt::LeftButton);
    const auto& seen = UiTestKit::modalsSeen();
    EXPECT_EQ(seen.size(), before + (yes ? 2 : 1));
    EXPECT_EQ(seen.at(before).text, L"S12 S371(Z)?");
    return seen.size() > before + 1 ? seen.back().text : std::wstring();
}

// The board's Z counter at this count, as the page reads it (the packet link's report word).
bool MotorZPage_At(int32_t pulses)
{
    CEmuMotion::Instance().Position_Set(EEmuAxis::Z, pulses);
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_Z, static_cast<uint32_t>(pulses));
    return UiTestKit::waitUntil(
        [pulses] {
            int read = 0;
            return DLL_Helper::MotorPos_Get(EMotorId::Z, read) && read == pulses;
        },
        MotorZPage_Wait_ms);
}
} // namespace

TEST_F(MotorZPage, RefusedWithoutABoardOrAMeasuredLength)
{
    const UiTestKit::UiMachine machine("usb3-cali");
    const float before = MotorZPage_FreshFactor();
    Cali_Motor_Z_Control page;
    EXPECT_EQ(page.findChild<QLabel*>()->text(), QString("S88 S328(pulse)"));
    EXPECT_FALSE(page.Pulse_Box()->isEnabled());
    EXPECT_FALSE(page.Length_Box()->isEnabled());
    EXPECT_EQ(page.Pulse_Box()->value(), 0);
    EXPECT_EQ(page.Measured_Box()->value(), 0.0);
    EXPECT_EQ(page.Calibration_Button()->text(), QString("S51"));
    EXPECT_EQ(page.Timer()->interval(), 1000);
    EXPECT_TRUE(page.Timer()->isActive());
    // No board: a refresh leaves the displays.
    EXPECT_FALSE(page.Update_ZMotorPos_2_UI());
    EXPECT_EQ(page.Pulse_Box()->value(), 0);

    EXPECT_EQ(MotorZPage_Calibrate(page, false), L"");
    page.Measured_Box()->setValue(1.0);
    EXPECT_EQ(MotorZPage_Calibrate(page, true), L"S155 : (actualPos_mm <= 1.0F)actualPos_mm = 1");
    page.Measured_Box()->setValue(12.5);
    EXPECT_EQ(MotorZPage_Calibrate(page, true), L"S155 : motorId = Z");
    EXPECT_EQ(MotorZPage_FreshFactor(), before);
}

TEST_F(MotorZPage, MeasuredLengthInInches)
{
    const UiTestKit::UiMachine machine("usb3-cali");
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Cali_Motor_Z_Control page;
    page.Measured_Box()->setValue(0.03);
    std::wstring reason;
    EXPECT_FALSE(page.Update_Z_Resolution(reason));
    EXPECT_EQ(reason, L"(actualPos_mm <= 1.0F)actualPos_mm = 0.762");
    // 0.04 in is over 1 mm: the check passes and the board is asked.
    page.Measured_Box()->setValue(0.04);
    EXPECT_FALSE(page.Update_Z_Resolution(reason));
    EXPECT_EQ(reason, L"motorId = Z");
}

TEST_F(MotorZPage, StoresPulsesPerInchFromTheBoardsCount)
{
    const UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    Cali_Motor_Z_Control page;
    struct SCase
    {
        int32_t count;
        double measured_mm;
        float pulsePerMm; // 0: refused with the reason
        const wchar_t* reason;
    };
    const SCase cases[] = {
        {10000, 25.4, 10000.0f / 25.4f, L""},
        {1270, 50.8, 635.0f / 25.4f, L""},
        {0, 25.4, 0.0f, L"motorPos_pulse = 0, actualPos_inch = 1, pulsePerInch = 0"},
        {-500, 50.8, 0.0f, L"motorPos_pulse = -500, actualPos_inch = 2, pulsePerInch = -250"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(MotorZPage_At(c.count));
        // The refresh shows the count and its length.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return page.Pulse_Box()->value() == c.count; }, MotorZPage_Wait_ms));
        EXPECT_NEAR(page.Length_Box()->value(), std::max(0.0f, GC_Helper::pulse_2_mm_Z(c.count)), 0.01);
        const float before = MotorZPage_FreshFactor();
        page.Measured_Box()->setValue(c.measured_mm);
        const std::wstring shown = MotorZPage_Calibrate(page, true);
        if (c.pulsePerMm > 0.0f)
        {
            EXPECT_EQ(shown, L"S432");
            EXPECT_FLOAT_EQ(MotorZPage_FreshFactor(), c.pulsePerMm);
        }
        else
        {
            EXPECT_EQ(shown, std::wstring(L"S155 : ") + c.reason);
            EXPECT_EQ(MotorZPage_FreshFactor(), before);
        }
    }
    // A refused write is told as such.
    wendlecot_test::Serialize_Refuse(L"UnitConvert.xml");
    ASSERT_TRUE(MotorZPage_At(2540));
    page.Measured_Box()->setValue(25.4);
    std::wstring reason;
    EXPECT_FALSE(page.Update_Z_Resolution(reason));
    EXPECT_EQ(reason, L"write config file failure.");
}

// On the emulated printer's USB face (the link of the seeded machine): the count shown follows a Z move
// of the board, and a calibration with a measured length stores its pulses per unit.
TEST_F(MotorZPage, OnUsbTheCountFollowsAZMoveAndACalibrationStoresIt)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    // Room above for the move (the USB start clamps Z at its limit).
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zLimitPos_mm = 100000.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    Cali_Motor_Z_Control page;
    int before = 0;
    ASSERT_TRUE(DCC_Helper::MotorPos_Z_Get(before));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page.Pulse_Box()->value() == before; }, MotorZPage_Wait_ms));
    const SMotorParam profile{.motor = EMotorId::Z, .maxFreq = 2000, .minFreq = 200, .pulseCount = 10000, .accTime_ms = 10};
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(EMotorId::Z, EDirectionGeneral::Positive, profile, false));
    const int count = before + 10000;
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page.Pulse_Box()->value() == count; }, MotorZPage_Wait_ms));
    EXPECT_NEAR(page.Length_Box()->value(), GC_Helper::pulse_2_mm_Z(count), 0.01);
    page.Measured_Box()->setValue(25.4);
    EXPECT_EQ(MotorZPage_Calibrate(page, true), L"S432");
    EXPECT_FLOAT_EQ(MotorZPage_FreshFactor(), static_cast<float>(count) / 25.4f);
}

TEST_F(MotorZPage, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    const UiTestKit::UiMachine machine("usb3-cali");
    Cali_Motor_Z_Control page;
    page.resize(520, 160);
    EXPECT_FALSE(LumbrelTest::Shot(&page, "Cali_Motor_Z_Control").empty());
    std::unique_ptr<Cali_Motor_Z_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Motor_Z_Control", LumbrelTest::Maker(golden));
}
