/*
 * Stateless helpers that turn a scan mode and pass number into a carriage direction, and a
 * run-together colour text into names and then codes. The code list is built from the name list,
 * so both split a text in the same way.
 */
#include "CDPHelper.h"

#include "CCustomBoostLog.h"

#include <cctype>

EScanDirection_X CDPHelper::ScanDirection_Get(EScanMode_X scanMode, EScanDirection_X firstDirection, int passIndex)
{
    KLOG_SCOPE();
    switch (scanMode)
    {
    case EScanMode_X::Left2Right:
        return EScanDirection_X::Left2Right;
    case EScanMode_X::Right2Left:
        return EScanDirection_X::Right2Left;
    case EScanMode_X::Bidirection:
        // The lowest bit decides, so -1 counts as odd.
        if ((passIndex & 1) == 0)
            return firstDirection;
        return firstDirection == EScanDirection_X::Left2Right ? EScanDirection_X::Right2Left
                                                               : EScanDirection_X::Left2Right;
    default:
        KLOG(Error) << "scanMode = " << static_cast<int>(scanMode);
        return EScanDirection_X::None;
    }
}

bool CDPHelper::ColorInfoString_2_ColorNameList(std::string colorInfo, std::vector<std::string>& names)
{
    names.clear();
    size_t position = 0;
    while (position < colorInfo.size())
    {
        // The search starts one past the name's first character, so each round takes at least one
        // character and the loop ends, whatever that character is: "KCLc" gives K, C and Lc, and
        // "cK" gives c and K.
        size_t end = position + 1;
        // The cast is needed because isupper is undefined for a negative char.
        while (end < colorInfo.size() && !std::isupper(static_cast<unsigned char>(colorInfo[end])))
            ++end;
        names.push_back(colorInfo.substr(position, end - position));
        position = end;
    }
    return true;
}

bool CDPHelper::ColorInfoString_2_ColorCodeList(std::string colorInfo, std::vector<EColorCode>& codes)
{
    KLOG_SCOPE();
    std::vector<std::string> names;
    if (!ColorInfoString_2_ColorNameList(std::move(colorInfo), names))
    {
        KLOG(Error) << "failure: split the colour information";
        return false;
    }
    codes.clear();
    // A name without a code still adds None, so codes and names keep the same positions.
    for (const std::string& name : names)
        codes.push_back(EnumHelper::String2Enum(name, EColorCode::None, true));
    return true;
}
