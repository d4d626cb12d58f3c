#pragma once
// The colour-group side of a print for the board-band tests, and the print process of a job:
// - CColourGroupChain: one colour group prepared in the job parameters, its source band reader (one
//   pass splitter per Y-shift processor) and its colour-to-board chain; board bands are taken from it
//   one by one and given back.
// - PrintProcess_Make: the RIP-job print process of the data procedure kind, which prints through the
//   RIP-file data processor and the colour-group thread of the printer style.
// - CBandRecordMaker: the default colour-group thread's records made from a group's board bands, which
//   the colour-group tests compare with the thread's own (no print uses it).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BandInfo_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "Print_Process_Base.h"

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

// The print process of a RIP job as the print procedure chooses it by the data procedure kind of the
// settings: RipFile_Process_Lo1 for 11, 13 and 14, RipFile_Process_Lo2 for 12, RipFile_Process_Normal
// for any other; not created yet.
std::unique_ptr<Print_Process_Base> PrintProcess_Make();
} // namespace pipeline
