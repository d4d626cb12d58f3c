// The converter against a folder that others write into meanwhile: names swapped for links between
// the check and the use (a hook of the converter makes the race certain), "Prns" swapped for a link
// before the writer makes and before it moves the print file, names that are not UTF-8, and print
// files the machine could not print or the disk could not hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CHotSplit.h"
#include "CM_Helper.h"
#include "HotConverterSupport.h"
#include "Server_ExternalRip.h"

using namespace hottest;

namespace
{
namespace fs = std::filesystem;

constexpr int32_t HotFolder_Ppm120 = 4724;

// The first words of a print file's header: BytesPerLine, Height, Width.
struct SHotFolderSize
{
    int32_t width = 0;
    int32_t height = 0;
};

SHotFolderSize HotFolder_PrintSize(const fs::path& printFile)
{
    const std::vector<uint8_t> bytes = File_Read(printFile);
    SHotFolderSize size;
    if (bytes.size() >= 48)
    {
        std::memcpy(&size.height, bytes.data() + 16, 4);
        std::memcpy(&size.width, bytes.data() + 20, 4);
    }
    return size;
}

// Puts a link to target under the name in one step (as "ln -sf" does), never leaving the name empty.
void HotFolder_LinkOver(const fs::path& name, const fs::path& target, const char* temporaryName = ".swap-link")
{
    const fs::path temporary = name.parent_path() / temporaryName;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    fs::create_symlink(target, temporary);
    fs::rename(temporary, name);
}

// Puts the bytes under the name in one step, as a program that renames its finished file does.
void HotFolder_FileOver(const fs::path& name, const std::vector<uint8_t>& bytes)
{
    const fs::path temporary = name.parent_path() / ".swap-file";
    Image_Drop(temporary, bytes);
    fs::rename(temporary, name);
}

class HotFolder : public CHotConverterTest
{
protected:
    void SetUp() override
    {
        CHotConverterTest::SetUp();
        outside = scratch / "outside";
        fs::create_directories(outside);
        // Another size than every image of the folder: a print file of it shows the link was followed.
        Image_Drop(outside / "secret.bmp", Bmp24_Drawing(50, 40, HotFolder_Ppm120, 99));
    }

    // Every print file announced so far is of an image of the folder, none of the outside one.
    void Announced_NoneOfTheSecret()
    {
        for (const fs::path& printFile : Announced())
        {
            const SHotFolderSize size = HotFolder_PrintSize(printFile);
            EXPECT_EQ(180, size.width) << printFile << " is not a 30-pixel image of the folder";
            EXPECT_NE(300, size.width) << printFile << " is the outside image";
        }
    }

    fs::path outside;
};
} // namespace

TEST_F(HotFolder, AnImageSwappedForALinkAfterItsCheckIsReadFromTheFileThatWasChecked)
{
    // At the hook the image is open and nothing of it has been read: the name then leads out.
    std::mutex mutex;
    std::vector<std::string> hooked;
    ASSERT_TRUE(Converter_Start());
    converter->ImageHook_Set([&](const std::string& name) {
        HotFolder_LinkOver(hot / name, outside / "secret.bmp");
        std::lock_guard<std::mutex> lock(mutex);
        hooked.push_back(name);
    });
    const auto Hooked = [&](const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex);
        return std::find(hooked.begin(), hooked.end(), name) != hooked.end();
    };
    // Meanwhile another name flips between an image and a link out, as a loop of "ln -f" and "ln -sf" does.
    std::atomic<bool> flipping{true};
    std::thread flipper([&] {
        const std::vector<uint8_t> own = Bmp24_Drawing(30, 20, HotFolder_Ppm120, 5);
        for (unsigned n = 0; flipping; ++n)
        {
            if (n % 2 == 0)
                HotFolder_FileOver(hot / "flip.bmp", own);
            else
                HotFolder_LinkOver(hot / "flip.bmp", outside / "secret.bmp", ".flip-link");
        }
    });
    const auto begin = std::chrono::steady_clock::now();
    size_t dropped = 0;
    while (std::chrono::steady_clock::now() - begin < std::chrono::seconds(3) || dropped < 5)
    {
        const std::string name = "img" + std::to_string(dropped) + ".bmp";
        Image_Drop(hot / name, Bmp24_Drawing(30, 20, HotFolder_Ppm120, 7));
        ++dropped;
        const fs::path printFile = hot / "Prns" / ("img" + std::to_string(dropped - 1) + ".prn");
        ASSERT_TRUE(Until([&] {
            const auto announced = Announced();
            return Hooked(name) && std::find(announced.begin(), announced.end(), printFile) != announced.end();
        })) << name;
    }
    flipping = false;
    flipper.join();
    ASSERT_TRUE(Converter_End());
    Announced_NoneOfTheSecret();
    // The outside image is where it was, and nothing of the converter's landed beside it.
    EXPECT_EQ(std::vector<std::string>{"secret.bmp"}, Entries(outside));
    // The links put in place of the images stay where they are: a link is never moved or converted.
    for (size_t i = 0; i < dropped; ++i)
        EXPECT_TRUE(fs::is_symlink(hot / ("img" + std::to_string(i) + ".bmp")));
}

