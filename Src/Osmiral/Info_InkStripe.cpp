/*
 * Moves the ink stripe settings between the stored record and the page, and supplies the page's
 * texts and option lists. Lengths are stored in millimetres and edited in the current unit, so
 * CommonData_get and CommonData_set convert in opposite directions and must be kept as a pair. The
 * numbers in the option lists are the same enum values that the record holds.
 */
#include "Info_InkStripe.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_InkStripe.h"
#include "EColorBarDensity.h"
#include "EColorBarShowMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_InkStripe::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SInkStripeParam& stored = GC_Helper::InkStripe().InkStripeParam();
        data.showMode = stored.mode;
        data.density = stored.density;
        data.countA = stored.countA;
        data.flagA = stored.flagA;
        data.flagB = stored.flagB;
        // With a current unit of ten millimetres, a stored 50 would be shown as 5 and go back as
        // 50.
        data.lengthA = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored.lengthA);
        data.width = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored.width);
        return true;
    });
}

bool Info_InkStripe::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_InkStripe& stripes = GC_Helper::InkStripe();
        // Works on a copy of the stored record: fields not assigned below keep their values, and
        // the store changes only through InkStripeParam_Set.
        SInkStripeParam record = stripes.InkStripeParam();
        record.mode = data.showMode;
        record.density = data.density;
        record.countA = data.countA;
        record.lengthA = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthA);
        record.width = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.width);
        record.flagA = data.flagA;
        record.flagB = data.flagB;
        if (!stripes.InkStripeParam_Set(record, true))
            return Failure("ink stripe record");
        return true;
    });
}

bool Info_InkStripe::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({215});
        data.showModeLabel = texts.StringResource(274);
        data.showModeList.clear();
        for (const int32_t mode : {0, 1, 2, 3})
            data.showModeList.emplace_back(mode, Enum_2_String::from_EColorBarShowMode(static_cast<EColorBarShowMode>(mode)));
        data.densityLabel = texts.StringResource(106);
        data.densityList.clear();
        for (const int32_t density : {1, 2, 3, 4, 5})
            data.densityList.emplace_back(density, EnumHelper::Enum2WString_Eng(static_cast<EColorBarDensity>(density)));
        // The abbreviation is that of the unit current at this call, so the labels need filling
        // again when the unit changes, as do the converted values.
        data.lengthALabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(296));
        data.widthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.flagALabel = texts.StringResource(307);
        data.flagBLabel = texts.StringResource(15);
        data.countALabel = texts.StringConnect({444, 167, 226});
        return true;
    });
}
