/*
 * Exercises CFile_Mapping as a file with a current position that reads, scattered reads and writes
 * start from. Most tests fill a file with counting bytes, so the value read tells the offset it
 * came from, and then check both the data and where the position ended up. Several change the file
 * through a separate descriptor or truncate while it is open, because the object has to follow a
 * file that grows or shrinks under it. The rest cover empty, missing, newly created and very large
 * files.
 */
#include "CFile_Mapping.h"
#include "FileHelper.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
std::wstring Wide(const std::filesystem::path& path)
{
    return FileHelper::wide_path_get(path.native());
}

std::vector<uint8_t> Bytes_Counting(size_t n, uint8_t first = 0)
{
    // The values wrap after 255, so element 256 is 0 again. Bytes_Counting(20, 5) is therefore
    // what a file counting from 0 holds at offsets 5 to 24.
    std::vector<uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

void File_Append(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Creates the file on first use and extends it later, through a descriptor of its own, so an
    // open CFile_Mapping sees the growth as coming from outside. An empty vector just creates an
    // empty file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}
// Writes a file of n counting bytes and maps it for reading.
void Mapping_OpenCounting(CFile_Mapping& file, const std::filesystem::path& path, size_t n, uint8_t first = 0)
{
    File_Append(path, Bytes_Counting(n, first));
    // A failed assertion only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test as well.
    ASSERT_TRUE(file.Open_4Read(Wide(path)));
}
} // namespace

TEST(TiberonFileMapping, PositionsAtTheEdgesOfTheFile)
{
    CTestFolder folder;
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, folder / "ten.bin", 10));
    EXPECT_EQ(file.file_size(), 10);

    struct SCase
    {
        int64_t position;
        bool inside;
    };
    // The end itself is a valid position: 10 is accepted in a file of 10 bytes, 11 is not.
    for (const SCase& c : {SCase{0, true}, SCase{10, true}, SCase{11, false}, SCase{-1, false}, SCase{5, true},
                           SCase{INT64_MAX, false}})
    {
        // Starting from 3 each time shows that a refused move leaves the position alone.
        ASSERT_TRUE(file.CurPos(3));
        EXPECT_EQ(file.CurPos(c.position), c.inside) << c.position;
        EXPECT_EQ(file.CurPos(), c.inside ? c.position : 3) << c.position;
    }

    ASSERT_TRUE(file.CurPos(4));
    // From 4 these lead to -1, to 11 and past the range of int64_t; all are refused without
    // moving.
    EXPECT_FALSE(file.CurPos_MoveByOffset(-5));
    EXPECT_FALSE(file.CurPos_MoveByOffset(7));
    EXPECT_FALSE(file.CurPos_MoveByOffset(INT64_MAX));
    EXPECT_EQ(file.CurPos(), 4);
    // Goes to 0 and then to 10, the end, where the reads below must start.
    EXPECT_TRUE(file.CurPos_MoveByOffset(-4));
    EXPECT_TRUE(file.CurPos_MoveByOffset(10));

    // At the end: nothing remains, a read of 0 bytes still succeeds.
    uint8_t byte = 0xEE;
    EXPECT_TRUE(file.read_try(0));
    EXPECT_FALSE(file.read_try(1));
    EXPECT_TRUE(file.read(&byte, 0));
    EXPECT_FALSE(file.read(&byte, 1));
    EXPECT_EQ(byte, 0xEE);
    EXPECT_FALSE(file.read(&byte, -1));
}

TEST(TiberonFileMapping, ReadCopiesAndAdvancesOrCopiesNothing)
{
    CTestFolder folder;
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, folder / "data.bin", 16, 100));
    std::vector<uint8_t> got(8, 0);
    ASSERT_TRUE(file.CurPos(2));
    ASSERT_TRUE(file.read(got.data(), 8));
    // The file counts from 100, so offset 2 holds 102.
    EXPECT_EQ(got, Bytes_Counting(8, 102));
    EXPECT_EQ(file.CurPos(), 10);

    std::vector<uint8_t> untouched(8, 0);
    // Only 6 bytes remain after offset 10. A read of 7 fails as a whole instead of handing over
    // those 6.
    EXPECT_FALSE(file.read(untouched.data(), 7));
    EXPECT_EQ(untouched, std::vector<uint8_t>(8, 0));
    EXPECT_EQ(file.CurPos(), 10);
    EXPECT_FALSE(file.write(got.data(), 1)) << "a file opened for reading is not writable";
}

