#pragma once
// The data processor of a RIP job: the thread "CRipFile_Data_Base" that runs the job's colour groups one
// after the other, each in a colour-group thread of the printer style's class, and moves their records in
// order into its own pool of two ("CRipFile_Data_Base"), which the print process reads. Before the first
// group's records it puts the first Y move (the job space), after the last group the end move and the Y
// move that the position-after-print setting asks for. A job of one colour group whose print-data cache
// holds it whole (filled by this job, in this print way) is replayed from the cache instead.
//
// Ownership: the output pool with its records, the running colour-group thread and any record held
// between two pools belong to this object. m_colorGroup is set and cleared only on this object's thread,
// under m_colorGroupMutex, which Stop takes too, so an abort never reaches a deleted colour group and no
// colour group is created once a stop has been seen.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "CRyxPtrQueueBuffer.h"
#include "EPrinterStyle.h"
#include "Print_Data_Base.h"
#include "RipFileFormats.h"

class BandInfo_Base;
class CBandData;
class CPrintDataCache;
class IRipFile_Data_ColorGroup;

class CRipFile_Data_Base : public Print_Data_Base
{
public:
    static constexpr const char* ThreadName = "CRipFile_Data_Base";
    // Records of the output pool: one. Each holds a copy of a board band, outside the road's budget;
    // the print process copies a record out and gives it back at once, so the processor waits on it no
    // longer than that copy. Raise it only with a benchmark that shows the processor stalled on it.
    static constexpr int OutputRecord_Count = 1;
    static constexpr uint32_t PoolWait_ms = 100;
    // The longest wait for a colour-group thread to end.
    static constexpr uint32_t ColorGroupExit_ms = 3600000;

    CRipFile_Data_Base();
    // Ends the thread first, then releases the records held, the output pool and the colour group.
    ~CRipFile_Data_Base() override;

    // Stops the thread and, under m_colorGroupMutex, the running colour-group thread (which stops its
    // pipeline); does not wait.
    void Stop() override;

    bool Create() override;
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return m_outputProcessor; }
    int BitsPerPixel() override;
    int XJobResolution_Get() override;
    int XFireResolution_Get() override;
    EPrintSpeedMode XSpeed_Get() override;
    EWaveformMode WaveformMode_Get() override;
    EDotSizeMode DotSizeMode_Get() override;
    // The job space before the job in pulses of the step motor (kinds 3 and 4 of the Y position after
    // print), one band height added; 0 for other kinds, and 0 with "failure" when it cannot be had.
    int StepValue_Of_PrepareJobSpace_Y() override;
    bool JobInfo_2_PrintParamGlobal() override;
    bool JumpWhite_X() override;

    // The colour-group thread of a printer style (an unknown style gets the default style's). A test
    // factory, when set, makes it instead.
    static IRipFile_Data_ColorGroup* RipFile_Data_ColorGroup_Create(EPrinterStyle style);

    // ---- test hooks (production never sets them) ----
    using ColorGroup_Factory = std::function<IRipFile_Data_ColorGroup*(EPrinterStyle)>;
    // Replaces the colour-group class choice for every processor; an empty function restores it.
    static void ColorGroup_Factory_Set(ColorGroup_Factory factory);
    // Called on the thread before each step with its state; set before Create.
    void StateHook_Set(std::function<void(int state)> hook) { m_stateHook = std::move(hook); }
    int ProcessState_Get() const { return m_processState; }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    // Waits for a colour-group thread still there (it was told to stop by every end but the normal one,
    // which leaves none).
    void Finally() override;
    // The job's colour-group keys, its file and header (its X resolution checked) and the output pool;
    // false with "failure" at the first step that fails.
    bool Init_Param() override;
    // The Y step after the job's last band in pulses (kind 3 of the Y position after print), 0 for other
    // kinds, and 0 with "failure" when it cannot be had.
    virtual int LastBandStep_Get(const CBandData& band);

    // Members in this order.
    int m_virtualJobHeight = 0;
    int m_processState = 0;
    std::wstring m_jobFilePath;
    SRipJobInfo m_jobInfo{};
    std::vector<std::wstring> m_colorGroupKeys;
    int m_colorGroupIndex = 0;
    IRipFile_Data_ColorGroup* m_colorGroup = nullptr;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_colorGroupOutput = nullptr;
    BandInfo_Base* m_colorGroupBandInfo = nullptr;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_outputProcessor = nullptr;
    BandInfo_Base* m_bandInfo = nullptr;
    int m_firstYStep = 0;
    std::recursive_mutex m_colorGroupMutex;

private:
    // The step of a state; false for a state outside 1-21.
    bool Step(int state);

    bool Initialize();
    bool PrepareFirstYPosition();
    bool ColorGroup_Start();
    bool ColorGroup_Create();
    bool ColorGroup_JudgeCache();
    bool ColorGroupFirstBand_JudgeOutputBuffer();
    bool ColorGroupFirstBand_JudgeInput();
    bool ColorGroupFirstBand_JudgeComplete();
    bool ColorGroupFirstBand_Output();
    bool ColorGroup_JudgeOutputBuffer();
    bool ColorGroup_JudgeInput();
    bool ColorGroup_JudgeComplete();
    bool ColorGroup_Output();
    bool ColorGroup_Complete();
    bool ColorGroupCache_JudgeOutputBuffer();
    bool ColorGroupCache_JudgeComplete();
    bool ColorGroupCache_Output();
    bool ColorGroup_End();
    bool ProcessBeforeEndMove();
    bool LastBand_Move_Y();
    bool Last_Procedure();

    // Opens the job's file for its header and checks its X resolution.
    bool Init_JobInfo();
    bool OutputProcessor_Create();
    // States 8 and 12: the colour group's pool without a record. Complete: `recordState` when one comes
    // within a poll, else `doneState`; not complete: `waitState`, unless the colour-group thread has
    // ended without completing its pool, which fails the step.
    bool ColorGroup_JudgeComplete(int waitState, int recordState, int doneState);
    // Appends a copy to the cache when this print fills it, then queues the record; false with "failure".
    bool Output_BandInfo(BandInfo_Base* record);
    // Queues a record that is never cached; false with "failure".
    bool Output_Direct(BandInfo_Base* record, const char* what);
    // A free record of the output pool into m_bandInfo; false with "failure".
    bool OutputRecord_Take(const char* what);
    // The cache this print fills or replays; null when there is none or the job has more than one
    // colour group (the cache keeps no colour-group boundaries).
    CPrintDataCache* Cache_Get() const;

    std::function<void(int)> m_stateHook;
    // This print fills the cache (it was not ready for this job when the colour group began).
    bool m_cacheFill = false;
    // This print replays the cache.
    bool m_cacheReplay = false;
    // When state 14 began waiting for the colour-group thread (clock ms).
    int64_t m_colorGroupWait_Start_ms = -1;
};
