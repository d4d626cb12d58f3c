// The waveform segment dialog: each pair of fields (count and µs, percent and volts) stays
// consistent, every change writes the whole segment with each line ending where the next starts and
// Rising starting at the hold level, and opening it writes nothing.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cmath>

#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"
#include "UiMachine.h"
#include "WaveSegmentEditControl.h"

namespace
{
// The dialog's fields: per line count, time, percent, voltage; Wait_End percent and voltage.
struct WaveSegmentEditTest_Fields
{
    QList<QSpinBox*> counts;
    QList<QDoubleSpinBox*> times;
    QList<QDoubleSpinBox*> percents;
    QList<QDoubleSpinBox*> voltages;
};

WaveSegmentEditTest_Fields WaveSegmentEditTest_Find(WaveSegmentEditControl& dialog)
{
    WaveSegmentEditTest_Fields fields;
    fields.counts = dialog.findChildren<QSpinBox*>();
    const QList<QDoubleSpinBox*> doubles = dialog.findChildren<QDoubleSpinBox*>();
    for (int line = 0; line < 4; ++line)
    {
        fields.times << doubles.at(3 * line);
        fields.percents << doubles.at(3 * line + 1);
        fields.voltages << doubles.at(3 * line + 2);
    }
    fields.percents << doubles.at(12);
    fields.voltages << doubles.at(13);
    return fields;
}

void WaveSegmentEditTest_Type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

class WaveSegmentEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_waveform.WaveformCommon({25.0f, 50, 0, 0, 0, 0}, false);
        m_waveform.SegmentData_Add();
        m_waveform.SegmentData_Add();
        m_dialog.Initialize(&m_waveform, 1);
        m_dialog.show();
        m_fields = WaveSegmentEditTest_Find(m_dialog);
    }
    const SWaveform_Line& Line(int line) const
    {
        return m_waveform.VecWaveform_Segment()[1].lines[static_cast<size_t>(line)];
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    Serialize_Waveform_Epson m_waveform;
    WaveSegmentEditControl m_dialog;
    WaveSegmentEditTest_Fields m_fields;
};
} // namespace

TEST_F(WaveSegmentEdit, SegmentDialogShowsTheSegmentWithoutWriting)
{
    QSignalSpy changed(&m_dialog, &WaveSegmentEditControl::data_changed);
    ASSERT_EQ(m_fields.counts.size(), 4);
    EXPECT_EQ(m_fields.counts.at(0)->value(), 12);
    EXPECT_DOUBLE_EQ(m_fields.times.at(0)->value(), 0.6);
    EXPECT_DOUBLE_EQ(m_fields.times.at(1)->value(), 0.5);
    EXPECT_DOUBLE_EQ(m_fields.percents.at(0)->value(), 100.0);
    EXPECT_DOUBLE_EQ(m_fields.percents.at(1)->value(), 70.0);
    EXPECT_DOUBLE_EQ(m_fields.voltages.at(1)->value(), 17.5);
    EXPECT_DOUBLE_EQ(m_fields.percents.at(4)->value(), 100.0);
    EXPECT_FALSE(m_fields.percents.at(2)->isEnabled());
    EXPECT_FALSE(m_fields.voltages.at(2)->isEnabled());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_dialog.windowTitle(), LumbrelText::Text(123));
}

// Times become counts at the sampling period, rounded and held to the count's range; the time stays as typed.
TEST_F(WaveSegmentEdit, SegmentDialogTimeAndCountFollowEachOther)
{
    const struct
    {
        const char* typed;
        int count;
        double timeShown;
    } cases[] = {{"1.00", 20, 1.0}, {"0.61", 12, 0.61}, {"0.63", 13, 0.63}, {"60", 1000, 60.0}};
    for (const auto& c : cases)
    {
        WaveSegmentEditTest_Type(m_fields.times.at(0), c.typed);
        EXPECT_EQ(m_fields.counts.at(0)->value(), c.count) << c.typed;
        EXPECT_DOUBLE_EQ(m_fields.times.at(0)->value(), c.timeShown) << c.typed;
        EXPECT_EQ(Line(0).pointCount, c.count) << c.typed;
    }
    WaveSegmentEditTest_Type(m_fields.counts.at(3), "7");
    EXPECT_DOUBLE_EQ(m_fields.times.at(3)->value(), 0.35);
    EXPECT_EQ(Line(3).pointCount, 7);
    // The first segment is not this dialog's.
    EXPECT_EQ(m_waveform.VecWaveform_Segment()[0].lines[0].pointCount, 12);
}

