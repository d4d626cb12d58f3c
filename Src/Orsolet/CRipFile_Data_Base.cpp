/*
 * Runs a print job's data thread: a numbered state machine that gathers the records of one colour
 * group after another and hands them on through a single output pool. State 4 either starts a
 * colour-group thread, whose records states 6 to 14 move across, or replays the print-data cache
 * in states 15 to 17. Around these records the thread adds the job-space move in front and the end
 * move and last Y move behind. Create must succeed before the thread exists, because it loads the
 * job header and makes the pool that the states use. The colour-group pointer is shared with
 * callers of Stop and is guarded by a mutex, while record pointers belong to this thread between
 * taking them from one pool and pushing them to another.
 */
#include "CRipFile_Data_Base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "BandInfo_Base.h"
#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CBandInfoQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMaskData_Base.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "EAxisPosition.h"
#include "GC_Helper.h"
#include "IRipFile_Data_ColorGroup.h"
#include "JobInformation.h"
#include "RipFile_Data_ColorGroup_Ve08.h"
#include "RipFile_Data_ColorGroup_Ve1.h"
#include "RipFile_Data_ColorGroup_Ve2.h"
#include "RipFile_Data_ColorGroup_Ve6.h"
#include "RipFile_Data_ColorGroup_Ve7.h"
#include "RipFile_Data_ColorGroup_Ve80.h"
#include "RipFile_Data_ColorGroup_Ve81.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
// The mutex is made on first use, so it exists even when another file's static initialisation sets
// a factory. Setter and reader both go through it.
std::mutex& RipFileData_FactoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

CRipFile_Data_Base::ColorGroup_Factory& RipFileData_Factory()
{
    // Empty until ColorGroup_Factory_Set stores something, and an empty factory selects the
    // built-in switch over the printer styles.
    static CRipFile_Data_Base::ColorGroup_Factory factory;
    return factory;
}

// Which print filled the print-data cache: the cache itself knows no job, and it outlives a cancelled
// print and the reversal of a looped job's print way. The job is held weakly, so a deleted job (whose
// successor may get its address) never matches. One record for the process, as there is one cache.
struct SRipFileData_CacheOwner
{
    std::weak_ptr<JobInformation> job;
    std::wstring printWayKey;
    std::vector<std::wstring> colorGroupKeys;
    // The Y position the colour-group threads left at the end, which the last Y move of a replay needs.
    int yCurPos_Pixel = 0;
};

std::mutex& RipFileData_CacheOwnerMutex()
{
    static std::mutex mutex;
    return mutex;
}

SRipFileData_CacheOwner& RipFileData_CacheOwner()
{
    static SRipFileData_CacheOwner owner;
    return owner;
}

// Job, print-way key, colour-group keys and Y position change together under one lock, so a reader
// cannot pair one job with another's position. A null job gives an empty weak pointer and an empty
// key.
void RipFileData_CacheOwner_Set(const std::shared_ptr<JobInformation>& job, const std::vector<std::wstring>& keys,
                                int yCurPos_Pixel)
{
    std::lock_guard<std::mutex> lock(RipFileData_CacheOwnerMutex());
    SRipFileData_CacheOwner& owner = RipFileData_CacheOwner();
    owner.job = job;
    owner.printWayKey = job ? job->PrintWayKey_Get() : std::wstring();
    owner.colorGroupKeys = keys;
    owner.yCurPos_Pixel = yCurPos_Pixel;
}

// Must accompany clearing the cache at the start of a print. The owner is set again only in the
// last state, so a print cancelled in between leaves no owner and a later print cannot take its
// partial records for a replay.
void RipFileData_CacheOwner_Clear()
{
    RipFileData_CacheOwner_Set(nullptr, {}, 0);
}

// True when the cache was filled by this job in its current print way with these colour groups.
bool RipFileData_CacheOwner_Is(const std::shared_ptr<JobInformation>& job, const std::vector<std::wstring>& keys,
                               int& yCurPos_Pixel)
{
    std::lock_guard<std::mutex> lock(RipFileData_CacheOwnerMutex());
    const SRipFileData_CacheOwner& owner = RipFileData_CacheOwner();
    const std::shared_ptr<JobInformation> filler = owner.job.lock();
    // The test for a null job comes first because an expired weak pointer also locks to null, and
    // two nulls would compare equal. The keys are compared in order, so the same colour groups in
    // another order count as a different print.
    if (!job || filler != job || owner.printWayKey != job->PrintWayKey_Get() || owner.colorGroupKeys != keys)
        return false;
    yCurPos_Pixel = owner.yCurPos_Pixel;
    return true;
}

