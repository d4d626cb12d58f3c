#pragma once
// The UV settings page: the lamp mode, the two UV lengths and the four lamp switches of the UV
// settings, and, shown only, the four lamp distances another page edits. Lengths in millimetres: the
// page converts them itself.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_UVSetting : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t uvLampMode = 0; // EUvLampMode
        float lampDistance1 = 0.0f;
        float lampDistance2 = 0.0f;
        float lampDistance3 = 0.0f;
        float lampDistance4 = 0.0f;
        float uvLengthA = 0.0f;
        float uvLengthB = 0.0f;
        bool uvSwitch1 = false;
        bool uvSwitch2 = false;
        bool uvSwitch3 = false;
        bool uvSwitch4 = false;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring uvLampModeLabel;
        Info_OptionList uvLampModeList;
        std::wstring uvLengthLabel1;
        std::wstring uvLengthLabel2;
        std::wstring uvLengthLabel3;
        std::wstring uvLengthLabel4;
    };

    static bool CommonData_get(SCommonData& data);
    // Everything but the lamp distances, which stay as stored (save).
    static bool CommonData_set(const SCommonData& data);
    // The same with the lamp distances (the Qt UV page edits them).
    static bool CommonData_set_All(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);

private:
    static bool CommonData_Store(const SCommonData& data, bool lampDistances);
};
