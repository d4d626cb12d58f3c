#include "CBandDataQueueBuffer.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "CFirstBandHold.h"
#include "FirstBandParts.h"

template class CRyxPtrQueueBuffer<CBandData>;

namespace
{
// Parts a warmed band faults in in at once, on the first band's workers: fresh memory on a virtual
// machine costs 1-1.5 ms per MB on one thread and about a third of that shared by four (more gain
// nothing there).
constexpr int kWarmParts = 4;
} // namespace

CBandDataQueueBuffer::CBandDataQueueBuffer() = default;

// The bands go with the pool (or with the stage that holds one): the share gives their bytes back.
CBandDataQueueBuffer::~CBandDataQueueBuffer() = default;

bool CBandDataQueueBuffer::Create_Growing(const std::string& name, int limit)
{
    return Create_Growing([] { return new CBandData(); }, name, limit);
}

bool CBandDataQueueBuffer::full_pop(CBandData*& element, uint32_t ms)
{
    using Base = CRyxPtrQueueBuffer<CBandData>;
    CFirstBandHold& hold = CFirstBandHold::Road();
    if (!hold.Holding())
    {
        if (!Base::full_pop(element, ms))
            return false;
        m_taken.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    if (!Base::full_pop(element, 0))
    {
        // Looked at before the wait, so that a stage that starves lets the reader go before it sleeps.
        hold.Input_Dry(m_taken.load(std::memory_order_relaxed) > 0);
        if (ms == 0 || !Base::full_pop(element, ms))
            return false;
    }
    m_taken.fetch_add(1, std::memory_order_relaxed);
    hold.Taken();
    return true;
}

bool CBandDataQueueBuffer::full_push(CBandData* element, uint32_t ms)
{
    if (!CRyxPtrQueueBuffer<CBandData>::full_push(element, ms))
        return false;
    CFirstBandHold::Road().Given();
    return true;
}

void CBandDataQueueBuffer::Budget_Need_Set(int need)
{
    m_share.Need_Set(need);
}

void CBandDataQueueBuffer::Budget_Most_Set(int most)
{
    m_share.Most_Set(most);
}

int64_t CBandDataQueueBuffer::Budget_Bytes() const
{
    return m_share.Bytes();
}

// A band of the need is counted once it is listed with its size; a further one is taken at the size the
// pool's bands have had (a source band before any), so that it fits before it is made.
bool CBandDataQueueBuffer::element_admit(int made)
{
    if (made == 0)
    {
        m_share.Name_Set(name());
        CBandBudget::Road().Trace_Note(name(), this, false);
    }
    return m_share.Admit(made);
}

namespace
{
// The band being given back free on this thread, told apart from a band given on in element_listed.
thread_local const CBandData* tl_returned = nullptr;
} // namespace

void CBandDataQueueBuffer::element_returned(CBandData* element)
{
    tl_returned = element;
}

bool CBandDataQueueBuffer::element_admissible(int made) const
{
    return m_share.Fits_Next(made);
}

// A band that grew (or shrank) in use, or one a stage lent to the pool, counts as it is now.
void CBandDataQueueBuffer::element_listed(CBandData* element)
{
    m_share.Listed(element, element->buffer_capacity_get());
    if (CBandBudget::Road().Tracing())
    {
        if (element != tl_returned)
            CBandBudget::Road().Trace_Note(name(), this, true);
        tl_returned = nullptr;
    }
}

int CBandDataQueueBuffer::Warm(int count, int bytes)
{
    std::vector<CBandData*> taken;
    CBandData* band = nullptr;
    while (static_cast<int>(taken.size()) < count && empty_pop(band, 0))
        taken.push_back(band);
    int ready = 0;
    for (CBandData* free : taken)
    {
        // A free band's bytes are the next user's to write: a band too small is given its room afresh.
        if (bytes > 0 && free->buffer_capacity(bytes, false))
        {
            FirstBandParts::Buffer_FaultIn(*free, kWarmParts);
            ++ready;
        }
        if (!empty_push(free, 0))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: pool " << name() << " refused a warmed band back";
            delete free;
        }
    }
    return ready;
}
