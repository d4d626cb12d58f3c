#pragma once
// Holder of one reader made by CRipParser_Factory; releases it when it goes out of scope.
#include <string>

#include "RipFileFormats.h"

class CRipParser_Base;

class CAutoRipParser
{
public:
    CAutoRipParser() = default;
    CAutoRipParser(const CAutoRipParser&) = delete;
    CAutoRipParser& operator=(const CAutoRipParser&) = delete;
    ~CAutoRipParser();

    // True when a reader accepted the file. A second Open releases the first reader.
    bool Open(const std::wstring& path);
    // Valid only after Open returned true.
    const SRipJobInfo& JobInfo_Get() const;
    CRipParser_Base& ParserPlug_Get();

private:
    CRipParser_Base* m_parser = nullptr;
};
