#pragma once
// The machinery both unit-to-board generator kinds share: the output pool of board bands, the band set
// (input bands with the pool each came from), merging of bands that carry the same unit, map ids, the
// board band's creation and the two band generations (data map line by line, or the interleaved frames
// of the Lo procedures). The state machine of each kind is its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "BandEnums.h"
#include "CBandData.h"
#include "CPrintParamGlobal.h"
#include "SInkStripeParam_Pixel.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "PreMap_7610_to_5113_Ve1.h"

class CColorGroupInfo;
class CPrintUnitDataMap_Base;
class Unit2Board;

class UnitData2BoardData_Base : public CustomThreadBase
{
public:
    using BandPool = CRyxPtrQueueBuffer<CBandData>;
    // A band of the band set and the pool it came from; no pool: the generator owns the band.
    using InputPair = std::pair<CBandData*, BandPool*>;

    static constexpr int kOutputBandCount = 3;
    // Board bands a consumer holds at once: the colour-group thread keeps the last band beside the next.
    static constexpr int kConsumerHeldBands = 2;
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
    // The unit's Lo stripe into every line of a band laid out with X along the line; nothing here, each
    // generator kind places it its own way. The generation itself never calls them: the unit transform
    // draws the stripes of the Lo rest-unit bands.
    virtual bool AddInkStripe_U_Left(CBandData& band);
    virtual bool AddInkStripe_U_Right(CBandData& band);

    BandPool* OutputProcessor_Get() { return m_outputProcessor.get(); }
    // Test hook: sees every range of lines the line generation deals (its first line, its count and the
    // unit bands it maps by their place in the band's list, unitEnd -1 for all listed when it is taken),
    // on the generator's thread. Set before Create.
    using LineDealHook = std::function<void(int lineStart, int lineCount, int unitFirst, int unitEnd)>;
    void LineDealHook_Set(LineDealHook hook) { m_lineDealHook = std::move(hook); }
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
    // ---- ink stripes and spit slots of rest units (carriage units without a band in the band set) ----
    // Copies the stripe and spit-slot settings for the run; true.
    bool Initialize_InkStripePrepare();
    // Appends, as pool-less pairs, a band holding only its stripes or spit slot for every rest unit,
    // ascending; false with "failure" at the first that cannot be made (bands appended stay).
    bool Run_PrepareData_RestUnitId();
    bool need_prepare_RestUnitData() const;

    // Creates m_outputBand for the first unit band (width from the data map, height padded to even
    // when m_padOddHeight); false with "failure".
    bool OutputBand_Create();
    // The board band a set whose first unit band is `first` is made as.
    struct SBoardSize
    {
        int width = 0;
        int height = 0;
    };
    SBoardSize BoardBand_Size(const CBandData& first) const;
    // Once a run: the first board band's memory faulted in for the band set's first unit band, on a
    // thread of its own while this one takes the set's other bands as they come, so that
    // OutputBand_Create finds it warm.
    void OutputBand_Warm(const CBandData& first);
    // Waits for that fault-in to end (before the pool's band is taken, and before the pool goes).
    void OutputBand_WarmJoin();
    bool GenerateBandData_MultipleThread();
    // ---- the band set mapped as its bands come ----
    // Whether the board band is made by the line generation (GenerateBandData not replaced), so that
    // the bands of a set can be mapped apart as they come: ORed or stored into slots of their own, a
    // band's lines land where the whole set's mapping puts them whatever the order.
    virtual bool LinesMapped() const { return true; }
    // Maps bands of the set at hand before the set is whole, into a board band taken now if one is free
    // (made uncleared for the first of them and cleared by the line threads). Bands that cannot be
    // mapped apart (not mappable, of another height than the first, a unit or map id met before) are
    // left for the whole set. A failure (the line generation refuses a band's geometry before it writes
    // a line) only leaves the set to be mapped whole on a board band made anew.
    // more: the set's bands that have come since (taken from their pools), asked for while the line
    // threads map these; those that can be mapped apart join the mapping in flight. watch: wakes the
    // mapping to ask when a band is given to one of the set's pools.
    using EarlyJoinFn = std::function<std::vector<CBandData*>()>;
    void EarlyMap(const std::vector<CBandData*>& bands, const EarlyJoinFn& more = EarlyJoinFn(),
                  CRyxPoolWatch* watch = nullptr);
    // Forgets the bands mapped apart (the board band, if held, stays m_outputBand).
    void EarlyMap_Reset();
    // Whether the board band holding the bands mapped apart is the one OutputBand_Create would make
    // for the whole set, with the rest of the set mappable beside them.
    bool EarlyMap_Fits() const;
    bool GenerateBandData_Lo2();
    // The interleaved generations place the lines between the board band's empty pixels. A band set
    // whose bands are all marked empty is white over its whole length: each band counts its whole X-pass
    // width as empty at both ends, so the two counts overlap (their sum mostly exceeds the band). Such a
    // set is placed whole, blank, as the data-map generation places it: the board band's empty pixels
    // become 0, so that its fire count is its height and the print preparation leaves its X start.
    void WhiteBandSet_PlaceWhole(CBandData& board) const;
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
    bool m_outputWarmed = false;
    std::thread m_outputWarming;
    // Bands of the set at hand mapped into m_outputBand as they came, over m_earlyLines lines;
    // m_earlyFailed: a mapping failed, so the set is mapped whole on a board band made anew.
    std::vector<const CBandData*> m_earlyMapped;
    int m_earlyLines = -1;
    bool m_earlyFailed = false;
    // m_outputBand was made uncleared by OutputBand_Create: the line threads clear the lines they map.
    bool m_outputUncleared = false;

