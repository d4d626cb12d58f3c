// What each command, the reply and the colour template write, compared as exact compact text with
// texts written by hand.
#include <gtest/gtest.h>

#include "RipJsonTestSupport.h"
#include "Serialize_RipColorTemplate.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"

using ripjson::Golden;
using ripjson::Text_Of;

namespace
{
Serialize_cmd_query Golden_Query(EType_query type)
{
    Serialize_cmd_query query;
    query.arg().type(type);
    return query;
}

SDynamicProperty Golden_Property(int32_t id, int32_t index, const std::wstring& name, std::vector<std::wstring> values)
{
    SDynamicProperty property;
    property.id(id);
    property.index(index);
    property.name(name);
    property.value_list(values);
    return property;
}

SSpotColorChannelControl Golden_Spot(const std::wstring& name, ESpotColor_ProduceType type, int index)
{
    SSpotColorChannelControl spot;
    spot.name(name);
    spot.produceType(type);
    spot.spotColorIndex(index);
    return spot;
}
} // namespace

TEST(RipGoldenText, QuitDeleteInstallSelect)
{
    EXPECT_EQ(Text_Of(Serialize_cmd_quit()), Golden("quit"));

    Serialize_cmd_deleteDriver deleteDriver;
    deleteDriver.arg().driverId(L"D");
    EXPECT_EQ(Text_Of(deleteDriver), Golden("delete_driver"));

    Serialize_cmd_installDriver install;
    install.arg().filePath(L"/drivers/uv.pkg");
    EXPECT_EQ(Text_Of(install), Golden("install_driver"));

    Serialize_cmd_selectDriver select;
    select.arg().driverId(L"D2");
    EXPECT_EQ(Text_Of(select), Golden("select_driver"));
}

TEST(RipGoldenText, QueryArgumentAndTheFiveQueries)
{
    EXPECT_EQ(ripjson::Stored_Text(SArgument_query()), Golden("query_argument_default"));

    EXPECT_EQ(Text_Of(Golden_Query(EType_query::version)), Golden("query_version"));
    Serialize_cmd_query status = Golden_Query(EType_query::status);
    status.arg().ripId(L"job-7");
    EXPECT_EQ(Text_Of(status), Golden("query_status"));
    EXPECT_EQ(Text_Of(Golden_Query(EType_query::driverList)), Golden("query_driver_list"));
    Serialize_cmd_query table = Golden_Query(EType_query::driverPropertyTable);
    table.arg().language(ELanguage_zolv::English);
    EXPECT_EQ(Text_Of(table), Golden("query_driver_property_table"));
    Serialize_cmd_query file = Golden_Query(EType_query::fileProperties);
    file.arg().image(L"/images/a.tif");
    EXPECT_EQ(Text_Of(file), Golden("query_file_properties"));
}

TEST(RipGoldenText, ModifyDriverPropertyTable)
{
    Serialize_cmd_modifyDriverPropertyTable modify;
    modify.arg().driverId(L"D");
    EXPECT_EQ(Text_Of(modify), Golden("modify_without_index")) << "index -1 is not sent";
    modify.arg().curColorCorrectionGroupIndex(0);
    EXPECT_EQ(Text_Of(modify), Golden("modify_index_0"));
    modify.arg().curColorCorrectionGroupIndex(2);
    modify.arg().dynamicProperty_list({Golden_Property(3, 1, L"Speed", {L"fast", L"slow"}), Golden_Property(0, 0, L"", {}),
                                       Golden_Property(5, -4, L"", {})});
    EXPECT_EQ(Text_Of(modify), Golden("modify_dynamic_properties"));
}

TEST(RipGoldenText, StartWithTwoImagesNoneAndAnEmptyPath)
{
    Serialize_cmd_start start;
    start.arg().prn(L"/out/job.prn");
    EXPECT_EQ(Text_Of(start), Golden("start_no_image"));

    SImageInfo_start a;
    a.image(L"/in/a.tif");
    SImageInfo_start b;
    b.image(L"/in/b.tif");
    start.arg().layout().ImageInfo_list({a, b});
    EXPECT_EQ(Text_Of(start), Golden("start_two_images"));

    start.arg().layout().ImageInfo_list({SImageInfo_start()});
    EXPECT_EQ(Text_Of(start), Golden("start_empty_path"));
}

TEST(RipGoldenText, RipWithOneImageAndTwoSpotColours)
{
    Serialize_cmd_rip rip;
    ASSERT_TRUE(rip.version(L"2.1", false));
    rip.arg().prn(L"/out/photo.prn");
    rip.arg().tiff(L"/tmp/rip_output.tiff");
    SImageInfo_rip image;
    image.image(L"/in/photo.tif");
    image.rect({0, 0, 50, 100});
    image.rotation(270);
    image.mirror(EMirrorMode_zolv::horizontal);
    image.colorChannelsControl().gammas({1.0f, 0.5f, 0.1f, 2.0f});
    image.colorChannelsControl().brightness(0.1f);
    rip.arg().layout().ImageInfo_list({image});
    SSpotColorChannelControl varnish = Golden_Spot(L"Varnish", ESpotColor_ProduceType::allarea, 1);
    varnish.blackThreshold(10);
    varnish.whiteThreshold(250);
    varnish.isWhiteSpecialProcess(true);
    varnish.isDecrease(true);
    varnish.Decrease_list({1, 2, 3, 4});
    rip.arg().layout().SpotColorChannel_list({Golden_Spot(L"White", ESpotColor_ProduceType::spotcolor, 0), varnish});
    EXPECT_EQ(Text_Of(rip), Golden("rip_one_image"));
}

TEST(RipGoldenText, ReplyInitialStateAndDefaultColourTemplate)
{
    EXPECT_EQ(Text_Of(Serialize_cmd_result()), Golden("reply_initial"));
    EXPECT_EQ(Text_Of(Serialize_RipColorTemplate()), Golden("colour_template_default"));
}
