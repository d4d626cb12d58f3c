/*
 * Supplies the add-job dialog with its file types and stores them as XML. Each request builds a
 * new store, whose constructor sets the defaults, and then loads the file over them. Reading is
 * strict: one incomplete type rejects the whole file, and the list in memory is replaced only
 * after the last entry has passed.
 */
#include "CSerialize_JobFileType.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

bool GC_Helper::JobFileType(std::vector<SFileType_Single>& types)
{
    KLOG_SCOPE();
    // Read anew each time: an unreadable file must refuse the dialog, not fall back to the defaults.
    CSerialize_JobFileType store;
    if (!store.Load())
    {
        KLOG(Error) << "failure: the job file types cannot be read";
        return false;
    }
    // Reached only after a successful load, so on failure the caller's list is unchanged.
    types = store.FileTypes();
    return true;
}

CSerialize_JobFileType::CSerialize_JobFileType()
    : m_fileTypes{{L"Print files", {L"*.prn", L"*.prt"}}, {L"Images", {L"*.tif", L"*.png", L"*.bmp", L"*.jpg", L"*.pdf"}}}
{
}

bool CSerialize_JobFileType::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const SFileType_Single& type : m_fileTypes)
    {
        pt::ptree item;
        item.add("Description", StringUtils::wstring_2_string(type.description, CCharSetName::UTF_8));
        // Adds one "Extension" element per pattern, in list order; put would keep only the last
        // one.
        for (const std::wstring& extension : type.extensions)
            item.add("Extension", StringUtils::wstring_2_string(extension, CCharSetName::UTF_8));
        list.add_child("FileType", item);
    }
    root.add_child("JobFileType_list", list);
    return true;
}

bool CSerialize_JobFileType::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    std::vector<SFileType_Single> types;
    // get_child throws when the list element is missing, unlike get_child_optional, so the list is
    // mandatory here.
    for (const auto& [name, item] : root.get_child("JobFileType_list"))
    {
        if (name != "FileType")
            continue;
        SFileType_Single type;
        type.description = StringUtils::string_2_wstring(BoostXmlValue::Get<std::string>(item, "Description"), CCharSetName::UTF_8);
        for (const auto& [element, value] : item)
            if (element == "Extension")
                type.extensions.push_back(StringUtils::string_2_wstring(value.get_value<std::string>(), CCharSetName::UTF_8));
        // Catches elements that are present but empty as well as a type with no "Extension" at
        // all.
        if (type.description.empty() || type.extensions.empty())
        {
            KLOG(Error) << "failure: a job file type without description or extension";
            return false;
        }
        types.push_back(std::move(type));
    }
    m_fileTypes = std::move(types);
    return true;
}
