#pragma once
// The carriage's head units. File "CartUnit.xml": the cart's common record ("SCartCommon", its
// "HeadResolution_Y" optional: absent, the value stays; files of the earlier layout name it "SCartUnit"), the head base record ("SCartHeadBaseInfo",
// both values optional), the unit list ("CartUnit_list", each "SCartUnit" needs "unitId"; the other
// values are optional) and the colours whose units are out of use ("DiscardedColor_list", each "Item" a
// colour code; absent: none) and the carriage drawing's look ("SDrawCartUnitParam", every value
// optional).
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

enum class EColorCode : int32_t;     // the colour codes of the data-processing library
enum class EUnitDirection : int32_t; // 1 forward, 2 backward (band library)

struct SCartCommon
{
    // Y resolution of the heads (nozzle rows), dpi.
    int32_t HeadResolution_Y = 360;
    // Width of the carriage in X, mm: part of the X travel a job needs.
    double cart_width_mm = 0.0;
    bool operator==(const SCartCommon&) const = default;
};

// One head unit on the carriage: its colour, direction and position on the carriage (mm).
struct SCartUnit
{
    int32_t unitId = 0;
    EColorCode colorCode{};
    // With the colour code, what tells one ink channel key from another (two units of one colour).
    int32_t colorNumber = 0;
    double xPos_mm = 0.0;
    EUnitDirection unitDir = EUnitDirection(1);
    double yPos_mm = 0.0;
    bool operator==(const SCartUnit&) const = default;
};

// The nozzle rows of every unit: their Y resolution (dpi) and the nozzles per unit.
struct SCartHeadBaseInfo
{
    int32_t yResolution = 360;
    int32_t nozzleCount = 320;
    bool operator==(const SCartHeadBaseInfo&) const = default;
};

// How the carriage drawing of the head spacing pages looks: its size in pixels, the font size and
// colour (0xAARRGGBB) of the head names.
struct SDrawCartUnitParam
{
    int32_t width = 320;
    int32_t height = 240;
    int32_t font_size = 12;
    uint32_t text_color = 0xFF000000;
    bool operator==(const SDrawCartUnitParam&) const = default;
};

class CSerialize_CartUnit : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "SCartCommon/**",
        "SCartHeadBaseInfo/**",
        "CartUnit_list",
        "CartUnit_list/SCartUnit",
        "CartUnit_list/SCartUnit/colorCode",
        "CartUnit_list/SCartUnit/colorNumber",
        "CartUnit_list/SCartUnit/xPos_mm",
        "CartUnit_list/SCartUnit/unitDir",
        "CartUnit_list/SCartUnit/yPos_mm",
        "DiscardedColor_list",
        "DiscardedColor_list/Item",
        "SDrawCartUnitParam/**",
    };

    CSerialize_CartUnit();

    const SCartCommon& CartCommon() const { return m_common; }
    bool CartCommon_Set(const SCartCommon& value, bool save) { return Record_Set(m_common, value, save); }
    int HeadResolution_Y() const { return m_common.HeadResolution_Y; }
    double cart_width_mm() const { return m_common.cart_width_mm; }
    // The one carriage height of the store (GC_Helper::CartHeight_mm_Get).
    double cart_height_mm() const;
    const SCartHeadBaseInfo& CartHeadBaseInfo() const { return m_headBase; }
    // The nozzles of one head (the head base record's nozzle count).
    int Head_Nozzle_Length() const { return m_headBase.nozzleCount; }
    bool CartHeadBaseInfo_Set(const SCartHeadBaseInfo& value, bool save) { return Record_Set(m_headBase, value, save); }
    const std::vector<SCartUnit>& ItemInfo_list() const { return m_units; }
    bool ItemInfo_list_Set(const std::vector<SCartUnit>& value, bool save) { return Record_Set(m_units, value, save); }
    // The first unit with the id; false when the cart has none.
    bool ItemInfo_by_UnitId(int unitId, SCartUnit& out) const;
    // Replaces the first unit with the id by the record (its id kept); with save the file is written.
    // False ("failure"), nothing changed, for a unit the cart does not have or a position that is not
    // finite; a refused write leaves the object as it was.
    bool ItemInfo_Update(int unitId, const SCartUnit& record, bool save);
    // The length of a unit's nozzle line in mm: nozzle count / Y resolution * 25.4 of the head base
    // record; 0 without a Y resolution.
    double UnitLength_mm() const;
    const SDrawCartUnitParam& drawCartUnitParam() const { return m_draw; }
    bool drawCartUnitParam_Set(const SDrawCartUnitParam& value, bool save) { return Record_Set(m_draw, value, save); }
    // The English name of the unit's colour as the settings files write text (GBK); false, name
    // untouched, for a unit the cart does not have or a colour without a name.
    bool UnitId_2_ColorName(int unitId, std::string& name) const;
    // The units' colour codes in unit order: every unit's (true) or each colour once (false). True.
    bool ColorCode_list(std::vector<EColorCode>& list, bool everyUnit) const;
    // The colours whose units print nothing (their ink is out of use), in stored order.
    const std::vector<EColorCode>& discardedColor_list() const { return m_discarded; }
    bool discardedColor_list_Set(const std::vector<EColorCode>& value, bool save) { return Record_Set(m_discarded, value, save); }
    // Whether the unit's colour code is a discarded one; false for a unit the cart does not have.
    bool is_discarded_color_by_unitId(int unitId) const;
    // Whether a colour is a discarded one (its ink channel keys are marked on the pages).
    bool is_discarded_color(EColorCode colour) const;

protected:
    std::wstring XmlFileName() const override { return L"CartUnit.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCartCommon m_common;
    SCartHeadBaseInfo m_headBase;
    std::vector<SCartUnit> m_units;
    std::vector<EColorCode> m_discarded;
    SDrawCartUnitParam m_draw;
};
