#include "CSerialize_DPOption.h"

#include <sstream>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_NetworkCommon.h"
#include "GC_Helper.h"
#include "WendlecotReport.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

namespace
{
// Colour codes by number (their names live in the data-processing library).
constexpr int32_t K = 1, C = 4, M = 7, Y = 10, Lc = 16, Lm = 19, W = 49, V = 61;

std::vector<SColorLayout> ColorLayouts_Default()
{
    return {
        {true, 0, 1, {K}},
        {true, 0, 4, {C, M, Y, K}},
        {true, 0, 6, {C, M, Y, K, Lc, Lm}},
        {true, 0, 8, {C, M, Y, K, Lc, Lm, W, V}},
    };
}

template <class TContainer> std::string Numbers_Join(const TContainer& values)
{
    std::string text;
    for (const auto value : values)
    {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

// "1,2,3" into numbers; false for anything that is not a comma-separated list of integers.
bool Numbers_Split(const std::string& text, std::vector<int32_t>& values)
{
    values.clear();
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
    {
        size_t used = 0;
        try
        {
            const long value = std::stol(item, &used, 0);
            if (used != item.size() || value < INT32_MIN || value > INT32_MAX)
                return false;
            values.push_back(int32_t(value));
        }
        catch (const std::exception&)
        {
            return false;
        }
    }
    return true;
}
} // namespace

CSerialize_DPOption& GC_Helper::DPOption()
{
    return GC_Settings_Instance<CSerialize_DPOption>();
}

bool GC_Helper::Report_Mismatch_ColorModeDeduce(ERipFileHeadType headType, int colorCount)
{
    std::ostringstream text;
    text << "no colour layout for header type 0x" << std::hex << std::uppercase << uint32_t(headType) << std::dec
         << " with " << colorCount << " colours";
    return wendlecot_report::Mismatch_Report(text.str());
}

CSerialize_DPOption::CSerialize_DPOption() : m_jobBits{1, 2}, m_colorLayouts(ColorLayouts_Default())
{
}

bool CSerialize_DPOption::colorCodeList_Deduce(ERipFileHeadType headType, int colorCount,
                                               std::vector<EColorCode>& list) const
{
    for (const auto& layout : m_colorLayouts)
    {
        if (layout.ColorCount != colorCount || (!layout.AnyHeadType && layout.HeadType != uint32_t(headType)))
            continue;
        list.clear();
        for (const int32_t code : layout.ColorCodes)
            list.push_back(EColorCode(code));
        return true;
    }
    return false;
}

bool CSerialize_DPOption::Color_Combine(EColorCode code, EColorCode& partner) const
{
    for (const auto& combine : m_colorCombines)
    {
        if (combine.ColorCode == static_cast<int32_t>(code))
        {
            partner = EColorCode(combine.PartnerCode);
            return true;
        }
    }
    return false;
}

bool Nozzle_Efficiency::color_fraction_get(EColorCode code, CFraction& out) const
{
    for (const SEntry& entry : m_list)
        if (entry.first == code)
        {
            out = entry.second;
            return true;
        }
    out = CFraction();
    return true;
}

bool CSerialize_DPOption::YSpeed_Get(int passNum, int& speed) const
{
    for (const auto& entry : m_ySpeeds)
        if (entry.PassNum == passNum)
        {
            speed = entry.Speed;
            return true;
        }
    return false;
}

bool CSerialize_DPOption::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("DPOption", "");
    node.put("Common", Numbers_Join(m_common.Words));
    node.put("JobBits", Numbers_Join(m_jobBits));
    node.put("DataWidth_Channel", Numbers_Join(m_dataWidthChannels));
    pt::ptree& boards = node.add("HeadBoards", "");
    for (const auto& board : m_headBoards)
    {
        pt::ptree& item = boards.add("HeadBoard", "");
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Device", board.DeviceIndex);
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Index", board.HeadBoardIndex);
    }
    pt::ptree& combines = node.add("ColorCombines", "");
    for (const auto& combine : m_colorCombines)
    {
        pt::ptree& item = combines.add("Combine", "");
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Color", combine.ColorCode);
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Partner", combine.PartnerCode);
    }
    pt::ptree& speeds = node.add("YSpeeds", "");
    for (const auto& entry : m_ySpeeds)
    {
        pt::ptree& item = speeds.add("YSpeed", "");
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "PassNum", entry.PassNum);
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Speed", entry.Speed);
    }
    pt::ptree& layouts = node.add("ColorLayouts", "");
    for (const auto& layout : m_colorLayouts)
    {
        pt::ptree& item = layouts.add("Layout", Numbers_Join(layout.ColorCodes));
        std::ostringstream head;
        head << "0x" << std::hex << std::uppercase << layout.HeadType;
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "HeadType", layout.AnyHeadType ? "any" : head.str());
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "ColorCount", layout.ColorCount);
    }
    pt::ptree& efficiency = node.add("NozzleEfficiency", "");
    for (const auto& [code, fraction] : m_nozzleEfficiency.ColorCode_vs_Fraction_list())
    {
        pt::ptree& item = efficiency.add("Entry", "");
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "ColorCode", static_cast<int32_t>(code));
        fraction.Serialize(item, "Fraction");
    }
    pt::ptree& usedNozzle = node.add("Fraction_UsedNozzle_list", "");
    for (const CFraction& fraction : m_usedNozzleFractions)
        fraction.Serialize(usedNozzle, "Fraction");
    pt::ptree& functions = node.add("CustomFunctions", "");
    for (const SCustomFunctionInfo& function : m_customFunctions)
    {
        pt::ptree& item = functions.add("Function", "");
        item.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Kind", function.kind);
        item.add_child("Name", wendlecot_text::Labels_Write(function.name));
    }
    return true;
}

