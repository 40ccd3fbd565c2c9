#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace telvaro {

namespace {

const char* const MembersProperty = "telvaroAccessibleMembers";
const char* const GroupProperty = "telvaroAccessibleGroup";

// The members of a container, held by the container itself.
class GroupMembers : public QObject {
public:
    // Being a child of the container, the list is deleted with it. The QPointers turn null when a
    // member widget is destroyed first.
    GroupMembers(QWidget* container, QAccessible::Role role, const QList<QWidget*>& members)
        : QObject(container), Role(role) {
        for (QWidget* member : members) {
            Members << member;
        }
    }
    QAccessible::Role Role;
    QList<QPointer<QWidget>> Members;

    // Child indices count only the members still alive, so they move down when an earlier member
    // is destroyed. childCount, child and indexOfChild all go through this list and therefore
    // agree.
    QList<QWidget*> living() const {
        QList<QWidget*> widgets;
        for (const QPointer<QWidget>& member : Members) {
            if (!member.isNull()) {
                widgets << member.data();
            }
        }
        return widgets;
    }
};

// Gives null for an object without the property, which is how the factory tells groups from other
// widgets. dynamic_cast is used because GroupMembers has no Q_OBJECT macro, which qobject_cast
// needs.
GroupMembers* membersOf(const QObject* object) {
    return dynamic_cast<GroupMembers*>(object->property(MembersProperty).value<QObject*>());
}

class GroupAccessible : public QAccessibleWidget {
public:
    // The role is read here once, so members must not be null; afterwards the QPointer covers the
    // list being deleted before this interface.
    GroupAccessible(QWidget* container, GroupMembers* members)
        : QAccessibleWidget(container, members->Role), members_(members) {}

    int childCount() const override { return members_.isNull() ? 0 : members_->living().size(); }
    QAccessibleInterface* child(int index) const override {
        if (members_.isNull()) {
            return nullptr;
        }
        const QList<QWidget*> widgets = members_->living();
        return index >= 0 && index < widgets.size()
                   ? QAccessible::queryAccessibleInterface(widgets[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (members_.isNull() || child == nullptr) {
            return -1;
        }
        // A child that is no widget casts to null, which living() does not contain, so the answer
        // is -1.
        return members_->living().indexOf(qobject_cast<QWidget*>(child->object()));
    }

private:
    QPointer<GroupMembers> members_;
};

// A button inside a group: a push button as Qt presents one, with the group as
// its parent.
class GroupedButtonAccessible : public QAccessibleWidget {
public:
    GroupedButtonAccessible(QAbstractButton* button, QWidget* group)
        : QAccessibleWidget(button, QAccessible::Button), group_(group) {}

    // Without this the button would name its real parent widget while the group lists it as a
    // child. Once the group is destroyed the real parent is used again.
    QAccessibleInterface* parent() const override {
        return group_.isNull() ? QAccessibleWidget::parent()
                               : QAccessible::queryAccessibleInterface(group_.data());
    }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            // The fallback is the caption without its mnemonic mark: "&Close" is read as "Close".
            // text() returns a copy, so the button itself is unchanged.
            text = button()->text().remove(QLatin1Char('&'));
        }
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        if (const auto* push = qobject_cast<const QPushButton*>(button())) {
            state.defaultButton = push->isDefault();
        }
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }
    // A press on a disabled button is dropped here and not passed on. click() acts as a user's
    // click does, so the connected slots run and a checkable button toggles.
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (button()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because the constructor accepts only a QAbstractButton.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QPointer<QWidget> group_;
};

const char* const ReadOnlyTextProperty = "telvaroAccessibleReadOnlyText";
const char* const EditableTextProperty = "telvaroAccessibleEditableText";

// A line edit: the text interface over the field's text, selection and caret,
// whose attribute runs cover the whole text (Qt's own presentation answers them
// with empty runs, and Orca 43 then reads a line without its last character).
// A read-only field has no editable text interface and no editable state; an
// editable one both.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    LineEditAccessible(QLineEdit* field, bool editable)
        : QAccessibleWidget(field, QAccessible::EditableText), editable_(editable) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface && editable_) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return field()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = !editable_ || field()->isReadOnly();
        state.editable = editable_ && !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // A line edit has at most one selection, index 0. For another index, or with nothing selected,
    // both ends are 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With room for only one selection, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override {
        // QLineEdit wants a start and a length, while the interface gives two offsets: 3 to 7
        // becomes start 3, length 4.
        field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        // end is exclusive: offsets 2 to 5 of "12.54" give ".54".
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    // The left edge is the width of all the text before the character. The offset just past the
    // last character has no rectangle and gives an empty one.
    QRect characterRect(int offset) const override {
        const QString text = field()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        // The text as laid out from the left of the field's contents.
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect contents = field()->contentsRect();
        const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect character(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                              contents.height());
        // Accessibility clients work in screen coordinates, so only the corner is mapped; the size
        // stays.
        return QRect(field()->mapToGlobal(character.topLeft()), character.size());
    }
    // Searches with characterRect, so a point inside the rectangle reported for a character leads
    // back to that character. A point outside the text gives -1.
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    // A line edit keeps its caret in view, so moving the caret to the start of the range does the
    // scrolling.
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    // The whole text is reported as a single run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text, as typing it would change it.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (field()->isReadOnly()) {
            return;
        }
        const QString before = field()->text();
        start = qBound(0, start, static_cast<int>(before.size()));
        end = qBound(start, end, static_cast<int>(before.size()));
        field()->setText(before.left(start) + text + before.mid(end));
        field()->setCursorPosition(start + static_cast<int>(text.size()));
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool editable_;
};

