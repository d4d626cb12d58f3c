#pragma once
// The one-pass line check: the units it prints, each with its switch and its spit index, and the
// pattern's image (its scan direction, block width, interval, title size and the double-click switch).
// File "CaliConfig_OnePassLine.xml" ("Items", each "SOnePassLineItem" with "unitId" required, "enable"
// and "spitIndex" optional; "OnePassLineImage" with each of its values optional); absent: no items and
// the image's defaults.
#include <cstdint>
#include <vector>

#include "GCSerialize_Base.h"

enum class EScanMode_X : int32_t;

// One record for both front ends (the Qt pages call the scan direction their print direction).
struct SOnePassLineImage
{
    EScanMode_X scanMode_x = static_cast<EScanMode_X>(1);
    float blockWidth_mm = 10.0f;
    float interval_mm = 2.0f;
    float fontSizeOfTitle = 12.0f;
    bool doubleClick_flag = false;
    bool operator==(const SOnePassLineImage&) const = default;
};

struct SOnePassLineItem
{
    int32_t unitId = 0;
    bool enable = true;
    int32_t spitIndex = 0;
    bool operator==(const SOnePassLineItem&) const = default;
};

// The one-pass vertical head-position pattern.
struct SOnePass_VHeadPos
{
    struct SImageParam
    {
        EScanMode_X scanMode_x = static_cast<EScanMode_X>(1);
        int32_t lineCount = 5;
        float lineWidth_mm = 2.0f;
        float lineIntersectWidth_mm = 1.0f;
        float lineInterval_ver_mm = 2.0f;
        float imageInterval_hor_mm = 10.0f;
        float fontSize_pixel = 12.0f;
        int32_t imageCount = 3;
        bool doubleClick_flag = false;
        bool operator==(const SImageParam&) const = default;
    };
    // The two heads (indexes within the line) that a head line compares.
    struct SLineParam
    {
        int32_t lineIndex = 0;
        int32_t headIndex_A = 0;
        int32_t headIndex_B = 1;
        bool operator==(const SLineParam&) const = default;
    };

    const SImageParam& imageParam() const { return m_image; }
    SImageParam& imageParam() { return m_image; }
    // The stored heads of the line; a line without stored heads reads as heads 0 and 1 (0 and 0 on a
    // line of one head). False for a line the head layout (GC_Helper::HeadLayout) does not hold.
    bool lineParam_by_index(int lineIndex, SLineParam& out) const;
    // Stores the heads of the line (the line index of param is set to lineIndex); false for a line
    // the head layout does not hold.
    bool lineParam_update(int lineIndex, const SLineParam& param);
    const std::vector<SLineParam>& lineParam_list() const { return m_lines; }

    bool operator==(const SOnePass_VHeadPos&) const = default;

    SImageParam m_image;
    std::vector<SLineParam> m_lines;
};

class CSerialize_CaliConfig_OnePassLine : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {
        "Items",
        "Items/SOnePassLineItem",
        "Items/SOnePassLineItem/enable",
        "Items/SOnePassLineItem/spitIndex",
        "OnePassLineImage",
        "OnePassLineImage/scanMode_x",
        "OnePassLineImage/blockWidth_mm",
        "OnePassLineImage/interval_mm",
        "OnePassLineImage/fontSizeOfTitle",
        "OnePassLineImage/doubleClick_flag",
        "OnePass_VHeadPos",
        "OnePass_VHeadPos/ImageParam",
        "OnePass_VHeadPos/ImageParam/*",
        "OnePass_VHeadPos/Lines",
        "OnePass_VHeadPos/Lines/SLineParam",
    };

    const std::vector<SOnePassLineItem>& ItemInfo_list() const { return m_items; }
    bool ItemInfo_list_Set(const std::vector<SOnePassLineItem>& value, bool save) { return Record_Set(m_items, value, save); }
    const SOnePassLineImage& OnePassLineImage() const { return m_image; }
    bool OnePassLineImage_Set(const SOnePassLineImage& value, bool save) { return Record_Set(m_image, value, save); }
    const SOnePass_VHeadPos& onePass_vHeadPos() const { return m_vHeadPos; }
    bool onePass_vHeadPos(const SOnePass_VHeadPos& value, bool save) { return Record_Set(m_vHeadPos, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_OnePassLine.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SOnePassLineItem> m_items;
    SOnePassLineImage m_image;
    SOnePass_VHeadPos m_vHeadPos;
};
