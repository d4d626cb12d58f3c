#pragma once
// The emulated main board's register writes into the settings image (its length register and the
// 0x2000 registers behind it), in the order the pages wrote them; and the two flash copies of the USB
// form as the emulated printer holds them.
#include <cstdint>
#include <vector>

#include "CEmuPrinter.h"
#include "DravikFixture.h"
#include "SettingsImage_Reader.h"

inline std::vector<SEmuPacketRegAccess> SettingsImage_Writes()
{
    std::vector<SEmuPacketRegAccess> writes;
    for (const auto& access : draviktest::Emu().PacketRegAccess_Get())
        if (access.Write && access.Register >= SettingsImage_Reader::Register_Length &&
            access.Register < SettingsImage_Reader::Register_Length + 0x2000)
            writes.push_back(access);
    return writes;
}

// The flash form in the emulated printer: the length L at the head of the primary copy, the pages the
// L + 12 bytes of image take (a page carries Flash_Stride of them), and the bytes of each copy that
// those pages hold.
struct SSettingsImage_Flash
{
    uint32_t length = 0;
    uint32_t pages = 0;
    std::vector<uint8_t> primary;
    std::vector<uint8_t> backup;
};

inline SSettingsImage_Flash SettingsImage_Flash()
{
    const auto copy = [](uint32_t base, uint32_t length) { return CEmuPrinter::Instance().Flash_Get(base, length); };
    SSettingsImage_Flash flash;
    const std::vector<uint8_t> head = copy(SettingsImage_Reader::Flash_Copy1, 4);
    flash.length = head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<uint32_t>(head[3]) << 24);
    if (flash.length == 0 || flash.length > SettingsImage_Reader::Flash_MaxLength)
        return flash;
    const uint32_t image = flash.length + 12;
    flash.pages = image <= SettingsImage_Reader::Flash_Page
                      ? 1
                      : 1 + (image - SettingsImage_Reader::Flash_Page + SettingsImage_Reader::Flash_Stride - 1) /
                                SettingsImage_Reader::Flash_Stride;
    const uint32_t bytes = SettingsImage_Reader::Flash_Page * (flash.pages - 1) +
                           (image - SettingsImage_Reader::Flash_Stride * (flash.pages - 1));
    flash.primary = copy(SettingsImage_Reader::Flash_Copy1, bytes);
    flash.backup = copy(SettingsImage_Reader::Flash_Copy2, bytes);
    return flash;
}
