// Arbitrary bytes as an image dropped into the hot folder: the format choice, both decoders, the
// densities, the split and the scaling and packing of every part into a sink, with the limits lowered
// so that one input stays quick. No crash, no read outside the file's bytes (the sanitizers watch),
// nothing allocated past the limits, and every line packed as the split announced it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "CHotImage.h"
#include "CHotLinePacker.h"
#include "CHotSplit.h"

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The input as a file of its own, in memory.
const std::wstring& HotFuzz_Path(int& fd)
{
    static int file = ::memfd_create("fuzz_hot_image", 0);
    static const std::wstring path = [] {
        const std::string text = "/proc/self/fd/" + std::to_string(file);
        return std::wstring(text.begin(), text.end());
    }();
    fd = file;
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int fd = -1;
    const std::wstring& path = HotFuzz_Path(fd);
    Check(fd >= 0 && ::ftruncate(fd, 0) == 0);
    Check(::pwrite(fd, data, size, 0) == ssize_t(size));

    SHotImageLimits limits;
    limits.SourcePixelsMax = int64_t(1) << 16;
    limits.JpegMemoryMax = int64_t(16) << 20;
    limits.JpegScansMax = 40;
    SHotSplitLimits splitLimits;
    splitLimits.WidthMax = 1024;
    splitLimits.RowsMax = 1024;

    SHotDensity density;
    const bool densityRead = CHotImage::PelsPerMeter_Get(path, density);
    CHotImage image;
    const bool loaded = image.Load(path, {}, limits);
    // Nothing beyond the key plane, its row flags and the row buffers of one row.
    Check(image.PeakBytes() <= 2 * limits.SourcePixelsMax + (int64_t(1) << 20));
    if (!loaded)
    {
        Check(image.Keys().empty() && image.Width() == 0);
        return 0;
    }
    Check(densityRead);
    Check(density.cx == image.Density().cx && density.cy == image.Density().cy);
    Check(int64_t(image.Width()) * image.Height() <= limits.SourcePixelsMax);
    if (image.BytesPerPixel() == 0)
    {
        Check(image.Keys().empty() && (image.BitCount() == 1 || image.BitCount() == 4));
        return 0;
    }
    Check(image.Keys().size() == size_t(image.Width()) * size_t(image.Height()));

    SHotSplit split;
    std::string reason;
    if (!HotSplit_Compute(image.Width(), image.RowsKept(), density.cx, density.cy, 720, 600, split, reason,
                          splitLimits))
        return 0;
    if (split.PartCount == 0)
    {
        Check(split.Height == 0);
        return 0;
    }
    CHotLinePacker packer;
    Check(packer.Create(image.Keys().data(), image.Width(), image.Height(), split.Width));
    Check(packer.BytesPerLine() == split.BytesPerLine);
    // The bits after the last pixel stay 0.
    const int32_t lastBits = 2 * (split.Width % 8 == 0 ? 8 : split.Width % 8);
    const uint16_t padding = uint16_t(0xFFFF >> lastBits);
    int64_t lines = 0;
    for (int32_t i = 0; i < split.PartCount; ++i)
        Check(packer.Part_Pack(split.Part_Get(i), [&](const uint8_t* line) {
            const size_t end = size_t(split.BytesPerLine);
            Check(((line[end - 2] << 8 | line[end - 1]) & padding) == 0);
            ++lines;
            return true;
        }));
    Check(lines == split.Height);
    return 0;
}
