// What the main program's numeric edits store for texts at and beyond the edges of the stored types:
// a value the type holds as typed, a text that is no number as the page's rule for it, a number
// beyond the type nothing (logged, the edit shows the stored value again); and afterwards the edit
// shows what is stored, in its form. The fields: the hot-parameter bar's X origin, the X axis page's
// kit readers (a speed in pulses per second, the origin offset), the print-speed page, the
// mechanical head vertical page, the manual motor move page's acceleration and a Toshiba wave value.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AxisParam_x_Control.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_PrintSpeed.h"
#include "Cali_M_HeadVertical_Control.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "MainWnd_HotParamBar.h"
#include "DCC_Helper.h"
#include "HeadSetting_U_Toshiba_WaveControl.h"
#include "MotionPacketBoard.h"
#include "MotionTestSupport.h"
#include "MotorMove_Control.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace TypedNumbersTest
{
// The edit of one field on a page built in the host, and the field's stored value read back from its
// file.
struct SField
{
    const char* name;
    std::function<DuiLib::CEditUI*(UiTestKit::HostWindow&)> open;
    std::function<double()> stored;
};

// One typed text: the value stored afterwards (the value from before for a refused text) and the text
// the edit shows.
struct SOutcome
{
    const wchar_t* typed;
    double stored;
    const wchar_t* shown;
    bool refused;
};

std::string narrow(const wchar_t* text)
{
    return std::string(text, text + std::wcslen(text));
}

// Every text is typed after the field was set to 7 (in its unit), so a refused text leaves 7. With
// received, what the board holds of the field is the stored value after each text: a refused text
// sent nothing.
void expectOutcomes(const SField& field, const std::vector<SOutcome>& outcomes, const std::function<double()>& received = {})
{
    UiTestKit::HostWindow host(1920, 600);
    DuiLib::CEditUI* edit = field.open(host);
    ASSERT_NE(edit, nullptr) << field.name;
    for (const SOutcome& outcome : outcomes)
    {
        SCOPED_TRACE(testing::Message() << field.name << ": \"" << narrow(outcome.typed) << "\"");
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit, L"7"));
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit, outcome.typed));
        EXPECT_EQ(MotionTest::text(edit), outcome.shown);
        EXPECT_EQ(field.stored(), outcome.stored);
        EXPECT_EQ(mark.Has("failure: \"" + narrow(outcome.typed) + "\" is not stored"), outcome.refused) << mark.Text();
        if (received)
        {
            EXPECT_EQ(received(), outcome.stored);
        }
        // What it shows is its reference now: left with that text it stores nothing (a rounded text
        // typed anew would store its rounded value).
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit, outcome.shown));
        EXPECT_EQ(field.stored(), outcome.stored);
    }
}

double reread(const std::function<double()>& get)
{
    UiTestKit::UiMachine::reloadSettings();
    return get();
}

// The rows of a float field read whole, with the fallback 0 for no number, shown with 2 decimals; a
// page whose reader takes the number at the start reads "1,5" as 1.
std::vector<SOutcome> wholeFloatRows(const wchar_t* inRange, double inRangeStored, const wchar_t* inRangeShown,
                                     bool leadingNumber = false)
{
    return {
        {L"999999999", 1e9, L"1000000000.00", false},
        {L"1e308", 7, L"7.00", true},
        {L"-1e308", 7, L"7.00", true},
        {L"inf", 7, L"7.00", true},
        {L"nan", 0, L"0.00", false},
        {L"abc", 0, L"0.00", false},
        {L"1,5", leadingNumber ? 1.0 : 0.0, leadingNumber ? L"1.00" : L"0.00", false},
        {L"2147483648", 2147483648.0, L"2147483648.00", false},
        {L"-2147483649", -2147483648.0, L"-2147483648.00", false},
        {inRange, inRangeStored, inRangeShown, false},
    };
}

// The rows of a 32-bit integer field read whole, 0 for no number.
std::vector<SOutcome> wholeIntRows(const wchar_t* inRange, double inRangeStored)
{
    return {
        {L"999999999", 999999999, L"999999999", false},
        {L"1e308", 7, L"7", true},
        {L"-1e308", 7, L"7", true},
        {L"inf", 7, L"7", true},
        {L"nan", 0, L"0", false},
        {L"abc", 0, L"0", false},
        {L"1,5", 0, L"0", false},
        {L"2147483648", 7, L"7", true},
        {L"-2147483649", 7, L"7", true},
        {inRange, inRangeStored, inRange, false},
    };
}

