#pragma once
// The band-move thread: carries out queued medium and carriage move records in the background while
// the sender goes on with band data.
#include "CustomThreadBase.h"

class MoveBandProcedure : public CustomThreadBase
{
public:
    MoveBandProcedure();
    ~MoveBandProcedure() override;
    bool OneLoop() override;
};
