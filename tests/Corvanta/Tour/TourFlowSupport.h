#pragma once
// The operator's daily flows through the main window on the whole stack: a window on the stack tier
// with a machine that prints (on the USB face the start folder scripts/run seeds, whose machine is the
// pipeline harness's seeded machine: every placement exact, so that what the emulator received decodes
// back to the file; on the packet face the same machine of a scanning style), a raster fixture of that
// machine, the flow's numbered shots, and the user-level steps and waits every flow shares: a job
// added through the toolbar's file dialog, its row chosen and printed from the toolbar, the queue
// idle again, a job's statuses as the queue gave them, what the emulator received decoded, and the
// print history and area statistic read.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "EPrintElementStatus.h"
#include "PipelineDecoder.h"
#include "PipelineMachine.h"
#include "TourSupport.h"

class PrintElement_Base;
namespace settingstest
{
class CErrorLogMark;
} // namespace settingstest
class PrintTaskItemUI;
class SPrintHistoryRecord;
struct SPrintAreaParam;

namespace tourtest
{
// Seeds a start folder as scripts/run seeds run/, with the program it calls, in a fresh temporary
// folder; its path, empty (a test failure) when the seeding failed. TearDown removes it.
std::string Seeded_Folder();

// Waits of the flows in clock time (the kit's clock runs sped up): long enough for a print of the
// small fixtures on a loaded machine, short of a hang.
constexpr int64_t TourFlow_Wait_ms = 600000;

// Every status and progress a job's element reported, on whichever thread the queue told it.
class CJobWatch
{
public:
    explicit CJobWatch(const std::shared_ptr<PrintElement_Base>& job);
    ~CJobWatch();
    CJobWatch(const CJobWatch&) = delete;
    CJobWatch& operator=(const CJobWatch&) = delete;

    struct SChange
    {
        EPrintElementStatus status;
        float progress;
    };
    std::vector<SChange> changes() const;
    // The statuses in the order they first came (repeats folded).
    std::vector<EPrintElementStatus> statuses() const;
    bool seen(EPrintElementStatus status) const;


private:
    struct SShared
    {
        mutable std::mutex mutex;
        std::vector<SChange> changes;
    };
    std::shared_ptr<SShared> m_shared;
    std::shared_ptr<PrintElement_Base> m_job;
    struct SConnection;
    std::unique_ptr<SConnection> m_connection;
};

// Holds the thread that posts the n-th bus message of an id (counted from the gate's making) inside
// that post until Release (at most a minute of real time). The print's thread posts each band's
// completion after the queue took it, so a gate on one holds the print at a known point while the
// flow looks at the window (a print of the small fixtures is over before the window has drawn it).
class CBusGate
{
public:
    CBusGate(EBrannochId id, int nth);
    ~CBusGate();
    CBusGate(const CBusGate&) = delete;
    CBusGate& operator=(const CBusGate&) = delete;

    bool Held() const;
    void Release();

private:
    static bool OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    EBrannochId m_id;
    int m_nth;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_count = 0;
    bool m_held = false;
    bool m_open = false;
};

class TourFlow : public TourTest
{
protected:
    TourFlow();
    ~TourFlow() override;
    void SetUp() override;
    void TearDown() override;

    // The main window for the flow named on the stack tier (shots are named
    // "<flow>_<profile>_<NN>_<step>"), on the profile's link: on usb3 the start folder seeded as
    // scripts/run seeds it, its machine as it stands (a flatbed style printing through the USB face);
    // on packet-link the profile with the seeded machine of a scanning style written over it, printing
    // through the packet face. A flow's own settings (m_flowSetUp) come last. Null (a test failure)
    // when it did not come up.
    MainFrameWnd* Flow_Open(const std::string& flow, const std::string& profile);
    // The program closed as the operator closes it and started again on the same start folder, the
    // machine seeded again as Flow_Open did and then by seedMore (kept for a later restart); the
    // board set up and the printer ready for a job as after Flow_Open. Null (a test failure) when it
    // did not come up.
    MainFrameWnd* Flow_Restart(const std::function<void()>& seedMore = {});
    // The next step's checks and shot of the main window (TourTest::State_Check), numbered in order.
    void Flow_Shot(const std::string& step);
    // The same for another window of the step (a dialog open over the main window), numbered alike.
    void Flow_ShotWindow(HWND window, const std::string& step);

