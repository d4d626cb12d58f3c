// The print-file writer thread: the file of each start from the pool's buffers (the header, then
// every line four times), written under a hidden temporary name and moved into place under a free
// name only when whole; every failure ends the thread and leaves nothing behind.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "HotTestSupport.h"
#include "Server_ExternalRipDelivery.h"

using namespace hottest;

namespace
{
namespace fs = std::filesystem;

// A wait long enough for any loaded machine, on the real clock: the waits end on the event.
constexpr auto HotTest_Patience = std::chrono::seconds(30);

// Builds the 48-byte header as twelve 32-bit integers in native byte order; bytes per line, height
// and width are the fourth to sixth. Callers pass a width of four times the bytes per line,
// because a line packs four 2-bit pixels into a byte: 1500 bytes give 6000 pixels.
std::vector<uint8_t> HotTest_Header(int32_t bytesPerLine, int32_t height, int32_t width)
{
    const int32_t fields[12] = {0x5555, 720, 720, bytesPerLine, height, width, 0, 4, 2, 1, 0, 0};
    std::vector<uint8_t> header(48);
    std::memcpy(header.data(), fields, 48);
    return header;
}

std::vector<uint8_t> HotTest_Lines(int lines, int bytesPerLine, int seed)
{
    std::vector<uint8_t> bytes(size_t(lines) * size_t(bytesPerLine));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i / size_t(bytesPerLine) * 31 + i % 251 + size_t(seed));
    return bytes;
}

// One writer thread and its pool of 10 buffers; the thread ends before the pool goes.
struct SHotWriter
{
    // Declared before the delivery because members are destroyed in reverse order and the thread
    // works on this pool through a plain pointer.
    CRyxPtrQueueBuffer<ExpandBuffer> pool;
    // Only the object is made here. Its state stays 0 until a test calls Create with the pool,
    // which lets a test also try a start without a thread.
    std::unique_ptr<Server_ExternalRipDelivery> delivery = std::make_unique<Server_ExternalRipDelivery>();

    SHotWriter()
    {
        std::vector<ExpandBuffer*> buffers;
        for (int i = 0; i < 10; ++i)
            buffers.push_back(new ExpandBuffer());
        pool.Create(buffers, "ExternalRip_Output", 0);
    }
    ~SHotWriter() { delivery.reset(); }

    // Plays the producer: takes an empty buffer, fills it and queues it as full for the writer
    // thread. False means that no empty buffer came or that the full queue did not take it.
    bool Push(const std::vector<uint8_t>& bytes)
    {
        ExpandBuffer* buffer = nullptr;
        if (!pool.empty_pop(buffer, 100000))
            return false;
        buffer->buffer(bytes.data(), int(bytes.size()));
        return pool.full_push(buffer, 100000);
    }
    // Polls the done flag against the real clock, while the sleep runs on the scaled clock: 10 ms
    // are 0.5 ms real at factor 20. The flag is read once more after the loop, so a file finished
    // right at the deadline still counts.
    bool Done_Wait() const
    {
        const auto end = std::chrono::steady_clock::now() + HotTest_Patience;
        while (!delivery->Done_Get() && std::chrono::steady_clock::now() < end)
            CTiberonClock::Sleep_ms(10);
        return delivery->Done_Get();
    }
    // Wait_Exit counts in clock time, so the real patience is multiplied by the speed factor:
    // 30000 ms at factor 20 become 600000.
    bool Ended_Wait() const
    {
        return delivery->Wait_Exit(uint32_t(std::chrono::milliseconds(HotTest_Patience).count() *
                                            CTiberonClock::SpeedFactor_Get()));
    }
    // The start waits only 1 s of clock time (50 ms real here) for the thread to be idle: a loaded machine
    // may take longer to get a new thread, or one that finished a file, there.
    bool Idle_Wait() const
    {
        const auto end = std::chrono::steady_clock::now() + HotTest_Patience;
        while (delivery->ProcessState_Get() != 2 && std::chrono::steady_clock::now() < end)
            CTiberonClock::Sleep_ms(10);
        return delivery->ProcessState_Get() == 2;
    }
    // State 2 is the idle state, the one in which the thread accepts a file. If it is not reached
    // in time, the start is not even tried and the result is false.
    bool Start(const fs::path& path)
    {
        return Idle_Wait() && delivery->StartSingal_Set(FileHelper::wide_path_get(path), true);
    }
    // Writes one whole file: true when it is done.
    bool File_Write(const fs::path& path, const std::vector<uint8_t>& lines, int32_t bytesPerLine)
    {
        // The order matters: start, header, lines, and only then the end of the source, since
        // nothing may follow it. Empty lines push no second buffer. The height comes from the
        // size, 150000 / 1500 = 100, and the max keeps 0 bytes per line from dividing by zero. The
        // comma operator makes the result of the wait the result of the chain.
        return Start(path) &&
               Push(HotTest_Header(bytesPerLine, int32_t(lines.size()) / std::max(bytesPerLine, 1), 4 * bytesPerLine)) &&
               (lines.empty() || Push(lines)) && (delivery->SourceComplete_Set(), Done_Wait());
    }
};

