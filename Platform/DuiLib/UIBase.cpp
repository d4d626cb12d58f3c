// Value types and the event source.
#include "UIBase.h"

#include <algorithm>
#include <cstdarg>
#include <cwctype>

namespace DuiLib
{
namespace
{
// Wide printf as the original platform reads it: %s and %c take wide arguments there, while the C
// library here wants %ls and %lc for them.
std::wstring duiFormat_Widen(const wchar_t* format)
{
    std::wstring out;
    // Only the conversion letter can change: "%5s" becomes "%5ls", while "%ls", "%hs" and "%d"
    // come out as they went in.
    for (const wchar_t* p = format; *p; ++p)
    {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        // "%%" is copied as a pair, so its second sign is not taken for the start of a conversion.
        if (*p == L'%')
        {
            out += *p;
            continue;
        }
        bool hasLength = false;
        // The test of *p comes first because wcschr also finds the terminator, which would carry p
        // past the end of the text.
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            out += *p++;
        while (*p && std::wcschr(L"hlLqjzt", *p))
        {
            hasLength = true;
            out += *p++;
        }
        // A format that ends inside a conversion stops here; otherwise the loop's ++p would step
        // over the terminator.
        if (!*p)
            break;
        if ((*p == L's' || *p == L'c') && !hasLength)
            out += L'l';
        out += *p;
    }
    return out;
}
} // namespace

// The text is replaced only after formatting is done, so an argument may point into this string's
// own text.
int CDuiString::Format(const wchar_t* format, ...)
{
    if (!format)
    {
        m_text.clear();
        return 0;
    }
    const std::wstring fmt = duiFormat_Widen(format);
    std::vector<wchar_t> buffer(256);
    for (;;)
    {
        va_list args;
        // Restarted for each attempt, since vswprintf uses up the argument list.
        va_start(args, format);
        const int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), args);
        va_end(args);
        if (n >= 0 && static_cast<size_t>(n) < buffer.size())
        {
            m_text.assign(buffer.data(), static_cast<size_t>(n));
            return n;
        }
        // A negative result does not tell a short buffer from a failed conversion, so the buffer
        // grows fourfold from 256 up to 4194304 characters before the call gives up with an empty
        // text and 0.
        if (buffer.size() > (1u << 20))
        {
            m_text.clear();
            return 0;
        }
        buffer.resize(buffer.size() * 4);
    }
}

void CDuiString::Assign(const wchar_t* text, int length)
{
    if (!text)
    {
        m_text.clear();
        return;
    }
    // A negative length reads up to the terminator; any other copies exactly that many characters,
    // which the caller must have there.
    if (length < 0)
        m_text = text;
    else
        m_text.assign(text, static_cast<size_t>(length));
}

int CDuiString::CompareNoCase(const wchar_t* text) const
{
    const std::wstring other = text ? text : L"";
    const size_t n = std::min(m_text.size(), other.size());
    for (size_t i = 0; i < n; ++i)
    {
        const wint_t a = std::towlower(static_cast<wint_t>(m_text[i]));
        const wint_t b = std::towlower(static_cast<wint_t>(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With an equal common part the shorter text sorts first: "ab" against "ABC" gives -1.
    if (m_text.size() == other.size())
        return 0;
    return m_text.size() < other.size() ? -1 : 1;
}

int CDuiString::Find(const wchar_t* text, int start) const
{
    if (!text || start < 0)
        return -1;
    const size_t pos = m_text.find(text, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CDuiString CDuiString::Mid(int pos, int length) const
{
    // Checked first because substr throws for a position beyond the end; a length that is too long
    // is merely cut, so Mid(3, 10) of "abcde" gives "de".
    if (pos < 0 || static_cast<size_t>(pos) >= m_text.size())
        return CDuiString();
    return CDuiString(m_text.substr(static_cast<size_t>(pos), length < 0 ? std::wstring::npos : static_cast<size_t>(length)));
}

CDuiString CDuiString::Right(int length) const
{
    if (length <= 0)
        return CDuiString();
    if (static_cast<size_t>(length) >= m_text.size())
        return *this;
    return CDuiString(m_text.substr(m_text.size() - static_cast<size_t>(length)));
}

void CDuiString::MakeUpper()
{
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

void CDuiString::MakeLower()
{
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

bool CDuiRect::Intersect(const RECT& other)
{
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
    // Rectangles that only share an edge do not meet: 0,0,10,10 with 10,0,20,10 leaves left and
    // right both 10, so the result is emptied.
    if (right <= left || bottom <= top)
    {
        Empty();
        return false;
    }
    return true;
}

void CDuiRect::Union(const RECT& other)
{
    if (other.right <= other.left || other.bottom <= other.top)
        return;
    // An empty rectangle adds no corner of its own; otherwise 0,0,0,0 joined with 50,50,60,60
    // would stretch back to the origin.
    if (IsEmpty())
    {
        *static_cast<RECT*>(this) = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

void CEventSource::operator-=(const CDelegate& d)
{
    // Removes every equal entry, duplicates included; a delegate without an owner equals nothing
    // and stays.
    m_delegates.erase(std::remove_if(m_delegates.begin(), m_delegates.end(), [&](const CDelegate& x) { return x.Equals(d); }), m_delegates.end());
}

bool CEventSource::operator()(void* param)
{
    // Over a copy: a delegate may add or remove delegates while it runs.
    const std::vector<CDelegate> snapshot = m_delegates;
    // A delegate removed during the round is still called in it, so its object must outlive the
    // round. The first false ends the round, and the delegates after it are not called; an empty
    // list answers true.
    for (const CDelegate& d : snapshot)
    {
        if (!d(param))
            return false;
    }
    return true;
}
} // namespace DuiLib
