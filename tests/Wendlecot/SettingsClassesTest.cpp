// The store's own settings classes: what is saved comes back after a reload, a missing file keeps the
// defaults, the hot folder is emptied whatever its files are called, and job mismatches reach the
// operator.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "BoostXmlSerialize_Base.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPDetail.h"
#include "CSerialize_DPOption.h"
#include "Serialize_LocalUnit.h"
#include "Serialize_HeadLayout.h"
#include "Serialize_MapId.h"
#include "CSerialize_Feather.h"
#include "CSerialize_InkSensor_SubTank.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_SensorConfig.h"
#include "Serialize_UVParam.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_MotorParam.h"
#include "EDirectionGeneral.h"
#include "EScanDirection_Y.h"
#include "EScanDirection_Z.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PWCConfigTool.h"
#include "PWCParam_Steps.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "Serialize_DeviceDrive.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_RegisterMonitor.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HotFolder.h"
#include "PipelinePermissions.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PreviewFilePath.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "Serialize_HeadDataChannel.h"
#include "Serialize_InkChannel.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
// A plain cast without a range check. Tests use it for codes to store and also for a marker such
// as 99 that shows whether an output argument was written.
EColorCode Colour(int32_t code)
{
    return static_cast<EColorCode>(code);
}

// One settings class: saves values that differ from its defaults, and tells whether the store now
// holds them or holds the defaults.
struct SRoundTrip
{
    // Printed with every failed check of the row. One test runs the whole table, so without the
    // name a failure would not tell which settings class it came from.
    const char* name;
    // The three closures look the store up when they are called and keep no reference to a record,
    // so the same row can be asked before saving, after saving and after a reload. This one
    // answers false when a setter refuses.
    std::function<bool()> save;
    // Asked twice: directly after the row's save, which checks memory, and again after all rows
    // were saved and the store reloaded, which checks the file.
    std::function<bool()> holdsSaved;
    // Asked before anything is saved and again once the settings folder is gone and the store
    // reloaded. A row whose saved values equal the defaults would pass every check and prove
    // nothing.
    std::function<bool()> holdsDefaults;
};

// For the classes whose records have a getter and a "<Record>_Set(value, save)".
template <class TClass, class TValue>
SRoundTrip Record_Case(const char* name, TClass& (*store)(), const TValue& (TClass::*get)() const,
                       bool (TClass::*set)(const TValue&, bool), TValue saved)
{
    // The closures capture by value, so the row owns its copy of saved and the member pointers.
    // The defaults come from a freshly constructed TClass; that temporary lives until the end of
    // the comparison, so a reference taken from it is still valid there. Classes whose getter and
    // setter share a name may need a cast or explicit template arguments to choose the overload.
    return {name, [=] { return (store().*set)(saved, true); }, [=] { return (store().*get)() == saved; },
            [=] { return (store().*get)() == (TClass().*get)(); }};
}

// False when the key has no entry, so a missing group and a wrong fraction both fail the row.
// Numerator and denominator are compared separately; the callers use 5/8 and 1/3, which are
// already in lowest terms, so reducing a fraction would not change the answer.
bool UsedNozzleCount_Is(const std::wstring& key, int32_t numerator, int32_t denominator)
{
    CFraction fraction;
    return GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_get(key, fraction) &&
           fraction.Numerator() == numerator && fraction.Denominator() == denominator;
}

// Built in a function because the record is filled through setters and cannot be written as a
// braced list in the table. Several of the texts hold non-ASCII characters, so the file's encoding
// has to carry them in both directions.
SStelvarRipParam StelvarRipParam_Sample()
{
    SStelvarRipParam rip;
    rip.enable(true);
    rip.driver_file_name(L"驱动_ÄÖ.prs");
    rip.modeId(7);
    rip.mirror(2);
    rip.rotation(270);
    rip.zolv_app_path(L"/opt/翻译/rip");
    rip.auto_rip_image_path(L"/data/图像 in");
    rip.out_prn_path_Manual(true);
    rip.out_prn_path(L"/data/out.prn");
    return rip;
}

// The initialisation values of the X and Y records, set beside the others.
SAxisCommon_X AxisX_Initialisation(SAxisCommon_X x)
{
    // Takes the record by value and returns the changed copy, so the table can wrap it around a
    // braced record. Named assignments keep these fields out of the positional list, where one
    // more value would shift the meaning of those behind it.
    x.motor_exist = false;
    x.originSensor_enable = true;
    x.xOriginSensorPos = 7;
    x.xRasterPos = -1250;
    x.xRasterDir = 1;
    return x;
}

// The Y counterpart of the X helper, with the same by-value pattern. The negative fraction and the
// non-zero pulse count differ from a plain zero, so a field that is not written shows after the
// reload.
SAxisCommon_Y AxisY_Initialisation(SAxisCommon_Y y)
{
    y.motor_exist = false;
    y.reboundDis_pulse = 640;
    y.yOriginNegativeCali_mm = -2.75f;
    return y;
}

// Called when the record is added and again when it is checked, so it has to give equal records
// each time. The fixed print time matters for that: a record without one is stamped with the clock
// when it is added.
SPrintHistoryRecord HistoryRecord_Sample()
{
    SPrintHistoryRecord record;
    record.printTime(L"2026-03-04 05:06:07");
    record.jobFullPath(L"/作业/海报_ÄÖ.prn");
    record.passNum(6);
    record.jobCancel(true);
    record.printedArea_m2(0.375f);
    record.printedLength_m(1.25f);
    record.copyCount_all(6);
    record.copyCount_complete(4);
    return record;
}

