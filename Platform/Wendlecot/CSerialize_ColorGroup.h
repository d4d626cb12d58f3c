#pragma once
// The colour groups of the carriage (groups of heads that print together) and their attributes. File
// "ColorGroup.xml". Each "CColorGroupInfo" needs "Key" and "YPrintDir"; optional: "DisplayName" (absent:
// the key), the mirror flags (absent: false), the default fraction's numerator and denominator (absent: 1),
// "UsedNozzleCount_FractionEnabled" (absent: true), "CustomColors",
// "ColorInfo" (absent: empty), "XPrintDir" (absent: 1), the items ("Items", each "SColorGroupUnitInfo"
// with the five place values; "mirrorX", "marginFront", "marginBack", "multiUse", "unitEnable" and
// "abandonPlacement" optional) and the resolution splits ("SplitRes_list"; absent: one entry for every
// resolution, splits 1 and 1), and the colours' shares of a split ("SplitIndex_list", one per colour
// index; absent: empty, each colour's share then follows from its rank among the group's colours of
// the same ink, see GC_Helper::ColorGroup_SplitIndex_by_ColorIndex).
#include <optional>
#include <string>
#include <vector>

#include "CFraction.h"
#include "EDirectionGeneral.h"
#include "GCSerialize_Base.h"
#include "SSplitResParam.h"

enum class EColorCode : int32_t; // the colour codes of the data-processing library

// One unit of a colour group: its place (colour, head of the colour, unit of the head), the cart unit
// and where its data comes from (1 a colour plane of the file, 2 a custom colour).
struct SColorGroupUnitInfo
{
    int32_t colorIndex = 0;
    int32_t headIndex = 0;
    int32_t unitIndex = 0;
    int32_t unitId = 0;
    int32_t colorDataSource = 1;
    bool mirrorX = false;      // the unit's own X mirror, or-ed with the job's
    int32_t marginFront = 0;   // rows at the unit's two ends that receive no data
    int32_t marginBack = 0;
    bool multiUse = false;     // copied into the unit's bands
    bool unitEnable = true;    // false blanks every band of the unit
    // Where a used-nozzle fraction leaves the colour's unused nozzles: 1 all at the front, 2 all at the
    // back, 3 front first (at most half there), 4 back first; 0 (older files) or another value: the
    // unused-nozzle counts are left as they are.
    int32_t abandonPlacement = 0;
    bool operator==(const SColorGroupUnitInfo&) const = default;
};

// The resolution split of the group for one resolution combination; a match value of 0 matches any.
struct SSplitResEntry
{
    int32_t xResolution = 0;
    int32_t yResolution = 0;
    int32_t fireResolution = 0;
    int32_t headResolution_Y = 0;
    SSplitResParam splitRes;
    bool operator==(const SSplitResEntry&) const = default;
};

class CColorGroupInfo
{
public:
    struct SAttribute
    {
        EDirectionGeneral YPrintDir = EDirectionGeneral::Positive;
        bool IsMirrorX = false;
        bool IsMirrorY = false;
        EDirectionGeneral XPrintDir = EDirectionGeneral::Positive; // 1 left to right
        bool operator==(const SAttribute&) const = default;
    };

    std::wstring Key;
    std::wstring DisplayName; // empty: the key shows
    std::wstring ColorInfo; // colour-info string, such as "KCMY"
    SAttribute Attribute;
    CFraction UsedNozzleCount_Default;
    std::vector<EColorCode> CustomColors;
    std::vector<SColorGroupUnitInfo> Items;
    // One default entry, made by count: GCC 12 takes an initializer list's element here for uninitialised.
    std::vector<SSplitResEntry> SplitRes_list = std::vector<SSplitResEntry>(1);
    std::vector<int32_t> SplitIndex_list; // share of the split per colour index; empty: by ink rank
    std::optional<CFraction> UsedNozzleCount_Cur; // the job's fraction once applied
    // Whether the calibration settings offer the used-nozzle fractions for this group; optional, true.
    bool UsedNozzleCount_FractionEnabled = true;

    // The keys of the calibration-pattern group and of the ink-stripe group of the layouts, which no
    // job prints with.
    static const std::wstring& Key_Pattern_Layout();
    static const std::wstring& Key_InkStripe_Layout();

    const SAttribute& attribute() const { return Attribute; }
    // Replaces the attribute in memory (the caller saves); true.
    bool attribute(const SAttribute& copy);
    // The name the pages show: the display name, or the key without one.
    const std::wstring& DisplayName_Get() const { return DisplayName.empty() ? Key : DisplayName; }
    // The Y print direction, Positive or Negative; false (unchanged) for another value.
    bool adjust_yPrintDir(EDirectionGeneral direction);
    // The unitEnable of every item of the colour; false (unchanged) for a colour outside the group.
    bool Enable_Set(int colorIndex, bool enable);
    const CFraction& usedNozzleCount_default() const { return UsedNozzleCount_Default; }
    bool usedNozzleCount_fraction_enabled() const { return UsedNozzleCount_FractionEnabled; }
    // The applied fraction, else the default one.
    const CFraction& usedNozzleCount_fraction() const { return UsedNozzleCount_Cur ? *UsedNozzleCount_Cur : UsedNozzleCount_Default; }
    bool usedNozzleCount_fraction_set(const CFraction& fraction);

