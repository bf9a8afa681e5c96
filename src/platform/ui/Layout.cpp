/*
 * Builds Qt layouts from nested items. An item holds a widget, a layout or just a stretch, and the
 * containers put their items into a new box or grid at once, so the innermost are built first.
 * Attach_To finally sets the result on a parent widget, and Qt then owns it. Copies of an item
 * share its pointers, so each item belongs in one place only.
 */
#include "platform/ui/Layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int gapBetweenPairs = 12;

// Searches depth first and returns the first widget of any kind, labels included. Spacers have
// neither widget nor layout and end the recursion with null.
QWidget* First_Control(QLayout* layout)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* control = item->widget() ? item->widget() : First_Control(item->layout()))
            return control;
    }
    return nullptr;
}

} // namespace

LayoutItem::LayoutItem(const char* text) : widget(new QLabel(text)) {}

void LayoutItem::Attach_To(QWidget* parent) const
{
    parent->setLayout(As_Layout());
}

void LayoutItem::Add_To(QBoxLayout* box) const
{
    if (widget)
        box->addWidget(widget, stretch);
    else if (layout)
        box->addLayout(layout, stretch);
    else
        box->addStretch(stretch);
}

void LayoutItem::Fill_Box(QBoxLayout* box, std::initializer_list<LayoutItem> items)
{
    layout = box;
    for (const LayoutItem& item : items)
        item.Add_To(box);
}

QLayout* LayoutItem::As_Layout() const
{
    if (layout)
        return layout;
    // A lone widget or stretch gets a new box on each call, so call this once per item.
    auto* box = new QVBoxLayout;
    Add_To(box);
    return box;
}

QWidget* LayoutItem::Make_Label(const QString& text) const
{
    auto* label = new QLabel(text);
    // Keeps text such as "<b>" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(widget ? widget : First_Control(layout));
    return label;
}

Column::Column(std::initializer_list<LayoutItem> items)
{
    Fill_Box(new QVBoxLayout, items);
}

Row::Row(std::initializer_list<LayoutItem> items)
{
    Fill_Box(new QHBoxLayout, items);
}

Form::Entry::Entry(QWidget* label, const LayoutItem& item) : label(label), item(item)
{
    if (auto* text = qobject_cast<QLabel*>(label))
        text->setBuddy(item.widget ? item.widget : First_Control(item.layout));
}

Form::Form(int columns, std::initializer_list<Entry> entries)
{
    auto* grid = new QGridLayout;
    layout = grid;
    int position = 0;
    for (const auto& [label, item] : entries) {
        // With 2 columns, position 3 gives row 1 and grid column 2, its control going into column
        // 3. `columns` must be at least 1.
        const int row = position / columns;
        const int column = 2 * (position++ % columns);
        if (column > 0)
            label->setContentsMargins(gapBetweenPairs, 0, 0, 0);
        grid->addWidget(label, row, column);
        if (!item.widget)
            grid->addLayout(item.As_Layout(), row, column + 1);
        else if (item.widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
            grid->addWidget(item.widget, row, column + 1, Qt::AlignLeft);
        else
            grid->addWidget(item.widget, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
    }
}

Captioned::Captioned(const QString& text, const LayoutItem& item)
{
    Fill_Box(new QVBoxLayout, {item.Make_Label(text), item});
    layout->setSpacing(2);
}

Group::Group(const QString& title, const LayoutItem& content) : Group(new QGroupBox(title), content) {}

Group::Group(QGroupBox* box, const LayoutItem& content) : LayoutItem(box)
{
    content.Attach_To(box);
}

Frame::Frame(QWidget* frame, const LayoutItem& content) : LayoutItem(frame)
{
    content.Attach_To(frame);
    // Must follow Attach_To, which gives the frame its layout.
    frame->layout()->setContentsMargins({});
}
