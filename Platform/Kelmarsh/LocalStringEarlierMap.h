#pragma once
// The Qt pages pass the ids of the earlier revision of the string table; the table holds the later
// one. This map gives, for each earlier id a Qt page passes, the later id with the same words: ids up
// to 33 are the same in both. Add a page's ids here when the page comes.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CC_LocalString.h"

class LocalStringEarlierMap
{
public:
    // The later id; an earlier id above 33 without an entry logs "failure" and gives -1.
    static EStringResourceId Later_Get(EStringResourceId earlier);
    // The text of an earlier id, and earlier ids joined (CC_LocalString's StringResource and StringConnect).
    static std::wstring StringResource(EStringResourceId earlier);
    static std::wstring StringConnect(std::initializer_list<EStringResourceId> earlier);
    // Every entry above 33 as (earlier, later), sorted by the earlier id.
    static std::vector<std::pair<EStringResourceId, EStringResourceId>> Pairs_list();
};
