#pragma once
// The main window's toolbar and jog keys: jobs into and out of the job list, one job into the print
// queue, pause, resume, cancel, the X and Y jogs (with the operator panel's move-key flag), the X
// spit position, origin and set-as-origin, a cleaning list, the nozzle check, and the toolbar's texts.
// No values of its own. The actions shared with the facade are the facade's own (Osmiral.h): without
// its singleton they, the jogs and the job list and queue operations give false with "failure".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Info_Base.h"

class PrintElement_Base;
enum class EPwcCleanType : int32_t;

class Info_Toolbar : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SButtonItem
    {
        std::wstring text;
        bool visible = false;
    };

    struct SDisplayData
    {
        std::wstring text1;
        std::wstring text2;
        std::wstring text3;
        std::wstring text4;
        std::wstring text5;
        std::wstring text6;
        std::wstring text7;
        SButtonItem button2; // X jog to the left
        SButtonItem button3; // X jog to the right
        SButtonItem button4; // X to the origin (fixed)
        SButtonItem button5; // X to the spit position
        SButtonItem button6; // Y jog up
        SButtonItem button7; // Y jog down
        std::vector<std::wstring> cleanNames; // the programmes of the second cleaning list
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    // The texts; a button record that cannot be read ends it with false, the fields after it as
    // passed. A button's empty label in the current language gives its default text.
    static bool DisplayData_get(SDisplayData& data);

    // Adds the job file to the facade's job list.
    static bool add_job(const std::wstring& path);
    static bool remove_job(const std::shared_ptr<PrintElement_Base>& element);
    // Only in Ready, Printing or Printing_Pause and for an idle element (false, no log): queued behind
    // what the queue holds.
    static bool print_job(const std::shared_ptr<PrintElement_Base>& element);

    // The move-key flag is set before each start and cleared before each stop, whatever follows.
    static bool Move_X_Right2Left_Start();
    static bool Move_X_Left2Right_Start();
    static bool Move_X_Stop();
    static bool Move_Y_Up2Down_Start();
    static bool Move_Y_Down2Up_Start();
    static bool Move_Y_Stop();

    // The facade's actions of the same names.
    static bool Print_Pattern_CheckNozzle();
    static bool cancel();
    static bool pause_job();
    static bool resume_job();
    static bool GotoSpitPosition_X();
    static bool GotoOrigin_X();
    static bool SetAsOrigin_X(float& origin_mm);
    static bool Clean_Exec(EPwcCleanType type, int index);
};
