/*
 * Moves the machine's initialisation parameters between an exchange file and the settings store,
 * in both directions. For an export, File_2_Local gathers the records from the axis, motor, basic
 * and sensor settings and Root_Write puts them into the tree. For an import, Deserialize and
 * Root_Read fill the same records, then Local_2_File checks them, applies them to a copy of the
 * store and commits that copy. The member records are the state both directions share, so they
 * must be gathered or read before they are written or applied.
 */
#include "Serialize_InitParam.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "ELocationType_X.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

// The records of the store that an import changes, as copies.
struct Serialize_InitParam::SStoreImage
{
    // Whole records are kept, not single fields, so the fields an import does not know go back
    // into the store as they were.
    SAxisCommon_X x;
    SAxisCommon_Y y;
    SAxisCommon_Z z;
    SAxisCommon_Tray tray;
    SAxisCommon_Wiper wiper;
    SAxisCommon_Y2 y2;
    SSimulatePrintParam simulatePrintParam;
    SMotorOriginType originType;
    // The complete list, although an import changes the profiles of six axes: MotorParam_list_Set
    // takes the list as a whole.
    std::map<EMotorParamType, SMotorParam> motorParams;
    // An import changes one value in here, the tray target position under m_spitClose.
    CPWCParam_Ready ready;
    SInitParam_Sensor sensor;

    static SStoreImage Current();
    // Puts the records into the store's objects, in memory only.
    void Memory_Set() const;
    // Puts the records into the store and writes each settings file once; when a write fails, puts
    // before back and writes the files already written again.
    bool Commit(const SStoreImage& before) const;
};

namespace
{
// On machine index 17 the Y and Y2 origin sensors and the Z motor are exported as off.
constexpr uint32_t InitParam_MachineIndex_NoSensors = 17;

bool InitParam_MachineIndex_NoSensors_Is()
{
    // Asked when gathering; the steps that apply a record take its flags as they stand.
    return Fendrake::CommonBasic().MachineIndex_Get() == InitParam_MachineIndex_NoSensors;
}

// A stored float distance as whole pulses, truncated toward zero; false when it is not finite or
// lies outside int, where the conversion would be undefined.
bool InitParam_Pulse_Truncate(float value, int32_t& pulse)
{
    // In double both int32_t limits are exact; as a float the upper one would round to 2147483648
    // and let that value through. 12.9 gives 12, -12.9 gives -12, and NaN or 3e9 is refused.
    const double truncated = std::trunc(static_cast<double>(value));
    if (!std::isfinite(truncated) || truncated < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return false;
    pulse = static_cast<int32_t>(truncated);
    return true;
}

// The fields every motor record gathers: the axis's two flags, its origin position and the two values
// of its motor parameter record. False (record untouched) when that record is not stored.
bool InitParam_Motor_Gather(SInitParam_Motor_Base& record, EMotorParamType type, bool motorExist,
                            int32_t originPosition, bool originSensorEnable)
{
    SMotorParam param;
    // Looked up before the first assignment, which is what keeps the record untouched on failure.
    if (!GC_Helper::MotorParam().MotorParam_Get(type, param))
    {
        KLOG(Error) << "failure: " << record.xml_tag() << ": motor parameter record " << static_cast<int32_t>(type)
                    << " is not stored";
        return false;
    }
    record.motor_exist = motorExist;
    record.origin_position = originPosition;
    record.originSensorEnable = originSensorEnable;
    // The value passes unconverted from accTime_ms of the profile to accDistance_pulse of the
    // record; InitParam_Motor_Apply takes it back the same way, so the two must change together.
    record.accDistance_pulse = param.accTime_ms;
    record.speed = param.maxFreq;
    return true;
}

// The motor record's two values into its stored profile; false when the profile is not stored.
bool InitParam_Motor_Apply(std::map<EMotorParamType, SMotorParam>& params, EMotorParamType type,
                           const SInitParam_Motor_Base& record)
{
    // find and not operator[], which would add an empty profile for a type that is not stored.
    const auto found = params.find(type);
    if (found == params.end())
    {
        KLOG(Error) << "failure: " << record.xml_tag() << ": motor parameter record " << static_cast<int32_t>(type)
                    << " is not stored";
        return false;
    }
    found->second.accTime_ms = record.accDistance_pulse;
    found->second.maxFreq = record.speed;
    return true;
}

// What the store and the motion layer accept of a motor record; the first value refused is logged.
bool InitParam_Motor_Check(const SInitParam_Motor_Base& record, EMotorParamType type)
{
    const std::string tag = record.xml_tag();
    // The range is tested because the apply step casts or copies this number into the origin type
    // without a further test.
    if (record.origin_position < 0 || record.origin_position > 2)
    {
        KLOG(Error) << "failure: " << tag << ".origin_position = " << record.origin_position
                    << ": not a location type (0-2)";
        return false;
    }
    if (record.accDistance_pulse < 0)
    {
        KLOG(Error) << "failure: " << tag << ".accDistance_pulse = " << record.accDistance_pulse << ": below 0";
        return false;
    }
    // Zero is refused here, while an acceleration value of 0 passes the test above.
    if (record.speed <= 0)
    {
        KLOG(Error) << "failure: " << tag << ".speed = " << record.speed << ": not above 0";
        return false;
    }
    // The profile itself is not used; the lookup makes sure that InitParam_Motor_Apply will find
    // it later.
    SMotorParam param;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, param))
    {
        KLOG(Error) << "failure: " << tag << ": motor parameter record " << static_cast<int32_t>(type)
                    << " is not stored";
        return false;
    }
    return true;
}
} // namespace

