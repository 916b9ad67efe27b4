#include "ui/design.h"

#include "ui/accessible.h"
#include "ui/designstyle.h"
#include "ui/framepacer.h"
#include "ui/image.h"
#include "ui/memo.h"
#include "ui/shape.h"
#include "ui/spoken.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

QPoint OnScreen(const QWidget* window, QPoint position, QSize frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    // The corner only moves inward when the window is larger than the area.
    const auto fit = [](int at, int size, int first, int length) {
        return std::max(first, std::min(at, first + length - size));
    };
    return {fit(position.x(), frame.width(), area.left(), area.width()),
            fit(position.y(), frame.height(), area.top(), area.height())};
}

} // namespace

void PlaceOnScreen(QWidget* window, int left, int top)
{
    window->move(OnScreen(window, QPoint(Px(left), Px(top)), window->size()));
    window->setProperty("placed", true);
}

void KeepOnScreen(QWidget* window)
{
    // Once, at the first activation: the window manager has framed the
    // window by then, and may have shifted it a little.
    if (!window->property("placed").toBool())
        return;
    window->setProperty("placed", false);
    const QRect frame = window->frameGeometry();
    const QPoint position = OnScreen(window, frame.topLeft(), frame.size());
    if (position != frame.topLeft())
        window->move(position);
}

QFont ConsolasFont(int pixelHeight)
{
    // The text boxes are sized for Consolas on the designer's screen: advances
    // of at most 0.55 em and lines 1.17 em apart. Where Consolas is missing,
    // the system's monospace face gets the largest size that keeps within
    // both, hinted to whole pixels as there, so the boxes wrap and fill as
    // designed.
    static std::map<int, QFont> fonts;
    const int design = Px(pixelHeight);
    if (const auto known = fonts.find(design); known != fonts.end())
        return known->second;

    static const QString face = QFontDatabase::hasFamily(QStringLiteral("Consolas"))
                                    ? QStringLiteral("Consolas")
                                    : QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QFont font(face);
    font.setStyleHint(QFont::Monospace);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(std::max(1, design));
    for (int size = design; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(QLatin1Char('0')) <= design * 0.55 && metrics.lineSpacing() <= design * 1.17)
            break;
    }
    fonts.emplace(design, font);
    return font;
}

namespace {

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// Every fixed background is light: its text is fixed to black with it, or
// a dark colour scheme would write light text on it.
void SetBaseColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

namespace {

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The lists' items stand 23 design pixels apart.
class TItemHeight : public QStyledItemDelegate {
public:
    TItemHeight(int height, QObject* parent) : QStyledItemDelegate(parent), iHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), iHeight};
    }

private:
    int iHeight;
};

// Enter and Return press a focused button, as Space does.
class TEnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

TShape* MakeShape(QWidget* parent, TKind kind)
{
    auto* shape = new TShape(parent);
    switch (kind) {
    case TKind::Chip:
        shape->setPenWidth(5);
        break;
    case TKind::Wire:
        shape->setBrushColor(Qt::black);
        break;
    case TKind::Dot:
        shape->setForm(TShape::TForm::Circle);
        shape->setBrushColor(Qt::black);
        break;
    case TKind::Led:
        shape->setForm(TShape::TForm::Circle);
        shape->setBrushColor(Colors::Lime);
        shape->setBrushStyle(Qt::DiagCrossPattern);
        break;
    case TKind::PlateOpen:
        shape->setPenWidth(2);
        break;
    default:
        break;
    }
    return shape;
}

QLabel* MakeLabel(QWidget* parent, const TDesignRow& row, const QString& text, const QString& hint)
{
    auto* label = new QLabel(text, parent);
    label->setFont(DesignFont(row.look & lkTitle ? 20 : 17, row.look & (lkBold | lkTitle), row.look & lkUnderline));
    if (row.look & lkCentre)
        label->setAlignment(Qt::AlignCenter);
    if (row.look & lkBlue)
        SetTextColor(label, Colors::Blue);
    if (row.look & lkYellowOnBlack) {
        SetBackground(label, QPalette::Window, Qt::black);
        SetTextColor(label, Colors::Yellow);
    }
    if (!hint.isEmpty())
        label->setToolTip(hint);
    return label;
}

// A table's text in the user's language; symbols and empty texts are not in
// the catalogues and come back as they are.
QString Translated(const char* context, const char* text)
{
    return *text ? QCoreApplication::translate(context, text) : QString();
}

