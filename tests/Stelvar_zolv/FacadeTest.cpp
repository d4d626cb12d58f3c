// The facade's commands as the stand-in service receives them (the golden texts of the records'
// tests) and what each hands back; the argument checks; the single-image rip and the spot-colour
// list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CSerialize_PreviewFilePath.h"
#include "GC_Helper.h"
#include "RipClientTestSupport.h"
#include "RipGoldenRecords.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"

using namespace ripclient;
namespace fs = std::filesystem;

namespace
{
class RipFacade : public CRipClientTest
{
protected:
    // The text of the one request the call made.
    std::string Sent_By(const std::function<bool()>& call, bool expected = true)
    {
        const size_t before = m_service->Requests().size();
        EXPECT_EQ(call(), expected);
        const auto requests = m_service->Requests();
        EXPECT_EQ(requests.size(), before + 1);
        return requests.size() == before + 1 ? requests.back().text : std::string();
    }
};

Stelvar_zolv::SRipParam Facade_Image(int rotation, std::vector<float> size)
{
    Stelvar_zolv::SRipParam param;
    param.image = L"/in/photo.tif";
    param.prn = L"/out/photo.prn";
    param.rotation = rotation;
    param.mirror = EMirrorMode_zolv::vertical;
    param.size = std::move(size);
    return param;
}
} // namespace

TEST_F(RipFacade, EveryCommandSendsItsGoldenTextAndHandsBackTheReply)
{
    auto& service = Service_Start();
    service.Reply_Set("query:status", R"({"ec":0,"status":1,"progress":40})");
    service.Reply_Set("rip", R"({"ec":0,"ripId":"job-9"})");
    Serialize_cmd_result result;

    std::wstring version;
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_version(version); }), Golden("query_version"));
    EXPECT_EQ(version, L"3.1.4");

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_status(L"job-7", result); }), Golden("query_status"));
    EXPECT_EQ(result.status(), Serialize_cmd_result::EStatus_Running);
    EXPECT_EQ(result.progress(), 40.0f);

    SFileProperties properties;
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_fileProperties(L"/images/a.tif", properties); }),
              Golden("query_file_properties"));
    EXPECT_EQ(properties.width(), 100.0f);
    EXPECT_EQ(properties.height(), 50.0f);
    EXPECT_EQ(properties.bitCount(), 8);

    SDriverPropertyTable table;
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv::English, table); }),
              Golden("query_driver_property_table"));
    ASSERT_EQ(table.colorCorrectionGroup_list().size(), 1u);
    EXPECT_EQ(table.colorCorrectionGroup_list()[0].inkChannel_list().size(), 5u);
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv::English, result); }),
              Golden("query_driver_property_table"));
    EXPECT_EQ(result.driverPropertyTable().colorCorrectionGroup_list().size(), 1u);

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_query_driverList(result, 1); }), Golden("query_driver_list"));
    ASSERT_EQ(result.driverInfoList().size(), 1u);
    EXPECT_EQ(result.driverInfoList()[0].driverId(), L"D1");
    EXPECT_EQ(result.selectedDriverId(), L"D1");

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_driver_delete(L"D", result); }), Golden("delete_driver"));
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_driver_select(L"D2", result); }), Golden("select_driver"));
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_driver_install(L"/drivers/uv.pkg", result); }),
              Golden("install_driver"));
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_start(L"/out/job.prn", {L"/in/a.tif", L"/in/b.tif"}, result); }),
              Golden("start_two_images"));
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_start(L"/out/job.prn", {}, result); }), Golden("start_no_image"));

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D", 0, result); }),
              Golden("modify_index_0"));
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D", 0); }), Golden("modify_index_0"));
    const std::vector<SDynamicProperty> dynamic = {ripgolden::Property(3, 1, L"Speed", {L"fast", L"slow"}),
                                                   ripgolden::Property(0, 0, L"", {}), ripgolden::Property(5, -4, L"", {})};
    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D", 2, dynamic); }),
              Golden("modify_dynamic_properties"));

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_rip(ripgolden::Rip_OneImage(), result); }), Golden("rip_one_image"));
    EXPECT_EQ(result.ripId(), L"job-9");

    EXPECT_EQ(Sent_By([&] { return Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1); }), Golden("quit"));
    EXPECT_TRUE(Messages_Of(EBrannochId::Text_Message).empty());
}

TEST_F(RipFacade, AFailedReplyIsHandedBackAndLeavesTheOutArgumentsAlone)
{
    auto& service = Service_Start();
    service.Reply_Set("query:version", R"({"ec":4,"info":"busy"})");
    service.Reply_Set("deleteDriver", R"({"ec":5,"info":"in use","driverId":"D"})");
    std::wstring version = L"before";
    EXPECT_FALSE(Stelvar_zolv::cmd_query_version(version));
    EXPECT_EQ(version, L"before");
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_driver_delete(L"D", result));
    EXPECT_EQ(result.result(), 5);
    EXPECT_EQ(result.info(), L"in use");
    const auto texts = Messages_Of(EBrannochId::Text_Message);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text_Get(), u"busy");
    EXPECT_EQ(texts[1].Text_Get(), u"in use");
}

TEST_F(RipFacade, ModifyWithANegativeIndexOrAnEmptyIdSendsNothing)
{
    auto& service = Service_Start();
    Serialize_cmd_result result;
    for (const auto& [id, index] : {std::pair<std::wstring, int>{L"D", -1}, {L"", 0}})
    {
        EXPECT_FALSE(Stelvar_zolv::cmd_modifyDriverPropertyTable(id, index, result));
        EXPECT_FALSE(Stelvar_zolv::cmd_modifyDriverPropertyTable(id, index, std::vector<SDynamicProperty>{}));
        EXPECT_FALSE(Stelvar_zolv::cmd_modifyDriverPropertyTable(id, index));
    }
    EXPECT_EQ(service.Connections(), 0u);
}

