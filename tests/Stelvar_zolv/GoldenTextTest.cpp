// What each command, the reply and the colour template write, compared as exact compact text with
// texts written by hand.
#include <gtest/gtest.h>

#include "RipGoldenRecords.h"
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
    modify.arg().dynamicProperty_list({ripgolden::Property(3, 1, L"Speed", {L"fast", L"slow"}), ripgolden::Property(0, 0, L"", {}),
                                       ripgolden::Property(5, -4, L"", {})});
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
    const Serialize_cmd_rip rip = ripgolden::Rip_OneImage();
    EXPECT_EQ(Text_Of(rip), Golden("rip_one_image"));
}

TEST(RipGoldenText, ReplyInitialStateAndDefaultColourTemplate)
{
    EXPECT_EQ(Text_Of(Serialize_cmd_result()), Golden("reply_initial"));
    EXPECT_EQ(Text_Of(Serialize_RipColorTemplate()), Golden("colour_template_default"));
}
