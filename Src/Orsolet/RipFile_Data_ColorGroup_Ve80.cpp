/*
 * Hands the base machine Ve6's table and style unchanged, so an edit to either in Ve6 takes effect
 * in this thread too.
 */
#include "RipFile_Data_ColorGroup_Ve80.h"

#include "RipFile_Data_ColorGroup_Ve6.h"

RipFile_Data_ColorGroup_Ve80::RipFile_Data_ColorGroup_Ve80()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve80::Table_Get()
{
    return RipFile_Data_ColorGroup_Ve6::Table_Get();
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve80::Style_Get()
{
    return RipFile_Data_ColorGroup_Ve6::Style_Get();
}
