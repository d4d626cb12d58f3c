/*
 * Maps RIP file paths to preview paths in a list of pairs, searched from the front. A change edits
 * a copy of the list under the lock and hands it to Record_Set, so m_previews keeps its old
 * content until the new list is complete. The lock is taken again on the same thread when one
 * method calls another or a save reaches Root_Write.
 */
#include "CSerialize_PreviewFilePath.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_PreviewFilePath& GC_Helper::PreviewFilePath()
{
    return GC_Settings_Instance<CSerialize_PreviewFilePath>();
}

namespace
{
std::string Utf8_Of(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}
} // namespace

std::vector<std::pair<std::wstring, std::wstring>> CSerialize_PreviewFilePath::PreviewFilePath_list() const
{
    const std::lock_guard lock(m_listLock.mutex);
    return m_previews;
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Add(const std::wstring& ripPath, const std::wstring& previewPath,
                                                     bool save)
{
    const std::lock_guard lock(m_listLock.mutex);
    auto list = m_previews;
    // Erasing before appending leaves one entry per RIP path and moves a replaced one to the end:
    // with A and B stored, adding A again gives B, A.
    std::erase_if(list, [&](const auto& entry) { return entry.first == ripPath; });
    list.emplace_back(ripPath, previewPath);
    return Record_Set(m_previews, list, save);
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Get(const std::wstring& ripPath, std::wstring& previewPath) const
{
    const std::lock_guard lock(m_listLock.mutex);
    for (const auto& [rip, preview] : m_previews)
    {
        // The comparison is exact, so a path spelled with other letter case or slashes counts as
        // another file. Without a match previewPath keeps the caller's value.
        if (rip == ripPath)
        {
            previewPath = preview;
            return true;
        }
    }
    return false;
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Remove(std::wstring ripPath)
{
    KLOG_SCOPE();
    const std::lock_guard lock(m_listLock.mutex);
    auto list = m_previews;
    // An unknown path returns before Record_Set, so the file is not written for nothing.
    if (std::erase_if(list, [&](const auto& entry) { return entry.first == ripPath; }) == 0)
        return false;
    if (!Record_Set(m_previews, list, true))
    {
        KLOG(Error) << "failure: save PreviewFilePath.xml";
        return false;
    }
    return true;
}

bool CSerialize_PreviewFilePath::removePreviewFile_by_RipFilePath(const std::wstring& ripPath)
{
    // Held across both the lookup and the removal. Otherwise another thread could forget the entry
    // in between, and PreviewFilePath_Remove would return false as if the save had failed.
    const std::lock_guard lock(m_listLock.mutex);
    std::wstring previewPath;
    if (!PreviewFilePath_Get(ripPath, previewPath))
        return true;
    return PreviewFilePath_Remove(ripPath);
}

bool CSerialize_PreviewFilePath::Root_Write(pt::ptree& root) const
{
    const std::lock_guard lock(m_listLock.mutex);
    pt::ptree list;
    for (const auto& [rip, preview] : m_previews)
    {
        pt::ptree item;
        item.add("RipFilePath", Utf8_Of(rip));
        item.add("PreviewFilePath", Utf8_Of(preview));
        list.add_child("Preview", item);
    }
    root.add_child("PreviewFilePath_list", list);
    // The dot in the path separates levels: the first put creates the PreviewCommonData element
    // and the next two add their values to it.
    root.put("PreviewCommonData.previewPathMode", m_commonData.previewPathMode);
    root.put("PreviewCommonData.reserved", m_commonData.reserved);
    root.put("PreviewCommonData.previewRotation", m_commonData.previewRotation);
    return true;
}

bool CSerialize_PreviewFilePath::Root_Read(const pt::ptree& root)
{
    const std::lock_guard lock(m_listLock.mutex);
    // The common values are read before the list because a file without PreviewFilePath_list
    // returns early below; read after that check, they would be skipped.
    BoostXmlValue::Get_Optional(root, "PreviewCommonData.previewPathMode", m_commonData.previewPathMode);
    BoostXmlValue::Get_Optional(root, "PreviewCommonData.reserved", m_commonData.reserved);
    BoostXmlValue::Get_Optional(root, "PreviewCommonData.previewRotation", m_commonData.previewRotation);
    const auto list = root.get_child_optional("PreviewFilePath_list");
    if (!list)
        return true;
    // Only a list that is present clears the old entries. Repeated RIP paths in the file are all
    // kept, and PreviewFilePath_Get then answers with the first.
    m_previews.clear();
    for (const auto& [name, item] : *list)
    {
        if (name == "Preview")
            m_previews.emplace_back(
                StringUtils::string_2_wstring(BoostXmlValue::Get<std::string>(item, "RipFilePath")),
                StringUtils::string_2_wstring(BoostXmlValue::Get<std::string>(item, "PreviewFilePath")));
    }
    return true;
}
