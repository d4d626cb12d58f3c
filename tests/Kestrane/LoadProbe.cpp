// Loads the logging library in a process of its own and writes one record, so that tests can look at
// what loading does to a start folder.
#include "CCustomBoostLog.h"

int main()
{
    KLOG_SCOPE();
    KLOG(Info) << "probe-record";
    return 0;
}
