#include "CSerialize_UnitConvert.h"

#include <cmath>
#include <limits>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

namespace
{
// A factor that is not a positive finite number converts nothing: the result is 0 and the fault is
// logged, so a broken settings file never divides by zero.
bool Factor_Usable(double factor, const char* name)
{
    if (std::isfinite(factor) && factor > 0.0)
        return true;
    KLOG(Error) << "failure: unit factor " << name << " = " << factor;
    return false;
}

float Units_2_mm(int units, double factor, const char* name)
{
    if (!Factor_Usable(factor, name))
        return 0.0f;
    return static_cast<float>(units / factor);
}

// Rounded half away from zero; beyond int the result is refused (0, logged).
int mm_2_Units(float mm, double factor, const char* name)
{
    if (!Factor_Usable(factor, name))
        return 0;
    const double units = std::round(static_cast<double>(mm) * factor);
    if (!std::isfinite(units) || units < std::numeric_limits<int>::min() || units > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: " << mm << " mm is beyond the range of " << name;
        return 0;
    }
    return static_cast<int>(units);
}

const SUnitFactor& Factor()
{
    return GC_Helper::UnitConvert().UnitFactor();
}

// X positions count printer pixels: the carriage encoder's unit is the finest X resolution the printer
// places dots at, so X millimetres convert at the maximum X printer resolution. Worked in double, so
// that a long travel at a fine resolution still rounds to the nearest pixel.
double PixelPerMm_X()
{
    return GC_Helper::Resolution().XPrinterResolution_Max_Get() / 25.4;
}
} // namespace

CSerialize_UnitConvert& GC_Helper::UnitConvert()
{
    return GC_Settings_Instance<CSerialize_UnitConvert>();
}

int GC_Helper::mm_2_pixel_X(float mm)
{
    KLOG_SCOPE();
    return mm_2_Units(mm, PixelPerMm_X(), "X pixels per mm (printer resolution)");
}

int GC_Helper::mm_2_pixel(float mm, int resolution)
{
    KLOG_SCOPE();
    return mm_2_Units(mm, resolution / 25.4, "resolution");
}

float GC_Helper::pixel_2_mm_X(int pixel)
{
    KLOG_SCOPE();
    return Units_2_mm(pixel, PixelPerMm_X(), "X pixels per mm (printer resolution)");
}

int GC_Helper::mm_2_pulse_Y(float mm)
{
    KLOG_SCOPE();
    return mm_2_Units(mm, Factor().PulsePerMm_Y, "PulsePerMm_Y");
}

float GC_Helper::pulse_2_mm_Y(int pulse)
{
    KLOG_SCOPE();
    return Units_2_mm(pulse, Factor().PulsePerMm_Y, "PulsePerMm_Y");
}

int GC_Helper::mm_2_pulse_Y2(float mm)
{
    KLOG_SCOPE();
    return mm_2_Units(mm, Factor().PulsePerMm_Y2, "PulsePerMm_Y2");
}

float GC_Helper::pulse_2_mm_Y2(int pulse)
{
    KLOG_SCOPE();
    return Units_2_mm(pulse, Factor().PulsePerMm_Y2, "PulsePerMm_Y2");
}

int GC_Helper::mm_2_pulse_Z(float mm)
{
    KLOG_SCOPE();
    return mm_2_Units(mm, Factor().PulsePerMm_Z, "PulsePerMm_Z");
}

float GC_Helper::pulse_2_mm_Z(int pulse)
{
    KLOG_SCOPE();
    return Units_2_mm(pulse, Factor().PulsePerMm_Z, "PulsePerMm_Z");
}

bool CSerialize_UnitConvert::Root_Write(pt::ptree& root) const
{
    root.add("UnitConvert.PulsePerMm_Y", m_factor.PulsePerMm_Y);
    root.add("UnitConvert.PulsePerMm_Z", m_factor.PulsePerMm_Z);
    root.add("UnitConvert.PulsePerMm_Y2", m_factor.PulsePerMm_Y2);
    return true;
}

bool CSerialize_UnitConvert::Root_Read(const pt::ptree& root)
{
    // A file of an older version may still hold UnitConvert.PixelPerMm_X: X converts at the printer's X
    // resolution now, so the element is left unread.
    BoostXmlValue::Get_Optional(root, "UnitConvert.PulsePerMm_Y", m_factor.PulsePerMm_Y);
    BoostXmlValue::Get_Optional(root, "UnitConvert.PulsePerMm_Z", m_factor.PulsePerMm_Z);
    BoostXmlValue::Get_Optional(root, "UnitConvert.PulsePerMm_Y2", m_factor.PulsePerMm_Y2);
    return true;
}
