/*
 * Drives the program's main window through an operator's steps on the emulated printer and checks
 * what the printer received. Flow_Open comes first: it sets the profile, the harness machine and
 * the seeding that the fixture, restart and decoding steps read later. Fixture_Write leaves its
 * raster in m_fixture, which is the default size for decoding. Print_Start clears the emulator's
 * records just before the click, so a comparison after it covers that print alone. CJobWatch
 * records a job's changes as they are signalled, and CBusGate stops the program at a chosen bus
 * message until the test lets it go on.
 */
#include "TourFlowSupport.h"

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "DLM_Helper.h"
#include "EFallowmere.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "MainFrameWnd.h"
#include "MainWnd_Toolbar.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelinePrinter.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintElement_Job.h"
#include "JobInformation.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "SettingsTestSupport.h"
#include "SPrintHistoryRecord.h"
#include "EditUI_Custom.h"
#include "ToolbarButtonUI.h"
#include "JobSmallPreview_Control.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace tourtest
{
namespace
{
// The flows' harness machine takes the USB face on the usb3 profiles, the packet face on packet-link.
bool TourFlow_Usb(const std::string& profile)
{
    // Any name other than packet-link counts as USB, so a further packet profile has to be added
    // here.
    return profile != "packet-link";
}

// Gives an empty path for a null job, for an element that is not a PrintElement_Job and for a job
// without its information.
std::wstring TourFlow_FileOf(const std::shared_ptr<PrintElement_Base>& job)
{
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    return element && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath() : std::wstring();
}
} // namespace

// Returns an empty string on failure, with the test failure already recorded. Flow_Open keeps the
// folder's path in m_source, and TearDown removes the folder.
std::string Seeded_Folder()
{
    std::string folder;
    std::string error;
    if (!pipeline::Seeded_Make(SEED_START_FOLDER, folder, error))
    {
        ADD_FAILURE() << error;
        return {};
    }
    return folder;
}

// ---- CJobWatch -----------------------------------------------------------------------------------

struct CJobWatch::SConnection
{
    // Disconnects when it is destroyed, so a watch records only while it lives.
    boost::signals2::scoped_connection connection;
};

// Only changes signalled from here on are recorded, not the status the job has now, so a watch
// must be made before the click it is to observe. A null job gives a watch that stays empty.
CJobWatch::CJobWatch(const std::shared_ptr<PrintElement_Base>& job)
    : m_shared(std::make_shared<SShared>()), m_job(job), m_connection(std::make_unique<SConnection>())
{
    if (!job)
        return;
    // The element outlives the watch (held here); the slot holds the record, not the watch.
    m_connection->connection = job->connect_DataChanged([shared = m_shared, raw = job.get()] {
        // The lock lets the signal come from another thread while the test reads. The slot holds a
        // raw pointer because a shared one, stored in the job's own signal, would make the job
        // keep itself alive.
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->changes.push_back({raw->Status_Get(), raw->print_progress()});
    });
}

// Defaulted here, where SConnection is a complete type, because the unique_ptr needs that to
// delete it.
CJobWatch::~CJobWatch() = default;

// Returns a copy taken under the lock, so a caller can walk it while further changes are recorded.
std::vector<CJobWatch::SChange> CJobWatch::changes() const
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->changes;
}

// Drops only repeats that follow each other: Queued, Printing, Printing, Idle gives three entries,
// while Idle, Printing, Idle keeps both Idles.
std::vector<EPrintElementStatus> CJobWatch::statuses() const
{
    std::vector<EPrintElementStatus> out;
    for (const SChange& change : changes())
        if (out.empty() || out.back() != change.status)
            out.push_back(change.status);
    return out;
}

// True for a status that was signalled and has since passed, which a poll of the job's current
// status could miss.
bool CJobWatch::seen(EPrintElementStatus status) const
{
    const std::vector<SChange> all = changes();
    return std::any_of(all.begin(), all.end(), [status](const SChange& change) { return change.status == status; });
}

// ---- CBusGate ------------------------------------------------------------------------------------

