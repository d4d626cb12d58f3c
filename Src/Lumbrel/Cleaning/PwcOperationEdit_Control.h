#pragma once
// The steps of one cleaning procedure: type and values per row, and the buttons that add, edit,
// delete, move, copy and run a step. It shows the procedure the procedure list names and reads it
// from the settings again for every action; every change is saved at once.
#include <QWidget>

#include "PwcListEdit_Base.h"

#include <cstdint>

class CPWCConfigCleanData_Sub;
class QLabel;
enum class EPwcCleanType : int32_t;

class PwcOperationEdit_Control : public QWidget, private PwcListEdit_Base
{
    Q_OBJECT

public:
    explicit PwcOperationEdit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    // The procedure to show (index -1: none); true.
    bool InputParam_Set(EPwcCleanType cleanType, int32_t cleanParamIndex);
    bool m_button_Add_clicked();
    bool m_button_Edit_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_button_Copy_clicked();
    bool m_button_Execute_clicked();

private:
    void Initialize_Control();
    void Initialize_Layout();
    bool OperationList_Update(int row);
    bool Operation_Apply(bool (CPWCConfigCleanData_Sub::*operation)(int), const char* name, int row, int rowAfter);
    int CurrentRow_Get() const;

    EPwcCleanType m_cleanType;
    int m_cleanParamIndex = -1;
    QLabel* m_title_Label = nullptr;
};
