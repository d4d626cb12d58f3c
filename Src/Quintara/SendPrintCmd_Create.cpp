#include "ISendPrintCmd.h"
#include "SendPrintCmd_Lo1.h"
#include "SendPrintCmd_Ve1.h"

ISendPrintCmd* SendPrintCmd_Create(EPrinterStyle style)
{
    switch (style)
    {
    // Styles with a sender class of their own get their rows here.
    case EPrinterStyle::Lo01:
        return new SendPrintCmd_Lo1();
    default:
        return new CSendPrintCmd_Ve1();
    }
}
