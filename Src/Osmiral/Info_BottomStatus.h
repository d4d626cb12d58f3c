#pragma once
// The status bar's texts: the printer status (with the print's progress, repetitions and loop while
// printing, the cleaning percent while cleaning) and the axis positions from the latest automatic
// report, in the operator's length unit with each axis's decimals. Called from the pages' periodic
// refresh. No values and no display record; every operation gives true.
#include <cstdint>
#include <memory>
#include <string>

#include "Info_Base.h"

class PrintElement_Base;
enum class EFallowmere : int32_t;

class Info_BottomStatus : public Info_Base
{
public:
    static bool Fallowmere_String(EFallowmere status, const std::shared_ptr<PrintElement_Base>& element,
                                  std::wstring& text);
    static bool Fallowmere_String_Printing(const std::shared_ptr<PrintElement_Base>& element, std::wstring& text);
    static bool Fallowmere_String_Clean(std::wstring& text);
    static bool Fallowmere_String_ReadyAction(std::wstring& text);

    // Empty while the printer is offline or initialising.
    static bool XPos_String(std::wstring& text);
    // The parts of the carriage ("X1 ...:v, X2 ...:v"); a part the report does not give shows 0.
    static bool XPos_String_DoubleFiber(std::wstring& text);
    static bool XPos_String_3Fiber(std::wstring& text);
    static bool XPos_String_4Fiber(std::wstring& text);
    static bool YPos_String(std::wstring& text);
    static bool ZPos_String(std::wstring& text);
};
