#include "Info_PrintParam_1.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Resolution.h"
#include "EOnlineRipMode.h"
#include "EXPrintStartPosition_Mode.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_PrintParam_1::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_Resolution& resolution = GC_Helper::Resolution();
        data.rasterDpi = resolution.Raster_Dpi_Get();
        data.xPrinterResolutionMax = resolution.XPrinterResolution_Max_Get();
        const SDPOption_Common& options = GC_Helper::DPOption().Common();
        data.onlinePort = options.Words[SDPOption_Common::Word_PrintDataServerPort];
        data.dotSizeMode = options.Words[SDPOption_Common::Word_DotSizeMode];
        const CSerialize_DPConfig& config = GC_Helper::DPConfig();
        data.onlineRipMode = config.CommonData().PrintDataServer_Variant;
        data.jobTaskRemove = static_cast<int32_t>(config.CommonData_2().JobTaskRemove);
        data.xPrintStartPositionMode = config.CommonData_2().BidirRule;
        const SBasicCommonParam& basic = GC_Helper::BasicConfig().BasicCommonParam();
        data.basicLengthA = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(basic.HeadExtraLength_mm);
        data.basicLengthB = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(basic.TailExtraLength_mm);
        return true;
    });
}

bool Info_PrintParam_1::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_Resolution& resolution = GC_Helper::Resolution();
        if (!resolution.Raster_Dpi_Set(data.rasterDpi, true))
            return Failure("raster resolution");
        if (!resolution.XPrinterResolution_Max_Set(data.xPrinterResolutionMax, true))
            return Failure("largest X resolution");
        CSerialize_DPOption& option = GC_Helper::DPOption();
        SDPOption_Common options = option.Common();
        options.Words[SDPOption_Common::Word_PrintDataServerPort] = data.onlinePort;
        options.Words[SDPOption_Common::Word_DotSizeMode] = data.dotSizeMode;
        if (!option.Common_Set(options, true))
            return Failure("data-processing options record");
        CSerialize_BasicConfig& basicConfig = GC_Helper::BasicConfig();
        SBasicCommonParam basic = basicConfig.BasicCommonParam();
        basic.HeadExtraLength_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.basicLengthA);
        basic.TailExtraLength_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.basicLengthB);
        if (!basicConfig.BasicCommonParam_Set(basic, true))
            return Failure("basic common record");
        CSerialize_DPConfig& config = GC_Helper::DPConfig();
        SDPConfig_Common2 common2 = config.CommonData_2();
        common2.JobTaskRemove = static_cast<EJobTaskRemove>(data.jobTaskRemove);
        common2.BidirRule = data.xPrintStartPositionMode;
        if (!config.CommonData_2_Set(common2, true))
            return Failure("data-processing record 2");
        return true;
    });
}

bool Info_PrintParam_1::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({339, 311}) + L"_1";
        data.rasterDpiLabel = texts.StringResource(360) + L" DPI";
        data.xResolutionLabel = texts.StringConnect({257, 371}) + L"(X,dpi)";
        data.xResolutionList.clear();
        for (const int32_t value : GC_Helper::Resolution().XPrinterResolution_Max_list())
            data.xResolutionList.emplace_back(value, Number_2_WString(value, 0));
        data.onlinePortLabel = texts.StringConnect({339, 327});
        data.onlineRipModeLabel =
            texts.StringConnect(std::vector<std::wstring>{texts.StringResource(298), L"Rip", texts.StringResource(274)});
        data.onlineRipModeList = {{static_cast<int32_t>(EOnlineRipMode::Normal),
                                   EnumHelper::Enum2WString_Eng(EOnlineRipMode::Normal)}};
        data.basicLengthALabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({9, 229, 237}) + L"(" + texts.StringResource(173) + L")");
        data.basicLengthBLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({9, 229, 237}) + L"(" + texts.StringResource(486) + L")");
        data.jobTaskRemoveLabel = texts.StringResource(105);
        data.jobTaskRemoveList.clear();
        for (const int32_t value : {0, 1, 2})
            data.jobTaskRemoveList.emplace_back(value, Enum_2_String::from_EJobTaskRemove(static_cast<EJobTaskRemove>(value)));
        data.xStartPositionModeLabel = texts.StringConnect({339, 422, 328}) + L"(X)";
        data.xStartPositionModeList.clear();
        for (const int32_t value : {1, 2})
            data.xStartPositionModeList.emplace_back(
                value, Enum_2_String::from_EXPrintStartPosition_Mode(static_cast<EXPrintStartPosition_Mode>(value)));
        data.dotSizeModeLabel = texts.StringConnect({117, 403, 274});
        data.dotSizeModeList.clear();
        for (const int32_t value : {1, 2, 3})
            data.dotSizeModeList.emplace_back(value, Enum_2_String::from_EDotSizeMode(static_cast<EDotSizeMode>(value)));
        return true;
    });
}
