/*
 * Runs one colour-group style thread against a scripted set of board bands and turns what it emits
 * into text a test can compare. The fixture's SetUp loads a job through Job_Setup, the setters
 * then change the global settings, and Seam_Run starts the thread and collects its output. Within
 * that run CBoardBands feeds the input queue while CDrain empties the output pool on a second
 * thread, so the style thread does not run out of free records. The job parameters, settings
 * store, clock and message recorder are process-wide, so TearDown has to put them back for the
 * next test.
 */
#include "ColorGroupSupport.h"

#include <cstdio>
#include <filesystem>

#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "RipFile_Data_ColorGroup_Ve08.h"
#include "RipFile_Data_ColorGroup_Ve1.h"
#include "RipFile_Data_ColorGroup_Ve2.h"
#include "RipFile_Data_ColorGroup_Ve6.h"
#include "RipFile_Data_ColorGroup_Ve7.h"
#include "RipFile_Data_ColorGroup_Ve80.h"
#include "RipFile_Data_ColorGroup_Ve81.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace orsolettest
{
// No default label, so a compiler that checks enum switches can point at a style added without a
// name. A value outside the enum reaches "?".
const char* Style_Name(EStyle style)
{
    switch (style)
    {
    case EStyle::Ve1:
        return "Ve1";
    case EStyle::Ve2:
        return "Ve2";
    case EStyle::Ve08:
        return "Ve08";
    case EStyle::Ve6:
        return "Ve6";
    case EStyle::Ve80:
        return "Ve80";
    case EStyle::Ve7:
        return "Ve7";
    case EStyle::Ve81:
        return "Ve81";
    }
    return "?";
}

// The returned object is the style thread itself: CSeam derives from both the style class and
// ISeam, so destroying the seam destroys the thread that Thread() refers to. A value outside the
// enum gives nullptr, which Seam_Run does not test before using it.
std::unique_ptr<ISeam> Seam_Make(EStyle style)
{
    switch (style)
    {
    case EStyle::Ve1:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve1>>();
    case EStyle::Ve2:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve2>>();
    case EStyle::Ve08:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve08>>();
    case EStyle::Ve6:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve6>>();
    case EStyle::Ve80:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve80>>();
    case EStyle::Ve7:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve7>>();
    case EStyle::Ve81:
        return std::make_unique<CSeam<RipFile_Data_ColorGroup_Ve81>>();
    }
    return nullptr;
}

std::unique_ptr<RipFile_Data_ColorGroup_Machine> Thread_Make(EStyle style)
{
    switch (style)
    {
    case EStyle::Ve1:
        return std::make_unique<RipFile_Data_ColorGroup_Ve1>();
    case EStyle::Ve2:
        return std::make_unique<RipFile_Data_ColorGroup_Ve2>();
    case EStyle::Ve08:
        return std::make_unique<RipFile_Data_ColorGroup_Ve08>();
    case EStyle::Ve6:
        return std::make_unique<RipFile_Data_ColorGroup_Ve6>();
    case EStyle::Ve80:
        return std::make_unique<RipFile_Data_ColorGroup_Ve80>();
    case EStyle::Ve7:
        return std::make_unique<RipFile_Data_ColorGroup_Ve7>();
    case EStyle::Ve81:
        return std::make_unique<RipFile_Data_ColorGroup_Ve81>();
    }
    return nullptr;
}

// ---- board bands ----

CBoardBands::CBoardBands(int count)
{
    std::vector<CBandData*> bands;
    for (int i = 0; i < count; ++i)
        bands.push_back(new CBandData());
    m_pool.Create(bands, "TestBoardBands", 0);
}

bool CBoardBands::Push(const SBand& script)
{
    CBandData* band = nullptr;
    // Nothing is taken from the pool when this fails, so the early return leaves its counts as
    // they were.
    if (!m_pool.empty_pop(band, 10000))
        return false;
    band->Create(16, 2, 1, 1);
    band->m_buffer[0] = 0x80;
    // The second line is found through BytesPerLine() instead of a fixed 2 (16 pixels at 1 bit),
    // so the mark lands in its first byte even if lines are padded.
    band->m_buffer[band->BytesPerLine()] = 0x01;
    // A band from the free list may have been through a thread before, so the position, step,
    // index and progress are all written again and no earlier value shows up in a record.
    band->YOffset(script.yOffset);
    band->stay_step_correction(script.stay);
    band->yStep(0);
    band->Index_Set(-1);
    band->print_progress(0.0f);
    return m_pool.full_push(band, 10000);
}

// ---- records ----

std::string Record_Text(const BandInfo_Base& record)
{
    // An id other than Y and Y2 is printed as its number, so a move on an unexpected motor fails a
    // text comparison visibly.
    const auto motor = [](EMotorId id) {
        switch (id)
        {
        case EMotorId::Y:
            return std::string("Y");
        case EMotorId::Y2:
            return std::string("Y2");
        default:
            return "motor" + std::to_string(static_cast<int>(id));
        }
    };
    // Large enough for the longest band text: three ints of at most 11 characters, a %g of at most
    // 13 and the labels stay well below 160.
    char text[160];
    switch (record.type())
    {
    case EBandInfoType::PrintData:
    {
        const CBandData::SProperty_1& a = record.bandData_Property_1();
        std::snprintf(text, sizeof(text), "band i=%d y=%d step=%d p=%g", a.Index, a.YOffset, a.yStep,
                      double(a.print_progress));
        return text;
    }
    case EBandInfoType::Move:
        if (record.axisPosition() == EAxisPosition::TargetPosition)
            return "move " + motor(record.motorId()) + " to=" + std::to_string(record.targetPosition());
        if (record.axisPosition() == EAxisPosition::Distance)
            return "move " + motor(record.motorId()) + " dist=" + std::to_string(record.distance());
        // The other position kinds carry neither value printed above, so just the kind's number is
        // given.
        return "move " + motor(record.motorId()) + " kind " + std::to_string(static_cast<int>(record.axisPosition()));
    case EBandInfoType::ColorGroup_PrintData_Start:
        return "start";
    case EBandInfoType::ColorGroup_PrintData_End:
        return "end";
    default:
        return "type " + std::to_string(static_cast<int>(record.type()));
    }
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : " | ") + part;
    return out;
}

