// The step calibration pages: the step correction's worked numbers and its refusals, the basic and
// prepare pages' values through the store, and the current step motor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CaliPageTestSupport.h"
#include "ECaliHorizonSubType.h"
#include "Info_Cali_CheckNozzle_Print.h"
#include "Info_Cali_HeadOverlap.h"
#include "Info_Cali_HeadOverlap_Print.h"
#include "Info_Cali_HeadOverlap_Verify.h"
#include "Info_Cali_Horizon.h"
#include "Info_Cali_Horizon_Setting.h"
#include "Info_Cali_Horizon_Unidir.h"
#include "Info_Cali_Horizon_Unidir_Head.h"
#include "Info_Cali_Horizon_Verify.h"
#include "Info_Cali_Horizon_bidir.h"
#include "Info_Cali_LineLocation.h"
#include "Info_Cali_M_HeadAlignH.h"
#include "Info_Cali_M_HeadAlignV.h"
#include "Info_Cali_M_HeadVertical.h"
#include "Info_Cali_M_SurfaceParallel.h"
#include "Info_Cali_NozzleAbandon_Setting.h"
#include "Info_Cali_Setting_Normal.h"
#include "Info_Cali_NozzleAbandon.h"
#include "Info_Cali_NozzleAbandon_Print.h"
#include "Info_Cali_Setting_GroupSpace.h"
#include "Info_Cali_Setting_HeadSpace.h"
#include "Info_Cali_Step_Basic.h"
#include "Info_Cali_Step_Prepare.h"
#include "Info_Cali_Step_Verify.h"
#include "Kelmarsh.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace
{
// Fixture for the step pages. The tests reach one process-wide store through GC_Helper, so SetUp
// brings it to a known start and TearDown takes back what a test may have left behind. Step_Store
// and Step go through the same record of motor Y, which is the one that StepParam_update is asked
// to correct in the tests below.
class CaliStepPage : public ::testing::Test
{
protected:
    // GoogleTest skips the test body when an ASSERT fails here, so no test runs on a half-built
    // store. TearDown still runs in that case.
    void SetUp() override
    {
        // The folder is reset before the reload, so that the reload reads the reset folder and not
        // the files of the test before.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // The pattern colour group: one colour of one head with one unit (320 nozzles, fraction 1).
        CColorGroupInfo group;
        // The step correction looks up its colour group by the key held in the step configuration.
        // The group therefore takes that very key; under another key the correction would be
        // refused, as the "unknown" case below shows.
        group.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        SColorGroupUnitInfo unit;
        // This single unit is what makes n = 320 in the worked numbers. With n = 640 a correction
        // of 32 would turn 1000 into 952 instead of 909, so a change here means working out the
        // expected values again.
        unit.unitId = 1;
        ASSERT_TRUE(group.ItemInfo_list_Set({unit}));
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    }
    // Runs after a failed ASSERT as well, so a test may return early or end with a refusal or the
    // inch unit still in force.
    void TearDown() override
    {
        // The refusals are dealt with first, because the unit is stored just after and would
        // otherwise meet a refusal left by the test.
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        // Two tests end with inches selected, and lengths expected in millimetres would be wrong
        // in a test that followed. EXPECT is used instead of ASSERT so that the reload below still
        // runs when this fails.
        EXPECT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }
    // Stores the nozzle count a, the pulses b and the fine part f for motor Y, where f counts in
    // tenths of a nozzle: a = 10 with f = 5 stands for 10.5 nozzles. ASSERT needs a void function
    // and leaves only this helper, so after a failure the calling test is marked failed but goes
    // on.
    static void Step_Store(int32_t a, double b, int32_t f)
    {
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, SStepParam{a, b, f}, false));
    }
    // Asks the store again on each call, so a comparison sees what is held now and not what the
    // test last passed in.
    static SStepParam Step() { return GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y); }
};

// n = 320 nozzles of the base step: the new step, the fine part folded in and cleared.
TEST_F(CaliStepPage, StepCorrectionGivesTheWorkedNumbers)
{
    // The expected value is b * a / (a + f/10) * n / (n + correction), rounded to a whole number.
    // With n = 320, a correction of 32 gives 1000 * 320 / 352 = 909.09, so 909, and -32 gives 1000
    // * 320 / 288 = 1111.1, so 1111. A fine part of 5 gives 1000 * 10 / 10.5 = 952.4, so 952. The
    // last case fixes the rounding of halves: 2.5 becomes 3, where rounding to even would give 2.
    const struct
    {
        int32_t a;
        double b;
        int32_t f;
        float correction;
        // The pulses expected afterwards. The other two fields need no column, as the nozzle count
        // stays the same and the fine part ends at 0 in each case.
        double stored;
    } cases[] = {
        {10, 1000.0, 0, 0.0f, 1000.0}, {10, 1000.0, 0, 32.0f, 909.0}, {10, 1000.0, 0, -32.0f, 1111.0},
        {10, 1000.0, 5, 0.0f, 952.0},  {1, 2.5, 0, 0.0f, 3.0},
    };
    for (const auto& c : cases)
    {
        // The cases share the checks below, so the trace names the failing one by its pulses, fine
        // part and correction, for example "1000.000000 0 32.000000".
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.f) + " " + std::to_string(c.correction));
        // Each case writes the whole record first, so the result of the case before does not carry
        // over into its sum.
        Step_Store(c.a, c.b, c.f);
        // The text is set beforehand to show that a successful correction leaves the caller's
        // message alone. An empty start could not tell an untouched message from a cleared one.
        std::wstring message = L"as given";
        ASSERT_TRUE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, c.correction, message));
        // The fine part must be cleared together with the new pulses. They already contain it, so
        // a remaining 5 would be applied a second time by the next correction.
        EXPECT_EQ(Step(), (SStepParam{c.a, c.stored, 0}));
        EXPECT_EQ(message, L"as given");
    }
    // Stored at once: the file holds the last one.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    // The reload replaces what is in memory, so this value can only have come through the file. It
    // is the result of the last case, 2.5 rounded to 3, which means that adding a case at the end
    // of the table changes this line too.
    EXPECT_EQ(Step(), (SStepParam{1, 3.0, 0}));
}

