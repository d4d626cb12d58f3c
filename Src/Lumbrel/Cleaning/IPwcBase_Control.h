#pragma once
// What every cleaning-step editor offers its host: a record shown, the editor's values written into a
// record of the editor's class, and the editor as a widget. The host owns the editor through Qt's
// parent chain and never deletes it through this interface.
class PWCParam_Base;
class QWidget;

class IPwcBase_Control
{
public:
    // False ("failure" logged, record untouched) for a record of another class.
    virtual bool Param_Get(PWCParam_Base* record) = 0;
    // False ("failure" logged, widgets untouched) for a record of another class.
    virtual bool Param_Set(const PWCParam_Base* record) = 0;
    // The editor itself.
    virtual QWidget* Widget_Get();

protected:
    IPwcBase_Control() = default;
    IPwcBase_Control(const IPwcBase_Control&) = default;
    IPwcBase_Control& operator=(const IPwcBase_Control&) = default;
    ~IPwcBase_Control() = default;
};
