#pragma once
// One print job: the RIP raster file, its job record and the settings the operator gives the job
// (passes, copies, region, origins, print way, per-colour-group options, colour densities). Made from
// a raster file by Initialize, which checks the job against the machine, or read back from the job
// list. Shared through std::shared_ptr and never copied.
// Its XML form: every element is optional (absent: the field keeps its value). An absent or unreadable
// value below "CommonJobInfo", "SCopyConfig" or "ColorGroupRelativeInfo" takes its fallback (0, 1,
// false, step motor Y, empty key), and an unknown enumeration name reads as None; either keeps the list
// file aside as unreadable. Any other value that does not convert fails the read.
#include <atomic>
#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BandEnums.h"
#include "CFraction.h"
#include "ColorDensity_Array.h"
#include "EColorCode.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "RipFileFormats.h"

class CPrintWayItemInfo;

enum class ECustomColorOperation : int32_t
{
    None = 0,
    FF = 1,
    Or = 2,
    And = 3,
    Not = 4,
};

struct SCommonJobInfo
{
    float X_Origin = 0.0f; // mm
    float Y_Origin = 0.0f; // mm
    EMotorId StepMotor = EMotorId::Y;
    bool find_global_origin_y = false;
    bool find_global_limit_y = false;
    bool operator==(const SCommonJobInfo&) const = default;
};

#pragma pack(push, 1)
struct SRegionConfig
{
    bool Enable = false;
    float X_mm = 0.0f;
    float Y_mm = 0.0f;
    float Width_mm = 0.0f;
    float Height_mm = 0.0f;
    bool operator==(const SRegionConfig&) const = default;
};

struct SCopyConfig
{
    int32_t xCopyCount = 1;
    int32_t yCopyCount = 1;
    float xCopySpace_mm = 0.0f;
    float yCopySpace_mm = 0.0f;
    bool operator==(const SCopyConfig&) const = default;
};
#pragma pack(pop)

struct SCustomColorParam
{
    EColorCode OriginRipColorInfo = EColorCode::None;
    ECustomColorOperation Operation = ECustomColorOperation::FF;
    EDotSizeMode DotSizeMode = EDotSizeMode::_2_Middle;
    std::vector<EColorCode> ColorCodes;
    bool operator==(const SCustomColorParam&) const = default;
};

struct SColorGroupRelativeInfo
{
    std::wstring ColorGroupKey;
    bool IsMirrorX = false;
    bool IsMirrorY = false;
    std::vector<SCustomColorParam> CustomColorParams;
    CFraction usedNozzleCount;
    bool nozzle_Efficiency = false;
    bool operator==(const SColorGroupRelativeInfo&) const = default;
};

class JobInformation
{
public:
    JobInformation();
    ~JobInformation();
    JobInformation(const JobInformation&) = delete;
    JobInformation& operator=(const JobInformation&) = delete;

    // Loads the job from a RIP raster file and checks it against the machine; true when it can print.
    bool Initialize(const std::wstring& path);

    const std::wstring& JobFileFullPath() const { return m_JobFileFullPath; }
    // The pass number the machine will use: the stored one while supported, else the first supported.
    int PassNum() const;
    void PassNum(int passNum) { m_PassNum = passNum; Changed(); }
    int PrintTimes() const { return m_PrintTimes; }
    void PrintTimes(int times) { m_PrintTimes = times; Changed(); }
    EScanMode_X ScanMode_X() const { return m_ScanMode_X; }
    void ScanMode_X(EScanMode_X mode) { m_ScanMode_X = mode; Changed(); }
    int PrintUsedTime_ms() const { return m_PrintUsedTime_ms; }
    void PrintUsedTime_ms(int ms) { m_PrintUsedTime_ms = ms; Changed(); }
    double Efficiency_M2_Per_Minute() const { return m_Efficiency_M2_Per_Minute; }
    void Efficiency_M2_Per_Minute(double value) { m_Efficiency_M2_Per_Minute = value; Changed(); }
    bool IsPrinted_Get() const { return m_IsPrinted; }
    void IsPrinted_Set(bool printed) { m_IsPrinted = printed; Changed(); }
    const SRipJobInfo& RipJobInfo_Get() const { return m_RipJobInfo; }
    const std::vector<EColorCode>& RipColorInfoList_Get() const { return m_ColorList; }
    const SCommonJobInfo& CommonJobInfo() const { return m_CommonJobInfo; }
    void CommonJobInfo(const SCommonJobInfo& info) { m_CommonJobInfo = info; Changed(); }
    const SRegionConfig& RegionConfig() const { return m_Region; }
    bool RegionConfig(const SRegionConfig& region);
    const SCopyConfig& CopyConfig() const { return m_Copy; }
    bool CopyConfig(const SCopyConfig& copy);
    const ColorDensity_Array& colorDensityParamArray() const { return m_ColorDensities; }
    bool colorDensityParamArray(const ColorDensity_Array& densities);

