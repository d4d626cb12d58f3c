#pragma once
// Localised operator texts by numeric id. The texts live in one table (CC_LocalString.cpp); add an
// id by adding a line there.
#include <cstdint>
#include <initializer_list>
#include <string>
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
    // A braced list of ids ({169, 273}, {}) is always taken as ids, never as texts.
    std::wstring StringConnect(std::initializer_list<EStringResourceId> ids) const;
    // The texts joined the same way.
    std::wstring StringConnect(const std::vector<std::wstring>& texts) const;
};

// The process's string table.
CSerialize_LocalString& CC_LocalString();
