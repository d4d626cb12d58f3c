#pragma once
// Helpers of the RIP library message tests: a message's text and a read of one, the three flavours of
// a message run through one check, a probe that shows a message's protected faces, and the log
// written since a mark (GlendrowLog.cpp).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "JsonSerialize_Base_boost.h"
#include "JsonSerialize_Base_boost_ptree.h"
#include "JsonSerialize_Base_nlohmann.h"

namespace ripmsg
{
// The flavours in the order of the tables' columns.
enum EFlavour : int
{
    Boost = 0,
    Nlohmann = 1,
    Tree = 2,
};

// The message's text through its stream Serialize; "(no text)" when the write fails.
template <class M>
std::string Text_Of(const M& message)
{
    std::stringstream out;
    if (!message.Serialize(out))
        return "(no text)";
    return out.str();
}

// Reads the text into the message through its stream Deserialize.
template <class M>
bool Text_Read(M& message, const std::string& text)
{
    std::stringstream in(text);
    return message.Deserialize(in);
}

// Runs check(std::type_identity<T<base>>{}, flavour) for the three flavours of message template T.
template <template <class> class T, class F>
void Flavours_Each(F&& check)
{
    {
        SCOPED_TRACE("boost.json");
        check(std::type_identity<T<JsonSerialize_Base_boost>>{}, Boost);
    }
    {
        SCOPED_TRACE("nlohmann");
        check(std::type_identity<T<JsonSerialize_Base_nlohmann>>{}, Nlohmann);
    }
    {
        SCOPED_TRACE("property tree");
        check(std::type_identity<T<JsonSerialize_Base_boost_ptree>>{}, Tree);
    }
}

// A message with its own file's name in public, and whose writes, when partial is set, produce the
// text of whatever Root_Write put into the root before it refused.
template <class M>
class CProbe : public M
{
public:
    using M::XmlFileName;
    bool m_partial = false;

protected:
    bool Root_Write(typename M::Document& root) const override { return M::Root_Write(root) || m_partial; }
};

// Writes a marker line into the Error log; Error_After gives what the log received behind it.
std::string Error_Mark();
std::string Error_After(const std::string& marker);
} // namespace ripmsg
