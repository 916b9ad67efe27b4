#include "ui/accessible.h"

#include "ui/shape.h"
#include "ui/spoken.h"

#include <QAbstractItemView>
#include <QAction>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QCoreApplication>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QFontMetrics>
#include <QTextCursor>
#include <QStyle>
#include <QValidator>

#include <algorithm>

namespace {

const char* const DecorativeKey = "kvDecorative";
const char* const ChipKey = "kvChipTitle";
const char* const PinKey = "kvPinOf";
const char* const LedKey = "kvLed";
const char* const LedCaptionKey = "kvLedCaption";
const char* const QuietKey = "kvQuiet";
const char* const AnnouncedKey = "kvAnnounced";
const char* const AnnouncedAtKey = "kvAnnouncedAt";
const char* const LedToldAtKey = "kvLedToldAt";
const char* const LedToldLitKey = "kvLedToldLit";
const char* const NoticeName = "kvNotice";
const char* const NoticeTurnKey = "kvNoticeTurn";
const char* const ForgottenKey = "kvNoticesForgotten";
const char* const NoticeHiderName = "kvNoticeHider";
const char* const NoticeGoneName = "kvNoticeGone";
constexpr int Notices = 3;
constexpr qint64 QuietMs = 1000;
// Long enough for a screen reader to have read a notice's name.
constexpr int NoticeShownMs = 3000;

bool Marked(const QObject* object, const char* key)
{
    return object->property(key).isValid();
}

// The children a screen reader is told of: those Qt would list, less the
// drawing and the chip's pins, which the chip lists itself.
QList<QWidget*> AccessibleChildren(const QWidget* parent)
{
    QList<QWidget*> children;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child) || Marked(child, DecorativeKey)
            || Marked(child, PinKey))
            continue;
        children.append(child);
    }
    return children;
}

class TWidgetListAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

protected:
    virtual QList<QWidget*> Children() const = 0;
};

const char* const ExplanationKeyName = "kvExplanationKey";

// A circuit window is a window with its caption as name; its description
// ends with the key to its explanations, where it has one.
class TFormAccessible : public TWidgetListAccessible {
public:
    explicit TFormAccessible(QWidget* form) : TWidgetListAccessible(form, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = TWidgetListAccessible::text(t);
        if (t == QAccessible::Description
            && widget()->findChild<QShortcut*>(QString::fromLatin1(ExplanationKeyName), Qt::FindDirectChildrenOnly)) {
            const QString key = QCoreApplication::translate(
                "Explanations", "F6 moves to the explanations, one after the other; the arrow keys read them line "
                                "by line, and Tab leaves them.");
            text = text.isEmpty() ? key : text + QLatin1Char(' ') + key;
        }
        return text;
    }

protected:
    QList<QWidget*> Children() const override { return AccessibleChildren(widget()); }
};

// The chip: one object named by the title printed on it, holding its pins.
class TChipAccessible : public TWidgetListAccessible {
public:
    explicit TChipAccessible(QWidget* chip) : TWidgetListAccessible(chip, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            if (auto* title = qobject_cast<QLabel*>(widget()->property(ChipKey).value<QObject*>()))
                return title->text();
        return QAccessibleWidget::text(t);
    }

protected:
    QList<QWidget*> Children() const override
    {
        QList<QWidget*> pins;
        for (QObject* object : widget()->parentWidget()->children())
            if (object->property(PinKey).value<QObject*>() == widget())
                pins.append(static_cast<QWidget*>(object));
        return pins;
    }
};

// A pin number inside the chip; its hint tells what the pin does.
class TPinAccessible : public QAccessibleWidget {
public:
    explicit TPinAccessible(QLabel* pin) : QAccessibleWidget(pin, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->property(PinKey).value<QObject*>());
    }
};

bool Lit(const QWidget* led)
{
    return static_cast<const TShape*>(led)->brushStyle() == Qt::SolidPattern;
}

