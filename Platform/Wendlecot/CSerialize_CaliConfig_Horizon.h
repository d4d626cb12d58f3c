#pragma once
// Horizontal calibration configuration: the open sub-page and the pattern's colour, head, speed, X
// resolution and waveform (SCaliParam_Horizontal), the bidirectional pattern's dot size and whether it
// applies the stored unidirectional values, the bidirectional pattern's offset range, the waveform
// modes the settings page offers, the verify pattern, the units the horizontal pattern draws, and the unit the calibration draws its base lines
// with. File "CaliConfig_Horizon.xml"; every value is optional (absent: the default stays).
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

enum class EDotSizeMode : int32_t;

struct SConfigParam_Bidir
{
    EDotSizeMode dotSizeMode = EDotSizeMode(2);
    std::vector<EDotSizeMode> dotSizeMode_list{EDotSizeMode(1), EDotSizeMode(2), EDotSizeMode(3)};
    bool Enable = true;
    // Set by a double click on the bidirectional page; optional in the file, false when absent.
    bool doubleClick_flag = false;
    // The colour index (pattern colour group) the bidirectional pattern prints with; optional, 0.
    int32_t colorIndex = 0;
    bool operator==(const SConfigParam_Bidir&) const = default;
};

struct SCaliConfig_Horizon
{
    SConfigParam_Bidir ConfigParam_Bidir;
    int32_t BaseDrawUnitId = 0; // negative: none configured
    bool operator==(const SCaliConfig_Horizon&) const = default;
};

// The horizontal pages' settings: the open sub-page (ECaliHorizonSubType), the pattern colour group's
// colour and head that draw the pattern, the print speed (EPrintSpeedMode), the X resolution (dpi)
// and the waveform mode (EWaveformMode) of the pattern and of the calibration key.
struct SCaliParam_Horizontal
{
    int32_t subType = 1;
    int32_t colorIndex = 0;
    int32_t headIndex = 0;
    int32_t printSpeed = 2;
    int32_t xResolution = 720;
    int32_t waveformMode = 0;
    bool operator==(const SCaliParam_Horizontal&) const = default;
};

// The lowest and the highest offset the bidirectional pattern draws.
struct SCaliBidirConfig_Image
{
    int32_t rangeMin = -10;
    int32_t rangeMax = 10;
    bool operator==(const SCaliBidirConfig_Image&) const = default;
};

// The verify pattern: scan mode (EScanMode_X), count A, step count, count B, lengths A and B (mm).
struct SCaliHorizon_Verify
{
    int32_t scanMode = 3;
    int32_t countA = 5;
    int32_t stepCount = 4;
    int32_t countB = 5;
    float lengthA_mm = 2.5f;
    float lengthB_mm = 5.0f;
    bool operator==(const SCaliHorizon_Verify&) const = default;
};

class CSerialize_CaliConfig_Horizon : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SCaliConfig_Horizon& CaliConfig() const { return m_config; }
    bool CaliConfig_Set(const SCaliConfig_Horizon& value, bool save) { return Record_Set(m_config, value, save); }
    SConfigParam_Bidir ConfigParam_Bidir() const { return m_config.ConfigParam_Bidir; }
    bool ConfigParam_Bidir_Set(const SConfigParam_Bidir& value, bool save);
    const SCaliParam_Horizontal& CaliParam_Horizontal() const { return m_param; }
    bool CaliParam_Horizontal_Set(const SCaliParam_Horizontal& value, bool save) { return Record_Set(m_param, value, save); }
    const SCaliBidirConfig_Image& CaliBidirConfig_Image() const { return m_bidirImage; }
    bool CaliBidirConfig_Image_Set(const SCaliBidirConfig_Image& value, bool save)
    {
        return Record_Set(m_bidirImage, value, save);
    }
    // The waveform modes (EWaveformMode values) the settings page offers, in stored order.
    std::vector<int32_t> VecCaliWaveform_Get() const { return m_waveforms; }
    bool VecCaliWaveform_Set(const std::vector<int32_t>& value, bool save) { return Record_Set(m_waveforms, value, save); }
    // The units the horizontal pattern draws (carriage unit ids, in the page's row order); the setter
    // writes the file.
    const std::vector<int32_t>& SelectedUnitIdList() const { return m_selectedUnitIds; }
    bool SelectedUnitIdList_Set(const std::vector<int32_t>& ids) { return Record_Set(m_selectedUnitIds, ids, true); }
    const SCaliHorizon_Verify& CaliHorizon_Verify() const { return m_verify; }
    bool CaliHorizon_Verify_Set(const SCaliHorizon_Verify& value, bool save) { return Record_Set(m_verify, value, save); }
    // The verify job's width (mm): its A and B blocks (count A x length A + count B x length B) once per
    // dot level of the data depth (1 for 1 bit per pixel, 3 for 2 bits); 0 for any other depth.
    float CaliHorizon_Verify_JobWidth_mm(int bitsPerPixel) const;

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Horizon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCaliConfig_Horizon m_config;
    SCaliParam_Horizontal m_param;
    SCaliBidirConfig_Image m_bidirImage;
    std::vector<int32_t> m_waveforms{1, 2};
    SCaliHorizon_Verify m_verify;
    std::vector<int32_t> m_selectedUnitIds;
};
