#pragma once
// The procedures' process-wide object: the operator's job list and the one print queue thread of the
// configured printer style, from Osmiral::Initialize to Osmiral::UnInitialize, and the toolbar's
// actions (jogs, homing, the spit position, the X origin, cleaning, pause, resume, cancel, patterns).
// Each action reads the printer status once (the Z jogs twice when the first reading is not Ready); a
// status that does not allow it returns false without a log, a refused call of the layer below logs
// "failure" and returns false. An action that needs an object the singleton no longer holds (the job
// list and the queue thread go in UnInitialize) logs "failure" and returns false.
#include <cstdint>
#include <memory>
#include <vector>

class PrintElementManager;
class PrintElement_Base;
class PrintQueueManager_Base;
enum class EPwcCleanType : int32_t;

class Osmiral_Global
{
public:
    // The queue thread of a printer style, not started; null when none can be made. Production keeps
    // the style table; a test puts its own maker in to run the facade with threads of its own.
    using QueueThread_Create_t = std::unique_ptr<PrintQueueManager_Base> (*)(int32_t printerStyle);
    // The style table: 6 Ve6, 11 Ve82, 14 Lo2, 15 Lo3, any other value Ve1.
    static std::unique_ptr<PrintQueueManager_Base> QueueThread_ByStyle(int32_t printerStyle);
    static QueueThread_Create_t& QueueThread_Create();
    static void QueueThread_Create_Reset();

    // True when the singleton exists; otherwise makes and registers it, then runs its Initialize
    // (false with "failure": the object stays registered with what it made).
    static bool instance_create();
    // True without a singleton; otherwise its UnInitialize, and on success the singleton goes (false
    // with "failure": it stays registered with what it kept).
    static bool instance_release();
    // The registered singleton; null when there is none.
    static Osmiral_Global* instance();

    Osmiral_Global();
    // Runs UnInitialize, then deletes a queue thread that did not end (its destructor joins it).
    ~Osmiral_Global();
    Osmiral_Global(const Osmiral_Global&) = delete;
    Osmiral_Global& operator=(const Osmiral_Global&) = delete;

    // The job list (loaded from its file), then the queue thread.
    bool Initialize();
    // Deletes the job list, then ends the queue thread (complete flag, up to 10000 ms); a thread that
    // does not end stays ("failure", false).
    bool UnInitialize();
    // The queue thread of DPConfig's printer style, started as "PrintQueueManager"; a start whose
    // Prepare fails counts as failed. A failed start keeps the object.
    bool Initialize_PrintQueueManager();

    PrintElementManager* PrintElementManager_get() const { return m_printElementManager; }
    PrintQueueManager_Base* PrintQueueManager_get() const { return m_printQueueManager; }

    bool print_job(std::vector<std::shared_ptr<PrintElement_Base>>& elements);
    bool Move_X_Left2Right_Start();
    bool Move_X_Right2Left_Start();
    bool Move_X_Stop();
    bool Move_Y_Up2Down_Start();
    bool Move_Y_Down2Up_Start();
    bool Move_Y_Stop();
    bool Move_Z_Up2Down_Start(bool flag);
    bool Move_Z_Down2Up_Start(bool flag);
    bool Move_Z_Stop();
    bool GotoOrigin_X();
    bool GotoSpitPosition_X();
    bool SetAsOrigin_X(float& origin_mm);
    bool Clean_Exec(EPwcCleanType type, int index);
    bool pause_job();
    bool resume_job();
    bool cancel();
    bool Print_Pattern_CheckNozzle();
    bool Print_Pattern_UVLampPosition();

private:
    bool Can_PrintCurrentJob(const std::vector<std::shared_ptr<PrintElement_Base>>& elements) const;
    bool Move_X_Start(int32_t direction);
    bool Move_Y_Start(int32_t direction);
    bool Move_Z_Start(int32_t direction, bool flag);
    bool Print_Pattern(int32_t type);

    PrintElementManager* m_printElementManager = nullptr;
    PrintQueueManager_Base* m_printQueueManager = nullptr;
};
