/*
 * Brackets a scope with a start and an end record, the end one carrying the last value given to
 * SetReturnValue.
 */
#include "CBLogFuncStartEnd.h"

#include "CCustomBoostLog.h"

CBLogFuncStartEnd::CBLogFuncStartEnd()
{
    Initialize();
}

CBLogFuncStartEnd::CBLogFuncStartEnd(const char* name)
{
    Initialize();
    // A null name leaves the string empty, and both records are still written.
    if (name)
        *m_name = name;
    LogStartInvokeFunction();
}

CBLogFuncStartEnd::~CBLogFuncStartEnd()
{
    // Must run before the delete, since the end record reads m_name.
    LogEndInvokeFunction();
    delete m_name;
}

void CBLogFuncStartEnd::SetReturnValue(bool value)
{
    m_returnValueSet = true;
    m_returnValue = value;
}

void CBLogFuncStartEnd::Initialize()
{
    m_name = new std::string();
    m_returnValueSet = false;
    m_returnValue = false;
}

void CBLogFuncStartEnd::LogStartInvokeFunction() const
{
    KLOG_SCOPE();
    KLOG(Info) << *m_name << " : Start";
}

void CBLogFuncStartEnd::LogEndInvokeFunction()
{
    KLOG_SCOPE();
    if (m_returnValueSet)
        KLOG(Info) << *m_name << " : End; returnValue = " << (m_returnValue ? 1 : 0);
    else
        KLOG(Info) << *m_name << " : End";
}
