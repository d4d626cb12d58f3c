// The update file: written for each board type the converter takes and read back as that type; every
// other file (another type, cut, changed, foreign, too large a claim) refused without leaving anything.
#include <gtest/gtest.h>

#include <filesystem>

#include "CadwallowTestFiles.h"
#include "UF_Helper.h"

using namespace cadwallowtest;
namespace fs = std::filesystem;

// Follows each accepted type through the converter and back, then checks the file byte by byte, so
// a writer and a reader that share the same mistake in the layout do not pass together.
TEST(UpdateFile, EachWritableTypeReadsBackAsItself)
{
    for (const uint8_t type : {uint8_t(1), uint8_t(3), uint8_t(4)})
    {
        const std::wstring file = UpdateFile_Write("fw_" + std::to_string(type) + ".dat", type, 200000);
        // Starts at a type that is not among those written, so the comparison below fails unless
        // the reader sets it.
        EBoardType read = BoardType_None;
        ASSERT_TRUE(FirmwareFileConverter::UpdateFile2BoardType(file, read)) << int(type);
        EXPECT_EQ(read, EBoardType(type));
        // Marker, header (byte 0 the type, the rest as given), the image unchanged, and the CRC.
        const std::vector<uint8_t> bytes = Bytes_Read(file);
        // The frame around an image is 4 bytes of marker, 64 of header and 4 of CRC, so this file
        // has 200072 bytes.
        ASSERT_EQ(bytes.size(), 4u + 64u + 200000u + 4u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "UFW1");
        EXPECT_EQ(bytes[4], type);
        // The image starts at 4 + 64 = 68 and ends before the 4 CRC bytes. The type was the
        // pattern's seed, so it is passed again here.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 68, bytes.end() - 4), RawImage_Make(200000, type));
    }
    // Only the update file is left: the temporary was renamed into place.
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// The rows change one thing at a time: the first three have a good source and destination and fail
// by type alone, the others have an accepted type and fail by path or content.
TEST(UpdateFile, TheWriterRefusesAndLeavesNothingAtTheDestination)
{
    const fs::path raw = fs::current_path() / "image.rbf";
    Bytes_Write(raw, RawImage_Make(500, 9));
    Bytes_Write(fs::current_path() / "empty.rbf", {});
    // Serves twice, as a source that is no file and as a destination that is already taken by a
    // folder.
    fs::create_directories(fs::current_path() / "a folder.dat");
    const fs::path dst = fs::current_path() / "out.dat";
    const struct
    {
        const char* name;
        uint8_t type;
        fs::path source;
        fs::path destination;
    } cases[] = {
        {"splitter board", 2, raw, dst},
        {"no board type", 0, raw, dst},
        {"boot board", 6, raw, dst},
        {"missing source", 1, fs::current_path() / "none.rbf", dst},
        {"source a folder", 1, fs::current_path() / "a folder.dat", dst},
        {"empty source", 1, fs::current_path() / "empty.rbf", dst},
        {"destination a folder", 1, raw, fs::current_path() / "a folder.dat"},
        {"destination in no folder", 3, raw, fs::current_path() / "no such" / "out.dat"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SFirmwareFileHeader header;
        header.boardType = c.type;
        EXPECT_FALSE(UF_Helper::RawFirmwareFile2UpdateFile(header, c.source.wstring(), c.destination.wstring().c_str()));
        // Checked after each case, so a file left by one refusal is not blamed on a later one.
        EXPECT_FALSE(fs::exists(dst));
    }
    // The refused conversion must not have replaced the folder that stood at its destination.
    EXPECT_TRUE(fs::is_directory(fs::current_path() / "a folder.dat"));
    SFirmwareFileHeader header;
    header.boardType = 1;
    EXPECT_FALSE(UF_Helper::RawFirmwareFile2UpdateFile(header, raw.wstring(), nullptr));
    // Searches the subfolders too, since a temporary may lie beside its destination and not in the
    // working folder itself.
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(UpdateFile, TheReaderRefusesEveryOtherFile)
{
    // An image of 1000 bytes makes a file of 1072, with the image at offsets 68 to 1067. The
    // offsets in the cases below rest on this.
    const std::vector<uint8_t> good = Bytes_Read(UpdateFile_Write("good.dat", 3, 1000));
    // Flips the lowest bit of one byte in a copy, so the good bytes stay intact for the next case.
    // The length stays right, which leaves the content checks to find the change.
    auto changed = [&](std::size_t at) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x01;
        return bytes;
    };
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the marker", {good.begin(), good.begin() + 3}},
        {"marker and header only", {good.begin(), good.begin() + 68}},
        {"cut by one byte", {good.begin(), good.end() - 1}},
        {"one byte more", [&] { auto b = good; b.push_back(0); return b; }()},
        {"marker changed", changed(1)},
        {"board type changed", changed(4)},
        {"image byte changed", changed(500)},
        {"CRC changed", changed(good.size() - 1)},
        {"a raw image", RawImage_Make(1000, 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path file = fs::current_path() / "bad.dat";
        Bytes_Write(file, c.bytes);
        // A type none of the files carries: if it is still there afterwards, a refusal has not
        // touched the caller's variable.
        EBoardType type = BoardType_Extend_2;
        EXPECT_FALSE(FirmwareFileConverter::UpdateFile2BoardType(file.wstring(), type));
        EXPECT_EQ(type, BoardType_Extend_2);
    }
    EBoardType type = BoardType_Extend_2;
    EXPECT_FALSE(FirmwareFileConverter::UpdateFile2BoardType((fs::current_path() / "none.dat").wstring(), type));
    // The working folder itself is passed as the file, a path that exists but cannot be read as
    // one.
    EXPECT_FALSE(FirmwareFileConverter::UpdateFile2BoardType(fs::current_path().wstring(), type));
    EXPECT_EQ(type, BoardType_Extend_2);
}

TEST(UpdateFile, AnImageAbove64MiBIsRefusedBothWays)
{
    // A sparse file: its size is what counts, not what it holds.
    const fs::path big = fs::current_path() / "big.rbf";
    Bytes_Write(big, {1});
    // One byte above the limit, the smallest size that must be refused. Growing the file this way
    // avoids writing 64 MiB.
    fs::resize_file(big, FirmwareFileConverter::Image_MaxBytes + 1);
    SFirmwareFileHeader header;
    header.boardType = 4;
    const fs::path dst = fs::current_path() / "big.dat";
    EXPECT_FALSE(UF_Helper::RawFirmwareFile2UpdateFile(header, big.wstring(), dst.wstring().c_str()));
    EXPECT_FALSE(fs::exists(dst));

    // A file claiming a larger image is refused before it is read.
    std::vector<uint8_t> bytes = Bytes_Read(UpdateFile_Write("small.dat", 4, 100));
    Bytes_Write(dst, bytes);
    // A file around the largest image has Image_MaxBytes + Frame_Bytes bytes; this one is a byte
    // longer.
    fs::resize_file(dst, FirmwareFileConverter::Image_MaxBytes + FirmwareFileConverter::Frame_Bytes + 1);
    EBoardType type = BoardType_None;
    EXPECT_FALSE(FirmwareFileConverter::UpdateFile2BoardType(dst.wstring(), type));
}
