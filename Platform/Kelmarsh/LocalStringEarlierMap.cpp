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
    {45, 47},   // "Brush"
    {50, 52},   // "Cancel"
    {57, 60},   // "Clean"
    {60, 426},  // "Step"
    {63, 93},   // "Already" (the second-instance notice)
    {71, 74},   // "setting"
    {75, 273},  // "Parameter" (a step's values)
    {78, 82},   // "Copy"
    {85, 90},   // "Custom"
    {98, 104},  // "Delete"
    {104, 110}, // "Device"
    {105, 112}, // "Direction"
    {107, 114}, // "distance"
    {114, 122}, // "Driver"
    {121, 128}, // "Duration"
    {123, 131}, // "Edit"
    {126, 133}, // the emergency-stop release text
    {129, 136}, // "limit"
    {138, 0},   // "Error"
    {140, 1300}, // "Execute"
    {148, 155}, // "Operation failed"
    {167, 174}, // "Gear ratio"
    {179, 186}, // "Head"
    {182, 189}, // "height"
    {193, 200}, // "Idle"
    {209, 217}, // "Tray"
    {216, 216}, // "Intersection"
    {265, 274}, // "mode"
    {267, 276}, // "Motor"
    {270, 279}, // "Down"
    {274, 283}, // "Up"
    {276, 285}, // "Name"
    {280, 288}, // "None"
    {281, 294}, // loop mode 1
    {287, 297}, // "OK"
    {292, 302}, // "origin position"
    {301, 273}, // "Parameter"
    {315, 446}, // "Tips"
    {318, 328}, // "position"
    {326, 338}, // "Start"
    {328, 333}, // "running:"
    {337, 337}, // "the printer"
    {339, 340}, // "Printing"
    {359, 359}, // "Please restart"
    {367, 379}, // loop mode 3
    {368, 387}, // loop mode 2
    {377, 395}, // "Commanded"
    {381, 399}, // "Settings" (the spit parameters' group)
    {395, 413}, // "Spit"
    {412, 432}, // "Succeeded"
    {416, 439}, // "Target"
    {433, 459}, // "Type"
    {465, 465}, // "Waiting"
    {473, 1301}, // "Wipe"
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