bool CSerialize_DPOption::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("DPOption");
    if (!node)
        return true;
    std::vector<int32_t> words;
    if (const auto common = node->get_optional<std::string>("Common"))
    {
        if (!Numbers_Split(*common, words) || words.size() != m_common.Words.size())
        {
            KLOG(Error) << "failure: Common = " << *common;
            return false;
        }
        std::copy(words.begin(), words.end(), m_common.Words.begin());
    }
    if (const auto bits = node->get_optional<std::string>("JobBits"); bits && !Numbers_Split(*bits, m_jobBits))
    {
        KLOG(Error) << "failure: JobBits = " << *bits;
        return false;
    }
    if (const auto widths = node->get_optional<std::string>("DataWidth_Channel");
        widths && !Numbers_Split(*widths, m_dataWidthChannels))
    {
        KLOG(Error) << "failure: DataWidth_Channel = " << *widths;
        return false;
    }
    if (const auto boards = node->get_child_optional("HeadBoards"))
    {
        std::vector<SHeadBoardLocation> read;
        for (const auto& [name, item] : *boards)
        {
            if (name != "HeadBoard")
                continue;
            read.push_back({BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Device"),
                            BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Index")});
        }
        m_headBoards = read;
    }
    if (const auto speeds = node->get_child_optional("YSpeeds"))
    {
        std::vector<SYSpeed_PassNum> read;
        for (const auto& [name, item] : *speeds)
        {
            if (name != "YSpeed")
                continue;
            read.push_back({BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "PassNum"),
                            BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Speed")});
        }
        m_ySpeeds = read;
    }
    if (const auto combines = node->get_child_optional("ColorCombines"))
    {
        std::vector<SColorCombine> read;
        for (const auto& [name, item] : *combines)
        {
            if (name != "Combine")
                continue;
            read.push_back({BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Color"),
                            BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Partner")});
        }
        m_colorCombines = read;
    }
    if (const auto layouts = node->get_child_optional("ColorLayouts"))
    {
        std::vector<SColorLayout> read;
        for (const auto& [name, item] : *layouts)
        {
            if (name != "Layout")
                continue;
            SColorLayout layout;
            const std::string head = item.get<std::string>(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "HeadType", "any");
            layout.AnyHeadType = head == "any";
            std::vector<int32_t> headValue;
            if (!layout.AnyHeadType && (!Numbers_Split(head, headValue) || headValue.size() != 1))
            {
                KLOG(Error) << "failure: HeadType = " << head;
                return false;
            }
            layout.HeadType = layout.AnyHeadType ? 0 : uint32_t(headValue[0]);
            layout.ColorCount = 0;
            BoostXmlValue::Get_Optional(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "ColorCount",
                                        layout.ColorCount);
            if (!Numbers_Split(item.get_value<std::string>(), layout.ColorCodes))
            {
                KLOG(Error) << "failure: Layout = " << item.get_value<std::string>();
                return false;
            }
            read.push_back(layout);
        }
        m_colorLayouts = read;
    }
    if (const auto efficiency = node->get_child_optional("NozzleEfficiency"))
    {
        std::vector<Nozzle_Efficiency::SEntry> read;
        for (const auto& [name, item] : *efficiency)
        {
            if (name != "Entry")
                continue;
            const auto code =
                BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "ColorCode");
            CFraction fraction;
            const auto fractionNode = item.get_child_optional("Fraction");
            if (!fractionNode || !fraction.Deserialize(*fractionNode))
            {
                KLOG(Error) << "failure: NozzleEfficiency fraction of colour code " << code;
                return false;
            }
            read.emplace_back(EColorCode(code), fraction);
        }
        Nozzle_Efficiency value;
        value.ColorCode_vs_Fraction_list_Set(read);
        m_nozzleEfficiency = value;
    }
    if (const auto usedNozzle = node->get_child_optional("Fraction_UsedNozzle_list"))
    {
        std::vector<CFraction> read;
        for (const auto& [name, item] : *usedNozzle)
        {
            if (name != "Fraction")
                continue;
            CFraction fraction;
            if (!fraction.Deserialize(item))
            {
                KLOG(Error) << "failure: Fraction_UsedNozzle_list fraction " << read.size();
                return false;
            }
            read.push_back(fraction);
        }
        m_usedNozzleFractions = read;
    }
    if (const auto functions = node->get_child_optional("CustomFunctions"))
    {
        std::vector<SCustomFunctionInfo> read;
        for (const auto& [name, item] : *functions)
        {
            if (name != "Function")
                continue;
            SCustomFunctionInfo function;
            function.kind = BoostXmlValue::Get<int32_t>(item, std::string(BoostXmlHelper::Tag_Attr_Dot()) + "Kind");
            if (const auto label = item.get_child_optional("Name"))
                wendlecot_text::Labels_Read(*label, "DPOption.CustomFunctions.Function.Name", function.name);
            read.push_back(function);
        }
        m_customFunctions = read;
    }
    return true;
}

bool CSerialize_DPOption::HeadBoard_Exist(int32_t device, int32_t board) const
{
    for (const SHeadBoardLocation& location : m_headBoards)
        if (location.DeviceIndex == device && location.HeadBoardIndex == board)
            return true;
    return false;
}

bool CSerialize_DPOption::HeadBoardIndex_list(int32_t channel, std::vector<int32_t>& list) const
{
    KLOG_SCOPE();
    list.clear();
    const size_t channels = GC_Helper::NetworkCommon().MacChannel_list().size();
    if (channel < 0 || static_cast<size_t>(channel) >= channels)
    {
        KLOG(Error) << "failure: channel " << channel << " of " << channels;
        return false;
    }
    for (const SHeadBoardLocation& location : m_headBoards)
        if (location.DeviceIndex == channel)
            list.push_back(location.HeadBoardIndex);
    return true;
}