CBusGate::CBusGate(EBrannochId id, int nth) : m_id(id), m_nth(nth)
{
    // Counting starts with this registration; messages posted earlier do not count towards nth.
    EXPECT_TRUE(CM_Helper::Callback_Add(this, &CBusGate::OnMessage));
}

CBusGate::~CBusGate()
{
    // The gate must open before the callback is removed: the removal waits for a post inside
    // OnMessage, and that post waits for m_open. The other way round, both would stand until the
    // one-minute limit.
    Release();
    // Waits for a post still inside.
    CM_Helper::Callback_Remove(this, &CBusGate::OnMessage);
}

bool CBusGate::Held() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

// Opening is final, as m_open is never set back. If it happens before the nth message, the gate
// holds nothing.
void CBusGate::Release()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
    }
    m_released.notify_all();
}

// Runs inside the post, so waiting here holds up whoever posted the message, which is how the
// program is stopped at that point.
bool CBusGate::OnMessage(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    auto* self = static_cast<CBusGate*>(context);
    if (id != self->m_id)
        return true;
    std::unique_lock<std::mutex> lock(self->m_mutex);
    // Exactly one message is held. With nth 1 the first raises the count to 1 and waits; a second
    // makes it 2 and passes. Once the gate is open, the count no longer moves.
    if (self->m_open || ++self->m_count != self->m_nth)
        return true;
    self->m_held = true;
    // The wait gives up the mutex, so Held and Release can take it meanwhile. The limit is a
    // minute of real time, not of the emulated clock, and keeps a test that never releases from
    // hanging the program for good.
    self->m_released.wait_for(lock, std::chrono::minutes(1), [self] { return self->m_open; });
    self->m_held = false;
    return true;
}

// ---- TourFlow ------------------------------------------------------------------------------------

TourFlow::TourFlow() = default;
TourFlow::~TourFlow() = default;

void TourFlow::SetUp()
{
    TourTest::SetUp();
    // Made after the base's SetUp, so the mark stands at the start of the flow itself.
    m_errorLog = std::make_unique<settingstest::CErrorLogMark>();
}

void TourFlow::TearDown()
{
    // A failed flow says what the program logged as failing on the way (its last lines).
    if (HasFailure() && m_errorLog)
    {
        // Prints at most the last 12000 characters: a log of 15000 is printed from position 3000
        // on.
        const std::string text = m_errorLog->Text();
        std::cout << "[ flow ] the error log of the flow" << (text.size() > 12000 ? " (its end)" : "") << ":\n"
                  << (text.size() > 12000 ? text.substr(text.size() - 12000) : text) << "\n";
    }
    m_errorLog.reset();
    // The seeded folder the start folder was copied from.
    pipeline::Seeded_Remove(m_source);
    // Nothing left printing when the window and the stack go.
    if (m_machine && m_machine->stackUp())
    {
        // Cancelling is followed by a wait, because the print may still be running when CancelJob
        // returns. Both need the stack, so they come before the base's TearDown. The wait's result
        // is not checked, so a slow end adds no failure here.
        for (const auto& job : Osmiral::PrintElementManager_get().PrintElement_list())
            if (job->Status_Get() != EPrintElementStatus::Idle)
                Osmiral::PrintQueueManager_get().CancelJob(job);
        UiTestKit::waitUntil([] { return !PS_Helper::Fallowmere_IsPrinting(); }, TourFlow_Wait_ms);
    }
    TourTest::TearDown();
}

