#pragma once
// The operator's basic options (Kelmarsh::OptionBasic()): the display length unit, millimetres until
// set, and the UI font. Held for the run of the process; safe to read and set from any thread.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "EGeneralUnit.h"

class CSerialize_OptionBasic
{
public:
    // The font of the pages: family, style name, size in points and the five style flags.
    struct SFontParam
    {
        std::wstring fontName = L"DejaVu Sans";
        std::wstring styleName;
        int size = 10;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool overline = false;
        bool strikeOut = false;
        bool operator==(const SFontParam&) const = default;
    };

    EGeneralUnit LengthUnit_Get() const { return m_lengthUnit.load(); }
    // Only the length units 1-5; any other value logs "failure" and keeps the unit.
    bool LengthUnit_Set(EGeneralUnit unit);

    // Common values of the pages; the first, the hot-parameter bar's column count, at least 1.
    struct SCommonData
    {
        int32_t hotParamBar_columns = 6;
        bool operator==(const SCommonData&) const = default;
    };
    SCommonData commonData() const;
    // A column count below 1 logs "failure" and keeps the record.
    bool commonData_Set(const SCommonData& data);

    SFontParam FontParam_Get() const;
    // The whole record; an empty family or a size below 1 logs "failure" and keeps the font.
    bool FontParam_Set(const SFontParam& font);

private:
    mutable std::mutex m_fontMutex;
    SFontParam m_font;
    SCommonData m_commonData;
    std::atomic<EGeneralUnit> m_lengthUnit{EGeneralUnit::Millimeter};
};
