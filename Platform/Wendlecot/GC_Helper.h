#pragma once
// The global settings store: one object per settings class, each kept in its own XML file below the
// start folder's "AssemblyData/Variable/". An object is loaded from its file on first use; a missing
// file leaves the defaults and is written only when the object is saved.
//
// Adding a settings class <Name> (sources here are collected by pattern, nothing else to register):
//  1. CSerialize_<Name>.h / .cpp in this folder: class CSerialize_<Name> : public GCSerialize_Base,
//     with its record struct(s) and their defaults, XmlFileName() returning L"<Name>.xml",
//     Root_Write / Root_Read mapping each record under one element named after it, const getters, and
//     setters "bool <Record>_Set(const S<Record>& value, bool save)" built on Record_Set (a false
//     flag only changes memory, which is also how tests set values).
//  2. In CSerialize_<Name>.cpp define the accessor:
//         CSerialize_<Name>& GC_Helper::<Name>() { return GC_Settings_Instance<CSerialize_<Name>>(); }
//  3. Add one forward declaration and one accessor line to the marked blocks below.
// Keep this header light: callers include the class's own header for its members. Reach an object only
// through its accessor: GC_Settings_Instance instantiated in another library would make a second copy.
// Saving does not create the settings folder; it is part of the installation (tests create it).
// A settings class must be default-constructible and copy-assignable: Store_Reload resets it that way.

// ---- settings classes (forward declarations, one line each) ----
class CSerialize_DPOption;
class CSerialize_MotorParam;
enum ERipFileHeadType : unsigned int; // the raster readers' header format (a 32-bit magic)
#include <string> // for the print-way, colour-group and pass-number queries below
#include <vector>
#include <utility> // for the unit id and name pairs below
#include <memory> // for the cleaning-programme step query below
class CSerialize_PrintWay;
class CSerialize_ColorGroup;
class CSerialize_Resolution;
class CSerialize_PassNum;
class CSerialize_ColorDensity;
class CSerialize_AxisParam;
class CSerialize_CartUnit;
class CSerialize_GeneralConfig;
class CSerialize_HotFolder;
class CSerialize_PreviewFilePath;
struct SFileType_Single;
class CSerialize_NetworkCommon;
class CSerialize_SensorConfig;
class CSerialize_UnitConvert;
class Serialize_UVParam;
class CSerialize_CaliInfo_Step;
class Serialize_DeviceDrive;
struct SDeviceDriveParam_Output;
class CSerialize_SpitMode;
struct SSpitModeInfo_Output;
class CSerialize_PrinterProperty;
class CSerialize_HeadSetting;
class CSerialize_LCDConfig;
enum class EColorCode : int; // the data-processing library's colour codes (int32_t)
#include <cstdint> // for the ink-stripe density below
class CSerialize_InkStripe;
class Serialize_InkChannel;
class Serialize_HeadDataChannel;
struct SInkStripeParam_Pixel;
enum class EColorBarDensity : int32_t;
class CSerialize_CaliInfo_Vertical;
class CColorGroupInfo;
enum class EMotorId : int32_t; // the motor names (0 None, 1 X ... 6 Y2)
class CSerialize_CaliConfig_NozzleAbandon;
class CSerialize_CaliConfig_LineLocation;
class CSerialize_PrintSpeed;
class CSerialize_BasicConfig;
class CSerialize_DPConfig;
class CSerialize_Feather;
class CSerialize_CaliConfig_Horizon;
class CSerialize_CaliInfo_Horizon;
class CSerialize_CaliConfig_Step;
class CSerialize_AxisPrint;
class CSerialize_UmbriskParam;
class CSerialize_PWCConfigTool;
class CSerialize_PWCAutoClean;
class CSerialize_PurgeInk;
class CSerialize_HeadSetting_Toshiba;
class PWCParam_Base;
enum class EPwcCleanType : int32_t;
class CSerialize_PrinterProperty;
class CSerialize_DPDetail;
class Serialize_LocalUnit;
class Serialize_MapId;
class CSerialize_PrintHistory;
class CSerialize_PrintAreaStatistic;
class CSerialize_ActualHeadLayout;
struct SCaliParam_Horizontal;
class CSerialize_CaliConfig_Pattern;
class CSerialize_CaliConfig_Mechanical;
class Serialize_HeadLayout;
class CSerialize_CaliConfig_CheckNozzle;
class CSerialize_CaliConfig_OnePassLine;
struct SCaliInfo_Horizon_Key;
class CSerialize_ConfigType;
class CSerialize_RegisterMonitor;
// ---- end of settings classes ----