TEST(TiberonFileMapping, FollowsAFileThatGrowsWhileMapped)
{
    CTestFolder folder;
    const auto path = folder / "growing.bin";
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, path, 10));
    ASSERT_TRUE(file.CurPos(5));
    EXPECT_FALSE(file.read_try(6));

    // The new bytes go on counting from 10, so a read across the old end still yields one unbroken
    // sequence.
    File_Append(path, Bytes_Counting(4096 * 3, 10)); // crosses page boundaries
    EXPECT_TRUE(file.read_try(6));
    std::vector<uint8_t> got(20);
    // Takes offsets 5 to 24, across the old end at 10, without the file being opened again.
    ASSERT_TRUE(file.read(got.data(), got.size()));
    EXPECT_EQ(got, Bytes_Counting(20, 5));

    File_Append(path, Bytes_Counting(7, 1));
    EXPECT_EQ(file.file_size(), 10 + 4096 * 3 + 7);
    EXPECT_TRUE(file.CurPos(file.file_size()));
    // Seven back from the new end is where the second append starts.
    EXPECT_TRUE(file.CurPos_MoveByOffset(-7));
    std::vector<uint8_t> tail(7);
    ASSERT_TRUE(file.read(tail.data(), tail.size()));
    EXPECT_EQ(tail, Bytes_Counting(7, 1));
}

TEST(TiberonFileMapping, AFileCutShortUnderTheReaderFailsItsReads)
{
    CTestFolder folder;
    const auto path = folder / "shrinking.bin";
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, path, 4096 * 4));
    ASSERT_TRUE(file.CurPos(4096 * 2));

    // Another program cuts the file to 100 bytes: pages the reader had are gone.
    ASSERT_EQ(::truncate(path.c_str(), 100), 0);
    std::vector<uint8_t> got(16, 0);
    // The position, 8192, now lies far past the end at 100. Touching a mapped page beyond the end
    // of its file raises SIGBUS, so this has to come back as a plain failure.
    EXPECT_FALSE(file.read(got.data(), 16));
    EXPECT_FALSE(file.read_try(1));
    EXPECT_EQ(file.file_size(), 100);
    EXPECT_FALSE(file.CurPos(101));
    ASSERT_TRUE(file.CurPos(90));
    // 90 + 11 is one byte too many. The failure must leave the position at 90, or the next read
    // would not get bytes 90 to 99.
    EXPECT_FALSE(file.read(got.data(), 11));
    ASSERT_TRUE(file.read(got.data(), 10));
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 10), Bytes_Counting(10, 90));

    // Cut to nothing, backwards from where the reader stands; then it grows again.
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    // The position was 100, so the move leads to 90 in a file of no bytes. Either the move or the
    // read may refuse; only both succeeding is wrong.
    EXPECT_FALSE(file.CurPos_MoveByOffset(-10) && file.read(got.data(), 10));
    File_Append(path, Bytes_Counting(5, 40));
    // The old position may lie past the 5 new bytes, so it is set anew before reading.
    ASSERT_TRUE(file.CurPos(0));
    ASSERT_TRUE(file.read(got.data(), 5));
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 5), Bytes_Counting(5, 40));
}

TEST(TiberonFileMapping, ScatteredReadFillsItsSegmentsInTurnOrNothing)
{
    CTestFolder folder;
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, folder / "rows.bin", 40));
    // Two rows of 4 bytes 6 apart in memory, 3 file bytes passed over between them into a scratch.
    std::vector<uint8_t> rows(10, 0xEE), scratch(3, 0);
    // The lengths add up to 4 + 3 + 4 + 0 = 11, taking the position from 5 to 16. File bytes 9 to
    // 11 land in the scratch, rows[4] and rows[5] belong to no segment and keep 0xEE, and the
    // empty last segment is allowed.
    const struct iovec segments[] = {{rows.data(), 4}, {scratch.data(), 3}, {rows.data() + 6, 4}, {rows.data(), 0}};
    ASSERT_TRUE(file.CurPos(5));
    ASSERT_TRUE(file.read_scatter(segments, 4));
    EXPECT_EQ(rows, (std::vector<uint8_t>{5, 6, 7, 8, 0xEE, 0xEE, 12, 13, 14, 15}));
    EXPECT_EQ(file.CurPos(), 16);
    EXPECT_TRUE(file.read_scatter(segments, 0));

    // More than the file holds from the position: nothing read, the position stays.
    ASSERT_TRUE(file.CurPos(30));
    std::vector<uint8_t> untouched(10, 0xEE);
    // 6 + 4 + 1 = 11 bytes from 30 would end at 41 in a file of 40. The first two segments alone
    // would fit, yet they must stay unfilled too.
    const struct iovec tooMany[] = {{untouched.data(), 6}, {untouched.data() + 6, 4}, {scratch.data(), 1}};
    EXPECT_FALSE(file.read_scatter(tooMany, 3));
    EXPECT_EQ(untouched, std::vector<uint8_t>(10, 0xEE));
    EXPECT_EQ(file.CurPos(), 30);
    // Ten bytes remain at position 30, so it is the null base with a length of 1 that is refused,
    // not the range.
    const struct iovec noBase[] = {{nullptr, 1}};
    EXPECT_FALSE(file.read_scatter(noBase, 1));
}

