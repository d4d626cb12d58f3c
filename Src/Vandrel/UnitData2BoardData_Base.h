#pragma once
// The machinery both unit-to-board generator kinds share: the output pool of board bands, the band set
// (input bands with the pool each came from), merging of bands that carry the same unit, map ids, the
// board band's creation and the two band generations (data map line by line, or the interleaved frames
// of the Lo procedures). The state machine of each kind is its own.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "BandEnums.h"
#include "CBandData.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "PreMap_7610_to_5113_Ve1.h"

class CPrintUnitDataMap_Base;

class UnitData2BoardData_Base : public CustomThreadBase
{
public:
    using BandPool = CRyxPtrQueueBuffer<CBandData>;
    // A band of the band set and the pool it came from; no pool: the generator owns the band.
    using InputPair = std::pair<CBandData*, BandPool*>;

    static constexpr int kOutputBandCount = 3;
    static constexpr int kPoolWait_ms = 100;

    // Frees the output pool with its bands, the board band held, the pool-less input bands, the
    // pre-map; the thread has been joined (this and every derived destructor do so first).
    ~UnitData2BoardData_Base() override;
    UnitData2BoardData_Base(const UnitData2BoardData_Base&) = delete;
    UnitData2BoardData_Base& operator=(const UnitData2BoardData_Base&) = delete;

    bool OneLoop() override = 0;
    // Makes the data map; false with "failure".
    bool Prepare() override;
    // Ends the line generation and releases the data map.
    void Finally() override;
    // Fills m_outputBand from m_unitDataList through the data map on line threads.
    virtual bool GenerateBandData();
    virtual int OutputBufferCount_Get();
    virtual bool jumpWhite_X() = 0;
    virtual bool is_pattern() = 0;
    // Ink stripes of the Lo procedures' rest-unit bands; nothing to do here.
    virtual bool AddInkStripe_U_Left(CBandData& band);
    virtual bool AddInkStripe_U_Right(CBandData& band);

    BandPool* OutputProcessor_Get() { return m_outputProcessor.get(); }
    EDotSizeMode DotSizeMode_Get() const { return m_dotSizeMode; }

    // Writes the data region of `band` into 16-bit slot `slot` of the frames of `board` (frames of
    // frameWidth slots; `frames` of them). reverse: pairs from the region's end go to the last frames;
    // orInto: ORed instead of copied. b is the byte count taken from the region. False with "failure"
    // (nothing written) when the slot lies outside 0..frameWidth - 1, the region is shorter than b or
    // outside the band, or the frames would not hold the bytes.
    static bool Interleave_Band(const CBandData& band, int slot, int b, int frameWidth, int frames, bool reverse,
                                bool orInto, CBandData& board);

protected:
    explicit UnitData2BoardData_Base(EDotSizeMode dotSizeMode);
    // Stops and joins the thread; every derived destructor calls it first, since the thread runs
    // their overrides.
    void Thread_End();

    bool OutputProcessor_Create();
    bool Run_Input_2_UnitData();
    bool UnitData_Combine(const CBandData& src, CBandData& dst);
    bool Run_UnitData_Combine();
    bool Run_UnitId_2_MapId();
    bool Run_Input_Release();
    bool Delete_Input();
    int AlignBytesPerLine() const { return 1; }
    // Ink stripes and spit slots of rest units; here they only succeed.
    bool Initialize_InkStripePrepare();
    bool Run_PrepareData_RestUnitId();

    // Creates m_outputBand for the first unit band (width from the data map, height padded to even
    // when m_padOddHeight); false with "failure".
    bool OutputBand_Create();
    bool GenerateBandData_MultipleThread();
    bool GenerateBandData_Lo2();
    // The data region of a band: first byte and byte count between its empty pixels; false when the
    // counts are negative or do not fit the band.
    static bool DataRegion_Get(const CBandData& band, int64_t& offset, int64_t& length);
    // Grows the board band's valid length to `length`, zeroing bytes added past what Create cleared.
    static bool BoardLength_Set(CBandData& board, int64_t length);

    CPrintUnitDataMap_Base* m_dataMap = nullptr;
    std::unique_ptr<BandPool> m_outputProcessor;
    std::vector<InputPair> m_inputBands;
    std::vector<CBandData*> m_unitDataList;
    CBandData* m_outputBand = nullptr;
    int m_bandIndex = 0;
    PreMap_7610_to_5113_Ve1 m_preMap;
    EDotSizeMode m_dotSizeMode = EDotSizeMode::None;
    bool m_padOddHeight = false;
    bool m_existVarnishData = false;

private:
    bool GenerateBandData_Lo2_Origin2End(int b);
    bool GenerateBandData_Lo2_End2Origin(int b);
    int Lo2_FrameCount() const;

    int m_lo2FrameCount = 0;
};
