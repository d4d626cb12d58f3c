#pragma once
// The arithmetic of the head MCU information pages, apart from any control: what the 16-byte
// replies of the head MCUs mean, the colour of a temperature, the 32-byte buffers of the temperature
// writes, the version texts, and how the head table splits the heads into blocks.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace McuInfo_Decode
{
// A reply or request frame of the head MCU.
using Frame = std::array<unsigned char, 16>;
// The buffer of a temperature write: two bytes per head, sixteen heads.
using WriteBuffer = std::array<unsigned char, 32>;

// Degrees Celsius from a 16-bit reading (low byte first), negative past the high-byte threshold of
// the protocol: 240 or more in the old one, above 240 in the new one; then raw - 65535, as the MCU's
// own readers take it.
float Temperature_Decode(unsigned char low, unsigned char high, bool oldProtocol);
// Volts from a 16-bit reading: raw x 3.3 / 30 / 1024.
float Voltage_Decode(unsigned char low, unsigned char high);
// Degrees Celsius of the six-head 6H1600 replies: a signed 16-bit value in tenths; -40 or below reads 0.
float Temperature6H1600_Decode(unsigned char low, unsigned char high);

// Text colours of a temperature (ARGB).
constexpr uint32_t Colour_Red = 0xFFFF0000;
constexpr uint32_t Colour_Green = 0xFF00FF00;
constexpr uint32_t Colour_White = 0xFFFFFFFF;
// Above 55 or below 0 red, exactly 0 white, otherwise green.
uint32_t Temperature_Colour(float value);

// Tenths of a degree, truncated toward zero (a value that is no number counts 0, the range held to
// 16 bits).
int Tenths_Get(float value);
// The thermistor reading of the whole degrees of a value (truncated); 333 where the table has none.
int ThermistorReading_Get(float value);
// The buffer of a write: byte 2i the low byte of value i, byte 2i + 1 a 1 when any of its bits 8-15
// is set (the high byte of 0-511, and the head MCU's flag beyond), as the start-up's writes send it.
// Values past the sixteenth are dropped.
WriteBuffer Buffer_Make(const std::vector<int>& values);

// "%02X" of count reply bytes from first, each followed by one blank, or by two.
std::wstring Version_Text(const Frame& reply, int first, int count, bool twoBlanks);
// "%.<decimals>f" of a value.
std::wstring Number_Text(double value, int decimals);

// The blocks of a head table, [first, end) each: up to eight heads one block; more in blocks of
// half the count rounded up, the last shorter. With blockWidth set, blocks of that width, the last
// holding the rest. None for 0 heads.
std::vector<std::pair<int, int>> Blocks_Get(int count, int blockWidth = 0);
} // namespace McuInfo_Decode