class TypedNumbers : public ::testing::Test
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
};

// The rows of a float edit whose value a 32-bit field stores, truncated toward zero: a truncated
// value beyond the field is refused (a float holds no odd number near 2^31: "2147483647" is
// 2147483648 and refused). The edit shows the stored value with 2 decimals or as an integer.
std::vector<SOutcome> truncatedIntRows(bool decimals, const wchar_t* inRange, double inRangeStored, const wchar_t* inRangeShown)
{
    const wchar_t* const seven = decimals ? L"7.00" : L"7";
    const wchar_t* const zero = decimals ? L"0.00" : L"0";
    return {
        {L"3000000000", 7, seven, true},
        {L"-1e10", 7, seven, true},
        {L"2147483648", 7, seven, true},
        {L"2147483647", 7, seven, true},
        {L"1e308", 7, seven, true},
        {L"inf", 7, seven, true},
        {L"nan", 0, zero, false},
        {L"abc", 0, zero, false},
        {L"12.9", 12, decimals ? L"12.00" : L"12", false},
        {inRange, inRangeStored, inRangeShown, false},
    };
}

// The manual motor move page on the emulated packet board, whose registers show what it received.
class TypedNumbersBoard : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_board.up()); }
    UiTestKit::UiMachine m_machine{"packet-link"};
    MotionTest::PacketBoard m_board;
};

// The Toshiba waveform page on a USB3 machine with Toshiba head boards.
class TypedNumbersToshiba : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"usb3-default", UiTestKit::UiMachine::ETier::Settings,
                                   [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 209, .heads = 4}); }};
};

// The X axis page's own edits, in row order: acceleration, manual-move speed, print-return speed,
// origin offset; the embedded print-speed page's come after them.
EditUI_Custom* axisXEdit(UiTestKit::HostWindow& host, size_t index)
{
    auto* page = new AxisParam_x_Control(host.pmp());
    EXPECT_TRUE(page->Initialize());
    MotionTest::show(host, page);
    const std::vector<EditUI_Custom*> edits = UiTestKit::findAll<EditUI_Custom>(page);
    return index < edits.size() ? edits[index] : nullptr;
}
} // namespace TypedNumbersTest

using namespace TypedNumbersTest;

TEST_F(TypedNumbers, HotParamBarXOriginStoresAFloatAsTypedOrNothing)
{
    // No lowest origin in the way: every value a float holds may be an origin.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.originOnBar = true;
    x.xMinOriginPos_mm = -3e38f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    SAxisPrint_X print = GC_Helper::AxisPrint().AxisPrint_x();
    print.OriginOffset_mm = 0.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(print, true));
    const SField field{"X origin",
                       [](UiTestKit::HostWindow& host) -> DuiLib::CEditUI* {
                           auto* bar = new MainWnd_HotParamBar(host.pmp());
                           host.add(bar);
                           host.show();
                           return bar->m_origin_x_Control_Positive;
                       },
                       [] { return reread([] { return double(GC_Helper::AxisParam().AxisCommon_x().Origin_mm); }); }};
    expectOutcomes(field, wholeFloatRows(L"12.25", 12.25, L"12.25"));
}

TEST_F(TypedNumbers, XAxisPageKitReadersStoreASpeedAndAnOffsetAsTypedOrNothing)
{
    const SField speed{"manual-move speed", [](UiTestKit::HostWindow& host) { return axisXEdit(host, 1); },
                       [] { return double(MotionTest::storedProfile(EMotorParamType::X_Origin).maxFreq); }};
    expectOutcomes(speed, wholeIntRows(L"-1200", -1200));
    const SField offset{"origin offset", [](UiTestKit::HostWindow& host) { return axisXEdit(host, 3); },
                        [] { return reread([] { return double(GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm); }); }};
    expectOutcomes(offset, wholeFloatRows(L"-0.125", -0.125, L"-0.13"));
}

