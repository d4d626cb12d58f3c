#pragma once
// The print ways of the machine: per colour layout (print-way type) the arrangements of colour groups
// that can print it, each allowed for some job resolutions. File "PrintWay.xml". Each "SPrintWayItem"
// needs its "Key"; optional: "DisplayName" (absent: empty), "Enable" (absent: true), the colour-group
// keys and the resolution lists (absent: empty).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

enum class EColorCode : int32_t; // the colour codes of the data-processing library

// What a job offers to the match: its resolutions, the maximum X fire resolution and the heads' Y
// resolution.
struct SMFMatchParam
{
    int32_t XResolution = 0;
    int32_t YResolution = 0;
    int32_t XFireResolution_Max = 0;
    int32_t HeadResolution_Y = 0;
};

// One print way as stored. Empty resolution lists allow every resolution.
struct SPrintWayItem
{
    std::wstring Key;
    std::wstring DisplayName;
    bool Enable = true;
    std::vector<std::wstring> ColorGroupKeys;
    std::vector<int32_t> XResolutions;
    std::vector<int32_t> YResolutions;
    bool operator==(const SPrintWayItem&) const = default;
};

// The print ways of one colour layout (the job's colour codes in plane order).
struct SPrintWayType
{
    std::vector<EColorCode> ColorCodes;
    std::vector<SPrintWayItem> Items;
    bool operator==(const SPrintWayType&) const = default;
};

class CPrintWayItemInfo
{
public:
    // stored: the table's own item, which a new display name reaches too (null: this object only).
    explicit CPrintWayItemInfo(const SPrintWayItem& item, SPrintWayItem* stored = nullptr) : m_item(item), m_stored(stored) {}
    const std::wstring& Key() const { return m_item.Key; }
    std::wstring DisplayName() const { return m_item.DisplayName; }
    // A new display name, here and in the stored table (the caller saves). False, nothing changed, for
    // an empty name, one with control characters and one the file's character set (GBK) cannot hold
    // whole: the table would show a blank or mangled print way.
    bool DisplayName(const std::wstring& name);
    bool Enable_Get() const { return m_item.Enable; }
    const std::vector<std::wstring>& ColorGroupKey_List() const { return m_item.ColorGroupKeys; }
    bool IsMatch(const SMFMatchParam& match) const;

private:
    SPrintWayItem m_item;
    SPrintWayItem* m_stored;
};

class CPrintWayTypeInfo
{
public:
    explicit CPrintWayTypeInfo(const SPrintWayType& type);
    // Over the table's own type: its items' new display names reach the table.
    explicit CPrintWayTypeInfo(SPrintWayType& stored);
    const std::vector<EColorCode>& ColorCodes() const { return m_colorCodes; }
    // The colour names of the type in order, one after the other ("KCMY").
    std::string ColorInfoString() const;
    const std::vector<CPrintWayItemInfo*>& PrintWayItemInfo_List() const { return m_list; }
    bool PrintWayItemInfo_by_Key(const std::wstring& key, CPrintWayItemInfo*& way) const;

private:
    std::vector<EColorCode> m_colorCodes;
    std::vector<std::unique_ptr<CPrintWayItemInfo>> m_items;
    std::vector<CPrintWayItemInfo*> m_list;
};

class CSerialize_PrintWay : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "PrintWayType_list",
        "PrintWayType_list/SPrintWayType",
        "PrintWayType_list/SPrintWayType/ColorCodes/**",
        "PrintWayType_list/SPrintWayType/SPrintWayItem",
        "PrintWayType_list/SPrintWayType/SPrintWayItem/DisplayName",
        "PrintWayType_list/SPrintWayType/SPrintWayItem/Enable",
        "PrintWayType_list/SPrintWayType/SPrintWayItem/ColorGroupKeys/**",
        "PrintWayType_list/SPrintWayType/SPrintWayItem/XResolutions/**",
        "PrintWayType_list/SPrintWayType/SPrintWayItem/YResolutions/**",
    };

    CSerialize_PrintWay();
    // Copies rebuild their own print-way objects, so no pointer refers into another copy.
    CSerialize_PrintWay(const CSerialize_PrintWay& other);
    CSerialize_PrintWay& operator=(const CSerialize_PrintWay& other);

    const std::vector<SPrintWayType>& PrintWayType_list() const { return m_types; }
    // Replaces the print ways; pointers handed out before are invalid afterwards.
    bool PrintWayType_list_Set(const std::vector<SPrintWayType>& value, bool save);

    // The print-way type of exactly this colour list; false (null) when there is none.
    bool PrintWayTypeInfo_by_ColorCode(const std::vector<EColorCode>& colours, CPrintWayTypeInfo*& type) const;
    // The print ways of the colours' type that match, in stored order (empty when the colours have no
    // type); false for an empty colour list.
    // Every type in the table's order; invalid after the table changes.
    std::vector<CPrintWayTypeInfo*> PrintWayTypeInfo_List() const;
    // The type whose colour-info string is exactly this one; false (null) when there is none.
    bool PrintWayTypeInfo_by_ColorInfoString(const std::string& colorInfo, CPrintWayTypeInfo*& type) const;
    // One item of the type one place towards the front or the back, or out of the list, in memory (the
    // caller saves). False, nothing changed, for an unknown type, an index outside the list, the first
    // item up or the last down, or a refused table.
    bool PrintWayItemInfo_MoveUp(const std::string& colorInfo, int index);
    bool PrintWayItemInfo_MoveDown(const std::string& colorInfo, int index);
    bool PrintWayItemInfo_Delete(const std::string& colorInfo, int index);
    bool PrintWayItemInfo_Supported_Get(const std::vector<EColorCode>& colours, const SMFMatchParam& match,
                                        std::vector<CPrintWayItemInfo*>& ways) const;

protected:
    std::wstring XmlFileName() const override { return L"PrintWay.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    void Infos_Build();
    // The position of the colour-info string's type in the table; -1 when there is none.
    int PrintWayType_Index(const std::string& colorInfo) const;

    std::vector<SPrintWayType> m_types;
    std::vector<std::unique_ptr<CPrintWayTypeInfo>> m_infos;
};
