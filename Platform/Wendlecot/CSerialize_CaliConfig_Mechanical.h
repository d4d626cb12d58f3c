#pragma once
// Mechanical calibration test images: horizontal and vertical head alignment (with the base head of each
// head line), head verticality and surface parallelism, and the widths of their jobs. File
// "CaliConfig_Mechanical.xml"; every value is optional (absent: the default stays). Members named
// valueN belong to the pattern generator.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

struct SHACH_Image
{
    int32_t value0 = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t loopCount = 3;
    bool operator==(const SHACH_Image&) const = default;
};

struct SHACV_Image
{
    int32_t value0 = 0;
    int32_t overlapPercent = 50;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t loopCount = 3;
    bool operator==(const SHACV_Image&) const = default;
};

struct SHeadVertical_Image
{
    int32_t scanDir_x = 1; // EScanDirection_X
    int32_t value1 = 0;
    int32_t value2 = 0;
    float lineWidth = 1.0f; // mm
    int32_t overlapPercent = 50;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t loopCount = 3;
    int32_t value8 = 0;
    bool operator==(const SHeadVertical_Image&) const = default;
};

// Whether the horizontal head alignment is offered; optional in the file, offered when absent.
struct SHACH_Config
{
    bool enable = true;
    bool operator==(const SHACH_Config&) const = default;
};

struct SSurfaceParallel_Image
{
    int32_t speedMode = 2; // EPrintSpeedMode
    int32_t xFireResolution = 720;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t loopCount = 3;
    bool operator==(const SSurfaceParallel_Image&) const = default;
};

class CSerialize_CaliConfig_Mechanical : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    // Each loop of a test image is a block of this width (mm); the job widths follow from it.
    static constexpr float LoopWidth_mm = 20.0f;

    const SHACH_Config& HACH_Config_Get() const { return m_hachConfig; }
    bool HACH_Config_Set(const SHACH_Config& value, bool save) { return Record_Set(m_hachConfig, value, save); }
    const SHACH_Image& HACH_Image() const { return m_hach; }
    bool HACH_Image_Set(const SHACH_Image& value, bool save) { return Record_Set(m_hach, value, save); }
    const SHACV_Image& HACV_Image() const { return m_hacv; }
    bool HACV_Image_Set(const SHACV_Image& value, bool save) { return Record_Set(m_hacv, value, save); }
    const SHeadVertical_Image& HeadVertical_Image() const { return m_vertical; }
    // Stores and writes the file.
    bool HeadVertical_Image_Set(const SHeadVertical_Image& value) { return Record_Set(m_vertical, value, true); }
    const SSurfaceParallel_Image& SurfaceParallel_Image() const { return m_parallel; }
    // Stores and writes the file.
    bool SurfaceParallel_Image_Set(const SSurfaceParallel_Image& value) { return Record_Set(m_parallel, value, true); }

    // The base head of each head line for the horizontal and the vertical alignment; 0 for a line
    // without one.
    int HACH_BaseHeadIndex_Get(int line) const;
    int HACV_BaseHeadIndex_Get(int line) const;
    const std::vector<int32_t>& HACH_BaseHeadIndex_list() const { return m_hachBase; }
    bool HACH_BaseHeadIndex_list_Set(const std::vector<int32_t>& value, bool save) { return Record_Set(m_hachBase, value, save); }
    const std::vector<int32_t>& HACV_BaseHeadIndex_list() const { return m_hacvBase; }
    bool HACV_BaseHeadIndex_list_Set(const std::vector<int32_t>& value, bool save) { return Record_Set(m_hacvBase, value, save); }
    // One line's base head. No save flag: like the other setters without one they write the file at
    // once, so that a head a page chose survives a restart. The lines before it that have none get 0.
    // False (nothing changed) for a negative line or head.
    bool HACH_BaseHeadIndex_Set(int line, int head);
    bool HACV_BaseHeadIndex_Set(int line, int head);

    // Job widths (mm), each loop count (below 0 taken as 0) x LoopWidth_mm: vertical alignment widened
    // by its overlap (x (100 + percent) / 100, a negative percent as 0), verticality plus one line width
    // per loop; surface parallelism as the loops alone.
    float HACV_JobWidth_mm_Get() const;
    float HeadVertical_JobWidth_mm_Get() const;
    float SurfaceParallel_JobWidth_mm_Get() const;

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_Mechanical.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    template <class Self, class Field>
    static void Fields_Visit(Self& self, Field&& field);
    bool BaseHeadIndex_Set(std::vector<int32_t>& list, int line, int head);

    SHACH_Config m_hachConfig;
    SHACH_Image m_hach;
    SHACV_Image m_hacv;
    SHeadVertical_Image m_vertical;
    SSurfaceParallel_Image m_parallel;
    std::vector<int32_t> m_hachBase;
    std::vector<int32_t> m_hacvBase;
};
