#pragma once
// Look records of the shared controls (text, edit, combo box, button, job information). Each writes
// one element named after its type directly below the style's "SUIData" node, one decimal child per
// field. Reading an absent element keeps the record; an unreadable field refuses the read.
#include <boost/property_tree/ptree_fwd.hpp>
#include <cstdint>

struct SUIData_Common
{
    uint32_t color_text = 0xFF000000;
    uint32_t color_bk = 0xFFFFFFFF;
    uint32_t font_size = 12;

    bool Serialize(boost::property_tree::ptree& suiData) const;
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& suiData);
    bool operator==(const SUIData_Common&) const = default;
};

struct SUIData_Common_Edit
{
    uint32_t color_text = 0xFF000000;
    uint32_t color_bk = 0xFFFFFFFF;
    uint32_t color_border = 0xFF808080;

    bool Serialize(boost::property_tree::ptree& suiData) const;
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& suiData);
    bool operator==(const SUIData_Common_Edit&) const = default;
};

struct SUIData_Common_Combo
{
    uint32_t color_text = 0xFF000000;
    uint32_t color_bk = 0xFFFFFFFF;
    uint32_t color_border = 0xFF808080;

    bool Serialize(boost::property_tree::ptree& suiData) const;
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& suiData);
    bool operator==(const SUIData_Common_Combo&) const = default;
};

struct SUIData_Common_Button
{
    uint32_t color_text_normal = 0xFF000000;
    uint32_t color_text_hot = 0xFF0000FF;
    uint32_t color_bk_normal = 0xFFE0E0E0;
    uint32_t color_bk_hot = 0xFFF0F0F0;

    bool Serialize(boost::property_tree::ptree& suiData) const;
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& suiData);
    bool operator==(const SUIData_Common_Button&) const = default;
};

struct SUIData_PrintJobInfo
{
    uint32_t color_text = 0xFF000000;
    uint32_t color_text_title = 0xFF404040;

    bool Serialize(boost::property_tree::ptree& suiData) const;
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& suiData);
    bool operator==(const SUIData_PrintJobInfo&) const = default;
};
