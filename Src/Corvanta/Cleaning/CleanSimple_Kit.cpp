/*
 * Carries out the storing and the verify moves that the simple cleaning pages have in common. On
 * the storing side KillFocus_Store decides whether a page's store callback runs, Speed_Store
 * changes a motor record in memory, and Files_Write takes the clean lists and motor records to
 * disk. On the moving side Verify_InCleanStatus brackets a body with the two status changes, and
 * Motion_Bounded runs one motion call on a worker while the caller waits. The lists and records
 * live behind GC_Helper; the file's own lasting state is the test observer and its mutex.
 */
#include "CleanSimple_Kit.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EditShownValue.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "CSerialize_PWCConfigTool.h"
#include "CTiberonClock.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PageWorkers.h"
#include "TarnovelHelper.h"
#include "UIControls.h"

namespace
{
// Shared by the waiting caller and the worker through a shared_ptr, because after a timeout the
// caller returns while the worker may still have to write its end here. The mutex guards ended and
// result.
struct SCleanSimple_MotionRun
{
    std::mutex mutex;
    std::condition_variable ended_cv;
    bool ended = false;
    bool result = false;
};
std::mutex g_cleanSimple_observerMutex;
CleanSimple_Kit::MotionObserver g_cleanSimple_observer;
} // namespace

void CleanSimple_Kit::MotionObserver_Test_Set(MotionObserver observer)
{
    const std::lock_guard<std::mutex> lock(g_cleanSimple_observerMutex);
    g_cleanSimple_observer = std::move(observer);
}

void CleanSimple_Kit::Motion_Observe(const std::string& what, int pulses, bool prepare)
{
    // The observer is copied under the lock and called outside it, so an observer that sets
    // another one does not block on the same mutex. What it throws passes on to the caller.
    MotionObserver observer;
    {
        const std::lock_guard<std::mutex> lock(g_cleanSimple_observerMutex);
        observer = g_cleanSimple_observer;
    }
    if (observer)
        observer(what, pulses, prepare);
}

EPwcCleanType CleanSimple_Kit::CleanType_Active()
{
    return GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2) > 0 ? EPwcCleanType::Operator_2 : EPwcCleanType::Operator_1;
}

// The caller does not own the pointers. The vector is empty when the type has no data or no step
// matches; with the lists (spit, wipe) and (spit), asking for spit gives two steps, the first
// list's one in front.
std::vector<PWCParam_Base*> CleanSimple_Kit::Steps_Active(EPwcOperationType type)
{
    std::vector<PWCParam_Base*> steps;
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(CleanType_Active());
    if (!data)
        return steps;
    for (int list = 0; list < data->CleanParam_Count(); ++list)
    {
        CPWCConfigCleanData_Sub* sub = data->CleanData_Sub_Get(list);
        // The test of sub stands in the loop condition, so a null list is skipped and the lists
        // after it are still searched.
        for (int i = 0; sub && i < sub->Step_Count(); ++i)
        {
            PWCParam_Base* step = sub->PWCParam_Get(i);
            if (step && step->type() == type)
                steps.push_back(step);
        }
    }
    return steps;
}

bool CleanSimple_Kit::Motion_Bounded(const std::string& what, EMotorId motor, int pulses, std::function<bool()> call)
{
    KLOG_SCOPE();
    // Announced before the worker exists: when the observer throws, no motion has started, and
    // inside Verify_InCleanStatus the exception ends as a false result.
    Motion_Observe(what, pulses, false);
    auto run = std::make_shared<SCleanSimple_MotionRun>();
    // The worker is the process's, so that a call still waiting at the program's end is joined
    // before the stack goes.
    const bool started = PageWorkers::Start("CleanSimple " + what, [run, call = std::move(call)] {
        bool result = false;
        try
        {
            result = call();
        }
        catch (...)
        {
            {
                // An exception must mark the end as well, or the caller would wait out the full
                // 60000 ms. The result stays false, so the caller reports a failure, and the
                // exception goes on to the worker's owner.
                const std::lock_guard<std::mutex> lock(run->mutex);
                run->ended = true;
            }
            run->ended_cv.notify_all();
            throw;
        }
        {
            // Both fields are set under one lock, so a waiter that sees ended also sees the
            // matching result.
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->ended = true;
            run->result = result;
        }
        run->ended_cv.notify_all();
    });
    if (!started)
    {
        KLOG(Error) << "failure: no worker for " << what;
        return false;
    }
    std::unique_lock<std::mutex> lock(run->mutex);
    // The wait tests the flag and not just the notification, so a call that ended before the wait
    // began is noticed too.
    if (!CTiberonClock::Wait_ms(run->ended_cv, lock, MotionBound_ms, [&] { return run->ended; }))
    {
        // Unlocked before the stop, so that a call returning because of it can record its end
        // without waiting for this thread. The worker is not waited for again and may still be
        // inside call when false is returned, so whatever call refers to must outlive this method.
        lock.unlock();
        if (!TarnovelHelper::Move_Stop(motor))
            KLOG(Error) << "failure: the axis was not stopped";
        KLOG(Error) << "failure: " << what << " did not end within " << MotionBound_ms << " ms";
        return false;
    }
    if (!run->result)
    {
        KLOG(Error) << "failure: " << what;
        return false;
    }
    return true;
}

