#include "Info_FWUpdate.h"

#include <charconv>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace
{
// The last component of the path, either separator counting: a folder named like a version is no
// version of the file.
std::wstring InfoFWUpdate_FileName(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The digits of the leftmost "_V<digits>_" of the name, 'V' of either case; false without one. A
// name is short and the pattern fixed: a plain scan, no expression engine.
bool InfoFWUpdate_VersionDigits(const std::wstring& name, std::string& digits)
{
    for (size_t at = 0; at + 3 < name.size(); ++at)
    {
        if (name[at] != L'_' || (name[at + 1] != L'V' && name[at + 1] != L'v'))
            continue;
        size_t end = at + 2;
        while (end < name.size() && name[end] >= L'0' && name[end] <= L'9')
            ++end;
        if (end > at + 2 && end < name.size() && name[end] == L'_')
        {
            digits.assign(name.begin() + static_cast<std::ptrdiff_t>(at + 2), name.begin() + static_cast<std::ptrdiff_t>(end));
            return true;
        }
    }
    return false;
}

// The decimal digits as an int; digits beyond the range of int give 0 (logged), as the settings'
// number conversion does.
int InfoFWUpdate_Decimal(const std::string& digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (error != std::errc() || end != digits.data() + digits.size())
    {
        KLOG(Error) << "failure: \"" << digits << "\" is no int";
        return 0;
    }
    return value;
}
} // namespace

bool Info_FWUpdate::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({481, 42});
        data.noteText = texts.StringResource(332);
        data.fileLabel = texts.StringConnect({160, 315});
        data.browseText = L"...";
        data.channelLabel = texts.StringConnect({56});
        const size_t channels = GC_Helper::NetworkCommon().MacChannel_list().size();
        for (size_t i = 0; i < channels; ++i)
            data.channelList.emplace_back(static_cast<int32_t>(i), std::to_wstring(i + 1));
        data.headBoardLabel = texts.StringConnect({186, 42});
        data.headBoardButtonText = texts.StringResource(365);
        data.progressLabel = texts.StringResource(353);
        data.buttonText1 = texts.StringResource(422);
        data.buttonText2 = texts.StringResource(66);
        return true;
    });
}

bool Info_FWUpdate::HeadBoardIndex_vs_Name_list(int channel, Info_OptionList& list)
{
    KLOG_SCOPE();
    return Guarded([&] {
        list.clear();
        std::vector<int32_t> boards;
        if (!GC_Helper::DPOption().HeadBoardIndex_list(channel, boards))
            return Failure("no head-board list of channel " + std::to_string(channel));
        for (const int32_t board : boards)
            list.emplace_back(board, std::to_wstring(static_cast<int64_t>(board) + 1));
        return true;
    });
}

bool Info_FWUpdate::FileVersion_Get(const std::wstring& path, int& version)
{
    KLOG_SCOPE();
    const std::wstring name = InfoFWUpdate_FileName(path);
    std::string digits;
    if (!InfoFWUpdate_VersionDigits(name, digits))
    {
        KLOG(Error) << "failure: no version in the file name \"" << StringUtils::wstring_2_string(name) << "\"";
        return false;
    }
    version = InfoFWUpdate_Decimal(digits);
    return true;
}
