// The document base at its files, streams and limits, through the colour template and the reply.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "RipJsonTestSupport.h"
#include "Serialize_RipColorTemplate.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"

namespace fs = std::filesystem;

namespace
{
Serialize_RipColorTemplate DocumentFile_Template()
{
    Serialize_RipColorTemplate colourTemplate;
    colourTemplate.ripParam_CMYK().gamma_global(1.7f);
    colourTemplate.ripParam_CMYK().colorChannelsControl().gammas({1.0f, 1.1f});
    SSpotColorChannelControl white;
    white.name(L"White");
    colourTemplate.SpotColorChannelControl_list({white}, false);
    return colourTemplate;
}

std::wstring DocumentFile_Wide(const fs::path& path)
{
    return FileHelper::wide_path_get(path);
}

void DocumentFile_Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
} // namespace

TEST(RipDocumentFile, TemplateSavedAndReadBack)
{
    const fs::path folder = ripjson::Scratch_Folder("template");
    const fs::path file = folder / "Gl\u00e4nzend.json";
    ASSERT_TRUE(DocumentFile_Template().Serialize(DocumentFile_Wide(file)));

    Serialize_RipColorTemplate back;
    ASSERT_TRUE(back.Deserialize(DocumentFile_Wide(file)));
    EXPECT_EQ(back.ripParam_CMYK().gamma_global(), 1.7f);
    EXPECT_EQ(back.ripParam_CMYK().colorChannelsControl().gammas(), (std::vector<float>{1.0f, 1.1f}));
    ASSERT_EQ(back.SpotColorChannelControl_list().size(), 1u);
    EXPECT_EQ(back.SpotColorChannelControl_list()[0].name(), L"White");

    Serialize_RipColorTemplate narrow;
    ASSERT_TRUE(narrow.Deserialize(file.string()));
    EXPECT_EQ(ripjson::Text_Of(narrow), ripjson::Text_Of(back));
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(narrow.Deserialize(in)) << "a stream";
}

TEST(RipDocumentFile, SaveAndReadFailures)
{
    const fs::path folder = ripjson::Scratch_Folder("failures");
    DocumentFile_Write(folder / "plain", "x");

    Serialize_RipColorTemplate colourTemplate = DocumentFile_Template();
    const std::string before = ripjson::Text_Of(colourTemplate);
    const ripjson::CErrorLogMark log;
    EXPECT_FALSE(colourTemplate.Serialize(DocumentFile_Wide(folder / "plain" / "t.json"))) << "below a regular file";
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(ripjson::Text_Of(colourTemplate), before);

    EXPECT_TRUE(colourTemplate.Deserialize(DocumentFile_Wide(folder / "absent.json"))) << "absent file allowed";
    EXPECT_EQ(ripjson::Text_Of(colourTemplate), before) << "and nothing changed";

    struct SCase
    {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<SCase> cases = {
        {"above the size cap",
         [](const fs::path& p) {
             DocumentFile_Write(p, "{}");
             fs::resize_file(p, JsonSerialize_Base_nlohmann::MaxText_Bytes + 1);
         }},
        {"nested 10,000 deep",
         [](const fs::path& p) {
             DocumentFile_Write(p, "{\"SRipParam_CMYK\":" + std::string(10000, '[') + std::string(10000, ']') + "}");
         }},
        {"not JSON", [](const fs::path& p) { DocumentFile_Write(p, std::string("\x00\xff{", 3)); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a wrong type", [](const fs::path& p) { DocumentFile_Write(p, R"({"SRipParam_CMYK":{"gamma_global":"x"}})"); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".json");
        c.make(file);
        const ripjson::CErrorLogMark mark;
        EXPECT_FALSE(colourTemplate.Deserialize(DocumentFile_Wide(file)));
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(colourTemplate.SpotColorChannelControl_list().size(), 1u);
    }

    Serialize_cmd_result reply;
    EXPECT_FALSE(reply.Deserialize_from_str(std::string(10000, '[') + std::string(10000, ']')));
    EXPECT_TRUE(reply.Deserialize_from_str(std::string(255, '[') + std::string(255, ']'))) << "within the limit";
    EXPECT_TRUE(reply.Deserialize_from_str(R"({"info":"[[[[[[[[[[","ec":0})")) << "brackets in strings do not count";

    const ripjson::CErrorLogMark mark;
    EXPECT_FALSE(reply.Deserialize_from_str("{\"ec\":\"" + std::string(100000, 'a')));
    EXPECT_TRUE(mark.Has("parse error"));
    EXPECT_LT(mark.Text().size(), 4000u) << "the parser's quote of the token it stopped at is cut";
}

TEST(RipDocumentFile, OwnFileOfTheSaveSetters)
{
    const fs::path settings = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
    fs::remove_all(settings);

    Serialize_RipColorTemplate colourTemplate;
    SRipParam_CMYK param;
    param.gamma_global(2.0f);
    ASSERT_TRUE(colourTemplate.ripParam_CMYK(param, true));
    EXPECT_EQ(FileHelper::fs_path(colourTemplate.XmlFilePath_Get()), settings);
    ASSERT_TRUE(fs::exists(settings / "RipColorTemplate.json"));
    Serialize_RipColorTemplate back;
    ASSERT_TRUE(back.Deserialize());
    EXPECT_EQ(back.ripParam_CMYK().gamma_global(), 2.0f);

    Serialize_cmd_result reply;
    ASSERT_TRUE(reply.ripId(L"saved", true));
    Serialize_cmd_result replyBack;
    ASSERT_TRUE(replyBack.Deserialize());
    EXPECT_EQ(replyBack.ripId(), L"saved");

    // The settings folder a regular file: the save fails, the new value stays.
    fs::remove_all(settings);
    DocumentFile_Write(settings, "x");
    param.gamma_global(3.0f);
    EXPECT_FALSE(colourTemplate.ripParam_CMYK(param, true));
    EXPECT_EQ(colourTemplate.ripParam_CMYK().gamma_global(), 3.0f);
    Serialize_cmd_deleteDriver deleteDriver;
    SArgument_deleteDriver arg;
    arg.driverId(L"D");
    EXPECT_FALSE(deleteDriver.arg(arg, true));
    EXPECT_EQ(deleteDriver.arg().driverId(), L"D");
    fs::remove(settings);
}

TEST(RipDocumentFile, SamplesAndReadableLayout)
{
    EXPECT_TRUE(Serialize_cmd_result::Usage());
    EXPECT_TRUE(Serialize_RipColorTemplate::Usage());
    EXPECT_TRUE(Serialize_cmd_rip::Usage());
    EXPECT_TRUE(Serialize_cmd_query::Usage());
    EXPECT_TRUE(Serialize_cmd_start::Usage());
    EXPECT_TRUE(Serialize_cmd_quit::Usage());
    EXPECT_TRUE(Serialize_cmd_installDriver::Usage());
    EXPECT_TRUE(Serialize_cmd_deleteDriver::Usage());
    EXPECT_TRUE(Serialize_cmd_selectDriver::Usage());
    EXPECT_TRUE(Serialize_cmd_modifyDriverPropertyTable::Usage());
    EXPECT_TRUE(fs::exists(fs::path(BLW_Helper::StartFolder_Get()) / "Temp" / "cmd_rip.json"));

    EXPECT_EQ(JsonSerialize_Base_nlohmann::formatJson(R"({"cmd":"quit"})"), "{\n  \"cmd\": \"quit\"\n}");
    EXPECT_EQ(JsonSerialize_Base_nlohmann::formatJson("{broken"), "{broken");
}
