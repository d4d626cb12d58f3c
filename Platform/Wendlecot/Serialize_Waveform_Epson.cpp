#include "Serialize_Waveform_Epson.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <system_error>
#include <utility>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"

namespace
{
std::filesystem::path Serialize_Waveform_Epson_Folder()
{
    return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable" / "CustomWaveform";
}

const char* const Serialize_Waveform_Epson_LineNames[] = {"Fall", "Hold", "Rising", "Wait"};
} // namespace

bool Serialize_Waveform_Epson::Custom_Waveform_Name_get(std::vector<std::wstring>& names, bool /*flag*/)
{
    KLOG_SCOPE();
    names.clear();
    const std::filesystem::path folder = Serialize_Waveform_Epson_Folder();
    const auto unreadable = [&folder, &names](const std::error_code& error) {
        KLOG(Error) << "failure: the custom waveform folder " << folder.string() << " cannot be read"
                    << (error ? ": " + error.message() : std::string());
        names.clear();
        return false;
    };
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || status.type() != std::filesystem::file_type::directory)
        return unreadable(error);
    std::filesystem::directory_iterator it(folder, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error))
    {
        const std::filesystem::path& file = it->path();
        std::error_code typeError;
        if (file.extension() == ".xml" && it->is_regular_file(typeError))
            names.push_back(FileHelper::wide_path_get(file.stem()));
    }
    if (error)
        return unreadable(error);
    std::sort(names.begin(), names.end());
    return true;
}

bool Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(const std::wstring& name, std::wstring& fullPath,
                                                               std::wstring& text)
{
    KLOG_SCOPE();
    // The name comes from a list or a file: it may only pick a file of the folder, never reach out of it.
    const bool plain = !name.empty() && name != L"." && name != L".." &&
                       name.find_first_of(L"/\\") == std::wstring::npos && name.find(L'\0') == std::wstring::npos;
    if (!plain)
    {
        text = L"the custom waveform name \"" + name + L"\" is no file name";
        KLOG(Error) << "failure: the custom waveform name is no file name";
        return false;
    }
    fullPath = FileHelper::wide_path_get(Serialize_Waveform_Epson_Folder() / FileHelper::fs_path(name + L".xml"));
    return true;
}

SWaveform_Segment Serialize_Waveform_Epson::Segment_Default()
{
    SWaveform_Segment segment;
    segment.lines[Line_Fall] = {12, 100.0f, 70.0f};
    segment.lines[Line_Hold] = {10, 70.0f, 70.0f};
    segment.lines[Line_Rising] = {12, 70.0f, 100.0f};
    segment.lines[Line_Wait] = {12, 100.0f, 100.0f};
    return segment;
}

bool Serialize_Waveform_Epson::SegmentData_Add(const SWaveform_Segment& segment)
{
    m_segments.push_back(segment);
    return true;
}

bool Serialize_Waveform_Epson::SegmentData_RemoveAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_segments.size())
        return false;
    m_segments.erase(m_segments.begin() + index);
    return true;
}

bool Serialize_Waveform_Epson::SegmentData_MoveUp(int index)
{
    if (index <= 0 || static_cast<size_t>(index) >= m_segments.size())
        return false;
    std::swap(m_segments[static_cast<size_t>(index)], m_segments[static_cast<size_t>(index) - 1]);
    return true;
}

bool Serialize_Waveform_Epson::SegmentData_MoveDown(int index)
{
    if (index < 0 || static_cast<size_t>(index) + 1 >= m_segments.size())
        return false;
    std::swap(m_segments[static_cast<size_t>(index)], m_segments[static_cast<size_t>(index) + 1]);
    return true;
}

bool Serialize_Waveform_Epson::Root_Write(boost::property_tree::ptree& root) const
{
    root.put("Common.standardVoltage", m_common.standardVoltage);
    root.put("Common.samplingPeriod_ns", m_common.samplingPeriod_ns);
    root.put("Common.voltageOffset", m_common.voltageOffset);
    root.put("Common.scale", m_common.scale);
    root.put("Common.smallLoop", m_common.smallLoop);
    root.put("Common.command", m_common.command);
    boost::property_tree::ptree& segments = root.add("Segment_list", "");
    for (const SWaveform_Segment& segment : m_segments)
    {
        boost::property_tree::ptree& entry = segments.add("SWaveform_Segment", "");
        for (const SWaveform_Line& line : segment.lines)
        {
            boost::property_tree::ptree& node = entry.add("Line", "");
            node.put("pointCount", line.pointCount);
            node.put("startLevel", line.startLevel);
            node.put("endLevel", line.endLevel);
        }
    }
    boost::property_tree::ptree& ch7 = root.add("Ch7_list", "");
    for (const SCh7Param& param : m_ch7)
    {
        boost::property_tree::ptree& entry = ch7.add("SCh7Param", "");
        entry.put("first", param.first);
        entry.put("count", param.count);
    }
    return true;
}

bool Serialize_Waveform_Epson::Root_Read(const boost::property_tree::ptree& root)
{
    // Read whole into locals first: a file that fails leaves the object as it was.
    SWaveformCommon_Epson common;
    common.standardVoltage = BoostXmlValue::Get<float>(root, "Common.standardVoltage");
    common.samplingPeriod_ns = BoostXmlValue::Get<int32_t>(root, "Common.samplingPeriod_ns");
    common.voltageOffset = BoostXmlValue::Get<uint32_t>(root, "Common.voltageOffset");
    common.scale = BoostXmlValue::Get<uint32_t>(root, "Common.scale");
    common.smallLoop = BoostXmlValue::Get<uint32_t>(root, "Common.smallLoop");
    common.command = BoostXmlValue::Get<uint32_t>(root, "Common.command");
    const auto segmentList = root.get_child_optional("Segment_list");
    if (!segmentList)
        throw BoostXmlReadError("Segment_list", "missing");
    std::vector<SWaveform_Segment> segments;
    for (const auto& [name, entry] : *segmentList)
    {
        if (name != "SWaveform_Segment")
            continue;
        SWaveform_Segment segment;
        size_t count = 0;
        for (const auto& [lineName, node] : entry)
        {
            if (lineName != "Line")
                continue;
            if (count == segment.lines.size())
                throw BoostXmlReadError("Segment_list.SWaveform_Segment", "more than four lines");
            SWaveform_Line& line = segment.lines[count++];
            line.pointCount = BoostXmlValue::Get<int32_t>(node, "pointCount");
            line.startLevel = BoostXmlValue::Get<float>(node, "startLevel");
            line.endLevel = BoostXmlValue::Get<float>(node, "endLevel");
        }
        if (count != segment.lines.size())
            throw BoostXmlReadError(std::string("Segment_list.SWaveform_Segment.Line"),
                                    std::string("a segment needs its ") + Serialize_Waveform_Epson_LineNames[count] +
                                        " line");
        segments.push_back(segment);
    }
    const auto ch7List = root.get_child_optional("Ch7_list");
    if (!ch7List)
        throw BoostXmlReadError("Ch7_list", "missing");
    std::vector<SCh7Param> ch7;
    for (const auto& [name, entry] : *ch7List)
    {
        if (name != "SCh7Param")
            continue;
        ch7.push_back({BoostXmlValue::Get<int32_t>(entry, "first"), BoostXmlValue::Get<int32_t>(entry, "count")});
    }
    m_common = common;
    m_segments = std::move(segments);
    m_ch7 = std::move(ch7);
    return true;
}
