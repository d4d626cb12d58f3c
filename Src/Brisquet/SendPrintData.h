#pragma once
// Sends one band over data channel 0 and ends: the band data start handshake, packing inside the run,
// packet sets with register-18 flow control, as the channel procedure does. One object serves band
// after band: Create, Start("SendPrintData"), Wait_Exit until the run ended, then IsNormalComplete.
// The band bytes must stay valid and unchanged until the run has ended. A run that ends with a set
// still queued on the link cancels it before the send buffer can be reused or freed.
#include <cstdint>
#include <memory>

#include "CustomThreadBase.h"
#include "DDL_Helper.h"
#include "ExpandBuffer.h"

class CustomConditionVariable_Manual;

class CSendPrintData : public CustomThreadBase
{
public:
    CSendPrintData();
    ~CSendPrintData() override;

    // Stores the band and computes its frames (frames per fire out); only while no run is active.
    bool Create(int bandIndex, unsigned char* data, int dataLength, int byteCountOfEachFire,
                int& frameCountOfEachFire);
    // True when the last run ended because the board held every frame.
    bool IsNormalComplete() const { return m_processState == 11; }

    int allFrameCount() const { return m_allFrameCount; }
    int eachPacketSize() const { return m_eachPacketSize; }

    // Developer example: clears the board, starts a job and sends a 1,000 MB band of 1024-byte fires.
    static bool Usage();

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Calculate_All_FrameCount();
    bool PrepareBuffer();
    bool Query_Result(int& nextState);
    void Set_CancelOutstanding();

    int32_t m_processState = 0;
    int32_t m_bandIndex = -1;
    unsigned char* m_data = nullptr;
    int32_t m_dataLength = 0;
    int32_t m_byteCountOfEachFire = 0;
    int32_t m_maxBufferSize = 0xA00000;
    int32_t m_maxStepPacketCount = 0;
    int32_t m_frameCountOfEachFire = 0;
    int32_t m_allFrameCount = 0;
    int32_t m_actualDataSize = 0;
    int32_t m_eachPacketSize = 0;
    int32_t m_nextFrameIndex = 0;
    int32_t m_stepPacketCount = 0;
    int32_t m_boardAvailableSize = 0;
    ExpandBuffer m_sendBuffer;
    SParam_PacketBufferSend m_packetBufferSend;
    std::shared_ptr<CustomConditionVariable_Manual> m_completeEvent;
    int32_t m_frameCount_Cur = 0;
    bool m_setOutstanding = false;
};
