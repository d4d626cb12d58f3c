#pragma once
// Step calibration configuration: the motor the step patterns calibrate, the colour group the
// calibration patterns print with and the used-nozzle fraction they apply to it. File
// "CaliConfig_Step.xml"; every value is optional (absent: the default stays); a prepare length or
// font size that is not finite fails the read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CFraction.h"
#include "GCSerialize_Base.h"

struct SCaliConfig_Step
{
    std::array<int32_t, 4> CommonData{2, 0, 0, 0}; // first word: the step motor (EMotorId)
    std::wstring Pattern_ColorGroupKey = L"ColorGroup_1";
    CFraction UsedNozzleCount;
    bool StepCaliDetail = false; // the step calibration's detail switch of the combined settings page
    // Set by a double click on the basic step page, in memory; what it changes is the step pattern's.
    bool doubleClickFlag = false;
    bool operator==(const SCaliConfig_Step&) const = default;
};

// The step pattern's image count, held twice (the pattern reads the first, the page writes both).
struct SPatternStepImage
{
    int32_t imageCount = 5;
    int32_t imageCount2 = 5;
    bool operator==(const SPatternStepImage&) const = default;
};

// The step-prepare pattern: step pulses, line width and second length (mm), font size.
struct SStepConfig_Prepare
{
    int32_t stepPulse = 12800;
    float lineWidth_mm = 1.0f;
    float secondLength_mm = 10.0f;
    float fontSize = 12.0f;
    bool operator==(const SStepConfig_Prepare&) const = default;
};

// The step verify pattern: its step value and how many steps it prints.
struct SStepConfig_Verify
{
    int32_t stepValue = 0;
    int32_t verifyCount = 5;
    bool operator==(const SStepConfig_Verify&) const = default;
};

// The step pattern by pass count and feathering: the step in nozzles it advances.
struct SStepConfig_Normal
{
    int32_t stepNozzle = 0;
    bool operator==(const SStepConfig_Normal&) const = default;
};

class CSerialize_CaliConfig_Step : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliConfig_Step& CaliConfig() const { return m_config; }
    bool CaliConfig_Set(const SCaliConfig_Step& value, bool save) { return Record_Set(m_config, value, save); }
    const std::array<int32_t, 4>& commonData() const { return m_config.CommonData; }
    const CFraction& usedNozzleCount() const { return m_config.UsedNozzleCount; }
    bool commonData_Set(const std::array<int32_t, 4>& value, bool save);
    const SPatternStepImage& patternStepImage() const { return m_image; }
    bool patternStepImage_Set(const SPatternStepImage& value, bool save) { return Record_Set(m_image, value, save); }
    const SStepConfig_Prepare& StepConfig_Prepare() const { return m_prepare; }
    bool StepConfig_Prepare_Set(const SStepConfig_Prepare& value, bool save) { return Record_Set(m_prepare, value, save); }
    const SStepConfig_Verify& StepConfig_Verify() const { return m_verify; }
    bool StepConfig_Verify_Set(const SStepConfig_Verify& value, bool save) { return Record_Set(m_verify, value, save); }
    const SStepConfig_Normal& StepConfig_Normal() const { return m_normal; }
    bool StepConfig_Normal_Set(const SStepConfig_Normal& value, bool save) { return Record_Set(m_normal, value, save); }
    // The pass counts the step pattern by pass and feathering offers, in the stored order (stored as
    // one text of whole numbers apart by spaces; a stored text with anything else fails the read).
    const std::vector<int32_t>& CaliPassNum_SupportList_Get() const { return m_passNumList; }
    bool CaliPassNum_SupportList_Set(const std::vector<int32_t>& value, bool save)
    {
        return Record_Set(m_passNumList, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Step.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliConfig_Step m_config;
    SPatternStepImage m_image;
    SStepConfig_Prepare m_prepare;
    SStepConfig_Verify m_verify;
    SStepConfig_Normal m_normal;
    std::vector<int32_t> m_passNumList{1, 2, 3, 4, 6, 8, 12, 16};
};
