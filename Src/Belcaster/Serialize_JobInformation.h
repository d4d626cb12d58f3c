#pragma once
// "JobInformation.xml": the jobs the operator has added, in adding order, as shared records.
// "JobInformation_Array" is optional (absent: the list stays); what a "JobInformation" element may
// leave out is said in JobInformation.h.
#include <memory>
#include <mutex>
#include <vector>

#include "GCSerialize_Base.h"
#include "JobInformation.h"

class Serialize_JobInformation : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    Serialize_JobInformation() = default;
    Serialize_JobInformation(const Serialize_JobInformation&) = delete;
    Serialize_JobInformation& operator=(const Serialize_JobInformation&) = delete;
    ~Serialize_JobInformation() override = default;

    // Writes the whole list; saves from several threads run one after the other, so the file ends as
    // the last one found the list.
    bool Serialize() const override;

    // Appends the record; with save the file is written, and a failed write takes the record out again
    // (false), so that no later save lists a job its adder was told was not added.
    bool JobInformation_Add(const std::shared_ptr<JobInformation>& job, bool save);
    // Removes that very record (not an equal one); its RIP file's preview is forgotten when no other
    // record has the same path.
    bool JobInformation_Remove(const std::shared_ptr<JobInformation>& job, bool save);
    int32_t JobInformation_count() const;
    bool Index_2_JobInformation(int index, std::shared_ptr<JobInformation>& out) const;

protected:
    std::wstring XmlFileName() const override { return L"JobInformation.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;
    // The same text as Root_Write's tree gives, formed one record at a time: a long list is saved
    // after every change, and a whole-list tree made that save slow.
    bool Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const override;

private:
    bool JobInformation_list_write(boost::property_tree::ptree& root) const;
    bool JobInformation_list_read(const boost::property_tree::ptree& array);
    bool JobInformation_write(boost::property_tree::ptree& array, const std::shared_ptr<JobInformation>& job) const;
    bool JobInformation_read(const std::pair<const std::string, boost::property_tree::ptree>& entry,
                             const std::shared_ptr<JobInformation>& job);

    // The pages add and remove jobs while the queue thread saves the list after each print.
    mutable std::mutex m_jobsMutex;
    std::vector<std::shared_ptr<JobInformation>> m_jobs;
    mutable std::mutex m_saveMutex;
};
