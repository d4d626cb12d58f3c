// The common form's float threshold and lists, the colour controls, the CMYK parameters, the colour
// template and the spot-colour controls it holds.
#include <gtest/gtest.h>

#include "RipJsonTestSupport.h"
#include "Serialize_RipColorTemplate.h"

using ripjson::Json_Dump;
using ripjson::Json_Parse;
using Template = Serialize_RipColorTemplate;

namespace
{
SSpotColorChannelControl Colour_Spot(const std::wstring& name, int index)
{
    SSpotColorChannelControl spot;
    spot.name(name);
    spot.spotColorIndex(index);
    return spot;
}
} // namespace

TEST(RipCommonForm, FloatThresholdAndExactFloats)
{
    struct SCase
    {
        const char* name;
        float brightness;
        std::string text;
        float readBack;
    };
    // Values close to zero are not written, whatever their sign. 0.001f is on the written side
    // because the nearest float widens to 0.00100000004..., just above 0.001. The long digits in
    // the texts come from writing the float as a double: 0.1f is stored as 0.10000000149011612,
    // which reads back to exactly the same float.
    const std::vector<SCase> cases = {
        {"0.0005 left out", 0.0005f, "null", 0.0f},
        {"0.002 written", 0.002f, R"({"colorChannelsControl":{"brightness":0.0020000000949949026}})", 0.002f},
        {"the float nearest 0.001 widens past it", 0.001f,
         R"({"colorChannelsControl":{"brightness":0.0010000000474974513}})", 0.001f},
        {"-0.002 written", -0.002f, R"({"colorChannelsControl":{"brightness":-0.0020000000949949026}})", -0.002f},
        {"0.1 as the float's double", 0.1f, R"({"colorChannelsControl":{"brightness":0.10000000149011612}})", 0.1f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SColorChannelsControl control;
        control.brightness(c.brightness);
        // Starts as null and stays null when nothing is worth writing, which is why the first case
        // expects the text "null" and not an empty record.
        nlohmann::json parent;
        ASSERT_TRUE(control.Serialize(parent));
        EXPECT_EQ(Json_Dump(parent), c.text);
        SColorChannelsControl back;
        // A value that none of the cases expects, so a read that leaves the field alone is
        // noticed. For the left-out 0.0005 the result has to be 0, not 7.
        back.brightness(7.0f);
        // A parent that lacks the record leaves it; an empty record object resets the absent keys.
        ASSERT_TRUE(back.Deserialize(parent.is_null() ? Json_Parse(R"({"colorChannelsControl":{}})") : parent));
        EXPECT_EQ(back.brightness(), c.readBack);
    }
}

TEST(RipCommonForm, ListKeysEmptyTheListFirst)
{
    SColorChannelsControl control;
    control.gammas({1.0f, 2.0f});
    // Three inputs that look alike and differ in effect: an empty array empties the list, a record
    // without the key empties it too, and a parent without the record leaves it as it was.
    ASSERT_TRUE(control.Deserialize(Json_Parse(R"({"colorChannelsControl":{"gammas":[]}})")));
    EXPECT_TRUE(control.gammas().empty());
    control.gammas({1.0f, 2.0f});
    ASSERT_TRUE(control.Deserialize(Json_Parse(R"({"colorChannelsControl":{"contrast":0.5}})")));
    EXPECT_TRUE(control.gammas().empty()) << "absent list key";
    // The contrast shows that the record was really read in the step that emptied the list.
    EXPECT_EQ(control.contrast(), 0.5f);
    control.gammas({1.0f});
    ASSERT_TRUE(control.Deserialize(Json_Parse(R"({"other":{}})")));
    EXPECT_EQ(control.gammas().size(), 1u) << "no record key: nothing changes";
}

TEST(RipColourTemplate, GenerateAndGammaGetters)
{
    SRipParam_CMYK param;
    param.gamma_global(1.8f);
    param.colorChannelsControl().gammas({1.2f, 1.0f, 1.0f, 0.9f});
    param.colorChannelsControl().brightness(0.3f);
    param.colorChannelsControl().contrast(0.4f);
    param.colorChannelsControl().saturation(0.5f);
    param.colorChannelsControl().removeBlack(0.6f);
    for (const bool enabled : {true, false})
    {
        SCOPED_TRACE(enabled ? "global gamma on" : "global gamma off");
        param.gamma_global_enable(enabled);
        SColorChannelsControl out;
        // A leftover entry, so a generate that appends to the target's list instead of replacing
        // it fails the comparison.
        out.gammas({9.0f});
        ASSERT_TRUE(param.colorChannelsControl_generate(out));
        // With the global gamma on, its value takes the place of all four channel gammas; off, the
        // channel list passes unchanged. Exact comparison of floats is fine as the values are only
        // copied. The other four controls do not depend on the switch.
        EXPECT_EQ(out.gammas(), enabled ? std::vector<float>(4, 1.8f) : std::vector<float>({1.2f, 1.0f, 1.0f, 0.9f}));
        EXPECT_EQ(out.brightness(), 0.3f);
        EXPECT_EQ(out.contrast(), 0.4f);
        EXPECT_EQ(out.saturation(), 0.5f);
        EXPECT_EQ(out.removeBlack(), 0.6f);
    }
    // The getters read the list by channel position and fall back to 1 where there is no entry:
    // with three entries gamma_m is the second, 3, and gamma_k, the fourth, gives 1. An empty list
    // and a negative index give 1 as well.
    SColorChannelsControl three;
    three.gammas({2.0f, 3.0f, 4.0f});
    EXPECT_EQ(three.gamma_m(), 3.0f);
    EXPECT_EQ(three.gamma_k(), 1.0f);
    EXPECT_EQ(SColorChannelsControl().gamma_c(), 1.0f);
    EXPECT_EQ(three.gamma_index(-1), 1.0f);
    EXPECT_EQ(SRipParam_CMYK::name(), L"CMYK");
}

TEST(RipColourTemplate, ReadingTemplates)
{
    // Absent keys do not all behave alike: a missing gamma_global keeps the old number, while a
    // missing spot-colour list empties the old one. Types are strict, so 1 is no boolean and "1"
    // is no number, and a number beyond the range of float makes the read fail.
    const std::vector<ripjson::SReadCase<Template>> cases = {
        {"no gamma_global keeps the value", R"({"SRipParam_CMYK":{"gamma_global_enable":false}})", true,
         [](const Template& t) {
             EXPECT_FALSE(t.ripParam_CMYK().gamma_global_enable());
             // 2.5 is what the preparation at the end of this test puts in before the read, so
             // finding it here means the field was not touched.
             EXPECT_EQ(t.ripParam_CMYK().gamma_global(), 2.5f);
         }},
        {"no spotColorChannelsControl empties the list", R"({"SRipParam_CMYK":{"gamma_global":1.5}})", true,
         [](const Template& t) {
             EXPECT_EQ(t.ripParam_CMYK().gamma_global(), 1.5f);
             EXPECT_TRUE(t.SpotColorChannelControl_list().empty());
         }},
        {"gamma_global_enable 1", R"({"SRipParam_CMYK":{"gamma_global_enable":1}})", false, {},
         "type must be boolean, but is number"},
        {"gamma_global a string", R"({"SRipParam_CMYK":{"gamma_global":"1"}})", false, {},
         "type must be number, but is string"},
        {"gamma_global 1e300", R"({"SRipParam_CMYK":{"gamma_global":1e300}})", false,
         [](const Template& t) { EXPECT_EQ(t.ripParam_CMYK().gamma_global(), 2.5f); }, "does not fit a float"},
        {"a gamma 1e300", R"({"SRipParam_CMYK":{"colorChannelsControl":{"gammas":[1.0,1e300]}}})", false,
         [](const Template& t) {
             // A failed read is not rolled back: the entries before the one that does not fit stay
             // in the list.
             EXPECT_EQ(t.ripParam_CMYK().colorChannelsControl().gammas(), (std::vector<float>{1.0f}));
         },
         "does not fit a float"},
        {"nested controls read", R"({"SRipParam_CMYK":{"colorChannelsControl":{"gammas":[1,2],"brightness":0.5}}})",
         true,
         [](const Template& t) {
             // Whole numbers in the JSON are accepted for float entries.
             EXPECT_EQ(t.ripParam_CMYK().colorChannelsControl().gammas(), (std::vector<float>{1.0f, 2.0f}));
             EXPECT_EQ(t.ripParam_CMYK().colorChannelsControl().brightness(), 0.5f);
         }},
        {"root an array", "[]", true,
         [](const Template& t) { EXPECT_EQ(t.SpotColorChannelControl_list().size(), 0u); }},
    };
    // Runs on the template ahead of each read. Neither 2.5 nor the one spot colour appears in the
    // inputs, so kept and replaced values can be told apart.
    ripjson::ReadCases_Run<Template>(cases, [](Template& t) {
        t.ripParam_CMYK().gamma_global(2.5f);
        t.SpotColorChannelControl_list({Colour_Spot(L"White", 0)}, false);
    });
}

TEST(RipColourTemplate, UpdateByNameAndInit)
{
    Template colourTemplate;
    ASSERT_TRUE(colourTemplate.SpotColorChannelControl_list({Colour_Spot(L"White", 0), Colour_Spot(L"Varnish", 1)}, false));

    // Differs from the stored "White" only in case and carries another index. Names are matched
    // exactly, so the update has to fail and index 0 has to remain.
    SSpotColorChannelControl wrongCase = Colour_Spot(L"white", 7);
    const ripjson::CErrorLogMark log;
    EXPECT_FALSE(colourTemplate.SpotColorChannelControl_update_by_name(wrongCase, false));
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(colourTemplate.SpotColorChannelControl_list()[0].spotColorIndex(), 0);

    // The update finds the second entry by its name and carries over more than one field: the
    // index goes from 1 to 5 and isDecrease becomes true.
    SSpotColorChannelControl varnish = Colour_Spot(L"Varnish", 5);
    varnish.isDecrease(true);
    EXPECT_TRUE(colourTemplate.SpotColorChannelControl_update_by_name(varnish, false));
    EXPECT_EQ(colourTemplate.SpotColorChannelControl_list()[1].spotColorIndex(), 5);
    EXPECT_TRUE(colourTemplate.SpotColorChannelControl_list()[1].isDecrease());

    // Moved away from the value that Init sets, so the check after Init shows a real reset.
    colourTemplate.ripParam_CMYK().gamma_global_enable(false);
    EXPECT_TRUE(colourTemplate.Init());
    EXPECT_TRUE(colourTemplate.ripParam_CMYK().gamma_global_enable());
    EXPECT_EQ(colourTemplate.SpotColorChannelControl_list().size(), 2u) << "Init leaves the spot colours";

    // The list getter hands out the list itself, and clearing it changes the object. The original
    // still has its two entries, so the copy owns a list of its own.
    Template copy(colourTemplate);
    copy.SpotColorChannelControl_list().clear();
    EXPECT_EQ(colourTemplate.SpotColorChannelControl_list().size(), 2u);
}

TEST(RipSpotColour, WritingAndSideSetters)
{
    // A default control writes neither a name nor a produceType. The keys stand in alphabetical
    // order because the JSON library sorts them, not in the order of writing.
    EXPECT_EQ(ripjson::Stored_Text(SSpotColorChannelControl()),
              R"([{"blackThreshold":0,"decrease":[0,0,0,0],"isDecrease":false,"isWhiteSpecialProcess":false,)"
              R"("spotColorIndex":-1,"whiteThreshold":0}])");

    SSpotColorChannelControl outOfRange;
    // A value without a text of its own: it is written as "None" and logged as a failure, yet the
    // record is still written.
    outOfRange.produceType(static_cast<ESpotColor_ProduceType>(6));
    outOfRange.Decrease_list({1, 2});
    const ripjson::CErrorLogMark log;
    const std::string text = ripjson::Stored_Text(outOfRange);
    EXPECT_NE(text.find(R"("produceType":"None")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("decrease":[1,2])"), std::string::npos) << text;
    EXPECT_TRUE(log.Has("failure"));
    // The list holds left, top, right and bottom in this order. With two entries the last two
    // sides are absent, and their getters give 0.
    EXPECT_EQ(outOfRange.de_increase_Right(), 0);
    EXPECT_EQ(outOfRange.de_increase_Bottom(), 0);

    // Appended to a parent that is no array: the JSON library's own type error, not caught by the record.
    nlohmann::json object = nlohmann::json::object();
    try
    {
        outOfRange.Serialize(object);
        ADD_FAILURE() << "no type error";
    }
    catch (const std::exception& error)
    {
        EXPECT_NE(std::string(error.what()).find("cannot use push_back() with object"), std::string::npos) << error.what();
    }

    struct SSide
    {
        const char* name;
        std::vector<int32_t> before;
        std::function<void(SSpotColorChannelControl&)> set;
        std::vector<int32_t> after;
    };
    // A setter fills the list with zeros only as far as its own position: bottom, the fourth,
    // makes [0,0,0,5] from an empty list, while left makes just [2]. An entry that exists is
    // replaced in place and the others stay.
    const std::vector<SSide> sides = {
        {"bottom on []", {}, [](SSpotColorChannelControl& s) { s.de_increase_Bottom(5); }, {0, 0, 0, 5}},
        {"top on [7]", {7}, [](SSpotColorChannelControl& s) { s.de_increase_Top(3); }, {7, 3}},
        {"left on []", {}, [](SSpotColorChannelControl& s) { s.de_increase_Left(2); }, {2}},
        {"right on [1,2,3,4]", {1, 2, 3, 4}, [](SSpotColorChannelControl& s) { s.de_increase_Right(9); }, {1, 2, 9, 4}},
    };
    for (const SSide& side : sides)
    {
        SCOPED_TRACE(side.name);
        SSpotColorChannelControl spot;
        spot.Decrease_list(side.before);
        side.set(spot);
        EXPECT_EQ(spot.Decrease_list(), side.after);
    }
}

TEST(RipSpotColour, ReadingControls)
{
    // Gives a default control when the list is empty, so a case then fails on a value and does not
    // index an empty list. It is static because the lambda returns a reference, which has to
    // outlive the call.
    const auto first = [](const Template& t) -> const SSpotColorChannelControl& {
        static const SSpotColorChannelControl none;
        return t.SpotColorChannelControl_list().empty() ? none : t.SpotColorChannelControl_list()[0];
    };
    // An unknown produceType is only logged and read as None, but a wrong type for isDecrease
    // fails the read, and its element does not get into the list. Numbers outside 32 bits fail too
    // instead of being cut to some other value.
    const std::vector<ripjson::SReadCase<Template>> cases = {
        {"an empty object", R"({"spotColorChannelsControl":[{}]})", true,
         [&](const Template& t) {
             ASSERT_EQ(t.SpotColorChannelControl_list().size(), 1u);
             const SSpotColorChannelControl& s = first(t);
             EXPECT_EQ(s.spotColorIndex(), -1);
             EXPECT_EQ(s.whiteThreshold(), -1) << "absent reads -1 although the default is 0";
             EXPECT_TRUE(s.Decrease_list().empty());
             EXPECT_EQ(s.de_increase_Left() + s.de_increase_Top() + s.de_increase_Right() + s.de_increase_Bottom(), 0);
         }},
        {"produceType SpotColor (wrong case)", R"({"spotColorChannelsControl":[{"produceType":"SpotColor"}]})", true,
         [&](const Template& t) { EXPECT_EQ(first(t).produceType(), ESpotColor_ProduceType::None); },
         "can not match the enum string : SpotColor"},
        {"produceType spotcolor", R"({"spotColorChannelsControl":[{"produceType":"spotcolor"}]})", true,
         [&](const Template& t) { EXPECT_EQ(first(t).produceType(), ESpotColor_ProduceType::spotcolor); }},
        {"isDecrease 1", R"({"spotColorChannelsControl":[{"isDecrease":1}]})", false,
         [](const Template& t) { EXPECT_TRUE(t.SpotColorChannelControl_list().empty()); },
         "type must be boolean, but is number"},
        {"an element that is no object", R"({"spotColorChannelsControl":[5]})", true,
         [&](const Template& t) {
             // The 5 still makes an entry; it reads like an object in which every key is absent.
             ASSERT_EQ(t.SpotColorChannelControl_list().size(), 1u);
             EXPECT_EQ(first(t).whiteThreshold(), -1);
             EXPECT_TRUE(first(t).Decrease_list().empty());
         }},
        {"decrease a single number, thresholds truncated",
         R"({"spotColorChannelsControl":[{"decrease":3,"blackThreshold":9.9,"whiteThreshold":true}]})", true,
         [&](const Template& t) {
             // The integer fields are lenient: a single number becomes a list of one entry, 9.9 is
             // cut to 9 and not rounded to 10, and true reads as 1.
             EXPECT_EQ(first(t).Decrease_list(), (std::vector<int32_t>{3}));
             EXPECT_EQ(first(t).blackThreshold(), 9);
             EXPECT_EQ(first(t).whiteThreshold(), 1);
         }},
        {"decrease null", R"({"spotColorChannelsControl":[{"decrease":null}]})", true,
         [&](const Template& t) { EXPECT_TRUE(first(t).Decrease_list().empty()); }},
        {"decrease 1e300", R"({"spotColorChannelsControl":[{"decrease":[1e300]}]})", false, {},
         "does not fit a 32-bit integer"},
        {"spotColorIndex -1e20", R"({"spotColorChannelsControl":[{"spotColorIndex":-1e20}]})", false, {},
         "does not fit a 32-bit integer"},
    };
    ripjson::ReadCases_Run<Template>(cases);
}