// Covers the inputs for which no usable step exists. In each case the call returns false and the
// stored record stays exactly as it was, fine part included.
TEST_F(CaliStepPage, StepCorrectionRefusalsStoreNothing)
{
    // Has to be a named local: it lives to the end of the test, while an unnamed temporary would
    // be gone before the first message is made. With it in place the message can be compared by
    // text ids and does not depend on a language.
    const pagetest::IdTexts ids;
    // n + c not above 0: the operator's message, nothing stored.
    for (const float correction : {-320.0f, -400.0f})
    {
        // The fine part of 5 is there on purpose. A call that folded it in before checking the
        // correction would leave 952 and 0 behind, and the comparison below would show it.
        Step_Store(10, 1000.0, 5);
        std::wstring message;
        EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, correction, message));
        // This refusal is the one that speaks to the operator, since the correction is a value
        // typed on the page. The refusals in the table below leave the message as it was.
        EXPECT_EQ(message, L"S227 S485 : S426");
        EXPECT_EQ(Step(), (SStepParam{10, 1000.0, 5}));
    }
    // How each row fails: 0.4 pulses round to 0, which is no step. A nozzle count of 0 with no
    // fine part makes the divisor 0, and so does 1 + (-10)/10. In the last row n + correction is
    // about 0.001, so 1e308 is multiplied by roughly 320000 and leaves the range of a double.
    const struct
    {
        const char* name;
        // Serves both as the record stored before the call and as the one expected after it,
        // because a refusal must change nothing.
        SStepParam stored;
        float correction;
    } refused[] = {
        {"rounds to 0", {1, 0.4, 0}, 0.0f},
        {"divisor a + f/10 of 0", {0, 1000.0, 0}, 0.0f},
        {"divisor of 0 by the fine part", {1, 1000.0, -10}, 0.0f},
        {"not finite", {10, 1e308, 0}, -319.999f},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        // None of these records is turned away by the store itself; it is the correction that has
        // to detect them. Its checks therefore cannot lean on the store holding only usable steps.
        Step_Store(c.stored.nozzleCount, c.stored.pulses, c.stored.detail);
        std::wstring message = L"as given";
        EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, c.correction, message));
        EXPECT_EQ(Step(), c.stored);
        // The false return is the sole sign of failure for the caller here, as no text is supplied
        // for these cases.
        EXPECT_EQ(message, L"as given");
    }
    // A pattern colour group that the key does not find, and one without a head.
    Step_Store(10, 1000.0, 0);
    // From here on the step and the correction are good, so the colour group is the one reason
    // left for a refusal.
    std::wstring message;
    // A copy, so changing the key has no effect until CaliConfig_Set puts the record back. That is
    // why each new key is followed by its own set call.
    SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
    // The list still holds the group from SetUp, under its old key. The correction must not fall
    // back on that group when the key finds nothing.
    config.Pattern_ColorGroupKey = L"unknown";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, false));
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 0.0f, message));
    // The key is switched before the group of that name exists, which is fine because the
    // correction looks it up only when it is called, after both are stored.
    config.Pattern_ColorGroupKey = L"empty";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(config, false));
    // Only the key is filled in. Without an item there is no head to take a nozzle count from, so
    // n is not known although the lookup succeeds.
    CColorGroupInfo empty;
    empty.Key = L"empty";
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({empty}, false));
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 0.0f, message));
    // One check after both refusals is enough, because a step stored by either of them would show
    // here: it would have to be put back by hand to go unnoticed.
    EXPECT_EQ(Step(), (SStepParam{10, 1000.0, 0}));
    // These refusals give the operator no text, so the error log is where they leave a trace. The
    // search covers the whole log and is met by one matching entry.
    EXPECT_NE(settingstest::ErrorLog_Read().find("failure"), std::string::npos);
}

// Memory and file are separate steps of a correction, and a failed write has to reach the caller
// as false. Otherwise the page would report a step that is lost at the next reload.
TEST_F(CaliStepPage, StepCorrectionFailsWhenTheFileIsRefused)
{
    Step_Store(10, 1000.0, 0);
    // This refusal goes by file name, whereas RecordSet_Refuse in the tests below goes by the name
    // of a record type. The correction of 32 is the one that gives 909 in the worked numbers, so
    // the file is the only thing that can make the call fail.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Step.xml");
    std::wstring message;
    EXPECT_FALSE(Info_Cali_Step_Basic::StepParam_update(EMotorId::Y, 32.0f, message));
}

