#pragma once
// Text conversion through iconv. wchar_t is 32 bits here (UTF-32); text that a file or a message
// carries as UTF-16 is char16_t. Characters that do not convert are skipped, except by the checked form.
#include <string>
#include <vector>

struct CCharSetName
{
    static constexpr const char* GBK = "GBK";
    static constexpr const char* GB2312 = "GB2312";
    static constexpr const char* UTF_8 = "UTF-8";
};

class StringUtils
{
public:
    static std::string wstring_2_string(const std::wstring& text, const char* charSet = CCharSetName::UTF_8);
    static std::wstring string_2_wstring(const std::string& text, const char* charSet = CCharSetName::UTF_8);
    // The checked form, for text that names something (a file path): true only when every byte converts
    // and the wide text converts back to the same bytes; otherwise false with the reason (the offset of
    // the first byte that does not convert) and wide left empty.
    static bool string_2_wstring_checked(const std::string& text, std::wstring& wide, std::string& reason,
                                         const char* charSet = CCharSetName::UTF_8);
    // The checked form the other way: false with the reason when a character has no form in the
    // character set (a lone surrogate, a code point past U+10FFFF, a character the set lacks).
    static bool wstring_2_string_checked(const std::wstring& wide, std::string& text, std::string& reason,
                                         const char* charSet = CCharSetName::UTF_8);
    // Bytes meant as UTF-8 in a form that shows them whole: each byte that starts no UTF-8 sequence
    // (shortest form, no surrogate, at most U+10FFFF) becomes prefix and its two hex digits, so that
    // "nu_\xFF.prn" is shown as such and not as "nu_.prn", another file's name.
    static std::string utf8_escaped(const std::string& bytes, const char* prefix = "\\x");
    static std::u16string wstring_2_u16string(const std::wstring& text);
    static std::wstring u16string_2_wstring(const std::u16string& text);
    // Converts between any two character sets; false when a character set is unknown.
    static bool convert(const std::string& from, const char* fromSet, std::string& to, const char* toSet);
    // Splits text at every separator (an empty separator: no split), drops the empty parts and converts
    // each part as a whole ("720 " and "+720" are no numbers). A part that does not convert logs
    // "string : " with the part and the conversion's error, then "failure", and ends the list there.
    // Instantiated for int.
    template <class T>
    static std::vector<T> split_2_num(const std::string& text, const std::string& separator);
    // Splits text into parts (cleared first): Split at every occurrence of the separator string,
    // Split_CharSeparator at every one of the separator characters. keepEmpty keeps the empty parts
    // (an empty text gives one), trim cuts blanks, tabs and line ends from both ends of each part before
    // it is judged empty. False (logged) without a separator.
    static bool Split(const std::string& text, const std::string& separator, std::vector<std::string>& parts, bool keepEmpty,
                      bool trim);
    static bool Split_CharSeparator(const std::string& text, const std::string& separators, std::vector<std::string>& parts,
                                    bool keepEmpty, bool trim);
};
