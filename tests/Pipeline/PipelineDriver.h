#pragma once
// The colour-group side of a print, reduced to what the harness needs:
// - CColourGroupChain: one colour group prepared in the job parameters, its source band reader (one
//   pass splitter per Y-shift processor) and its colour-to-board chain; board bands are taken from it
//   one by one and given back.
// - CBandRecordMaker: turns a colour group's board bands into band records the way the default colour-
//   group thread does: the first move (a Y move by the first band's Y offset), the group start marker,
//   one print record per band carrying the Y step to the next band and its progress, the last band,
//   the group end marker.
// - CPipelineDataProcessor: the print's data processor: the colour groups one after another into one
//   record pool, marked complete at the end.
// - CPipelinePrintProcess: the print process of the harness, deriving from the real one; it makes the
//   data processor above and uses the Lo1 forms for kinds 11, 13 and 14 and the Lo2 forms for kind 12.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BandInfo_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "Print_Data_Base.h"
#include "Print_Process_Base.h"
#include "EPrinterStyle.h"

class CBandData;
class CColorData2BoardData;
class SrcBandReader;

namespace pipeline
{
class CColourGroupChain
{
public:
    CColourGroupChain();
    ~CColourGroupChain();
    CColourGroupChain(const CColourGroupChain&) = delete;
    CColourGroupChain& operator=(const CColourGroupChain&) = delete;

    // Prepares the colour group (the job must be in the job parameters) and starts its stages.
    bool Create(const std::wstring& key, std::string& error);
    // The next board band, waiting up to ms; null when none came. `ended` turns true once the stream is
    // complete and drained.
    CBandData* Next(uint32_t ms, bool& ended);
    bool GiveBack(CBandData* band);
    // Stops every stage and waits for them; false when one did not end.
    bool End();

private:
    std::unique_ptr<SrcBandReader> m_reader;
    std::unique_ptr<CColorData2BoardData> m_chain;
    CRyxPtrQueueBuffer<CBandData>* m_boardBands = nullptr;
};

// Every colour group of the job in the job parameters through its chain, one after another: `sink`
// sees each board band (group index, band) in order. False with the reason.
bool BoardBands_Run(const std::function<void(int group, const CBandData& band)>& sink, std::string& error);

// A record handed on by the record maker; false stops it.
using RecordSink = std::function<bool(const BandInfo_Base&)>;

class CBandRecordMaker
{
public:
    // Pulses per job pixel of the current step motor; H the virtual job height; lastStep: whether the
    // last band steps to the end of the job (more than one colour group).
    // markers: the group start and end records and the even-pulse step rounding of the default style's
    // thread; the threads of styles Ve02, Ve06, Ve08, Ve80 and Ve82 have neither.
    // firstMove: the Y move by the first band's offset (jobs of Ve07, Ve81 and Ve82 print without one).
    CBandRecordMaker(double pulsesPerPixel, int virtualJobHeight, bool lastStep, RecordSink sink, bool markers = true,
                     bool firstMove = true);
    // What the colour-group thread of the printer style emits.
    static bool Markers_Of(EPrinterStyle style);
    static bool FirstMove_Of(EPrinterStyle style);
    // One board band of the group, in order.
    bool Band(const CBandData& band);
    // The end of the group's stream.
    bool End();

private:
    // Hands the held band on with its Y step and progress.
    bool Emit(int yStep, float progress);
    bool Marker(EBandInfoType type);

    double m_p;
    int m_height;
    bool m_lastStep;
    RecordSink m_sink;
    bool m_markers;
    bool m_firstMove;
    bool m_started = false;
    int m_index = 0;
    double m_remainder = 0.0;
    BandInfo_Base m_held{EBandInfoType::PrintData};
    bool m_holding = false;
};

class CPipelineDataProcessor : public Print_Data_Base
{
public:
    static constexpr int kPoolRecords = 3;

    // firstBand receives the time to the first board band (it outlives the processor, which the print
    // process deletes).
    explicit CPipelineDataProcessor(std::shared_ptr<std::atomic<int64_t>> firstBand = nullptr);
    ~CPipelineDataProcessor() override;

    bool OneLoop() override;
    bool Create() override;
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return &m_pool; }
    int BitsPerPixel() override;
    int XJobResolution_Get() override;
    int XFireResolution_Get() override;
    EPrintSpeedMode XSpeed_Get() override;
    EWaveformMode WaveformMode_Get() override;
    EDotSizeMode DotSizeMode_Get() override;
    int StepValue_Of_PrepareJobSpace_Y() override { return 0; }
    bool JobInfo_2_PrintParamGlobal() override;
    bool JumpWhite_X() override;

    bool Failed() const { return m_failed.load(); }

private:
    bool Group_Run(int group);
    bool Push(const BandInfo_Base& record);

    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
    int m_group = 0;
    int64_t m_created_ns = 0;
    std::shared_ptr<std::atomic<int64_t>> m_firstBand_ns;
    std::atomic<bool> m_failed{false};
};

class CPipelinePrintProcess : public Print_Process_Base
{
public:
    ~CPipelinePrintProcess() override;
    // Steady-clock ns from the data processor's Create to its first board band; -1 before.
    int64_t FirstBoardBand_ns() const { return m_firstBand->load(); }

protected:
    bool New_DataProcessor() override;
    bool PrepareBand_PrintData(BandInfo_Base& band) override;
    bool PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band) override;
    bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next) override;

private:
    static int Kind();
    std::shared_ptr<std::atomic<int64_t>> m_firstBand = std::make_shared<std::atomic<int64_t>>(-1);
};
} // namespace pipeline
