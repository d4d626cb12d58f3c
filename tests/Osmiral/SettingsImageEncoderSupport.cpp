#include "SettingsImageEncoderSupport.h"

#include <zlib.h>

namespace imagetest
{
std::vector<uint8_t> Deflate(const std::string& bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

uint32_t Crc32(const std::vector<uint8_t>& bytes)
{
    // Reflected polynomial 0x04C11DB7, register and final XOR all ones.
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : bytes)
    {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint32_t> RegisterImage(uint32_t length, const std::vector<uint8_t>& payload, uint32_t crc)
{
    std::vector<uint32_t> registers{length};
    for (size_t i = 0; i < payload.size(); i += 4)
    {
        uint32_t word = 0;
        for (size_t b = 0; b < 4 && i + b < payload.size(); ++b)
            word |= static_cast<uint32_t>(payload[i + b]) << (8 * b);
        registers.push_back(word);
    }
    registers.push_back(crc);
    return registers;
}

std::vector<uint32_t> RegisterImage(const std::vector<uint8_t>& payload)
{
    return RegisterImage(static_cast<uint32_t>(payload.size()), payload, Crc32(payload));
}

std::vector<uint8_t> FlashImage(uint32_t length, const std::vector<uint8_t>& payload, uint32_t crc)
{
    std::vector<uint8_t> logical;
    const auto word = [&logical](uint32_t value) {
        for (int b = 0; b < 4; ++b)
            logical.push_back(static_cast<uint8_t>(value >> (8 * b)));
    };
    word(length);
    logical.insert(logical.end(), payload.begin(), payload.end());
    word(crc);
    word(crc);
    std::vector<uint8_t> flash;
    for (size_t page = 0; 4092 * page < logical.size(); ++page)
    {
        for (size_t i = 0; i < 4096 && 4092 * page + i < logical.size(); ++i)
        {
            const size_t at = 4096 * page + i;
            if (flash.size() <= at)
                flash.resize(at + 1, 0xFF);
            flash[at] = logical[4092 * page + i];
        }
    }
    return flash;
}

std::vector<uint8_t> FlashImage(const std::vector<uint8_t>& payload)
{
    return FlashImage(static_cast<uint32_t>(payload.size()), payload, Crc32(payload));
}
} // namespace imagetest