Serialize_InitParam::SStoreImage Serialize_InitParam::SStoreImage::Current()
{
    const CSerialize_AxisParam& axis = GC_Helper::AxisParam();
    const CSerialize_MotorParam& motor = GC_Helper::MotorParam();
    // Filled with copies from four settings objects, so later changes to the image do not reach
    // the store.
    SStoreImage image;
    image.x = axis.AxisCommon_x();
    image.y = axis.AxisCommon_y();
    image.z = axis.AxisCommon_z();
    image.tray = axis.AxisCommon_tray();
    image.wiper = axis.AxisCommon_wiper();
    image.y2 = axis.AxisCommon_y2();
    image.simulatePrintParam = axis.simulatePrintParam();
    image.originType = motor.MotorOriginType();
    image.motorParams = motor.MotorParam_list();
    image.ready = GC_Helper::BasicConfig().pwcParam_Ready();
    image.sensor = GC_Helper::SensorConfig().initParam_Sensor();
    return image;
}

void Serialize_InitParam::SStoreImage::Memory_Set() const
{
    CSerialize_AxisParam& axis = GC_Helper::AxisParam();
    // The argument false leaves out the file write, so that Commit can first set all records and
    // then write each file once.
    axis.AxisCommon_x_Set(x, false);
    axis.AxisCommon_y_Set(y, false);
    axis.AxisCommon_z_Set(z, false);
    axis.AxisCommon_tray_Set(tray, false);
    axis.AxisCommon_wiper_Set(wiper, false);
    axis.AxisCommon_y2_Set(y2, false);
    axis.simulatePrintParam_Set(simulatePrintParam, false);
    CSerialize_MotorParam& motor = GC_Helper::MotorParam();
    motor.MotorOriginType_Set(originType, false);
    motor.MotorParam_list_Set(motorParams, false);
    GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false);
    GC_Helper::SensorConfig().initParam_Sensor_Set(sensor, false);
}

bool Serialize_InitParam::SStoreImage::Commit(const SStoreImage& before) const
{
    KLOG_SCOPE();
    // Memory first, as Serialize writes what the settings objects hold at that moment.
    Memory_Set();
    const GCSerialize_Base* const files[] = {&GC_Helper::AxisParam(), &GC_Helper::MotorParam(),
                                             &GC_Helper::BasicConfig(), &GC_Helper::SensorConfig()};
    for (size_t i = 0; i < std::size(files); ++i)
    {
        // Stops at the first file that fails. If that is BasicConfig, i is 2: memory gets the old
        // records, the axis and motor files are written a second time with them, and the sensor
        // file has not been touched.
        if (files[i]->Serialize())
            continue;
        KLOG(Error) << "failure: write " << FileHelper::native_path_get(files[i]->XmlFilePath_Get())
                    << "; the settings as they were are put back";
        before.Memory_Set();
        for (size_t j = 0; j < i; ++j)
        {
            // A failed write-back is logged and the loop goes on, so the remaining files still get
            // their turn; the result is false either way.
            if (!files[j]->Serialize())
                KLOG(Error) << "failure: write back " << FileHelper::native_path_get(files[j]->XmlFilePath_Get());
        }
        return false;
    }
    return true;
}

