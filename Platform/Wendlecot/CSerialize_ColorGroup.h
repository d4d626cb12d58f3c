#pragma once
// The colour groups of the carriage (groups of heads that print together) and their attributes. File
// "ColorGroup.xml". Each "CColorGroupInfo" needs "Key" and "YPrintDir"; optional: the mirror flags
// (absent: false), the default fraction's numerator and denominator (absent: 1) and "CustomColors".
#include <string>
#include <vector>

#include "CFraction.h"
#include "EDirectionGeneral.h"
#include "GCSerialize_Base.h"

enum class EColorCode : int32_t; // the colour codes of the data-processing library

class CColorGroupInfo
{
public:
    struct SAttribute
    {
        EDirectionGeneral YPrintDir = EDirectionGeneral::Positive;
        bool IsMirrorX = false;
        bool IsMirrorY = false;
        bool operator==(const SAttribute&) const = default;
    };

    std::wstring Key;
    SAttribute Attribute;
    CFraction UsedNozzleCount_Default;
    std::vector<EColorCode> CustomColors;

    const SAttribute& attribute() const { return Attribute; }
    const CFraction& usedNozzleCount_default() const { return UsedNozzleCount_Default; }
    bool operator==(const CColorGroupInfo&) const = default;
};

class CSerialize_ColorGroup : public GCSerialize_Base
{
public:
    CSerialize_ColorGroup();

    const std::vector<CColorGroupInfo>& ItemInfo_list() const { return m_groups; }
    bool ItemInfo_list_Set(const std::vector<CColorGroupInfo>& value, bool save) { return Record_Set(m_groups, value, save); }
    // The first group with the key; false (null) when there is none.
    bool ItemInfo_by_Key(const std::wstring& key, CColorGroupInfo*& group);

protected:
    std::wstring XmlFileName() const override { return L"ColorGroup.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<CColorGroupInfo> m_groups;
};