TEST_F(RipFacade, SingleImageRipSendsOneImageWithItsRect)
{
    auto& service = Service_Start();
    const struct
    {
        int rotation;
        std::vector<float> size;
        const char* rect; // null: no rect sent
    } cases[] = {
        {270, {100, 50}, R"("rect":[0.0,0.0,50.0,100.0])"},
        {90, {100, 50}, R"("rect":[0.0,0.0,50.0,100.0])"},
        {180, {100, 50}, R"("rect":[0.0,0.0,100.0,50.0])"},
        {180, {100, 50, 7}, nullptr},
        {270, {}, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rotation);
        const std::string text = Sent_By([&] { return Stelvar_zolv::cmd_rip(Facade_Image(c.rotation, c.size)); });
        if (c.rect)
        {
            EXPECT_NE(text.find(c.rect), std::string::npos) << text;
        }
        else
        {
            EXPECT_EQ(text.find("\"rect\""), std::string::npos) << text;
        }
        const std::string tiff = StringUtils::wstring_2_string(Serialize_cmd_rip::temp_output_tiff_path());
        for (const std::string& part : {std::string(R"("image":"/in/photo.tif")"), std::string(R"("mirror":"vertical")"),
                                        R"("rotation":)" + std::to_string(c.rotation), std::string(R"("prn":"/out/photo.prn")"),
                                        R"("tiff":")" + tiff + "\""})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(text.find("\"version\""), std::string::npos);
    }
    EXPECT_TRUE(service.Requests_Of("query:status").empty()) << "no monitor without param.monitor";
}

TEST_F(RipFacade, SingleImageRipForgetsThePreviewFirstAndARefusedRemovalSendsNothing)
{
    auto& service = Service_Start();
    auto& previews = GC_Helper::PreviewFilePath();
    std::wstring preview;
    // No preview recorded: nothing to forget, the command goes out.
    Sent_By([&] { return Stelvar_zolv::cmd_rip(Facade_Image(0, {})); });

    ASSERT_TRUE(previews.PreviewFilePath_Add(L"/out/photo.prn", L"/out/photo.png", true));
    Sent_By([&] { return Stelvar_zolv::cmd_rip(Facade_Image(0, {})); });
    EXPECT_FALSE(previews.PreviewFilePath_Get(L"/out/photo.prn", preview)) << "forgotten";

    // The settings folder gone: the preview cannot be forgotten for good, and nothing is sent.
    ASSERT_TRUE(previews.PreviewFilePath_Add(L"/out/photo.prn", L"/out/photo.png", false));
    fs::remove_all(StartFolder() / "AssemblyData" / "Variable");
    const size_t before = service.Requests().size();
    EXPECT_FALSE(Stelvar_zolv::cmd_rip(Facade_Image(0, {})));
    EXPECT_EQ(service.Requests().size(), before);
    EXPECT_EQ(service.Connections(), before);
}

TEST_F(RipFacade, SpotColourListTakesTheChannelsWithACapitalW)
{
    auto& service = Service_Start();
    service.Reply_Set("query:driverPropertyTable:Chinese",
                      R"({"ec":0,"driverPropertyTable":{"colorCorrectionGroupList":[{"inkChannelList":[{"channelName":"K"}]},)"
                      R"({"inkChannelList":[{"channelName":"W1"},{"channelName":"C"},{"channelName":"SW"},{"channelName":"w"}]}],)"
                      R"("curColorCorrectionGroupIndex":1}})");
    std::vector<SSpotColorChannelControl> list(3);
    const std::string text =
        Sent_By([&] { return Stelvar_zolv::cmd_spotColorChannel_list_generate(ELanguage_zolv::Chinese, list); });
    EXPECT_EQ(text, R"({"arg":{"language":"Chinese","type":"driverPropertyTable"},"cmd":"query"})");
    ASSERT_EQ(list.size(), 2u);
    SSpotColorChannelControl expected;
    expected.Init();
    for (size_t i = 0; i < list.size(); ++i)
    {
        EXPECT_EQ(list[i].name(), i == 0 ? L"W1" : L"SW");
        EXPECT_EQ(list[i].spotColorIndex(), int(i));
        EXPECT_EQ(list[i].produceType(), ESpotColor_ProduceType::spotcolor);
        EXPECT_EQ(list[i].blackThreshold(), expected.blackThreshold());
        EXPECT_EQ(list[i].whiteThreshold(), expected.whiteThreshold());
        EXPECT_EQ(list[i].isDecrease(), expected.isDecrease());
        EXPECT_EQ(list[i].Decrease_list(), expected.Decrease_list());
    }

    // A current index equal to the number of groups.
    service.Reply_Set("query:driverPropertyTable:Chinese",
                      R"({"ec":0,"driverPropertyTable":{"colorCorrectionGroupList":[{"inkChannelList":[{"channelName":"W"}]}],)"
                      R"("curColorCorrectionGroupIndex":1}})");
    const CLogMark error("Error");
    EXPECT_FALSE(Stelvar_zolv::cmd_spotColorChannel_list_generate(ELanguage_zolv::Chinese, list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(error.Has("curColorCorrectionGroupIndex = 1,driverPropertyTable.colorCorrectionGroup_list().size1"))
        << error.Text();
}
