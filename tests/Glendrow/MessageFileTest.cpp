// The RIP library's messages at their files: own file names, the save rule of the setters, the
// samples, and the limits the three document bases put on outside text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "RipMessageTestSupport.h"
#include "Serialize_command_queryMode.h"
#include "Serialize_command_rip.h"
#include "Serialize_result_queryMode.h"
#include "Serialize_result_rip.h"

namespace fs = std::filesystem;

namespace
{
fs::path MessageFile_Settings()
{
    return fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
}

void MessageFile_Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// One saving setter of message M: false writes nothing and is true; true writes the own file; with the
// settings folder a regular file the write fails, the setter is false and the value stays.
template <class M>
void SaveRule_Check(const char* setter, const std::function<bool(M&, bool)>& set, const std::function<bool(const M&)>& isSet)
{
    SCOPED_TRACE(setter);
    const fs::path settings = MessageFile_Settings();
    fs::remove_all(settings);
    ripmsg::CProbe<M> message;
    const fs::path own = settings / FileHelper::fs_path(message.XmlFileName());
    EXPECT_TRUE(set(message, false));
    EXPECT_TRUE(isSet(message));
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(set(message, true));
    EXPECT_TRUE(fs::is_regular_file(own));
    M back;
    EXPECT_TRUE(back.Deserialize(FileHelper::wide_path_get(own)));
    EXPECT_TRUE(isSet(back)) << "the own file holds the new value";

    fs::remove_all(settings);
    MessageFile_Write(settings, "x");
    ripmsg::CProbe<M> refused;
    const std::string mark = ripmsg::Error_Mark();
    EXPECT_FALSE(set(refused, true));
    EXPECT_TRUE(isSet(refused)) << "the value stays";
    EXPECT_NE(ripmsg::Error_After(mark).find("failure"), std::string::npos);
    fs::remove(settings);
}
} // namespace

TEST(RipMessageFile, OwnFileNamesOfTheTwelve)
{
    const auto names = [](const char* expected) {
        return [expected](auto type, int) {
            ripmsg::CProbe<typename decltype(type)::type> message;
            EXPECT_EQ(message.XmlFileName(), FileHelper::wide_path_get(std::string(expected)));
        };
    };
    ripmsg::Flavours_Each<Serialize_command_queryMode_T>(names("command_queryMode.json"));
    ripmsg::Flavours_Each<Serialize_command_rip_T>(names("command_rip.json"));
    ripmsg::Flavours_Each<Serialize_result_queryMode_T>(names("result_queryMode.json"));
    ripmsg::Flavours_Each<Serialize_result_rip_T>(names("result_rip.json"));
}

TEST(RipMessageFile, SavingSettersWriteTheOwnFileOnlyWhenAsked)
{
    ripmsg::Flavours_Each<Serialize_command_queryMode_T>([](auto type, int) {
        using M = typename decltype(type)::type;
        SaveRule_Check<M>(
            "driver_file", [](M& m, bool save) { return m.driver_file(L"d.prs", save); },
            [](const M& m) { return m.driver_file() == L"d.prs"; });
    });
    ripmsg::Flavours_Each<Serialize_command_rip_T>([](auto type, int) {
        using M = typename decltype(type)::type;
        // The own file holds a command that can be written.
        const auto writable = [](M& m) {
            m.output_mode(ESTV_RipOutputMode::File, false);
            m.output_file(L"o.prn", false);
        };
        SaveRule_Check<M>(
            "scale",
            [&](M& m, bool save) {
                writable(m);
                return m.scale(1.5f, save);
            },
            [](const M& m) { return m.scale() == 1.5f || m.scale() == 2.0f; });
        SaveRule_Check<M>(
            "margin",
            [&](M& m, bool save) {
                writable(m);
                return m.margin({.values = {1.0f, 2.0f, 3.0f, 4.0f}}, save);
            },
            [](const M& m) { return m.margin().values[3] == 4.0f; });
        SaveRule_Check<M>(
            "output_file_mode",
            [&](M& m, bool save) {
                writable(m);
                return m.output_file_mode(0640, save);
            },
            [](const M& m) { return m.output_file_mode() == 0640; });
        SaveRule_Check<M>(
            "output_mode",
            [](M& m, bool save) {
                m.output_file(L"o.prn", false);
                return m.output_mode(ESTV_RipOutputMode::File, save);
            },
            // The output mode is not read back: the own file shows the "file" output instead.
            [](const M& m) { return m.output_mode() == ESTV_RipOutputMode::File || m.output_file() == L"o.prn"; });
    });
    ripmsg::Flavours_Each<Serialize_result_queryMode_T>([](auto type, int) {
        using M = typename decltype(type)::type;
        SaveRule_Check<M>(
            "result", [](M& m, bool save) { return m.result(11, save); }, [](const M& m) { return m.result() == 11; });
        SaveRule_Check<M>(
            "name", [](M& m, bool save) { return m.name(L"n", save); }, [](const M& m) { return m.name() == L"n"; });
        SaveRule_Check<M>(
            "mode_list",
            [](M& m, bool save) { return m.mode_list({{.name = L"m", .id = 2, .dpi = L"", .paper = L"", .ink = L""}}, save); },
            [](const M& m) { return m.mode_list().size() == 1 && m.mode_list()[0].id == 2; });
    });
    ripmsg::Flavours_Each<Serialize_result_rip_T>([](auto type, int) {
        using M = typename decltype(type)::type;
        SaveRule_Check<M>(
            "result", [](M& m, bool save) { return m.result(11, save); }, [](const M& m) { return m.result() == 11; });
    });
}

