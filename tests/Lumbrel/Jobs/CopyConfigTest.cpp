// A job's copy page: its values in the operator's unit, every change in the job's record, announced
// and saved; without a job it is locked.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include <memory>

#include "CSerialize_OptionBasic.h"
#include "CopyConfig_Control.h"
#include "EGeneralUnit.h"
#include "JobInformation.h"
#include "JobPageFixture.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "SettingsTestSupport.h"

namespace
{
// Opens the page on a job named copy.prt; the tests reach the job's record through info() and
// count announced changes in m_dataChanged.
class CopyPage : public JobPage<CopyConfig_Control>
{
protected:
    CopyPage() : JobPage("copy.prt") {}
};
} // namespace

TEST_F(CopyPage, ShowsTheJobsValuesInTheOperatorsUnitAndEveryChangeIsStoredAnnouncedAndSaved)
{
    // The unit is set before the page opens, since the values are converted for showing. The
    // record stays in millimetres: 25.4 shows as 1.0 inch, and 2 typed below is stored as 50.8.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    ASSERT_TRUE(info().CopyConfig(SCopyConfig{2, 3, 25.4f, 0.0f}));
    CopyConfig_Control* page = open();
    EXPECT_EQ(page->xCount_SpinBox()->value(), 2);
    EXPECT_EQ(page->yCount_SpinBox()->value(), 3);
    EXPECT_DOUBLE_EQ(page->xSpace_SpinBox()->value(), 1.0);
    EXPECT_EQ(m_dataChanged, 0) << "showing stores nothing";
    EXPECT_EQ(page->xCount_SpinBox()->minimum(), 1);
    EXPECT_EQ(page->ySpace_SpinBox()->minimum(), 0.0);

    page->ySpace_SpinBox()->setFocus();
    // With the old text selected, the key replaces it instead of being inserted, so one key makes
    // one change.
    page->ySpace_SpinBox()->selectAll();
    QTest::keyClicks(page->ySpace_SpinBox(), QStringLiteral("2"));
    EXPECT_EQ(m_dataChanged, 1);
    EXPECT_EQ(info().CopyConfig(), (SCopyConfig{2, 3, 25.4f, 50.8f}));
    // The stored job is read as well, since the record in memory alone would not prove the save.
    EXPECT_EQ(jobpropertytest::StoredJob()->CopyConfig(), (SCopyConfig{2, 3, 25.4f, 50.8f}));
    QTest::keyClick(page->xCount_SpinBox(), Qt::Key_Up);
    EXPECT_EQ(m_dataChanged, 2);
    EXPECT_EQ(jobpropertytest::StoredJob()->CopyConfig().xCopyCount, 3);
    // The count cannot go below one copy.
    page->yCount_SpinBox()->setValue(1);
    // Counted after setValue, which may announce a change of its own; only the key press at the
    // minimum must add nothing.
    const int before = m_dataChanged;
    QTest::keyClick(page->yCount_SpinBox(), Qt::Key_Down);
    EXPECT_EQ(page->yCount_SpinBox()->value(), 1);
    EXPECT_EQ(m_dataChanged, before);
}

TEST_F(CopyPage, WithoutAJobThePageIsLockedAndStoresNothing)
{
    // Built directly instead of through open(), so that Initialize can be given no job.
    m_page = std::make_unique<CopyConfig_Control>();
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(m_page->Initialize(nullptr));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_FALSE(m_page->isEnabled());
    // Called directly, because a disabled page takes no key input that could lead here.
    EXPECT_FALSE(m_page->On_UIData_Changed());
}

TEST_F(CopyPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CopyConfig_Control", [&] { return open(); });
    LumbrelTest::Shot(open(), "CopyConfig_Control");
}