bool Serialize_InitParam::Deserialize(const std::wstring& path)
{
    KLOG_SCOPE();
    const std::filesystem::path file = FileHelper::fs_path(path);
    // With an error_code the status query reports a problem here and does not throw; the log line
    // then shows the system's text if there is one.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
    {
        KLOG(Error) << "failure: read initial-parameter file " << file.string() << ": "
                    << (error ? error.message() : std::string("no such file"));
        return false;
    }
    return BoostXmlSerialize_Base::Deserialize(path);
}

bool Serialize_InitParam::Root_Write(pt::ptree& root) const
{
    KLOG_SCOPE();
    const SerializeData_Base* const records[] = {&m_initParam_Motor_X,     &m_initParam_Motor_Y,  &m_initParam_Motor_Z,
                                                 &m_initParam_Motor_Wiper, &m_initParam_Motor_Tray, &m_initParam_Motor_Y2,
                                                 &m_initParam_Sensor,      &m_initParam_Other,    &m_simulatePrintParam};
    // Stops at the first record that fails; the tree then holds just the records before it, so it
    // is complete only after true.
    for (const SerializeData_Base* record : records)
    {
        if (!record->Serialize(root))
        {
            KLOG(Error) << "failure: write " << record->xml_tag();
            return false;
        }
    }
    return true;
}

bool Serialize_InitParam::Root_Read(const pt::ptree& root)
{
    // Read into a copy: a value that does not convert throws, and the records stay as they were.
    Serialize_InitParam read(*this);
    SerializeData_Base* const records[] = {&read.m_initParam_Motor_X,    &read.m_initParam_Motor_Y,
                                           &read.m_initParam_Motor_Z,    &read.m_initParam_Motor_Tray,
                                           &read.m_initParam_Motor_Wiper, &read.m_initParam_Motor_Y2,
                                           &read.m_initParam_Sensor,     &read.m_initParam_Other,
                                           &read.m_simulatePrintParam};
    for (SerializeData_Base* record : records)
    {
        // The separator '\0' makes the tag one single key, so a dot in it is not taken as a path
        // step. A record whose tag is absent from the file keeps the value it had before the read;
        // a File_2_Local beforehand makes that the store's present value.
        if (const auto node = root.get_child_optional(pt::ptree::path_type(record->xml_tag(), '\0')))
            record->Deserialize(*node);
    }
    *this = read;
    return true;
}

