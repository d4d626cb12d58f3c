#pragma once
// UV lamp settings of the senders: the two motion compensations that lengthen a band's X run so that
// the lamp trailing the heads also passes over the band's end. File "UVParam.xml"; every element is
// optional (absent: the value stays).
#include "GCSerialize_Base.h"

struct SUVCommonParam
{
    // Millimetres added to the X run; A applies while the X origin is at the right-hand end of the
    // travel, B while it is at the left.
    float motionCompensationA_mm = 0.0f;
    float motionCompensationB_mm = 0.0f;
    bool operator==(const SUVCommonParam&) const = default;
};

class Serialize_UVParam : public GCSerialize_Base
{
public:
    const SUVCommonParam& UVCommonParam() const { return m_common; }
    bool UVCommonParam_Set(const SUVCommonParam& value, bool save) { return Record_Set(m_common, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"UVParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SUVCommonParam m_common;
};
