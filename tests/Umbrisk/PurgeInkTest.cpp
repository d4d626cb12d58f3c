// The purge step: the outputs of the named purge units go on by name and stay on; other outputs keep
// their state; names that do not convert end the step with nothing switched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPurgeInk.h"
#include "PS_Helper.h"
#include "UmbriskFixture.h"

namespace umbrisktest
{
namespace
{
using tarnoveltest::Log_After;
using tarnoveltest::Log_Mark;

CPWCParam_PurgeInk Purge_Of(std::vector<std::string> units)
{
    CPWCParam_PurgeInk purge;
    purge.m_purgeUnitNames = std::move(units);
    return purge;
}

class PurgeInkTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Outputs_Define({{"PumpA", 0x01}, {"PumpB", 0x02}, {"Suction", 0x80}});
        PurgeUnits_Define({{"UnitA", {"PumpA", "PumpB"}}, {"Broken", {"NoSuchOutput"}}});
    }
};

TEST_F(PurgeInkTest, NamedOutputsGoOnAndStayOnWhileOthersKeepTheirState)
{
    OutputWord_Set(0x80);
    CPurgeInk purge;
    ASSERT_TRUE(purge.Create(true, Purge_Of({"UnitA"})));
    ASSERT_TRUE(Ends(purge));
    EXPECT_EQ(OutputWord(), 0x83u);
    EXPECT_FALSE(purge.CustomSuccess_Get()); // the step never reports success of its own
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty()) << "the flag has no effect";
}

TEST_F(PurgeInkTest, EmptyListAndUnconvertibleNames)
{
    const struct
    {
        const char* name;
        std::vector<std::string> units;
        bool fails;
    } cases[] = {
        {"no units", {}, false},
        {"unknown unit", {"UnitA", "Nobody"}, true},
        {"unknown output", {"Broken"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputWord_Set(0x80);
        const std::string mark = Log_Mark();
        CPurgeInk purge;
        ASSERT_TRUE(purge.Create(false, Purge_Of(c.units)));
        ASSERT_TRUE(Ends(purge));
        EXPECT_EQ(OutputWord(), 0x80u);
        const std::string log = Log_After(mark);
        EXPECT_EQ(log.find("m_processState = 2") != std::string::npos, c.fails) << log;
    }
}

class PurgeInkUsbTest : public UmbriskUsbTest
{
};

TEST_F(PurgeInkUsbTest, NamedOutputsGoOnAndOthersKeepTheirState)
{
    // USB outputs 1 and 2 are bits 7 and 6 of the board's output byte; output 8 (bit 0) is already on.
    PurgeUnits_Define({{"UnitA", {"M1_K", "M1_C"}}});
    draviktest::Emu().Register_Set(0x401E, 0x01);
    CPurgeInk purge;
    ASSERT_TRUE(purge.Create(false, Purge_Of({"UnitA"})));
    ASSERT_TRUE(Ends(purge));
    EXPECT_EQ(draviktest::Emu().Register_Get(0x401E), 0xC1u);
}
} // namespace
} // namespace umbrisktest