QWidget* MakeControl(QWidget* parent, const TDesignRow& row, const char* context)
{
    const QString text = Translated(context, row.text);
    switch (row.kind) {
    case TKind::Panel:
    case TKind::Chip:
    case TKind::Wire:
    case TKind::Resistor:
    case TKind::Dot:
    case TKind::Led:
    case TKind::PlateOpen:
        return MakeShape(parent, row.kind);
    case TKind::Label:
    case TKind::StaticText:
        return MakeLabel(parent, row, text, Translated(context, row.hint));
    case TKind::Memo: {
        auto* memo = new TMemo(parent);
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A text longer than its box, as a translation may be, scrolls;
        // one that fits shows no bar.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        memo->setFocusPolicy(Qt::ClickFocus);
        memo->setFont(ConsolasFont(15));
        memo->document()->setDocumentMargin(2);
        memo->setPlainText(text);
        if (row.look & lkMoneyGreen)
            SetBaseColor(memo, Colors::MoneyGreen);
        if (row.look & lkCream)
            SetBaseColor(memo, Colors::Cream);
        return memo;
    }
    case TKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setFont(DesignFont(17));
        if (row.look & lkRight)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row.look & lkCentre)
            edit->setAlignment(Qt::AlignCenter);
        if (row.look & lkConsolas) {
            // The monospaced fields are the running times, rewritten a
            // hundred times a second with digits only: shaping, which a
            // complex script needs and digits never do, is left out.
            QFont font = ConsolasFont(15);
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            edit->setFont(font);
        }
        if (row.look & lkReadOnly)
            edit->setReadOnly(true);
        // A result wider than its field shows its leading digits, the ones
        // that matter, rather than its end.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
            if (edit->isReadOnly())
                edit->setCursorPosition(0);
        });
        if (row.look & lkCream)
            SetBaseColor(edit, Colors::Cream);
        if (row.look & lkNoTab)
            edit->setFocusPolicy(Qt::ClickFocus);
        edit->setStyle(DesignStyle());
        return edit;
    }
    case TKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setFont(DesignFont(17));
        combo->addItems(text.split(QLatin1Char('\n')));
        combo->setEditable(false);
        combo->setItemDelegate(new TItemHeight(Px(23), combo));
        combo->setFocusPolicy(Qt::ClickFocus);
        combo->setStyle(DesignStyle());
        return combo;
    }
    case TKind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setFont(DesignFont(17));
        button->setAutoDefault(false);
        static auto* enterPresses = new TEnterPresses(qApp);
        button->installEventFilter(enterPresses);
        return button;
    }
    case TKind::ClickArea:
        return new TImage(parent);
    case TKind::DiodePicture:
        return new TImage(parent, TImage::TPicture::DiodeDown);
    }
    return nullptr;
}

bool IsWindowed(TKind kind)
{
    return kind == TKind::StaticText || kind == TKind::Memo || kind == TKind::Edit || kind == TKind::Combo
        || kind == TKind::Button;
}

} // namespace

namespace {

// A caption wider than its room is set in a condensed cut of its face until
// it fits: a face wider than the design's would otherwise run a label under
// the control beside it. Only when even that fails does the label grow,
// condensed no further than is still easily read (a longer translation).
void FitCaption(QLabel* label)
{
    const int room = label->property("designRoom").toInt();
    QFont font = label->font();
    font.setStretch(QFont::AnyStretch);
    label->setFont(font);
    if (const int natural = label->sizeHint().width(); room > 0 && natural > room) {
        // Widths shrink about in proportion to the stretch; a condensed cut
        // of the face may differ a little, so narrow on until it fits.
        for (int stretch = std::max<int>(QFont::Condensed, 100 * room / natural);
             stretch >= QFont::Condensed; --stretch) {
            font.setStretch(stretch);
            label->setFont(font);
            if (label->sizeHint().width() <= room)
                break;
        }
    }
    if (label->property("designFixed").toBool())
        label->resize(std::max(room, label->sizeHint().width()), label->height());
    else
        label->resize(label->sizeHint());
}

} // namespace

