/*
 * Maps a printer style to a newly created sender object, returned through the common interface, so
 * callers need not know the concrete classes.
 */
#include "ISendPrintCmd.h"
#include "SendPrintCmd_Lo1.h"
#include "SendPrintCmd_Lo2.h"
#include "SendPrintCmd_Lo3.h"
#include "SendPrintCmd_Lo4.h"
#include "SendPrintCmd_Ve08.h"
#include "SendPrintCmd_Ve1.h"
#include "SendPrintCmd_Ve2.h"
#include "SendPrintCmd_Ve6.h"
#include "SendPrintCmd_Ve7.h"
#include "SendPrintCmd_Ve80.h"
#include "SendPrintCmd_Ve81.h"
#include "SendPrintCmd_Ve82.h"

// The object comes from plain new and no pointer to it is kept here, so each call yields a
// separate sender that the caller owns.
ISendPrintCmd* SendPrintCmd_Create(EPrinterStyle style)
{
    switch (style)
    {
    // Styles with a sender class of their own get their rows here.
    case EPrinterStyle::Ve02:
        return new CSendPrintCmd_Ve2();
    case EPrinterStyle::Ve08:
        return new SendPrintCmd_Ve08();
    case EPrinterStyle::Ve06:
        return new CSendPrintCmd_Ve6();
    case EPrinterStyle::Ve07:
        return new CSendPrintCmd_Ve7();
    case EPrinterStyle::Ve80:
        return new CSendPrintCmd_Ve80();
    case EPrinterStyle::Ve81:
        return new CSendPrintCmd_Ve81();
    case EPrinterStyle::Ve82:
        return new CSendPrintCmd_Ve82();
    case EPrinterStyle::Lo01:
        return new SendPrintCmd_Lo1();
    case EPrinterStyle::Lo02:
        return new SendPrintCmd_Lo2();
    case EPrinterStyle::Lo03:
        return new SendPrintCmd_Lo3();
    case EPrinterStyle::Lo04:
        return new SendPrintCmd_Lo4();
    // A style without a row is not refused: it gets the Ve1 sender, so a forgotten row shows up as
    // the wrong sender, not as a null result.
    default:
        return new CSendPrintCmd_Ve1();
    }
}
