#pragma once
// Forwarding helpers: text-to-band and PNG output as the pipeline calls them, passed unchanged to the
// renderer that runs in any process, with or without a GUI.
#include <string>

#include "SText2BandParam.h"

class CBandData;

class CSorbanel
{
public:
    static bool Text_2_Band(const SText2BandParam& param, CBandData& band);
    static bool RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path);
    static bool TestFunc() { return true; }
};
