/*
 * Ties a window's quantity table to its edit fields and unit controls. For the mode in sCalc it
 * decides which quantities are given and which are computed. TCalcPanel keeps the unit chosen for
 * each quantity, takes units typed after numbers, builds the TCalcInput a calculation reads, and
 * writes the TCalcResult back. The usual order is the constructor once, then Activate on each
 * showing, then edits, then Input, the calculation and Apply. bCalcDone is true only between a
 * successful Apply and the next edit of a given quantity or the next activation.
 */
#include "circuits/calcpanel.h"

#include "circuits/calcerror.h"
#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/messages.h"
#include "ui/spoken.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A given quantity is editable and a tab stop in the default colour, a
// computed one read-only, skipped and cream.
void SetComputedField(QLineEdit* edit, bool computed)
{
    // ClickFocus keeps a computed field out of the Tab chain while it can still be clicked to
    // select its text.
    edit->setReadOnly(computed);
    edit->setFocusPolicy(computed ? Qt::ClickFocus : Qt::StrongFocus);
    if (computed) {
        SetBaseColor(edit, Colors::Cream);
        return;
    }
    // Only Base and Text are taken back from the application palette, in all three colour groups.
    // This undoes the cream of an earlier activation and leaves the edit's other palette roles as
    // they are.
    QPalette palette = edit->palette();
    const QPalette standard = QApplication::palette(edit);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto role : {QPalette::Base, QPalette::Text})
            palette.setBrush(group, role, standard.brush(group, role));
    edit->setPalette(palette);
}

// The keyboard's way to a unit, with examples of the quantity's own.
QString TypedUnitHint(std::span<const TUnit> units)
{
    // The unit list is identified by the address of its first element. Any span that does not
    // start at CapacitanceUnits or ResistanceUnits gets the time examples.
    const auto examples = [&units]() -> std::pair<const char*, const char*> {
        if (units.data() == std::data(CapacitanceUnits))
            return {"100n", "10u"};
        if (units.data() == std::data(ResistanceUnits))
            return {"4k7", "1M"};
        return {"20ms", "2min"};
    }();
    return TCalcPanel::tr("A unit may be typed after the number, as in %1 or %2.")
        .arg(QLatin1String(examples.first), QLatin1String(examples.second));
}

} // namespace

// The panel is a child of the form and goes with it. It keeps a reference to calc and pointers
// into rows, so both must outlive it.
TCalcPanel::TCalcPanel(QWidget* form, const QString& calc, std::span<const TQuantityRow> rows)
    : QObject(form), pForm(form), sCalc(calc)
{
    for (const TQuantityRow& row : rows) {
        QLineEdit* edit = Control<QLineEdit>(form, FieldName(row.field));
        // The design's name and description are kept before TellUnit rewrites them, so later unit
        // changes append to the original text and do not pile up.
        TQuantity quantity{&row, edit, nullptr, nullptr, row.activationUnit, edit->accessibleName(),
                           edit->accessibleDescription()};
        if (row.unitControl) {
            // One name is looked up as both a combo box and a label. The design supplies one of
            // them; a row naming neither is reported as a missing control.
            quantity.unitBox = form->findChild<QComboBox*>(QString::fromLatin1(row.unitControl));
            quantity.unitLabel = form->findChild<QLabel*>(QString::fromLatin1(row.unitControl));
            if (!quantity.unitBox && !quantity.unitLabel)
                DesignControlMissing(form, row.unitControl);
        }
        if (quantity.unitBox) {
            quantity.unitBox->clear();
            for (const TUnit& unit : row.units)
                quantity.unitBox->addItem(QString::fromUtf8(unit.name));
            // The index is set before the signals are connected, so building the panel does not
            // trigger UnitPicked or TellUnit for a quantity not yet in Quantities.
            quantity.unitBox->setCurrentIndex(row.activationUnit);
            const TCalcField field = row.field;
            // activated fires only on a user pick, which UnitPicked may undo. currentIndexChanged
            // also fires on programmatic changes, so the accessible name follows every change.
            connect(quantity.unitBox, &QComboBox::activated, this, [this, field](int index) { UnitPicked(field, index); });
            connect(quantity.unitBox, &QComboBox::currentIndexChanged, this, [this, field] { TellUnit(*Find(field)); });
        }
        // A quantity that is always computed neither withdraws the calculation nor takes typed
        // units.
        if (row.computedIn != TComputedIn::Always) {
            const TCalcField field = row.field;
            connect(quantity.edit, &QLineEdit::textChanged, this, [this, field] { TextChanged(field); });
            connect(quantity.edit, &QLineEdit::editingFinished, this,
                    [this, field] { TakeTypedUnit(*const_cast<TQuantity*>(Find(field)), true); });
        }
        // The lambdas capture the field, not a pointer, so a reallocation of Quantities does not
        // leave them dangling.
        Quantities.push_back(quantity);
    }
    // Run after all quantities are in place, so each field's accessible name names its unit from
    // the start.
    for (const TQuantity& quantity : Quantities)
        TellUnit(quantity);
}

