// Print ways and per-colour-group options of a job.
#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "StringUtils.h"

namespace
{
std::string Text(const std::wstring& key)
{
    return StringUtils::wstring_2_string(key, CCharSetName::UTF_8);
}

// The print-way query: the ways the settings allow for the colours at the job's resolutions.
bool PrintWays_Query(const std::vector<EColorCode>& colours, const SRipJobInfo& job, std::vector<CPrintWayItemInfo*>& ways)
{
    SMFMatchParam match;
    match.XResolution = job.XResolution;
    match.YResolution = job.YResolution;
    match.XFireResolution_Max = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    match.HeadResolution_Y = GC_Helper::CartUnit().HeadResolution_Y();
    return GC_Helper::PrintWay().PrintWayItemInfo_Supported_Get(colours, match, ways);
}

// The print way with the key among all print ways of the colours' type (not only those the resolution
// match lists).
const CPrintWayItemInfo* PrintWay_Find(const std::vector<EColorCode>& colours, const std::wstring& key)
{
    KLOG_SCOPE();
    CPrintWayTypeInfo* type = nullptr;
    if (!GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorCode(colours, type))
    {
        KLOG(Error) << "failure: no print-way type for the job's colours";
        return nullptr;
    }
    CPrintWayItemInfo* way = nullptr;
    if (!type->PrintWayItemInfo_by_Key(key, way))
        KLOG(Error) << "failure: no print way " << Text(key);
    return way;
}

// The way at index of the query's list; null (after "failure") outside it.
template <class F>
auto Way_At(const JobInformation& job, int index, F&& field) -> decltype(field(static_cast<CPrintWayItemInfo*>(nullptr)))
{
    KLOG_SCOPE();
    std::vector<CPrintWayItemInfo*> ways;
    job.SupportPrintWay_Get(ways);
    if (index < 0 || index >= static_cast<int>(ways.size()))
    {
        KLOG(Error) << "failure: print way index " << index << " of " << ways.size();
        return {};
    }
    return field(ways[index]);
}
} // namespace

bool JobInformation::SupportPrintWay_Get(std::vector<CPrintWayItemInfo*>& ways) const
{
    KLOG_SCOPE();
    if (!PrintWays_Query(m_ColorList, m_RipJobInfo, ways))
    {
        KLOG(Error) << "failure: print-way query";
        return false;
    }
    return true;
}

int JobInformation::SupportPrintWayCount_Get() const
{
    std::vector<CPrintWayItemInfo*> ways;
    SupportPrintWay_Get(ways);
    return static_cast<int>(ways.size());
}

std::wstring JobInformation::SupportPrintWayKey_Get(int index) const
{
    return Way_At(*this, index, [](const CPrintWayItemInfo* way) { return way->Key(); });
}

std::wstring JobInformation::SupportPrintWayName_Get(int index) const
{
    return Way_At(*this, index, [](const CPrintWayItemInfo* way) { return way->DisplayName(); });
}

bool JobInformation::SupportPrintWayEnable_Get(int index) const
{
    return Way_At(*this, index, [](const CPrintWayItemInfo* way) { return way->Enable_Get(); });
}

bool JobInformation::PrintWayKey_Set(std::wstring key)
{
    const CChange change(*this);
    KLOG_SCOPE();
    // A failed switch must not leave the job without a usable print way: the previous one comes back.
    std::wstring previousKey = m_PrintWayKey;
    std::vector<SColorGroupRelativeInfo> previousGroups = m_ColorGroups;
    m_PrintWayKey = std::move(key);
    if (!ColorGroupRelativeInfo_Init())
    {
        KLOG(Error) << "failure: select the print way " << Text(m_PrintWayKey) << "; " << Text(previousKey)
                    << " stays selected";
        m_PrintWayKey = std::move(previousKey);
        m_ColorGroups = std::move(previousGroups);
        return false;
    }
    return true;
}

