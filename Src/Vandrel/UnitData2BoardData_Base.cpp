#include "UnitData2BoardData_Base.h"

#include <limits>
#include <set>

#include "BoardKernels.h"
#include "MapKernels.h"
#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CPrintUnitDataMap_Base.h"
#include "CPrintUnitMap_Factory.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"
#include "Tessaline.h"
#include "Unit2Board.h"

namespace
{
constexpr uint32_t kExitWait_ms = 5000;
// The procedure kind whose board bands have an even height.
constexpr int32_t kProcedureKind_EvenHeight = 5;
} // namespace

UnitData2BoardData_Base::UnitData2BoardData_Base(EDotSizeMode dotSizeMode)
    : m_dotSizeMode(dotSizeMode),
      m_padOddHeight(GC_Helper::DPOption().Common().DataProcedureKind() == kProcedureKind_EvenHeight)
{
}

UnitData2BoardData_Base::~UnitData2BoardData_Base()
{
    Thread_End();
    // The line threads and the data map went in Finally when the thread ran; these only matter when
    // it never did.
    m_lineGenerator.reset();
    CPrintUnitMap_Factory::DataMap_release(m_dataMap);
    delete m_outputBand;
    m_outputBand = nullptr;
    m_outputProcessor.reset();
    Delete_Input();
    m_unitDataList.clear();
}

void UnitData2BoardData_Base::Thread_End()
{
    if (StopAndWaitExit(kExitWait_ms))
        return;
    KLOG_SCOPE();
    KLOG(Error) << "failure: the generator still runs after " << kExitWait_ms << " ms";
    Wait_Exit(CTiberonClock::Infinite);
}

bool UnitData2BoardData_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    CPrintParamGlobal& global = Tessaline::PrintParam();
    if (!CPrintUnitMap_Factory::DataMap_create(global.JobInfo().BitsPerPixel, global.DotSizeMode(), m_dataMap) ||
        m_dataMap == nullptr)
    {
        KLOG(Error) << "failure: no data map";
        return false;
    }
    return true;
}

void UnitData2BoardData_Base::Finally()
{
    KLOG_SCOPE();
    // A run that stopped early still holds a band set and maybe a board band; the pools are alive
    // while this thread runs, so they go back now rather than be lost with the generator.
    if (!m_inputBands.empty() && !Run_Input_Release())
        KLOG(Error) << "failure: input bands";
    if (m_outputBand != nullptr && m_outputProcessor && m_outputProcessor->empty_push(m_outputBand, kPoolWait_ms))
        m_outputBand = nullptr;
    if (m_lineGenerator)
    {
        if (!m_lineGenerator->Release())
            KLOG(Error) << "failure: line threads";
        m_lineGenerator.reset();
    }
    if (m_dataMap != nullptr && !CPrintUnitMap_Factory::DataMap_release(m_dataMap))
        KLOG(Error) << "failure";
    CustomThreadBase::Finally();
}

bool UnitData2BoardData_Base::GenerateBandData()
{
    return GenerateBandData_MultipleThread();
}

int UnitData2BoardData_Base::OutputBufferCount_Get()
{
    return kOutputBandCount;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Left(CBandData&)
{
    return true;
}

bool UnitData2BoardData_Base::AddInkStripe_U_Right(CBandData&)
{
    return true;
}

bool UnitData2BoardData_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (m_outputProcessor)
        return true;
    const int count = OutputBufferCount_Get();
    std::vector<CBandData*> bands;
    for (int i = 0; i < count; ++i)
        bands.push_back(new CBandData());
    auto pool = std::make_unique<BandPool>();
    if (!pool->Create(bands, "UnitData2BoardData_Base", count))
    {
        KLOG(Error) << "failure: output pool";
        for (CBandData* band : bands)
            delete band;
        return false;
    }
    m_outputProcessor = std::move(pool);
    return true;
}

