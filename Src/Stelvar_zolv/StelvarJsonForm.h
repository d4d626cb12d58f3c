#pragma once
// The common form of the RIP service's JSON records, written once. A record lists its keys in their
// order as rows (its JsonForm()), each row one field kind with its rules for writing and for an absent
// key as parameters; writing a record, storing it in its parent, reading it, and the lists of records
// all go through the functions below. Only the library's sources include this header. It needs
// the JSON library's declarations only: every operation on a JSON value is one of the functions
// below, compiled once in StelvarJsonForm.cpp (the library's templates are costly to instantiate).
//
// Reading follows the JSON library: a present key of the wrong type raises its type error ("type must
// be string, but is number"), which no record catches; the document base turns it into a failed read,
// with the fields read before the key kept. Numbers: integers keep their low 32 bits, a floating
// number is truncated toward zero, a boolean is 0 or 1 where the field takes one (ENumber); a floating
// number that the field cannot hold (1e300 into an int or a float) has no conversion and fails the
// read the same way (CJsonRangeError).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "EnumHelper.h"
#include "JsonSerialize_Base_nlohmann.h"
#include "StelvarJsonFwd.h"

namespace stelvar_json
{
using json = nlohmann::json;

// When a row writes its key.
enum class EWrite : uint8_t
{
    Always,
    NotEmpty,       // texts and lists: when not empty; numbers and enums: when not 0
    Required,       // texts: an empty text fails the write with "failure"
    AboveThreshold, // floats: when the value's magnitude, widened to double, exceeds 0.001
    NotNegative,    // integers: when 0 or greater
};

// What an absent key does, or a record value that is not an object: keep the field, or reset it
// (numbers and enums to the row's absentValue, flags to false; lists are always emptied).
enum class EAbsent : uint8_t
{
    Keep,
    Reset,
};

// The value an enum name that matches no entry of its table gives: the field's current one, or 0.
enum class EUnmatched : uint8_t
{
    Current,
    Zero,
};

// Which JSON values a number field takes: any number or a boolean, or numbers only (as the JSON
// library reads an enum).
enum class ENumber : uint8_t
{
    OrBoolean,
    Only,
};

// How a record stores its finished value in its parent.
enum class EStore : uint8_t
{
    UnlessEmpty, // under the key, unless the value is still null or an empty object or array
    Always,      // under the key, null included
    Append,      // as an element of the parent array (a null parent becomes one), null included
};

// What a list of records does with an element whose read returned false: append it as far as it was
// read, or stop the list with "failure".
enum class EElementFailure : uint8_t
{
    Append,
    Stop,
};

template <class R>
struct SRow
{
    const char* key;
    bool (*write)(const R& record, const SRow& row, json& value);
    // value: the record's own JSON value, whatever its type.
    bool (*read)(R& record, const SRow& row, const json& value);
    EWrite when = EWrite::Always;
    EAbsent absent = EAbsent::Keep;
    int32_t absentValue = 0;
    EUnmatched unmatched = EUnmatched::Current;
    ENumber number = ENumber::OrBoolean;
    EElementFailure elementFailure = EElementFailure::Stop;
};

template <class R>
struct SForm
{
    const char* name; // the record's name in log lines
    EStore store;
    const SRow<R>* rows;
    size_t count;
};

// A floating number that the field it is read into cannot hold.
class CJsonRangeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class M>
struct SMemberTraits;
template <class R, class T>
struct SMemberTraits<T R::*>
{
    using Record = R;
    using Type = T;
};
template <auto M>
using RecordOf = typename SMemberTraits<decltype(M)>::Record;
template <auto M>
using TypeOf = typename SMemberTraits<decltype(M)>::Type;

// The JSON operations of the rows, defined in StelvarJsonForm.cpp: the only source that compiles the
// JSON library's templates.

// The member under key when value is an object holding it; otherwise null.
const json* Member_Find(const json& value, const char* key);
// value[key] = ...; a null value becomes an object.
void Json_SetText(json& value, const char* key, const std::wstring& text);
void Json_SetName(json& value, const char* key, const std::string& name);
void Json_SetDouble(json& value, const char* key, double number);
void Json_SetInt(json& value, const char* key, int32_t number);
void Json_SetBool(json& value, const char* key, bool flag);
// A JSON string, as a wide text (from UTF-8) or as it stands; another type raises the type error.
std::wstring Json_Wide(const json& value);
std::string Json_Name(const json& value);
// A JSON boolean; another type raises the type error.
bool Json_Bool(const json& value);
int32_t Int32_Get(const json& value, ENumber number, const char* key);
float Float_Get(const json& value, const char* key);
// An array of the list's items under key.
void Json_SetList(json& value, const char* key, const std::vector<float>& list);
void Json_SetList(json& value, const char* key, const std::vector<int32_t>& list);
void Json_SetList(json& value, const char* key, const std::vector<std::wstring>& list);
// Appends every item of member, as the JSON library iterates it.
void Json_GetList(const json& member, const char* key, std::vector<float>& list);
void Json_GetList(const json& member, const char* key, std::vector<int32_t>& list);
void Json_GetList(const json& member, const char* key, std::vector<std::wstring>& list);
// An array under key of count elements, each written into a fresh value by write (false stops it,
// and nothing is stored).
bool Json_SetRecords(json& value, const char* key, const void* list, size_t count,
                     bool (*write)(const void* list, size_t index, json& item));
// Hands every item of member, as the JSON library iterates it, to read; false from it stops.
bool Json_GetRecords(const json& member, void* list, EElementFailure failure,
                     bool (*read)(void* list, const json& item, EElementFailure failure));
// Writes a fresh value through write and stores it in the parent as store says; false when write
// fails (the parent untouched).
bool Json_Store(EStore store, json& parent, const std::string& key, const void* record,
                bool (*write)(const void* record, json& value));
// The line "failure: <what> "<key>"", with " of <record>" when given.
void Form_Failure(const char* what, const char* key, const char* record = nullptr);

// ---- the record as a whole ----

template <class R>
bool Fields_Write(const SForm<R>& form, const R& record, json& value)
{
    for (size_t i = 0; i < form.count; ++i)
    {
        const SRow<R>& row = form.rows[i];
        if (!row.write(record, row, value))
        {
            Form_Failure("write", row.key, form.name);
            return false;
        }
    }
    return true;
}

// A type error leaves through here untouched; the key it met is logged on its way out.
template <class R>
bool Fields_Read(const SForm<R>& form, R& record, const json& value)
{
    for (size_t i = 0; i < form.count; ++i)
    {
        const SRow<R>& row = form.rows[i];
        bool read = false;
        try
        {
            read = row.read(record, row, value);
        }
        catch (...)
        {
            Form_Failure("read", row.key, form.name);
            throw;
        }
        if (!read)
        {
            Form_Failure("read", row.key, form.name);
            return false;
        }
    }
    return true;
}

template <class R>
bool Fields_WriteErased(const void* record, json& value)
{
    return Fields_Write(R::JsonForm(), *static_cast<const R*>(record), value);
}

// Writes the record into a fresh value and stores that in the parent as its form says; the parent is
// left untouched when a write fails.
template <class R>
bool Record_Store(const R& record, json& parent, const std::string& key)
{
    if (Json_Store(R::JsonForm().store, parent, key, &record, &Fields_WriteErased<R>))
        return true;
    Form_Failure("write under", key.c_str(), R::JsonForm().name);
    return false;
}

// Reads the record from the parent's member under key; nothing changes when the parent is not an
// object or lacks the key.
template <class R>
bool Record_ReadFrom(R& record, const json& parent, const std::string& key)
{
    const json* member = Member_Find(parent, key.c_str());
    if (!member)
        return true;
    return Fields_Read(R::JsonForm(), record, *member);
}

// ---- the field kinds: one writer, one reader and one row builder each ----

// Wide text, UTF-8 in JSON. Absent keeps the field.
template <auto M>
bool Text_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    const std::wstring& text = record.*M;
    if (!text.empty())
        Json_SetText(value, row.key, text);
    else if (row.when == EWrite::Required)
    {
        Form_Failure("empty required text", row.key);
        return false;
    }
    return true;
}

