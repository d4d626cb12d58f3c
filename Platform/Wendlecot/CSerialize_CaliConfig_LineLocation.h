#pragma once
// Line-location calibration settings. File "CaliConfig_LineLocation.xml"; its head-overlap
// verification record is handed to the overlap masks unchanged. Every element is optional (absent: the
// value stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SHeadOverlap_Verify
{
    bool enable = false;
    int32_t value_Int = 0;
    float value_Float = 0.0f;
    bool operator==(const SHeadOverlap_Verify&) const = default;
};

class CSerialize_CaliConfig_LineLocation : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SHeadOverlap_Verify& HeadOverlap_Verify() const { return m_headOverlap_Verify; }
    bool HeadOverlap_Verify_Set(const SHeadOverlap_Verify& value, bool save) { return Record_Set(m_headOverlap_Verify, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_LineLocation.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SHeadOverlap_Verify m_headOverlap_Verify;
};