    const std::vector<SColorGroupUnitInfo>& ItemInfo_list() const { return Items; }
    bool ItemInfo_list_Set(const std::vector<SColorGroupUnitInfo>& items);
    bool ItemInfo_by_Index(int colorIndex, int headIndex, int unitIndex, SColorGroupUnitInfo& out) const;
    // The first item of the unit; false when the group has none.
    bool ItemInfo_by_UnitId(int unitId, SColorGroupUnitInfo& out) const;
    // Whether an item of the group is the unit.
    bool UnitId_Exist(int unitId) const;
    // Colours: the largest colour index + 1 (0 without items); heads and units counted by distinct index.
    int ColorCount() const;
    int HeadCountOfColor(int colorIndex) const;
    int UnitCountOfHead(int colorIndex, int headIndex) const;
    int UnitCountOfColor(int colorIndex) const;
    // The unit ids of the colour's items in item order, each once; empty (true) for a colour without
    // items, false (empty) for a negative colour index.
    bool UnitId_list_by_colorIndex(int colorIndex, std::vector<int>& unitIds) const;
    // Abandoned nozzles of a colour: at the head end of its first head, at the tail end of its last head,
    // and their sum (overlap and abandoned-nozzle settings; 0 where none are stored).
    int AbandonNozzleCountOfColor_Front(int colorIndex) const;
    int AbandonNozzleCountOfColor_Back(int colorIndex) const;
    int AbandonNozzleCountOfColor(int colorIndex) const;
    // Store them where the getters read: the vertical calibration's head-overlap record of the group's
    // colour and head (the first head for the front, the last for the back), made when absent, in
    // memory (the caller saves that file). False, nothing changed, for a colour outside the group or
    // without heads and for a negative count.
    bool AbandonNozzleCountOfColor_Front_Set(int colorIndex, int count);
    bool AbandonNozzleCountOfColor_Back_Set(int colorIndex, int count);
    // Abandoned nozzles of one head: those at its head end and at its tail end (0 where none are stored).
    int AbandonNozzleCountOfHead(int colorIndex, int headIndex) const;
    // (nozzles per unit x the colour's units - its abandoned nozzles) x the used-nozzle fraction, rounded
    // down.
    int UsedNozzleLenOfColor(int colorIndex) const;
    // The split of the first entry that matches (job X and Y resolution, fire resolution, head Y
    // resolution); false when none does.
    bool MF_SplitResParam_Get(int xResolution, int yResolution, int fireResolution, int headResolution_Y,
                              SSplitResParam& out) const;
    bool operator==(const CColorGroupInfo&) const = default;
};

class CSerialize_ColorGroup : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "ColorGroup_list",
        "ColorGroup_list/CColorGroupInfo",
        "ColorGroup_list/CColorGroupInfo/DisplayName",
        "ColorGroup_list/CColorGroupInfo/IsMirrorX",
        "ColorGroup_list/CColorGroupInfo/IsMirrorY",
        "ColorGroup_list/CColorGroupInfo/UsedNozzleCount_Default/**",
        "ColorGroup_list/CColorGroupInfo/UsedNozzleCount_FractionEnabled",
        "ColorGroup_list/CColorGroupInfo/CustomColors/**",
        "ColorGroup_list/CColorGroupInfo/ColorInfo",
        "ColorGroup_list/CColorGroupInfo/XPrintDir",
        "ColorGroup_list/CColorGroupInfo/Items",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/mirrorX",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/marginFront",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/marginBack",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/multiUse",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/unitEnable",
        "ColorGroup_list/CColorGroupInfo/Items/SColorGroupUnitInfo/abandonPlacement",
        "ColorGroup_list/CColorGroupInfo/SplitRes_list",
        "ColorGroup_list/CColorGroupInfo/SplitRes_list/SSplitResEntry",
        "ColorGroup_list/CColorGroupInfo/SplitIndex_list/**",
    };

    CSerialize_ColorGroup();

    const std::vector<CColorGroupInfo>& ItemInfo_list() const { return m_groups; }
    bool ItemInfo_list_Set(const std::vector<CColorGroupInfo>& value, bool save) { return Record_Set(m_groups, value, save); }
    // The first group with the key; false (null) when there is none.
    bool ItemInfo_by_Key(const std::wstring& key, CColorGroupInfo*& group);

protected:
    std::wstring XmlFileName() const override { return L"ColorGroup.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<CColorGroupInfo> m_groups;
};
