// The converter thread end to end on temporary folders: which images it takes and when, the print
// files it writes (read back through the raster readers and compared with the scaling rule line by
// line), the messages 41 and the moves to "Bak"; the images and settings it refuses; the writer thread
// failing or held; and one converted print file printed on the emulated printer.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_Resolution.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "HotConverterSupport.h"
#include "Server_ExternalRip.h"

using namespace hottest;

namespace
{
namespace fs = std::filesystem;

// A BMP gives its density in whole pixels per metre, so these values lie just under the round dpi:
// 4724 x 0.0254 = 119.9896. The factor to 720 dpi is then 6.0005, a little over 6, and truncating
// loses no pixel: 1000 pixels give 6000.5, thus 6000.
constexpr int32_t HotTest_Ppm120 = 4724;  // 120 dpi
constexpr int32_t HotTest_Ppm360 = 14173; // 360 dpi
// The factor is 1.00002, so even 6001 pixels stay 6001 after truncating.
constexpr int32_t HotTest_Ppm720 = 28346; // 720 dpi

// A JPEG of width × height: white on the left, noise on the right (so the file is not too small to be
// taken), with the density unit and value of its JFIF segment.
std::vector<uint8_t> HotTest_NoisyJpeg(int width, int height, int unit, int density)
{
    SJpegLayout layout;
    layout.width = width;
    layout.height = height;
    // JFIF unit 1 counts per inch, unit 2 per centimetre. 300 per centimetre would be 762 dpi and
    // make 60 pixels of 64; the converter takes 120 dpi for any unit but 1, which makes 384.
    layout.densityUnit = unit;
    layout.xDensity = density;
    layout.yDensity = density;
    // The noise is computed, not random, so the same size gives the same file each time. The
    // product wraps at 32 bits and the shift keeps its top byte, 0 to 255.
    layout.pixels = Pixels_Make(width, height, 3, [&](int x, int y, int b) {
        return x < width / 2 ? 0xFF : int((x * 131 + y * 71 + b * 29) * 2654435761u >> 24);
    });
    return Jpeg_Make(layout);
}

std::vector<uint8_t> HotTest_White(int width, int height)
{
    return Bmp24_Make(width, height, HotTest_Ppm120, [](int, int) { return std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF}; });
}

// The length tells one filler from another, as the rows use different sizes to recognise a file
// that must stay untouched. The sentence has 20 characters: for 50 bytes it is written three times
// and cut back from 60.
std::vector<uint8_t> HotTest_Text(size_t bytes)
{
    std::vector<uint8_t> text;
    while (text.size() < bytes)
        for (const char c : std::string("not an image at all\n"))
            text.push_back(uint8_t(c));
    text.resize(bytes);
    return text;
}

// The 32-bit words of the print file's header.
std::array<int32_t, 12> HotTest_PrintHeader(const fs::path& printFile)
{
    // A file that is missing or shorter than 48 bytes leaves all words 0. Since an all-white image
    // also has Height 0, its row checks the file size as well. Word 3 is BytesPerLine, 4 Height
    // and 5 Width.
    std::array<int32_t, 12> words{};
    const std::vector<uint8_t> bytes = File_Read(printFile);
    if (bytes.size() >= 48)
        std::memcpy(words.data(), bytes.data(), 48);
    return words;
}

// A leading dot marks a temporary file here, so any such name in "Prns" counts as one left behind.
bool HotTest_NoHiddenEntry(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (!name.empty() && name[0] == '.')
            return false;
    return true;
}

// age_s is how long ago the file was last changed. The default of 10 is old enough to be taken at
// once, while 1 is too fresh.
struct SEdgeImage
{
    std::string name; // below the converter's folder
    std::vector<uint8_t> bytes;
    double age_s = 10;
};

// One scenario for the loop at the end of the test, which runs its parts in a fixed order: images
// dropped, prepare, converter started, the first `before` messages awaited, then, the remaining
// messages awaited, converter ended, check. Every member has a default, so a row may stop after
// the last one it needs.
struct SEdgeRow
{
    const char* what = "";
    std::vector<SEdgeImage> images{};
    // After the images are dropped, before the converter starts.
    std::function<void()> prepare{};
    // Each converted image with its print file, in the order of the messages 41; `then` runs once the
    // first `before` of them have come.
    std::vector<std::pair<std::string, std::string>> converted{};
    // The loop takes the smaller of this and the number of converted images. SIZE_MAX thus waits
    // for all of them at once, while 1 lets `then` act between the first message and the second.
    size_t before = SIZE_MAX;
    std::function<void()> then{};
    // Whether the converted images end in "Bak".
    bool backedUp = true;
    // After the converter has ended.
    std::function<void()> check{};
};