TEST_F(HotFolder, PrnsSwappedForALinkBeforeTheWriterMakesOrMovesThePrintFileWritesNothingOutside)
{
    for (const char* step : {"made", "moved"})
    {
        SCOPED_TRACE(step);
        fs::remove_all(hot);
        fs::remove_all(outside);
        fs::create_directories(hot);
        fs::create_directories(outside);
        CM_Helper::Recorder_Start();
        ASSERT_TRUE(Converter_Start());
        std::atomic<bool> done{false};
        converter->FolderHook_Set([&, step](const char* at) {
            if (done || std::strstr(at, step) == nullptr)
                return;
            // The folder the writer opened is moved aside and a link out takes its name.
            fs::rename(hot / "Prns", hot / "Prns.old");
            fs::create_directory_symlink(outside, hot / "Prns");
            done = true;
        });
        Image_Drop(hot / "a.bmp", Bmp24_Drawing(30, 20, HotFolder_Ppm120, 1));
        ASSERT_TRUE(Until([&] { return Entries_Of("Failed") == std::vector<std::string>{"a.bmp"}; }));
        ASSERT_TRUE(Converter_End());
        EXPECT_TRUE(done);
        EXPECT_TRUE(Entries(outside).empty()) << "nothing written outside the folder";
        EXPECT_TRUE(Entries_Of("Prns.old").empty()) << "the temporary is removed from the folder it was made in";
        EXPECT_TRUE(Announced().empty());
        EXPECT_TRUE(ErrorLog_Contains("was replaced (by a symbolic link) since it was opened"));
        EXPECT_TRUE(ErrorLog_Contains("failure: " + (hot / "a.bmp").string() + " cannot be converted"));
    }
}

TEST_F(HotFolder, ANameThatIsNotUtf8IsConvertedOrFailedByItsOwnBytes)
{
    std::vector<uint8_t> notAnImage(1100, 'x');
    struct SRow
    {
        std::string name;
        bool image;
        std::string printFile; // for an image
        std::string shown;     // the name in the log
    };
    const std::vector<SRow> rows = {
        {"Bild_\xE4.bmp", true, "Bild_%E4.prn", "Bild_\\xE4.bmp"},
        {"\xFF\xFE.bmp", true, "%FF%FE.prn", "\\xFF\\xFE.bmp"},
        {"Bild_\xE4.bmp", false, "", "Bild_\\xE4.bmp"},
        {"\xFF\xFE.bmp", false, "", "\\xFF\\xFE.bmp"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.shown + (row.image ? " image" : " text"));
        fs::remove_all(hot);
        fs::create_directories(hot);
        CM_Helper::Recorder_Start();
        const std::vector<uint8_t> bytes = row.image ? Bmp24_Drawing(30, 20, HotFolder_Ppm120, 3) : notAnImage;
        Image_Drop(hot / row.name, bytes);
        ASSERT_TRUE(Converter_Start());
        const std::string endFolder = row.image ? "Bak" : "Failed";
        ASSERT_TRUE(Until([&] { return Entries_Of(endFolder) == std::vector<std::string>{row.name}; }));
        ASSERT_TRUE(Converter_End());
        EXPECT_EQ(bytes, File_Read(hot / endFolder / row.name)) << "moved under its own bytes";
        EXPECT_FALSE(fs::exists(hot / row.name));
        if (row.image)
        {
            // The message's text names the print file, whose name is valid text.
            EXPECT_EQ(std::vector<fs::path>{hot / "Prns" / row.printFile}, Announced());
            EXPECT_EQ(std::vector<std::string>{row.printFile}, Entries_Of("Prns"));
            EXPECT_EQ(180, HotFolder_PrintSize(hot / "Prns" / row.printFile).width);
        }
        else
        {
            EXPECT_TRUE(Announced().empty());
            EXPECT_TRUE(ErrorLog_Contains("failure: " + (hot / row.shown).string() + " cannot be converted"));
        }
    }
}

TEST_F(HotFolder, APrintFileTooWideToPrintOrTooLargeForTheDiskIsRefusedBeforeAnythingIsWritten)
{
    struct SRow
    {
        const char* what;
        int32_t ppm;
        int64_t reserve;
        const char* logged;
    };
    // 47 pixels per metre (1.2 dpi, as a camera's "1 dpi" comes out): 100 pixels become 60311 at 720
    // dpi, 2127 mm, wider than the 2000 mm of X travel; an ordinary image after it is converted. A
    // reserve beyond any disk refuses every print file.
    const std::vector<SRow> rows = {
        {"too wide", 47, HotSplit_FreeReserve_Bytes, "pixels wide at 720 dpi (2127."},
        {"too large", HotFolder_Ppm120, INT64_MAX / 2, "bytes free, of which"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        fs::remove_all(hot);
        fs::create_directories(hot);
        CM_Helper::Recorder_Start();
        ASSERT_TRUE(Converter_Start());
        converter->FreeReserve_Set(row.reserve);
        const bool next = row.reserve == HotSplit_FreeReserve_Bytes;
        Image_Drop(hot / "big.bmp", Bmp24_Drawing(100, 10, row.ppm, 4));
        if (next)
            Image_Drop(hot / "next.bmp", Bmp24_Drawing(30, 20, HotFolder_Ppm120, 5));
        ASSERT_TRUE(Until([&] { return Entries_Of("Failed") == std::vector<std::string>{"big.bmp"}; }));
        if (next)
        {
            EXPECT_EQ(std::vector<fs::path>{hot / "Prns" / "next.prn"}, Announced_Wait(1));
        }
        ASSERT_TRUE(Converter_End());
        EXPECT_EQ(next ? std::vector<std::string>{"next.prn"} : std::vector<std::string>{}, Entries_Of("Prns"))
            << "nothing of big.bmp written";
        EXPECT_TRUE(ErrorLog_Contains("failure: " + (hot / "big.bmp").string() +
                                      " cannot be converted: the print file would"));
        EXPECT_TRUE(ErrorLog_Contains(row.logged));
    }
}
