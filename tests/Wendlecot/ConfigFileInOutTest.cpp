// The whole configuration as one file: export and import of every settings object, the import's
// refusals that leave the running settings as they were, the zlib inflater's limits, and the store's
// test hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <zlib.h>

#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "ConfigFileInOut.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Fixture for tests that work on the process-wide settings store behind GC_Helper. Nothing lives
// in the fixture itself, so isolation rests on SetUp and TearDown putting the folder, the store
// and the test hooks back.
class ConfigFileInOutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder goes back first because the reload reads its files. In the other order the
        // store would keep what the previous test saved.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override
    {
        // The hooks are global and outlive a test that ends early on a failed ASSERT, so they are
        // reset here and not at the end of each test.
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }

    static std::wstring Path(const std::string& name)
    {
        return FileHelper::wide_path_get(settingstest::StartFolder() / name);
    }
    // What an export writes now.
    static std::string Exported()
    {
        // Each call overwrites the same now.cfg, so a test that wants to import an export later
        // renames the file first. The returned text covers the whole configuration and is compared
        // as one string.
        EXPECT_TRUE(ConfigFileInOut::Setting_Current_2_File(Path("now.cfg")));
        return settingstest::File_Read(settingstest::StartFolder() / "now.cfg");
    }
    static void AxisX_Origin(float origin)
    {
        // The setter takes a whole record, so the current one is copied and only the origin
        // changes. The true argument also saves AxisParam.xml. A failed ASSERT leaves only this
        // helper, not the calling test.
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = origin;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    }
    // Changes one value in each of three objects and saves them all, so that an import which skips
    // one of the three shows up in the next export.
    static void Settings_Change(float origin, const std::wstring& label)
    {
        AxisX_Origin(origin);
        SToolbarButtonParam left{.button = EToolbarButton::Left};
        left.label.String_Set(ELanguageType::English, label);
        ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set({left}, true));
        CPWCConfigCleanData data;
        data.m_cleanType = EPwcCleanType(2);
        data.m_programmes.resize(2);
        data.m_programmes[0].m_name = label;
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, true));
    }
    // Builds one entry of the file: the byte count, a space, the name, a line end, the text and a
    // closing line end. The count covers the text alone, in bytes and not characters.
    // Entry("a.xml", "xyz") gives "3 a.xml", then "xyz", each ended by a newline.
    static std::string Entry(const std::string& name, const std::string& text)
    {
        return std::to_string(text.size()) + " " + name + "\n" + text + "\n";
    }
};

TEST_F(ConfigFileInOutTest, ExportChangeImportRestoresEveryObject)
{
    // The label has a character outside ASCII, so the trip also covers the text conversion. 12.5
    // is exact in binary, which lets the test compare floats with EXPECT_EQ.
    Settings_Change(12.5f, L"Wash 甲");
    const std::string exported = Exported();
    ASSERT_EQ(exported.rfind("PrinterSettings 1\n", 0), 0u);
    EXPECT_NE(exported.find(" AxisParam.xml\n"), std::string::npos);
    EXPECT_NE(exported.find(" DPConfig.xml\n"), std::string::npos);
    // Moved aside because the Exported() calls below write now.cfg again and would replace the
    // file to be imported.
    fs::rename(settingstest::StartFolder() / "now.cfg", settingstest::StartFolder() / "saved.cfg");

    Settings_Change(-3.0f, L"Other");
    // Without this check an import that did nothing at all could pass the comparison below.
    ASSERT_NE(Exported(), exported);
    std::wstring account = L"untouched";
    ASSERT_TRUE(ConfigFileInOut::Setting_File_2_Current(Path("saved.cfg"), account)) << account;
    // On success the import leaves the caller's account text alone; it is written only to explain
    // a refusal.
    EXPECT_EQ(account, L"untouched");
    EXPECT_EQ(Exported(), exported);
    // Saved as well: the files give the imported values back.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 12.5f);
    std::wstring name;
    EXPECT_TRUE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType(2), 0, name));
    EXPECT_EQ(name, L"Wash 甲");
    EXPECT_EQ(Exported(), exported);
}

