#pragma once
// Makes the plug of a raster file by trying the formats in the readers' order: QH, QOVA, 0x5555,
// 0xFFFF, 0x0, 0x6D626F71, 0x18022502 (there is no plug for 0x0004531B).
#include <string>

class CRipParserPlug_Base;

class RipPlug_Factory
{
public:
    // A new, opened plug owned by the caller, or null. report: tell the operator when no colour
    // layout fits the file.
    static CRipParserPlug_Base* Plug_Create(const std::wstring& path, bool report);
    // Closes and deletes the plug and nulls the pointer; true for null. A plug whose close fails stays.
    static bool Plug_Release(CRipParserPlug_Base*& plug);
    // Test hook: while on, Plug_Release refuses as a failed close does (false, the plug stays).
    static void Release_Test_Refuse(bool refuse);
    // Usage example on a sample path.
    static bool Usage();
};
