/*
 * Creates a loudspeaker for a circuit window and feeds it. Its input function reads the window's
 * values, time scale, run state and output level each time it is called. Run, value and scale
 * changes call Follow, and output switches call Switched. A window with a laSpeaker label shows
 * the notice there, and the label is hidden while the notice is empty.
 */
#include "circuits/speakerhookup.h"

#include "circuits/circuitform.h"
#include "circuits/speaker.h"

#include <QLabel>

TSpeaker* AttachSpeaker(TCircuitForm* circuit)
{
    auto* speaker = new TSpeaker(circuit, circuit->acSpeaker, [circuit] {
        return TSpeakerInput{circuit->RunValues(), circuit->TimeScale(), circuit->Running(), circuit->OutputHigh(),
                             &TimeScaleName};
    });
    QObject::connect(circuit, &TCircuitForm::runChanged, speaker, &TSpeaker::Follow);
    QObject::connect(circuit, &TCircuitForm::runValuesChanged, speaker, &TSpeaker::Follow);
    QObject::connect(circuit, &TCircuitForm::timeScaleChanged, speaker, &TSpeaker::Follow);
    QObject::connect(circuit, &TCircuitForm::outputSwitched, speaker, &TSpeaker::Switched);
    // Its notice shows where the window has a place for it.
    if (auto* label = circuit->findChild<QLabel*>(QStringLiteral("laSpeaker"))) {
        label->setWordWrap(true);
        label->hide();
        // The label is visible only while there is something to say.
        QObject::connect(speaker, &TSpeaker::noticeChanged, label, [label](const QString& notice) {
            label->setText(notice);
            label->setVisible(!notice.isEmpty());
        });
    }
    return speaker;
}
