// One colour's whole colour-to-unit chain, built by its owner from settings of a machine with one colour
// of 4 heads x 2 units x 1280 nozzles, streaming colour bands of 10240 lines x 20,000 pixels at 2 bits
// with 2 X passes through its per-unit threads; alone and eight side by side. Bytes/s count the colour
// bands' bytes of all chains; "x_memcpy" is memcpy's time for one chain's bytes over the time per chain. Layouts: 1 X-pass split by unit, 2 by pixel,
// 11 the Lo path with hardware rotation, 12 with software rotation.
#include <benchmark/benchmark.h>

#include <boost/property_tree/ptree.hpp>
#include <sys/resource.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CRipFileGenerator.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "ColorData2UnitData.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "RipFileFormats.h"
#include "Serialize_LocalUnit.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
// Keeps a running pipeline fed and times it: the benchmark thread moves bands from each input
// pool's empty list to its full list and returns finished output bands to their empty lists, so
// that the chains can go on. Machine_Prepare first writes process-wide settings and a small job
// through GC_Helper and Tessaline, which has to succeed before a CColorData2UnitData is created.
// Input_Make fills the bands once, and the same two per chain circulate for the whole run. The
// sizes hang together: 4 heads x 2 units gives 8 units, and 8 x 1280 nozzles gives 10240 lines a
// band.
constexpr int kPixels = 20000;
constexpr int kBits = 2;
constexpr int kNozzles = 1280;
constexpr int kUnitsPerHead = 2;
constexpr int kHeads = 4;
constexpr int kUnits = kHeads * kUnitsPerHead;
constexpr int kXPasses = 2;
constexpr int kInputBands = 2;
constexpr int kBandsPerIteration = 2;

// Writes a blank one-colour raster that merely gives the job a file to refer to; the streamed
// pixels come from Input_Make. False as soon as opening, a line or closing fails.
bool Raster_Write(const std::filesystem::path& path)
{
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = 1440;
    header.Height = 40;
    header.ColorCount = 1;
    header.BitsPerPixel = kBits;
    header.XResolution = 720;
    header.YResolution = 360;
    // Rounds up to whole bytes: (1440 * 2 + 7) / 8 = 360.
    header.BytesPerLine = (header.Width * kBits + 7) / 8;
    header.PassNum = 4;
    CRipFileGenerator generator;
    if (!generator.Open(header, path.wstring()))
        return false;
    std::vector<unsigned char> line(static_cast<size_t>(header.BytesPerLine), 0);
    for (int row = 0; row < header.Height * header.ColorCount; ++row)
        if (!generator.AddLineData(line.data(), static_cast<int>(line.size())))
            return false;
    return generator.Close();
}

// Builds the job from a property tree instead of a stored job list, and returns null if
// Deserialize rejects it. Size, bits, resolutions and pass count repeat the header of
// Raster_Write, so change both together.
std::shared_ptr<JobInformation> Job_Make(const std::filesystem::path& path)
{
    namespace pt = boost::property_tree;
    pt::ptree entry, groups, group;
    entry.put("JobFileFullPath", StringUtils::wstring_2_string(path.wstring(), CCharSetName::UTF_8));
    entry.put("SRipJobInfo.Width", 1440);
    entry.put("SRipJobInfo.Height", 40);
    entry.put("SRipJobInfo.BitsPerPixel", kBits);
    entry.put("SRipJobInfo.XResolution", 720);
    entry.put("SRipJobInfo.YResolution", 360);
    entry.put("SRipJobInfo.ColorCount", 1);
    entry.put("SRipJobInfo.PassNum", 4);
    entry.put("PassNum", 4);
    // The same key names the colour group in Machine_Prepare and is passed to ColorGroup_Prepare,
    // so the three must agree.
    group.put("ColorGroupKey", "C8");
    groups.add_child("ColorGroupRelativeInfo", group);
    entry.add_child("ColorGroupRelativeInfo_Array", groups);
    auto job = std::make_shared<JobInformation>();
    return job->Deserialize({"JobInformation", entry}) ? job : nullptr;
}

