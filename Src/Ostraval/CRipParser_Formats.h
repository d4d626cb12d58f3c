/*
 * Each reader ties a format code to a header struct. The code from RipFileHeadType tells callers
 * the format and is also the magic that ReadFileHeaderInfo demands of the file. After a match a
 * private method loads the header into m_header and derives the job record from it;
 * FileHeaderInfo_Get and the typed accessor then serve that same image. Hence m_header describes a
 * file only once the header has been parsed successfully.
 */
#pragma once
// One reader class per header format; each only parses its header into the job record.
#include "CRipParser_Base.h"

class CRipParser_QH_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_QH; }
    // Refers into the reader, so it ends with the reader; copy the header if it is needed after
    // RipParser_Release.
    const SRipFileHeadInfo_QH_0x4557524B_1& RipFileHeadInfo_QH() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_KRWE_1();
    SRipFileHeadInfo_QH_0x4557524B_1 m_header{};
};

class CRipParser_QOVA_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_QOVA; }
    const SRipFileHeadInfo_QOVA_0x41564F51& RipFileHeadInfo_QOVA() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_QOVA();
    SRipFileHeadInfo_QOVA_0x41564F51 m_header{};
};

// Shares its 48-byte field layout with the readers for 0xFFFF and 0. All three take the bits per
// pixel as stated and report one pass.
class CRipParser_0x00005555_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x00005555; }
    const SRipFileHeadInfo_0x00005555_1& RipFileHeadInfo_55550000() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_Mervok_1();
    SRipFileHeadInfo_0x00005555_1 m_header{};
};

class RipParser_0x0000FFFF : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x0000FFFF; }
    const SRipFileHeadInfo_0x0000FFFF& RipFileHeadInfo_FFFF0000() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_Mervok_1();
    SRipFileHeadInfo_0x0000FFFF m_header{};
};

// The magic is zero, which other kinds of file may also begin with, so here acceptance rests
// mainly on the validation of the job record.
class CRipParser_0x00000000_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x00000000; }
    const SRipFileHeadInfo_0x00000000_1& RipFileHeadInfo_00000000() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_00_00_00_00();
    SRipFileHeadInfo_0x00000000_1 m_header{};
};

// Also the format the test converters in Ostraval.cpp write, so this is the reader that matches
// their targets.
class CRipParser_0x6D626F71_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x6D626F71; }
    const SRipFileHeadInfo_0x6D626F71& RipFileHeadInfo_716F626D() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_716F626D();
    SRipFileHeadInfo_0x6D626F71 m_header{};
};

class RipParser_0x18022502 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x18022502; }
    // BitsPerPixel in this header is the stated value and can differ from the corrected one in
    // JobInfo().
    const SRipFileHeadInfo_0x18022502& RipFileHeadInfo_18022502() const { return m_header; }
    // The stated bits per pixel, corrected against the line length: 2 becomes 1 when the line is
    // too short for 2 bits, 1 becomes 2 when it is too long for 1 bit.
    static int32_t BitsPerPixel_Correct(int32_t width, int32_t stated, int32_t bytesPerLine);

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_18022502();
    SRipFileHeadInfo_0x18022502 m_header{};
};

// Not tried by the factory nor by the plug layer; for callers that create it directly.
class CRipParser_0004531B_1 : public CRipParser_Base
{
public:
    bool FileHeaderInfo_Get(ExpandBuffer& out) override;
    ERipFileHeadType RipFileHeadType() const override { return ERipFileHeadType_0x0004531B; }
    // ColorCount and BitsPerPixel are set to 4 and 2 during parsing and may differ from the file's
    // bytes.
    const SRipFileHeadInfo_0x0004531B_1& RipFileHeadInfo_0004531B() const { return m_header; }

protected:
    bool ReadFileHeaderInfo() override;

private:
    bool ReadFileHeaderInfo_0004531B();
    SRipFileHeadInfo_0x0004531B_1 m_header{};
};
