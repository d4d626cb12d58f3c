#pragma once
// One band of one data channel as print packets: every fire is cut into a fixed number of frames, and
// every frame becomes one packet with a 12-byte head (length - 2 big-endian, flag 0, frame number and
// band index little-endian), its data zero-padded to a multiple of 8 bytes. The packets lie back to
// back in one buffer, reused from band to band.
#include <cstdint>

#include "ExpandBuffer.h"

struct SParam_PrintDataPrepare
{
    int32_t bandIndex = 0;
    const unsigned char* data = nullptr; // not owned; read only during Create
    int32_t dataLength = 0;
    int32_t byteCountOfEachFire = 0;     // must be positive
};

// The frame arithmetic shared by the channel packets and the single-channel sender.
struct SFrameFigures
{
    int32_t frameCountOfEachFire = 0;
    int32_t allFrameCount = 0;      // whole fires only
    int32_t actualDataSize = 0;     // data bytes per packet, a multiple of 8
    int32_t eachPacketSize = 0;     // actualDataSize + 12
    int32_t maxStepPacketCount = 0; // most packets of one set
    int32_t sendBufferSize = 0;     // allFrameCount x eachPacketSize

    // Refuses (false, logged) a fire size or data length below what the cut can use, a frame size
    // without room for data, and a band whose packets would exceed int; sizes are computed in 64 bits.
    static bool Compute(int32_t dataLength, int32_t byteCountOfEachFire, int32_t maxBufferSize, SFrameFigures& out);
    // Packs the whole fires of data into buffer (sized and zeroed here) as figures lay them out.
    static bool Packets_Build(const SFrameFigures& figures, int32_t bandIndex, const unsigned char* data,
                              int32_t byteCountOfEachFire, ExpandBuffer& buffer);
    // The packets count from firstFrame as the whole band's buffer holds them, into buffer (sized and
    // zeroed here): a sender that packs set by set holds one set's bytes, not a second copy of the band.
    // False (logged) for a range outside the band's frames.
    static bool Packets_Build_Range(const SFrameFigures& figures, int32_t bandIndex, const unsigned char* data,
                                    int32_t byteCountOfEachFire, int32_t firstFrame, int32_t count,
                                    ExpandBuffer& buffer);
};

class PrintDataPrepare
{
public:
    // The most bytes of one packet set.
    static constexpr int32_t MaxBufferSize = 0xA00000;

    PrintDataPrepare();

    // Copies param, computes the figures and packs the packets; false (logged) when either fails.
    bool Create(const SParam_PrintDataPrepare& param);

    int bandIndex() const { return m_param.bandIndex; }
    int frameCountOfEachFire() const { return m_frameCountOfEachFire; }
    int allFrameCount() const { return m_allFrameCount; }
    int eachPacketSize() const { return m_eachPacketSize; }
    int maxStepPacketCount() const { return m_maxStepPacketCount; }
    int actualDataSize() const { return m_actualDataSize; }
    const ExpandBuffer& sendBuffer() const { return m_sendBuffer; }

private:
    bool Init_Param();
    bool ActualData_2_PacketData();

    SParam_PrintDataPrepare m_param;
    int32_t m_frameCountOfEachFire = 0;
    int32_t m_allFrameCount = 0;
    int32_t m_actualDataSize = 0;
    int32_t m_eachPacketSize = 0;
    int32_t m_maxBufferSize = MaxBufferSize;
    int32_t m_maxStepPacketCount = 0;
    ExpandBuffer m_sendBuffer;
};
