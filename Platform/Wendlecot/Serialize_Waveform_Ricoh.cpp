#include "Serialize_Waveform_Ricoh.h"

#include <cmath>

#include <boost/property_tree/ptree.hpp>

#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

using Ricoh = Serialize_Waveform_Ricoh;

namespace
{
constexpr int Ricoh_MN_Count = 4;

// The entry at index of a list, or null outside it.
template <class TList>
auto Ricoh_At(TList& list, int32_t index) -> decltype(&list[0])
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

// The current channel of the waveform set (const or not), null when an index lies outside its list.
template <class TWaveform>
auto Ricoh_Channel(TWaveform& waveform) -> decltype(&waveform.wave_list()[0].head_list[0].channel_list[0])
{
    const auto& common = waveform.commonData();
    auto* wave = Ricoh_At(waveform.wave_list(), common.waveform_index);
    if (wave == nullptr)
        return nullptr;
    auto* head = Ricoh_At(wave->head_list, common.head_index);
    if (head == nullptr)
        return nullptr;
    return Ricoh_At(head->channel_list, common.channel_index);
}

template <class TWaveform>
auto Ricoh_Segment(TWaveform& waveform) -> decltype(&waveform.wave_list()[0].head_list[0].channel_list[0].segment_list[0])
{
    auto* channel = Ricoh_Channel(waveform);
    if (channel == nullptr)
        return nullptr;
    return Ricoh_At(channel->segment_list, channel->selected_segment);
}

std::wstring Ricoh_Name(const pt::ptree& node)
{
    return wendlecot_text::Wide_Of(BoostXmlValue::Get<std::string>(node, "name"));
}

// The entries of a list element's children called item; the list element itself is required.
template <class TEntry, class TRead>
std::vector<TEntry> Ricoh_List(const pt::ptree& node, const char* list, const char* item, TRead read)
{
    const auto children = node.get_child_optional(list);
    if (!children)
        throw BoostXmlReadError(list, "missing");
    std::vector<TEntry> entries;
    for (const auto& [name, child] : *children)
    {
        if (name == item)
            entries.push_back(read(child));
    }
    return entries;
}

Ricoh::SParam_Dot Ricoh_Dot_Read(const pt::ptree& node)
{
    Ricoh::SParam_Dot dot;
    dot.factor = BoostXmlValue::Get<float>(node, "factor");
    dot.sample_period_count = BoostXmlValue::Get<int32_t>(node, "sample_period_count");
    return dot;
}

Ricoh::SParam_Segment Ricoh_Segment_Read(const pt::ptree& node)
{
    Ricoh::SParam_Segment segment;
    segment.mn_word = BoostXmlValue::Get<uint32_t>(node, "mn");
    segment.dot_list = Ricoh_List<Ricoh::SParam_Dot>(node, "Dot_list", "Dot", Ricoh_Dot_Read);
    return segment;
}

Ricoh::SParam_Channel Ricoh_Channel_Read(const pt::ptree& node)
{
    Ricoh::SParam_Channel channel;
    channel.name = Ricoh_Name(node);
    channel.reserved = BoostXmlValue::Get<uint32_t>(node, "reserved");
    channel.standardVoltage = BoostXmlValue::Get<float>(node, "standardVoltage");
    channel.selected_segment = BoostXmlValue::Get<int32_t>(node, "selected_segment");
    channel.segment_list = Ricoh_List<Ricoh::SParam_Segment>(node, "Segment_list", "Segment", Ricoh_Segment_Read);
    return channel;
}

Ricoh::SParam_Head Ricoh_Head_Read(const pt::ptree& node)
{
    Ricoh::SParam_Head head;
    head.name = Ricoh_Name(node);
    head.reserved = BoostXmlValue::Get<int64_t>(node, "reserved");
    head.channel_list = Ricoh_List<Ricoh::SParam_Channel>(node, "Channel_list", "Channel", Ricoh_Channel_Read);
    return head;
}

Ricoh::SParam_Wave Ricoh_Wave_Read(const pt::ptree& node)
{
    Ricoh::SParam_Wave wave;
    wave.name = Ricoh_Name(node);
    wave.head_list = Ricoh_List<Ricoh::SParam_Head>(node, "Head_list", "Head", Ricoh_Head_Read);
    return wave;
}

// Each field of the curve's parameters by its name, the same list for writing and reading.
template <class TCurve, class TVisit>
void Ricoh_Curve_Fields(TCurve& curve, TVisit visit)
{
    visit("voltage_min", curve.voltage_min);
    visit("voltage_max", curve.voltage_max);
    visit("voltage_decimals", curve.voltage_decimals);
    visit("voltage_step", curve.voltage_step);
    visit("tick_min_px", curve.tick_min_px);
    visit("time_min_us", curve.time_min_us);
    visit("time_max_us", curve.time_max_us);
    visit("time_decimals", curve.time_decimals);
    visit("time_step_us", curve.time_step_us);
    visit("reserved", curve.reserved);
    visit("color_background", curve.color_background);
    visit("color_grid", curve.color_grid);
    visit("frame_width", curve.frame_width);
    visit("color_text", curve.color_text);
    visit("color_wave", curve.color_wave);
    visit("wave_width", curve.wave_width);
    visit("color_mn", curve.color_mn);
    visit("mn_width", curve.mn_width);
    visit("mn_row_spacing", curve.mn_row_spacing);
    visit("color_dot", curve.color_dot);
    visit("dot_radius", curve.dot_radius);
}
} // namespace

