#pragma once
// The printed-area statistic: the area printed so far per pair of X and Y resolution, one record per
// pair in the order the pairs first came. File "PrintAreaStatistic.xml"; the list and its records are
// optional, each "Param" needs all four values.
//
// The queue thread adds while the pages read: every operation holds the object's own lock, and an add
// writes the file under the same lock.
#include <cstdint>
#include <mutex>
#include <vector>

#include "GCSerialize_Base.h"

struct SPrintAreaParam
{
    int32_t xResolution = 0; // dpi
    int32_t yResolution = 0; // dpi
    double area1_m2 = 0.0;   // first area: the copies printed to their end
    double area2_m2 = 0.0;   // second area: what was printed of copies cancelled part-way
    bool operator==(const SPrintAreaParam&) const = default;
};

class CSerialize_PrintAreaStatistic : public GCSerialize_Base
{
public:
    static constexpr const char* OptionalElements[] = {
        "PrintAreaParam_list",
        "PrintAreaParam_list/Param",
    };

    CSerialize_PrintAreaStatistic() = default;
    CSerialize_PrintAreaStatistic(const CSerialize_PrintAreaStatistic& other);
    CSerialize_PrintAreaStatistic& operator=(const CSerialize_PrintAreaStatistic& other);

    // A copy of the records, in stored order.
    std::vector<SPrintAreaParam> PrintAreaParam_list() const;
    // Adds the completed area to the first and the partial area to the second area of the pair's record
    // (a new record for a new pair) and writes the file. An area that is not a finite number changes
    // nothing ("failure", false); false too when the write fails (the sums stay in memory).
    bool PrintAreaParam_Add(int xResolution, int yResolution, double completeArea_m2, double partialArea_m2);
    // Replaces the records; a false flag only changes memory (tests).
    bool PrintAreaParam_list_Set(const std::vector<SPrintAreaParam>& records, bool save);

protected:
    std::wstring XmlFileName() const override { return L"PrintAreaStatistic.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // Recursive: a save under the lock reaches Root_Write, which takes it too.
    mutable std::recursive_mutex m_lock;
    std::vector<SPrintAreaParam> m_records;
};
