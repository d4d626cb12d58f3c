#include "Info_ColorDensity_Single.h"

#include "CCustomBoostLog.h"
#include "CSerialize_ColorDensity.h"
#include "EnumHelper.h"
#include "GC_Helper.h"

bool Info_ColorDensity_Single::CommonData_get(EColorCode colour, SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!GC_Helper::ColorDensityParam().ColorDensity_get(colour, data))
            return Failure("no colour density for the colour code " + std::to_string(static_cast<int32_t>(colour)));
        return true;
    });
}

bool Info_ColorDensity_Single::CommonData_set(EColorCode colour, const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (data.ColorCode != colour)
            return Failure("the record of colour code " + std::to_string(static_cast<int32_t>(data.ColorCode)) +
                           " given for colour code " + std::to_string(static_cast<int32_t>(colour)));
        if (!GC_Helper::ColorDensityParam().ColorDensity_set(data, true))
            return Failure("colour density record");
        return true;
    });
}

bool Info_ColorDensity_Single::DisplayData_get(EColorCode colour, SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.colorName = EnumHelper::Enum2WString_Eng(colour);
        return true;
    });
}
