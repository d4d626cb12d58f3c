#pragma once
// Operator-panel settings: the panel mode in use. File "LCDConfig.xml"; the mode is optional (absent:
// the value stays). A mode outside 0 to 6 fails the read.
#include "ELcdMode.h"
#include "GCSerialize_Base.h"

class CSerialize_LCDConfig : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    ELcdMode current_lcd_mode() const { return m_mode; }
    bool current_lcd_mode(ELcdMode mode, bool save) { return Record_Set(m_mode, mode, save); }

protected:
    std::wstring XmlFileName() const override { return L"LCDConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    ELcdMode m_mode = ELcdMode::None; // no panel unless the machine is set up with one
};