std::string Join(const std::vector<int>& parts)
{
    std::string out;
    for (int part : parts)
    {
        // Appended piece by piece: "literal" + temporary string trips GCC 12's -Wrestrict.
        if (!out.empty())
            out += ',';
        out += std::to_string(part);
    }
    return out;
}

// Run starts inside this initializer list. It may touch the record lists and the complete flag at
// once, which works because m_thread is declared last and they are already constructed; keep it
// last. The group must outlive the drain and must already have its output pool.
CDrain::CDrain(IRipFile_Data_ColorGroup& group) : m_group(group), m_thread([this] { Run(); }) {}

CDrain::~CDrain()
{
    // Destroying a std::thread that is still joinable ends the program, so a drain whose results
    // were never read is joined here.
    if (m_thread.joinable())
        m_thread.join();
}

void CDrain::Run()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_group.I_OutputProcessor_Get();
    // Without an output pool the drain ends at once, with no records and not complete.
    if (pool == nullptr)
        return;
    // Bounded, so a thread that never ends fails the test instead of hanging it.
    const int64_t end = CTiberonClock::Now_ms() + 120000;
    while (CTiberonClock::Now_ms() < end)
    {
        BandInfo_Base* record = nullptr;
        if (pool->full_pop(record, 100))
        {
            // Text and copy are both taken before the record goes back, because the producer may
            // refill it as soon as it is in the free list.
            m_records.push_back(Record_Text(*record));
            m_copies.push_back(*record);
            EXPECT_TRUE(pool->empty_push(record, 1000));
            continue;
        }
        // The flag is read before the queue is looked at. The other way round, a record pushed and
        // followed by the mark between the two checks would be lost.
        if (pool->complete_flag_get() && !pool->full_wait_pop(0))
        {
            m_complete = true;
            return;
        }
        // Covers a thread that ends without marking its pool. Again the exit is checked before the
        // queue, so records pushed just before the end are still taken by another pass.
        if (m_group.I_Wait_Exit(0) && !pool->full_wait_pop(0))
        {
            // The thread marks the pool before it ends.
            m_complete = pool->complete_flag_get();
            return;
        }
    }
    ADD_FAILURE() << "the colour group neither completed nor ended";
}

std::vector<std::string> CDrain::Records()
{
    // The join makes everything Run wrote visible here, so the lists need no lock. Later calls
    // find the thread no longer joinable and return the same result; Complete and Copies work the
    // same way.
    if (m_thread.joinable())
        m_thread.join();
    return m_records;
}

bool CDrain::Complete()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_complete;
}

std::vector<BandInfo_Base> CDrain::Copies()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_copies;
}

