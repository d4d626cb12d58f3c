// The job record's XML element inside the job list.
#include <boost/algorithm/string/trim.hpp>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <boost/property_tree/ptree.hpp>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "EnumHelper.h"
#include "JobInformation.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

template <>
struct EnumHelper::EnumNameTable<ECustomColorOperation>
{
    static constexpr const char* Names[] = {"None", "FF", "Or", "And", "Not"};
};

namespace
{
template <class E>
std::string Name(E value)
{
    return EnumHelper::Enum2String_Eng(value);
}

// A name not in the table reads as value 0 ("can not match the enum string : " line) and keeps the list
// file aside as unreadable, so that the next save does not lose the original name.
template <class E>
E Enum_Of(const char* element, const std::string& text)
{
    BoostXmlValue::Name_Check(element, text, EnumHelper::EnumNameTable<E>::Names);
    return EnumHelper::String2Enum(text, static_cast<E>(0));
}

std::wstring Trimmed(std::wstring text)
{
    boost::algorithm::trim(text, std::locale());
    return text;
}

// Every element is appended, never put in place of one of the same name.
// Numbers are formed as the tree's stream translator forms them in the classic numeric locale the
// program runs in (integers plainly, floating point as "%g" with max_digits10 digits), without the
// string stream it builds for every value: a long job list is written after every change.
template <class T>
void Add(pt::ptree& tree, const char* name, T value) // by value: packed members cannot be bound
{
    pt::ptree child;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) > 1)
        child.data() = std::to_string(value);
    else if constexpr (std::is_floating_point_v<T> && !std::is_same_v<T, long double>)
    {
        char text[64];
        const int n = std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<T>::max_digits10, static_cast<double>(value));
        if (n > 0 && n < static_cast<int>(sizeof text))
            child.data().assign(text, static_cast<std::size_t>(n));
        else
            child.put_value(value);
    }
    else
        child.put_value(value);
    tree.push_back({name, pt::ptree()})->second.swap(child);
}

void Add_Text(pt::ptree& tree, const char* name, const std::string& text)
{
    tree.push_back({name, pt::ptree(text)});
}

void Add_Bool(pt::ptree& tree, const char* name, bool value)
{
    Add_Text(tree, name, value ? "true" : "false");
}

// The tree has no move: the child's nodes are swapped into place instead of copied, so a record's
// nested parts are not copied once per level. The child is left empty.
void Append(pt::ptree& tree, const char* name, pt::ptree& child)
{
    tree.push_back({name, pt::ptree()})->second.swap(child);
}

// Strict: the tree's data-conversion error when the whole text does not convert, its text naming the
// element for the settings base's failure line.
template <class T>
T Strict(const pt::ptree& node, const std::string& element)
{
    try
    {
        return BoostXmlValue::Of<T>(node, element);
    }
    catch (const BoostXmlReadError& error)
    {
        throw pt::ptree_bad_data(error.what(), node.data());
    }
}

// Lenient look-up with a fallback for absent or unreadable values; an unreadable one keeps the list file
// aside as unreadable.
template <class T>
T Lenient(const pt::ptree& tree, const char* name, T fallback)
{
    return BoostXmlValue::Get_Fallback<T>(tree, name, fallback);
}
} // namespace

bool JobInformation::Serialize(pt::ptree& parent) const
{
    KLOG_SCOPE();
    pt::ptree job;
    Add_Text(job, "JobFileFullPath", StringUtils::wstring_2_string(m_JobFileFullPath, CCharSetName::UTF_8));
    RipJobInfo_Write(job);
    CommonJobInfo_Write(job);
    Add(job, "PassNum", m_PassNum);
    Add(job, "PrintTimes", m_PrintTimes);
    Add_Text(job, "ScanMode_X", Name(m_ScanMode_X));
    Add(job, "PrintUsedTime_ms", m_PrintUsedTime_ms);
    Add(job, "Efficiency_M2_Per_Minute", m_Efficiency_M2_Per_Minute);
    Add_Bool(job, "IsPrinted", m_IsPrinted);
    ColorCode_Array_Write(job, m_ColorList);
    if (!m_ColorDensities.Serialize(job))
    {
        KLOG(Error) << "failure: write the colour densities";
        return false;
    }
    RegionConfig_Write(job);
    CopyConfig_Write(job);
    Add_Text(job, "PrintWayKey", StringUtils::wstring_2_string(m_PrintWayKey, CCharSetName::GBK));
    if (!ColorGroupRelativeInfo_Array_Write(job))
    {
        KLOG(Error) << "failure: write the colour groups";
        return false;
    }
    Append(parent, "JobInformation", job);
    return true;
}

