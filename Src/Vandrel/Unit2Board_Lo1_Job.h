#pragma once
// Job generator of the Lo1 procedures: maps through the data map like the normal one.
#include "UnitData2BoardData_Job.h"

class Unit2Board_Lo1_Job : public UnitData2BoardData_Job
{
public:
    explicit Unit2Board_Lo1_Job(EDotSizeMode dotSizeMode);
    ~Unit2Board_Lo1_Job() override;
};
