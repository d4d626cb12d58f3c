#pragma once
// The band pool that links the stages of the band pipeline, with the colour, head and unit its bands
// belong to. The pool instance over CBandData is compiled once, in this library.
#include <atomic>
#include <cstdint>
#include <string>

#include "CBandBudget.h"
#include "CBandData.h"
#include "CRyxPtrQueueBuffer.h"

extern template class CRyxPtrQueueBuffer<CBandData>;

// Where a pool's bands belong; -1 where a stage has not assigned it yet.
struct SDataLocation
{
    int32_t colorIndex = -1; // set by the source colour reader
    int32_t headIndex = -1;  // set by the colour-to-head stage
    int32_t unitIndex = -1;  // set by the head-to-unit stage
};

// Its bands draw on the road's budget (CBandBudget): the bands its stage needs to make progress (one,
// unless Budget_Need_Set says more) are always granted, each further one only when the budget has room
// for a band of the size its bands have had so far; a band that grows in use is counted as it is listed
// again, and the pool gives all it took back when it goes.
class CBandDataQueueBuffer : public CRyxPtrQueueBuffer<CBandData>
{
public:
    CBandDataQueueBuffer();
    ~CBandDataQueueBuffer() override;

    using CRyxPtrQueueBuffer<CBandData>::Create_Growing;
    // A growing pool of at most limit empty bands: a stage's bands come to be as its bands in flight
    // need them, and each keeps its buffer from band to band.
    bool Create_Growing(const std::string& name, int limit);

    // Up to count free bands with room for bytes each, their memory faulted in: made within the pool's
    // limit and the budget as a get would make them, never waiting. A stage calls it on its own thread
    // while it waits for its first input, so that its first bands meet no fresh memory on the first
    // band's path. Returns the bands ready.
    int Warm(int count, int bytes);

    void DataLocation(const SDataLocation& location) { m_dataLocation = location; }
    const SDataLocation& DataLocation() const { return m_dataLocation; }

    // Bands granted whatever the budget: those a consumer holds at once before it gives one back (a
    // window of bands), so that the stages never wait on each other at the budget. At least 1.
    void Budget_Need_Set(int need);
    // Bands made at most, within the limit and whatever the budget's room (0: the limit alone).
    void Budget_Most_Set(int most);
    // Bytes of band memory the pool holds on the budget.
    int64_t Budget_Bytes() const;

    // The pool's take and give, marked for the first band's hold (CFirstBandHold): a take that finds
    // the pool empty, the pool having given a band before, tells the hold that the taking thread may
    // starve. Calls through the base class are not marked.
    bool full_pop(CBandData*& element, uint32_t ms);
    bool full_push(CBandData* element, uint32_t ms);

protected:
    bool element_admit(int made) override;
    bool element_admissible(int made) const override;
    void element_listed(CBandData* element) override;
    void element_returned(CBandData* element) override;

private:
    SDataLocation m_dataLocation;
    std::atomic<int64_t> m_taken{0}; // bands taken from the full list
    // What the bands made so far hold on the budget; mutable for the const look before a band is made.
    mutable CBandBudget::CPoolShare m_share;
};
