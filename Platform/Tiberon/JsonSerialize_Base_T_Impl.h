#pragma once
// The bodies of JsonSerialize_Base_T. Included only by the sources of the three bases, each after the
// JsonSerialize_Codec of its document and followed by the explicit instantiation of its base. A codec
// gives:
//     static TDocument New();                                   // the empty root a write fills
//     static std::string Render(const TDocument& root);         // compact text; may raise
//     static bool Parse(const std::string& text, TDocument& root, std::string& reason);
//                                                               // false with the reason; may raise
#include <istream>
#include <ostream>
#include <string>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "JsonSerialize_Base_T.h"
#include "JsonSerialize_Text.h"

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Text_Write(std::string& text, const std::string& target) const
{
    return JsonSerialize_Text::Guarded("write the JSON document", target, [&] {
        D root = JsonSerialize_Codec<D>::New();
        if (!Root_Write(root))
        {
            KLOG(Error) << "failure: write the JSON document " << target << ": Root_Write";
            return false;
        }
        text = JsonSerialize_Codec<D>::Render(root);
        return true;
    });
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Text_Read(const std::string& text, const std::string& source)
{
    if (JsonSerialize_Text::Nul_Refused(text, source))
        return false;
    return JsonSerialize_Text::Guarded("read the JSON document", source, [&] {
        // Each step that refuses names itself; the reason a parser gives is cut like an exception's.
        const auto refused = [&source](const std::string& why) {
            KLOG(Error) << "failure: read the JSON document " << source << ": " << JsonSerialize_Text::Shown(why.c_str());
            return false;
        };
        if (!Read_Before())
            return refused("Read_Before");
        D root;
        std::string reason;
        if (!JsonSerialize_Codec<D>::Parse(text, root, reason))
            return refused(reason);
        if (!Root_Read(root))
            return refused("Root_Read");
        return Read_After() || refused("Read_After");
    });
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Serialize(const std::wstring& path) const
{
    KLOG_SCOPE();
    std::string text;
    return Text_Write(text, FileHelper::native_path_get(path)) && JsonSerialize_Text::File_Write(path, text);
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Serialize(const std::string& path) const
{
    return Serialize(FileHelper::wide_path_get(path));
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Serialize(O& out) const
{
    KLOG_SCOPE();
    std::string text;
    return Text_Write(text, "(stream)") && JsonSerialize_Text::Stream_Write(out, text);
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Serialize() const
{
    const std::wstring file = JsonSerialize_Text::OwnFile_Prepare(XmlFilePath_Get(), XmlFileName());
    return !file.empty() && Serialize(file);
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Deserialize(const std::wstring& path)
{
    KLOG_SCOPE();
    bool absent = false;
    std::string text;
    if (!JsonSerialize_Text::File_Read(path, AllowAbsentFile(), MaxText_Bytes, absent, text))
        return false;
    return absent || Text_Read(text, FileHelper::native_path_get(path));
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Deserialize(const std::string& path)
{
    return Deserialize(FileHelper::wide_path_get(path));
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Deserialize(I& in)
{
    KLOG_SCOPE();
    std::string text;
    return JsonSerialize_Text::Stream_Read(in, MaxText_Bytes, text) && Text_Read(text, "(stream)");
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Deserialize()
{
    return Deserialize(JsonSerialize_Text::OwnFile_Get(XmlFilePath_Get(), XmlFileName()));
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Deserialize_from_str(const std::string& text)
{
    return Text_Read(text, "(text)");
}

template <class D, class O, class I>
std::wstring JsonSerialize_Base_T<D, O, I>::XmlFilePath_Get() const
{
    return JsonSerialize_Text::OwnFolder_Get();
}
