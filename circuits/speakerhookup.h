#pragma once

class TCircuitForm;
class TSpeaker;

// Puts a loudspeaker on the circuit window's output, switched by its
// acSpeaker and fed by its signals; the window owns it.
TSpeaker* AttachSpeaker(TCircuitForm* circuit);
