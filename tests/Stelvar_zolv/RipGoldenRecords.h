#pragma once
// The records behind the golden texts that both the records' tests and the client's tests send: a
// dynamic property, a spot-colour channel and the rip command with one image and two spot colours
// ("rip_one_image").
#include <cstdint>
#include <string>
#include <vector>

#include "SArgument_rip.h"
#include "SDriverPropertyTable.h"
#include "Serialize_cmd.h"

namespace ripgolden
{
SDynamicProperty Property(int32_t id, int32_t index, const std::wstring& name, std::vector<std::wstring> values);
SSpotColorChannelControl Spot(const std::wstring& name, ESpotColor_ProduceType type, int index);
Serialize_cmd_rip Rip_OneImage();
} // namespace ripgolden