bool JobInformation::RipJobInfo_Write(pt::ptree& job) const
{
    pt::ptree node;
    Add(node, "Width", m_RipJobInfo.Width);
    Add(node, "Height", m_RipJobInfo.Height);
    Add(node, "BitsPerPixel", m_RipJobInfo.BitsPerPixel);
    Add(node, "XResolution", m_RipJobInfo.XResolution);
    Add(node, "YResolution", m_RipJobInfo.YResolution);
    Add(node, "ColorCount", m_RipJobInfo.ColorCount);
    Add(node, "BytesPerLine", m_RipJobInfo.BytesPerLine);
    Add(node, "PassNum", m_RipJobInfo.PassNum);
    Add(node, "HeaderInfoSize", m_RipJobInfo.HeaderInfoSize);
    Append(job, "SRipJobInfo", node);
    return true;
}

bool JobInformation::CommonJobInfo_Write(pt::ptree& job) const
{
    pt::ptree node;
    Add(node, "X_Origin", m_CommonJobInfo.X_Origin);
    Add(node, "Y_Origin", m_CommonJobInfo.Y_Origin);
    Add_Text(node, "StepMotor", Name(m_CommonJobInfo.StepMotor));
    Add_Bool(node, "find_global_origin_y", m_CommonJobInfo.find_global_origin_y);
    Add_Bool(node, "find_global_limit_y", m_CommonJobInfo.find_global_limit_y);
    Append(job, "CommonJobInfo", node);
    return true;
}

bool JobInformation::ColorCode_Array_Write(pt::ptree& tree, const std::vector<EColorCode>& codes) const
{
    pt::ptree node;
    for (const EColorCode code : codes)
        Write_RipColorInfo(node, code, "SubItem");
    Append(tree, "RipColorCode_Array", node);
    return true;
}

bool JobInformation::Write_RipColorInfo(pt::ptree& tree, EColorCode code, const std::string& name) const
{
    tree.push_back({name, pt::ptree(Name(code))});
    return true;
}

bool JobInformation::RegionConfig_Write(pt::ptree& job) const
{
    pt::ptree node;
    Add_Bool(node, "Enable", m_Region.Enable);
    Add(node, "X_mm", m_Region.X_mm);
    Add(node, "Y_mm", m_Region.Y_mm);
    Add(node, "Width_mm", m_Region.Width_mm);
    Add(node, "Height_mm", m_Region.Height_mm);
    Append(job, "SRegionConfig", node);
    return true;
}

bool JobInformation::CopyConfig_Write(pt::ptree& job) const
{
    pt::ptree node;
    Add(node, "xCopyCount", m_Copy.xCopyCount);
    Add(node, "xCopySpace_mm", m_Copy.xCopySpace_mm);
    Add(node, "yCopyCount", m_Copy.yCopyCount);
    Add(node, "yCopySpace_mm", m_Copy.yCopySpace_mm);
    Append(job, "SCopyConfig", node);
    return true;
}

bool JobInformation::ColorGroupRelativeInfo_Array_Write(pt::ptree& job) const
{
    KLOG_SCOPE();
    pt::ptree array;
    for (const auto& group : m_ColorGroups)
    {
        if (!ColorGroupRelativeInfo_Write(array, group))
        {
            KLOG(Error) << "failure: write a colour group";
            return false;
        }
    }
    Append(job, "ColorGroupRelativeInfo_Array", array);
    return true;
}

bool JobInformation::ColorGroupRelativeInfo_Write(pt::ptree& array, const SColorGroupRelativeInfo& group) const
{
    KLOG_SCOPE();
    pt::ptree node;
    Add_Text(node, "ColorGroupKey", StringUtils::wstring_2_string(group.ColorGroupKey, CCharSetName::GBK));
    Add_Bool(node, "IsMirrorX", group.IsMirrorX);
    Add_Bool(node, "IsMirrorY", group.IsMirrorY);
    if (!CustomColorParam_Array_Write(node, group.CustomColorParams) || !group.usedNozzleCount.Serialize(node, "usedNozzleCount"))
    {
        KLOG(Error) << "failure: write the colour group's custom colours or fraction";
        return false;
    }
    Add_Bool(node, "nozzle_Efficiency", group.nozzle_Efficiency);
    Append(array, "ColorGroupRelativeInfo", node);
    return true;
}

bool JobInformation::CustomColorParam_Array_Write(pt::ptree& group, const std::vector<SCustomColorParam>& params) const
{
    KLOG_SCOPE();
    pt::ptree array;
    for (const auto& param : params)
    {
        if (!CustomColorParam_Write(array, param))
        {
            KLOG(Error) << "failure: write a custom colour";
            return false;
        }
    }
    Append(group, "CustomColorParam_Array", array);
    return true;
}