bool UnitData2BoardData_Base::Run_Input_2_UnitData()
{
    KLOG_SCOPE();
    m_unitDataList.clear();
    for (const InputPair& pair : m_inputBands)
        m_unitDataList.push_back(pair.first);
    if (GC_Helper::MapId().CommonInfo().PreMap != 1)
        return true;
    if (!m_preMap.Process(m_unitDataList))
    {
        KLOG(Error) << "failure: pre-map";
        return false;
    }
    m_unitDataList = m_preMap.Output_vecBand();
    return true;
}

bool UnitData2BoardData_Base::UnitData_Combine(const CBandData& src, CBandData& dst)
{
    if (src.BytesPerLine() != dst.BytesPerLine() || src.m_validLen != dst.m_validLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: bands of unit " << dst.UnitId() << " differ: " << src.BytesPerLine() << " and "
                    << dst.BytesPerLine() << " bytes per line, " << src.m_validLen << " and " << dst.m_validLen
                    << " bytes";
        return false;
    }
    if (src.m_validLen > 0)
        MapKernels::Bytes_Or(src.m_buffer, dst.m_buffer, src.m_validLen);
    return true;
}

bool UnitData2BoardData_Base::Run_UnitData_Combine()
{
    KLOG_SCOPE();
    std::set<int> units;
    for (const CBandData* band : m_unitDataList)
        units.insert(band->UnitId());
    if (units.size() == m_unitDataList.size())
        return true;
    std::vector<CBandData*> result;
    while (!m_unitDataList.empty())
    {
        CBandData* last = m_unitDataList.back();
        m_unitDataList.pop_back();
        for (auto it = m_unitDataList.begin(); it != m_unitDataList.end();)
        {
            if ((*it)->UnitId() != last->UnitId())
            {
                ++it;
                continue;
            }
            if (!UnitData_Combine(**it, *last))
            {
                KLOG(Error) << "failure";
                return false;
            }
            it = m_unitDataList.erase(it);
        }
        result.push_back(last);
    }
    m_unitDataList = std::move(result);
    return true;
}

bool UnitData2BoardData_Base::Run_UnitId_2_MapId()
{
    KLOG_SCOPE();
    if (!Run_UnitData_Combine())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const Serialize_MapId& maps = GC_Helper::MapId();
    for (CBandData* band : m_unitDataList)
        band->MapId(maps.UnitId_2_MapId(band->UnitId()));
    return true;
}

bool UnitData2BoardData_Base::Run_Input_Release()
{
    KLOG_SCOPE();
    m_unitDataList.clear();
    while (!m_inputBands.empty())
    {
        const InputPair pair = m_inputBands.front();
        if (pair.second != nullptr)
        {
            if (!pair.second->empty_push(pair.first, kPoolWait_ms))
            {
                KLOG(Error) << "failure: a band cannot go back to its pool " << pair.second->name();
                return false;
            }
        }
        else
            delete pair.first;
        m_inputBands.erase(m_inputBands.begin());
    }
    return true;
}

bool UnitData2BoardData_Base::Delete_Input()
{
    for (const InputPair& pair : m_inputBands)
        if (pair.second == nullptr)
            delete pair.first;
    m_inputBands.clear();
    return true;
}

bool UnitData2BoardData_Base::Initialize_InkStripePrepare()
{
    return true;
}

bool UnitData2BoardData_Base::Run_PrepareData_RestUnitId()
{
    return true;
}

bool UnitData2BoardData_Base::OutputBand_Create()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr || m_unitDataList.empty() || m_unitDataList.front() == nullptr)
    {
        KLOG(Error) << "failure: no board band, data map or unit band";
        return false;
    }
    const CBandData& first = *m_unitDataList.front();
    const int width = m_dataMap->SrcPixelCount_2_BoardBitCount(first.Width());
    int height = first.Height();
    if (m_padOddHeight && height % 2 != 0)
        ++height;
    if (!m_outputBand->Create(width, height, 1, AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: board band " << width << " x " << height << " of unit " << first.UnitId();
        return false;
    }
    return true;
}

