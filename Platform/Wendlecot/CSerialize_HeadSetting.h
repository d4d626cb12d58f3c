#pragma once
// Head settings; here the waveform section: the waveform the head boards fire (a fixed one or a custom
// one by name), how their drive voltage is set (one global voltage, or one voltage per entry of the
// voltage list), and the waveform number each head of a USB-linked machine uses (1 is the first
// waveform); per head its offset voltage (volts), the base voltage the head board reported after the
// last waveform write, and its target temperature and temperature offset (degrees Celsius); whether
// the head MCUs speak the newer protocol. The waveform page's setters change the section in memory
// only; the object's Serialize() writes the file. File "HeadSetting.xml": "Waveform" with
// "WaveformUsb_list", "CommonData" ("waveformMode", "customWaveform", "customWaveformName"),
// "VoltageStyle" with "VoltageStyle_list", "GlobalVoltage", "Voltage_Single_list" (its "Item"s: "Name",
// "Values"), "VoltOffseUsb_list", "WaveFormBaseVoltage_list", "Temperature_target_list",
// "Temperature_offset_list", "McuNewCommProtocol", "WaveformExtNameUsb_list" (the waveforms' extended
// names, "Item"s of text); every element is optional (absent: it stays).
#include <cstdint>
#include <string>
#include <vector>

#include "EVoltageStyle.h"
#include "GCSerialize_Base.h"
#include "SCurValueAndList.h"

enum class EWaveformMode : int32_t; // the waveform modes of the device library

// The drive voltage of one entry of the voltage list: its name (a head or unit) and its values.
struct SVoltage_Single
{
    std::wstring name;
    std::vector<int32_t> values;
    bool operator==(const SVoltage_Single&) const = default;
};

class HeadSetting_Waveform
{
public:
    // The waveform page's record (the USB waveform numbers stand beside it, out of the page's reach).
    struct SCommonData
    {
        EWaveformMode waveformMode{};
        bool customWaveform = false; // the custom waveform instead of the fixed one
        std::wstring customWaveformName;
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
    // Whether the operator may edit waveforms (the head settings window shows its waveform page).
    bool Enable_Get() const { return m_enable; }
    // The setters below change memory only; false (nothing changed) when refused.
    bool commonData_Set(const SCommonData& value);
    const SCurValueAndList<EVoltageStyle>& voltageStyleInfo() const { return m_voltageStyle; }
    bool voltageStyleInfo_Set(const SCurValueAndList<EVoltageStyle>& value);
    int32_t GlobalVoltage() const { return m_globalVoltage; }
    bool GlobalVoltage_Set(int32_t value);
    const std::vector<SVoltage_Single>& Voltage_Single_list() const { return m_voltages; }
    // Replaces the entry of the same name; a name not in the list is refused (false, logged).
    bool Voltage_Single_Update(const SVoltage_Single& entry);

    const std::vector<int32_t>& WaveformUsb_list() const { return m_waveformUsb; }
    const SVoltTemp& voltTemp() const { return m_voltTemp; }
    // The waveform number of a head; a head beyond the list uses the first waveform.
    int WaveformUsb_Get(int head) const;
    // The speed mode a USB waveform number allows, counted from 1 (EPrintSpeedMode plus 1): no table
    // of waveforms is configured, so every waveform allows 4 (the highest mode).
    static int Waveform2SpeedmodeUsb_Get(int waveform);
    // A head beyond its list reads 0.
    float VoltOffseUsb_Get(int head) const;
    int WaveFormBaseVoltage_Get(int head) const;
    float Temperature_target_Get(int head) const;
    float Temperature_offset_Get(int head) const;
    bool IsMcuNewCommProtocol() const { return m_voltTemp.McuNewCommProtocol; }
    // In memory only (the head settings are saved after a waveform write); the list grows to the head,
    // heads outside 0-127 are refused ("failure").
    bool WaveFormBaseVoltage_Set(int head, int voltage);
    bool Temperature_target_Set(int head, float value);
    bool Temperature_offset_Set(int head, float value);
    void IsMcuNewCommProtocol(bool value) { m_voltTemp.McuNewCommProtocol = value; }
    // The waveform pages' setters, in memory as well (the pages save the head settings); the lists
    // grow to the head (new waveform entries the first waveform, new offsets 0), heads outside 0-127
    // are refused ("failure").
    bool VoltOffseUsb_Set(int head, float volts);
    bool WaveformUsb_Set(int head, int waveform);
    // The extended name of waveform index + 1: the stored name, or "Wave" and index + 1 where the name
    // list has none, as the waveform information files name their waves.
    std::wstring WaveformExtNameUsb_Get(int index) const;
    const std::vector<std::wstring>& WaveformExtNameUsb_list() const { return m_waveformExtNameUsb; }

private:
    friend class CSerialize_HeadSetting;
    bool m_enable = false;
    SCommonData m_data;
    SVoltTemp m_voltTemp;
    SCurValueAndList<EVoltageStyle> m_voltageStyle{EVoltageStyle::Global, {EVoltageStyle::Global, EVoltageStyle::Unit}};
    int32_t m_globalVoltage = 100;
    std::vector<SVoltage_Single> m_voltages;
    std::vector<int32_t> m_waveformUsb;
    std::vector<std::wstring> m_waveformExtNameUsb;
};

class CSerialize_HeadSetting : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const HeadSetting_Waveform& Waveform() const { return m_waveform; }
    HeadSetting_Waveform& Waveform() { return m_waveform; }
    // The waveform numbers of the heads of a USB-linked machine.
    bool WaveformUsb_list_Set(const std::vector<int32_t>& value, bool save)
    {
        return Record_Set(m_waveform.m_waveformUsb, value, save);
    }
    // Whole lists, for the store's tests and imports.
    bool Voltage_Single_list_Set(const std::vector<SVoltage_Single>& value, bool save)
    {
        return Record_Set(m_waveform.m_voltages, value, save);
    }
    bool Waveform_VoltTemp_Set(const HeadSetting_Waveform::SVoltTemp& value, bool save)
    {
        return Record_Set(m_waveform.m_voltTemp, value, save);
    }
    bool Waveform_Enable_Set(bool value, bool save) { return Record_Set(m_waveform.m_enable, value, save); }
    bool WaveformExtNameUsb_list_Set(const std::vector<std::wstring>& value, bool save)
    {
        return Record_Set(m_waveform.m_waveformExtNameUsb, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"HeadSetting.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    HeadSetting_Waveform m_waveform;
};
