#pragma once
// The print queue thread of printer style Ve06: before each print of a job it homes Y when the job asks
// for it, moves Y to the job origin on the side of the job's Y print direction and reads the Y origin
// and limit sensors, turning the job's print way and moving again while one is triggered (at most four
// moves a print); it neither feeds the medium nor prompts for the Z print origin. A failed step also
// tells the operator (message 6).
#include "EDirectionGeneral.h"
#include "PrintQueueManager_Machine.h"

class PrintQueueManager_Ve6 : public PrintQueueManager_Machine
{
public:
    enum class ETS : int32_t
    {
        ETS_PrintPercent_Update = 1,
        ETS_RemoveAllRestPrintElement = 2,
    };
    // Job-origin moves of one print; a sensor still triggered after the last one stops the thread.
    static constexpr int JobOriginMoves_Max = 4;

    PrintQueueManager_Ve6();
    ~PrintQueueManager_Ve6() override;

    static std::span<const SStateRow> Table();
    static const SStyle& Style_Get();

private:
    bool YJobOrigin_Begin();
    // A job element goes to the Y steps, any other element straight to its print.
    bool Judge_PrintElement_Kind();
    bool Y_Find_Global_Origin_Start();
    bool Y_PrintDir_Get();
    bool JobOrigin_Current_Find();
    bool Judge_Y_Sensor_Origin_And_Limit();
    bool YJobOrigin_End();

    // The Y print direction of the current job's first colour group, read before each job-origin move.
    EDirectionGeneral m_yPrintDir = EDirectionGeneral::None;
    int m_jobOriginMoves = 0;
};
