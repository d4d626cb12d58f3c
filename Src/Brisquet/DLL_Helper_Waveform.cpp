// Waveform selection of the Epson head boards (ROM index or RAM data, head register 3), the pulse
// width (register 4) and the high-voltage status (register 17).
#include "DLL_Helper.h"

#include <cstdint>

#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "DLL_Internal.h"

namespace
{
constexpr unsigned Waveform_ReadTimeoutMs = 2000;
constexpr unsigned Bit_RamData = 0x8;

// Keeps the index within the three low bits of register 3. A larger one would spill into the RAM
// flag: 8 is 0x8, which reads back as RAM data with index 0.
bool Index_Valid(int index)
{
    return index >= 0 && index <= 7;
}

// The register reads of the waveform, pulse width and high-voltage getters all pass through here,
// so they share one timeout.
bool Waveform_Head_Read(int device, int headBoard, ERegAddress_Head reg, unsigned& value)
{
    return DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, reg, value, Waveform_ReadTimeoutMs);
}

bool Head_Write(int device, int headBoard, ERegAddress_Head reg, unsigned value)
{
    return DDL_Helper::Reg_Write(device, BoardType_Head, headBoard, reg, value);
}
} // namespace

// Writes register 3 whole, without reading it first, so the caller has to supply both fields. The
// index is checked and stored even when RAM data is chosen.
bool DLL_Helper::Epson_Waveform_Control_Set(int device, int headBoard, bool useRamData, int waveformIndex_rom)
{
    KLOG_SCOPE();
    KLOG(Info) << "headBoardIndex = " << headBoard << ", useRamData = " << (useRamData ? 1 : 0)
               << ", waveformIndex_rom = " << waveformIndex_rom;
    if (!Index_Valid(waveformIndex_rom))
    {
        KLOG(Error) << "failure: ROM waveform index " << waveformIndex_rom << " (0-7)";
        return false;
    }
    // The index takes bits 0-2 and the flag bit 3: index 5 gives 0x5 for ROM and 0xD with RAM
    // data.
    const unsigned value = static_cast<unsigned>(waveformIndex_rom) | (useRamData ? Bit_RamData : 0u);
    if (!Head_Write(device, headBoard, RegHead_Epson_Waveform_Control, value))
    {
        KLOG(Error) << "failure: write register 3 of head board " << headBoard << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::Epson_Waveform_Control_Set(bool useRamData, int waveformIndex_rom)
{
    KLOG_SCOPE();
    // Checked before the walk, so a bad index is logged once, reaches no board, and fails even
    // when the head-board list is empty.
    if (!Index_Valid(waveformIndex_rom))
    {
        KLOG(Error) << "failure: ROM waveform index " << waveformIndex_rom << " (0-7)";
        return false;
    }
    if (!brisquet_detail::HeadBoards_ForEach([useRamData, waveformIndex_rom](int device, int headBoard) {
            return Epson_Waveform_Control_Set(device, headBoard, useRamData, waveformIndex_rom);
        }))
    {
        KLOG(Error) << "failure: waveform control of the head boards";
        return false;
    }
    return true;
}

// Splits register 3 back into its two fields: 0xD yields true and 5. A failed read leaves both
// outputs as the caller had them.
bool DLL_Helper::Epson_Waveform_Control_Get(int device, int headBoard, bool& useRamData, int& waveformIndex_rom)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!Waveform_Head_Read(device, headBoard, RegHead_Epson_Waveform_Control, value))
    {
        KLOG(Error) << "failure: read register 3 of head board " << headBoard << " on device " << device;
        return false;
    }
    useRamData = (value & Bit_RamData) != 0;
    // The mask drops the flag and any higher bits, so the index lies in 0-7 whatever the board
    // returns and passes Index_Valid when it is written back.
    waveformIndex_rom = static_cast<int>(value & 7u);
    return true;
}

// Changes the flag on the listed head boards but takes the index from head board 0 of device 0
// alone. Boards that held different ROM indexes therefore all end up with that one.
bool DLL_Helper::Epson_Waveform_UseRamData_Set(bool useRamData)
{
    KLOG_SCOPE();
    bool ram = false;
    int index = 0;
    if (!Epson_Waveform_Control_Get(0, 0, ram, index))
    {
        KLOG(Error) << "failure: waveform control of head board 0";
        return false;
    }
    if (!brisquet_detail::HeadBoards_ForEach([useRamData, index](int device, int headBoard) {
            return Epson_Waveform_Control_Set(device, headBoard, useRamData, index);
        }))
    {
        KLOG(Error) << "failure: RAM data flag of the head boards";
        return false;
    }
    return true;
}

bool DLL_Helper::Epson_Waveform_UseRamData_Get(int device, int headBoard, bool& useRamData)
{
    KLOG_SCOPE();
    bool ram = false;
    int index = 0;
    if (!Epson_Waveform_Control_Get(device, headBoard, ram, index))
    {
        KLOG(Error) << "failure: waveform control";
        return false;
    }
    useRamData = ram;
    return true;
}

