#pragma once
// Holder of one plug; releases it when it goes out of scope.
#include <string>
#include <vector>

#include "EColorCode.h"
#include "RipFileFormats.h"

class CRipParserPlug_Base;

class CAutoRipParserPlug
{
public:
    CAutoRipParserPlug() = default;
    CAutoRipParserPlug(const CAutoRipParserPlug&) = delete;
    CAutoRipParserPlug& operator=(const CAutoRipParserPlug&) = delete;
    ~CAutoRipParserPlug();

    // Plug_Create with reporting on; true when a plug was made. A second Open releases the first plug.
    bool Open(const std::wstring& path);
    // Valid only after a successful Open.
    const SRipJobInfo& JobInfo() const;
    const std::vector<EColorCode>& ColorInfoList() const;
    CRipParserPlug_Base& ParserPlug();

private:
    CRipParserPlug_Base* m_plug = nullptr;
};
