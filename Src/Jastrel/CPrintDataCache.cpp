/*
 * Keeps its own clones of band records in the order they were added and hands out further clones
 * one by one, so neither the giver nor the taker shares a record with the cache. A replay moves
 * only the read index.
 */
#include "CPrintDataCache.h"

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"


CPrintDataCache::~CPrintDataCache()
{
    Clear_AllCache();
}

bool CPrintDataCache::AddBandInfo(BandInfo_Base& record)
{
    KLOG_SCOPE();
    BandInfo_Base* copy = record.clone();
    if (copy == nullptr)
    {
        KLOG(Error) << "failure: copy the band record " << m_records.size();
        return false;
    }
    try
    {
        m_records.push_back(copy);
    }
    catch (const std::exception& e)
    {
        // When push_back throws, the list is unchanged and the copy has no other owner.
        delete copy;
        KLOG(Error) << "failure: cache the band record " << m_records.size() << ": " << e.what();
        return false;
    }
    return true;
}

bool CPrintDataCache::Out(BandInfo_Base*& record)
{
    KLOG_SCOPE();
    if (IsCompleted())
    {
        KLOG(Error) << "failure: read index " << m_readIndex << " past the " << m_records.size()
                    << " cached records";
        return false;
    }
    BandInfo_Base* copy = m_records[size_t(m_readIndex)]->clone();
    if (copy == nullptr)
    {
        KLOG(Error) << "failure: copy the cached record " << m_readIndex;
        return false;
    }
    // The output and the index change only once the clone exists, so a failed call can be repeated
    // for the same record.
    record = copy;
    ++m_readIndex;
    return true;
}

bool CPrintDataCache::IsCompleted() const
{
    // The index only grows from 0, so it is never negative.
    return size_t(m_readIndex) >= m_records.size();
}

bool CPrintDataCache::Reset_BandInfoIndex()
{
    m_readIndex = 0;
    return true;
}

bool CPrintDataCache::Clear_AllCache()
{
    for (BandInfo_Base* record : m_records)
        delete record;
    // A replay after a refill needs Reset_BandInfoIndex: with the index left at 3, the new records
    // 0 to 2 would be passed over.
    m_records.clear();
    m_allPrintDataReady = false;
    return true;
}
