#pragma once
// Head settings; here the waveform section: the waveform number each head of a USB-linked machine
// uses (1 is the first waveform). File "HeadSetting.xml"; the list is optional (absent: it stays).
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

    const SCommonData& commonData() const { return m_data; }
    // The waveform number of a head; a head beyond the list uses the first waveform.
    int WaveformUsb_Get(int head) const;

private:
    friend class CSerialize_HeadSetting;
    SCommonData m_data;
};

class CSerialize_HeadSetting : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const HeadSetting_Waveform& Waveform() const { return m_waveform; }
    bool Waveform_Set(const HeadSetting_Waveform::SCommonData& value, bool save)
    {
        return Record_Set(m_waveform.m_data, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"HeadSetting.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    HeadSetting_Waveform m_waveform;
};
