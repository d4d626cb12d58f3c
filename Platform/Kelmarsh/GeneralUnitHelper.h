#pragma once
// Lengths between millimetres (what the settings store holds) and the operator's display unit
// (Kelmarsh::OptionBasic().LengthUnit_Get()), and the unit abbreviations the pages append to labels.
// The two conversions are inverses; in millimetres they change nothing.
#include <string>

#include "EGeneralUnit.h"

class GeneralUnitHelper
{
public:
    GeneralUnitHelper() = delete;

    static float Millimeter_2_CurrentUnitValue(float mm);
    static float CurrentUnitValue_2_Millimeter(float value);
    // Millimetres in one length unit (1-5); 0 for any other unit.
    static double Millimeter_Per(EGeneralUnit unit);
    // Millimetres in the current length unit (1 when it is none of them).
    static double Millimeter_Per_Current();

    // The abbreviation of a unit, bracketed ("(mm)", "(pixel)"); empty, with "failure" logged, for a
    // value without one.
    static std::wstring Abbreviation_Get(EGeneralUnit unit);
    // Appends the current length unit's abbreviation to text.
    static void AddCurrentUnitAbbreviation(std::wstring& text);
    static std::wstring AddCurrentUnitAbbreviation_copy(const std::wstring& text);
    // The current length unit's abbreviation without brackets ("mm"), and its per-second form ("mm/s").
    static std::wstring CurrentUnit_2_Abbreviation();
    static std::wstring CurrentUnit_2_Abbreviation_per_Second();
    // Appends the bracketed per-second form of the current unit ("(mm/s)") or of a given one ("(pulse/s)").
    static void AddCurrentUnitAbbreviation_per_Second(std::wstring& text);
    static void AddCertainUnitAbbreviation_per_Second(EGeneralUnit unit, std::wstring& text);
    // Appends a given unit's abbreviation to text.
    static void AddCertainUnitAbbreviation(EGeneralUnit unit, std::wstring& text);
    static std::wstring AddCertainUnitAbbreviation_copy(const std::wstring& text, EGeneralUnit unit);
};
