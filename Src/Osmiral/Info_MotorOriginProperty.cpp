#include "Info_MotorOriginProperty.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_Wiper.h"
#include "ELocationType_X.h"
#include "ELocationType_Y.h"
#include "ELocationType_Z.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"

namespace
{
// Copies the record, sets its two flags and stores it in memory.
template <class TRecord>
bool MotorOrigin_Flags_Store(const TRecord& stored, bool (CSerialize_AxisParam::*set)(const TRecord&, bool),
                             bool TRecord::*exist, bool exists, bool sensor)
{
    TRecord record = stored;
    record.*exist = exists;
    record.originSensor_enable = sensor;
    return (GC_Helper::AxisParam().*set)(record, false);
}

template <class TLocation>
void MotorOrigin_Options(Info_OptionList& list, std::wstring (*name)(TLocation), int32_t first, int32_t second)
{
    for (const int32_t value : {first, second})
        list.emplace_back(value, name(static_cast<TLocation>(value)));
}

void MotorOrigin_Group(std::wstring& exist, const std::wstring& caption, std::wstring& label,
                       std::wstring& sensor)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    exist = caption;
    label = texts.StringResource(328);
    sensor = texts.StringConnect({302, 392});
}
} // namespace

bool Info_MotorOriginProperty::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        const SMotorOriginType& origin = GC_Helper::MotorParam().MotorOriginType();
        data.motorExist_X = axes.AxisCommon_x().motor_exist;
        data.originPosition_X = static_cast<int32_t>(origin.X);
        data.originSensorEnable_X = axes.AxisCommon_x().originSensor_enable;
        data.motorExist_Y = axes.AxisCommon_y().motor_exist;
        data.originPosition_Y = origin.Y;
        data.originSensorEnable_Y = axes.AxisCommon_y().originSensor_enable;
        data.motorExist_Tray = axes.AxisCommon_tray().motor_exist;
        data.originPosition_Tray = origin.Tray;
        data.originSensorEnable_Tray = axes.AxisCommon_tray().originSensor_enable;
        data.motorExist_Z = axes.AxisCommon_z().zEnable;
        data.originPosition_Z = origin.Z;
        data.originSensorEnable_Z = axes.AxisCommon_z().originSensor_enable;
        data.motorExist_Wiper = axes.AxisCommon_wiper().motor_exist;
        data.originPosition_Wiper = origin.Wiper;
        data.originSensorEnable_Wiper = axes.AxisCommon_wiper().originSensor_enable;
        data.motorExist_Y2 = axes.AxisCommon_y2().motor_exist;
        data.originPosition_Y2 = origin.Y2;
        data.originSensorEnable_Y2 = axes.AxisCommon_y2().originSensor_enable;
        return true;
    });
}

bool Info_MotorOriginProperty::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = static_cast<ELocationType_X>(data.originPosition_X);
        origin.Y = data.originPosition_Y;
        origin.Tray = data.originPosition_Tray;
        origin.Z = data.originPosition_Z;
        origin.Wiper = data.originPosition_Wiper;
        origin.Y2 = data.originPosition_Y2;
        if (!GC_Helper::MotorParam().MotorOriginType_Set(origin, true))
            return Failure("origin sides");
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_x(), &CSerialize_AxisParam::AxisCommon_x_Set,
                                     &SAxisCommon_X::motor_exist, data.motorExist_X, data.originSensorEnable_X))
            return Failure("X axis record");
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_y(), &CSerialize_AxisParam::AxisCommon_y_Set,
                                     &SAxisCommon_Y::motor_exist, data.motorExist_Y, data.originSensorEnable_Y))
            return Failure("Y axis record");
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_tray(), &CSerialize_AxisParam::AxisCommon_tray_Set,
                                     &SAxisCommon_Tray::motor_exist, data.motorExist_Tray,
                                     data.originSensorEnable_Tray))
            return Failure("tray axis record");
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_z(), &CSerialize_AxisParam::AxisCommon_z_Set,
                                     &SAxisCommon_Z::zEnable, data.motorExist_Z, data.originSensorEnable_Z))
            return Failure("Z axis record");
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_wiper(), &CSerialize_AxisParam::AxisCommon_wiper_Set,
                                     &SAxisCommon_Wiper::motor_exist, data.motorExist_Wiper,
                                     data.originSensorEnable_Wiper))
            return Failure("wiper axis record");
        if (!MotorOrigin_Flags_Store(axes.AxisCommon_y2(), &CSerialize_AxisParam::AxisCommon_y2_Set,
                                     &SAxisCommon_Y2::motor_exist, data.motorExist_Y2, data.originSensorEnable_Y2))
            return Failure("Y2 axis record");
        if (!axes.Serialize())
            return Failure("axis settings file");
        return true;
    });
}

bool Info_MotorOriginProperty::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({302, 311});
        MotorOrigin_Group(data.motorExist_X, L"X", data.originPosition_X, data.originSensorEnable_X);
        MotorOrigin_Options(data.originPositionList_X, &Enum_2_String::from_ELocationType_X, 1, 2);
        MotorOrigin_Group(data.motorExist_Y, L"Y", data.originPosition_Y, data.originSensorEnable_Y);
        MotorOrigin_Options(data.originPositionList_Y, &Enum_2_String::from_ELocationType_Y, 1, 2);
        MotorOrigin_Group(data.motorExist_Tray, L"Tray", data.originPosition_Tray, data.originSensorEnable_Tray);
        MotorOrigin_Options(data.originPositionList_Tray, &Enum_2_String::from_ELocationType_Z, 2, 1);
        MotorOrigin_Group(data.motorExist_Z, L"Z", data.originPosition_Z, data.originSensorEnable_Z);
        MotorOrigin_Options(data.originPositionList_Z, &Enum_2_String::from_ELocationType_Z, 2, 1);
        MotorOrigin_Group(data.motorExist_Wiper, texts.StringResource(501), data.originPosition_Wiper,
                          data.originSensorEnable_Wiper);
        MotorOrigin_Options(data.originPositionList_Wiper, &Enum_2_String::from_ELocationType_Wiper, 1, 2);
        MotorOrigin_Group(data.motorExist_Y2, L"Y2", data.originPosition_Y2, data.originSensorEnable_Y2);
        MotorOrigin_Options(data.originPositionList_Y2, &Enum_2_String::from_ELocationType_Y, 1, 2);
        return true;
    });
}
