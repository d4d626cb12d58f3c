/*
 * Both calls return the renderer's own result, so its failures reach the caller unchanged and are
 * not logged here.
 */
#include "CSorbanel.h"

#include "CElsvanter.h"

bool CSorbanel::Text_2_Band(const SText2BandParam& param, CBandData& band)
{
    return CElsvanter::Text_2_Band(param, band);
}

bool CSorbanel::RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path)
{
    return CElsvanter::RGBData_2_ImageFile_png(pixels, width, height, path);
}
