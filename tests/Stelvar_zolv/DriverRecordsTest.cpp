// The driver property table, the driver arguments and the file properties, on their own.
#include <gtest/gtest.h>

#include "RipJsonTestSupport.h"
#include "SArgument_query.h"
#include "SDriverPropertyTable.h"
#include "SFileProperties.h"
#include "Serialize_cmd.h"

using ripjson::Json_Dump;
using ripjson::Json_Parse;

namespace
{
SDriverPropertyTable DriverRecords_FilledTable()
{
    SDriverPropertyTable table;
    SColorCorrectionGroup group;
    group.dpi(L"720");
    SDynamicProperty property;
    property.id(4);
    table.colorCorrectionGroup_list({group});
    table.dynamicProperty_list({property});
    table.curColorCorrectionGroupIndex(3);
    return table;
}

SFileProperties DriverRecords_FilledProperties()
{
    SFileProperties properties;
    properties.height(10);
    properties.width(20);
    properties.resX(300);
    properties.resY(600);
    properties.colorType(static_cast<EColorType>(3));
    properties.isAlpha(true);
    properties.bitCount(8);
    properties.spotColorChannel_list({L"White"});
    return properties;
}
} // namespace

TEST(RipDriverPropertyTable, ReadingTheTableFromItsParent)
{
    SDriverPropertyTable table = DriverRecords_FilledTable();
    EXPECT_TRUE(table.Deserialize(Json_Parse(R"({"other":1})")));
    EXPECT_EQ(table.curColorCorrectionGroupIndex(), 3) << "no member: unchanged";
    EXPECT_EQ(table.colorCorrectionGroup_list().size(), 1u);

    EXPECT_TRUE(table.Deserialize(Json_Parse(R"({"driverPropertyTable":null})")));
    EXPECT_EQ(table.curColorCorrectionGroupIndex(), 0) << "null: every field reset";
    EXPECT_TRUE(table.colorCorrectionGroup_list().empty());
    EXPECT_TRUE(table.dynamicProperty_list().empty());
}

TEST(RipDriverPropertyTable, WhatTheElementsWrite)
{
    struct SCase
    {
        const char* name;
        std::function<std::string()> write;
        std::string text;
    };
    const std::vector<SCase> cases = {
        {"empty table: only the index", [] { return ripjson::Stored_Text(SDriverPropertyTable()); },
         R"({"driverPropertyTable":{"curColorCorrectionGroupIndex":0}})"},
        {"ink depth 0.0005 left out, -0.5 written",
         [] {
             SInkChannel ink;
             ink.depth(0.0005f);
             ink.maxInk(-0.5f);
             return ripjson::Stored_Text(ink);
         },
         R"({"inkChannel":{"maxInk":-0.5}})"},
        {"an ink channel with nothing due leaves no key", [] { return ripjson::Stored_Text(SInkChannel()); }, "null"},
        {"property id 0 index 0: only the id",
         [] {
             nlohmann::json object;
             SDynamicProperty().Serialize(object);
             return Json_Dump(object);
         },
         R"({"id":0})"},
        {"default modify argument cannot be written",
         [] {
             nlohmann::json parent;
             return SArgument_modifyDriverPropertyTable().Serialize(parent) ? Json_Dump(parent) : "(failed) " + Json_Dump(parent);
         },
         "(failed) null"},
        {"empty driver info writes no key",
         [] {
             nlohmann::json object;
             SDriverInfo().Serialize(object);
             return Json_Dump(object);
         },
         "null"},
        {"empty delete argument: no request",
         [] {
             nlohmann::json parent = nlohmann::json::object();
             return SArgument_deleteDriver().Serialize(parent) ? Json_Dump(parent) : "(failed) " + Json_Dump(parent);
         },
         "(failed) {}"},
        {"query of type version", [] {
             SArgument_query query;
             query.type(EType_query::version);
             return ripjson::Stored_Text(query);
         },
         R"({"arg":{"type":"version"}})"},
        {"out-of-range query type written as version", [] {
             SArgument_query query;
             query.type(static_cast<EType_query>(17));
             return ripjson::Stored_Text(query);
         },
         R"({"arg":{"type":"version"}})"},
        {"select driver, current node", [] {
             SArgument_selectDriver select;
             select.driverId(L"S");
             nlohmann::json object;
             select.Serialize_to_curNode(object);
             return Json_Dump(object);
         },
         R"({"driverId":"S"})"},
        {"file properties: resX 0.1 as the float's double",
         [] {
             SFileProperties properties;
             properties.resX(0.1f);
             return ripjson::Stored_Text(properties);
         },
         R"({"propertiesInfo":{"bit":0,"colorType":0,"height":0.0,"isAlpha":false,"resX":0.10000000149011612,"resY":0.0,"width":0.0}})"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), c.text);
    }
}

