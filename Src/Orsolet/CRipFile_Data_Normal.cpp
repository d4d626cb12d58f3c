/*
 * A processor class whose destructor ends the thread before base destruction begins.
 */
#include "CRipFile_Data_Normal.h"

CRipFile_Data_Normal::CRipFile_Data_Normal() = default;

CRipFile_Data_Normal::~CRipFile_Data_Normal()
{
    Thread_End();
}