QString TCalcPanel::UnitText(const TQuantity& quantity) const
{
    if (quantity.unitBox)
        return quantity.unitBox->currentText();
    return quantity.unitLabel ? quantity.unitLabel->text() : QString();
}

void TCalcPanel::TellUnit(const TQuantity& quantity)
{
    const QString unit = UnitText(quantity);
    // Without a unit control, the field keeps the name and description of the design.
    if (unit.isEmpty())
        return;
    // The unit is known here: it is spoken as words in the sentence of the user's language.
    const QString name
        = tr("%1, in %2", "a field's name and its unit").arg(SpokenText(quantity.name), SpokenUnitName(unit));
    // Set only when the text differs.
    if (quantity.edit->accessibleName() != name)
        quantity.edit->setAccessibleName(name);
    // The examples stay as they are typed: spoken as words, they would not
    // tell what to type.
    QString description = tr("In %1. %2", "a field's unit and its description")
                              .arg(SpokenUnitName(unit), SpokenText(quantity.description));
    // Only a unit box can take a typed unit, so only such a field gets the hint on typing one.
    if (quantity.unitBox)
        description += QStringLiteral(". ") + TypedUnitHint(quantity.row->units);
    if (quantity.edit->accessibleDescription() != description)
        quantity.edit->setAccessibleDescription(description);
}

void TCalcPanel::TakeTypedUnit(TQuantity& quantity, bool tell)
{
    // Read-only, computed or box-less fields are left alone, so a result Apply wrote is never
    // split.
    if (!quantity.unitBox || quantity.edit->isReadOnly() || Computed(quantity))
        return;
    const std::optional<TTypedValue> typed =
        SplitTypedUnit(quantity.edit->text().toStdString(), quantity.row->units, DecimalSeparator());
    // Text without a recognised unit after it stays as typed.
    if (!typed)
        return;
    SetTextQuietly(quantity.edit, QString::fromStdString(typed->number));
    quantity.unitBox->setCurrentIndex(typed->unit);
    // Remembered so that a later lock in UnitPicked and RememberedUnit see the typed unit.
    quantity.remembered = typed->unit;
    if (tell)
        Announce(pForm, SpokenText(tr("%1: %2 %3", "a field's name, the number and the unit typed after it")
                                       .arg(quantity.name, quantity.edit->text(), UnitText(quantity))));
}

void TCalcPanel::TakeTypedUnits()
{
    // Runs without announcements; only leaving a field reads the taken value out.
    for (TQuantity& quantity : Quantities)
        TakeTypedUnit(quantity);
}

// Linear search; returns nullptr for a field not in the table.
const TCalcPanel::TQuantity* TCalcPanel::Find(TCalcField field) const
{
    for (const TQuantity& quantity : Quantities)
        if (quantity.row->field == field)
            return &quantity;
    return nullptr;
}

