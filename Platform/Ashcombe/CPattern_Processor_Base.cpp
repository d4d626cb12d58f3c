#include "CPattern_Processor_Base.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "CCustomBoostLog.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"
#include "Print_Data_Base.h"

namespace
{
std::mutex& PatternRecords_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<BandInfo_Base>& PatternRecords()
{
    static std::vector<BandInfo_Base> records;
    return records;
}

// A pattern's band records carry the progress of the print they end, as a job's bands do (the last at
// 100): the n-th of N bands n x 100 / N. A record that already carries a progress keeps it.
void Progress_Give(std::vector<BandInfo_Base>& records)
{
    const auto bands = std::count_if(records.begin(), records.end(), [](const BandInfo_Base& r) { return r.type() == EBandInfoType::PrintData; });
    int64_t band = 0;
    for (BandInfo_Base& record : records)
    {
        if (record.type() != EBandInfoType::PrintData)
            continue;
        ++band;
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        if (attributes.print_progress != 0.0f)
            continue;
        attributes.print_progress = static_cast<float>(static_cast<double>(band) * 100.0 / static_cast<double>(bands));
        record.bandData_Property_1(attributes);
    }
}

// Queues its records (a copy of the test script at its making) into a pool of three, then marks the
// pool complete and ends.
class CPatternData_Processor : public Print_Data_Base
{
public:
    static constexpr int kPatternPoolRecords = 3;
    static constexpr uint32_t kPatternPoolWait_ms = 100;

    CPatternData_Processor()
    {
        {
            std::lock_guard<std::mutex> lock(PatternRecords_Mutex());
            m_records = PatternRecords();
        }
        Progress_Give(m_records);
    }
    ~CPatternData_Processor() override { Thread_End(); }

    bool OneLoop() override
    {
        if (m_next >= m_records.size())
        {
            m_pool.complete_flag_set();
            return false;
        }
        BandInfo_Base* record = nullptr;
        if (!m_pool.empty_pop(record, kPatternPoolWait_ms))
            return true;
        if (!record->clone_from(m_records[m_next]) || !m_pool.full_push(record, kPatternPoolWait_ms))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: record " << m_next;
            m_pool.empty_push(record, kPatternPoolWait_ms);
            return false;
        }
        ++m_next;
        return true;
    }

    bool Create() override
    {
        KLOG_SCOPE();
        if (!m_pool.Create_Growing([] { return new BandInfo_Base(); }, "CPattern_Data", kPatternPoolRecords) ||
            !Start("CPattern_Data"))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return &m_pool; }
    int BitsPerPixel() override { return 2; }
    // The machine's own resolution, so the kernel's ratio of printer to fire resolution is 1.
    int XJobResolution_Get() override { return GC_Helper::Resolution().XPrinterResolution_Max_Get(); }
    int XFireResolution_Get() override { return GC_Helper::Resolution().XPrinterResolution_Max_Get(); }
    EPrintSpeedMode XSpeed_Get() override { return EPrintSpeedMode::Middle; }
    EWaveformMode WaveformMode_Get() override { return EWaveformMode::_None; }
    EDotSizeMode DotSizeMode_Get() override { return EDotSizeMode::None; }
    int StepValue_Of_PrepareJobSpace_Y() override { return 0; }
    bool JobInfo_2_PrintParamGlobal() override { return true; }
    bool JumpWhite_X() override { return false; }

private:
    std::vector<BandInfo_Base> m_records;
    size_t m_next = 0;
    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
};
} // namespace

CPattern_Processor_Base::CPattern_Processor_Base() = default;

CPattern_Processor_Base::~CPattern_Processor_Base()
{
    Thread_End();
}

void CPattern_Processor_Base::Records_Test_Set(std::vector<BandInfo_Base> records)
{
    std::lock_guard<std::mutex> lock(PatternRecords_Mutex());
    PatternRecords() = std::move(records);
}

bool CPattern_Processor_Base::Init_Param()
{
    return true;
}

bool CPattern_Processor_Base::New_DataProcessor()
{
    m_dataProcessor = new CPatternData_Processor();
    return true;
}

bool CPattern_Processor_Base::PrepareBand_PrintData(BandInfo_Base&)
{
    return true;
}

bool CPattern_Processor_Base::AdjustCurBand_ByNextBandStartPos(BandInfo_Base&, const BandInfo_Base&)
{
    return true;
}

CPatternStep_Processor_Base::~CPatternStep_Processor_Base()
{
    Thread_End();
}

CPatternHorizon_Processor_Base::~CPatternHorizon_Processor_Base()
{
    Thread_End();
}
