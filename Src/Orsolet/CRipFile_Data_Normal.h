#pragma once
// The RIP-file data processor that the RIP-job print processes make: the base as it is.
#include "CRipFile_Data_Base.h"

class CRipFile_Data_Normal : public CRipFile_Data_Base
{
public:
    CRipFile_Data_Normal();
    // Ends the thread first, as every class of the processor does.
    ~CRipFile_Data_Normal() override;
};
