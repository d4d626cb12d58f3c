#include "SRipFileColorMode.h"

#include <cctype>

#include "CCustomBoostLog.h"
#include "EColorCode.h"

bool SRipFileColorMode::colorCodeString_2_colorCodeList(const std::wstring& text, std::vector<EColorCode>& codes)
{
    // Colour names are ASCII; any other character cannot belong to one.
    std::string narrow;
    for (const wchar_t c : text)
    {
        if (c < 0 || c > 0x7F)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: colour information with a character outside ASCII";
            codes.clear();
            return false;
        }
        narrow.push_back(static_cast<char>(c));
    }
    return colorCodeString_2_colorCodeList(narrow, codes);
}

bool SRipFileColorMode::colorCodeString_2_colorCodeList(const std::string& text, std::vector<EColorCode>& codes)
{
    codes.clear();
    constexpr const auto& names = EnumHelper::EnumNameTable<EColorCode>::Names;
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = pos + 1;
        while (end < text.size() && !std::isupper(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string name = text.substr(pos, end - pos);
        pos = end;
        bool found = false;
        // "None" names no colour; it is not accepted as one.
        for (size_t i = 1; i < std::size(names); ++i)
        {
            if (name == names[i])
            {
                codes.push_back(static_cast<EColorCode>(i));
                found = true;
                break;
            }
        }
        if (!found)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: no colour code named " << name;
            codes.clear();
            return false;
        }
    }
    return true;
}