const char* const DocumentProperty = "telvaroAccessibleDocument";

// A read-only text view read as a document: one character of text per position
// of the document's cursor, so that offsets and the caret agree.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentAccessible(QTextEdit* view) : QAccessibleWidget(view, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The document's text with its marks of paragraphs, lines, tables and
    // frames as line ends and an object (a picture) as a space.
    QString readable() const {
        QString text = view()->document()->toRawText();
        for (QChar& c : text) {
            switch (c.unicode()) {
            case 0x2029: // paragraph separator
            case 0x2028: // line separator
            case 0xFDD0: // start of a frame or table cell
            case 0xFDD1: // end of a frame
                c = QLatin1Char('\n');
                break;
            case 0xFFFC: // an object
            case 0x00A0: // no-break space
                c = QLatin1Char(' ');
                break;
            default:
                break;
            }
        }
        // The document ends with a paragraph separator of its own, no text.
        if (text.endsWith(QLatin1Char('\n'))) {
            text.chop(1);
        }
        return text;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = view()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(qBound(0, position, characterCount()));
        view()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override { return readable().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(readable().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        const QRect rect = view()->cursorRect(cursor);
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        view()->ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A line is a line as laid out in the view; the other units as Qt counts them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        }
        QTextCursor cursor(view()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        // A cursor on its own knows no layout: the view's lines are those of its
        // block's layout.
        const QTextBlock block = cursor.block();
        const QTextLayout* layout = block.layout();
        const int inBlock = cursor.position() - block.position();
        *start = block.position();
        *end = block.position() + block.length() - 1;
        if (layout != nullptr && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(qMax(0, inBlock));
            if (line.isValid()) {
                *start = block.position() + line.textStart();
                *end = *start + line.textLength();
            }
        }
        *end = qMin(*end, characterCount());
        return text(*start, *end);
    }

private:
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }
};

QAccessibleInterface* telvaroAccessible(const QString& className, QObject* object) {
    // Only for the object's own class: the factories are asked for each of its
    // base classes in turn.
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(DocumentProperty).toBool()) {
        if (auto* view = qobject_cast<QTextEdit*>(widget)) {
            return new DocumentAccessible(view);
        }
    }
    if (GroupMembers* members = membersOf(widget)) {
        return new GroupAccessible(widget, members);
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (field->property(ReadOnlyTextProperty).toBool()) {
            return new LineEditAccessible(field, false);
        }
        if (field->property(EditableTextProperty).toBool()) {
            return new LineEditAccessible(field, true);
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (auto* group =
                qobject_cast<QWidget*>(button->property(GroupProperty).value<QObject*>())) {
            return new GroupedButtonAccessible(button, group);
        }
    }
    return nullptr;
}

void installFactory() {
    // The static initialiser runs once, so the factory is registered a single time however many
    // widgets are presented.
    static const bool installed = [] {
        QAccessible::installFactory(telvaroAccessible);
        return true;
    }();
    (void)installed;
}

// Drops an interface Qt made for the object before it was given its own (for an
// event sent while the window was being built), so that the next request makes
// the object's own.
template <typename Own>
void forgetOtherInterface(QObject* object) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made != nullptr && dynamic_cast<Own*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void TAccessibleList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QListWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

void TAccessibleList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // The focus is on the current row, once the list's own focus has been told.
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive() && hasFocus() && currentRow() >= 0) {
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(currentRow());
            QAccessible::updateAccessibility(&focused);
        }
    });
}

void announceAsDescription(QWidget* widget, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Qt 6.4 sends a description change with the object itself where the new
    // text belongs, and Orca 43 cannot speak that; the event goes out here as the
    // AT-SPI bridge of a later Qt sends it, on Qt's own connection to the
    // accessibility bus (named "a11y"), from the object's path. Drop this once Qt
    // sends the text.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || accessible == nullptr) {
        return;
    }
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") +
            QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    changed << QStringLiteral("accessible-description") << 0 << 0
            << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(QVariantMap());
    bus.send(changed);
}

void presentAsGroup(QWidget* container, QAccessible::Role role, const QList<QWidget*>& members) {
    installFactory();
    // The property holds the list as a plain QObject pointer, the type membersOf reads back.
    container->setProperty(MembersProperty, QVariant::fromValue(static_cast<QObject*>(
                                                new GroupMembers(container, role, members))));
    forgetOtherInterface<GroupAccessible>(container);
    for (QWidget* member : members) {
        // Only buttons learn about their group; other members are listed as its children but keep
        // their own interface and parent.
        if (qobject_cast<QAbstractButton*>(member) != nullptr) {
            member->setProperty(GroupProperty,
                                QVariant::fromValue(static_cast<QObject*>(container)));
            forgetOtherInterface<GroupedButtonAccessible>(member);
        }
    }
}

void presentAsReadOnlyText(QLineEdit* field) {
    installFactory();
    field->setProperty(ReadOnlyTextProperty, true);
    forgetOtherInterface<LineEditAccessible>(field);
}

void presentAsDocument(QTextEdit* view) {
    installFactory();
    view->setProperty(DocumentProperty, true);
    forgetOtherInterface<DocumentAccessible>(view);
}

void presentAsEditableText(QLineEdit* field) {
    installFactory();
    field->setProperty(EditableTextProperty, true);
    forgetOtherInterface<LineEditAccessible>(field);
}

} // namespace telvaro