bool JobInformation::CustomColorParam_Write(pt::ptree& array, const SCustomColorParam& param) const
{
    pt::ptree node;
    Write_RipColorInfo(node, param.OriginRipColorInfo, "OriginRipColorInfo");
    Add_Text(node, "Operation", Name(param.Operation));
    Add_Text(node, "DotSizeMode", Name(param.DotSizeMode));
    ColorCode_Array_Write(node, param.ColorCodes);
    Append(array, "CustomColorParam", node);
    return true;
}

bool JobInformation::Deserialize(const ptree_entry& entry)
{
    KLOG_SCOPE();
    for (const auto& child : entry.second)
    {
        const std::string& name = child.first;
        const pt::ptree& node = child.second;
        bool read = true;
        if (name == "JobFileFullPath")
        {
            // A path whose bytes are no UTF-8 is read as none, never as another file's path.
            std::wstring path;
            std::string reason;
            if (!StringUtils::string_2_wstring_checked(node.data(), path, reason))
                KLOG(Error) << "failure: the job's path " << node.data() << " is refused: " << reason;
            m_JobFileFullPath = Trimmed(path);
        }
        else if (name == "SRipJobInfo")
            read = RipJobInfo_Read(child);
        else if (name == "CommonJobInfo")
            read = CommonJobInfo_Read(child);
        else if (name == "PassNum")
            m_PassNum = Strict<int32_t>(node, name);
        else if (name == "PrintTimes")
            m_PrintTimes = Strict<int32_t>(node, name);
        else if (name == "PrintUsedTime_ms")
            m_PrintUsedTime_ms = Strict<int32_t>(node, name);
        else if (name == "ScanMode_X")
            m_ScanMode_X = Enum_Of<EScanMode_X>("ScanMode_X", node.data());
        else if (name == "Efficiency_M2_Per_Minute")
            m_Efficiency_M2_Per_Minute = Strict<double>(node, name);
        else if (name == "IsPrinted")
            m_IsPrinted = Strict<bool>(node, name);
        else if (name == "RipColorCode_Array")
            read = ColorCode_Array_Read(child, m_ColorList);
        else if (name == "SRegionConfig")
            read = RegionConfig_Read(child);
        else if (name == "SCopyConfig")
            read = CopyConfig_Read(child);
        else if (name == "PrintWayKey")
            m_PrintWayKey = Trimmed(StringUtils::string_2_wstring(node.data(), CCharSetName::GBK));
        else if (name == "ColorGroupRelativeInfo_Array")
            read = ColorGroupRelativeInfo_Array_Read(child);
        if (!read)
        {
            KLOG(Error) << "failure: read " << name;
            return false;
        }
    }
    const auto densities = entry.second.get_child_optional(pt::ptree::path_type(ColorDensity_Array::xml_tag_static(), '\0'));
    if (densities && !m_ColorDensities.Deserialize(*densities))
    {
        KLOG(Error) << "failure: read the colour densities";
        return false;
    }
    return true;
}

bool JobInformation::RipJobInfo_Read(const ptree_entry& entry)
{
    KLOG_SCOPE();
    const std::pair<const char*, int32_t*> fields[] = {
        {"Width", &m_RipJobInfo.Width},          {"Height", &m_RipJobInfo.Height},
        {"BitsPerPixel", &m_RipJobInfo.BitsPerPixel}, {"XResolution", &m_RipJobInfo.XResolution},
        {"YResolution", &m_RipJobInfo.YResolution}, {"ColorCount", &m_RipJobInfo.ColorCount},
        {"BytesPerLine", &m_RipJobInfo.BytesPerLine}, {"PassNum", &m_RipJobInfo.PassNum},
        {"HeaderInfoSize", &m_RipJobInfo.HeaderInfoSize},
    };
    for (const auto& [name, node] : entry.second)
    {
        bool known = false;
        for (const auto& [fieldName, field] : fields)
        {
            if (name == fieldName)
            {
                *field = Strict<int32_t>(node, name);
                known = true;
            }
        }
        if (!known)
            KLOG(Error) << "elementName =" << name;
    }
    return true;
}

bool JobInformation::CommonJobInfo_Read(const ptree_entry& entry)
{
    const pt::ptree& node = entry.second;
    m_CommonJobInfo.X_Origin = Lenient<float>(node, "X_Origin", 0.0f);
    m_CommonJobInfo.Y_Origin = Lenient<float>(node, "Y_Origin", 0.0f);
    m_CommonJobInfo.StepMotor = Enum_Of<EMotorId>("StepMotor", Lenient<std::string>(node, "StepMotor", "Y"));
    m_CommonJobInfo.find_global_origin_y = Lenient<bool>(node, "find_global_origin_y", false);
    m_CommonJobInfo.find_global_limit_y = Lenient<bool>(node, "find_global_limit_y", false);
    return true;
}

