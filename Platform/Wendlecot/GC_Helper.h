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
class CSerialize_NetworkCommon;
class CSerialize_SensorConfig;
class CSerialize_UnitConvert;
class CSerialize_CaliInfo_Step;
class Serialize_DeviceDrive;
struct SDeviceDriveParam_Output;
class CSerialize_SpitMode;
struct SSpitModeInfo_Output;
enum class EColorCode : int; // the data-processing library's colour codes (int32_t)
class CSerialize_BasicConfig;
class CSerialize_UmbriskParam;
class CSerialize_DPConfig;
class CSerialize_PrinterProperty;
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
    static CSerialize_NetworkCommon& NetworkCommon();
    static CSerialize_SensorConfig& SensorConfig();
    static CSerialize_UnitConvert& UnitConvert();
    static CSerialize_CaliInfo_Step& CaliInfo_Step();
    static Serialize_DeviceDrive& DeviceDrive();
    // Output names to (device, drive-output word) through DeviceDrive()'s list; an unknown name fails.
    static bool DeviceDrive_Name_2_Output(const std::vector<std::string>& names,
                                          std::vector<SDeviceDriveParam_Output>& outputs);
    static CSerialize_SpitMode& SpitMode();
    // Spit unit names to (device, head board, head selection) through SpitMode()'s list; an unknown
    // name fails.
    static bool SpitMode_Name_2_Output(const std::vector<std::string>& names,
                                       std::vector<SSpitModeInfo_Output>& outputs);
    // Axis units through the factors of UnitConvert(): millimetres to pixels (X) or motor pulses (Y, Z)
    // rounded half away from zero, and back. A factor that is not positive, or a result beyond int,
    // gives 0 and is logged.
    static int mm_2_pixel_X(float mm);
    static float pixel_2_mm_X(int pixel);
    static int mm_2_pulse_Y(float mm);
    static float pulse_2_mm_Y(int pulse);
    static int mm_2_pulse_Z(float mm);
    static float pulse_2_mm_Z(int pulse);
    static CSerialize_BasicConfig& BasicConfig();
    static CSerialize_UmbriskParam& UmbriskParam();
    static CSerialize_DPConfig& DPConfig();
    static CSerialize_PrinterProperty& PrinterProperty();
    // True while the machine runs in emulation (checks of measured results always pass). The setter
    // is for tests; the flag is false at start.
    static bool Is_Emulate_Debug();
    static void Is_Emulate_Debug_Set(bool emulate);
    // ---- end of accessors ----
};