// A double as an int: false when it is not finite or does not fit.
bool RipFileData_Int_Get(double value, int& out)
{
    // The test comes before the cast because converting an out-of-range double to int is undefined
    // behaviour. Both limits are exact as doubles: 2147483647.0 passes, 2147483647.5 is refused
    // although its truncated value would fit. On false, out keeps its old value.
    if (!std::isfinite(value) || value < double(std::numeric_limits<int>::min()) ||
        value > double(std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(value);
    return true;
}

// Moves a record into another: every field as a copy gives them, the board bytes (and the board band
// they are lent from) by handing over the buffer, the target's old buffer going to the source for its
// next fill. No byte is copied and nothing is allocated.
void RipFileData_Record_Move(BandInfo_Base& from, BandInfo_Base& to)
{
    to.Record_Take(from);
}

const SPositionAfterPrint_Y& RipFileData_AfterPrint()
{
    return GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint;
}

// Both kinds put the space ahead of the first band. After the last band only Space moves on, as
// LastBandStep_Get and LastBand_Move_Y test for it alone.
bool RipFileData_JobSpace_Before(EAxisPosition kind)
{
    return kind == EAxisPosition::Space || kind == EAxisPosition::Space_Without_Backward;
}

// Pulses per inch of the job's step motor.
double RipFileData_PulsePerInch()
{
    return GC_Helper::CaliInfo_Step().PulsePerInch(Tessaline::PrintParam().StepMotorId());
}
} // namespace

CRipFile_Data_Base::CRipFile_Data_Base() = default;

// The thread must have ended before anything is deleted, since its states use these pointers
// without a lock. A record still held here comes from a step that failed between taking and
// pushing it. The output pool dies here too, so its reader has to be finished by then.
CRipFile_Data_Base::~CRipFile_Data_Base()
{
    KLOG_SCOPE();
    Thread_End();
    // The colour group's record was taken out of its pool, which deletes only what its lists hold.
    delete m_colorGroupBandInfo;
    m_colorGroupBandInfo = nullptr;
    delete m_outputProcessor;
    m_outputProcessor = nullptr;
    delete m_bandInfo;
    m_bandInfo = nullptr;
    std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
    delete m_colorGroup;
    m_colorGroup = nullptr;
    // Borrowed from the colour group and gone with it, so it is cleared and not deleted.
    m_colorGroupOutput = nullptr;
}

void CRipFile_Data_Base::Stop()
{
    // The flag first: a state 14 poll in progress then ends the loop instead of polling again, so the
    // lock below is had within one poll; state 4, which checks the flag under the lock, either sees it
    // or has made the colour group that is stopped here.
    CustomThreadBase::Stop();
    std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
    if (m_colorGroup != nullptr)
        m_colorGroup->I_Stop();
}

// ---- colour-group class ----

void CRipFile_Data_Base::ColorGroup_Factory_Set(ColorGroup_Factory factory)
{
    // Passing an empty factory brings back the built-in classes. A colour group that exists
    // already is not affected.
    std::lock_guard<std::mutex> lock(RipFileData_FactoryMutex());
    RipFileData_Factory() = std::move(factory);
}

IRipFile_Data_ColorGroup* CRipFile_Data_Base::RipFile_Data_ColorGroup_Create(EPrinterStyle style)
{
    ColorGroup_Factory factory;
    {
        std::lock_guard<std::mutex> lock(RipFileData_FactoryMutex());
        // Copied under the lock and called outside it, so a slow factory, or one that itself sets
        // the factory, does not block on this mutex.
        factory = RipFileData_Factory();
    }
    // A factory that is set replaces the switch entirely. Its null result is passed on too, and
    // state 4 then reports that the style has no thread.
    if (factory)
        return factory(style);
    switch (style)
    {
    case EPrinterStyle::Ve02: return new RipFile_Data_ColorGroup_Ve2();
    case EPrinterStyle::Ve06:
    case EPrinterStyle::Ve82: return new RipFile_Data_ColorGroup_Ve6();
    case EPrinterStyle::Ve07: return new RipFile_Data_ColorGroup_Ve7();
    case EPrinterStyle::Ve08: return new RipFile_Data_ColorGroup_Ve08();
    case EPrinterStyle::Ve80: return new RipFile_Data_ColorGroup_Ve80();
    case EPrinterStyle::Ve81: return new RipFile_Data_ColorGroup_Ve81();
    default: return new RipFile_Data_ColorGroup_Ve1();
    }
}

// ---- set-up ----

bool CRipFile_Data_Base::Create()
{
    KLOG_SCOPE();
    // Has to finish before Start: the thread reads the colour-group keys, the job header and the
    // output pool without checking that they exist.
    if (!Init_Param())
    {
        KLOG(Error) << "failure: Init_Param";
        return false;
    }
    if (!Start(ThreadName))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

// The order matters: the path stored from the job is what Init_JobInfo opens. It works once per
// object, because a second call finds the output pool already made and fails.
bool CRipFile_Data_Base::Init_Param()
{
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation>& job = Tessaline::PrintParam().JobInformation();
    if (!job || !job->ColorGroupKeyList_Get(m_colorGroupKeys))
    {
        KLOG(Error) << "failure: " << (job ? "no print way for the job's colours" : "no job");
        return false;
    }
    m_jobFilePath = job->JobFileFullPath();
    if (!Init_JobInfo())
    {
        KLOG(Error) << "failure: Init_JobInfo";
        return false;
    }
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure: OutputProcessor_Create";
        return false;
    }
    if (!Print_Data_Base::Init_Param())
    {
        KLOG(Error) << "failure: Print_Data_Base::Init_Param";
        return false;
    }
    return true;
}

bool CRipFile_Data_Base::Init_JobInfo()
{
    KLOG_SCOPE();
    CAutoRipParserPlug plug;
    if (!plug.Open(m_jobFilePath))
    {
        KLOG(Error) << "failure: the RIP file cannot be opened: " << StringUtils::wstring_2_string(m_jobFilePath);
        return false;
    }
    // The header is stored before the resolution check, so m_jobInfo is filled even when the job
    // is then refused.
    m_jobInfo = plug.JobInfo();
    const int xResolution = m_jobInfo.XResolution;
    if (GC_Helper::Resolution().IsMatch_JobResolution_X(xResolution))
        return true;
    KLOG(Error) << "X Job Resolution is not supported : xRes = " << xResolution;
    if (!GC_Helper::Report_Mismatch_Resolution_X(xResolution))
        KLOG(Error) << "failure: the mismatch is not reported";
    // An unsupported X resolution fails the set-up whether or not the mismatch could be reported;
    // the report decides only about the extra log line.
    return false;
}

bool CRipFile_Data_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (m_outputProcessor != nullptr)
    {
        KLOG(Error) << "failure: the output pool exists already";
        return false;
    }
    auto* pool = new CBandInfoQueueBuffer();
    // Stored before it is filled, so that the destructor frees the pool when Create_Growing fails.
    m_outputProcessor = pool;
    if (!pool->Create_Growing(ThreadName, OutputRecord_Count))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- values ----

int CRipFile_Data_Base::BitsPerPixel()
{
    return m_jobInfo.BitsPerPixel;
}

int CRipFile_Data_Base::XJobResolution_Get()
{
    return m_jobInfo.XResolution;
}

// The smaller of the machine's current maximum and the job's resolution. With a maximum of 600, a
// job of 1200 fires at 600 and a job of 300 at 300.
int CRipFile_Data_Base::XFireResolution_Get()
{
    return std::min(GC_Helper::Resolution().XFireResolution_Max_Get().CurValue, XJobResolution_Get());
}

EPrintSpeedMode CRipFile_Data_Base::XSpeed_Get()
{
    return Tessaline::PrintParam().XSpeed();
}

EWaveformMode CRipFile_Data_Base::WaveformMode_Get()
{
    return static_cast<EWaveformMode>(m_jobInfo.HeaderByte53);
}

EDotSizeMode CRipFile_Data_Base::DotSizeMode_Get()
{
    return static_cast<EDotSizeMode>(GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DotSizeMode]);
}