// Returns null when the folder, the window or the printer's readiness fails. The members are set
// before Tour_Open because the seeding reads them.
MainFrameWnd* TourFlow::Flow_Open(const std::string& flow, const std::string& profile)
{
    m_flow = flow;
    m_profile = profile;
    // Starts the shot numbers again, so the first shot of each opened flow is 01.
    m_step = 0;
    const bool usb = TourFlow_Usb(profile);
    m_harness = pipeline::Seed_Machine();
    // On packet-link the source stays the profile's name; on USB it becomes the path of a freshly
    // seeded folder.
    m_source = profile;
    if (usb)
    {
        m_source = Seeded_Folder();
        if (m_source.empty())
            return nullptr;
    }
    else
    {
        // The seeded machine in a scanning style, through the packet face.
        m_harness.style = EPrinterStyle::Ve01;
        m_harness.kind = 7;
    }
    m_walkSeed = false;
    // Kept as a member so Flow_Restart can run the same seeding again. m_flowSetUp is looked up
    // when the seeding runs, not when this is built, so a test has to set it before the window
    // opens.
    m_flowSeed = [this, usb] {
        if (!usb)
        {
            // Only the packet machine is written here; the USB one already comes with the seeded
            // folder.
            fs::create_directories(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable");
            std::string error;
            EXPECT_TRUE(pipeline::Machine_Write(m_harness, error)) << error;
        }
        if (m_flowSetUp)
            m_flowSetUp();
    };
    m_machineSetUp = m_flowSeed;
    // The tour's window on the stack tier, on either face.
    MainFrameWnd* frame = Tour_Open(m_source);
    return frame ? Flow_BoardReady(frame) : nullptr;
}

// Called after the first opening and after a restart alike, so both leave the emulator keeping the
// full data that the decoders read. Returns the frame it was given, or null if the printer never
// became idle.
MainFrameWnd* TourFlow::Flow_BoardReady(MainFrameWnd* frame)
{
    // The board takes the data as fast as it comes and keeps it for the decoding.
    CEmuPrinter& emu = CEmuPrinter::Instance();
    if (TourFlow_Usb(m_profile))
    {
        emu.BulkSink_CountOnly_Set(false);
        emu.PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    }
    else
    {
        emu.PrintFrames_CountOnly_Set(false);
    }
    if (!UiTestKit::waitUntil([] { return Queue_Idle(); }, TourFlow_Wait_ms))
    {
        ADD_FAILURE() << "the printer of " << m_profile << " never became ready for a job";
        return nullptr;
    }
    return frame;
}

// Opens the program again on the same m_source. Frame and row pointers from before the call must
// not be used afterwards; a job is found again with Job_OfFile.
MainFrameWnd* TourFlow::Flow_Restart(const std::function<void()>& seedMore)
{
    Frame_Close();
    // The flow's own seeding only: the tour's (Tour_Open) edits the profile's colour groups, which the
    // flows leave as the seeded machine has them.
    if (seedMore)
        m_flowSeed = [seed = m_flowSeed, seedMore] {
            // The capture copies the seeding as it was, so extra steps add up: a second restart
            // with its own seedMore runs the first one's too, in that order.
            seed();
            seedMore();
        };
    m_machineSetUp = m_flowSeed;
    MainFrameWnd* frame = Frame_Open(m_source, nullptr, UiTestKit::UiMachine::ETier::Stack);
    if (!frame || !m_machine->stackUp())
    {
        ADD_FAILURE() << "the program did not start again";
        return nullptr;
    }
    Frame_MachineSize();
    return Flow_BoardReady(frame);
}

// Paths are compared as exact strings, so another spelling of the same file is not found. If
// several rows have the file, the topmost wins.
std::shared_ptr<PrintElement_Base> TourFlow::Job_OfFile(const std::wstring& path) const
{
    if (!taskList())
        return nullptr;
    for (PrintTaskItemUI* row : taskList()->rows_get())
        if (TourFlow_FileOf(row->JobElement_get()) == path)
            return row->JobElement_get();
    return nullptr;
}

// For flow7 on usb3-default the first step "open" gives flow7_usb3-default_01_open. Each call uses
// up a number, so call it once per shot. The added zero keeps names in step order up to 99.
std::string TourFlow::Flow_StepName(const std::string& step)
{
    ++m_step;
    std::string name = m_flow + "_" + m_profile + "_";
    if (m_step < 10)
        name += "0";
    name += std::to_string(m_step);
    name += "_";
    name += step;
    return name;
}

void TourFlow::Flow_Shot(const std::string& step)
{
    State_Check(Flow_StepName(step));
}

void TourFlow::Flow_ShotWindow(HWND window, const std::string& step)
{
    // Lets pending window messages, such as paints, run before the picture is taken.
    UiTestKit::pump();
    EXPECT_FALSE(UiTestKit::shot(window, Flow_StepName(step)).empty());
}

// Needs Flow_Open first, since the raster is made for m_harness. Each call replaces m_fixture, so
// the comparison of an earlier file needs its raster kept elsewhere. Returns an empty path if the
// file cannot be written.
std::wstring TourFlow::Fixture_Write(const std::string& name, int width, int height, unsigned seed)
{
    m_fixture = pipeline::Raster_Make(m_harness, width, height);
    pipeline::Raster_Random(m_fixture, seed);
    const fs::path path = centretest::JobsFolder() / name;
    std::string error;
    if (!pipeline::Raster_Write(m_fixture, path.wstring(), error))
    {
        ADD_FAILURE() << "the fixture " << name << ": " << error;
        return L"";
    }
    // Its preview beside it, as the RIP writes one: the planes' dots in cyan and magenta (then yellow
    // and black) over white.
    UiTestKit::RenderedImage preview;
    preview.width = width;
    preview.height = height;
    preview.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFFu);
    // Each mask holds the colour bits its ink takes away. A dot in plane 0 turns white FFFFFFFF
    // into FF00FFFF, cyan; one in plane 1 as well leaves FF0000FF, blue. No mask touches the alpha
    // byte.
    const uint32_t inks[] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFFFFu};
    // Planes after the fourth have no mask and are left out of the preview.
    for (size_t plane = 0; plane < m_fixture.planes.size() && plane < 4; ++plane)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (m_fixture.Pixel(static_cast<int>(plane), x, y) != 0)
                    preview.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] &= ~inks[plane];
    // A preview that cannot be saved fails the test, but the job file's path is still returned.
    if (!preview.savePng(path.string() + ".png"))
        ADD_FAILURE() << "the fixture's preview";
    // The USB board counts a fire's bytes as jetted: the head board's total grows as a board that fired.
    if (TourFlow_Usb(m_profile))
    {
        const int fireBytes = pipeline::SDecodeShape::Of(m_harness, width, height).FireBytes();
        // Turns bytes into two-byte words: 32 bytes a fire gives 16. The lower bound keeps a shape
        // of 0 or 1 byte from setting zero words.
        CEmuPrinter::Instance().HeadJetOut_WordsPerFire_Set(static_cast<uint32_t>(std::max(1, fireBytes / 2)));
    }
    return path.wstring();
}

