#pragma once

#include "circuits/circuitform.h"
#include "core/tolerance.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSpreadPlot;

// What real parts make of the circuit calculated last: the times of an
// ideal chip beside the calculator's, the worst case of parts at their
// limits, the spread of many circuits built with parts drawn within their
// tolerances, and where a measurement lies in it. It follows the circuit it
// was opened from and recomputes whenever its values or a choice change.
class TfTolerance : public QWidget {
    Q_OBJECT
public:
    TfTolerance();

    // A circuit whose acTolerance opens this window beside it.
    void Watch(TCircuitForm* circuit);
    // Follows a circuit's calculated values; nullptr follows none.
    void Follow(TCircuitForm* circuit);
    const TCircuitForm* Followed() const { return pFollowed; }
    void ShowBeside(TCircuitForm* circuit);

    void cobToleranceChange();
    void edMeasuredChange();
    void btCopyClick();
    void btSavePictureClick();
    bool SavePicture(const QString& fileName);

    // The figures shown, for the tests: the tolerances chosen and the draw.
    TTolerances Tolerances() const { return tTolerances; }
    const TSpread& Spread() const { return tSpread; }
    const TTimingParts& Parts() const { return tParts; }
    // The read-out in words, as shown; the caption a copied or saved picture carries.
    QString ReadOut() const;
    QStringList Caption() const;

    QLabel* laCircuit;
    QComboBox* cobToleranceR;
    QComboBox* cobToleranceC;
    QCheckBox* cbChipError;
    QTableWidget* tbFigures;
    TSpreadPlot* imHistogram;
    QLabel* laReadOut;
    QLineEdit* edMeasured;
    QComboBox* cobUMeasured;
    QLabel* laPlace;
    QPushButton* btCopy;
    QPushButton* btSavePicture;

private:
    void Recompute(bool announce);
    void ShowFigures();
    void ShowPicture();
    void ShowReadOut(bool announce);
    // The measurement typed, as the main quantity (f of an oscillator); nothing if none is.
    std::optional<double> Measured() const;
    void FillUnits();

    QPointer<TCircuitForm> pFollowed;
    TTimingParts tParts;
    TTolerances tTolerances;
    TSpread tSpread;
    bool bValid = false;
    QString sFolder;
    QString sPlace;
    // The choice just changed, told before the new read-out.
    QString sChoice;
};

extern TfTolerance* fTolerance;
