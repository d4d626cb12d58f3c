#pragma once
// One line thread of the line generation: takes ranges of lines from the range pool, maps those lines of
// every unit band of the band in progress through the data map into the board band, and gives each range
// back. Line threads live as long as their dealer (Unit2Board), one generator run, and sleep on the range
// pool's events between bands.
#include <cstdint>

#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"

class CBandData;
class CPrintUnitDataMap_Base;
class Unit2Board;

class Unit2Board_Line : public CustomThreadBase
{
public:
    // One range of lines of the band in progress.
    struct SItemParam
    {
        int lineStart = 0;
        int lineCount = 0;
        // The board lines are zeroed before they are mapped.
        bool clear = false;
        // The unit bands of the band in progress it maps, by their place in its list: [unitFirst,
        // unitEnd); unitEnd -1: all those listed when a line thread takes the range, which it writes down.
        int unitFirst = 0;
        int unitEnd = -1;
        // Set only by the dealer's shutdown: the thread that takes it gives it back and ends.
        bool stop = false;
    };
    using RangePool = CRyxPtrQueueBuffer<SItemParam>;

    explicit Unit2Board_Line(Unit2Board& dealer);
    // Stops and joins the thread; a range still held is deleted.
    ~Unit2Board_Line() override;
    Unit2Board_Line(const Unit2Board_Line&) = delete;
    Unit2Board_Line& operator=(const Unit2Board_Line&) = delete;

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Keeps the range pool and the data map (both borrowed) and starts the thread "Unit2Board_Line".
    // False with "failure" when the thread does not start.
    bool Create(RangePool& srcData, const CPrintUnitDataMap_Base& dataMap);

private:
    bool Process();
    bool Input_Release();
    bool MapBandData_Line_OneInput(int line, const CBandData& band);

    Unit2Board& m_dealer;
    int m_processState = 0;
    const CPrintUnitDataMap_Base* m_dataMap = nullptr;
    void* m_customParam = nullptr;
    RangePool* m_srcData = nullptr;
    SItemParam* m_currentItem = nullptr;
};
