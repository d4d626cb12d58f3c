#pragma once
// Head-to-unit stage ("CHead2Unit"): masks the lines a head shares with its neighbours (the overlap
// masks act on the interleaved head band), then deals the head's lines out to one band per unit: line r
// of the head band belongs to unit r mod (number of units). A unit band is the unit's height; its margin
// rows stay blank, and lines the head band does not hold (a head with abandoned nozzles is shorter than
// its units) stay blank too.
#include <cstdint>
#include <memory>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CCaliInfo_Vertical.h"
#include "CustomThreadBase.h"

class OverlapMask;

class Head2Unit : public CustomThreadBase
{
public:
    // Bands in each output pool: one, so that a new head band is dealt out only when every unit band of
    // the previous one has come back.
    static constexpr int kOutputPoolBands = 1;

    struct SUnitItem
    {
        int32_t unitIndex = 0; // the unit's index within its head; carried, not read
        int32_t unitId = -1;   // written into the unit band's UnitId
        int32_t height = 0;    // lines of a unit band
        int32_t marginFront = 0;
        int32_t marginBack = 0;
    };

    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr; // head bands of one head of one colour; not owned
        int yDirection = 1;                    // 1: the back margin comes first in the unit band
        std::vector<SUnitItem> unitItems;      // one per unit, in output order
        SHeadOverlap headOverlap;              // overlapNozzles_Head / _Tail: lines shared at the two ends
        const OverlapMask* overlapMask_head = nullptr; // null where that end has no overlap; not owned
        const OverlapMask* overlapMask_tail = nullptr;
    };

    Head2Unit();
    // Stops and joins the thread, then deletes its output pools. The thread gives the band it holds back
    // to the input pool when it ends, so the owner deletes the stages downstream first.
    ~Head2Unit() override;

    bool Create(const SInParam& param);
    // One pool per unit item; its location is the input's with the unit word set to the item's place.
    const std::vector<CBandDataQueueBuffer*>& OutputProcessor_Get() const { return m_outputList; }

    bool OneLoop() override;
    bool Prepare() override;
    // Gives a held head band back to the input pool.
    void Finally() override;

    // ANDs lineCount lines of bytesPerLine bytes with mask lines of maskBytesPerLine bytes: line r byte b
    // with mask line r byte b mod maskBytesPerLine. False (logged) for a mask line under 1 byte.
    static bool MaskSrc_2_Dst(uint8_t* band, int64_t bytesPerLine, int64_t lineCount, const uint8_t* mask,
                              int64_t maskBytesPerLine);

private:
    bool Create_OutputProcessor();
    void Clear_OutputProcessor();
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool HeadOverlap_Mask();
    bool JudgeOutputBuffer();
    bool Process();
    bool ProcessOneUnit(size_t item, CBandData& unitBand) const;
    bool Input_Release();
    bool Last_Procedure();

    int m_processState = 0;
    SInParam m_inParam;
    std::vector<CBandDataQueueBuffer*> m_outputList; // owned
    CBandData* m_headBand = nullptr;                  // taken from the input, not yet returned
};
