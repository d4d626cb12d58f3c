#include "DLL_Helper.h"

#include <chrono>
#include <thread>
#include <vector>

#include <boost/math/special_functions/round.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "Brisquet_Global.h"
#include "CCustomBoostLog.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "DLL_Internal.h"
#include "ExpandBuffer.h"
#include "GC_Helper.h"
#include "MonitorP_Base.h"
#include "Packet_UFWApp.h"
#include "Packet_WReg_Request.h"
#include "SendPrintData.h"

namespace
{
constexpr unsigned Helper_ReadTimeoutMs = 2000;
constexpr uint32_t BandWaitMs = 30000;

void Word_Append(std::vector<unsigned char>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool Big16_Append(ExpandBuffer& out, unsigned short value)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    return out.buffer_add(bytes, 2);
}

// Selector word big-endian, then the values in pairs, the later one of each pair first (0 past the end).
bool SelectorValues_Build(unsigned selector, const unsigned short* values, int count, ExpandBuffer& payload)
{
    const unsigned char head[4] = {static_cast<unsigned char>(selector >> 24), static_cast<unsigned char>(selector >> 16),
                                   static_cast<unsigned char>(selector >> 8), static_cast<unsigned char>(selector)};
    if (!payload.buffer_add(head, 4))
        return false;
    if (count > 0 && values == nullptr)
        return false;
    for (int j = 0; j < count; j += 2)
    {
        if (!Big16_Append(payload, j + 1 < count ? values[j + 1] : 0) || !Big16_Append(payload, values[j]))
            return false;
    }
    return true;
}

// A command without payload to every data channel in turn.
bool Cmd_AllChannels(EPc2Board_Cmd command)
{
    const size_t channels = GC_Helper::NetworkCommon().MacChannel_list().size();
    for (size_t device = 0; device < channels; ++device)
    {
        if (!CBrisquet_Global::Cmd_Exec(static_cast<int>(device), command, nullptr, 0))
        {
            KLOG(Error) << "failure: command " << static_cast<uint32_t>(command) << " on channel " << device;
            return false;
        }
    }
    return true;
}

bool Cmd_Device0(EPc2Board_Cmd command)
{
    if (!CBrisquet_Global::Cmd_Exec(0, command, nullptr, 0))
    {
        KLOG(Error) << "failure: command " << static_cast<uint32_t>(command);
        return false;
    }
    return true;
}

bool Byte_Fits(int32_t value)
{
    return value >= 0 && value <= 255;
}

// One band through a local sender; false when it did not complete normally within BandWaitMs.
bool TestBand_Send(int band)
{
    KLOG_SCOPE();
    std::vector<unsigned char> data(6656, 0);
    CSendPrintData sender;
    int framesPerFire = 0;
    if (!sender.Create(band, data.data(), static_cast<int>(data.size()), 3328, framesPerFire) || !sender.Start(""))
    {
        KLOG(Error) << "failure: start band " << band;
        return false;
    }
    if (!sender.Wait_Exit(BandWaitMs))
    {
        sender.StopAndWaitExit(CTiberonClock::Infinite);
        KLOG(Error) << "failure: band " << band << " not sent within " << BandWaitMs << " ms; stopped";
        return false;
    }
    if (!sender.IsNormalComplete())
    {
        KLOG(Error) << "failure: band " << band << " ended before the board held every frame";
        return false;
    }
    return true;
}
} // namespace

// ---- EEPROM parameters --------------------------------------------------------------------------------

bool DLL_Helper::EEprom_Set(int device, int boardIndex, ERegAddress_Head address, unsigned value)
{
    return CBrisquet_Global::EEprom_Set(device, boardIndex, BoardType_Head, address, value);
}

bool DLL_Helper::EEprom_Set(int device, ERegAddress_Motion address, unsigned value)
{
    return CBrisquet_Global::EEprom_Set(device, 0, BoardType_Motion, address, value);
}

bool DLL_Helper::EEprom_Set(int device, ERegAddress_Main address, unsigned value)
{
    return CBrisquet_Global::EEprom_Set(device, 0, BoardType_Main, address, value);
}

bool DLL_Helper::EEprom_Get(int boardIndex, ERegAddress_Head address, unsigned& value)
{
    return CBrisquet_Global::EEprom_Get(0, boardIndex, BoardType_Head, address, value);
}

bool DLL_Helper::EEprom_Get(ERegAddress_Motion address, unsigned& value)
{
    return CBrisquet_Global::EEprom_Get(0, 0, BoardType_Motion, address, value);
}

bool DLL_Helper::EEprom_Get(int device, ERegAddress_Main address, unsigned& value)
{
    return CBrisquet_Global::EEprom_Get(device, 0, BoardType_Main, address, value);
}

