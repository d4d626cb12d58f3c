#pragma once
// Carriage speed of prints: the current speed mode and the speed value of each mode. File
// "PrintSpeed.xml"; every element is optional (absent: the default stays, SpeedModeCur Middle).
#include <cstdint>

#include "GCSerialize_Base.h"

// Defined with its names table by the data-processing library (1 Low, 2 Middle, 3 High); only carried here.
enum class EPrintSpeedMode : int32_t;

struct SPrintSpeed
{
    int32_t SpeedModeCur = 2; // EPrintSpeedMode of the data-processing library: 1 low, 2 middle, 3 high
    // Carriage speed of each mode in X pixels per second at the highest firing resolution; the pages
    // show them divided by 1000.
    int32_t SpeedValue_Low = 8000;
    int32_t SpeedValue_Middle = 12000;
    int32_t SpeedValue_High = 16000;
    bool operator==(const SPrintSpeed&) const = default;
};

class CSerialize_PrintSpeed : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SPrintSpeed& PrintSpeed() const { return m_speed; }
    bool PrintSpeed_Set(const SPrintSpeed& value, bool save) { return Record_Set(m_speed, value, save); }
    int32_t speed_mode_cur() const { return m_speed.SpeedModeCur; }
    // The speed values the pages offer (1 to 200 kHz of firing).
    int32_t speed_value_min() const { return 1000; }
    int32_t speed_value_max() const { return 200000; }
    // The speed value of a mode; a mode outside Low..High reads as Middle, the mode of a missing setting.
    int32_t speed_value_get(int32_t mode) const;
    int32_t speed_value_get(EPrintSpeedMode mode) const { return speed_value_get(static_cast<int32_t>(mode)); }
    // Replaces the speed value of a mode (save: the file is written); a mode outside Low..High is
    // refused ("failure"), as is a refused record.
    bool speed_value_set(int32_t mode, int32_t value, bool save);
    bool speed_value_set(EPrintSpeedMode mode, int32_t value, bool save)
    {
        return speed_value_set(static_cast<int32_t>(mode), value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"PrintSpeed.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SPrintSpeed m_speed;
};
