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
    {50, 52},    // "Cancel"
    {57, 60},    // "Clean"
    {63, 93},    // "Already" (the second-instance notice)
    {64, 67},    // "Color"
    {71, 71},    // "Configuration"
    {85, 90},    // "Custom"
    {98, 104},   // "Delete"
    {100, 106},  // "Density"
    {126, 133},  // the emergency-stop release text
    {129, 136},  // "limit"
    {138, 0},    // "Error"
    {141, 1255}, // "already exists"
    {145, 152},  // "Export"
    {148, 155},  // "Operation failed"
    {167, 174},  // "Gear ratio"
    {176, 183},  // "Group"
    {179, 186},  // "Head"
    {193, 200},  // "Idle"
    {194, 202},  // "Import"
    {200, 220},  // "Ink"
    {201, 59},   // "Channel mapping"
    {208, 220},  // "Ink"
    {216, 216},  // "Intersection"
    {265, 459},  // "Type"
    {267, 276},  // "Motor"
    {268, 268},  // "Motion"
    {270, 178},  // "Move down"
    {274, 179},  // "Move up"
    {276, 285},  // "Name"
    {277, 1250}, // "Network"
    {280, 288},  // "None"
    {281, 294},  // loop mode 1
    {287, 297},  // "OK"
    {292, 302},  // "origin position"
    {293, 1253}, // "Other settings"
    {301, 273},  // "Parameter"
    {312, 312},  // "Peripheral"
    {315, 446},  // "Tips"
    {328, 333},  // "running:"
    {329, 327},  // "Print"
    {337, 337},  // "the printer"
    {339, 340},  // "Printing"
    {350, 1251}, // "Ready"
    {354, 1252}, // "Register monitor"
    {359, 359},  // "Please restart"
    {367, 379},  // loop mode 3
    {368, 387},  // loop mode 2
    {375, 392},  // "Sensor"
    {377, 395},  // "Commanded"
    {381, 399},  // "Settings"
    {412, 432},  // "Succeeded"
    {418, 418},  // "test"
    {425, 425},  // "Tools"
    {433, 1254}, // "name"
    {465, 465},  // "Waiting"
    {468, 495},  // "Waveform"
    {469, 111},  // "White"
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
