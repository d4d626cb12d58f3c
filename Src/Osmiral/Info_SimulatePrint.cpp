#include "Info_SimulatePrint.h"

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSimulatePrint.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

namespace
{
constexpr uint32_t SimulatePrint_StopWait_ms = 10000;
constexpr uint32_t SimulatePrint_ReleaseStep_ms = 100;

// The limit (mm) to the board, then into the X record, stored with save.
bool SimulatePrint_Limit_Store(float limit_mm)
{
    if (!DCC_Helper::LimitPos_X_mm_Set(limit_mm))
    {
        KLOG(Error) << "failure: X limit on the board";
        return false;
    }
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.xLimitPos_mm = limit_mm;
    if (!axes.AxisCommon_x_Set(x, true))
    {
        KLOG(Error) << "failure: X axis record";
        return false;
    }
    return true;
}
} // namespace

bool Info_SimulatePrint::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.limitPos_X = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm);
        data.step = GC_Helper::BasicConfig().SimulatePrint_Step_Get();
        return true;
    });
}

bool Info_SimulatePrint::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!SimulatePrint_Limit_Store(GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.limitPos_X)))
            return false;
        if (!GC_Helper::BasicConfig().SimulatePrint_Step_Set(data.step, true))
            return Failure("simulated-print step");
        return true;
    });
}

bool Info_SimulatePrint::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({texts.StringResource(402), texts.StringResource(339)});
        data.limitPos_X = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"X"), texts.StringResource(257), texts.StringResource(328)}));
        data.currentPos_2_MaxPos = texts.StringConnect({482, 88, 328});
        data.step = texts.StringResource(356) + L"(" + texts.StringResource(426) + L")";
        data.start = texts.StringResource(422);
        data.stop = texts.StringResource(2);
        return true;
    });
}

bool Info_SimulatePrint::CurrentPos_2_MaxPos()
{
    KLOG_SCOPE();
    return Guarded([&] {
        const unsigned pixels = AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr);
        return SimulatePrint_Limit_Store(GC_Helper::pixel_2_mm_X(static_cast<int>(pixels)));
    });
}

bool Info_SimulatePrint::SimulatePrint_Start(std::shared_ptr<CSimulatePrint>& thread)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!thread)
            thread = std::make_shared<CSimulatePrint>();
        if (!thread->Create(true))
            return Failure("the printer is not ready");
        if (!thread->Start("SimulatePrint"))
            return Failure("thread start");
        return true;
    });
}

bool Info_SimulatePrint::SimulatePrint_Stop(const std::shared_ptr<CSimulatePrint>& thread)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!thread)
            return Failure("no run");
        thread->Stop();
        if (!thread->Wait_Exit(SimulatePrint_StopWait_ms))
            return Failure("the run did not end in time");
        return true;
    });
}

bool Info_SimulatePrint::SimulatePrint_Release(std::shared_ptr<CSimulatePrint>& thread)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!thread)
            return true;
        thread->Stop();
        // The motion layer bounds the run's own waits: this ends once the run has homed X.
        while (!thread->Wait_Exit(SimulatePrint_ReleaseStep_ms))
        {
        }
        thread.reset();
        return true;
    });
}
