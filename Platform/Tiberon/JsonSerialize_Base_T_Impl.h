#pragma once
// The bodies of JsonSerialize_Base_T. Included only by the sources of the three bases, each after the
// JsonSerialize_Codec of its document and followed by the explicit instantiation of its base. A codec
// gives:
//     static TDocument New();                                   // the empty root a write fills
//     static std::string Render(const TDocument& root);         // compact text; may raise
//     static bool Parse(const std::string& text, TDocument& root, std::string& reason);
//                                                               // false with the reason; may raise
#include <exception>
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
    KLOG_SCOPE();
    try
    {
        D root = JsonSerialize_Codec<D>::New();
        if (!Root_Write(root))
        {
            KLOG(Error) << "failure: write the JSON document " << target << ": Root_Write";
            return false;
        }
        text = JsonSerialize_Codec<D>::Render(root);
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: write the JSON document " << target << ": "
                    << JsonSerialize_Text::Shown(exception.what());
    }
    catch (...)
    {
        KLOG(Error) << "failure: write the JSON document " << target << ": unknown exception";
    }
    return false;
}

template <class D, class O, class I>
bool JsonSerialize_Base_T<D, O, I>::Text_Read(const std::string& text, const std::string& source)
{
    KLOG_SCOPE();
    if (JsonSerialize_Text::Nul_Refused(text, source))
        return false;
    try
    {
        if (!Read_Before())
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Read_Before";
            return false;
        }
        D root;
        std::string reason;
        if (!JsonSerialize_Codec<D>::Parse(text, root, reason))
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": " << JsonSerialize_Text::Shown(reason.c_str());
            return false;
        }
        if (!Root_Read(root))
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Root_Read";
            return false;
        }
        if (!Read_After())
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Read_After";
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": "
                    << JsonSerialize_Text::Shown(exception.what());
    }
    catch (...)
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": unknown exception";
    }
    return false;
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
