#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/property_tree/ptree.hpp>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
class CSample : public BoostXmlSerialize_Base
{
public:
    int32_t m_count = 7;
    double m_ratio = 0.5;
    std::string m_name = "default";
    bool m_enabled = false;
    int32_t m_id = 3; // stored as an attribute
    bool m_allowAbsent = true;
    bool m_accept = true;
    bool m_acceptAfter = true;

    bool AllowAbsentFile() override { return m_allowAbsent; }

protected:
    std::wstring XmlFileName() const override { return L"Sample.xml"; }
    bool Read_After() override { return m_acceptAfter; }
    bool Root_Write(pt::ptree& root) const override
    {
        pt::ptree node;
        node.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "id", m_id);
        node.put("count", m_count);
        node.put("ratio", m_ratio);
        node.put("name", m_name);
        node.put("enabled", m_enabled);
        root.add_child("SSample", node);
        return true;
    }
    bool Root_Read(const pt::ptree& root) override
    {
        const auto& node = root.get_child("SSample");
        m_id = node.get<int32_t>(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "id", m_id);
        if (node.count("count")) // present but not a number throws
            m_count = node.get<int32_t>("count");
        m_ratio = node.get<double>("ratio", m_ratio);
        m_name = node.get<std::string>("name", m_name);
        m_enabled = node.get<bool>("enabled", m_enabled);
        return m_accept;
    }
};

class XmlBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = m_folder / "Sample.xml";
    }
    void File_Write(const std::string& text) const { std::ofstream(m_path, std::ios::binary) << text; }
    std::string File_Read(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
    fs::path m_path;
};

// Runs body in a child process that cannot bypass file permissions (it gives up every capability, so
// even root meets the mode bits) and, when given, may write files only up to fileSizeLimit bytes. The
// result is body's, or 255 when the child could not be set up.
int InRestrictedChild(const std::function<int()>& body, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(255);
        if (fileSizeLimit != RLIM_INFINITY)
        {
            ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of killing
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(255);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}

const char* const GoodFile = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                             "<CustomSerializeNode><SSample id=\"9\"><count>42</count><ratio>2.25</ratio>"
                             "<name>written</name><enabled>true</enabled></SSample></CustomSerializeNode>\n";
} // namespace

TEST_F(XmlBase, PathLiesBelowTheStartFolder)
{
    EXPECT_EQ(m_path.wstring(), CSample().XmlFilePath_Get());
    EXPECT_STREQ("<xmlattr>.", BoostXmlHelper::Tag_Attr_Dot());
}

TEST_F(XmlBase, RoundTripKeepsEveryFieldAndTheFileFormat)
{
    CSample written;
    written.m_count = -12;
    written.m_ratio = 3.125;
    written.m_name = "\xC4\xFA\xBA\xC3 name"; // GBK bytes pass through unchanged
    written.m_enabled = true;
    written.m_id = 77;
    ASSERT_TRUE(written.Serialize());

    const std::string text = File_Read(m_path);
    EXPECT_EQ(0u, text.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode>\n  <SSample id=\"77\">\n"
                             "    <count>-12</count>\n",
                             0))
        << text;
    EXPECT_EQ(std::vector<std::string>{"Sample.xml"}, FolderNames()); // no temporary left behind

    CSample read;
    ASSERT_TRUE(read.Deserialize());
    EXPECT_EQ(written.m_count, read.m_count);
    EXPECT_EQ(written.m_ratio, read.m_ratio);
    EXPECT_EQ(written.m_name, read.m_name);
    EXPECT_EQ(written.m_enabled, read.m_enabled);
    EXPECT_EQ(written.m_id, read.m_id);
}

TEST_F(XmlBase, SaveReplacesAnExistingFile)
{
    File_Write(GoodFile);
    CSample sample;
    sample.m_count = 1;
    ASSERT_TRUE(sample.Serialize());
    CSample read;
    ASSERT_TRUE(read.Deserialize());
    EXPECT_EQ(1, read.m_count);
}

TEST_F(XmlBase, AbsentFileKeepsDefaultsAndCreatesNothing)
{
    CSample allowing;
    EXPECT_TRUE(allowing.Deserialize());
    EXPECT_EQ(7, allowing.m_count);
    CSample strict;
    strict.m_allowAbsent = false;
    EXPECT_FALSE(strict.Deserialize());
    EXPECT_TRUE(FolderNames().empty());
}

