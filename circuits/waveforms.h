#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class TWavePlot;
class TWaveTrace;

// The capacitor voltage and the output of the monostable or astable circuit,
// whichever window was activated last, drawn as the circuit runs. Switching
// between this window and a circuit window is no activation of the circuit
// window, so watching never stops a run.
class TfWaveforms : public QWidget {
    Q_OBJECT
public:
    TfWaveforms();

    // Follows the record of fMonoStable or fAstable; nullptr follows none.
    void Follow(QWidget* circuit);
    const QWidget* Followed() const { return pFollowed; }

    void btPauseClick();
    void btCopyClick();
    void tiRepaintTimer();

    TWavePlot* imPlot;
    QLabel* laHint;
    QPushButton* btPause;
    QPushButton* btCopy;
    QTimer* tiRepaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const TWaveTrace* Trace() const;
    void ShowHint();

    QWidget* pFollowed = nullptr;
};

extern TfWaveforms* fWaveforms;
