/*
 * Turns calls such as Click and Type into the focus changes, key presses and signals that a user
 * would cause, then lets the event queue run before the caller looks at the result. Functions that
 * act on a named control go through Reach, which turns to its tab page and checks that it can be
 * used. Functions that only read go through Find, so they also work on hidden controls and leave
 * the tabs alone.
 */
#include "support/Driving.h"

#include "platform/ui/GridView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <class Control = QWidget>
Control& Reach(QWidget& window, const QString& name)
{
    auto& control = Find<Control>(window, name);
    // Every tab widget is tried, so a control on nested tabs has each enclosing page turned to.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&control))
                tabs->setCurrentIndex(page);
        }
    }
    // This does not stop the test: the failure is recorded and the control is still returned.
    EXPECT_TRUE(control.isVisible() && control.isEnabled()) << name.toStdString() << " cannot be used";
    return control;
}

void Send_Text(QWidget& window, const QString& text)
{
    // The focus is looked up anew for each character, so text goes on in the next control when a
    // key moves the focus.
    for (const QChar c : text) {
        const bool breaks = c == u'\n';
        // Qt numbers letter keys by their capitals: "a" is sent as key code 65 with the text "a".
        QKeyEvent press(QEvent::KeyPress, breaks ? int(Qt::Key_Return) : c.toUpper().unicode(), {},
                        breaks ? u'\r' : c);
        QApplication::sendEvent(window.window()->focusWidget(), &press);
    }
}

} // namespace

void Settle()
{
    // Handling an event may queue others, which a later pass picks up.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(QWidget& window, const QString& name)
{
    auto& button = Reach<QAbstractButton>(window, name);
    // click() alone does not move the focus. Moving it first lets the box just typed in see that
    // it is being left, as with a real mouse.
    button.setFocus();
    button.click();
    Settle();
}

void Type(QWidget& window, const QString& name, const QString& text)
{
    Reach(window, name).setFocus();
    // Selecting everything makes the first character replace the old content. An empty text has no
    // first character, hence the Delete.
    Press(window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        Press(window, Qt::Key_Delete);
    Send_Text(window, text);
    Settle();
}

void Select(QWidget& window, const QString& name, const QString& entry)
{
    auto& list = Reach<QComboBox>(window, name);
    const int index = list.findText(entry);
    ASSERT_GE(index, 0) << name.toStdString() << " has no entry " << entry.toStdString();
    list.setFocus();
    list.setCurrentIndex(index);
    // Setting the index from code does not emit the signals reserved for a user's choice, so they
    // are sent by hand, even when the entry was already current.
    emit list.activated(index);
    emit list.textActivated(entry);
    Settle();
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* const focused = window.window()->focusWidget();
    QTest::keyClick(focused ? focused : &window, key, modifiers);
    Settle();
}

void Click_Cell(QWidget& window, const QString& grid, int row, int column)
{
    auto& view = Reach<GridView>(window, grid);
    const QModelIndex cell = view.model()->index(row, column);
    ASSERT_TRUE(cell.isValid()) << grid.toStdString() << " has no row " << row;
    view.setFocus();
    // The click is aimed at the cell's place in the viewport, so a cell scrolled out of sight
    // would be missed.
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    Settle();
}

void Type_Cell(QWidget& window, const QString& grid, int row, int column, const QString& text)
{
    Reach<GridView>(window, grid).Focus_Cell(row, column);
    Press(window, Qt::Key_F2);
    if (auto* list = qobject_cast<QComboBox*>(window.window()->focusWidget()))
        list->setCurrentText(text);
    else if (text.isEmpty())
        Press(window, Qt::Key_Delete);
    else
        Send_Text(window, text);
    Press(window, Qt::Key_Return);
}

QString Text_Of(const QWidget& window, const QString& name)
{
    const QWidget& control = Find(window, name);
    // A property that the control lacks gives an invalid value and the next is tried; an empty
    // text is valid and is returned as it is.
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    throw std::runtime_error(name.toStdString() + " shows no text");
}

QStringList Column_Of(const QWidget& window, const QString& grid, int column)
{
    const auto& view = Find<GridView>(window, grid);
    QStringList texts;
    for (int row = 0; row < view.Row_Count(); ++row)
        texts << view.Text_At(row, column);
    return texts;
}

QString Focused(const QWidget& window)
{
    const QWidget* focused = window.window()->focusWidget();
    return focused ? focused->objectName() : QString();
}
