#pragma once
// Horizontal calibration results per calibration key: the bidirectional left-to-right value and the
// unidirectional values of each unit. File "CaliInfo_Horizon.xml": a list of "Entry" elements, each
// with the four key values, an optional "Bidir_Left2Right" (absent: 0) and its "Unidir" units.
#include <map>
#include <vector>

#include "GCSerialize_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"

struct SCaliInfo_Horizon_Entry
{
    SCaliInfo_Horizon_Key Key;
    float Bidir_Left2Right = 0.0f;
    std::map<int, SUnidir_CaliInfo> Unidir; // by unit id
    bool operator==(const SCaliInfo_Horizon_Entry&) const = default;
};

class CSerialize_CaliInfo_Horizon : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "CaliInfo_Horizon",
        "CaliInfo_Horizon/Entry",
        "CaliInfo_Horizon/Entry/Bidir_Left2Right",
        "CaliInfo_Horizon/Entry/Unidir",
        "CaliInfo_Horizon/Entry/Unidir/Unit",
    };

    const std::vector<SCaliInfo_Horizon_Entry>& Entry_list() const { return m_entries; }
    bool Entry_list_Set(const std::vector<SCaliInfo_Horizon_Entry>& value, bool save)
    {
        return Record_Set(m_entries, value, save);
    }
    // The unit's stored values for the key; false when none are stored.
    bool Unidir_CaliInfo_Get(const SCaliInfo_Horizon_Key& key, int unitId, SUnidir_CaliInfo& out) const;
    // The unit's stored values for the key, 0 and 0 when none are stored (what the pages show).
    SUnidir_CaliInfo Unidir_CaliInfo_Value(const SCaliInfo_Horizon_Key& key, int unitId) const;
    // Adds the steps to the unit's stored values (from 0 and 0 when none are stored: the entry and the
    // unit are created); save writes the file. A sum outside the 32-bit range is refused ("failure")
    // and changes nothing.
    bool Unidir_CaliInfo_Increase(const SCaliInfo_Horizon_Key& key, int unitId, int32_t stepLeft2Right,
                                  int32_t stepRight2Left, bool save);
    // Stores one direction's value of the unit for the key and keeps the other (a unit not yet stored
    // is created with 0 in the other direction); save writes the file.
    bool Unidir_CaliInfo_Left2Right(const SCaliInfo_Horizon_Key& key, int unitId, int32_t value, bool save);
    bool Unidir_CaliInfo_Right2Left(const SCaliInfo_Horizon_Key& key, int unitId, int32_t value, bool save);
    // Stores the unit's values for the key (the entry and the unit are created when missing); save
    // writes the file.
    bool Unidir_CaliInfo_Set(const SCaliInfo_Horizon_Key& key, int unitId, const SUnidir_CaliInfo& info, bool save);
    // Copies every unit's value of one direction into the other direction under the key, and writes
    // the file. Sub-types 1 and 3 name the left-to-right value, 2 and 4 the right-to-left value; any
    // other is refused. A key without values copies nothing (true).
    bool Copy_CaliInfo(const SCaliInfo_Horizon_Key& key, int fromSubType, int toSubType);
    // Copies the key's values of one direction into the other key's values of a direction (creating
    // its entry and units as needed, its other direction left alone), and writes the file. Sub-types
    // as above; a key without values copies nothing (true).
    bool Copy_CaliInfo(const SCaliInfo_Horizon_Key& key, int subType, const SCaliInfo_Horizon_Key& otherKey,
                       int otherSubType);
    // The stored bidirectional value of the key, 0 when none is.
    float Bidir_Left2Right(const SCaliInfo_Horizon_Key& key) const;
    // Stores the key's bidirectional value (save writes the file); a value that is not finite is
    // refused.
    bool Bidir_Left2Right(const SCaliInfo_Horizon_Key& key, float value, bool save);
    // Clears the key's values of a horizontal sub-page (ECaliHorizonSubType) and writes the file: 1 and
    // 3 (left to right, per unit and per head) every unit's left-to-right value, 2 and 4 every unit's
    // right-to-left value, 5 the bidirectional value. A key without values is nothing to clear (true);
    // any other sub-type fails.
    bool Reset(const SCaliInfo_Horizon_Key& key, int subType);

protected:
    std::wstring XmlFileName() const override { return L"CaliInfo_Horizon.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    const SCaliInfo_Horizon_Entry* Entry_Find(const SCaliInfo_Horizon_Key& key) const;
    // The entry of the key in a copy of the list, appended when missing.
    static SCaliInfo_Horizon_Entry& Entry_Make(std::vector<SCaliInfo_Horizon_Entry>& entries, const SCaliInfo_Horizon_Key& key);

    std::vector<SCaliInfo_Horizon_Entry> m_entries;
};
