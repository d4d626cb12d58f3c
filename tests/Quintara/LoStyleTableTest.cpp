// The printer-style table: the sender class each style gets, and the one thread name every sender runs
// under.
#include "LoFixture.h"

#include <typeindex>
#include <typeinfo>

#include "PS_Helper.h"
#include "SendPrintCmd_Ve08.h"
#include "SendPrintCmd_Ve1.h"
#include "SendPrintCmd_Ve2.h"
#include "SendPrintCmd_Ve6.h"
#include "SendPrintCmd_Ve7.h"
#include "SendPrintCmd_Ve80.h"
#include "SendPrintCmd_Ve81.h"
#include "SendPrintCmd_Ve82.h"

namespace
{
using namespace lotest;

using LoStyleTableTest = LoTest;

// Every style 0-17 (and values outside the table) against the exact class made for it; each sender is
// started on a paused printer, so its thread starts, refuses the job and ends at once.
TEST_F(LoStyleTableTest, EveryStyleGetsItsClassAndEverySenderNamesItsThreadAlike)
{
    struct SRow
    {
        int style;
        std::type_index cls;
    };
    const std::type_index ve1 = typeid(CSendPrintCmd_Ve1);
    const SRow rows[] = {
        {0, ve1},
        {1, ve1},
        {2, typeid(CSendPrintCmd_Ve2)},
        {3, ve1},
        {4, ve1},
        {5, ve1},
        {6, typeid(CSendPrintCmd_Ve6)},
        {7, typeid(CSendPrintCmd_Ve7)},
        {8, typeid(SendPrintCmd_Ve08)},
        {9, typeid(CSendPrintCmd_Ve80)},
        {10, typeid(CSendPrintCmd_Ve81)},
        {11, typeid(CSendPrintCmd_Ve82)},
        {12, ve1},
        {13, typeid(SendPrintCmd_Lo1)},
        {14, typeid(SendPrintCmd_Lo2)},
        {15, typeid(SendPrintCmd_Lo3)},
        {16, typeid(SendPrintCmd_Lo4)},
        {17, ve1},
        {18, ve1},
        {-1, ve1},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE("style " + std::to_string(row.style));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
        std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(static_cast<EPrinterStyle>(row.style)));
        ASSERT_NE(sender, nullptr);
        const ISendPrintCmd& made = *sender;
        EXPECT_EQ(std::type_index(typeid(made)), row.cls);
        BandPool pool;
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = pool.Get();
        ASSERT_TRUE(sender->I_Create(param));
        const auto* thread = dynamic_cast<const CustomThreadBase*>(sender.get());
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(thread->ThreadName(), "CSendPrintCmd_Ve1");
        ASSERT_TRUE(sender->I_Wait_Exit(60000));
        EXPECT_FALSE(sender->I_joinable());
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}
} // namespace
