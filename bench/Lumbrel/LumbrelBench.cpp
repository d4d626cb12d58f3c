// The Qt front end's job list as the operator meets it: a job list of 500 jobs shown at start (the
// table built, laid out and painted offscreen, each phase timed) and one more job added (the add with
// the job list's save, the new row, the layout); against the paint of an empty widget of the same size.
// The settings live below the folder the program starts in, so the benchmark starts itself again in a
// folder of its own seeded from a machine profile, and removes that folder at the end.
#include "BenchStart.h"
#include "Belcaster.h"
#include "FileHelper.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintJobListControl.h"
#include "RasterTestFile.h"
#include "Serialize_JobInformation.h"
#include "UiMachineQueue.h"

#include <QApplication>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <benchmark/benchmark.h>


#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr const char* kFolderVariable = "BENCH_LUMBREL_FOLDER";

// Into an image made before the clock starts: a large allocation on a heap the job list's records
// have cut up takes longer than many a paint.
void bench_Paint(QWidget* w, QImage& image)
{
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
}

double bench_Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A save of the job list frees a whole-file tree of small nodes; the next allocation of a few
// kilobytes, wherever it falls, first merges them all (some milliseconds). Done between phases, so
// that each phase pays for its own frees, not the one before; the memory stays with the process.
void bench_HeapSettle()
{
    void* block = std::malloc(4096);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// Shown as a window is, without a window on a screen: polished, laid out (show does that at once).
void bench_Show(QWidget* w)
{
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// What the view's delayed item layout does when the event loop runs next (the rows measured, the
// headers and scroll bars set), done here at once: the event loop would also paint the widget.
void bench_ItemsLayout(PrintJobListControl* list)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    list->TableView_Get()->doItemsLayout();
}

// The job table over a job list of 500 jobs: built, laid out and painted once, then one job added
// (the add, the job list's save, the new row and its layout); against the paint of an empty widget
// of the same size. Then the add in its parts: the job list's save alone, the job list's add (record
// and save) and the table's (row and layout) of another job.
void BM_PrintJobList_Load500(benchmark::State& state)
{
    constexpr int jobs = 500;
    const std::filesystem::path folder = std::filesystem::absolute("bench-jobs");
    std::string reason;
    if (!benchstart::JobList_Load(folder, jobs, "job", reason))
    {
        state.SkipWithError(reason.c_str());
        return;
    }
    const std::wstring added = benchstart::RasterFile_Write(folder, "added.prn");
    const std::wstring addedAgain = benchstart::RasterFile_Write(folder, "added_again.prn");
    auto* baseline = new QWidget();
    baseline->resize(kWidth, kHeight);
    bench_Show(baseline);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QImage blank(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    bench_HeapSettle();
    double build = 0, layout = 0, paint = 0, add = 0, save = 0, listAdd = 0, rowsAdd = 0, empty = 0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        auto* list = new PrintJobListControl();
        list->resize(kWidth, kHeight);
        const auto t1 = std::chrono::steady_clock::now();
        bench_Show(list);
        bench_ItemsLayout(list);
        const auto t2 = std::chrono::steady_clock::now();
        bench_Paint(list, image);
        const auto t3 = std::chrono::steady_clock::now();
        bench_Paint(baseline, blank);
        const auto t4 = std::chrono::steady_clock::now();
        const bool addedOk = list->PrintElement_Add(added);
        bench_ItemsLayout(list);
        const auto t5 = std::chrono::steady_clock::now();
        // The add in its two parts, each from a settled heap: the job list's (the job's record read
        // from its file, the job list file saved) and the table's (the new row, the layout).
        bench_HeapSettle();
        const auto t6 = std::chrono::steady_clock::now();
        const bool savedOk = Belcaster::Serialize_JobInformation().Serialize();
        const auto t7 = std::chrono::steady_clock::now();
        bench_HeapSettle();
        std::shared_ptr<PrintElement_Base> again;
        const auto t8 = std::chrono::steady_clock::now();
        const bool listedOk = Osmiral::PrintElementManager_get().PrintElement_Add(addedAgain, again);
        const auto t9 = std::chrono::steady_clock::now();
        bench_HeapSettle();
        const auto t10 = std::chrono::steady_clock::now();
        list->printElementManager_DataChanged();
        bench_ItemsLayout(list);
        const auto t11 = std::chrono::steady_clock::now();
        if (!addedOk || !savedOk || !listedOk || list->Model_Get()->rowCount() != jobs + 2)
        {
            state.SkipWithError("the rows are not made");
            delete list;
            break;
        }
        build += bench_Ms(t1 - t0);
        layout += bench_Ms(t2 - t1);
        paint += bench_Ms(t3 - t2);
        empty += bench_Ms(t4 - t3);
        add += bench_Ms(t5 - t4);
        save += bench_Ms(t7 - t6);
        listAdd += bench_Ms(t9 - t8);
        rowsAdd += bench_Ms(t11 - t10);
        state.SetIterationTime(std::chrono::duration<double>((t3 - t0) + (t5 - t4)).count());
        delete list;
        QCoreApplication::processEvents();
        // The next round starts again from 500 jobs.
        for (int i = 0; i < 2; ++i)
            Osmiral::PrintElementManager_get().PrintElement_Remove(
                Osmiral::PrintElementManager_get().PrintElement_back());
        bench_HeapSettle();
    }
    delete baseline;
    QCoreApplication::processEvents();
    benchstart::JobList_Unload(folder);
    const double shown = build + layout + paint;
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["layout_ms"] = benchmark::Counter(layout, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
    state.counters["shown_ms"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
    state.counters["add_ms"] = benchmark::Counter(add, benchmark::Counter::kAvgIterations);
    state.counters["save_only_ms"] = benchmark::Counter(save, benchmark::Counter::kAvgIterations);
    state.counters["add_joblist_ms"] = benchmark::Counter(listAdd, benchmark::Counter::kAvgIterations);
    state.counters["add_rows_ms"] = benchmark::Counter(rowsAdd, benchmark::Counter::kAvgIterations);
    state.counters["empty_paint_ms"] = benchmark::Counter(empty, benchmark::Counter::kAvgIterations);
    state.counters["paint_vs_empty"] = empty > 0 ? paint / empty : 0;
    state.counters["shown_vs_empty"] = empty > 0 ? shown / empty : 0;
    state.counters["add_vs_empty"] = empty > 0 ? add / empty : 0;
}
BENCHMARK(BM_PrintJobList_Load500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The table refilled from a job list of 500 jobs, as each change notice of the job list makes it
// (a job queued, printed, its status or figures changed while it prints), laid out again after.
void BM_PrintJobList_Refill500(benchmark::State& state)
{
    constexpr int jobs = 500;
    constexpr int refills = 20;
    const std::filesystem::path folder = std::filesystem::absolute("bench-refill");
    std::string reason;
    if (!benchstart::JobList_Load(folder, jobs, "job", reason))
    {
        state.SkipWithError(reason.c_str());
        return;
    }
    auto* list = new PrintJobListControl();
    list->resize(kWidth, kHeight);
    bench_Show(list);
    bench_ItemsLayout(list);
    bench_HeapSettle();
    double refill = 0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < refills; ++i)
        {
            list->printElementManager_DataChanged();
            bench_ItemsLayout(list);
        }
        const auto t1 = std::chrono::steady_clock::now();
        refill += bench_Ms(t1 - t0) / refills;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / refills);
    }
    if (list->Model_Get()->rowCount() != jobs)
        state.SkipWithError("the rows are not made");
    delete list;
    QCoreApplication::processEvents();
    benchstart::JobList_Unload(folder);
    state.counters["refill_ms"] = benchmark::Counter(refill, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrintJobList_Refill500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return benchstart::Main(argc, argv, "lumbrel", kFolderVariable, {});
}