bool JobInformation::ColorCode_Array_Read(const ptree_entry& entry, std::vector<EColorCode>& codes)
{
    KLOG_SCOPE();
    codes.clear();
    for (const auto& child : entry.second)
    {
        if (child.first != "SubItem")
        {
            KLOG(Error) << "node name : " << child.first;
            continue;
        }
        EColorCode code = EColorCode::None;
        Read_RipColorInfo(child, code);
        codes.push_back(code);
    }
    return true;
}

bool JobInformation::Read_RipColorInfo(const ptree_entry& entry, EColorCode& code)
{
    code = Enum_Of<EColorCode>("SubItem", entry.second.data());
    return true;
}

bool JobInformation::RegionConfig_Read(const ptree_entry& entry)
{
    KLOG_SCOPE();
    for (const auto& [name, node] : entry.second)
    {
        if (name == "Enable")
            m_Region.Enable = Strict<bool>(node, name);
        else if (name == "X_mm")
            m_Region.X_mm = Strict<float>(node, name);
        else if (name == "Y_mm")
            m_Region.Y_mm = Strict<float>(node, name);
        else if (name == "Width_mm")
            m_Region.Width_mm = Strict<float>(node, name);
        else if (name == "Height_mm")
            m_Region.Height_mm = Strict<float>(node, name);
        else
            KLOG(Error) << "elementName =" << name;
    }
    return true;
}

bool JobInformation::CopyConfig_Read(const ptree_entry& entry)
{
    const pt::ptree& node = entry.second;
    m_Copy.xCopyCount = Lenient<int32_t>(node, "xCopyCount", 1);
    m_Copy.xCopySpace_mm = Lenient<float>(node, "xCopySpace_mm", 0.0f);
    m_Copy.yCopyCount = Lenient<int32_t>(node, "yCopyCount", 1);
    m_Copy.yCopySpace_mm = Lenient<float>(node, "yCopySpace_mm", 0.0f);
    return true;
}

bool JobInformation::ColorGroupRelativeInfo_Array_Read(const ptree_entry& entry)
{
    KLOG_SCOPE();
    for (const auto& child : entry.second)
    {
        if (child.first != "ColorGroupRelativeInfo")
        {
            KLOG(Error) << "node name : " << child.first;
            continue;
        }
        SColorGroupRelativeInfo group;
        if (!ColorGroupRelativeInfo_Read(child.second, group))
        {
            KLOG(Error) << "failure: read a colour group";
            return false;
        }
        m_ColorGroups.push_back(std::move(group));
    }
    return true;
}

bool JobInformation::ColorGroupRelativeInfo_Read(const pt::ptree& tree, SColorGroupRelativeInfo& group)
{
    KLOG_SCOPE();
    group.ColorGroupKey =
        Trimmed(StringUtils::string_2_wstring(Lenient<std::string>(tree, "ColorGroupKey", ""), CCharSetName::GBK));
    group.IsMirrorX = Lenient<bool>(tree, "IsMirrorX", false);
    group.IsMirrorY = Lenient<bool>(tree, "IsMirrorY", false);
    if (const auto array = tree.get_child_optional("CustomColorParam_Array");
        array && !CustomColorParam_Array_Read(*array, group.CustomColorParams))
    {
        KLOG(Error) << "failure: read the custom colours";
        return false;
    }
    if (const auto fraction = tree.get_child_optional("usedNozzleCount"); fraction && !group.usedNozzleCount.Deserialize(*fraction))
    {
        KLOG(Error) << "failure: read the used-nozzle fraction";
        return false;
    }
    group.nozzle_Efficiency = Lenient<bool>(tree, "nozzle_Efficiency", false);
    return true;
}

bool JobInformation::CustomColorParam_Array_Read(const pt::ptree& tree, std::vector<SCustomColorParam>& params)
{
    KLOG_SCOPE();
    params.clear();
    for (const auto& child : tree)
    {
        if (child.first != "CustomColorParam")
        {
            KLOG(Error) << "node name : " << child.first;
            continue;
        }
        SCustomColorParam param;
        CustomColorParam_Read(child, param);
        params.push_back(std::move(param));
    }
    return true;
}

bool JobInformation::CustomColorParam_Read(const ptree_entry& entry, SCustomColorParam& param)
{
    KLOG_SCOPE();
    for (const auto& child : entry.second)
    {
        const std::string& name = child.first;
        if (name == "OriginRipColorInfo")
            Read_RipColorInfo(child, param.OriginRipColorInfo);
        else if (name == "Operation")
            param.Operation = Enum_Of<ECustomColorOperation>("Operation", child.second.data());
        else if (name == "DotSizeMode")
            param.DotSizeMode = Enum_Of<EDotSizeMode>("DotSizeMode", child.second.data());
        else if (name == "RipColorCode_Array")
            ColorCode_Array_Read(child, param.ColorCodes);
        else
            KLOG(Error) << "elementName =" << name;
    }
    return true;
}
