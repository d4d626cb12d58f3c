#pragma once
// The job property pages' tests: a job of a 500 x 300 mm image (2500 x 1500 px at 127 dpi) in the
// process's job list, its record as a fresh job list reads it from the file, and a spy for the
// pages' run-action signals.
#include <memory>
#include <string>

class JobInformation;
class PrintElement_Job;

namespace jobpropertytest
{
constexpr float ImageWidth_mm = 500.0f;
constexpr float ImageHeight_mm = 300.0f;

// Lets the machine take 127 dpi jobs, writes the raster file and adds its record to the job list
// (saved); null, with a test failure, when refused. Call between Belcaster::Initialize and
// UnInitialize.
std::shared_ptr<PrintElement_Job> Job500_Make(const std::string& name);
// The first record of JobInformation.xml read by a job list of its own; null (a test failure) when
// the file holds none.
std::shared_ptr<JobInformation> StoredJob();

// Stands for the dialog on a page's signal: counts the actions and keeps the last one. Connect
// spy.slot<TAction, TSender>(); the spy must outlive the page.
struct SActionSpy
{
    int count = 0;
    int lastAction = 0;
    template <class TAction, class TSender> auto slot()
    {
        return [this](TAction action, TSender, void*) {
            ++count;
            lastAction = static_cast<int>(action);
            return true;
        };
    }
};
} // namespace jobpropertytest
