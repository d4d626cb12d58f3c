#pragma once
// Head settings; here the waveform section: the waveform number each head of a USB-linked machine
// uses (1 is the first waveform); per head its offset voltage (volts), the base voltage the head board
// reported after the last waveform write, and its target temperature and temperature offset (degrees
// Celsius); whether the head MCUs speak the newer protocol. File "HeadSetting.xml"; every element is
// optional (absent: it stays).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

class HeadSetting_Waveform
{
public:
    struct SCommonData
    {
        std::vector<int32_t> WaveformUsb_list;
        bool operator==(const SCommonData&) const = default;
    };

    // Per-head voltages and temperatures, and the head MCUs' protocol.
    struct SVoltTemp
    {
        std::vector<float> VoltOffseUsb_list;
        std::vector<int32_t> WaveFormBaseVoltage_list;
        std::vector<float> Temperature_target_list;
        std::vector<float> Temperature_offset_list;
        bool McuNewCommProtocol = false;
        bool operator==(const SVoltTemp&) const = default;
    };

    // Heads whose base voltage can be kept (the waveform banks one write handles).
    static constexpr int BaseVoltageHeads_Max = 128;

    const SCommonData& commonData() const { return m_data; }
    const SVoltTemp& voltTemp() const { return m_voltTemp; }
    // The waveform number of a head; a head beyond the list uses the first waveform.
    int WaveformUsb_Get(int head) const;
    // A head beyond its list reads 0.
    float VoltOffseUsb_Get(int head) const;
    int WaveFormBaseVoltage_Get(int head) const;
    float Temperature_target_Get(int head) const;
    float Temperature_offset_Get(int head) const;
    bool IsMcuNewCommProtocol() const { return m_voltTemp.McuNewCommProtocol; }
    // In memory only (the head settings are saved after a waveform write); the list grows to the head,
    // heads outside 0-127 are refused ("failure").
    bool WaveFormBaseVoltage_Set(int head, int voltage);

private:
    friend class CSerialize_HeadSetting;
    SCommonData m_data;
    SVoltTemp m_voltTemp;
};

class CSerialize_HeadSetting : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const HeadSetting_Waveform& Waveform() const { return m_waveform; }
    // For the base voltages a waveform write keeps.
    HeadSetting_Waveform& Waveform() { return m_waveform; }
    bool Waveform_Set(const HeadSetting_Waveform::SCommonData& value, bool save)
    {
        return Record_Set(m_waveform.m_data, value, save);
    }
    bool Waveform_VoltTemp_Set(const HeadSetting_Waveform::SVoltTemp& value, bool save)
    {
        return Record_Set(m_waveform.m_voltTemp, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"HeadSetting.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    HeadSetting_Waveform m_waveform;
};
