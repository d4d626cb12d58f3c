#pragma once
// UV lamp settings of the senders: the two motion compensations that lengthen a band's X run so that
// the lamp trailing the heads also passes over the band's end, and the lamps' effective ranges. File "UVParam.xml"; every element is
// optional (absent: the value stays).
#include "GCSerialize_Base.h"

struct SUVCommonParam
{
    // A UV lamp unit is fitted; the UV pages leave it as stored.
    bool uvExist = false;
    // Millimetres added to the X run; A applies while the X origin is at the right-hand end of the
    // travel, B while it is at the left.
    float motionCompensationA_mm = 0.0f;
    float motionCompensationB_mm = 0.0f;
    // The flatbed senders' lamp window: the main board lights a lamp only while the carriage stands in
    // its effective range. Lamp mode (0-5) of the range by mode; the factor from X pixels to the range
    // registers' unit; how far each lamp's range reaches beyond the cured span on each machine side; which
    // lamp cures in which direction of travel; the left lamp kept dark for varnish-only colour groups.
    int32_t UvLampMode = 0;
    float UVRange_Scale = 1.0f;
    float LeftUV_LeftOffset_mm = 0.0f;
    float LeftUV_RightOffset_mm = 0.0f;
    float RightUV_LeftOffset_mm = 0.0f;
    float RightUV_RightOffset_mm = 0.0f;
    bool LeftUV_MoveLeft_On = false;
    bool LeftUV_MoveRight_On = false;
    bool RightUV_MoveLeft_On = false;
    bool RightUV_MoveRight_On = false;
    bool Varnish_LeftUV_Off = false;
    bool operator==(const SUVCommonParam&) const = default;
};

// The UV lamp distance window's calibration distance: how far the UV-lamp-position pattern lies beyond
// the carriage, which the set buttons take into the far-side offsets.
struct SCaliParam_UVPosition
{
    float distance_mm = 0.0f;
    bool operator==(const SCaliParam_UVPosition&) const = default;
};

class Serialize_UVParam : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SUVCommonParam& UVCommonParam() const { return m_common; }
    bool UVCommonParam_Set(const SUVCommonParam& value, bool save) { return Record_Set(m_common, value, save); }
    // In the same file: a store with save writes both records.
    const SCaliParam_UVPosition& caliParam_UVPosition() const { return m_caliUVPosition; }
    bool caliParam_UVPosition_Set(const SCaliParam_UVPosition& value, bool save) { return Record_Set(m_caliUVPosition, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"UVParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SUVCommonParam m_common;
    SCaliParam_UVPosition m_caliUVPosition;
};
