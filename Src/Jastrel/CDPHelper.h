#pragma once
// Data-processing helpers: the carriage direction of a pass, and colour information texts.
#include <string>
#include <vector>

#include "BandEnums.h"
#include "EColorCode.h"

class CDPHelper
{
public:
    // The direction of pass passIndex: fixed for one-way jobs; for both ways the even passes run in
    // firstDirection and the odd ones the other way (Left2Right when firstDirection is None). Any
    // other scan mode logs "scanMode = " with its number and gives None.
    static EScanDirection_X ScanDirection_Get(EScanMode_X scanMode, EScanDirection_X firstDirection, int passIndex);
    // Splits a text such as "KCMYLcLm" into names, each starting with one character and running up to
    // the next upper-case letter. Always true.
    static bool ColorInfoString_2_ColorNameList(std::string colorInfo, std::vector<std::string>& names);
    // The codes of those names; a name that matches no code gives None (and its log line).
    static bool ColorInfoString_2_ColorCodeList(std::string colorInfo, std::vector<EColorCode>& codes);
};
