/*
 * Converts lengths between millimetres and the operator's display unit, and builds the unit
 * suffixes for label texts. Conversions share one factor per unit; suffixes come from one
 * bracketed table, from which the bare and per-second forms are derived. The display unit is read
 * from the basic options on each call, so a changed setting affects the next call but not texts
 * already built.
 */
#include "GeneralUnitHelper.h"

#include "CCustomBoostLog.h"
#include "CSerialize_OptionBasic.h"
#include "Kelmarsh.h"

// Exact factors, so that a value typed in a unit comes back as typed (within float rounding).
double GeneralUnitHelper::Millimeter_Per_Current()
{
    const double factor = Millimeter_Per(Kelmarsh::OptionBasic().LengthUnit_Get());
    // A stored unit that is not a length yields 0.0; falling back to 1.0 treats values as
    // millimetres and keeps Millimeter_2_CurrentUnitValue from dividing by zero.
    return factor > 0.0 ? factor : 1.0;
}

double GeneralUnitHelper::Millimeter_Per(EGeneralUnit unit)
{
    switch (unit)
    {
    case EGeneralUnit::Meter:
        return 1000.0;
    case EGeneralUnit::Centimeter:
        return 10.0;
    case EGeneralUnit::Millimeter:
        return 1.0;
    case EGeneralUnit::Inch:
        return 25.4;
    case EGeneralUnit::Foot:
        return 304.8;
    default:
        // Zero means "not a length unit", so a caller that divides by the result has to test it
        // first.
        return 0.0;
    }
}

float GeneralUnitHelper::Millimeter_2_CurrentUnitValue(float mm)
{
    // Calculated in double and narrowed once at the end: with Inch set, 50.8 mm gives 50.8 / 25.4
    // = 2.
    return static_cast<float>(static_cast<double>(mm) / Millimeter_Per_Current());
}

float GeneralUnitHelper::CurrentUnitValue_2_Millimeter(float value)
{
    return static_cast<float>(static_cast<double>(value) * Millimeter_Per_Current());
}

std::wstring GeneralUnitHelper::Abbreviation_Get(EGeneralUnit unit)
{
    // Unit 10 counts seconds (the white-ink intervals).
    if (static_cast<int32_t>(unit) == 10)
        return L"(s)";
    switch (unit)
    {
    case EGeneralUnit::Meter:
        return L"(m)";
    case EGeneralUnit::Centimeter:
        return L"(cm)";
    case EGeneralUnit::Millimeter:
        return L"(mm)";
    case EGeneralUnit::Inch:
        return L"(in)";
    case EGeneralUnit::Foot:
        return L"(ft)";
    case EGeneralUnit::Pixel:
        return L"(pixel)";
    case EGeneralUnit::Pulse:
        return L"(pulse)";
    case EGeneralUnit::Hour:
        return L"(h)";
    case EGeneralUnit::Millisecond:
        return L"(ms)";
    case EGeneralUnit::Microsecond:
        return L"(us)";
    case EGeneralUnit::Hertz:
        return L"(Hz)";
    default:
        break;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no abbreviation for the unit " << static_cast<int32_t>(unit);
    // None ends up here too; the empty text leaves a label without a suffix.
    return {};
}

void GeneralUnitHelper::AddCurrentUnitAbbreviation(std::wstring& text)
{
    // Appends without a space and without looking for an existing suffix, so a second call on the
    // same text adds the unit twice.
    text += Abbreviation_Get(Kelmarsh::OptionBasic().LengthUnit_Get());
}

std::wstring GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(const std::wstring& text)
{
    std::wstring copy = text;
    AddCurrentUnitAbbreviation(copy);
    return copy;
}

void GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit unit, std::wstring& text)
{
    text += Abbreviation_Get(unit);
}

std::wstring GeneralUnitHelper::AddCertainUnitAbbreviation_copy(const std::wstring& text, EGeneralUnit unit)
{
    std::wstring copy = text;
    AddCertainUnitAbbreviation(unit, copy);
    return copy;
}

namespace
{
// "(mm)" -> "mm"; empty stays empty.
std::wstring GeneralUnit_Bare(const std::wstring& bracketed)
{
    // The size is unsigned: on an empty text size() - 2 would wrap and substr(1) would throw.
    if (bracketed.size() < 2)
        return bracketed;
    return bracketed.substr(1, bracketed.size() - 2);
}

std::wstring GeneralUnit_PerSecond(const std::wstring& bracketed)
{
    const std::wstring bare = GeneralUnit_Bare(bracketed);
    // "(mm)" becomes "(mm/s)"; without the empty test an unnamed unit would show as "(/s)".
    return bare.empty() ? std::wstring{} : L"(" + bare + L"/s)";
}
} // namespace

std::wstring GeneralUnitHelper::CurrentUnit_2_Abbreviation()
{
    return GeneralUnit_Bare(Abbreviation_Get(Kelmarsh::OptionBasic().LengthUnit_Get()));
}

std::wstring GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second()
{
    const std::wstring bare = CurrentUnit_2_Abbreviation();
    return bare.empty() ? bare : bare + L"/s";
}

void GeneralUnitHelper::AddCurrentUnitAbbreviation_per_Second(std::wstring& text)
{
    text += GeneralUnit_PerSecond(Abbreviation_Get(Kelmarsh::OptionBasic().LengthUnit_Get()));
}

void GeneralUnitHelper::AddCertainUnitAbbreviation_per_Second(EGeneralUnit unit, std::wstring& text)
{
    text += GeneralUnit_PerSecond(Abbreviation_Get(unit));
}
