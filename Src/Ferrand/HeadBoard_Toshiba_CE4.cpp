// Head board of Toshiba CE4 print heads.
#include "HeadBoard_Toshiba_CE4.h"

#include "CCustomBoostLog.h"

namespace
{
constexpr uint16_t RegMode = 0x4109;        // bit 1 point mode / data sequence
constexpr uint16_t RegWaveIndex = 0x41BE;   // waveform group number, with 0x4000 and 0x8000 flags
constexpr uint16_t RegWaveBytes = 0x41C0;   // eight bytes to write
constexpr uint16_t RegWaveReadBack = 0x41C8;
constexpr uint16_t RegWaveSelTable = 0x41D0;
constexpr uint16_t RegWhitePoints = 0x4120;
} // namespace

HeadBoard_Toshiba_CE4::HeadBoard_Toshiba_CE4() : CHeadBoardDefault(128, 4) {}

// Mode 1 clears bit 1 and mode 4 sets it. The second argument of RegBits_Update names the bits to
// clear, the third the bits to set.
bool HeadBoard_Toshiba_CE4::SetToshibaPointMode(unsigned char mode)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (mode == 1)
        return RegBits_Update(RegMode, 0x02, 0);
    if (mode == 4)
        return RegBits_Update(RegMode, 0, 0x02);
    // Other modes pass two empty masks, so the call changes no bit but still reports whether the
    // register access worked.
    return RegBits_Update(RegMode, 0, 0);
}

bool HeadBoard_Toshiba_CE4::SetToshibaDataSequent(unsigned char sequence)
{
    KLOG_SCOPE();
    // Only ever sets the bit; point mode 1 clears it.
    return Device_Check() && RegBits_Update(RegMode, 0, static_cast<uint8_t>(sequence & 0x02));
}

bool HeadBoard_Toshiba_CE4::SetToshibaHeadIndexForReadVoltOrTemp(unsigned char head)
{
    KLOG_SCOPE();
    // Heads count from 1 here: head 3 gives bits 2. Head 1 gives 0, and so does a number outside
    // 1-4, which is not refused.
    const uint8_t bits = (head >= 2 && head <= 4) ? static_cast<uint8_t>(head - 1) : 0;
    // Both bits are cleared first; otherwise going from head 4 (bits 3) to head 2 (bits 1) would
    // leave bit 1 set.
    return Device_Check() && RegBits_Update(0x411F, 0x03, bits);
}

bool HeadBoard_Toshiba_CE4::DeviceSetToshibaFireWaveTime(unsigned short time)
{
    KLOG_SCOPE();
    // The register is one byte wide, so a time above 255 loses its high byte: 0x0123 is written as
    // 0x23.
    return Device_Check() && RegByte_Write(0x411C, static_cast<uint8_t>(time));
}

bool HeadBoard_Toshiba_CE4::DeviceSetToshibaWaveSel(unsigned char* /*table*/)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The board's table is fixed: entry i selects wave 15 - i, whatever the caller passes.
    uint8_t table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = static_cast<uint8_t>(15 - i);
    return m_pUsbDevice->USB_RegBytesWrite(RegWaveSelTable, table, 16);
}

bool HeadBoard_Toshiba_CE4::DeviceGetToshibaCfgNo(unsigned char* configByte, unsigned short* configNumber)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (configByte == nullptr || configNumber == nullptr)
    {
        KLOG(Error) << "failure: no configuration outputs given";
        return false;
    }
    // The byte is read before the word, so configByte may already be filled when the word read
    // fails. Use both outputs only after a true result.
    if (!m_pUsbDevice->USB_RegByteRead(0x4174, configByte))
    {
        KLOG(Error) << "failure: read of the configuration byte";
        return false;
    }
    return m_pUsbDevice->USB_RegWordRead(0x411A, configNumber);
}

bool HeadBoard_Toshiba_CE4::DeviceSetToshibaDryRun(bool on)
{
    KLOG_SCOPE();
    return Device_Check() && RegBits_Update(0x411E, 0x10, on ? 0x10 : 0);
}

// Selects a group and, if data is set, writes its eight bytes. With data false just the index word
// goes out, and bytes may be null.
bool HeadBoard_Toshiba_CE4::DeviceSetToshiBaWaveValue(unsigned short wave, unsigned char* bytes, bool data)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (data && bytes == nullptr)
    {
        KLOG(Error) << "failure: no wave bytes given";
        return false;
    }
    // The index must go first because it names the group that the eight bytes belong to. The
    // caller puts the flag bits into wave; they are passed on unchanged.
    if (!RegWord_Write(RegWaveIndex, wave))
    {
        KLOG(Error) << "failure: write of the wave index " << wave;
        return false;
    }
    if (data && !m_pUsbDevice->USB_RegBytesWrite(RegWaveBytes, bytes, 8))
    {
        KLOG(Error) << "failure: write of the wave bytes of index " << wave;
        return false;
    }
    return true;
}

// Reading also writes the index register, so the board is left pointing at this group afterwards.
bool HeadBoard_Toshiba_CE4::DeviceGetToshiBaWaveValue(unsigned short wave, unsigned char* bytes)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (bytes == nullptr)
    {
        KLOG(Error) << "failure: no buffer for the wave bytes";
        return false;
    }
    if (!RegWord_Write(RegWaveIndex, wave))
    {
        KLOG(Error) << "failure: write of the wave index " << wave;
        return false;
    }
    return m_pUsbDevice->USB_RegBytesRead(RegWaveReadBack, bytes, 8);
}

bool HeadBoard_Toshiba_CE4::ToshiBaWhitePointType_set(unsigned char* values, int count)
{
    KLOG_SCOPE();
    if (m_pUsbDevice == nullptr)
        return false;
    if (count < 0 || count > WhitePointTypes_Max || (count > 0 && values == nullptr))
    {
        KLOG(Error) << "failure: " << count << " white point types do not fit the board's 8 bytes";
        return false;
    }
    uint8_t block[8] = {};
    // The even entry goes to the low nibble and the odd one to the high nibble: values 3 and 5
    // give 0x53. With count 5 the loop stops after k = 1, so values[4] is not used.
    for (int k = 0; 2 * k + 1 < count; ++k)
        block[k] = static_cast<uint8_t>(((values[2 * k + 1] & 0x0F) << 4) | (values[2 * k] & 0x0F));
    const int bytes = count / 2;
    if (bytes == 0)
        return true;  // nothing to send (an odd last value is not sent)
    return m_pUsbDevice->USB_RegBytesWrite(RegWhitePoints, block, bytes);
}

// Nothing is read from the folder; true lets a caller that tests the result carry on.
bool HeadBoard_Toshiba_CE4::LoadWaveInfo(const std::string&)
{
    return true;
}

bool HeadBoard_Toshiba_CE4::DeviceSetWave(unsigned short*)
{
    return true;
}