// A class's own check that rejects what it read is a failed read like any other: the next save
// must not lose the file.
TEST_F(XmlBase, ClassRejectionFailsAndIsKeptAsUnreadable)
{
    for (const bool inRootRead : {true, false})
    {
        SCOPED_TRACE(inRootRead ? "Root_Read" : "Read_After");
        fs::remove(m_folder / "Sample.xml.unreadable");
        File_Write(GoodFile);
        CSample sample;
        (inRootRead ? sample.m_accept : sample.m_acceptAfter) = false;
        EXPECT_FALSE(sample.Deserialize());
        EXPECT_EQ(GoodFile, File_Read(m_folder / "Sample.xml.unreadable"));
        ASSERT_TRUE(CSample().Serialize());
        EXPECT_EQ(GoodFile, File_Read(m_folder / "Sample.xml.unreadable"));
    }
}

TEST_F(XmlBase, BrokenFilesFailAndAreKeptAsUnreadable)
{
    const std::pair<const char*, std::string> cases[] = {
        {"malformed", "<?xml version=\"1.0\"?>\n<CustomSerializeNode><SSample><count>42</count><ratio>2"},
        {"wrong root", "<?xml version=\"1.0\"?>\n<Other><SSample><count>42</count></SSample></Other>"},
        {"value does not convert", "<CustomSerializeNode><SSample><count>many</count></SSample></CustomSerializeNode>"},
        {"record missing", "<CustomSerializeNode><Other/></CustomSerializeNode>"},
        {"binary", std::string("\0\xff\x01<", 4)},
        {"nested too deeply", [] {
             std::string text = "<CustomSerializeNode>";
             for (int i = 0; i < 5000; ++i)
                 text += "<a>";
             return text;
         }()},
    };
    for (const auto& [what, content] : cases)
    {
        SCOPED_TRACE(what);
        File_Write("older copy");
        fs::copy_file(m_path, m_folder / "Sample.xml.unreadable", fs::copy_options::overwrite_existing);
        File_Write(content);
        CSample sample;
        EXPECT_FALSE(sample.Deserialize());
        EXPECT_EQ(content, File_Read(m_folder / "Sample.xml.unreadable"));
        EXPECT_EQ(content, File_Read(m_path)); // the read never touches the file itself
    }
}

TEST_F(XmlBase, PathThatIsAFolderFailsTheRead)
{
    fs::create_directory(m_path);
    CSample sample;
    EXPECT_FALSE(sample.Deserialize());
    EXPECT_EQ(7, sample.m_count);
    EXPECT_FALSE(fs::exists(m_folder / "Sample.xml.unreadable"));
}

// A file the process may not read (another account's, mode 0600) cannot be copied aside: it is moved
// aside by rename, so the next save does not replace it. Where even that fails (the kept name taken by
// a folder), every save is refused and the file stays until a save can keep it first.
TEST_F(XmlBase, UnopenableFileIsMovedAsideOrNeverSavedOver)
{
    for (const bool keptNameTaken : {false, true})
    {
        SCOPED_TRACE(keptNameTaken ? "kept name taken" : "kept name free");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path kept = m_folder / "Sample.xml.unreadable";
        if (keptNameTaken)
            fs::create_directories(kept / "taken");
        File_Write(GoodFile);
        fs::permissions(m_path, fs::perms::none);
        // 0: as expected; 1: the read succeeded; 2: a field changed; 3: a save's result was wrong.
        const int result = InRestrictedChild([&] {
            CSample sample;
            if (sample.Deserialize())
                return 1;
            if (sample.m_count != 7 || sample.m_name != "default")
                return 2;
            sample.m_count = 99;
            if (sample.Serialize() == keptNameTaken || sample.Serialize() == keptNameTaken)
                return 3;
            if (!keptNameTaken)
                return 0;
            // Once the kept name is free, the next save moves the original aside first.
            std::error_code error;
            fs::remove_all(kept, error);
            return sample.Serialize() && !error ? 0 : 3;
        });
        ASSERT_EQ(0, result);
        fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(GoodFile, File_Read(kept));
        CSample saved;
        EXPECT_TRUE(saved.Deserialize());
        EXPECT_EQ(99, saved.m_count);
    }
}

TEST_F(XmlBase, WritingIntoAMissingFolderFailsAndCreatesNothing)
{
    fs::remove_all(m_folder);
    CSample sample;
    EXPECT_FALSE(sample.Serialize());
    EXPECT_FALSE(fs::exists(m_folder));
}

// A write that the system refuses (a folder the process may not write, a file-size limit reached as on
// a full disk) fails and leaves the old file and no temporary behind.
TEST_F(XmlBase, WritingIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const struct
    {
        const char* what;
        bool readOnlyFolder;
        rlim_t fileSizeLimit;
    } cases[] = {{"read-only folder", true, RLIM_INFINITY}, {"file size limit", false, 64}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        File_Write(GoodFile);
        if (c.readOnlyFolder)
            fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
        const int result = InRestrictedChild(
            [] {
                CSample sample;
                sample.m_count = 99;
                sample.m_name = std::string(200, 'n');
                return sample.Serialize() ? 1 : 0;
            },
            c.fileSizeLimit);
        fs::permissions(m_folder, fs::perms::owner_all);
        EXPECT_EQ(0, result);
        EXPECT_EQ(GoodFile, File_Read(m_path));
        EXPECT_EQ(std::vector<std::string>{"Sample.xml"}, FolderNames());
    }
}

