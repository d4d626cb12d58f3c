#pragma once
// What the tests of the test raster-file producers share: the logs behind a marker, files read back,
// pixels of packed lines and the text renderings the producers are compared with.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogAfter.h"

class CBandData;
class CustomThreadBase;

namespace producertest
{
// Writes a marker line into the Error and Info logs; Log_After returns a channel's text behind it.
std::string Log_Mark();
using testlog::Log_After;
// The state number of the last "m_processState = " line of the text; -1 when there is none.
int ProcessState_Last(const std::string& log);

// A wide path of the start folder's entry (the tests run in a fresh start folder each).
std::wstring Path_In_Start(const std::filesystem::path& relative);
std::vector<uint8_t> File_Read(const std::wstring& path);
// count bytes from offset; empty when the file is shorter.
std::vector<uint8_t> File_Read_At(const std::wstring& path, int64_t offset, int64_t count);
int32_t Word_At(const std::vector<uint8_t>& bytes, size_t offset);

// Pixel x of a packed line of bitsPerPixel bits, the most significant bits first.
int Pixel_Get(const uint8_t* line, int64_t x, int bitsPerPixel);
// A band of random pixels (padding zero).
void Band_Random(CBandData& band, int width, int height, int bitsPerPixel, int alignBytes, uint32_t seed);

// A "KRWE" file of the text producers: 84 + 5 H x 4 x BytesPerLine bytes (5 H the header's Height),
// the text line in plane k alone in section k (k = 0 to 3), in all four planes in section 4, zeros
// elsewhere. textLines receives the H text lines of BytesPerLine bytes each.
testing::AssertionResult KrweSections_Check(const std::vector<uint8_t>& file, std::vector<uint8_t>& textLines);
// The lines of a band, BytesPerLine bytes each, one after the other.
std::vector<uint8_t> Band_Lines(const CBandData& band);

// The family and parameters the text producers pass to the renderer, with the given text and size.
bool Text_Render(const std::wstring& text, int pixelSize, CBandData& band);

// Waits for a started producer's end (a wait that fails is a test failure); its success flag.
bool Producer_Finish(CustomThreadBase& producer);
// Runs a producer of type P on path to its end; its success flag.
template <class P>
bool Produce(const std::wstring& path)
{
    P producer;
    return producer.Create(path) && Producer_Finish(producer);
}

// A run that fails: the path written, a text its Error log holds and the range of the state it ends in.
struct SProducerFailure
{
    const char* name;
    std::wstring path;
    const char* message;
    int firstState, lastState;
};
// Each case run through produce: no success, the message logged, the last logged state in its range.
void Failures_Expect(const std::vector<SProducerFailure>& cases, bool (*produce)(const std::wstring& path));
} // namespace producertest
