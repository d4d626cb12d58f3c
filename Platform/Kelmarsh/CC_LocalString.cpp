#include "CC_LocalString.h"

#include <atomic>

#include "CCustomBoostLog.h"

namespace
{
struct SStringResource
{
    EStringResourceId id;
    const wchar_t* text;
};

// One line per id, sorted by id.
constexpr SStringResource g_strings[] = {
    {0, L"Error"},
    {1, L"Warning"},
    {2, L"Stop"},
    {3, L"Settings"},
    {4, L"Failed"},
    {5, L"Enable"},
    {6, L"Acceleration"},
    {8, L"Measured"},
    {9, L"Add"},
    {11, L"Label"},
    {13, L"Unit"},
    {15, L"tray"},
    {16, L"All"},
    {19, L"the print queue has stopped"},
    {20, L"Apply"},
    {22, L"Output"},
    {24, L"Safe"},
    {27, L"Automatic"},
    {28, L"Auto"},
    {33, L"Test"},
    {35, L"Group"},
    {42, L"board"},
    {51, L"Calibration"},
    {52, L"Cancel"},
    {54, L"Carriage width"},
    {56, L"Value"},
    {57, L"please check it"},
    {60, L"Clean"},
    {62, L"Clean before printing"},
    {64, L"Clean while printing"},
    {66, L"Discarded"},
    {67, L"Resolution"},
    {72, L"Second"},
    {73, L"Condition"},
    {74, L"setting"},
    {76, L"Mode"},
    {77, L"Continuous"},
    {82, L"Copy"},
    {86, L"Color"},
    {88, L"Current position"},
    {94, L"Read"},
    {103, L"Job"},
    {105, L"After printing"},
    {106, L"Density"},
    {111, L"White"},
    {112, L"Direction"},
    {114, L"distance"},
    {117, L"Dot size"},
    {121, L"Head"},
    {123, L"No UV"},
    {128, L"Duration"},
    {130, L"Last"},
    {133, L"Release the emergency stop and cancel the job"},
    {134, L"Data"},
    {136, L"limit"},
    {145, L"check the heads and their cables"},
    {146, L"The carriage"},
    {148, L"Board error codes:"},
    {152, L"Export"},
    {155, L"Operation failed"},
    {158, L"Name"},
    {160, L"file"},
    {162, L"Find"},
    {163, L"Count"},
    {166, L"Option"},
    {167, L"Image"},
    {168, L"Font"},
    {169, L"Unsupported"},
    {171, L"Frequency"},
    {172, L"from the"},
    {173, L"first"},
    {174, L"Gear ratio"},
    {175, L"Version"},
    {181, L"Go to origin"},
    {182, L"carriage"},
    {183, L"Group"},
    {185, L"Hardware version"},
    {186, L"Head row positions"},
    {189, L"height"},
    {193, L"Head board"},
    {195, L"Horizontal"},
    {196, L"Vertical"},
    {199, L"Printer type"},
    {202, L"Import"},
    {203, L"inch"},
    {207, L"Initial"},
    {208, L"Purge"},
    {209, L"Head settings"},
    {212, L"Emergency stop"},
    {213, L"Flag"},
    {215, L"Temperature"},
    {217, L"Tray"},
    {220, L"Ink"},
    {225, L"Voltage"},
    {226, L"Interval"},
    {227, L"Correction"},
    {229, L"Print"},
    {230, L"Skip white"},
    {232, L"Lamp"},
    {233, L"Language"},
    {234, L"Second"},
    {235, L"UV lamp left"},
    {236, L"per head"},
    {237, L"Length"},
    {238, L"Feather value"},
    {241, L"Line"},
    {243, L"Load"},
    {247, L"Loop"},
    {251, L"Main board"},
    {255, L"Print origin"},
    {256, L"More"},
    {257, L"went beyond"},
    {260, L"Media"},
    {262, L"memory"},
    {265, L"Reverse"},
    {269, L"Minimum"},
    {272, L"Mirror"},
    {273, L"Parameter"},
    {274, L"for this job's"},
    {275, L"Feed"},
    {276, L"Motor"},
    {277, L"to the"},
    {278, L"Required"},
    {279, L"Down"},
    {280, L"Left"},
    {281, L"Right"},
    {283, L"Up"},
    {285, L"Save"},
    {286, L"Channel"},
    {289, L"Please check"},
    {293, L"Abandoned nozzles exceed the head overlap of"},
    {296, L"Print origin"},
    {297, L"Reset"},
    {298, L"Online"},
    {300, L"Position"},
    {302, L"origin position"},
    {303, L"Network"},
    {305, L"Output name"},
    {307, L"Overlap"},
    {310, L"Pass"},
    {311, L"the head board reports no print-head information;"},
    {313, L"Pass interval"},
    {315, L"Pause"},
    {316, L"Pause"},
    {318, L"pulses per"},
    {319, L"Percent"},
    {324, L"Printer"},
    {325, L"its origin"},
    {327, L"Print"},
    {328, L"the X limit"},
    {329, L"Position after printing"},
    {330, L"Distance"},
    {331, L"Forward"},
    {332, L"Takes effect after a restart"},
    {334, L"Preferences"},
    {335, L"Print mode"},
    {336, L"Print way"},
    {338, L"Start"},
    {339, L"No print way"},
    {348, L"is active"},
    {353, L"Progress"},
    {354, L"Quality"},
    {356, L"Pulse"},
    {358, L"Purge ink"},
    {360, L"Raster"},
    {362, L"Flash"},
    {365, L"Head board"},
    {366, L"Region"},
    {367, L"Monitor"},
    {368, L"Resume"},
    {370, L"Restore defaults"},
    {371, L"Resolution"},
    {373, L"emergency stop"},
    {374, L"Stop"},
    {375, L"Backward"},
    {376, L"UV lamp right"},
    {377, L"per unit"},
    {378, L"the RIP library"},
    {383, L"Number"},
    {389, L"Scan mode"},
    {390, L"seconds"},
    {391, L"Settings"},
    {392, L"Sensor"},
    {395, L"Commanded"},
    {398, L"Spit position"},
    {399, L"Settings"},
    {400, L"at position"},
    {401, L"Simple"},
    {402, L"Spot colour"},
    {403, L"Size"},
    {404, L"Spit slot"},
    {409, L"Software"},
    {410, L"check the head overlap calibration"},
    {411, L"Speed"},
    {412, L"Acceleration time"},
    {413, L"Spit"},
    {415, L"Custom colour"},
    {419, L"Polarity"},
    {421, L"Times"},
    {422, L"Printed"},
    {424, L"Kind"},
    {426, L"Step"},
    {428, L"Automatic ink supply"},
    {431, L"Stop"},
    {432, L"Waveform download complete"},
    {433, L"Total"},
    {437, L"The print data of one band exceed the board's print memory"},
    {439, L"Target"},
    {442, L"Check"},
    {444, L"at"},
    {445, L"Repetition"},
    {448, L"to the"},
    {455, L"Warning: the"},
    {459, L"Type"},
    {462, L"Unidirectional"},
    {463, L"Length unit"},
    {481, L"Use"},
    {482, L"Set"},
    {485, L"offset"},
    {486, L"second"},
    {487, L"Logic version"},
    {488, L"do not match,"},
    {490, L"Voltage"},
    {495, L"Waveform"},
    {497, L"Origin offset"},
    {498, L"unit"},
    {499, L"width"},
    {501, L"Wiper"},
    {504, L"Flag"},
    {505, L"X copies"},
    {507, L"X copy spacing"},
    {508, L"Y copies"},
    {509, L"Y copy spacing"},
};

std::atomic<bool> g_idText{false};
} // namespace

void CSerialize_LocalString::IdText_Set(bool on)
{
    g_idText = on;
}

bool CSerialize_LocalString::IdText_Get()
{
    return g_idText.load();
}

std::wstring CSerialize_LocalString::StringResource(EStringResourceId id) const
{
    if (g_idText.load())
        return L"S" + std::to_wstring(id);
    for (const auto& entry : g_strings)
        if (entry.id == id)
            return entry.text;
    KLOG_SCOPE();
    KLOG(Error) << "failure: no string resource " << id;
    return L"[" + std::to_wstring(id) + L"]";
}

std::wstring CSerialize_LocalString::StringConnect(const std::vector<EStringResourceId>& ids) const
{
    std::vector<std::wstring> texts;
    for (const EStringResourceId id : ids)
        texts.push_back(StringResource(id));
    return StringConnect(texts);
}

std::wstring CSerialize_LocalString::StringConnect(const std::vector<std::wstring>& texts) const
{
    std::wstring text;
    for (const std::wstring& piece : texts)
    {
        if (!text.empty())
            text += L' ';
        text += piece;
    }
    return text;
}

CSerialize_LocalString& CC_LocalString()
{
    static CSerialize_LocalString strings;
    return strings;
}
