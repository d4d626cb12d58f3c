#include "RipGoldenRecords.h"

#include <gtest/gtest.h>

namespace ripgolden
{
SDynamicProperty Property(int32_t id, int32_t index, const std::wstring& name, std::vector<std::wstring> values)
{
    SDynamicProperty property;
    property.id(id);
    property.index(index);
    property.name(name);
    property.value_list(values);
    return property;
}

SSpotColorChannelControl Spot(const std::wstring& name, ESpotColor_ProduceType type, int index)
{
    SSpotColorChannelControl spot;
    spot.name(name);
    spot.produceType(type);
    spot.spotColorIndex(index);
    return spot;
}

Serialize_cmd_rip Rip_OneImage()
{
    Serialize_cmd_rip rip;
    EXPECT_TRUE(rip.version(L"2.1", false));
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
    SSpotColorChannelControl varnish = Spot(L"Varnish", ESpotColor_ProduceType::allarea, 1);
    varnish.blackThreshold(10);
    varnish.whiteThreshold(250);
    varnish.isWhiteSpecialProcess(true);
    varnish.isDecrease(true);
    varnish.Decrease_list({1, 2, 3, 4});
    rip.arg().layout().SpotColorChannel_list({Spot(L"White", ESpotColor_ProduceType::spotcolor, 0), varnish});
    return rip;
}
} // namespace ripgolden