template <auto M>
bool Text_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    if (const json* member = Member_Find(value, row.key))
        record.*M = Json_Wide(*member);
    return true;
}

template <auto M>
constexpr SRow<RecordOf<M>> Text(const char* key, EWrite when = EWrite::NotEmpty)
{
    static_assert(std::is_same_v<TypeOf<M>, std::wstring>);
    return {.key = key, .write = &Text_Write<M>, .read = &Text_Read<M>, .when = when};
}

// float, written as the double it widens to.
template <auto M>
bool Float_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    const double widened = record.*M;
    if (row.when == EWrite::AboveThreshold && !(std::fabs(widened) > 0.001))
        return true;
    Json_SetDouble(value, row.key, widened);
    return true;
}

template <auto M>
bool Float_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    if (const json* member = Member_Find(value, row.key))
        record.*M = Float_Get(*member, row.key);
    else if (row.absent == EAbsent::Reset)
        record.*M = 0.0f;
    return true;
}

template <auto M>
constexpr SRow<RecordOf<M>> Float(const char* key, EWrite when, EAbsent absent)
{
    static_assert(std::is_same_v<TypeOf<M>, float>);
    return {.key = key, .write = &Float_Write<M>, .read = &Float_Read<M>, .when = when, .absent = absent};
}

// A 32-bit integer, or an enum carried as its number.
template <auto M>
bool Integer_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    const auto number = static_cast<int32_t>(record.*M);
    if ((row.when == EWrite::NotEmpty && number == 0) || (row.when == EWrite::NotNegative && number < 0))
        return true;
    Json_SetInt(value, row.key, number);
    return true;
}