// Builds the values first, then the table of rows that copy them. The records differ from the
// defaults in as many fields as practical, because a field left at its default would come back
// right even if it were not written.
std::vector<SRoundTrip> RoundTrips_Get()
{
    // The two items are opposites on purpose: the first has filled group and resolution lists, the
    // second has an empty display name and empty lists. Both forms must come back as they were,
    // and the items in this order.
    SPrintWayType printWay;
    printWay.ColorCodes = {Colour(1), Colour(4), Colour(49)};
    printWay.Items = {{L"方式_1", L"高速 Fast", false, {L"组_1", L"G2"}, {360, 720}, {600}},
                      {L"W2", L"", true, {}, {}, {1200}}};

    CColorGroupInfo group;
    group.Key = L"组_1";
    group.Attribute = {EDirectionGeneral::Negative, true, false};
    group.UsedNozzleCount_Default = CFraction(3, 4);
    group.CustomColors = {Colour(2), Colour(3)};
    group.ColorInfo = L"KCLc";
    // Has to stay below the braced assignment to Attribute, which replaces that record as a whole.
    // Placed above it, this value would be lost again.
    group.Attribute.XPrintDir = EDirectionGeneral::Negative;
    group.DisplayName = L"组 Eins";
    group.UsedNozzleCount_FractionEnabled = false;
    // The first and third item give five values and leave the rest at their defaults, while the
    // second spells out eleven. Together they check that optional fields are kept per item and do
    // not leak from one item into the next.
    group.Items = {{0, 0, 0, 3, 1}, {0, 1, 0, 7, 2, true, 2, 3, true, false, 4}, {1, 0, 1, 4, 1}};
    // The second entry is zero in its first four values, so an entry must not be dropped or merged
    // for being blank. The split indices below run 1, 0, which would show a list that was sorted
    // on the way.
    group.SplitRes_list = {{720, 600, 0, 360, {2, 1}}, {0, 0, 0, 0, {1, 3}}};
    group.SplitIndex_list = {1, 0};

    // One fraction carries a list of shut-down units and the other, a few lines below, carries
    // none. The list has to come back with the colour it belongs to.
    CFraction shutdown(2, 3);
    shutdown.UnitId_shutdown_list_Set({7, 12});
    Nozzle_Efficiency efficiency;
    efficiency.ColorCode_vs_Fraction_list_Set({{Colour(49), shutdown}, {Colour(4), CFraction(1, 2)}});

    SColorDensitySettings densities;
    densities.DefaultDensity = 85;
    // The first entry gives a colour and one number and takes the defaults for the others; the
    // second gives four. Both must compare equal after the reload.
    densities.Densities = {{Colour(1), 70}, {Colour(4), 120, 35, 6}};

    // Every field differs from its default: one the writer leaves out reads back as the default and
    // fails the row.
    CPWCParam_Ready ready{};
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 42.5f;
    ready.m_spitOpen.m_z = {EAxisPosition(9), 3.5f};
    ready.m_spitOpen.m_tray = {EAxisPosition(7), 1200};
    ready.m_spitOpen.m_spit.m_spitParam.frquency_Hz_Set(3000);
    ready.m_spitOpen.m_spit.m_spitParam.interval_ms_Set(250);
    ready.m_spitOpen.m_spit.m_spitParam.spitCount_Set(64);
    // A negative lower end and a positive upper end, so both the sign and the order of the pair
    // are checked. A file without these two values is covered by a test of its own further down.
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(-40);
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(900);
    ready.m_enable_spit = true;
    // The first pair is the Z part with its position in millimetres, the second the tray part with
    // its position in pulses. The two have the same shape, so swapping them would still compile.
    ready.m_spitClose = {{EAxisPosition(1), 0.5f}, {EAxisPosition(7), 300}};
    ready.m_absorbInk.m_enable = true;
    ready.m_absorbInk.m_interval_s = 45;
    ready.m_absorbInk.m_duration_ms = 30000;
    // These names are narrow strings, and one holds non-ASCII characters in the bytes of the
    // source encoding. They have to come back byte for byte.
    ready.m_absorbInk.m_purge.m_purgeUnitNames = {"Purge_K", "清洗_W"};
    SAxisCommon_Z zParked{80.5f, true};
    zParked.parkAtOrigin = true;
    zParked.dualTubeCheck = true;
    zParked.checkHeight_mm = 12.75f;
    zParked.originSensor_enable = true;
    // Fractions and negative numbers although the fields count pulses, so a value cut down to a
    // whole number on the way would fail the row.
    zParked.initRiseUp_pulse = 1200.75f;
    zParked.initGoDown_pulse = -3.9f;
    zParked.initPos_pulse = -4200.0f;
    zParked.decimals = 0;

    // A long positional list in which most neighbours have the same type, so swapped values
    // compile. Where two neighbouring numbers differ, an exchange between writing and reading
    // shows up in the comparison.
    SUVCommonParam uv{true, 12.5f, 7.25f, 3, 2.5f, 20.0f, 10.5f, 4.25f, 8.0f, true, false, false, true, true};
    SToshibaJobParam toshiba{110, 220, 330, true, {true, false, true}, {0x102, 3, -1}};
    // The print queue's Z prompt and print-only dual-tube switches beside the parked Z record.
    SAxisCommon_Z zPrompted = zParked;
    // The record begins as a copy of zParked and is the one that goes into the table, so a single
    // row covers the parked values and everything set below. zParked itself is not saved.
    zPrompted.zOriginConfirm_1 = true;
    zPrompted.dualTube_PrintOnly = true;
    // The Z-axis pages' measuring, inching and print-height target fields beside them.
    zPrompted.measureH_style = 1;
    zPrompted.measureH_moveToPoint = true;
    zPrompted.measureH_x_mm = 120.5f;
    zPrompted.measureH_y_mm = -7.25f;
    zPrompted.measureH_z_mm = 33.75f;
    // The wide name mixes Chinese and Latin characters, so a conversion that handles one alphabet
    // alone would be noticed here.
    zPrompted.measureH_drive_name = L"吸风 Fan";
    zPrompted.inching_enable = true;
    zPrompted.inching_distance_mm = 0.35f;
    zPrompted.printHeight_target = true;

    // Three cleaning records with different values in the fields they share, such as enable and
    // interval. They belong to one settings class, so a record read from its neighbour's element
    // would fail its row.
    PWCParam_Clean_BeforePrint beforePrint;
    beforePrint.m_enable = true;
    beforePrint.m_jobInterval = 2;
    beforePrint.m_autoCleanType = EAutoCleanType::CleanList;
    beforePrint.m_clean_SubItemIndex = 3;
    beforePrint.m_spit.m_duration_ms = 1500;
    beforePrint.m_spit.m_spitPos_IsOrigin = false;
    beforePrint.m_spit.m_spitPosition_mm = 22.5f;
    beforePrint.m_spit.m_purge.m_purgeUnitNames = {"Purge_K"};
    beforePrint.m_spit.m_spitSimple.m_spitUnitNames = {"H1"};
    beforePrint.m_spit.m_spitSimple.m_spitParam.frquency_Hz_Set(2500);
    PWCParam_Clean_WhenPrint whenPrint;
    whenPrint.m_enable = true;
    whenPrint.m_passInterval = 3;
    // The mode is given by number through a cast; the row asks that the number itself comes back.
    whenPrint.m_autoCleanType = EAutoCleanType(7);
    PWCParam_Clean_WhenReady whenReady;
    whenReady.m_interval_s = 45;
    whenReady.m_spit.m_tray.m_targetPos_pulse = 640;

    // Rows of one class are saved one after another and checked together after the reload, so a
    // later row must not undo what an earlier one stored. For example, the ready record has its
    // spitting switch on, which agrees with the separate row that sets the same switch.
    return {
        Record_Case("PrintWay", &GC_Helper::PrintWay, &CSerialize_PrintWay::PrintWayType_list,
                    &CSerialize_PrintWay::PrintWayType_list_Set, std::vector<SPrintWayType>{printWay}),
        Record_Case("ColorGroup", &GC_Helper::ColorGroup, &CSerialize_ColorGroup::ItemInfo_list,
                    &CSerialize_ColorGroup::ItemInfo_list_Set, std::vector<CColorGroupInfo>{group}),
        Record_Case("Resolution job", &GC_Helper::Resolution, &CSerialize_Resolution::JobResolution,
                    &CSerialize_Resolution::JobResolution_Set, SJobResolution{{540}, {450, 900}}),
        Record_Case("Resolution fire", &GC_Helper::Resolution, &CSerialize_Resolution::XFireResolution_Max_Get,
                    &CSerialize_Resolution::XFireResolution_Max_Set, SCurValueAndList<int>{2880, {1440, 2880}}),
        Record_Case("PassNum", &GC_Helper::PassNum, &CSerialize_PassNum::PassNum_list,
                    &CSerialize_PassNum::PassNum_list_Set,
                    std::vector<SPassNumEntry>{{540, 450, {3, 6}}, {720, 1200, {}}}),
        Record_Case("DPOption colour combinations", &GC_Helper::DPOption, &CSerialize_DPOption::ColorCombine_list,
                    &CSerialize_DPOption::ColorCombine_list_Set, std::vector<SColorCombine>{{4, 16}, {49, 1}}),
        Record_Case("DPOption Y speeds", &GC_Helper::DPOption, &CSerialize_DPOption::YSpeed_list,
                    &CSerialize_DPOption::YSpeed_list_Set, std::vector<SYSpeed_PassNum>{{4, 7000}, {8, 3500}}),
        Record_Case("UVParam", &GC_Helper::UVParam, &Serialize_UVParam::UVCommonParam,
                    &Serialize_UVParam::UVCommonParam_Set, uv),
        Record_Case("UVParam calibration distance", &GC_Helper::UVParam, &Serialize_UVParam::caliParam_UVPosition,
                    &Serialize_UVParam::caliParam_UVPosition_Set, SCaliParam_UVPosition{-7.25f}),
        Record_Case("HeadSetting_Toshiba job", &GC_Helper::HeadSetting_Toshiba, &CSerialize_HeadSetting_Toshiba::JobParam,
                    &CSerialize_HeadSetting_Toshiba::JobParam_Set, toshiba),
        Record_Case("SensorConfig measure high", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_MeasureHigh,
                    &CSerialize_SensorConfig::SensorParam_MeasureHigh_Set,
                    SCertainSensorParam{ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 4)}),
        Record_Case("SensorConfig pause", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_Pause,
                    &CSerialize_SensorConfig::SensorParam_Pause_Set,
                    SCertainSensorParam{ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 5)}),
        Record_Case("SensorConfig on-line", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_OnLine,
                    &CSerialize_SensorConfig::SensorParam_OnLine_Set,
                    SCertainSensorParam{ESensorTriggerType::High, SSensorParam_Key(EBoardType(3), 1, 6)}),
        Record_Case("SensorConfig safety gate", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_SafetyGate,
                    &CSerialize_SensorConfig::SensorParam_SafetyGate_Set,
                    SCertainSensorParam{ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 7)}),
        Record_Case("SensorConfig latched printing", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_LatchedPrinting,
                    &CSerialize_SensorConfig::SensorParam_LatchedPrinting_Set,
                    SCertainSensorParam{ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 8)}),
        Record_Case("SensorConfig inputs", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_list,
                    &CSerialize_SensorConfig::SensorParam_list_Set,
                    std::vector<SSensorParam>{{L"Eingang \u00c4", SSensorParam_Key(EBoardType(1), 0, 3), ESensorTriggerType::Low},
                                              {L"", SSensorParam_Key(EBoardType(3), 2, -1), ESensorTriggerType::None}}),
        Record_Case("SensorConfig one-key print", &GC_Helper::SensorConfig, &CSerialize_SensorConfig::SensorParam_OneKeyPrint,
                    &CSerialize_SensorConfig::SensorParam_OneKeyPrint_Set,
                    SCertainSensorParam{ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 9)}),
        Record_Case("ColorDensity", &GC_Helper::ColorDensityParam, &CSerialize_ColorDensity::Settings,
                    &CSerialize_ColorDensity::Settings_Set, densities),
        Record_Case("ColorDensity common data", &GC_Helper::ColorDensityParam, &CSerialize_ColorDensity::CommonData,
                    &CSerialize_ColorDensity::CommonData_Set, SColorDensity_CommonData{true}),
        Record_Case("ColorDensity dot sizes", &GC_Helper::ColorDensityParam,
                    static_cast<const SInkDotSize& (CSerialize_ColorDensity::*)() const>(&CSerialize_ColorDensity::inkDotSize),
                    static_cast<bool (CSerialize_ColorDensity::*)(const SInkDotSize&, bool)>(&CSerialize_ColorDensity::inkDotSize),
                    SInkDotSize{4.0f, 8.125f, 12.5f, 0.1f}),
        Record_Case("AxisParam x", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_x,
                    &CSerialize_AxisParam::AxisCommon_x_Set, [] {
                        // The lambda is called on the spot and its result becomes the saved value.
                        // That allows a braced record, the initialisation helper and single
                        // assignments to be combined inside one table row.
                        SAxisCommon_X x = AxisX_Initialisation(SAxisCommon_X{12.5f, 1500.0f, 2.5, 0, false, 35.5f,
                                                                             {EAxisPosition(7), 420.5f},
                                                                             {EAxisPosition(1), -3.0f}});
                        x.xBasePos_mm = -17.25f;
                        x.ccdScan_enable = true;
                        x.xInitPos_mm = 125.5f;
                        x.decimals = 3;
                        x.xDistance_mm = 310.5f;
                        return x;
                    }()),
        Record_Case("AxisParam y", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_y,
                    &CSerialize_AxisParam::AxisCommon_y_Set, AxisY_Initialisation(SAxisCommon_Y{-3.25f, 1, true, 850.5f, true,
                                                                          {EAxisPosition(3), 48.5f, 12.5f, 640.25f},
                                                                          true, false, true, -1.5f, true,
                                                                          415.75f, 3, 1, 2500, -1750, -25.4f,
                                                                          false, false, 0, 1, 0.0f,
                                                                          SPosBeforePrintDYC_Y{{{true, 7.5f}, {false, -2.0f}}}})),
        Record_Case("CaliInfo_Step pulses per inch", &GC_Helper::CaliInfo_Step, &CSerialize_CaliInfo_Step::CaliInfo_Step,
                    &CSerialize_CaliInfo_Step::CaliInfo_Step_Set,
                    SCaliInfo_Step{{0.0, 1270.0, 720.0, 1270.0, 1270.0, 1270.0, 2540.5}}),
        Record_Case("AxisParam z", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_z,
                    &CSerialize_AxisParam::AxisCommon_z_Set, zPrompted),
        Record_Case("PrinterProperty", &GC_Helper::PrinterProperty, &CSerialize_PrinterProperty::Board,
                    &CSerialize_PrinterProperty::Board_Set,
                    SPrinterProperty_Board{EMainBoardType::DoubleFiber_4, static_cast<EHeadBoardType>(144), true, true,
                                           16, 2}),
        Record_Case("PrinterProperty printer type", &GC_Helper::PrinterProperty,
                    &CSerialize_PrinterProperty::PrinterType_Current,
                    &CSerialize_PrinterProperty::PrinterType_Current_Set, std::wstring(L"UV2513 \u5e73\u677f")),
        Record_Case("PrinterProperty wave write", &GC_Helper::PrinterProperty, &CSerialize_PrinterProperty::WaveWrite,
                    &CSerialize_PrinterProperty::WaveWrite_Set, SPrinterProperty_WaveWrite{true, true, true}),
        {"PrinterProperty register option and base-voltage limit",
         [] {
             // The first setter is called without saving and the second with it, so one save has
             // to write both values. Because of the && the second is not reached if the first
             // refuses.
             CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
             return property.IsOnlyModifyRegister(true, false) && property.BaseVoltageOfWaveform(27.125f, true);
         },
         [] {
             const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
             // The wave-write case above keeps its other flags: the setter changes only its own.
             return property.IsOnlyModifyRegister() && property.BaseVoltageOfWaveform() == 27.125f;
         },
         [] {
             const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
             // The limit's default is written out as 30 here, unlike in the rows that compare with
             // a fresh object. Changing the default in the class means changing it in this line
             // too.
             return !property.IsOnlyModifyRegister() && property.BaseVoltageOfWaveform() == 30.0f;
         }},
        Record_Case("NetworkCommon selectors", &GC_Helper::NetworkCommon, &CSerialize_NetworkCommon::MacAddress_list,
                    &CSerialize_NetworkCommon::MacAddress_list_Set,
                    std::vector<EMacAddress>{EMacAddress::Mac_3, EMacAddress::None, EMacAddress::Mac_9}),
        {"ConfigType sets and the current one",
         [] {
             // The set names are put in memory first and the current one is chosen afterwards. The
             // second call has no save flag, yet both must survive the reload, so it has to store
             // the names along with its own value.
             return GC_Helper::ConfigType().items_Set({L"Standard", L"\u6df1\u8272"}, false) &&
                    GC_Helper::ConfigType().Current_Name_Set(L"\u6df1\u8272");
         },
         [] {
             // Asks for the second name by its zero-based index 1 and for the count, so lost,
             // added or reordered sets are noticed. The current name is checked separately from
             // the list.
             std::wstring second;
             return GC_Helper::ConfigType().item_count() == 2 && GC_Helper::ConfigType().item_name_get(1, second) &&
                    second == L"\u6df1\u8272" && GC_Helper::ConfigType().Current_Name_Get() == L"\u6df1\u8272";
         },
         [] { return GC_Helper::ConfigType().item_count() == 0 && GC_Helper::ConfigType().Current_Name_Get().empty(); }},
        Record_Case("RegisterMonitor boards", &GC_Helper::RegisterMonitor, &CSerialize_RegisterMonitor::RegParam_Board_list,
                    &CSerialize_RegisterMonitor::RegParam_Board_list_Set,
                    std::vector<SRegParam_Board>{{"MB", 1, 1, 0, {{"Status", 19, 0, false}, {"", 0x80000033u, 0, false}}},
                                                 {"", 0, 4, 2, {}}}),
        {"PrinterProperty next printer type",
         [] {
             // The type's folder with its head layout file is in place before the type is chosen.
             // Both lie inside the settings folder, so they vanish with it when the test removes
             // that folder.
             const fs::path type = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable" /
                                   "HB_1" / "Type_2";
             fs::create_directories(type);
             // The stream is a temporary and is closed at the end of this statement, so the
             // content is in the file before the setter on the next line runs.
             std::ofstream(type / "ActualHeadLayout.xml") << "<ActualHeadLayout/>";
             return GC_Helper::PrinterProperty().PrinterType_Next(L"HB_1", L"Type_2", true);
         },
         [] { return GC_Helper::PrinterProperty().PrinterType_Next() == L"Type_2"; },
         [] { return GC_Helper::PrinterProperty().PrinterType_Next().empty(); }},
        {"PrinterProperty socket port",
         [] { return GC_Helper::PrinterProperty().SocketPort_Set(21006, true); },
         [] { return GC_Helper::PrinterProperty().SocketPort_Get() == 21006; },
         [] { return GC_Helper::PrinterProperty().SocketPort_Get() == 0; }},
        {"Resolution printer maximum",
         [] { return GC_Helper::Resolution().XPrinterResolution_Max_Set(2880, true); },
         [] { return GC_Helper::Resolution().XPrinterResolution_Max_Get() == 2880; },
         [] { return GC_Helper::Resolution().XPrinterResolution_Max_Get() == 1440; }},
        {"Resolution raster and offered maximums",
         [] {
             // The raster value goes to memory and the list's save then writes both. The list
             // 1440, 2880, 360 is deliberately unsorted and has to come back in that order.
             return GC_Helper::Resolution().Raster_Dpi_Set(600, false) &&
                    GC_Helper::Resolution().XPrinterResolution_Max_list_Set({1440, 2880, 360}, true);
         },
         [] {
             return GC_Helper::Resolution().Raster_Dpi_Get() == 600 &&
                    GC_Helper::Resolution().XPrinterResolution_Max_list() == std::vector<int32_t>{1440, 2880, 360};
         },
         [] {
             // These defaults are spelt out as numbers, so the row also fails when a default of
             // the class is changed and this line is not.
             return GC_Helper::Resolution().Raster_Dpi_Get() == 720 &&
                    GC_Helper::Resolution().XPrinterResolution_Max_list() == std::vector<int32_t>{720, 1440};
         }},
        {"HeadSetting waveform",
         [] { return GC_Helper::HeadSetting().WaveformUsb_list_Set({3, 1, 2}, true); },
         [] {
             // Heads 0 and 2 read their stored entries. Index 3, past the end of the three
             // entries, and index -1 both give waveform 1 and not an error.
             const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
             return waveform.WaveformUsb_Get(0) == 3 && waveform.WaveformUsb_Get(2) == 2 &&
                    waveform.WaveformUsb_Get(3) == 1 && waveform.WaveformUsb_Get(-1) == 1;
         },
         [] { return GC_Helper::HeadSetting().Waveform().WaveformUsb_list().empty(); }},
        {"HeadSetting waveform page",
         [] {
             CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
             HeadSetting_Waveform& waveform = settings.Waveform();
             // Named values, not temporaries inside the chain: g++ 12 at -O3 takes a temporary
             // destroyed on one branch of && for one used uninitialised.
             const HeadSetting_Waveform::SCommonData common{static_cast<EWaveformMode>(3), true, L"Wave \u6ce2"};
             const SCurValueAndList<EVoltageStyle> style{EVoltageStyle::Unit, {EVoltageStyle::Unit}};
             const std::vector<SVoltage_Single> singles{{L"H1", {80, 90}}, {L"H2", {}}};
             // The first three setters work on the waveform part and the voltages go in without
             // saving; the closing Serialize writes them together. If one setter refuses, the
             // chain stops and nothing is written by this row.
             return waveform.commonData_Set(common) && waveform.voltageStyleInfo_Set(style) && waveform.GlobalVoltage_Set(120) &&
                    settings.Voltage_Single_list_Set(singles, false) && settings.Serialize();
         },
         [] {
             const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
             // Same values as in the save closure, written out again because the two lambdas share
             // nothing. A change to one of them has to be made in both.
             const HeadSetting_Waveform::SCommonData common{static_cast<EWaveformMode>(3), true, L"Wave \u6ce2"};
             const SCurValueAndList<EVoltageStyle> style{EVoltageStyle::Unit, {EVoltageStyle::Unit}};
             const std::vector<SVoltage_Single> singles{{L"H1", {80, 90}}, {L"H2", {}}};
             return waveform.commonData() == common && waveform.voltageStyleInfo() == style && waveform.GlobalVoltage() == 120 &&
                    waveform.Voltage_Single_list() == singles;
         },
         [] {
             const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
             // The common record is compared with a default-constructed one, but the voltage style
             // and the global voltage of 100 are named outright, so their defaults are fixed by
             // this line.
             return waveform.commonData() == HeadSetting_Waveform::SCommonData{} &&
                    waveform.voltageStyleInfo().CurValue == EVoltageStyle::Global && waveform.GlobalVoltage() == 100 &&
                    waveform.Voltage_Single_list().empty();
         }},
        Record_Case("CartUnit discarded colours", &GC_Helper::CartUnit, &CSerialize_CartUnit::discardedColor_list,
                    &CSerialize_CartUnit::discardedColor_list_Set, std::vector<EColorCode>{Colour(66), Colour(4)}),
        Record_Case("InkChannel lines", &GC_Helper::InkChannel, &Serialize_InkChannel::InkChannelConfig_list,
                    &Serialize_InkChannel::InkChannelConfig_list_Set,
                    std::vector<SInkChannelConfig>{{{{0, 5, 11, true}, {1, 0, 12, false}}, "Line 1"}, {{}, ""}}),
        Record_Case("InkChannel custom lines", &GC_Helper::InkChannel, &Serialize_InkChannel::Custom_InkChannelConfig_list,
                    &Serialize_InkChannel::Custom_InkChannelConfig_list_Set,
                    std::vector<SInkChannelConfig>{{{{2, 0, 13, true}}, "Custom"}}),
        Record_Case<Serialize_HeadDataChannel, std::vector<SHeadPlugSelect>>(
            "HeadDataChannel head plugs", &GC_Helper::HeadDataChannel, &Serialize_HeadDataChannel::HeadPlugSelect_List,
            &Serialize_HeadDataChannel::HeadPlugSelect_List,
            std::vector<SHeadPlugSelect>{{true, "HB_1", 1, -2, 3, {{"H1", 4, 5, "Head 1"}, {"H2", 0, 0, ""}}, {{"P1", 6, "Plug 1", "H2", true}}},
                                         {false, "", 0, 0, 0, {}, {{"P2", 0, "", "", false}}}}),
        Record_Case("DPOption used-nozzle fractions", &GC_Helper::DPOption, &CSerialize_DPOption::Fraction_UsedNozzle_list,
                    &CSerialize_DPOption::Fraction_UsedNozzle_list_Set, std::vector<CFraction>{CFraction(1, 2), CFraction(2, 3)}),
        {"HeadSetting voltages and temperatures",
         [] {
             // The setters after the record grow its lists and fill gaps with 0. Base voltages
             // {102, 0, 97} with 88 at index 4 become {102, 0, 97, 0, 88}; target temperatures
             // {30, 60.5} with 45.5 at index 3 become {30, 60.5, 0, 45.5}.
             HeadSetting_Waveform::SVoltTemp value{{0.5f, -1.25f}, {102, 0, 97}, {30.0f, 60.5f}, {-1.5f}, true};
             // The negated calls expect a refusal for indices -1 and 128, and they stand between
             // accepted ones. A refused call that changed a list would therefore show in the exact
             // lists compared after the reload. Serialize comes last because the record was set
             // without saving.
             return GC_Helper::HeadSetting().Waveform_VoltTemp_Set(value, false) &&
                    GC_Helper::HeadSetting().Waveform().WaveFormBaseVoltage_Set(4, 88) &&
                    !GC_Helper::HeadSetting().Waveform().WaveFormBaseVoltage_Set(128, 1) &&
                    GC_Helper::HeadSetting().Waveform().Temperature_target_Set(3, 45.5f) &&
                    !GC_Helper::HeadSetting().Waveform().Temperature_target_Set(-1, 1.0f) &&
                    GC_Helper::HeadSetting().Waveform().Temperature_offset_Set(2, 0.75f) &&
                    !GC_Helper::HeadSetting().Waveform().Temperature_offset_Set(128, 1.0f) &&
                    GC_Helper::HeadSetting().Serialize();
         },
         [] {
             // Reads both the whole lists and single heads. A head past the end of the offsets, or
             // a negative index, gives 0 and does not fail.
             const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
             return waveform.voltTemp().WaveFormBaseVoltage_list == std::vector<int32_t>{102, 0, 97, 0, 88} &&
                    waveform.VoltOffseUsb_Get(1) == -1.25f && waveform.VoltOffseUsb_Get(2) == 0.0f &&
                    waveform.Temperature_target_Get(1) == 60.5f && waveform.Temperature_offset_Get(0) == -1.5f &&
                    waveform.voltTemp().Temperature_target_list == std::vector<float>{30.0f, 60.5f, 0.0f, 45.5f} &&
                    waveform.voltTemp().Temperature_offset_list == std::vector<float>{-1.5f, 0.0f, 0.75f} &&
                    waveform.Temperature_offset_Get(-1) == 0.0f && waveform.IsMcuNewCommProtocol();
         },
         [] { return GC_Helper::HeadSetting().Waveform().voltTemp() == HeadSetting_Waveform::SVoltTemp(); }},
        {"BasicConfig spitting",
         [] { return GC_Helper::BasicConfig().enable_spit(true, true); },
         [] { return GC_Helper::BasicConfig().enable_spit() && GC_Helper::BasicConfig().pwcParam_Ready().enable_spit(); },
         [] { return !GC_Helper::BasicConfig().enable_spit(); }},
        {"HeadSetting_Toshiba base voltage",
         [] {
             // Too high a voltage (12.8) and a negative one (-0.5) have to be refused before 4.75
             // is taken. The order matters for the check afterwards: the accepted value is the
             // last one offered, so it is what the store must hold.
             return !GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Set(12.8f, false) &&
                    !GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Set(-0.5f, false) &&
                    GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Set(4.75f, true);
         },
         [] { return GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Get() == 4.75f; },
         [] { return GC_Helper::HeadSetting_Toshiba().ToshibaBaseVoltfor5v_Get() == 5.0f; }},
        Record_Case("CartUnit", &GC_Helper::CartUnit, &CSerialize_CartUnit::CartCommon,
                    &CSerialize_CartUnit::CartCommon_Set, SCartCommon{600}),
        Record_Case("InkStripe mode", &GC_Helper::InkStripe, &CSerialize_InkStripe::InkStripeParam,
                    &CSerialize_InkStripe::InkStripeParam_Set, SInkStripeParam{2, L"Stripes group", 3, 4, 12.5f, 2.25f, true, true}),
        Record_Case("InkStripe spit slot", &GC_Helper::InkStripe, &CSerialize_InkStripe::SpitSlotParam,
                    &CSerialize_InkStripe::SpitSlotParam_Set, SSpitSlotParam{true, 12.5f, -3.25f}),
        Record_Case("InkStripe resolutions", &GC_Helper::InkStripe, &CSerialize_InkStripe::Resolution_list,
                    &CSerialize_InkStripe::Resolution_list_Set,
                    std::vector<SInkStripe_Resolution>{
                        {360, {EColorBarDensity(2), 5, 40, -1, 12, 9, 1, 4, 1, 0}},
                        {720, {EColorBarDensity(0), -1, 0, 80, 24, 0, 0, 3, 0, 1}}}),
        Record_Case("InkStripe densities", &GC_Helper::InkStripe, &CSerialize_InkStripe::DensityScale_list,
                    &CSerialize_InkStripe::DensityScale_list_Set,
                    std::vector<SInkStripe_DensityScale>{{EColorBarDensity(7), 2, 3}}),
        Record_Case("InkStripe units", &GC_Helper::InkStripe, &CSerialize_InkStripe::UnitColor_list,
                    &CSerialize_InkStripe::UnitColor_list_Set, std::vector<SInkStripe_UnitColor>{{4, 1}, {9, 0}}),
        Record_Case("CaliInfo_Vertical offsets", &GC_Helper::CaliInfo_Vertical,
                    &CSerialize_CaliInfo_Vertical::UnitOffset_list, &CSerialize_CaliInfo_Vertical::UnitOffset_list_Set,
                    std::vector<SCaliVertical_UnitOffset>{{3, -0.125}, {4, 2.5}}),
        Record_Case("CaliInfo_Vertical overlaps", &GC_Helper::CaliInfo_Vertical,
                    &CSerialize_CaliInfo_Vertical::HeadOverlap_list, &CSerialize_CaliInfo_Vertical::HeadOverlap_list_Set,
                    std::vector<SCaliVertical_HeadOverlap>{{L"组_1", 1, 2, 10, 3, 4}}),
        Record_Case("CaliConfig_NozzleAbandon", &GC_Helper::CaliConfig_NozzleAbandon,
                    &CSerialize_CaliConfig_NozzleAbandon::ItemInfo_list,
                    &CSerialize_CaliConfig_NozzleAbandon::ItemInfo_list_Set,
                    std::vector<SUnitNozzleAbandon>{{2, {0, 17, 319}}, {5, {}}}),
        Record_Case("CaliConfig_LineLocation", &GC_Helper::CaliConfig_LineLocation,
                    &CSerialize_CaliConfig_LineLocation::HeadOverlap_Verify,
                    &CSerialize_CaliConfig_LineLocation::HeadOverlap_Verify_Set, SHeadOverlap_Verify{2, 5, 0.75f, 3, 4, 1.5f, 7.5f, 10.0f, 9}),
        Record_Case("CaliConfig_LineLocation overlap image", &GC_Helper::CaliConfig_LineLocation,
                    &CSerialize_CaliConfig_LineLocation::HeadOverlapImage,
                    &CSerialize_CaliConfig_LineLocation::HeadOverlapImage_Set,
                    SHeadOverlapImage{1, 2, 1.5f, 0.5f, 7.5f, 3, 9.0f}),
        Record_Case("CartUnit head base", &GC_Helper::CartUnit, &CSerialize_CartUnit::CartHeadBaseInfo,
                    &CSerialize_CartUnit::CartHeadBaseInfo_Set, SCartHeadBaseInfo{600, 1280}),
        Record_Case("CartUnit units", &GC_Helper::CartUnit, &CSerialize_CartUnit::ItemInfo_list,
                    &CSerialize_CartUnit::ItemInfo_list_Set,
                    std::vector<SCartUnit>{{7, Colour(61), 3, -12.5, EUnitDirection(2), 3.25}, {2, Colour(4), 0, 0.0, EUnitDirection(1), 0.0}}),
        Record_Case("CartUnit drawing", &GC_Helper::CartUnit, &CSerialize_CartUnit::drawCartUnitParam,
                    &CSerialize_CartUnit::drawCartUnitParam_Set, SDrawCartUnitParam{300, 200, 9, 0xFF102030}),
        {"PrintSpeed",
         [] { return GC_Helper::PrintSpeed().PrintSpeed_Set(SPrintSpeed{3, 5000, 9000, 21000}, true); },
         [] {
             const CSerialize_PrintSpeed& speed = GC_Helper::PrintSpeed();
             // A mode outside Low..High reads as Middle.
             return speed.speed_mode_cur() == 3 && speed.speed_value_get(1) == 5000 &&
                    speed.speed_value_get(2) == 9000 && speed.speed_value_get(3) == 21000 &&
                    speed.speed_value_get(0) == 9000 && speed.speed_value_get(4) == 9000;
         },
         [] { return GC_Helper::PrintSpeed().PrintSpeed() == SPrintSpeed{}; }},
        {"SensorConfig automatic media position",
         [] { return GC_Helper::SensorConfig().AutoMediaPositionParam_Set({ESensorTriggerType::Low, 25.5f}); },
         [] {
             return GC_Helper::SensorConfig().AutoMediaPositionParam_Get() ==
                    SAutoMediaPositionParam{ESensorTriggerType::Low, 25.5f};
         },
         [] { return GC_Helper::SensorConfig().AutoMediaPositionParam_Get() == SAutoMediaPositionParam{}; }},
        {"BasicConfig simulated-print step",
         [] { return GC_Helper::BasicConfig().SimulatePrint_Step_Set(-25, true); },
         [] { return GC_Helper::BasicConfig().SimulatePrint_Step_Get() == -25; },
         [] { return GC_Helper::BasicConfig().SimulatePrint_Step_Get() == 0; }},
        Record_Case("BasicConfig", &GC_Helper::BasicConfig, &CSerialize_BasicConfig::BasicCommonParam,
                    &CSerialize_BasicConfig::BasicCommonParam_Set,
                    SBasicCommonParam{false, 2, true, true, 1.5f, 2.25f, true, 48, 2, 3.5f, 2, 0, true, true, true, 1, 2, true, true}),
        Record_Case("BasicConfig RIP launch", &GC_Helper::BasicConfig, &CSerialize_BasicConfig::stelvarRipParam,
                    &CSerialize_BasicConfig::stelvarRipParam, StelvarRipParam_Sample()),
        Record_Case("DPConfig common", &GC_Helper::DPConfig, &CSerialize_DPConfig::CommonData,
                    &CSerialize_DPConfig::CommonData_Set, SDPConfig_Common{6, true, true, 2, 1, true, true, true, true}),
        Record_Case("DPConfig common 2", &GC_Helper::DPConfig, &CSerialize_DPConfig::CommonData_2,
                    &CSerialize_DPConfig::CommonData_2_Set, SDPConfig_Common2{2, true, true, 6, EJobTaskRemove::Remove_KeepFile, true, true}),
        Record_Case("DPOption nozzle efficiency", &GC_Helper::DPOption, &CSerialize_DPOption::nozzle_Efficiency,
                    &CSerialize_DPOption::nozzle_Efficiency_Set, efficiency),
        Record_Case("CaliConfig_NozzleAbandon common", &GC_Helper::CaliConfig_NozzleAbandon,
                    &CSerialize_CaliConfig_NozzleAbandon::commonData,
                    &CSerialize_CaliConfig_NozzleAbandon::commonData_Set, SNozzleAbandon_Common{3, 1}),
        Record_Case("CaliConfig_NozzleAbandon image", &GC_Helper::CaliConfig_NozzleAbandon,
                    static_cast<const SNozzleAbandonImage& (CSerialize_CaliConfig_NozzleAbandon::*)() const>(
                        &CSerialize_CaliConfig_NozzleAbandon::NozzleAbandonImage),
                    static_cast<bool (CSerialize_CaliConfig_NozzleAbandon::*)(const SNozzleAbandonImage&, bool)>(
                        &CSerialize_CaliConfig_NozzleAbandon::NozzleAbandonImage),
                    [] {
                        // Built in a lambda because the font name is set through a method and the
                        // other fields by assignment, which one braced list cannot express.
                        SNozzleAbandonImage image;
                        image.spitOne_Width_cur = 3.25f;
                        image.fontSize_nozzleIndex = 9;
                        image.fontSize_unitName = 22;
                        image.font_name(L"DejaVu Serif");
                        return image;
                    }()),
        Record_Case("CaliInfo_Vertical ink percents", &GC_Helper::CaliInfo_Vertical,
                    &CSerialize_CaliInfo_Vertical::HeadOverlapInkPercent_list,
                    &CSerialize_CaliInfo_Vertical::HeadOverlapInkPercent_list_Set,
                    std::vector<SHeadOverlapInkPercent>{{3, 30, 70}, {4, 0, 100}}),
        Record_Case("LocalUnit", &GC_Helper::LocalUnit, &Serialize_LocalUnit::ItemInfo_list,
                    &Serialize_LocalUnit::ItemInfo_list_Set, std::vector<SLocalUnitInfo>{{3, 1, 2}, {9, 0, 5}}),
        Record_Case("MapId common", &GC_Helper::MapId, &Serialize_MapId::CommonInfo, &Serialize_MapId::CommonInfo_Set,
                    SMapId_CommonInfo{6, 1}),
        Record_Case("MapId table", &GC_Helper::MapId, &Serialize_MapId::vecUnitId_vs_MapId,
                    &Serialize_MapId::vecUnitId_vs_MapId_Set,
                    std::vector<Serialize_MapId::UnitId_vs_MapId>{{7, 2}, {3, -1}, {0, 5}}),
        Record_Case("DPConfig step mode", &GC_Helper::DPConfig, &CSerialize_DPConfig::StepModeParam,
                    &CSerialize_DPConfig::StepModeParam_Set, SStepModeParam{.StepMode = 3, .StayOffset_pixel = -7, .StepAdjust_pulsePerMM = 2.75f, .List = {EStepMode::Mode_2, EStepMode::Mode_0}}),
        {"DPConfig step job last white", [] { return GC_Helper::DPConfig().StepJobLastWhite_Set(true, true); },
         [] { return GC_Helper::DPConfig().StepJobLastWhite(); },
         [] { return !GC_Helper::DPConfig().StepJobLastWhite(); }},
        {"DPConfig special axis", [] { return GC_Helper::DPConfig().ShowSpecialAxis_Set(true, true); },
         [] { return GC_Helper::DPConfig().ShowSpecialAxis_Get(); },
         [] { return !GC_Helper::DPConfig().ShowSpecialAxis_Get(); }},
        {"DPConfig media type among the important settings",
         [] { return GC_Helper::DPConfig().MediaTypeOnImportantSetting_Set(true, true); },
         [] { return GC_Helper::DPConfig().MediaTypeOnImportantSetting(); },
         [] { return !GC_Helper::DPConfig().MediaTypeOnImportantSetting(); }},
        {"GeneralConfig calibration window size",
         [] {
             // Starts from the stored record and changes a single field, so whatever else the
             // record holds is written back unchanged. That is why the default check below looks
             // at this one field too.
             SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
             record.calibrationControlSize = {1333, 777};
             return GC_Helper::GeneralConfig().UIRestoreData(record, true);
         },
         [] { return GC_Helper::GeneralConfig().UIRestoreData().calibrationControlSize == std::pair<int, int>(1333, 777); },
         [] {
             return GC_Helper::GeneralConfig().UIRestoreData().calibrationControlSize ==
                    SUIRestoreData{}.calibrationControlSize;
         }},
        // The ink bags' colour names as stored, GBK bytes included ("\xC7\xE0" is a GBK character).
        Record_Case("DPConfig ink-bag colours", &GC_Helper::DPConfig, &CSerialize_DPConfig::GetInkBagColVect,
                    &CSerialize_DPConfig::InkBagColVect_Set, std::vector<std::string>{"K", "\xC7\xE0", "Xx"}),
        {"PrinterProperty ink-bag count", [] { return GC_Helper::PrinterProperty().InkbagNums_Max_Set(4, true); },
         [] { return GC_Helper::PrinterProperty().InkbagNums_Max() == 4; },
         [] { return GC_Helper::PrinterProperty().InkbagNums_Max() == 0; }},
        Record_Case("DPConfig loop mode", &GC_Helper::DPConfig, &CSerialize_DPConfig::LoopModeInfo,
                    &CSerialize_DPConfig::LoopModeInfo_Set,
                    SCurValueAndList<ELoopMode>{ELoopMode::Mode_3, {ELoopMode::Mode_1, ELoopMode::Mode_3}}),
        Record_Case("DPConfig toolbar buttons", &GC_Helper::DPConfig, &CSerialize_DPConfig::ToolbarButtonParam_list,
                    &CSerialize_DPConfig::ToolbarButtonParam_list_Set, [] {
                        // Designated initialisers leave the fields not named at their defaults.
                        // The label gets a text for two languages, one of them with a character
                        // that needs escaping in XML, so the language of each text and the
                        // escaping are both checked.
                        SToolbarButtonParam left{.button = EToolbarButton::Left, .visible = false};
                        left.label.String_Set(ELanguageType::English, L"Left <");
                        left.label.String_Set(ELanguageType::Chinese_Simplified, L"向左");
                        // A Z up button that lowers Z.
                        return std::vector<SToolbarButtonParam>{
                            left, {.button = EToolbarButton::Down}, {.button = EToolbarButton::Up_Z, .mappedButton = EToolbarButton::Down_Z}};
                    }()),
        Record_Case("DPConfig company name", &GC_Helper::DPConfig, &CSerialize_DPConfig::OemCompanyName,
                    &CSerialize_DPConfig::OemCompanyName_Set, std::wstring(L"Dealer <7> 七号")),
        Record_Case("DPConfig title", &GC_Helper::DPConfig, &CSerialize_DPConfig::titleInfo, &CSerialize_DPConfig::titleInfo_Set, [] {
            // One title text per language, and the automatic title switched off. The angle
            // brackets would break the file if they were written unescaped.
            STitleInfo title{.m_autoGenerate = false};
            title.m_customInfo.String_Set(ELanguageType::English, L"Line <7>");
            title.m_customInfo.String_Set(ELanguageType::Chinese_Simplified, L"七号线");
            return title;
        }()),
        {"DPConfig duplicate", [] { return GC_Helper::DPConfig().DuplicateParam_Set({false, 3, 9, 2}, true); },
         [] {
             // For this record, whose first field is false, the getter is expected to answer
             // false, so it cannot be used to check what was stored. DuplicateParam_Store gives
             // the record as it was saved.
             SDuplicateParam out;
             return !GC_Helper::DPConfig().DuplicateParam_Get(out) &&
                    GC_Helper::DPConfig().DuplicateParam_Store() == SDuplicateParam{false, 3, 9, 2};
         },
         [] {
             SDuplicateParam out;
             // Without a file the same getter answers true and hands out the default record, the
             // opposite of its answer for the saved one.
             return GC_Helper::DPConfig().DuplicateParam_Get(out) && out == SDuplicateParam{};
         }},
        Record_Case("DPDetail mini-steps", &GC_Helper::DPDetail, &CSerialize_DPDetail::PassMiniStep_list,
                    &CSerialize_DPDetail::PassMiniStep_list_Set,
                    std::vector<SPassMiniStepEntry>{{2, 3, {{2, 0, 1}, {1, 2, 0}}}, {5, 1, {}}}),
        Record_Case("Feather", &GC_Helper::Feather, &CSerialize_Feather::FeatherParam,
                    &CSerialize_Feather::FeatherParam_Set, SFeatherParam{{EFeatherMode(2), {EFeatherMode(2), EFeatherMode(0)}},
                                                                        {12.5f},
                                                                        {EFeatherNozzleType(1), {EFeatherNozzleType(1)}}}),
        Record_Case("CaliConfig_Horizon", &GC_Helper::CaliConfig_Horizon, &CSerialize_CaliConfig_Horizon::CaliConfig,
                    &CSerialize_CaliConfig_Horizon::CaliConfig_Set, SCaliConfig_Horizon{{EDotSizeMode(3), {EDotSizeMode(3), EDotSizeMode(1)}, false, true, 2}, 5}),
        Record_Case("CaliConfig_Horizon page settings", &GC_Helper::CaliConfig_Horizon,
                    &CSerialize_CaliConfig_Horizon::CaliParam_Horizontal,
                    &CSerialize_CaliConfig_Horizon::CaliParam_Horizontal_Set, SCaliParam_Horizontal{4, 2, 1, 3, 1440, 9}),
        Record_Case("CaliConfig_Horizon bidirectional range", &GC_Helper::CaliConfig_Horizon,
                    &CSerialize_CaliConfig_Horizon::CaliBidirConfig_Image,
                    &CSerialize_CaliConfig_Horizon::CaliBidirConfig_Image_Set, SCaliBidirConfig_Image{-7, 7}),
        Record_Case("CaliConfig_Horizon verify", &GC_Helper::CaliConfig_Horizon,
                    &CSerialize_CaliConfig_Horizon::CaliHorizon_Verify,
                    &CSerialize_CaliConfig_Horizon::CaliHorizon_Verify_Set, SCaliHorizon_Verify{1, 7, 3, 2, 1.25f, 0.5f}),
        Record_Case("CaliConfig_CheckNozzle", &GC_Helper::CaliConfig_CheckNozzle,
                    &CSerialize_CaliConfig_CheckNozzle::CheckNozzleParam,
                    &CSerialize_CaliConfig_CheckNozzle::CheckNozzleParam_Set,
                    SCaliParam_CheckNozzle{9.5f, 1.5f, 2.5f, 7, 0.5f, 4.5f, 3, true}),
        Record_Case("CaliConfig_Mechanical horizontal", &GC_Helper::CaliConfig_Mechanical,
                    &CSerialize_CaliConfig_Mechanical::HACH_Image, &CSerialize_CaliConfig_Mechanical::HACH_Image_Set,
                    SHACH_Image{1, 2, 3, 4, 5}),
        Record_Case("CaliConfig_Mechanical horizontal offered", &GC_Helper::CaliConfig_Mechanical,
                    &CSerialize_CaliConfig_Mechanical::HACH_Config_Get, &CSerialize_CaliConfig_Mechanical::HACH_Config_Set,
                    SHACH_Config{false}),
        Record_Case("CaliConfig_Mechanical vertical", &GC_Helper::CaliConfig_Mechanical,
                    &CSerialize_CaliConfig_Mechanical::HACV_Image, &CSerialize_CaliConfig_Mechanical::HACV_Image_Set,
                    SHACV_Image{1, 75, 3, 4, 6}),
        Record_Case("CaliConfig_Mechanical base heads", &GC_Helper::CaliConfig_Mechanical,
                    &CSerialize_CaliConfig_Mechanical::HACV_BaseHeadIndex_list,
                    &CSerialize_CaliConfig_Mechanical::HACV_BaseHeadIndex_list_Set, std::vector<int32_t>{2, 0, 1}),
        {"CaliConfig_Mechanical base head of one line",
         [] {
             CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
             // Negative lines and heads are refused; a later line fills the ones before with 0.
             return !config.HACH_BaseHeadIndex_Set(-1, 1) && !config.HACH_BaseHeadIndex_Set(0, -1) &&
                    !config.HACV_BaseHeadIndex_Set(-1, 0) && !config.HACV_BaseHeadIndex_Set(0, -2) &&
                    config.HACH_BaseHeadIndex_list().empty() && config.HACH_BaseHeadIndex_Set(2, 1) &&
                    config.HACH_BaseHeadIndex_list() == std::vector<int32_t>{0, 0, 1} && config.HACH_BaseHeadIndex_Set(0, 4);
         },
         [] {
             const CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
             return config.HACH_BaseHeadIndex_list() == std::vector<int32_t>{4, 0, 1} && config.HACH_BaseHeadIndex_Get(2) == 1 &&
                    config.HACH_BaseHeadIndex_Get(3) == 0;
         },
         [] { return GC_Helper::CaliConfig_Mechanical().HACH_BaseHeadIndex_list().empty(); }},
        {"CaliConfig_Mechanical verticality and parallelism",
         [] {
             // Neither setter takes a save flag, yet both records have to be there after the
             // reload. The two lists are similar in shape but differ in length and values, so one
             // record read into the other would be noticed.
             return GC_Helper::CaliConfig_Mechanical().HeadVertical_Image_Set({2, 1, 1, 1.5f, 30, 1, 1, 4, 1}) &&
                    GC_Helper::CaliConfig_Mechanical().SurfaceParallel_Image_Set({3, 360, 1, 1, 1, 1, 1, 5});
         },
         [] {
             return GC_Helper::CaliConfig_Mechanical().HeadVertical_Image() ==
                        SHeadVertical_Image{2, 1, 1, 1.5f, 30, 1, 1, 4, 1} &&
                    GC_Helper::CaliConfig_Mechanical().SurfaceParallel_Image() ==
                        SSurfaceParallel_Image{3, 360, 1, 1, 1, 1, 1, 5};
         },
         [] {
             return GC_Helper::CaliConfig_Mechanical().HeadVertical_Image() == SHeadVertical_Image{} &&
                    GC_Helper::CaliConfig_Mechanical().SurfaceParallel_Image() == SSurfaceParallel_Image{};
         }},
        Record_Case("CaliConfig_OnePassLine", &GC_Helper::CaliConfig_OnePassLine,
                    &CSerialize_CaliConfig_OnePassLine::ItemInfo_list,
                    &CSerialize_CaliConfig_OnePassLine::ItemInfo_list_Set,
                    std::vector<SOnePassLineItem>{{3, false, 2}, {5, true, 0}}),
        Record_Case("CaliConfig_OnePassLine image", &GC_Helper::CaliConfig_OnePassLine,
                    &CSerialize_CaliConfig_OnePassLine::OnePassLineImage,
                    &CSerialize_CaliConfig_OnePassLine::OnePassLineImage_Set,
                    SOnePassLineImage{static_cast<EScanMode_X>(2), 12.5f, 0.75f, 18.0f, true}),
        Record_Case("CaliConfig_OnePassLine vertical head position", &GC_Helper::CaliConfig_OnePassLine,
                    &CSerialize_CaliConfig_OnePassLine::onePass_vHeadPos, &CSerialize_CaliConfig_OnePassLine::onePass_vHeadPos,
                    SOnePass_VHeadPos{{static_cast<EScanMode_X>(2), 7, 2.5f, 0.5f, 1.25f, 12.0f, 14.5f, 4, true}, {{0, 2, 1}, {3, 0, 0}}}),
        Record_Case("CaliConfig_LineLocation ladder line", &GC_Helper::CaliConfig_LineLocation,
                    &CSerialize_CaliConfig_LineLocation::LadderLineImage,
                    &CSerialize_CaliConfig_LineLocation::LadderLineImage_Set, SLadderLineImage{2, -0.25f, 3, true}),
        Record_Case("CaliConfig_Pattern", &GC_Helper::CaliConfig_Pattern,
                    &CSerialize_CaliConfig_Pattern::DotSizeModeInfo_Get,
                    &CSerialize_CaliConfig_Pattern::DotSizeModeInfo_Set,
                    SCurValueAndList<EDotSizeMode>{EDotSizeMode(1), {EDotSizeMode(1), EDotSizeMode(3)}}),
        Record_Case("HeadLayout", &GC_Helper::HeadLayout, &Serialize_HeadLayout::ItemInfo_list,
                    &Serialize_HeadLayout::ItemInfo_list_Set,
                    std::vector<SHeadLayoutInfo>{{0, 1, 0, 7}, {1, 0, 2, 9}}),
        // The patterns' fraction is the step configuration's: stored there, read back through both (the
        // same value as the step configuration's own row below, which writes the record again).
        {"CaliConfig_Pattern used-nozzle fraction",
         [] { return GC_Helper::CaliConfig_Pattern().usedNozzleCount(CFraction(2, 3), true); },
         [] {
             return GC_Helper::CaliConfig_Pattern().usedNozzleCount() == CFraction(2, 3) &&
                    GC_Helper::CaliConfig_Step().CaliConfig().UsedNozzleCount == CFraction(2, 3);
         },
         [] { return GC_Helper::CaliConfig_Pattern().usedNozzleCount() == CFraction(); }},
        {"CaliConfig_Horizon waveforms",
         [] { return GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Set({3, 0, 9}, true); },
         [] { return GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Get() == std::vector<int32_t>{3, 0, 9}; },
         [] { return GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Get() == std::vector<int32_t>{1, 2}; }},
        Record_Case("CaliInfo_Horizon", &GC_Helper::CaliInfo_Horizon, &CSerialize_CaliInfo_Horizon::Entry_list,
                    &CSerialize_CaliInfo_Horizon::Entry_list_Set,
                    std::vector<SCaliInfo_Horizon_Entry>{{{2, 720, 0, 2}, -1.25f, {{0, {3, -4}}, {5, {0, 1}}}},
                                                         {{3, 360, 1, 4}, 0.5f, {}}}),
        Record_Case("CaliConfig_Step", &GC_Helper::CaliConfig_Step, &CSerialize_CaliConfig_Step::CaliConfig,
                    &CSerialize_CaliConfig_Step::CaliConfig_Set,
                    SCaliConfig_Step{{6, 1, 2, 3}, L"组_1", CFraction(2, 3), true, true}),
        Record_Case("CaliConfig_Step by pass and feather", &GC_Helper::CaliConfig_Step,
                    &CSerialize_CaliConfig_Step::StepConfig_Normal, &CSerialize_CaliConfig_Step::StepConfig_Normal_Set,
                    SStepConfig_Normal{-17}),
        Record_Case("CaliConfig_Step pass counts", &GC_Helper::CaliConfig_Step,
                    &CSerialize_CaliConfig_Step::CaliPassNum_SupportList_Get,
                    &CSerialize_CaliConfig_Step::CaliPassNum_SupportList_Set, std::vector<int32_t>{3, 24, 1}),
        Record_Case("AxisPrint x", &GC_Helper::AxisPrint, &CSerialize_AxisPrint::AxisPrint_x,
                    &CSerialize_AxisPrint::AxisPrint_x_Set, SAxisPrint_X{true, 1.5f, -2.75f}),
        Record_Case("AxisPrint y", &GC_Helper::AxisPrint, &CSerialize_AxisPrint::AxisPrint_y,
                    &CSerialize_AxisPrint::AxisPrint_y_Set, SAxisPrint_Y{true, 1.5f, 9.0f, -0.5f, true, true, {10.0f, 20.5f}, 1, 2.25f, true, 30.5f}),
        Record_Case("AxisPrint step motors", &GC_Helper::AxisPrint, &CSerialize_AxisPrint::StepMotorInfo_list,
                    &CSerialize_AxisPrint::StepMotorInfo_list_Set,
                    std::vector<SStepMotorInfo>{{6, 2, SSensorParam_Key(EBoardType(3), 1, 12), 0x5A}}),
        {"CaliInfo_Step step parameter",
         [] { return GC_Helper::CaliInfo_Step().StepParam(EMotorId(6), {180, 9000.5, -3}, true); },
         [] { return GC_Helper::CaliInfo_Step().StepParam(EMotorId(6)) == SStepParam{180, 9000.5, -3}; },
         [] { return GC_Helper::CaliInfo_Step().StepParam(EMotorId(6)) == SStepParam{}; }},
        Record_Case("MotorParam profiles", &GC_Helper::MotorParam, &CSerialize_MotorParam::MotorParam_list,
                    &CSerialize_MotorParam::MotorParam_list_Set,
                    std::map<EMotorParamType, SMotorParam>{
                        {EMotorParamType::Z_Move, {EMotorId(4), 9000, 900, -15, 120}},
                        {EMotorParamType::X_Origin, {EMotorId(1), 20000, 1000, 0, 300}},
                        {EMotorParamType::Y2_Origin, {EMotorId(6), 9000, 900, 6400, 80}}}),
        Record_Case("BasicConfig ready", &GC_Helper::BasicConfig, &CSerialize_BasicConfig::pwcParam_Ready,
                    &CSerialize_BasicConfig::pwcParam_Ready_Set,
                    ready),
        Record_Case("BasicConfig tray protect", &GC_Helper::BasicConfig, &CSerialize_BasicConfig::pwcParam_Ready_Tray,
                    &CSerialize_BasicConfig::pwcParam_Ready_Tray_Set, PWCParam_Tray_Pos{EAxisPosition(7), 2500}),
        Record_Case("BasicConfig medium feed", &GC_Helper::BasicConfig, &CSerialize_BasicConfig::preStepParam,
                    &CSerialize_BasicConfig::preStepParam_Set, SPreStepParam{1, 50.5f, 10.25f, 4, -20.0f, 5.5f}),
        Record_Case("UmbriskParam", &GC_Helper::UmbriskParam, &CSerialize_UmbriskParam::HeadProtectParam,
                    &CSerialize_UmbriskParam::HeadProtectParam_Set, SHeadProtectParam{2.5f, 0.25f, EInkTrayType::Type_2}),
        Record_Case("DeviceDrive suction and print-complete signal", &GC_Helper::DeviceDrive,
                    &Serialize_DeviceDrive::DD_CommonData, &Serialize_DeviceDrive::DD_CommonData_Set,
                    SDD_CommonData{1, true, "吸风_Suction", "完成_Done", 250, 2, "开始_Start", "撞击_Impact", 2, true, 3, 75}),
        Record_Case("HotFolder", &GC_Helper::HotFolder, &CSerialize_HotFolder::HotFolder,
                    &CSerialize_HotFolder::HotFolder_Set, SHotFolder{L"热_ÄÖ/in"}),
        {"GeneralConfig",
         [] {
             // Two keys are stored one by one, each with its own save. The second save must keep
             // the first group's entry, otherwise the check after the reload fails for it.
             return GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_set(L"组_1", CFraction(5, 8), true) &&
                    GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_set(L"G2", CFraction(1, 3), true);
         },
         [] { return UsedNozzleCount_Is(L"组_1", 5, 8) && UsedNozzleCount_Is(L"G2", 1, 3); },
         [] {
             CFraction fraction;
             // Without a file the lookup itself has to fail. There is no default fraction to
             // compare with, so the false return is what marks the group as unknown.
             return !GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_get(L"组_1", fraction);
         }},
        {"PreviewFilePath",
         [] {
             // The first pair goes to memory only and the second call saves, so the save has to
             // write the whole list and not just the pair being added.
             return GC_Helper::PreviewFilePath().PreviewFilePath_Add(L"/作业/打印_ÄÖ.prt", L"/预览/打印_ÄÖ.png",
                                                                     false) &&
                    GC_Helper::PreviewFilePath().PreviewFilePath_Add(L"/b.prt", L"/b.png", true);
         },
         [] {
             // Compares the list in the order of adding, and the pair's two paths keep their
             // places: the job's file first, its picture second.
             return GC_Helper::PreviewFilePath().PreviewFilePath_list() ==
                    std::vector<std::pair<std::wstring, std::wstring>>{{L"/作业/打印_ÄÖ.prt", L"/预览/打印_ÄÖ.png"},
                                                                       {L"/b.prt", L"/b.png"}};
         },
         [] { return GC_Helper::PreviewFilePath().PreviewFilePath_list().empty(); }},
        Record_Case("PWCAutoClean before print", &GC_Helper::PWCAutoClean,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_BeforePrint,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_BeforePrint_Set, beforePrint),
        Record_Case("PWCAutoClean when printing", &GC_Helper::PWCAutoClean,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_WhenPrint,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_WhenPrint_Set, whenPrint),
        Record_Case("PWCAutoClean when ready", &GC_Helper::PWCAutoClean,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_WhenReady,
                    &CSerialize_PWCAutoClean::pwcParam_Clean_WhenReady_Set, whenReady),
        Record_Case("DeviceDrive white-ink circulation", &GC_Helper::DeviceDrive, &Serialize_DeviceDrive::WhiteInk_loop,
                    &Serialize_DeviceDrive::WhiteInk_loop_Set, SWhiteInk_loop{{true, "Loop_W", 30, 5}}),
        Record_Case("DeviceDrive white-ink stirring", &GC_Helper::DeviceDrive, &Serialize_DeviceDrive::WhiteInk_stir,
                    &Serialize_DeviceDrive::WhiteInk_stir_Set, SWhiteInk_stir{{true, "Stir_W", 120, 0}}),
        {"HeadSetting_Toshiba",
         [] {
             auto& heads = GC_Helper::HeadSetting_Toshiba();
             // Channels 0 and 15 are the two ends of the list. Channel 15 gets 9 as its last
             // value, and the field setter then changes field 5 to 6, which gives {1, 2, 3, 4, 5,
             // 6}. Channel 16, channel -1 and field 6 are each just outside and have to be
             // refused.
             return heads.WaveVolTemp_Single_Update(0, {{0, 0, 21.5f, 35.25f, 2.0f, -0.5f}}) &&
                    heads.WaveVolTemp_Single_Update(15, {{1, 2, 3, 4, 5, 9}}) && heads.WaveVolTemp_Single_Field_Set(15, 5, 6) &&
                    !heads.WaveVolTemp_Single_Field_Set(16, 0, 1) && !heads.WaveVolTemp_Single_Field_Set(0, 6, 1) &&
                    !heads.WaveVolTemp_Single_Field_Set(-1, 0, 1) && heads.Formula_Set(3, 1.25f, -7, true);
         },
         [] {
             const auto& heads = GC_Helper::HeadSetting_Toshiba();
             // The list keeps its full 16 channels although two were written. Channel 7 was not
             // touched and must equal a default record, so the writes did not spill over.
             return heads.WaveVolTemp_Single_list().size() == 16u &&
                    heads.WaveVolTemp_Single_value(0) == SWaveVolTemp_Single{{0, 0, 21.5f, 35.25f, 2.0f, -0.5f}} &&
                    heads.WaveVolTemp_Single_value(15) == SWaveVolTemp_Single{{1, 2, 3, 4, 5, 6}} &&
                    heads.WaveVolTemp_Single_value(7) == SWaveVolTemp_Single() && heads.InkVoltageCueve_Get() == 3 &&
                    heads.ToshiBaExvt_Get() == 1.25f && heads.ToshiBaModeValue_Get() == -7;
         },
         [] {
             const auto& heads = GC_Helper::HeadSetting_Toshiba();
             // Compares with a freshly constructed settings object, so these defaults may change
             // in the class without a change here.
             return heads.WaveVolTemp_Single_list() == CSerialize_HeadSetting_Toshiba().WaveVolTemp_Single_list() &&
                    heads.ToshiBaExvt_Get() == CSerialize_HeadSetting_Toshiba().ToshiBaExvt_Get();
         }},
        {"PrintHistory",
         [] {
             // This record has a time and nothing else, so its other fields are stored at their
             // defaults. The time is needed: without one the store would fill in the clock and the
             // comparison below could not succeed.
             SPrintHistoryRecord second;
             second.printTime(L"2026-03-04 05:07:00");
             // The first record is added without saving and the second with it, so the file
             // written at the second add has to hold both, in the order they were added.
             return GC_Helper::PrintHistory().printHistoryRecord_add(HistoryRecord_Sample(), false) &&
                    GC_Helper::PrintHistory().printHistoryRecord_add(second, true);
         },
         [] {
             SPrintHistoryRecord second;
             second.printTime(L"2026-03-04 05:07:00");
             return GC_Helper::PrintHistory().printHistory_list() ==
                    std::vector<SPrintHistoryRecord>{HistoryRecord_Sample(), second};
         },
         [] { return GC_Helper::PrintHistory().printHistory_list().empty(); }},
        {"PrintAreaStatistic",
         [] {
             // Adding has no save flag here and is expected to store by itself. The value 2.0 /
             // 3.0 has no finite binary or decimal form, so it comes back equal only if it is
             // written with full double precision.
             return GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(720, 600, 0.5, 0.125) &&
                    GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(360, 600, 2.0 / 3.0, 0.0);
         },
         [] {
             return GC_Helper::PrintAreaStatistic().PrintAreaParam_list() ==
                    std::vector<SPrintAreaParam>{{720, 600, 0.5, 0.125}, {360, 600, 2.0 / 3.0, 0.0}};
         },
         [] { return GC_Helper::PrintAreaStatistic().PrintAreaParam_list().empty(); }},
        Record_Case("PurgeInk", &GC_Helper::PurgeInk, &CSerialize_PurgeInk::PurgeUnit_list,
                    &CSerialize_PurgeInk::PurgeUnit_list_Set,
                    std::vector<SPurgeUnit>{{"Purge_K", {"Pump_K", "Valve_K"}}, {"Purge_W", {}}}),
        Record_Case("AxisParam tray initialisation", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_tray,
                    &CSerialize_AxisParam::AxisCommon_tray_Set, [] {
                        // Changes two fields of a default record by name; the rest stays as the
                        // class makes it. The negative pulse count checks the sign.
                        SAxisCommon_Tray tray;
                        tray.originSensor_enable = true;
                        tray.initRiseUp_pulse = -480;
                        return tray;
                    }()),
        Record_Case("AxisParam wiper origin sensor", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_wiper,
                    &CSerialize_AxisParam::AxisCommon_wiper_Set, SAxisCommon_Wiper{false, true}),
        Record_Case("AxisParam y2", &GC_Helper::AxisParam, &CSerialize_AxisParam::AxisCommon_y2,
                    &CSerialize_AxisParam::AxisCommon_y2_Set, SAxisCommon_Y2{true, true, -70000}),
        Record_Case("AxisParam simulated print", &GC_Helper::AxisParam, &CSerialize_AxisParam::simulatePrintParam,
                    &CSerialize_AxisParam::simulatePrintParam_Set, [] {
                        // The three distances differ in size and sign, so values exchanged between
                        // the fields would not compare equal.
                        SSimulatePrintParam simulate;
                        simulate.x_startMovePos_mm = 12.5f;
                        simulate.x_moveDis_mm = 300.25f;
                        simulate.y_moveDis_mm = -7.75f;
                        return simulate;
                    }()),
        Record_Case("MotorParam origin types", &GC_Helper::MotorParam, &CSerialize_MotorParam::MotorOriginType,
                    &CSerialize_MotorParam::MotorOriginType_Set,
                    SMotorOriginType{ELocationType_X(2), 1, 2, 1, 2, 1}),
        Record_Case("SensorConfig initial polarities", &GC_Helper::SensorConfig,
                    &CSerialize_SensorConfig::initParam_Sensor, &CSerialize_SensorConfig::initParam_Sensor_Set, [] {
                        // Three of the record's polarities are set and the others are left alone.
                        // High and Low alternate, so a polarity read into its neighbour is likely
                        // to show.
                        SInitParam_Sensor sensor;
                        sensor.polarity_headMotorSensor_left.polarity = ESensorTriggerType::High;
                        sensor.polarity_mainMotorSensor_right.polarity = ESensorTriggerType::Low;
                        sensor.polarity_wasteInkSensor.polarity = ESensorTriggerType::High;
                        return sensor;
                    }()),
    };
}

