#pragma once
// What the print task rows (1 to 5) and the task menu (6 to 11) report to the task list on their
// RunAction signals.
enum EPrintTaskAction : int
{
    EPrintTaskAction_Select = 1,      // row: left or right button pressed
    EPrintTaskAction_Delete = 2,      // row: close button clicked
    EPrintTaskAction_Menu = 3,        // row: right button pressed (after Select)
    EPrintTaskAction_Property = 4,    // row: double click
    EPrintTaskAction_Wheel = 5,       // row: mouse wheel; the parameter is the direction (1 = down)
    EPrintTaskAction_Print = 6,       // menu: queue the current job
    EPrintTaskAction_DeleteCur = 7,   // menu: delete the current row's job
    EPrintTaskAction_Cancel = 8,      // menu: cancel the current job
    EPrintTaskAction_Pause = 9,       // menu: pause printing
    EPrintTaskAction_Resume = 10,     // menu: resume printing
    EPrintTaskAction_RemoveAll = 11,  // menu: remove every job
};