// Settings of the machine for the layout, the job and the preparation of group "C8", then a mask of 2 X
// passes. Kept between runs of the same layout.
bool Machine_Prepare(int layout)
{
    // Outlives the call, so the raster is written and the job built once per process, while the
    // settings below are set again on each call. It stays null after a failure, and the next call
    // then tries again.
    static std::shared_ptr<JobInformation> job;
    Tessaline::UnInitialize();
    GC_Helper::Store_Reload();
    GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, kNozzles}, false);
    GC_Helper::CartUnit().CartCommon_Set({360}, false);
    std::vector<SCartUnit> cart;
    std::vector<SColorGroupUnitInfo> items;
    std::vector<SLocalUnitInfo> locals;
    std::map<int, SUnidir_CaliInfo> unidir;
    for (int id = 0; id < kUnits; ++id)
    {
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = EColorCode::K;
        unit.xPos_mm = 10.0 * id;
        cart.push_back(unit);
        // Ids run through the units head by head: id 5 gives head 5 / 2 = 2 and unit 5 % 2 = 1.
        // The local units below use the same split.
        items.push_back({0, id / kUnitsPerHead, id % kUnitsPerHead, id, 1});
        locals.push_back({id, id / kUnitsPerHead, id % kUnitsPerHead});
        unidir[id] = {0, 0};
    }
    GC_Helper::CartUnit().ItemInfo_list_Set(cart, false);
    CColorGroupInfo group;
    group.Key = L"C8";
    group.ColorInfo = L"K";
    group.Items = items;
    GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false);
    GC_Helper::LocalUnit().ItemInfo_list_Set(locals, false);
    GC_Helper::CaliConfig_NozzleAbandon().commonData_Set({0}, false);
    // Reads the current options, changes two words and stores the whole set, so the other words
    // keep their values. Layouts 1 and 2 give kind 0 with the layout as variant; 11 and 12 give
    // the layout as kind with variant 1.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DataProcedureKind] = layout > 2 ? layout : 0;
    common.Words[SDPOption_Common::Word_XPassVariant] = layout > 2 ? 1 : layout;
    GC_Helper::DPOption().Common_Set(common, false);
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.JumpWhite_X = false;
    basic.JumpWhite_Y = false;
    GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false);
    const int fire = std::min(GC_Helper::Resolution().XFireResolution_Max_Get().CurValue, 720);
    // Integer division, guarded against a fire resolution of zero. A printer maximum of 1440 with
    // a fire resolution of 720 would give 2.
    const int division = fire > 0 ? GC_Helper::Resolution().XPrinterResolution_Max_Get() / fire : 0;
    GC_Helper::CaliInfo_Horizon().Entry_list_Set({{SCaliInfo_Horizon_Key{2, fire, 0, division}, 0.0f, unidir}}, false);
    if (!Tessaline::Initialize())
        return false;
    const auto path = std::filesystem::current_path() / "jobs" / "bench_chain.prt";
    std::filesystem::create_directories(path.parent_path());
    // Short-circuits from left to right: nothing is written when a job exists, and no job is built
    // when the raster could not be written.
    if (!job && (!Raster_Write(path) || !(job = Job_Make(path))))
        return false;
    CPrintParamGlobal& param = Tessaline::PrintParam();
    param.PrintType(EPrintType::Job_Scanning);
    // Each step runs only if the one before succeeded, so the job is in place before the
    // preparations that follow it.
    if (!param.JobInformation(job) || !param.Print_Prepare() || !param.PrintWay_Prepare() ||
        !param.ColorGroup_Prepare(L"C8"))
        return false;
    CMaskData_Base::SValues values;
    values.xResPass = kXPasses;
    // One offset per X pass, so the length has to follow xResPass.
    values.passOffset_X = std::vector<int>(kXPasses, 0);
    values.passOffset_Y = {0};
    param.MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(values));
    return param.XScanMode(EScanMode_X::Bidirection);
}

// User plus system time summed over the threads of the process, so with several busy threads it
// grows faster than the wall clock.
double ProcessCpu_Seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The fixed seed gives each chain and each run the same bytes, so that timings do not differ
// through content.
std::unique_ptr<CBandDataQueueBuffer> Input_Make()
{
    std::mt19937_64 random(7);
    std::vector<CBandData*> bands;
    for (int b = 0; b < kInputBands; ++b)
    {
        auto* band = new CBandData();
        band->Create(kPixels, kUnits * kNozzles, kBits, 2);
        const int used = (kPixels * kBits + 7) / 8;
        for (int i = 0; i < band->Height(); ++i)
            for (int x = 0; x < used; x += 8)
            {
                // Copies eight random bytes at a time; the min keeps the last copy of a line from
                // reaching past its used bytes. Here a line has 5000 used bytes, exactly 625
                // words.
                const uint64_t word = random();
                std::memcpy(band->m_buffer + int64_t(i) * band->BytesPerLine() + x, &word, std::min(8, used - x));
            }
        bands.push_back(band);
    }
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    pool->Create(bands, "BenchColour", kInputBands);
    pool->DataLocation({0, -1, -1});
    return pool;
}

