#pragma once
// The file types the main window's add-job dialog offers. File "JobFileType.xml": a "JobFileType_list"
// of "FileType" entries, each a "Description" and one or more "Extension" patterns; every element is
// required, and a type without a description or a pattern makes the file unreadable. Absent file: the
// print files ("*.prn", "*.prt") and the images the RIP pages take.
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SFileType_Single
{
    std::wstring description;
    std::vector<std::wstring> extensions;
    bool operator==(const SFileType_Single&) const = default;
};

class CSerialize_JobFileType : public GCSerialize_Base
{
public:
    CSerialize_JobFileType();

    const std::vector<SFileType_Single>& FileTypes() const { return m_fileTypes; }
    bool FileTypes_Set(const std::vector<SFileType_Single>& value, bool save) { return Record_Set(m_fileTypes, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"JobFileType.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    std::vector<SFileType_Single> m_fileTypes;
};
