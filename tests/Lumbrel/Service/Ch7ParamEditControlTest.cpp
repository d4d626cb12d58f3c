// The channel-7 parameter dialog: the record follows every change of a box while the dialog is open,
// loading writes nothing, and neither OK nor closing undoes a change.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "Ch7ParamEditControl.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"
#include "UiMachine.h"

namespace
{
class Ch7ParamEdit : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"packet-link"};
};

void Ch7ParamEditTest_Type(QSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

TEST_F(Ch7ParamEdit, Ch7DialogEditsTheRecordInPlace)
{
    // A stored value beyond the box's range is shown as its top, and kept until that box changes.
    SCh7Param param{12000, 7};
    Ch7ParamEditControl dialog;
    QSignalSpy changed(&dialog, &Ch7ParamEditControl::data_changed);
    dialog.Initialize(param);
    dialog.show();
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0)->value(), 10000);
    EXPECT_EQ(boxes.at(1)->value(), 7);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(param.first, 12000);

    Ch7ParamEditTest_Type(boxes.at(1), "3");
    EXPECT_EQ(param.count, 3);
    EXPECT_EQ(param.first, 12000);
    EXPECT_EQ(changed.count(), 1);

    // Typing 25 changes the value twice (2, then 25): one announcement each, before OK.
    Ch7ParamEditTest_Type(boxes.at(0), "25");
    EXPECT_EQ(param.first, 25);
    EXPECT_EQ(changed.count(), 3);
    // Beyond the range nothing more can be typed.
    Ch7ParamEditTest_Type(boxes.at(0), "10001");
    EXPECT_LE(param.first, 10000);

    // Closing rejects and keeps what was typed.
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(param.count, 3);
}

TEST_F(Ch7ParamEdit, Ch7DialogOkAccepts)
{
    SCh7Param param{4, 5};
    Ch7ParamEditControl dialog;
    dialog.Initialize(param);
    dialog.show();
    QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(&dialog, LumbrelText::Text(287)), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(param.first, 4);
    EXPECT_EQ(param.count, 5);
}

TEST_F(Ch7ParamEdit, Shot)
{
    SCh7Param param{40, 20};
    Ch7ParamEditControl dialog;
    dialog.Initialize(param);
    dialog.resize(dialog.sizeHint());
    LumbrelTest::Shot(&dialog, "Ch7ParamEditControl");
    std::unique_ptr<Ch7ParamEditControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Ch7ParamEditControl", LumbrelTest::Maker(golden),
                             [&](QWidget* page) { static_cast<Ch7ParamEditControl*>(page)->Initialize(param); });
}