TEST(TiberonFileMapping, AScatteredReadOfMoreSegmentsThanOneCallTakesCutShortMidwayFails)
{
    // 3000 segments of 8 bytes: more than one system call takes, so the read goes on call after call.
    CTestFolder folder;
    const auto path = folder / "cut-midway.bin";
    // Linux takes at most 1024 segments in one vectored read, so 3000 need at least three calls.
    constexpr size_t segmentBytes = 8, count = 3000;
    CFile_Mapping file;
    ASSERT_NO_FATAL_FAILURE(Mapping_OpenCounting(file, path, segmentBytes * count));
    std::vector<uint8_t> target(segmentBytes * count, 0);
    std::vector<struct iovec> segments;
    // The segments run backwards through memory: the first 8 file bytes go to the last 8 of the
    // target, so neighbouring segments cannot be merged into one longer range.
    for (size_t k = 0; k < count; ++k)
        segments.push_back({target.data() + (count - 1 - k) * segmentBytes, segmentBytes});
    ASSERT_TRUE(file.CurPos(0));
    ASSERT_TRUE(file.read_scatter(segments.data(), int64_t(count)));
    const auto bytes = Bytes_Counting(segmentBytes * count);
    for (size_t k = 0; k < count; ++k)
        ASSERT_TRUE(std::equal(bytes.begin() + k * segmentBytes, bytes.begin() + (k + 1) * segmentBytes,
                               target.begin() + (count - 1 - k) * segmentBytes))
            << k;

    // The reader last saw the whole file; another program cuts it in the middle of the span, so the
    // kernel hands over the first part and then nothing: a failure, not a wait or a crash.
    ASSERT_TRUE(file.CurPos(0));
    // Leaves 512 whole segments and one byte of the next.
    ASSERT_EQ(::truncate(path.c_str(), 4097), 0);
    EXPECT_FALSE(file.read_scatter(segments.data(), int64_t(count)));
    EXPECT_EQ(file.file_size(), 4097);
    // The position stays at the start even if some bytes had already arrived. The target is not
    // compared here, as it may be partly filled.
    EXPECT_EQ(file.CurPos(), 0);
}

TEST(TiberonFileMapping, AFileCutShortUnderTheWriterDoesNotKillTheProcess)
{
    CTestFolder folder;
    const auto path = folder / "cut-while-written.bin";
    CFile_Mapping file;
    ASSERT_TRUE(file.Open_4Write(Wide(path), 4096 * 4));
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    const auto bytes = Bytes_Counting(16, 1);
    // A writer's positions are still judged by the size it was created with: 12288 is accepted
    // although the file was just cut to 0.
    ASSERT_TRUE(file.CurPos(4096 * 3));
    EXPECT_TRUE(file.write(bytes.data(), 16));
    EXPECT_TRUE(file.flush());
    file.Close();
    // What was written lies where it was written.
    CFile_Mapping reader;
    ASSERT_TRUE(reader.Open_4Read(Wide(path)));
    // Succeeds only if the write made the file long enough again to reach past 12288.
    ASSERT_TRUE(reader.CurPos(4096 * 3));
    std::vector<uint8_t> got(16);
    ASSERT_TRUE(reader.read(got.data(), 16));
    EXPECT_EQ(got, bytes);
}

TEST(TiberonFileMapping, EmptyFileOpensAndThenGrows)
{
    CTestFolder folder;
    const auto path = folder / "empty.bin";
    File_Append(path, {});
    CFile_Mapping file;
    // A mapping of length 0 is an error for mmap, so an empty file needs handling of its own to
    // open.
    ASSERT_TRUE(file.Open_4Read(Wide(path)));
    EXPECT_EQ(file.file_size(), 0);
    EXPECT_TRUE(file.CurPos(0));
    EXPECT_FALSE(file.read_try(1));

    File_Append(path, {7, 8, 9});
    uint8_t got[3] = {};
    ASSERT_TRUE(file.read(got, 3));
    EXPECT_EQ(got[2], 9);
}

