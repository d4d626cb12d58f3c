// The step calibration's store additions: the nozzle count a base step head is built with (the
// largest over the heads of colour 0, abandoned nozzles and the used-nozzle fraction not taken off),
// and the step a preparation sets up from it and the pulses per inch (whole pulses, halves away from
// zero), refused with its reason and the step kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CFraction.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

namespace
{
// The motor ids as the data-processing library numbers them (the store only indexes by them).
constexpr EMotorId CaliStepStoreTest_None = static_cast<EMotorId>(0);
constexpr EMotorId CaliStepStoreTest_Y = static_cast<EMotorId>(2);
constexpr EMotorId CaliStepStoreTest_Y2 = static_cast<EMotorId>(6);

// Runs the step helpers against a cart with a known nozzle count and compares both their outputs
// and what they leave in the store. A test builds a colour group by hand, puts the remaining
// inputs into the shared store objects, calls the helper and then checks the result, the message
// and, for a prepared step, memory and file separately. The store is shared between tests, so it
// is reloaded from a reset folder before each one.
class CaliStepStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Gives a unit 100 nozzles, so the expected counts below are simply 100 times the units of
        // the largest head.
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, 100}, false));
    }
    void TearDown() override
    {
        // Repeated here because a failing ASSERT leaves the test early, which would otherwise
        // carry a refusal over into the next test's writes.
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }
    static CColorGroupInfo Group(const std::vector<SColorGroupUnitInfo>& items)
    {
        CColorGroupInfo group;
        // Has to equal the key in the head overlap records stored below, or the group would not
        // find its abandoned nozzles.
        group.Key = L"G";
        group.Items = items;
        return group;
    }
    static SStepParam StoredStep(EMotorId motor)
    {
        // A new object knows only what Load brings in, so this shows the file's step and not the
        // shared object's.
        CSerialize_CaliInfo_Step fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.StepParam(motor);
    }
};
} // namespace

TEST_F(CaliStepStore, BaseStepHeadNozzleCountAsBuilt)
{
    const struct
    {
        const char* name;
        // The first two numbers of an item are colour and head. In the second case colour 0 has
        // heads of 1 and 3 units, giving 300; counting colour 1's head of 4 would give 400.
        std::vector<SColorGroupUnitInfo> items;
        bool abandonedAndHalved;
        std::optional<int> nozzles; // empty: refused
    } cases[] = {
        {"one head of one unit", {{0, 0, 0, 10, 1}, {1, 0, 0, 11, 1}}, false, 100},
        // Colour 1's head of four units does not count.
        {"heads of one and three units",
         {{0, 0, 0, 10, 1},
          {0, 1, 0, 11, 1},
          {0, 1, 1, 12, 1},
          {0, 1, 2, 13, 1},
          {1, 0, 0, 14, 1},
          {1, 0, 1, 15, 1},
          {1, 0, 2, 16, 1},
          {1, 0, 3, 17, 1}},
         false,
         300},
        {"abandoned nozzles and half of them used", {{0, 0, 0, 10, 1}, {0, 1, 0, 11, 1}, {0, 1, 1, 12, 1}}, true, 200},
        {"no head of colour 0", {{1, 0, 0, 10, 1}}, false, std::nullopt},
        {"no items", {}, false, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CColorGroupInfo group = Group(c.items);
        if (c.abandonedAndHalved)
        {
            ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(
                {{L"G", 0, 0, 0, 3, 9}, {L"G", 0, 1, 0, 7, 4}}, false));
            ASSERT_TRUE(group.usedNozzleCount_fraction_set(CFraction(1, 2)));
            int current = 0;
            std::wstring unused;
            ASSERT_TRUE(GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Current(group, current, unused));
            // Proves that the abandoned nozzles and the fraction are in force: the current count
            // must drop below 200, or the maximum staying at 200 would show nothing.
            ASSERT_LT(current, *c.nozzles);
        }
        int nozzles = -1;
        std::wstring message;
        EXPECT_EQ(GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Max(group, nozzles, message),
                  c.nozzles.has_value());
        // A refusal must leave the output at the -1 it came in with.
        EXPECT_EQ(nozzles, c.nozzles.value_or(-1));
        // The message is filled exactly when the count is refused.
        EXPECT_EQ(message.empty(), c.nozzles.has_value()) << std::string(message.begin(), message.end());
    }
}

TEST_F(CaliStepStore, PreparedStepFromThePulsesPerInch)
{
    const std::vector<SColorGroupUnitInfo> oneHead = {{0, 0, 0, 10, 1}, {0, 0, 1, 11, 1}};
    const struct
    {
        const char* name;
        EMotorId motor;
        double perInch;
        int headResolution;
        std::vector<SColorGroupUnitInfo> items;
        bool fileRefused;
        // The step is nozzles x pulses per inch / nozzles per inch. The half case gives 200 x 2533
        // / 400 = 1266.5, which must become 1267; truncation or rounding to even would give 1266.
        double pulses; // 0: refused
    } cases[] = {
        // 200 nozzles at 2540 pulses per inch and 360 nozzles per inch: 1411.1 pulses.
        {"whole pulses", CaliStepStoreTest_Y, 2540.0, 360, oneHead, false, 1411.0},
        {"a half away from zero", CaliStepStoreTest_Y2, 2533.0, 400, oneHead, false, 1267.0},
        {"no head of colour 0", CaliStepStoreTest_Y, 2540.0, 360, {{1, 0, 0, 10, 1}}, false, 0.0},
        {"no head resolution", CaliStepStoreTest_Y, 2540.0, 0, oneHead, false, 0.0},
        {"no pulses per inch", CaliStepStoreTest_Y, 0.0, 360, oneHead, false, 0.0},
        {"motor outside the table", CaliStepStoreTest_None, 0.0, 360, oneHead, false, 0.0},
        {"file refused", CaliStepStoreTest_Y, 2540.0, 360, oneHead, true, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Differs from a prepared step in all three fields, so a refusal that had changed just one
        // of them would show.
        const SStepParam earlier{77, 999.0, 4};
        // The motor outside the table has no step of its own to seed, so that case seeds Y
        // instead.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(
            c.motor == CaliStepStoreTest_None ? CaliStepStoreTest_Y : c.motor, earlier, true));
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(c.motor, c.perInch));
        SCartCommon cart = GC_Helper::CartUnit().CartCommon();
        cart.HeadResolution_Y = c.headResolution;
        ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, false));
        // Comes after the setup, because the earlier step must first be saved to the same file.
        wendlecot_test::Serialize_Refuse(c.fileRefused ? L"CaliInfo_Step.xml" : L"");
        std::wstring error;
        const bool set = GC_Helper::CaliConfig_StepPrepare_StepParam(c.motor, Group(c.items), error);
        // Lifted right after the call, so that the refusal covers the preparation alone.
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_EQ(set, c.pulses != 0.0);
        EXPECT_EQ(error.empty(), set) << std::string(error.begin(), error.end());
        // On success the third field goes to 0, replacing the earlier 4; on refusal the whole
        // earlier step stays.
        const SStepParam expected = set ? SStepParam{200, c.pulses, 0} : earlier;
        if (c.motor != CaliStepStoreTest_None)
        {
            EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(c.motor), expected);
            EXPECT_EQ(StoredStep(c.motor), expected);
        }
        // The pulses per inch are an input here, and the preparation must not alter them whether
        // it succeeds or not.
        EXPECT_EQ(GC_Helper::CaliInfo_Step().PulsePerInch(c.motor), c.perInch);
    }
}
