// The one save path of every state file, watched at its system calls: the temporary file is flushed
// (fsync) before it is renamed over the file, and the folder is flushed after the rename, for the raw
// path, the XML settings base, the file helper and the ink table. This program defines fsync and rename
// itself (passing them on to the C library), so that it sees the calls the libraries make.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "BLW_Helper.h"
#include "BoostXmlSerialize_Base.h"
#include "CInkCfgMagr.h"
#include "FileHelper.h"
#include "KestraneFile.h"

namespace fs = std::filesystem;

namespace
{
// What the watched calls did below the watched folder, in order: "fsync <path>", "rename <from> <to>".
std::mutex g_lock;
fs::path g_watched;
std::vector<std::string> g_calls;
// A path beginning so fails its fsync with EIO (empty: none).
std::string g_failing;

std::string Fd_Path(int fd)
{
    char target[PATH_MAX] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

bool Watched(const std::string& path)
{
    const std::string root = g_watched.string();
    return !root.empty() && path.compare(0, root.size(), root) == 0;
}

template <class F> F Real(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    const std::string path = Fd_Path(fd);
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        if (Watched(path))
        {
            g_calls.push_back("fsync " + path);
            if (!g_failing.empty() && path.compare(0, g_failing.size(), g_failing) == 0)
            {
                errno = EIO;
                return -1;
            }
        }
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        std::error_code error;
        const fs::path source = fs::weakly_canonical(from, error);
        if (Watched(source.string()))
            g_calls.push_back("rename " + source.string() + " " + fs::weakly_canonical(to, error).string());
    }
    return real(from, to);
}

namespace
{
class CSettings : public BoostXmlSerialize_Base
{
public:
    int32_t m_value = 5;

protected:
    std::wstring XmlFileName() const override { return L"Durable.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override
    {
        root.put("SDurable.value", m_value);
        return true;
    }
};

class DurableSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::canonical(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const std::lock_guard<std::mutex> lock(g_lock);
        g_watched = m_folder;
        g_calls.clear();
        g_failing.clear();
    }
    void TearDown() override
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_watched.clear();
        g_failing.clear();
    }
    static std::vector<std::string> Calls()
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        return g_calls;
    }
    static void Calls_Clear()
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_calls.clear();
    }
    // The calls of one flushed save of file: its temporary flushed, renamed over it, the folder flushed.
    static void ExpectFlushedSave(const std::vector<std::string>& calls, const fs::path& file)
    {
        ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
        const std::string prefix = "fsync " + file.string() + "." + std::to_string(::getpid()) + ".";
        ASSERT_EQ(calls[0].compare(0, prefix.size(), prefix), 0) << calls[0];
        const std::string temp = calls[0].substr(6);
        EXPECT_EQ(calls[1], "rename " + temp + " " + file.string());
        EXPECT_EQ(calls[2], "fsync " + file.parent_path().string());
    }
    static std::string Text(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t Entries() const
    {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
            ++n;
        return n;
    }

    fs::path m_folder;
};
} // namespace

TEST_F(DurableSave, EveryStateFileIsFlushedBeforeItsRenameAndItsFolderAfter)
{
    const fs::path raw = m_folder / "raw.bin";
    std::string reason;
    ASSERT_TRUE(kestrane::File_Replace(raw, "state", 5, reason)) << reason;
    ExpectFlushedSave(Calls(), raw);
    EXPECT_EQ(Text(raw), "state");

    Calls_Clear();
    CSettings settings;
    ASSERT_TRUE(settings.Serialize());
    ExpectFlushedSave(Calls(), m_folder / "Durable.xml");

    Calls_Clear();
    const fs::path helper = m_folder / "image.bin";
    ASSERT_TRUE(FileHelper::write_file_atomic(FileHelper::wide_path_get(helper), "flash", 5));
    ExpectFlushedSave(Calls(), helper);

    Calls_Clear();
    const fs::path ini = m_folder / "InkBoard" / "ToshbaCfg" / "DataCfg.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini) << "[nInkType]\nCounts = 0\n";
    CInkCfgMagr table;
    table.SetHeadBoardName("InkBoard");
    ASSERT_TRUE(table.SaveCfg());
    ExpectFlushedSave(Calls(), ini);
    Calls_Clear();
    const unsigned char wave[3] = {1, 2, 3};
    ASSERT_TRUE(table.SaveWaveData(L"w.bin", wave, 3));
    ExpectFlushedSave(Calls(), ini.parent_path() / "w.bin");
}

// Files that hold no state (debugging dumps) take the same path without the flushes.
TEST_F(DurableSave, AnUnflushedReplacementOnlyRenames)
{
    const fs::path dump = m_folder / "dump.bin";
    ASSERT_TRUE(FileHelper::write_file_atomic(FileHelper::wide_path_get(dump), "dump", 4, false));
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0].compare(0, 7 + dump.string().size(), "rename " + dump.string()), 0) << calls[0];
    EXPECT_EQ(Text(dump), "dump");
}

// A temporary that cannot be flushed is never renamed: the old file stays whole and the temporary goes.
TEST_F(DurableSave, AFailedFlushKeepsTheOldFile)
{
    const fs::path file = m_folder / "Durable.xml";
    CSettings settings;
    ASSERT_TRUE(settings.Serialize());
    const std::string before = Text(file);
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_failing = file.string() + ".";
    }
    settings.m_value = 6;
    EXPECT_FALSE(settings.Serialize());
    std::string reason;
    EXPECT_FALSE(kestrane::File_Replace(file, "new", 3, reason));
    EXPECT_NE(reason.find("flush"), std::string::npos) << reason;
    EXPECT_EQ(Text(file), before);
    EXPECT_EQ(Entries(), 1u);
}