bool DLL_Helper::HeadBoardType_Get(int device, int boardIndex, unsigned& type, unsigned timeoutMs)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, boardIndex, RegHead_BoardType, value, timeoutMs))
    {
        KLOG(Error) << "failure: head-board type of board " << boardIndex << " on device " << device;
        return false;
    }
    type = value;
    return true;
}

// ---- board commands -----------------------------------------------------------------------------------

bool DLL_Helper::Cmd_Print_Band(int device, const SBandInfo_Board& band)
{
    KLOG_SCOPE();
    if (!Byte_Fits(band.frameCountOfFire) || !Byte_Fits(band.xDir) || !Byte_Fits(band.freqDiv) ||
        !Byte_Fits(band.yDir))
    {
        KLOG(Error) << "failure: band " << band.index << " frameCountOfFire = " << band.frameCountOfFire
                    << ", xDir = " << band.xDir << ", freqDiv = " << band.freqDiv << ", yDir = " << band.yDir
                    << " (each 0-255)";
        return false;
    }
    std::vector<unsigned char> payload;
    payload.reserve(24);
    Word_Append(payload, (uint32_t(band.yDir) << 24) | (uint32_t(band.freqDiv) << 16) | (uint32_t(band.xDir) << 8) |
                             uint32_t(band.frameCountOfFire));
    Word_Append(payload, uint32_t(band.fireCount));
    Word_Append(payload, uint32_t(band.xStartPos));
    Word_Append(payload, uint32_t(band.speed) * uint32_t(band.freqDiv)); // wraps as the board expects
    Word_Append(payload, uint32_t(band.yStep));
    Word_Append(payload, uint32_t(band.index));
    if (!CBrisquet_Global::Cmd_Exec(device, Pc2Board_Print_Band, payload.data(), static_cast<int>(payload.size())))
    {
        KLOG(Error) << "failure: band command of band " << band.index << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_Print_Cancel()
{
    KLOG_SCOPE();
    return Cmd_Device0(Pc2Board_Print_Cancel);
}

bool DLL_Helper::Cmd_Print_Pause()
{
    KLOG_SCOPE();
    return Cmd_Device0(Pc2Board_Print_Pause);
}

bool DLL_Helper::Cmd_Print_Resume()
{
    KLOG_SCOPE();
    return Cmd_Device0(Pc2Board_Print_Resume);
}

bool DLL_Helper::Cmd_Print_Complete()
{
    KLOG_SCOPE();
    return Cmd_Device0(Pc2Board_Print_Complete);
}

bool DLL_Helper::Cmd_Print_Data_Clear()
{
    KLOG_SCOPE();
    return Cmd_AllChannels(Pc2Board_Print_Data_Clear);
}

bool DLL_Helper::Cmd_Print_Job_Start()
{
    KLOG_SCOPE();
    return Cmd_AllChannels(Pc2Board_Print_Job_Start);
}

bool DLL_Helper::Cmd_Print_Band_Data_Start(int device, int bandIndex, int allFrameCount)
{
    return DLL_Internal::Cmd_Print_Band_Data_Start(device, bandIndex, allFrameCount);
}

bool DLL_Helper::Cmd_Exec(int device, EPc2Board_Cmd command)
{
    KLOG_SCOPE();
    if (!CBrisquet_Global::Cmd_Exec(device, command, nullptr, 0))
    {
        KLOG(Error) << "failure: command " << static_cast<uint32_t>(command) << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_Exec(int device, EPc2Board_Cmd command, const unsigned char* payload, int length)
{
    KLOG_SCOPE();
    if (!CBrisquet_Global::Cmd_Exec(device, command, payload, length))
    {
        KLOG(Error) << "failure: command " << static_cast<uint32_t>(command) << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_LCDControl(int control, const unsigned char* data, int length)
{
    KLOG_SCOPE();
    ExpandBuffer payload;
    payload.buffer_capacity(1024);
    const uint32_t word = static_cast<uint32_t>(control);
    const unsigned char head[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                   static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    if (!payload.buffer_add(head, 4) || (length > 0 && !payload.buffer_add(data, length)))
    {
        KLOG(Error) << "failure: LCD payload of " << length << " bytes";
        return false;
    }
    if (!Cmd_Exec(0, Pc2Board_LCDControl, payload.m_buffer, payload.m_validLen))
    {
        KLOG(Error) << "failure: LCD control 0x" << std::hex << word;
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_TemperatureSet(unsigned selector, unsigned short* values, int count)
{
    KLOG_SCOPE();
    ExpandBuffer payload;
    if (!SelectorValues_Build(selector, values, count, payload))
        return false;
    if (!Cmd_Exec(0, Pc2Board_TemperatureSet, payload.m_buffer, payload.m_validLen))
    {
        KLOG(Error) << "failure: temperature set";
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_VoltageSet(unsigned selector, unsigned short* values, int count)
{
    KLOG_SCOPE();
    ExpandBuffer payload;
    if (!SelectorValues_Build(selector, values, count, payload))
        return false;
    if (!Cmd_Exec(0, Pc2Board_VoltageSet, payload.m_buffer, payload.m_validLen))
    {
        KLOG(Error) << "failure: voltage set";
        return false;
    }
    return true;
}

namespace
{
bool Cmd_EEprom(EPc2Board_Cmd command, unsigned short address, unsigned char value)
{
    const unsigned char payload[8] = {0, 0, 0, 0, 0, static_cast<unsigned char>(address >> 8),
                                      static_cast<unsigned char>(address), value};
    if (!CBrisquet_Global::Cmd_Exec(0, command, payload, sizeof(payload)))
    {
        KLOG(Error) << "failure: EEPROM command " << static_cast<uint32_t>(command) << " at 0x" << std::hex << address;
        return false;
    }
    return true;
}
} // namespace

bool DLL_Helper::Cmd_EEprom_Read(unsigned short address)
{
    KLOG_SCOPE();
    return Cmd_EEprom(Pc2Board_EEprom_Read, address, 0);
}

bool DLL_Helper::Cmd_EEprom_Write(unsigned short address, unsigned char value)
{
    KLOG_SCOPE();
    return Cmd_EEprom(Pc2Board_EEprom_Write, address, value);
}

unsigned DLL_Helper::Temperature_2_RegValue(float degrees)
{
    const int n = boost::numeric_cast<int>(boost::math::round(degrees * 10.0f));
    return static_cast<unsigned>((n % 10) + ((n / 10) % 10) * 16 + ((n / 100) % 10) * 256);
}

float DLL_Helper::RegValue_2_Temperature(unsigned value)
{
    return static_cast<float>((value >> 8) & 0xF) * 10.0f + static_cast<float>((value >> 4) & 0xF) +
           static_cast<float>(value & 0xF) / 10.0f;
}

// ---- firmware-application packets and soft reset -----------------------------------------------------

bool DLL_Helper::UpdateFW_App(const SUFWAppPacketInfo& info, const unsigned char* data, int length, unsigned timeoutMs)
{
    KLOG_SCOPE();
    Packet_UFWApp packet;
    if (!packet.Create(info, data, length))
    {
        KLOG(Error) << "failure: build the firmware packet";
        return false;
    }
    MonitorP_UFWApp_Confirm waiter;
    if (!waiter.Create(info))
    {
        KLOG(Error) << "failure: prepare the confirmation waiter";
        return false;
    }
    if (!DDL_Helper::Packet_SendWaitReply(0, packet, waiter, timeoutMs))
    {
        KLOG(Error) << "failure: firmware packet not confirmed within " << timeoutMs << " ms";
        return false;
    }
    return true;
}

bool DLL_Helper::SoftReset(EBoardType board, int boardIndex)
{
    KLOG_SCOPE();
    const unsigned char index = boost::numeric_cast<unsigned char>(boardIndex);
    Packet_WReg_Request reset;
    if (!reset.Create(board, index, 0u, 0u))
    {
        KLOG(Error) << "failure: build the reset write";
        return false;
    }
    if (!DDL_Helper::Packet_Add(0, reset))
    {
        KLOG(Error) << "failure: send the reset write";
        return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1));
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(0, board, index, 0u, value, Helper_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 0 after the reset";
        return false;
    }
    if (value != 0)
    {
        KLOG(Error) << "failure: register 0 reads " << value << " after the reset";
        return false;
    }
    if (!DDL_Helper::Reg_Write(0, board, index, 0u, 1u))
    {
        KLOG(Error) << "failure: write 1 to register 0";
        return false;
    }
    return true;
}

// ---- band data start and frame counters ---------------------------------------------------------------

bool DLL_Helper::BandIndex_Data_Get(int device, int& bandIndex)
{
    return DLL_Internal::BandIndex_Data_Get(device, bandIndex);
}

bool DLL_Helper::FrameCount_Dst_Get(int device, int& count)
{
    return DLL_Internal::FrameCount_Dst_Get(device, count);
}

bool DLL_Helper::FrameCount_Cur_Get(int device, int& count)
{
    return DLL_Internal::FrameCount_Cur_Get(device, count);
}

bool DLL_Helper::Test_PrintProcedure()
{
    KLOG_SCOPE();
    if (!Cmd_Print_Job_Start())
    {
        KLOG(Error) << "failure: job start";
        return false;
    }
    int current = 0;
    if (!DLL_Internal::FrameCount_Cur_Get(0, current))
    {
        KLOG(Error) << "failure: current frame count";
        return false;
    }
    for (int band = 0; band < 2; ++band)
    {
        if (!TestBand_Send(band))
        {
            KLOG(Error) << "failure: band " << band;
            return false;
        }
    }
    return true;
}