bool CleanSimple_Kit::Verify_InCleanStatus(const std::string& what, const std::function<bool()>& body)
{
    KLOG_SCOPE();
    // The change of status is also the gate between verifies: a second one started during the
    // first finds Clean, not Ready, and is refused.
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Clean))
    {
        KLOG(Error) << "failure: " << what << " needs the printer ready";
        return false;
    }
    bool result = false;
    // Exceptions are held here so that the change back to Ready below is reached on every path; a
    // printer left in Clean would refuse the next verify.
    try
    {
        result = body();
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << what << ": " << exception.what();
    }
    catch (...)
    {
        KLOG(Error) << what << ": Abnormal exception.";
    }
    // A refused change back is logged but does not alter the result, which speaks for the body
    // alone.
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Clean, EFallowmere::Ready))
        KLOG(Error) << "failure: the status was not given back to Ready after " << what;
    if (!result)
        KLOG(Error) << "failure: " << what;
    return result;
}

bool CleanSimple_Kit::KillFocus_Store(DuiLib::CControlUI* sender, const std::vector<EditShownValue*>& edits, const std::function<bool()>& store,
                                      const std::string& what)
{
    KLOG_SCOPE();
    // The first entry whose edit is the sender decides, and store() runs at most once however many
    // edits are listed. Entries must not be null.
    for (const EditShownValue* value : edits)
    {
        if (sender != value->edit())
            continue;
        // Left as shown: the stored value stands.
        if (!value->changed())
            return true;
        if (!store())
        {
            KLOG(Error) << "failure: " << what << " were not stored";
            return false;
        }
        return true;
    }
    return true;
}

bool CleanSimple_Kit::Files_Write()
{
    KLOG_SCOPE();
    if (!GC_Helper::PWCConfigTool().Serialize())
    {
        KLOG(Error) << "failure: the clean-list file was not written";
        return false;
    }
    // A failure from here on leaves the new clean-list file in place.
    if (!GC_Helper::MotorParam().Serialize())
    {
        KLOG(Error) << "failure: the motor file was not written";
        return false;
    }
    return true;
}

bool CleanSimple_Kit::Speed_Store(EMotorParamType type, EditShownValue& speed)
{
    KLOG_SCOPE();
    SMotorParam record;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, record))
    {
        KLOG(Error) << "failure: no motor record " << static_cast<int>(type);
        return false;
    }
    // A speed beyond a 32-bit integer is refused, the edit shows the stored one again.
    const std::optional<int32_t> typed = speed.int32_read(0);
    if (!typed)
        return false;
    // A typed -5 is stored and shown as 0; 1200 stays 1200.
    const int32_t value = std::max(*typed, 0);
    speed.show_int32(value);
    record.maxFreq = value;
    // This changes the record in memory; it takes Files_Write to bring it to the motor file.
    if (!GC_Helper::MotorParam().MotorParam_Set(type, record, false))
    {
        KLOG(Error) << "failure: motor record " << static_cast<int>(type) << " was not stored";
        return false;
    }
    return true;
}

DuiLib::CLabelUI* CleanSimple_Kit::Label_Make(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    if (label)
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

// The grid must already hold its cells, because both sizes are measured from its content.
void CleanSimple_Kit::Group_Fill(GroupBoxUI_Custom* group, GridLayoutUI* grid)
{
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    group->Add(grid);
    DUI_Helper::adjust_fixed_size(group, grid->PreferredContainerSize());
}
