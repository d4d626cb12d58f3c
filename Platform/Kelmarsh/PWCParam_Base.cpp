/*
 * Builds a step's default texts; the title asks the derived class for its type.
 */
#include "PWCParam_Base.h"

#include "Enum_2_String.h"

std::wstring PWCParam_Base::to_string_Title() const
{
    std::wstring title = Enum_2_String::from_EPWCOperationType(type());
    if (!m_name.empty())
        title += L" - " + m_name;
    return title;
}

std::wstring PWCParam_Base::to_string_Content() const
{
    return {};
}