template <auto M>
bool Integer_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    using T = TypeOf<M>;
    if (const json* member = Member_Find(value, row.key))
        record.*M = static_cast<T>(Int32_Get(*member, row.number, row.key));
    else if (row.absent == EAbsent::Reset)
        record.*M = static_cast<T>(row.absentValue);
    return true;
}

template <class T>
constexpr bool IsInt32Like()
{
    if constexpr (std::is_enum_v<T>)
        return std::is_same_v<std::underlying_type_t<T>, int32_t>;
    else
        return std::is_same_v<T, int32_t>;
}

template <auto M>
constexpr SRow<RecordOf<M>> Integer(const char* key, EWrite when, EAbsent absent, int32_t absentValue = 0,
                                    ENumber number = ENumber::OrBoolean)
{
    static_assert(IsInt32Like<TypeOf<M>>());
    return {.key = key,
            .write = &Integer_Write<M>,
            .read = &Integer_Read<M>,
            .when = when,
            .absent = absent,
            .absentValue = absentValue,
            .number = number};
}

// bool, always written; a present key must be a JSON boolean.
template <auto M>
bool Bool_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    Json_SetBool(value, row.key, record.*M);
    return true;
}

template <auto M>
bool Bool_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    if (const json* member = Member_Find(value, row.key))
        record.*M = Json_Bool(*member);
    else if (row.absent == EAbsent::Reset)
        record.*M = false;
    return true;
}

template <auto M>
constexpr SRow<RecordOf<M>> Bool(const char* key, EAbsent absent)
{
    static_assert(std::is_same_v<TypeOf<M>, bool>);
    return {.key = key, .write = &Bool_Write<M>, .read = &Bool_Read<M>, .absent = absent};
}

// An enum carried by its name from its names table (EnumHelper).
template <auto M>
bool Named_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    if (row.when == EWrite::NotEmpty && static_cast<int64_t>(record.*M) == 0)
        return true;
    Json_SetName(value, row.key, EnumHelper::Enum2String_Eng(record.*M));
    return true;
}

template <auto M>
bool Named_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    using T = TypeOf<M>;
    if (const json* member = Member_Find(value, row.key))
        record.*M = EnumHelper::String2Enum(Json_Name(*member), row.unmatched == EUnmatched::Current ? record.*M : T{});
    else if (row.absent == EAbsent::Reset)
        record.*M = T{};
    return true;
}

