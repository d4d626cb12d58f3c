#pragma once
// Where a board band lent to a band record goes back: the band pool it came from while the pool's
// owner keeps the home open, and freed once the owner has closed it (the pool may be gone then). A
// record lends the band's bytes rather than copying them, so the band stays out of its pool, and on
// its pool's part of the road's budget, until the record has been given back.
#include <mutex>

class CBandData;
template <typename T>
class CRyxPtrQueueBuffer;

class CBoardBandHome
{
public:
    explicit CBoardBandHome(CRyxPtrQueueBuffer<CBandData>* pool) : m_pool(pool) {}
    CBoardBandHome(const CBoardBandHome&) = delete;
    CBoardBandHome& operator=(const CBoardBandHome&) = delete;

    // The band is out on a record.
    void Lent();
    // The band comes back: to the pool's free list while the home is open, else freed.
    void Take_Back(CBandData* band);
    // The pool's owner lets it go: bands that come back afterwards are freed.
    void Close();
    // Bands out on records now.
    int Lent_Count() const;

private:
    mutable std::mutex m_mutex;
    CRyxPtrQueueBuffer<CBandData>* m_pool = nullptr;
    int m_lent = 0;
};
