#pragma once
// The colour-group side of a print for the board-band tests, and the print process of a job:
// - CColourGroupChain: one colour group prepared in the job parameters, its source band reader (one
//   pass splitter per Y-shift processor) and its colour-to-board chain; board bands are taken from it
//   one by one and given back.
// - PrintProcess_Make: the RIP-job print process of the data procedure kind, which prints through the
//   RIP-file data processor and the colour-group thread of the printer style.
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

// The bytes the heap holds in use now (the sanitizer's count in a sanitizer build): the figure a job
// must leave where it found it.
int64_t Heap_InUse_Bytes();

// The print process of a RIP job as the print procedure chooses it by the data procedure kind of the
// settings: RipFile_Process_Lo1 for 11, 13 and 14, RipFile_Process_Lo2 for 12, RipFile_Process_Normal
// for any other; not created yet.
std::unique_ptr<Print_Process_Base> PrintProcess_Make();
} // namespace pipeline
