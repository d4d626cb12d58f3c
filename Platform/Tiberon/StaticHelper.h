#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CTiberonTimer;

class StaticHelper
{
public:
    // The bytes that hold bitCount bits, rounded up to a multiple of alignBytes (alignBytes < 1 is 1).
    static int64_t AlignBytesByBits(int64_t alignBytes, int64_t bitCount);
    // byteCount rounded up to a multiple of alignBytes (alignBytes < 1 is 1).
    static int64_t AlignBytesByBytes(int64_t alignBytes, int64_t byteCount);
    // Four ink levels of bitsPerPixel bits (1 … 8) from an RGB colour.
    static void rgb_2_cmyk(uint8_t r, uint8_t g, uint8_t b, int bitsPerPixel, uint8_t& c, uint8_t& m, uint8_t& y,
                           uint8_t& k);
    // Reverses the bit order of the word in place: bit 0 becomes bit 31, bit 31 bit 0.
    static void endian_reverse_by_bit_inplace(uint32_t& word);
    // The UI layer's colour word 0xAARRGGBB of four parts (0-255 each), and the parts of a word.
    static uint32_t rgb_2_int32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    static void int32_2_rgb(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha);
    // One BCD byte as its number: the tens digit in the high nibble, the units in the low one (0x12
    // gives 12). A nibble above 9 is taken at its value, as the board wrote it.
    static int BCD_2_Normal(uint8_t bcd);
    // The timer's elapsed wall time in whole milliseconds (rounded down).
    static int64_t cpu_timer_elapsed_ms(const CTiberonTimer& timer);
    // The software version and build time, e.g. "1.0.0 (built Dec 18 2026 00:01:10)"; false (text
    // untouched) when the test hook makes it unavailable.
    static bool Software_Version_Time(std::wstring& text);
    // Test hook: makes Software_Version_Time fail (true) or answer again (false).
    static void Software_Version_Time_Unavailable_Set(bool unavailable);
    // Full paths of the regular files below folder, subfolders included, sorted by path. Links are
    // not followed (neither to files nor to folders) and not listed. A subfolder that cannot be read
    // is logged with "failure" and passed over. An empty folder path lists nothing (true); false with
    // "failure" when the folder itself cannot be listed. paths is replaced (empty on failure). A file
    // whose path does not convert exactly is left out with a log line naming it
    // (FileHelper::listed_path_get); a caller that scans again and again passes named, the paths it
    // was told of before, so that each such file and each unreadable subfolder is logged once while it
    // stays so (named is then replaced by the native paths passed over this time, a folder's with a
    // trailing "/").
    static bool ScanFilesUseRecursive(const std::wstring& folder, std::vector<std::wstring>& paths,
                                      std::set<std::string>* named = nullptr);
    // Full paths of the folders directly in folder (a link to a folder counts as one, hidden ones
    // included), sorted by path so that every run lists them alike. False with "failure" when the
    // folder cannot be read; folders is replaced (empty on failure). A folder whose path does not
    // convert exactly is left out with a log line naming it.
    static bool Folder_2_FolderPath_NoneRecursive(const std::wstring& folder, std::vector<std::wstring>& folders);
    // Full paths of the files directly in folder (FileHelper::all_files_get without sub-folders),
    // sorted by path so that every run lists them alike. False with "failure" when the folder cannot
    // be read; files is replaced (empty on failure).
    static bool Folder_2_FilePath_NoneRecursive(const std::wstring& folder, std::vector<std::wstring>& files);
};
