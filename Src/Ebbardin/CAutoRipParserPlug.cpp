/*
 * Keeps one factory-made plug behind a pointer and passes each query on to it, with no null check
 * in the accessors.
 */
#include "CAutoRipParserPlug.h"

#include "CRipParserPlug_Base.h"
#include "RipPlug_Factory.h"

CAutoRipParserPlug::~CAutoRipParserPlug()
{
    RipPlug_Factory::Plug_Release(m_plug);
}

bool CAutoRipParserPlug::Open(const std::wstring& path)
{
    // Plug_Release accepts null, so the first Open takes the same path as a later one.
    RipPlug_Factory::Plug_Release(m_plug);
    m_plug = RipPlug_Factory::Plug_Create(path, true);
    return m_plug != nullptr;
}

const SRipJobInfo& CAutoRipParserPlug::JobInfo() const
{
    return m_plug->JobInfo();
}

const std::vector<EColorCode>& CAutoRipParserPlug::ColorInfoList() const
{
    return m_plug->ColorCode_list();
}

CRipParserPlug_Base& CAutoRipParserPlug::ParserPlug()
{
    return *m_plug;
}
