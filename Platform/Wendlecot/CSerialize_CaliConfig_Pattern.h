#pragma once
// Settings of the calibration patterns as a whole: the dot size they print with and the dot sizes the
// calibration settings page offers. File "CaliConfig_Pattern.xml"; every value is optional (absent: the
// default stays). The used-nozzle fraction of the patterns is the step configuration's (one value,
// the one the patterns print with); this class only passes it through.
#include <cstdint>

#include "CFraction.h"
#include "GCSerialize_Base.h"
#include "SCurValueAndList.h"

enum class EDotSizeMode : int32_t;

class CSerialize_CaliConfig_Pattern : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    CSerialize_CaliConfig_Pattern();

    EDotSizeMode DotSizeMode_Get() const { return m_dotSize.CurValue; }
    // Stores the dot size and writes the file.
    bool DotSizeMode_Set(EDotSizeMode mode);
    const SCurValueAndList<EDotSizeMode>& DotSizeModeInfo_Get() const { return m_dotSize; }
    bool DotSizeModeInfo_Set(const SCurValueAndList<EDotSizeMode>& value, bool save)
    {
        return Record_Set(m_dotSize, value, save);
    }
    // The patterns' used-nozzle fraction, kept in CSerialize_CaliConfig_Step ("CaliConfig_Step.xml");
    // the setter stores it there (written when save is true).
    const CFraction& usedNozzleCount() const;
    bool usedNozzleCount(const CFraction& fraction, bool save);

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Pattern.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCurValueAndList<EDotSizeMode> m_dotSize;
};