// An LED says what it is called on screen and whether it is lit.
class TLedAccessible : public QAccessibleWidget {
public:
    explicit TLedAccessible(QWidget* led) : QAccessibleWidget(led, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QString caption = widget()->property(LedCaptionKey).toString();
        if (caption.isEmpty())
            caption = widget()->accessibleName();
        return Lit(widget()) ? QCoreApplication::translate("TLed", "%1, lit", "an LED's name when lit").arg(caption)
                             : QCoreApplication::translate("TLed", "%1, dark", "an LED's name when dark").arg(caption);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Lit(widget());
        state.readOnly = true;
        return state;
    }
};

// The page inside a text box, named like the box so nothing is unnamed.
class TViewportAccessible : public QAccessibleWidget {
public:
    explicit TViewportAccessible(QWidget* viewport) : QAccessibleWidget(viewport, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->parentWidget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// A unit box says which quantity it belongs to, and its value is the unit:
// Qt's own list box on this platform takes the unit for its name, so that
// two of them would both be called "kΩ". Screen readers on this platform take
// a closed list box's value from its text, which is the unit shown.
class TUnitBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TUnitBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Box()->accessibleName().isEmpty() ? Box()->currentText() : Box()->accessibleName();
        case QAccessible::Value:
            return Box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return Box()->view() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Box()->view() ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Box()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A single-line field, as Qt's own makes it but for its text attributes:
// Qt 6.4 gives every offset an empty run of attributes (from the offset to
// itself), and Orca, which splits a line by the runs to find its language,
// then reads the line without its last character ("1" for "10"). Here the
// one run is the whole text.
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TLineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Value)
            text = Shown();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            text = Edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString value = text;
        int position = 0;
        if (const QValidator* validator = Edit()->validator();
            validator && validator->validate(value, position) != QValidator::Acceptable)
            return;
        Edit()->setText(value);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        if (Edit()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(Caret(offset), boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(Caret(offset), boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(Caret(offset), boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = Shown();
        if (offset < 0 || offset >= text.size())
            return {};
        // Measured from the font, as the field lays its text out when it fits;
        // moving the caret to ask would be told to the reader as a move.
        const QLineEdit* edit = Edit();
        const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics(edit->font());
        const int width = metrics.horizontalAdvance(text);
        int start = room.left();
        const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        if (width < room.width()) {
            if (alignment & Qt::AlignRight)
                start = room.right() - width;
            else if (alignment & Qt::AlignHCenter)
                start = room.left() + (room.width() - width) / 2;
        }
        const int left = start + metrics.horizontalAdvance(text.left(offset));
        const int right = start + metrics.horizontalAdvance(text.left(offset + 1));
        return QRect(edit->mapToGlobal(QPoint(left, room.top())), QSize(right - left, room.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // No formatting: one run over the whole text.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override
    {
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        Edit()->setText(Edit()->text().insert(offset, text));
        Edit()->setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: a hidden password is not told.
    QString Shown() const
    {
        switch (Edit()->echoMode()) {
        case QLineEdit::Normal: return Edit()->text();
        case QLineEdit::NoEcho: return {};
        default: return QString(Edit()->text().size(), QLatin1Char('*'));
        }
    }
    // -2 asks at the caret.
    int Caret(int offset) const { return offset == -2 ? Edit()->cursorPosition() : offset; }
};

// An item of a popup menu that has a shortcut, as Qt's own makes it but for
// its key binding: Qt 6.4 gives the shortcut alone, which a screen reader on
// this platform takes for the item's mnemonic path and does not say. Here it
// comes third, where such readers look for the accelerator ("F8",
// "Ctrl+3"). The menu is looked up each time: a context menu is made anew
// for every showing, and the item outlives it.
class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TMenuItemAccessible(QAction* action) : pAction(action) {}

    bool isValid() const override { return pAction && Menu(); }
    QObject* object() const override { return pAction; }
    QWindow* window() const override
    {
        const QMenu* menu = Menu();
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        QMenu* menu = Menu();
        return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!pAction)
            return {};
        switch (t) {
        case QAccessible::Name: {
            QString name = pAction->text();
            name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            return name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        }
        case QAccessible::Accelerator:
            return pAction->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return pAction->statusTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QMenu* menu = Menu();
        if (!menu || !pAction)
            return {};
        const QRect inside = menu->actionGeometry(pAction);
        return {menu->mapToGlobal(inside.topLeft()), inside.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu* menu = Menu();
        if (!pAction || !menu)
            return state;
        state.focusable = true;
        state.disabled = !pAction->isEnabled();
        state.invisible = !pAction->isVisible() || !menu->isVisible();
        state.focused = state.hotTracked = menu->activeAction() == pAction;
        state.checkable = pAction->isCheckable();
        state.checked = pAction->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return {pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && pAction && pAction->isEnabled())
            pAction->trigger();
    }
    // Mnemonic path, full path, accelerator.
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {QString(), QString(), text(QAccessible::Accelerator)};
    }

private:
    QMenu* Menu() const
    {
        if (!pAction)
            return nullptr;
        QMenu* last = nullptr;
        for (QObject* object : pAction->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(object)) {
                if (menu->isVisible())
                    return menu;
                last = menu;
            }
        return last;
    }

    QPointer<QAction> pAction;
};

// What a window announces: a notification named by its text.
class TNoticeAccessible : public QAccessibleWidget {
public:
    explicit TNoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object);
        action && className == QLatin1String("QAction") && !action->shortcut().isEmpty() && !action->menu()
        && !action->isSeparator())
        return new TMenuItemAccessible(action);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String(NoticeName))
        return new TNoticeAccessible(widget);
    if (className == QLatin1String("TForm"))
        return new TFormAccessible(widget);
    // A window of its own built on a plain widget (not a dialog, not a main
    // window) would otherwise be told as a mere area, not as a window.
    if (className == QLatin1String("QWidget") && widget->isWindow() && widget->windowType() != Qt::Popup)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("TShape")) {
        if (Marked(widget, ChipKey))
            return new TChipAccessible(widget);
        if (Marked(widget, LedKey))
            return new TLedAccessible(widget);
        return nullptr;
    }
    if (className == QLatin1String("QLineEdit"))
        return new TLineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QComboBox"))
        return new TUnitBoxAccessible(static_cast<QComboBox*>(widget));
    if (className == QLatin1String("QLabel") && Marked(widget, PinKey))
        return new TPinAccessible(static_cast<QLabel*>(widget));
    if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String("qt_scrollarea_viewport")
        && qobject_cast<QPlainTextEdit*>(widget->parentWidget()))
        return new TViewportAccessible(widget);
    return nullptr;
}

QAccessible::UpdateHandler NextHandler = nullptr;
bool Announcing = false;
bool Rebuilding = false;
bool WritingQuietly = false;

// Text events of a quiet display reach assistive technology only through
// AnnounceDisplay; emptying it is told at once.
bool QuietNoise(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
        break;
    default:
        return false;
    }
    if (Rebuilding || WritingQuietly)
        return true;
    auto* display = qobject_cast<QLineEdit*>(event->object());
    if (Announcing || !display || !Marked(display, QuietKey))
        return false;
    if (display->text().isEmpty()) {
        display->setProperty(AnnouncedKey, QString());
        return false;
    }
    return true;
}