// Gives each test a store at its defaults and leaves one behind. The store is global, so a test
// that changed it without this would pass its values on to the next.
class SettingsClasses : public ::testing::Test
{
protected:
    // The folder has to go before the reload; the other way round the store would read the files
    // of an earlier test. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override
    {
        fs::remove_all(Variable_Get());
        ASSERT_TRUE(GC_Helper::Store_Reload());
    }
    // Runs after a failed test as well, so the refused posts and the message recorder are switched
    // back here even when an ASSERT left the test early. The last two lines repeat the order of
    // SetUp: remove the files, then read the store afresh.
    void TearDown() override
    {
        CM_Helper::PostRefused_Set(false);
        CM_Helper::Recorder_Stop();
        fs::remove_all(Variable_Get());
        GC_Helper::Store_Reload();
    }
    // The folder the store reads its files from, below the start folder. It does not exist after
    // SetUp; tests that save create it first, and those that test an absent file leave it out.
    static fs::path Variable_Get()
    {
        return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    }
};
} // namespace

TEST_F(SettingsClasses, SavedValuesSurviveAReloadAndMissingFilesKeepDefaults)
{
    const std::vector<SRoundTrip> cases = RoundTrips_Get();
    // EXPECT and not ASSERT, so one run lists every class whose defaults do not hold.
    for (const SRoundTrip& c : cases)
        EXPECT_TRUE(c.holdsDefaults()) << c.name; // no file yet

    fs::create_directories(Variable_Get());
    for (const SRoundTrip& c : cases)
    {
        // ASSERT stops at the first row that cannot be saved or read back from memory, because the
        // check after the reload would report the same row again and hide the cause.
        ASSERT_TRUE(c.save()) << c.name;
        ASSERT_TRUE(c.holdsSaved()) << c.name;
    }
    // One reload after all the saves, not one per row. Rows that share a settings class are
    // thereby checked against the final file, and a later save that dropped an earlier record is
    // found.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    for (const SRoundTrip& c : cases)
        EXPECT_TRUE(c.holdsSaved()) << c.name;

    // Removing the files and reloading has to bring the defaults back. A reload that merely kept
    // the old memory for a missing file would have passed the check before this one and fails
    // here.
    fs::remove_all(Variable_Get());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    for (const SRoundTrip& c : cases)
        EXPECT_TRUE(c.holdsDefaults()) << c.name;
}

