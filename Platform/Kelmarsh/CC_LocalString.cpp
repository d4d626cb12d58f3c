#include "CC_LocalString.h"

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
    {4, L"Failed"},
    {6, L"Acceleration"},
    {8, L"Measured"},
    {15, L"tray"},
    {19, L"the print queue has stopped"},
    {54, L"Carriage width"},
    {57, L"please check it"},
    {67, L"Resolution"},
    {74, L"setting"},
    {86, L"Color"},
    {88, L"Current position"},
    {114, L"distance"},
    {133, L"Release the emergency stop and cancel the job"},
    {145, L"check the heads and their cables"},
    {146, L"The carriage"},
    {148, L"Board error codes:"},
    {155, L"Operation failed"},
    {169, L"Unsupported"},
    {186, L"Head row positions"},
    {189, L"height"},
    {229, L"Print"},
    {235, L"UV lamp left"},
    {257, L"went beyond"},
    {273, L"Parameter"},
    {274, L"for this job's"},
    {277, L"to the"},
    {278, L"Required"},
    {289, L"Please check"},
    {293, L"Abandoned nozzles exceed the head overlap of"},
    {296, L"Print origin"},
    {302, L"origin position"},
    {311, L"the head board reports no print-head information;"},
    {325, L"its origin"},
    {328, L"the X limit"},
    {339, L"No print way"},
    {348, L"is active"},
    {373, L"emergency stop"},
    {376, L"UV lamp right"},
    {395, L"Commanded"},
    {410, L"check the head overlap calibration"},
    {422, L"Printed"},
    {432, L"Waveform download complete"},
    {437, L"The print data of one band exceed the board's print memory"},
    {444, L"at"},
    {455, L"Warning: the"},
    {485, L"offset"},
    {488, L"do not match,"},
    {497, L"Origin offset"},
    {499, L"width"},
};
} // namespace

std::wstring CSerialize_LocalString::StringResource(EStringResourceId id) const
{
    for (const auto& entry : g_strings)
        if (entry.id == id)
            return entry.text;
    KLOG_SCOPE();
    KLOG(Error) << "failure: no string resource " << id;
    return L"[" + std::to_wstring(id) + L"]";
}

std::wstring CSerialize_LocalString::StringConnect(const std::vector<EStringResourceId>& ids) const
{
    std::wstring text;
    for (const EStringResourceId id : ids)
    {
        if (!text.empty())
            text += L' ';
        text += StringResource(id);
    }
    return text;
}

CSerialize_LocalString& CC_LocalString()
{
    static CSerialize_LocalString strings;
    return strings;
}