class GC_Helper
{
public:
    // Brings every object already in use back to its file's state (defaults where a file is missing).
    // For tests, which start in fresh folders; not safe while other threads read settings.
    static bool Store_Reload();

    // ---- accessors (one line each; defined in the class's own source) ----
    static CSerialize_DPOption& DPOption();
    static CSerialize_MotorParam& MotorParam();
    static bool Report_Mismatch_ColorModeDeduce(ERipFileHeadType headType, int colorCount); // true when reported
    static CSerialize_PrintWay& PrintWay();
    static CSerialize_ColorGroup& ColorGroup();
    static bool ColorGroup_CustomColor_Get(const std::wstring& colorGroupKey, std::vector<EColorCode>& colours);
    static CSerialize_Resolution& Resolution();
    static bool Report_Mismatch_Resolution_X(int xResolution); // true when reported
    static bool Report_Mismatch_Resolution_Y(int yResolution); // true when reported
    static bool Report_Mismatch_BitsPerPixel(int bitsPerPixel); // true when reported
    static CSerialize_PassNum& PassNum();
    static bool SupportPassNumVector_Get(int xResolution, int yResolution, std::vector<int>& list); // false: none
    static bool SupportPassNum_Get(int xResolution, int yResolution, std::vector<int>& list); // false: none
    static CSerialize_ColorDensity& ColorDensityParam();
    static CSerialize_AxisParam& AxisParam();
    static CSerialize_CartUnit& CartUnit();
    static CSerialize_GeneralConfig& GeneralConfig();
    static CSerialize_HotFolder& HotFolder();
    static bool HotFolder_RemoveAllFile(); // empties the hot folder; true on success
    static CSerialize_PreviewFilePath& PreviewFilePath();
    // The add-job dialog's file types (CSerialize_JobFileType.h), read from their file; false when unreadable.
    static bool JobFileType(std::vector<SFileType_Single>& types);
    static CSerialize_NetworkCommon& NetworkCommon();
    static CSerialize_SensorConfig& SensorConfig();
    static CSerialize_UnitConvert& UnitConvert();
    static Serialize_UVParam& UVParam();
    static CSerialize_CaliInfo_Step& CaliInfo_Step();
    static Serialize_DeviceDrive& DeviceDrive();
    // Output names to (device, drive-output word) through DeviceDrive()'s list; an unknown name fails.
    static bool DeviceDrive_Name_2_Output(const std::vector<std::string>& names,
                                          std::vector<SDeviceDriveParam_Output>& outputs);
    static CSerialize_SpitMode& SpitMode();
    static CSerialize_LCDConfig& LCDConfig();
    // Spit unit names to (device, head board, head selection) through SpitMode()'s list; an unknown
    // name fails.
    static bool SpitMode_Name_2_Output(const std::vector<std::string>& names,
                                       std::vector<SSpitModeInfo_Output>& outputs);
    // Axis units: millimetres to X pixels at the maximum X printer resolution of Resolution(), or to
    // motor pulses (Y, Z) through the factors of UnitConvert(), rounded half away from zero, and back.
    // A resolution or factor that is not positive, or a result beyond int, gives 0 and is logged.
    static int mm_2_pixel_X(float mm);
    // The common factor that reduces two resolutions (their greatest common divisor); 0 when either is
    // not positive, so a caller never divides by it unchecked.
    static int LCM_get(int first, int second);
    // Millimetres to pixels at a resolution in dots per inch, rounded the same way.
    static int mm_2_pixel(float mm, int resolution);
    static float pixel_2_mm_X(int pixel);
    static int mm_2_pulse_Y(float mm);
    static float pulse_2_mm_Y(int pulse);
    static int mm_2_pulse_Y2(float mm);
    static float pulse_2_mm_Y2(int pulse);
    static int mm_2_pulse_Z(float mm);
    static float pulse_2_mm_Z(int pulse);
    static CSerialize_PrinterProperty& PrinterProperty();
    // The display name of a head-board type value as a board reports it: "None" for 0, otherwise "HB_"
    // followed by the value in decimal ("HB_209"); every value has a name.
    static std::wstring HeadBoardType_Value_2_Name(uint32_t value);
    static CSerialize_HeadSetting& HeadSetting();
    static CSerialize_InkStripe& InkStripe();
    static Serialize_InkChannel& InkChannel();
    static Serialize_HeadDataChannel& HeadDataChannel();
    // The stripe geometry stored for an X resolution; without an entry, or with the ink-stripe mode 0,
    // a record without stripes. False for a resolution below 1.
    static bool InkStripe_InkStripeParam_get(int xResolution, SInkStripeParam_Pixel& out);
    // The stored run of inked and blank pixels of a density; false for a density without one.
    static bool InkStripe_Density_2_DataScale(EColorBarDensity density, int& inked, int& blank);
    // The unit's colour slot in the stripe; 0 (logged) when none is stored.
    static int InkStripe_UnitId_2_ColorIndex(int unitId);
    // The colour group describing the units of the ink stripes: the group named by the ink-stripe
    // settings' key, or `current` (the print's group) when no key is stored; null when no group has
    // the key. The pointer is valid until the colour-group settings change.
    static const CColorGroupInfo* InkStripe_ColorGroup(const CColorGroupInfo* current = nullptr);
    static CSerialize_CaliInfo_Vertical& CaliInfo_Vertical();
    // Per colour group, colour and head (0 when nothing is stored; false for a negative index): the
    // nozzles shared with the next head, and the nozzles abandoned at the head and at the tail end.
    static bool OverlapNozzles_Tail_Get(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles);
    static bool AbandonNozzles_Head_Get_job(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles);
    static bool AbandonNozzles_Tail_Get_job(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles);
    // The overlap nozzles at a head's head end: for head h from 1 the seam that OverlapNozzles_Tail_Get
    // reads as the tail of head h - 1 (one count seen from both heads), for head 0 a count of its own.
    // Update adds the value (relative) or sets it, rounded to whole nozzles with halves away from zero,
    // and with save writes the file. False (logged, nothing changed) for a negative index or result, a
    // value that is not finite, or a refused write.
    static bool OverlapNozzles_Head_Get(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles);
    static bool OverlapNozzles_Head_Update(const CColorGroupInfo& group, int colorIndex, int headIndex, double value,
                                           bool relative, bool save);
    // Whether the group's overlaps can be printed: for every colour with more than one head, no seam
    // count is negative and the two seams of a head leave it nozzles of its own (their sum below the
    // colour's used nozzles per head). False (logged) otherwise.
    static bool OverlapNozzles_Check(const CColorGroupInfo& group);
    // The pattern colour group's abandoned nozzles at the tail and at the head end of a colour's head
    // (0 when nothing is stored). Set refuses a negative index or count (logged, nothing changed) and
    // with save writes the file; a refused write restores the entries.
    static bool OverlapNozzleAbandon_Pattern_Tail_Get(int colorIndex, int headIndex, int& nozzles);
    static bool OverlapNozzleAbandon_Pattern_Tail_Set(int colorIndex, int headIndex, int nozzles, bool save);
    static bool OverlapNozzleAbandon_Pattern_Head_Get(int colorIndex, int headIndex, int& nozzles);
    static bool OverlapNozzleAbandon_Pattern_Head_Set(int colorIndex, int headIndex, int nozzles, bool save);
    // The overlap ink shares of a pattern colour's head: the tail end is the second share, the head end
    // the first, of every unit of the head; the read takes the head's first unit. A share outside 0 to
    // 100, a negative index or a head without units is refused (logged, nothing changed).
    static bool OverlapInkPercent_Pattern_Tail_Get(int colorIndex, int headIndex, int& percent);
    static bool OverlapInkPercent_Pattern_Tail_Set(int colorIndex, int headIndex, int percent, bool save);
    static bool OverlapInkPercent_Pattern_Head_Set(int colorIndex, int headIndex, int percent, bool save);
    // A typed vertical correction of a unit in dots of the heads' Y resolution (CartHeadBaseInfo): the
    // unit's Y offset grows by value / resolution x 25.4 mm (25.4 as a float, the display page's
    // conversion) and the file is written. The flag is logged and changes nothing. False (logged,
    // nothing changed) for a unit the carriage does not have, a resolution not above 0, a result that
    // is not finite or a refused store.
    static bool Unit_VerticalPos_Adjust(int unitId, double value, bool flag);
    static CSerialize_CaliConfig_NozzleAbandon& CaliConfig_NozzleAbandon();
    static CSerialize_CaliConfig_LineLocation& CaliConfig_LineLocation();
    // The line-location result read off the pattern: the calibrated unit of the line-location settings
    // moves by value dots (Unit_VerticalPos_Adjust). False (logged) when that refuses.
    static bool CaliConfig_LineLocation_Update(float value);
    // The ladder-line pattern's job width (mm): a rung of two nozzle-line widths per colour of the
    // pattern colour group (one rung without a group).
    static float CaliConfig_LadderLine_JobWidth_mm();
    static CSerialize_PrintSpeed& PrintSpeed();
    static CSerialize_BasicConfig& BasicConfig();
    static CSerialize_DPConfig& DPConfig();
    static CSerialize_Feather& Feather();
    static CSerialize_CaliConfig_Horizon& CaliConfig_Horizon();
    static bool CaliConfig_Horizon_BaseDrawUnitId(int& unitId); // false: none configured
    // Stores the horizontal pages' settings and writes the file.
    static bool CaliConfig_Horizon_Param_Set(const SCaliParam_Horizontal& param);
    static CSerialize_CaliInfo_Horizon& CaliInfo_Horizon();
    // The key horizontal calibration values are stored and looked up under, for a print speed, an X
    // (job) resolution and a job value (the waveform mode of the pages, header byte 53 of a job): the
    // fire resolution is the smaller of the X resolution and the maximum X fire resolution, the
    // frequency division the printer's maximum X resolution over it (0 for a fire resolution below 1).
    static SCaliInfo_Horizon_Key CaliInfo_Horizon_Key_Make(int speedMode, int xResolution, int jobValue);
    static CSerialize_CaliConfig_Step& CaliConfig_Step();
    // A copy of the colour group the calibration patterns print with; false when the key is unknown.
    static bool Pattern_ColorGroupInfo(CColorGroupInfo& group);
    // The display name of a colour of the group: the English name of the carriage colour code of the
    // colour's first item ("K", "Lc"). False (name as given) for a colour without items or whose unit
    // the carriage does not have.
    static bool ColorIndex_2_ColorName(const CColorGroupInfo& group, int colorIndex, std::wstring& name);
    // The display name of a unit of the group: the English name of its carriage colour code, "_" and
    // its place among the units of its colour in the group, from 1 ("K_1", "K_2"). False (name as
    // given) for a unit the group or the carriage does not have.
    static bool UnitId_2_UnitName(const CColorGroupInfo& group, int unitId, std::wstring& name);
    // The (unit id, unit name) pairs of the pattern colour group's units, in the group's stored order,
    // named as UnitId_2_UnitName names them. False ("failure", list empty) when the group or a name
    // cannot be read. The flag changes nothing (its callers pass false).
    static bool HeadId_vs_HeadName_list(bool flag, std::vector<std::pair<int, std::wstring>>& list);
    // The nozzles one base step of the group advances: the used nozzle length of colour 0 (its units'
    // nozzles less the abandoned ones, the used-nozzle fraction applied) over the heads of colour 0,
    // rounded down. False (logged, message as given) without a head of colour 0 or below 1 nozzle.
    static bool CaliConfig_Step_BaseStepHeadNozzleCount_Current(const CColorGroupInfo& group, int& nozzleCount,
                                                                std::wstring& message);
    // The nozzles of one base step head of the group as the heads are built, before abandoned nozzles
    // and the used-nozzle fraction are taken off: the nozzles of one unit (the head base record's
    // nozzle count) times the units of colour 0 on the head, the largest over the heads of colour 0.
    // What a prepared step is calibrated for and what the basic and verify pages check it against.
    // False (logged, message set) when colour 0 has no head.
    static bool CaliConfig_Step_BaseStepHeadNozzleCount_Max(const CColorGroupInfo& group, int& nozzleCount,
                                                            std::wstring& message);
    // The nozzles colour 0 of the pattern colour group prints with, over all its heads, the used-nozzle
    // fraction applied (what one pass of the step pattern by pass and feathering divides); 0 (logged)
    // when the group cannot be had.
    static int CaliConfig_Step_ColorNozzleCount();
    // The step-prepare calibration of a step motor: the pattern fed `pulses` pulses and the operator
    // measured `mm` millimetres, so the motor's pulses per inch become pulses / (mm / 25.4), stored in
    // CaliInfo_Step() with save. False, with the reason in error (and logged), for pulses or
    // millimetres not above 0, a result not finite, a motor outside the pulses-per-inch table or a
    // refused store. The colour groups are those the pattern printed with; the ratio does not need them.
    static bool CaliConfig_StepPrepare(EMotorId motor, const CColorGroupInfo& groups, int pulses, float mm, std::wstring& error);
    // Sets up a step motor's step once its pulses per inch are prepared, so that the basic and verify
    // pages find it calibrated for the heads of the group: the nozzle count N0 is
    // CaliConfig_Step_BaseStepHeadNozzleCount_Max of the group; the pulses P = N0 x the motor's pulses
    // per inch / the cart's Y head resolution (CSerialize_CartUnit::HeadResolution_Y, the nozzle pitch),
    // to whole pulses with halves away from zero; the detail correction 0; stored with save. False,
    // with the reason in error (and logged), the step as it was, when N0 cannot be had, the motor has
    // no usable pulses per inch, the head resolution is not above 0, P is not above 0, or the store
    // refuses. The pulses per inch are not touched.
    static bool CaliConfig_StepPrepare_StepParam(EMotorId motor, const CColorGroupInfo& group, std::wstring& error);
    static CSerialize_AxisPrint& AxisPrint();
    // The carriage height a first Y position may add (the print settings of the Y axis).
    static float CartHeight_mm_Get();
    // Whether a cart unit of the group's items has the colour code.
    static bool ColorGroup_Contain_Color(const CColorGroupInfo& group, EColorCode code);
    // A colour's share of the group's resolution split: its entry of the group's SplitIndex_list, or,
    // with an empty list, how many earlier colours of the group print the same ink (cart unit colour
    // code of head 0, unit 0). False for a colour outside the group, a list without an entry for it,
    // or a colour without a cart unit.
    static bool ColorGroup_SplitIndex_by_ColorIndex(const CColorGroupInfo& group, int colorIndex, int& splitIndex);
    static CSerialize_UmbriskParam& UmbriskParam();
    static CSerialize_PWCConfigTool& PWCConfigTool();
    static CSerialize_PWCAutoClean& PWCAutoClean();
    static CSerialize_PurgeInk& PurgeInk();
    static CSerialize_HeadSetting_Toshiba& HeadSetting_Toshiba();
    // A copy of one step of a programme file (read into an object of its own); false (out empty) when the
    // file does not read or holds no such type, programme or step.
    static bool GeneralConfigTool_OperationParam_Get_2(const std::wstring& file, EPwcCleanType type, int programme,
                                                       int step, std::unique_ptr<PWCParam_Base>& out);
    // True while the machine runs in emulation (checks of measured results always pass). The setter
    // is for tests; the flag is false at start.
    static bool Is_Emulate_Debug();
    static void Is_Emulate_Debug_Set(bool emulate);
    // True while the service features of the RIP service (its start and open tabs, its test button) are
    // shown. The setter is for tests; the flag is false at start.
    static bool Is_Emulate_CertainPC();
    static void Is_Emulate_CertainPC_Set(bool emulate);
    // The version numbers kept for the configuration files of a folder (in the folder's
    // "FileVersion.xml"): the highest one held for the file, false when none is held or the record does
    // not read; Set adds one (false for a missing folder, a name that is empty or holds a path
    // separator, a negative version, or a record that cannot be written).
    static bool FileVersion_Get_Max(const std::string& folder, const std::string& fileName, int& version);
    static bool FileVersion_Set(const std::string& folder, const std::string& fileName, int version);
    static CSerialize_DPDetail& DPDetail();
    static Serialize_LocalUnit& LocalUnit();
    static Serialize_MapId& MapId();
    static CSerialize_PrintHistory& PrintHistory();
    static CSerialize_PrintAreaStatistic& PrintAreaStatistic();
    static CSerialize_ActualHeadLayout& ActualHeadLayout();
    // The distance (mm) of head group k + 1 from group 1 in the actual head layout; the setter writes
    // the file. False for k outside 1 to the group count - 1 or a group without units, and on set for a
    // value not finite.
    static bool ActualHeadLayout_GroupSpace_mm_Get(int k, double& mm);
    static bool ActualHeadLayout_GroupSpace_mm_Set(int k, double mm);
    // The spacing (mm) between the heads of head group g; the setter writes the file. False for a group
    // of fewer than two heads, and on set for a value not finite.
    static bool ActualHeadLayout_HeadSpace_mm_Get(int g, double& mm);
    static bool ActualHeadLayout_HeadSpace_mm_Set(int g, double mm);
    // The name of head h of group g: the label of its unit at place 0; false ("failure", name as given)
    // for a head the layout does not hold.
    static bool AcutalHeadLayout_HeadName(int g, int h, std::wstring& name);
    static CSerialize_CaliConfig_Pattern& CaliConfig_Pattern();
    static CSerialize_CaliConfig_Mechanical& CaliConfig_Mechanical();
    // The horizontal head alignment's job width (mm): its loop count (below 0 taken as 0) x
    // CSerialize_CaliConfig_Mechanical::LoopWidth_mm.
    static float Mechanical_HACH_JobWidth_mm_Get();
    static Serialize_HeadLayout& HeadLayout();
    // The colour name of a head of a head line: the English name of the carriage colour code of its
    // unit 0. False (name as given) for a head without that unit or a unit the carriage does not have.
    static bool HeadLayoutInfo_ColorName_Get(int lineIndex, int headIndex, std::wstring& name);
    // Moves a head of a head line by v mm: v is added to the Y offset (CSerialize_CaliInfo_Vertical) of
    // every unit of that head, all or nothing; save writes the vertical calibration file. False
    // ("failure", nothing changed) for a line or head the head layout does not hold, a result that is
    // not finite or a refused write.
    static bool HeadLayout_VPos_Update(int lineIndex, int headIndex, double v, bool save);
    static CSerialize_CaliConfig_CheckNozzle& CaliConfig_CheckNozzle();
    static CSerialize_CaliConfig_OnePassLine& CaliConfig_OnePassLine();
    static CSerialize_ConfigType& ConfigType();
    static CSerialize_RegisterMonitor& RegisterMonitor();
    // The folder of the current settings files ("<start folder>/AssemblyData/Variable"); false, with
    // "failure" logged and folder untouched, when it is not there as a folder.
    static bool CurrentConfigFolderPath_Get(std::wstring& folder);
    // ---- end of accessors ----
};
