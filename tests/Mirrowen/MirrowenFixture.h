#pragma once
// Fresh settings and job parameters, the printer ready, bus messages recorded, quiet senders, on the
// sped-up clock; every test ends with no print held.
#include <gtest/gtest.h>

#include <vector>

#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CPattern_Processor_Base.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "MirrowenTestSupport.h"
#include "PS_Helper.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace mirrowentest
{
class MirrowenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(5);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Tessaline::Initialize());
        TestSender_Install();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        TestSender_Hold(false);
        EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
        EXPECT_TRUE(Mirrowen::Print_End());
        CPattern_Processor_Base::Records_Test_Set({});
        TestSender_Remove();
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1);
    }

    // Waits on the clock (at most 30 s) until the condition holds; false when it never did.
    template <class TCondition> static bool Until(TCondition condition)
    {
        const int64_t deadline = CTiberonClock::Now_ms() + 30000;
        while (!condition())
        {
            if (CTiberonClock::Now_ms() >= deadline)
                return false;
            CTiberonClock::Sleep_ms(2);
        }
        return true;
    }

    // Ids of the recorded bus messages among those asked for, in order.
    static std::vector<int> Messages(const std::vector<int>& ids)
    {
        std::vector<int> out;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            for (const int id : ids)
                if (int(message.id) == id)
                    out.push_back(id);
        return out;
    }
};
} // namespace mirrowentest