// A settings file as written before the ready spit record kept its range: the range reads as 0 and 0,
// every other value of the record as the file holds it.
TEST_F(SettingsClasses, AReadyRecordWithoutTheSpitRangeReadsTheRangeAsZero)
{
    fs::create_directories(Variable_Get());
    // The stream is a temporary, so the file is complete when the statement ends and the store can
    // be reloaded at once. The spit part stops after the count, where the range would follow,
    // while the rest of the record is present.
    std::ofstream(Variable_Get() / "BasicConfig.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<CustomSerializeNode><BasicConfig><PwcParam_Ready>
<SpitOpen><Spit><SpitPos_IsOrigin>false</SpitPos_IsOrigin><SpitPosition_mm>42.5</SpitPosition_mm>
<Frequency_Hz>3000</Frequency_Hz><Interval_ms>250</Interval_ms><SpitCount>64</SpitCount></Spit>
<Z_Pos><MoveStyle>9</MoveStyle><TargetPos_mm>3.5</TargetPos_mm></Z_Pos>
<Tray_Pos><MoveStyle>7</MoveStyle><TargetPos_pulse>1200</TargetPos_pulse></Tray_Pos></SpitOpen>
<Enable_Spit>true</Enable_Spit>
<SpitClose><Z_Pos><MoveStyle>1</MoveStyle><TargetPos_mm>0.5</TargetPos_mm></Z_Pos>
<Tray_Pos><MoveStyle>7</MoveStyle><TargetPos_pulse>300</TargetPos_pulse></Tray_Pos></SpitClose>
<AbsorbInk><Enable>true</Enable><Interval_s>45</Interval_s><Duration_ms>30000</Duration_ms>
<PurgeUnitName_list><Item>Purge_K</Item></PurgeUnitName_list></AbsorbInk>
</PwcParam_Ready></BasicConfig></CustomSerializeNode>
)";
    // Set before the reload, so any failure line written while the file is read is counted.
    const settingstest::CErrorLogMark mark;
    ASSERT_TRUE(GC_Helper::Store_Reload());
    // The range is not assigned here, so the comparison of the whole records below also relies on
    // a new record having the range the store gives to a missing one.
    CPWCParam_Ready expected;
    expected.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    expected.m_spitOpen.m_spit.m_spitPosition_mm = 42.5f;
    expected.m_spitOpen.m_spit.m_spitParam.frquency_Hz_Set(3000);
    expected.m_spitOpen.m_spit.m_spitParam.interval_ms_Set(250);
    expected.m_spitOpen.m_spit.m_spitParam.spitCount_Set(64);
    expected.m_spitOpen.m_z = {EAxisPosition(9), 3.5f};
    expected.m_spitOpen.m_tray = {EAxisPosition(7), 1200};
    expected.m_enable_spit = true;
    expected.m_spitClose = {{EAxisPosition(1), 0.5f}, {EAxisPosition(7), 300}};
    // The braces set the first three values and leave the purge part empty; the name is added on
    // the next line, since the assignment replaces the whole part.
    expected.m_absorbInk = {true, 45, 30000, {}};
    expected.m_absorbInk.m_purge.m_purgeUnitNames = {"Purge_K"};
    const CPWCParam_Ready& read = GC_Helper::BasicConfig().pwcParam_Ready();
    // The two ends are checked one by one before the whole record, so a failure names the range
    // and not just a difference somewhere in a large record.
    EXPECT_EQ(read.m_spitOpen.m_spit.m_spitParam.spitRang_Min(), 0);
    EXPECT_EQ(read.m_spitOpen.m_spit.m_spitParam.spitRang_Max(), 0);
    EXPECT_EQ(read, expected);
    // A missing element is normal for an older file, so reading it must not write a failure line.
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();
}

