#include "Info_Advanced_Other.h"

#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "EAxisPosition.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

namespace
{
void AdvancedOther_Options(Info_OptionList& list, std::initializer_list<EAxisPosition> positions)
{
    list.clear();
    for (const EAxisPosition position : positions)
        list.emplace_back(static_cast<int32_t>(position), Enum_2_String::from_EAxisPosition(position));
}
} // namespace

bool Info_Advanced_Other::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
        data.positionAfterPrint_Y = GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint;
        data.positionAfterPrint_X_Positive = x.positionAfterPrint;
        data.positionAfterPrint_X_Negative = x.positionAfterPrint_Ve06;
        const SBasicCommonParam& basic = GC_Helper::BasicConfig().BasicCommonParam();
        data.jumpWhite_X = basic.JumpWhite_X;
        data.jumpWhite_Y = basic.JumpWhite_Y;
        data.extraFlag = basic.extraFlag;
        return true;
    });
}

bool Info_Advanced_Other::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_Y y = axes.AxisCommon_y();
        y.positionAfterPrint = data.positionAfterPrint_Y;
        if (!axes.AxisCommon_y_Set(y, false))
            return Failure("Y axis record");
        SAxisCommon_X x = axes.AxisCommon_x();
        x.positionAfterPrint = data.positionAfterPrint_X_Positive;
        x.positionAfterPrint_Ve06 = data.positionAfterPrint_X_Negative;
        if (!axes.AxisCommon_x_Set(x, false))
            return Failure("X axis record");
        if (!axes.Serialize())
            return Failure("axis settings file");
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.JumpWhite_X = data.jumpWhite_X;
        basic.JumpWhite_Y = data.jumpWhite_Y;
        basic.extraFlag = data.extraFlag;
        if (!GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true))
            return Failure("basic settings");
        return true;
    });
}

bool Info_Advanced_Other::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({303});
        data.positionAfterPrint_Y = texts.StringResource(329) + L"(Y)";
        AdvancedOther_Options(data.positionAfterPrint_Y_Modes,
                              {EAxisPosition::None, EAxisPosition::Distance, EAxisPosition::TargetPosition,
                               EAxisPosition::End, EAxisPosition::Space_Without_Backward});
        data.positionAfterPrint_Y_Length1 = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(229), texts.StringResource(410)}));
        data.positionAfterPrint_Y_Length2 =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({std::wstring(L"Y"), texts.StringResource(114)}));
        data.positionAfterPrint_Y_Length3 = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(439), texts.StringResource(328)}));
        DisplayData_XPositionAfterPrint_Init(EDirectionGeneral::Positive, data.positionAfterPrint_X_Positive);
        DisplayData_XPositionAfterPrint_Init(EDirectionGeneral::Negative, data.positionAfterPrint_X_Negative);
        data.jumpWhite_X = texts.StringConnect({std::wstring(L"X"), texts.StringResource(230)});
        data.jumpWhite_Y = texts.StringConnect({std::wstring(L"Y"), texts.StringResource(230)});
        data.extraFlag = texts.StringConnect({texts.StringResource(316), texts.StringResource(504)});
        return true;
    });
}

bool Info_Advanced_Other::DisplayData_XPositionAfterPrint_Init(EDirectionGeneral direction,
                                                               SDisplayData::XPositionAfterPrint& item)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream text;
    text << texts.StringResource(329) << L"(" << L"X," << texts.StringResource(direction == EDirectionGeneral::Positive ? 331 : 375)
         << L")";
    item.title = text.str();
    item.label = text.str();
    AdvancedOther_Options(item.modes, {EAxisPosition::None, EAxisPosition::Origin, EAxisPosition::TargetPosition});
    item.position = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
        texts.StringConnect({texts.StringResource(439), texts.StringResource(328)}));
    return true;
}
