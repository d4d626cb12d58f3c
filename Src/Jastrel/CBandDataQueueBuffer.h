#pragma once
// The band pool that links the stages of the band pipeline, with the colour, head and unit its bands
// belong to. The pool instance over CBandData is compiled once, in this library.
#include <cstdint>
#include <string>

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

class CBandDataQueueBuffer : public CRyxPtrQueueBuffer<CBandData>
{
public:
    CBandDataQueueBuffer();
    ~CBandDataQueueBuffer() override;

    using CRyxPtrQueueBuffer<CBandData>::Create_Growing;
    // A growing pool of at most limit empty bands: a stage's bands come to be as its bands in flight
    // need them, and each keeps its buffer from band to band.
    bool Create_Growing(const std::string& name, int limit);

    void DataLocation(const SDataLocation& location) { m_dataLocation = location; }
    const SDataLocation& DataLocation() const { return m_dataLocation; }

private:
    SDataLocation m_dataLocation;
};