class HotDelivery : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clock time runs 20 times faster than real time, so the timeouts of 1 s pass in 50 ms.
        // The factor is shared by the whole process, which is why TearDown puts it back to 1.
        CTiberonClock::SpeedFactor_Set(20.0);
        folder = Scratch_Folder();
    }
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1.0); }

    // Tests compare the complete listing of this folder, so a leftover temporary file makes them
    // fail.
    fs::path folder;
};

// Every line of the file four times in line order after the header.
void HotTest_File_Check(const fs::path& path, const std::vector<uint8_t>& lines, int32_t bytesPerLine)
{
    const std::vector<uint8_t> file = File_Read(path);
    // Checked first and fatal, because the comparisons below read at offsets that exist only in a
    // file of the full size.
    ASSERT_EQ(48 + 4 * lines.size(), file.size());
    EXPECT_EQ(HotTest_Header(bytesPerLine, int32_t(lines.size()) / std::max(bytesPerLine, 1), 4 * bytesPerLine),
              std::vector<uint8_t>(file.begin(), file.begin() + 48));
    const size_t count = bytesPerLine > 0 ? lines.size() / size_t(bytesPerLine) : 0;
    for (size_t line = 0; line < count; ++line)
        for (size_t plane = 0; plane < 4; ++plane)
            ASSERT_EQ(0, std::memcmp(file.data() + 48 + (4 * line + plane) * size_t(bytesPerLine),
                                     lines.data() + line * size_t(bytesPerLine), size_t(bytesPerLine)))
                << "line " << line << ", plane " << plane;
}
} // namespace

TEST_F(HotDelivery, AHeaderOnlyFileIs48Bytes)
{
    SHotWriter writer;
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    EXPECT_TRUE(writer.delivery->StartSingal_Set(L"", false));
    ASSERT_TRUE(writer.File_Write(folder / "white.prn", {}, 1500));
    // Comparing the whole content also proves the length: nothing follows the header when no lines
    // were pushed.
    EXPECT_EQ(HotTest_Header(1500, 0, 6000), File_Read(folder / "white.prn"));
    EXPECT_EQ(folder / "white.prn", FileHelper::fs_path(writer.delivery->FilePath_Written_Get()));
    EXPECT_EQ(std::vector<std::string>{"white.prn"}, Entries(folder)) << "no temporary file left";
}

