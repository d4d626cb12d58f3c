#pragma once
// Turns a stream of board bands into band records a sender takes: one move record that brings Y to
// where the print starts, then one print-data record per board band, carrying the band unchanged. For
// callers that produce board bands themselves; nothing in the print road creates it.
#include <memory>

#include "BandInfo_Base.h"
#include "CBandData.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"

class CBoardData_2_BandInfoData : public CustomThreadBase
{
public:
    static constexpr int kOutputRecordCount = 2;

    CBoardData_2_BandInfoData() = default;
    ~CBoardData_2_BandInfoData() override;
    CBoardData_2_BandInfoData(const CBoardData_2_BandInfoData&) = delete;
    CBoardData_2_BandInfoData& operator=(const CBoardData_2_BandInfoData&) = delete;

    bool OneLoop() override;
    bool Prepare() override;

    // Keeps the input pool (not owned), makes the output pool of two records and starts the thread.
    bool Create(CRyxPtrQueueBuffer<CBandData>* input);
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() { return m_outputProcessor.get(); }
    // Marks the output complete and stops the thread.
    bool Last_Procedure();

private:
    bool Initialize();
    bool PrepareFirstPosition_Y();
    // The Y move before the first band in pulses; false when the Y position cannot be read.
    bool FirstPosition_Y_Get(int& pulses, bool& absolute) const;
    bool Input_Get();
    bool Judge_Complete_Flag();
    bool Process();
    bool Input_Release();

    int m_processState = 0;
    CRyxPtrQueueBuffer<CBandData>* m_inputProcessor = nullptr;
    CBandData* m_inputBand = nullptr;
    std::unique_ptr<CRyxPtrQueueBuffer<BandInfo_Base>> m_outputProcessor;
    BandInfo_Base* m_outputBandInfo = nullptr;
};