bool CRipFile_Data_Base::JobInfo_2_PrintParamGlobal()
{
    return true;
}

bool CRipFile_Data_Base::JumpWhite_X()
{
    return Tessaline::PrintParam().jumpWhite_X();
}

int CRipFile_Data_Base::StepValue_Of_PrepareJobSpace_Y()
{
    KLOG_SCOPE();
    const SPositionAfterPrint_Y& after = RipFileData_AfterPrint();
    if (!RipFileData_JobSpace_Before(after.positionAfterPrint))
        return 0;
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    const int yResolution = param.JobInfo().YResolution;
    const CMaskData_Base& mask = param.MaskData_Ref();
    // Checked before the integer divisions below, where a zero divisor would be undefined. A
    // failure returns 0, the same value as no job space, so the caller can tell the two apart only
    // by the log.
    if (yResolution < 1 || mask.StepDivisor_1() < 1 || mask.StepDivisor_2() < 1)
    {
        KLOG(Error) << "failure: job-space step: Y resolution " << yResolution << ", step divisors "
                    << mask.StepDivisor_1() << " and " << mask.StepDivisor_2();
        return 0;
    }
    // The space in job lines (single precision, as the setting is kept), then one band height.
    const float lines = float(yResolution) * after.spaceLength_mm;
    const double a = std::trunc(double(lines) / 25.4);
    // Two integer divisions, each dropping its remainder. For 600 lines per inch and 10 mm, a is
    // trunc(6000 / 25.4) = 236; a band height of 1000 with divisors 2 and 2 gives b = 250. At 2.5
    // pulses per line the step is 486 * 2.5 = 1215.
    const int b = mask.BandHeight() / mask.StepDivisor_1() / mask.StepDivisor_2();
    int step = 0;
    if (!RipFileData_Int_Get(std::round(param.PulsePerPixel_of_CurStepMotor() * (a + double(b))), step))
    {
        KLOG(Error) << "failure: job-space step: " << a << " + " << b << " lines of "
                    << param.PulsePerPixel_of_CurStepMotor() << " pulses are no int";
        return 0;
    }
    return step;
}

