#include "StringResourceNode.h"

#include <algorithm>

std::wstring StringResourceNode::String_Get(ELanguageType language) const
{
    for (const auto& [lang, text] : m_strings)
        if (lang == language)
            return text;
    return {};
}

void StringResourceNode::String_Set(ELanguageType language, const std::wstring& text)
{
    auto it = std::find_if(m_strings.begin(), m_strings.end(), [language](const auto& entry) { return entry.first == language; });
    if (text.empty())
    {
        if (it != m_strings.end())
            m_strings.erase(it);
        return;
    }
    if (it != m_strings.end())
        it->second = text;
    else
        m_strings.emplace_back(language, text);
}
