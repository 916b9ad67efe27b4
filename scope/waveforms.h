#pragma once

#include "circuits/circuitform.h"
#include "core/wavetrace.h"
#include "scope/readout.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class TFlowLayout;
class TTraceListener;
class TWavePlot;
struct TPlotMoment;

// The scope: the capacitor voltage and the output of a simulated circuit,
// drawn as it runs, triggered on the rising edge of the output so that it
// stands still, with the last complete cycle measured against the
// calculation, two cursors, and the picture and the data to copy and save.
// It follows the circuit window that was active last, or the one it was
// opened from. Switching between this window and a circuit window is no
// activation of the circuit window, so watching never stops a run.
class TfWaveforms : public QWidget {
    Q_OBJECT
public:
    TfWaveforms();

    // A circuit whose run the window may follow: it is followed from its
    // next activation on, and its acWaveforms opens this window beside it.
    void Watch(TCircuitForm* circuit);
    // Follows the record of a circuit; nullptr follows none.
    void Follow(TCircuitForm* circuit);
    const TCircuitForm* Followed() const { return pFollowed; }
    // Shows the window beside the circuit, following it.
    void ShowBeside(TCircuitForm* circuit);

    // Plays the sweep in view, or stops it playing.
    void btListenClick();
    void btHoldClick();
    void btPauseClick();
    void btCopyClick();
    void btSavePictureClick();
    void btSaveDataClick();
    void cbTriggerClick(bool checked);
    void cobTimeScaleChange(int index);
    void tiRepaintTimer();

    // The saving behind the two buttons, once the file is chosen: false
    // after the message that says why nothing was written.
    bool SavePicture(const QString& fileName);
    bool SaveData(const QString& fileName);
    // What a copied or saved picture carries below it: the circuit, its
    // values, the time scale, the held sweep and the read-out, now.
    QStringList Caption() const;

    TWavePlot* imPlot;
    QLabel* laHint;
    QLabel* laMeasured;
    QLabel* laCursors;
    QCheckBox* cbTrigger;
    QComboBox* cobTimeScale;
    QPushButton* btListen;
    QPushButton* btHold;
    QPushButton* btPause;
    QPushButton* btCopy;
    QPushButton* btSavePicture;
    QPushButton* btSaveData;
    QTimer* tiRepaint;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One moment of the record, copied: a picture, its caption and the data
    // saved with it all come from one.
    struct TSnapshot {
        TWaveTrace trace;
        double nowMs = 0;
        bool valid = false;
    };
    TSnapshot Snapshot() const;
    QStringList Caption(const TSnapshot& snapshot, bool withHeld = true) const;
    QImage Picture(const TSnapshot& snapshot) const;
    bool SavePicture(const QString& fileName, const TSnapshot& snapshot);
    bool SaveData(const QString& fileName, const TSnapshot& snapshot);
    TReadOut ReadOut(const TPlotMoment& moment) const;
    void SetHeld(bool held);
    void SoundCursor();
    void ShowTimeScale();
    const TWaveTrace* Trace() const;
    void LayOut();
    void SetText(QLabel* label, const QString& text);
    void ShowCursors();
    // Keeps the read-out as tall as its longest form for the values followed.
    void ReserveReadOut();
    // No larger than the room on the screen, as far as the minimum size allows.
    void FitInto(QSize room);
    void ShowHint();
    void ShowMeasured();
    void SetPaused(bool paused);
    QString AskFileName(const QString& title, const QStringList& filters, const QString& name);

    QPointer<TCircuitForm> pFollowed;
    QString sFolder;
    std::uint64_t iMeasuredRevision = ~std::uint64_t{0};
    TReadOut tReadOut;
    int iSpokenLine = 0;
    TTraceListener* pListener;
    TFlowLayout* pControls;
};

extern TfWaveforms* fWaveforms;
