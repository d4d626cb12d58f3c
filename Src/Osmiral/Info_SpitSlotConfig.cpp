#include "Info_SpitSlotConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_InkStripe.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_SpitSlotConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SSpitSlotParam& slot = GC_Helper::InkStripe().SpitSlotParam();
        data.enable = slot.enable;
        data.slotPosition = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(slot.position_mm);
        data.slotWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(slot.width_mm);
        return true;
    });
}

bool Info_SpitSlotConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_InkStripe& stripes = GC_Helper::InkStripe();
        SSpitSlotParam slot = stripes.SpitSlotParam();
        slot.enable = data.enable;
        slot.position_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.slotPosition);
        slot.width_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.slotWidth);
        if (!stripes.SpitSlotParam_Set(slot, true))
            return Failure("spit slot record");
        return true;
    });
}

bool Info_SpitSlotConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({413, 404});
        data.enable = texts.StringConnect({413, 404});
        data.slotPosition = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(328));
        data.slotWidth = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        return true;
    });
}
