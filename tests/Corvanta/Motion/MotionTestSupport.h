#pragma once
// What the motion page tests share: the Error channel's text written since a mark, a page shown in a
// host window, and the stored profiles read back from a fresh store.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CSerialize_MotorParam.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace MotionTest
{
inline std::string ErrorLog_Read()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text += all.str();
    }
    return text;
}

// The Error channel's text written after construction.
class ErrorMark
{
public:
    ErrorMark() : m_size(ErrorLog_Read().size()) {}
    std::string Text() const
    {
        const std::string text = ErrorLog_Read();
        return text.size() > m_size ? text.substr(m_size) : std::string();
    }
    size_t Count(const std::string& needle) const
    {
        const std::string text = Text();
        size_t n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
            ++n;
        return n;
    }
    bool Has(const std::string& needle) const { return Count(needle) > 0; }

private:
    size_t m_size;
};

// The page added to a host window that is then shown.
template <class TPage>
TPage* show(UiTestKit::HostWindow& host, TPage* page)
{
    host.add(page);
    host.show();
    return page;
}

// A profile as a fresh store reads it from its file.
inline SMotorParam storedProfile(EMotorParamType type)
{
    UiTestKit::UiMachine::reloadSettings();
    SMotorParam profile;
    EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, profile)) << static_cast<int>(type);
    return profile;
}

inline std::wstring text(DuiLib::CControlUI* control)
{
    return control ? std::wstring(control->GetText().str()) : std::wstring();
}

// Removes a stored profile (in memory and in the file).
inline void profileRemove(EMotorParamType type)
{
    auto list = GC_Helper::MotorParam().MotorParam_list();
    list.erase(type);
    EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, true));
}
} // namespace MotionTest
