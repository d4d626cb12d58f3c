/*
 * Puts a numbered marker into the Error log and fetches what follows it, so a test reads its own
 * entries.
 */
#include "RipMessageTestSupport.h"

#include "CCustomBoostLog.h"
#include "LogAfter.h"

namespace ripmsg
{
std::string Error_Mark()
{
    static int serial = 0;
    const std::string marker = "glendrow-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    return marker;
}

std::string Error_After(const std::string& marker)
{
    return testlog::Log_After(marker, "Error");
}
} // namespace ripmsg
