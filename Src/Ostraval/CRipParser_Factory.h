#pragma once
// Opens a raster file of unknown header format by trying the readers in a fixed order:
// QH, QOVA, 0x5555, 0xFFFF, 0x0, 0x6D626F71, 0x18022502 (0x0004531B is never tried).
#include <string>

class CRipParser_Base;

class CRipParser_Factory
{
public:
    // A new, opened reader owned by the caller, or null when no format accepts the file. report false:
    // a file no reader takes is refused without a word (CRipParser_Base::Report_Set).
    static CRipParser_Base* RipParser_Create(const std::wstring& path, bool report = true);
    // Closes and deletes the reader and nulls the pointer; true for a null pointer. When closing
    // fails the reader stays with the caller.
    static bool RipParser_Release(CRipParser_Base*& reader);
};
