#pragma once
// Data-processing configuration; for now the printer style (its first value). File "DPConfig.xml";
// the style is optional (absent: the value stays).
#include <cstdint>
#include <string>

#include "GCSerialize_Base.h"

struct SDPConfig_CommonData
{
    int32_t PrinterStyle = 0; // word 0: the machine's printer style (15 Lo03, 6 Ve06)
    int32_t Reserved_1 = 0;   // word 1: not read
    // word 2: the print-data server variant (1 the plain stream, 2 the compressed one, else none)
    int32_t PrintDataServer_Variant = 1;
    bool operator==(const SDPConfig_CommonData&) const = default;
};

class CSerialize_DPConfig : public GCSerialize_Base
{
public:
    const SDPConfig_CommonData& CommonData() const { return m_common; }
    bool CommonData_Set(const SDPConfig_CommonData& value, bool save) { return Record_Set(m_common, value, save); }
    // The folder received print jobs are written to: the hot folder of the hot-folder settings.
    std::wstring HotFolderPath() const;

protected:
    std::wstring XmlFileName() const override { return L"DPConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SDPConfig_CommonData m_common;
};