bool Serialize_Waveform_Ricoh::SParam_Segment::mn_get(int index) const
{
    if (index < 0 || index >= Ricoh_MN_Count)
        return false;
    return ((mn_word >> index) & 1u) != 0;
}

bool Serialize_Waveform_Ricoh::SParam_Segment::mn_set(int index, bool on)
{
    if (index < 0 || index >= Ricoh_MN_Count)
        return false;
    const uint32_t bit = 1u << index;
    mn_word = on ? (mn_word | bit) : (mn_word & ~bit);
    return true;
}

bool Serialize_Waveform_Ricoh::cur_wave_get(SParam_Wave*& wave)
{
    wave = Ricoh_At(m_wave_list, m_commonData.waveform_index);
    return wave != nullptr;
}

bool Serialize_Waveform_Ricoh::cur_wave_get(const SParam_Wave*& wave) const
{
    wave = Ricoh_At(m_wave_list, m_commonData.waveform_index);
    return wave != nullptr;
}

bool Serialize_Waveform_Ricoh::cur_channel_get(SParam_Channel*& channel)
{
    channel = Ricoh_Channel(*this);
    return channel != nullptr;
}

bool Serialize_Waveform_Ricoh::cur_channel_get(const SParam_Channel*& channel) const
{
    channel = Ricoh_Channel(*this);
    return channel != nullptr;
}

bool Serialize_Waveform_Ricoh::cur_segment_get(SParam_Segment*& segment)
{
    segment = Ricoh_Segment(*this);
    return segment != nullptr;
}

bool Serialize_Waveform_Ricoh::cur_segment_get(const SParam_Segment*& segment) const
{
    segment = Ricoh_Segment(*this);
    return segment != nullptr;
}

float Serialize_Waveform_Ricoh::factor_2_voltage(float factor, float standardVoltage)
{
    return factor * standardVoltage;
}

float Serialize_Waveform_Ricoh::voltage_2_factor(float voltage, float standardVoltage)
{
    if (!(standardVoltage > 0.0f))
        return 0.0f;
    return voltage / standardVoltage;
}

uint32_t Serialize_Waveform_Ricoh::voltage_2_DA(float voltage)
{
    const double da = std::round(static_cast<double>(voltage) * DA_FullScale / DA_FullScale_V);
    if (!(da > 0.0))
        return 0;
    if (da >= DA_FullScale)
        return DA_FullScale;
    return static_cast<uint32_t>(da);
}

