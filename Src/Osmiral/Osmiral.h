#pragma once
// The procedures' static facade: lifetime of the singleton (Osmiral_Global) and the front ends' access
// to the job list, the print queue and the toolbar's actions. Every action goes through the singleton;
// without it (tool mode skips Initialize, or after UnInitialize) an action logs "failure" and returns
// false, and the two accessors give process-wide placeholders: an inert job list and an inert queue,
// whose signals can be connected to and which refuse every change.
#include <memory>
#include <vector>

class PrintElementManager;
class PrintElement_Base;
class PrintQueueManager_Base;
enum class EPwcCleanType : int32_t;

class Osmiral
{
public:
    Osmiral() = delete;

    static bool Initialize();
    // Releases the singleton inside a start/end trace and a timer (1000 ms limit).
    static bool UnInitialize();

    // The singleton's queue thread, or the inert placeholder.
    static PrintQueueManager_Base& PrintQueueManager_get();
    // The singleton's job list, or the inert placeholder.
    static PrintElementManager& PrintElementManager_get();

    // False for an empty pointer; else the list form with the one element.
    static bool print_job(const std::shared_ptr<PrintElement_Base>& element);
    // Only in Ready, Printing or Printing_Pause and when every element is idle (false, no log); then
    // queues them in order, stopping at the first refusal ("failure"; those queued before it stay).
    static bool print_job(std::vector<std::shared_ptr<PrintElement_Base>>& elements);

    static bool Move_X_Left2Right_Start();
    static bool Move_X_Right2Left_Start();
    static bool Move_X_Stop();
    static bool Move_Y_Up2Down_Start();
    static bool Move_Y_Down2Up_Start();
    static bool Move_Y_Stop();
    // The flag goes to the motion layer unchanged.
    static bool Move_Z_Up2Down_Start(bool flag);
    static bool Move_Z_Down2Up_Start(bool flag);
    static bool Move_Z_Stop();
    static bool GotoOrigin_X();
    static bool GotoSpitPosition_X();
    // Only in Ready: the carriage's distance beyond the X base position (0 left of it) stored and saved
    // as the X origin and handed back, then X homed.
    static bool SetAsOrigin_X(float& origin_mm);
    static bool Clean_Exec(EPwcCleanType type, int index);
    static bool pause_job();
    static bool resume_job();
    static bool cancel();
    static bool Print_Pattern_CheckNozzle();
    static bool Print_Pattern_UVLampPosition();
};
