// Band preparation of a head-sized print band beside memcpy of the prepared bytes in the same iteration
// ("x_memcpy" is memcpy's time over the preparation's; bytes/s count the prepared bytes):
//   a 1-bit band of 10,240 pixels x 20,000 lines (25.6 MB) widened to two bit-plane lines per fire
//   (20,000 fires of 2,560 bytes: 51.2 MB), 800 white fires cut from its ends, then extended by 500
//   blank fires to the start of an opposite next pass.
// Each iteration first restores the record from the source outside the timed part (the print process's
// own copy of a record), so the figure is PrepareBand and the adjustment alone. A few untimed rounds come
// first: the process's buffers grow to a band's size over the first bands of a print and are reused
// from then on, and the figure is for that steady state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "BandInfo_Base.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Print_Data_Base.h"
#include "Print_Process_Base.h"
#include "Tessaline.h"

namespace
{
constexpr int kWidth = 10240;
constexpr int kLines = 20000;
constexpr int kXStep = 4;
constexpr int kWhiteStart = 500;
constexpr int kWhiteEnd = 300;
constexpr int kBlankFires = 500;
constexpr int kWarmUpRounds = 3;

using Clock = std::chrono::steady_clock;

class CAnswers : public Print_Data_Base
{
public:
    ~CAnswers() override { Thread_End(); }
    bool OneLoop() override { return false; }
    bool Create() override { return false; }
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return nullptr; }
    int BitsPerPixel() override { return 1; }
    int XJobResolution_Get() override { return 720; }
    int XFireResolution_Get() override { return 360; }
    EPrintSpeedMode XSpeed_Get() override { return EPrintSpeedMode::High; }
    EWaveformMode WaveformMode_Get() override { return EWaveformMode::_None; }
    EDotSizeMode DotSizeMode_Get() override { return EDotSizeMode::_3_Big; }
    int StepValue_Of_PrepareJobSpace_Y() override { return 0; }
    bool JobInfo_2_PrintParamGlobal() override { return true; }
    bool JumpWhite_X() override { return true; }
};

class CBenchProcess : public Print_Process_Base
{
public:
    CBenchProcess()
    {
        m_dataProcessor = new CAnswers();
        m_xStep = kXStep;
        m_xOrigin_pixel = 1000;
        m_originType_X = static_cast<int>(ELocationType_X::Left);
    }
    ~CBenchProcess() override { Thread_End(); }
    using Print_Process_Base::AdjustCurBand_ByNextBandStartPos;
    using Print_Process_Base::PrepareBand;

protected:
    bool New_DataProcessor() override { return false; }
};

void Settings_Set()
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_XPassVariant] = 1;
    common.Words[SDPOption_Common::Word_BitPlaneOrder] = 1;
    common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = 2;
    GC_Helper::DPOption().Common_Set(common, false);
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = ELocationType_X::Left;
    GC_Helper::MotorParam().MotorOriginType_Set(origin, false);
}

BandInfo_Base Source_Make()
{
    CBandData band;
    band.Create(kWidth, kLines, 1, 2);
    std::mt19937_64 random(7);
    for (int i = 0; i + 8 <= band.m_validLen; i += 8)
    {
        const uint64_t word = random();
        std::memcpy(band.m_buffer + i, &word, 8);
    }
    band.ScanDir_X(EScanDirection_X::Left2Right);
    band.emptyPixel_start(kWhiteStart);
    band.emptyPixel_end(kWhiteEnd);
    BandInfo_Base record(EBandInfoType::PrintData);
    record.BandData_Init(band);
    return record;
}

void BM_PrepareBand(benchmark::State& state)
{
    Tessaline::Initialize();
    Settings_Set();
    CBenchProcess process;
    const BandInfo_Base source = Source_Make();
    BandInfo_Base record;
    // The next pass runs the other way and ends kBlankFires fires beyond the prepared one.
    BandInfo_Base next(EBandInfoType::PrintData);
    CBandData::SProperty_1 nextAttributes;
    nextAttributes.ScanDir_X = EScanDirection_X::Right2Left;
    next.bandData_Property_1(nextAttributes);
    const int kept = kLines - kWhiteStart - kWhiteEnd;
    const int64_t preparedBytes = int64_t(kept + kBlankFires) * 2 * (kWidth / 8);
    std::vector<uint8_t> copySource(static_cast<size_t>(preparedBytes), 3), copyTarget(static_cast<size_t>(preparedBytes));
    const auto prepare = [&] {
        bool ok = process.PrepareBand(record);
        next.XStartPrintPos_Set(record.XStartPrintPos_Get() + (kept + kBlankFires) * kXStep);
        return ok && process.AdjustCurBand_ByNextBandStartPos(record, next);
    };
    for (int round = 0; round < kWarmUpRounds; ++round)
    {
        record.clone_from(source);
        prepare();
    }
    double prepareSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        record.clone_from(source);
        const auto t0 = Clock::now();
        const bool ok = prepare();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        std::memcpy(copyTarget.data(), copySource.data(), copySource.size());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        if (!ok || record.FireCount_Get() != kept + kBlankFires || record.expandBuffer().m_validLen != preparedBytes)
        {
            state.SkipWithError("the preparation failed or gave another band");
            break;
        }
        prepareSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * preparedBytes);
    state.counters["x_memcpy"] = prepareSeconds > 0 ? copySeconds / prepareSeconds : 0;
    Tessaline::UnInitialize();
}
} // namespace

BENCHMARK(BM_PrepareBand)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