bool JobInformation::ColorGroupRelativeInfo_Init()
{
    const CChange change(*this);
    KLOG_SCOPE();
    ColorGroupRelativeInfo_Clear();
    const CPrintWayItemInfo* way = PrintWay_Find(m_ColorList, m_PrintWayKey);
    if (!way)
    {
        KLOG(Error) << "failure: select " << Text(m_PrintWayKey);
        return false;
    }
    if (way->ColorGroupKey_List().empty())
    {
        KLOG(Error) << "failure: print way " << Text(m_PrintWayKey) << " has no colour group";
        return false;
    }
    for (const std::wstring& key : way->ColorGroupKey_List())
    {
        CColorGroupInfo* group = nullptr;
        if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
        {
            KLOG(Error) << "failure: no colour group " << Text(key);
            return false;
        }
        SColorGroupRelativeInfo record;
        record.ColorGroupKey = key;
        record.IsMirrorX = group->attribute().IsMirrorX;
        record.IsMirrorY = group->attribute().IsMirrorY;
        record.nozzle_Efficiency = false;
        std::vector<EColorCode> customColors;
        if (!GC_Helper::ColorGroup_CustomColor_Get(key, customColors))
        {
            KLOG(Error) << "failure: custom colours of " << Text(key);
            return false;
        }
        for (const EColorCode colour : customColors)
            record.CustomColorParams.push_back({colour, ECustomColorOperation::FF, EDotSizeMode::_2_Middle, {}});
        if (!GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_get(key, record.usedNozzleCount))
            record.usedNozzleCount = group->usedNozzleCount_default();
        m_ColorGroups.push_back(std::move(record));
    }
    return true;
}

bool JobInformation::PrintWayName_Get(std::wstring& name) const
{
    KLOG_SCOPE();
    CPrintWayTypeInfo* type = nullptr;
    if (!GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorCode(m_ColorList, type))
    {
        KLOG(Error) << "failure: no print-way type for the job's colours";
        return false;
    }
    for (const auto* way : type->PrintWayItemInfo_List())
    {
        if (way->Key() == m_PrintWayKey)
        {
            name = way->DisplayName();
            return true;
        }
    }
    KLOG(Error) << "failure: no print way " << Text(m_PrintWayKey);
    return false;
}

bool JobInformation::ColorGroupKeyList_Get(std::vector<std::wstring>& keys) const
{
    KLOG_SCOPE();
    const CPrintWayItemInfo* way = PrintWay_Find(m_ColorList, m_PrintWayKey);
    if (!way)
    {
        KLOG(Error) << "failure: colour groups of " << Text(m_PrintWayKey);
        return false;
    }
    keys = way->ColorGroupKey_List();
    return true;
}

bool JobInformation::PrintWay_2_Positive()
{
    return PrintWay_2_Direction(EDirectionGeneral::Positive);
}

bool JobInformation::PrintWay_2_Negative()
{
    return PrintWay_2_Direction(EDirectionGeneral::Negative);
}

bool JobInformation::PrintWay_2_Direction(EDirectionGeneral direction)
{
    const CChange change(*this);
    KLOG_SCOPE();
    std::vector<CPrintWayItemInfo*> ways;
    if (!SupportPrintWay_Get(ways))
    {
        KLOG(Error) << "failure: print-way query";
        return false;
    }
    for (const auto* way : ways)
    {
        if (!PrintWayKey_Set(way->Key()))
        {
            KLOG(Error) << "failure: select print way " << Text(way->Key());
            return false;
        }
        std::vector<std::wstring> keys;
        if (!ColorGroupKeyList_Get(keys))
        {
            KLOG(Error) << "failure: colour groups of " << Text(way->Key());
            return false;
        }
        for (const auto& key : keys)
        {
            CColorGroupInfo* group = nullptr;
            if (!GC_Helper::ColorGroup().ItemInfo_by_Key(key, group))
            {
                KLOG(Error) << "failure: no colour group " << Text(key);
                return false;
            }
            if (group->attribute().YPrintDir == direction)
                return true;
        }
    }
    return false;
}

std::wstring JobInformation::ColorGroupKey_Get(int index) const
{
    KLOG_SCOPE();
    if (index < 0 || index >= ColorGroupCount_Get())
    {
        KLOG(Error) << "failure: colour group index " << index << " of " << ColorGroupCount_Get();
        return std::wstring();
    }
    return m_ColorGroups[index].ColorGroupKey;
}

