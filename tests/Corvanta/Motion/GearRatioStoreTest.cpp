// What the gear-ratio pages add to the stand-ins: the whole number read from a text in a base, the
// step-prepare ratio and the pulses per head nozzle, each stored as a motor's pulses per inch.
#include <gtest/gtest.h>

#include <boost/convert/parameters.hpp>
#include <cmath>
#include <limits>

#include "CConfigContentConvert.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "MotionTestSupport.h"
#include "UiMachine.h"

TEST(GearRatioStore, AWholeNumberIsReadInItsBaseAndAnythingElseIsZeroWithALogLine)
{
    UiTestKit::UiMachine machine("usb3-motion");
    using boost::cnv::base;
    // Worked values: 1A in hex is 16 + 10 = 26, 17 in octal is 8 + 7 = 15, 101 in binary is 4 + 1
    // = 5. White space is accepted before the number but not after it. The int limits themselves
    // are read, and one step beyond either limit gives 0, neither a wrapped nor a clamped value.
    const struct
    {
        const char* text;
        base in;
        int value;
        // A returned 0 does not say whether the text was refused, so the log line is the sign of a
        // refusal.
        bool logged;
    } cases[] = {
        {" 42", base::dec, 42, false},
        {"\t\n 42", base::dec, 42, false},
        {"-7", base::dec, -7, false},
        {"+7", base::dec, 7, false},
        {"1A", base::hex, 26, false},
        {"ff", base::hex, 255, false},
        {"17", base::oct, 15, false},
        {"101", base::bin, 5, false},
        {"2147483647", base::dec, 2147483647, false},
        {"-2147483648", base::dec, std::numeric_limits<int>::min(), false},
        {"G", base::hex, 0, true},
        {"18", base::oct, 0, true},
        {"", base::dec, 0, true},
        {"   ", base::dec, 0, true},
        {"-", base::dec, 0, true},
        {"12ab", base::dec, 0, true},
        {"42 ", base::dec, 0, true},
        {"2147483648", base::dec, 0, true},
        {"-2147483649", base::dec, 0, true},
        {"\xc3\xa9", base::dec, 0, true},
    };
    for (const auto& c : cases)
    {
        // A fresh mark for each case, so a line logged for an earlier text cannot satisfy or spoil
        // this one.
        MotionTest::ErrorMark mark;
        EXPECT_EQ(CConfigContentConvert::String_2_Int<int>(c.text, c.in), c.value) << '"' << c.text << '"';
        EXPECT_EQ(mark.Has("CConfigContentConvert::String_2_Int<int>"), c.logged) << '"' << c.text << '"';
    }
}

