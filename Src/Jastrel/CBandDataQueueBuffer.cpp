#include "CBandDataQueueBuffer.h"

#include <algorithm>
#include <numeric>

#include "CBandBudget.h"

template class CRyxPtrQueueBuffer<CBandData>;

CBandDataQueueBuffer::CBandDataQueueBuffer() = default;

CBandDataQueueBuffer::~CBandDataQueueBuffer()
{
    // The bands go with the pool (or with the stage that holds one): their bytes go back now.
    const int64_t bytes = Budget_Bytes();
    if (bytes != 0)
        CBandBudget::Road().Give(bytes);
}

bool CBandDataQueueBuffer::Create_Growing(const std::string& name, int limit)
{
    return Create_Growing([] { return new CBandData(); }, name, limit);
}

void CBandDataQueueBuffer::Budget_Need_Set(int need)
{
    std::lock_guard<std::mutex> lock(m_budgetMutex);
    m_need = std::max(need, 1);
}

int64_t CBandDataQueueBuffer::Budget_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_budgetMutex);
    return std::accumulate(m_granted.begin(), m_granted.end(), m_takenTotal);
}

int64_t CBandDataQueueBuffer::Band_Estimate_Locked() const
{
    // Before any band was listed its size is unknown: count it as a source band, the largest a road has.
    return m_bandBytes > 0 ? m_bandBytes : CBandBudget::Road().SourceBand_Bytes();
}

bool CBandDataQueueBuffer::element_admit(int made)
{
    std::lock_guard<std::mutex> lock(m_budgetMutex);
    // A band of the need is counted once it is listed with its size; a further one is taken at the size
    // the pool's bands have had, so that it fits before it is made.
    const int64_t bytes = made < m_need ? 0 : Band_Estimate_Locked();
    if (bytes > 0 && !CBandBudget::Road().Take(bytes))
        return false;
    m_granted.push_back(bytes);
    return true;
}

bool CBandDataQueueBuffer::element_admissible(int made) const
{
    std::lock_guard<std::mutex> lock(m_budgetMutex);
    return made < m_need || CBandBudget::Road().Fits(Band_Estimate_Locked());
}

void CBandDataQueueBuffer::element_listed(CBandData* element)
{
    const int64_t capacity = element->buffer_capacity_get();
    std::lock_guard<std::mutex> lock(m_budgetMutex);
    m_bandBytes = std::max(m_bandBytes, capacity);
    auto [entry, added] = m_taken.try_emplace(element, 0);
    if (added && !m_granted.empty())
    {
        // The first listing of a band the pool made: its grant becomes its entry.
        entry->second = m_granted.back();
        m_takenTotal += m_granted.back();
        m_granted.pop_back();
    }
    // A band that grew (or shrank) in use, or one a stage lent to the pool, counts as it is now.
    if (capacity != entry->second)
    {
        CBandBudget::Road().Take_Anyway(capacity - entry->second);
        m_takenTotal += capacity - entry->second;
        entry->second = capacity;
    }
}
