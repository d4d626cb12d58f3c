#pragma once
// The print history: one record per print of a job, in the order they were added. File
// "PrintHistory.xml" (paths and times stored as UTF-8); the list and its records are optional, each
// "Record" needs all of its values.
//
// The queue thread adds records while the pages read and clear them: every operation holds the
// object's own lock, and an add or a clear writes the file under the same lock, so that no later state
// is overwritten by an earlier one.
//
// The file is saved after every record and grows for years (about 370 bytes a record): it is written
// record by record and read element by element, never as one tree of the whole file, in the form a
// tree of it would be written in; files up to 1 GiB (some 2.8 million records) are read. The reader
// takes a well-formed file of the history's form only (no text where the history has none): any
// other is refused, and kept aside as unreadable like every settings file.
#include <mutex>
#include <vector>

#include "GCSerialize_Base.h"
#include "SPrintHistoryRecord.h"

class CSerialize_PrintHistory : public GCSerialize_Base
{
public:
    static constexpr const char* OptionalElements[] = {
        "PrintHistory_list",
        "PrintHistory_list/Record",
    };

    CSerialize_PrintHistory() = default;
    CSerialize_PrintHistory(const CSerialize_PrintHistory& other);
    CSerialize_PrintHistory& operator=(const CSerialize_PrintHistory& other);

    // A copy of the records, in stored order.
    std::vector<SPrintHistoryRecord> printHistory_list() const;
    // Appends a copy of the record; one without a print time gets the local time now. With save the
    // file is written; false when that fails ("failure" logged; the record stays in memory).
    bool printHistoryRecord_add(const SPrintHistoryRecord& record, bool save);
    // Forgets every record and writes the empty history; false when the write fails (the records kept).
    bool PrintHistoryRecord_ClearAll();
    // Replaces the records (as stored, times untouched); a false flag only changes memory (tests).
    bool printHistory_list_Set(const std::vector<SPrintHistoryRecord>& records, bool save);

protected:
    std::wstring XmlFileName() const override { return L"PrintHistory.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;
    bool Document_Read(std::istream& in, std::string& reason) override;
    bool Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const override;
    std::uint64_t Document_SizeLimit() const override;

private:
    // Recursive: a save under the lock reaches Root_Write, which takes it too.
    mutable std::recursive_mutex m_lock;
    std::vector<SPrintHistoryRecord> m_records;
};
