#pragma once
// The job senders' way onto the packet path: each band's board data is cut per data channel, packed
// into the channel's pooled packets (one channel after the other, through one cut buffer) and queued on the channel's send thread (one per channel). The
// sender polls PacketSet_Send_WaitCompleted until every channel holds the band, then sends one band
// command per channel with that channel's frames per fire.
#include <cstdint>
#include <memory>
#include <vector>

#include "Data_2_Channel_One.h"
#include "PacketSet_SendProcedure.h"

struct SParam_Data_2_Channel_All
{
    int32_t dataWidth = 0;                     // total data width of a line
    std::vector<int32_t> vecDataWidth_Channel; // width of each channel, in channel order
};

struct SInParam_Data_2_Channel_All
{
    int32_t bandIndex = 0;
    const unsigned char* data = nullptr; // read during PacketSet_Send only
    int32_t dataLength = 0;
    int32_t byteCountOfEachFire = 0;     // of the whole band
    int32_t bytesPerLine = 0;
};

class Data_2_Channel_All
{
public:
    explicit Data_2_Channel_All(const SParam_Data_2_Channel_All& param);
    Data_2_Channel_All(const Data_2_Channel_All&) = delete;
    Data_2_Channel_All& operator=(const Data_2_Channel_All&) = delete;
    // Stops every channel thread (each cancels a set still on the link) before the buffers go.
    ~Data_2_Channel_All();

    // Creates and starts one thread per channel, in order; stops at the first failure.
    bool Thread_Start();
    // Cuts the band and queues it on every channel; on true the band bytes are no longer needed.
    bool PacketSet_Send(const SInParam_Data_2_Channel_All& band);
    // True when every channel has finished its band; waits up to ms per channel.
    bool PacketSet_Send_WaitCompleted(int ms);
    const std::vector<int32_t>& FrameCountOfEachFire_list() const { return m_frameCountOfEachFire_list; }
    // Bytes the channels' packets hold (each channel's buffer as its last band left it).
    int64_t Packets_Bytes() const;
    bool Thread_StopAndWaitExit();

    int Channel_Count() const { return static_cast<int>(m_procedure_list.size()); }
    // False once the channel's thread has ended (stopped, or given up on a fault it cannot recover
    // from): that channel finishes no band any more, however long one waits for it.
    bool Channel_IsRunning(int channel) const
    {
        return channel >= 0 && channel < Channel_Count() && m_procedure_list[channel]->IsRunning();
    }

private:
    // Packs the channel's cut into its next free item and queues it.
    bool Channel_Queue(size_t i);

    SParam_Data_2_Channel_All m_param;
    SInParam_Data_2_Channel_All m_inParam;
    Data_2_Channel_One m_channelOne; // the channel being cut; every channel's in turn
    std::vector<std::unique_ptr<PacketSet_SendProcedure>> m_procedure_list;
    std::vector<int32_t> m_frameCountOfEachFire_list;
    std::vector<int64_t> m_packetBytes_list;
};
