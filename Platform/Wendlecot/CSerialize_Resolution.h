#pragma once
// Job and fire resolutions the machine prints. File "Resolution.xml"; every element is optional (absent:
// the value stays).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"
#include "SCurValueAndList.h"

struct SJobResolution
{
    std::vector<int32_t> XJobResolution_list{360, 720};
    std::vector<int32_t> YJobResolution_list{300, 360, 600, 720};
    bool operator==(const SJobResolution&) const = default;
};

class CSerialize_Resolution : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    CSerialize_Resolution();

    const SJobResolution& JobResolution() const { return m_job; }
    bool JobResolution_Set(const SJobResolution& value, bool save) { return Record_Set(m_job, value, save); }
    // Current value: the maximum X fire resolution.
    const SCurValueAndList<int>& XFireResolution_Max_Get() const { return m_xFireMax; }
    bool XFireResolution_Max_Set(const SCurValueAndList<int>& value, bool save)
    {
        return Record_Set(m_xFireMax, value, save);
    }

    // The largest X resolution the printer places dots at (dpi); absent in the file: 1440.
    int XPrinterResolution_Max_Get() const { return m_xPrinterMax; }
    bool XPrinterResolution_Max_Set(int value, bool save) { return Record_Set(m_xPrinterMax, value, save); }
    // The values the print-parameter page offers for it, in stored order; absent in the file: 720, 1440.
    const std::vector<int32_t>& XPrinterResolution_Max_list() const { return m_xPrinterMaxList; }
    bool XPrinterResolution_Max_list_Set(const std::vector<int32_t>& value, bool save)
    {
        return Record_Set(m_xPrinterMaxList, value, save);
    }
    // The raster resolution (dpi) from which, with the largest X resolution, the board's position unit
    // is derived at start-up; absent in the file: 720.
    int Raster_Dpi_Get() const { return m_rasterDpi; }
    bool Raster_Dpi_Set(int value, bool save) { return Record_Set(m_rasterDpi, value, save); }

    // The smallest X resolution a job is printed at (dpi); absent in the file: 360.
    int xMinJobResolution() const { return m_xMinJob; }
    bool xMinJobResolution_set(int value, bool save) { return Record_Set(m_xMinJob, value, save); }

    bool IsMatch_JobResolution_X(int xResolution) const;
    // The Y job resolutions; false when none are set.
    bool YJobResolution_SupportList_Get(std::vector<int>& list) const;
    // The X job resolutions in stored order; false when none are set or a test refuses the list.
    bool XJobResolution_SupportList_Get(std::vector<int>& list) const;

protected:
    std::wstring XmlFileName() const override { return L"Resolution.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SJobResolution m_job;
    SCurValueAndList<int> m_xFireMax;
    int m_xPrinterMax = 1440;
    std::vector<int32_t> m_xPrinterMaxList{720, 1440};
    int m_rasterDpi = 720;
    int m_xMinJob = 360;
};

namespace wendlecot_test
{
// While on, XJobResolution_SupportList_Get fails as if no X job resolution were set. Off at start.
void XJobResolution_SupportList_Refuse(bool refuse);
} // namespace wendlecot_test
