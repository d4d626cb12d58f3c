// The command envelopes and the rip and start arguments they carry.
#include <gtest/gtest.h>

#include <filesystem>

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "RipJsonTestSupport.h"
#include "Serialize_cmd.h"

using Rip = Serialize_cmd_rip;
using RipCase = ripjson::SReadCase<Rip>;

namespace
{
SImageInfo_rip Envelope_Image(const std::wstring& path)
{
    SImageInfo_rip image;
    image.image(path);
    return image;
}

// A rip envelope whose argument holds a value in each of its parts.
void Envelope_Fill(Rip& rip)
{
    rip.version(L"old", false);
    rip.arg().prn(L"/out/a.prn");
    rip.arg().tiff(L"/out/a.tiff");
    rip.arg().layout().pageSize({100, 200});
    rip.arg().layout().ImageInfo_list({Envelope_Image(L"/in/a.tif")});
    rip.arg().layout().SpotColorChannel_list({SSpotColorChannelControl()});
}

const SImageInfo_rip& Envelope_FirstImage(const Rip& rip)
{
    static const SImageInfo_rip none;
    const auto& images = rip.arg().layout().ImageInfo_list();
    return images.empty() ? none : images[0];
}
} // namespace

TEST(RipEnvelope, CommandNames)
{
    const std::vector<RipCase> cases = {
        {"cmd Rip (wrong case) keeps rip", R"({"cmd":"Rip"})", true,
         [](const Rip& r) { EXPECT_EQ(r.command(), ECommand_zolv::rip); }, "can not match the enum string : Rip"},
        {"cmd query is taken", R"({"cmd":"query"})", true,
         [](const Rip& r) { EXPECT_EQ(r.command(), ECommand_zolv::query); }},
        {"cmd a number", R"({"cmd":1})", false, {}, "type must be string, but is "},
        {"no cmd, no version, no arg: unchanged", R"({})", true,
         [](const Rip& r) {
             EXPECT_EQ(r.command(), ECommand_zolv::rip);
             EXPECT_EQ(r.version(), L"old");
             EXPECT_EQ(r.arg().prn(), L"/out/a.prn");
         }},
        {"version read", R"({"version":"3"})", true, [](const Rip& r) { EXPECT_EQ(r.version(), L"3"); }},
    };
    ripjson::ReadCases_Run<Rip>(cases, Envelope_Fill);

    const ripjson::CErrorLogMark log;
    EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<ECommand_zolv>(9)), "None");
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(EnumHelper::Enum2String_Eng(ECommand_zolv::modifyDriverPropertyTable), "modifyDriverPropertyTable");

    Serialize_cmd_quit quit;
    ASSERT_TRUE(quit.Deserialize_from_str(R"({"cmd":"start","arg":{"prn":"x"}})"));
    EXPECT_EQ(quit.command(), ECommand_zolv::start);
    EXPECT_TRUE(quit.Init());
    EXPECT_EQ(quit.command(), ECommand_zolv::quit);
}