std::shared_ptr<PrintElement_Base> TourFlow::Job_AddByDialog(const std::wstring& path)
{
    MainWnd_Toolbar* toolbar = m_frame ? m_frame->Toolbar_Get() : nullptr;
    if (!toolbar || !toolbar->AddJobButton_Get() || !taskList())
    {
        ADD_FAILURE() << "no toolbar add-job button or task list";
        return nullptr;
    }
    // The answer is scripted before the click, because the click is what brings the dialog up.
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path}));
    if (!UiTestKit::click(toolbar->AddJobButton_Get()))
    {
        ADD_FAILURE() << "the add-job button takes no click";
        return nullptr;
    }
    // Only the first row is looked at, since a newly added job is expected on top; a row of the
    // same file further down does not count.
    const bool onTop = UiTestKit::waitUntil(
        [this, &path] {
            const std::vector<PrintTaskItemUI*> rows = taskList()->rows_get();
            return !rows.empty() && TourFlow_FileOf(rows.front()->JobElement_get()) == path;
        },
        TourFlow_Wait_ms);
    if (!onTop)
    {
        ADD_FAILURE() << "no row of the chosen file on top of the list";
        return nullptr;
    }
    UiTestKit::pump();
    return taskList()->rows_get().front()->JobElement_get();
}