int UnitData2BoardData_Base::LineThreadCount_Get()
{
    const int count = GC_Helper::DPConfig().CommonData_2().LineThreadCount;
    return count < 1 ? 1 : count;
}

bool UnitData2BoardData_Base::GenerateBandData_MultipleThread()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr)
    {
        KLOG(Error) << "failure: no board band or data map";
        return false;
    }
    if (!m_lineGenerator)
    {
        auto generator = std::make_unique<Unit2Board>();
        if (!generator->Create(LineThreadCount_Get(), *m_dataMap))
        {
            KLOG(Error) << "failure: line threads";
            generator->Release();
            return false;
        }
        m_lineGenerator = std::move(generator);
    }
    if (!m_lineGenerator->GenerateBandData(m_unitDataList, *m_outputBand))
    {
        KLOG(Error) << "failure: board band " << m_outputBand->Index();
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::DataRegion_Get(const CBandData& band, int emptyStart, int emptyEnd, int64_t& offset,
                                             int64_t& length)
{
    offset = int64_t(emptyStart) * band.BytesPerLine();
    length = int64_t(band.m_validLen) - offset - int64_t(emptyEnd) * band.BytesPerLine();
    return emptyStart >= 0 && emptyEnd >= 0 && band.BytesPerLine() >= 0 && length >= 0 && band.m_validLen >= 0 &&
           (length == 0 || band.m_buffer != nullptr);
}

bool UnitData2BoardData_Base::BoardLength_Set(CBandData& board, int64_t length)
{
    if (length < 0 || length > std::numeric_limits<int>::max() ||
        !board.buffer_valid_len(int(length), true, true))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: board band of " << length << " bytes";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Base::Interleave_Bands(const std::vector<SInterleaveBand>& bands, int64_t b,
                                               int frameWidth, int64_t frames, bool reverse, CBandData& board)
{
    KLOG_SCOPE();
    const int64_t pairs = b / 2;
    const bool odd = b % 2 != 0;
    if (b < 0 || frameWidth < 1 || frames < pairs + (odd ? 1 : 0) ||
        frames * 2 * int64_t(frameWidth) > int64_t(board.m_validLen) || (frames > 0 && board.m_buffer == nullptr))
    {
        KLOG(Error) << "failure: " << b << " bytes into " << frames << " frames of " << frameWidth
                    << " slots, board band of " << board.m_validLen << " bytes";
        return false;
    }
    std::vector<BoardKernels::SSlotLane> lanes;
    lanes.reserve(bands.size());
    std::vector<const uint8_t*> oddBytes; // the byte each band gives an odd b
    oddBytes.reserve(bands.size());
    for (const SInterleaveBand& item : bands)
    {
        int64_t offset = 0;
        int64_t length = 0;
        if (item.band == nullptr || item.slot < 0 || item.slot >= frameWidth)
        {
            KLOG(Error) << "failure: slot " << item.slot << " outside 0.." << frameWidth - 1;
            return false;
        }
        if (!DataRegion_Get(*item.band, board.emptyPixel_start(), board.emptyPixel_end(), offset, length) ||
            length < b)
        {
            KLOG(Error) << "failure: unit " << item.band->UnitId() << ": region of " << length << " bytes at " << offset
                        << " (empty lines " << board.emptyPixel_start() << ", " << board.emptyPixel_end()
                        << ") for " << b << " bytes";
            return false;
        }
        BoardKernels::SSlotLane lane;
        // Forward takes the region's first pairs and, for an odd b, its last byte; reverse takes the pairs
        // that end at the region's end and, for an odd b, its first byte. A region of exactly b bytes
        // gives every byte once either way.
        const uint8_t* region = item.band->m_buffer + offset;
        lane.Source = reverse ? region + length - 2 * pairs : region;
        oddBytes.push_back(reverse ? region : region + length - 1);
        lane.Slot = item.slot;
        lane.FirstFrame = reverse ? frames - pairs : 0;
        lane.PairCount = pairs;
        lane.Or = item.orInto;
        lanes.push_back(lane);
    }
    if (pairs > 0 && !lanes.empty())
        BoardKernels::Frames_Interleave(board.m_buffer, frameWidth, frames, lanes.data(), int64_t(lanes.size()));
    if (!odd)
        return true;
    // The odd byte goes into the first byte of frame `pairs` (forward) or the second byte of the frame
    // before the pairs (reverse).
    const int64_t frame = reverse ? frames - 1 - pairs : pairs;
    for (size_t i = 0; i < bands.size(); ++i)
    {
        const uint8_t* source = oddBytes[i];
        uint8_t& target = board.m_buffer[(frame * frameWidth + bands[i].slot) * 2 + (reverse ? 1 : 0)];
        target = bands[i].orInto ? uint8_t(target | *source) : *source;
    }
    return true;
}

std::vector<UnitData2BoardData_Base::SInterleaveBand> UnitData2BoardData_Base::Lo2_Bands_Get() const
{
    std::vector<SInterleaveBand> bands;
    for (const InputPair& pair : m_inputBands)
        if (pair.first != nullptr && !pair.first->empty() && pair.first->MapId() >= 0)
            bands.push_back({pair.first, pair.first->MapId(), pair.first->multi_use()});
    return bands;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr || m_inputBands.empty() || m_inputBands.front().first == nullptr)
    {
        KLOG(Error) << "failure: no board band, data map or input band";
        return false;
    }
    CBandData& board = *m_outputBand;
    const CBandData& first = *m_inputBands.front().first;
    const int64_t frameWidth = m_dataMap->DataFrameWidth();
    const int64_t w = first.BytesPerLine();
    int64_t fireCount = int64_t(first.Height()) - board.emptyPixel_end() - board.emptyPixel_start();
    const int64_t b = fireCount * w;
    if (fireCount < 0 || frameWidth < 1 || b > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: fire count " << fireCount << " (height " << first.Height() << ", empty lines "
                    << board.emptyPixel_start() << ", " << board.emptyPixel_end() << "), " << w
                    << " bytes per line, frame width " << frameWidth;
        return false;
    }
    if (b % 2 != 0)
        ++fireCount;
    // w x fireCount is b, or b + w after rounding: both below 2^32, so the product stays in 64 bits.
    const int64_t length = frameWidth * (w * fireCount);
    if (!BoardLength_Set(board, length))
    {
        KLOG(Error) << "failure";
        return false;
    }
    board.fireCount(int(fireCount));
    m_lo2FrameCount = length / (2 * frameWidth);
    const bool leftToRight = first.ScanDir_X() == EScanDirection_X::Left2Right;
    const bool originLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
    const bool ok = leftToRight == originLeft ? GenerateBandData_Lo2_Origin2End(int(b))
                                              : GenerateBandData_Lo2_End2Origin(int(b));
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_Origin2End(int b)
{
    return Interleave_Bands(Lo2_Bands_Get(), b, m_dataMap->DataFrameWidth(), m_lo2FrameCount, false, *m_outputBand);
}

bool UnitData2BoardData_Base::GenerateBandData_Lo2_End2Origin(int b)
{
    return Interleave_Bands(Lo2_Bands_Get(), b, m_dataMap->DataFrameWidth(), m_lo2FrameCount, true, *m_outputBand);
}

bool UnitData2BoardData_Base::Run_Process()
{
    KLOG_SCOPE();
    if (!GenerateBandData())
    {
        KLOG(Error) << "failure: band generation";
        return false;
    }
    if (!m_outputProcessor->full_push(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the board band cannot be pushed";
        return false;
    }
    m_outputBand = nullptr;
    return true;
}

bool UnitData2BoardData_Base::Run_Last_Procedure()
{
    m_outputProcessor->complete_flag_set();
    Stop();
    return false;
}
