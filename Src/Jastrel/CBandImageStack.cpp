/*
 * Builds one large image out of many bands by OR, so that bands sharing a line add their bits to
 * each other. A caller first has Image_Grow make the image tall enough, then Band_Or merges the
 * band through Line_Or, and Band_Return gives the band up. The functions share no state: the image
 * stays with the caller, and Image_Finish ends its life.
 */
#include "CBandImageStack.h"

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "StaticHelper.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

bool CBandImageStack::Image_Grow(std::unique_ptr<CBandData>& image, int64_t width, int64_t height, int bitsPerPixel,
                                 int alignBytesPerLine)
{
    KLOG_SCOPE();
    const int64_t bytesPerLine =
        width < 0 || bitsPerPixel < 1 ? -1 : StaticHelper::AlignBytesByBits(alignBytesPerLine, width * bitsPerPixel);
    // Dividing INT_MAX by the height keeps the check itself from overflowing: at 50000 lines the
    // quotient is 42949, so a line of 42950 bytes is refused. A negative width or a depth below 1
    // arrives here as -1.
    if (bytesPerLine < 0 || height < 0 || width > INT_MAX || height > INT_MAX ||
        (height > 0 && bytesPerLine > INT_MAX / height))
    {
        KLOG(Error) << "failure: stacked image of " << width << " x " << height << " pixels at " << bitsPerPixel
                    << " bits";
        return false;
    }
    std::unique_ptr<CBandData> grown(new (std::nothrow) CBandData());
    if (!grown || !grown->Create(int(width), int(height), bitsPerPixel, alignBytesPerLine))
    {
        KLOG(Error) << "failure: create a stacked image of " << width << " x " << height;
        return false;
    }
    if (image)
    {
        grown->Property_1(image->Property_1());
        const int64_t lines = std::min<int64_t>(image->Height(), grown->Height());
        const int64_t bytes = std::min<int64_t>(image->BytesPerLine(), grown->BytesPerLine());
        for (int64_t y = 0; y < lines && bytes > 0; ++y)
            std::memcpy(grown->m_buffer + y * grown->BytesPerLine(), image->m_buffer + y * image->BytesPerLine(),
                        size_t(bytes));
    }
    // The old image goes only now, so every failure above leaves the caller's image as it was.
    image = std::move(grown);
    return true;
}

void CBandImageStack::Line_Or(const uint8_t* source, uint8_t* target, int64_t bytes)
{
    int64_t i = 0;
    // memcpy lets both lines start at any address. Of 21 bytes, two words cover 16 and the loop
    // below the last 5.
    for (; i + 8 <= bytes; i += 8)
    {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, source + i, 8);
        std::memcpy(&b, target + i, 8);
        b |= a;
        std::memcpy(target + i, &b, 8);
    }
    for (; i < bytes; ++i)
        target[i] |= source[i];
}

bool CBandImageStack::Band_Or(const CBandData& band, CBandData& image, int64_t firstLine, int64_t lineStep)
{
    KLOG_SCOPE();
    const int64_t lastLine = firstLine + int64_t(std::max(band.Height() - 1, 0)) * lineStep;
    if (band.Height() > 0 && (firstLine < 0 || lineStep < 1 || lastLine >= image.Height()))
    {
        KLOG(Error) << "failure: band lines " << firstLine << " … " << lastLine << " outside the stacked image of "
                    << image.Height() << " lines";
        return false;
    }
    const int64_t bytes = std::min(band.BytesPerLine(), image.BytesPerLine());
    for (int64_t i = 0; i < band.Height(); ++i)
        Line_Or(band.m_buffer + i * band.BytesPerLine(), image.m_buffer + (firstLine + i * lineStep) * image.BytesPerLine(),
                bytes);
    return true;
}

bool CBandImageStack::Band_Return(CBandDataQueueBuffer& pool, CBandData*& band)
{
    KLOG_SCOPE();
    if (band == nullptr)
        return true;
    // On failure band keeps its pointer, so the caller can try again.
    if (!pool.empty_wait_push(100) || !pool.empty_push(band, 0))
    {
        KLOG(Error) << "failure: give a band back to the pool " << pool.name();
        return false;
    }
    band = nullptr;
    return true;
}

void CBandImageStack::Image_Finish(std::unique_ptr<CBandData>& image, const std::string& name)
{
    if (image)
    {
        image->WriteTiffFile_Custom_Debug(name);
        image.reset();
    }
}
