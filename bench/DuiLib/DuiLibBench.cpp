// The UI layer's cost for a page of many controls: 200 rows of 10 controls built, laid out and painted
// offscreen, each phase timed; against the paint of the same window with nothing in it.
#include "UILib.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace DuiLib;

namespace
{
constexpr int kRows = 200;
constexpr int kColumns = 10;
// 200 rows of 24 make the window 4800 high, so the page has room for all its rows without
// scrolling.
constexpr int kRowHeight = 24;

// A window whose tree is made in code: InitWindow attaches a bare dark root, and the benchmark
// either fills it with rows or paints it as it is.
class BenchWindow : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"BenchWindow"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override
    {
        m_root = new CVerticalLayoutUI();
        m_root->SetBkColor(0xFF202020);
        m_pm.AttachDialog(m_root);
    }
    // Null until InitWindow has run, so rows can be added only after Create. The root is handed to
    // m_pm and not deleted here.
    CVerticalLayoutUI* m_root = nullptr;
};

// Picks the kind of control by column, so every row has the same mix: two labels, two buttons and
// one each of six other kinds, column 9 reaching the default. The row varies text and state. The
// caller takes over the new control.
CControlUI* bench_Control(int column, int row)
{
    const std::wstring text = L"r" + std::to_wstring(row) + L"c" + std::to_wstring(column);
    switch (column)
    {
    case 0:
    case 7: {
        auto* l = new CLabelUI();
        l->SetText(text.c_str());
        l->SetTextColor(0xFFE0E0E0);
        return l;
    }
    case 1:
    case 8: {
        auto* b = new CButtonUI();
        b->SetText(text.c_str());
        b->SetBkColor(0xFF3050A0);
        b->SetBorderSize(1);
        b->SetBorderColor(0xFF8090C0);
        return b;
    }
    case 2: {
        auto* o = new COptionUI();
        o->SetText(text.c_str());
        // All 200 options share one group across the rows.
        o->SetGroup(L"bench");
        return o;
    }
    case 3: {
        auto* c = new CCheckBoxUI();
        c->SetText(text.c_str());
        c->SetCheck(row % 2 == 0, false);
        return c;
    }
    case 4: {
        auto* e = new CEditUI();
        e->SetText(text.c_str());
        return e;
    }
    case 5: {
        auto* c = new CComboUI();
        c->AddItem(L"one", 1);
        c->AddItem(L"two", 2);
        c->AddItem(L"three", 3);
        // Row 4 selects index 1, "two"; the remainder keeps the index within the three items.
        c->SelectItem(row % 3, false, false);
        return c;
    }
    case 6: {
        auto* p = new CProgressUI();
        p->SetForeColor(0xFF30C030);
        p->SetValue(row % 100);
        return p;
    }
    default: {
        auto* s = new CSliderUI();
        s->SetValue(50);
        return s;
    }
    }
}

// Renders the widget into an image of its own size. A new QImage holds undefined pixels, hence the
// fill, and DrawChildren alone leaves out the widget's own window background. Allocation and fill
// count as paint time in both benchmarks.
QImage bench_Paint(BenchWindow& window)
{
    QWidget* w = TestHooks::Widget_of(window.GetHWND());
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

double bench_Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_Page200x10_BuildLayoutPaint(benchmark::State& state)
{
    double build = 0, layout = 0, paint = 0;
    for (auto _ : state)
    {
        // A new window per iteration gives each build an empty root. Its creation and the events
        // that follow are handled before t0, outside the timed phases.
        auto* window = new BenchWindow();
        window->Create(nullptr, L"bench", 0, 0, 0, 0, 1000, kRows * kRowHeight);
        QCoreApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRows; ++r)
        {
            auto* row = new CHorizontalLayoutUI();
            row->SetFixedHeight(kRowHeight);
            row->SetChildPadding(2);
            for (int c = 0; c < kColumns; ++c)
                row->Add(bench_Control(c, r));
            // The row joins the window's tree only once its ten controls are in it.
            window->m_root->Add(row);
        }
        const auto t1 = std::chrono::steady_clock::now();
        // Called directly so that the layout is timed between t1 and t2 and not left to a later
        // event or the paint.
        window->GetPaintManager().UpdateLayout();
        const auto t2 = std::chrono::steady_clock::now();
        QImage image = bench_Paint(*window);
        benchmark::DoNotOptimize(image.constBits());
        const auto t3 = std::chrono::steady_clock::now();
        build += bench_Ms(t1 - t0);
        layout += bench_Ms(t2 - t1);
        paint += bench_Ms(t3 - t2);
        // The reported time is build, layout and paint together; deleting the window and handling
        // its last events stay outside.
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        delete window;
        QCoreApplication::processEvents();
    }
    // The sums are divided by the iteration count: 250 ms over 5 iterations shows as 50.
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["layout_ms"] = benchmark::Counter(layout, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
    state.counters["controls"] = kRows * kColumns;
}
BENCHMARK(BM_Page200x10_BuildLayoutPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Baseline: the same window painted with an empty root.
void BM_EmptyWindowPaint(benchmark::State& state)
{
    // One window serves all iterations and is laid out before the loop, so the loop measures
    // painting, not layout.
    auto* window = new BenchWindow();
    window->Create(nullptr, L"bench", 0, 0, 0, 0, 1000, kRows * kRowHeight);
    window->GetPaintManager().UpdateLayout();
    for (auto _ : state)
    {
        QImage image = bench_Paint(*window);
        benchmark::DoNotOptimize(image.constBits());
    }
    delete window;
}
BENCHMARK(BM_EmptyWindowPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; it also
    // replaces a value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text's size independent of the screen's DPI.
    font.setPixelSize(12);
    QApplication::setFont(font);
    // Removes the library's own flags from argv, after QApplication has taken those meant for Qt.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
