#pragma once
// A driver's property table as the RIP service reports it ("driverPropertyTable" of a reply), and the
// argument of "modifyDriverPropertyTable", which selects a colour-correction group and passes the
// dynamic properties back. The records' lists are arrays of element objects (an element none of
// whose keys is due is null); reading a list empties it first, and an absent list key leaves it empty.
#include <cstdint>
#include <string>
#include <vector>

#include "StelvarJsonFwd.h"

// "channelName" (kept when absent), "depth" and "maxInk" (written when their magnitude exceeds 0.001,
// read as 0 when absent). Tag "inkChannel".
struct SInkChannel
{
public:
    bool clone_from(const SInkChannel& other);
    bool Init();
    static const char* xml_tag_static() { return "inkChannel"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the keys of the value itself.
    bool Deserialize(const nlohmann::json& value);

    const std::wstring& channelName() const { return m_channelName; }
    void channelName(const std::wstring& text) { m_channelName = text; }
    float depth() const { return m_depth; }
    void depth(float value) { m_depth = value; }
    float maxInk() const { return m_maxInk; }
    void maxInk(float value) { m_maxInk = value; }

    static const stelvar_json::SForm<SInkChannel>& JsonForm();

private:
    std::wstring m_channelName;
    float m_depth = 0;
    float m_maxInk = 0;
};

// "dpi", "text", "paper", "ink" and "inkChannelList". Tag "colorCorrectionGroup".
struct SColorCorrectionGroup
{
public:
    bool clone_from(const SColorCorrectionGroup& other);
    bool Init();
    static const char* xml_tag_static() { return "colorCorrectionGroup"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the keys of the value itself.
    bool Deserialize(const nlohmann::json& value);

    const std::wstring& dpi() const { return m_dpi; }
    void dpi(const std::wstring& text) { m_dpi = text; }
    const std::wstring& text() const { return m_text; }
    void text(const std::wstring& value) { m_text = value; }
    const std::wstring& paper() const { return m_paper; }
    void paper(const std::wstring& text) { m_paper = text; }
    const std::wstring& ink() const { return m_ink; }
    void ink(const std::wstring& text) { m_ink = text; }
    const std::vector<SInkChannel>& inkChannel_list() const { return m_inkChannels; }
    void inkChannel_list(const std::vector<SInkChannel>& list) { m_inkChannels = list; }

    static const stelvar_json::SForm<SColorCorrectionGroup>& JsonForm();

private:
    std::wstring m_dpi;
    std::wstring m_text;
    std::wstring m_paper;
    std::wstring m_ink;
    std::vector<SInkChannel> m_inkChannels;
};

// "id" (always written, kept when absent), "index" (written when not 0, read as 0 when absent),
// "name" and "valueList". Written straight into the object it is given; tag "dynamicProperty".
struct SDynamicProperty
{
public:
    bool clone_from(const SDynamicProperty& other);
    bool Init();
    static const char* xml_tag_static() { return "dynamicProperty"; }
    bool Serialize(nlohmann::json& object) const;
    bool Deserialize(const nlohmann::json& value);

    int32_t id() const { return m_id; }
    void id(int32_t value) { m_id = value; }
    int32_t index() const { return m_index; }
    void index(int32_t value) { m_index = value; }
    const std::wstring& name() const { return m_name; }
    void name(const std::wstring& text) { m_name = text; }
    const std::vector<std::wstring>& value_list() const { return m_values; }
    void value_list(const std::vector<std::wstring>& list) { m_values = list; }

    static const stelvar_json::SForm<SDynamicProperty>& JsonForm();

private:
    int32_t m_id = 0;
    int32_t m_index = 0;
    std::wstring m_name;
    std::vector<std::wstring> m_values;
};

// "colorCorrectionGroupList", "dynamicPropertyList" and "curColorCorrectionGroupIndex" (always
// written, read as 0 when absent). Tag "driverPropertyTable".
struct SDriverPropertyTable
{
public:
    bool clone_from(const SDriverPropertyTable& other);
    bool Init();
    static const char* xml_tag_static() { return "driverPropertyTable"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the value's "driverPropertyTable"; nothing changes when the value lacks it.
    bool Deserialize(const nlohmann::json& value);

    const std::vector<SColorCorrectionGroup>& colorCorrectionGroup_list() const { return m_groups; }
    void colorCorrectionGroup_list(const std::vector<SColorCorrectionGroup>& list) { m_groups = list; }
    const std::vector<SDynamicProperty>& dynamicProperty_list() const { return m_dynamicProperties; }
    void dynamicProperty_list(const std::vector<SDynamicProperty>& list) { m_dynamicProperties = list; }
    // Position of the selected group; valid only from 0 to the number of groups less one.
    int32_t curColorCorrectionGroupIndex() const { return m_curIndex; }
    void curColorCorrectionGroupIndex(int32_t index) { m_curIndex = index; }

    static const stelvar_json::SForm<SDriverPropertyTable>& JsonForm();

private:
    std::vector<SColorCorrectionGroup> m_groups;
    std::vector<SDynamicProperty> m_dynamicProperties;
    int32_t m_curIndex = 0;
};

// "driverId" (required: an empty one fails the write), "curColorCorrectionGroupIndex" (written from 0
// up, -1 meaning none; kept when absent) and "dynamicPropertyList". Tag "arg".
struct SArgument_modifyDriverPropertyTable
{
public:
    bool clone_from(const SArgument_modifyDriverPropertyTable& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the value's "arg"; nothing changes when the value lacks it.
    bool Deserialize(const nlohmann::json& value);

    const std::wstring& driverId() const { return m_driverId; }
    void driverId(const std::wstring& id) { m_driverId = id; }
    int32_t curColorCorrectionGroupIndex() const { return m_curIndex; }
    void curColorCorrectionGroupIndex(int32_t index) { m_curIndex = index; }
    const std::vector<SDynamicProperty>& dynamicProperty_list() const { return m_dynamicProperties; }
    void dynamicProperty_list(const std::vector<SDynamicProperty>& list) { m_dynamicProperties = list; }

    static const stelvar_json::SForm<SArgument_modifyDriverPropertyTable>& JsonForm();

private:
    std::wstring m_driverId;
    int32_t m_curIndex = -1;
    std::vector<SDynamicProperty> m_dynamicProperties;
};
