#pragma once
// Maintenance parameters; for now the head-protection tolerances of the position queries. File
// "UmbriskParam.xml"; both tolerances are optional (absent: the value stays); a negative one fails
// the read. The ink tray type ("InkTrayType", optional) is kept for the combined settings page.
#include "EInkTrayType.h"
#include "GCSerialize_Base.h"

struct SHeadProtectParam
{
    float posTolerance_XY_mm = 1.0f; // X and Y count as at a position within this distance
    float posTolerance_Z_mm = 0.5f;
    EInkTrayType inkTrayType = EInkTrayType::Type_0; // kept for the combined settings page
    bool operator==(const SHeadProtectParam&) const = default;
};

class CSerialize_UmbriskParam : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SHeadProtectParam& HeadProtectParam() const { return m_headProtect; }
    bool HeadProtectParam_Set(const SHeadProtectParam& value, bool save)
    {
        return Record_Set(m_headProtect, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"UmbriskParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SHeadProtectParam m_headProtect;
};
