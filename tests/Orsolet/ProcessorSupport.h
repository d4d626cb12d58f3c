#pragma once
// The RIP-file data processor under test: scripted colour groups installed through its factory hook
// (records to emit, a pool completed or not, a refused Create, a thread that waits for its stop, a gate
// that holds it until the processor reaches a state); the processor's records drained as the print
// process drains them, in a compact text form; the harness machine's job in fresh settings.
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BandInfo_Base.h"
#include "CRipFile_Data_Normal.h"
#include "EAxisPosition.h"
#include "PipelineMachine.h"

class JobInformation;

namespace processortest
{
// What one scripted colour group does.
struct SGroupScript
{
    std::vector<BandInfo_Base> records;
    bool createOk = true;
    // Marks its pool complete after its last record.
    bool complete = true;
    // Ends by itself after its records (else it runs until it is stopped).
    bool endsByItself = true;
    // Before record gateBefore (records.size(): before the mark) it waits until the gate is opened,
    // then emits the rest and says so (SGroupLog::GatePassed_Wait).
    int gateBefore = -1;
    // The Y position in pixels it leaves in the job parameters at its end (-1: none).
    int yEnd = -1;
};

// What the scripted groups saw; it outlives them (the processor deletes them).
struct SGroupLog
{
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::wstring> keys; // one per Create
    int destroyed = 0;
    int stops = 0;
    int polls = 0; // I_Wait_Exit of one poll (100 ms)
    bool gateOpen = false;
    bool gatePassed = false;

    int Created();
    int Stops();
    int Polls();
    void Gate_Open();
    // Waits (clock time) until the gated group emitted the rest of its script.
    bool GatePassed_Wait(int64_t ms = 60000);
    // Waits (clock time) until the groups have polled at least n times.
    bool Polls_Wait(int n, int64_t ms = 60000);
};

// Installs a factory of scripted groups for its lifetime: the colour groups created run the scripts in
// turn, from the first again after the last.
class CScriptedGroups
{
public:
    explicit CScriptedGroups(std::vector<SGroupScript> scripts);
    ~CScriptedGroups();
    std::shared_ptr<SGroupLog> Log() const { return m_log; }

private:
    std::shared_ptr<SGroupLog> m_log;
};

// Records of the scripts.
BandInfo_Base Script_Band(int index, int fill = 0);
BandInfo_Base Script_Move(int distance, EMotorId motor = EMotorId::Y);
BandInfo_Base Script_Flag(EBandInfoType type);
// "band 3", "Y 500", "Y2 20", "end move", "start", "end".
std::string Record_Describe(const BandInfo_Base& record);
std::string Records_Join(const std::vector<std::string>& parts);

// The processor with its protected operations reachable.
class CTestProcessor : public CRipFile_Data_Normal
{
public:
    ~CTestProcessor() override;
    using CRipFile_Data_Base::LastBandStep_Get;
    void VirtualJobHeight_Set(int height) { m_virtualJobHeight = height; }
    // The base's, then the job's colour-group keys dropped when noGroups is set (a job without colour
    // groups).
    bool Init_Param() override;
    bool noGroups = false;
};

// What a run left.
struct SProcessorRun
{
    std::vector<std::string> records;
    std::vector<BandInfo_Base> copies;
    bool complete = false; // the output pool was marked complete
    bool ended = false;    // the processor's thread ended
    int distinctRecords = 0; // record objects the consumer saw
    std::string errors;      // the Error log of the run
    std::string info;        // the Info log of the run
    std::vector<int> messages; // bus message numbers posted
    std::vector<int> cachedTypes; // the cache's records after the run (type numbers; -1 moves are "Y d")
    std::vector<std::string> cached;
    bool cacheReady = false;
};

// Runs a processor to its end with the records taken as the print process takes them; `hook` runs on
// the processor's thread before each step.
SProcessorRun Processor_Run(const std::function<void(CTestProcessor&, int state)>& hook = nullptr, bool noGroups = false);

// The Y position-after-print setting (kind and job space).
void AfterPrint_Set(EAxisPosition kind, float spaceLength_mm = 0.0f);
// Every colour group's Y print direction.
void GroupsYDirection_Set(bool negative);
// The cache's records as text.
std::vector<std::string> Cache_Text();

// Fresh settings with the harness machine of `groups` colour groups of one colour, a job of 16 x 84
// pixels loaded, the print prepared; cache: the data-processing settings ask for a print-data cache.
// A second print way of the same colours holds copies of the groups printing in Y direction 2.
class ProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    bool Job_Prepare(int groups, bool cache);
    // Another job record of the same file, made current.
    std::shared_ptr<JobInformation> Job_Another();

    std::shared_ptr<JobInformation> m_job;
};
} // namespace processortest
