#pragma once
// Basic print settings: scan mode, skipping white, the varnish extra lengths before and after the
// image and the annotation printed after a job. File "BasicConfig.xml"; every value below
// "SBasicCommonParam" is optional (absent: the default stays).
#include <cstdint>

#include "GCSerialize_Base.h"

struct SBasicCommonParam
{
    bool ScanModeFromJob = true; // the job's own X scan mode, else ScanMode
    int32_t ScanMode = 3;        // EScanMode_X: 1 left to right, 2 right to left, 3 both
    bool JumpWhite_X = false;
    bool JumpWhite_Y = false;
    float HeadExtraLength_mm = 0.0f; // varnish jobs: extra length before the image
    float TailExtraLength_mm = 0.0f; // and after it
    bool Annotation_Enable = false;
    int32_t Annotation_FontSize = 32; // pixels
    int32_t Annotation_Direction = 1; // 2: turned
    float Annotation_Gap_mm = 0.0f;   // between image and text
    bool operator==(const SBasicCommonParam&) const = default;
};

class CSerialize_BasicConfig : public GCSerialize_Base
{
public:
    const SBasicCommonParam& BasicCommonParam() const { return m_common; }
    bool BasicCommonParam_Set(const SBasicCommonParam& value, bool save) { return Record_Set(m_common, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"BasicConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SBasicCommonParam m_common;
};