    // Settings of the run (Initialize_InkStripePrepare).
    SSpitSlotParam_Pixel m_spitSlotParam;
    SInkStripeParam_Pixel m_inkStripeParam; // colorIndex: the rest unit at hand's slot
    int m_jobWidth = 0;
    int m_jobBitsPerPixel = 0;
    int m_xMaxOffset_Left2Right = 0;
    int m_xMaxOffset_Right2Left = 0;
    int m_xPassCount = 1;
    // A copy of the group describing the units of the stripes; null: none matched.
    std::unique_ptr<const CColorGroupInfo> m_inkStripeColorGroup;
    // Values of the band set at hand.
    int m_firstBandIndex = 0;
    EScanDirection_X m_firstBandScanDir = EScanDirection_X::None;
    int m_unitXOffset_Left2Right = 0;
    int m_unitXOffset_Right2Left = 0;
    // Scratch band of the Lo stripes.
    CBandData m_stripeBand;
    // Set when the unit transform refused the rest-unit band at hand: it is not added.
    bool m_restUnitBand_LeftOut = false;

private:
    bool RestUnitIdList_Get(std::vector<int>& list) const;
    bool Exist_InkStripe() const;
    bool Exist_SpitSlot() const;
    // The rest-unit band of unit u with its attributes; stripes and slot still to come.
    void RestUnitBand_Attributes_Set(int unitId, CBandData& band) const;
    // Creates the band in the by-pixel (d = 1, b bits) or by-unit (d = b, 1 bit) layout, L X positions.
    bool RestUnitBand_Create(CBandData& band, int64_t length, bool byUnit) const;
    // Copies the unit's stripe band from line `line` on; false with "failure" when it is missing or
    // does not fit the band.
    bool StripeBand_Copy(CBandData& band, int64_t line) const;
    // Sets `count` lines from `line` on to 0xFF; false with "failure" when they leave the band.
    static bool Lines_Fill(CBandData& band, int64_t line, int64_t count);
    int64_t XPassWidth() const;
    int MaxOffset() const;
    bool AddInkStripe(CBandData& band);
    bool AddInkStripe_ByPixel(CBandData& band);
    bool AddInkStripe_Left_ByPixel(CBandData& band);
    bool AddInkStripe_Right_ByPixel(CBandData& band);
    bool AddInkStripe_ByUnit(CBandData& band);
    bool AddInkStripe_Left_ByUnit(CBandData& band);
    bool AddInkStripe_Right_ByUnit(CBandData& band);
    bool AddInkStripe_Left_Lines(CBandData& band, int d);
    bool AddInkStripe_Right_Lines(CBandData& band, int d);
    bool AddInkStripe_U(CBandData& band);
    bool AddSpitSlot(CBandData& band);
    bool AddSpitSlot_ByUnit(CBandData& band);
    bool AddSpitSlot_ByUnit_Left(CBandData& band);
    bool AddSpitSlot_ByUnit_Right(CBandData& band);

protected:
    // The Lo stripes' pixel x of `stripeWidth` pixels of the single-line stripe into every line of a band
    // laid out with X along the line; false with "failure" when the stripe band is missing or the pixels
    // leave the line.
    bool StripeLine_Copy(CBandData& band, int64_t x) const;

private:
    bool GenerateBandData_Lo2_Origin2End(int b);
    bool GenerateBandData_Lo2_End2Origin(int b);
    // The bands the Lo2 directions place: not marked empty, map id not negative.
    std::vector<SInterleaveBand> Lo2_Bands_Get() const;

    // The line generation made at the first band that needs it; null with "failure" when it cannot be.
    Unit2Board* LineGenerator_Get();
    // The line generation: made at the first band that needs it, ended in Finally.
    std::unique_ptr<Unit2Board> m_lineGenerator;
    LineDealHook m_lineDealHook;
    int64_t m_lo2FrameCount = 0; // frames of the board band in progress
};