// Each refused file leaves the running settings and their files as they were.
TEST_F(ConfigFileInOutTest, RefusedFilesChangeNothing)
{
    Settings_Change(7.5f, L"Kept");
    const std::string header = "PrinterSettings 1\n";
    // Valid on its own, with an origin of 99 against the stored 7.5. Put ahead of a bad entry, it
    // shows whether the import applied anything before it had checked the whole file.
    const std::string good = Entry("AxisParam.xml", settingstest::SettingsXml("<AxisCommon_x><Origin_mm>99</Origin_mm></AxisCommon_x>"));
    // Each row breaks one rule of the format. "cut short" announces 500 bytes and supplies 5;
    // "trailing bytes" leaves an x where the next head line would start; "twice" repeats an entry
    // that is valid by itself.
    const struct
    {
        const char* name;
        std::string file;
        const wchar_t* account; // a part of the account
    } cases[] = {
        {"not a settings file", "<CustomSerializeNode/>", L"not a settings file"},
        {"no entries", header, L"no settings"},
        {"folder part", header + Entry("../AxisParam.xml", "x"), L"../AxisParam.xml"},
        {"absolute", header + Entry("/tmp/AxisParam.xml", "x"), L"/tmp/AxisParam.xml"},
        {"no such object", header + good + Entry("Nothing.xml", settingstest::SettingsXml("")), L"Nothing.xml"},
        {"broken after a good one", header + good +
             Entry("DPConfig.xml", settingstest::SettingsXml("<DPConfig><CommonData><PrinterStyle>six</PrinterStyle>"
                                                              "</CommonData></DPConfig>")),
         L"DPConfig.xml"},
        {"not XML", header + Entry("PWCConfigTool.xml", "<CustomSerializeNode><open>"), L"PWCConfigTool.xml"},
        {"twice", header + good + good, L"given twice"},
        {"cut short", header + "500 AxisParam.xml\n<Cust", L"cut short"},
        {"no byte count", header + "AxisParam.xml\n", L"no byte count"},
        {"trailing bytes", header + good + "x", L"no head line"},
    };
    // Taken once, before the first import, and never refreshed: a change let through by one row
    // also fails the rows after it.
    const std::string before = Exported();
    const std::string axisFile = settingstest::File_Read(settingstest::SettingsFolder() / "AxisParam.xml");
    for (const auto& c : cases)
    {
        settingstest::File_Write(settingstest::StartFolder() / "bad.cfg", c.file);
        std::wstring account;
        EXPECT_FALSE(ConfigFileInOut::Setting_File_2_Current(Path("bad.cfg"), account)) << c.name;
        // The account has to name the cause, such as the offending entry, and not merely be
        // filled.
        EXPECT_NE(account.find(c.account), std::wstring::npos) << c.name << ": " << FileHelper::native_path_get(account);
        EXPECT_EQ(Exported(), before) << c.name;
        EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "AxisParam.xml"), axisFile) << c.name;
    }
    // A file past the cap is refused unread, and so is a folder or no file at all.
    {
        // The file starts with a valid header, so the refusal comes from its size and not its
        // content. The temporary stream closes at the end of this statement, before resize_file
        // stretches the file to one byte over the cap.
        std::ofstream(settingstest::StartFolder() / "big.cfg") << header;
        fs::resize_file(settingstest::StartFolder() / "big.cfg", ConfigFileInOut::SettingFile_MaxBytes + 1);
        std::wstring account;
        EXPECT_FALSE(ConfigFileInOut::Setting_File_2_Current(Path("big.cfg"), account));
        EXPECT_NE(account.find(L"too large"), std::wstring::npos);
        fs::remove(settingstest::StartFolder() / "big.cfg");
    }
    for (const char* missing : {"AssemblyData", "absent.cfg"})
    {
        std::wstring account;
        EXPECT_FALSE(ConfigFileInOut::Setting_File_2_Current(Path(missing), account)) << missing;
        EXPECT_FALSE(account.empty());
    }
    EXPECT_EQ(Exported(), before);
}

TEST_F(ConfigFileInOutTest, SaveRefusedDuringImportIsReported)
{
    Settings_Change(1.0f, L"One");
    Exported();
    fs::rename(settingstest::StartFolder() / "now.cfg", settingstest::StartFolder() / "one.cfg");
    Settings_Change(2.0f, L"Two");
    // Set only now, because both Settings_Change calls above save DPConfig.xml and must succeed.
    // The imported file itself is valid; the import fails at the saving step alone and names the
    // object it could not save.
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    std::wstring account;
    EXPECT_FALSE(ConfigFileInOut::Setting_File_2_Current(Path("one.cfg"), account));
    EXPECT_NE(account.find(L"DPConfig.xml"), std::wstring::npos);
}

TEST_F(ConfigFileInOutTest, HooksRefuseANamedSetterAndOneObjectsSave)
{
    AxisX_Origin(4.0f);
    wendlecot_test::RecordSet_Refuse("SAxisCommon_X");
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 5.0f;
    // The refused setter returns false and leaves the running record at 4.0. The Y setter below
    // still works, as the hook matches one record type.
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 4.0f);
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = 6.0f;
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));

    // The running X origin is now 5 and Y's is 6, both unsaved, while the file still holds 4 for
    // X. A save that slipped past the hook would therefore change these bytes.
    const std::string file = settingstest::File_Read(settingstest::SettingsFolder() / "AxisParam.xml");
    wendlecot_test::Serialize_Refuse(L"AxisParam.xml");
    EXPECT_FALSE(GC_Helper::AxisParam().Serialize());
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    // The refusal goes by file name, so another object still saves.
    EXPECT_TRUE(GC_Helper::DPConfig().Serialize());
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "AxisParam.xml"), file);
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(GC_Helper::AxisParam().Serialize());
}