EDirectionGeneral JobInformation::FirstColorGroup_YPrintDir() const
{
    KLOG_SCOPE();
    if (m_ColorGroups.empty())
    {
        KLOG(Error) << "failure: the job has no colour group";
        return EDirectionGeneral::None;
    }
    CColorGroupInfo* group = nullptr;
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(m_ColorGroups.front().ColorGroupKey, group))
    {
        KLOG(Error) << "failure: no colour group " << Text(m_ColorGroups.front().ColorGroupKey);
        return EDirectionGeneral::None;
    }
    return group->attribute().YPrintDir;
}

bool JobInformation::ColorGroupRelativeInfo_Get_Const(const std::wstring& key, const SColorGroupRelativeInfo*& out) const
{
    KLOG_SCOPE();
    for (const auto& record : m_ColorGroups)
    {
        if (record.ColorGroupKey == key)
        {
            out = &record;
            return true;
        }
    }
    out = nullptr;
    KLOG(Error) << "colorGroupKey = " << Text(key);
    return false;
}

SColorGroupRelativeInfo* JobInformation::ColorGroupRelativeInfo_Get(const std::wstring& key)
{
    const SColorGroupRelativeInfo* record = nullptr;
    ColorGroupRelativeInfo_Get_Const(key, record);
    return const_cast<SColorGroupRelativeInfo*>(record);
}

const SCustomColorParam* JobInformation::CustomColorParam_Find_Const(const std::wstring& key, EColorCode origin) const
{
    KLOG_SCOPE();
    const SColorGroupRelativeInfo* record = nullptr;
    if (!ColorGroupRelativeInfo_Get_Const(key, record))
        return nullptr;
    for (const auto& param : record->CustomColorParams)
    {
        if (param.OriginRipColorInfo == origin)
            return &param;
    }
    KLOG(Error) << "colorGroupKey = " << Text(key) << " Origin color code = " << EnumHelper::Enum2String_Eng(origin);
    return nullptr;
}

SCustomColorParam* JobInformation::CustomColorParam_Find(const std::wstring& key, EColorCode origin)
{
    return const_cast<SCustomColorParam*>(CustomColorParam_Find_Const(key, origin));
}

namespace
{
// Readers copy one field of the record found by key; writers store one.
template <class Record, class Field, class Value>
bool Field_Copy(const Record* record, Field Record::*field, Value& out)
{
    if (!record)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no colour-group record";
        return false;
    }
    out = record->*field;
    return true;
}

template <class Record, class Field, class Value>
bool Field_Store(Record* record, Field Record::*field, const Value& value)
{
    if (!record)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no colour-group record";
        return false;
    }
    record->*field = value;
    return true;
}

} // namespace

#define BELCASTER_GROUP_READER(Name, Field, Type)                                    \
    bool JobInformation::Name(const std::wstring& key, Type& out) const              \
    {                                                                                \
        const SColorGroupRelativeInfo* record = nullptr;                             \
        ColorGroupRelativeInfo_Get_Const(key, record);                               \
        return Field_Copy(record, &SColorGroupRelativeInfo::Field, out);             \
    }
#define BELCASTER_GROUP_WRITER(Name, Field, Type)                                    \
    bool JobInformation::Name(const std::wstring& key, Type value)                   \
    {                                                                                \
        const CChange change(*this);                                                 \
        return Field_Store(ColorGroupRelativeInfo_Get(key), &SColorGroupRelativeInfo::Field, value); \
    }

BELCASTER_GROUP_READER(UsedNozzleCount_Fraction_get, usedNozzleCount, CFraction)
BELCASTER_GROUP_WRITER(UsedNozzleCount_Fraction_set, usedNozzleCount, const CFraction&)
BELCASTER_GROUP_READER(IsMirror_X_Get, IsMirrorX, bool)
BELCASTER_GROUP_WRITER(IsMirror_X_Set, IsMirrorX, bool)
BELCASTER_GROUP_READER(IsMirror_Y_Get, IsMirrorY, bool)
BELCASTER_GROUP_WRITER(IsMirror_Y_Set, IsMirrorY, bool)
BELCASTER_GROUP_READER(nozzle_Efficiency_get, nozzle_Efficiency, bool)
BELCASTER_GROUP_WRITER(nozzle_Efficiency_set, nozzle_Efficiency, bool)