// The sub-tank sensors and the waveform switch come back after a reload; a list whose file was not
// written stays out of memory too.
TEST_F(SettingsClasses, SubTankSensorsAndTheWaveformSwitchSurviveAReload)
{
    fs::create_directories(Variable_Get());
    // States the starting point: no tanks and the switch off. Without it the checks after the
    // reload could pass on values left from elsewhere.
    EXPECT_TRUE(GC_InkSensor_SubTank().VecInkTankParam_Get().empty());
    EXPECT_FALSE(GC_Helper::HeadSetting().Waveform().Enable_Get());
    // The third tank equals the first. A store that treated the list as a set would lose it, and
    // one that sorted would move it.
    const std::vector<SInkTankParam> tanks{{static_cast<EColorCode>(4), 1}, {static_cast<EColorCode>(20), 9},
                                           {static_cast<EColorCode>(4), 1}};
    // Two tanks are set as a list and the third is added on its own, so both ways of changing the
    // list have to reach the file.
    ASSERT_TRUE(GC_InkSensor_SubTank().VecInkTankParam_Set({tanks[0], tanks[1]}));
    ASSERT_TRUE(GC_InkSensor_SubTank().InkTankParam_Add(tanks[2]));
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_Enable_Set(true, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_InkSensor_SubTank().VecInkTankParam_Get(), tanks);
    EXPECT_TRUE(GC_Helper::HeadSetting().Waveform().Enable_Get());

    // With saves of this file refused, both calls must answer false. The refusal is lifted before
    // the last check, which then shows that neither the emptied nor the extended list stayed in
    // memory.
    wendlecot_test::Serialize_Refuse(L"InkSensor_SubTank.xml");
    EXPECT_FALSE(GC_InkSensor_SubTank().VecInkTankParam_Set({}));
    EXPECT_FALSE(GC_InkSensor_SubTank().InkTankParam_Add(tanks[0]));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(GC_InkSensor_SubTank().VecInkTankParam_Get(), tanks);
}

// The waveform pages' setters change memory only; the lists grow to the head (new waveform entries
// the first waveform, new offsets 0) and keep within the heads a write handles; the names of the
// waveforms come from their list or, without an entry, are made as the waveform files make them.
TEST_F(SettingsClasses, WaveformChoicesOffsetsAndNamesOfTheUsbHeads)
{
    // The references are taken from the store and used until the first reload; afterwards the test
    // asks GC_Helper again.
    CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
    HeadSetting_Waveform& waveform = settings.Waveform();
    // The made-up name counts from 1 while the index counts from 0: index 0 gives Wave1 and index
    // 7 gives Wave8.
    EXPECT_EQ(waveform.WaveformExtNameUsb_Get(0), L"Wave1");
    EXPECT_EQ(waveform.WaveformExtNameUsb_Get(7), L"Wave8");
    // Setting head 2 to waveform 4 on an empty list fills heads 0 and 1 with waveform 1, which
    // gives {1, 1, 4}. Head 128 is refused and must not lengthen the list.
    EXPECT_TRUE(waveform.WaveformUsb_Set(2, 4));
    EXPECT_FALSE(waveform.WaveformUsb_Set(128, 2));
    EXPECT_TRUE(waveform.VoltOffseUsb_Set(1, -2.5f));
    EXPECT_FALSE(waveform.VoltOffseUsb_Set(-1, 1.0f));
    EXPECT_EQ(waveform.WaveformUsb_list(), (std::vector<int32_t>{1, 1, 4}));
    // Setting head 1 alone makes head 0 appear with 0, so the list is {0, -2.5}. The refused call
    // for head -1 leaves no trace in it.
    EXPECT_EQ(waveform.voltTemp().VoltOffseUsb_list, (std::vector<float>{0.0f, -2.5f}));
    // Reloading drops everything set so far, since none of the setters above saved. This separates
    // their effect on memory from the saving that the next part tests.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_TRUE(GC_Helper::HeadSetting().Waveform().WaveformUsb_list().empty()) << "nothing was saved";

    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().WaveformUsb_Set(1, 3));
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Set(0, 1.234f));
    // This is the call that saves, and it has to write the waveform and the offset set in memory
    // just before, not the names alone.
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformExtNameUsb_list_Set({L"Fine \u6ce2", L""}, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const HeadSetting_Waveform& read = GC_Helper::HeadSetting().Waveform();
    EXPECT_EQ(read.WaveformUsb_list(), (std::vector<int32_t>{1, 3}));
    // An exact comparison is right here: 1.234f has no exact binary form, so equality holds only
    // if the file keeps enough digits to give the same float back.
    EXPECT_EQ(read.VoltOffseUsb_Get(0), 1.234f);
    EXPECT_EQ(read.WaveformExtNameUsb_Get(0), L"Fine \u6ce2");
    EXPECT_EQ(read.WaveformExtNameUsb_Get(1), L"") << "a stored empty name stays empty";
    // Head 2 has no entry in the list of two names, so its name is made from the index. Head 1 has
    // an entry that is empty, and that is a different case.
    EXPECT_EQ(read.WaveformExtNameUsb_Get(2), L"Wave3");
}

namespace
{
// Returns the whole information log as one text, so a test can take its length, act, and look at
// what was added behind it. That works while the earlier text stays a prefix of the later one.
std::string SettingsClasses_InfoLog()
{
    std::string text;
    std::error_code error;
    std::vector<fs::path> files;
    // With the error code given, a folder that does not exist yields no entries and throws
    // nothing, so the log reads as empty.
    for (const auto& entry : fs::directory_iterator(settingstest::StartFolder() / "Log" / "Info", error))
        files.push_back(entry.path());
    // Directory order is not defined, so the files are sorted by path. Two calls then join them in
    // the same order, which the cutting by length relies on.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        text += settingstest::File_Read(file);
    return text;
}
} // namespace

TEST_F(SettingsClasses, HotFolderIsEmptiedWhateverTheFileNames)
{
    const fs::path folder = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "热_ÄÖ";
    // Creates the sub-folder and its parent in one go; the file streams below do not create
    // folders, so this has to come first.
    fs::create_directories(folder / "子目录");
    for (const char* name : {"打印_ÄÖ.prt", "plain.prt", "子目录/kept.prt"})
        std::ofstream(folder / name) << "x";
    // The setting is a name relative to the start folder and is not saved. The next check shows
    // that the store resolves it to the full path, in the platform's wide form.
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"热_ÄÖ"}, false));
    EXPECT_EQ(GC_Helper::HotFolder().Folder_FullPath(), FileHelper::wide_path_get(folder));

    // Read before the emptying, so that only lines written by it are searched afterwards. Other
    // tests may have logged similar names earlier.
    const std::string infoBefore = SettingsClasses_InfoLog();
    EXPECT_TRUE(GC_Helper::HotFolder_RemoveAllFile());
    EXPECT_FALSE(fs::exists(folder / "打印_ÄÖ.prt"));
    EXPECT_FALSE(fs::exists(folder / "plain.prt"));
    // The search lists the sub-folders' files: they go too, the folder stays.
    EXPECT_FALSE(fs::exists(folder / "子目录/kept.prt"));
    // Files inside the sub-folder are deleted, the directory itself is not, so a program that
    // drops jobs there finds it again.
    EXPECT_TRUE(fs::is_directory(folder / "子目录"));
    // Cuts off what was there before. If the log had become shorter, substr would throw because
    // its start lies past the end.
    const std::string info = SettingsClasses_InfoLog().substr(infoBefore.size());
    EXPECT_NE(info.find("removed at start, not printed: 子目录/kept.prt"), std::string::npos) << info;
    // The hot folder lies beside the settings folder, which is all the fixture removes, so the
    // test takes it away itself.
    fs::remove_all(folder);
}

// What a start cannot remove stays, kept with its stamp and named once however often the start
// empties the folder (the job list's read and the queue's start both do), again once it changed; a
// sub-folder it cannot read likewise, again once it was readable in between. A link is neither
// followed nor removed. The capabilities that pass over mode bits are dropped (tests run as root).
TEST_F(SettingsClasses, HotFolderFilesAStartCannotRemoveAreKeptAndNamedOnce)
{
    // As the store resolves the folder (its lines and leftovers name the resolved paths).
    const fs::path start = fs::weakly_canonical(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()));
    const fs::path folder = start / "Hot";
    const fs::path outside = start / "Outside";
    // One file can be deleted, two lie in a folder that will refuse deletion, and one lies in a
    // folder that will refuse reading. Each outcome of an emptying is there at the same time.
    for (const char* name : {"top.prn", "locked/stays.prn", "locked/notes.txt", "unread/inside.prn"})
        settingstest::File_Write(folder / name, "x");
    settingstest::File_Write(outside / "aim.prn", "x");
    settingstest::File_Write(outside / "deep" / "aimed.prn", "x");
    // The links point outside the hot folder, one to a file and one to a folder. If a link were
    // followed, a file under Outside would disappear, which the checks below would notice.
    fs::create_symlink(outside / "aim.prn", folder / "to-file.prn");
    fs::create_directory_symlink(outside / "deep", folder / "to-folder");
    // Deleting a file needs write permission on its folder, so without it the files inside stay.
    // Reading and entering are still allowed, so the files can be found, and their content can be
    // changed.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Without permissions the folder cannot even be listed. These modes are set after the files
    // were written, since nothing could be created inside afterwards.
    fs::permissions(folder / "unread", fs::perms::none);
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"Hot"}, false));
    const std::string stays = (folder / "locked" / "stays.prn").string();
    const std::string left = "left from before the start and not deletable, not printed while unchanged: ";
    const std::string unread = "failure: folder " + (folder / "unread").string() + " not read at start";
    {
        // Limits the dropped capabilities to this block. As root they would override the modes set
        // above, and nothing would be refused; the assertion below makes sure they really are
        // gone.
        const pipeline::CThreadPermissionsKept kept;
        ASSERT_TRUE(kept.Dropped());
        const settingstest::CErrorLogMark mark;
        // False, because something was left behind. The second call finds the same leftovers and
        // must still answer false, although it has nothing new to log.
        EXPECT_FALSE(GC_Helper::HotFolder_RemoveAllFile());
        EXPECT_FALSE(GC_Helper::HotFolder_RemoveAllFile()) << "a start's second emptying";
        EXPECT_FALSE(fs::exists(folder / "top.prn"));
        for (const fs::path& there : {folder / "locked" / "stays.prn", folder / "locked" / "notes.txt", outside / "aim.prn",
                                      outside / "deep" / "aimed.prn"})
            EXPECT_TRUE(fs::exists(there)) << there;
        EXPECT_TRUE(fs::is_symlink(folder / "to-file.prn"));
        EXPECT_TRUE(fs::is_symlink(folder / "to-folder"));
        // One line for this file after two emptyings. The reason in brackets is the system's text
        // for a refused access.
        EXPECT_EQ(mark.Count(left + stays + " (Permission denied)"), 1u) << mark.Text();
        // Two lines in total, for stays.prn and notes.txt, so the file's extension makes no
        // difference and neither was named twice.
        EXPECT_EQ(mark.Count(left), 2u) << mark.Text();
        EXPECT_EQ(mark.Count(unread), 1u) << mark.Text();
        // Two entries, keyed by full path. The unreadable folder is not among them, because its
        // files were not seen.
        const auto leftovers = GC_Helper::HotFolder().Leftovers_Get();
        ASSERT_EQ(leftovers.size(), 2u);
        SHotFolderStamp stamp;
        // The stamp is taken now from the unchanged file and compared with the kept one. Equality
        // is what later tells an old leftover from a new job under the same name.
        ASSERT_TRUE(CSerialize_HotFolder::Stamp_Get(stays, stamp));
        ASSERT_EQ(leftovers.count(stays), 1u);
        EXPECT_EQ(leftovers.at(stays), stamp);

        // Changed: named again with its new stamp. Readable in between, then unreadable again: named again.
        settingstest::File_Write(stays, "xy");
        // The folder is made readable, emptied once, filled again and closed again, in that order.
        // The successful pass between the two refusals is what makes the second refusal worth a
        // new line.
        fs::permissions(folder / "unread", fs::perms::owner_all);
        // Still false, since the locked folder keeps its files. The one in the other folder is
        // gone, which shows that a single failure does not stop the emptying of the rest.
        EXPECT_FALSE(GC_Helper::HotFolder_RemoveAllFile());
        EXPECT_FALSE(fs::exists(folder / "unread" / "inside.prn"));
        settingstest::File_Write(folder / "unread" / "again.prn", "x");
        fs::permissions(folder / "unread", fs::perms::none);
        EXPECT_FALSE(GC_Helper::HotFolder_RemoveAllFile());
        // The counts go on from before: the changed file raises its own from 1 to 2 and the total
        // from 2 to 3, while notes.txt did not change and adds nothing. The unread folder is named
        // a second time.
        EXPECT_EQ(mark.Count(left + stays), 2u) << mark.Text();
        EXPECT_EQ(mark.Count(left), 3u) << mark.Text();
        EXPECT_EQ(mark.Count(unread), 2u) << mark.Text();
        // The kept stamp was renewed with the file: the size is now 2, for the two characters
        // written above.
        EXPECT_EQ(GC_Helper::HotFolder().Leftovers_Get().at(stays).size, 2u);
        // After this the path is no longer a leftover, though the file is still in the folder.
        GC_Helper::HotFolder().Leftover_Forget(stays);
        EXPECT_EQ(GC_Helper::HotFolder().Leftovers_Get().count(stays), 0u);
        // The store's reload assigns the object: the run's leftovers stay.
        ASSERT_TRUE(GC_Helper::Store_Reload());
        // The setting was not saved, so the reload dropped it and it is set again. Of the two
        // leftovers one was forgotten above, so notes.txt is the one remaining.
        ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"Hot"}, false));
        EXPECT_EQ(GC_Helper::HotFolder().Leftovers_Get().size(), 1u);
    }
    // The modes have to be given back before the removal, which would otherwise be refused in the
    // same way as the emptying was.
    fs::permissions(folder / "locked", fs::perms::owner_all);
    fs::permissions(folder / "unread", fs::perms::owner_all);
    fs::remove_all(folder);
    fs::remove_all(outside);
}

// The preview library registers the pictures it draws from a thread of its own while the UI thread
// reads and forgets previews: neither sees the list half changed (AddressSanitizer reports the list
// read while another thread replaces it), and what is left is what both did.
TEST_F(SettingsClasses, PreviewsRegisteredFromAnotherThreadWhileTheUiForgetsThem)
{
    fs::create_directories(Variable_Get());
    // Both threads use this one object, and its methods have to do their own locking; the test
    // adds none.
    CSerialize_PreviewFilePath& previews = GC_Helper::PreviewFilePath();
    constexpr int Rounds = 500;
    // The index makes each job's path unique, so every add is a new entry and the final size can
    // be worked out from the counts.
    const auto rip = [](int i) { return L"/jobs/drawn_" + std::to_wstring(i) + L".prn"; };
    std::atomic<bool> drawn{false};
    // The lambda holds references to locals of this test, so the thread must be joined before they
    // go out of scope.
    std::thread drawer([&] {
        for (int i = 0; i < Rounds; ++i)
            previews.PreviewFilePath_Add(rip(i), L"/jobs/drawn.png", false);
        // Set after the last add. Once the other loop sees it, every path is in the list or has
        // already been forgotten.
        drawn = true;
    });
    // The UI reads all along and forgets every tenth job once its picture is there.
    int forgotten = 0;
    // Runs until the drawer is done and all 500 jobs were seen. A job that is not there yet is
    // asked for again without advancing. When next reaches 500 first, that path does not exist, so
    // the loop keeps reading until the flag is set.
    for (int next = 0; !drawn || next < Rounds;)
    {
        std::wstring picture;
        if (!previews.PreviewFilePath_Get(rip(next), picture))
            continue;
        if (next % 10 == 0)
        {
            // The entry was found a moment ago and this thread is the one that removes entries, so
            // the removal has to succeed.
            EXPECT_TRUE(previews.PreviewFilePath_Remove(rip(next)));
            ++forgotten;
        }
        ++next;
    }
    // The size is read after the join, with no other thread left. Jobs 0, 10 and so on up to 490
    // were forgotten, 50 of them, which leaves 450.
    drawer.join();
    EXPECT_EQ(previews.PreviewFilePath_list().size(), static_cast<size_t>(Rounds - forgotten));
}

