/*
 * Forwards the front ends' static calls to the process-wide Osmiral_Global object and copes with
 * its absence. Initialize creates that object and then gives the print-data server a callback that
 * names the job file being printed; UnInitialize undoes the two in reverse order. The actions look
 * the object up anew on each call, so they follow its creation and release without any state of
 * their own. The two accessors return references and therefore fall back to static placeholders
 * instead of failing.
 */
#include "Osmiral.h"

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CTimeCounter.h"
#include "JobInformation.h"
#include "Osmiral_Global.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Inert.h"
#include "Ravenholt.h"

namespace
{
// The singleton, or null with "failure" logged in the caller's scope.
Osmiral_Global* OsmiralGlobal_Get()
{
    Osmiral_Global* global = Osmiral_Global::instance();
    if (global == nullptr)
        KLOG(Error) << "failure: the procedures are not initialised";
    return global;
}
} // namespace

bool Osmiral::Initialize()
{
    KLOG_SCOPE();
    if (!Osmiral_Global::instance_create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The print-data server streams a client's job only while the queue prints that job's file.
    Ravenholt::PrintingJobQuery_Set([](std::wstring& path) {
        // The shared pointer keeps the element alive until its path has been copied, even if the
        // queue lets it go meanwhile. Going through the accessor spares the callback a test for
        // the singleton.
        const std::shared_ptr<PrintElement_Base> element = Osmiral::PrintQueueManager_get().CurElement_Get();
        // The cast gives null both for an empty pointer and for an element that is not a job;
        // either way the answer is false and path stays as passed.
        const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
        if (job == nullptr || !job->JobInformation_Get())
            return false;
        path = job->JobInformation_Get()->JobFileFullPath();
        return true;
    });
    return true;
}

bool Osmiral::UnInitialize()
{
    KLOG_SCOPE();
    CBLogFuncStartEnd trace("Osmiral::UnInitialize");
    CTimeCounter timer("Osmiral::UnInitialize", "ms", 1000);
    // Withdrawn before the release, so that the server stops asking about a queue that is about to
    // go.
    Ravenholt::PrintingJobQuery_Set(nullptr);
    if (!Osmiral_Global::instance_release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

PrintQueueManager_Base& Osmiral::PrintQueueManager_get()
{
    // Constructed on the first call, even when the singleton exists, because the declaration comes
    // before the test.
    static PrintQueueManager_Inert placeholder;
    Osmiral_Global* global = Osmiral_Global::instance();
    // Both tests are needed: the singleton is registered before its queue thread has been made.
    if (global == nullptr || global->PrintQueueManager_get() == nullptr)
        return placeholder;
    return *global->PrintQueueManager_get();
}

PrintElementManager& Osmiral::PrintElementManager_get()
{
    static PrintElementManager placeholder(PrintElementManager::Inert);
    Osmiral_Global* global = Osmiral_Global::instance();
    // A release that fails leaves the singleton registered although its job list has already been
    // deleted, so the list pointer needs its own test.
    if (global == nullptr || global->PrintElementManager_get() == nullptr)
        return placeholder;
    return *global->PrintElementManager_get();
}

bool Osmiral::print_job(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (!element)
        return false;
    // The list form takes a non-const reference, so the single element needs a named vector.
    std::vector<std::shared_ptr<PrintElement_Base>> elements{element};
    return print_job(elements);
}

// Each action: the singleton's, or "failure" and false without it.
#define OSMIRAL_FORWARD(call)                                                                                         \
    KLOG_SCOPE();                                                                                                     \
    Osmiral_Global* global = OsmiralGlobal_Get();                                                                     \
    return global != nullptr && global->call

bool Osmiral::print_job(std::vector<std::shared_ptr<PrintElement_Base>>& elements)
{
    // The macro supplies the whole body including the return, so no statement placed after it
    // would run. Its scope opens before the lookup, which puts a "failure" from OsmiralGlobal_Get
    // under this action's name.
    OSMIRAL_FORWARD(print_job(elements));
}

bool Osmiral::Move_X_Left2Right_Start()
{
    OSMIRAL_FORWARD(Move_X_Left2Right_Start());
}

bool Osmiral::Move_X_Right2Left_Start()
{
    OSMIRAL_FORWARD(Move_X_Right2Left_Start());
}

bool Osmiral::Move_X_Stop()
{
    OSMIRAL_FORWARD(Move_X_Stop());
}

bool Osmiral::Move_Y_Up2Down_Start()
{
    OSMIRAL_FORWARD(Move_Y_Up2Down_Start());
}

bool Osmiral::Move_Y_Down2Up_Start()
{
    OSMIRAL_FORWARD(Move_Y_Down2Up_Start());
}

bool Osmiral::Move_Y_Stop()
{
    OSMIRAL_FORWARD(Move_Y_Stop());
}

bool Osmiral::Move_Z_Up2Down_Start(bool flag)
{
    OSMIRAL_FORWARD(Move_Z_Up2Down_Start(flag));
}

bool Osmiral::Move_Z_Down2Up_Start(bool flag)
{
    OSMIRAL_FORWARD(Move_Z_Down2Up_Start(flag));
}

bool Osmiral::Move_Z_Stop()
{
    OSMIRAL_FORWARD(Move_Z_Stop());
}

bool Osmiral::GotoOrigin_X()
{
    OSMIRAL_FORWARD(GotoOrigin_X());
}

bool Osmiral::GotoSpitPosition_X()
{
    OSMIRAL_FORWARD(GotoSpitPosition_X());
}

bool Osmiral::SetAsOrigin_X(float& origin_mm)
{
    // Without the singleton the call is never reached and origin_mm keeps the caller's value.
    OSMIRAL_FORWARD(SetAsOrigin_X(origin_mm));
}

bool Osmiral::Clean_Exec(EPwcCleanType type, int index)
{
    OSMIRAL_FORWARD(Clean_Exec(type, index));
}

bool Osmiral::pause_job()
{
    OSMIRAL_FORWARD(pause_job());
}

bool Osmiral::resume_job()
{
    OSMIRAL_FORWARD(resume_job());
}

bool Osmiral::cancel()
{
    OSMIRAL_FORWARD(cancel());
}

bool Osmiral::Print_Pattern_CheckNozzle()
{
    OSMIRAL_FORWARD(Print_Pattern_CheckNozzle());
}

bool Osmiral::Print_Pattern_UVLampPosition()
{
    OSMIRAL_FORWARD(Print_Pattern_UVLampPosition());
}

#undef OSMIRAL_FORWARD
