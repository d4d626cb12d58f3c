// The waveform-to-MIF window: a saved waveform becomes one DA word per line from the start address;
// a source that is no waveform writes nothing; a cancelled file dialog keeps the path.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LumbrelTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"
#include "Waveform2Mif_Epson.h"
#include "WaveformToolTest.h"

using namespace waveformtest;
namespace fs = std::filesystem;

namespace
{
class WaveformMif : public ::testing::Test
{
protected:
    QList<QLineEdit*> Edits()
    {
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : m_window.findChildren<QLineEdit*>())
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
                edits << edit;
        return edits;
    }
    std::wstring Convert()
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(&m_window, LumbrelText::Text(77)), Qt::LeftButton);
        return UiTestKit::modalsSeen().back().text;
    }
    static std::vector<std::string> Lines(const fs::path& file)
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    Waveform2Mif_Epson m_window;
};
} // namespace

TEST_F(WaveformMif, MifConvertsFromTheStartAddress)
{
    const fs::path source = fs::current_path() / "wave.xml";
    const fs::path destination = fs::current_path() / "wave.mif";
    ASSERT_TRUE(WaveformToolTest_Sample().Serialize(source.wstring()));
    Edits().at(0)->setText(QString::fromStdWString(source.wstring()));
    Edits().at(1)->setText(QString::fromStdWString(destination.wstring()));
    m_window.findChild<QSpinBox*>()->setValue(100);
    EXPECT_EQ(Convert(), WaveformToolTest_Text(412));
    const std::vector<std::string> lines = Lines(destination);
    // 46 + 42 samples.
    ASSERT_EQ(lines.size(), 88u);
    EXPECT_EQ(lines.front().substr(0, 9), "100    : ");
    EXPECT_EQ(lines.back().substr(0, 9), "187    : ");
    EXPECT_EQ(lines.front().back(), ';');

    // No segments: an empty file and success.
    ASSERT_TRUE(Serialize_Waveform_Epson().Serialize(source.wstring()));
    EXPECT_EQ(Convert(), WaveformToolTest_Text(412));
    EXPECT_TRUE(Lines(destination).empty());
}

TEST_F(WaveformMif, MifRefusesASourceThatIsNoWaveform)
{
    const fs::path destination = fs::current_path() / "none.mif";
    Edits().at(1)->setText(QString::fromStdWString(destination.wstring()));
    EXPECT_EQ(Convert(), WaveformToolTest_Text(148));
    EXPECT_FALSE(fs::exists(destination));
    const fs::path text = fs::current_path() / "notes.xml";
    std::ofstream(text) << "no waveform";
    Edits().at(0)->setText(QString::fromStdWString(text.wstring()));
    EXPECT_EQ(Convert(), WaveformToolTest_Text(148));
    EXPECT_FALSE(fs::exists(destination));
}

TEST_F(WaveformMif, MifBrowseCancelKeepsThePath)
{
    Edits().at(0)->setText("kept.xml");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    QTest::mouseClick(m_window.findChildren<QPushButton*>().at(0), Qt::LeftButton);
    EXPECT_EQ(Edits().at(0)->text(), "kept.xml");
    const fs::path picked = fs::current_path() / "picked.mif";
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({picked.wstring()}));
    QTest::mouseClick(m_window.findChildren<QPushButton*>().at(1), Qt::LeftButton);
    EXPECT_EQ(Edits().at(1)->text().toStdWString(), picked.wstring());
}

TEST_F(WaveformMif, Shot)
{
    m_window.resize(m_window.sizeHint());
    LumbrelTest::Shot(&m_window, "Waveform2Mif_Epson");
    std::unique_ptr<Waveform2Mif_Epson> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Waveform2Mif_Epson", LumbrelTest::Maker(golden));
}