    // A raster file of the harness machine, width x height, seeded random dots, in the jobs folder;
    // the raster is kept as the fixture (m_fixture). Empty (a test failure) when it cannot be written.
    std::wstring Fixture_Write(const std::string& name, int width, int height, unsigned seed = 7u);

    // Adds the file as the operator does: the toolbar's add-job button, the file dialog answered with
    // the path; the job of the new top row (null, a test failure, when no row of it came on top).
    std::shared_ptr<PrintElement_Base> Job_AddByDialog(const std::wstring& path);
    // The job of the file as the task list holds it now, null when none.
    std::shared_ptr<PrintElement_Base> Job_OfFile(const std::wstring& path) const;
    // The row of the job in the print task list, null when none.
    PrintTaskItemUI* Row_Of(const std::shared_ptr<PrintElement_Base>& job) const;
    // The text of the job's status cell in its row.
    std::wstring Row_StatusText(const std::shared_ptr<PrintElement_Base>& job) const;
    // Opens the task menu by a right click on the job's row and chooses the item of that text (as the
    // menu shows it, e.g. UiTestKit::localString(316) for the pause); false (a test failure) when the
    // menu did not come or the item was not there or not enabled.
    bool Row_MenuChoose(const std::shared_ptr<PrintElement_Base>& job, const std::wstring& item);
    // Opens the task menu by a right click on the job's row and runs the answer on the open menu;
    // true once the answer has run.
    bool Row_MenuAnswer(const std::shared_ptr<PrintElement_Base>& job, const std::function<void(UiTestKit::ModalContext&)>& answer);
    // Clicks the job's row (which makes it the only chosen one) and the toolbar's print button once
    // the printer is ready and the queue idle; the emulator's record is cleared first. True once the
    // queue took the job (it left Idle); an operator whose click the queue turned away (the machine
    // still parking) clicks again.
    bool Print_Start(const std::shared_ptr<PrintElement_Base>& job);
    // The printer Ready, the machine ready for a job and parked (head protection running), nothing
    // printing and every job of the list idle.
    static bool Queue_Idle();
    bool Queue_WaitIdle(int64_t timeout_ms = TourFlow_Wait_ms) const;
    static bool Job_WaitStatus(const std::shared_ptr<PrintElement_Base>& job, EPrintElementStatus status,
                               int64_t timeout_ms = TourFlow_Wait_ms);

    // What the emulator received since the print started, decoded onto an area of width x height
    // (the fixture's when 0); false (with the reason) when the record does not fit the machine.
    bool Received_Decode(std::unique_ptr<pipeline::CDecoder>& decoder, std::string& error, int width = 0, int height = 0) const;
    // "" when what the emulator received is the raster exactly (no pixel fired twice), else the first
    // difference or the reason it did not decode.
    std::string Received_Compare(const pipeline::SRaster& raster) const;

    static std::vector<SPrintHistoryRecord> History();
    static std::vector<SPrintAreaParam> AreaStatistic();
    // The complete area of the statistic's record of the resolutions (0 when there is none).
    static double Area_Complete(int xResolution, int yResolution);

    // The emulated board set up for the decoding and the printer waited for until ready for a job.
    MainFrameWnd* Flow_BoardReady(MainFrameWnd* frame);
    // "<flow>_<profile>_<NN>_<step>" of the next step.
    std::string Flow_StepName(const std::string& step);

    std::string m_flow;
    std::string m_profile;
    // What the start folder is seeded from: a profile's name or a seeded folder.
    std::string m_source;
    int m_step = 0;
    pipeline::SMachine m_harness;
    // The flow's seeding over the source (the packet face's machine, the flow's own settings), run
    // again by a restart.
    std::function<void()> m_flowSeed;
    pipeline::SRaster m_fixture;
    std::unique_ptr<settingstest::CErrorLogMark> m_errorLog;
    // A flow's own settings, written after the machine's, before the stack starts.
    std::function<void()> m_flowSetUp;
};
} // namespace tourtest
