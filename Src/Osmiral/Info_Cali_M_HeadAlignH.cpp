#include "Info_Cali_M_HeadAlignH.h"

#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Serialize_HeadLayout.h"

bool AlignPage_LineList(std::vector<SLineItem>& lines, int (*baseHead)(int line))
{
    KLOG_SCOPE();
    lines.clear();
    const CSerialize_LocalString& texts = CC_LocalString();
    const Serialize_HeadLayout& layout = GC_Helper::HeadLayout();
    for (int line = 0; line < layout.LineCount_Get(); ++line)
    {
        SLineItem item;
        std::wostringstream name;
        name << texts.StringConnect({186, 383}) << (line + 1) << L"," << texts.StringConnect({33, 485});
        item.name = name.str();
        item.lineIndex = line;
        item.baseHeadIndex = baseHead(line);
        for (int head = 0; head < layout.HeadCount_Get(line); ++head)
        {
            SHeadLayoutInfo info;
            if (!layout.ItemInfo_Get(line, head, 0, info))
            {
                KLOG(Error) << "failure: no unit at line " << line << ", head " << head;
                return false;
            }
            if (GC_Helper::CartUnit().is_discarded_color_by_unitId(info.unitId))
                continue;
            std::wstring colour;
            GC_Helper::HeadLayoutInfo_ColorName_Get(line, head, colour); // no name: shown empty
            item.heads.emplace_back(head, colour);
        }
        lines.push_back(item);
    }
    return true;
}

bool Info_Cali_M_HeadAlignH::CommonData_get(SCommonData& data)
{
    data.loopCount = GC_Helper::CaliConfig_Mechanical().HACH_Image().loopCount;
    data.jobWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::Mechanical_HACH_JobWidth_mm_Get());
    return true;
}

bool Info_Cali_M_HeadAlignH::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
        SHACH_Image image = config.HACH_Image();
        image.loopCount = data.loopCount;
        if (!config.HACH_Image_Set(image, true))
            return Failure("store the image");
        return true;
    });
}

bool Info_Cali_M_HeadAlignH::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({195, 186, 15});
        if (!AlignPage_LineList(data.lineList,
                                [](int line) { return GC_Helper::CaliConfig_Mechanical().HACH_BaseHeadIndex_Get(line); }))
            return Failure("head lines");
        data.loopCountLabel = texts.StringResource(86);
        data.jobWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.buttonText = texts.StringResource(339);
        return true;
    });
}