    float Width_mm_Get() const;
    float Height_mm_Get() const;
    float RegionWidth_mm() const;
    float RegionHeight_mm() const;
    float PrintWidth_mm() const;
    float PrintHeight_mm() const;

    // Print ways the machine offers for the job, read from the settings at every call.
    bool SupportPrintWay_Get(std::vector<CPrintWayItemInfo*>& ways) const;
    int SupportPrintWayCount_Get() const;
    std::wstring SupportPrintWayKey_Get(int index) const;
    std::wstring SupportPrintWayName_Get(int index) const;
    bool SupportPrintWayEnable_Get(int index) const;
    std::wstring PrintWayKey_Get() const { return m_PrintWayKey; }
    // Selects a print way and rebuilds the colour-group records from the settings' defaults.
    bool PrintWayKey_Set(std::wstring key);
    bool PrintWayName_Get(std::wstring& name) const;
    bool PrintWay_2_Positive();
    bool PrintWay_2_Negative();
    EDirectionGeneral FirstColorGroup_YPrintDir() const;

    int ColorGroupCount_Get() const { return static_cast<int>(m_ColorGroups.size()); }
    // The key of the record at index; an index outside the records logs and gives an empty key.
    std::wstring ColorGroupKey_Get(int index) const;
    bool ColorGroupKeyList_Get(std::vector<std::wstring>& keys) const;
    bool UsedNozzleCount_Fraction_get(const std::wstring& key, CFraction& out) const;
    bool UsedNozzleCount_Fraction_set(const std::wstring& key, const CFraction& fraction);
    bool IsMirror_X_Get(const std::wstring& key, bool& out) const;
    bool IsMirror_X_Set(const std::wstring& key, bool mirror);
    bool IsMirror_Y_Get(const std::wstring& key, bool& out) const;
    bool IsMirror_Y_Set(const std::wstring& key, bool mirror);
    bool nozzle_Efficiency_get(const std::wstring& key, bool& out) const;
    bool nozzle_Efficiency_set(const std::wstring& key, bool efficiency);
    bool CustomColorParam_Get(const std::wstring& key, EColorCode origin, SCustomColorParam& out) const;
    bool CustomColorParam_Update(const std::wstring& key, const SCustomColorParam& param);
    ECustomColorOperation CustomColorParam_Operation_Get(const std::wstring& key, EColorCode origin) const;
    bool CustomColorParam_Operation_Set(const std::wstring& key, EColorCode origin, ECustomColorOperation operation);
    EDotSizeMode CustomColorParam_DotSizeMode_Get(const std::wstring& key, EColorCode origin) const;
    bool CustomColorParam_DotSizeMode_Set(const std::wstring& key, EColorCode origin, EDotSizeMode mode);
    bool CustomColorParam_RipColorInfo_Get(const std::wstring& key, EColorCode origin, EColorCode* buffer, int& count) const;
    bool CustomColorParam_RipColorInfo_Set(const std::wstring& key, EColorCode origin, const EColorCode* codes, int count);
    const std::vector<SColorGroupRelativeInfo>& ColorGroupRelativeInfo_List() const { return m_ColorGroups; }

    // XML form inside the job list: appends one "JobInformation" element to parent / fills the record
    // from one. A value that does not convert throws boost::property_tree::ptree_bad_data.
    bool Serialize(boost::property_tree::ptree& parent) const;
    bool Deserialize(const std::pair<const std::string, boost::property_tree::ptree>& entry);
    // Counts the record's changes: the job list forms a record's text anew only when it has changed.
    std::uint64_t Revision_Get() const { return m_revision.load(std::memory_order_acquire); }

private:
    using ptree = boost::property_tree::ptree;
    using ptree_entry = std::pair<const std::string, boost::property_tree::ptree>;