TEST_F(WaveSegmentEdit, SegmentDialogLevelsChainTheLines)
{
    QSignalSpy changed(&m_dialog, &WaveSegmentEditControl::data_changed);
    WaveSegmentEditTest_Type(m_fields.percents.at(1), "80");
    EXPECT_DOUBLE_EQ(m_fields.voltages.at(1)->value(), 20.0);
    EXPECT_DOUBLE_EQ(m_fields.voltages.at(2)->value(), 20.0);
    EXPECT_DOUBLE_EQ(m_fields.percents.at(2)->value(), 80.0);
    EXPECT_FLOAT_EQ(Line(0).endLevel, 80.0f);
    EXPECT_FLOAT_EQ(Line(1).startLevel, 80.0f);
    EXPECT_FLOAT_EQ(Line(1).endLevel, 80.0f);
    EXPECT_FLOAT_EQ(Line(2).startLevel, 80.0f);
    EXPECT_GT(changed.count(), 0);

    WaveSegmentEditTest_Type(m_fields.percents.at(3), "90");
    WaveSegmentEditTest_Type(m_fields.percents.at(4), "100");
    EXPECT_FLOAT_EQ(Line(2).endLevel, 90.0f);
    EXPECT_FLOAT_EQ(Line(3).startLevel, 90.0f);
    EXPECT_FLOAT_EQ(Line(3).endLevel, 100.0f);

    // Volts to percent of the standard voltage, Hold carrying Rising along.
    WaveSegmentEditTest_Type(m_fields.voltages.at(1), "12.5");
    EXPECT_DOUBLE_EQ(m_fields.percents.at(1)->value(), 50.0);
    EXPECT_DOUBLE_EQ(m_fields.percents.at(2)->value(), 50.0);
    EXPECT_FLOAT_EQ(Line(2).startLevel, 50.0f);

    // Closing with the window's button keeps every change.
    m_dialog.close();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(Line(1).startLevel, 50.0f);
}

// No sampling period or standard voltage: a time or a voltage has no partner value; the partner stays
// and nothing that is no number reaches a field or the waveform.
TEST_F(WaveSegmentEdit, SegmentDialogWithoutPeriodOrVoltageKeepsThePartner)
{
    Serialize_Waveform_Epson flat;
    flat.WaveformCommon({0.0f, 0, 0, 0, 0, 0}, false);
    flat.SegmentData_Add();
    WaveSegmentEditControl dialog;
    dialog.Initialize(&flat, 0);
    dialog.show();
    const WaveSegmentEditTest_Fields fields = WaveSegmentEditTest_Find(dialog);
    WaveSegmentEditTest_Type(fields.times.at(0), "3");
    EXPECT_EQ(fields.counts.at(0)->value(), 12);
    WaveSegmentEditTest_Type(fields.voltages.at(1), "5");
    EXPECT_DOUBLE_EQ(fields.percents.at(1)->value(), 70.0);
    const SWaveform_Segment& segment = flat.VecWaveform_Segment()[0];
    for (const SWaveform_Line& line : segment.lines)
    {
        EXPECT_TRUE(std::isfinite(line.startLevel));
        EXPECT_TRUE(std::isfinite(line.endLevel));
    }
    EXPECT_EQ(segment.lines[0].pointCount, 12);
}

TEST_F(WaveSegmentEdit, Shot)
{
    m_dialog.resize(m_dialog.sizeHint());
    LumbrelTest::Shot(&m_dialog, "WaveSegmentEditControl");
    std::unique_ptr<WaveSegmentEditControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_WaveSegmentEditControl", LumbrelTest::Maker(golden));
}
