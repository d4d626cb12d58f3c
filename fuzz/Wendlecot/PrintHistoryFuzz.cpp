// Feeds arbitrary bytes as "PrintHistory.xml" through the history's own reader, which walks the file
// in pieces. Whatever it takes, a read of the whole file as one tree must take too, with the same
// records: a difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "CSerialize_PrintHistory.h"

namespace
{
class CFuzzHistory : public CSerialize_PrintHistory
{
public:
    bool Streamed_Read(const std::string& text)
    {
        std::istringstream in(text);
        std::string reason;
        try
        {
            return Document_Read(in, reason);
        }
        catch (const std::exception&)
        {
            return false;
        }
    }
    bool Tree_Read(const std::string& text)
    {
        std::istringstream in(text);
        std::string reason;
        try
        {
            return BoostXmlSerialize_Base::Document_Read(in, reason);
        }
        catch (const std::exception&)
        {
            return false;
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CFuzzHistory streamed;
    if (!streamed.Streamed_Read(text))
        return 0;
    // Taken by the walk, so nested no deeper than its limit: the tree read cannot run out of stack.
    CFuzzHistory tree;
    if (!tree.Tree_Read(text) || tree.printHistory_list() != streamed.printHistory_list())
        std::abort();
    return 0;
}
