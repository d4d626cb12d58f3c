#pragma once
// The document adapter of the RIP library's JSON messages: what the messages (written once, in
// RipJsonMessages_Impl.h) ask of a document, and what each JSON library answers. One specialisation
// per document type, each in its flavour's source (RipJson_boost.cpp, RipJson_nlohmann.cpp,
// RipJson_ptree.cpp) before the messages are compiled there. Where the flavours differ, the adapter
// is the difference: the rows of the flavour tables of the messages, and nothing else.
//
// The contract, D being the flavour's document (a root, a nested object or an array entry):
//
// Writing. Keys go in the order of the calls; texts are UTF-8 already.
//     static void Text_Put(D& d, const char* key, const std::string& text);
//     static void Int_Put(D& d, const char* key, int32_t value);
//     static void Float_Put(D& d, const char* key, float value);        // in the flavour's number form
//     static void Pairs_Put(D& d, const char* key, const std::vector<SRipRange>& pairs);  // [[a,b],...]
//     static void Floats_Put(D& d, const char* key, const float* values, size_t count);   // [x,...]
//     static bool Object_Put(D& d, const char* key, const std::function<bool(D&)>& fill);
//                        // a fresh object filled by fill, stored under key only when fill succeeds
//     static bool Objects_Put(D& d, const char* key, size_t count, const std::function<bool(size_t, D&)>& fill);
//                        // an array of count fresh objects; nothing stored when one fill fails
//
// Reading. A getter returns true when it set its value; a value the flavour cannot take raises the
// JSON library's error (the strict flavours) or takes the flavour's fallback (the property tree).
//     static bool Text_Get(const D& d, const char* key, ERipJsonAbsent absent, std::string& text);
//     static bool Int_Get(const D& d, const char* key, SRipJsonInt rule, int32_t& value);
//     static bool Float_Get(const D& d, const char* key, float& value);  // absent or unreadable: kept
//     static void Pairs_Get(const D& d, const char* key, std::vector<SRipRange>& pairs);
//                        // appends one pair per element with at least two items (its first two)
//     static void Floats_Get(const D& d, const char* key, float* values, size_t count);
//                        // the first items, up to count; values without an item are kept
//     static bool Object_Get(const D& d, const char* key, const std::function<bool(const D&)>& read);
//                        // read of the nested object under key, when there is one to read
//     static bool Objects_Get(const D& d, const char* key, const std::function<bool(const D&)>& read);
//                        // read of every entry under key, in order; false when a read returns false
//
// Flavour facts:
//     static constexpr const char* Suffix;        // of the class names and example files
//     static constexpr bool TreeOfTexts;          // the property tree: its Usage examples differ
#include <cstdint>
#include <optional>

// What an absent key does to a value.
enum class ERipJsonAbsent : uint8_t
{
    Keep,     // every flavour keeps the value
    Default,  // boost.json and nlohmann keep it; the property tree sets its fallback
    Required, // boost.json and nlohmann raise their error; the property tree sets its fallback
};

// How an integer is read: the absent rule, and the property tree's fallback for an absent key (where
// the rule asks for one) and for a text that is no 32-bit decimal integer; none: the value is kept.
struct SRipJsonInt
{
    ERipJsonAbsent absent = ERipJsonAbsent::Keep;
    std::optional<int32_t> treeFallback = std::nullopt;
};

// One "range" pair of a rip command.
struct SRipRange
{
    int32_t first = 1;
    int32_t second = 1;

    bool operator==(const SRipRange&) const = default;
};

template <class TDocument>
struct RipJsonAdapter;
