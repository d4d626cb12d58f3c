/*
 * Owns the job list and the print queue thread behind a process-wide pointer, and turns operator
 * actions into calls on the motion, cleaning and print layers. Creation registers the object
 * before initialising it; release withdraws it only after the queue thread has ended. Starting a
 * move follows one path: check the printer status, fetch the stored motor profile, then call the
 * motion layer, while the stops go straight to that layer. Jobs and patterns go to the queue
 * thread, pause and resume to Mirrowen, and cancel to either the cleaning run or the queue.
 */
#include "Osmiral_Global.h"

#include <atomic>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "EDirectionGeneral.h"
#include "EPrintElementStatus.h"
#include "EScanDirection_Y.h"
#include "EScanDirection_Z.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "TarnovelHelper.h"

namespace
{
// Atomic because instance() may be called from other threads while the pointer is set or cleared.
// It does not keep the object alive, so a caller must not hold the pointer beyond
// instance_release.
std::atomic<Osmiral_Global*> g_osmiralGlobal{nullptr};

// How long UnInitialize waits for the queue thread, and Initialize for its Prepare.
constexpr uint32_t OsmiralQueue_Exit_ms = 10000;
constexpr uint32_t OsmiralQueue_Prepare_ms = 10000;

// The profile of the toolbar's moves of one axis; false with "failure" when none is stored.
bool OsmiralProfile_Get(EMotorParamType type, SMotorParam& param)
{
    if (!GC_Helper::MotorParam().MotorParam_Get(type, param))
    {
        KLOG(Error) << "failure: no motor parameters of type " << static_cast<int32_t>(type);
        return false;
    }
    return true;
}

// Takes the status as a value, so the caller's single reading is compared with the whole list;
// reading it again for each comparison could mix two different states.
bool OsmiralStatus_Is(EFallowmere status, std::initializer_list<EFallowmere> allowed)
{
    for (EFallowmere one : allowed)
        if (status == one)
            return true;
    return false;
}
} // namespace

// Returns a reference to the stored function pointer, so assigning to the result of the call
// replaces the maker. A replacement has to be in place before Initialize_PrintQueueManager runs,
// which calls the maker once for the thread it creates.
Osmiral_Global::QueueThread_Create_t& Osmiral_Global::QueueThread_Create()
{
    static QueueThread_Create_t create = &Osmiral_Global::QueueThread_ByStyle;
    return create;
}

void Osmiral_Global::QueueThread_Create_Reset()
{
    QueueThread_Create() = &Osmiral_Global::QueueThread_ByStyle;
}