// A save killed between writing its temporary and the rename leaves "<name>.<pid>.<n>.tmp" behind. A
// load removes those of processes that no longer run (or that had this process's id before it
// started), whether or not the file itself exists, and nothing else.
TEST_F(XmlBase, LoadRemovesTemporariesOfInterruptedSaves)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(child, ::waitpid(child, nullptr, 0));
    const std::string dead = std::to_string(child);
    const std::string stale = "Sample.xml." + dead + ".0.tmp";
    const std::vector<std::string> others = {
        "Sample.xml." + std::to_string(::getpid()) + ".3.tmp", // this process: a save may be under way
        "Sample.xml.1.0.tmp",                                   // a running process
        "Other.xml." + dead + ".0.tmp",                         // another file's
        "Sample.xml.tmp",
        "Sample.xml." + dead + ".x.tmp",
        "Sample.xml." + dead + ".0.tmp.bak",
        "Sample.xml." + dead + ".0.TMP",
        "xSample.xml." + dead + ".0.tmp",
    };
    for (const bool present : {true, false})
    {
        SCOPED_TRACE(present ? "file present" : "file absent");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const std::string& name : others)
            std::ofstream(m_folder / name) << "x";
        std::ofstream(m_folder / stale) << "<CustomSerializeNode><SSample><count>4";
        fs::create_directory(m_folder / ("Sample.xml." + dead + ".1.tmp")); // not a file
        fs::create_symlink(m_folder / "Sample.xml.tmp", m_folder / ("Sample.xml." + dead + ".2.tmp"));
        // This process's id, written a day ago: an earlier process with the same id left it.
        const fs::path earlier = m_folder / ("Sample.xml." + std::to_string(::getpid()) + ".9.tmp");
        std::ofstream(earlier) << "x";
        fs::last_write_time(earlier, fs::file_time_type::clock::now() - std::chrono::hours(24));
        if (present)
            File_Write(GoodFile);

        CSample sample;
        EXPECT_TRUE(sample.Deserialize());

        std::vector<std::string> expected = others;
        expected.push_back("Sample.xml." + dead + ".1.tmp");
        expected.push_back("Sample.xml." + dead + ".2.tmp");
        if (present)
            expected.push_back("Sample.xml");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, FolderNames());
    }
}

// The readers convert a whole text or fail naming the element; an absent optional element is no fault.
TEST_F(XmlBase, ValueReadersNameTheElementThatFails)
{
    pt::ptree node;
    node.put("spaced", " 12 ");
    node.put("negative", "-1");
    node.put("trailing", "12abc");
    node.put("flag", "TRUE");
    node.put("big", "99999999999");
    EXPECT_EQ(12, BoostXmlValue::Get<int32_t>(node, "spaced"));
    EXPECT_EQ(-1, BoostXmlValue::Get<int32_t>(node, "negative"));

    const std::pair<const char*, std::function<void()>> failing[] = {
        {"negative", [&] { BoostXmlValue::Get<uint32_t>(node, "negative"); }},
        {"trailing", [&] { BoostXmlValue::Get<int32_t>(node, "trailing"); }},
        {"flag", [&] { BoostXmlValue::Get<bool>(node, "flag"); }},
        {"big", [&] { BoostXmlValue::Get<int32_t>(node, "big"); }},
        {"absent", [&] { BoostXmlValue::Get<std::string>(node, "absent"); }},
        {"trailing", [&] {
             double value = 0;
             BoostXmlValue::Get_Optional(node, "trailing", value);
         }},
    };
    for (const auto& [element, read] : failing)
    {
        SCOPED_TRACE(element);
        try
        {
            read();
            ADD_FAILURE() << "no error";
        }
        catch (const BoostXmlReadError& error)
        {
            EXPECT_EQ(element, error.Element());
            EXPECT_NE(std::string(error.what()).find(std::string("element ") + element), std::string::npos);
        }
    }

    int32_t kept = 5;
    EXPECT_FALSE(BoostXmlValue::Get_Optional(node, "absent", kept));
    EXPECT_EQ(5, kept);
    EXPECT_TRUE(BoostXmlValue::Get_Fallback(node, "flag", true));
    EXPECT_EQ(7, BoostXmlValue::Get_Fallback(node, "absent", 7));
}
