#pragma once
// The Ricoh print-head waveforms the waveform editor works on: waveforms of heads of channels, each
// channel one drawn waveform of segments of dots (a level as a factor of the channel's standard
// voltage and a duration in sample periods), with the editor's current selection and the curve's
// drawing parameters. Not an object of the store: each editor page holds its own and reads it with
// Deserialize, which fails for a missing file ("no file" means "no editor").
//
// File "Waveform_Ricoh.xml":
//   CommonData: sample_period_ns, waveform_index, head_index, channel_index
//   CurveParam: one element per SCurveParam field, by its name (each optional: absent, the default)
//   Wave_list/Wave: name, Head_list/Head: name, reserved, Channel_list/Channel: name, reserved,
//     standardVoltage, selected_segment, Segment_list/Segment: mn, Dot_list/Dot: factor,
//     sample_period_count
// Names are stored in GBK. Every list may be empty; every other element is required, so a damaged
// file is kept aside as "Waveform_Ricoh.xml.unreadable" and the read fails, the object unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

class Serialize_Waveform_Ricoh : public GCSerialize_Base
{
public:
    struct SParam_Dot
    {
        float factor = 0.0f;              // level as a factor of the channel's standard voltage
        int32_t sample_period_count = 0;  // duration in sample periods
        bool operator==(const SParam_Dot&) const = default;
    };

    struct SParam_Segment
    {
        // M/N flag of index 0-3 (bits 0-3 of the word); false outside.
        bool mn_get(int index) const;
        // Sets or clears that one bit, every other bit of the word carried as stored; false outside 0-3.
        bool mn_set(int index, bool on);

        uint32_t mn_word = 0; // bits 0-3 the M/N flags; the others kept as read
        std::vector<SParam_Dot> dot_list;
        bool operator==(const SParam_Segment&) const = default;
    };

    struct SParam_Channel
    {
        std::wstring name;
        uint32_t reserved = 0;          // carried as stored; the editor never reads it
        float standardVoltage = 0.0f;   // V
        int32_t selected_segment = -1;  // out of range: no segment selected
        std::vector<SParam_Segment> segment_list;
        bool operator==(const SParam_Channel&) const = default;
    };

    struct SParam_Head
    {
        std::wstring name;
        int64_t reserved = 0; // carried as stored; the editor never reads it
        std::vector<SParam_Channel> channel_list;
        bool operator==(const SParam_Head&) const = default;
    };

    struct SParam_Wave
    {
        std::wstring name;
        std::vector<SParam_Head> head_list;
        bool operator==(const SParam_Wave&) const = default;
    };

    struct SCommonData
    {
        int32_t sample_period_ns = 50;
        // The current waveform, head and channel (list positions).
        int32_t waveform_index = 0;
        int32_t head_index = 0;
        int32_t channel_index = 0;
        bool operator==(const SCommonData&) const = default;
    };

    // The waveform curve's scales and look; the curve writes time_min_us and time_max_us itself.
    struct SCurveParam
    {
        float voltage_min = 0.0f;   // V
        float voltage_max = 40.0f;  // V
        int32_t voltage_decimals = 0;
        float voltage_step = 1.0f;  // V
        int32_t tick_min_px = 30;   // a labelled mark at least this far from the next
        float time_min_us = 0.0f;
        float time_max_us = 10.0f;
        int32_t time_decimals = 1;
        float time_step_us = 0.5f;
        uint32_t reserved = 0;      // carried as stored; the editor never reads it
        uint32_t color_background = 0xFFFFFFFF;
        uint32_t color_grid = 0xFF8F9097;
        int32_t frame_width = 1;
        uint32_t color_text = 0xFF1E2230;
        uint32_t color_wave = 0xFF1565C0;
        int32_t wave_width = 2;
        uint32_t color_mn = 0xFF2E7D32;
        int32_t mn_width = 2;
        int32_t mn_row_spacing = 4;
        uint32_t color_dot = 0xFFE53935;
        int32_t dot_radius = 4;
        bool operator==(const SCurveParam&) const = default;
    };

    // Paths as BoostXmlSerialize_Base.h describes them.
    static constexpr const char* OptionalElements[] = {
        "CurveParam/**",
        "Wave_list/Wave",
        "Wave_list/Wave/Head_list/Head",
        "Wave_list/Wave/Head_list/Head/Channel_list/Channel",
        "Wave_list/Wave/Head_list/Head/Channel_list/Channel/Segment_list/Segment",
        "Wave_list/Wave/Head_list/Head/Channel_list/Channel/Segment_list/Segment/Dot_list/Dot",
    };

    // The DA converter's scale: DA_FullScale is DA_FullScale_V volts.
    static constexpr uint32_t DA_FullScale = 65535;
    static constexpr float DA_FullScale_V = 40.0f;

    bool AllowAbsentFile() override { return false; }

    SCommonData& commonData() { return m_commonData; }
    const SCommonData& commonData() const { return m_commonData; }
    SCurveParam& curveParam() { return m_curveParam; }
    const SCurveParam& curveParam() const { return m_curveParam; }
    std::vector<SParam_Wave>& wave_list() { return m_wave_list; }
    const std::vector<SParam_Wave>& wave_list() const { return m_wave_list; }

    // The entries commonData's indices name, as pointers into this object (valid until its lists
    // change); false and null when an index lies outside its list. The current segment is the current
    // channel's selected_segment.
    bool cur_wave_get(SParam_Wave*& wave);
    bool cur_wave_get(const SParam_Wave*& wave) const;
    bool cur_channel_get(SParam_Channel*& channel);
    bool cur_channel_get(const SParam_Channel*& channel) const;
    bool cur_segment_get(SParam_Segment*& segment);
    bool cur_segment_get(const SParam_Segment*& segment) const;

    // Level factor times standard voltage.
    static float factor_2_voltage(float factor, float standardVoltage);
    // The factor of a voltage; 0 for a standard voltage that is not above 0.
    static float voltage_2_factor(float voltage, float standardVoltage);
    // Volts to the DA value, rounded and held to 0 … DA_FullScale (0 for a voltage that is no number).
    static uint32_t voltage_2_DA(float voltage);
    static float DA_2_voltage(uint32_t da);
    // The last dot takes the factor of the dot before it (its count stays), so that the segment ends
    // at the level of its last editable dot; false for a segment without dots, true for one dot.
    static bool arrange_last_dotParam(SParam_Segment& segment);

protected:
    std::wstring XmlFileName() const override { return L"Waveform_Ricoh.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCommonData m_commonData;
    SCurveParam m_curveParam;
    std::vector<SParam_Wave> m_wave_list;
};