TEST_F(HotDelivery, HundredLinesOf1500BytesGive600000BytesEachLineFourTimes)
{
    SHotWriter writer;
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    const std::vector<uint8_t> lines = HotTest_Lines(100, 1500, 0);
    ASSERT_TRUE(writer.File_Write(folder / "image.prn", lines, 1500));
    HotTest_File_Check(folder / "image.prn", lines, 1500);
    EXPECT_EQ(48u + 600000u, fs::file_size(folder / "image.prn"));

    // Reads the file back through the program's own parser, so writer and reader must agree on the
    // header. The parser is handed back to the factory at the end.
    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(FileHelper::wide_path_get(folder / "image.prn"));
    ASSERT_NE(nullptr, reader);
    EXPECT_EQ(ERipFileHeadType_0x00005555, reader->RipFileHeadType());
    EXPECT_EQ(100, reader->JobInfo().Height);
    EXPECT_EQ(6000, reader->JobInfo().Width);
    EXPECT_EQ(1500, reader->JobInfo().BytesPerLine);
    EXPECT_EQ(4, reader->JobInfo().ColorCount);
    EXPECT_EQ(2, reader->JobInfo().BitsPerPixel);
    EXPECT_TRUE(reader->IsContentComplete());
    EXPECT_TRUE(CRipParser_Factory::RipParser_Release(reader));
}

TEST_F(HotDelivery, AStartWhileTheThreadStillWritesFailsAfterOneSecondAndSucceedsLater)
{
    SHotWriter writer;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false;
    // The hook runs on the writer thread and holds it inside its first write until the test sets
    // released. Waiting on the condition gives up the mutex, so the test can meanwhile see
    // entered. Returning true lets the write go on.
    writer.delivery->WriteHook_Set([&] {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        return true;
    });
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    ASSERT_TRUE(writer.Start(folder / "first.prn"));
    ASSERT_TRUE(writer.Push(HotTest_Header(10, 1, 40)));
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Without this wait the second start could come before the thread is busy, and would then
        // test nothing.
        ASSERT_TRUE(changed.wait_for(lock, HotTest_Patience, [&] { return entered; }));
    }
    const int64_t begin_ms = CTiberonClock::Now_ms();
    EXPECT_FALSE(writer.delivery->StartSingal_Set(FileHelper::wide_path_get(folder / "second.prn"), true));
    // Measured on the same scaled clock as the timeout, so the check holds at any speed factor.
    EXPECT_GE(CTiberonClock::Now_ms() - begin_ms, int64_t(HotDelivery_StartWait_ms));
    EXPECT_TRUE(ErrorLog_Contains("Rip delivery m_processState=4"));
    {
        // Set under the mutex so the hook cannot miss it between testing the condition and going
        // to sleep.
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    changed.notify_all();

    // Tried again, as the converter does, until the thread has given up the first file.
    bool started = false;
    // Each refused attempt itself waits about 1 s of clock time, so the loop needs no sleep and
    // ends after about 5 s real at the latest.
    for (int attempt = 0; attempt < 100 && !started; ++attempt)
        started = writer.delivery->StartSingal_Set(FileHelper::wide_path_get(folder / "second.prn"), true);
    ASSERT_TRUE(started);
    const std::vector<uint8_t> lines = HotTest_Lines(3, 10, 1);
    ASSERT_TRUE(writer.Push(HotTest_Header(10, 3, 40)));
    ASSERT_TRUE(writer.Push(lines));
    // The hook is still set, but released stays true, so the writes of the second file pass
    // straight through.
    writer.delivery->SourceComplete_Set();
    ASSERT_TRUE(writer.Done_Wait());
    HotTest_File_Check(folder / "second.prn", lines, 10);
    EXPECT_EQ(std::vector<std::string>{"second.prn"}, Entries(folder)) << "the abandoned file is deleted";
}