// Matches the element itself, not its file, so two jobs of one file keep their own rows. After a
// restart the old element matches nothing.
PrintTaskItemUI* TourFlow::Row_Of(const std::shared_ptr<PrintElement_Base>& job) const
{
    if (!taskList())
        return nullptr;
    for (PrintTaskItemUI* row : taskList()->rows_get())
        if (row->JobElement_get() == job)
            return row;
    return nullptr;
}

// Empty when the job has no row as well as when its status text is empty.
std::wstring TourFlow::Row_StatusText(const std::shared_ptr<PrintElement_Base>& job) const
{
    PrintTaskItemUI* row = Row_Of(job);
    return row && row->Status_Get() ? std::wstring(row->Status_Get()->GetText().GetData()) : std::wstring();
}

bool TourFlow::Row_MenuChoose(const std::shared_ptr<PrintElement_Base>& job, const std::wstring& item)
{
    // Shared with the answer, which a menu that came late would run after this returned.
    auto chosen = std::make_shared<bool>(false);
    const bool answered = Row_MenuAnswer(job, [chosen, item](UiTestKit::ModalContext& modal) {
        *chosen = modal.chooseMenuItem(item);
        if (!*chosen)
        {
            ADD_FAILURE() << "no enabled item of that text in the task menu: " << modal.record().text.size() << " characters of items";
            // Closes the menu unanswered, so that it does not stay open and block the steps that
            // follow.
            modal.close(0);
        }
    });
    // Both are needed: the menu may have opened and been answered without holding the item.
    return answered && *chosen;
}

bool TourFlow::Row_MenuAnswer(const std::shared_ptr<PrintElement_Base>& job, const std::function<void(UiTestKit::ModalContext&)>& answer)
{
    PrintTaskItemUI* row = Row_Of(job);
    if (!row)
    {
        ADD_FAILURE() << "no row of the job";
        return false;
    }
    auto ran = std::make_shared<bool>(false);
    // The flag is set after the answer returns, so the wait below ends only when the answer is
    // finished, not merely begun.
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [answer, ran](UiTestKit::ModalContext& modal) {
        answer(modal);
        *ran = true;
    });
    // The kit runs a scripted answer after it saw the menu: waited for until it ran.
    if (!UiTestKit::rightClick(row->Preview_Get()) || !UiTestKit::waitUntil([ran] { return *ran; }, TourFlow_Wait_ms))
    {
        ADD_FAILURE() << "the task menu did not open";
        return false;
    }
    UiTestKit::pump();
    return true;
}

bool TourFlow::Queue_Idle()
{
    return pipeline::Printer_Idle();
}

bool TourFlow::Queue_WaitIdle(int64_t timeout_ms) const
{
    return UiTestKit::waitUntil([] { return Queue_Idle(); }, timeout_ms);
}

// Looks at the current status only, so a status that comes and goes between two looks can be
// missed; CJobWatch::seen covers that case. A null job gives false at once.
bool TourFlow::Job_WaitStatus(const std::shared_ptr<PrintElement_Base>& job, EPrintElementStatus status, int64_t timeout_ms)
{
    return job && UiTestKit::waitUntil([&job, status] { return job->Status_Get() == status; }, timeout_ms);
}

