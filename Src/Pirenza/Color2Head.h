#pragma once
// Colour-to-head stage ("CColor2Head"): cuts each band of one colour into one band per print head of the
// colour. On the way it
// - extends a band shorter than the pass height to the full height in step mode 2 (blank lines in front,
//   YOffset lowered by the added lines x yPassCount),
// - repairs abandoned nozzles: the band lines an abandoned nozzle would print are saved, and merged (OR)
//   into the lines of the next band that then lie over the same place (repair modes 1 to 4: the row, the
//   row and the one before, the row and the one after, or all three),
// - prints duplicates: each band goes out copy count times, copy k shifted down by
//   |copy distance| x (count - k - 1) lines (YOffset lowered to match); a shift of the band's height or
//   more cuts the band unshifted.
// Head i takes `rows` lines starting (rows - tailRows) lines after head i - 1; its tailRows lines thus go
// to both neighbours and the head-to-unit stage masks them. Lines below the last head go to no head; a
// head reached after the band's end gets a blank band.
//
// The abandoned rows of the colour band: nozzle n of unit j of the head at position i prints row
// n x units(i) + j + sum over the heads before of (rows - tailRows); rows outside the pass height, and
// when saving outside the band, are skipped.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CCaliInfo_Vertical.h"
#include "CustomThreadBase.h"

class Color2Head : public CustomThreadBase
{
public:
    // Bands in each head pool: one; a head band is dealt out to its units only after they gave the last back.
    static constexpr int kOutputPoolBands = 1;
    // The step mode whose short bands are extended to the pass height.
    static constexpr int kStepMode_Extend = 2;

    struct SDuplicateParam
    {
        int count = 1;    // copies of each band; 0 and 1 both give one
        int distance = 0; // lines between two copies (its sign is ignored)
    };

    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr; // colour bands; its location's colour word is c. Not owned
        std::vector<std::pair<int, int>> heads; // (head index, lines the head prints), in head order
        int passHeight = 0;
        int stepMode = 0;
        SDuplicateParam duplicate;
        int yPassCount = 1; // job lines one band line stands for
        int repairMode = 0; // 0 no repair, 1 to 4 the merge pattern
        // One per head, in `heads` order: the lines shared with the previous and the next head
        // (overlapNozzles_Head and overlapNozzles_Tail).
        std::vector<SHeadOverlap> headOverlaps;
        // Per head (in `heads` order), per unit of the head: the unit's abandoned nozzle indexes, counted
        // in the colour group's Y direction.
        std::vector<std::vector<std::vector<int>>> abandonNozzles;
    };

    struct SHeadParam
    {
        int headIndex = 0;
        int rows = 0;     // lines of the head band
        int headRows = 0; // lines shared with the previous head
        int tailRows = 0; // lines shared with the next head
        CBandDataQueueBuffer* pool = nullptr; // owned
    };

    Color2Head();
    // Stops and joins the thread, then deletes the head pools. The thread gives the band it holds back to
    // the input pool when it ends, so the owner deletes the stages downstream first.
    ~Color2Head() override;

    // Fails ("failure") without an input pool, with a yPassCount below 1, with overlap or nozzle lists
    // that do not match the heads, or with a head whose rows do not exceed its tailRows (the cut would
    // never advance); then no thread starts.
    bool Create(const SInParam& param);
    // Empties out and appends the head pools in head order; true.
    bool OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const;
    const std::vector<SHeadParam>& HeadParam_list() const { return m_headList; }
    // The colour band rows abandoned nozzles print, in the order they are saved.
    const std::vector<int>& AbandonRows() const { return m_abandonRows; }

    bool OneLoop() override;
    bool Prepare() override;
    // Gives a held colour band back to the input pool.
    void Finally() override;

private:
    bool Create_HeadParam();
    void Clear_HeadParam();
    bool ColorNozzleAbandonIndex_create();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Extend_ColorDataHeight();
    void Merge_AandonData();
    bool Save_NozzleAbandon_Data();
    bool Judge_OutputBuffer();
    bool Process();
    bool Process_Normal(const CBandData& band);
    // A single head that prints the whole colour band unchanged: its band takes the colour band's
    // bytes instead of a copy, and the colour band waits here, without them, until the head band is
    // free again.
    bool Lendable(const CBandData& band) const;
    bool Output_Lend();
    // 1 when the lent bytes are back in the colour band and that band back in its pool (or nothing
    // was lent), 0 while the head band is still in use, -1 on failure.
    int Lend_TakeBack(uint32_t ms);
    bool Input_Release();
    void Last_Procedure();

    int m_processState = 0;
    SInParam m_inParam;
    int m_bandCounter = 0;
    CBandData* m_colorBand = nullptr; // taken from the input, not yet returned
    std::vector<SHeadParam> m_headList;
    std::vector<int> m_abandonRows;
    CBandData m_savedBand;          // the lines kept for repair
    std::vector<int> m_savedRows;   // their rows in the band they came from
    int m_savedYOffset = 0;
    int m_copyCounter = 0;
    CBandData m_spareBand; // scratch for extension and duplicates
    // The colour band whose bytes the head band holds, and the head band; the input pool counts
    // those bytes while the head pool counts them too.
    CBandData* m_lentBand = nullptr;
    CBandData* m_lentHeadBand = nullptr;
    CBandBudget::CHold m_lentHold{"CColor2Head lent"};
};