TEST_F(HotDelivery, StartsThatAreRefused)
{
    // Create is left out on purpose: there is no thread that could take the file.
    SHotWriter neverStarted;
    EXPECT_FALSE(neverStarted.delivery->StartSingal_Set(FileHelper::wide_path_get(folder / "a.prn"), true));
    EXPECT_TRUE(ErrorLog_Contains("failure: the print-file writer thread was never started"));

    SHotWriter writingOff;
    // The second argument switches file writing; with false the thread exists but a start is
    // refused.
    ASSERT_TRUE(writingOff.delivery->Create(&writingOff.pool, false));
    EXPECT_FALSE(writingOff.delivery->StartSingal_Set(FileHelper::wide_path_get(folder / "a.prn"), true));
    EXPECT_TRUE(ErrorLog_Contains("failure: no print file is started while file writing is off"));

    SHotWriter noPath;
    ASSERT_TRUE(noPath.delivery->Create(&noPath.pool, true));
    EXPECT_FALSE(noPath.delivery->StartSingal_Set(L"", true));
    EXPECT_TRUE(ErrorLog_Contains("failure: no print file path"));
    EXPECT_TRUE(Entries(folder).empty());
}

// With false the call needs neither a path nor a running thread. After a finished file it clears
// the done flag, while the thread stays idle and the file on disk stays as it was.
TEST_F(HotDelivery, AStartWithFalseOnlyResetsTheFlags)
{
    SHotWriter writer;
    EXPECT_TRUE(writer.delivery->StartSingal_Set(L"", false)) << "also before the thread runs";
    EXPECT_EQ(0, writer.delivery->ProcessState_Get());
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    const std::vector<uint8_t> lines = HotTest_Lines(2, 8, 2);
    ASSERT_TRUE(writer.File_Write(folder / "a.prn", lines, 8));
    ASSERT_TRUE(writer.delivery->Done_Get());
    EXPECT_TRUE(writer.delivery->StartSingal_Set(L"", false));
    EXPECT_FALSE(writer.delivery->Done_Get());
    EXPECT_EQ(2, writer.delivery->ProcessState_Get());
    EXPECT_TRUE(writer.delivery->IsRunning());
    HotTest_File_Check(folder / "a.prn", lines, 8);
    EXPECT_EQ(std::vector<std::string>{"a.prn"}, Entries(folder));
}

TEST_F(HotDelivery, EveryFailureEndsTheThreadAndLeavesNothing)
{
    // One way to fail: the text expected in the error log, and the input that provokes it. The
    // checks in the loop are the same for every row.
    struct SRow
    {
        const char* name;
        const char* logged;
        // What goes into the pool after the start.
        std::function<void(SHotWriter&)> feed;
        // A file where the print file's folder belongs: no user, root included, can create in it.
        bool folderIsAFile = false;
    };
    const std::vector<SRow> rows = {
        {"the first buffer is not 48 bytes", "holds 47 bytes, not the 48",
         [](SHotWriter& w) { w.Push(std::vector<uint8_t>(47, 0)); }},
        {"BytesPerLine 0", "the header gave 0 bytes per line",
         [](SHotWriter& w) {
             // Results of the pushes are ignored in these rows, because the thread may already
             // have ended; a buffer it no longer takes stays in the full queue and is counted
             // there.
             w.Push(HotTest_Header(0, 1, 40));
             w.Push(std::vector<uint8_t>(10, 0));
         }},
        {"a buffer of no whole number of lines", "is no whole number of lines",
         [](SHotWriter& w) {
             // 15 bytes at 10 per line are one and a half lines.
             w.Push(HotTest_Header(10, 2, 40));
             w.Push(std::vector<uint8_t>(15, 0));
         }},
        {"a gathered write fails", "failure: writing lines",
         [](SHotWriter& w) {
             // The counter is shared because std::function copies its target, and every copy has
             // to count the same calls. The hook is set before the header is pushed, so the header
             // is call 1 and the lines are call 2.
             auto calls = std::make_shared<int>(0);
             w.delivery->WriteHook_Set([calls] { return ++*calls < 2; }); // the header goes, the lines fail
             w.Push(HotTest_Header(10, 2, 40));
             w.Push(HotTest_Lines(2, 10, 0));
             w.delivery->SourceComplete_Set();
         }},
        {"the open fails for 1 s", "cannot be made for 1000 ms", [](SHotWriter&) {}, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets an empty folder and a new writer, since a failure ends the thread for
        // good.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::path path = folder / "image.prn";
        if (row.folderIsAFile)
        {
            File_Write(folder / "notafolder", {'x'});
            path = folder / "notafolder" / "image.prn";
        }
        SHotWriter writer;
        ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
        ASSERT_TRUE(writer.Start(path));
        row.feed(writer);
        // The thread must be gone before the folder and the pool are inspected, or its cleanup
        // could still be under way.
        ASSERT_TRUE(writer.Ended_Wait()) << "the thread ends";
        EXPECT_FALSE(writer.delivery->Done_Get());
        EXPECT_FALSE(fs::exists(path));
        // The planted file is the only entry allowed to remain, and only in the row that made it.
        const std::vector<std::string> left = Entries(folder);
        EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"notafolder"}) << "no temporary file left";
        // A buffer the thread was holding when it failed must be back in one of the two queues, so
        // both together still give the 10 of the pool.
        EXPECT_EQ(10, writer.pool.empty_element_count() + writer.pool.full_element_count()) << "no buffer lost";
        EXPECT_TRUE(ErrorLog_Contains(row.logged));
        EXPECT_TRUE(ErrorLog_Contains("m_processState = "));
    }
}

