#pragma once
// The print elements' and the job list's tests: fresh settings and job list per test, and small raster
// files the default machine settings accept, written below the start folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

class JobInformation;

namespace elementtest
{
// Empty settings folder, the store's defaults, the job list loaded, the printer Ready.
class CJobListTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// A 4-colour raster file at name (below the start folder; missing folders are made); its full path.
std::wstring Job_Write(const std::string& name);
// A job record of a fresh raster file at name; empty when the record refuses the file.
std::shared_ptr<JobInformation> Record_Make(const std::string& name);
// The job-information file.
std::string JobFile_Read();
} // namespace elementtest
