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
    {34, 75},   // "Confirm" (the step page's reset question)
    {38, 38},   // "Bidirectional correction"
    {39, 39},   // "Bits per pixel"
    {40, 1703}, // "Block"
    {41, 42}, // "board" (a firmware update of the boards)
    {45, 47},   // "Brush"
    {48, 48}, // "Calculate"
    {49, 51},   // "Calibration"
    {50, 52},   // "Cancel"
    {54, 57}, // "Check"
    {57, 60},    // "Clean"
    {58, 104},   // "Delete" (the history's clear button: the table has no "Clear", and "Clean" names the heads' cleaning)
    {60, 426},  // "Step"
    {63, 63},   // "Close" (close buttons; the second-instance notice asks to close the running program)
    {64, 67},   // "Color"
    {67, 2050}, // "Command"
    {69, 72},   // "Complete"
    {71, 71},   // "Configuration"
    {75, 273},  // "Parameter" (a step's values)
    {76, 79},   // "Continue"
    {77, 2051}, // "Convert"
    {78, 82},   // "Copy"
    {81, 86},   // "Count"
    {83, 88},   // "Current"
    {85, 90},   // "Custom"
    {86, 1100}, // the hint under the print-start prompt
    {91, 97},   // "days"
    {92, 96}, // "Debug"
    {98, 104},   // "Delete"
    {100, 106},  // "Density"
    {102, 1500}, // "Destination"
    {103, 2000}, // "Detailed"
    {104, 110}, // "Device"
    {105, 112}, // "Direction"
    {107, 114}, // "distance"
    {113, 120}, // "Download"
    {114, 122}, // "Driver"
    {120, 127}, // "Duplicate"
    {121, 128}, // "Duration"
    {123, 131}, // "Edit"
    {126, 133}, // the emergency-stop release text
    {129, 136}, // "limit"
    {138, 0},   // "Error"
    {139, 1400}, // "travel beyond the"
    {140, 1300}, // "Execute"
    {141, 1255}, // "already exists"
    {142, 142}, // "Exit"
    {145, 152},  // "Export"
    {148, 155}, // "Operation failed"
    {151, 158}, // "Feather"
    {153, 160}, // "File"
    {159, 164}, // "Fixed"
    {160, 416}, // "Status"
    {161, 168}, // "Font"
    {165, 172}, // "from the"
    {166, 1601}, // "front" (a colour's abandoned nozzles at the front)
    {167, 174}, // "Gear ratio"
    {174, 181}, // "Go to origin"
    {176, 183},  // "Group"
    {177, 1702}, // "Guide"
    {179, 186},  // "Head"
    {181, 190}, // "Help"
    {182, 189}, // "height"
    {186, 192}, // "History"
    {188, 195}, // "Horizontal"
    {191, 198}, // "hour"
    {193, 200}, // "Idle"
    {194, 202},  // "Import"
    {195, 203}, // "inch"
    {198, 206}, // "information"
    {199, 207}, // "Initial"
    {200, 220},  // "Ink"
    {201, 59},   // "Channel mapping"
    {202, 210}, // "Ink percent"
    {206, 214}, // "Ink quantity"
    {208, 220},  // "Ink"
    {209, 217}, // "Tray"
    {216, 216}, // "Intersection"
    {217, 226}, // "Interval"
    {218, 228}, // "Invalid"
    {220, 229}, // "Job"
    {224, 233}, // "Language"
    {227, 236}, // "per head"
    {228, 237}, // "Length"
    {229, 238}, // "Feather value"
    {232, 241}, // "Line"
    {237, 246}, // "Log"
    {238, 247}, // "Loop"
    {248, 136}, // "limit"
    {249, 249}, // "Measure"
    {250, 259}, // "Mechanical"
    {251, 260}, // "Media"
    {255, 1850}, // "Merge"
    {256, 265}, // "m"
    {257, 266}, // "Medium"
    {260, 2052}, // "Sampling"
    {264, 273}, // "Parameter"
    {265, 459}, // "Type"
    {266, 352}, // "Protection"
    {267, 276}, // "Motor"
    {268, 268},  // "Motion"
    {269, 278}, // "Move"
    {270, 279}, // "Down"
    {271, 280}, // "Left"
    {272, 281}, // "Right"
    {274, 283}, // "Up"
    {276, 285}, // "Name"
    {277, 1250}, // "Network"
    {280, 288}, // "None"
    {281, 294}, // loop mode 1
    {284, 293}, // "Nozzle"
    {286, 295}, // "Offset"
    {287, 297},  // "OK"
    {290, 304}, // "Open"
    {291, 291}, // "Options"
    {292, 302}, // "Origin"
    {293, 1253}, // "Other settings"
    {297, 307}, // "Overlap"
    {300, 310}, // "Pass" (the surface-parallel tab)
    {301, 273}, // "Parameter"
    {305, 315}, // "Path"
    {306, 316}, // "Pause"
    {308, 318}, // "pulses per"
    {309, 319}, // "Percent"
    {312, 312},  // "Peripheral"
    {315, 446}, // "Tips"
    {318, 328}, // "position"
    {320, 330}, // "Distance"
    {324, 334}, // "Preferences"
    {326, 338}, // "Start"
    {328, 333}, // "running:"
    {329, 339}, // "Print"
    {330, 1102}, // "Printed area statistics"
    {337, 348}, // "Printer"
    {339, 340}, // "Printing"
    {341, 353}, // "Progress"
    {342, 354}, // "Properties"
    {343, 1950}, // "Protect"
    {344, 356}, // "Pulse"
    {346, 208}, // "Purge"
    {347, 347}, // "to the queue"
    {350, 1251}, // "Ready"
    {352, 1101}, // "Refresh"
    {353, 366}, // "Region"
    {354, 1252}, // "Register monitor"
    {355, 368}, // "Remove"
    {356, 370}, // "Restore defaults"
    {357, 371}, // "Resolution"
    {358, 372}, // "Remaining"
    {359, 359}, // "Please restart"
    {360, 374}, // "Resume"
    {363, 377}, // "per unit"
    {367, 379}, // loop mode 3
    {368, 387}, // loop mode 2
    {369, 1700}, // "Row"
    {370, 397}, // "Save"
    {372, 389}, // "Scan mode"
    {373, 234}, // "Second"
    {375, 392}, // "Sensor"
    {377, 395}, // "Set"
    {380, 380}, // "Set as origin"
    {381, 391}, // "Settings"
    {382, 132}, // "signal"
    {385, 403}, // "Size"
    {388, 406}, // "Small"
    {393, 411}, // "Speed"
    {395, 413}, // "Spit"
    {399, 419}, // "m²"
    {400, 407}, // "Standard"
    {402, 422}, // "Start"
    {404, 416}, // "Status"
    {406, 426}, // "Step" (the step mode)
    {407, 427}, // "Step correction"
    {410, 1650}, // "Stir"
    {411, 431}, // "Stop"
    {412, 432}, // "Succeeded"
    {413, 433}, // "Total" (the surface-parallel tab)
    {416, 439}, // "Target"
    {418, 418},  // "test"
    {420, 444}, // "Time"
    {421, 445}, // "Repetition"
    {424, 448}, // "to the"
    {425, 425},  // "Tools"
    {433, 459}, // "Type"
    {452, 1951}, // "Unprotect"
    {454, 460}, // "Update"
    {459, 56},  // "Value"
    {461, 487}, // "Logic version"
    {462, 488}, // "Vertical"
    {464, 225}, // "Voltage"
    {465, 465}, // "Waiting"
    {468, 495},  // "Waveform"
    {469, 111},  // "White"
    {472, 499}, // "width"
    {473, 1301}, // "Wipe"
    {474, 501}, // "Wiper"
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