// Follows the page's values in both directions. One page record is spread over two stored records,
// the pattern image and the common data, while the pulses per inch belong to the motor and are
// only read.
TEST_F(CaliStepPage, BasicPageValues)
{
    // Set for Y2 although the current motor is Y, to show further down that CommonData_get uses
    // the motor it is given and not the current one.
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 720.0));
    // The last field, pulses per inch, is 0.0 and must be ignored by the set. The read below still
    // finds 720 for Y2.
    Info_Cali_Step_Basic::SCommonData data{7, 24, 3, 0.0};
    ASSERT_TRUE(Info_Cali_Step_Basic::CommonData_set(data));
    // A reference into the store, so the checks after the later set calls see the new state
    // without fetching it again.
    const CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
    // The page has a single image count, which goes into both fields of the stored image record.
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{7, 7}));
    // The common data is reached by position: 0 is the motor, 1 the step value and 3 the font
    // size. A change in that order breaks these checks and the search for Value0 in the motor
    // test.
    EXPECT_EQ(config.commonData()[3], 24);
    EXPECT_EQ(config.commonData()[1], 3);
    EXPECT_EQ(config.commonData()[0], 2); // the motor stays
    Info_Cali_Step_Basic::SCommonData read;
    // Gathers the page record from its sources again: the count from the image record, font size
    // and step value from the common data, and 720 from the record of the motor passed in.
    ASSERT_TRUE(Info_Cali_Step_Basic::CommonData_get(EMotorId::Y2, read));
    EXPECT_EQ(read.imageCount, 7);
    EXPECT_EQ(read.fontSize, 24);
    EXPECT_EQ(read.stepValue, 3);
    EXPECT_EQ(read.pulsePerInch, 720.0);
    // The image stored, the common data refused: the first stays stored.
    wendlecot_test::RecordSet_Refuse("SCaliConfig_Step");
    EXPECT_FALSE(Info_Cali_Step_Basic::CommonData_set({9, 30, 4, 0.0}));
    // The set is not all or nothing. The image is written first and is not taken back when the
    // second record fails, so after a false return the store can hold the new count of 9 next to
    // the old font size of 24.
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{9, 9}));
    EXPECT_EQ(config.commonData()[3], 24);
    wendlecot_test::RecordSet_Refuse("SPatternStepImage");
    EXPECT_FALSE(Info_Cali_Step_Basic::CommonData_set({11, 30, 4, 0.0}));
    // With the image record itself refused, the count of 11 gets nowhere and the 9 from the call
    // before remains.
    EXPECT_EQ(config.patternStepImage(), (SPatternStepImage{9, 9}));
}

// Covers the conversions of the prepare page: lengths are kept in millimetres but shown in the
// selected unit, and the step length is derived on each read and never stored.
TEST_F(CaliStepPage, PreparePageValues)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 720.0));
    // The values are chosen for easy conversion: 25.4 mm is one inch, and 12.9 shows what happens
    // to the fraction of a font size.
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set({7200, 2.54f, 25.4f, 12.9f}, false));
    Info_Cali_Step_Prepare::SCommonData data;
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_get(data, EMotorId::Y));
    EXPECT_EQ(data.stepPulse, 7200);
    // The page holds the font size as a whole number, so 12.9 is cut to 12 and not rounded to 13.
    EXPECT_EQ(data.fontSize, 12);
    EXPECT_FLOAT_EQ(data.lineWidth, 2.54f);
    // 7200 pulses at 720 pulses per inch are 10 inches, and 10 * 25.4 = 254 mm.
    EXPECT_FLOAT_EQ(data.stepLength, 254.0f);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    // The same record is read again and only the unit differs, so the stored values stay in
    // millimetres and the conversion belongs to the read: 254 mm become 10 inches and 25.4 mm
    // become 1.
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_get(data, EMotorId::Y));
    EXPECT_FLOAT_EQ(data.stepLength, 10.0f);
    EXPECT_FLOAT_EQ(data.secondLength, 1.0f);
    // Stored from the page values alone, lengths back in millimetres, the font size as a float.
    data.fontSize = 12;
    // A value that fits neither the pulses nor the motor. The set has to pass over it, because the
    // step length follows from the pulses; the stored pulses are still 7200 below.
    data.stepLength = 99.0f;
    ASSERT_TRUE(Info_Cali_Step_Prepare::CommonData_set(data));
    const SStepConfig_Prepare& stored = GC_Helper::CaliConfig_Step().StepConfig_Prepare();
    EXPECT_EQ(stored.fontSize, 12.0f);
    // The page handed over 1.0 while inches were selected, and 1.0 * 25.4 gives the stored value.
    // Storing the 1.0 unconverted would shrink the length at each save.
    EXPECT_FLOAT_EQ(stored.secondLength_mm, 25.4f);
    EXPECT_EQ(stored.stepPulse, 7200);
    // Motor None and a motor with 0 pulses per inch fail after the stored fields were filled.
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 0.0));
    // Neither motor offers a divisor for the step length: None has no record to ask, and Y2 has
    // just been given 0 pulses per inch.
    for (const EMotorId motor : {EMotorId::None, EMotorId::Y2})
    {
        // The -1 is no possible length, so finding it again proves that the step length was not
        // touched. The zeros in front show that the other fields were filled before the failure,
        // so a caller must go by the return value and not by the contents.
        Info_Cali_Step_Prepare::SCommonData failed{0, 0.0f, 0.0f, 0, -1.0f};
        EXPECT_FALSE(Info_Cali_Step_Prepare::CommonData_get(failed, motor));
        EXPECT_EQ(failed.stepPulse, 7200);
        EXPECT_EQ(failed.fontSize, 12);
        EXPECT_EQ(failed.stepLength, -1.0f);
    }
    wendlecot_test::RecordSet_Refuse("SStepConfig_Prepare");
    EXPECT_FALSE(Info_Cali_Step_Prepare::CommonData_set(data));
}

