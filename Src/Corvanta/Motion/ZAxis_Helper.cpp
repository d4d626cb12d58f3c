#include "ZAxis_Helper.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"

bool ZAxis_Helper::panelKey_read(const unsigned char* data, unsigned int length, uint32_t& key)
{
    KLOG_SCOPE();
    if (!data || length < sizeof key)
    {
        KLOG(Error) << "failure: a panel key of " << length << " bytes";
        return false;
    }
    std::memcpy(&key, data, sizeof key);
    return true;
}

bool ZAxis_Helper::record_store(const SAxisCommon_Z& record, const char* what)
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(record, true))
    {
        KLOG(Error) << "failure: " << what << " was not stored";
        return false;
    }
    return true;
}