namespace {

bool Inside(const TDesignRow& inner, const TDesignRow& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
        && inner.top + std::max(inner.height, 1) <= outer.top + outer.height;
}

bool InsideChip(const TDesignRow& row, std::span<const TDesignRow> rows)
{
    return std::ranges::any_of(rows, [&](const TDesignRow& chip) { return chip.kind == TKind::Chip && Inside(row, chip); });
}

// What assistive technology is told of the drawing: wires, dots and bodies
// are not there; the chip stands for the labels printed inside it. The
// labels printed on the drawing ("+VS", "0V", "10 nF", "R₁") are not there
// either: read in among the texts beside them they would pass for prose, and
// what they say the chip, the LEDs, the switches and the fields tell.
void MarkDrawing(QWidget* parent, std::span<const TDesignRow> rows)
{
    for (const TDesignRow& row : rows) {
        QWidget* control = Control<QWidget>(parent, row.name);
        switch (row.kind) {
        case TKind::Panel:
            for (const TDesignRow& inside : rows)
                if ((inside.kind == TKind::Label || inside.kind == TKind::StaticText) && Inside(inside, row)
                    && !InsideChip(inside, rows))
                    MarkDecorative(Control<QWidget>(parent, inside.name));
            MarkDecorative(control);
            break;
        case TKind::Wire:
        case TKind::Resistor:
        case TKind::Dot:
        case TKind::PlateOpen:
        case TKind::DiodePicture:
            MarkDecorative(control);
            break;
        case TKind::Led:
            MarkLed(control);
            break;
        case TKind::Chip:
            for (const TDesignRow& inside : rows) {
                if ((inside.kind != TKind::Label && inside.kind != TKind::StaticText) || !Inside(inside, row))
                    continue;
                auto* label = Control<QLabel>(parent, inside.name);
                if (*inside.hint)
                    MarkChipPin(label, control);
                else
                    MarkChip(control, label);
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

namespace {

// A caption or button that needs more room than its design gives it, as a
// longer translation may, grows to the right; what stands beside it on its
// right, in its row, moves along, and a window grows with what it holds.
// English texts fit their rooms: then nothing moves.
void MakeRoom(QWidget* parent, std::span<const TDesignRow> rows)
{
    for (const TDesignRow& row : rows) {
        QWidget* control = Control<QWidget>(parent, row.name);
        int grow = 0;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            // One pixel each side within the frame, as the designed captions have.
            grow = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 2 - button->width();
            if (grow > 0)
                button->resize(button->width() + grow, button->height());
        } else if (auto* label = qobject_cast<QLabel*>(control); label && row.width > 0) {
            grow = label->width() - Px(row.width);
        }
        if (grow <= 0)
            continue;
        const QRect grown = control->geometry();
        const int oldRight = grown.right() - grow;
        for (const TDesignRow& other : rows) {
            if (other.kind != TKind::Label && !IsWindowed(other.kind))
                continue;
            QWidget* beside = Control<QWidget>(parent, other.name);
            const QRect at = beside->geometry();
            if (beside != control && at.left() > oldRight && at.top() <= grown.bottom() && at.bottom() >= grown.top())
                beside->move(at.left() + grow, at.top());
        }
    }
    // How far the right edge of the contents moved: by so much the window grows.
    int designRight = 0, right = 0;
    for (const TDesignRow& row : rows) {
        const QRect at = Control<QWidget>(parent, row.name)->geometry();
        designRight = std::max(designRight, Px(row.left) + Px(row.width));
        right = std::max(right, at.left() + std::max(at.width(), Px(row.width)));
    }
    const int grown = std::max(0, right - designRight);
    parent->setProperty("grownBy", grown);
    if (grown > 0 && parent->isWindow())
        parent->setFixedWidth(parent->width() + grown);
}

} // namespace

const char* TextContext(const QWidget* parent, const char* context)
{
    return context ? context : parent->window()->metaObject()->className();
}

void BuildDesign(QWidget* parent, std::span<const TDesignRow> rows, const char* context)
{
    InstallAccessibility();
    context = TextContext(parent, context);
    for (const TDesignRow& row : rows) {
        QWidget* control = MakeControl(parent, row, context);
        control->setObjectName(QString::fromLatin1(row.name));
        SetDesignGeometry(control, row.left, row.top, row.width, row.height);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setProperty("designRoom", Px(row.width));
            label->setProperty("designFixed", row.width > 0 && row.height > 0);
            FitCaption(label);
        } else if (row.width == 0) {
            control->adjustSize();
        }
    }
    MakeRoom(parent, rows);
    for (const TDesignRow& row : rows)
        if (IsWindowed(row.kind))
            Control<QWidget>(parent, row.name)->raise();
    // Labels on the white schematic panel: black unless they have a colour of their own.
    for (const TDesignRow& panelRow : rows) {
        if (panelRow.kind != TKind::Panel)
            continue;
        const QRect panel = Control<QWidget>(parent, panelRow.name)->geometry();
        for (const TDesignRow& row : rows)
            if ((row.kind == TKind::Label || row.kind == TKind::StaticText) && !(row.look & (lkBlue | lkYellowOnBlack)))
                if (QWidget* label = Control<QWidget>(parent, row.name); panel.contains(label->geometry().center()))
                    SetTextColor(label, Qt::black);
    }
    MarkDrawing(parent, rows);
}

void SetCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    FitCaption(label);
}

void ShowText(QLineEdit* display, const QString& text)
{
    if (display->text() != text)
        TFramePacer::Of(display)->Change(display, [&] { display->setText(text); });
}

void DescribeControls(QWidget* parent, std::span<const TAccessibleText> texts, const char* context)
{
    context = TextContext(parent, context);
    for (const TAccessibleText& text : texts) {
        QWidget* control = Control<QWidget>(parent, text.control);
        control->setAccessibleName(SpokenText(Translated(context, text.name)));
        control->setAccessibleDescription(SpokenText(Translated(context, text.description)));
    }
}

void LinkLabels(QWidget* parent, std::span<const TLabelFor> links)
{
    for (const TLabelFor& link : links)
        Control<QLabel>(parent, link.label)->setBuddy(Control<QWidget>(parent, link.control));
}

void DesignControlMissing(const QWidget* parent, const char* name)
{
    throw std::logic_error(std::string("no control named ") + name + " in " + parent->objectName().toStdString());
}
