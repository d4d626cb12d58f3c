// Loads the logging library in a process of its own and writes one record, so that tests can look at
// what loading does to a start folder. With the argument "late", file logging is switched on only
// after the load: "BoostLog.xml" is removed and the sinks installed by hand before the record.
#include <cstring>
#include <filesystem>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "late") == 0)
    {
        std::filesystem::remove("AssemblyData/Variable/BoostLog.xml");
        if (!BLW_Helper::Initialize() || !BLW_Helper::SinksInstalled())
            return 2;
    }
    KLOG_SCOPE();
    KLOG(Info) << "probe-record";
    return 0;
}
