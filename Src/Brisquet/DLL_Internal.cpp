/*
 * Starts a band on a data channel and confirms through the main board's registers that the board
 * took it over. BandDataStart_Handshake sends the start command, reads back first the band index
 * and then the destination frame count, and succeeds only if both equal what was sent. The current
 * frame count serves it just for diagnostics. HeadBoards_ForEach stands apart from this: it gives
 * setters that write one value to the configured head boards a common walk and a common stop on
 * failure.
 */
#include "DLL_Internal.h"

#include <cstdint>
#include <vector>

#include <boost/numeric/conversion/cast.hpp>

#include "Brisquet_Global.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CustomThreadBase.h"
#include "DDL_Helper.h"
#include "GC_Helper.h"

namespace
{
bool MainReg_Read(int channel, ERegAddress_Main reg, unsigned& value)
{
    return DDL_Helper::Reg_Read(channel, BoardType_Main, 0, reg, value);
}
} // namespace

bool DLL_Internal::Cmd_Print_Band_Data_Start(int channel, int bandIndex, int allFrameCount)
{
    KLOG_SCOPE();
    unsigned char payload[8];
    const uint32_t band = static_cast<uint32_t>(bandIndex);
    const uint32_t frames = static_cast<uint32_t>(allFrameCount);
    // The shifts put the low byte first whatever the byte order of the host: band 258 (0x102)
    // becomes 02 01 00 00 in bytes 0-3, and the frame count fills bytes 4-7 in the same way.
    for (int i = 0; i < 4; ++i)
    {
        payload[i] = static_cast<unsigned char>(band >> (8 * i));
        payload[4 + i] = static_cast<unsigned char>(frames >> (8 * i));
    }
    if (!CBrisquet_Global::Cmd_Exec(channel, Pc2Board_Print_Band_Data_Start, payload, sizeof(payload)))
    {
        KLOG(Error) << "failure: band data start of band " << bandIndex << " on channel " << channel;
        return false;
    }
    return true;
}

bool DLL_Internal::BandIndex_Data_Get(int channel, int& bandIndex)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!MainReg_Read(channel, RegMain_BandIndex_Data, value))
    {
        KLOG(Error) << "failure: read register 16 on channel " << channel;
        return false;
    }
    // The plain cast lets a negative band index survive the round trip: -1 is sent as 0xFFFFFFFF
    // and comes back as -1, where numeric_cast would throw.
    bandIndex = static_cast<int>(value);
    return true;
}

bool DLL_Internal::FrameCount_Dst_Get(int channel, int& count)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!MainReg_Read(channel, RegMain_FrameCount_Dst, value))
    {
        KLOG(Error) << "failure: read register 17 on channel " << channel;
        return false;
    }
    count = boost::numeric_cast<int>(value);
    return true;
}

bool DLL_Internal::FrameCount_Cur_Get(int channel, int& count)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!MainReg_Read(channel, RegMain_FrameCount_Cur, value))
    {
        KLOG(Error) << "failure: read register 18 on channel " << channel;
        return false;
    }
    count = boost::numeric_cast<int>(value);
    return true;
}

bool brisquet_detail::BandDataStart_Handshake(int channel, int band, int frameCount, CustomThreadBase& thread,
                                              const SHandshakeNames& names)
{
    KLOG_SCOPE();
    if (!DLL_Internal::Cmd_Print_Band_Data_Start(channel, band, frameCount))
    {
        KLOG(Error) << names.bandIndex << " = " << band << ", " << names.allFrameCount << " = " << frameCount;
        // The three reads below only add detail to the log. One that fails just leaves out its
        // line, and the result is false either way.
        int value = 0;
        if (DLL_Internal::BandIndex_Data_Get(channel, value))
            KLOG(Error) << "bandIndex_Data = " << value;
        if (DLL_Internal::FrameCount_Dst_Get(channel, value))
            KLOG(Error) << "FrameCount_dst = " << value;
        if (DLL_Internal::FrameCount_Cur_Get(channel, value))
            KLOG(Error) << "FrameCount_cur = " << value;
        thread.WaitStop(1000);
        return false;
    }
    int boardBand = 0;
    if (!DLL_Internal::BandIndex_Data_Get(channel, boardBand))
    {
        KLOG(Error) << "failure: band index of channel " << channel;
        return false;
    }
    // The command was accepted but the register holds another band. This and the later failures
    // return without the 1000 ms wait, so the caller sets the pace of the next attempt.
    if (boardBand != band)
    {
        KLOG(Error) << names.bandIndex << " = " << band << ", temp_BandIndex = " << boardBand;
        return false;
    }
    int boardFrames = 0;
    if (!DLL_Internal::FrameCount_Dst_Get(channel, boardFrames))
    {
        KLOG(Error) << "failure: destination frame count of channel " << channel;
        return false;
    }
    if (boardFrames != frameCount)
    {
        KLOG(Error) << "temp_FrameCount_dst = " << boardFrames << ", " << names.allFrameCount << " = " << frameCount;
        return false;
    }
    return true;
}

bool brisquet_detail::HeadBoards_ForEach(const std::function<bool(int device, int headBoardIndex)>& step)
{
    KLOG_SCOPE();
    // The walk runs over its own copy of the list, so it does not depend on the settings while the
    // steps talk to the boards.
    const std::vector<SHeadBoardLocation> boards = GC_Helper::DPOption().HeadBoardLocation_list();
    for (const SHeadBoardLocation& board : boards)
    {
        if (!step(board.DeviceIndex, board.HeadBoardIndex))
        {
            KLOG(Error) << "failure: head board " << board.HeadBoardIndex << " on device " << board.DeviceIndex;
            return false;
        }
    }
    return true;
}