TEST_F(HotDelivery, ATakenNameIsNeverReplaced)
{
    SHotWriter writer;
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    // Different seeds and line counts keep the two files apart: 48 + 4 * 16 = 112 bytes against 48
    // + 4 * 24 = 144.
    const std::vector<uint8_t> first = HotTest_Lines(2, 8, 3), second = HotTest_Lines(3, 8, 4);
    ASSERT_TRUE(writer.File_Write(folder / "a.prn", first, 8));
    ASSERT_TRUE(writer.File_Write(folder / "a.prn", second, 8));
    // The path asked for and the path written can differ, so the name actually used has to be read
    // from the delivery after the file is done.
    EXPECT_EQ(folder / "a_1.prn", FileHelper::fs_path(writer.delivery->FilePath_Written_Get()));
    HotTest_File_Check(folder / "a.prn", first, 8);
    HotTest_File_Check(folder / "a_1.prn", second, 8);

    // A new file of that name that fails leaves the older files whole and adds none.
    ASSERT_TRUE(writer.Start(folder / "a.prn"));
    ASSERT_TRUE(writer.Push(HotTest_Header(8, 3, 32)));
    // 5 bytes are no whole line of 8, so this file fails after its header was accepted.
    ASSERT_TRUE(writer.Push(std::vector<uint8_t>(5, 0)));
    ASSERT_TRUE(writer.Ended_Wait());
    HotTest_File_Check(folder / "a.prn", first, 8);
    HotTest_File_Check(folder / "a_1.prn", second, 8);
    // No a_2.prn may appear. The extra parentheses keep the macro from splitting its argument at
    // the comma inside the braces.
    EXPECT_EQ((std::vector<std::string>{"a.prn", "a_1.prn"}), Entries(folder));
}

TEST_F(HotDelivery, ANameLongerThanTheSystemAllowsFailsThatFile)
{
    SHotWriter writer;
    ASSERT_TRUE(writer.delivery->Create(&writer.pool, true));
    // The name has 304 characters, above the 255 bytes that common Linux file systems allow. The
    // content itself is valid and complete, so only the name can be the reason for the failure.
    const fs::path path = folder / (std::string(300, 'n') + ".prn");
    ASSERT_TRUE(writer.Start(path));
    ASSERT_TRUE(writer.Push(HotTest_Header(8, 0, 32)));
    writer.delivery->SourceComplete_Set();
    ASSERT_TRUE(writer.Ended_Wait());
    EXPECT_FALSE(writer.delivery->Done_Get());
    EXPECT_TRUE(Entries(folder).empty()) << "no temporary file left";
    EXPECT_TRUE(ErrorLog_Contains("File name too long"));
}
