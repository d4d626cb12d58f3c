/*
 * Opens a plug just long enough to copy its job record; a null path or a file without a plug gives
 * false and leaves jobInfo untouched.
 */
#include "Ebbardin.h"

#include "CCustomBoostLog.h"
#include "CRipParserPlug_Base.h"
#include "RipPlug_Factory.h"

bool Ebbardin::JobInfo_Get_ByPath(const wchar_t* path, SRipJobInfo& jobInfo)
{
    KLOG_SCOPE();
    CRipParserPlug_Base* plug = path ? RipPlug_Factory::Plug_Create(path, true) : nullptr;
    if (!plug)
    {
        KLOG(Error) << "failure: no plug for the file";
        return false;
    }
    jobInfo = plug->JobInfo();
    RipPlug_Factory::Plug_Release(plug);
    return true;
}
