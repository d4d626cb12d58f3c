// Every operation of the records on a JSON value: the one source that compiles the JSON library.
#include "StelvarJsonForm.h"

#include <cfloat>
#include <charconv>

#include <nlohmann/json.hpp>

#include "CCustomBoostLog.h"
#include "StringUtils.h"

namespace stelvar_json
{
namespace
{
[[noreturn]] void JsonForm_RangeThrow(double number, const char* key, const char* type)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, number).ptr;
    throw CJsonRangeError("the number " + std::string(text, static_cast<size_t>(end - text)) + " under \"" + key + "\" does not fit " + type);
}

// Read as the JSON library reads an enum: numbers only.
enum class EJsonForm_NumberOnly : int32_t
{
};

std::string JsonForm_Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}
} // namespace

const json* Member_Find(const json& value, const char* key)
{
    if (!value.is_object())
        return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

void Json_SetText(json& value, const char* key, const std::wstring& text)
{
    value[key] = JsonForm_Utf8(text);
}

void Json_SetName(json& value, const char* key, const std::string& name)
{
    value[key] = name;
}

void Json_SetDouble(json& value, const char* key, double number)
{
    value[key] = number;
}

void Json_SetInt(json& value, const char* key, int32_t number)
{
    value[key] = number;
}

void Json_SetBool(json& value, const char* key, bool flag)
{
    value[key] = flag;
}

std::wstring Json_Wide(const json& value)
{
    return StringUtils::string_2_wstring(value.get<std::string>(), CCharSetName::UTF_8);
}

std::string Json_Name(const json& value)
{
    return value.get<std::string>();
}

bool Json_Bool(const json& value)
{
    return value.get<bool>();
}

int32_t Int32_Get(const json& value, ENumber number, const char* key)
{
    if (value.is_number_float())
    {
        const double floating = value.get<double>();
        // Truncation toward zero must land in the range; beyond it the conversion is undefined.
        if (!(floating > -2147483649.0 && floating < 2147483648.0))
            JsonForm_RangeThrow(floating, key, "a 32-bit integer");
        return static_cast<int32_t>(floating);
    }
    if (number == ENumber::Only)
        return static_cast<int32_t>(value.get<EJsonForm_NumberOnly>());
    // Integers keep their low 32 bits; a boolean is 0 or 1.
    return value.get<int32_t>();
}

float Float_Get(const json& value, const char* key)
{
    if (value.is_number_float())
    {
        const double floating = value.get<double>();
        if (!(std::fabs(floating) <= static_cast<double>(FLT_MAX)))
            JsonForm_RangeThrow(floating, key, "a float");
        return static_cast<float>(floating);
    }
    return value.get<float>();
}

void Json_SetList(json& value, const char* key, const std::vector<float>& list)
{
    json array = json::array();
    for (const float item : list)
        array.push_back(static_cast<double>(item));
    value[key] = std::move(array);
}

void Json_SetList(json& value, const char* key, const std::vector<int32_t>& list)
{
    json array = json::array();
    for (const int32_t item : list)
        array.push_back(item);
    value[key] = std::move(array);
}

void Json_SetList(json& value, const char* key, const std::vector<std::wstring>& list)
{
    json array = json::array();
    for (const std::wstring& item : list)
        array.push_back(JsonForm_Utf8(item));
    value[key] = std::move(array);
}

void Json_GetList(const json& member, const char* key, std::vector<float>& list)
{
    for (const json& item : member)
        list.push_back(Float_Get(item, key));
}

void Json_GetList(const json& member, const char* key, std::vector<int32_t>& list)
{
    for (const json& item : member)
        list.push_back(Int32_Get(item, ENumber::OrBoolean, key));
}

void Json_GetList(const json& member, const char* key, std::vector<std::wstring>& list)
{
    for (const json& item : member)
        list.push_back(Json_Wide(item));
}

bool Json_SetRecords(json& value, const char* key, const void* list, size_t count,
                     bool (*write)(const void* list, size_t index, json& item))
{
    json array = json::array();
    for (size_t i = 0; i < count; ++i)
    {
        json item;
        if (!write(list, i, item))
            return false;
        array.push_back(std::move(item));
    }
    value[key] = std::move(array);
    return true;
}

bool Json_GetRecords(const json& member, void* list, EElementFailure failure,
                     bool (*read)(void* list, const json& item, EElementFailure failure))
{
    for (const json& item : member)
    {
        if (!read(list, item, failure))
            return false;
    }
    return true;
}

bool Json_Store(EStore store, json& parent, const std::string& key, const void* record,
                bool (*write)(const void* record, json& value))
{
    json value;
    if (!write(record, value))
        return false;
    switch (store)
    {
    case EStore::UnlessEmpty:
        if (value.is_null() || ((value.is_object() || value.is_array()) && value.empty()))
            return true;
        parent[key] = std::move(value);
        break;
    case EStore::Always:
        parent[key] = std::move(value);
        break;
    case EStore::Append:
        // A parent of another type than array raises the library's type error 308.
        parent.push_back(std::move(value));
        break;
    }
    return true;
}
void Form_Failure(const char* what, const char* key, const char* record)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << what << " \"" << key << "\"" << (record ? " of " : "") << (record ? record : "");
}

bool Document_Save(const JsonSerialize_Base_nlohmann& document, bool save, const char* name)
{
    if (!save || document.Serialize())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: save " << name << " to its own file";
    return false;
}
} // namespace stelvar_json