bool DLL_Helper::WaveData_UseRamFlag_Set(int device, int headBoard, bool useRamData)
{
    KLOG_SCOPE();
    bool ram = false;
    int index = 0;
    // The order of the two calls matters: the read fetches this board's own index so that the
    // write can keep it, and a failed read skips the write, which would otherwise store index 0.
    if (!Epson_Waveform_Control_Get(device, headBoard, ram, index) ||
        !Epson_Waveform_Control_Set(device, headBoard, useRamData, index))
    {
        KLOG(Error) << "failure: RAM data flag of head board " << headBoard << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::WaveData_UseRamFlag_Get(int device, int headBoard, bool& useRamData)
{
    // The same flag of the same register as the waveform-control reader.
    return Epson_Waveform_UseRamData_Get(device, headBoard, useRamData);
}

// Writes the bare index, so bit 3 becomes 0 and a board that was on RAM data goes back to ROM.
// WaveformMode_Set relies on this for its ROM modes; use WaveData_UseRamFlag_Set to change the
// flag and keep the index.
bool DLL_Helper::WaveformIndex_Set(int device, int headBoard, int index)
{
    KLOG_SCOPE();
    if (!Index_Valid(index))
    {
        KLOG(Error) << "failure: ROM waveform index " << index << " (0-7)";
        return false;
    }
    if (!Head_Write(device, headBoard, RegHead_Epson_Waveform_Control, static_cast<unsigned>(index)))
    {
        KLOG(Error) << "failure: write register 3 of head board " << headBoard << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::WaveformIndex_Set(int index)
{
    KLOG_SCOPE();
    if (!Index_Valid(index))
    {
        KLOG(Error) << "failure: ROM waveform index " << index << " (0-7)";
        return false;
    }
    if (!brisquet_detail::HeadBoards_ForEach(
            [index](int device, int headBoard) { return WaveformIndex_Set(device, headBoard, index); }))
    {
        KLOG(Error) << "failure: waveform index of the head boards";
        return false;
    }
    return true;
}

// Gives the stored index even while the flag selects RAM data, so the number alone does not tell
// which source is selected; WaveformMode_Get does.
bool DLL_Helper::WaveformIndex_Get(int device, int headBoard, int& index)
{
    KLOG_SCOPE();
    bool ram = false;
    int value = 0;
    if (!Epson_Waveform_Control_Get(device, headBoard, ram, value))
    {
        KLOG(Error) << "failure: waveform control";
        return false;
    }
    index = value;
    return true;
}

bool DLL_Helper::WaveformMode_Get(int device, int headBoard, EWaveformMode& mode)
{
    KLOG_SCOPE();
    bool ram = false;
    int index = 0;
    if (!Epson_Waveform_Control_Get(device, headBoard, ram, index))
    {
        KLOG(Error) << "failure: waveform control";
        return false;
    }
    // A ROM mode is numbered one above its index: register value 0x2 gives mode value 3. With the
    // flag set the index is ignored, so 0xA gives Custom.
    mode = ram ? EWaveformMode::Custom : static_cast<EWaveformMode>(index + 1);
    return true;
}

bool DLL_Helper::WaveformMode_Set(EWaveformMode mode)
{
    KLOG_SCOPE();
    const int32_t value = static_cast<int32_t>(mode);
    // _None means leave the boards alone: it succeeds without any register traffic.
    if (mode == EWaveformMode::_None)
        return true;
    // Handled before the range test, so the numeric value of Custom does not have to lie in 1-8.
    if (mode == EWaveformMode::Custom)
    {
        // The index 0 is written along with the flag, so each board ends up with register value 8
        // and loses its earlier ROM index.
        if (!Epson_Waveform_Control_Set(true, 0))
        {
            KLOG(Error) << "failure: RAM waveform";
            return false;
        }
        return true;
    }
    if (value < 1 || value > 8)
    {
        KLOG(Error) << "waveform = " << value;
        KLOG(Error) << "failure";
        return false;
    }
    // Mode value 1 becomes index 0 and 8 becomes 7, so the index is always one that
    // WaveformIndex_Set accepts.
    const int index = value - 1;
    KLOG(Info) << "waveform = " << EnumHelper::Enum2String_Eng(mode) << ", waveformIndex_rom =" << index;
    if (!WaveformIndex_Set(index))
    {
        KLOG(Error) << "failure: ROM waveform " << index;
        return false;
    }
    return true;
}

bool DLL_Helper::PulseWidth_percent_Get(int headBoard, int& percent)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!Waveform_Head_Read(0, headBoard, RegHead_PulseWidth_percent, value))
    {
        KLOG(Error) << "failure: read register 4 of head board " << headBoard;
        return false;
    }
    // A register value above the int range makes numeric_cast throw rather than return false;
    // percent then keeps its old value.
    percent = boost::numeric_cast<int>(value);
    return true;
}

bool DLL_Helper::PulseWidth_percent_Set(int device, int headBoard, int percent)
{
    KLOG_SCOPE();
    if (!Head_Write(device, headBoard, RegHead_PulseWidth_percent, static_cast<unsigned>(percent)))
    {
        KLOG(Error) << "failure: write register 4 of head board " << headBoard << " on device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::PulseWidth_percent_Set(int percent)
{
    KLOG_SCOPE();
    if (!brisquet_detail::HeadBoards_ForEach(
            [percent](int device, int headBoard) { return PulseWidth_percent_Set(device, headBoard, percent); }))
    {
        KLOG(Error) << "failure: pulse width of the head boards";
        return false;
    }
    return true;
}

// Reads bit 0 as active low: a register value of 0 gives true and 1 gives false, with the other
// bits ignored. The read goes to device 0, and status is left untouched when it fails.
bool DLL_Helper::High_Voltage_Status(int headBoard, bool& status)
{
    KLOG_SCOPE();
    unsigned value = 0;
    if (!Waveform_Head_Read(0, headBoard, RegHead_High_Voltage_Status, value))
    {
        KLOG(Error) << "failure: read register 17 of head board " << headBoard;
        return false;
    }
    status = (value & 1u) == 0;
    return true;
}