    bool Check_Resolution_X();
    bool Check_Resolution_Y();
    bool LoadJobInfo_PassNum();
    bool Check_JobBitsPerPixel();
    bool Check_PrintWayKey();

    bool PrintWay_2_Direction(EDirectionGeneral direction);
    bool ColorGroupRelativeInfo_Init();
    bool ColorGroupRelativeInfo_Get_Const(const std::wstring& key, const SColorGroupRelativeInfo*& out) const;
    // Writers' lookups: null (after the "colorGroupKey = " line) when absent.
    SColorGroupRelativeInfo* ColorGroupRelativeInfo_Get(const std::wstring& key);
    SCustomColorParam* CustomColorParam_Find(const std::wstring& key, EColorCode origin);
    const SCustomColorParam* CustomColorParam_Find_Const(const std::wstring& key, EColorCode origin) const;
    void ColorGroupRelativeInfo_Clear() { m_ColorGroups.clear(); Changed(); }

    bool RipJobInfo_Write(ptree& job) const;
    bool RipJobInfo_Read(const ptree_entry& entry);
    bool CommonJobInfo_Write(ptree& job) const;
    bool CommonJobInfo_Read(const ptree_entry& entry);
    bool ColorCode_Array_Write(ptree& tree, const std::vector<EColorCode>& codes) const;
    bool ColorCode_Array_Read(const ptree_entry& entry, std::vector<EColorCode>& codes);
    bool Write_RipColorInfo(ptree& tree, EColorCode code, const std::string& name) const;
    bool Read_RipColorInfo(const ptree_entry& entry, EColorCode& code);
    bool RegionConfig_Write(ptree& job) const;
    bool RegionConfig_Read(const ptree_entry& entry);
    bool CopyConfig_Write(ptree& job) const;
    bool CopyConfig_Read(const ptree_entry& entry);
    bool ColorGroupRelativeInfo_Array_Write(ptree& job) const;
    bool ColorGroupRelativeInfo_Array_Read(const ptree_entry& entry);
    bool ColorGroupRelativeInfo_Write(ptree& array, const SColorGroupRelativeInfo& group) const;
    bool ColorGroupRelativeInfo_Read(const ptree& tree, SColorGroupRelativeInfo& group);
    bool CustomColorParam_Array_Write(ptree& group, const std::vector<SCustomColorParam>& params) const;
    bool CustomColorParam_Array_Read(const ptree& tree, std::vector<SCustomColorParam>& params);
    bool CustomColorParam_Write(ptree& array, const SCustomColorParam& param) const;
    bool CustomColorParam_Read(const ptree_entry& entry, SCustomColorParam& param);

    // Every member function that may change a member below counts the change after its stores
    // (Changed, or a CChange for its whole body): the job list's saved text of the record follows the
    // revision.
    void Changed() { m_revision.fetch_add(1, std::memory_order_acq_rel); }
    // Counts the change when the member function ends, after its last store (a save that read the
    // revision before then forms the text again next time).
    struct CChange
    {
        JobInformation& job;
        explicit CChange(JobInformation& changed) : job(changed) {}
        ~CChange() { job.Changed(); }
        CChange(const CChange&) = delete;
        CChange& operator=(const CChange&) = delete;
    };
    std::atomic<std::uint64_t> m_revision{0};

    std::wstring m_JobFileFullPath;
    SRipJobInfo m_RipJobInfo;
    SCommonJobInfo m_CommonJobInfo;
    int32_t m_PassNum = 0;
    int32_t m_PrintTimes = 1;
    EScanMode_X m_ScanMode_X = EScanMode_X::Bidirection;
    int32_t m_PrintUsedTime_ms = 0;
    double m_Efficiency_M2_Per_Minute = 0.0;
    bool m_IsPrinted = false;
    std::vector<EColorCode> m_ColorList;
    ColorDensity_Array m_ColorDensities;
    SRegionConfig m_Region;
    SCopyConfig m_Copy;
    std::wstring m_PrintWayKey;
    std::vector<SColorGroupRelativeInfo> m_ColorGroups;
};
