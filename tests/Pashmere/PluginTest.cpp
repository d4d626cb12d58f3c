// The RIP output plug-in through the built module, as the outside RIP library uses it: opened by path,
// the table taken from GetStelvarOutputPlugin, the callbacks called through it, the bus recorded.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "FileLimitChild.h"
#include "LogAfter.h"
#include "Pashmere.h"
#include "RasterTestFile.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Code = OutputPluginReturnCode;

namespace
{
// A stream of `total` bytes behind the header of the shape: the header's fields as given, the body
// bytes a pattern.
Bytes PashmereTest_Stream(const rastertest::SRasterShape& shape, size_t total)
{
    Bytes bytes = rastertest::Header_Make(shape);
    bytes.resize(std::max(total, bytes.size()));
    for (size_t i = rastertest::HeaderSize(shape.magic); i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 13 + 5);
    bytes.resize(total);
    return bytes;
}

rastertest::SRasterShape PashmereTest_Shape(uint32_t magic, int32_t bytesPerLine, int32_t colours, int32_t lines)
{
    return {.magic = magic, .height = lines, .colorCount = colours, .bytesPerLine = bytesPerLine};
}

std::string PashmereTest_Mark()
{
    static int serial = 0;
    const std::string marker = "pashmere-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    return marker;
}

// The plug-in's own "failure" records in the log text (a helper it calls may log its own as well):
// a record is its scope line, "[<file>,<function>,<line>]", then its text.
size_t PashmereTest_Failures(const std::string& log)
{
    size_t count = 0;
    std::istringstream lines(log);
    std::string scope, line;
    while (std::getline(lines, line))
    {
        const bool plugin = scope.find("[Pashmere.cpp,") != std::string::npos ||
                            scope.find("[RipData2File.cpp,") != std::string::npos;
        if (plugin && line.rfind("failure", 0) == 0)
            ++count;
        scope = line;
    }
    return count;
}

class PashmereTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_module = ::dlopen(PASHMERE_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_module, nullptr) << ::dlerror();
        auto* get = reinterpret_cast<OutputPluginGet_Function*>(::dlsym(m_module, OutputPluginExport_Get));
        ASSERT_NE(get, nullptr);
        m_table = get();
        ASSERT_NE(m_table, nullptr);
        m_folder = fs::absolute("Druckdateien");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        if (m_module)
            ::dlclose(m_module);
    }

    // Starts a print file; null (and a failure) when the plug-in refuses.
    void* Start(const fs::path& path)
    {
        void* handle = nullptr;
        EXPECT_EQ(m_table->pluginStart(path.c_str(), &handle), Code::Success) << path;
        EXPECT_NE(handle, nullptr);
        return handle;
    }
    Code Write(void* handle, const Bytes& bytes, size_t from, size_t count)
    {
        return m_table->pluginWrite(handle, bytes.data() + from, count);
    }
    // The whole stream in chunks of the given size; false at the first write that fails.
    bool Write_All(void* handle, const Bytes& bytes, size_t chunk)
    {
        for (size_t at = 0; at < bytes.size(); at += chunk)
            if (Write(handle, bytes, at, std::min(chunk, bytes.size() - at)) != Code::Success)
                return false;
        return true;
    }

    // The percentages posted so far (bus message 44).
    static std::vector<float> Progress()
    {
        std::vector<float> values;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        {
            EXPECT_EQ(message.id, EBrannochId::RipFile_Generating);
            EXPECT_EQ(message.payload.size(), sizeof(float));
            float value = 0;
            if (message.payload.size() == sizeof value)
                std::memcpy(&value, message.payload.data(), sizeof value);
            values.push_back(value);
        }
        return values;
    }

    void* m_module = nullptr;
    const OutputPluginTable* m_table = nullptr;
    fs::path m_folder;
};
} // namespace

// 56 bytes: 00 00 00 01, zero, the four callbacks, two pointers to an empty text.
TEST_F(PashmereTest, TheTableAsTheLibraryReadsIt)
{
    uint8_t raw[56];
    std::memcpy(raw, m_table, sizeof raw);
    EXPECT_EQ(Bytes(raw, raw + 8), (Bytes{0, 0, 0, 1, 0, 0, 0, 0}));
    std::vector<uintptr_t> callbacks(4);
    std::memcpy(callbacks.data(), raw + 8, 32);
    for (const uintptr_t callback : callbacks)
        EXPECT_NE(callback, 0u);
    std::sort(callbacks.begin(), callbacks.end());
    EXPECT_EQ(std::unique(callbacks.begin(), callbacks.end()), callbacks.end()) << "four callbacks";
    for (const size_t offset : {40u, 48u})
    {
        const char* text = nullptr;
        std::memcpy(&text, raw + offset, sizeof text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text[0], '\0');
    }
}