SAxisFlags Flags_FromOrigin(bool firstMove, bool combine)
{
    SAxisFlags flags;
    flags.originSensor = true;
    flags.printFromOrigin = true;
    flags.firstMove = firstMove;
    flags.combine = combine;
    return flags;
}

SAxisFlags Flags_FirstMove()
{
    SAxisFlags flags;
    flags.firstMove = true;
    flags.afterPrint = EAxisPosition::Space_Without_Backward;
    return flags;
}

std::string PrintStartSignals()
{
    std::vector<int> payloads;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        if (m.id == EBrannochId::PrintStart_Signal)
            payloads.push_back(m.payload.size() == 1 ? m.payload[0] : -1);
    return Join(payloads);
}

// ---- logs ----

std::string Log_Mark()
{
    return draviktest::Log_Mark();
}

std::string Log_After(const std::string& mark, const char* channel)
{
    return draviktest::Log_After(mark, channel);
}

int Count_Of(const std::string& text, const std::string& what)
{
    return draviktest::Count_Of(text, what);
}

// ---- the job and the settings ----

pipeline::SMachine Machine_Default()
{
    pipeline::SMachine machine;
    machine.colours = 1;
    machine.groups = 1;
    machine.nozzlesPerUnit = 8;
    return machine;
}

std::wstring Job_Path()
{
    // One fixed path under the working folder: every Job_Setup there uses the same file, so test
    // processes running at the same time need folders of their own.
    return (std::filesystem::current_path() / "jobs" / "colourgroup.prt").wstring();
}

std::shared_ptr<JobInformation> Job_Setup(const pipeline::SMachine& machine, int width, int height, bool inked)
{
    std::string error;
    // The order matters: the old parameters are released first, then the settings folder is reset,
    // then the store is reloaded so that memory follows the fresh folder before the machine is
    // written into it.
    Tessaline::UnInitialize();
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    pipeline::SRaster raster = pipeline::Raster_Make(machine, width, height);
    if (inked)
        pipeline::Raster_Random(raster, 7, 30);
    std::filesystem::create_directories(std::filesystem::current_path() / "jobs");
    // Evaluated left to right: the machine is written before Initialize runs, and the raster after
    // it. Initialize has no error argument, so its failure adds no text of its own to the message.
    if (!pipeline::Machine_Write(machine, error) || !Tessaline::Initialize() ||
        !pipeline::Raster_Write(raster, Job_Path(), error))
    {
        ADD_FAILURE() << "machine or file: " << error;
        return nullptr;
    }
    std::shared_ptr<JobInformation> job = pipeline::Job_Load(Job_Path(), error);
    if (!job)
    {
        ADD_FAILURE() << error << "\n" << settingstest::ErrorLog_Read();
        return nullptr;
    }
    // These calls return just a bool, so the error log is added to the failure to show which step
    // refused and why.
    if (!Tessaline::PrintParam().Print_Prepare() || !Tessaline::PrintParam().PrintWay_Prepare() || !Group_Prepare())
    {
        ADD_FAILURE() << "print preparation\n" << settingstest::ErrorLog_Read();
        return nullptr;
    }
    return job;
}

bool Group_Prepare(int group)
{
    return Tessaline::PrintParam().ColorGroup_Prepare(pipeline::GroupKey(group));
}

int H()
{
    return Tessaline::PrintParam().VirtualJobHeight_Get();
}

// ASSERT_TRUE returns from this setter alone; the calling test goes on unless it checks for a
// fatal failure. That holds for the other setters too. As an example, 5.0 pulses over 4 nozzles
// make 1.25 pulses a pixel.
void Step_Set(EMotorId motor, double pulses, int nozzles)
{
    SStepParam step;
    step.nozzleCount = nozzles;
    step.pulses = pulses;
    step.detail = 0;
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(motor, step, false));
    ASSERT_TRUE(Group_Prepare());
}

void StepMotor_Set(EMotorId motor)
{
    const std::shared_ptr<JobInformation>& job = Tessaline::PrintParam().JobInformation();
    ASSERT_TRUE(job);
    // A copy: the motor reaches the job when the whole structure is written back below. A job must
    // already be loaded.
    SCommonJobInfo info = job->CommonJobInfo();
    info.StepMotor = motor;
    job->CommonJobInfo(info);
    ASSERT_TRUE(Group_Prepare());
}

void YDirection_Set(EDirectionGeneral direction)
{
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    for (CColorGroupInfo& group : groups)
        group.Attribute.YPrintDir = direction;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    ASSERT_TRUE(Group_Prepare());
}

