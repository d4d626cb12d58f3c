#pragma once
// Abandoned (unusable) nozzles of each cart unit. File "CaliConfig_NozzleAbandon.xml": the common data
// ("CommonData", its "RepairMode" and "DoubleClickFlag" optional), the pattern's image settings
// ("NozzleAbandonImage", optional) and per unit its nozzle indexes, counted from 0 within the unit and
// kept in ascending order.
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SUnitNozzleAbandon
{
    int32_t unitId = 0;
    std::vector<int32_t> nozzles;
    bool operator==(const SUnitNozzleAbandon&) const = default;
};

// Word 0, the repair mode: 0 no nozzle repair, 1 to 4 the lines an abandoned nozzle's data is merged
// into (the row itself, with the row before, with the row after, or both).
struct SNozzleAbandon_Common
{
    int32_t repairMode = 0;
    // Set by a double click on the print page's repair-mode label, for the running program only.
    uint8_t doubleClickFlag = 0;
    bool operator==(const SNozzleAbandon_Common&) const = default;
};

// How the nozzle abandon pattern is drawn: the spit width in mm and the font of its texts.
struct SNozzleAbandonImage
{
    float spitOne_Width_cur = 2.0f;
    int32_t fontSize_nozzleIndex = 12;
    int32_t fontSize_unitName = 16;
    const std::wstring& font_name() const { return m_fontName; }
    void font_name(const std::wstring& name) { m_fontName = name; }
    bool operator==(const SNozzleAbandonImage&) const = default;

private:
    std::wstring m_fontName = L"DejaVu Sans";
};

class CSerialize_CaliConfig_NozzleAbandon : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "CommonData/**",
        "NozzleAbandonImage",
        "NozzleAbandonImage/**",
        "NozzleAbandon_list",
        "NozzleAbandon_list/Unit",
        "NozzleAbandon_list/Unit/Nozzles/**",
    };

    const SNozzleAbandon_Common& commonData() const { return m_common; }
    bool commonData_Set(const SNozzleAbandon_Common& value, bool save) { return Record_Set(m_common, value, save); }
    const SNozzleAbandonImage& NozzleAbandonImage() const { return m_image; }
    bool NozzleAbandonImage(const SNozzleAbandonImage& value, bool save) { return Record_Set(m_image, value, save); }
    const std::vector<SUnitNozzleAbandon>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SUnitNozzleAbandon>& value, bool save) { return Record_Set(m_units, value, save); }
    // The unit's abandoned nozzles (empty when none are stored); true.
    bool UNA_Param_Get(int unitId, std::vector<int>& nozzles) const;
    // The same counted in the colour group's Y direction: for direction 2 the rows run the other way
    // through the unit, so index i becomes nozzlesPerUnit - 1 - i. True.
    bool UNA_Param_Get(int nozzlesPerUnit, int yDirection, int unitId, std::vector<int>& nozzles) const;

    // Whether the unit's nozzle (0-based) is abandoned.
    bool UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex) const;
    // How many of the unit's nozzles are abandoned.
    int UNA_Param_NozzleIndex_Count(int unitId) const;
    // Marks the nozzle abandoned (an index already held: true, unchanged); an index outside 0 to the
    // cart's nozzle count - 1 is refused ("failure"). With save the file is written.
    bool UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save);
    // Clears the mark (an index not held: true). With save the file is written.
    bool UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save);

protected:
    std::wstring XmlFileName() const override { return L"CaliConfig_NozzleAbandon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SNozzleAbandon_Common m_common;
    SNozzleAbandonImage m_image;
    std::vector<SUnitNozzleAbandon> m_units;
};

namespace wendlecot_test
{
// UNA_Param_NozzleIndex_Add refuses this nozzle index ("failure", nothing changed); -1: none.
void NozzleIndexAdd_Refuse(int nozzleIndex);
} // namespace wendlecot_test
