#pragma once
// The colour-group threads under test: the pipeline harness's machine (one colour group of one colour)
// in fresh settings with a small job prepared in the job parameters; a style thread started through
// the test seam on a board-band pool the test fills; its records drained as the data processor drains
// them, in a compact text form; the settings the threads read set per row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BandInfo_Base.h"
#include "CBandData.h"
#include "CRyxPtrQueueBuffer.h"
#include "EAxisPosition.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EPrinterStyle.h"
#include "PipelineMachine.h"
#include "RipFile_Data_ColorGroup_Machine.h"

class JobInformation;

namespace orsolettest
{
enum class EStyle
{
    Ve1,
    Ve2,
    Ve08,
    Ve6,
    Ve80,
    Ve7,
    Ve81,
};
const char* Style_Name(EStyle style);
constexpr EStyle AllStyles[] = {EStyle::Ve1, EStyle::Ve2, EStyle::Ve08, EStyle::Ve6, EStyle::Ve80, EStyle::Ve7, EStyle::Ve81};

// A style thread with its test seam reachable.
class ISeam
{
public:
    virtual ~ISeam() = default;
    virtual bool Seam_Start(CRyxPtrQueueBuffer<CBandData>* boardBands) = 0;
    virtual RipFile_Data_ColorGroup_Machine& Thread() = 0;
};

template <class TStyle>
class CSeam final : public TStyle, public ISeam
{
public:
    bool Seam_Start(CRyxPtrQueueBuffer<CBandData>* boardBands) override { return this->Start_OnBoardBands(boardBands); }
    RipFile_Data_ColorGroup_Machine& Thread() override { return *this; }
};

std::unique_ptr<ISeam> Seam_Make(EStyle style);
// A thread of the style as the data processor makes it (Create not yet called).
std::unique_ptr<RipFile_Data_ColorGroup_Machine> Thread_Make(EStyle style);

// A board band of the script: its Y offset and the stay-correction flag.
struct SBand
{
    int yOffset = 0;
    bool stay = false;
};

// A pool of board bands the test fills (each 16 pixels of 1 bit, two lines, one byte set per line).
class CBoardBands
{
public:
    explicit CBoardBands(int count);
    CRyxPtrQueueBuffer<CBandData>* Get() { return &m_pool; }
    // Waits up to 10000 ms of clock time for a free band; false when none came back.
    bool Push(const SBand& band);
    void Complete() { m_pool.complete_flag_set(); }
    int Free() const { return m_pool.empty_element_count(); }
    int Queued() const { return m_pool.full_element_count(); }
    int Count() const { return m_pool.element_count(); }

private:
    CRyxPtrQueueBuffer<CBandData> m_pool;
};

// One record in text: "band i=0 y=10 step=4 p=10", "move Y dist=20", "move Y2 to=300", "start", "end".
std::string Record_Text(const BandInfo_Base& record);
std::string Join(const std::vector<std::string>& parts);
std::string Join(const std::vector<int>& parts);

// Takes the output records of a colour group on a thread of its own, each copied and given back at
// once, until the pool is complete and empty or the colour group's thread has ended and left nothing.
class CDrain
{
public:
    explicit CDrain(IRipFile_Data_ColorGroup& group);
    ~CDrain();
    // Waits for the end of the drain; the records in order.
    std::vector<std::string> Records();
    // The pool was marked complete.
    bool Complete();
    // Each record as the data processor copied it.
    std::vector<BandInfo_Base> Copies();

private:
    void Run();

    IRipFile_Data_ColorGroup& m_group;
    std::vector<std::string> m_records;
    std::vector<BandInfo_Base> m_copies;
    bool m_complete = false;
    std::thread m_thread;
};

// The Error (or Info) log after a mark.
std::string Log_Mark();
std::string Log_After(const std::string& mark, const char* channel = "Error");
int Count_Of(const std::string& text, const std::string& what);

// The Y axis flags the threads read.
struct SAxisFlags
{
    bool originSensor = false;
    bool printFromOrigin = false;
    bool firstMove = false;
    bool combine = false;
    EAxisPosition afterPrint = EAxisPosition(0);
};

// The origin-sensor and print-from-origin flags set (the origin move due), with the first-move and
// combine flags as given.
SAxisFlags Flags_FromOrigin(bool firstMove = false, bool combine = false);
// The first-move flag with the job space before a job (after-print kind 4).
SAxisFlags Flags_FirstMove();

// The payloads of the print-start reports (message 25) recorded, in order: "0,1".
std::string PrintStartSignals();

// What a run through the seam left.
struct SRun
{
    std::vector<std::string> records;
    std::vector<int> trace;
    bool complete = false;
    bool ended = false;
    std::string errors;
};

// The harness machine written into fresh settings of the start folder, a raster of width x height
// stored as the job (random ink unless blank), the print, the print way and colour group 0 prepared;
// null with the reason reported as a test failure.
std::shared_ptr<JobInformation> Job_Setup(const pipeline::SMachine& machine, int width, int height, bool inked = true);
// The raster file of the job.
std::wstring Job_Path();
bool Group_Prepare(int group = 0);
int H();
// The settings the threads read; where the job parameters keep a value, the group is prepared again.
// Pulses per pixel of the motor's step calibration: pulses / nozzles.
void Step_Set(EMotorId motor, double pulses, int nozzles);
void StepMotor_Set(EMotorId motor);
void YDirection_Set(EDirectionGeneral direction);
void AxisFlags_Set(const SAxisFlags& flags);
// The data-processing mode of the print-start signal and the step motors' sensor mode (1 high active,
// 2 low active, other: always present) on main-board sensor bit PrintStartSensorBit.
constexpr int PrintStartSensorBit = 5;
void PrintStartSignal_Set(int mode, int sensorMode);
void YOrigin_Set(float mm);
void LastWhite_Set(bool on);
void StepAdjust_Set(float pulsePerMM);

// Runs the style on the bands through the seam: all bands queued and the stream completed before the
// thread starts, so that its trace does not depend on timing.
SRun Seam_Run(EStyle style, const std::vector<SBand>& bands);

// Lines of the default job; with the cart height (the 16 nozzles of its colour) its virtual job height
// is kVirtualJobHeight.
constexpr int kRasterHeight = 84;
constexpr int kVirtualJobHeight = 100;

// The default machine of these tests: one colour group of one colour, 8 nozzles a unit.
pipeline::SMachine Machine_Default();

// Fresh settings with the default machine and a job of kRasterHeight lines; bus messages recorded.
class ColorGroupTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    bool Job_Prepare(const pipeline::SMachine& machine, int width, int height, bool inked = true);

    pipeline::SMachine m_machine;
    std::shared_ptr<JobInformation> m_job;
};
} // namespace orsolettest
