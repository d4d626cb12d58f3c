/*
 * Turns raw head MCU bytes into temperatures, voltages and version texts, and values back into
 * write buffers. The functions keep no state between calls; two small helpers join a byte pair and
 * narrow a scaled number to the 16-bit range.
 */
#include "McuInfo_Decode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "DLM_Helper.h"

namespace McuInfo_Decode
{
namespace
{
constexpr int McuDecode_ReadingFallback = 333;

int McuDecode_Raw(unsigned char low, unsigned char high)
{
    return low | (high << 8);
}

int McuDecode_Whole(double scaled)
{
    // NaN has to leave first: fmin and fmax drop a NaN operand, so it would come out as 32767. The
    // clamp comes before the cast because converting an out-of-range double to int is undefined.
    if (std::isnan(scaled))
        return 0;
    return static_cast<int>(std::trunc(std::fmax(-32768.0, std::fmin(32767.0, scaled))));
}
} // namespace

float Temperature_Decode(unsigned char low, unsigned char high, bool oldProtocol)
{
    int raw = McuDecode_Raw(low, high);
    const bool negative = oldProtocol ? high >= 240 : high > 240;
    if (negative)
        raw -= 65535;
    // Low byte 44 and high byte 1 make 300, which is 30.0 degrees.
    return static_cast<float>(raw / 10.0);
}

float Voltage_Decode(unsigned char low, unsigned char high)
{
    return static_cast<float>(McuDecode_Raw(low, high) * 3.3 / 30.0 / 1024.0);
}

float Temperature6H1600_Decode(unsigned char low, unsigned char high)
{
    // Going through uint16_t and int16_t restores the sign: bytes 0x9C and 0xFF give 65436, then
    // -100, so -10.0 degrees.
    const auto tenths = static_cast<int16_t>(static_cast<uint16_t>(McuDecode_Raw(low, high)));
    const float degrees = static_cast<float>(tenths / 10.0);
    return degrees <= -40.0f ? 0.0f : degrees;
}

uint32_t Temperature_Colour(float value)
{
    if (value > 55.0f || value < 0.0f)
        return Colour_Red;
    if (value == 0.0f)
        return Colour_White;
    return Colour_Green;
}

int Tenths_Get(float value)
{
    return McuDecode_Whole(static_cast<double>(value) * 10.0);
}

int ThermistorReading_Get(float value)
{
    const int reading = DLM_Helper::THM_JET_TmpToRes(static_cast<short>(McuDecode_Whole(value)));
    return reading > 0 ? reading : McuDecode_ReadingFallback;
}

WriteBuffer Buffer_Make(const std::vector<int>& values)
{
    WriteBuffer buffer{};
    for (size_t i = 0; i < values.size() && 2 * i + 1 < buffer.size(); ++i)
    {
        // A value of 300 (0x12C) becomes the bytes 44 and 1.
        buffer[2 * i] = static_cast<unsigned char>(values[i] & 0xFF);
        buffer[2 * i + 1] = (values[i] & 0xFF00) != 0 ? 1 : 0;
    }
    return buffer;
}

std::wstring Version_Text(const Frame& reply, int first, int count, bool twoBlanks)
{
    std::wstring text;
    for (int i = first; i < first + count && i < static_cast<int>(reply.size()); ++i)
    {
        wchar_t hex[8] = {};
        std::swprintf(hex, 8, L"%02X ", static_cast<unsigned>(reply[static_cast<size_t>(i)]));
        text += hex;
        if (twoBlanks)
            text += L" ";
    }
    return text;
}

std::wstring Number_Text(double value, int decimals)
{
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"%.*f", decimals, value);
    return text;
}

std::vector<std::pair<int, int>> Blocks_Get(int count, int blockWidth)
{
    std::vector<std::pair<int, int>> blocks;
    if (count <= 0)
        return blocks;
    int width = blockWidth;
    // 11 heads give a width of 6 and the blocks [0, 6) and [6, 11).
    if (width <= 0)
        width = count <= 8 ? count : (count + 1) / 2;
    for (int first = 0; first < count; first += width)
        blocks.emplace_back(first, std::min(first + width, count));
    return blocks;
}
} // namespace McuInfo_Decode
