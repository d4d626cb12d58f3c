#include "ISendPrintCmd.h"
#include "SendPrintCmd_Ve1.h"

ISendPrintCmd* SendPrintCmd_Create(EPrinterStyle style)
{
    switch (style)
    {
    // Styles with a sender class of their own get their rows here.
    default:
        return new CSendPrintCmd_Ve1();
    }
}