// The stream lands unchanged, whatever stood at the path before and whatever folders were missing.
TEST_F(PashmereTest, APrintFileHoldsTheStreamAsGiven)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 84 + 100 * 4 * 30);
    struct SCase
    {
        const char* name;
        fs::path path;
        size_t before; // bytes of a file already at the path
    };
    const SCase cases[] = {
        {"folders that do not exist yet", m_folder / "neu" / "tief" / "a.prn", 0},
        {"an existing longer file", m_folder / "alt.prn", 50000},
        {"a path that is not ASCII", m_folder / "Gr\u00f6\u00dfe \u56fe" / "\u6253\u5370.prn", 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        if (c.before > 0)
            rastertest::File_Write(c.path, Bytes(c.before, 0xEE));
        void* handle = Start(c.path);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(rastertest::File_Read(c.path).size(), 0u) << "truncated at the start";
        ASSERT_TRUE(Write_All(handle, stream, 777));
        m_table->pluginEnd(handle, true);
        EXPECT_EQ(rastertest::File_Read(c.path), stream);
        const std::vector<float> progress = Progress();
        ASSERT_GE(progress.size(), 3u);
        EXPECT_EQ(progress.front(), 0.0f);
        EXPECT_EQ(progress.back(), 100.0f);
    }
}

TEST_F(PashmereTest, APrintFileThatCannotBeMadeGivesNoHandle)
{
    std::ofstream(m_folder / "Datei") << "a file";
    fs::create_directories(m_folder / "Ordner");
    const fs::path cases[] = {
        m_folder / "Ordner",                   // the path names a folder
        m_folder / "Datei" / "unten" / "a.prn", // its folders run through a file
    };
    for (const fs::path& path : cases)
    {
        SCOPED_TRACE(path);
        const std::string mark = PashmereTest_Mark();
        int untouched = 0;
        void* handle = &untouched;
        EXPECT_EQ(m_table->pluginStart(path.c_str(), &handle), Code::Failure);
        EXPECT_EQ(handle, &untouched);
        EXPECT_EQ(PashmereTest_Failures(testlog::Log_After(mark)), 2u);
    }
    EXPECT_TRUE(Progress().empty());
    EXPECT_TRUE(fs::is_directory(m_folder / "Ordner"));
}

// The expected size of each header: 84 or 48 bytes and the product of its three fields. The write
// that completes the first 1024 bytes posts nothing; after it a write posts once the percentage has
// grown by a whole point.
TEST_F(PashmereTest, ProgressFollowsTheExpectedSizeOfEachHeader)
{
    struct SCase
    {
        uint32_t magic;
        size_t expected; // 839 bytes a line, 4 colours, 61 lines
    };
    for (const SCase& c : {SCase{0x4557524B, 84 + 839 * 4 * 61}, SCase{0x5555, 48 + 839 * 4 * 61},
                           SCase{0x6D626F71, 48 + 839 * 4 * 61}})
    {
        SCOPED_TRACE(c.magic);
        CM_Helper::Recorder_Start();
        const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(c.magic, 839, 4, 61), c.expected);
        void* handle = Start(m_folder / "job.prn");
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(Write(handle, stream, 0, 1024), Code::Success);
        EXPECT_EQ(Progress(), std::vector<float>{0.0f}) << "the header's chunk posts nothing";
        EXPECT_EQ(Write(handle, stream, 1024, 1023), Code::Success);
        EXPECT_EQ(Progress(), std::vector<float>{0.0f}) << "2047 bytes stay under one point";
        EXPECT_EQ(Write(handle, stream, 2047, 1), Code::Success);
        EXPECT_EQ(Write(handle, stream, 2048, c.expected / 2 - 2048), Code::Success);
        EXPECT_EQ(Write(handle, stream, c.expected / 2, c.expected - c.expected / 2), Code::Success);
        m_table->pluginEnd(handle, true);
        EXPECT_EQ(Progress(), (std::vector<float>{0.0f, float(2048 * 100.0 / double(c.expected)), 50.0f, 100.0f, 100.0f}));
        EXPECT_EQ(rastertest::File_Read(m_folder / "job.prn"), stream);
    }
}

// Under 1024 bytes no size is worked out: only 0 and 100.
TEST_F(PashmereTest, AStreamUnder1024BytesPostsOnlyTheEnds)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 3, 4, 5), 1023);
    void* handle = Start(m_folder / "kurz.prn");
    ASSERT_TRUE(Write_All(handle, stream, 300));
    m_table->pluginEnd(handle, true);
    EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 100.0f}));
    EXPECT_EQ(rastertest::File_Read(m_folder / "kurz.prn"), stream);
}

