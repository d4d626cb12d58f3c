#pragma once
// Helpers of the tests of the homing, positioning, gear-ratio and measuring procedures: the settings
// folder (procedures that store settings write their files), the emulator's moves of one axis and the
// texts posted on the bus.
#include <filesystem>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CM_Helper.h"
#include "EmuMotion.h"

namespace proceduretest
{
inline std::filesystem::path SettingsFolder()
{
    return std::filesystem::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
}

inline void SettingsFolder_Create()
{
    std::filesystem::create_directories(SettingsFolder());
}

inline std::vector<SEmuMoveRecord> Moves_Of(EEmuAxis axis)
{
    std::vector<SEmuMoveRecord> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == axis)
            out.push_back(m);
    return out;
}

// The texts of the recorded messages of one id, as wide strings.
inline std::vector<std::wstring> Texts_Of(EBrannochId id)
{
    std::vector<std::wstring> out;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == id)
        {
            const std::u16string text = m.Text_Get();
            out.emplace_back(text.begin(), text.end());
        }
    return out;
}

inline size_t Posted(EBrannochId id)
{
    size_t n = 0;
    for (const auto& m : CM_Helper::Recorded_Get())
        n += m.id == id ? 1 : 0;
    return n;
}
} // namespace proceduretest
