#include "CAutoRipParser.h"

#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"

CAutoRipParser::~CAutoRipParser()
{
    CRipParser_Factory::RipParser_Release(m_parser);
}

bool CAutoRipParser::Open(const std::wstring& path)
{
    CRipParser_Factory::RipParser_Release(m_parser);
    m_parser = CRipParser_Factory::RipParser_Create(path);
    return m_parser != nullptr;
}

const SRipJobInfo& CAutoRipParser::JobInfo_Get() const
{
    return m_parser->JobInfo();
}

CRipParser_Base& CAutoRipParser::ParserPlug_Get()
{
    return *m_parser;
}