TEST(TiberonFileMapping, WriteCreatesTheFileAtItsSize)
{
    CTestFolder folder;
    const auto path = folder / "打印机 out.bin"; // non-ASCII path through the wide interface
    {
        // The block ends the writer's lifetime before the file is read back.
        CFile_Mapping file;
        ASSERT_TRUE(file.Open_4Write(Wide(path), 12));
        EXPECT_EQ(file.file_size(), 12);
        const auto bytes = Bytes_Counting(8, 1);
        // The first 4 bytes are never written and must read back as zeros.
        ASSERT_TRUE(file.CurPos(4));
        ASSERT_TRUE(file.write(bytes.data(), 8));
        // The position is now 4 + 8 = 12, the end; a write does not extend the file.
        EXPECT_FALSE(file.write(bytes.data(), 1)) << "past the created size";
        EXPECT_FALSE(file.read_try(1));
        EXPECT_TRUE(file.flush());
    }
    CFile_Mapping reader;
    ASSERT_TRUE(reader.Open_4Read(Wide(path)));
    std::vector<uint8_t> got(12);
    ASSERT_TRUE(reader.read(got.data(), 12));
    EXPECT_EQ(got, (std::vector<uint8_t>{0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));

    CFile_Mapping empty;
    // A size of 0 is valid and gives an empty file, while a negative one is refused.
    EXPECT_TRUE(empty.Open_4Write(Wide(folder / "zero.bin"), 0));
    EXPECT_EQ(empty.file_size(), 0);
    EXPECT_FALSE(empty.Open_4Write(Wide(folder / "negative.bin"), -1));
}

TEST(TiberonFileMapping, RefusesWhatCannotBeMapped)
{
    CTestFolder folder;
    CFile_Mapping file;
    EXPECT_FALSE(file.Open_4Read(Wide(folder / "missing.bin")));
    EXPECT_FALSE(file.Open_4Read(Wide(folder.Path())));
    EXPECT_FALSE(file.IsOpen());
    // With nothing open even position 0 and a read of 0 bytes fail, unlike at the end of an open
    // file.
    EXPECT_FALSE(file.CurPos(0));
    EXPECT_FALSE(file.read_try(0));
    EXPECT_EQ(file.file_size(), 0);
    // The parent folder does not exist, and opening for writing does not create it.
    EXPECT_FALSE(file.Open_4Write(Wide(folder / "no-such-folder" / "x.bin"), 4));
}

TEST(TiberonFileMapping, SparseFileBeyondFourGiB)
{
    CTestFolder folder;
    const auto path = folder / "sparse.bin";
    constexpr int64_t size = 5LL << 30;
    // An offset cut to 32 bits would turn 4 GiB + 3 into 3 and read zeros there instead of the
    // mark.
    constexpr int64_t past4G = (4LL << 30) + 3;
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // Sets the length without writing data, so on a file system with sparse files the 5 GiB
        // take up hardly any space.
        ASSERT_EQ(::ftruncate(fd, size), 0);
        const uint8_t mark[4] = {0xDE, 0xAD, 0xBE, 0xEF};
        ASSERT_EQ(::pwrite(fd, mark, 4, past4G), 4);
        ASSERT_EQ(::pwrite(fd, mark, 4, size - 4), 4);
        ::close(fd);
    }
    CFile_Mapping file;
    ASSERT_TRUE(file.Open_4Read(Wide(path)));
    EXPECT_EQ(file.file_size(), size);
    ASSERT_TRUE(file.CurPos(past4G));
    uint32_t word = 0;
    ASSERT_TRUE(file.read(&word, 4));
    // The bytes DE AD BE EF read as a little-endian word give 0xEFBEADDE.
    EXPECT_EQ(word, 0xEFBEADDEu);
    EXPECT_EQ(file.CurPos(), past4G + 4);
    // The second mark fills the last 4 bytes, so this read ends exactly at the file's size.
    ASSERT_TRUE(file.CurPos(size - 4));
    ASSERT_TRUE(file.read(&word, 4));
    EXPECT_EQ(word, 0xEFBEADDEu);
    EXPECT_TRUE(file.CurPos(size));
    EXPECT_FALSE(file.CurPos(size + 1));
    EXPECT_FALSE(file.read_try(1));
}