// What happens in a window that is not shown is told to nobody. A screen
// reader looks at the state of every object it hears of, and keeps it: an
// object it heard of while its window was hidden (built, filled in, named)
// it would keep as invisible for good, since on showing Qt 6.4 tells it only
// that the object is showing, never that it is visible, and a review of the
// window then skips it. Heard of first when shown, it is seen as it is.
// Menus are left alone: their items change marks while closed.
bool InHiddenWindow(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
        return false;
    default:
        break;
    }
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(object)->window();
    return !window->isVisible() && window->windowType() != Qt::Popup;
}

void UpdateFilter(QAccessibleEvent* event)
{
    if (QuietNoise(event) || InHiddenWindow(event))
        return;
    // Hands the event on as if this filter were not there.
    QAccessible::installUpdateHandler(NextHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(UpdateFilter);
}

// An interface made before the mark was set is dropped, so the next query
// makes the marked one.
void Remade(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void InstallAccessibility()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    if (const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(UpdateFilter);
        previous != UpdateFilter)
        NextHandler = previous;
}

void MarkDecorative(QWidget* widget)
{
    widget->setProperty(DecorativeKey, true);
    Remade(widget);
}

void MarkChip(QWidget* chip, QLabel* title)
{
    chip->setProperty(ChipKey, QVariant::fromValue<QObject*>(title));
    MarkDecorative(title);
    Remade(chip);
}

void MarkChipPin(QLabel* pin, QWidget* chip)
{
    pin->setProperty(PinKey, QVariant::fromValue<QObject*>(chip));
    Remade(pin);
}

void MarkLed(QWidget* led)
{
    led->setProperty(LedKey, true);
    Remade(led);
}

void SetLedCaption(QWidget* led, const QString& caption)
{
    led->setProperty(LedCaptionKey, caption);
}

namespace {

void TellLedNow(QWidget* led)
{
    led->setProperty(LedToldAtKey, QDeadlineTimer::current().deadline());
    led->setProperty(LedToldLitKey, Lit(led));
    QAccessibleEvent name(led, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent state(led, changed);
    QAccessible::updateAccessibility(&state);
}

} // namespace

void TellLedChanged(QWidget* led)
{
    // Called at every change of a running circuit's output: with no
    // assistive technology listening there is nobody to tell.
    if (led->isHidden() || !QAccessible::isActive())
        return;
    const QVariant at = led->property(LedToldAtKey);
    const qint64 since = at.isValid() ? QDeadlineTimer::current().deadline() - at.toLongLong() : QuietMs;
    if (since >= QuietMs) {
        TellLedNow(led);
        return;
    }
    // Within the quiet second the latest state waits for its end.
    auto* pending = led->findChild<QTimer*>(QStringLiteral("kvLedPending"));
    if (!pending) {
        pending = new QTimer(led);
        pending->setObjectName(QStringLiteral("kvLedPending"));
        pending->setSingleShot(true);
        QObject::connect(pending, &QTimer::timeout, led, [led] {
            if (!led->isHidden() && led->property(LedToldLitKey).toBool() != Lit(led))
                TellLedNow(led);
        });
    }
    if (!pending->isActive())
        pending->start(static_cast<int>(QuietMs - since));
}

namespace {

// Hides a window's notices when the window hides: shown again, the window
// would have its old notices read out as if they were new.
class TNoticeHider : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            for (QWidget* notice : static_cast<QWidget*>(watched)->findChildren<QWidget*>(
                     QString::fromLatin1(NoticeName), Qt::FindDirectChildrenOnly))
                notice->hide();
        return false;
    }
};

} // namespace

