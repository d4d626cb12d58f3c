#pragma once
// A built-in calibration or test pattern; its print type is set after construction.
#include "PrintElement_Base.h"

class PrintElement_Pattern : public PrintElement_Base
{
public:
    PrintElement_Pattern() = default;
    void PrintType_Set(EPrintType type) override;
};
