// The reply record: what each kind of reply text reads as, its quirks and its failures.
#include <gtest/gtest.h>

#include <climits>

#include "RipJsonTestSupport.h"
#include "Serialize_cmd_result.h"

using Reply = Serialize_cmd_result;
using ReplyCase = ripjson::SReadCase<Reply>;

namespace
{
std::vector<std::wstring> Reply_DriverIds(const Reply& reply)
{
    std::vector<std::wstring> ids;
    for (const SDriverInfo& driver : reply.driverInfoList())
        ids.push_back(driver.driverId());
    return ids;
}
} // namespace

TEST(RipReply, EdgeCases)
{
    const std::vector<ReplyCase> cases = {
        {"only ec 0", R"({"ec":0})", true,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), Reply::EResult_Success);
             EXPECT_EQ(r.status(), Reply::EStatus_None);
             EXPECT_EQ(r.progress(), 0.0f);
             EXPECT_TRUE(r.ripId().empty() && r.version().empty() && r.info().empty());
             EXPECT_TRUE(r.selectedDriverId().empty() && r.driverId().empty() && r.driverInfoList().empty());
         }},
        {"a key left out reads as its default", R"({"status":2})", true,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), Reply::EResult_Failure);
             EXPECT_EQ(r.status(), Reply::EStatus_Complete);
             EXPECT_TRUE(r.info().empty()) << "the old info is reset";
         }},
        {"ec 2.9 truncates, status and integral progress", R"({"ec":2.9,"status":1,"progress":37})", true,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), 2);
             EXPECT_EQ(r.status(), Reply::EStatus_Running);
             EXPECT_EQ(r.progress(), 37.0f);
         }},
        {"ec as a string", R"({"ec":"0"})", false, {}, "type must be number, but is string"},
        // The parser would stop at the NUL and take {"ec":0}.
        {"a NUL byte inside the text", std::string("{\"ec\":0}\0{\"ec\":3}", 17), false,
         [](const Reply& r) { EXPECT_EQ(r.result(), Reply::EResult_Failure) << "nothing read"; },
         "a NUL byte at offset 8"},
        {"ec as true: enums take numbers only", R"({"ec":true})", false, {}, "type must be number, but is boolean"},
        {"progress true reads 1", R"({"ec":0,"progress":true})", true,
         [](const Reply& r) { EXPECT_EQ(r.progress(), 1.0f); }},
        {"ripId as a number after ec", R"({"ec":0,"ripId":17,"info":"x"})", false,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), Reply::EResult_Success) << "read before the faulty key";
             EXPECT_TRUE(r.info().empty()) << "not read after it";
         },
         "type must be string, but is number"},
        {"driverInfoList null", R"({"ec":0,"driverInfoList":null})", true,
         [](const Reply& r) { EXPECT_TRUE(r.driverInfoList().empty()); }},
        {"driverInfoList array in order", R"({"driverInfoList":[{"driverId":"B"},{"driverId":"A","driverName":"n"}]})",
         true,
         [](const Reply& r) {
             EXPECT_EQ(Reply_DriverIds(r), (std::vector<std::wstring>{L"B", L"A"}));
             EXPECT_EQ(r.driverInfoList()[1].driverName(), L"n");
         }},
        {"driverInfoList object in key order", R"({"driverInfoList":{"z":{"driverId":"Z"},"a":{"driverId":"A"}}})", true,
         [](const Reply& r) { EXPECT_EQ(Reply_DriverIds(r), (std::vector<std::wstring>{L"A", L"Z"})); }},
        {"driverInfoList element of a wrong type", R"({"driverInfoList":[{"driverId":"A"},{"driverId":5}]})", false,
         [](const Reply& r) { EXPECT_EQ(Reply_DriverIds(r), (std::vector<std::wstring>{L"A"})); },
         "type must be string, but is number"},
        {"root an array", R"([{"ec":0}])", true,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), Reply::EResult_Failure);
             EXPECT_EQ(r.status(), Reply::EStatus_None);
         }},
        {"text that does not parse", R"({"ec":0)", false, {}, "failure"},
        {"text with trailing bytes", R"({"ec":0} x)", false, {}, "failure"},
        {"integers keep their low 32 bits", R"({"ec":4294967296,"status":4294967298})", true,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.status(), Reply::EStatus_Complete);
         }},
        {"ec at the bottom of the range", R"({"ec":-2147483648.9})", true,
         [](const Reply& r) { EXPECT_EQ(r.result(), INT32_MIN); }},
        // A floating number the field cannot hold has no conversion: the read fails as on a wrong type.
        {"ec 1e300", R"({"ec":1e300})", false, {}, "does not fit a 32-bit integer"},
        {"status -1e20 after ec", R"({"ec":0,"status":-1e20})", false,
         [](const Reply& r) {
             EXPECT_EQ(r.result(), Reply::EResult_Success);
             EXPECT_EQ(r.status(), Reply::EStatus_None);
         },
         "does not fit a 32-bit integer"},
        {"ec just past the top", R"({"ec":2147483648.0})", false, {}, "does not fit"},
        {"progress 1e300", R"({"ec":0,"ripId":"R","progress":1e300,"info":"late"})", false,
         [](const Reply& r) {
             EXPECT_EQ(r.ripId(), L"R");
             EXPECT_EQ(r.progress(), 0.0f);
             EXPECT_TRUE(r.info().empty());
         },
         "does not fit a float"},
    };
    ripjson::ReadCases_Run<Reply>(cases, [](Reply& r) { r.info(L"from before", false); });
}

