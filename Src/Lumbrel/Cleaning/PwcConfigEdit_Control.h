#pragma once
// The list of cleaning procedures of one clean type: the clean-type selector, the procedure names
// and the buttons that add, rename, delete, move, copy and run a procedure. Every change goes into the
// cleaning-procedure settings at once; the shown clean type is the stored one.
#include <QWidget>

#include "PwcListEdit_Base.h"

#include <cstdint>

class CPWCConfigCleanData;
class QComboBox;
class QLabel;
class QModelIndex;
enum class EPwcCleanType : int32_t;

class PwcConfigEdit_Control : public QWidget, private PwcListEdit_Base
{
    Q_OBJECT

public:
    explicit PwcConfigEdit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The selector's clean type (0 when nothing is selected).
    EPwcCleanType CurrentCleanType_Get() const;
    // The table's current row (-1 when none).
    int CurrentItemIndex_Get() const;

signals:
    // The procedure whose steps are to be shown; -1: none.
    void CurrentCleanParam_Changed(EPwcCleanType cleanType, int32_t itemIndex);

public slots:
    bool m_button_Add_clicked();
    bool m_button_Edit_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_button_Copy_clicked();
    bool m_button_Execute_clicked();
    bool m_cleanType_Control_currentTextChanged(const QString& curText);
    bool TableView_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    void Initialize_Control();
    void Initialize_Layout();
    void CleanParamList_Update(int row);
    bool CleanParam_Apply(bool (CPWCConfigCleanData::*operation)(int), const char* name, int row, int rowAfter);
    // Asks for a procedure name; false when the operator cancels.
    bool Name_Ask(const QString& preset, QString& name);

    QLabel* m_cleanType_Label = nullptr;
    QComboBox* m_cleanType_Control = nullptr;
};
