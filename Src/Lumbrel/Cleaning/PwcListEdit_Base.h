#pragma once
// What the cleaning-procedure list and the step list share: a single-row selection table, read only,
// whose double click edits, and one column of the same seven buttons (add, edit, delete, up, down,
// copy, run), each wired to the page's slot of that name.
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "LumbrelText.h"

class PwcListEdit_Base
{
protected:
    // The table and the buttons, with page as their parent; tableFirst makes the table before the
    // buttons (the order the keyboard's focus goes through them).
    template <class Page>
    void ListEdit_Create(Page* page, bool tableFirst);
    // The buttons, top to bottom, then a stretch.
    void ListEdit_Buttons_Place(QBoxLayout* column) const
    {
        for (QPushButton* button : {m_button_Add, m_button_Edit, m_button_Delete, m_button_MoveUp, m_button_MoveDown,
                                    m_button_Copy, m_button_Execute})
            column->addWidget(button);
        column->addStretch(1);
    }

    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Add = nullptr;
    QPushButton* m_button_Edit = nullptr;
    QPushButton* m_button_Delete = nullptr;
    QPushButton* m_button_MoveUp = nullptr;
    QPushButton* m_button_MoveDown = nullptr;
    QPushButton* m_button_Copy = nullptr;
    QPushButton* m_button_Execute = nullptr;
};

template <class Page>
void PwcListEdit_Base::ListEdit_Create(Page* page, bool tableFirst)
{
    const auto table = [&] {
        m_model = new QStandardItemModel(page);
        m_tableView = new QTableView(page);
        m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
        m_tableView->setModel(m_model);
        QObject::connect(m_tableView, &QTableView::doubleClicked, page, &Page::m_button_Edit_clicked);
    };
    const auto button = [page](QPushButton*& member, int textId, bool (Page::*slot)()) {
        member = new QPushButton(LumbrelText::Text(textId), page);
        QObject::connect(member, &QPushButton::clicked, page, slot);
    };
    if (tableFirst)
        table();
    button(m_button_Add, 9, &Page::m_button_Add_clicked);
    button(m_button_Edit, 123, &Page::m_button_Edit_clicked);
    button(m_button_Delete, 98, &Page::m_button_Delete_clicked);
    button(m_button_MoveUp, 274, &Page::m_button_MoveUp_clicked);
    button(m_button_MoveDown, 270, &Page::m_button_MoveDown_clicked);
    button(m_button_Copy, 78, &Page::m_button_Copy_clicked);
    button(m_button_Execute, 140, &Page::m_button_Execute_clicked);
    if (!tableFirst)
        table();
}
