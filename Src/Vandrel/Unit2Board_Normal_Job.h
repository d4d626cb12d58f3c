#pragma once
// Job generator that maps unit bands through the data map on line threads (every procedure kind
// but 12).
#include "UnitData2BoardData_Job.h"

class Unit2Board_Normal_Job : public UnitData2BoardData_Job
{
public:
    explicit Unit2Board_Normal_Job(EDotSizeMode dotSizeMode);
    ~Unit2Board_Normal_Job() override;
};
