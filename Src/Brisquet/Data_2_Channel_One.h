#pragma once
// One data channel's share of a band: the same slice of every line, in proportion to the channel's
// width, copied into a buffer of the channel's own (reused from band to band); a channel that is the
// whole line is the band's own bytes, not copied.
#include <cstdint>

#include "ExpandBuffer.h"
#include "PrintDataPrepare.h"

struct SParam_Data_2_Channel_One
{
    int32_t bandIndex = 0;
    const unsigned char* data = nullptr;
    int32_t dataLength = 0;
    int32_t lineStride = 0;        // bytes from one line to the next
    int32_t byteCountOfEachFire = 0;
    int32_t dataWidth = 0;         // total width of a line
    int32_t channelOffset = 0;     // widths of the channels before this one
    int32_t channelWidth = 0;
};

class Data_2_Channel_One
{
public:
    // Copies param and cuts the channel's bytes; false (logged) for a stride, data width, channel
    // width or fire size that is not positive, a channel reaching past the data width, or sizes beyond
    // int (computed in 64 bits before anything is allocated).
    bool Create(const SParam_Data_2_Channel_One& param);
    // The channel's band for its packets; its data points into this object's buffer, or into the
    // band for a channel of the whole line (valid while the band's bytes are).
    const SParam_PrintDataPrepare& outParam() const { return m_outParam; }

private:
    bool Init_Buffer();

    SParam_Data_2_Channel_One m_param;
    SParam_PrintDataPrepare m_outParam;
    ExpandBuffer m_channelBuffer;
};