int CRipFile_Data_Base::LastBandStep_Get(const CBandData& band)
{
    KLOG_SCOPE();
    if (RipFileData_AfterPrint().positionAfterPrint != EAxisPosition::Space)
        return 0;
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    // Lines left between this band and the end of the virtual job, counted in 64 bits so the
    // subtractions cannot overflow. A height of 5000, a last-band offset of 200 and a band at 4500
    // leave 300 lines, which at 2.5 pulses make a step of 750. A band beyond the end gives a
    // negative step.
    const int64_t lines = int64_t(m_virtualJobHeight) - param.MaskData_Ref().LastBandOffset() - band.YOffset();
    int step = 0;
    if (!RipFileData_Int_Get(std::round(param.PulsePerPixel_of_CurStepMotor() * double(lines)), step))
    {
        KLOG(Error) << "failure: last band step: " << lines << " lines of " << param.PulsePerPixel_of_CurStepMotor()
                    << " pulses are no int";
        return 0;
    }
    return step;
}

// ---- thread ----

bool CRipFile_Data_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Set only after the base class is ready. The initial value of an unprepared object has to be
    // replaced here for the first loop to enter state 1.
    m_processState = 1;
    return true;
}

void CRipFile_Data_Base::Finally()
{
    KLOG_SCOPE();
    // Only this thread sets or deletes the colour group, so it waits without the lock (an abort still
    // reaches the colour group meanwhile).
    IRipFile_Data_ColorGroup* group = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
        group = m_colorGroup;
    }
    // A timeout is only logged. The colour group is not deleted here; the destructor does that.
    if (group != nullptr && !group->I_Wait_Exit(ColorGroupExit_ms))
        KLOG(Error) << "failure: the colour-group thread still runs after " << ColorGroupExit_ms << " ms";
    CustomThreadBase::Finally();
}

bool CRipFile_Data_Base::OneLoop()
{
    // Kept in a local because Step changes m_processState, and the log below should name the state
    // that was run. The hook gets the same number before the step starts.
    const int state = m_processState;
    if (m_stateHook)
        m_stateHook(state);
    if (!Step(state))
    {
        KLOG_SCOPE();
        Stop();
        KLOG(Error) << "m_processState = " << state;
        return false;
    }
    return true;
}

// A filled colour group runs 3, 4, 5, then 6 to 9 for its first record, 10 to 13 in a loop for the
// records, and 14 and 18 back to 3. A replay goes 5, then 15 to 17 in a loop, and 18. With no
// group left, 3 leads to 19, 20 and 21. A step that returns true without changing the state is
// simply run again, which is how waits poll; false ends the thread as a failure.
bool CRipFile_Data_Base::Step(int state)
{
    switch (state)
    {
    case 1: return Initialize();
    case 2: return PrepareFirstYPosition();
    case 3: return ColorGroup_Start();
    case 4: return ColorGroup_Create();
    case 5: return ColorGroup_JudgeCache();
    case 6: return ColorGroupFirstBand_JudgeOutputBuffer();
    case 7: return ColorGroupFirstBand_JudgeInput();
    case 8: return ColorGroupFirstBand_JudgeComplete();
    case 9: return ColorGroupFirstBand_Output();
    case 10: return ColorGroup_JudgeOutputBuffer();
    case 11: return ColorGroup_JudgeInput();
    case 12: return ColorGroup_JudgeComplete();
    case 13: return ColorGroup_Output();
    case 14: return ColorGroup_Complete();
    case 15: return ColorGroupCache_JudgeOutputBuffer();
    case 16: return ColorGroupCache_JudgeComplete();
    case 17: return ColorGroupCache_Output();
    case 18: return ColorGroup_End();
    case 19: return ProcessBeforeEndMove();
    case 20: return LastBand_Move_Y();
    case 21: return Last_Procedure();
    default: return false;
    }
}

// Only a job with exactly one colour group uses the cache. Null therefore means either several
// groups or no cache at all, and callers must test for it.
CPrintDataCache* CRipFile_Data_Base::Cache_Get() const
{
    return m_colorGroupKeys.size() == 1 ? Tessaline::PrintParam().PrintDataCache() : nullptr;
}

