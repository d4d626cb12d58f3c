/*
 * Holds the job, fire and printer resolutions, converts them to and from a property tree, and
 * answers which job resolutions are supported. The support checks read the lists in m_job, which
 * come from the defaults, the file or a setter. The mismatch reports are separate: they only word
 * a message and pass it on, without looking at the settings.
 */
#include "CSerialize_Resolution.h"

#include <atomic>

#include <algorithm>
#include <numeric>
#include <string>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotReport.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_Resolution& GC_Helper::Resolution()
{
    return GC_Settings_Instance<CSerialize_Resolution>();
}

namespace
{
// For example, "X job resolution" with 540 gives "X job resolution 540 is not supported by this
// machine".
std::string Mismatch_Text(const char* what, int value)
{
    return std::string(what) + " " + std::to_string(value) + " is not supported by this machine";
}
} // namespace

// Does not test the value itself: the caller has to have found the mismatch already. The same
// holds for the two reports that follow.
bool GC_Helper::Report_Mismatch_Resolution_X(int xResolution)
{
    return wendlecot_report::Mismatch_Report(Mismatch_Text("X job resolution", xResolution));
}

bool GC_Helper::Report_Mismatch_Resolution_Y(int yResolution)
{
    return wendlecot_report::Mismatch_Report(Mismatch_Text("Y job resolution", yResolution));
}

bool GC_Helper::Report_Mismatch_BitsPerPixel(int bitsPerPixel)
{
    return wendlecot_report::Mismatch_Report(Mismatch_Text("bits per pixel", bitsPerPixel));
}

int GC_Helper::LCM_get(int first, int second)
{
    if (first <= 0 || second <= 0)
        return 0;
    return std::gcd(first, second);
}

// Starts at 1440 with 720 and 1440 to choose from, until a file or a setter replaces them.
CSerialize_Resolution::CSerialize_Resolution() : m_xFireMax{1440, {720, 1440}} {}

// Only an exact entry counts: with the default list of 360 and 720, 720 matches and 1440 does not.
// An empty list matches nothing.
bool CSerialize_Resolution::IsMatch_JobResolution_X(int xResolution) const
{
    const auto& list = m_job.XJobResolution_list;
    return std::find(list.begin(), list.end(), xResolution) != list.end();
}

namespace
{
// One switch for all objects of the class, atomic so that one thread can set it while another asks
// for the list.
std::atomic<bool> g_xJobResolutionList_refused{false};
} // namespace

void wendlecot_test::XJobResolution_SupportList_Refuse(bool refuse)
{
    g_xJobResolutionList_refused = refuse;
}

bool CSerialize_Resolution::XJobResolution_SupportList_Get(std::vector<int>& list) const
{
    KLOG_SCOPE();
    // Copied before the check, so a refusal by the test switch returns false with the list filled;
    // callers must go by the return value.
    list.assign(m_job.XJobResolution_list.begin(), m_job.XJobResolution_list.end());
    if (list.empty() || g_xJobResolutionList_refused)
    {
        KLOG(Error) << "failure: no X job resolution is set";
        return false;
    }
    return true;
}

bool CSerialize_Resolution::YJobResolution_SupportList_Get(std::vector<int>& list) const
{
    KLOG_SCOPE();
    list.assign(m_job.YJobResolution_list.begin(), m_job.YJobResolution_list.end());
    if (list.empty())
    {
        KLOG(Error) << "failure: no Y job resolution is set";
        return false;
    }
    return true;
}

bool CSerialize_Resolution::Root_Write(pt::ptree& root) const
{
    pt::ptree job;
    Numbers_Write(job, "XJobResolution_list", m_job.XJobResolution_list);
    Numbers_Write(job, "YJobResolution_list", m_job.YJobResolution_list);
    root.add_child("SJobResolution", job);
    pt::ptree fire;
    fire.add("CurValue", m_xFireMax.CurValue);
    Numbers_Write(fire, "List", m_xFireMax.List);
    root.add_child("XFireResolution_Max", fire);
    root.add("XPrinterResolution_Max", m_xPrinterMax);
    Numbers_Write(root, "XPrinterResolution_Max_list", m_xPrinterMaxList);
    root.add("Raster_Dpi", m_rasterDpi);
    root.add("XMinJobResolution", m_xMinJob);
    return true;
}

// The nested groups are looked up first, so a file without SJobResolution keeps both job lists and
// one without XFireResolution_Max keeps its value and its list.
bool CSerialize_Resolution::Root_Read(const pt::ptree& root)
{
    if (const auto job = root.get_child_optional("SJobResolution"))
    {
        Numbers_Read(*job, "XJobResolution_list", m_job.XJobResolution_list);
        Numbers_Read(*job, "YJobResolution_list", m_job.YJobResolution_list);
    }
    if (const auto fire = root.get_child_optional("XFireResolution_Max"))
    {
        BoostXmlValue::Get_Optional(*fire, "CurValue", m_xFireMax.CurValue);
        Numbers_Read(*fire, "List", m_xFireMax.List);
    }
    BoostXmlValue::Get_Optional(root, "XPrinterResolution_Max", m_xPrinterMax);
    Numbers_Read(root, "XPrinterResolution_Max_list", m_xPrinterMaxList);
    BoostXmlValue::Get_Optional(root, "Raster_Dpi", m_rasterDpi);
    BoostXmlValue::Get_Optional(root, "XMinJobResolution", m_xMinJob);
    return true;
}
