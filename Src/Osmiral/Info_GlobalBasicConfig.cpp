#include "Info_GlobalBasicConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

namespace
{
// A name as the store keeps it; false when a character has no GBK form (it would be stored cut short).
bool GlobalBasicConfig_Gbk(const std::wstring& text, std::string& gbk)
{
    gbk = StringUtils::wstring_2_string(text, CCharSetName::GBK);
    return StringUtils::string_2_wstring(gbk, CCharSetName::GBK) == text;
}
} // namespace

bool Info_GlobalBasicConfig::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_AxisParam& axis = GC_Helper::AxisParam();
        data.xDistance = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(axis.AxisCommon_x().xDistance_mm);
        data.yDistance = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(axis.AxisCommon_y().yDistance_mm);
        const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
        data.driveOutputName1 = StringUtils::string_2_wstring(drive.PrintStartSignal_OutputName, CCharSetName::GBK);
        data.driveOutputName2 = StringUtils::string_2_wstring(drive.PrintCompleteSignal_OutputName, CCharSetName::GBK);
        return true;
    });
}

bool Info_GlobalBasicConfig::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_AxisParam& axis = GC_Helper::AxisParam();
        SAxisCommon_X x = axis.AxisCommon_x();
        x.xDistance_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.xDistance);
        if (!axis.AxisCommon_x_Set(x, false))
            return Failure("X axis record");
        SAxisCommon_Y y = axis.AxisCommon_y();
        y.yDistance_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.yDistance);
        if (!axis.AxisCommon_y_Set(y, false))
            return Failure("Y axis record");
        if (!axis.Serialize())
            return Failure("axis settings file");
        Serialize_DeviceDrive& drives = GC_Helper::DeviceDrive();
        SDD_CommonData drive = drives.DD_CommonData();
        if (!GlobalBasicConfig_Gbk(data.driveOutputName1, drive.PrintStartSignal_OutputName) ||
            !GlobalBasicConfig_Gbk(data.driveOutputName2, drive.PrintCompleteSignal_OutputName))
            return Failure("a drive output name without a GBK form");
        if (!drives.DD_CommonData_Set(drive, true))
            return Failure("drive common record");
        return true;
    });
}

bool Info_GlobalBasicConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({303});
        data.xDistanceLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"X"), texts.StringResource(296)}));
        data.yDistanceLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(296)}));
        data.driveOutputName1Label = texts.StringConnect({texts.StringResource(339), texts.StringResource(400)}) + L"(" +
                                     texts.StringResource(305) + L")";
        data.driveOutputList1.assign(1, std::wstring());
        for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
            data.driveOutputList1.push_back(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
        data.driveOutputName2Label = texts.StringConnect({texts.StringResource(339), texts.StringResource(72)}) + L"(" +
                                     texts.StringResource(305) + L")";
        data.driveOutputList2 = data.driveOutputList1;
        return true;
    });
}