float Serialize_Waveform_Ricoh::DA_2_voltage(uint32_t da)
{
    return static_cast<float>(static_cast<double>(da) * DA_FullScale_V / DA_FullScale);
}

bool Serialize_Waveform_Ricoh::arrange_last_dotParam(SParam_Segment& segment)
{
    std::vector<SParam_Dot>& dots = segment.dot_list;
    if (dots.empty())
        return false;
    if (dots.size() > 1)
        dots.back().factor = dots[dots.size() - 2].factor;
    return true;
}

bool Serialize_Waveform_Ricoh::Root_Write(pt::ptree& root) const
{
    pt::ptree& common = root.add("CommonData", "");
    common.put("sample_period_ns", m_commonData.sample_period_ns);
    common.put("waveform_index", m_commonData.waveform_index);
    common.put("head_index", m_commonData.head_index);
    common.put("channel_index", m_commonData.channel_index);

    pt::ptree& curve = root.add("CurveParam", "");
    Ricoh_Curve_Fields(m_curveParam, [&curve](const char* name, const auto& value) { curve.put(name, value); });

    pt::ptree& waves = root.add("Wave_list", "");
    for (const SParam_Wave& wave : m_wave_list)
    {
        pt::ptree& waveNode = waves.add("Wave", "");
        waveNode.put("name", wendlecot_text::Gbk_Of(wave.name));
        pt::ptree& heads = waveNode.add("Head_list", "");
        for (const SParam_Head& head : wave.head_list)
        {
            pt::ptree& headNode = heads.add("Head", "");
            headNode.put("name", wendlecot_text::Gbk_Of(head.name));
            headNode.put("reserved", head.reserved);
            pt::ptree& channels = headNode.add("Channel_list", "");
            for (const SParam_Channel& channel : head.channel_list)
            {
                pt::ptree& channelNode = channels.add("Channel", "");
                channelNode.put("name", wendlecot_text::Gbk_Of(channel.name));
                channelNode.put("reserved", channel.reserved);
                channelNode.put("standardVoltage", channel.standardVoltage);
                channelNode.put("selected_segment", channel.selected_segment);
                pt::ptree& segments = channelNode.add("Segment_list", "");
                for (const SParam_Segment& segment : channel.segment_list)
                {
                    pt::ptree& segmentNode = segments.add("Segment", "");
                    segmentNode.put("mn", segment.mn_word);
                    pt::ptree& dots = segmentNode.add("Dot_list", "");
                    for (const SParam_Dot& dot : segment.dot_list)
                    {
                        pt::ptree& dotNode = dots.add("Dot", "");
                        dotNode.put("factor", dot.factor);
                        dotNode.put("sample_period_count", dot.sample_period_count);
                    }
                }
            }
        }
    }
    return true;
}

bool Serialize_Waveform_Ricoh::Root_Read(const pt::ptree& root)
{
    // Read whole into locals first: a file that fails half-way changes nothing.
    const auto commonNode = root.get_child_optional("CommonData");
    if (!commonNode)
        throw BoostXmlReadError("CommonData", "missing");
    SCommonData common;
    common.sample_period_ns = BoostXmlValue::Get<int32_t>(*commonNode, "sample_period_ns");
    common.waveform_index = BoostXmlValue::Get<int32_t>(*commonNode, "waveform_index");
    common.head_index = BoostXmlValue::Get<int32_t>(*commonNode, "head_index");
    common.channel_index = BoostXmlValue::Get<int32_t>(*commonNode, "channel_index");

    SCurveParam curve;
    if (const auto curveNode = root.get_child_optional("CurveParam"))
    {
        Ricoh_Curve_Fields(curve, [&node = *curveNode](const char* name, auto& value) {
            BoostXmlValue::Get_Optional(node, name, value);
        });
    }

    std::vector<SParam_Wave> waves = Ricoh_List<SParam_Wave>(root, "Wave_list", "Wave", Ricoh_Wave_Read);

    m_commonData = common;
    m_curveParam = curve;
    m_wave_list = std::move(waves);
    return true;
}
