#pragma once
// Data-processing configuration; for now the printer style (its first value). File "DPConfig.xml";
// the style is optional (absent: the value stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SDPConfig_CommonData
{
    int32_t PrinterStyle = 0; // the machine's printer style (15 Lo03, 6 Ve06)
    bool operator==(const SDPConfig_CommonData&) const = default;
};

class CSerialize_DPConfig : public GCSerialize_Base
{
public:
    const SDPConfig_CommonData& CommonData() const { return m_common; }
    bool CommonData_Set(const SDPConfig_CommonData& value, bool save) { return Record_Set(m_common, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"DPConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SDPConfig_CommonData m_common;
};
