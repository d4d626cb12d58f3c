// The pages' two rules: a page opened as a window of its own (dialog, modality, deleted on close, the
// size, the centre on the opener's by integer halves each truncated) and the reveal chord; the reader
// of the numbers typed into them and the copy of a bus payload.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "PageRules.h"
#include "TolvUIHelper.h"

TEST(PageRules, AWindowOpensAsADialogDeletedOnCloseCentredByTruncatedHalves)
{
    QWidget over;
    over.setGeometry(100, 50, 400, 301);
    over.show();
    struct Case
    {
        PageRules::EModality modality;
        QSize size;
        Qt::WindowModality shown;
        QPoint at;
    };
    // Width 400 and 101: 200 - 50 (and not (400 - 101) / 2 = 149); height 301 and 51: 150 - 25.
    const Case cases[] = {{PageRules::EModality::Modal, QSize(), Qt::ApplicationModal, QPoint(100 + 200 - 50, 50 + 150 - 25)},
                          {PageRules::EModality::Modeless, QSize(), Qt::NonModal, QPoint(100 + 200 - 50, 50 + 150 - 25)},
                          {PageRules::EModality::Modal, QSize(801, 601), Qt::ApplicationModal, QPoint(100 + 200 - 400, 50 + 150 - 300)}};
    for (const Case& c : cases)
    {
        QPointer<QWidget> page = new QWidget(&over);
        page->resize(101, 51);
        PageRules::Window_Open(page, &over, c.modality, c.size);
        EXPECT_TRUE(page->isWindow());
        EXPECT_TRUE(page->windowFlags().testFlag(Qt::Dialog));
        EXPECT_EQ(page->windowModality(), c.shown);
        EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->size(), c.size.isValid() ? c.size : QSize(101, 51));
        EXPECT_EQ(page->pos(), c.at) << page->x() << "," << page->y();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
    }
    // Over nothing: opened, not moved.
    QPointer<QWidget> alone = new QWidget(&over);
    PageRules::Window_Open(alone, nullptr, PageRules::EModality::Modeless);
    EXPECT_TRUE(alone->isVisible());
    delete alone;
}

TEST(PageRules, TheRevealChordIsShiftControlAltWithTheRevealKeyAndNothingLess)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int revealKey;
        PageRules::EChord chord;
    } cases[] = {
        {Qt::Key_H, all, PageRules::RevealKey, PageRules::EChord::Reveal},
        {Qt::Key_H, all | Qt::MetaModifier | Qt::KeypadModifier, PageRules::RevealKey, PageRules::EChord::Reveal},
        {Qt::Key_S, all, PageRules::RevealKey, PageRules::EChord::Other},
        {Qt::Key_H, Qt::ShiftModifier | Qt::ControlModifier, PageRules::RevealKey, PageRules::EChord::None},
        {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier, PageRules::RevealKey, PageRules::EChord::None},
        {Qt::Key_H, Qt::ShiftModifier | Qt::AltModifier, PageRules::RevealKey, PageRules::EChord::None},
        {Qt::Key_H, Qt::NoModifier, PageRules::RevealKey, PageRules::EChord::None},
        // A page with a letter of its own.
        {Qt::Key_S, all, Qt::Key_S, PageRules::EChord::Reveal},
        {Qt::Key_H, all, Qt::Key_S, PageRules::EChord::Other},
    };
    for (const auto& c : cases)
    {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(PageRules::Chord_Of(&event, c.revealKey), c.chord) << c.key << " " << c.modifiers;
    }
    static_assert(PageRules::RevealKey == Qt::Key_H, "one letter for every page");

    // The common handling: reveal on the key, the focus to the page on another, nothing without the chord.
    QWidget page;
    page.setFocusPolicy(Qt::StrongFocus);
    int revealed = 0;
    const QKeyEvent reveal(QEvent::KeyPress, PageRules::RevealKey, all);
    const QKeyEvent other(QEvent::KeyPress, Qt::Key_Q, all);
    const QKeyEvent plain(QEvent::KeyPress, PageRules::RevealKey, Qt::NoModifier);
    PageRules::Chord_Handle(&plain, &page, [&] { ++revealed; });
    PageRules::Chord_Handle(&other, &page, [&] { ++revealed; });
    EXPECT_EQ(revealed, 0);
    PageRules::Chord_Handle(&reveal, &page, [&] { ++revealed; });
    PageRules::Chord_Handle(&reveal, &page, {});
    EXPECT_EQ(revealed, 1);
}

// The one reader of typed numbers: the strictest form that every caller's stored and typed texts keep.
TEST(TypedNumber, HexNeedsThePrefixAndOneToEightDigitsDecimalOnlyWhereAllowedNothingElse)
{
    using Form = TolvUIHelper::ETypedNumber;
    const struct
    {
        const char* text;
        std::optional<uint32_t> hex;
        std::optional<uint32_t> hexOrDecimal;
    } cases[] = {
        {"0x1A", 26u, 26u},
        {"0X00ff", 255u, 255u},
        {"0x0", 0u, 0u},
        {"0xFFFFFFFF", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"0x000000001", std::nullopt, std::nullopt}, // nine digits
        {"0x", std::nullopt, std::nullopt},
        {"0x-1", std::nullopt, std::nullopt},
        {"0x+1", std::nullopt, std::nullopt},
        {" 0x1", std::nullopt, std::nullopt},
        {"0x1 ", std::nullopt, std::nullopt},
        {"0x12G", std::nullopt, std::nullopt},
        {"0x1\xC3", std::nullopt, std::nullopt},
        {"1A", std::nullopt, std::nullopt},
        {"30", std::nullopt, 30u},
        {"4294967295", std::nullopt, 0xFFFFFFFFu},
        {"4294967296", std::nullopt, std::nullopt},
        {"00000000001", std::nullopt, std::nullopt}, // eleven digits
        {"-7", std::nullopt, std::nullopt},
        {"+7", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(TolvUIHelper::TypedNumber_Read(c.text, Form::Hex), c.hex) << c.text;
        EXPECT_EQ(TolvUIHelper::TypedNumber_Read(c.text, Form::HexOrDecimal), c.hexOrDecimal) << c.text;
    }
}

// A bus payload is copied whole for the page's thread; nothing to copy gives the empty array, and a
// length no byte array can hold is refused before a byte is read.
TEST(BusPayload, CopiedWholeEmptyWithoutDataAndRefusedBeyondAByteArray)
{
    const unsigned char bytes[] = {0x00, 0x7F, 0xFF};
    EXPECT_EQ(TolvUIHelper::BusPayload_Copy(bytes, 3), QByteArray("\x00\x7F\xFF", 3));
    EXPECT_EQ(TolvUIHelper::BusPayload_Copy(bytes, 1), QByteArray(1, '\0'));
    EXPECT_TRUE(TolvUIHelper::BusPayload_Copy(bytes, 0).isEmpty());
    EXPECT_TRUE(TolvUIHelper::BusPayload_Copy(nullptr, 3).isEmpty());
    EXPECT_TRUE(TolvUIHelper::BusPayload_Copy(bytes, 0x80000000u).isEmpty());
}
