#pragma once
// A label given in several languages (a toolbar button's text, a custom title): one text per language,
// any of them absent.
#include <string>
#include <utility>
#include <vector>

#include "ELanguageType.h"

class StringResourceNode
{
public:
    // The text of the language; empty when it has none.
    std::wstring String_Get(ELanguageType language) const;
    // Sets (or, with an empty text, removes) the text of the language.
    void String_Set(ELanguageType language, const std::wstring& text);
    // The texts held, in the order they were first set.
    const std::vector<std::pair<ELanguageType, std::wstring>>& Strings_Get() const { return m_strings; }
    bool operator==(const StringResourceNode&) const = default;

private:
    std::vector<std::pair<ELanguageType, std::wstring>> m_strings;
};
