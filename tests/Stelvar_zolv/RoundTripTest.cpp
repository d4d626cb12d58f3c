// Every record written and read back, copies, and the texts a command cannot go without.
#include <gtest/gtest.h>

#include "RipJsonTestSupport.h"
#include "Serialize_RipColorTemplate.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"

using ripjson::Text_Of;

namespace
{
const std::wstring RoundTrip_Wide = L"Caf\u00e9 \u65e5\u672c \u2713 \U0001F5A8";

SSpotColorChannelControl RoundTrip_Spot(int index)
{
    SSpotColorChannelControl spot;
    spot.name(RoundTrip_Wide + std::to_wstring(index));
    spot.produceType(static_cast<ESpotColor_ProduceType>(1 + index % 5));
    spot.spotColorIndex(index);
    spot.blackThreshold(-index);
    spot.isWhiteSpecialProcess(index % 2 == 0);
    spot.whiteThreshold(200 + index);
    spot.isDecrease(true);
    spot.Decrease_list({index, -2, 3, 4, 5});
    return spot;
}

SImageInfo_rip RoundTrip_Image(int index)
{
    SImageInfo_rip image;
    image.image(L"/in/" + RoundTrip_Wide + std::to_wstring(index));
    image.rect({0.1f, 1e-7f, 3.4e38f, -5.6f});
    image.rotation(-90 * index);
    image.mirror(static_cast<EMirrorMode_zolv>(1 + index % 2));
    image.colorChannelsControl().gammas({1.1f, 0.3f, 2.7f, 1e-3f, 7.0f});
    image.colorChannelsControl().brightness(-0.1f);
    image.colorChannelsControl().contrast(0.25f);
    image.colorChannelsControl().saturation(1.0f / 3.0f);
    image.colorChannelsControl().removeBlack(0.002f);
    return image;
}

SDynamicProperty RoundTrip_Property(int32_t id)
{
    SDynamicProperty property;
    property.id(id);
    property.index(-id);
    property.name(RoundTrip_Wide);
    property.value_list({L"a", RoundTrip_Wide, L"c"});
    return property;
}

SDriverPropertyTable RoundTrip_Table()
{
    SDriverPropertyTable table;
    std::vector<SColorCorrectionGroup> groups;
    for (int g = 0; g < 3; ++g)
    {
        SColorCorrectionGroup group;
        group.dpi(std::to_wstring(360 * (g + 1)));
        group.text(RoundTrip_Wide);
        group.paper(L"paper" + std::to_wstring(g));
        group.ink(L"ink" + std::to_wstring(g));
        std::vector<SInkChannel> inks;
        for (int c = 0; c < 2; ++c)
        {
            SInkChannel ink;
            ink.channelName(L"C" + std::to_wstring(g) + std::to_wstring(c));
            ink.depth(0.1f * static_cast<float>(c + 1));
            ink.maxInk(-0.5f);
            inks.push_back(ink);
        }
        group.inkChannel_list(inks);
        groups.push_back(group);
    }
    table.colorCorrectionGroup_list(groups);
    table.dynamicProperty_list({RoundTrip_Property(7), RoundTrip_Property(-3)});
    table.curColorCorrectionGroupIndex(2);
    return table;
}

// Written, read into a fresh document and written again: the same text, and the fresh document
// handed to check.
template <class D>
void RoundTrip_Check(const D& document, const std::function<void(const D&)>& check = {})
{
    const std::string text = Text_Of(document);
    ASSERT_FALSE(text.empty());
    D back;
    ASSERT_TRUE(back.Deserialize_from_str(text)) << text;
    EXPECT_EQ(Text_Of(back), text);
    if (check)
        check(back);
}
} // namespace