// A failed job's file goes (a link itself, never its target); a folder put at the path stays, with
// "remove failure : ". 100 is posted either way.
TEST_F(PashmereTest, AFailedJobsFileIsDeleted)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 5000);
    const fs::path path = m_folder / "fehl.prn";
    const fs::path target = m_folder / "ziel.prn";
    struct SCase
    {
        const char* name;
        std::function<void()> atThePath; // what replaces the file before the end
        bool removed;
    };
    const SCase cases[] = {
        {"the file", [] {}, true},
        {"a link", [&] { fs::remove(path); std::ofstream(target) << "kept"; fs::create_symlink(target, path); }, true},
        {"a folder", [&] { fs::remove(path); fs::create_directories(path / "inner"); }, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        fs::remove_all(path);
        void* handle = Start(path);
        ASSERT_TRUE(Write_All(handle, stream, 2000));
        c.atThePath();
        const std::string mark = PashmereTest_Mark();
        m_table->pluginEnd(handle, false);
        EXPECT_EQ(Progress().back(), 100.0f);
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), !c.removed);
        const std::string log = testlog::Log_After(mark);
        EXPECT_EQ(log.find("remove failure : " + path.string()) != std::string::npos, !c.removed) << log;
        if (!c.removed)
        {
            EXPECT_NE(log.find("Is a directory"), std::string::npos) << log;
        }
    }
    EXPECT_TRUE(fs::is_regular_file(target));
}

TEST_F(PashmereTest, ACancelLeavesTheOutputToTheEnd)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 84 + 100 * 4 * 30);
    void* handle = Start(m_folder / "weiter.prn");
    ASSERT_EQ(Write(handle, stream, 0, 5000), Code::Success);
    m_table->pluginCancel(handle);
    ASSERT_EQ(Write(handle, stream, 5000, stream.size() - 5000), Code::Success);
    m_table->pluginEnd(handle, true);
    EXPECT_EQ(rastertest::File_Read(m_folder / "weiter.prn"), stream);
}

// The write that completes the header and every later one fail; every byte still reaches the file.
TEST_F(PashmereTest, AnUnknownMagicFailsEveryWriteFromTheHeaderOn)
{
    Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 2400);
    stream[0] = 0x4A;
    void* handle = Start(m_folder / "fremd.prn");
    EXPECT_EQ(Write(handle, stream, 0, 800), Code::Success) << "the header is not complete yet";
    const std::string mark = PashmereTest_Mark();
    EXPECT_EQ(Write(handle, stream, 800, 800), Code::Failure);
    EXPECT_EQ(PashmereTest_Failures(testlog::Log_After(mark)), 3u) << "the parse, the write, the callback";
    EXPECT_EQ(Write(handle, stream, 1600, 800), Code::Failure);
    m_table->pluginEnd(handle, true);
    EXPECT_EQ(rastertest::File_Read(m_folder / "fremd.prn"), stream);
    EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 100.0f}));
}

// Fields of 0 or below, or a product beyond 64 bits, leave the size unknown: no progress between 0
// and 100, and the writes succeed.
TEST_F(PashmereTest, AHeaderThatGivesNoSizePostsOnlyTheEnds)
{
    const rastertest::SRasterShape cases[] = {
        PashmereTest_Shape(0x4557524B, 100, 0, 30),
        PashmereTest_Shape(0x5555, 100, 4, -1),
        PashmereTest_Shape(0x6D626F71, -1, 4, 30),
        PashmereTest_Shape(0x4557524B, INT32_MAX, 80, INT32_MAX),
        PashmereTest_Shape(0x5555, INT32_MAX, 80, INT32_MAX),
    };
    for (const rastertest::SRasterShape& shape : cases)
    {
        SCOPED_TRACE(std::to_string(shape.bytesPerLine) + " x " + std::to_string(shape.colorCount) + " x " +
                     std::to_string(shape.height));
        CM_Helper::Recorder_Start();
        const Bytes stream = PashmereTest_Stream(shape, 20000);
        void* handle = Start(m_folder / "ohne.prn");
        EXPECT_TRUE(Write_All(handle, stream, 1000));
        m_table->pluginEnd(handle, true);
        EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 100.0f}));
        EXPECT_EQ(rastertest::File_Read(m_folder / "ohne.prn"), stream);
    }
}

// A stream longer than its header says never posts above 100 before the end.
TEST_F(PashmereTest, AStreamLongerThanItsHeaderStaysAt100)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 3 * (84 + 100 * 4 * 30));
    void* handle = Start(m_folder / "lang.prn");
    ASSERT_TRUE(Write_All(handle, stream, 1024));
    m_table->pluginEnd(handle, true);
    const std::vector<float> progress = Progress();
    ASSERT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 100.0f), 2) << "once at the size, once at the end";
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_EQ(rastertest::File_Read(m_folder / "lang.prn"), stream);
}

