#pragma once
// Copies of every band record a job sent out, so that the job can be printed again without reading
// and processing its raster file a second time. No lock: the data processor fills or replays it while
// it processes a job, and the queue managers clear it between jobs.
#include <vector>

class BandInfo_Base;

class CPrintDataCache
{
public:
    CPrintDataCache() = default;
    CPrintDataCache(const CPrintDataCache&) = delete;
    CPrintDataCache& operator=(const CPrintDataCache&) = delete;
    ~CPrintDataCache();

    // Appends a copy of the record; the caller keeps its own.
    bool AddBandInfo(BandInfo_Base& record);
    // Hands out a new copy (owned by the caller) of the record at the read index and advances the
    // index. False, with "failure" logged and the index unchanged, when the cache is completed.
    bool Out(BandInfo_Base*& record);
    // True when the read index is at or beyond the number of cached records.
    bool IsCompleted() const;
    bool Reset_BandInfoIndex();
    // Deletes every cached record and clears the ready flag; the read index keeps its value.
    bool Clear_AllCache();
    bool IsReady_AllPrintData_Get() const { return m_allPrintDataReady; }
    void IsReady_AllPrintData_Set(bool ready) { m_allPrintDataReady = ready; }

private:
    bool m_allPrintDataReady = false;
    std::vector<BandInfo_Base*> m_records;
    int m_readIndex = 0;
};