// A setting that does not name a folder of its own counts as no hot folder: it has no full path (so
// nothing is written into it, scanned below it or taken for a hot-folder job), emptying it deletes
// nothing, neither in the start folder nor where a link leads, and one line per setting value says why.
TEST_F(SettingsClasses, HotFolderThatIsNotAFolderOfItsOwnDeletesNothing)
{
    std::error_code error;
    // Resolves links and dots in the start folder, so that the paths compared below have the same
    // form as those the store works with.
    const fs::path start = fs::weakly_canonical(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()), error);
    ASSERT_FALSE(error);
    const fs::path settingsFolder = start / "AssemblyData" / "Variable";
    // Marker files in the places an emptying could reach by mistake: the start folder, a neighbour
    // folder and its sub-folder, the settings folder, a folder below it, and its parent. One of
    // them missing means that a setting was wrongly accepted.
    const std::vector<fs::path> files = {start / "start.prt", start / "Target" / "target.prt",
                                         start / "Target" / "Deep" / "deep.prt", settingsFolder / "kept.xml",
                                         settingsFolder / "SubType" / "kept.xml",
                                         settingsFolder.parent_path() / "beside.xml"};
    for (const fs::path& file : files)
        settingstest::File_Write(file, "x");
    // Three links for three routes: directly to a folder, to a folder whose sub-folder is then
    // named, and back to the start folder itself.
    fs::create_directory_symlink(start / "Target", start / "Link");
    fs::create_directory_symlink(start / "Target", start / "LinkedParent");
    fs::create_directory_symlink(start, start / "Self");

    // The settings come in relative and absolute forms, with and without a trailing separator or
    // dots. Comparing the texts would let some through, so the store has to judge the resolved
    // place.
    const std::pair<const char*, std::string> settings[] = {
        {"empty", ""},
        {"root", "/"},
        {"start folder", "."},
        {"start folder, absolute", start.string()},
        {"start folder, through a sub-folder", "Target/.."},
        {"start folder with a separator", start.string() + "/"},
        {"above the start folder", ".."},
        {"above the start folder, absolute", start.parent_path().string()},
        {"link to another folder", "Link"},
        {"below a link", "LinkedParent/Deep"},
        {"link to the start folder", "Self"},
        {"settings folder", "AssemblyData/Variable"},
        {"settings folder, absolute", settingsFolder.string()},
        {"in the settings folder", "AssemblyData/Variable/SubType"},
        {"holding the settings folder", "AssemblyData"},
        {"holding the settings folder, absolute", settingsFolder.parent_path().string()},
    };
    for (const auto& [what, setting] : settings)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{StringUtils::string_2_wstring(setting)}, false));
        // Created after the setting was made and again for each one, so the count at the end of
        // the loop belongs to this value.
        const settingstest::CErrorLogMark mark;
        EXPECT_EQ(L"", GC_Helper::HotFolder().Folder_FullPath());
        EXPECT_EQ(L"", GC_Helper::DPConfig().HotFolderPath());
        // True although nothing was removed: without a hot folder there is nothing to empty, and
        // that is no failure.
        EXPECT_TRUE(GC_Helper::HotFolder_RemoveAllFile());
        EXPECT_EQ(L"", GC_Helper::HotFolder().Folder_FullPath());
        for (const fs::path& file : files)
            EXPECT_TRUE(fs::exists(file)) << file;
        // The path was asked for several times and the folder emptied once, yet the line must
        // appear exactly once. The count would be higher if every query logged its refusal.
        EXPECT_EQ(1u, mark.Count("failure: hot folder setting \"" + setting + "\" refused, no hot folder: ")) << mark.Text();
    }

    // A sibling of the start folder's entries is a folder of its own.
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"Target"}, false));
    // Accepted now, and the same full path is expected through the second settings class, so the
    // two may not judge the setting differently.
    EXPECT_EQ(FileHelper::wide_path_get(start / "Target"), GC_Helper::DPConfig().HotFolderPath());

    // The folder a link leads to is emptied when the setting names it.
    EXPECT_TRUE(GC_Helper::HotFolder_RemoveAllFile());
    EXPECT_FALSE(fs::exists(start / "Target" / "target.prt"));
    EXPECT_TRUE(fs::exists(start / "start.prt"));
    // For the links, remove_all deletes the link and not what it points to, so the start folder
    // behind Self is left alone. All of these lie outside the folder that the fixture removes.
    for (const char* name : {"Target", "Link", "LinkedParent", "Self", "start.prt"})
        fs::remove_all(start / name);
    // Lies beside the settings folder and not in it, so TearDown would leave it for the next test.
    fs::remove(settingsFolder.parent_path() / "beside.xml");
}

// A settings folder moved elsewhere behind a link is still the settings folder: a hot folder set to
// the place the link leads to deletes nothing.
TEST_F(SettingsClasses, HotFolderWhereALinkedSettingsFolderLiesDeletesNothing)
{
    std::error_code error;
    const fs::path start = fs::weakly_canonical(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()), error);
    ASSERT_FALSE(error);
    const fs::path settingsFolder = start / "AssemblyData" / "Variable";
    const fs::path moved = start / "SettingsDisk";
    // The marker file is written to the new place first, so the folder exists when the link to it
    // is made.
    settingstest::File_Write(moved / "kept.xml", "x");
    // The link can be created only where nothing is in the way, so the folder goes first. Its
    // parent is then made sure of, because SetUp may have left none.
    fs::remove_all(settingsFolder);
    fs::create_directories(settingsFolder.parent_path());
    fs::create_directory_symlink(moved, settingsFolder);

    // The setting names the real place and not the link, so the store has to resolve its own
    // settings folder as well before it compares the two.
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{StringUtils::string_2_wstring(moved.string())}, false));
    EXPECT_TRUE(GC_Helper::HotFolder_RemoveAllFile());
    EXPECT_TRUE(fs::exists(moved / "kept.xml"));

    // Removes the link alone and puts an ordinary folder back, so the fixture's clean-up works on
    // a real folder again. The moved folder is removed afterwards, by its own path.
    fs::remove(settingsFolder);
    fs::create_directories(settingsFolder);
    fs::remove_all(moved);
}

// Every mismatch report tells the operator through message 6, and is made only when the post is.
TEST_F(SettingsClasses, MismatchReportsPostTheirTextAsMessage6)
{
    // Each row holds a call and the full text expected from it, with the numbers filled in as the
    // call gave them. The header type is expected as eight hexadecimal digits.
    const struct
    {
        std::function<bool()> report;
        std::u16string text;
    } cases[] = {
        {[] { return GC_Helper::Report_Mismatch_Resolution_X(540); },
         u"X job resolution 540 is not supported by this machine"},
        {[] { return GC_Helper::Report_Mismatch_Resolution_Y(450); },
         u"Y job resolution 450 is not supported by this machine"},
        {[] { return GC_Helper::Report_Mismatch_BitsPerPixel(3); },
         u"bits per pixel 3 is not supported by this machine"},
        {[] { return GC_Helper::Report_Mismatch_ColorModeDeduce(ERipFileHeadType(0x4557524B), 3); },
         u"no colour layout for header type 0x4557524B with 3 colours"},
    };
    for (const auto& c : cases)
    {
        // The loop variable is a reference into the array, so this difference is the row's index.
        // With a copy the subtraction would have no meaning.
        SCOPED_TRACE(&c - cases);
        // Started anew for each row, because exactly one message is expected after the call and
        // the row before has left its own.
        CM_Helper::Recorder_Start();
        EXPECT_TRUE(c.report());
        const auto messages = CM_Helper::Recorded_Get();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].id, EBrannochId::Text_Message);
        // The text is sent as 16-bit units, two bytes each. The line about 3 bits per pixel has 49
        // characters, so its payload is 98 bytes.
        EXPECT_EQ(messages[0].payload.size(), c.text.size() * 2); // no terminator
        EXPECT_EQ(messages[0].Text_Get(), c.text);

        // With the post refused the same report must answer false. The refusal is lifted before
        // the next row, which expects its own post to go through.
        CM_Helper::PostRefused_Set(true);
        EXPECT_FALSE(c.report());
        CM_Helper::PostRefused_Set(false);
    }
}

TEST_F(SettingsClasses, MotorProfilesByTypeAndTheAxisOfEachType)
{
    // Filled with recognisable values first, so that the failed lookup can be shown to leave the
    // record as it was.
    SMotorParam param{EMotorId(2), 1, 1, 1, 1};
    EXPECT_FALSE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Origin, param));
    EXPECT_EQ(param, (SMotorParam{EMotorId(2), 1, 1, 1, 1})) << "an absent profile leaves the record alone";
    // Set in memory only, which is enough: the lookup that follows must replace all five values of
    // the record.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin, {EMotorId(2), 8000, 800, 5, 50}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Origin, param));
    EXPECT_EQ(param, (SMotorParam{EMotorId(2), 8000, 800, 5, 50}));

    // Motor ids 0-7 to their profile type and back; the types of one axis all lead to it.
    const int typeOfMotor[] = {0, 1, 7, 12, 15, 18, 20, 0};
    // Motors 0 and 7 both give type 0, so there is no way back from it to one motor. That is why
    // the return trip is checked for motors 1 to 6 alone.
    for (int motor = 0; motor < 8; ++motor)
    {
        const EMotorParamType type = CMotorParamHelper::MotorId_2_ParamType(EMotorId(motor));
        EXPECT_EQ(int(type), typeOfMotor[motor]) << motor;
        if (motor >= 1 && motor <= 6)
        {
            EXPECT_EQ(int(CMotorParamHelper::MotorParamType_2_MotorId(type)), motor);
        }
    }
    // Several types lead to one motor: 3, 4 and 6 all give motor 1. The types 19, 21 and -1 give
    // motor 0, so a number without a motor is answered and does not fail.
    const std::pair<int, int> typeToMotor[] = {{0, 0}, {3, 1}, {4, 1}, {6, 1}, {8, 2}, {13, 3}, {16, 4}, {19, 0}, {21, 0}, {-1, 0}};
    for (const auto& [type, motor] : typeToMotor)
        EXPECT_EQ(int(CMotorParamHelper::MotorParamType_2_MotorId(EMotorParamType(type))), motor) << type;
}

// The toolbar's jog directions as move directions: Z turns the other way round, since it goes down
// in the negative direction; anything outside 1 and 2 is no direction.
TEST_F(SettingsClasses, JogDirectionsAsMoveDirections)
{
    using D = EDirectionGeneral;
    // The x, y and z columns hold the answers for the same number in the three direction types.
    // The rows 3 and -1 lie just outside on both sides.
    const struct
    {
        int value;
        D x, y, z;
    } cases[] = {
        {0, D::None, D::None, D::None},
        {1, D::Positive, D::Positive, D::Negative},
        {2, D::Negative, D::Negative, D::Positive},
        {3, D::None, D::None, D::None},
        {-1, D::None, D::None, D::None},
    };
    // The numbers are cast to the enums, so values that no enumerator has reach the conversion as
    // well. The last check ties DirIsPositive to the conversion: it is true exactly where the X
    // column says Positive.
    for (const auto& c : cases)
    {
        EXPECT_EQ(CMotorParamHelper::Dir_2_General(EScanDirection_X(c.value)), c.x) << c.value;
        EXPECT_EQ(CMotorParamHelper::Dir_2_General(EScanDirection_Y(c.value)), c.y) << c.value;
        EXPECT_EQ(CMotorParamHelper::Dir_2_General(EScanDirection_Z(c.value)), c.z) << c.value;
        EXPECT_EQ(CMotorParamHelper::DirIsPositive(EScanDirection_X(c.value)), c.x == D::Positive) << c.value;
    }
}

TEST_F(SettingsClasses, EmulationFlagIsOffUntilSet)
{
    // Goes through off, on and off again. The last call leaves the flag as the test found it, for
    // the tests that follow.
    EXPECT_FALSE(GC_Helper::Is_Emulate_Debug());
    GC_Helper::Is_Emulate_Debug_Set(true);
    EXPECT_TRUE(GC_Helper::Is_Emulate_Debug());
    GC_Helper::Is_Emulate_Debug_Set(false);
}

TEST_F(SettingsClasses, AxisRecordsOfTheMotionProceduresSurviveAReload)
{
    // The reference is used again after the reload. That works because a reload assigns new values
    // to the store's object and does not replace it.
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.reboundDis_pulse = 640;
    x.scaleAccByGearRatio = true;
    SAxisCommon_Z z = axes.AxisCommon_z();
    // The values below are chosen to differ from each other, so two Z fields exchanged in the file
    // would make the records unequal. The fractions are exact in binary, so comparing floats with
    // == raises no rounding question.
    z.zEnable = true;
    z.heightStopEnable = true;
    z.dualTubeSensorMode = 2;
    z.zMoveBeforeXY = true;
    z.printOrigin_includeOffset = true;
    z.origin_mm = 1.5f;
    z.printOrigin_mm = 3.25f;
    z.curOriginOffset_mm = -0.5f;
    z.printHeightOffset_mm = 0.75f;
    z.measureOffset_mm = 0.125f;
    z.originCheckBox_enable = false;
    z.printFromOrigin_enable = true;
    z.secondaryOrigin_enable = true;
    const SAxisCommon_Tray tray{true, true, 1200, true};
    const SAxisCommon_Wiper wiper{true};
    const SMoveCondition_y condition{false, true, false, true};
    fs::create_directories(Variable_Get());
    // Four records are put in memory and the last setter saves them together. With the whole chain
    // in one ASSERT, a failure does not tell which setter refused.
    ASSERT_TRUE(axes.AxisCommon_x_Set(x, false) && axes.AxisCommon_z_Set(z, false) &&
                axes.AxisCommon_tray_Set(tray, false) && axes.AxisCommon_wiper_Set(wiper, false) &&
                axes.MoveCondition_y_Set(condition, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(axes.AxisCommon_x(), x);
    EXPECT_EQ(axes.AxisCommon_z(), z);
    // The print origin 3.25 and the print-height offset 0.75 add up to 4.0 while
    // printOrigin_includeOffset is on. The other offsets set above do not take part in this sum.
    EXPECT_FLOAT_EQ(axes.AxisCommon_z().printOrigin_mm_include_offset(), 4.0f);
    EXPECT_EQ(axes.AxisCommon_tray(), tray);
    EXPECT_EQ(axes.AxisCommon_wiper(), wiper);
    EXPECT_EQ(axes.MoveCondition_y(), condition);
}

// The Y after-print record: a file from before the job-space length (which used the distance as the
// job space) keeps that space; a file that has it keeps the two apart; the three Y switches are read
// each from its own element (the round-trip table sets the pattern on, off, on; this one off, on, off).
TEST_F(SettingsClasses, YAfterPrintRecordOfOlderFilesAndTheYSwitches)
{
    const fs::path file = Variable_Get() / "AxisParam.xml";
    // A record with three elements and no space element, and the one distance is 20.5. Everything
    // not listed has to read as its default.
    const std::string older = "<AxisCommon_y><positionAfterPrint>3</positionAfterPrint>"
                              "<distanceAfterPrint_mm>20.5</distanceAfterPrint_mm>"
                              "<targetPosAfterPrint_mm>-4</targetPosAfterPrint_mm></AxisCommon_y>";
    settingstest::File_Write(file, settingstest::SettingsXml(older));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    // The two middle values are the space and the distance. Both are 20.5, because the single
    // distance in the file also serves as the space.
    EXPECT_EQ(y.positionAfterPrint, (SPositionAfterPrint_Y{EAxisPosition(3), 20.5f, 20.5f, -4.0f}));
    EXPECT_FALSE(y.printFromOrigin_enable || y.firstMove_enable || y.combineMove_enable);

    settingstest::File_Write(file, settingstest::SettingsXml("<AxisCommon_y><positionAfterPrint>4</positionAfterPrint>"
                                                             "<spaceAfterPrint_mm>7.5</spaceAfterPrint_mm>"
                                                             "<distanceAfterPrint_mm>20.5</distanceAfterPrint_mm>"
                                                             "</AxisCommon_y>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    // Here the file gives 7.5 and 20.5, and each stays in its own place. The target position is
    // not in this file and reads as 0.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint,
              (SPositionAfterPrint_Y{EAxisPosition(4), 7.5f, 20.5f, 0.0f}));

    // Starts from the record just read from the file, so the comparison at the end also covers its
    // position values, which have now been written by the store itself.
    SAxisCommon_Y switches = GC_Helper::AxisParam().AxisCommon_y();
    switches.printFromOrigin_enable = false;
    switches.firstMove_enable = true;
    switches.combineMove_enable = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(switches, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y(), switches);
}

// A toolbar record from a file without the button's motion performs its own button's; the defaults
// do too.
TEST_F(SettingsClasses, ToolbarButtonsWithoutAMotionPerformTheirOwn)
{
    SToolbarButtonParam record;
    // No file exists yet, so this is the built-in list of buttons, in which the button stands for
    // its own motion.
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_Get(EToolbarButton::Down_Z, record));
    EXPECT_EQ(record.mappedButton, EToolbarButton::Down_Z);
    settingstest::File_Write(Variable_Get() / "DPConfig.xml",
                             settingstest::SettingsXml("<DPConfig><ToolbarButtonParam_list><SToolbarButtonParam><button>9</button>"
                                                       "</SToolbarButtonParam><SToolbarButtonParam><button>10</button>"
                                                       "<mappedButton>9</mappedButton></SToolbarButtonParam>"
                                                       "</ToolbarButtonParam_list></DPConfig>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    // The file's first record has no motion, so the button numbered 9 performs its own. The record
    // found by this name is that one, so 9 is Up_Z.
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_Get(EToolbarButton::Up_Z, record));
    EXPECT_EQ(record.mappedButton, EToolbarButton::Up_Z);
    // The record numbered 10 names motion 9, so Down_Z performs Up_Z. An explicit motion is taken
    // as it is and not corrected to the button's own.
    ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_Get(EToolbarButton::Down_Z, record));
    EXPECT_EQ(record.mappedButton, EToolbarButton::Up_Z);
}

TEST_F(SettingsClasses, MiniStepTablesByPassCounts)
{
    // Holds a stray entry at the start, so the getter must replace the table and not append to it;
    // the size check below would fail otherwise.
    std::vector<std::vector<int>> table{{9}};
    for (int m = 1; m <= 4; ++m)
        for (int n = 1; n <= 4; ++n)
        {
            ASSERT_TRUE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(m, n, table));
            // Without stored tables the built-in one has a row for each pass and a column for each
            // mini-step, counting up from 0. For m = 2 and n = 3 that is {0, 1, 2} twice.
            ASSERT_EQ(int(table.size()), m);
            for (const auto& list : table)
            {
                ASSERT_EQ(int(list.size()), n);
                for (int j = 0; j < n; ++j)
                    EXPECT_EQ(list[size_t(j)], j);
            }
        }
    // Five passes are outside the built-in range. The call answers false and empties the table, so
    // old steps cannot be mistaken for an answer. A count of 0 is refused as well.
    EXPECT_FALSE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(5, 1, table));
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(2, 0, table));

    // A single stored table takes the place of the built-in ones altogether: 2 by 2 now gives the
    // stored order, and 1 by 1, which worked before, is refused.
    ASSERT_TRUE(GC_Helper::DPDetail().PassMiniStep_list_Set({{2, 2, {{1, 0}, {0, 1}}}}, false));
    ASSERT_TRUE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(2, 2, table));
    EXPECT_EQ(table, (std::vector<std::vector<int>>{{1, 0}, {0, 1}}));
    EXPECT_FALSE(GC_Helper::DPDetail().passMiniStepManager().passMiniStep_get(1, 1, table));
}