// True means the queue took the job, not that it printed; the caller waits for the end itself.
bool TourFlow::Print_Start(const std::shared_ptr<PrintElement_Base>& job)
{
    PrintTaskItemUI* row = Row_Of(job);
    MainWnd_Toolbar* toolbar = m_frame ? m_frame->Toolbar_Get() : nullptr;
    if (!row || !toolbar || !toolbar->PrintButton_Get())
    {
        ADD_FAILURE() << "no row of the job or no print button";
        return false;
    }
    // The click on the preview chooses the row, and the print button is pressed for the chosen
    // job.
    if (!UiTestKit::click(row->Preview_Get()) || !row->selected())
    {
        ADD_FAILURE() << "the job's row was not chosen by its click";
        return false;
    }
    // Must come before the records are cleared: a machine still printing or moving would add
    // records of its own after the clearing.
    if (!Queue_WaitIdle())
    {
        ADD_FAILURE() << "the printer never became ready for the job";
        return false;
    }
    // The decoding reads this print's records only: the carriage's moves too, which an earlier print
    // of the run left in the motion model.
    CEmuPrinter::Instance().Records_Clear();
    CEmuPrinter::Instance().Flatbed_Records_Clear();
    CEmuPrinter::Instance().PacketRecords_Clear();
    CEmuMotion::Instance().Moves_Clear();
    // The queue turns a job away while the machine parks after its first idle (an operator message):
    // the operator then clicks again once the printer is ready.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        // Recorder and watch are new for each attempt, so the message that turned down the last
        // click is not taken as the answer to this one.
        const UiTestKit::BusRecorder bus;
        // A small job may print whole between two looks at its status: the watch sees it leave Idle.
        const CJobWatch watch(job);
        const auto taken = [&] { return job->Status_Get() != EPrintElementStatus::Idle || watch.seen(EPrintElementStatus::Queued); };
        if (!UiTestKit::click(toolbar->PrintButton_Get()))
        {
            ADD_FAILURE() << "the print button takes no click";
            return false;
        }
        const bool answered = UiTestKit::waitUntil([&] { return taken() || bus.count(EBrannochId::Text_Message) > 0; }, TourFlow_Wait_ms);
        // Asked before the message is considered: if the job was taken and a message came too, a
        // second click would ask for another print.
        if (taken())
            return true;
        // A refusal leads to another click once the queue is idle, five clicks at most. No answer
        // at all ends the attempts.
        if (!answered || !Queue_WaitIdle())
            break;
    }
    ADD_FAILURE() << "the queue never took the job";
    return false;
}

// A width or height of zero or less takes the fixture's, each on its own. The decoder is set even
// when decoding fails, so the result has to be checked before it is used.
bool TourFlow::Received_Decode(std::unique_ptr<pipeline::CDecoder>& decoder, std::string& error, int width, int height) const
{
    const int w = width > 0 ? width : m_fixture.width;
    const int h = height > 0 ? height : m_fixture.height;
    decoder = std::make_unique<pipeline::CDecoder>(pipeline::SDecodeShape::Of(m_harness, w, h));
    return TourFlow_Usb(m_profile) ? pipeline::Usb_Decode(*decoder, m_harness, error)
                                   : pipeline::Packet_Decode(*decoder, m_harness, error);
}

// An empty string means a full match. Otherwise the first kind of difference found is told: the
// pixels, then pixels fired twice, then dots outside the area. The last two matter because the
// pixels alone can agree while ink was laid twice or beside the image.
std::string TourFlow::Received_Compare(const pipeline::SRaster& raster) const
{
    std::unique_ptr<pipeline::CDecoder> decoder;
    std::string error;
    if (!Received_Decode(decoder, error, raster.width, raster.height))
        return "not decodable: " + error;
    std::string difference = decoder->Compare(raster);
    if (difference.empty() && decoder->FiredTwice() > 0)
        difference = std::to_string(decoder->FiredTwice()) + " pixels fired twice";
    if (difference.empty() && decoder->Outside() > 0)
        difference = std::to_string(decoder->Outside()) + " dots outside the area";
    return difference;
}

// Returned by value, so a list or size taken before a print does not grow with it; call again to
// see the new record.
std::vector<SPrintHistoryRecord> TourFlow::History()
{
    return GC_Helper::PrintHistory().printHistory_list();
}

std::vector<SPrintAreaParam> TourFlow::AreaStatistic()
{
    return GC_Helper::PrintAreaStatistic().PrintAreaParam_list();
}

// Both resolutions must match exactly, and the first such record counts. Zero also stands for no
// record at all.
double TourFlow::Area_Complete(int xResolution, int yResolution)
{
    for (const SPrintAreaParam& record : AreaStatistic())
        if (record.xResolution == xResolution && record.yResolution == yResolution)
            return record.area1_m2;
    return 0.0;
}
} // namespace tourtest
