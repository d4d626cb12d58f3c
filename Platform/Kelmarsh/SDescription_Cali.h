#pragma once
// Explanatory texts shown under a calibration page. The texts stay as the settings file holds them
// (GBK bytes); the page converts them for display.
#include <boost/property_tree/ptree_fwd.hpp>
#include <string>
#include <vector>

struct SDescription_Cali_Common
{
    std::string text;

    bool operator==(const SDescription_Cali_Common&) const = default;
};

class SDescription_Cali_Multiple
{
public:
    const std::vector<SDescription_Cali_Common>& description_list() const { return m_description_list; }
    void description_list(const std::vector<SDescription_Cali_Common>& list) { m_description_list = list; }

    // Adds the element <key> with one "Description" child per text below parent.
    bool Serialize(boost::property_tree::ptree& parent, std::string key) const;
    // Fills the list from the element <key> of parent. An absent element keeps the list; an element
    // whose "Description" children carry nested elements instead of text is refused (false).
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& parent, std::string key);

    bool operator==(const SDescription_Cali_Multiple&) const = default;

private:
    std::vector<SDescription_Cali_Common> m_description_list;
};
