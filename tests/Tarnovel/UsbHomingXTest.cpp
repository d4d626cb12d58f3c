// Homing of X on a USB3 link: a profile the board layer refuses before anything is sent ends the run at
// once, a start refused otherwise is tried again a bounded number of times, a start that is taken homes.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "CMotor2Origin_X.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UmbriskParam.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "TarnovelUsbFixture.h"

namespace usbhomingxtest
{
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

// The first register of the X start's one batch: a fault on it refuses the whole start, nothing applied.
constexpr uint16_t XStartBatch_FirstRegister = 0x4AE0;
// Register transfers the USB3 layer tries for one batch before the start is refused.
constexpr uint32_t TransfersPerRefusedStart = 3;
// A run that does not end by itself is stopped after this much clock time.
constexpr uint32_t HomingEnd_ms = 10000;

// Clock times of the printer-status messages, taken on the thread that posts them (the procedure's own,
// as it enters and leaves Moving_X).
class StatusTimes
{
public:
    StatusTimes() { CM_Helper::Callback_Add(this, &StatusTimes::OnMessage); }
    ~StatusTimes() { CM_Helper::Callback_Remove(this, &StatusTimes::OnMessage); }
    StatusTimes(const StatusTimes&) = delete;
    StatusTimes& operator=(const StatusTimes&) = delete;

    std::vector<int64_t> Get() const
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_times;
    }

private:
    static bool OnMessage(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        auto* self = static_cast<StatusTimes*>(context);
        if (id == EBrannochId::Fallowmere_Changed)
        {
            std::lock_guard<std::mutex> hold(self->m_mutex);
            self->m_times.push_back(CTiberonClock::Now_ms());
        }
        return true;
    }

    mutable std::mutex m_mutex;
    std::vector<int64_t> m_times;
};

class UsbHomingXTest : public tarnovelusbtest::TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        tarnovelusbtest::TarnovelUsbTest::SetUp();
        // Real time: the bound on a refused run is a clock time, judged on the procedure's own thread.
        CTiberonClock::SpeedFactor_Set(1.0);
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 0.0f;
        x.gearRatio = 1.0;
        x.xLimitPos_mm = 1000.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    static void X_At(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, count);
        draviktest::HeadPosition_Set(static_cast<uint32_t>(count));
    }
};

TEST_F(UsbHomingXTest, ARefusedProfileEndsAtOnceOtherRefusalsAreTriedABoundedNumberOfTimes)
{
    constexpr uint32_t Forever = SEmuRegisterFault::Forever;
    struct Case
    {
        const char* name;
        int speed;
        uint32_t refusedTransfers;  // of the X start's batch; 0 none
        bool homes;
        int starts;  // homing commands the run gives
    };
    const int repeats = CMotor2Origin_X::HomingStartRepeat_Max;
    const Case cases[] = {
        {"seeded speed", 6000, 0, true, 1},
        {"speed 0", 0, 0, false, 1},
        {"negative speed", -6000, 0, false, 1},
        {"refused twice, then taken", 6000, 2 * TransfersPerRefusedStart, true, 3},
        {"refused for good", 6000, Forever, false, 1 + repeats},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        X_At(1000); // 100 mm from the origin
        Emu().RegisterFaults_Clear();
        if (c.refusedTransfers != 0)
            Emu().RegisterFault_Inject({XStartBatch_FirstRegister, true, c.refusedTransfers});
        PS_Helper::Transitions_Clear();
        const int threadsBefore = CustomThreadBase::RunningCount();
        const std::string mark = Log_Mark();
        const uint32_t startsBefore = Emu().Motor_StartCount(EEmuMotor::X);
        StatusTimes times;
        {
            CMotor2Origin_X homing;
            ASSERT_TRUE(homing.Create(true, SMotorParam{EMotorId::X, c.speed, 200, 0, 25}, false));
            ASSERT_TRUE(Ends(homing, HomingEnd_ms));
            EXPECT_EQ(homing.CustomSuccess_Get(), c.homes);
        }
        Emu().RegisterFaults_Clear();
        const std::string log = Log_After(mark);
        EXPECT_EQ(Count_Of(log, ",Cmd_Motor2Origin,"), c.homes ? c.starts - 1 : c.starts) << log;
        EXPECT_EQ(Emu().Motor_StartCount(EEmuMotor::X) - startsBefore, c.homes ? 1u : 0u);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), c.homes ? 0 : 1000);
        if (c.homes)
        {
            EXPECT_EQ(log.find("m_processState = "), std::string::npos) << log;
        }
        else
        {
            // The run's own failure line and its end, each once.
            EXPECT_EQ(Count_Of(log, ",Prepare_Param,"), 1) << log;
            EXPECT_EQ(Count_Of(log, "m_processState = 7"), 1) << log;
        }
        if (c.speed <= 0)
        {
            const std::string refusal = "failure: motor speed " + std::to_string(c.speed) + " must be positive";
            EXPECT_EQ(Count_Of(log, refusal), 1) << log;
            const std::vector<int64_t> posted = times.Get();
            ASSERT_EQ(posted.size(), 2u) << "into Moving_X and back";
            EXPECT_LT(posted.back() - posted.front(), 1000) << "clock ms the printer was held at Moving_X";
        }
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<std::pair<EFallowmere, EFallowmere>>{{EFallowmere::Ready, EFallowmere::Moving_X},
                                                                    {EFallowmere::Moving_X, EFallowmere::Ready}}));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
    }
}
} // namespace usbhomingxtest
