#pragma once
// Localised operator texts by numeric id. The texts live in one table (CC_LocalString.cpp); add an
// id by adding a line there. Ids 0-510 are the language table the program counts; the system's own
// texts beyond it (ids from 1000 on) are looked up the same way but not listed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Ids are plain numbers, so callers can write {169, 273}.
using EStringResourceId = int32_t;

class CSerialize_LocalString
{
public:
    // The text of one id; an unknown id gives "[<id>]" and logs "failure".
    std::wstring StringResource(EStringResourceId id) const;
    // The texts of the ids joined by single spaces.
    std::wstring StringConnect(const std::vector<EStringResourceId>& ids) const;
    // Texts (literal pieces and looked-up texts) joined the same way.
    std::wstring StringConnect(const std::vector<std::wstring>& texts) const;
    // Braced lists ({276, 311}, {L"X", text}) pick their overload by the element type.
    std::wstring StringConnect(std::initializer_list<EStringResourceId> ids) const
    {
        return StringConnect(std::vector<EStringResourceId>(ids));
    }
    std::wstring StringConnect(std::initializer_list<std::wstring> texts) const
    {
        return StringConnect(std::vector<std::wstring>(texts));
    }

    // For tests: while on, every id renders as "S<id>" (joined: "S276 S311"), so that a test states a
    // page's texts as literals whatever the table holds. Process-wide; off at start.
    static void IdText_Set(bool on);
    static bool IdText_Get();

    // Every entry of the table, in id order (the program checks the count against its own).
    std::vector<std::pair<EStringResourceId, std::wstring>> StringResource_list() const;
    // For tests: StringResource_list reports this many entries (the table cut short, or padded with
    // ids past its end); a negative size gives the table as it is. Process-wide.
    static void ListSize_Set(int size);
};

// The process's string table.
CSerialize_LocalString& CC_LocalString();
