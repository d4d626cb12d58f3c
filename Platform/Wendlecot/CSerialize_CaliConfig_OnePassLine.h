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
    };

    const std::vector<SOnePassLineItem>& ItemInfo_list() const { return m_items; }
    bool ItemInfo_list_Set(const std::vector<SOnePassLineItem>& value, bool save) { return Record_Set(m_items, value, save); }
    const SOnePassLineImage& OnePassLineImage() const { return m_image; }
    bool OnePassLineImage_Set(const SOnePassLineImage& value, bool save) { return Record_Set(m_image, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_OnePassLine.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SOnePassLineItem> m_items;
    SOnePassLineImage m_image;
};