TEST(RipRoundTrip, EveryCommand)
{
    Serialize_cmd_rip rip;
    rip.version(RoundTrip_Wide, false);
    rip.arg().prn(L"/out/" + RoundTrip_Wide + L".prn");
    rip.arg().tiff(Serialize_cmd_rip::temp_output_tiff_path());
    rip.arg().layout().pageSize({210.5f, 297.25f});
    rip.arg().layout().ImageInfo_list({RoundTrip_Image(1), RoundTrip_Image(2), RoundTrip_Image(3)});
    rip.arg().layout().SpotColorChannel_list({RoundTrip_Spot(0), RoundTrip_Spot(1)});
    RoundTrip_Check<Serialize_cmd_rip>(rip, [](const Serialize_cmd_rip& back) {
        EXPECT_EQ(back.version(), RoundTrip_Wide);
        const auto& images = back.arg().layout().ImageInfo_list();
        ASSERT_EQ(images.size(), 3u);
        EXPECT_EQ(images[2].image(), L"/in/" + RoundTrip_Wide + L"3");
        EXPECT_EQ(images[0].rect(), (std::vector<float>{0.1f, 1e-7f, 3.4e38f, -5.6f})) << "floats exact";
        EXPECT_EQ(images[0].colorChannelsControl().saturation(), 1.0f / 3.0f);
        EXPECT_EQ(images[1].rotation(), -180);
        EXPECT_EQ(back.arg().layout().SpotColorChannel_list()[1].Decrease_list(), (std::vector<int32_t>{1, -2, 3, 4, 5}));
    });

    Serialize_cmd_start start;
    start.arg().prn(L"p");
    SImageInfo_start a;
    a.image(RoundTrip_Wide);
    start.arg().layout().ImageInfo_list({a, SImageInfo_start(), a});
    RoundTrip_Check<Serialize_cmd_start>(start, [](const Serialize_cmd_start& back) {
        ASSERT_EQ(back.arg().layout().ImageInfo_list().size(), 3u);
        EXPECT_TRUE(back.arg().layout().ImageInfo_list()[1].image().empty());
    });

    Serialize_cmd_query query;
    query.arg().ripId(RoundTrip_Wide);
    query.arg().type(EType_query::thumbnailStatus);
    query.arg().language(ELanguage_zolv::Chinese);
    query.arg().image(L"/img");
    RoundTrip_Check<Serialize_cmd_query>(query, [](const Serialize_cmd_query& back) {
        EXPECT_EQ(back.arg().ripId(), RoundTrip_Wide);
        EXPECT_EQ(back.arg().language(), ELanguage_zolv::Chinese);
    });

    Serialize_cmd_installDriver install;
    install.arg().filePath(RoundTrip_Wide);
    RoundTrip_Check<Serialize_cmd_installDriver>(install);
    Serialize_cmd_deleteDriver deleteDriver;
    deleteDriver.arg().driverId(RoundTrip_Wide);
    RoundTrip_Check<Serialize_cmd_deleteDriver>(deleteDriver);
    Serialize_cmd_selectDriver select;
    select.arg().driverId(RoundTrip_Wide);
    RoundTrip_Check<Serialize_cmd_selectDriver>(select, [](const Serialize_cmd_selectDriver& back) {
        EXPECT_EQ(back.arg().driverId(), RoundTrip_Wide);
    });
    Serialize_cmd_modifyDriverPropertyTable modify;
    modify.arg().driverId(L"D");
    modify.arg().curColorCorrectionGroupIndex(1);
    modify.arg().dynamicProperty_list({RoundTrip_Property(1), RoundTrip_Property(0)});
    RoundTrip_Check<Serialize_cmd_modifyDriverPropertyTable>(modify);
    RoundTrip_Check<Serialize_cmd_quit>(Serialize_cmd_quit());
}