// Adds nothing to the base fixture; it gives the tests below their suite name.
class HotConverter : public CHotConverterTest
{
};
} // namespace

TEST_F(HotConverter, TheEdgeCasesEndToEnd)
{
    // What each print file should hold, by image name. It is worked out from the image while that
    // still lies in the folder, because the converter moves it away.
    std::map<std::string, SPrintReference> references;
    // An image that yields no reference is left out silently; that matters only if the row expects
    // it converted, and the loop asserts on that.
    const auto reference_Add = [&](const std::string& name) {
        SPrintReference reference;
        std::string why;
        if (Reference_Make(hot / name, 720, 720, reference, why))
            references[name] = reference;
    };
    const auto drawing = [](int w, int h, unsigned seed) { return Bmp24_Drawing(w, h, HotTest_Ppm120, seed); };
    // Declared outside the rows because one row takes the lock in prepare and gives it up in
    // `then`.
    std::unique_ptr<CHotLock> lock;
    const fs::path outside = scratch / "outside", other = scratch / "other";
    const std::vector<uint8_t> linked = drawing(30, 20, 7);

    // The lambdas hold references to the locals above, so the rows must not outlive this test. The
    // expected messages follow the names in order, except where a row holds one image back.
    const std::vector<SEdgeRow> rows = {
        {"photo.JpG is taken; photo.jpeg, a file named .bmp and a file in a subfolder are not",
         {{"photo.JpG", HotTest_NoisyJpeg(64, 32, 1, 120)},
          {"photo.jpeg", HotTest_NoisyJpeg(64, 32, 1, 120)},
          {".bmp", drawing(30, 20, 1)},
          {"sub/x.bmp", drawing(30, 20, 2)},
          {"zz.bmp", drawing(30, 20, 3)}},
         nullptr,
         {{"photo.JpG", "photo.prn"}, {"zz.bmp", "zz.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             // photo.JpG and zz.bmp have gone to "Bak". The folder "Failed" is there although
             // nothing failed, as the converter makes its three folders in any case.
             EXPECT_EQ((std::vector<std::string>{".bmp", "Bak", "Failed", "Prns", "photo.jpeg", "sub"}), Entries_Of(""));
             EXPECT_EQ(std::vector<std::string>{"x.bmp"}, Entries_Of("sub"));
         }},
        {"a file held locked is passed over while a later one is converted, and taken when released",
         {{"a.bmp", drawing(30, 20, 4)}, {"b.bmp", drawing(30, 20, 5)}},
         [&] {
             // The lock is taken before the converter starts, so the first scan already meets a
             // held file.
             lock = std::make_unique<CHotLock>(hot / "a.bmp");
             ASSERT_TRUE(lock->Held());
         },
         {{"b.bmp", "b.prn"}, {"a.bmp", "a.prn"}},
         1,
         [&] {
             // b.bmp has been announced by now although a.bmp comes first by name: the held file
             // was passed over, not waited for. Releasing it lets a later scan take it.
             EXPECT_TRUE(fs::exists(hot / "a.bmp"));
             EXPECT_FALSE(fs::exists(hot / "Prns" / "a.prn"));
             lock->Release();
         }},
        {"a file changed 1 s ago is taken only later",
         {{"a.bmp", drawing(30, 20, 6), 1}, {"b.bmp", drawing(30, 20, 7)}},
         nullptr,
         {{"b.bmp", "b.prn"}, {"a.bmp", "a.prn"}},
         1,
         [&] {
             // At an age of 1 second the file might still be being written, so only b.bmp is done
             // so far.
             EXPECT_TRUE(fs::exists(hot / "a.bmp"));
             EXPECT_FALSE(fs::exists(hot / "Prns" / "a.prn"));
             // The age is set rather than waited for, so the test does not depend on how fast the
             // machine runs.
             Mtime_Set(hot / "a.bmp", 3); // two seconds later
         }},
        {"a JPEG whose density unit is not 1 is scaled as 120 dpi",
         {{"cm.jpg", HotTest_NoisyJpeg(64, 32, 2, 300)}},
         nullptr,
         {{"cm.jpg", "cm.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] { EXPECT_EQ(384, HotTest_PrintHeader(hot / "Prns" / "cm.prn")[5]) << "trunc(720 / 119.9896 x 64)"; }},
        {"1000 x 500 pixels at 4724 pixels per metre for 720x720",
         {{"big.bmp", drawing(1000, 500, 8)}},
         nullptr,
         {{"big.bmp", "big.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             // The factor is 720 / 119.9896 = 6.0005, so 1000 and 500 pixels give 6000 and 3000. A
             // pixel takes 2 bits, four to a byte: 6000 / 4 = 1500 bytes per line.
             const auto header = HotTest_PrintHeader(hot / "Prns" / "big.prn");
             EXPECT_EQ(6000, header[5]) << "Width";
             EXPECT_EQ(3000, header[4]) << "Height";
             EXPECT_EQ(1500, header[3]) << "BytesPerLine";
             // Each of the 3000 lines is stored once for each of the four planes, after the 48
             // bytes of header: 18000048 bytes.
             EXPECT_EQ(48u + 3000u * 4u * 1500u, fs::file_size(hot / "Prns" / "big.prn"));
         }},
        {"white rows at the bottom are trimmed, a white row above them is not",
         {{"trim.bmp", Bmp24_Make(30, 20, HotTest_Ppm120, [](int x, int y) -> std::array<uint8_t, 3> {
               // Rows 15 to 19 are white and fall away. Row 7 is white too but has ink below it,
               // so it must stay: 15 rows make 90 lines, where all 20 would make 120 and a dropped
               // row 7 would make 84.
               return (y < 15 && y != 7 && (x + y) % 3 == 0) ? std::array<uint8_t, 3>{0, 0, 0}
                                                               : std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF};
           })}},
         nullptr,
         {{"trim.bmp", "trim.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] { EXPECT_EQ(90, HotTest_PrintHeader(hot / "Prns" / "trim.prn")[4]) << "trunc(6.0005 x 15)"; }},
        {"an all-white image gives 48 bytes, is announced and moved to Bak",
         {{"white.bmp", HotTest_White(40, 20)}},
         nullptr,
         {{"white.bmp", "white.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             // Trimming leaves no line at all, so the header is the whole file.
             EXPECT_EQ(48u, fs::file_size(hot / "Prns" / "white.prn"));
             EXPECT_EQ(0, HotTest_PrintHeader(hot / "Prns" / "white.prn")[4]);
         }},
        {"a blue pixel is blank, red and yellow are inked",
         {{"colours.bmp", Bmp24_Make(24, 16, HotTest_Ppm720, [](int x, int) -> std::array<uint8_t, 3> {
               // Pixels are given as blue, green, red. The blue pixel has its blue byte at 0xFF,
               // as white has, while red and yellow have it at 0.
               if (x < 8)
                   return {0xFF, 0x00, 0x00}; // blue, green, red: blue
               return x < 16 ? std::array<uint8_t, 3>{0x00, 0x00, 0xFF} : std::array<uint8_t, 3>{0x00, 0xFF, 0xFF};
           })}},
         nullptr,
         {{"colours.bmp", "colours.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             const std::vector<uint8_t> file = File_Read(hot / "Prns" / "colours.prn");
             // At 720 dpi the image keeps its 24 x 16 pixels: 24 pixels of 2 bits are 6 bytes,
             // times 16 lines and 4 planes.
             ASSERT_EQ(48u + 16u * 4u * 6u, file.size());
             for (size_t line = 0; line < 16 * 4; ++line)
                 EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
                           std::vector<uint8_t>(file.begin() + 48 + long(line * 6), file.begin() + 48 + long(line * 6 + 6)))
                     << "line " << line / 4 << ", plane " << line % 4;
         }},
        {"Width 6001 gives 1502 bytes per line",
         {{"wide.bmp", Bmp24_Make(6001, 1, HotTest_Ppm720, [](int x, int) -> std::array<uint8_t, 3> {
               // Every second pixel is black, so the single row is not trimmed as white.
               return x % 2 ? std::array<uint8_t, 3>{0, 0, 0} : std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF};
           })}},
         nullptr,
         {{"wide.bmp", "wide.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             const auto header = HotTest_PrintHeader(hot / "Prns" / "wide.prn");
             EXPECT_EQ(6001, header[5]);
             // 6001 pixels of 2 bits need 1500.25 bytes, thus 1501, and a line is filled up to an
             // even number: 1502.
             EXPECT_EQ(1502, header[3]);
         }},
        {"an image already in Bak is replaced",
         {{"备份.bmp", drawing(30, 20, 9)}},
         [&] {
             // The older file has other bytes, so the loop's comparison of the image in "Bak" with
             // what was dropped shows that it was replaced.
             fs::create_directories(hot / "Bak");
             File_Write(hot / "Bak" / "备份.bmp", HotTest_Text(100));
         },
         {{"备份.bmp", "备份.prn"}}},
        {"an older print file of the name is kept, the new one is written as <stem>_1.prn",
         {{"a.bmp", drawing(30, 20, 10)}},
         [&] {
             // The converter did not make this file, yet its name counts as taken, and the new
             // print file has to step aside.
             fs::create_directories(hot / "Prns");
             File_Write(hot / "Prns" / "a.prn", HotTest_Text(60));
         },
         {{"a.bmp", "a_1.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] { EXPECT_EQ(HotTest_Text(60), File_Read(hot / "Prns" / "a.prn")); }},
        {"a.bmp and a.jpg give two print files and two messages with their two paths",
         {{"a.bmp", drawing(30, 20, 11)}, {"a.jpg", HotTest_NoisyJpeg(64, 32, 1, 120)}},
         nullptr,
         {{"a.bmp", "a.prn"}, {"a.jpg", "a_1.prn"}}},
        {"a symbolic link named x.bmp that points out of the folder is passed over",
         {{"zz.bmp", drawing(30, 20, 12)}},
         [&] {
             // The link's target is a good image that could be converted, so only its being a link
             // keeps it out. zz.bmp sorts after x.bmp, so its message shows the link was already
             // passed over.
             fs::create_directories(outside);
             Image_Drop(outside / "real.bmp", linked);
             fs::create_symlink(outside / "real.bmp", hot / "x.bmp");
         },
         {{"zz.bmp", "zz.prn"}},
         SIZE_MAX,
         nullptr,
         true,
         [&] {
             EXPECT_TRUE(fs::is_symlink(hot / "x.bmp"));
             // Neither the link nor its target was moved, and nothing was added beside the target.
             EXPECT_EQ(std::vector<std::string>{"real.bmp"}, Entries(outside));
             EXPECT_EQ(linked, File_Read(outside / "real.bmp"));
         }},
        {"a Bak that is a symbolic link to another folder: nothing is deleted or moved there",
         {{"a.bmp", drawing(30, 20, 13)}, {"b.bmp", drawing(30, 20, 14)}},
         [&] {
             // The file in the other folder has the name of the first image: replacing an older
             // backup through the link would delete it.
             fs::create_directories(other);
             File_Write(other / "a.bmp", HotTest_Text(50));
             fs::create_directory_symlink(other, hot / "Bak");
         },
         {{"a.bmp", "a.prn"}, {"b.bmp", "b.prn"}, {"c.bmp", "c.prn"}},
         2,
         [&] {
             // A later image: by its message both earlier ones were scanned again, and not converted again.
             Image_Drop(hot / "c.bmp", drawing(30, 20, 15));
             // The reference can be made with the converter running because no image leaves the
             // folder in this row.
             reference_Add("c.bmp");
         },
         false,
         [&] {
             // The images stay where they were, since a "Bak" that is a link is refused as a place
             // to move to.
             EXPECT_EQ(std::vector<std::string>{"a.bmp"}, Entries(other));
             EXPECT_EQ(HotTest_Text(50), File_Read(other / "a.bmp"));
             EXPECT_TRUE(fs::is_symlink(hot / "Bak"));
             EXPECT_TRUE(ErrorLog_Contains("cannot be moved to Bak"));
         }},
    };

    for (const SEdgeRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row starts from empty folders, as files of the row before would be scanned and
        // announced too. The converter of that row has already ended.
        fs::remove_all(hot);
        fs::remove_all(outside);
        fs::remove_all(other);
        fs::create_directories(hot);
        references.clear();
        // Lets go of a file locked by an earlier row before new ones are dropped.
        lock.reset();
        CM_Helper::Recorder_Start(); // and forget what came before
        for (const SEdgeImage& image : row.images)
        {
            // A smaller image would go to "Failed" for its size, and the row would not test what
            // it says.
            ASSERT_GE(image.bytes.size(), size_t(HotRip_FileSize_Min)) << image.name;
            // Needed for names with a folder in them, such as sub/x.bmp.
            fs::create_directories((hot / image.name).parent_path());
            Image_Drop(hot / image.name, image.bytes, image.age_s);
            // Before the start, as the converter may move the image to "Bak" at any time
            // afterwards.
            reference_Add(image.name);
        }
        // Runs before the converter exists, so its first scan sees the locks, links and older
        // files.
        if (row.prepare)
            row.prepare();
        ASSERT_TRUE(Converter_Start());
        // With three images and `before` at 2 this waits for two messages, and `then` drops the
        // third image.
        Announced_Wait(std::min(row.before, row.converted.size()));
        if (row.then)
            row.then();
        Announced_Wait(row.converted.size());
        // The folders are compared only when the thread has ended, so nothing changes under the
        // checks.
        ASSERT_TRUE(Converter_End());

        std::vector<fs::path> expected;
        for (const auto& [image, printFile] : row.converted)
            expected.push_back(hot / "Prns" / printFile);
        // The whole list is compared, so a missing message, a second one for the same image or
        // another order fails too.
        EXPECT_EQ(expected, Announced());
        for (const auto& [image, printFile] : row.converted)
        {
            // Without this, the [] below would quietly add an empty reference and compare with
            // that.
            ASSERT_EQ(1u, references.count(image)) << image;
            // The comparison returns the difference as text, empty when the print file is right,
            // so a failure shows where it lies.
            EXPECT_EQ("", PrintFile_Compare(hot / "Prns" / printFile, references[image], 720, 720));
            // Stays null for an image that `then` dropped, as c.bmp is, because it is not among
            // the row's images.
            const SEdgeImage* dropped = nullptr;
            for (const SEdgeImage& candidate : row.images)
                if (candidate.name == image)
                    dropped = &candidate;
            if (row.backedUp)
            {
                EXPECT_FALSE(fs::exists(hot / image)) << image;
                if (dropped)
                {
                    // The image is moved, not rewritten, so its bytes must be the same.
                    EXPECT_EQ(dropped->bytes, File_Read(hot / "Bak" / image)) << image;
                }
            }
            else
                EXPECT_TRUE(fs::exists(hot / image)) << image;
        }
        EXPECT_TRUE(HotTest_NoHiddenEntry(Entries_Of("Prns"))) << "no temporary file left";
        EXPECT_TRUE(Entries_Of("Failed").empty());
        // Last, with the converter ended, so a row can look at the final state of its folders.
        if (row.check)
            row.check();
    }
}

TEST_F(HotConverter, SettingsAndFoldersThatCreateRefuses)
{
    const fs::path printHot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    // The folder inside the print hot folder has to exist, or it would be refused as missing and
    // not for where it lies.
    fs::create_directories(printHot / "images");
    struct SRow
    {
        const char* what;
        std::wstring prnDpi;
        std::wstring folder;
        std::string logged;
    };
    // A good folder, so that in the resolution rows only the resolution can be the reason for the
    // refusal.
    const std::wstring folder = FileHelper::wide_path_get(hot);
    const std::string notTwo = "is not two numbers of at least 1";
    const std::vector<SRow> rows = {
        {"one number", L"720", folder, notTwo},
        {"a missing second number", L"720x", folder, notTwo},
        {"an upper-case X", L"720X600", folder, "string : 720X600"},
        {"0x0", L"0x0", folder, notTwo},
        {"a negative number", L"-720x720", folder, notTwo},
        {"a missing folder", L"720x720", FileHelper::wide_path_get(hot / "missing"), "is no folder"},
        {"an empty HotFilePath", L"720x720", L"", "no converter folder is set"},
        {"the print hot folder itself", L"720x720", FileHelper::wide_path_get(printHot),
         "the converter folder " + printHot.string() + " is the print hot folder " + printHot.string()},
        {"a folder inside the print hot folder", L"720x720", FileHelper::wide_path_get(printHot / "images"),
         "the converter folder " + (printHot / "images").string() + " is the print hot folder " + printHot.string()},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A new converter for each row; with no thread running it can simply go out of scope.
        Server_ExternalRip refused;
        EXPECT_FALSE(refused.Create(row.folder, row.prnDpi, true));
        EXPECT_FALSE(refused.joinable()) << "no thread runs";
        EXPECT_TRUE(ErrorLog_Contains(row.logged)) << row.logged;
    }
    EXPECT_TRUE(ErrorLog_Contains("the print hot folder is \"" + printHot.string() + "\"")) << "named with an empty folder";
    // The resolution is checked before the folders "Bak", "Failed" and "Prns" are made.
    EXPECT_TRUE(Entries_Of("").empty()) << "nothing made in a folder refused for its resolution";
}

// At its start the converter tells why what it converts would not be printed: print files that land
// outside the print hot folder, a resolution the machine does not print. It only tells: it runs all the
// same, and a converter whose "Prns" is the print hot folder, at a printed resolution, tells nothing.
TEST_F(HotConverter, TheStartTellsWhatWouldNotBePrinted)
{
    // Both settings are shared with the other tests, so they are kept here and put back at the
    // end.
    const SHotFolder printHotBefore = GC_Helper::HotFolder().HotFolder();
    const SJobResolution resolutionBefore = GC_Helper::Resolution().JobResolution();
    // The machine prints 720x600 only, so 720x600 is silent in the rows below and 360x300 is told.
    ASSERT_TRUE(GC_Helper::Resolution().JobResolution_Set({{720}, {600}}, false));
    struct SRow
    {
        const char* what;
        const char* folder;
        bool printHotIsPrns;
        const char* prnDpi;
    };
    // Each row has its own folder, because the message names it: the text looked for cannot come
    // from another row.
    const SRow rows[] = {
        {"its Prns the print hot folder, at the machine's resolution", "matched", true, "720x600"},
        {"apart from the print hot folder", "apart", false, "720x600"},
        {"at a resolution the machine does not print", "coarse", true, "360x300"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        const fs::path folder = scratch / row.folder;
        fs::create_directories(folder / "Prns");
        // In the second row the print hot folder is the one set before, which does not hold the
        // converter's "Prns".
        const SHotFolder printHot{row.printHotIsPrns ? FileHelper::wide_path_get(folder / "Prns") : printHotBefore.Folder};
        ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(printHot, false));
        {
            // The block ends this converter before the log is read and before the next row changes
            // the print hot folder.
            Server_ExternalRip started;
            const std::string prnDpi = row.prnDpi;
            EXPECT_TRUE(started.Create(FileHelper::wide_path_get(folder), std::wstring(prnDpi.begin(), prnDpi.end()), true));
            EXPECT_TRUE(started.joinable());
        }
        // Both comparisons work in two directions: a message that is missing fails, and so does
        // one that should not be there.
        EXPECT_EQ(ErrorLog_Contains("the converter's print files go to " + (folder / "Prns").string() +
                                    ", which is not inside the print hot folder"),
                  !row.printHotIsPrns);
        EXPECT_EQ(ErrorLog_Contains(std::string("the converter's print resolution ") + row.prnDpi +
                                    " is not one this machine prints"),
                  std::string(row.prnDpi) != "720x600");
    }
    EXPECT_TRUE(GC_Helper::HotFolder().HotFolder_Set(printHotBefore, false));
    EXPECT_TRUE(GC_Helper::Resolution().JobResolution_Set(resolutionBefore, false));
}

TEST_F(HotConverter, ImagesThatCannotBeConvertedGoToFailedAndTheNextIsConverted)
{
    // At 4 bits a row of 64 pixels is 32 bytes, which is why the pixels are made 32 wide, each
    // byte holding two. The file is a proper bitmap and is refused only for its depth.
    SBmpLayout fourBits;
    fourBits.bitCount = 4;
    fourBits.width = 64;
    fourBits.height = 32;
    fourBits.pixels = Pixels_Make(32, 32, 1, [](int x, int y, int) { return (x + y) % 256; });
    std::vector<uint8_t> small = Bmp24_Drawing(30, 20, HotTest_Ppm120, 1);
    // The drawing is cut off at 1000 bytes with its header whole. That is refused for the size,
    // while the 1100 bytes of t.bmp pass that check and fail at loading.
    small.resize(1000);
    struct SRow
    {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    const std::vector<SRow> rows = {
        {"small.bmp", small, "the file size is to small!"},
        {"t.bmp", HotTest_Text(1100), "Load file failed!"},
        {"four.bmp", Bmp_Make(fourBits), "The image channel is invalid,channel=0"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        fs::remove_all(hot);
        fs::create_directories(hot);
        CM_Helper::Recorder_Start();
        Image_Drop(hot / row.name, row.bytes);
        // A good image after the bad one by name: its message shows that the converter went on
        // after the failure.
        Image_Drop(hot / "zz.bmp", Bmp24_Drawing(30, 20, HotTest_Ppm120, 2));
        ASSERT_TRUE(Converter_Start());
        Announced_Wait(1);
        ASSERT_TRUE(Converter_End());
        EXPECT_EQ(std::vector<fs::path>{hot / "Prns" / "zz.prn"}, Announced());
        EXPECT_EQ(std::vector<std::string>{row.name}, Entries_Of("Failed"));
        EXPECT_EQ(row.bytes, File_Read(hot / "Failed" / row.name));
        // Nothing but the three folders is left, so neither image would be taken a second time.
        EXPECT_EQ((std::vector<std::string>{"Bak", "Failed", "Prns"}), Entries_Of(""));
        EXPECT_EQ(std::vector<std::string>{"zz.prn"}, Entries_Of("Prns"));
        EXPECT_TRUE(ErrorLog_Contains(row.logged));
        EXPECT_TRUE(ErrorLog_Contains("failure: " + (hot / row.name).string() + " cannot be converted"));
    }
}

TEST_F(HotConverter, AnImageBakCannotTakeIsAnnouncedOnceAndConvertedAgainOnlyWhenTouched)
{
    File_Write(hot / "Bak", HotTest_Text(20)); // a file where the folder belongs
    Image_Drop(hot / "a.bmp", Bmp24_Drawing(30, 20, HotTest_Ppm120, 1));
    ASSERT_TRUE(Converter_Start());
    Announced_Wait(1);
    // A later image: by its message the first was scanned again and passed over.
    Image_Drop(hot / "b.bmp", Bmp24_Drawing(30, 20, HotTest_Ppm120, 2));
    EXPECT_EQ((std::vector<fs::path>{hot / "Prns" / "a.prn", hot / "Prns" / "b.prn"}), Announced_Wait(2));
    // The bytes stay the same; the new time alone counts as a change. 5 seconds back is old enough
    // for the image to be taken again.
    Mtime_Set(hot / "a.bmp", 5);
    Announced_Wait(3);
    ASSERT_TRUE(Converter_End());
    // a.prn of the first conversion is still in "Prns", so the second one has to become a_1.prn.
    // b.bmp was not touched and is announced once.
    EXPECT_EQ((std::vector<fs::path>{hot / "Prns" / "a.prn", hot / "Prns" / "b.prn", hot / "Prns" / "a_1.prn"}),
              Announced());
    // The file in the folder's place is neither deleted nor written to.
    EXPECT_EQ(HotTest_Text(20), File_Read(hot / "Bak"));
    EXPECT_TRUE(fs::exists(hot / "a.bmp"));
    EXPECT_TRUE(fs::exists(hot / "b.bmp"));
    EXPECT_TRUE(ErrorLog_Contains("cannot be moved to Bak; passed over until it changes"));
}

TEST_F(HotConverter, TheWriterFailingMidFileFailsTheImageAndANewWriterConvertsTheNext)
{
    Image_Drop(hot / "a.bmp", Bmp24_Drawing(30, 20, HotTest_Ppm120, 1));
    Image_Drop(hot / "b.bmp", Bmp24_Drawing(30, 20, HotTest_Ppm120, 2));
    SPrintReference reference;
    std::string why;
    ASSERT_TRUE(Reference_Make(hot / "b.bmp", 720, 720, reference, why)) << why;
    // The count goes on across writer threads: the first writer fails at write 2, and the writes
    // of the next one start at 3 and pass. It is atomic as the hook runs on those threads, and
    // shared so that it lives as long as the hook.
    auto writes = std::make_shared<std::atomic<int>>(0);
    // Made here rather than by Converter_Start, because the hook has to be set before Create
    // starts the thread; otherwise the first write could slip past it.
    converter = std::make_unique<Server_ExternalRip>();
    converter->WriteHook_Set([writes] { return ++*writes != 2; }); // the first file's header goes, its lines fail
    ASSERT_TRUE(converter->Create(FileHelper::wide_path_get(hot), L"720x720", true));
    Announced_Wait(1);
    const int32_t writers = converter->Delivery_Made_Get();
    ASSERT_TRUE(Converter_End());
    EXPECT_EQ(std::vector<fs::path>{hot / "Prns" / "b.prn"}, Announced());
    EXPECT_EQ(2, writers) << "a new writer thread for the next image";
    // A failure of the writer counts against the image it was writing, which is put aside like an
    // unreadable one.
    EXPECT_EQ(std::vector<std::string>{"a.bmp"}, Entries_Of("Failed"));
    EXPECT_EQ(std::vector<std::string>{"b.prn"}, Entries_Of("Prns")) << "no print file, no temporary file of a.bmp";
    EXPECT_EQ("", PrintFile_Compare(hot / "Prns" / "b.prn", reference, 720, 720));
    EXPECT_TRUE(ErrorLog_Contains("failure: writing lines"));
}

TEST_F(HotConverter, AStopWhileTheWriterIsHeldAndThePoolFullEndsTheThread)
{
    // 1200 lines: twelve buffers of 100 lines after the header.
    Image_Drop(hot / "tall.bmp", Bmp24_Drawing(24, 200, HotTest_Ppm120, 3));
    converter = std::make_unique<Server_ExternalRip>();
    // A plain pointer is enough for the hook, since the converter is stopped and destroyed within
    // this test.
    Server_ExternalRip* held = converter.get();
    // The writer stays in its first write until the converter has left its loop.
    converter->WriteHook_Set([held] { return Until([held] { return held->Finally_Entered_Get(); }); });
    ASSERT_TRUE(converter->Create(FileHelper::wide_path_get(hot), L"720x720", true));
    // The header is held by the writer, the other nine buffers wait in the full list.
    ASSERT_TRUE(Until([&] { return converter->Output_FullCount_Get() == 9 && converter->Output_EmptyCount_Get() == 0; }));
    // With no empty buffer the converter can only wait, so the stop has to wake it: if it did not
    // leave its loop, the writer would stay held as well. The patience is multiplied by the
    // clock's speed factor, so a factor of 10 passes ten times the value.
    EXPECT_TRUE(converter->StopAndWaitExit(uint32_t(double(HotTest_Patience_ms) * CTiberonClock::SpeedFactor_Get())));
    // Destroyed before the checks, so that nothing of it can still be clearing up in "Prns".
    converter.reset();
    EXPECT_TRUE(Announced().empty());
    // A stop is no failure: the image goes to neither "Failed" nor "Bak" and can be converted at
    // the next start.
    EXPECT_TRUE(fs::exists(hot / "tall.bmp"));
    EXPECT_TRUE(Entries_Of("Prns").empty()) << "no print file, no temporary file";
    EXPECT_TRUE(Entries_Of("Failed").empty());
    EXPECT_TRUE(Entries_Of("Bak").empty());
}

// The harness program prints what the converter wrote: a Ve style, 2 bits, four planes.
TEST_F(HotConverter, AConvertedPrintFilePrintsIdenticallyOnTheEmulatedPrinter)
{
#ifndef PRINT_TO_EMULATOR
    GTEST_SKIP() << "the harness program is built with the pipeline tests";
#else
    // At 360 dpi the factor is 2, so the 24 x 16 pixels print as 48 x 32.
    Image_Drop(hot / "print.bmp", Bmp24_Drawing(24, 16, HotTest_Ppm360, 4));
    ASSERT_TRUE(Converter_Start());
    Announced_Wait(1);
    ASSERT_TRUE(Converter_End());
    const fs::path printFile = hot / "Prns" / "print.prn";
    // An ASSERT, as the command below makes no sense without the file.
    ASSERT_EQ(std::vector<fs::path>{printFile}, Announced());
    // popen reads standard output only; 2>&1 brings in the error text as well, so a failing check
    // can show it.
    const std::string command = std::string(PRINT_TO_EMULATOR) + " --style Ve01 --verify '" + printFile.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::string output;
    std::array<char, 4096> chunk{};
    size_t got = 0;
    while ((got = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        output.append(chunk.data(), got);
    // The pipe has been read to its end first, so the program was never stopped by a full or
    // closed pipe. The result is a wait status, hence WIFEXITED before the exit code: a program
    // killed by a signal has none.
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // The word is asked for besides the exit code, so a run that ended well without comparing does
    // not pass.
    EXPECT_NE(std::string::npos, output.find("identical")) << output;
#endif
}
