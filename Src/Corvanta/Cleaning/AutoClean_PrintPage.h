#pragma once
// The before-print and when-printing pages' part: they exchange their values with a page procedure
// (texts and record), and the two procedures differ only in the name of the interval (jobs or
// passes).
#include "AutoClean_SubPage_Common.h"

template <class TInfo, int TInfo::SCommonData::*TInterval, std::wstring TInfo::SDisplayData::*TIntervalText>
class AutoClean_PrintPage : public AutoClean_SubPage_Common
{
public:
    using SCommonData = typename TInfo::SCommonData;

    // The widgets' values as the page procedure's record; false ("failure") when the spit step
    // cannot be read.
    bool CommonData_get(SCommonData& data)
    {
        SRecord record;
        if (!Widgets_get(record))
            return false;
        Data_from(record, data);
        return true;
    }

protected:
    AutoClean_PrintPage(DuiLib::CPaintManagerUI* pm, bool reshow)
        : AutoClean_SubPage_Common(pm, EIntervalForm::Count, reshow)
    {
    }

    bool Texts_get(STexts& texts) override
    {
        typename TInfo::SDisplayData data;
        if (!TInfo::DisplayData_get(data))
            return false;
        texts = {data.title, data.enable, data.*TIntervalText, data.spitText, data.cleanText};
        return true;
    }
    bool Record_get(SRecord& record) override
    {
        SCommonData data;
        if (!TInfo::CommonData_get(data))
            return false;
        record = {data.enable, data.*TInterval, data.autoCleanType, data.spit, data.clean_SubItemIndex};
        return true;
    }
    // The procedure copies the stored record, replaces these five values and saves it.
    bool Record_set(const SRecord& record) override
    {
        SCommonData data;
        Data_from(record, data);
        return TInfo::CommonData_set(data);
    }

private:
    static void Data_from(const SRecord& record, SCommonData& data)
    {
        data.enable = record.enable;
        data.*TInterval = record.interval;
        data.autoCleanType = record.autoCleanType;
        data.spit = record.spit;
        data.clean_SubItemIndex = record.clean_SubItemIndex;
    }
};
