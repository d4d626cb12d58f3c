#include "CSerialize_Resolution.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_Resolution& GC_Helper::Resolution()
{
    return GC_Settings_Instance<CSerialize_Resolution>();
}

namespace
{
// The store tells the operator through its log; true: the report was made.
bool Mismatch_Report(const char* what, int value)
{
    KLOG_SCOPE();
    KLOG(Error) << what << " " << value << " is not supported by this machine";
    return true;
}
} // namespace

bool GC_Helper::Report_Mismatch_Resolution_X(int xResolution)
{
    return Mismatch_Report("X job resolution", xResolution);
}

bool GC_Helper::Report_Mismatch_Resolution_Y(int yResolution)
{
    return Mismatch_Report("Y job resolution", yResolution);
}

bool GC_Helper::Report_Mismatch_BitsPerPixel(int bitsPerPixel)
{
    return Mismatch_Report("bits per pixel", bitsPerPixel);
}

CSerialize_Resolution::CSerialize_Resolution() : m_xFireMax{1440, {720, 1440}} {}

bool CSerialize_Resolution::IsMatch_JobResolution_X(int xResolution) const
{
    const auto& list = m_job.XJobResolution_list;
    return std::find(list.begin(), list.end(), xResolution) != list.end();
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
    return true;
}

bool CSerialize_Resolution::Root_Read(const pt::ptree& root)
{
    if (const auto job = root.get_child_optional("SJobResolution"))
    {
        Numbers_Read(*job, "XJobResolution_list", m_job.XJobResolution_list);
        Numbers_Read(*job, "YJobResolution_list", m_job.YJobResolution_list);
    }
    if (const auto fire = root.get_child_optional("XFireResolution_Max"))
    {
        m_xFireMax.CurValue = fire->get<int>("CurValue", m_xFireMax.CurValue);
        Numbers_Read(*fire, "List", m_xFireMax.List);
    }
    return true;
}
