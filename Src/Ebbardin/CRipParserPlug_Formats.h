/*
 * Each class changes one step of CRipParserPlug_Base::Open, the adjustment of the job record, and
 * inherits the rest. The inherited constructor takes the report flag, which lets one factory
 * template build them all. A new format needs a class here, a reader, and an entry pairing the two
 * in the factory's table.
 */
#pragma once
// One plug per header format the factory knows. QH and QOVA carry a print direction, which becomes
// the X scan mode; the 48-byte formats have none and always print in both directions.
#include "CRipParserPlug_Base.h"

class CRipParserPlug_QH_1 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~CRipParserPlug_QH_1() override = default;

protected:
    // Direction 0 becomes Left2Right when the motor's X origin is Left, and 1 becomes Bidirection.
    bool Adjust_JobInfo() override { return Adjust_JobInfo_ScanMode(); }
};

class CRipParserPlug_QOVA_1 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~CRipParserPlug_QOVA_1() override = default;

protected:
    bool Adjust_JobInfo() override { return Adjust_JobInfo_ScanMode(); }
};

class CRipParserPlug_0x00005555_1 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~CRipParserPlug_0x00005555_1() override = default;

protected:
    // Called once the reader is open and before the colours are deduced. Only the direction and
    // header byte 53 are set here; ColorCount comes through from the reader as it was.
    bool Adjust_JobInfo() override { return Adjust_JobInfo_Bidirection(); }
};

class RipParserPlug_0x0000FFFF : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~RipParserPlug_0x0000FFFF() override = default;

protected:
    bool Adjust_JobInfo() override { return Adjust_JobInfo_Bidirection(); }
};

class CRipParserPlug_00000000_1 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~CRipParserPlug_00000000_1() override = default;

protected:
    bool Adjust_JobInfo() override { return Adjust_JobInfo_Bidirection(); }
};

class CRipParserPlug_0x6D626F71 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~CRipParserPlug_0x6D626F71() override = default;

protected:
    bool Adjust_JobInfo() override { return Adjust_JobInfo_Bidirection(); }
};

class RipParserPlug_0x18022502 : public CRipParserPlug_Base
{
public:
    using CRipParserPlug_Base::CRipParserPlug_Base;
    ~RipParserPlug_0x18022502() override = default;

protected:
    bool Adjust_JobInfo() override { return Adjust_JobInfo_Bidirection(); }
};
