/*
 * Spreads each band over the data channels, each with its own send procedure. For one channel
 * after the other, PacketSet_Send has Data_2_Channel_One cut the slice, and Channel_Queue then
 * takes an empty item from the procedure, packs the slice into it and pushes it as full. The frame
 * counts and packet sizes noted on the way are kept per channel, under the same index as the
 * channel widths.
 */
#include "Data_2_Channel_All.h"

#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"

namespace
{
constexpr unsigned StepWaitMs = 100;
} // namespace

Data_2_Channel_All::Data_2_Channel_All(const SParam_Data_2_Channel_All& param)
    : m_param(param), m_frameCountOfEachFire_list(param.vecDataWidth_Channel.size(), 0),
      m_packetBytes_list(param.vecDataWidth_Channel.size(), 0)
{
    for (size_t i = 0; i < param.vecDataWidth_Channel.size(); ++i)
        m_procedure_list.push_back(std::make_unique<PacketSet_SendProcedure>());
}

Data_2_Channel_All::~Data_2_Channel_All()
{
    for (auto& procedure : m_procedure_list)
        procedure->StopAndWaitExit(CTiberonClock::Infinite);
    m_procedure_list.clear();
}

bool Data_2_Channel_All::Thread_Start()
{
    KLOG_SCOPE();
    for (size_t i = 0; i < m_procedure_list.size(); ++i)
    {
        if (!m_procedure_list[i]->Create(static_cast<int>(i)) || !m_procedure_list[i]->Start("PacketSet_SendProcedure"))
        {
            KLOG(Error) << "failure: start channel " << i;
            return false;
        }
    }
    return true;
}

bool Data_2_Channel_All::PacketSet_Send(const SInParam_Data_2_Channel_All& band)
{
    KLOG_SCOPE();
    m_inParam = band;
    const SDPOption_Common common = GC_Helper::DPOption().Common();
    // The cut scales the channel widths to this stride, so dataWidth and the channel widths need
    // only share a unit, which does not have to be bytes.
    const int32_t stride = common.DataProcedureKind() == SDPOption_Common::DataProcedureKind_Style03_01
                               ? m_param.dataWidth
                               : m_inParam.bytesPerLine;
    // Channel by channel, cut and packed: the packets keep what they need, so one cut buffer serves
    // every channel (a cut per channel kept beside the packets would be another copy of the band).
    int64_t offset = 0;
    for (size_t i = 0; i < m_procedure_list.size(); ++i)
    {
        const int32_t width = m_param.vecDataWidth_Channel[i];
        SParam_Data_2_Channel_One one;
        one.bandIndex = m_inParam.bandIndex;
        one.data = m_inParam.data;
        one.dataLength = m_inParam.dataLength;
        one.lineStride = stride;
        one.byteCountOfEachFire = m_inParam.byteCountOfEachFire;
        one.dataWidth = m_param.dataWidth;
        // Clamped so that a sum beyond 32 bits cannot wrap to a small offset. At INT32_MAX any
        // positive width reaches past dataWidth, and the cut refuses it.
        one.channelOffset = offset > INT32_MAX ? INT32_MAX : static_cast<int32_t>(offset);
        one.channelWidth = width;
        if (!m_channelOne.Create(one))
        {
            KLOG(Error) << "failure: cut channel " << i << " of band " << band.bandIndex;
            return false;
        }
        // When this fails at channel i, the channels before it have already queued the band, and
        // nothing here takes it back.
        if (!Channel_Queue(i))
        {
            KLOG(Error) << "failure: band " << band.bandIndex;
            return false;
        }
        offset += width;
    }
    return true;
}

bool Data_2_Channel_All::Channel_Queue(size_t i)
{
    KLOG_SCOPE();
    PacketSet_SendProcedure& procedure = *m_procedure_list[i];
    PrintDataPrepare* item = nullptr;
    // No empty item within 100 ms counts as a busy channel. Nothing has been popped at that point,
    // so there is nothing to give back.
    if (!procedure.PacketBuffer_empty_pop(item, StepWaitMs))
    {
        KLOG(Error) << "failure: channel " << i << " is still busy";
        return false;
    }
    bool queued = item->Create(m_channelOne.outParam());
    // Noted even when packing failed, so Packets_Bytes follows what the item's buffer really
    // holds.
    m_packetBytes_list[i] = item->sendBuffer().buffer_capacity_get();
    if (queued)
    {
        m_frameCountOfEachFire_list[i] = item->frameCountOfEachFire();
        queued = procedure.PacketBuffer_full_push(item, StepWaitMs);
    }
    // The popped item is in neither queue now. Without the push back to the empty side, the
    // channel would have one item less for later bands.
    if (!queued)
    {
        // The channel stays free for the next band.
        if (!procedure.PacketBuffer_empty_push(item, StepWaitMs))
            KLOG(Error) << "failure: channel " << i << " cannot take its item back";
        KLOG(Error) << "failure: queue channel " << i;
        return false;
    }
    return true;
}

int64_t Data_2_Channel_All::Packets_Bytes() const
{
    int64_t bytes = 0;
    for (const int64_t channel : m_packetBytes_list)
        bytes += channel;
    return bytes;
}

bool Data_2_Channel_All::PacketSet_Send_WaitCompleted(int ms)
{
    // A negative wait becomes 0, a mere poll. The wait applies to each channel in turn, so three
    // channels and 50 ms can take about 150 ms; the first unfinished channel ends the call.
    const unsigned wait = ms < 0 ? 0u : static_cast<unsigned>(ms);
    for (auto& procedure : m_procedure_list)
    {
        if (!procedure->PacketBuffer_send_completed(wait))
            return false;
    }
    return true;
}

bool Data_2_Channel_All::Thread_StopAndWaitExit()
{
    KLOG_SCOPE();
    for (size_t i = 0; i < m_procedure_list.size(); ++i)
    {
        if (!m_procedure_list[i]->StopAndWaitExit(CTiberonClock::Infinite))
        {
            KLOG(Error) << "failure: stop channel " << i;
            return false;
        }
    }
    return true;
}
