// The machine-initialisation list as the main board's flash image: one 4-byte record per register byte,
// five closing records, zeros, and a CRC-16/MODBUS over the first 4090 bytes.
#include <cstdint>
#include <utility>

#include "CCustomBoostLog.h"
#include "Communication_Usb.h"
#include "DLM_Helper.h"

namespace
{
// An entry's value is a 32-bit word, so at most four register bytes can be cut out of it.
constexpr int ValueBytes = 4;
// The checksum covers bytes 0 to 4089 and sits right behind them, in bytes 4090 and 4091.
constexpr int CrcOffset = 4090;
} // namespace

bool Communication_Usb::InitMach_FlashImage(const std::vector<SAddrInfo>& list, std::vector<unsigned char>& image)
{
    KLOG_SCOPE();
    long long registerBytes = 0;
    for (const SAddrInfo& entry : list)
    {
        const int32_t count = entry.nLen;
        if (count > ValueBytes)
        {
            KLOG(Error) << "failure: a register entry of " << count << " bytes; its value has " << ValueBytes;
            return false;
        }
        // A zero or negative count adds nothing here and writes no record below either, so the sum
        // matches what the record loop produces.
        if (count > 0)
            registerBytes += count;
    }
    // At the limit, 1017 records take 4068 bytes and the five closing ones 20, ending at 4088,
    // short of the CRC. One more byte would end at 4092, on top of it.
    if (registerBytes > FlashImage_MaxRegisterBytes)
    {
        KLOG(Error) << "failure: " << registerBytes << " register bytes; the flash image holds "
                    << FlashImage_MaxRegisterBytes;
        return false;
    }
    // The image is built aside and moved out at the end, so the caller's vector changes only on
    // success.
    std::vector<unsigned char> built(FlashImage_Size, 0);
    size_t at = 0;
    const auto record = [&](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
        built[at++] = a;
        built[at++] = b;
        built[at++] = c;
        built[at++] = d;
    };
    for (const SAddrInfo& entry : list)
    {
        const uint16_t start = entry.wAddr;
        const uint32_t value = entry.dwValue;
        for (int32_t j = 0; j < entry.nLen; ++j)
        {
            // The lowest value byte goes to the lowest address: address 0x1234, count 2, value
            // 0xABCD gives the records 10 12 34 CD and 10 12 35 AB.
            const auto address = static_cast<uint16_t>(start + j);
            record(0x10, static_cast<unsigned char>(address >> 8), static_cast<unsigned char>(address & 0xFF),
                   static_cast<unsigned char>((value >> (8 * j)) & 0xFF));
        }
    }
    record(0x30, 0x4E, 0x00, 0x55);
    record(0x30, 0x4E, 0x00, 0x55);
    for (int i = 0; i < 3; ++i)
        record(0x31, 0x4E, 0x00, 0x00);
    const unsigned short crc = DLM_Helper::CRC(built.data(), CrcOffset);
    built[CrcOffset] = static_cast<unsigned char>(crc >> 8);
    built[CrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
    image = std::move(built);
    return true;
}

bool Communication_Usb::InitMach_FlashWrite(const std::vector<SAddrInfo>& list)
{
    KLOG_SCOPE();
    std::vector<unsigned char> image;
    if (!InitMach_FlashImage(list, image))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return DLM_Helper::Flash_Write(FlashAddress_InitMach, image.data(), FlashImage_Size);
}
