/*
 * Paints and edits grid cells according to the CellStyle that the grid gives for their row and
 * column. An edit runs from createEditor through setEditorData to setModelData, which recognises
 * the editor by its class and hands the value to GridModel::Enter. Check boxes skip that path:
 * editorEvent flips their state in the model. While an editor is open, eventFilter sees its keys
 * first, to hold back unreadable dates and to announce Enter.
 */
#include "platform/ui/CellDelegate.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NumberBox.h"

#include <QPainter>

CellDelegate::CellDelegate(GridView& grid) : QStyledItemDelegate(&grid), grid(grid) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const CellStyle cell = grid.Style_At(index.row(), index.column());
    // A check box with a caption is left to the base class; only one without is centred here.
    const bool bareCheck = cell.kind == CellStyle::Check && cell.caption.isEmpty();
    if (cell.kind != CellStyle::Button && !bareCheck) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const QStyle* style = grid.style();
    // The panel comes first, so that the selection and background lie behind the button or box.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, &grid);
    QStyleOptionButton button;
    button.initFrom(&grid);
    // initFrom copies the state of the whole grid, so its focus and hover are dropped here, or
    // they would show on the buttons of all cells.
    button.state &= QStyle::State_Enabled | QStyle::State_Active;
    if (bareCheck) {
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth);
        // In a cell 60 wide and 20 high, a box of 16 starts 22 from the left and 2 from the top.
        button.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, option.rect);
        button.state |= index.data(Qt::CheckStateRole) == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &button, painter, &grid);
        return;
    }
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = cell.caption;
    button.icon = cell.icon;
    button.iconSize = QSize(16, 16);
    // Only buttons of an editable style turn grey with the lock. State and palette both change,
    // since a style may go by either.
    if (cell.editable && grid.Is_Locked()) {
        button.state = QStyle::State_None;
        button.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    style->drawControl(QStyle::CE_PushButton, &button, painter, &grid);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const
{
    const CellStyle style = grid.Style_At(index.row(), index.column());
    const QString name = "cellEditor";
    QWidget* editor = nullptr;
    if (style.kind == CellStyle::Number)
        editor = new NumberBox(name, style.number);
    else if (style.kind == CellStyle::Date)
        editor = new DateBox(name, DateBox::MayBeEmpty);
    else if (style.kind == CellStyle::Choice)
        editor = new ComboBox(name, style.choices);
    else
        editor = new TextBox(name, style.maxLength);
    editor->setParent(parent);
    // A pick counts at once, so that what follows from it shows before the cell is left.
    if (auto* list = qobject_cast<ComboBox*>(editor))
        connect(list, &ComboBox::activated, this, [this, list, cell = QPersistentModelIndex(index)] {
            // The index is persistent because this runs after createEditor has returned, when rows
            // may have been inserted or removed.
            setModelData(list, grid.model(), cell);
        });
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A date box gets the date itself, so nothing depends on parsing the displayed text; the other
    // editors are filled from that text.
    if (auto* date = qobject_cast<DateBox*>(editor))
        date->Set_Date(From_Cell<QDate>(grid.Cell_At(index.row(), index.column())));
    else if (auto* box = qobject_cast<TextBox*>(editor))
        box->setText(index.data().toString());
    else if (auto* list = qobject_cast<ComboBox*>(editor))
        list->Select_Text(index.data().toString());
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Cell value;
    if (auto* number = qobject_cast<NumberBox*>(editor)) {
        // With a minimum of 0, a typed -5 is entered as 0. An empty box gives an empty cell and is
        // not raised to the minimum.
        const Currency minimum = grid.Style_At(index.row(), index.column()).number.minimum;
        value = number->Is_Empty() ? Cell() : Cell(std::max(number->Value(), minimum));
    } else if (auto* date = qobject_cast<DateBox*>(editor)) {
        value = date->Date();
    } else if (auto* box = qobject_cast<TextBox*>(editor)) {
        value = box->text();
    } else if (auto* list = qobject_cast<ComboBox*>(editor)) {
        value = list->currentText();
    }
    // The cast is unchecked, so this delegate must serve a GridModel only.
    static_cast<GridModel*>(model)->Enter(index, value);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

// A click anywhere in the cell ticks its box.
bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                               const QStyleOptionViewItem& /*option*/, const QModelIndex& index)
{
    const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool spaced =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    // The base class is not called, so its own toggling, which answers only to clicks on the
    // indicator, cannot flip the box a second time.
    if (!(clicked || spaced) || !index.flags().testFlag(Qt::ItemIsUserCheckable))
        return false;
    const bool ticked = index.data(Qt::CheckStateRole) == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool CellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // A date typed wrong stays in its cell, as in a date box, rather than let the cell keep the date it
    // had before without a word. Esc still throws it away.
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (auto* date = qobject_cast<DateBox*>(editor); date && date->Holds_Unreadable_Text()) {
        // The base class would commit and close the editor when it loses focus. Returning false
        // passes the event to the box and leaves the editor open.
        if (event->type() == QEvent::FocusOut)
            return false;
        const bool leaves =
            key && (Is_Enter(key) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
        if (leaves && date->Refuse_Unreadable_Text())
            return true;
    }
    // Other keys, Tab and Esc among them, keep the base class's handling: Tab commits and moves
    // on, Esc closes without saving.
    if (!key || !Is_Enter(key))
        return QStyledItemDelegate::eventFilter(editor, event);
    // The value is committed while the editor is still open, and Enter_Pressed comes last, so that
    // its receivers find the edit finished.
    emit commitData(static_cast<QWidget*>(editor));
    emit closeEditor(static_cast<QWidget*>(editor));
    emit Enter_Pressed();
    return true;
}