template <auto M>
constexpr SRow<RecordOf<M>> Named(const char* key, EWrite when, EUnmatched unmatched, EAbsent absent)
{
    static_assert(IsInt32Like<TypeOf<M>>());
    return {.key = key,
            .write = &Named_Write<M>,
            .read = &Named_Read<M>,
            .when = when,
            .absent = absent,
            .unmatched = unmatched};
}

// A list of floats, 32-bit integers or wide texts: an array, written when not empty. Reading empties
// the list, then takes every item of the key's value as the JSON library iterates it (the elements of
// an array, the member values of an object in key order, nothing for null, any other value once).
template <auto M>
bool List_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    if (!(record.*M).empty())
        Json_SetList(value, row.key, record.*M);
    return true;
}

template <auto M>
bool List_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    (record.*M).clear();
    if (const json* member = Member_Find(value, row.key))
        Json_GetList(*member, row.key, record.*M);
    return true;
}

template <auto M>
constexpr SRow<RecordOf<M>> List(const char* key)
{
    using E = typename TypeOf<M>::value_type;
    static_assert(std::is_same_v<TypeOf<M>, std::vector<E>> &&
                  (std::is_same_v<E, float> || std::is_same_v<E, int32_t> || std::is_same_v<E, std::wstring>));
    return {.key = key, .write = &List_Write<M>, .read = &List_Read<M>};
}

// A nested record under its key, stored as its own form says; absent leaves it as it was.
template <auto M>
bool Nested_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    return Record_Store(record.*M, value, row.key);
}

template <auto M>
bool Nested_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    return Record_ReadFrom(record.*M, value, row.key);
}

template <auto M>
constexpr SRow<RecordOf<M>> Nested(const char* key)
{
    return {.key = key, .write = &Nested_Write<M>, .read = &Nested_Read<M>};
}

// A list of records: an array of the elements' values in list order (an element none of whose keys is
// due is null), written when not empty. Reading empties the list, then reads every item (iterated as
// for List) into a fresh element and appends it; an element whose read returns false is appended or
// stops the list, as the row says.
template <class E>
bool RecordList_WriteElement(const void* list, size_t index, json& item)
{
    return Fields_Write(E::JsonForm(), (*static_cast<const std::vector<E>*>(list))[index], item);
}

template <class E>
bool RecordList_ReadElement(void* list, const json& item, EElementFailure failure)
{
    E element;
    if (!Fields_Read(E::JsonForm(), element, item) && failure == EElementFailure::Stop)
        return false;
    static_cast<std::vector<E>*>(list)->push_back(std::move(element));
    return true;
}

template <auto M>
bool RecordList_Write(const RecordOf<M>& record, const SRow<RecordOf<M>>& row, json& value)
{
    using E = typename TypeOf<M>::value_type;
    const auto& list = record.*M;
    if (list.empty() || Json_SetRecords(value, row.key, &list, list.size(), &RecordList_WriteElement<E>))
        return true;
    Form_Failure("write an element of", row.key);
    return false;
}

template <auto M>
bool RecordList_Read(RecordOf<M>& record, const SRow<RecordOf<M>>& row, const json& value)
{
    using E = typename TypeOf<M>::value_type;
    auto& list = record.*M;
    list.clear();
    const json* member = Member_Find(value, row.key);
    if (!member || Json_GetRecords(*member, &list, row.elementFailure, &RecordList_ReadElement<E>))
        return true;
    Form_Failure("read an element of", row.key);
    return false;
}

template <auto M>
constexpr SRow<RecordOf<M>> RecordList(const char* key, EElementFailure elementFailure)
{
    return {.key = key, .write = &RecordList_Write<M>, .read = &RecordList_Read<M>, .elementFailure = elementFailure};
}

// A document's save setters: when save is set, the document writes itself to its own file; a false
// from that is logged and returned (the new value stays in memory).
bool Document_Save(const JsonSerialize_Base_nlohmann& document, bool save, const char* name);

// The form of a record from its rows (an array with static storage).
template <class R, size_t N>
constexpr SForm<R> Form(const char* name, EStore store, const SRow<R> (&rows)[N])
{
    return {name, store, rows, N};
}
} // namespace stelvar_json