TEST(GearRatioStore, TheStepPrepareRatioIsStoredAsPulsesPerInch)
{
    UiTestKit::UiMachine machine("usb3-motion");
    // The stored value is pulses * 25.4 / mm: 1000 * 25.4 / 20 = 1270 and 12800 * 25.4 / 254 =
    // 1280. NaN is refused with the same reason as a distance of 0, so the check has to be one
    // that NaN fails as well.
    const struct
    {
        const char* name;
        EMotorId motor;
        int pulses;
        float mm;
        double stored; // 0: refused
        const wchar_t* reason;
    } cases[] = {
        {"1000 over 20 mm", EMotorId::Y, 1000, 20.0f, 1270.0, L""},
        {"Y2", EMotorId::Y2, 12800, 254.0f, 1280.0, L""},
        {"no pulses", EMotorId::Y, 0, 20.0f, 0.0, L"pulses not above 0"},
        {"negative pulses", EMotorId::Y, -5, 20.0f, 0.0, L"pulses not above 0"},
        {"no distance", EMotorId::Y, 1000, 0.0f, 0.0, L"distance not above 0"},
        {"negative distance", EMotorId::Y, 1000, -1.0f, 0.0, L"distance not above 0"},
        {"not a number", EMotorId::Y, 1000, std::nanf(""), 0.0, L"distance not above 0"},
        {"no motor", EMotorId::None, 1000, 20.0f, 0.0, L"no pulses per inch for motor 0"},
        {"beyond the table", static_cast<EMotorId>(7), 1000, 20.0f, 0.0, L"no pulses per inch for motor 7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts the whole record back to its defaults, so a ratio stored by the previous case
        // cannot pass for the result of this one.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().CaliInfo_Step_Set(SCaliInfo_Step{}, true));
        std::wstring error;
        EXPECT_EQ(GC_Helper::CaliConfig_StepPrepare(c.motor, CColorGroupInfo{}, c.pulses, c.mm, error), c.stored != 0.0);
        EXPECT_NE(error.find(c.reason), std::wstring::npos) << std::string(error.begin(), error.end());
        // The record is compared after a reload, so a value that was set in memory without being
        // stored fails.
        UiTestKit::UiMachine::reloadSettings();
        const SCaliInfo_Step stored = GC_Helper::CaliInfo_Step().CaliInfo_Step();
        // Starts from the defaults and changes at most one entry. The motor serves as an index
        // just for accepted rows; for motor 7 the expected record stays at its defaults and the
        // table is not indexed out of range.
        SCaliInfo_Step expected;
        if (c.stored != 0.0)
            expected.PulsePerInch[static_cast<size_t>(c.motor)] = c.stored;
        // Comparing all entries also catches a ratio written to the wrong motor. The tolerance
        // allows for the rounding of the division.
        for (size_t i = 0; i < expected.PulsePerInch.size(); ++i)
            EXPECT_NEAR(stored.PulsePerInch[i], expected.PulsePerInch[i], 1e-9) << i;
    }
    // A refused store is reported as such.
    wendlecot_test::RecordSet_Refuse("SCaliInfo_Step");
    // A new string, so the text checked at the end cannot be left over from the table above.
    std::wstring error;
    EXPECT_FALSE(GC_Helper::CaliConfig_StepPrepare(EMotorId::Y, CColorGroupInfo{}, 1000, 20.0f, error));
    // The refusal is set by a free function and is not tied to this test's objects, so it has to
    // be taken back here or later stores of this record would be refused too.
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(error, L"write config file failure.");
}

TEST(GearRatioStore, PulsesPerHeadNozzleAreStoredTimesTheHeadResolution)
{
    UiTestKit::UiMachine machine("usb3-motion");
    // Pulses per nozzle times nozzles per inch gives pulses per inch: 3.5 * 360 = 1260 and 2.0 *
    // 600 = 1200. Infinity needs a refusal of its own, since it would pass a plain test for above
    // 0.
    const struct
    {
        const char* name;
        EMotorId motor;
        int headResolution;
        double value;
        double stored; // 0: refused
    } cases[] = {
        {"360 dpi", EMotorId::Y, 360, 3.5, 1260.0},
        {"600 dpi", EMotorId::Y2, 600, 2.0, 1200.0},
        {"no value", EMotorId::Y, 360, 0.0, 0.0},
        {"negative", EMotorId::Y, 360, -1.0, 0.0},
        {"infinite", EMotorId::Y, 360, std::numeric_limits<double>::infinity(), 0.0},
        {"not a number", EMotorId::Y, 360, std::nan(""), 0.0},
        {"no head resolution", EMotorId::Y, 0, 3.5, 0.0},
        {"no motor", EMotorId::None, 360, 3.5, 0.0},
        {"beyond the table", static_cast<EMotorId>(9), 360, 3.5, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().CaliInfo_Step_Set(SCaliInfo_Step{}, true));
        // The resolution is not an argument of the call under test, so it has to be in the cart
        // settings beforehand. The current record is copied and one field changed, which leaves
        // the other cart values as they are.
        SCartCommon cart = GC_Helper::CartUnit().CartCommon();
        cart.HeadResolution_Y = c.headResolution;
        ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, false));
        MotionTest::ErrorMark mark;
        EXPECT_EQ(GC_Helper::CaliInfo_Step().PulsePerHeadNozzle(c.motor, c.value), c.stored != 0.0);
        // A refusal shows twice, as a false result and as a logged failure; an accepted value logs
        // none.
        EXPECT_EQ(mark.Has("failure"), c.stored == 0.0);
        UiTestKit::UiMachine::reloadSettings();
        SCaliInfo_Step expected;
        // The guard also keeps motor 9 from being used as an index.
        if (c.stored != 0.0)
            expected.PulsePerInch[static_cast<size_t>(c.motor)] = c.stored;
        // Exact comparison works here because both products, 1260 and 1200, are represented
        // exactly in a double. It covers the whole record, so a change to another field fails as
        // well.
        EXPECT_EQ(GC_Helper::CaliInfo_Step().CaliInfo_Step(), expected);
    }
}