// compressBound gives the worst-case size; compress2 then sets size to the bytes really written.
// The final resize matters, since the tests cut and alter the stream from its true end.
std::vector<uint8_t> Zlib_Of(const std::string& text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                        Z_DEFAULT_COMPRESSION),
              Z_OK);
    out.resize(size);
    return out;
}

// Runs the inflater on a copy of the stream. The output is handed over on failure too, so that
// callers can check that no partial text is left. An empty stream skips the copy and leaves the
// input buffer as constructed.
bool Inflate(const std::vector<uint8_t>& stream, std::string& text)
{
    ExpandBuffer in;
    ExpandBuffer out;
    EXPECT_TRUE(stream.empty() || in.buffer(stream.data(), static_cast<int>(stream.size())));
    const bool ok = ConfigFileInOut::Decompress_Buffer_2_Buffer(in, out);
    text.assign(reinterpret_cast<const char*>(out.m_buffer), static_cast<size_t>(out.m_validLen));
    return ok;
}

TEST_F(ConfigFileInOutTest, InflaterTakesOneWholeStream)
{
    std::string text(200000, 'a');
    for (size_t i = 0; i < text.size(); i += 7)
        text[i] = static_cast<char>('a' + i % 26);
    const std::vector<uint8_t> stream = Zlib_Of(text);
    std::string out;
    ASSERT_TRUE(Inflate(stream, out));
    EXPECT_EQ(out, text);

    // A zlib stream ends in a four-byte Adler-32. Dropping three bytes leaves the compressed data
    // whole and only the checksum incomplete, so stopping at the end of the data is not enough.
    std::vector<uint8_t> truncated(stream.begin(), stream.end() - 3);
    std::vector<uint8_t> badAdler = stream;
    badAdler.back() ^= 0x01;
    std::vector<uint8_t> trailing = stream;
    trailing.push_back(0);
    std::vector<uint8_t> badHeader = stream;
    // The low four bits of the first byte name the compression method, which must be 8 for
    // deflate; 0x79 makes it 9.
    badHeader[0] = 0x79;
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
    } refused[] = {{"truncated", truncated}, {"Adler-32", badAdler}, {"bytes after", trailing},
                   {"header", badHeader},    {"empty", {}},          {"half", {stream.begin(), stream.begin() + 40}}};
    for (const auto& c : refused)
    {
        EXPECT_FALSE(Inflate(c.bytes, out)) << c.name;
        // out still holds the text of the earlier success on the first pass, so this also shows
        // that a failure clears the old result.
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

TEST_F(ConfigFileInOutTest, InflaterStopsPastItsCap)
{
    // Zeros one past the cap, deflated piece by piece.
    z_stream stream{};
    ASSERT_EQ(deflateInit(&stream, Z_DEFAULT_COMPRESSION), Z_OK);
    // One block of 1 MiB is fed again and again, so the whole plain text never has to sit in
    // memory.
    const std::vector<uint8_t> zeros(1 << 20, 0);
    std::vector<uint8_t> compressed;
    uint64_t left = ConfigFileInOut::Decompress_MaxBytes + 1;
    std::vector<uint8_t> chunk(1 << 16);
    int status = Z_OK;
    while (status != Z_STREAM_END)
    {
        const uint64_t piece = std::min<uint64_t>(left, zeros.size());
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        // Reduced before deflate runs, so the last piece already goes in with Z_FINISH.
        left -= piece;
        // A completely filled chunk may mean more output is waiting, so deflate runs again until
        // it leaves room. With Z_FINISH that ends in Z_STREAM_END, which also stops the outer
        // loop.
        do
        {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            compressed.insert(compressed.end(), chunk.data(), chunk.data() + chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string out;
    EXPECT_FALSE(Inflate(compressed, out));
    // One byte too many discards everything, including the output that fitted under the cap.
    EXPECT_TRUE(out.empty());
}

TEST_F(ConfigFileInOutTest, ToolbarRecordsAndProgrammeNames)
{
    SToolbarButtonParam record;
    EXPECT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_Get(EToolbarButton::SpitPos_X, record));
    EXPECT_TRUE(record.visible);
    EXPECT_FALSE(GC_Helper::DPConfig().ToolbarButtonParam_Get(EToolbarButton::Origin_X, record));

    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType(2);
    // Two programmes, of which only index 1 gets a name. A lookup of index 0 must fail and leave
    // name as it was; index 2 is past the end, and clean type 1 has no entry in the list just set.
    data.m_programmes.resize(2);
    data.m_programmes[1].m_name = L"Strong";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, false));
    std::wstring name = L"before";
    EXPECT_FALSE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType(2), 0, name));
    EXPECT_EQ(name, L"before");
    EXPECT_TRUE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType(2), 1, name));
    EXPECT_EQ(name, L"Strong");
    EXPECT_FALSE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType(2), 2, name));
    EXPECT_FALSE(GC_Helper::PWCConfigTool().NameKey_Get(EPwcCleanType(1), 0, name));
}
} // namespace
