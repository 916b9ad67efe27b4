#pragma once

#include "calc/calcunits.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Which calculator mode computes a quantity; in the other mode it is given.
enum class TComputedIn { Never, TimePeriodMode, ResistanceMode, Always };

// One row of a window's quantity table: the quantity (its edit field is
// FieldName(field)), the control that shows its unit (a unit box, a label for
// a result's unit, or none), the units with the one an activation picks, and
// the mode that computes it.
struct TQuantityRow {
    TCalcField field;
    const char* unitControl;
    std::span<const TUnit> units;
    int activationUnit;
    TComputedIn computedIn;
};

// The calculator part of a circuit window, driven by its quantity table: the
// field roles and units an activation sets, the lock on a computed quantity's
// unit, the calculation-done flag that an edit of a given quantity withdraws,
// the input a calculation reads and the writing of its result.
class TCalcPanel : public QObject {
    Q_OBJECT
public:
    // calc is the window's sCalc, read where the mode matters.
    TCalcPanel(QWidget* form, const QString& calc, std::span<const TQuantityRow> rows);

    // Empties every field, puts back the activation units, gives each
    // quantity its role in the mode sCalc names and focuses the first.
    void Activate();
    // An edit of a given quantity withdraws the last calculation.
    void TextChanged(TCalcField field);
    // A computed quantity keeps the unit its last calculation chose, so a
    // pick is undone; a given one remembers it.
    void UnitPicked(TCalcField field, int index);

    // A unit typed after a given quantity's number selects that unit and
    // leaves the number; done when the field is left and before a calculation.
    void TakeTypedUnits();
    // What a calculation reads, after the typed units are taken.
    TCalcInput Input(const QString& circuit, const TResistorTable* resistors);
    // An input error focuses its field and shows it; a success shows the
    // adaption notice (while warnings are on), writes the texts and units,
    // sets the done flag last, since the writes withdraw it, and has the
    // values written read out.
    bool Apply(const TCalcResult& result, bool warnings, const QString& adaptionText);

    // Enter in a given quantity calculates, as the button does.
    void EnterCalculates(QPushButton* button);
    // Tab order: the given quantities in table order, then the controls after them.
    void ChainTabOrder(std::initializer_list<QWidget*> after);

    bool Done() const { return bCalcDone; }
    int RememberedUnit(TCalcField field) const;
    QLineEdit* Edit(TCalcField field) const;

private:
    struct TQuantity {
        const TQuantityRow* row;
        QLineEdit* edit;
        QComboBox* unitBox;
        QLabel* unitLabel;
        int remembered;
        QString name, description;   // for assistive technology, without the unit
    };
    const TQuantity* Find(TCalcField field) const;
    bool Computed(const TQuantity& quantity) const;
    // Told, the value taken is announced with its unit in words.
    void TakeTypedUnit(TQuantity& quantity, bool tell = false);
    QString UnitText(const TQuantity& quantity) const;
    // The field's accessible name and description say its current unit.
    void TellUnit(const TQuantity& quantity);

    QWidget* pForm;
    std::vector<TQuantity> Quantities;
    const QString& sCalc;
    bool bCalcDone = false;
};