// The first combination of a colour names its partner; a colour without one has none.
TEST_F(SettingsClasses, ColourCombinationByColour)
{
    // 99 is a marker and not a colour used in the combinations below, so it shows whether the call
    // wrote to the argument.
    EColorCode partner = Colour(99);
    EXPECT_FALSE(GC_Helper::DPOption().Color_Combine(Colour(4), partner)) << "none by default";
    // Colour 4 has two entries, with 16 and with 49. The lookup goes by the first, so the order of
    // the list decides.
    ASSERT_TRUE(GC_Helper::DPOption().ColorCombine_list_Set({{4, 16}, {7, 19}, {4, 49}}, false));
    EXPECT_TRUE(GC_Helper::DPOption().Color_Combine(Colour(4), partner));
    EXPECT_EQ(Colour(16), partner);
    EXPECT_TRUE(GC_Helper::DPOption().Color_Combine(Colour(7), partner));
    EXPECT_EQ(Colour(19), partner);
    // Put back to the marker, since the last successful call left 19 here. Colour 16 appears as a
    // partner only, so asking for it must fail and leave the marker in place.
    partner = Colour(99);
    EXPECT_FALSE(GC_Helper::DPOption().Color_Combine(Colour(16), partner)) << "one way only";
    EXPECT_EQ(Colour(99), partner);
}

// The colour-to-unit chain's queries: the nozzle-efficiency fraction and the overlap ink shares of a unit
// without an entry, the abandoned nozzles counted in the group's Y direction, the duplicate parameter and
// the local unit record.
TEST_F(SettingsClasses, ChainQueriesGiveTheirDefaultsWithoutEntries)
{
    // The fraction starts with other values and with a unit in its shut-down list. The call
    // succeeds without an entry, so it has to overwrite both parts and not just return.
    CFraction fraction(3, 5);
    fraction.UnitId_shutdown_list_Set({1});
    ASSERT_TRUE(GC_Helper::DPOption().nozzle_Efficiency().color_fraction_get(Colour(4), fraction));
    EXPECT_EQ(fraction, CFraction());
    // The list is looked at on its own, so a leftover unit is found even if comparing two
    // fractions passed over it.
    EXPECT_TRUE(fraction.UnitId_shutdown_list().empty());
    CFraction half(1, 2);
    half.UnitId_shutdown_list_Set({6});
    Nozzle_Efficiency efficiency;
    efficiency.ColorCode_vs_Fraction_list_Set({{Colour(4), half}});
    ASSERT_TRUE(GC_Helper::DPOption().nozzle_Efficiency_Set(efficiency, false));
    // With an entry the stored fraction is returned. The variable holds the default from the query
    // above, so the new value must have been written by this one.
    ASSERT_TRUE(GC_Helper::DPOption().nozzle_Efficiency().color_fraction_get(Colour(4), fraction));
    EXPECT_EQ(fraction, half);

    SHeadOverlapInkPercent percent;
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_Pattern_ItemInfo(8, percent));
    // Without an entry the unit gets equal shares of 50 and 50, and the record carries the unit
    // number that was asked for.
    EXPECT_EQ(percent, (SHeadOverlapInkPercent{8, 50, 50}));

    EXPECT_EQ(GC_Helper::CaliConfig_NozzleAbandon().commonData().repairMode, 0);
    // Unit 5 gives up rows 0, 3 and 9 of 10. Direction 1 returns them as stored; direction 2
    // counts from the other end, 9 minus the row, which gives 9, 6 and 0 in the stored order and
    // not sorted again.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{5, {0, 3, 9}}}, false));
    std::vector<int> rows;
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(10, 1, 5, rows));
    EXPECT_EQ(rows, (std::vector<int>{0, 3, 9}));
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(10, 2, 5, rows));
    EXPECT_EQ(rows, (std::vector<int>{9, 6, 0}));
    // Unit 6 has no entry. The call still succeeds, and it clears the rows that the previous call
    // left behind.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(10, 2, 6, rows));
    EXPECT_TRUE(rows.empty());

    EXPECT_FALSE(GC_Helper::DPConfig().EnableNegativeDirBand_Get());
    SLocalUnitInfo local;
    // Unlike the queries above, this one has no default to offer, so a unit without an entry is
    // reported as false.
    EXPECT_FALSE(GC_Helper::LocalUnit().ItemInfo_by_UnitId(3, local));
}

TEST_F(SettingsClasses, PurgeUnitsGiveTheirDriveOutputsOrNothing)
{
    // The three units have two, one and no outputs. The one without outputs is known all the same,
    // which sets it apart from a name that is not in the list.
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set(
        {{"Purge_K", {"Pump_K", "Valve_K"}}, {"Purge_W", {"Pump_W"}}, {"Purge_None", {}}}, false));
    const struct
    {
        const char* what;
        std::vector<std::string> units;
        bool known;
        std::vector<std::string> drives;
    } cases[] = {
        {"two units, in the order asked", {"Purge_W", "Purge_K"}, true, {"Pump_W", "Pump_K", "Valve_K"}},
        {"a unit without outputs", {"Purge_None"}, true, {}},
        {"no units", {}, true, {}},
        {"an unknown unit after a known one", {"Purge_K", "Purge_C"}, false, {}},
        {"names match exactly", {"purge_k"}, false, {}},
    };
    for (const auto& c : cases)
    {
        // Begins with a leftover, so each case also checks that the list is replaced. In the case
        // with the unknown second unit, the outputs already found for the first must not be handed
        // out either.
        std::vector<std::string> drives{"left over"};
        EXPECT_EQ(GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(c.units, drives), c.known) << c.what;
        EXPECT_EQ(drives, c.drives) << c.what;
    }
}

TEST_F(SettingsClasses, DriveOutputNameGivesItsDeviceAndBit)
{
    // Each output has a device number and a mask. The mask must have exactly one bit within the
    // low sixteen: 0x1 is bit 0 and 0x8000 is bit 15, while 0x10000 is bit 16, 0x6 has two bits
    // and 0 has none.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"Low", {0, 0x1u}},
                                                         {"High", {1, 0x8000u}},
                                                         {"Pump", {0, 0x10000u}},
                                                         {"Pair", {0, 0x6u}},
                                                         {"Nothing", {0, 0u}}},
                                                        false));
    const struct
    {
        const char* name;
        bool found;
        SDeviceDriveParam param;
    } cases[] = {
        {"Low", true, {0, 0}},      {"High", true, {1, 15}},      {"Pump", false, {9, 9}},
        {"Pair", false, {9, 9}},    {"Nothing", false, {9, 9}},   {"Unknown", false, {9, 9}},
    };
    for (const auto& c : cases)
    {
        // The pair {9, 9} appears in no output, so finding it afterwards means that a failed
        // lookup wrote nothing. The refused rows expect exactly that.
        SDeviceDriveParam param{9, 9};
        EXPECT_EQ(GC_Helper::DeviceDrive().Drive_Name_2_Param(c.name, param), c.found) << c.name;
        EXPECT_EQ(param, c.param) << c.name;
    }
}

TEST_F(SettingsClasses, HeadChannelsOutsideTheSixteenAreRefused)
{
    auto& heads = GC_Helper::HeadSetting_Toshiba();
    // The nearest numbers on both sides of 0 to 15, and one far away. Writing is refused, while
    // reading gives a default record and no error.
    for (int index : {-1, 16, 1000})
    {
        EXPECT_FALSE(heads.WaveVolTemp_Single_Update(index, {{9, 9, 9, 9, 9, 9}})) << index;
        EXPECT_EQ(heads.WaveVolTemp_Single_value(index), SWaveVolTemp_Single()) << index;
    }
    // After all the refused writes the list still equals that of a fresh object, so no channel was
    // changed by an index that wrapped round or was clamped.
    EXPECT_EQ(heads.WaveVolTemp_Single_list(), CSerialize_HeadSetting_Toshiba().WaveVolTemp_Single_list());
}

// The Toshiba page's setters change memory; a save and a reload keep them. Heads outside 0-7 are
// refused and change nothing.
TEST_F(SettingsClasses, ToshibaPageValuesSurviveAReloadAndHeadsOutsideEightAreRefused)
{
    fs::create_directories(Variable_Get());
    // Also used to save before the reload. The later checks go through a second, const reference,
    // so they can only read.
    CSerialize_HeadSetting_Toshiba& toshiba = GC_Helper::HeadSetting_Toshiba();
    toshiba.InkVoltageCueve_Set(3);
    toshiba.ToshibaDryRun_Set(true);
    ASSERT_TRUE(toshiba.headselected_set(0, true));
    ASSERT_TRUE(toshiba.headselected_set(7, true));
    // Head 7 is the last of the eight. It gets both a selection and an ink point, so the upper end
    // of each list is stored.
    ASSERT_TRUE(toshiba.InkPointIndex_Set(7, 4));
    const settingstest::CErrorLogMark mark;
    // The two numbers next to the valid range. Both setters have to refuse them, and the log must
    // hold a failure line afterwards.
    for (int head : {-1, 8})
    {
        EXPECT_FALSE(toshiba.headselected_set(head, true)) << head;
        EXPECT_FALSE(toshiba.InkPointIndex_Set(head, 2)) << head;
    }
    EXPECT_TRUE(mark.Has("failure"));
    // Accepted after the refusals, in memory only; the Serialize on the next line writes it with
    // everything set above.
    ASSERT_TRUE(toshiba.WaveVolTemp_Single_Update(5, {{1.0f, 17.0f, 0, 0, 0, 0}}));
    ASSERT_TRUE(toshiba.Serialize());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const CSerialize_HeadSetting_Toshiba& saved = GC_Helper::HeadSetting_Toshiba();
    EXPECT_EQ(saved.InkVoltageCueve_Get(), 3);
    EXPECT_TRUE(saved.ToshibaDryRun_Get());
    // The expected record starts from the defaults and gets the same changes. Comparing the whole
    // record shows that the refused heads altered nothing else in it.
    SToshibaJobParam job;
    job.DryRun = true;
    job.HeadSelected[0] = job.HeadSelected[7] = true;
    job.InkPointIndex[7] = 4;
    EXPECT_EQ(saved.JobParam(), job);
    // The first value of the channel, 1, is read as the white flag and the second, 17, as the
    // waveform. Channel 4 was not written and has no white flag, so the neighbour is unaffected.
    EXPECT_TRUE(saved.WaveVolTemp_Single_value(5).White_Get());
    EXPECT_EQ(saved.WaveVolTemp_Single_value(5).WaveValue_Get(), 17);
    EXPECT_FALSE(saved.WaveVolTemp_Single_value(4).White_Get());
}

// The step-motor list is one list, reached through either settings object.
TEST_F(SettingsClasses, StepMotorsThroughTheAxisSettings)
{
    // Compares addresses and not contents: both calls have to return the same vector. Two equal
    // copies would pass until one of them was changed.
    EXPECT_EQ(&GC_Helper::AxisParam().StepMotorInfo_list(), &GC_Helper::AxisPrint().StepMotorInfo_list());
    std::vector<SStepMotorInfo> motors(2);
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
    // Set through one object and read through the other, after the size has changed, so the shared
    // list is seen in its new state.
    EXPECT_EQ(GC_Helper::AxisParam().StepMotorInfo_list().size(), 2u);

    // An update replaces only the entry of its motor; a motor not in the list is refused. (The page
    // tests read the saved list back from a fresh store.)
    motors = {{2, 0, SSensorParam_Key(EBoardType(1), 0, 1), 7}, {3, 0, SSensorParam_Key(EBoardType(1), 0, 2), 8}};
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
    const SStepMotorInfo changed{3, 2, SSensorParam_Key(EBoardType(3), 1, 5), 9};
    // The entry is found by its first value, the motor number 3, and is replaced as a whole. Motor
    // 2 keeps its record and its place.
    ASSERT_TRUE(GC_Helper::AxisParam().StepMotorInfo_update(changed, false));
    // Motor 6 is not in the list of 2 and 3. An update does not add, so the call answers false and
    // the size stays 2.
    EXPECT_FALSE(GC_Helper::AxisParam().StepMotorInfo_update({6, 1, {}, 0}, false));
    EXPECT_EQ(GC_Helper::AxisPrint().StepMotorInfo_list(), (std::vector<SStepMotorInfo>{motors[0], changed}));
}

// Sensor inputs by display name and key: exact matches, the first one wins, false when none.
TEST_F(SettingsClasses, SensorInputsByDisplayNameAndKey)
{
    // The stale name must be gone after the failed call: with no inputs the answer is false and
    // the list is emptied.
    std::vector<std::wstring> names{L"stale"};
    EXPECT_FALSE(GC_Helper::SensorConfig().SensorParam_DisplayName_list(names));
    EXPECT_TRUE(names.empty());
    // Used below so that one name belongs to two keys and one key to two names. Both directions
    // then have a first match to choose.
    const SSensorParam_Key media(EBoardType(1), 0, 3), gate(EBoardType(1), 0, 4);
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(
        {{L"Media", media, ESensorTriggerType::Low}, {L"Gate", gate, ESensorTriggerType::Low},
         {L"Media", gate, ESensorTriggerType::Low}},
        false));
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_DisplayName_list(names));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Media", L"Gate", L"Media"}));
    std::wstring name;
    // Two inputs have this key, Gate at index 1 and Media at index 2. The earlier one is returned.
    EXPECT_TRUE(GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(gate, name));
    EXPECT_EQ(name, L"Gate");
    // The board differs and nothing else does, so the whole key is compared. After the failure the
    // name still holds the previous answer.
    EXPECT_FALSE(GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(SSensorParam_Key(EBoardType(2), 0, 4), name));
    EXPECT_EQ(name, L"Gate");
    SSensorParam_Key key;
    EXPECT_TRUE(GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(L"Media", key));
    EXPECT_EQ(key, media);
    // Differs from a stored name in one capital letter and is not found; the key from the lookup
    // before stays as it was.
    EXPECT_FALSE(GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(L"media", key));
    EXPECT_EQ(key, media);
}

// The Y speed of a job is the first entry of its pass count; without one the stored profile stays.
TEST_F(SettingsClasses, YSpeedByPassCount)
{
    // A negative value cannot be confused with a stored speed, so it shows later whether a failed
    // lookup wrote to the argument.
    int speed = -1;
    EXPECT_FALSE(GC_Helper::DPOption().YSpeed_Get(4, speed)) << "none by default";
    // The pass count 4 occurs twice, with 7000 and with 1. The lookup has to stop at the first.
    ASSERT_TRUE(GC_Helper::DPOption().YSpeed_list_Set({{4, 7000}, {8, 3500}, {4, 1}}, false));
    EXPECT_TRUE(GC_Helper::DPOption().YSpeed_Get(4, speed));
    EXPECT_EQ(speed, 7000);
    EXPECT_TRUE(GC_Helper::DPOption().YSpeed_Get(8, speed));
    EXPECT_EQ(speed, 3500);
    // Set back to -1, because the last lookup left 3500 here. There is no entry for 6 passes, and
    // the nearest ones are not used instead.
    speed = -1;
    EXPECT_FALSE(GC_Helper::DPOption().YSpeed_Get(6, speed));
    EXPECT_EQ(speed, -1);
}

TEST_F(SettingsClasses, AutoCleaningProgrammesAreFoundByTheirExactNameKey)
{
    CPWCConfigCleanData autoList;
    autoList.m_cleanType = EPwcCleanType::Auto;
    // One name with a small letter stands before the two equal ones. A comparison that ignored
    // case would answer 1, and one that took the last match would answer 3; the right answer is 2.
    for (const wchar_t* name : {L"Y", L"y2", L"Y2", L"Y2"})
    {
        CPWCConfigCleanData_Sub programme;
        programme.m_name = name;
        autoList.m_programmes.push_back(programme);
    }
    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({autoList}, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());

    // Taken after the reload and checked for null before use, since a type without an entry gives
    // a null pointer.
    const CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Auto);
    ASSERT_NE(data, nullptr);
    const auto& programmes = data->ConfigCleanData_Sub_Array_Get();
    ASSERT_EQ(programmes.size(), 4u);
    // Scans from the front and compares whole names. It returns the position and not the
    // programme, because the two named Y2 could not be told apart otherwise.
    const auto firstNamed = [&programmes](const std::wstring& key) {
        for (size_t i = 0; i < programmes.size(); ++i)
            if (programmes[i].NameKey_Get() == key)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(firstNamed(L"Y"), 0);
    EXPECT_EQ(firstNamed(L"Y2"), 2) << "case matters and the first of equal names wins";
    EXPECT_EQ(firstNamed(L"X"), -1);
}

// A record added without a print time gets the local time of its adding; one with a time keeps it.
TEST_F(SettingsClasses, HistoryRecordWithoutAPrintTimeGetsTheLocalTime)
{
    fs::create_directories(Variable_Get());
    // The clock is read before and after the add, so the stamped time must lie between the two.
    // This avoids assuming how long the add takes.
    const std::wstring before = SPrintHistoryRecord::LocalTime_Now();
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistoryRecord_add(SPrintHistoryRecord(), true));
    const std::wstring after = SPrintHistoryRecord::LocalTime_Now();
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistoryRecord_add(HistoryRecord_Sample(), true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    const std::vector<SPrintHistoryRecord> records = GC_Helper::PrintHistory().printHistory_list();
    // Must hold before the two elements are used by index below.
    ASSERT_EQ(records.size(), 2u);
    const std::wstring& time = records[0].printTime();
    ASSERT_EQ(time.size(), 19u) << StringUtils::wstring_2_string(time);
    for (size_t i = 0; i < time.size(); ++i)
    {
        // Gives the expected kind of character by position: dashes at 4 and 7, a blank at 10,
        // colons at 13 and 16, and a digit elsewhere, for which L'0' stands. A time such as
        // 2026-03-04 05:06:07 fits, with its 19 characters.
        const wchar_t expected = i == 4 || i == 7 ? L'-' : i == 10 ? L' ' : i == 13 || i == 16 ? L':' : L'0';
        if (expected == L'0')
        {
            EXPECT_TRUE(time[i] >= L'0' && time[i] <= L'9') << i;
        }
        else
        {
            EXPECT_EQ(time[i], expected) << i;
        }
    }
    // The text sorts as the time does.
    EXPECT_LE(before, time);
    // Less or equal, because the time is kept in whole seconds and all three may be the same. The
    // second record had its own time and must come back unchanged.
    EXPECT_LE(time, after);
    EXPECT_EQ(records[1], HistoryRecord_Sample());

    // The clear takes no save flag, so the reload shows whether it stored the empty list or left
    // the old file in place.
    ASSERT_TRUE(GC_Helper::PrintHistory().PrintHistoryRecord_ClearAll());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty()) << "the empty history is stored";
}

