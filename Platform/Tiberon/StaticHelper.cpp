#include "StaticHelper.h"

#include "CCustomBoostLog.h"
#include "CTiberonTimer.h"
#include "FileHelper.h"

#include <algorithm>
#include <filesystem>

int64_t StaticHelper::AlignBytesByBits(int64_t alignBytes, int64_t bitCount)
{
    if (bitCount <= 0)
        return 0;
    return AlignBytesByBytes(alignBytes, bitCount / 8 + (bitCount % 8 != 0 ? 1 : 0));
}

int64_t StaticHelper::AlignBytesByBytes(int64_t alignBytes, int64_t byteCount)
{
    // Negative counts come only from bad input; they hold nothing.
    if (byteCount <= 0)
        return 0;
    if (alignBytes < 1)
        alignBytes = 1;
    const int64_t rest = byteCount % alignBytes;
    if (rest == 0)
        return byteCount;
    int64_t aligned = 0;
    // A result past int64 cannot be allocated anyway; report it as the largest aligned value.
    if (__builtin_add_overflow(byteCount, alignBytes - rest, &aligned))
        return INT64_MAX - INT64_MAX % alignBytes;
    return aligned;
}

int StaticHelper::BCD_2_Normal(uint8_t bcd)
{
    return (bcd >> 4) * 10 + (bcd & 0x0F);
}

uint32_t StaticHelper::rgb_2_int32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) |
           static_cast<uint32_t>(blue);
}

void StaticHelper::int32_2_rgb(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha)
{
    alpha = static_cast<uint8_t>(color >> 24);
    red = static_cast<uint8_t>(color >> 16);
    green = static_cast<uint8_t>(color >> 8);
    blue = static_cast<uint8_t>(color);
}

// Ink levels from RGB, device-independent and simple:
//   k = 255 - max(r, g, b)
//   c = (max - r) * 255 / max, m and y likewise (0 for black, where max = 0)
// i.e. grey goes to k alone and chroma to c, m, y relative to the brightest channel. Each 8-bit level
// is then scaled to bitsPerPixel bits (1 … 8, clamped) with rounding: v * (2^bits - 1) / 255.
void StaticHelper::rgb_2_cmyk(uint8_t r, uint8_t g, uint8_t b, int bitsPerPixel, uint8_t& c, uint8_t& m, uint8_t& y,
                              uint8_t& k)
{
    const int bits = std::clamp(bitsPerPixel, 1, 8);
    const unsigned top = (1u << bits) - 1u;
    const auto scale = [top](unsigned level) { return static_cast<uint8_t>((level * top + 127u) / 255u); };
    const unsigned maxRgb = std::max({r, g, b});
    const auto relative = [maxRgb](unsigned v) { return maxRgb == 0 ? 0u : (maxRgb - v) * 255u / maxRgb; };
    c = scale(relative(r));
    m = scale(relative(g));
    y = scale(relative(b));
    k = scale(255u - maxRgb);
}

void StaticHelper::endian_reverse_by_bit_inplace(uint32_t& word)
{
    uint32_t reversed = 0;
    for (int bit = 0; bit < 32; ++bit)
        reversed |= ((word >> bit) & 1u) << (31 - bit);
    word = reversed;
}

int64_t StaticHelper::cpu_timer_elapsed_ms(const CTiberonTimer& timer)
{
    return timer.elapsed_ns() / 1000000;
}

bool StaticHelper::ScanFilesUseRecursive(const std::wstring& folder, std::vector<std::wstring>& paths,
                                         std::set<std::string>* named)
{
    KLOG_SCOPE();
    namespace fs = std::filesystem;
    paths.clear();
    // No folder named (a hot folder that is not set): nothing lies below it.
    if (folder.empty())
        return true;
    const fs::path root = FileHelper::fs_path(folder);
    std::error_code error;
    // One folder at a time; a folder that cannot be read is logged and passed over, so one bad
    // subfolder does not hide every other file.
    std::vector<fs::path> folders{root};
    std::set<std::string> passedOver;
    while (!folders.empty())
    {
        const fs::path current = std::move(folders.back());
        folders.pop_back();
        fs::directory_iterator it(current, error);
        if (error)
        {
            if (current == root)
            {
                KLOG(Error) << "failure: list the files below " << root.native() << ": " << error.message();
                paths.clear();
                return false;
            }
            // Named once while it stays unreadable (its key ends in a separator, no file's does), so
            // that a scan once a second does not fill the log.
            const std::string key = current.native() + "/";
            if (named == nullptr || named->count(key) == 0)
                KLOG(Error) << "failure: folder " << current.native() << " not read, passed over: " << error.message();
            passedOver.insert(key);
            error.clear();
            continue;
        }
        for (const fs::directory_iterator end; it != end; it.increment(error))
        {
            std::error_code typeError;
            // Links are neither listed nor followed, to files or to folders.
            const fs::file_status status = it->symlink_status(typeError);
            if (typeError)
            {
                // An entry whose kind cannot be read is passed over as a folder that cannot be read.
                const std::string key = it->path().native() + "/";
                if (named == nullptr || named->count(key) == 0)
                    KLOG(Error) << "failure: " << it->path().native() << " not read, passed over: " << typeError.message();
                passedOver.insert(key);
            }
            else if (fs::is_regular_file(status))
            {
                std::wstring path;
                std::string refusal;
                if (FileHelper::listed_path_get(it->path().native(), path, refusal))
                    paths.push_back(std::move(path));
                else
                {
                    if (named == nullptr || named->count(it->path().native()) == 0)
                        KLOG(Error) << "failure: " << refusal;
                    passedOver.insert(it->path().native());
                }
            }
            else if (fs::is_directory(status))
                folders.push_back(it->path());
        }
        if (error)
        {
            KLOG(Error) << "failure: folder " << current.native() << " read only in part: " << error.message();
            error.clear();
        }
    }
    if (named != nullptr)
        named->swap(passedOver);
    std::sort(paths.begin(), paths.end());
    return true;
}

bool StaticHelper::Folder_2_FolderPath_NoneRecursive(const std::wstring& folder, std::vector<std::wstring>& folders)
{
    KLOG_SCOPE();
    namespace fs = std::filesystem;
    folders.clear();
    std::error_code error;
    fs::directory_iterator it(FileHelper::fs_path(folder), error);
    std::vector<fs::path> found;
    for (const fs::directory_iterator end; !error && it != end; it.increment(error))
    {
        std::error_code kindError;
        // is_directory follows a link: a link to a folder is listed as a folder.
        if (it->is_directory(kindError))
            found.push_back(it->path());
    }
    if (error)
    {
        KLOG(Error) << "failure: list the folders in " << FileHelper::fs_path(folder).native() << ": " << error.message();
        return false;
    }
    std::sort(found.begin(), found.end());
    for (const fs::path& path : found)
    {
        std::wstring wide;
        std::string refusal;
        if (FileHelper::listed_path_get(path.native(), wide, refusal))
            folders.push_back(std::move(wide));
        else
            KLOG(Error) << "failure: " << refusal;
    }
    return true;
}

bool StaticHelper::Folder_2_FilePath_NoneRecursive(const std::wstring& folder, std::vector<std::wstring>& files)
{
    KLOG_SCOPE();
    if (!FileHelper::all_files_get(folder, false, files))
    {
        KLOG(Error) << "failure: list the files in " << FileHelper::native_path_get(folder);
        return false;
    }
    return true;
}