// The current motor is one setting shared by the pages: it is set through the prepare page and
// read back through the basic page.
TEST_F(CaliStepPage, CurrentStepMotorAndTheMotorLists)
{
    SStepMotorInfo y;
    SStepMotorInfo y2;
    // 6 is the id of Y2. The other entry keeps its default id, which is 2 for Y.
    y2.MotorId = 6;
    // Y2 is put in front of Y on purpose, so that a list sorted by id would differ from the
    // expected one.
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({y2, y}, false));
    ASSERT_TRUE(Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId::Y2));
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
    // The motor is the first value of the common data, hence Value0. Looking into the file shows
    // that the choice was written at once and would outlast a restart.
    EXPECT_NE(settingstest::File_Read(settingstest::SettingsFolder() / "CaliConfig_Step.xml").find("<Value0>6"),
              std::string::npos);
    Info_Cali_Step_Basic::SDisplayData basic;
    // A leftover entry from an earlier fill. The procedure must replace the list; if it appended,
    // the page would show motors twice after a refresh.
    basic.motorList = {{0, L"old"}};
    ASSERT_TRUE(Info_Cali_Step_Basic::DisplayData_get(basic));
    // The entries are pairs of motor id and text, in the order of the axis settings.
    EXPECT_EQ(basic.motorList, (Info_OptionList{{6, L"Y2"}, {2, L"Y"}}));
    // The current motor is also given as a list, with a single entry that has the same form as the
    // entries of the motor list.
    EXPECT_EQ(basic.currentMotor, (Info_OptionList{{6, L"Y2"}}));
    wendlecot_test::RecordSet_Refuse("SCaliConfig_Step");
    EXPECT_FALSE(Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId::Y));
    // A refused change leaves the earlier motor in force, so the pages and the store still agree
    // after the false return.
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
}
// The verify page: the counts stored as given, the step length from the current motor's step.
TEST_F(CaliStepPage, VerifyPageValues)
{
    // Here the length comes from the stored step of the current motor, which is still Y: 7200
    // pulses / 720 per inch = 10 inches = 254 mm.
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 720.0));
    Step_Store(100, 7200.0, 0);
    // The 99.0 in the middle is the step length. It is only shown on this page, so the set drops
    // it and keeps the two counts.
    ASSERT_TRUE(Info_Cali_Step_Verify::CommonData_set({3, 99.0f, 8}));
    EXPECT_EQ(GC_Helper::CaliConfig_Step().StepConfig_Verify(), (SStepConfig_Verify{3, 8}));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch)); // millimetres all the same
    Info_Cali_Step_Verify::SCommonData data;
    ASSERT_TRUE(Info_Cali_Step_Verify::CommonData_get(data));
    EXPECT_EQ(data.stepValue, 3);
    EXPECT_EQ(data.verifyCount, 8);
    // Still 254 with inches selected, unlike the prepare page, where the same distance is shown as
    // 10. The field's name carries the unit, and a conversion here would break it.
    EXPECT_FLOAT_EQ(data.step_mm, 254.0f);
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, 0.0));
    // As on the prepare page, the counts are filled before the step length fails, and the -1 shows
    // that the length was left alone.
    Info_Cali_Step_Verify::SCommonData failed{0, -1.0f, 0};
    EXPECT_FALSE(Info_Cali_Step_Verify::CommonData_get(failed));
    EXPECT_EQ(failed.stepValue, 3);
    EXPECT_EQ(failed.verifyCount, 8);
    EXPECT_EQ(failed.step_mm, -1.0f);
    wendlecot_test::RecordSet_Refuse("SStepConfig_Verify");
    EXPECT_FALSE(Info_Cali_Step_Verify::CommonData_set({4, 0.0f, 9}));
    // The refused counts 4 and 9 must not be held in memory either, so the first pair is expected
    // again.
    EXPECT_EQ(GC_Helper::CaliConfig_Step().StepConfig_Verify(), (SStepConfig_Verify{3, 8}));
}

// The calibration pages' texts in the id-text mode against their golden file (a line per field or list
// entry; a field the procedure leaves keeps its sentinel).
using CCaliGolden = pagetest::CTextGolden;

