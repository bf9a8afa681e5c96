/*
 * Keeps a pair of functions for each bound control: one writes a record's member into the control,
 * the other reads it back. Each Bind overload makes such a pair and stores it through Add; Show
 * and Read_Into run through the pairs in the order of binding. The functions hold plain pointers
 * to the controls, so these must still exist at each Show or Read_Into.
 */
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MemoBox.h"
#include "platform/ui/NumberBox.h"

#include <QAbstractButton>

#include <functional>

/// Ties controls to the members of a record, once; showing, reading and clearing follow from that.
template <class Record>
class Bindings {
public:
    enum Blanks { Trimmed, AsTyped };

    void Bind(TextBox* box, QString Record::*member, Blanks blanks = Trimmed)
    {
        Add(
            [=](const Record& record) {
                box->setText(record.*member);
                // Setting the text leaves the cursor at its end, which would scroll a long text to
                // its tail.
                box->setCursorPosition(0);
            },
            [=](Record& record) { record.*member = blanks == Trimmed ? box->Trimmed() : box->text(); });
    }

    void Bind(MemoBox* box, QString Record::*member)
    {
        Add([=](const Record& record) { box->setPlainText(record.*member); },
            [=](Record& record) { record.*member = box->Kept_Text(); });
    }

    template <class Number>
    void Bind(NumberBox* box, Number Record::*member)
    {
        Add([=](const Record& record) { box->Set_Value(To_Shown(record.*member)); },
            [=](Record& record) { record.*member = From_Shown<Number>(box->Value()); });
    }

    void Bind(DateBox* box, QDate Record::*member)
    {
        Add([=](const Record& record) { box->Set_Date(record.*member); },
            [=](Record& record) { record.*member = box->Date(); });
    }

    void Bind(QAbstractButton* check, bool Record::*member)
    {
        // Setting the state from code emits toggled but not clicked.
        Add([=](const Record& record) { check->setChecked(record.*member); },
            [=](Record& record) { record.*member = check->isChecked(); });
    }

    void Bind(ComboBox* list, QString Record::*member)
    {
        Add(
            [=](const Record& record) {
                // The index goes first, because changing it rewrites the edit line. A text that is
                // not in the list gives -1, and the next line still shows it. Since the search
                // ignores case, a stored "cash" finds "Cash" and keeps its own spelling.
                list->setCurrentIndex(list->Find_List_Item(record.*member));
                list->setEditText(record.*member);
            },
            [=](Record& record) { record.*member = list->currentText().trimmed(); });
    }

    /// To clear the controls, show an empty record.
    void Show(const Record& record) const
    {
        for (const Binding& binding : bindings)
            binding.show(record);
    }

    /// Members without a control keep their values.
    void Read_Into(Record& record) const
    {
        // When two controls are bound to one member, the one bound last decides its value.
        for (const Binding& binding : bindings)
            binding.read(record);
    }

private:
    struct Binding {
        std::function<void(const Record&)> show;
        std::function<void(Record&)> read;
    };

    void Add(std::function<void(const Record&)> show, std::function<void(Record&)> read)
    {
        bindings.push_back({std::move(show), std::move(read)});
    }

    std::vector<Binding> bindings;
};