bool CRipFile_Data_Base::OutputRecord_Take(const char* what)
{
    // A timeout here is an error and not a reason to poll again, since states 10, 15, 19 and 20
    // have already waited for a free record. m_bandInfo must be null on entry, or the record it
    // points to would be lost.
    if (!m_outputProcessor->empty_pop(m_bandInfo, PoolWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no free record for " << what;
        return false;
    }
    return true;
}

bool CRipFile_Data_Base::Output_BandInfo(BandInfo_Base* record)
{
    KLOG_SCOPE();
    // The cache gets its copy before the push, because after full_push the reader of the pool may
    // already be using the record. On failure the record stays with the caller, whose pointer is
    // still set for the destructor.
    if (m_cacheFill)
    {
        CPrintDataCache* cache = Cache_Get();
        if (cache == nullptr || !cache->AddBandInfo(*record))
        {
            KLOG(Error) << "failure: the cache takes no copy";
            return false;
        }
    }
    if (!m_outputProcessor->full_push(record, PoolWait_ms))
    {
        KLOG(Error) << "failure: the output pool takes no record";
        return false;
    }
    return true;
}

// For records that must stay out of the cache: replayed ones, which are in it already, and the
// closing moves, which a replay makes for itself.
bool CRipFile_Data_Base::Output_Direct(BandInfo_Base* record, const char* what)
{
    if (!m_outputProcessor->full_push(record, PoolWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the output pool takes no " << what;
        return false;
    }
    return true;
}

bool CRipFile_Data_Base::Initialize()
{
    KLOG_SCOPE();
    if (!Tessaline::PrintParam().PrintWay_Prepare())
    {
        KLOG(Error) << "failure: PrintWay_Prepare";
        return false;
    }
    m_colorGroupIndex = 0;
    m_processState = 2;
    return true;
}

bool CRipFile_Data_Base::PrepareFirstYPosition()
{
    KLOG_SCOPE();
    // Without room in the pool the state stays 2 and the step runs again, so a stop request can
    // take effect between two short waits.
    if (!m_outputProcessor->full_wait_push(PoolWait_ms))
        return true;
    const SPositionAfterPrint_Y& after = RipFileData_AfterPrint();
    m_firstYStep = 0;
    if (RipFileData_JobSpace_Before(after.positionAfterPrint))
    {
        // Truncated towards zero, unlike the rounded steps elsewhere in this class. A space of 25
        // mm at 1000 pulses per inch is 984.25 pulses and gives 984.
        const double pulses = std::trunc(RipFileData_PulsePerInch() * (double(after.spaceLength_mm) / 25.4));
        if (!RipFileData_Int_Get(pulses, m_firstYStep))
        {
            KLOG(Error) << "failure: first Y step: " << after.spaceLength_mm << " mm at "
                        << RipFileData_PulsePerInch() << " pulses per inch is no int";
            return false;
        }
    }
    m_processState = 3;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_Start()
{
    // With two keys, indices 0 and 1 go to state 4 and index 2 goes on to the end moves. An empty
    // key list goes there at once.
    m_processState = m_colorGroupIndex < int(m_colorGroupKeys.size()) ? 4 : 19;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_Create()
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
    // Read under the same lock that Stop takes for the colour group. If the flag is seen, no
    // thread is created; returning true leaves the state at 4 and is not counted as a failure.
    if (IsStop())
    {
        KLOG(Info) << "Stop color group processor before create it.";
        return true;
    }
    CPrintParamGlobal& param = Tessaline::PrintParam();
    const std::wstring& key = m_colorGroupKeys[size_t(m_colorGroupIndex)];
    CPrintDataCache* cache = Cache_Get();
    // A job of several colour groups is not cached: what an earlier job left goes.
    if (cache == nullptr && m_colorGroupIndex == 0 && param.PrintDataCache() != nullptr)
    {
        param.PrintDataCache()->Clear_AllCache();
        RipFileData_CacheOwner_Clear();
    }
    int yCurPos_Pixel = 0;
    // Being marked ready is not enough, as the cache outlives the print that filled it. The
    // records must also come from this job, in its present print way and with the same keys.
    m_cacheReplay = cache != nullptr && cache->IsReady_AllPrintData_Get() &&
                    RipFileData_CacheOwner_Is(param.JobInformation(), m_colorGroupKeys, yCurPos_Pixel);
    if (m_cacheReplay)
    {
        cache->Reset_BandInfoIndex();
        if (!param.ColorGroup_Prepare(key))
        {
            KLOG(Error) << "failure: ColorGroup_Prepare " << StringUtils::wstring_2_string(key);
            return false;
        }
        // LastBandStep_Get measures from this height, so it is refreshed for each colour group in
        // the replay branch as well as in the other one.
        m_virtualJobHeight = param.VirtualJobHeight_Get();
    }
    else
    {
        // Not ready, or ready with another job's or print way's records: filled anew.
        if (cache != nullptr)
        {
            cache->Clear_AllCache();
            RipFileData_CacheOwner_Clear();
            // From here on Output_BandInfo copies the records it sends into the cache, and
            // Last_Procedure names this job as the owner. In a replay the flag stays false.
            m_cacheFill = true;
        }
        const auto style = EPrinterStyle(GC_Helper::DPConfig().CommonData().PrinterStyle);
        // The new object is assigned to the member at once and not after its Create, so a failed
        // Create leaves it to the destructor to delete.
        m_colorGroup = RipFile_Data_ColorGroup_Create(style);
        if (m_colorGroup == nullptr)
        {
            KLOG(Error) << "failure: no colour-group thread for the printer style " << int(style);
            return false;
        }
        if (!m_colorGroup->Create(key))
        {
            KLOG(Error) << "failure: the colour-group thread's Create " << StringUtils::wstring_2_string(key);
            return false;
        }
        m_colorGroupOutput = m_colorGroup->I_OutputProcessor_Get();
        if (m_colorGroupOutput == nullptr)
        {
            KLOG(Error) << "failure: the colour-group thread has no output pool";
            return false;
        }
        m_virtualJobHeight = param.VirtualJobHeight_Get();
    }
    if (!CM_Helper::post_message(EBrannochId::ColorGroup_Begin, nullptr, 0))
    {
        KLOG(Error) << "failure: message ColorGroup_Begin refused";
        return false;
    }
    m_processState = 5;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_JudgeCache()
{
    std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
    // State 4 leaves the pointer null only for a replay, so the pointer itself tells which way to
    // go.
    m_processState = m_colorGroup != nullptr ? 6 : 15;
    return true;
}

bool CRipFile_Data_Base::ColorGroupFirstBand_JudgeOutputBuffer()
{
    if (m_outputProcessor->full_wait_push(PoolWait_ms))
        m_processState = 7;
    return true;
}

bool CRipFile_Data_Base::ColorGroupFirstBand_JudgeInput()
{
    // Looks for a waiting record without taking it. Finding none may mean that the colour group is
    // slow or that it is finished, which state 8 sorts out.
    m_processState = m_colorGroupOutput->full_wait_pop(PoolWait_ms) ? 9 : 8;
    return true;
}

bool CRipFile_Data_Base::ColorGroupFirstBand_JudgeComplete()
{
    // Back to 7 to wait, on to 9 with a record, or to 10 when the group completed without one. In
    // the last case state 9 is skipped, so no first Y move is sent, and states 10, 11 and 12 lead
    // on to 14.
    return ColorGroup_JudgeComplete(7, 9, 10);
}

// Decides what an empty input means. An unmarked pool with a running thread means wait; an
// unmarked pool with an ended thread means failure, but only after its remaining records have been
// passed on. A marked pool may still hold records, so the last wait drains them one by one before
// doneState is chosen.
bool CRipFile_Data_Base::ColorGroup_JudgeComplete(int waitState, int recordState, int doneState)
{
    if (!m_colorGroupOutput->complete_flag_get())
    {
        bool ended = false;
        {
            std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
            // A timeout of zero only asks whether the thread has ended, so the lock is released at
            // once for a waiting Stop.
            ended = m_colorGroup->I_Wait_Exit(0);
        }
        if (!ended)
        {
            m_processState = waitState;
            return true;
        }
        // Ended: read the mark and the pool again, since the thread may have marked its pool and ended
        // between the two reads above. Still unmarked, a thread that failed never completes it.
        if (!m_colorGroupOutput->complete_flag_get())
        {
            if (m_colorGroupOutput->full_wait_pop(0))
            {
                m_processState = recordState;
                return true;
            }
            KLOG_SCOPE();
            KLOG(Error) << "failure: the colour-group thread ended without completing its output";
            return false;
        }
    }
    m_processState = m_colorGroupOutput->full_wait_pop(PoolWait_ms) ? recordState : doneState;
    return true;
}

bool CRipFile_Data_Base::ColorGroupFirstBand_Output()
{
    KLOG_SCOPE();
    // The job space goes before the job's first colour group only.
    if (m_firstYStep == 0 || m_colorGroupIndex != 0)
    {
        m_processState = 10;
        return true;
    }
    if (!OutputRecord_Take("the first Y move"))
        return false;
    BandInfo_Base* first = nullptr;
    // Only looked at, not taken: unless it is merged with the space below, this record must stay
    // in the pool for state 13 to pass on.
    if (!m_colorGroupOutput->full_peek(first, PoolWait_ms) || first == nullptr)
    {
        KLOG(Error) << "failure: no first record of the colour group";
        return false;
    }
    const bool negative = Tessaline::PrintParam().ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral(2);
    // When the group opens with a move and has this print direction, space and move become one
    // record: a move of 500 and a space of 984 give 1484. Otherwise the space goes out as a Y move
    // of its own, ahead of the untouched first record.
    if (first->type() == EBandInfoType::Move && negative)
    {
        if (!m_colorGroupOutput->full_pop(m_colorGroupBandInfo, PoolWait_ms))
        {
            KLOG(Error) << "failure: the first move cannot be taken";
            return false;
        }
        RipFileData_Record_Move(*m_colorGroupBandInfo, *m_bandInfo);
        // Added in 64 bits, since the sum of two ints may not fit an int; the range is checked
        // before the value is narrowed again.
        const int64_t distance = int64_t(m_bandInfo->distance()) + m_firstYStep;
        if (distance < std::numeric_limits<int>::min() || distance > std::numeric_limits<int>::max())
        {
            KLOG(Error) << "failure: the first move " << m_bandInfo->distance() << " and the first Y step "
                        << m_firstYStep << " are no int";
            return false;
        }
        m_bandInfo->distance(int(distance));
        if (!m_colorGroupOutput->empty_push(m_colorGroupBandInfo, PoolWait_ms))
        {
            KLOG(Error) << "failure: the colour group's pool takes its record back no more";
            return false;
        }
        m_colorGroupBandInfo = nullptr;
    }
    else
    {
        m_bandInfo->type(EBandInfoType::Move);
        m_bandInfo->motorId(EMotorId::Y);
        m_bandInfo->distance(m_firstYStep);
        m_bandInfo->axisPosition(EAxisPosition::Distance);
    }
    if (!Output_BandInfo(m_bandInfo))
    {
        KLOG(Error) << "failure: the first Y move";
        return false;
    }
    // The pool has the record now. Clearing the pointer keeps the destructor from deleting it a
    // second time.
    m_bandInfo = nullptr;
    m_processState = 10;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_JudgeOutputBuffer()
{
    // Space for the result is awaited before the input is looked at, so a record is not taken from
    // the colour group while there is nowhere to put it.
    if (m_outputProcessor->empty_wait_pop(PoolWait_ms))
        m_processState = 11;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_JudgeInput()
{
    m_processState = m_colorGroupOutput->full_wait_pop(PoolWait_ms) ? 13 : 12;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_JudgeComplete()
{
    return ColorGroup_JudgeComplete(11, 13, 14);
}

bool CRipFile_Data_Base::ColorGroup_Output()
{
    KLOG_SCOPE();
    // State 11 or 12 has seen a record waiting, so a timeout counts as a failure. If a later call
    // in this step fails, the destructor deletes the record taken here.
    if (!m_colorGroupOutput->full_pop(m_colorGroupBandInfo, PoolWait_ms))
    {
        KLOG(Error) << "failure: no record of the colour group";
        return false;
    }
    if (!OutputRecord_Take("a record of the colour group"))
        return false;
    RipFileData_Record_Move(*m_colorGroupBandInfo, *m_bandInfo);
    // Back at once, so the colour group fills it while this one waits for the print process.
    if (!m_colorGroupOutput->empty_push(m_colorGroupBandInfo, PoolWait_ms))
    {
        KLOG(Error) << "failure: the colour group's pool takes its record back no more";
        return false;
    }
    m_colorGroupBandInfo = nullptr;
    if (!Output_BandInfo(m_bandInfo))
    {
        KLOG(Error) << "failure: a record of the colour group";
        return false;
    }
    m_bandInfo = nullptr;
    m_processState = 10;
    return true;
}

bool CRipFile_Data_Base::ColorGroup_Complete()
{
    KLOG_SCOPE();
    // Polls, so that a Stop from another thread (the abort, under the print interface's lock) waits for
    // the lock one poll at most.
    std::lock_guard<std::recursive_mutex> lock(m_colorGroupMutex);
    // A negative start time means that the wait has not begun. The first poll stores the clock,
    // and later polls measure the whole wait against it, so the limit holds across many short
    // waits.
    if (m_colorGroupWait_Start_ms < 0)
        m_colorGroupWait_Start_ms = CTiberonClock::Now_ms();
    if (!m_colorGroup->I_Wait_Exit(PoolWait_ms))
    {
        if (CTiberonClock::Now_ms() - m_colorGroupWait_Start_ms >= int64_t(ColorGroupExit_ms))
        {
            KLOG(Error) << "failure: the colour-group thread has not ended within " << ColorGroupExit_ms << " ms";
            return false;
        }
        return true;
    }
    // Reset for the next colour group, which would otherwise inherit this start time and might run
    // out of time on its first poll.
    m_colorGroupWait_Start_ms = -1;
    // Deleted only once the thread has ended, and under the lock, so Stop finds either a live
    // object or null. The borrowed pool pointer must be cleared with it.
    delete m_colorGroup;
    m_colorGroup = nullptr;
    m_colorGroupOutput = nullptr;
    m_processState = 18;
    return true;
}

bool CRipFile_Data_Base::ColorGroupCache_JudgeOutputBuffer()
{
    if (m_outputProcessor->empty_wait_pop(PoolWait_ms))
        m_processState = 16;
    return true;
}

bool CRipFile_Data_Base::ColorGroupCache_JudgeComplete()
{
    KLOG_SCOPE();
    CPrintDataCache* cache = Cache_Get();
    if (cache == nullptr)
    {
        KLOG(Error) << "failure: no cache to replay";
        return false;
    }
    // Tested before each record, so an empty cache ends the replay without asking for one.
    if (!cache->IsCompleted())
    {
        m_processState = 17;
        return true;
    }
    // The last Y move starts from where the print that filled the cache left the medium. What the
    // colour group's preparation made goes, as a colour-group thread's end releases it.
    CPrintParamGlobal& param = Tessaline::PrintParam();
    int yCurPos_Pixel = 0;
    if (RipFileData_CacheOwner_Is(param.JobInformation(), m_colorGroupKeys, yCurPos_Pixel))
        param.YCurPos_Pixel_Set(yCurPos_Pixel);
    param.ColorGroup_Release();
    m_processState = 18;
    return true;
}

bool CRipFile_Data_Base::ColorGroupCache_Output()
{
    KLOG_SCOPE();
    CPrintDataCache* cache = Cache_Get();
    BandInfo_Base* cached = nullptr;
    if (cache == nullptr || !cache->Out(cached) || cached == nullptr)
    {
        KLOG(Error) << "failure: no cached record";
        return false;
    }
    // The record handed out by the cache is owned here and freed on every way out of this
    // function. After the move it holds the pool record's old buffer, which is freed with it.
    std::unique_ptr<BandInfo_Base> copy(cached);
    if (!OutputRecord_Take("a cached record"))
        return false;
    RipFileData_Record_Move(*copy, *m_bandInfo);
    // Straight to the pool: it is in the cache already.
    if (!Output_Direct(m_bandInfo, "cached record"))
        return false;
    m_bandInfo = nullptr;
    m_processState = 15;
    return true;
}

// Filled and replayed groups meet here. State 3 then compares the raised index with the number of
// keys.
bool CRipFile_Data_Base::ColorGroup_End()
{
    ++m_colorGroupIndex;
    m_processState = 3;
    return true;
}

bool CRipFile_Data_Base::ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    if (!m_outputProcessor->empty_wait_pop(PoolWait_ms))
        return true;
    if (!OutputRecord_Take("the end move"))
        return false;
    m_bandInfo->type(EBandInfoType::ProcessBeforeEndMove);
    // Never cached: a replay makes its own.
    if (!Output_Direct(m_bandInfo, "end move"))
        return false;
    m_bandInfo = nullptr;
    m_processState = 20;
    return true;
}

bool CRipFile_Data_Base::LastBand_Move_Y()
{
    KLOG_SCOPE();
    if (!m_outputProcessor->empty_wait_pop(PoolWait_ms))
        return true;
    const EAxisPosition kind = RipFileData_AfterPrint().positionAfterPrint;
    // Other settings need no closing move, and the thread goes straight to its last state.
    if (kind != EAxisPosition::Space && kind != EAxisPosition::PrintStartPosition_Y)
    {
        m_processState = 21;
        return true;
    }
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    const double p = RipFileData_PulsePerInch();
    const int y = param.YCurPos_Pixel_Get();
    const int yResolution = param.JobInfo_CurPrint().YResolution;
    if (yResolution < 1)
    {
        KLOG(Error) << "failure: last Y move: Y resolution " << yResolution;
        return false;
    }
    // Space runs on to the end of the job, while PrintStartPosition_Y goes back by the distance
    // travelled. For a height of 6000 lines, y = 5400, 600 lines per inch and 1000 pulses per
    // inch, that is 600 / 600 * 1000 = 1000 forwards, or 5400 / 600 * 1000 = 9000 backwards, sent
    // as -9000.
    const double d = kind == EAxisPosition::Space
                         ? double(int64_t(param.CurPrint_JobHeight_Get()) - y) / yResolution * p
                         : double(y) / yResolution * p * -1.0;
    int distance = 0;
    if (!RipFileData_Int_Get(std::round(d), distance))
    {
        KLOG(Error) << "failure: last Y move: " << d << " pulses are no int";
        return false;
    }
    // A distance that rounds to 0 sends no record at all.
    if (distance != 0)
    {
        if (!OutputRecord_Take("the last Y move"))
            return false;
        m_bandInfo->type(EBandInfoType::Move);
        m_bandInfo->motorId(EMotorId::Y);
        m_bandInfo->distance(distance);
        m_bandInfo->axisPosition(EAxisPosition::Distance);
        // Not cached, like the end move, so a replay's stream equals the first print's.
        if (!Output_Direct(m_bandInfo, "last Y move"))
            return false;
        m_bandInfo = nullptr;
    }
    m_processState = 21;
    return true;
}

bool CRipFile_Data_Base::Last_Procedure()
{
    KLOG_SCOPE();
    if (CPrintDataCache* cache = Cache_Get())
    {
        cache->IsReady_AllPrintData_Set(true);
        // Only the print that filled the cache records itself as owner; a replay leaves the
        // existing entry alone. The position is read here, after the colour groups have finished,
        // because a later replay has to start its last Y move from it.
        if (m_cacheFill)
            RipFileData_CacheOwner_Set(Tessaline::PrintParam().JobInformation(), m_colorGroupKeys,
                                       Tessaline::PrintParam().YCurPos_Pixel_Get());
    }
    // Marked after the last record has been pushed, so a reader that finds the pool empty and
    // marked knows that nothing more follows.
    m_outputProcessor->complete_flag_set();
    // Ends the loop in the normal case too. State 14 has already deleted any colour group, so
    // there is none left to stop.
    Stop();
    return true;
}
