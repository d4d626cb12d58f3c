// The main program's pages as the operator opens them: the main window with its frame built, laid
// out and painted offscreen, each phase timed, against the paint of an empty window of the same size;
// a few pages with many controls (register monitor, nozzle abandon, file panel, print task list).
// The program keeps its settings below the folder it starts in, so the benchmark starts itself again
// in a folder of its own seeded from a machine profile, and removes that folder at the end.
#include "BenchStart.h"
#include "Belcaster.h"
#include "CRipParserPlug_Base.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "Cali_NozzleAbandon_Setting_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "File_TaskManagerUI.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"
#include "MainFrameWnd.h"
#include "Osmiral.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintTaskListUI.h"
#include "RasterTestFile.h"
#include "RegisterMonitor_Board_Control.h"
#include "Serialize_JobInformation.h"
#include "RipPlug_Factory.h"
#include "UILib.h"
#include "UiMachineQueue.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>


#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace DuiLib;

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr const char* kFolderVariable = "BENCH_CORVANTA_FOLDER";

class EmptyWindow : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"BenchEmptyWindow"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override { m_pm.AttachDialog(new CVerticalLayoutUI()); }
};

QImage bench_Paint(HWND hwnd)
{
    QWidget* w = TestHooks::Widget_of(hwnd);
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

double bench_Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Closes the window as an operator's confirmed exit does and waits until it is gone.
void bench_Close(MainFrameWnd* frame)
{
    frame->Close_Confirmed();
    for (int i = 0; i < 1000 && frame->GetHWND(); ++i)
        QCoreApplication::processEvents();
    delete frame;
    QCoreApplication::processEvents();
}

void BM_MainFrame_BuildLayoutPaint(benchmark::State& state)
{
    double build = 0, layout = 0, paint = 0, empty = 0;
    auto* baseline = new EmptyWindow();
    baseline->Create(nullptr, L"baseline", 0, 0, 0, 0, kWidth, kHeight);
    baseline->GetPaintManager().UpdateLayout();
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        auto* frame = new MainFrameWnd(false);
        if (!frame->Create(nullptr, L"Corvanta", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight))
        {
            state.SkipWithError("no main window");
            delete frame;
            break;
        }
        // The whole tree laid out again, whatever the window's creation laid out already.
        if (CControlUI* root = frame->GetPaintManager().GetRoot())
            root->NeedUpdate();
        const auto t1 = std::chrono::steady_clock::now();
        frame->GetPaintManager().UpdateLayout();
        const auto t2 = std::chrono::steady_clock::now();
        QImage image = bench_Paint(frame->GetHWND());
        benchmark::DoNotOptimize(image.constBits());
        const auto t3 = std::chrono::steady_clock::now();
        QImage blank = bench_Paint(baseline->GetHWND());
        benchmark::DoNotOptimize(blank.constBits());
        const auto t4 = std::chrono::steady_clock::now();
        build += bench_Ms(t1 - t0);
        layout += bench_Ms(t2 - t1);
        paint += bench_Ms(t3 - t2);
        empty += bench_Ms(t4 - t3);
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        bench_Close(frame);
    }
    delete baseline;
    QCoreApplication::processEvents();
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["layout_ms"] = benchmark::Counter(layout, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
    state.counters["empty_paint_ms"] = benchmark::Counter(empty, benchmark::Counter::kAvgIterations);
    state.counters["paint_vs_empty"] = empty > 0 ? paint / empty : 0;
}
BENCHMARK(BM_MainFrame_BuildLayoutPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A register monitor board page of 1000 registers (one row control per register): built and laid
// out, then refreshed in place 100 times as a pass's row messages do.
void BM_RegisterBoard_BuildAndRefresh(benchmark::State& state)
{
    constexpr int registers = 1000;
    constexpr int refreshes = 100;
    SRegParam_Board board{"Main", 0, 1, 0, {}};
    for (int i = 0; i < registers; ++i)
    {
        std::string name = "Register ";
        name += std::to_string(i);
        board.regParam_list.push_back({name, static_cast<uint32_t>(0x4000 + i), static_cast<uint32_t>(i) * 7919u, i % 3 != 0});
    }
    double build = 0, refresh = 0;
    for (auto _ : state)
    {
        auto* host = new EmptyWindow();
        host->Create(nullptr, L"bench_register_board", 0, 0, 0, 0, kWidth, kHeight);
        auto* root = static_cast<CVerticalLayoutUI*>(host->GetPaintManager().GetRoot());
        const auto t0 = std::chrono::steady_clock::now();
        auto* page = new RegisterMonitor_Board_Control(&host->GetPaintManager());
        if (!page->Initialize(board))
        {
            state.SkipWithError("no board page");
            delete page;
            delete host;
            break;
        }
        root->Add(page);
        host->GetPaintManager().UpdateLayout();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < refreshes; ++i)
        {
            bool handled = false;
            page->MessageHandler(RegisterMonitor_Board_Control::WM_RegisterMonitor_Board, reinterpret_cast<WPARAM>(page), i * 10, handled);
            host->GetPaintManager().UpdateLayout();
        }
        const auto t2 = std::chrono::steady_clock::now();
        build += bench_Ms(t1 - t0);
        refresh += bench_Ms(t2 - t1) / refreshes;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        host->Close(0);
        for (int i = 0; i < 1000 && host->GetHWND(); ++i)
            QCoreApplication::processEvents();
        delete host;
        QCoreApplication::processEvents();
    }
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["refresh_ms"] = benchmark::Counter(refresh, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RegisterBoard_BuildAndRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The nozzle abandon setting page of a head unit of 1280 nozzles (one check box per nozzle): built
// and laid out, then switched between two units 20 times, each switch setting every box. The profile
// has no pattern colour group, so the drop-down is given two units whose sets differ (every third
// nozzle of one, every fifth of the other).
void BM_NozzleAbandonSetting_Build1280AndSwitch(benchmark::State& state)
{
    constexpr int nozzles = 1280;
    constexpr int switches = 20;
    SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
    base.nozzleCount = nozzles;
    if (!GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false))
    {
        state.SkipWithError("nozzle count not set");
        return;
    }
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    for (int i = 0; i < nozzles; ++i)
    {
        if ((i % 3 == 0 && !config.UNA_Param_NozzleIndex_Add(1, i, false)) || (i % 5 == 0 && !config.UNA_Param_NozzleIndex_Add(2, i, false)))
        {
            state.SkipWithError("nozzle sets not stored");
            return;
        }
    }
    double build = 0, switchOne = 0;
    for (auto _ : state)
    {
        auto* host = new EmptyWindow();
        host->Create(nullptr, L"bench_nozzle_abandon", 0, 0, 0, 0, kWidth, kHeight);
        auto* root = static_cast<CVerticalLayoutUI*>(host->GetPaintManager().GetRoot());
        const auto t0 = std::chrono::steady_clock::now();
        auto* page = new Cali_NozzleAbandon_Setting_Control(&host->GetPaintManager());
        if (!page->Initialize_Control() || !page->Initialize_Layout() ||
            !ComboUI_Custom::reload_int(page->unitCombo(), {{1, L"Unit 1"}, {2, L"Unit 2"}}))
        {
            state.SkipWithError("no setting page");
            delete page;
            delete host;
            break;
        }
        page->Notifier_Add();
        root->Add(page);
        host->GetPaintManager().UpdateLayout();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < switches; ++i)
        {
            page->unitCombo()->SelectItem((i + 1) % 2, false, false);
            page->Update_ConfigFile_2_UI();
            host->GetPaintManager().UpdateLayout();
        }
        const auto t2 = std::chrono::steady_clock::now();
        build += bench_Ms(t1 - t0);
        switchOne += bench_Ms(t2 - t1) / switches;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        host->Close(0);
        for (int i = 0; i < 1000 && host->GetHWND(); ++i)
            QCoreApplication::processEvents();
        delete host;
        QCoreApplication::processEvents();
    }
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["switch_ms"] = benchmark::Counter(switchOne, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NozzleAbandonSetting_Build1280AndSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The file panel over a folder of 300 RIP files: the page built, the folder loaded into the list (every
// file opened by the reader factory on the UI thread, a tile per file, the previews queued), laid out
// and painted once; against the readers alone opening and releasing the same files.
void BM_FilePanel_Load300(benchmark::State& state)
{
    constexpr int files = 300;
    const std::filesystem::path folder = std::filesystem::absolute("bench-jobs");
    std::filesystem::create_directories(folder);
    std::vector<std::wstring> paths;
    for (int i = 0; i < files; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "job%03d.prn", i);
        paths.push_back(benchstart::RasterFile_Write(folder, name));
    }
    double load = 0, layout = 0, paint = 0, readers = 0;
    for (auto _ : state)
    {
        auto* host = new EmptyWindow();
        host->Create(nullptr, L"bench_file_panel", 0, 0, 0, 0, kWidth, kHeight);
        auto* root = static_cast<CVerticalLayoutUI*>(host->GetPaintManager().GetRoot());
        const auto t0 = std::chrono::steady_clock::now();
        auto* page = new File_TaskManagerUI(&host->GetPaintManager());
        root->Add(page);
        page->manager()->list()->folderPath(FileHelper::wide_path_get(folder));
        if (!page->manager()->list()->SubControl_Reload() || page->manager()->list()->tiles().size() != files)
        {
            state.SkipWithError("the folder's tiles are not made");
            delete host;
            break;
        }
        const auto t1 = std::chrono::steady_clock::now();
        host->GetPaintManager().UpdateLayout();
        const auto t2 = std::chrono::steady_clock::now();
        QImage image = bench_Paint(host->GetHWND());
        benchmark::DoNotOptimize(image.constBits());
        const auto t3 = std::chrono::steady_clock::now();
        for (const std::wstring& path : paths)
        {
            CRipParserPlug_Base* plug = RipPlug_Factory::Plug_Create(path, false);
            RipPlug_Factory::Plug_Release(plug);
        }
        const auto t4 = std::chrono::steady_clock::now();
        load += bench_Ms(t1 - t0);
        layout += bench_Ms(t2 - t1);
        paint += bench_Ms(t3 - t2);
        readers += bench_Ms(t4 - t3);
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        host->Close(0);
        for (int i = 0; i < 1000 && host->GetHWND(); ++i)
            QCoreApplication::processEvents();
        delete host;
        QCoreApplication::processEvents();
        Pemberlin::Queue_Clear();
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    state.counters["load_ms"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
    state.counters["layout_ms"] = benchmark::Counter(layout, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
    state.counters["readers_only_ms"] = benchmark::Counter(readers, benchmark::Counter::kAvgIterations);
    state.counters["load_vs_readers"] = readers > 0 ? load / readers : 0;
}
BENCHMARK(BM_FilePanel_Load300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The print task list over a job list of 500 jobs (a row of some twenty controls per job): loaded
// into the list, laid out and painted once, then one AddTask laid out again; against the paint of an
// empty window of the same size. The job list's text and its whole save are timed apart, the save
// holding the disk's flush.
void BM_PrintTaskList_Load500(benchmark::State& state)
{
    constexpr int jobs = 500;
    const std::filesystem::path folder = std::filesystem::absolute("bench-tasks");
    std::string reason;
    if (!benchstart::JobList_Load(folder, jobs, "task", reason))
    {
        state.SkipWithError(reason.c_str());
        return;
    }
    const std::wstring added = benchstart::RasterFile_Write(folder, "added.prn");
    auto* baseline = new EmptyWindow();
    baseline->Create(nullptr, L"baseline", 0, 0, 0, 0, kWidth, kHeight);
    baseline->GetPaintManager().UpdateLayout();
    double load = 0, layout = 0, paint = 0, add = 0, empty = 0, listText = 0, listSave = 0;
    for (auto _ : state)
    {
        auto* host = new EmptyWindow();
        host->Create(nullptr, L"bench_print_task_list", 0, 0, 0, 0, kWidth, kHeight);
        auto* root = static_cast<CVerticalLayoutUI*>(host->GetPaintManager().GetRoot());
        const auto t0 = std::chrono::steady_clock::now();
        auto* list = new PrintTaskListUI(&host->GetPaintManager());
        root->Add(list);
        const auto t1 = std::chrono::steady_clock::now();
        host->GetPaintManager().UpdateLayout();
        const auto t2 = std::chrono::steady_clock::now();
        QImage image = bench_Paint(host->GetHWND());
        benchmark::DoNotOptimize(image.constBits());
        const auto t3 = std::chrono::steady_clock::now();
        const bool addedOk = list->AddTask(added);
        host->GetPaintManager().UpdateLayout();
        const auto t4 = std::chrono::steady_clock::now();
        QImage blank = bench_Paint(baseline->GetHWND());
        benchmark::DoNotOptimize(blank.constBits());
        const auto t5 = std::chrono::steady_clock::now();
        if (!addedOk || list->GetCount() != jobs + 1)
        {
            state.SkipWithError("the rows are not made");
            delete host;
            break;
        }
        // The add's own parts: the job list's text formed, and the whole save (the text, its write
        // and the disk's flush), of the 501 jobs.
        std::string text;
        const auto t6 = std::chrono::steady_clock::now();
        const bool formed = Belcaster::Serialize_JobInformation().Serialize_Text(text);
        const auto t7 = std::chrono::steady_clock::now();
        const bool saved = Belcaster::Serialize_JobInformation().Serialize();
        const auto t8 = std::chrono::steady_clock::now();
        if (!formed || !saved)
        {
            state.SkipWithError("the job list is not saved");
            delete host;
            break;
        }
        load += bench_Ms(t1 - t0);
        layout += bench_Ms(t2 - t1);
        paint += bench_Ms(t3 - t2);
        add += bench_Ms(t4 - t3);
        empty += bench_Ms(t5 - t4);
        listText += bench_Ms(t7 - t6);
        listSave += bench_Ms(t8 - t7);
        state.SetIterationTime(std::chrono::duration<double>(t4 - t0).count());
        // The next round starts again from 500 jobs.
        Osmiral::PrintElementManager_get().PrintElement_Remove(Osmiral::PrintElementManager_get().PrintElement_back());
        host->Close(0);
        for (int i = 0; i < 1000 && host->GetHWND(); ++i)
            QCoreApplication::processEvents();
        delete host;
        QCoreApplication::processEvents();
        Pemberlin::Queue_Clear();
    }
    delete baseline;
    QCoreApplication::processEvents();
    benchstart::JobList_Unload(folder);
    state.counters["load_ms"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
    state.counters["layout_ms"] = benchmark::Counter(layout, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
    state.counters["addtask_ms"] = benchmark::Counter(add, benchmark::Counter::kAvgIterations);
    state.counters["list_text_ms"] = benchmark::Counter(listText, benchmark::Counter::kAvgIterations);
    state.counters["list_save_ms"] = benchmark::Counter(listSave, benchmark::Counter::kAvgIterations);
    state.counters["empty_paint_ms"] = benchmark::Counter(empty, benchmark::Counter::kAvgIterations);
    state.counters["paint_vs_empty"] = empty > 0 ? paint / empty : 0;
    state.counters["shown_vs_empty"] = empty > 0 ? (load + layout + paint) / empty : 0;
    state.counters["addtask_vs_empty"] = empty > 0 ? add / empty : 0;
}
BENCHMARK(BM_PrintTaskList_Load500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return benchstart::Main(argc, argv, "corvanta", kFolderVariable, [] {
        CPaintManagerUI::SetResourcePath(PRINTER_SKIN_ROOT L"/UIStyle_1");
        DUI_Helper::fontFamily_hook_set([] { return std::wstring(L"DejaVu Sans"); });
    });
}
