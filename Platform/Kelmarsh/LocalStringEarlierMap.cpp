#include "LocalStringEarlierMap.h"

#include "CCustomBoostLog.h"

namespace
{
struct SEarlierLaterPair
{
    EStringResourceId earlier;
    EStringResourceId later;
};

// One line per earlier id, sorted; the later text's words in the comment.
constexpr SEarlierLaterPair g_earlierLater[] = {
    {63, 93},   // "Already" (the second-instance notice)
    {76, 79},   // "Continue"
    {83, 88},   // "Current"
    {85, 90},   // "Custom"
    {126, 133}, // the emergency-stop release text
    {129, 136}, // "limit"
    {138, 0},   // "Error"
    {148, 155}, // "Operation failed"
    {153, 160}, // "File"
    {167, 174}, // "Gear ratio"
    {193, 200}, // "Idle"
    {216, 216}, // "Intersection"
    {264, 273}, // "Parameter"
    {280, 288}, // "None"
    {281, 294}, // loop mode 1
    {292, 302}, // "origin position"
    {301, 273}, // "Parameter"
    {315, 446}, // "Tips"
    {328, 333}, // "running:"
    {337, 337}, // "the printer"
    {339, 340}, // "Printing"
    {359, 359}, // "Please restart"
    {367, 379}, // loop mode 3
    {368, 387}, // loop mode 2
    {377, 395}, // "Commanded"
    {412, 432}, // "Succeeded"
    {461, 487}, // "Logic version"
    {465, 465}, // "Waiting"
};
} // namespace

EStringResourceId LocalStringEarlierMap::Later_Get(EStringResourceId earlier)
{
    if (earlier >= 0 && earlier <= 33)
        return earlier;
    for (const SEarlierLaterPair& pair : g_earlierLater)
    {
        if (pair.earlier == earlier)
            return pair.later;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: no later string id for the earlier id " << earlier;
    return -1;
}

std::wstring LocalStringEarlierMap::StringResource(EStringResourceId earlier)
{
    return CC_LocalString().StringResource(Later_Get(earlier));
}

std::wstring LocalStringEarlierMap::StringConnect(std::initializer_list<EStringResourceId> earlier)
{
    std::vector<EStringResourceId> later;
    for (const EStringResourceId id : earlier)
        later.push_back(Later_Get(id));
    return CC_LocalString().StringConnect(later);
}

std::vector<std::pair<EStringResourceId, EStringResourceId>> LocalStringEarlierMap::Pairs_list()
{
    std::vector<std::pair<EStringResourceId, EStringResourceId>> list;
    for (const SEarlierLaterPair& pair : g_earlierLater)
        list.emplace_back(pair.earlier, pair.later);
    return list;
}
