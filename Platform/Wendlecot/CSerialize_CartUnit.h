#pragma once
// The carriage's head unit. File "CartUnit.xml"; "HeadResolution_Y" is optional (absent: the value
// stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SCartUnit
{
    // Y resolution of the heads (nozzle rows), dpi.
    int32_t HeadResolution_Y = 360;
    bool operator==(const SCartUnit&) const = default;
};

class CSerialize_CartUnit : public GCSerialize_Base
{
public:
    const SCartUnit& CartUnit() const { return m_cartUnit; }
    bool CartUnit_Set(const SCartUnit& value, bool save) { return Record_Set(m_cartUnit, value, save); }
    int HeadResolution_Y() const { return m_cartUnit.HeadResolution_Y; }

protected:
    std::wstring XmlFileName() const override { return L"CartUnit.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCartUnit m_cartUnit;
};