TEST(RipReply, NestedRecordsOfTheReply)
{
    const std::vector<ReplyCase> cases = {
        {"table index 2.9 and true", R"({"driverPropertyTable":{"curColorCorrectionGroupIndex":2.9}})", true,
         [](const Reply& r) { EXPECT_EQ(r.driverPropertyTable().curColorCorrectionGroupIndex(), 2); }},
        {"table index true", R"({"driverPropertyTable":{"curColorCorrectionGroupIndex":true}})", true,
         [](const Reply& r) { EXPECT_EQ(r.driverPropertyTable().curColorCorrectionGroupIndex(), 1); }},
        {"table index a string", R"({"driverPropertyTable":{"curColorCorrectionGroupIndex":"2"}})", false, {},
         "type must be number, but is string"},
        {"table index -1e20", R"({"driverPropertyTable":{"curColorCorrectionGroupIndex":-1e20}})", false, {},
         "does not fit a 32-bit integer"},
        {"groups as an object, in key order",
         R"({"driverPropertyTable":{"colorCorrectionGroupList":{"k2":{"dpi":"720"},"k1":{"dpi":"360"}}}})", true,
         [](const Reply& r) {
             const auto& groups = r.driverPropertyTable().colorCorrectionGroup_list();
             ASSERT_EQ(groups.size(), 2u);
             EXPECT_EQ(groups[0].dpi(), L"360");
             EXPECT_EQ(groups[1].dpi(), L"720");
         }},
        {"ink depth 1e300",
         R"({"driverPropertyTable":{"colorCorrectionGroupList":[{"inkChannelList":[{"depth":1e300}]}]}})", false, {},
         "does not fit a float"},
        {"file properties: only width, bit not bitCount",
         R"({"propertiesInfo":{"width":300,"bitCount":8,"bit":16,"colorType":2.9,"spotColorChannels":"W"}})", true,
         [](const Reply& r) {
             const SFileProperties& p = r.fileProperties();
             EXPECT_EQ(p.width(), 300.0f);
             EXPECT_EQ(p.bitCount(), 16);
             EXPECT_EQ(p.colorType(), static_cast<EColorType>(2));
             EXPECT_EQ(p.spotColorChannel_list(), (std::vector<std::wstring>{L"W"}));
         }},
        {"isAlpha 1", R"({"propertiesInfo":{"isAlpha":1}})", false, {}, "type must be boolean, but is number"},
        {"colorType true reads 1", R"({"propertiesInfo":{"colorType":true}})", true,
         [](const Reply& r) { EXPECT_EQ(r.fileProperties().colorType(), static_cast<EColorType>(1)); }},
        {"width 1e300", R"({"propertiesInfo":{"height":2,"width":1e300}})", false,
         [](const Reply& r) { EXPECT_EQ(r.fileProperties().height(), 2.0f); }, "does not fit a float"},
        {"colorType 1e300", R"({"propertiesInfo":{"colorType":1e300}})", false, {}, "does not fit a 32-bit integer"},
    };
    ripjson::ReadCases_Run<Reply>(cases);
}