bool Osmiral_Global::instance_create()
{
    KLOG_SCOPE();
    if (g_osmiralGlobal.load() != nullptr)
        return true;
    auto* global = new Osmiral_Global();
    // Registered before Initialize, so code that runs during it, on the queue thread too, already
    // finds the object. Its two managers can still be null at that point.
    g_osmiralGlobal.store(global);
    if (!global->Initialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::instance_release()
{
    KLOG_SCOPE();
    Osmiral_Global* global = g_osmiralGlobal.load();
    if (global == nullptr)
        return true;
    // On failure the object must stay, since its queue thread may still be running. A later call
    // can wait for that thread again.
    if (!global->UnInitialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Cleared before the delete, so a new lookup gets null and not a pointer to a destroyed
    // object. The destructor's own UnInitialize then finds nothing left to end.
    g_osmiralGlobal.store(nullptr);
    delete global;
    return true;
}

Osmiral_Global* Osmiral_Global::instance()
{
    return g_osmiralGlobal.load();
}

Osmiral_Global::Osmiral_Global() = default;

Osmiral_Global::~Osmiral_Global()
{
    UnInitialize();
    // Does nothing after a successful UnInitialize, which has already set the pointer to null.
    delete m_printQueueManager;
    m_printQueueManager = nullptr;
}

bool Osmiral_Global::Initialize()
{
    KLOG_SCOPE();
    // A list that already exists is kept when Initialize runs again.
    if (m_printElementManager == nullptr)
        m_printElementManager = new PrintElementManager();
    if (!Initialize_PrintQueueManager())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::UnInitialize()
{
    KLOG_SCOPE();
    delete m_printElementManager;
    // Cleared so that a repeated call, after a timeout or from the destructor, does not delete the
    // list twice.
    m_printElementManager = nullptr;
    if (m_printQueueManager == nullptr)
        return true;
    // The request to finish has to precede the wait, which otherwise would be waiting for a thread
    // that nobody has told to end.
    m_printQueueManager->complete_flag_set();
    if (!m_printQueueManager->Wait_Exit(OsmiralQueue_Exit_ms))
    {
        KLOG(Error) << "failure: the print queue thread did not end";
        return false;
    }
    // Reached only once the thread has ended. After a timeout the pointer is kept, so that the
    // thread can still be waited for and deleted later.
    delete m_printQueueManager;
    m_printQueueManager = nullptr;
    return true;
}

bool Osmiral_Global::Initialize_PrintQueueManager()
{
    KLOG_SCOPE();
    // Refuses instead of replacing: overwriting the pointer would lose the only handle for ending
    // and deleting the existing thread.
    if (m_printQueueManager != nullptr)
    {
        KLOG(Error) << "failure: the print queue thread exists";
        return false;
    }
    const int32_t style = GC_Helper::DPConfig().CommonData().PrinterStyle;
    std::unique_ptr<PrintQueueManager_Base> queue = QueueThread_Create()(style);
    if (!queue)
    {
        KLOG(Error) << "failure: no print queue thread for the printer style " << style;
        return false;
    }
    // Ownership passes to the member before the start, so after a failed start UnInitialize or the
    // destructor still has the object to clean up.
    m_printQueueManager = queue.release();
    // A thread whose Prepare failed has ended already: the queue would take jobs that nothing prints.
    if (!m_printQueueManager->Start("PrintQueueManager") ||
        !m_printQueueManager->Wait_PrepareComplete(OsmiralQueue_Prepare_ms) || !m_printQueueManager->PrepareResult())
    {
        KLOG(Error) << "failure: the print queue thread did not start";
        return false;
    }
    return true;
}

// One missing or non-idle element refuses the whole list: with three elements of which the second
// is not idle, none is queued. An empty list passes if the status allows it, and print_job then
// returns true without queuing anything.
bool Osmiral_Global::Can_PrintCurrentJob(const std::vector<std::shared_ptr<PrintElement_Base>>& elements) const
{
    if (!OsmiralStatus_Is(PS_Helper::Fallowmere_Get(),
                          {EFallowmere::Ready, EFallowmere::Printing, EFallowmere::Printing_Pause}))
        return false;
    for (const auto& element : elements)
        if (!element || element->Status_Get() != EPrintElementStatus::Idle)
            return false;
    return true;
}

bool Osmiral_Global::print_job(std::vector<std::shared_ptr<PrintElement_Base>>& elements)
{
    KLOG_SCOPE();
    if (m_printQueueManager == nullptr)
    {
        KLOG(Error) << "failure: no print queue";
        return false;
    }
    if (!Can_PrintCurrentJob(elements))
        return false;
    for (const auto& element : elements)
    {
        if (!element)
            continue;
        // Those queued before a refusal stay queued: the thread prints them.
        if (!m_printQueueManager->PrintElement_Add(element))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

// The direction is the number of an EScanDirection_X value: the left-to-right jog passes 1, the
// right-to-left jog 2. X may be jogged in a pause as well as in Ready.
bool Osmiral_Global::Move_X_Start(int32_t direction)
{
    KLOG_SCOPE();
    if (!OsmiralStatus_Is(PS_Helper::Fallowmere_Get(), {EFallowmere::Ready, EFallowmere::Printing_Pause}))
        return false;
    SMotorParam param{};
    // The jogs share the X_Origin profile with homing and the move to the spit position, so
    // changing that profile affects all of them.
    if (!OsmiralProfile_Get(EMotorParamType::X_Origin, param))
        return false;
    // The motion layer takes a general direction, so the axis's own value is converted first.
    if (!TarnovelHelper::MotorMoveStart_X(true, param, CMotorParamHelper::Dir_2_General(EScanDirection_X(direction)),
                                          true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Move_X_Left2Right_Start()
{
    return Move_X_Start(1);
}

bool Osmiral_Global::Move_X_Right2Left_Start()
{
    return Move_X_Start(2);
}

// No status check here or in the Y and Z stops: a jog must remain stoppable even if the printer
// has since left the status that allowed its start.
bool Osmiral_Global::Move_X_Stop()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveStop_X())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Stricter than the X jog: Y starts only in Ready, and a paused print refuses it.
bool Osmiral_Global::Move_Y_Start(int32_t direction)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    SMotorParam param{};
    if (!OsmiralProfile_Get(EMotorParamType::Y_Move, param))
        return false;
    if (!TarnovelHelper::MotorMoveStart_Y(true, param, CMotorParamHelper::Dir_2_General(EScanDirection_Y(direction)),
                                          true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Move_Y_Up2Down_Start()
{
    return Move_Y_Start(static_cast<int32_t>(EScanDirection_Y::Up2Down));
}

bool Osmiral_Global::Move_Y_Down2Up_Start()
{
    return Move_Y_Start(static_cast<int32_t>(EScanDirection_Y::Down2Up));
}

bool Osmiral_Global::Move_Y_Stop()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveStop_Y())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Move_Z_Start(int32_t direction, bool flag)
{
    KLOG_SCOPE();
    // Ready goes straight on. Otherwise the status is read again: Printing gives false,
    // Printing_Pause gives false with zAutoHeight set and goes on with it clear.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        // In a pause Z moves only while the print does not keep it at its print height.
        if (PS_Helper::Fallowmere_Get() != EFallowmere::Printing_Pause || GC_Helper::AxisParam().AxisCommon_z().zAutoHeight)
            return false;
    }
    SMotorParam param{};
    if (!OsmiralProfile_Get(EMotorParamType::Z_Move, param))
        return false;
    // The caller's flag takes the place of the constant true that the X and Y jogs pass last.
    if (!TarnovelHelper::MotorMoveStart_Z(true, param, CMotorParamHelper::Dir_2_General(EScanDirection_Z(direction)),
                                          flag))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Move_Z_Up2Down_Start(bool flag)
{
    return Move_Z_Start(static_cast<int32_t>(EScanDirection_Z::Up2Down), flag);
}

bool Osmiral_Global::Move_Z_Down2Up_Start(bool flag)
{
    return Move_Z_Start(static_cast<int32_t>(EScanDirection_Z::Down2Up), flag);
}

bool Osmiral_Global::Move_Z_Stop()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveStop_Z())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::GotoOrigin_X()
{
    KLOG_SCOPE();
    // The same two statuses as for the X jogs, so the carriage can also be homed during a pause.
    if (!OsmiralStatus_Is(PS_Helper::Fallowmere_Get(), {EFallowmere::Ready, EFallowmere::Printing_Pause}))
        return false;
    SMotorParam param{};
    if (!OsmiralProfile_Get(EMotorParamType::X_Origin, param))
        return false;
    if (!TarnovelHelper::Motor2Origin_X(true, true, param, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::GotoSpitPosition_X()
{
    KLOG_SCOPE();
    if (!OsmiralStatus_Is(PS_Helper::Fallowmere_Get(), {EFallowmere::Ready, EFallowmere::Printing_Pause}))
        return false;
    SMotorParam param{};
    if (!OsmiralProfile_Get(EMotorParamType::X_Origin, param))
        return false;
    // This call takes the profile and its options in one record, not as separate arguments as the
    // homing call does.
    Motor2CertainPos_X::SInParam input;
    input.positionKind = 2; // End: the spit position
    input.motorParam = param;
    input.switchStatus = true;
    input.prepareMove = true;
    if (!TarnovelHelper::Motor2CertainPos_X(true, input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::SetAsOrigin_X(float& origin_mm)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    const float position_mm = AutoReportValue_Help::MotorPos_x_mm();
    // Kept unchanged beside the edited copy, so that a failed save can put the old values back.
    const SAxisCommon_X before = GC_Helper::AxisParam().AxisCommon_x();
    SAxisCommon_X x = before;
    // With the carriage at 350 mm and the base at 100 mm the origin becomes 250 mm. At 80 mm the
    // difference is -20, which is raised to 0, so a negative origin is never stored.
    float origin = position_mm - x.xBasePos_mm;
    if (origin < 0.0f)
        origin = 0.0f;
    x.Origin_mm = origin;
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(x, true))
    {
        // The prints go on with the origin the file holds.
        GC_Helper::AxisParam().AxisCommon_x_Set(before, false);
        KLOG(Error) << "failure: the X origin cannot be saved";
        return false;
    }
    // Handed back once saved and before homing. A false from the steps below therefore comes with
    // the new origin stored and origin_mm set, whereas a false from above leaves origin_mm as
    // passed.
    origin_mm = origin;
    SMotorParam param{};
    if (!OsmiralProfile_Get(EMotorParamType::X_Origin, param))
        return false;
    if (!TarnovelHelper::Motor2Origin_X(true, true, param, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Clean_Exec(EPwcCleanType type, int index)
{
    KLOG_SCOPE();
    // The cleaning run checks the printer status itself.
    if (!PWC_Helper::MultipleOperation(true, type, index, EFallowmere::Clean, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::pause_job()
{
    KLOG_SCOPE();
    // Nothing to pause counts as success, so pressing pause twice is no error. True therefore does
    // not prove that a print was paused.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Printing)
        return true;
    if (!Mirrowen::Print_Pause())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::resume_job()
{
    KLOG_SCOPE();
    // As with pause, any status but Printing_Pause gives true without a call to the print layer.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Printing_Pause)
        return true;
    if (!Mirrowen::Print_Resume())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::cancel()
{
    KLOG_SCOPE();
    // During a cleaning, cancel aborts only that cleaning and leaves the queue alone. In any other
    // status it cancels the queue's jobs, and only that path needs the queue thread.
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Clean)
    {
        if (!PWC_Helper::CleanProcessor_Abort())
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    if (m_printQueueManager == nullptr)
    {
        KLOG(Error) << "failure: no print queue";
        return false;
    }
    if (!m_printQueueManager->CancelAllJob())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Print_Pattern(int32_t type)
{
    KLOG_SCOPE();
    if (m_printQueueManager == nullptr)
    {
        KLOG(Error) << "failure: no print queue";
        return false;
    }
    // Ready alone is not enough: the pattern is also refused, without a log, when the queue
    // answers true to PrintElement_Exist(0). The null test above has to come first because this
    // line uses the queue.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready || m_printQueueManager->PrintElement_Exist(0))
        return false;
    if (!m_printQueueManager->PrintPattern(static_cast<EPrintType>(type)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Osmiral_Global::Print_Pattern_CheckNozzle()
{
    return Print_Pattern(static_cast<int32_t>(EPrintType::Pattern_CheckNozzle));
}

bool Osmiral_Global::Print_Pattern_UVLampPosition()
{
    return Print_Pattern(static_cast<int32_t>(EPrintType::Pattern_UVLampPosition));
}