// Every mode other than "resistance" computes the time period.
bool TCalcPanel::Computed(const TQuantity& quantity) const
{
    // sCalc is read at each call, so a mode change in the window applies on the next check.
    const bool resistance = sCalc == QLatin1String("resistance");
    switch (quantity.row->computedIn) {
    case TComputedIn::Never: return false;
    case TComputedIn::TimePeriodMode: return !resistance;
    case TComputedIn::ResistanceMode: return resistance;
    case TComputedIn::Always: return true;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

void TCalcPanel::Activate()
{
    bCalcDone = false;
    for (TQuantity& quantity : Quantities) {
        quantity.edit->clear();
        if (quantity.unitBox) {
            quantity.unitBox->setCurrentIndex(quantity.row->activationUnit);
            quantity.remembered = quantity.row->activationUnit;
        }
        // Always-computed fields keep their design look. The others get the role for the current
        // mode.
        if (quantity.row->computedIn != TComputedIn::Always)
            SetComputedField(quantity.edit, Computed(quantity));
    }
    bCalcDone = false;
    // The table needs at least one row, since front() of an empty vector is undefined.
    Quantities.front().edit->setFocus();
}

void TCalcPanel::TextChanged(TCalcField field)
{
    // Writes into computed fields never withdraw the done flag.
    if (const TQuantity* quantity = Find(field); quantity && !Computed(*quantity))
        bCalcDone = false;
}

void TCalcPanel::UnitPicked(TCalcField field, int index)
{
    TQuantity* quantity = const_cast<TQuantity*>(Find(field));
    if (!quantity || !quantity->unitBox)
        return;
    // For a computed quantity the pick is undone by going back to the unit the last Apply or
    // activation set.
    if (Computed(*quantity))
        quantity->unitBox->setCurrentIndex(quantity->remembered);
    else
        quantity->remembered = index;
}

TCalcInput TCalcPanel::Input(const QString& circuit, const TResistorTable* resistors)
{
    // Typed units come first, so the number check below and the input both see bare numbers with
    // the units they selected.
    TakeTypedUnits();
    // A text that is no number stops the calculation with the general error
    // report; the focus waits in that field, so that closing the report
    // brings the user back to it rather than to where Enter was pressed.
    for (const TQuantity& quantity : Quantities) {
        const std::string text = quantity.edit->text().toStdString();
        // Empty text passes here. Only the first unreadable given field takes the focus, and the
        // input is still built.
        if (quantity.row->computedIn != TComputedIn::Always && !Computed(quantity) && !text.empty()
            && !ReadFloat(text)) {
            quantity.edit->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    TCalcInput input;
    input.calc = sCalc.toStdString();
    input.circuit = circuit.toStdString();
    input.resistors = resistors;
    for (const TQuantity& quantity : Quantities)
        if (quantity.unitBox)
            input.Set(quantity.row->field, quantity.edit->text().toStdString(), quantity.unitBox->currentIndex());
        else
            input.Set(quantity.row->field, quantity.edit->text().toStdString(), 0);
    return input;
}

bool TCalcPanel::Apply(const TCalcResult& result, bool warnings, const QString& adaptionText)
{
    if (result.Failed()) {
        // Edit falls back to a control lookup, so result.focus may name a field outside the table.
        Edit(result.focus)->setFocus();
        ShowMessage(pForm, tr("Input error"), CalcErrorText(result), TMessageKind::Error);
        bCalcDone = false;
        return false;
    }
    // Timer ticks go on while the notice is open; they still run on the old durations.
    if (result.adapted && warnings)
        ShowMessage(pForm, tr("Input adaption"), adaptionText, TMessageKind::Warning);
    QStringList spoken;
    for (TQuantity& quantity : Quantities) {
        const auto& text = result.Text(quantity.row->field);
        if (text)
            SetTextQuietly(quantity.edit, QString::fromStdString(*text));
        if (const auto& unit = result.Unit(quantity.row->field)) {
            if (quantity.unitBox) {
                quantity.unitBox->setCurrentIndex(*unit);
                quantity.remembered = *unit;
            } else if (quantity.unitLabel) {
                // The result's unit index must lie inside the row's units. A label gets no signal
                // on change, so TellUnit is called directly.
                SetCaption(quantity.unitLabel, QString::fromUtf8(quantity.row->units[static_cast<std::size_t>(*unit)].name));
                TellUnit(quantity);
            }
        }
        if (text)
            spoken << (quantity.name + QLatin1Char(' ') + quantity.edit->text() + QLatin1Char(' ') + UnitText(quantity)).trimmed();
    }
    // Set after the writes, since text changes could otherwise withdraw it.
    bCalcDone = true;
    Announce(pForm, SpokenText(spoken.join(QStringLiteral(", "))));
    return true;
}

int TCalcPanel::RememberedUnit(TCalcField field) const
{
    const TQuantity* quantity = Find(field);
    // -1 means the field is not in the table.
    return quantity ? quantity->remembered : -1;
}

QLineEdit* TCalcPanel::Edit(TCalcField field) const
{
    const TQuantity* quantity = Find(field);
    return quantity ? quantity->edit : Control<QLineEdit>(pForm, FieldName(field));
}

// Example: given fields A and B, then a Calculate button, give the tab orders A→B and B→Calculate.
// The first control only becomes the starting point.
void TCalcPanel::ChainTabOrder(std::initializer_list<QWidget*> after)
{
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const TQuantity& quantity : Quantities)
        if (quantity.row->computedIn != TComputedIn::Always)
            chain(quantity.edit);
    for (QWidget* control : after)
        chain(control);
}

void TCalcPanel::EnterCalculates(QPushButton* button)
{
    for (const TQuantity& quantity : Quantities)
        if (quantity.row->computedIn != TComputedIn::Always) {
            QLineEdit* field = quantity.edit;
            // Read-only is checked at the moment Enter is pressed, because a field's role changes
            // with each activation.
            connect(field, &QLineEdit::returnPressed, button, [field, button] {
                if (!field->isReadOnly())
                    button->click();
            });
        }
}