// Each page is filled into a record full of sentinels, and its fields are then written as named
// lines. The name in front of a line is typed by hand, so a renamed field or page has to be
// changed here and in the golden file together.
TEST_F(CaliStepPage, TextsMatchTheGoldenFile)
{
    // A text that no procedure is expected to give. It tells a field that was left alone from one
    // that was set to an empty text, which a default-made record could not do.
    const std::wstring unfilled = L"<unfilled>";
    // Must stay alive until the last page has been read. It puts the texts into id form, so the
    // golden file does not change with the wording or the language.
    const pagetest::IdTexts ids;
    CCaliGolden golden;

    // The values are assigned by position: a sentinel for each text and empty braces for each
    // list. A field added at the end of the record without its own value here would start out
    // empty, and the golden file could no longer show whether the procedure filled it.
    Info_Cali_Step_Basic::SDisplayData basic{unfilled, unfilled, {}, {}, unfilled, unfilled,
                                             unfilled, unfilled, unfilled, unfilled, unfilled};
    // ASSERT ends the whole test at the first page that fails, so none of the pages after it are
    // read and no comparison takes place.
    ASSERT_TRUE(Info_Cali_Step_Basic::DisplayData_get(basic));
    golden.Line("Info_Cali_Step_Basic.title", basic.title);
    golden.Line("Info_Cali_Step_Basic.motorLabel", basic.motorLabel);
    golden.Options("Info_Cali_Step_Basic.motorList", basic.motorList);
    golden.Options("Info_Cali_Step_Basic.currentMotor", basic.currentMotor);
    golden.Line("Info_Cali_Step_Basic.imageCount", basic.imageCount);
    golden.Line("Info_Cali_Step_Basic.fontSize", basic.fontSize);
    golden.Line("Info_Cali_Step_Basic.stepValue", basic.stepValue);
    golden.Line("Info_Cali_Step_Basic.pulsePerInch", basic.pulsePerInch);
    golden.Line("Info_Cali_Step_Basic.correctionLabel", basic.correctionLabel);
    golden.Line("Info_Cali_Step_Basic.printButtonText", basic.printButtonText);
    golden.Line("Info_Cali_Step_Basic.applyButtonText", basic.applyButtonText);

    // Read from the same store as the basic page, so both motor lists come from one set of axis
    // settings. The values behind these labels are checked in the tests above.
    Info_Cali_Step_Prepare::SDisplayData prepare{unfilled, unfilled, {}, {}, unfilled, unfilled,
                                                 unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Step_Prepare::DisplayData_get(prepare));
    golden.Line("Info_Cali_Step_Prepare.title", prepare.title);
    golden.Line("Info_Cali_Step_Prepare.motorLabel", prepare.motorLabel);
    golden.Options("Info_Cali_Step_Prepare.motorList", prepare.motorList);
    golden.Options("Info_Cali_Step_Prepare.currentMotor", prepare.currentMotor);
    golden.Line("Info_Cali_Step_Prepare.stepPulse", prepare.stepPulse);
    golden.Line("Info_Cali_Step_Prepare.lineWidth", prepare.lineWidth);
    golden.Line("Info_Cali_Step_Prepare.secondLength", prepare.secondLength);
    golden.Line("Info_Cali_Step_Prepare.fontSize", prepare.fontSize);
    golden.Line("Info_Cali_Step_Prepare.printButtonText", prepare.printButtonText);
    golden.Line("Info_Cali_Step_Prepare.stepLength", prepare.stepLength);
    golden.Line("Info_Cali_Step_Prepare.applyButtonText", prepare.applyButtonText);

    Info_Cali_Step_Verify::SDisplayData verify{unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Step_Verify::DisplayData_get(verify));
    golden.Line("Info_Cali_Step_Verify.title", verify.title);
    golden.Line("Info_Cali_Step_Verify.stepValue", verify.stepValue);
    golden.Line("Info_Cali_Step_Verify.step_mm", verify.step_mm);
    golden.Line("Info_Cali_Step_Verify.verifyCount", verify.verifyCount);

    // Two groups of two heads.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(
        {{0, 0, 0, 1, L""}, {0, 1, 0, 2, L""}, {1, 0, 0, 3, L""}, {1, 1, 0, 4, L""}}, false));
    // The head layout is set just before this because the group list here and the space lists of
    // the next two pages are read after it. With a single group there would be no neighbouring
    // group to tell apart.
    Info_Cali_LineLocation::SDisplayData line{unfilled, unfilled, {}, unfilled, unfilled, unfilled,
                                              unfilled, unfilled, unfilled, unfilled, unfilled, unfilled,
                                              unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_LineLocation::DisplayData_get(line));
    golden.Line("Info_Cali_LineLocation.title", line.title);
    golden.Line("Info_Cali_LineLocation.groupLabel", line.groupLabel);
    golden.Options("Info_Cali_LineLocation.groupList", line.groupList);
    golden.Line("Info_Cali_LineLocation.headLabel", line.headLabel);
    golden.Line("Info_Cali_LineLocation.unitLabel", line.unitLabel);
    golden.Line("Info_Cali_LineLocation.valueLabel", line.valueLabel);
    golden.Line("Info_Cali_LineLocation.secondCaption", line.secondCaption);
    golden.Line("Info_Cali_LineLocation.secondGroupLabel", line.secondGroupLabel);
    golden.Line("Info_Cali_LineLocation.secondHeadLabel", line.secondHeadLabel);
    golden.Line("Info_Cali_LineLocation.secondUnitLabel", line.secondUnitLabel);
    golden.Line("Info_Cali_LineLocation.secondValueLabel", line.secondValueLabel);
    golden.Line("Info_Cali_LineLocation.positionLabel", line.positionLabel);
    golden.Line("Info_Cali_LineLocation.stepLabel", line.stepLabel);
    golden.Line("Info_Cali_LineLocation.fontSizeLabel", line.fontSizeLabel);
    golden.Line("Info_Cali_LineLocation.noteText", line.noteText);
    golden.Line("Info_Cali_LineLocation.buttonText1", line.buttonText1);
    golden.Line("Info_Cali_LineLocation.buttonText2", line.buttonText2);
    // A sentinel is needed for the title only. The list starts empty, so the entries that appear
    // in the golden file all come from the procedure.
    Info_Cali_Setting_GroupSpace::SDisplayData groupSpace{unfilled, {}};
    ASSERT_TRUE(Info_Cali_Setting_GroupSpace::DisplayData_get(groupSpace));
    golden.Line("Info_Cali_Setting_GroupSpace.title", groupSpace.title);
    golden.Options("Info_Cali_Setting_GroupSpace.groupSpaceList", groupSpace.groupSpaceList);
    Info_Cali_Setting_HeadSpace::SDisplayData headSpace{unfilled, {}};
    ASSERT_TRUE(Info_Cali_Setting_HeadSpace::DisplayData_get(headSpace));
    golden.Line("Info_Cali_Setting_HeadSpace.title", headSpace.title);
    golden.Options("Info_Cali_Setting_HeadSpace.headSpaceList", headSpace.headSpaceList);
    Info_Cali_NozzleAbandon::SDisplayData abandon{unfilled};
    ASSERT_TRUE(Info_Cali_NozzleAbandon::DisplayData_get(abandon));
    golden.Line("Info_Cali_NozzleAbandon.title", abandon.title);
    Info_Cali_NozzleAbandon_Print::SDisplayData abandonPrint{unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_NozzleAbandon_Print::DisplayData_get(abandonPrint));
    golden.Line("Info_Cali_NozzleAbandon_Print.title", abandonPrint.title);
    golden.Line("Info_Cali_NozzleAbandon_Print.buttonText", abandonPrint.buttonText);

    // The other calibration pages over the calibration store.
    calitest::Store_Fixture();
    // Comes after the fixture has set up the store. The pages from here on are read over this
    // content and those above over the earlier one, so moving a page across this point can change
    // its lists.
    calitest::HeadUnits_Add();
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().ItemInfo_list_Set({{1, true, 0}}, false));
    Info_Cali_Horizon::SDisplayData horizon{unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Horizon::DisplayData_get(horizon));
    golden.Line("Info_Cali_Horizon.title", horizon.title);
    golden.Line("Info_Cali_Horizon.caption", horizon.caption);
    // Labels and lists alternate, so the sentinels and the empty braces must keep this exact order
    // to match the record.
    Info_Cali_Horizon_Setting::SDisplayData setting{unfilled, unfilled, {}, unfilled, {}, unfilled, {}};
    ASSERT_TRUE(Info_Cali_Horizon_Setting::DisplayData_get(setting));
    golden.Line("Info_Cali_Horizon_Setting.title", setting.title);
    golden.Line("Info_Cali_Horizon_Setting.printSpeedLabel", setting.printSpeedLabel);
    golden.Options("Info_Cali_Horizon_Setting.printSpeedList", setting.printSpeedList);
    golden.Line("Info_Cali_Horizon_Setting.xResolutionLabel", setting.xResolutionLabel);
    golden.Options("Info_Cali_Horizon_Setting.xResolutionList", setting.xResolutionList);
    golden.Line("Info_Cali_Horizon_Setting.waveformModeLabel", setting.waveformModeLabel);
    golden.Options("Info_Cali_Horizon_Setting.waveformModeList", setting.waveformModeList);
    Info_Cali_Horizon_bidir::SDisplayData bidir{unfilled, unfilled, {}, unfilled, unfilled,
                                                unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Horizon_bidir::DisplayData_get(bidir));
    golden.Line("Info_Cali_Horizon_bidir.title", bidir.title);
    golden.Line("Info_Cali_Horizon_bidir.dotSizeModeLabel", bidir.dotSizeModeLabel);
    golden.Options("Info_Cali_Horizon_bidir.dotSizeModeList", bidir.dotSizeModeList);
    golden.Line("Info_Cali_Horizon_bidir.patternRangeLabel", bidir.patternRangeLabel);
    golden.Line("Info_Cali_Horizon_bidir.bidirValueLabel", bidir.bidirValueLabel);
    golden.Line("Info_Cali_Horizon_bidir.correctionLabel", bidir.correctionLabel);
    golden.Line("Info_Cali_Horizon_bidir.applyUnidirText", bidir.applyUnidirText);
    golden.Line("Info_Cali_Horizon_bidir.applyButtonText", bidir.applyButtonText);
    golden.Line("Info_Cali_Horizon_bidir.printButtonText", bidir.printButtonText);
    Info_Cali_Horizon_Unidir::SDisplayData unidir{unfilled, unfilled, unfilled, unfilled,
                                                  unfilled, unfilled, unfilled, unfilled};
    // This page serves several sub types and is told which one to describe. The golden lines hold
    // for the left to right unit case, so another value here needs other lines in the file.
    ASSERT_TRUE(Info_Cali_Horizon_Unidir::DisplayData_get(ECaliHorizonSubType::Unidir_Unit_Left2Right, unidir));
    golden.Line("Info_Cali_Horizon_Unidir.title", unidir.title);
    golden.Line("Info_Cali_Horizon_Unidir.wholeHeadTip", unidir.wholeHeadTip);
    golden.Line("Info_Cali_Horizon_Unidir.selectAllText", unidir.selectAllText);
    golden.Line("Info_Cali_Horizon_Unidir.resetButtonText", unidir.resetButtonText);
    golden.Line("Info_Cali_Horizon_Unidir.copyQuestion", unidir.copyQuestion);
    golden.Line("Info_Cali_Horizon_Unidir.applyButtonText", unidir.applyButtonText);
    golden.Line("Info_Cali_Horizon_Unidir.printButtonText", unidir.printButtonText);
    golden.Line("Info_Cali_Horizon_Unidir.wholeHeadText", unidir.wholeHeadText);
    Info_Cali_Horizon_Unidir_Head::SDisplayData head{unfilled, {}, unfilled, unfilled, unfilled, unfilled, unfilled};
    // The head variant is read for the opposite direction, right to left, so the two calls differ
    // both in direction and in level.
    ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::DisplayData_get(ECaliHorizonSubType::Unidir_Head_Right2Left, head));
    golden.Line("Info_Cali_Horizon_Unidir_Head.title", head.title);
    // The items carry a head unit and not a plain id, so they cannot go through Options. Each
    // becomes one line of unit id, blank and name; an empty list writes no line at all, which the
    // comparison shows as missing lines.
    for (size_t i = 0; i < head.items.size(); ++i)
        golden.Line("Info_Cali_Horizon_Unidir_Head.items[" + std::to_string(i) + "]",
                    std::to_wstring(head.items[i].headUnit.unitId) + L" " + head.items[i].name);
    golden.Line("Info_Cali_Horizon_Unidir_Head.selectAllText", head.selectAllText);
    golden.Line("Info_Cali_Horizon_Unidir_Head.resetButtonText", head.resetButtonText);
    golden.Line("Info_Cali_Horizon_Unidir_Head.copyQuestion", head.copyQuestion);
    golden.Line("Info_Cali_Horizon_Unidir_Head.applyButtonText", head.applyButtonText);
    golden.Line("Info_Cali_Horizon_Unidir_Head.printButtonText", head.printButtonText);
    Info_Cali_Horizon_Verify::SDisplayData hverify{unfilled, unfilled, {}, unfilled, unfilled,
                                                   unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_Horizon_Verify::DisplayData_get(hverify));
    golden.Line("Info_Cali_Horizon_Verify.title", hverify.title);
    golden.Line("Info_Cali_Horizon_Verify.scanModeLabel", hverify.scanModeLabel);
    golden.Options("Info_Cali_Horizon_Verify.scanModeList", hverify.scanModeList);
    golden.Line("Info_Cali_Horizon_Verify.countALabel", hverify.countALabel);
    golden.Line("Info_Cali_Horizon_Verify.countBLabel", hverify.countBLabel);
    golden.Line("Info_Cali_Horizon_Verify.lengthALabel", hverify.lengthALabel);
    golden.Line("Info_Cali_Horizon_Verify.lengthBLabel", hverify.lengthBLabel);
    golden.Line("Info_Cali_Horizon_Verify.jobWidthLabel", hverify.jobWidthLabel);
    golden.Line("Info_Cali_Horizon_Verify.printButtonText", hverify.printButtonText);
    // The step label has a procedure of its own and is no field of the page record. It starts out
    // empty and not with the sentinel, so here an unfilled text would show up as an empty line.
    std::wstring stepLabel;
    ASSERT_TRUE(Info_Cali_Horizon_Verify::Step_Label_get(stepLabel));
    golden.Line("Info_Cali_Horizon_Verify.stepLabel", stepLabel);
    // One title followed by four pairs of label and list. The step motor list is read after the
    // fixture, so it need not match the motor lists of the step pages at the top.
    Info_Cali_Setting_Normal::SDisplayData normal{unfilled, unfilled, {}, unfilled, {}, unfilled, {}, unfilled, {}};
    ASSERT_TRUE(Info_Cali_Setting_Normal::DisplayData_get(normal));
    golden.Line("Info_Cali_Setting_Normal.title", normal.title);
    golden.Line("Info_Cali_Setting_Normal.stepMotorLabel", normal.stepMotorLabel);
    golden.Options("Info_Cali_Setting_Normal.stepMotorList", normal.stepMotorList);
    golden.Line("Info_Cali_Setting_Normal.dotSizeModeLabel", normal.dotSizeModeLabel);
    golden.Options("Info_Cali_Setting_Normal.dotSizeModeList", normal.dotSizeModeList);
    golden.Line("Info_Cali_Setting_Normal.stepColorLabel", normal.stepColorLabel);
    golden.Options("Info_Cali_Setting_Normal.stepColorList", normal.stepColorList);
    golden.Line("Info_Cali_Setting_Normal.horizonColorLabel", normal.horizonColorLabel);
    golden.Options("Info_Cali_Setting_Normal.horizonColorList", normal.horizonColorList);
    Info_Cali_HeadOverlap::SDisplayData overlap{unfilled, unfilled, {}, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_HeadOverlap::DisplayData_get(overlap));
    golden.Line("Info_Cali_HeadOverlap.title", overlap.title);
    golden.Line("Info_Cali_HeadOverlap.baseColorLabel", overlap.baseColorLabel);
    golden.Options("Info_Cali_HeadOverlap.baseColorList", overlap.baseColorList);
    golden.Line("Info_Cali_HeadOverlap.buttonText1", overlap.buttonText1);
    golden.Line("Info_Cali_HeadOverlap.buttonText2", overlap.buttonText2);
    Info_Cali_HeadOverlap_Print::SDisplayData overlapPrint{unfilled, unfilled, {}, unfilled, unfilled,
                                                           unfilled, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::DisplayData_get(overlapPrint));
    golden.Line("Info_Cali_HeadOverlap_Print.title", overlapPrint.title);
    golden.Line("Info_Cali_HeadOverlap_Print.baseColorLabel", overlapPrint.baseColorLabel);
    golden.Options("Info_Cali_HeadOverlap_Print.baseColorList", overlapPrint.baseColorList);
    golden.Line("Info_Cali_HeadOverlap_Print.overlapLabel", overlapPrint.overlapLabel);
    golden.Line("Info_Cali_HeadOverlap_Print.fontSizeLabel", overlapPrint.fontSizeLabel);
    golden.Line("Info_Cali_HeadOverlap_Print.lineWidthLabel", overlapPrint.lineWidthLabel);
    golden.Line("Info_Cali_HeadOverlap_Print.intersectionLabel", overlapPrint.intersectionLabel);
    golden.Line("Info_Cali_HeadOverlap_Print.thirdLengthLabel", overlapPrint.thirdLengthLabel);
    golden.Line("Info_Cali_HeadOverlap_Print.buttonText1", overlapPrint.buttonText1);
    golden.Line("Info_Cali_HeadOverlap_Print.buttonText2", overlapPrint.buttonText2);
    // Two lists among the texts: the scan modes come third and the feather modes fifth, and the
    // empty braces stand at those places.
    Info_Cali_HeadOverlap_Verify::SDisplayData overlapVerify{unfilled, unfilled, {}, unfilled, {}, unfilled,
                                                             unfilled, unfilled, unfilled, unfilled, unfilled,
                                                             unfilled};
    ASSERT_TRUE(Info_Cali_HeadOverlap_Verify::DisplayData_get(overlapVerify));
    golden.Line("Info_Cali_HeadOverlap_Verify.title", overlapVerify.title);
    golden.Line("Info_Cali_HeadOverlap_Verify.scanModeLabel", overlapVerify.scanModeLabel);
    golden.Options("Info_Cali_HeadOverlap_Verify.scanModeList", overlapVerify.scanModeList);
    golden.Line("Info_Cali_HeadOverlap_Verify.featherModeLabel", overlapVerify.featherModeLabel);
    golden.Options("Info_Cali_HeadOverlap_Verify.featherModeList", overlapVerify.featherModeList);
    golden.Line("Info_Cali_HeadOverlap_Verify.featherValueLabel", overlapVerify.featherValueLabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.countALabel", overlapVerify.countALabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.countBLabel", overlapVerify.countBLabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.fontSizeLabel", overlapVerify.fontSizeLabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.lineWidthLabel", overlapVerify.lineWidthLabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.secondLengthLabel", overlapVerify.secondLengthLabel);
    golden.Line("Info_Cali_HeadOverlap_Verify.buttonText", overlapVerify.buttonText);
    // Writes a list of print lines, each with a nested list of heads, for the two head alignment
    // pages. The collection is captured by reference, since lines added to a copy would never
    // reach the comparison at the end.
    const auto lines = [&golden](const std::string& name, const std::vector<SLineItem>& list) {
        for (size_t i = 0; i < list.size(); ++i)
        {
            // The index is part of the name, so each entry can be found in the golden file, as in
            // "Info_Cali_M_HeadAlignH.lineList[0].name".
            const std::string at = name + "[" + std::to_string(i) + "]";
            golden.Line(at + ".name", list[i].name);
            // Both indexes share one line: a line index of 1 with base head 0 reads "1 base 0". A
            // changed base head therefore shows beside the line it belongs to.
            golden.Line(at + ".line", std::to_wstring(list[i].lineIndex) + L" base " +
                                          std::to_wstring(list[i].baseHeadIndex));
            golden.Options(at + ".heads", list[i].heads);
        }
    };
    Info_Cali_M_HeadAlignH::SDisplayData alignH{unfilled, {}, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_M_HeadAlignH::DisplayData_get(alignH));
    golden.Line("Info_Cali_M_HeadAlignH.title", alignH.title);
    lines("Info_Cali_M_HeadAlignH.lineList", alignH.lineList);
    golden.Line("Info_Cali_M_HeadAlignH.loopCountLabel", alignH.loopCountLabel);
    golden.Line("Info_Cali_M_HeadAlignH.jobWidthLabel", alignH.jobWidthLabel);
    golden.Line("Info_Cali_M_HeadAlignH.buttonText", alignH.buttonText);
    Info_Cali_M_HeadAlignV::SDisplayData alignV{unfilled, {}, unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_M_HeadAlignV::DisplayData_get(alignV));
    golden.Line("Info_Cali_M_HeadAlignV.title", alignV.title);
    lines("Info_Cali_M_HeadAlignV.lineList", alignV.lineList);
    golden.Line("Info_Cali_M_HeadAlignV.overlapPercentLabel", alignV.overlapPercentLabel);
    golden.Line("Info_Cali_M_HeadAlignV.loopCountLabel", alignV.loopCountLabel);
    golden.Line("Info_Cali_M_HeadAlignV.jobWidthLabel", alignV.jobWidthLabel);
    golden.Line("Info_Cali_M_HeadAlignV.buttonText", alignV.buttonText);
    Info_Cali_M_HeadVertical::SDisplayData vertical{unfilled, unfilled, {}, unfilled, unfilled,
                                                    unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_M_HeadVertical::DisplayData_get(vertical));
    golden.Line("Info_Cali_M_HeadVertical.title", vertical.title);
    golden.Line("Info_Cali_M_HeadVertical.scanDirLabel", vertical.scanDirLabel);
    golden.Options("Info_Cali_M_HeadVertical.scanDirList", vertical.scanDirList);
    golden.Line("Info_Cali_M_HeadVertical.overlapPercentLabel", vertical.overlapPercentLabel);
    golden.Line("Info_Cali_M_HeadVertical.lineWidthLabel", vertical.lineWidthLabel);
    golden.Line("Info_Cali_M_HeadVertical.loopCountLabel", vertical.loopCountLabel);
    golden.Line("Info_Cali_M_HeadVertical.jobWidthLabel", vertical.jobWidthLabel);
    golden.Line("Info_Cali_M_HeadVertical.buttonText", vertical.buttonText);
    Info_Cali_M_SurfaceParallel::SDisplayData parallel{unfilled, unfilled, {}, unfilled, {},
                                                       unfilled, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_M_SurfaceParallel::DisplayData_get(parallel));
    golden.Line("Info_Cali_M_SurfaceParallel.title", parallel.title);
    golden.Line("Info_Cali_M_SurfaceParallel.speedModeLabel", parallel.speedModeLabel);
    golden.Options("Info_Cali_M_SurfaceParallel.speedModeList", parallel.speedModeList);
    golden.Line("Info_Cali_M_SurfaceParallel.xFireResolutionLabel", parallel.xFireResolutionLabel);
    golden.Options("Info_Cali_M_SurfaceParallel.xFireResolutionList", parallel.xFireResolutionList);
    golden.Line("Info_Cali_M_SurfaceParallel.loopCountLabel", parallel.loopCountLabel);
    golden.Line("Info_Cali_M_SurfaceParallel.jobWidthLabel", parallel.jobWidthLabel);
    golden.Line("Info_Cali_M_SurfaceParallel.extraText", parallel.extraText);
    golden.Line("Info_Cali_M_SurfaceParallel.buttonText", parallel.buttonText);
    // The mode list is the ninth field, after eight texts, which is why the empty braces stand in
    // the second row.
    Info_Cali_CheckNozzle_Print::SDisplayData check{unfilled, unfilled, unfilled, unfilled, unfilled, unfilled,
                                                    unfilled, unfilled, {}, unfilled, unfilled, unfilled};
    ASSERT_TRUE(Info_Cali_CheckNozzle_Print::DisplayData_get(check));
    golden.Line("Info_Cali_CheckNozzle_Print.title", check.title);
    golden.Line("Info_Cali_CheckNozzle_Print.lengthALabel", check.lengthALabel);
    golden.Line("Info_Cali_CheckNozzle_Print.countALabel", check.countALabel);
    golden.Line("Info_Cali_CheckNozzle_Print.lengthBLabel", check.lengthBLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.fontSizeLabel", check.fontSizeLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.lengthCLabel", check.lengthCLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.lengthDLabel", check.lengthDLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.modeLabel", check.modeLabel);
    golden.Options("Info_Cali_CheckNozzle_Print.modeList", check.modeList);
    golden.Line("Info_Cali_CheckNozzle_Print.optionLabel", check.optionLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.extraLabel", check.extraLabel);
    golden.Line("Info_Cali_CheckNozzle_Print.buttonText", check.buttonText);
    Info_Cali_NozzleAbandon_Setting::SDisplayData abandonSetting{unfilled, unfilled, {}, unfilled};
    ASSERT_TRUE(Info_Cali_NozzleAbandon_Setting::DisplayData_get(abandonSetting));
    golden.Line("Info_Cali_NozzleAbandon_Setting.title", abandonSetting.title);
    golden.Line("Info_Cali_NozzleAbandon_Setting.nozzleUnitLabel", abandonSetting.nozzleUnitLabel);
    golden.Options("Info_Cali_NozzleAbandon_Setting.nozzleUnitList", abandonSetting.nozzleUnitList);
    golden.Line("Info_Cali_NozzleAbandon_Setting.tailText", abandonSetting.tailText);

    // The one place where the collected lines are compared with the file. They were added in the
    // order of the calls above, so a new page or field needs its lines at the matching place in
    // the golden file.
    golden.Expect_File("PageProcedures_2.txt");
}
} // namespace
