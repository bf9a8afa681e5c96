#pragma once

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QLayout;
class QWidget;

// Layouts written in the shape of the screen. The tab order is the order of writing.
//
//     Column{Form{{"Name:", txtName}}, Row{Stretch{}, cmdSave, cmdClose}}.Attach_To(this);

class LayoutItem {
public:
    LayoutItem(QWidget* widget) : widget(widget) {}
    /// A plain label.
    LayoutItem(const char* text);

    /// Makes the item the whole content of `parent`.
    void Attach_To(QWidget* parent) const;

protected:
    LayoutItem() = default;

    void Add_To(QBoxLayout* box) const;
    void Fill_Box(QBoxLayout* box, std::initializer_list<LayoutItem> items);
    [[nodiscard]] QLayout* As_Layout() const;
    /// The label of this item: its mnemonic and a screen reader lead to the first control.
    [[nodiscard]] QWidget* Make_Label(const QString& text) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;

    friend struct Form;
    friend struct Group;
    friend struct Frame;
    friend struct Captioned;
};

struct Column : LayoutItem {
    Column(std::initializer_list<LayoutItem> items);
};

struct Row : LayoutItem {
    Row(std::initializer_list<LayoutItem> items);
};

/// Empty room that takes up what a row or column has to spare.
struct Stretch : LayoutItem {
    Stretch() { stretch = 1; }
};

/// An item that takes up what its row or column has to spare.
struct Expand : LayoutItem {
    Expand(const LayoutItem& item, int weight = 1) : LayoutItem(item) { stretch = weight; }
};

/// Labels beside their controls, filled row by row with `columns` pairs to a row.
struct Form : LayoutItem {
    struct Entry {
        Entry(const QString& text, const LayoutItem& item) : label(item.Make_Label(text)), item(item) {}
        /// With a label that the window changes or hides later.
        Entry(QWidget* label, const LayoutItem& item);
        QWidget* label;
        LayoutItem item;
    };
    Form(std::initializer_list<Entry> entries) : Form(1, entries) {}
    Form(int columns, std::initializer_list<Entry> entries);
};

/// A label above its control.
struct Captioned : LayoutItem {
    Captioned(const QString& text, const LayoutItem& item);
};

/// A titled box. Pass a box of your own to enable or disable it later.
struct Group : LayoutItem {
    Group(const QString& title, const LayoutItem& content);
    Group(QGroupBox* box, const LayoutItem& content);
};

/// Puts `content` into a widget without border or margin, to be enabled or hidden as a whole.
struct Frame : LayoutItem {
    Frame(QWidget* frame, const LayoutItem& content);
};
