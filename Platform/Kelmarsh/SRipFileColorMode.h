#pragma once
// Colour information texts of raster files and colour groups ("KCMYLcLm"): one colour name per
// upper-case letter and the lower-case letters after it.
#include <cstdint>
#include <string>
#include <vector>

enum class EColorCode : int32_t; // the data-processing library's colour codes

struct SRipFileColorMode
{
    // Splits the text into names and gives their colour codes in order (an empty text gives an empty
    // list). A name that is no colour code makes it false, with the name logged; the list is then
    // left empty.
    static bool colorCodeString_2_colorCodeList(const std::wstring& text, std::vector<EColorCode>& codes);
    static bool colorCodeString_2_colorCodeList(const std::string& text, std::vector<EColorCode>& codes);
};
