/*
 * Supplies the base-colour choice of the overlap pattern and the colour list that other
 * calibration pages share. The chosen index goes into the stored overlap image, the same record
 * whose font size and lengths Info_Cali_HeadOverlap_Print edits.
 */
#include "Info_Cali_HeadOverlap.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

// Entries are appended in index order, and a failure returns with those found so far still in the
// list, so callers must check the result.
bool HeadOverlapPage_ColorList(Info_OptionList& list, bool skipDiscarded)
{
    KLOG_SCOPE();
    list.clear();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    for (int colour = 0; colour < group.ColorCount(); ++colour)
    {
        if (skipDiscarded)
        {
            SColorGroupUnitInfo first;
            if (!group.ItemInfo_by_Index(colour, 0, 0, first))
            {
                KLOG(Error) << "failure: first unit of colour " << colour;
                return false;
            }
            // A skipped colour leaves a gap in the keys instead of shifting them: with colours 0
            // to 3 and colour 1 discarded, the keys are 0, 2 and 3. Use the key, not the list
            // position, as the colour index.
            if (GC_Helper::CartUnit().is_discarded_color_by_unitId(first.unitId))
                continue;
        }
        std::wstring name;
        if (!GC_Helper::ColorIndex_2_ColorName(group, colour, name))
        {
            KLOG(Error) << "failure: name of colour " << colour;
            return false;
        }
        list.emplace_back(colour, name);
    }
    return true;
}

bool Info_Cali_HeadOverlap::CommonData_get(SCommonData& data)
{
    data.baseColor = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage().baseColor;
    return true;
}

bool Info_Cali_HeadOverlap::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
        // Copying the whole record keeps the print page's font size and lengths when only the base
        // colour changes.
        SHeadOverlapImage image = config.HeadOverlapImage();
        image.baseColor = data.baseColor;
        if (!config.HeadOverlapImage_Set(image, true))
            return Failure("store the overlap image");
        return true;
    });
}

bool Info_Cali_HeadOverlap::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.baseColorLabel = texts.StringConnect({33, 67});
        if (!HeadOverlapPage_ColorList(data.baseColorList, false))
            return Failure("colour list");
        data.buttonText1 = texts.StringResource(20);
        data.buttonText2 = texts.StringResource(339);
        return true;
    });
}
