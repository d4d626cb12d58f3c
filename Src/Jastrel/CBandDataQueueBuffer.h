#pragma once
// The band pool that links the stages of the band pipeline, with the colour, head and unit its bands
// belong to. The pool instance over CBandData is compiled once, in this library.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

// The geometry of the bands a producer is about to give, told as soon as it knows it.
struct SBandShape
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int alignBytesPerLine = 0;
    bool Known() const { return width > 0 && height > 0 && bitsPerPixel > 0; }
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
    // band's path. Each band's memory is faulted in on threads threads (0: the pool's own choice).
    // Returns the bands ready.
    int Warm(int count, int bytes, int threads = 0);

    // The producer tells the shape of its first band as soon as it knows it, before it fills it, so that
    // its consumer can make (and warm) its own first band meanwhile (CFirstBandWarm). A shape that is
    // not Known is ignored.
    void Shape_Announce(const SBandShape& shape);
    // Waits until a shape is announced (true, shape set), or until Shape_Wake is called or the pool is
    // marked complete (false).
    bool Shape_Wait(SBandShape& shape) const;
    // Ends every Shape_Wait that waits now or later (a consumer that stops).
    void Shape_Wake();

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
    mutable std::mutex m_shapeMutex;
    mutable std::condition_variable m_shapeChanged;
    SBandShape m_shape;
    bool m_shapeWoken = false;
    std::atomic<int64_t> m_taken{0}; // bands taken from the full list
    // What the bands made so far hold on the budget; mutable for the const look before a band is made.
    mutable CBandBudget::CPoolShare m_share;
};