// Args: layout (1 by unit, 2 by pixel, 11 Lo hardware, 12 Lo software), chains running side by side
// (each on its own colour stream of the same shape).
void BM_ColorChain(benchmark::State& state)
{
    // The library may call this function several times while it looks for an iteration count, so
    // the whole setup has to be repeatable.
    if (!Machine_Prepare(static_cast<int>(state.range(0))))
        return state.SkipWithError("machine not prepared");
    const int chains = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<CBandDataQueueBuffer>> inputs;
    for (int c = 0; c < chains; ++c)
        inputs.push_back(Input_Make());
    CBandData* sample = nullptr;
    inputs[0]->empty_pop(sample, 0);
    // Taken from a real band, so any line padding is counted. The band is returned at once, which
    // leaves both bands for streaming.
    const int64_t bandBytes = int64_t(sample->BytesPerLine()) * sample->Height();
    inputs[0]->empty_push(sample, 0);
    // Declared after inputs and therefore destroyed before them, so an owner does not outlive the
    // pool it was given.
    std::vector<std::unique_ptr<CColorData2UnitData>> owners;
    std::vector<CBandDataQueueBuffer*> outputs;
    for (int c = 0; c < chains; ++c)
    {
        owners.push_back(std::make_unique<CColorData2UnitData>());
        std::vector<CBandDataQueueBuffer*> last;
        if (!owners.back()->Create(inputs[size_t(c)].get()) || !owners.back()->OutputProcessor_Get(last))
            return state.SkipWithError("chain not created");
        outputs.insert(outputs.end(), last.begin(), last.end());
    }
    // memcpy of one chain's bytes per iteration, beside that chain's share of the time.
    const int64_t copyBytes = kBandsPerIteration * bandBytes;
    // Both buffers are written here, so the first timed memcpy does not pay for touching new
    // pages.
    std::vector<uint8_t> source(static_cast<size_t>(copyBytes), 3), target(static_cast<size_t>(copyBytes));
    double opSeconds = 0, copySeconds = 0;
    using Clock = std::chrono::steady_clock;
    const double cpuStart = ProcessCpu_Seconds();
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        std::vector<int> pushed(static_cast<size_t>(chains), 0);
        for (int done = 0; done < chains;)
        {
            // Recounted from zero in each round; the loop ends once every chain has had its two
            // bands. Both are free at the start, but a later push has to wait until the chain has
            // given a band back, which ties the pushing rate to the chain's speed.
            done = 0;
            for (int c = 0; c < chains; ++c)
            {
                CBandData* band = nullptr;
                // A chain without a free band is passed over and tried again next round, so it
                // does not hold up the others.
                if (pushed[size_t(c)] < kBandsPerIteration && inputs[size_t(c)]->empty_pop(band, 0))
                {
                    inputs[size_t(c)]->full_push(band, 100);
                    ++pushed[size_t(c)];
                }
                done += pushed[size_t(c)] == kBandsPerIteration;
            }
            CBandData* band = nullptr;
            // Drained in the same loop as the pushing: a chain whose output bands were not
            // returned could run out of them and stop releasing its input.
            for (CBandDataQueueBuffer* output : outputs)
                while (output->full_pop(band, 0))
                    output->empty_push(band, 100);
            // Keeps this thread from spinning on a core the chains could use. The pause lies
            // between t0 and t1, so it counts in opSeconds.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto t1 = Clock::now();
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        // Divided by the chains because the memcpy covers one chain's bytes: 80 ms for eight
        // chains counts as 10 ms, and a 5 ms memcpy then gives x_memcpy = 0.5.
        opSeconds += std::chrono::duration<double>(t1 - t0).count() / chains;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double cpuSeconds = ProcessCpu_Seconds() - cpuStart;
    const double bytes = double(state.iterations()) * copyBytes * chains;
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    // Colour bytes per second of processor time of all threads: what one core carries when the cores
    // are the limit (the memcpy beside it is counted too, so this errs low).
    state.counters["MB_per_core_s"] = cpuSeconds > 0 ? bytes / cpuSeconds / 1e6 : 0;
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    // All owners are told to stop before the first wait, so the chains wind down side by side.
    for (auto& owner : owners)
        owner->Stop();
    for (auto& owner : owners)
        owner->WaitExit(CTiberonClock::Infinite);
}
} // namespace

// Four layouts by two chain counts give eight runs. Real time is used because the work happens on
// other threads, which the calling thread's processor time would miss.
BENCHMARK(BM_ColorChain)
    ->ArgsProduct({{1, 2, 11, 12}, {1, 8}})
    ->ArgNames({"layout", "chains"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