TEST_F(TypedNumbers, PrintSpeedStoresHertzThatFitA32BitInteger)
{
    const SField low{"low speed",
                     [](UiTestKit::HostWindow& host) -> DuiLib::CEditUI* {
                         auto* page = MotionTest::show(host, new MotorParam_X_PrintSpeed_Control(host.pmp()));
                         return UiTestKit::findAll<EditUI_Custom>(page).front();
                     },
                     [] { return reread([] { return double(GC_Helper::PrintSpeed().speed_value_get(1)); }); }};
    // kHz typed, Hz stored: 999999999 kHz and ±2^31 kHz lie beyond a 32-bit Hz count.
    expectOutcomes(low, {
                            {L"999999999", 7000, L"7.00", true},
                            {L"1e308", 7000, L"7.00", true},
                            {L"-1e308", 7000, L"7.00", true},
                            {L"inf", 7000, L"7.00", true},
                            {L"nan", 0, L"0.00", false},
                            {L"abc", 0, L"0.00", false},
                            {L"1,5", 0, L"0.00", false},
                            {L"2147483648", 7000, L"7.00", true},
                            {L"-2147483649", 7000, L"7.00", true},
                            {L"2147483", 2147483000, L"2147483.00", false},
                            {L"4.5678", 4568, L"4.57", false},
                        });
}

TEST_F(TypedNumbers, HeadVerticalLineWidthAndLoopCountReadTheLeadingNumberThatFits)
{
    const auto open = [](UiTestKit::HostWindow& host) {
        auto* page = new Cali_M_HeadVertical_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    };
    const auto image = [] {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
    };
    const SField width{"line width", [&](UiTestKit::HostWindow& host) { return open(host)->lineWidthEdit(); },
                       [&] { return double(image().lineWidth); }};
    // The number at the start counts ("1,5" is 1), as the layer's reader of the page takes it.
    expectOutcomes(width, wholeFloatRows(L"2.5", 2.5, L"2.50", true));
    const SField loops{"loop count", [&](UiTestKit::HostWindow& host) { return open(host)->loopCountEdit(); },
                       [&] { return double(image().loopCount); }};
    expectOutcomes(loops, {
                              {L"999999999", 999999999, L"999999999", false},
                              {L"1e308", 7, L"7", true},
                              {L"-1e308", 7, L"7", true},
                              {L"inf", 7, L"7", true},
                              {L"nan", 0, L"0", false},
                              {L"abc", 0, L"0", false},
                              {L"1,5", 1, L"1", false},
                              {L"2147483648", 7, L"7", true},
                              {L"-2147483649", 7, L"7", true},
                              {L"1.5", 1, L"1", false},
                          });
}

TEST_F(TypedNumbersBoard, MotorMoveAccelerationIsTheFloatTruncatedWhenItFitsA32BitField)
{
    const SField acceleration{"motor move acceleration",
                              [](UiTestKit::HostWindow& host) -> DuiLib::CEditUI* {
                                  auto* page = new MotorMove_Control(host.pmp());
                                  EXPECT_TRUE(page->Initialize());
                                  MotionTest::show(host, page);
                                  // The X print pass profile's acceleration is the board's live value.
                                  EXPECT_TRUE(UiTestKit::pickItem(UiTestKit::findAll<ComboUI_Custom>(page).front(), L"X_PrintPass"));
                                  const std::vector<EditUI_Custom*> edits = UiTestKit::findAll<EditUI_Custom>(page);
                                  // Motor, speed, lowest speed, distance, acceleration.
                                  return edits.size() > 4 ? edits[4] : nullptr;
                              },
                              [] { return double(MotionTest::storedProfile(EMotorParamType::X_PrintPass).accTime_ms); }};
    const auto received = [] {
        int value = -1;
        EXPECT_TRUE(DCC_Helper::AccTime_ms_X_Print_Get(value));
        return double(value);
    };
    // The largest time the board takes.
    expectOutcomes(acceleration, truncatedIntRows(true, L"21474.9", 21474, L"21474.00"), received);
}

TEST_F(TypedNumbersToshiba, WaveValueIsTheFloatTruncatedWhenItFitsA32BitField)
{
    const SField wave{"Toshiba wave value",
                      [](UiTestKit::HostWindow& host) -> DuiLib::CEditUI* {
                          auto* page = new HeadSetting_U_Toshiba_WaveControl(host.pmp(), 8);
                          host.add(page);
                          host.show();
                          return page->m_channelRows.front().wave.edit();
                      },
                      [] {
                          return reread([] { return double(GC_Helper::HeadSetting_Toshiba().WaveVolTemp_Single_value(0).WaveValue_Get()); });
                      }};
    // The largest float below 2^31; toward zero below zero too.
    std::vector<SOutcome> rows = truncatedIntRows(false, L"2147483520", 2147483520, L"2147483520");
    rows.push_back(SOutcome{L"-12.9", -12, L"-12", false});
    expectOutcomes(wave, rows);
}