TEST(RipDriverPropertyTable, ValueListStopsAtAWrongType)
{
    SDynamicProperty property;
    EXPECT_THROW(property.Deserialize(Json_Parse(R"({"id":2,"valueList":["a",3,"c"]})")), std::exception);
    EXPECT_EQ(property.id(), 2);
    EXPECT_EQ(property.value_list(), (std::vector<std::wstring>{L"a"}));
}

TEST(RipDriverPropertyTable, ModifyArgumentWithoutArgKeepsEverything)
{
    SArgument_modifyDriverPropertyTable modify;
    modify.driverId(L"D");
    modify.curColorCorrectionGroupIndex(5);
    EXPECT_TRUE(modify.Deserialize(Json_Parse(R"({"cmd":"modifyDriverPropertyTable"})")));
    EXPECT_EQ(modify.driverId(), L"D");
    EXPECT_EQ(modify.curColorCorrectionGroupIndex(), 5);
    EXPECT_TRUE(modify.Deserialize(Json_Parse(R"({"arg":{"dynamicPropertyList":[{"id":1}]}})")));
    EXPECT_EQ(modify.curColorCorrectionGroupIndex(), 5) << "absent index kept";
    ASSERT_EQ(modify.dynamicProperty_list().size(), 1u);
    EXPECT_EQ(modify.dynamicProperty_list()[0].index(), 0);
}

