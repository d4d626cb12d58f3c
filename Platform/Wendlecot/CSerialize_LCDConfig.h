#pragma once
// Operator-panel settings: the panel mode in use, the modes the machine offers and the panel's language.
// File "LCDConfig.xml"; every element is optional (absent: the value stays). A mode outside 0 to 6, in use
// or listed, fails the read, as does a language that is no number.
#include <vector>

#include "ELcdMode.h"
#include "GCSerialize_Base.h"

enum class ELanguageType : int32_t;

// One panel mode the machine offers (the combined settings page lists them).
struct SLcdParam
{
    ELcdMode mode = ELcdMode::None;
    bool operator==(const SLcdParam&) const = default;
};

class CSerialize_LCDConfig : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    ELcdMode current_lcd_mode() const { return m_mode; }
    bool current_lcd_mode(ELcdMode mode, bool save) { return Record_Set(m_mode, mode, save); }
    const std::vector<SLcdParam>& LcdParam_List() const { return m_list; }
    bool LcdParam_List_Set(const std::vector<SLcdParam>& list, bool save) { return Record_Set(m_list, list, save); }
    // The language the panel shows its texts in; stored at once.
    ELanguageType lcd_Languge() const { return m_language; }
    bool set_lcd_Languge(ELanguageType language) { return Record_Set(m_language, language, true); }

protected:
    std::wstring XmlFileName() const override { return L"LCDConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    ELcdMode m_mode = ELcdMode::None; // no panel unless the machine is set up with one
    std::vector<SLcdParam> m_list{{ELcdMode::None}, {ELcdMode::Panel_1}, {ELcdMode::Panel_2}};
    ELanguageType m_language = ELanguageType(1); // English
};
