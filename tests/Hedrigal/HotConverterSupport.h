#pragma once
// Fixtures of the converter tests: a converter folder below the scratch folder, images dropped with a
// chosen age, the messages 41 the bus recorded, and the print file an image must give by the
// converter's rules (decoded by the image decoder, split by the part split, each line by the
// overlap rule) compared with what the raster readers read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HotTestSupport.h"

class Server_ExternalRip;

namespace hottest
{
// A wait long enough for any loaded machine, in real time: the waits end on the event.
constexpr int HotTest_Patience_ms = 30000;

// Writes the image with a modification time secondsAgo before now (system clock).
void Image_Drop(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, double secondsAgo = 10);
void Mtime_Set(const std::filesystem::path& path, double secondsAgo);
// A 24-bit BMP of width × height at the density; colour(x, y) gives blue, green and red.
std::vector<uint8_t> Bmp24_Make(int width, int height, int32_t ppm,
                                const std::function<std::array<uint8_t, 3>(int x, int y)>& colour);
// Black ink on white paper: a few rectangles and dots, varied by seed.
std::vector<uint8_t> Bmp24_Drawing(int width, int height, int32_t ppm, unsigned seed);

// What the converter must write for an image at the resolution.
struct SPrintReference
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerLine = 0;
    std::vector<uint8_t> lines; // height lines of bytesPerLine bytes
};
// False with the reason when the image does not decode or split.
bool Reference_Make(const std::filesystem::path& image, int32_t xDpi, int32_t yDpi, SPrintReference& reference,
                    std::string& why);
// "" when the print file, read through the raster readers, is the reference at the resolution:
// its header, and every line in each of its four planes; otherwise the first difference.
std::string PrintFile_Compare(const std::filesystem::path& printFile, const SPrintReference& reference, int32_t xDpi,
                              int32_t yDpi);

// Holds an exclusive lock on a file, as a program still writing it does, until released.
class CHotLock
{
public:
    explicit CHotLock(const std::filesystem::path& path);
    ~CHotLock();
    CHotLock(const CHotLock&) = delete;
    CHotLock& operator=(const CHotLock&) = delete;
    void Release();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Waits in real time (at most HotTest_Patience_ms) until done() holds; its last result.
bool Until(const std::function<bool()>& done);

// The clock sped up, the bus recorded, a scratch folder with the converter's folder "hot" in it.
class CHotConverterTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new converter on the folder; Create's result.
    bool Converter_Start(const std::wstring& prnDpi = L"720x720");
    // Stops and deletes the converter within the patience; false when it did not end.
    bool Converter_End();
    // The print files messages 41 named so far, each checked: UTF-16 without terminator, two bytes a
    // character.
    std::vector<std::filesystem::path> Announced();
    // Waits until at least count messages 41 came; Announced() then.
    std::vector<std::filesystem::path> Announced_Wait(size_t count);
    // The entries of a folder below hot ("" the folder itself), sorted; hidden names included.
    std::vector<std::string> Entries_Of(const std::string& sub) const;

    std::filesystem::path scratch;
    std::filesystem::path hot;
    std::unique_ptr<Server_ExternalRip> converter;
};
} // namespace hottest
