#pragma once
// A job page of the job pages' tests: the emulated machine, a job of the job pages' tests whose changes
// are counted, and the page opened on it. Each test leaves no refused file and the length unit in
// millimetres behind.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QString>
#include <QTest>

#include <boost/signals2/connection.hpp>

#include <memory>
#include <string>
#include <utility>

#include "Belcaster.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "PrintElement_Job.h"
#include "UiMachine.h"

// Types text over a spin box's whole value, as an operator does.
inline void JobPage_Type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

template <class TPage>
class JobPage : public ::testing::Test
{
protected:
    explicit JobPage(std::string jobFile) : m_jobFile(std::move(jobFile)) {}

    void SetUp() override
    {
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = jobpropertytest::Job500_Make(m_jobFile);
        ASSERT_TRUE(m_job);
        m_connection = m_job->connect_DataChanged([this] { ++m_dataChanged; });
    }
    void TearDown() override
    {
        m_page.reset();
        m_connection.disconnect();
        m_job.reset();
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        Belcaster::UnInitialize();
    }
    TPage* open(PrintElement_Job* job)
    {
        m_page = std::make_unique<TPage>();
        EXPECT_TRUE(m_page->Initialize(job));
        m_page->show();
        return m_page.get();
    }
    TPage* open() { return open(m_job.get()); }
    JobInformation& info() { return *m_job->JobInformation_Get(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    boost::signals2::connection m_connection;
    int m_dataChanged = 0;
    std::unique_ptr<TPage> m_page;

private:
    std::string m_jobFile;
};
