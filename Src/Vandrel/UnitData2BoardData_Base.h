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
class Unit2Board;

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
    // Gives a band set and board band still held back to their pools (a run that failed or was
    // stopped), ends the line generation and releases the data map.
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

    // One band of an interleaved board band: its 16-bit slot in every frame, and whether it is ORed into
    // the slot instead of copied.
    struct SInterleaveBand
    {
        const CBandData* band = nullptr;
        int slot = 0;
        bool orInto = false;
    };
    // Writes b bytes of each band's data region (the bytes between the board band's empty pixels) into
    // its slot of the board band's frames (frameWidth slots of 2 bytes each, `frames` of them), in list
    // order. Forward: the region's pair i into frame i, for an odd b the region's last byte into the
    // first byte of frame b / 2. Reverse: the pair ending 2i bytes before the region's end into frame
    // frames - 1 - i, for an odd b the region's first byte into the second byte of frame
    // frames - 1 - b / 2. (A region longer than b bytes, a band taller than the first, is read so from
    // both its ends.) False with "failure", nothing
    // written, when a slot lies outside 0..frameWidth - 1, a region is shorter than b bytes or outside
    // its band, b is negative, or the frames do not fit the board band's valid length.
    static bool Interleave_Bands(const std::vector<SInterleaveBand>& bands, int64_t b, int frameWidth,
                                 int64_t frames, bool reverse, CBandData& board);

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
    // Generates the board band in progress and hands it to the output pool; false with "failure".
    bool Run_Process();
    // Marks the output complete and stops the thread; false, so the loop ends.
    bool Run_Last_Procedure();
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
    // The data region of a band between emptyStart lines at its start and emptyEnd lines before the end
    // of its data: first byte and byte count; false when a count is negative or the region leaves the
    // band.
    static bool DataRegion_Get(const CBandData& band, int emptyStart, int emptyEnd, int64_t& offset,
                               int64_t& length);
    // Sets the board band's valid length, zeroing every byte added past the old length (so a slot no
    // band fills never shows an earlier band); false with "failure" beyond int.
    static bool BoardLength_Set(CBandData& board, int64_t length);
    // The line threads' count from the settings (below 1 counts as 1).
    static int LineThreadCount_Get();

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
    // The bands the Lo2 directions place: not marked empty, map id not negative.
    std::vector<SInterleaveBand> Lo2_Bands_Get() const;

    // The line generation: made at the first band that needs it, ended in Finally.
    std::unique_ptr<Unit2Board> m_lineGenerator;
    int64_t m_lo2FrameCount = 0; // frames of the board band in progress
};