void Announce(QWidget* window, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!window->findChild<QObject*>(QString::fromLatin1(NoticeHiderName), Qt::FindDirectChildrenOnly)) {
        auto* hider = new TNoticeHider(window);
        hider->setObjectName(QString::fromLatin1(NoticeHiderName));
        window->installEventFilter(hider);
    }
    // A reader reads a notification's name when it gets to the event, maybe
    // after the next announcement: each of a few takes its turn, so that a
    // name is not rewritten before it was read.
    QList<QWidget*> notices = window->findChildren<QWidget*>(QString::fromLatin1(NoticeName), Qt::FindDirectChildrenOnly);
    while (notices.size() < Notices) {
        auto* notice = new QWidget(window);
        notice->setObjectName(QString::fromLatin1(NoticeName));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        notice->hide();
        Remade(notice);
        // Read once, a notice goes: a reader that meets it later, at the
        // next showing of its window or in a review of the window, would
        // take an old word for a new one.
        auto* gone = new QTimer(notice);
        gone->setObjectName(QString::fromLatin1(NoticeGoneName));
        gone->setSingleShot(true);
        gone->setInterval(NoticeShownMs);
        QObject::connect(gone, &QTimer::timeout, notice, &QWidget::hide);
        notices.append(notice);
    }
    const int turn = (window->property(NoticeTurnKey).toInt() + 1) % Notices;
    window->setProperty(NoticeTurnKey, turn);
    for (QWidget* other : notices)
        if (other != notices.at(turn))
            other->hide();
    QWidget* notice = notices.at(turn);
    window->setProperty(ForgottenKey, false);
    notice->setAccessibleName(text);
    notice->show();
    notice->findChild<QTimer*>(QString::fromLatin1(NoticeGoneName), Qt::FindDirectChildrenOnly)->start(NoticeShownMs);
}