#undef BELCASTER_GROUP_READER
#undef BELCASTER_GROUP_WRITER

bool JobInformation::CustomColorParam_Get(const std::wstring& key, EColorCode origin, SCustomColorParam& out) const
{
    KLOG_SCOPE();
    const SColorGroupRelativeInfo* record = nullptr;
    if (!ColorGroupRelativeInfo_Get_Const(key, record))
    {
        KLOG(Error) << "failure: no colour-group record";
        return false;
    }
    const SCustomColorParam* param = CustomColorParam_Find_Const(key, origin);
    if (!param)
        return false;
    out = *param;
    return true;
}

bool JobInformation::CustomColorParam_Update(const std::wstring& key, const SCustomColorParam& param)
{
    const CChange change(*this);
    KLOG_SCOPE();
    SColorGroupRelativeInfo* record = ColorGroupRelativeInfo_Get(key);
    if (!record)
    {
        KLOG(Error) << "failure: no colour-group record";
        return false;
    }
    for (auto& entry : record->CustomColorParams)
    {
        if (entry.OriginRipColorInfo == param.OriginRipColorInfo)
        {
            entry = param;
            return true;
        }
    }
    return false;
}

ECustomColorOperation JobInformation::CustomColorParam_Operation_Get(const std::wstring& key, EColorCode origin) const
{
    ECustomColorOperation operation = ECustomColorOperation::None;
    Field_Copy(CustomColorParam_Find_Const(key, origin), &SCustomColorParam::Operation, operation);
    return operation;
}

bool JobInformation::CustomColorParam_Operation_Set(const std::wstring& key, EColorCode origin,
                                                    ECustomColorOperation operation)
{
    const CChange change(*this);
    return Field_Store(CustomColorParam_Find(key, origin), &SCustomColorParam::Operation, operation);
}

EDotSizeMode JobInformation::CustomColorParam_DotSizeMode_Get(const std::wstring& key, EColorCode origin) const
{
    EDotSizeMode mode = EDotSizeMode::None;
    Field_Copy(CustomColorParam_Find_Const(key, origin), &SCustomColorParam::DotSizeMode, mode);
    return mode;
}

bool JobInformation::CustomColorParam_DotSizeMode_Set(const std::wstring& key, EColorCode origin, EDotSizeMode mode)
{
    const CChange change(*this);
    return Field_Store(CustomColorParam_Find(key, origin), &SCustomColorParam::DotSizeMode, mode);
}

bool JobInformation::CustomColorParam_RipColorInfo_Get(const std::wstring& key, EColorCode origin, EColorCode* buffer,
                                                       int& count) const
{
    KLOG_SCOPE();
    const SCustomColorParam* param = CustomColorParam_Find_Const(key, origin);
    if (!param)
    {
        KLOG(Error) << "failure: no custom-colour setting";
        return false;
    }
    const int needed = static_cast<int>(param->ColorCodes.size());
    if (!buffer)
    {
        count = needed;
        return true;
    }
    const bool fits = count >= needed;
    if (fits)
        std::copy(param->ColorCodes.begin(), param->ColorCodes.end(), buffer);
    count = needed;
    return fits;
}

bool JobInformation::CustomColorParam_RipColorInfo_Set(const std::wstring& key, EColorCode origin,
                                                       const EColorCode* codes, int count)
{
    const CChange change(*this);
    KLOG_SCOPE();
    SCustomColorParam* param = CustomColorParam_Find(key, origin);
    if (!param || count < 0 || (count > 0 && !codes))
    {
        KLOG(Error) << "failure: set " << count << " colour codes of a custom colour";
        return false;
    }
    param->ColorCodes.assign(codes, codes + count);
    return true;
}
