#pragma once
// A job element: a RIP file with its job settings, the record the job-information file lists.
#include <atomic>
#include <memory>
#include <string>

#include "PrintElement_Base.h"

class JobInformation;

class PrintElement_Job : public PrintElement_Base
{
public:
    PrintElement_Job() = default;
    ~PrintElement_Job() override;

    // Takes the record and becomes a scanning job; an empty record is refused with "failure".
    bool Initialize(const std::shared_ptr<JobInformation>& job);
    const std::shared_ptr<JobInformation>& JobInformation_Get() const { return m_job; }

    // The RIP file's name without its last extension.
    std::wstring Title_Get() const;
    // Whether the RIP file lies in the hot folder (whole path components, links resolved); an unset or
    // refused hot folder holds no job.
    bool IsFromHotFolder() const;
    void PassNum_Set(int passNum);
    // Printed area of all copies in square metres; copy spacing does not count.
    double Area_m2_Get() const;

    float print_progress_of_cart_height() const { return m_progressOfCartHeight.load(); }
    // Fires nothing.
    void print_progress_of_cart_height(float value) { m_progressOfCartHeight.store(value); }

    // Complete once printed as many times as the record asks.
    bool IsPrintTimes_Completed() const override;

private:
    std::shared_ptr<JobInformation> m_job;
    std::atomic<float> m_progressOfCartHeight{0.0F};
};