QString LastAnnouncement(const QWidget* window)
{
    const QList<QWidget*> notices =
        window->findChildren<QWidget*>(QString::fromLatin1(NoticeName), Qt::FindDirectChildrenOnly);
    const int turn = window->property(NoticeTurnKey).toInt();
    if (window->property(ForgottenKey).toBool())
        return {};
    return turn < notices.size() ? notices.at(turn)->accessibleName() : QString();
}

void ForgetAnnouncements(QWidget* window)
{
    for (QWidget* notice :
         window->findChildren<QWidget*>(QString::fromLatin1(NoticeName), Qt::FindDirectChildrenOnly))
        notice->hide();
    // The notices keep their names, as everything in the tree is named.
    window->setProperty(ForgottenKey, true);
}

namespace {

// The window's explanation texts, from the top and then from the left.
QList<QPlainTextEdit*> Explanations(QWidget* window)
{
    QList<QPlainTextEdit*> texts;
    for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
        if (text->isVisible() && text->isReadOnly() && !Marked(text, DecorativeKey))
            texts.append(text);
    std::stable_sort(texts.begin(), texts.end(), [window](const QPlainTextEdit* a, const QPlainTextEdit* b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return texts;
}

} // namespace

void AddExplanationKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F6), window);
    key->setObjectName(QString::fromLatin1(ExplanationKeyName));
    QObject::connect(key, &QShortcut::activated, window, [window] {
        const QList<QPlainTextEdit*> texts = Explanations(window);
        if (texts.isEmpty())
            return;
        const qsizetype at = texts.indexOf(qobject_cast<QPlainTextEdit*>(window->focusWidget()));
        QPlainTextEdit* next = texts.at((at + 1) % texts.size());
        // Read with a caret, but not typed into; Tab goes on to the controls.
        next->setTextInteractionFlags(next->textInteractionFlags() | Qt::TextSelectableByKeyboard);
        next->setTabChangesFocus(true);
        if (next->focusPolicy() == Qt::NoFocus)
            next->setFocusPolicy(Qt::ClickFocus);
        next->moveCursor(QTextCursor::Start);
        next->setFocus(Qt::ShortcutFocusReason);
    });
}

void AddRepeatKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), window);
    key->setObjectName(QStringLiteral("kvRepeatKey"));
    QObject::connect(key, &QShortcut::activated, window, [window] {
        const QString last = LastAnnouncement(window);
        Announce(window, last.isEmpty() ? QCoreApplication::translate("Announce", "Nothing has been announced yet.") : last);
    });
}

void SetRebuilding(bool rebuilding)
{
    Rebuilding = rebuilding;
}

void SetTextQuietly(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    WritingQuietly = true;
    field->setText(text);
    WritingQuietly = false;
}

void TellFocusAfterActivation(QWidget* window)
{
    QTimer::singleShot(0, window, [window] {
        QWidget* focus = window->focusWidget();
        if (!QAccessible::isActive() || !window->isActiveWindow() || !focus || !focus->hasFocus())
            return;
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

void MakeQuietDisplay(QLineEdit* display)
{
    display->setProperty(QuietKey, true);
}

void AnnounceDisplay(QLineEdit* display, bool final)
{
    // Called at every tick: with no assistive technology listening there is
    // nobody to tell, and the first value told later is a fresh insert.
    if (!QAccessible::isActive())
        return;
    const QString text = display->text();
    const QString announced = display->property(AnnouncedKey).toString();
    if (text == announced)
        return;
    const qint64 now = QDeadlineTimer::current().deadline();
    const QVariant at = display->property(AnnouncedAtKey);
    if (!final && !announced.isEmpty() && at.isValid() && now - at.toLongLong() < 1000)
        return;
    // The event carries what a speech engine should say ("0.07 seconds"),
    // which a screen reader reads out; the field keeps its text.
    Announcing = true;
    if (announced.isEmpty()) {
        QAccessibleTextInsertEvent event(display, 0, SpokenText(text));
        event.setCursorPosition(display->cursorPosition());
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(display, 0, SpokenText(announced), SpokenText(text));
        event.setCursorPosition(display->cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
    Announcing = false;
    display->setProperty(AnnouncedKey, text);
    display->setProperty(AnnouncedAtKey, now);
}