void AxisFlags_Set(const SAxisFlags& flags)
{
    // Read first so that the axis fields not named here keep their values. All five flags are
    // overwritten, so a default SAxisFlags clears what an earlier call set.
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originSensor_enable = flags.originSensor;
    y.printFromOrigin_enable = flags.printFromOrigin;
    y.firstMove_enable = flags.firstMove;
    y.combineMove_enable = flags.combine;
    y.positionAfterPrint.positionAfterPrint = flags.afterPrint;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
}

void PrintStartSignal_Set(int mode, int sensorMode)
{
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrintStartSignal_Mode = mode;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    std::vector<SStepMotorInfo> motors;
    // The list built here replaces the stored one, so entries for other step motors are gone
    // afterwards. Both motors share one sensor key.
    for (int32_t motor : {2, 6})
    {
        SStepMotorInfo info;
        info.MotorId = motor;
        info.PrintStartSignalMode = sensorMode;
        info.Key = SSensorParam_Key(EBoardType(1), 0, PrintStartSensorBit);
        motors.push_back(info);
    }
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
}

void YOrigin_Set(float mm)
{
    Tessaline::PrintParam().YOrigin_mm_Set(mm);
}

void LastWhite_Set(bool on)
{
    ASSERT_TRUE(GC_Helper::DPConfig().StepJobLastWhite_Set(on, false));
}

void StepAdjust_Set(float pulsePerMM)
{
    SStepModeParam mode = GC_Helper::DPConfig().StepModeParam();
    mode.StepAdjust_pulsePerMM = pulsePerMM;
    ASSERT_TRUE(GC_Helper::DPConfig().StepModeParam_Set(mode, false));
}

SRun Seam_Run(EStyle style, const std::vector<SBand>& bands)
{
    SRun run;
    // Two more bands than the script needs, so no Push has to wait: 3 scripted bands make a pool
    // of 5, with 3 queued and 2 free at the start.
    CBoardBands pool(static_cast<int>(bands.size()) + 2);
    for (const SBand& band : bands)
        EXPECT_TRUE(pool.Push(band));
    pool.Complete();
    // Taken before the thread exists, so run.errors holds what was logged from its creation to its
    // destruction.
    const std::string mark = Log_Mark();
    {
        // The inner scope destroys the drain first, then the seam, while the pool is still alive.
        // The log and the band count below are read after that.
        std::unique_ptr<ISeam> seam = Seam_Make(style);
        RipFile_Data_ColorGroup_Machine& thread = seam->Thread();
        if (!seam->Seam_Start(pool.Get()))
        {
            ADD_FAILURE() << "the seam does not start " << Style_Name(style);
            return run;
        }
        // Created after the start because Run asks for the output pool straight away.
        CDrain drain(thread);
        run.records = drain.Records();
        run.complete = drain.Complete();
        // The pool can be complete before the thread has ended, so the exit is awaited before the
        // state trace is read.
        run.ended = thread.I_Wait_Exit(60000);
        run.trace = thread.StateTrace_Get();
    }
    run.errors = Log_After(mark);
    // No band lost: every band is back in the pool's free list (the thread's held ones too, by its
    // destructor) or still queued.
    EXPECT_EQ(pool.Free() + pool.Queued(), pool.Count()) << Style_Name(style);
    return run;
}

// ---- the fixture ----

void ColorGroupTest::SetUp()
{
    CTiberonClock::SpeedFactor_Set(4);
    ASSERT_TRUE(Job_Prepare(Machine_Default(), 16, kRasterHeight));
    CM_Helper::Recorder_Start();
}

void ColorGroupTest::TearDown()
{
    // Runs even when SetUp failed. The refused-post and create-failure switches are static, so one
    // left on by a test would make later tests in the process fail.
    CM_Helper::Recorder_Stop();
    CM_Helper::PostRefused_Set(false);
    RipFile_Data_ColorGroup_Base::OutputProcessor_Create_Fail_Set(false);
    Tessaline::UnInitialize();
    GC_Helper::Store_Reload();
    CTiberonClock::SpeedFactor_Set(1);
}

bool ColorGroupTest::Job_Prepare(const pipeline::SMachine& machine, int width, int height, bool inked)
{
    m_machine = machine;
    // A test may call this again for another machine: Job_Setup starts from released parameters,
    // and the previous job is held until the new result replaces it. After a failure m_job is
    // null.
    m_job = Job_Setup(machine, width, height, inked);
    return m_job != nullptr;
}
} // namespace orsolettest
