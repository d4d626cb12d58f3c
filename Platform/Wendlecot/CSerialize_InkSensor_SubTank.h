#pragma once
// The sub ink tanks' level sensors: per sub-tank its ink colour and the head-board sensor that reports
// its level, in display order. File "InkSensor_SubTank.xml": "VecInkTankParam" of "Item"s with
// "colorCode" and "sensorIndex"; every element is optional (absent list: it stays as it is; an absent
// value: the item's default, colour 0 and sensor 0).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

enum class EColorCode : int32_t; // the colour codes of the data-processing library

struct SInkTankParam
{
    EColorCode colorCode{};
    int32_t sensorIndex = 0;
    bool operator==(const SInkTankParam&) const = default;
};

class CSerialize_InkSensor_SubTank : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const std::vector<SInkTankParam>& VecInkTankParam_Get() const { return m_tanks; }
    // Both store the list and write the file; a list that was not written is not kept in memory either
    // (false, "failure"), so that what the pages show next is what the file holds.
    bool VecInkTankParam_Set(const std::vector<SInkTankParam>& value);
    bool InkTankParam_Add(const SInkTankParam& value);

protected:
    std::wstring XmlFileName() const override { return L"InkSensor_SubTank.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SInkTankParam> m_tanks;
};

// The store's one sub-tank sensor object, loaded from its file on first use. Kept beside the class
// rather than in GC_Helper so that adding it left the helper's many users untouched.
CSerialize_InkSensor_SubTank& GC_InkSensor_SubTank();
