#pragma once
// Cleaning step kind 7: switches the drive outputs of the named purge units on and ends at once. The
// outputs stay on (a later step of the list or another procedure switches them off); only the named
// outputs change, every other output keeps its state. The printer status is never touched.
//
// States: 1 start, 2 Process, 3 end.
#include <cstdint>

#include "CPWCParam_PurgeInk.h"
#include "CustomThreadBase.h"

class CPurgeInk : public CustomThreadBase
{
public:
    ~CPurgeInk() override;

    // The flag has no effect. False with "failure" when the record cannot be copied or the thread
    // "CPurgeInk" does not start.
    bool Create(bool switchStatus, const CPWCParam_PurgeInk& param);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Process();

    int32_t m_processState = 0;
    CPWCParam_PurgeInk m_param;
};
