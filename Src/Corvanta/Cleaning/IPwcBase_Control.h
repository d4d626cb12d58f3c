#pragma once
// The interface of every cleaning step editor page (the page's second base): the step dialog fills
// the page from a step record, turns the page back into a record and places the page in its layout.
class PWCParam_Base;
namespace DuiLib
{
class CControlUI;
} // namespace DuiLib

class IPwcBase_Control
{
public:
    // Writes the editor's values into the record; false ("failure") for a record of another class.
    virtual bool Param_Get(PWCParam_Base* param) = 0;
    // Shows the record's values; false for a record of another class.
    virtual bool Param_Set(const PWCParam_Base* param) = 0;
    // The editor page as a control of the layer.
    virtual DuiLib::CControlUI* Widget_Get() = 0;

protected:
    // The page is freed as a control of its dialog's tree, never through this interface.
    ~IPwcBase_Control() = default;
};