// Null arguments, a count beyond the signed 64-bit range, and handles that are not open (never
// started, ended) give Failure or do nothing, each with "failure".
TEST_F(PashmereTest, BadArgumentsAndStaleHandlesAreRefused)
{
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 100, 4, 30), 3000);
    const fs::path path = m_folder / "arg.prn";
    void* handle = &handle;
    std::string mark = PashmereTest_Mark();
    EXPECT_EQ(m_table->pluginStart(nullptr, &handle), Code::Failure);
    EXPECT_EQ(handle, &handle);
    EXPECT_EQ(m_table->pluginStart(path.c_str(), nullptr), Code::Failure);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(m_table->pluginStart((m_folder / "a\xff.prn").c_str(), &handle), Code::Failure) << "no UTF-8";
    EXPECT_EQ(handle, &handle);
    EXPECT_EQ(PashmereTest_Failures(testlog::Log_After(mark)), 3u);

    handle = Start(path);
    ASSERT_NE(handle, nullptr);
    int neverStarted = 0;
    mark = PashmereTest_Mark();
    EXPECT_EQ(m_table->pluginWrite(handle, nullptr, 5), Code::Failure);
    EXPECT_EQ(m_table->pluginWrite(handle, stream.data(), uint64_t(INT64_MAX) + 1), Code::Failure);
    EXPECT_EQ(m_table->pluginWrite(nullptr, stream.data(), 5), Code::Failure);
    EXPECT_EQ(m_table->pluginWrite(&neverStarted, stream.data(), 5), Code::Failure);
    m_table->pluginEnd(nullptr, true);
    m_table->pluginEnd(&neverStarted, false);
    m_table->pluginCancel(nullptr);
    EXPECT_EQ(PashmereTest_Failures(testlog::Log_After(mark)), 7u);
    EXPECT_EQ(m_table->pluginWrite(handle, nullptr, 0), Code::Success) << "nothing to write";
    ASSERT_EQ(Write(handle, stream, 0, stream.size()), Code::Success) << "the refusals left the handle open";
    m_table->pluginEnd(handle, true);

    // After the end the handle is stale: the sanitizer would see any use of the freed writer.
    mark = PashmereTest_Mark();
    EXPECT_EQ(Write(handle, stream, 0, 10), Code::Failure);
    m_table->pluginCancel(handle);
    m_table->pluginEnd(handle, false);
    EXPECT_EQ(PashmereTest_Failures(testlog::Log_After(mark)), 3u);
    EXPECT_EQ(rastertest::File_Read(path), stream) << "kept: the second end does nothing";
    EXPECT_EQ(Progress(), (std::vector<float>{0.0f, 100.0f}));
}

// A write the system refuses (a file-size limit set in a child process) fails with the path and the
// system's message, and so does every later write; the file holds what reached it.
TEST_F(PashmereTest, ARefusedWriteFailsThisAndEveryLaterWrite)
{
    constexpr int64_t Limit = (int64_t(1) << 20) + 100;
    const Bytes stream = PashmereTest_Stream(PashmereTest_Shape(0x4557524B, 65536, 4, 8), 84 + 65536 * 4 * 8);
    const fs::path path = m_folder / "voll.prn";
    std::string report;
    const bool ended = filelimit::Child_Run(Limit, [&] {
        void* handle = nullptr;
        if (m_table->pluginStart(path.c_str(), &handle) != Code::Success)
            return std::string("no start");
        std::string seen;
        for (size_t at = 0, n = 0; at < stream.size(); at += 65536, ++n)
        {
            const std::string mark = PashmereTest_Mark();
            if (Write(handle, stream, at, std::min<size_t>(65536, stream.size() - at)) == Code::Success)
                continue;
            const std::string log = testlog::Log_After(mark);
            seen += "write " + std::to_string(n) + " failed";
            seen += log.find(path.string()) != std::string::npos ? ", path" : "";
            seen += log.find("File too large") != std::string::npos ? ", message" : "";
            seen += "; ";
        }
        m_table->pluginEnd(handle, true);
        return seen + "file " + std::to_string(fs::file_size(path));
    }, report);
    ASSERT_TRUE(ended) << report;
    std::string expected;
    for (int n = 16; n <= 32; ++n) // the 17th write crosses the limit; the 33rd is the last
        expected += "write " + std::to_string(n) + " failed" + (n == 16 ? ", path, message" : ", path") + "; ";
    EXPECT_EQ(report, expected + "file " + std::to_string(Limit));
    EXPECT_EQ(fs::file_size(path), uint64_t(Limit));
}