// One record per resolution pair, the completed area summed into the first area and the partial one
// into the second; an area that is no number changes nothing.
TEST_F(SettingsClasses, AreaStatisticSumsPerResolutionPair)
{
    fs::create_directories(Variable_Get());
    CSerialize_PrintAreaStatistic& areas = GC_Helper::PrintAreaStatistic();
    // The first and third add have the same pair and become one record: 0.5 + 0.25 = 0.75 and 0 +
    // 0.125 = 0.125. The second has the numbers the other way round and is a pair of its own.
    ASSERT_TRUE(areas.PrintAreaParam_Add(720, 600, 0.5, 0.0));
    ASSERT_TRUE(areas.PrintAreaParam_Add(600, 720, 0.0, 0.25));
    ASSERT_TRUE(areas.PrintAreaParam_Add(720, 600, 0.25, 0.125));
    // One unusable value is given as the first area and the next as the second, each beside a
    // valid 0. The whole add must be refused, otherwise a sum would stay unusable for good.
    EXPECT_FALSE(areas.PrintAreaParam_Add(720, 600, std::numeric_limits<double>::quiet_NaN(), 0.0));
    EXPECT_FALSE(areas.PrintAreaParam_Add(720, 600, 0.0, std::numeric_limits<double>::infinity()));
    const std::vector<SPrintAreaParam> expected{{720, 600, 0.75, 0.125}, {600, 720, 0.0, 0.25}};
    EXPECT_EQ(areas.PrintAreaParam_list(), expected);
    // None of the adds had a save flag, so this checks that each stored its result. The areas are
    // exact in binary, so the sums can be compared for equality.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(areas.PrintAreaParam_list(), expected);
}

// The queue thread adds while a page reads and clears: every list read is whole, and the file ends
// with the last state, not an earlier one saved late.
TEST_F(SettingsClasses, HistoryAddsWhileAPageReadsAndClears)
{
    fs::create_directories(Variable_Get());
    constexpr int Adds = 200;
    std::atomic<bool> done{false};
    std::thread page([&done] {
        // Runs as long as the adding thread does, so reading and clearing overlap with the adds at
        // many points.
        while (!done.load())
        {
            // Every record added has this one time. A record seen half written or already
            // destroyed would show a different text.
            for (const SPrintHistoryRecord& record : GC_Helper::PrintHistory().printHistory_list())
                EXPECT_EQ(record.printTime(), L"2026-01-01 00:00:00");
            EXPECT_TRUE(GC_Helper::PrintHistory().PrintHistoryRecord_ClearAll());
            // The adds use a single resolution pair, so the statistic has no record at first and
            // one afterwards, whatever the timing.
            EXPECT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list().size() <= 1u);
        }
    });
    SPrintHistoryRecord record;
    record.printTime(L"2026-01-01 00:00:00");
    for (int i = 0; i < Adds; ++i)
    {
        // One add in twenty saves, 10 of the 200. Saves from this thread and from the clearing
        // thread then compete for the same file.
        EXPECT_TRUE(GC_Helper::PrintHistory().printHistoryRecord_add(record, i % 20 == 0));
        EXPECT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(720, 600, 0.5, 0.0));
    }
    // The flag is set first and the join follows; the other way round the page thread would not
    // stop and the join would wait for ever.
    done = true;
    page.join();
    // With the other thread gone, this add is the last change and it saves. The list in memory is
    // therefore not empty, and the file has to match it after the reload.
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistoryRecord_add(record, true));
    const std::vector<SPrintHistoryRecord> inMemory = GC_Helper::PrintHistory().printHistory_list();
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list(), inMemory) << "the last save holds the last state";
    ASSERT_EQ(GC_Helper::PrintAreaStatistic().PrintAreaParam_list().size(), 1u);
    // Clearing the history does not touch the statistic, so no add may be missing: 200 times 0.5
    // is 100.
    EXPECT_DOUBLE_EQ(GC_Helper::PrintAreaStatistic().PrintAreaParam_list()[0].area1_m2, 0.5 * Adds);
}

// The cleaning tool's operations on the programmes of a type and on the steps of one programme:
// each change the store takes survives a save and a fresh read; every refused one changes nothing.
TEST_F(SettingsClasses, CleaningToolOperationsSurviveAReloadAndRefuseWhatIsOutside)
{
    fs::create_directories(Variable_Get());
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    // Returns the programme names of a type in their order, or an empty list if the type has no
    // entry, so the checks below need no null test of their own.
    const auto names = [&tool](EPwcCleanType type) {
        std::vector<std::wstring> out;
        if (const CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(type))
            for (const auto& sub : data->ConfigCleanData_Sub_Array_Get())
                out.push_back(sub.NameKey_Get());
        return out;
    };
    // The lambda returns nothing, which the ASSERT inside needs. A failure there leaves the lambda
    // only, and the test goes on with its next line.
    const auto reload = [] { ASSERT_TRUE(GC_Helper::Store_Reload()); };
    using Names = std::vector<std::wstring>;

    // Absent records: clean type 2, the step types 1 to 20; a type without an entry has none.
    EXPECT_EQ(tool.PwcConfigToolCommon_Get(), SPwcConfigToolCommon{});
    EXPECT_EQ(tool.PwcConfigToolCommon_Get().cleanType, EPwcCleanType::Operator_2);
    ASSERT_EQ(tool.AvailableOperationList_Get().size(), 20u);
    EXPECT_EQ(tool.AvailableOperationList_Get().front(), EPwcOperationType::Wait);
    EXPECT_EQ(tool.AvailableOperationList_Get().back(), EPwcOperationType::DeviceDrive_Close);
    EXPECT_EQ(tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1), nullptr);

    // Add makes the type's entry and saves; Exist matches the exact name within the type only.
    ASSERT_TRUE(tool.CleanParam_Add(EPwcCleanType::Operator_1, L"A"));
    ASSERT_TRUE(tool.CleanParam_Add(EPwcCleanType::Operator_1, L"B"));
    ASSERT_TRUE(tool.CleanParam_Add(EPwcCleanType::Auto, L"C"));
    // No save was asked for explicitly, so what is found after this reload was stored by the three
    // adds themselves.
    reload();
    EXPECT_EQ(names(EPwcCleanType::Operator_1), (Names{L"A", L"B"}));
    EXPECT_TRUE(tool.CleanParam_Exist(EPwcCleanType::Operator_1, L"A"));
    EXPECT_FALSE(tool.CleanParam_Exist(EPwcCleanType::Operator_1, L"a"));
    EXPECT_FALSE(tool.CleanParam_Exist(EPwcCleanType::Operator_1, L"C"));
    EXPECT_FALSE(tool.CleanParam_Exist(EPwcCleanType::Operator_2, L"A"));

    // Steps of "A": add, set, moves, remove, each refusing outside the list.
    CPWCConfigCleanData_Sub* a = tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1)->CleanData_Sub_Get(0);
    // The steps below work directly on the store's programme through this pointer, so they change
    // the store's memory and not a copy.
    ASSERT_NE(a, nullptr);
    CPWCParam_Wait wait;
    wait.duration_ms(500);
    wait.name(L"first");
    const CPWCParam_Move_X moveX;
    const CPWCParam_GoHome_Y homeY;
    // A null step is refused here, and again by the setter below, so no empty place can get into
    // the list.
    EXPECT_FALSE(a->OperationParam_Add(nullptr));
    ASSERT_TRUE(a->OperationParam_Add(&wait));
    ASSERT_TRUE(a->OperationParam_Add(&moveX));
    // Two steps exist, so index 2 is the first one outside. The setter replaces and does not
    // append.
    EXPECT_FALSE(a->PWCParam_Set(2, &homeY));
    EXPECT_FALSE(a->PWCParam_Set(1, nullptr));
    // The X move at index 1 becomes the Y homing; the list is now wait, homing.
    ASSERT_TRUE(a->PWCParam_Set(1, &homeY));
    EXPECT_NE(a->PWCParam_Get(1), &homeY) << "the store keeps a copy";
    EXPECT_EQ(a->PWCParam_Get(2), nullptr);
    EXPECT_EQ(a->PWCParam_Get(-1), nullptr);
    // The first step cannot go up and the last cannot go down; both calls answer false and the
    // order stays.
    EXPECT_FALSE(a->PWCParam_MoveUp(0));
    EXPECT_FALSE(a->PWCParam_MoveDown(1));
    EXPECT_FALSE(a->PWCParam_Remove(2));
    // From wait, homing: moving 0 down gives homing, wait; an X move is added and removed again at
    // index 2; moving 1 up gives wait, homing; moving 0 down gives homing, wait, which is what the
    // reload must show.
    ASSERT_TRUE(a->PWCParam_MoveDown(0));
    ASSERT_TRUE(a->OperationParam_Add(&moveX));
    ASSERT_TRUE(a->PWCParam_Remove(2));
    ASSERT_TRUE(a->PWCParam_MoveUp(1));
    ASSERT_TRUE(a->PWCParam_MoveDown(0));
    a->NameKey_Set(L"A2");
    // The step operations and the new name changed memory only, so they need this save before the
    // reload.
    ASSERT_TRUE(tool.Serialize());
    reload();
    // Fetched again, because the reload has filled the store anew and the old pointer may no
    // longer point to a programme.
    a = tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1)->CleanData_Sub_Get(0);
    ASSERT_EQ(a->VecPWCParam_Get().size(), 2u);
    EXPECT_EQ(a->NameKey_Get(), L"A2");
    EXPECT_EQ(a->PWCParam_Get(0)->type(), EPwcOperationType::GoHome_Y);
    ASSERT_EQ(a->PWCParam_Get(1)->type(), EPwcOperationType::Wait);
    // The cast relies on the type check in the line before, which ends the test if the step is of
    // another kind.
    EXPECT_EQ(static_cast<const CPWCParam_Wait*>(a->PWCParam_Get(1))->duration_ms(), 500);
    EXPECT_EQ(a->PWCParam_Get(1)->name(), L"first");

    // Programmes: moves and remove refuse the ends and outside; copy appends a copy, the same type too.
    CPWCConfigCleanData* one = tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1);
    EXPECT_TRUE(one->CleanParam_Exist(1));
    EXPECT_FALSE(one->CleanParam_Exist(2));
    EXPECT_FALSE(one->CleanParam_MoveUp(0));
    EXPECT_FALSE(one->CleanParam_MoveDown(1));
    EXPECT_FALSE(one->CleanParam_Remove(2));
    EXPECT_FALSE(one->CleanParam_Remove(-1));
    // The source has two programmes, so index 2 names none and nothing may be copied.
    EXPECT_FALSE(tool.CleanParam_Copy(EPwcCleanType::Operator_1, 2, EPwcCleanType::Auto));
    // The three copies go to a type that has an entry, to the source type itself and to a type
    // without one. The last has to create the entry. Each copy is stored without a separate save.
    ASSERT_TRUE(tool.CleanParam_Copy(EPwcCleanType::Operator_1, 0, EPwcCleanType::Auto));
    ASSERT_TRUE(tool.CleanParam_Copy(EPwcCleanType::Operator_1, 0, EPwcCleanType::Operator_1));
    ASSERT_TRUE(tool.CleanParam_Copy(EPwcCleanType::Operator_1, 0, EPwcCleanType::Operator_2));
    reload();
    EXPECT_EQ(names(EPwcCleanType::Auto), (Names{L"C", L"A2"}));
    EXPECT_EQ(names(EPwcCleanType::Operator_1), (Names{L"A2", L"B", L"A2"}));
    EXPECT_EQ(names(EPwcCleanType::Operator_2), (Names{L"A2"}));
    // The copy brought its two steps along and not just the name.
    EXPECT_EQ(tool.CleanParam_Get(EPwcCleanType::Auto, 1).size(), 2u);
    // Taken again after the reload, for the same reason as the programme pointer above.
    one = tool.PWCConfigCleanData_Get(EPwcCleanType::Operator_1);
    // A2 B A2 -> B A2 A2 -> A2 B A2 -> A2 B
    ASSERT_TRUE(one->CleanParam_MoveUp(1));
    ASSERT_TRUE(one->CleanParam_MoveDown(0));
    ASSERT_TRUE(one->CleanParam_Remove(2));
    // The moves and the removal were made on the type's entry and not through the tool, so they
    // have to be saved here.
    ASSERT_TRUE(tool.Serialize());
    reload();
    EXPECT_EQ(names(EPwcCleanType::Operator_1), (Names{L"A2", L"B"}));

    // The common record (its setter saves; a refused setter changes nothing) and the offered types.
    ASSERT_TRUE(tool.PwcConfigToolCommon_Set(SPwcConfigToolCommon{.cleanType = EPwcCleanType::Auto, .flag = true}));
    // The list is given in the reverse of its numeric order and with two types, so a store that
    // sorted it or added the usual ones would be noticed.
    ASSERT_TRUE(tool.AvailableOperationList_Set({EPwcOperationType::GoHome_Y, EPwcOperationType::Wait}, true));
    reload();
    EXPECT_EQ(tool.PwcConfigToolCommon_Get(), (SPwcConfigToolCommon{.cleanType = EPwcCleanType::Auto, .flag = true}));
    EXPECT_EQ(tool.AvailableOperationList_Get(), (std::vector<EPwcOperationType>{EPwcOperationType::GoHome_Y, EPwcOperationType::Wait}));
    // The record's setter is made to refuse, so the call must answer false and the type stored
    // before must still be there. The second call lifts the refusal again for what follows.
    wendlecot_test::RecordSet_Refuse("SPwcConfigToolCommon");
    EXPECT_FALSE(tool.PwcConfigToolCommon_Set(SPwcConfigToolCommon{}));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(tool.PwcConfigToolCommon_Get().cleanType, EPwcCleanType::Auto);
    // Differs from the beginning of the test, where no list was stored and twenty types were
    // offered. A list that is stored but empty must not fall back to them.
    ASSERT_TRUE(tool.AvailableOperationList_Set({}, true));
    reload();
    EXPECT_TRUE(tool.AvailableOperationList_Get().empty()) << "an empty list stored stays empty";
}

// One unit of the carriage changes in place, keeping its id; an unknown unit or a position that is
// not finite changes nothing; the nozzle line's length follows the head base record.
TEST_F(SettingsClasses, CarriageUnitUpdateAndNozzleLineLength)
{
    fs::create_directories(Variable_Get());
    CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    ASSERT_TRUE(cart.ItemInfo_list_Set({{1, Colour(1), 0, 10.0, EUnitDirection(1), 2.0}, {2, Colour(4), 0, 20.0, EUnitDirection(1), 3.0}}, false));
    // Carries the id 9 on purpose. The update goes to unit 2 and has to keep that id, so after the
    // reload the new position is found under 2 and nothing under 9.
    SCartUnit moved{9, Colour(4), 0, 25.5, EUnitDirection(1), 4.5};
    ASSERT_TRUE(cart.ItemInfo_Update(2, moved, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    SCartUnit read;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_by_UnitId(2, read));
    EXPECT_EQ(read.xPos_mm, 25.5);
    EXPECT_EQ(read.yPos_mm, 4.5);
    EXPECT_FALSE(GC_Helper::CartUnit().ItemInfo_by_UnitId(9, read));

    // A copy of the whole list, taken before the refused updates, so the comparison at the end
    // covers both units and all their fields.
    const std::vector<SCartUnit> before = GC_Helper::CartUnit().ItemInfo_list();
    // No unit 5 exists; the update must not add one.
    EXPECT_FALSE(GC_Helper::CartUnit().ItemInfo_Update(5, moved, false));
    // Each coordinate is made unusable in turn while the other one is finite, so both have to be
    // checked by the update.
    moved.xPos_mm = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(GC_Helper::CartUnit().ItemInfo_Update(1, moved, false));
    moved.xPos_mm = 1.0;
    moved.yPos_mm = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(GC_Helper::CartUnit().ItemInfo_Update(1, moved, false));
    // Here the values are fine and the save fails. The update has to answer false and take the
    // change back, so that memory does not run ahead of the file.
    wendlecot_test::Serialize_Refuse(L"CartUnit.xml");
    moved.yPos_mm = 1.0;
    EXPECT_FALSE(GC_Helper::CartUnit().ItemInfo_Update(1, moved, true));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(GC_Helper::CartUnit().ItemInfo_list(), before);

    // The length is nozzles / resolution * 25.4, for example 320 / 360 * 25.4, about 22.58 mm.
    // With a resolution of 0 the expected length is 0, so the division must not be done.
    const struct
    {
        int32_t resolution;
        int32_t nozzles;
        double length;
    } lengths[] = {{360, 320, 320.0 / 360.0 * 25.4}, {600, 1280, 1280.0 / 600.0 * 25.4}, {0, 320, 0.0}};
    for (const auto& c : lengths)
    {
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(SCartHeadBaseInfo{c.resolution, c.nozzles}, false));
        EXPECT_DOUBLE_EQ(GC_Helper::CartUnit().UnitLength_mm(), c.length) << c.resolution;
    }
}

// What the Qt main window reads when it is built: its custom functions (kind and name per language),
// the tool-bar icon size and the debug flag survive a reload; files from before them keep the defaults.
TEST_F(SettingsClasses, MainWindowCommandSettingsSurviveAReload)
{
    // The defaults are checked first, since the values saved below have to differ from them for
    // the reload to prove anything.
    EXPECT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list().empty());
    EXPECT_EQ(GC_Helper::GeneralConfig().uiToolBar().iconSize, 32);
    EXPECT_FALSE(GC_Helper::DPConfig().CommonData_2().IsDebugMode);
    // Has a kind and a name in two languages. The record after it has a kind and no name, and it
    // must come back as an entry of its own with nothing taken over from the first.
    SCustomFunctionInfo home;
    home.kind = 1;
    home.name.String_Set(ELanguageType::English, L"Home Y");
    home.name.String_Set(ELanguageType::Chinese_Simplified, L"\u56de\u539f\u70b9");
    SCustomFunctionInfo unnamed;
    unnamed.kind = 7;
    // The stored record is copied and one value changed, so the other tool-bar values go back as
    // they were. The debug flag below is handled the same way.
    SUIToolBar bar = GC_Helper::GeneralConfig().uiToolBar();
    bar.iconSize = 48;
    SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
    common.IsDebugMode = true;
    // SetUp removed the folder, so it is made here before the three saves.
    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::DPOption().CustomFunctionInfo_list_Set({home, unnamed}, true));
    ASSERT_TRUE(GC_Helper::GeneralConfig().uiToolBar_Set(bar, true));
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::DPOption().CustomFunctionInfo_list(), (std::vector<SCustomFunctionInfo>{home, unnamed}));
    EXPECT_EQ(GC_Helper::GeneralConfig().uiToolBar().iconSize, 48);
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData_2().IsDebugMode);
}