bool Serialize_InitParam::File_2_Local()
{
    KLOG_SCOPE();
    const std::pair<const char*, bool (Serialize_InitParam::*)()> motorSteps[] = {
        {"X", &Serialize_InitParam::File_2_Local_initParam_Motor_X},
        {"Y", &Serialize_InitParam::File_2_Local_initParam_Motor_Y},
        {"Z", &Serialize_InitParam::File_2_Local_initParam_Motor_Z},
        {"Tray", &Serialize_InitParam::File_2_Local_initParam_Motor_Tray},
        {"Wiper", &Serialize_InitParam::File_2_Local_initParam_Motor_Wiper},
        {"Y2", &Serialize_InitParam::File_2_Local_initParam_Motor_Y2},
    };
    // A failure at Z leaves X and Y already gathered from the store and the other records as they
    // were, so the set belongs together only after true.
    for (const auto& [axis, step] : motorSteps)
    {
        if (!(this->*step)())
        {
            KLOG(Error) << "failure: gathering stopped at the " << axis << " axis";
            return false;
        }
    }
    // These three copy plain values and return true in all cases, so their results are not tested.
    File_2_Local_initParam_Sensor();
    File_2_Local_initParam_Other();
    File_2_Local_simulatePrintParam();
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_X()
{
    KLOG_SCOPE();
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    // Filled as a copy and assigned at the end, so a failure leaves the member as it was.
    SInitParam_Motor_X record = m_initParam_Motor_X;
    // X uses the profile X_Limit where the other axes use their _Init one; Local_Check and the
    // apply step name the same type, and all three must agree.
    if (!InitParam_Motor_Gather(record, EMotorParamType::X_Limit, axis.motor_exist,
                                static_cast<int32_t>(GC_Helper::MotorParam().MotorOriginType().X),
                                axis.originSensor_enable))
        return false;
    record.reboundDis_pulse = axis.reboundDis_pulse;
    m_initParam_Motor_X = record;
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_Y()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& axis = GC_Helper::AxisParam().AxisCommon_y();
    SInitParam_Motor_Y record = m_initParam_Motor_Y;
    // The machine index turns off the exported flag alone; the stored one is only read here.
    if (!InitParam_Motor_Gather(record, EMotorParamType::Y_Init, axis.motor_exist,
                                GC_Helper::MotorParam().MotorOriginType().Y,
                                axis.originSensor_enable && !InitParam_MachineIndex_NoSensors_Is()))
        return false;
    record.reboundDis_pulse = axis.reboundDis_pulse;
    m_initParam_Motor_Y = record;
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_Z()
{
    KLOG_SCOPE();
    const SAxisCommon_Z& axis = GC_Helper::AxisParam().AxisCommon_z();
    // The two pulse conversions can fail after the common fields are filled, so working on a copy
    // is what keeps the member from being half updated.
    SInitParam_Motor_Z record = m_initParam_Motor_Z;
    // For Z the flag zEnable takes the place that motor_exist has on the other axes.
    if (!InitParam_Motor_Gather(record, EMotorParamType::Z_Init, axis.zEnable && !InitParam_MachineIndex_NoSensors_Is(),
                                GC_Helper::MotorParam().MotorOriginType().Z, axis.originSensor_enable))
        return false;
    // The store holds this distance as a float and the record as whole pulses: 1500.7 is exported
    // as 1500, and an import of that file stores 1500.0.
    if (!InitParam_Pulse_Truncate(axis.initRiseUp_pulse, record.initRiseUp_pulse))
    {
        KLOG(Error) << "failure: the Z rise at initialisation " << axis.initRiseUp_pulse << " is not a pulse count";
        return false;
    }
    if (!InitParam_Pulse_Truncate(axis.initGoDown_pulse, record.initGoDown_pulse))
    {
        KLOG(Error) << "failure: the Z descent at initialisation " << axis.initGoDown_pulse << " is not a pulse count";
        return false;
    }
    m_initParam_Motor_Z = record;
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_Tray()
{
    KLOG_SCOPE();
    const SAxisCommon_Tray& axis = GC_Helper::AxisParam().AxisCommon_tray();
    SInitParam_Motor_Tray record = m_initParam_Motor_Tray;
    if (!InitParam_Motor_Gather(record, EMotorParamType::Tray_Init, axis.motor_exist,
                                GC_Helper::MotorParam().MotorOriginType().Tray, axis.originSensor_enable))
        return false;
    record.initRiseUp_pulse = axis.initRiseUp_pulse;
    // This position is stored with the basic settings and not with the axis, so the tray record
    // draws on three settings objects.
    record.spitClose_targetPos_pulse =
        GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse();
    record.liftCheck = axis.liftCheck;
    record.liftDistance_pulse = axis.liftDistance_pulse;
    m_initParam_Motor_Tray = record;
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_Wiper()
{
    KLOG_SCOPE();
    const SAxisCommon_Wiper& axis = GC_Helper::AxisParam().AxisCommon_wiper();
    // Gathered straight into the member: no further fields follow that could fail, and
    // InitParam_Motor_Gather changes nothing when it returns false.
    return InitParam_Motor_Gather(m_initParam_Motor_Wiper, EMotorParamType::Wiper_Init, axis.motor_exist,
                                  GC_Helper::MotorParam().MotorOriginType().Wiper, axis.originSensor_enable);
}

bool Serialize_InitParam::File_2_Local_initParam_Motor_Y2()
{
    KLOG_SCOPE();
    const SAxisCommon_Y2& axis = GC_Helper::AxisParam().AxisCommon_y2();
    return InitParam_Motor_Gather(m_initParam_Motor_Y2, EMotorParamType::Y2_Init, axis.motor_exist,
                                  GC_Helper::MotorParam().MotorOriginType().Y2,
                                  axis.originSensor_enable && !InitParam_MachineIndex_NoSensors_Is());
}

bool Serialize_InitParam::File_2_Local_initParam_Sensor()
{
    m_initParam_Sensor = GC_Helper::SensorConfig().initParam_Sensor();
    return true;
}

bool Serialize_InitParam::File_2_Local_initParam_Other()
{
    // The values come from the X axis record, the same one that supplies the X motor record.
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    m_initParam_Other.xOriginSensorPos = axis.xOriginSensorPos;
    m_initParam_Other.xRasterPos = axis.xRasterPos;
    m_initParam_Other.xRasterDir = axis.xRasterDir;
    return true;
}

bool Serialize_InitParam::File_2_Local_simulatePrintParam()
{
    m_simulatePrintParam = GC_Helper::AxisParam().simulatePrintParam();
    return true;
}

bool Serialize_InitParam::Local_Check() const
{
    KLOG_SCOPE();
    // Pairs each record with the profile type its apply step uses; a type changed in one place
    // alone would let a missing profile through to the apply step.
    const std::pair<const SInitParam_Motor_Base*, EMotorParamType> motors[] = {
        {&m_initParam_Motor_X, EMotorParamType::X_Limit},       {&m_initParam_Motor_Y, EMotorParamType::Y_Init},
        {&m_initParam_Motor_Z, EMotorParamType::Z_Init},        {&m_initParam_Motor_Tray, EMotorParamType::Tray_Init},
        {&m_initParam_Motor_Wiper, EMotorParamType::Wiper_Init}, {&m_initParam_Motor_Y2, EMotorParamType::Y2_Init},
    };
    for (const auto& [record, type] : motors)
    {
        if (!InitParam_Motor_Check(*record, type))
            return false;
    }
    const SInitParam_Sensor& sensor = m_initParam_Sensor;
    const std::pair<const char*, const SInitParam_SensorEntry*> sensors[] = {
        {"polarity_headMotorSensor_left", &sensor.polarity_headMotorSensor_left},
        {"polarity_headMotorSensor_right", &sensor.polarity_headMotorSensor_right},
        {"polarity_mainMotorSensor_left", &sensor.polarity_mainMotorSensor_left},
        {"polarity_mainMotorSensor_right", &sensor.polarity_mainMotorSensor_right},
        {"polarity_mainMSensor", &sensor.polarity_mainMSensor},
        {"polarity_wasteInkSensor", &sensor.polarity_wasteInkSensor},
    };
    for (const auto& [name, entry] : sensors)
    {
        // Compared as a number, because an enum filled from a file can hold a value outside its
        // names.
        const auto polarity = static_cast<int32_t>(entry->polarity);
        if (polarity < static_cast<int32_t>(ESensorTriggerType::None) ||
            polarity > static_cast<int32_t>(ESensorTriggerType::Low))
        {
            KLOG(Error) << "failure: " << sensor.xml_tag() << "." << name << ".polarity = " << polarity
                        << ": not a trigger type (0-2)";
            return false;
        }
    }
    const std::pair<const char*, float> distances[] = {
        {"x_startMovePos_mm", m_simulatePrintParam.x_startMovePos_mm},
        {"x_moveDis_mm", m_simulatePrintParam.x_moveDis_mm},
        {"y_moveDis_mm", m_simulatePrintParam.y_moveDis_mm},
    };
    for (const auto& [name, distance] : distances)
    {
        // Refuses NaN and infinity; sign and size are not limited here.
        if (!std::isfinite(distance))
        {
            KLOG(Error) << "failure: " << m_simulatePrintParam.xml_tag() << "." << name << " = " << distance
                        << ": not finite";
            return false;
        }
    }
    return true;
}

bool Serialize_InitParam::Local_2_File()
{
    KLOG_SCOPE();
    // All tests come before the first copy of the store, so a refused record has no effect on it.
    if (!Local_Check())
    {
        KLOG(Error) << "failure: the initial parameters are refused; nothing is stored";
        return false;
    }
    const SStoreImage before = SStoreImage::Current();
    // before stays unchanged for the way back in Commit, while image takes the new values on top
    // of the current ones.
    SStoreImage image = before;
    const std::pair<const char*, bool (Serialize_InitParam::*)(SStoreImage&) const> steps[] = {
        {"X", &Serialize_InitParam::Local_2_File_initParam_Motor_X},
        {"Y", &Serialize_InitParam::Local_2_File_initParam_Motor_Y},
        {"Z", &Serialize_InitParam::Local_2_File_initParam_Motor_Z},
        {"Tray", &Serialize_InitParam::Local_2_File_initParam_Motor_Tray},
        {"Wiper", &Serialize_InitParam::Local_2_File_initParam_Motor_Wiper},
        {"Y2", &Serialize_InitParam::Local_2_File_initParam_Motor_Y2},
        {"Sensor", &Serialize_InitParam::Local_2_File_initParam_Sensor},
        {"Other", &Serialize_InitParam::Local_2_File_initParam_Other},
        {"SimulatePrint", &Serialize_InitParam::Local_2_File_simulatePrintParam},
    };
    for (const auto& [name, step] : steps)
    {
        // The steps write to image alone, so leaving here needs nothing undone.
        if (!(this->*step)(image))
        {
            KLOG(Error) << "failure: applying stopped at " << name << "; nothing is stored";
            return false;
        }
    }
    if (!image.Commit(before))
    {
        KLOG(Error) << "failure: the initial parameters are not stored";
        return false;
    }
    return true;
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_X(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_X& record = m_initParam_Motor_X;
    image.x.motor_exist = record.motor_exist;
    image.x.originSensor_enable = record.originSensorEnable;
    image.x.reboundDis_pulse = record.reboundDis_pulse;
    // Local_Check has limited the number to 0-2 before this cast.
    image.originType.X = static_cast<ELocationType_X>(record.origin_position);
    return InitParam_Motor_Apply(image.motorParams, EMotorParamType::X_Limit, record);
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_Y(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_Y& record = m_initParam_Motor_Y;
    image.y.motor_exist = record.motor_exist;
    image.y.originSensor_enable = record.originSensorEnable;
    image.y.reboundDis_pulse = record.reboundDis_pulse;
    // For Y the origin type is a plain number, so it needs no cast as X does.
    image.originType.Y = record.origin_position;
    return InitParam_Motor_Apply(image.motorParams, EMotorParamType::Y_Init, record);
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_Z(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_Z& record = m_initParam_Motor_Z;
    image.z.zEnable = record.motor_exist;
    image.z.originSensor_enable = record.originSensorEnable;
    // Back to the store's float; whole numbers up to 16777216 come through exactly.
    image.z.initRiseUp_pulse = static_cast<float>(record.initRiseUp_pulse);
    image.z.initGoDown_pulse = static_cast<float>(record.initGoDown_pulse);
    image.originType.Z = record.origin_position;
    return InitParam_Motor_Apply(image.motorParams, EMotorParamType::Z_Init, record);
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_Tray(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_Tray& record = m_initParam_Motor_Tray;
    image.tray.motor_exist = record.motor_exist;
    image.tray.originSensor_enable = record.originSensorEnable;
    image.tray.initRiseUp_pulse = record.initRiseUp_pulse;
    image.tray.liftCheck = record.liftCheck;
    image.tray.liftDistance_pulse = record.liftDistance_pulse;
    image.originType.Tray = record.origin_position;
    // The fields set above need no undoing on failure, as Local_2_File then drops the whole image.
    if (!InitParam_Motor_Apply(image.motorParams, EMotorParamType::Tray_Init, record))
        return false;
    // The counterpart of the read from pwcParam_Ready in the gathering step; it reaches
    // BasicConfig through image.ready, so the tray step changes records of three settings files.
    image.ready.m_spitClose.m_tray.m_targetPos_pulse = record.spitClose_targetPos_pulse;
    return true;
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_Wiper(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_Wiper& record = m_initParam_Motor_Wiper;
    image.wiper.motor_exist = record.motor_exist;
    image.wiper.originSensor_enable = record.originSensorEnable;
    // The wiper record adds nothing to the common motor fields, so after this only the two profile
    // values are left to apply.
    image.originType.Wiper = record.origin_position;
    return InitParam_Motor_Apply(image.motorParams, EMotorParamType::Wiper_Init, record);
}

bool Serialize_InitParam::Local_2_File_initParam_Motor_Y2(SStoreImage& image) const
{
    KLOG_SCOPE();
    const SInitParam_Motor_Y2& record = m_initParam_Motor_Y2;
    image.y2.motor_exist = record.motor_exist;
    image.y2.originSensor_enable = record.originSensorEnable;
    // Y2 keeps its origin type, flags and profile apart from those of Y.
    image.originType.Y2 = record.origin_position;
    return InitParam_Motor_Apply(image.motorParams, EMotorParamType::Y2_Init, record);
}

bool Serialize_InitParam::Local_2_File_initParam_Sensor(SStoreImage& image) const
{
    image.sensor = m_initParam_Sensor;
    return true;
}

bool Serialize_InitParam::Local_2_File_initParam_Other(SStoreImage& image) const
{
    // Writes to image.x as the X motor step does, but to different fields, so the order of the two
    // steps does not matter.
    image.x.xOriginSensorPos = m_initParam_Other.xOriginSensorPos;
    image.x.xRasterPos = m_initParam_Other.xRasterPos;
    image.x.xRasterDir = m_initParam_Other.xRasterDir;
    return true;
}

bool Serialize_InitParam::Local_2_File_simulatePrintParam(SStoreImage& image) const
{
    // Copied whole after Local_Check has found its three distances finite.
    image.simulatePrintParam = m_simulatePrintParam;
    return true;
}