TEST(RipEnvelope, TemporaryOutputImage)
{
    EXPECT_EQ(FileHelper::fs_path(Rip::temp_output_tiff_path()),
              FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Dump" / "rip_output.tiff");
}

TEST(RipArguments, RipLayoutEdgeCases)
{
    const std::vector<RipCase> cases = {
        {"layout null empties the three lists", R"({"arg":{"layout":null}})", true,
         [](const Rip& r) {
             EXPECT_TRUE(r.arg().layout().pageSize().empty());
             EXPECT_TRUE(r.arg().layout().ImageInfo_list().empty());
             EXPECT_TRUE(r.arg().layout().SpotColorChannel_list().empty());
             EXPECT_EQ(r.arg().prn(), L"/out/a.prn");
         }},
        {"arg without layout leaves it", R"({"arg":{"prn":"/out/b.prn"}})", true,
         [](const Rip& r) {
             EXPECT_EQ(r.arg().prn(), L"/out/b.prn");
             EXPECT_EQ(r.arg().tiff(), L"/out/a.tiff");
             EXPECT_EQ(r.arg().layout().ImageInfo_list().size(), 1u);
             EXPECT_EQ(r.arg().layout().pageSize().size(), 2u);
         }},
        {"image without rotation and mirror", R"({"arg":{"layout":{"imageInfos":[{"image":"i"}]}}})", true,
         [](const Rip& r) {
             EXPECT_EQ(Envelope_FirstImage(r).rotation(), 0);
             EXPECT_EQ(Envelope_FirstImage(r).mirror(), EMirrorMode_zolv::none);
             EXPECT_TRUE(r.arg().layout().pageSize().empty()) << "absent list key empties";
         }},
        {"null image element reads as a default image", R"({"arg":{"layout":{"imageInfos":[null]}}})", true,
         [](const Rip& r) {
             ASSERT_EQ(r.arg().layout().ImageInfo_list().size(), 1u);
             EXPECT_TRUE(Envelope_FirstImage(r).image().empty());
         }},
        {"rect [1, 2]", R"({"arg":{"layout":{"imageInfos":[{"rect":[1,2]}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rect(), (std::vector<float>{1, 2})); }},
        {"rect 7", R"({"arg":{"layout":{"imageInfos":[{"rect":7}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rect(), (std::vector<float>{7})); }},
        {"rect null", R"({"arg":{"layout":{"imageInfos":[{"rect":null}]}}})", true,
         [](const Rip& r) { EXPECT_TRUE(Envelope_FirstImage(r).rect().empty()); }},
        {"rect an object: member values in key order", R"({"arg":{"layout":{"imageInfos":[{"rect":{"y":2,"x":1}}]}}})",
         true, [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rect(), (std::vector<float>{1, 2})); }},
        {"rotation 90.7", R"({"arg":{"layout":{"imageInfos":[{"rotation":90.7}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rotation(), 90); }},
        {"rotation true", R"({"arg":{"layout":{"imageInfos":[{"rotation":true}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rotation(), 1); }},
        {"rotation \"90\"", R"({"arg":{"layout":{"imageInfos":[{"rotation":"90"}]}}})", false, {},
         "type must be number, but is string"},
        {"rotation keeps the low 32 bits", R"({"arg":{"layout":{"imageInfos":[{"rotation":4294967386}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).rotation(), 90); }},
        {"rotation 1e300", R"({"arg":{"layout":{"imageInfos":[{"image":"i","rotation":1e300}]}}})", false,
         [](const Rip& r) { EXPECT_TRUE(r.arg().layout().ImageInfo_list().empty()); }, "does not fit a 32-bit integer"},
        {"rotation -1e20", R"({"arg":{"layout":{"imageInfos":[{"rotation":-1e20}]}}})", false, {},
         "does not fit a 32-bit integer"},
        {"rect 1e300", R"({"arg":{"layout":{"imageInfos":[{"rect":[1e300]}]}}})", false, {}, "does not fit a float"},
        {"mirror Horizontal (wrong case)", R"({"arg":{"layout":{"imageInfos":[{"mirror":"Horizontal"}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).mirror(), EMirrorMode_zolv::none); },
         "can not match the enum string : Horizontal"},
        {"mirror vertical", R"({"arg":{"layout":{"imageInfos":[{"mirror":"vertical"}]}}})", true,
         [](const Rip& r) { EXPECT_EQ(Envelope_FirstImage(r).mirror(), EMirrorMode_zolv::vertical); }},
        {"second image's path a number", R"({"arg":{"layout":{"imageInfos":[{"image":"first"},{"image":17}]}}})",
         false,
         [](const Rip& r) {
             ASSERT_EQ(r.arg().layout().ImageInfo_list().size(), 1u);
             EXPECT_EQ(Envelope_FirstImage(r).image(), L"first");
         },
         "type must be string, but is number"},
        {"pageSize read", R"({"arg":{"layout":{"pageSize":[5.6,7]}}})", true,
         [](const Rip& r) { EXPECT_EQ(r.arg().layout().pageSize(), (std::vector<float>{5.6f, 7.0f})); }},
    };
    ripjson::ReadCases_Run<Rip>(cases, Envelope_Fill);
}

TEST(RipArguments, WritingRipAndStartArguments)
{
    Rip rip;
    rip.arg().prn(L"/out/a.prn");
    EXPECT_EQ(ripjson::Text_Of(rip), R"({"arg":{"layout":null,"prn":"/out/a.prn"},"cmd":"rip"})");
    rip.arg().layout().ImageInfo_list({SImageInfo_rip()});
    EXPECT_EQ(ripjson::Text_Of(rip), R"({"arg":{"layout":{"imageInfos":[null]},"prn":"/out/a.prn"},"cmd":"rip"})")
        << "a default image is a null element";
    SImageInfo_rip image = Envelope_Image(L"i");
    image.rotation(0);
    image.mirror(EMirrorMode_zolv::none);
    rip.arg().layout().ImageInfo_list({image});
    EXPECT_EQ(ripjson::Text_Of(rip), R"({"arg":{"layout":{"imageInfos":[{"image":"i"}]},"prn":"/out/a.prn"},"cmd":"rip"})");

    image.colorChannelsControl().brightness(0.5f);
    image.rotation(90);
    image.Init();
    EXPECT_EQ(image.rotation(), 0);
    EXPECT_TRUE(image.image().empty());
    EXPECT_EQ(image.colorChannelsControl().brightness(), 0.5f) << "Init keeps the colour controls";

    Serialize_cmd_start start;
    start.arg().prn(L"p");
    start.arg().layout().ImageInfo_list({SImageInfo_start()});
    EXPECT_TRUE(start.Init());
    EXPECT_TRUE(start.arg().prn().empty()) << "the start envelope's Init resets its argument";
    EXPECT_TRUE(start.arg().layout().ImageInfo_list().empty());

    Serialize_cmd_start read;
    ASSERT_TRUE(read.Deserialize_from_str(R"({"arg":{"layout":{"imageInfos":[null,{"image":"b"},5]},"prn":"p"}})"));
    ASSERT_EQ(read.arg().layout().ImageInfo_list().size(), 3u);
    EXPECT_TRUE(read.arg().layout().ImageInfo_list()[0].image().empty());
    EXPECT_EQ(read.arg().layout().ImageInfo_list()[1].image(), L"b");
    EXPECT_TRUE(read.arg().layout().ImageInfo_list()[2].image().empty());
}
