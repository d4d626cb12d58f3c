#pragma once
// The job list of the process: loaded once by Initialize, kept until UnInitialize.
#include <memory>
#include <string>

#include "Serialize_JobInformation.h"

class Belcaster
{
public:
    static bool Initialize();
    static bool UnInitialize();
    // Valid between Initialize and UnInitialize only.
    static ::Serialize_JobInformation& Serialize_JobInformation();
    // A record made from the RIP file and added to the list; empty when the file cannot be a job.
    static std::shared_ptr<JobInformation> JobInformation_Add(const std::wstring& path, bool save);
    static bool JobInformation_Remove(const std::shared_ptr<JobInformation>& job, bool save);
    static bool Index_2_JobInformation(int index, std::shared_ptr<JobInformation>& out);
};
