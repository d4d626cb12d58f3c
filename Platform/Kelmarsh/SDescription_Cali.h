#pragma once
// Explanatory boxes shown beside a calibration page. A "Description" element of the settings file
// holds either a plain text (the older form: shown as the text of every language, enabled, with no
// title and no picture) or its parts: a title and a text per language, the picture's skin-relative
// path and the enable flag. Texts are GBK in the file.
#include <boost/property_tree/ptree_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "StringResourceNode.h"

class SDescription_Cali_Common
{
public:
    SDescription_Cali_Common() = default;
    // The plain form: the GBK text as the text of every language.
    static SDescription_Cali_Common from_text(const std::string& gbkText);

    const StringResourceNode& groupBox_str() const { return m_groupBox; }
    void groupBox_str(const StringResourceNode& value) { m_groupBox = value; m_plainText.reset(); }
    const StringResourceNode& label_str() const { return m_label; }
    void label_str(const StringResourceNode& value) { m_label = value; m_plainText.reset(); }
    const std::wstring& image_path() const { return m_imagePath; }
    void image_path(const std::wstring& value) { m_imagePath = value; m_plainText.reset(); }
    bool enable() const { return m_enable; }
    void enable(bool value) { m_enable = value; m_plainText.reset(); }

    // One "Description" element: a plain text stays in its plain form, anything else is written in parts.
    bool Serialize(boost::property_tree::ptree& node) const;
    // Reads one "Description" element of either form; an unknown part, a language without a name of
    // its table or a flag that is no boolean is refused (false, reason set).
    bool Deserialize(const boost::property_tree::ptree& node, std::string& reason);

    bool operator==(const SDescription_Cali_Common&) const = default;

private:
    StringResourceNode m_groupBox;
    StringResourceNode m_label;
    std::wstring m_imagePath;
    bool m_enable = true;
    // The GBK text of the plain form, kept so that such an element is written back as it was read.
    std::optional<std::string> m_plainText;
};

class SDescription_Cali_Multiple
{
public:
    const std::vector<SDescription_Cali_Common>& description_list() const { return m_description_list; }
    void description_list(const std::vector<SDescription_Cali_Common>& list) { m_description_list = list; }

    // Adds the element <key> with one "Description" child per entry below parent.
    bool Serialize(boost::property_tree::ptree& parent, std::string key) const;
    // Fills the list from the element <key> of parent. An absent element keeps the list; an entry that
    // cannot be read is refused (false) and the list is kept.
    bool Deserialize_from_parentNode(const boost::property_tree::ptree& parent, std::string key);

    bool operator==(const SDescription_Cali_Multiple&) const = default;

private:
    std::vector<SDescription_Cali_Common> m_description_list;
};