TEST(RipFileProperties, PresentKeysResetWhatTheyLack)
{
    struct SCase
    {
        const char* name;
        std::string text;
        std::function<void(const SFileProperties&)> check;
    };
    const std::vector<SCase> cases = {
        {"no propertiesInfo: unchanged", R"({"ec":0})",
         [](const SFileProperties& p) {
             EXPECT_EQ(p.width(), 20.0f);
             EXPECT_EQ(p.spotColorChannel_list().size(), 1u);
             EXPECT_TRUE(p.isAlpha());
         }},
        {"only width: every other field reset", R"({"propertiesInfo":{"width":5}})",
         [](const SFileProperties& p) {
             EXPECT_EQ(p.width(), 5.0f);
             EXPECT_EQ(p.height(), 0.0f);
             EXPECT_EQ(p.resX(), 0.0f);
             EXPECT_EQ(p.resY(), 0.0f);
             EXPECT_EQ(p.colorType(), EColorType{});
             EXPECT_FALSE(p.isAlpha());
             EXPECT_EQ(p.bitCount(), 0);
             EXPECT_TRUE(p.spotColorChannel_list().empty());
         }},
        {"not an object: everything reset", R"({"propertiesInfo":5})",
         [](const SFileProperties& p) {
             EXPECT_EQ(p.width(), 0.0f);
             EXPECT_TRUE(p.spotColorChannel_list().empty());
         }},
        {"height 300, bitCount not read", R"({"propertiesInfo":{"height":300,"bitCount":8}})",
         [](const SFileProperties& p) {
             EXPECT_EQ(p.height(), 300.0f);
             EXPECT_EQ(p.bitCount(), 0);
         }},
        {"spot colours: one string", R"({"propertiesInfo":{"spotColorChannels":"W"}})",
         [](const SFileProperties& p) { EXPECT_EQ(p.spotColorChannel_list(), (std::vector<std::wstring>{L"W"})); }},
        {"spot colours: empty array", R"({"propertiesInfo":{"spotColorChannels":[]}})",
         [](const SFileProperties& p) { EXPECT_TRUE(p.spotColorChannel_list().empty()); }},
        {"spot colours: null", R"({"propertiesInfo":{"spotColorChannels":null}})",
         [](const SFileProperties& p) { EXPECT_TRUE(p.spotColorChannel_list().empty()); }},
        {"spot colours: object values in key order", R"({"propertiesInfo":{"spotColorChannels":{"b":"V","a":"W"}}})",
         [](const SFileProperties& p) {
             EXPECT_EQ(p.spotColorChannel_list(), (std::vector<std::wstring>{L"W", L"V"}));
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SFileProperties properties = DriverRecords_FilledProperties();
        EXPECT_TRUE(properties.Deserialize(Json_Parse(c.text)));
        c.check(properties);
    }
}

TEST(RipDriverArguments, EdgeCases)
{
    using Query = Serialize_cmd_query;
    const std::vector<ripjson::SReadCase<Query>> queries = {
        {"type Status (upper case)", R"({"arg":{"type":"Status"}})", true,
         [](const Query& q) { EXPECT_EQ(q.arg().type(), EType_query::version); },
         "can not match the enum string : Status"},
        {"language None, then left out", R"({"arg":{"language":"None","type":"driverList"}})", true,
         [](const Query& q) {
             EXPECT_EQ(q.arg().language(), ELanguage_zolv::None);
             EXPECT_EQ(ripjson::Text_Of(q), R"({"arg":{"ripId":"kept","type":"driverList"},"cmd":"query"})");
         }},
        {"unknown language gives None", R"({"arg":{"language":"French"}})", true,
         [](const Query& q) { EXPECT_EQ(q.arg().language(), ELanguage_zolv::None); },
         "can not match the enum string : French"},
        {"arg the number 5", R"({"arg":5})", true,
         [](const Query& q) {
             EXPECT_EQ(q.arg().ripId(), L"kept");
             EXPECT_EQ(q.arg().type(), EType_query::fileProperties);
         }},
        {"no arg", R"({"cmd":"query"})", true,
         [](const Query& q) { EXPECT_EQ(q.arg().ripId(), L"kept"); }},
        {"ripId a number", R"({"arg":{"ripId":17}})", false, {}, "type must be string, but is number"},
    };
    ripjson::ReadCases_Run<Query>(queries, [](Query& q) {
        q.arg().ripId(L"kept");
        q.arg().type(EType_query::fileProperties);
    });

    using Install = Serialize_cmd_installDriver;
    const std::vector<ripjson::SReadCase<Install>> installs = {
        {"language read, then written again", R"({"arg":{"filePath":"x","language":"English"}})", true,
         [](const Install& i) {
             EXPECT_EQ(ripjson::Text_Of(i), R"({"arg":{"filePath":"x","language":"English"},"cmd":"installDriver"})");
         }},
    };
    ripjson::ReadCases_Run<Install>(installs, [](Install& i) { i.arg().filePath(L"/kept.pkg"); });

    using Delete = Serialize_cmd_deleteDriver;
    ripjson::ReadCases_Run<Delete>({{"driverId 17", R"({"arg":{"driverId":17}})", false, {},
                                     "type must be string, but is number"}});
}

TEST(RipDriverArguments, SelectDriverForms)
{
    SArgument_selectDriver select;
    EXPECT_TRUE(select.Deserialize_from_parentNode(Json_Parse(R"({"arg":{"driverId":"P"}})")));
    EXPECT_EQ(select.driverId(), L"P");
    EXPECT_TRUE(select.Deserialize_from_curNode(Json_Parse(R"({"driverId":"C"})")));
    EXPECT_EQ(select.driverId(), L"C");
    EXPECT_TRUE(select.driverId_read(Json_Parse(R"({"driverId":"R"})")));
    EXPECT_EQ(select.driverId(), L"R");

    nlohmann::json parent;
    EXPECT_TRUE(select.Serialize_to_parentNode(parent, "selection"));
    EXPECT_EQ(Json_Dump(parent), R"({"selection":{"driverId":"R"}})");
    nlohmann::json object;
    EXPECT_TRUE(select.driverId_write(object));
    EXPECT_EQ(Json_Dump(object), R"({"driverId":"R"})");

    select.driverId(L"");
    nlohmann::json untouched = nlohmann::json::object();
    EXPECT_FALSE(select.Serialize_to_parentNode(untouched));
    EXPECT_EQ(Json_Dump(untouched), "{}");
}