TEST(RipRoundTrip, ReplyAndColourTemplate)
{
    Serialize_cmd_result reply;
    reply.result(static_cast<Serialize_cmd_result::EResult>(-7), false);
    reply.status(Serialize_cmd_result::EStatus_Failed, false);
    reply.ripId(L"r", false);
    reply.version(L"v", false);
    reply.progress(33.3f, false);
    reply.info(RoundTrip_Wide, false);
    reply.selectedDriverId(L"s", false);
    std::vector<SDriverInfo> drivers(2);
    drivers[0].driverId(L"A");
    drivers[0].driverName(RoundTrip_Wide);
    drivers[1].driverId(L"B");
    drivers[1].driverFilePath(L"/d/b");
    drivers[1].manufacturerName(L"m");
    reply.driverInfoList(drivers, false);
    reply.driverId(L"d", false);
    reply.driverPropertyTable(RoundTrip_Table(), false);
    SFileProperties properties;
    properties.height(297.3f);
    properties.width(0.1f);
    properties.resX(720);
    properties.resY(1440);
    properties.colorType(static_cast<EColorType>(12));
    properties.isAlpha(true);
    properties.bitCount(16);
    properties.spotColorChannel_list({L"White", RoundTrip_Wide});
    reply.fileProperties(properties, false);
    RoundTrip_Check<Serialize_cmd_result>(reply, [](const Serialize_cmd_result& back) {
        EXPECT_EQ(back.result(), -7);
        EXPECT_EQ(back.progress(), 33.3f);
        EXPECT_EQ(back.info(), RoundTrip_Wide);
        ASSERT_EQ(back.driverInfoList().size(), 2u);
        EXPECT_EQ(back.driverInfoList()[1].driverFilePath(), L"/d/b");
        const auto& groups = back.driverPropertyTable().colorCorrectionGroup_list();
        ASSERT_EQ(groups.size(), 3u);
        ASSERT_EQ(groups[2].inkChannel_list().size(), 2u);
        EXPECT_EQ(groups[2].inkChannel_list()[1].channelName(), L"C21");
        EXPECT_EQ(groups[2].inkChannel_list()[1].depth(), 0.2f);
        EXPECT_EQ(back.fileProperties().width(), 0.1f);
        EXPECT_EQ(back.fileProperties().spotColorChannel_list()[1], RoundTrip_Wide);
    });

    Serialize_RipColorTemplate colourTemplate;
    SRipParam_CMYK param;
    param.gamma_global_enable(false);
    param.gamma_global(2.2f);
    param.colorChannelsControl(RoundTrip_Image(1).colorChannelsControl());
    colourTemplate.ripParam_CMYK(param, false);
    colourTemplate.SpotColorChannelControl_list({RoundTrip_Spot(3), RoundTrip_Spot(4)}, false);
    RoundTrip_Check<Serialize_RipColorTemplate>(colourTemplate, [](const Serialize_RipColorTemplate& back) {
        EXPECT_EQ(back.ripParam_CMYK().gamma_global(), 2.2f);
        EXPECT_EQ(back.SpotColorChannelControl_list()[0].name(), RoundTrip_Wide + L"3");
    });
}

TEST(RipRoundTrip, CopiesAreIndependent)
{
    std::string original;
    auto rip = std::make_unique<Serialize_cmd_rip>();
    rip->version(L"1.0", false);
    rip->arg().prn(L"/out/a.prn");
    rip->arg().layout().ImageInfo_list({RoundTrip_Image(1)});
    original = Text_Of(*rip);
    {
        Serialize_cmd_rip copy(*rip);
        copy.version(L"changed", false);
        copy.arg().layout().ImageInfo_list().clear();
        Serialize_cmd_rip assigned;
        assigned = *rip;
        assigned.arg().prn(L"/elsewhere");
    }
    EXPECT_EQ(rip->version(), L"1.0");
    EXPECT_EQ(Text_Of(*rip), original);

    Serialize_cmd_rip survivor(*rip);
    rip.reset();
    EXPECT_EQ(survivor.version(), L"1.0");
    EXPECT_EQ(Text_Of(survivor), original);

    Serialize_cmd_result reply;
    reply.info(L"x", false);
    Serialize_cmd_result replyCopy(reply);
    replyCopy.info(L"y", false);
    EXPECT_EQ(reply.info(), L"x");
}

TEST(RipRoundTrip, RequiredTextsFailTheCommand)
{
    struct SCase
    {
        const char* name;
        std::function<bool(std::ostream&)> write;
    };
    const std::vector<SCase> cases = {
        {"delete without driverId", [](std::ostream& out) { return Serialize_cmd_deleteDriver().Serialize(out); }},
        {"select without driverId", [](std::ostream& out) { return Serialize_cmd_selectDriver().Serialize(out); }},
        {"modify without driverId",
         [](std::ostream& out) {
             Serialize_cmd_modifyDriverPropertyTable modify;
             modify.arg().curColorCorrectionGroupIndex(1);
             return modify.Serialize(out);
         }},
        {"install without filePath", [](std::ostream& out) { return Serialize_cmd_installDriver().Serialize(out); }},
        {"rip without prn",
         [](std::ostream& out) {
             Serialize_cmd_rip rip;
             rip.arg().tiff(L"t");
             rip.arg().layout().ImageInfo_list({RoundTrip_Image(1)});
             return rip.Serialize(out);
         }},
        {"start without prn",
         [](std::ostream& out) {
             Serialize_cmd_start start;
             start.arg().layout().ImageInfo_list({SImageInfo_start()});
             return start.Serialize(out);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ripjson::CErrorLogMark log;
        std::ostringstream out;
        EXPECT_FALSE(c.write(out));
        EXPECT_TRUE(out.str().empty()) << out.str();
        EXPECT_TRUE(log.Has("failure: empty required text"));
    }
}