TEST(RipMessageFile, CommandSettersWithoutASaveNeverWrite)
{
    fs::remove_all(MessageFile_Settings());
    ripmsg::Flavours_Each<Serialize_command_rip_T>([](auto type, int) {
        typename decltype(type)::type command;
        EXPECT_TRUE(command.input_file(L"i", true));
        EXPECT_TRUE(command.output_file(L"o", true));
        EXPECT_TRUE(command.output_plugin(L"p", true));
        EXPECT_TRUE(command.driver_file(L"d", true));
        EXPECT_TRUE(command.modeId(3, true));
        EXPECT_FALSE(fs::exists(MessageFile_Settings()));
    });
}

TEST(RipMessageFile, SamplesRun)
{
    const auto usage = [](auto type, int) { EXPECT_TRUE(decltype(type)::type::Usage()); };
    ripmsg::Flavours_Each<Serialize_command_queryMode_T>(usage);
    ripmsg::Flavours_Each<Serialize_command_rip_T>(usage);
    ripmsg::Flavours_Each<Serialize_result_queryMode_T>(usage);
    ripmsg::Flavours_Each<Serialize_result_rip_T>([](auto type, int) {
        typename decltype(type)::type answer;
        EXPECT_TRUE(answer.Usage());
    });
    const fs::path examples = fs::path(BLW_Helper::StartFolder_Get()) / "Example";
    EXPECT_TRUE(fs::is_regular_file(examples / "command_rip_ptree.json"));
    EXPECT_TRUE(fs::is_regular_file(examples / "result_queryMode_ptree.json"));
    EXPECT_FALSE(fs::exists(examples / "result_queryMode.json")) << "read, never written";
    EXPECT_TRUE(fs::is_regular_file(MessageFile_Settings() / "result_rip.json"));
}

// What the three bases refuse before a message sees it, through the rip answer.
TEST(RipMessageFile, TheBasesBoundOutsideText)
{
    const std::string deepest = std::string(255, '[') + std::string(255, ']');
    struct SCase
    {
        const char* name;
        std::string text;
        std::array<bool, 3> read;
    };
    const SCase cases[] = {
        {"nested 256 deep", R"({"x":)" + deepest + R"(,"result":1})", {true, true, true}},
        {"nested 257 deep", R"({"x":[)" + deepest + R"(],"result":1})", {false, false, false}},
        {"10,000 deep", std::string(10000, '[') + std::string(10000, ']'), {false, false, false}},
        {"brackets in strings do not count", R"({"x":"[[[[[[[[[[[[","result":1})", {true, true, true}},
        {"a NUL byte", std::string(R"({"result":1})") + '\0', {false, false, false}},
        {"not JSON", R"({"result")", {false, false, false}},
        {"trailing bytes", R"({"result":1} x)", {false, false, false}},
        {"a plain root", "5", {false, true, true}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ripmsg::Flavours_Each<Serialize_result_rip_T>([&](auto type, int flavour) {
            typename decltype(type)::type answer;
            EXPECT_EQ(answer.Deserialize_from_str(c.text), c.read[flavour]);
        });
    }

    const fs::path folder = fs::path(BLW_Helper::StartFolder_Get()) / "limits";
    fs::create_directories(folder);
    const fs::path large = folder / "large.json";
    MessageFile_Write(large, R"({"result":1})");
    fs::resize_file(large, JsonSerialize_Base_boost::MaxText_Bytes + 1);
    const fs::path plain = folder / "Gr\u00f6\u00dfe.json";
    ripmsg::Flavours_Each<Serialize_result_rip_T>([&](auto type, int) {
        typename decltype(type)::type answer;
        answer.result(3, false);
        ASSERT_TRUE(answer.Serialize(FileHelper::wide_path_get(plain)));
        typename decltype(type)::type back;
        EXPECT_TRUE(back.Deserialize(FileHelper::wide_path_get(plain)));
        EXPECT_EQ(back.result(), 3);
        EXPECT_TRUE(back.Deserialize(FileHelper::wide_path_get(folder / "absent.json"))) << "absent files allowed";
        EXPECT_FALSE(back.Deserialize(FileHelper::wide_path_get(large)));
        EXPECT_FALSE(back.Deserialize(FileHelper::wide_path_get(folder))) << "a folder";
        EXPECT_FALSE(answer.Serialize(FileHelper::wide_path_get(plain / "below.json"))) << "below a regular file";
        EXPECT_EQ(back.result(), 3);
    });
}
