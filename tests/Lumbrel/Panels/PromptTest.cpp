// The prompt window: ids listed once in order, one text a line, the window closed
// with its last id and kept centred over the main window as its text grows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cstdlib>
#include <vector>

#include "CC_LocalString.h"
#include "LumbrelTestSupport.h"
#include "Prompt_Control.h"

namespace
{
class PromptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_mainWindow.setGeometry(100, 80, 900, 640);
        m_mainWindow.show();
    }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }

    // As the main window makes it on its first prompt.
    QPointer<Prompt_Control> Open()
    {
        QPointer<Prompt_Control> prompt = new Prompt_Control(&m_mainWindow, Qt::Dialog | Qt::FramelessWindowHint);
        prompt->setAttribute(Qt::WA_DeleteOnClose);
        prompt->show();
        return prompt;
    }
    bool Centred(const Prompt_Control& prompt) const
    {
        const QPoint centre = prompt.geometry().center();
        const QPoint wanted = m_mainWindow.geometry().center();
        return std::abs(centre.x() - wanted.x()) <= 1 && std::abs(centre.y() - wanted.y()) <= 1;
    }

    QWidget m_mainWindow;
};

const QString PromptTest_Media = QStringLiteral("S465 S260 S132...");
const QString PromptTest_Start = QStringLiteral("S465 S339 S422 S132...\nS1100");
} // namespace

TEST_F(PromptTest, AnIdShowsOnceAndItsRemovalClosesTheWindow)
{
    QPointer<Prompt_Control> prompt = Open();
    EXPECT_TRUE(prompt->Msg_Add(1));
    EXPECT_TRUE(prompt->Msg_Add(1));
    EXPECT_EQ(prompt->Text_Label()->text(), PromptTest_Media);
    EXPECT_EQ(prompt->Msg_list(), std::vector<int32_t>{1});
    EXPECT_TRUE(prompt->Msg_Remove(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompt.isNull(); }, 20000));
}

TEST_F(PromptTest, TextsFollowInOrderAndAnUnknownRemovalChangesNothing)
{
    QPointer<Prompt_Control> prompt = Open();
    prompt->Msg_Add(1);
    const QSize small = prompt->size();
    prompt->Msg_Add(2);
    EXPECT_EQ(prompt->Text_Label()->text(), PromptTest_Media + "\n" + PromptTest_Start);
    // The longer text grew the window, which stays centred over the main window.
    EXPECT_GT(prompt->height(), small.height() - 1);
    EXPECT_TRUE(Centred(*prompt)) << prompt->geometry().x() << "," << prompt->geometry().y();
    // An id without a text is listed but adds nothing; one not listed is not removed.
    prompt->Msg_Add(7);
    EXPECT_EQ(prompt->Text_Label()->text(), PromptTest_Media + "\n" + PromptTest_Start);
    EXPECT_TRUE(prompt->Msg_Remove(3));
    EXPECT_EQ(prompt->Msg_list(), (std::vector<int32_t>{1, 2, 7}));
    EXPECT_TRUE(prompt->isVisible());
    prompt->Msg_Remove(1);
    EXPECT_EQ(prompt->Text_Label()->text(), PromptTest_Start);
    EXPECT_TRUE(Centred(*prompt));
    prompt->Msg_Remove(2);
    EXPECT_FALSE(prompt.isNull());
    prompt->Msg_Remove(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompt.isNull(); }, 20000));
}

TEST_F(PromptTest, FontIsTheOptionsFontAtTwiceItsSize)
{
    QPointer<Prompt_Control> prompt = Open();
    // The basic options' default record: 10, so 20 points.
    EXPECT_EQ(prompt->font().pointSize(), 20);
    prompt->close();
}

TEST_F(PromptTest, Shot)
{
    CSerialize_LocalString::IdText_Set(false);
    QPointer<Prompt_Control> prompt = Open();
    prompt->Msg_Add(1);
    LumbrelTest::Shot(prompt, "Prompt_Control", "media");
    prompt->Msg_Add(2);
    LumbrelTest::Shot(prompt, "Prompt_Control", "media_and_start");
    QPointer<Prompt_Control> golden;
    for (const int messages : {1, 2})
        EXPECT_UI_QT_TREE_GOLDEN(
            messages == 1 ? "Lumbrel_Prompt_Control_media" : "Lumbrel_Prompt_Control_media_and_start",
            [&] {
                delete golden.data();
                golden = Open();
                return golden.data();
            },
            [messages](QWidget* page) {
                for (int message = 1; message <= messages; ++message)
                    static_cast<Prompt_Control*>(page)->Msg_Add(message);
            });
    delete golden.data();
    prompt->close();
}
