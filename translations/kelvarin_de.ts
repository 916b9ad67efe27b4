<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announce</name>
    <message>
        <source>Nothing has been announced yet.</source>
        <translation>Es wurde noch nichts angesagt.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>File not found: %1 (looked in %2)</source>
        <translation>Datei nicht gefunden: %1 (gesucht in %2)</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 is an invalid float</source>
        <translation>%1 ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1 is an invalid integer</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>resistors.txt is not a regular file</source>
        <translation>resistors.txt ist keine normale Datei</translation>
    </message>
    <message>
        <source>resistors.txt is larger than 64 KiB</source>
        <translation>resistors.txt ist größer als 64 KiB</translation>
    </message>
    <message>
        <source>resistors.txt holds more than 24 base values</source>
        <translation>resistors.txt enthält mehr als 24 Grundwerte</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is outside 10 to 99</source>
        <translation>resistors.txt, Zeile %1: Der Grundwert %2 liegt nicht zwischen 10 und 99</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is not greater than the one before</source>
        <translation>resistors.txt, Zeile %1: Der Grundwert %2 ist nicht größer als der vorige</translation>
    </message>
    <message>
        <source>resistors.txt gives %1 standard values of at least 2 Ω; the table needs exactly 161</source>
        <translation>resistors.txt ergibt %1 Normwerte ab 2 Ω; die Tabelle braucht genau 161</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a typed value, quoted in a sentence</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>F6 moves to the explanations, one after the other; the arrow keys read them line by line, and Tab leaves them.</source>
        <translation>F6 springt zu den Erläuterungen, eine nach der anderen; die Pfeiltasten lesen sie Zeile für Zeile, und Tab verlässt sie.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;End program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>kilohertz</source>
        <translation>Kilohertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>Millisekunde</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>Millivolt</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>Millivolt</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>kilohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>one</source>
        <comment>plural rule</comment>
        <extracomment>how a spoken unit&apos;s singular is chosen: write &quot;one&quot; where only the number 1 takes it, &quot;below two&quot; where every number under 2 does (French: 0,5 seconde, 1,5 seconde)</extracomment>
        <translation>one</translation>
    </message>
</context>
<context>
    <name>TCalcError</name>
    <message>
        <source>No standard resistor values are loaded: check the file resistors.txt.</source>
        <translation>Es sind keine Normwerte für Widerstände geladen: Bitte die Datei resistors.txt prüfen.</translation>
    </message>
    <message>
        <source>Capacitor C must be greater than 0</source>
        <translation>Der Kondensator C muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Capacitance C must be greater than 0</source>
        <translation>Die Kapazität C muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Mark time Tm must be greater than 0!</source>
        <translation>Die Impulsdauer Tm muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Space time Ts must be greater than 0!</source>
        <translation>Die Pausendauer Ts muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>These mark and space times are not possible with this circuit!</source>
        <translation>Diese Impuls- und Pausendauern sind mit dieser Schaltung nicht möglich!</translation>
    </message>
    <message>
        <source>Time period T must be greater than 0!</source>
        <translation>Die Impulsdauer T muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Resistance R must be greater than 0!</source>
        <translation>Der Widerstand R muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Resistance R1 must be greater than 0!</source>
        <translation>Der Widerstand R1 muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Resistance R2 must be greater than 0!</source>
        <translation>Der Widerstand R2 muss größer als 0 sein!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ!</source>
        <translation>Der Widerstand R muss zwischen 100 Ω und 10 MΩ liegen!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ!</source>
        <translation>Der Widerstand R1 muss zwischen 100 Ω und 10 MΩ liegen!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ!</source>
        <translation>Der Widerstand R2 muss zwischen 100 Ω und 10 MΩ liegen!</translation>
    </message>
    <message>
        <source>Resistance R should be a standard resistor!</source>
        <translation>Der Widerstand R muss ein Normwert sein!</translation>
    </message>
    <message>
        <source>Resistance R1 should be a standard resistor!</source>
        <translation>Der Widerstand R1 muss ein Normwert sein!</translation>
    </message>
    <message>
        <source>Resistance R2 should be a standard resistor!</source>
        <translation>Der Widerstand R2 muss ein Normwert sein!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>Der Widerstand R muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>Der Widerstand R1 muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>Der Widerstand R2 muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>Der Widerstand R muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>Der Widerstand R1 muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>Der Widerstand R2 muss zwischen 100 Ω und 10 MΩ liegen. Er wäre aber %1 MΩ!</translation>
    </message>
    <message>
        <source>Time period T is too long: at most 24 days!</source>
        <translation>Die Impulsdauer T ist zu lang: höchstens 24 Tage!</translation>
    </message>
    <message>
        <source>Mark time Tm is too long: at most 24 days!</source>
        <translation>Die Impulsdauer Tm ist zu lang: höchstens 24 Tage!</translation>
    </message>
    <message>
        <source>Space time Ts is too long: at most 24 days!</source>
        <translation>Die Pausendauer Ts ist zu lang: höchstens 24 Tage!</translation>
    </message>
</context>
<context>
    <name>TCalcPanel</name>
    <message>
        <source>%1, in %2</source>
        <comment>a field&apos;s name and its unit</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>In %1. %2</source>
        <comment>a field&apos;s unit and its description</comment>
        <translation>In %1. %2</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Input adaption</source>
        <translation>Eingabe angepasst</translation>
    </message>
    <message>
        <source>A unit may be typed after the number, as in %1 or %2.</source>
        <translation>Nach der Zahl kann eine Einheit eingegeben werden, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>a field&apos;s name, the number and the unit typed after it</comment>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>TCircuitForm</name>
    <message>
        <source>Waveforms</source>
        <translation>Signalverläufe</translation>
    </message>
    <message>
        <source>What the LEDs show</source>
        <translation>Was die LEDs anzeigen</translation>
    </message>
    <message>
        <source>Which output level lights which LED</source>
        <translation>Welcher Ausgangspegel welche LED leuchten lässt</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Supply voltage and resistor values</source>
        <translation>Betriebsspannung und Widerstandswerte</translation>
    </message>
    <message>
        <source>Lit while the timer output is low</source>
        <translation>Leuchtet, solange der Timer-Ausgang low ist</translation>
    </message>
    <message>
        <source>Lit while the timer output is high</source>
        <translation>Leuchtet, solange der Timer-Ausgang high ist</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Slow motion 1/10</source>
        <translation>Zeitlupe 1/10</translation>
    </message>
    <message>
        <source>Slow motion 1/100</source>
        <translation>Zeitlupe 1/100</translation>
    </message>
    <message>
        <source>Slow motion 1/1000</source>
        <translation>Zeitlupe 1/1000</translation>
    </message>
    <message>
        <source>Fast forward 10×</source>
        <translation>Zeitraffer 10×</translation>
    </message>
    <message>
        <source>slow motion 1/10</source>
        <translation>Zeitlupe 1/10</translation>
    </message>
    <message>
        <source>slow motion 1/100</source>
        <translation>Zeitlupe 1/100</translation>
    </message>
    <message>
        <source>slow motion 1/1000</source>
        <translation>Zeitlupe 1/1000</translation>
    </message>
    <message>
        <source>fast forward 10×</source>
        <translation>Zeitraffer 10×</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Loudspeaker on the output</source>
        <translation>Lautsprecher am Ausgang</translation>
    </message>
    <message>
        <source>Time scale: %1</source>
        <translation>Zeitmaßstab: %1</translation>
    </message>
    <message>
        <source>Tolerances of real parts…</source>
        <translation>Toleranzen realer Bauteile…</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Die Schaltung wurde noch nicht berechnet!</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Kelvarin teaches how the 555 timer chip works: its pins, and the bistable,
monostable and astable circuits built around it, calculated and run in real time.

It reads resistors.txt and opens help.html from the working folder, else from
share/kelvarin beside the folder of the program, else from the standard data
folders (~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).</source>
        <translation>Kelvarin zeigt, wie der Timer-Baustein 555 arbeitet: seine Anschlüsse und die
bistabilen, monostabilen und astabilen Schaltungen mit ihm, berechnet und in
Echtzeit vorgeführt.

Es liest resistors.txt und öffnet help.html aus dem Arbeitsordner, sonst aus
share/kelvarin neben dem Ordner des Programms, sonst aus den Standard-Datenordnern
(~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Finds and reads the data files, runs one calculation, prints what it found and ends: 0 when all is well, 1 if not.</source>
        <translation>Sucht und liest die Datendateien, führt eine Berechnung aus, gibt das Gefundene aus und endet: 0, wenn alles in Ordnung ist, sonst 1.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.
</source>
        <translation>
Hilfe mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &quot;%2&quot;</source>
        <translation>%1: unerwartetes Argument „%2“</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>missing value after &quot;%1&quot;</source>
        <translation>Wert fehlt nach „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &quot;%1&quot;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the program&apos;s name, then what is wrong with its command line</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>start it in a desktop session, over &quot;ssh -X&quot;, or on a virtual display with &quot;xvfb-run kelvarin&quot;</source>
        <translation>in einer Desktop-Sitzung starten, über „ssh -X“ oder auf einem virtuellen Bildschirm mit „xvfb-run kelvarin“</translation>
    </message>
    <message>
        <source>kelvarin: there is no display to show the windows on: %1</source>
        <translation>kelvarin: Es gibt keinen Bildschirm, auf dem die Fenster erscheinen können: %1</translation>
    </message>
    <message>
        <source>kelvarin: cannot connect to the display &quot;%1&quot;: %2</source>
        <translation>kelvarin: Keine Verbindung zum Bildschirm „%1“: %2</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: no platform plug-in is installed (on Debian the package libqt6gui6 has them)</source>
        <translation>kelvarin: Die Fensterplattform „%1“ kann nicht gestartet werden: Es ist kein Plattform-Plug-in installiert (unter Debian enthält sie das Paket libqt6gui6)</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: its plug-in is missing or does not load; installed are %2</source>
        <translation>kelvarin: Die Fensterplattform „%1“ kann nicht gestartet werden: Ihr Plug-in fehlt oder lädt nicht; installiert sind %2</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Astable circuits</source>
        <translation>Astabile Schaltungen</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Bistabile Kippstufe</translation>
    </message>
    <message>
        <source>Monostable circuits</source>
        <translation>Monostabile Schaltungen</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Kelvarin help</source>
        <translation>Kelvarin-Hilfe</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here.</source>
        <translation>Kein Webbrowser hat die Hilfeseite geöffnet, darum zeigt Kelvarin sie hier.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here. The arrow keys and Page Down read on; Escape closes the window.</source>
        <translation>Kein Webbrowser hat die Hilfeseite geöffnet, darum zeigt Kelvarin sie hier. Die Pfeiltasten und Bild ab lesen weiter; Esc schließt das Fenster.</translation>
    </message>
    <message>
        <source>The help page is shown in Kelvarin&apos;s own window: no web browser opened it.</source>
        <translation>Die Hilfeseite wird in Kelvarins eigenem Fenster gezeigt: Kein Webbrowser hat sie geöffnet.</translation>
    </message>
    <message>
        <source>&amp;Go to heading:</source>
        <translation>&amp;Gehe zu Überschrift:</translation>
    </message>
    <message>
        <source>Go to heading</source>
        <translation>Gehe zu Überschrift</translation>
    </message>
    <message>
        <source>The page&apos;s headings: the one picked is where reading goes on</source>
        <translation>Die Überschriften der Seite: bei der gewählten geht das Lesen weiter</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Verweis: %1</translation>
    </message>
</context>
<context>
    <name>TLed</name>
    <message>
        <source>%1, lit</source>
        <comment>an LED&apos;s name when lit</comment>
        <translation>%1, leuchtet</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <comment>an LED&apos;s name when dark</comment>
        <translation>%1, dunkel</translation>
    </message>
</context>
<context>
    <name>TReadOut</name>
    <message>
        <source>%1 %2 (calculated: none)</source>
        <translation>%1 %2 (berechnet: keine)</translation>
    </message>
    <message>
        <source>%1 %2, none calculated</source>
        <translation>%1 %2, keine berechnet</translation>
    </message>
    <message>
        <source>%1 %2 (calculated %3, %4)</source>
        <translation>%1 %2 (berechnet %3, %4)</translation>
    </message>
    <message>
        <source>%1 %2, as calculated</source>
        <translation>%1 %2, wie berechnet</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % more</source>
        <translation>%1 %2, berechnet %3, %4 % mehr</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % less</source>
        <translation>%1 %2, berechnet %3, %4 % weniger</translation>
    </message>
    <message>
        <source>No complete time period yet: the read-out measures the last one.</source>
        <translation>Noch keine vollständige Impulsdauer: Die Anzeige misst die letzte.</translation>
    </message>
    <message>
        <source>Last complete time period:</source>
        <translation>Letzte vollständige Impulsdauer:</translation>
    </message>
    <message>
        <source>Last complete time period, in circuit time (%1):</source>
        <translation>Letzte vollständige Impulsdauer, in Schaltungszeit (%1):</translation>
    </message>
    <message>
        <source>Time period</source>
        <translation>Impulsdauer</translation>
    </message>
    <message>
        <source>in circuit time (%1)</source>
        <translation>in Schaltungszeit (%1)</translation>
    </message>
    <message>
        <source>Pulse width %1: the output is high while Set is held (%2) and for the time period</source>
        <translation>Impulsbreite %1: Der Ausgang ist high, solange Set gedrückt ist (%2), und während der Impulsdauer</translation>
    </message>
    <message>
        <source>No complete cycle yet: the read-out measures the complete cycles of this run.</source>
        <translation>Noch kein vollständiger Zyklus: Die Anzeige misst die vollständigen Zyklen dieses Laufs.</translation>
    </message>
    <message>
        <source>One complete cycle:</source>
        <translation>Ein vollständiger Zyklus:</translation>
    </message>
    <message>
        <source>One complete cycle, in circuit time (%1):</source>
        <translation>Ein vollständiger Zyklus, in Schaltungszeit (%1):</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodendauer</translation>
    </message>
    <message>
        <source>one cycle</source>
        <translation>ein Zyklus</translation>
    </message>
    <message>
        <source>one cycle, in circuit time (%1)</source>
        <translation>ein Zyklus, in Schaltungszeit (%1)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Frequency: none for a period of 0 ms</source>
        <translation>Frequenz: keine bei einer Periodendauer von 0 ms</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Tastgrad</translation>
    </message>
    <message>
        <source>The computer noticed a switch up to %1 ms late; the times above include that.</source>
        <translation>Der Computer bemerkte einen Wechsel bis zu %1 ms zu spät; die Zeiten oben schließen das ein.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>Die Zeitdauer von %1 ist zu kurz für die Echtzeit, die in ganzen Millisekunden läuft; %2 zeigt sie.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>Die Zeitdauer von %1 ist zu kurz für den %2, der die Schaltung in Schritten von 10 ms laufen lässt; %3 zeigt sie.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>Der Impuls von %1 ist zu kurz für die Echtzeit, die in ganzen Millisekunden läuft; %2 zeigt ihn.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>Der Impuls von %1 ist zu kurz für den %2, der die Schaltung in Schritten von 10 ms laufen lässt; %3 zeigt ihn.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>Die Pause von %1 ist zu kurz für die Echtzeit, die in ganzen Millisekunden läuft; %2 zeigt sie.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>Die Pause von %1 ist zu kurz für den %2, der die Schaltung in Schritten von 10 ms laufen lässt; %3 zeigt sie.</translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles:</source>
        <translation>
            <numerusform>Mittel aus %n vollständigen Zyklus:</numerusform>
            <numerusform>Mittel aus %n vollständigen Zyklen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles, in circuit time (%1):</source>
        <translation>
            <numerusform>Mittel aus %n vollständigen Zyklus, in Schaltungszeit (%1):</numerusform>
            <numerusform>Mittel aus %n vollständigen Zyklen, in Schaltungszeit (%1):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles</source>
        <translation>
            <numerusform>Mittel aus %n Zyklus</numerusform>
            <numerusform>Mittel aus %n Zyklen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles, in circuit time (%1)</source>
        <translation>
            <numerusform>Mittel aus %n Zyklus, in Schaltungszeit (%1)</numerusform>
            <numerusform>Mittel aus %n Zyklen, in Schaltungszeit (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelfTest</name>
    <message>
        <source>resistors.txt: %1
help.html: %2
</source>
        <translation>resistors.txt: %1
help.html: %2
</translation>
    </message>
    <message>
        <source>Monostable, C = 10 µF, wanted T = 1 s: R = %1 %2, T = %3 %4
</source>
        <translation>Monostabile Kippstufe, C = 10 µF, gewünschte T = 1 s: R = %1 %2, T = %3 %4
</translation>
    </message>
    <message>
        <source>kelvarin: %1
</source>
        <translation>kelvarin: %1
</translation>
    </message>
</context>
<context>
    <name>TSpeaker</name>
    <message>
        <source>No sound output is available</source>
        <translation>Keine Tonausgabe verfügbar</translation>
    </message>
    <message>
        <source>Loudspeaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>The sound output was lost</source>
        <translation>Die Tonausgabe ist verloren gegangen</translation>
    </message>
    <message>
        <source>%1 is above hearing; %2 makes it %3</source>
        <comment>a frequency, a time scale, the frequency it gives</comment>
        <translation>%1 liegt über dem Hörbereich; in %2 werden daraus %3</translation>
    </message>
    <message>
        <source>%1 is above hearing, even in the slowest motion</source>
        <comment>a frequency</comment>
        <translation>%1 liegt über dem Hörbereich, selbst in der langsamsten Zeitlupe</translation>
    </message>
</context>
<context>
    <name>TWavePlot</name>
    <message>
        <source>Waveforms plot</source>
        <translation>Diagramm der Signalverläufe</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Noch kein Lauf</translation>
    </message>
    <message>
        <source>Paused; </source>
        <translation>Standbild; </translation>
    </message>
    <message>
        <source>sweep from the rising edge, %1 a division; </source>
        <translation>Durchlauf ab der steigenden Flanke, %1/Div; </translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>Läuft nicht</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Output %1; capacitor %2 V, %3 towards %4 V</source>
        <translation>Ausgang %1; Kondensator %2 V, %3 in Richtung %4 V</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fallend</translation>
    </message>
    <message>
        <source>Output, pin 3 (V)</source>
        <translation>Ausgang, Pin 3 (V)</translation>
    </message>
    <message>
        <source>Trigger input, pin 2 (V)</source>
        <translation>Trigger-Eingang, Pin 2 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 6 and 7 (V)</source>
        <translation>Kondensatorspannung, Pins 6 und 7 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 2 and 6 (V)</source>
        <translation>Kondensatorspannung, Pins 2 und 6 (V)</translation>
    </message>
    <message>
        <source>no voltage recorded</source>
        <translation>keine Spannung aufgezeichnet</translation>
    </message>
    <message>
        <source>Cursors: click in the picture, or select it and use the arrow keys (Space switches between A and B).</source>
        <translation>Cursor: Ins Bild klicken oder es auswählen und die Pfeiltasten benutzen (die Leertaste wechselt zwischen A und B).</translation>
    </message>
    <message>
        <source>Holding a sweep for comparison: %1. </source>
        <translation>Vergleichskurve festgehalten: %1. </translation>
    </message>
    <message>
        <source>Sweep from the rising edge, %1 a division; </source>
        <translation>Durchlauf ab der steigenden Flanke, %1/Div; </translation>
    </message>
    <message>
        <source>Not running; output %1; capacitor %2 V</source>
        <translation>Läuft nicht; Ausgang %1; Kondensator %2 V</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>Vergleichskurve: %1</translation>
    </message>
    <message>
        <source>Time from the trigger (s), %1 s/div</source>
        <translation>Zeit ab Triggerpunkt (s), %1 s/Div</translation>
    </message>
    <message>
        <source>Time from the trigger (ms), %1 ms/div</source>
        <translation>Zeit ab Triggerpunkt (ms), %1 ms/Div</translation>
    </message>
    <message>
        <source>Time since the start (s), %1 s/div</source>
        <translation>Zeit seit dem Start (s), %1 s/Div</translation>
    </message>
    <message>
        <source>Time since the start (ms), %1 ms/div</source>
        <translation>Zeit seit dem Start (ms), %1 ms/Div</translation>
    </message>
    <message>
        <source>out of view</source>
        <translation>außerhalb des Bildes</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 bei %2: %3</translation>
    </message>
    <message>
        <source>B − A = %1, 1/(B − A) = %2</source>
        <translation>B − A = %1, 1/(B − A) = %2</translation>
    </message>
    <message>
        <source>B − A = %1</source>
        <translation>B − A = %1</translation>
    </message>
    <message>
        <source>cursor B minus cursor A is %1, 1 over that is %2</source>
        <translation>Cursor B minus Cursor A ist %1, der Kehrwert davon ist %2</translation>
    </message>
    <message>
        <source>cursor B minus cursor A is %1</source>
        <translation>Cursor B minus Cursor A ist %1</translation>
    </message>
    <message>
        <source>Capacitor (V)</source>
        <translation>Kondensator (V)</translation>
    </message>
    <message>
        <source>Output (V)</source>
        <translation>Ausgang (V)</translation>
    </message>
    <message>
        <source>Trigger (V)</source>
        <translation>Trigger (V)</translation>
    </message>
    <message>
        <source>cursor %1 at %2: %3</source>
        <extracomment>what a screen reader says for a cursor: its letter, its time, the voltage there</extracomment>
        <translation>Cursor %1 bei %2: %3</translation>
    </message>
</context>
<context>
    <name>TfAstable</name>
    <message>
        <source>Astable circuit</source>
        <translation>Astabile Schaltung</translation>
    </message>
    <message>
        <source>Astable circuit, standard</source>
        <translation>Astabile Schaltung, Standard</translation>
    </message>
    <message>
        <source>Astable circuit with diode</source>
        <translation>Astabile Schaltung mit Diode</translation>
    </message>
    <message>
        <source>Using IC-555 to implement astable circuits.</source>
        <translation>Astabile Schaltungen mit dem IC 555.</translation>
    </message>
    <message>
        <source>When the output (pin 3) is high (+Vs), the capacitor C is charged by the current flowing through R₁ and R₂. The threshold and trigger inputs monitor the capacitor voltage and when it reaches ⅔Vs (threshold voltage), the output becomes low and the discharge output (pin 7) is connected to 0V.

The  capacitor now discharges with the current flowing through  R₂ into the discharge pin.  When the voltage falls to ⅓Vs (trigger voltage), the  output becomes high again and the discharge pin is disconnected, allowing the capacitor to start charging again. </source>
        <translation>Ist der Ausgang (Pin 3) high (+Vs), wird der Kondensator C über den Strom durch R₁ und R₂ geladen. Schwellwert- und Trigger-Eingang überwachen die Kondensatorspannung; erreicht sie ⅔Vs (Schwellenspannung), wird der Ausgang low und der Entladeanschluss (Pin 7) wird mit 0 V verbunden.

Nun entlädt sich der Kondensator über R₂ in den Entladeanschluss. Sinkt die Spannung auf ⅓Vs (Triggerspannung), wird der Ausgang wieder high und der Entladeanschluss wird getrennt, sodass sich der Kondensator wieder aufladen kann.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ and R₂ should be between 1kΩ to 1MΩ.</source>
        <translation>Die Betriebsspannung VS liegt am besten zwischen +4,5 V und +15 V.
R₁ und R₂ sollten zwischen 1 kΩ und 1 MΩ liegen.</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>Timer 555</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Entladeanschluss</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Betriebsspannung</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Kapazität (C)</translation>
    </message>
    <message>
        <source>Mark time (Tm)</source>
        <translation>Impulsdauer (Tm)</translation>
    </message>
    <message>
        <source>Space time (Ts)</source>
        <translation>Pausendauer (Ts)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Periodendauer (T)</translation>
    </message>
    <message>
        <source>Frequency (f)</source>
        <translation>Frequenz (f)</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Tastgrad</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>How the oscillator works</source>
        <translation>Wie der Oszillator arbeitet</translation>
    </message>
    <message>
        <source>How the capacitor charges and discharges</source>
        <translation>Wie sich der Kondensator lädt und entlädt</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Kapazität C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>Der zeitbestimmende Kondensator</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Einheit der Kapazität</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Mikrofarad oder Nanofarad</translation>
    </message>
    <message>
        <source>Resistance R₁</source>
        <translation>Widerstand R₁</translation>
    </message>
    <message>
        <source>A standard value, or computed</source>
        <translation>Ein Normwert oder berechnet</translation>
    </message>
    <message>
        <source>Resistance R₁ unit</source>
        <translation>Einheit des Widerstands R₁</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kiloohm oder Megaohm</translation>
    </message>
    <message>
        <source>Resistance R₂</source>
        <translation>Widerstand R₂</translation>
    </message>
    <message>
        <source>Resistance R₂ unit</source>
        <translation>Einheit des Widerstands R₂</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Impulsdauer Tm</translation>
    </message>
    <message>
        <source>Time the output stays high: given, or computed</source>
        <translation>Wie lange der Ausgang high bleibt: vorgegeben oder berechnet</translation>
    </message>
    <message>
        <source>Mark time unit</source>
        <translation>Einheit der Impulsdauer</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Millisekunden, Sekunden oder Minuten</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Pausendauer Ts</translation>
    </message>
    <message>
        <source>Time the output stays low: given, or computed</source>
        <translation>Wie lange der Ausgang low bleibt: vorgegeben oder berechnet</translation>
    </message>
    <message>
        <source>Space time unit</source>
        <translation>Einheit der Pausendauer</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Periodendauer T</translation>
    </message>
    <message>
        <source>Mark time plus space time, computed</source>
        <translation>Impulsdauer plus Pausendauer, berechnet</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>One over the time period, in hertz, computed</source>
        <translation>Kehrwert der Periodendauer, in Hertz, berechnet</translation>
    </message>
    <message>
        <source>Share of the mark time in the period, in percent, computed</source>
        <translation>Anteil der Impulsdauer an der Periodendauer, in Prozent, berechnet</translation>
    </message>
    <message>
        <source>Mark time elapsed</source>
        <translation>Verstrichene Impulsdauer</translation>
    </message>
    <message>
        <source>Time since the mark phase began</source>
        <translation>Zeit seit Beginn des Impulses</translation>
    </message>
    <message>
        <source>Space time elapsed</source>
        <translation>Verstrichene Pausendauer</translation>
    </message>
    <message>
        <source>Time since the space phase began</source>
        <translation>Zeit seit Beginn der Pause</translation>
    </message>
    <message>
        <source>Computes the missing values from the given ones</source>
        <translation>Berechnet die fehlenden Werte aus den vorgegebenen</translation>
    </message>
    <message>
        <source>Runs the oscillator in real time, or stops it</source>
        <translation>Lässt den Oszillator in Echtzeit laufen oder hält ihn an</translation>
    </message>
    <message>
        <source>Stops the oscillator and hides this window</source>
        <translation>Hält den Oszillator an und blendet dieses Fenster aus</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the space time period, LED₁ = out the mark time period.</source>
        <translation>LED₁ leuchtet, wenn der Timer-Ausgang logisch low ist: LED₁ an zeigt die Pausendauer, LED₁ aus die Impulsdauer.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the mark time period, LED₂ = out the space time period.</source>
        <translation>LED₂ leuchtet, wenn der Timer-Ausgang logisch high ist: LED₂ an zeigt die Impulsdauer, LED₂ aus die Pausendauer.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the space time period, LED = out the mark time period.</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch low ist: LED an zeigt die Pausendauer, LED aus die Impulsdauer.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the mark time period, LED = out the space time period.</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch high ist: LED an zeigt die Impulsdauer, LED aus die Pausendauer.</translation>
    </message>
    <message>
        <source>Time periods have been adapted for standard resistor value.</source>
        <translation>Die Zeiten wurden an die Normwerte der Widerstände angepasst.</translation>
    </message>
    <message>
        <source>Oscillator stopped. Start</source>
        <translation>Oszillator angehalten. Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Oscillator running. Stop</source>
        <translation>Oszillator läuft. Stopp</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Die Schaltung wurde noch nicht berechnet!</translation>
    </message>
    <message>
        <source>Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Die Eingabetaste in einem Feld berechnet, und nach der Zahl kann eine Einheit folgen (10n, 4k7, 1M); F7 zeigt die Toleranzen realer Bauteile; F8 zeigt die Signalverläufe; F9 schaltet den Lautsprecher ein oder aus; Strg+1 lässt die Schaltung in Echtzeit laufen, Strg+2 bis Strg+4 langsamer, Strg+5 schneller; Alt+L sagt die letzte Meldung noch einmal; Escape schließt das Fenster.</translation>
    </message>
    <message>
        <source>Output high</source>
        <translation>Ausgang high</translation>
    </message>
    <message>
        <source>Output low</source>
        <translation>Ausgang low</translation>
    </message>
    <message>
        <source>Loudspeaker notice</source>
        <translation>Hinweis zum Lautsprecher</translation>
    </message>
    <message>
        <source>Why the loudspeaker is silent, or that its sound output was lost</source>
        <translation>Warum der Lautsprecher schweigt, oder dass seine Tonausgabe verloren gegangen ist</translation>
    </message>
</context>
<context>
    <name>TfBistable</name>
    <message>
        <source>SET switch (Alt+S)</source>
        <translation>Taster SET (Alt+S)</translation>
    </message>
    <message>
        <source>RESET switch (Alt+R)</source>
        <translation>Taster RESET (Alt+R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Betriebsspannung</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>Timer 555</translation>
    </message>
    <message>
        <source>Using IC-555 to implement bistable circuits.</source>
        <translation>Bistabile Schaltungen mit dem IC 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ = R₂ ≈ 10 kΩ.</source>
        <translation>Die Betriebsspannung VS liegt am besten zwischen +4,5 V und +15 V.
R₁ = R₂ ≈ 10 kΩ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What the switches do</source>
        <translation>Was die Taster bewirken</translation>
    </message>
    <message>
        <source>How SET and RESET act on the latch of the 555</source>
        <translation>Wie SET und RESET auf das Flipflop im 555 wirken</translation>
    </message>
    <message>
        <source>Hides this window; the flip-flop keeps its state</source>
        <translation>Blendet dieses Fenster aus; das Flipflop behält seinen Zustand</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates that the flip-flop is reset, LED₁ = out that the flip-flop is set.</source>
        <translation>LED₁ leuchtet, wenn der Timer-Ausgang logisch low ist: LED₁ an zeigt, dass das Flipflop zurückgesetzt ist, LED₁ aus, dass es gesetzt ist.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates that the flip-flop is set, LED₂ = out that the flip-flop is reset.</source>
        <translation>LED₂ leuchtet, wenn der Timer-Ausgang logisch high ist: LED₂ an zeigt, dass das Flipflop gesetzt ist, LED₂ aus, dass es zurückgesetzt ist.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates that the flip-flop is reset, LED = out that the flip-flop is set.</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch low ist: LED an zeigt, dass das Flipflop zurückgesetzt ist, LED aus, dass es gesetzt ist.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates that the flip-flop is set, LED = out that the flip-flop is reset.</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch high ist: LED an zeigt, dass das Flipflop gesetzt ist, LED aus, dass es zurückgesetzt ist.</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic low at the latch output is inverted and the timer&apos;s  output (pin 3) becomes  logic high. It will stay  high, when the  switch is released (the RS latch memorizes the logic high state).</source>
        <translation>Wird der Taster SET gedrückt, setzt der low-aktive Trigger-Eingang (Pin 2) das interne RS-Flipflop des 555. Der Low-Pegel am Ausgang des Flipflops wird invertiert, und der Ausgang des Timers (Pin 3) wird logisch high. Er bleibt high, wenn der Taster losgelassen wird (das RS-Flipflop speichert den Zustand high).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The logic high at the latch  output is inverted and the  timer&apos;s output (pin 3) becomes logic  low. It will stay  low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Wird der Taster RESET gedrückt, setzt der low-aktive Reset-Eingang (Pin 4) das interne RS-Flipflop des 555 zurück. Der High-Pegel am Ausgang des Flipflops wird invertiert, und der Ausgang des Timers (Pin 3) wird logisch low. Er bleibt low, wenn der Taster losgelassen wird (das RS-Flipflop speichert den Zustand low).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. The logic high at the  latch output is  inverted and the timer&apos;s output (pin 3) becomes logic  low. It will stay low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Wird der Taster RESET gedrückt, setzt der high-aktive Schwellwert-Eingang (Pin 6) das interne RS-Flipflop des 555 zurück. Der High-Pegel am Ausgang des Flipflops wird invertiert, und der Ausgang des Timers (Pin 3) wird logisch low. Er bleibt low, wenn der Taster losgelassen wird (das RS-Flipflop speichert den Zustand low).</translation>
    </message>
    <message>
        <source>Push button to 0 V on the Trigger input; sets the flip-flop</source>
        <translation>Taster nach 0 V am Trigger-Eingang; setzt das Flipflop</translation>
    </message>
    <message>
        <source>Push button that resets the flip-flop</source>
        <translation>Taster, der das Flipflop zurücksetzt</translation>
    </message>
    <message>
        <source>Alt+S pushes the SET switch, Alt+R the RESET switch; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S drückt den Taster SET, Alt+R den Taster RESET; Alt+L sagt die letzte Meldung noch einmal; Esc schließt das Fenster.</translation>
    </message>
    <message>
        <source>SET pushed: output high</source>
        <translation>SET gedrückt: Ausgang high</translation>
    </message>
    <message>
        <source>SET pushed: output low</source>
        <translation>SET gedrückt: Ausgang low</translation>
    </message>
    <message>
        <source>RESET pushed: output high</source>
        <translation>RESET gedrückt: Ausgang high</translation>
    </message>
    <message>
        <source>RESET pushed: output low</source>
        <translation>RESET gedrückt: Ausgang low</translation>
    </message>
</context>
<context>
    <name>TfMonoStable</name>
    <message>
        <source>Set switch (Alt+S)</source>
        <translation>Taster Set (Alt+S)</translation>
    </message>
    <message>
        <source>Reset switch (Alt+R)</source>
        <translation>Taster Reset (Alt+R)</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Monostabile Schaltung</translation>
    </message>
    <message>
        <source>Using IC-555 to implement monostable circuits.</source>
        <translation>Monostabile Schaltungen mit dem IC 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R should be between 1kΩ to 1MΩ.</source>
        <translation>Die Betriebsspannung VS liegt am besten zwischen +4,5 V und +15 V.
R am besten 1 kΩ bis 1 MΩ.</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Kapazität (C)</translation>
    </message>
    <message>
        <source>Resistance (R)</source>
        <translation>Widerstand (R)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Impulsdauer (T)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>Timer 555</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Entladeanschluss</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Betriebsspannung</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerspannung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>How the one-shot works</source>
        <translation>Wie das Monoflop arbeitet</translation>
    </message>
    <message>
        <source>What happens when the Set switch is pushed</source>
        <translation>Was geschieht, wenn der Taster Set gedrückt wird</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Kapazität C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>Der zeitbestimmende Kondensator</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Einheit der Kapazität</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Mikrofarad oder Nanofarad</translation>
    </message>
    <message>
        <source>Resistance R</source>
        <translation>Widerstand R</translation>
    </message>
    <message>
        <source>The timing resistor: a standard value, or computed</source>
        <translation>Der zeitbestimmende Widerstand: ein Normwert oder berechnet</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Einheit des Widerstands</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kiloohm oder Megaohm</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Impulsdauer T</translation>
    </message>
    <message>
        <source>T = 1.1 x R x C: given, or computed</source>
        <translation>T = 1,1 · R · C: vorgegeben oder berechnet</translation>
    </message>
    <message>
        <source>Time period unit</source>
        <translation>Einheit der Impulsdauer</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Millisekunden, Sekunden oder Minuten</translation>
    </message>
    <message>
        <source>Computes the time period, or the resistance, from the other values</source>
        <translation>Berechnet die Impulsdauer oder den Widerstand aus den anderen Werten</translation>
    </message>
    <message>
        <source>Stops the circuit and hides this window</source>
        <translation>Hält die Schaltung an und blendet dieses Fenster aus</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Time since the period began, in minutes, seconds and hundredths</source>
        <translation>Zeit seit Beginn des Impulses, in Minuten, Sekunden und Hundertsteln</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the stable (default) state, LED₁ = out indicates the unstable state (triggered time period).</source>
        <translation>LED₁ leuchtet, wenn der Timer-Ausgang logisch low ist: LED₁ an zeigt den stabilen Zustand (Ruhezustand), LED₁ aus den instabilen Zustand (ausgelöster Impuls).</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the unstable state (triggered time period), LED₂ = out indicates the stable (default) state.</source>
        <translation>LED₂ leuchtet, wenn der Timer-Ausgang logisch high ist: LED₂ an zeigt den instabilen Zustand (ausgelöster Impuls), LED₂ aus den stabilen Zustand (Ruhezustand).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the stable (default) state, LED = out indicates the unstable state (triggered time period).</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch low ist: LED an zeigt den stabilen Zustand (Ruhezustand), LED aus den instabilen Zustand (ausgelöster Impuls).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the unstable state (triggered time period), LED = out indicates the stable (default) state.</source>
        <translation>Die LED leuchtet, wenn der Timer-Ausgang logisch high ist: LED an zeigt den instabilen Zustand (ausgelöster Impuls), LED aus den stabilen Zustand (Ruhezustand).</translation>
    </message>
    <message>
        <source>Time period has been adapted for standard resistor value.</source>
        <translation>Die Impulsdauer wurde an den Normwert des Widerstands angepasst.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Die Schaltung wurde noch nicht berechnet!</translation>
    </message>
    <message>
        <source>Reset pushed: output low</source>
        <translation>Reset gedrückt: Ausgang low</translation>
    </message>
    <message>
        <source>Time period started: output high</source>
        <translation>Impuls begonnen: Ausgang high</translation>
    </message>
    <message>
        <source>Time period over: output low</source>
        <translation>Impuls beendet: Ausgang low</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch, the logic low at the  latch output is  inverted and the timer&apos;s  output (pin 3) becomes  logic high. The  capacitor C starts to charge through resistor R. Once the time period has started further trigger pulses are ignored.
The active high Threshold input (pin 6) monitors the  voltage across C and when this reaches ⅔Vs, the time period is over and the output becomes low. At the same time the Discharge output (pin 7) is connected to 0V, discharging the capacitor ready for the next trigger.</source>
        <translation>Wird der Taster SET gedrückt, setzt der low-aktive Trigger-Eingang (Pin 2) das interne RS-Flipflop des 555; der Low-Pegel am Ausgang des Flipflops wird invertiert, und der Ausgang des Timers (Pin 3) wird logisch high. Der Kondensator C beginnt sich über den Widerstand R aufzuladen. Hat der Impuls begonnen, werden weitere Triggerimpulse nicht beachtet.
Der high-aktive Schwellwert-Eingang (Pin 6) überwacht die Spannung an C; erreicht sie ⅔Vs, ist die Impulsdauer abgelaufen und der Ausgang wird low. Zugleich wird der Entladeanschluss (Pin 7) mit 0 V verbunden und entlädt den Kondensator für den nächsten Trigger.</translation>
    </message>
    <message>
        <source>Push button that triggers a time period</source>
        <translation>Taster, der einen Impuls auslöst</translation>
    </message>
    <message>
        <source>Push button that ends a time period at once</source>
        <translation>Taster, der einen Impuls sofort beendet</translation>
    </message>
    <message>
        <source>This circuit has no Reset switch. Settings, Monostable circuits, Trigger and Reset switches gives it one.</source>
        <translation>Diese Schaltung hat keinen Reset-Taster. Unter Einstellungen › Monostabile Schaltungen › Trigger- und Reset-Taster lässt er sich hinzufügen.</translation>
    </message>
    <message>
        <source>Alt+S pushes the Set switch; Alt+R the Reset switch, where the circuit has one (Settings, Monostable circuits); Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S drückt den Taster Set; Alt+R den Taster Reset, wo die Schaltung einen hat (Einstellungen, Monostabile Schaltungen); Die Eingabetaste in einem Feld berechnet, und nach der Zahl kann eine Einheit folgen (10n, 4k7, 1M); F7 zeigt die Toleranzen realer Bauteile; F8 zeigt die Signalverläufe; F9 schaltet den Lautsprecher ein oder aus; Strg+1 lässt die Schaltung in Echtzeit laufen, Strg+2 bis Strg+4 langsamer, Strg+5 schneller; Alt+L sagt die letzte Meldung noch einmal; Escape schließt das Fenster.</translation>
    </message>
    <message>
        <source>Set pushed during the time period: nothing changes</source>
        <translation>Set-Taster während der Zeitdauer gedrückt: nichts ändert sich</translation>
    </message>
</context>
<context>
    <name>TfOrvex</name>
    <message>
        <source>IC-55 pins:
===========
Pin 1 - Ground
Pin 2 - Trigger:  when &lt; ⅓Vs (active low), the output becomes high (+Vs)
Pin 3 - Output
Pin 4 - Reset: when less than about 0.7V (active low), the output becomes low (0V); other inputs are overwritten
Pin 5 - Control
Pin 6 - Threshold: when &gt; ⅔Vs (active high), the output becomes low (0V); overwritten by Trigger input
Pin 7 - Discharge: it is connected to 0V when the timer output is low and is used to discharge the timing capacitor in astable and monostable circuits
Pin 8 - Supply voltage Vs</source>
        <translation>Anschlüsse des IC 555:
======================
Pin 1 – Masse
Pin 2 – Trigger: bei &lt; ⅓Vs (low-aktiv) wird der Ausgang high (+Vs)
Pin 3 – Ausgang
Pin 4 – Reset: unter etwa 0,7 V (low-aktiv) wird der Ausgang low (0 V); die anderen Eingänge werden übergangen
Pin 5 – Steuerspannung (Control)
Pin 6 – Schwellwert (Threshold): bei &gt; ⅔Vs (high-aktiv) wird der Ausgang low (0 V); der Trigger-Eingang hat Vorrang
Pin 7 – Entladeanschluss (Discharge): liegt auf 0 V, solange der Ausgang low ist; entlädt den Kondensator in astabilen und monostabilen Schaltungen
Pin 8 – Betriebsspannung Vs</translation>
    </message>
    <message>
        <source>Using IC-555 to implement timer circuits.</source>
        <translation>Timer-Schaltungen mit dem IC 555.</translation>
    </message>
    <message>
        <source>Bistable circuit.</source>
        <translation>Bistabile Kippstufe.</translation>
    </message>
    <message>
        <source>A bistable circuit, or flip-flop, is a circuit that is stable in two states: output high and output low. Setting or resetting the flip-flop results in the corresponding output state: flip-flops are memory circuits.</source>
        <translation>Eine bistabile Kippstufe oder ein Flipflop ist in zwei Zuständen stabil: Ausgang high und Ausgang low. Setzen oder Zurücksetzen des Flipflops ergibt den entsprechenden Ausgangszustand: Flipflops sind Speicherschaltungen.</translation>
    </message>
    <message>
        <source>Bistable</source>
        <translation>Bistabil</translation>
    </message>
    <message>
        <source>Monostable circuit.</source>
        <translation>Monostabile Schaltung.</translation>
    </message>
    <message>
        <source>A monostable circuit produces a single output pulse when triggered. It is called monostable because it is stable in just one state: output low. The output high state is temporary.</source>
        <translation>Eine monostabile Schaltung (Monoflop) gibt beim Auslösen einen einzelnen Impuls aus. Sie heißt monostabil, weil sie nur in einem Zustand stabil ist: Ausgang low. Der Zustand Ausgang high ist vorübergehend.</translation>
    </message>
    <message>
        <source>Monostable</source>
        <translation>Monostabil</translation>
    </message>
    <message>
        <source>Astable circuit.</source>
        <translation>Astabile Schaltung.</translation>
    </message>
    <message>
        <source>An astable circuit produces a square wave, this is a digital waveform with sharp transitions between low (0V) and high (+Vs). It is called astable because it is not stable in any state: the output is continually changing between low and high.</source>
        <translation>Eine astabile Schaltung erzeugt eine Rechteckspannung, also ein digitales Signal mit steilen Flanken zwischen low (0 V) und high (+Vs). Sie heißt astabil, weil sie in keinem Zustand stabil ist: Der Ausgang wechselt ständig zwischen low und high.</translation>
    </message>
    <message>
        <source>Astable</source>
        <translation>Astabil</translation>
    </message>
    <message>
        <source>IC-555 pins</source>
        <translation>Anschlüsse des IC 555</translation>
    </message>
    <message>
        <source>What each of the eight pins of the 555 does</source>
        <translation>Was jeder der acht Anschlüsse des 555 tut</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Bistabile Kippstufe</translation>
    </message>
    <message>
        <source>What a flip-flop is</source>
        <translation>Was ein Flipflop ist</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Monostabile Schaltung</translation>
    </message>
    <message>
        <source>What a one-shot is</source>
        <translation>Was ein Monoflop ist</translation>
    </message>
    <message>
        <source>Astable circuit</source>
        <translation>Astabile Schaltung</translation>
    </message>
    <message>
        <source>What an oscillator is</source>
        <translation>Was ein Oszillator ist</translation>
    </message>
    <message>
        <source>Opens the window of the bistable circuit, a flip-flop</source>
        <translation>Öffnet das Fenster der bistabilen Kippstufe, eines Flipflops</translation>
    </message>
    <message>
        <source>Opens the window of the monostable circuit, a one-shot</source>
        <translation>Öffnet das Fenster der monostabilen Schaltung, eines Monoflops</translation>
    </message>
    <message>
        <source>Opens the window of the astable circuit, an oscillator</source>
        <translation>Öffnet das Fenster der astabilen Schaltung, eines Oszillators</translation>
    </message>
    <message>
        <source>Timer circuits</source>
        <translation>Timer-Schaltungen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Circuit</source>
        <translation>&amp;Schaltung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Bistable circuits</source>
        <translation>&amp;Bistabile Schaltungen</translation>
    </message>
    <message>
        <source>Use &amp;Reset pin to reset flip-flop</source>
        <translation>Flipflop über den &amp;Reset-Pin zurücksetzen</translation>
    </message>
    <message>
        <source>Use &amp;Threshold pin to reset flip-flop</source>
        <translation>Flipflop über den &amp;Schwellwert-Pin zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Monostable circuits</source>
        <translation>&amp;Monostabile Schaltungen</translation>
    </message>
    <message>
        <source>&amp;Trigger switch only</source>
        <translation>Nur &amp;Trigger-Taster</translation>
    </message>
    <message>
        <source>Trigger and Reset &amp;switches</source>
        <translation>Trigger- und &amp;Reset-Taster</translation>
    </message>
    <message>
        <source>Calculate time &amp;period</source>
        <translation>Im&amp;pulsdauer berechnen</translation>
    </message>
    <message>
        <source>Calculate &amp;resistance</source>
        <translation>&amp;Widerstand berechnen</translation>
    </message>
    <message>
        <source>&amp;Astable circuits</source>
        <translation>&amp;Astabile Schaltungen</translation>
    </message>
    <message>
        <source>&amp;Standard circuit</source>
        <translation>&amp;Standardschaltung</translation>
    </message>
    <message>
        <source>Circuit with &amp;diode</source>
        <translation>Schaltung mit &amp;Diode</translation>
    </message>
    <message>
        <source>Calculate &amp;mark and space time</source>
        <translation>&amp;Impuls- und Pausendauer berechnen</translation>
    </message>
    <message>
        <source>Calculate &amp;resistances</source>
        <translation>&amp;Widerstände berechnen</translation>
    </message>
    <message>
        <source>&amp;Output LEDs</source>
        <translation>Ausgangs-&amp;LEDs</translation>
    </message>
    <message>
        <source>LED on when output &amp;high</source>
        <translation>LED an bei Ausgang &amp;high</translation>
    </message>
    <message>
        <source>LED on when output &amp;low</source>
        <translation>LED an bei Ausgang &amp;low</translation>
    </message>
    <message>
        <source>&amp;Two LEDs output</source>
        <translation>&amp;Zwei LEDs am Ausgang</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display warnings</source>
        <translation>&amp;Keine Warnungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Waveforms</source>
        <translation>&amp;Signalverläufe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Electronics - 555 timer IC:<byte value="xd"/>
Bistable, monostable and astable circuits.</source>
        <translation>Elektronik – Timer-IC 555:<byte value="xd"/>
Bistabile, monostabile und astabile Schaltungen.</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <comment>version number, release month and year</comment>
        <translation>Version %1, %2 %3</translation>
    </message>
    <message>
        <source>About &quot;Kelvarin&quot;</source>
        <translation>Über „Kelvarin“</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not there. Install Kelvarin again, then choose Help again.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Sie ist nicht vorhanden. Bitte Kelvarin neu installieren und dann erneut Hilfe wählen.</translation>
    </message>
</context>
<context>
    <name>TfTolerance</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Impulsdauer Tm</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Pausendauer Ts</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Impulsdauer T</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>Periodendauer T</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Tastgrad</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Tolerances of real parts</source>
        <translation>Toleranzen realer Bauteile</translation>
    </message>
    <message>
        <source>%1 (E24 series)</source>
        <translation>%1 (Reihe E24)</translation>
    </message>
    <message>
        <source>Tolerance of the resistors</source>
        <translation>Toleranz der Widerstände</translation>
    </message>
    <message>
        <source>%1 (electrolytic)</source>
        <translation>%1 (Elko)</translation>
    </message>
    <message>
        <source>Tolerance of the capacitor</source>
        <translation>Toleranz des Kondensators</translation>
    </message>
    <message>
        <source>A real chip times within about 1 % of ideal in the monostable circuit and 2.25 % in the astable</source>
        <translation>Ein realer Chip weicht in der monostabilen Schaltung um etwa 1 % vom Idealwert ab, in der astabilen um 2,25 %</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Ideal chip</source>
        <translation>Idealer Chip</translation>
    </message>
    <message>
        <source>Worst case</source>
        <translation>Ungünstigster Fall</translation>
    </message>
    <message>
        <source>Central 95 %</source>
        <translation>Mittlere 95 %</translation>
    </message>
    <message>
        <source>Mean, deviation</source>
        <translation>Mittelwert, Streuung</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennwerte</translation>
    </message>
    <message>
        <source>Each quantity as the calculator gives it and as real parts give it, with the difference from the calculator&apos;s value</source>
        <translation>Jede Größe, wie der Rechner sie angibt und wie reale Bauteile sie ergeben, mit der Abweichung vom Rechenwert</translation>
    </message>
    <message>
        <source>Unit of the measurement</source>
        <translation>Einheit der Messung</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Puts the histogram with the figures and the choices on the clipboard</source>
        <translation>Legt das Histogramm mit den Kennwerten und der Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>B&amp;ild speichern…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saves the histogram with the figures and the choices as PNG or SVG</source>
        <translation>Speichert das Histogramm mit den Kennwerten und der Auswahl als PNG oder SVG</translation>
    </message>
    <message>
        <source>&amp;Resistors:</source>
        <translation>&amp;Widerstände:</translation>
    </message>
    <message>
        <source>C&amp;apacitor:</source>
        <translation>Kon&amp;densator:</translation>
    </message>
    <message>
        <source>Your &amp;measurement:</source>
        <translation>Ihre &amp;Messung:</translation>
    </message>
    <message>
        <source>Tolerances of real parts – monostable circuit</source>
        <translation>Toleranzen realer Bauteile – monostabile Schaltung</translation>
    </message>
    <message>
        <source>Tolerances of real parts – astable circuit</source>
        <translation>Toleranzen realer Bauteile – astabile Schaltung</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±1 %)</source>
        <translation>&amp;Eigenen Zeitfehler des Chips einbeziehen (±1 %)</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±2.25 %)</source>
        <translation>&amp;Eigenen Zeitfehler des Chips einbeziehen (±2,25 %)</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 1 %</source>
        <translation>Eigenen Zeitfehler des Chips einbeziehen, 1 %</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 2.25 %</source>
        <translation>Eigenen Zeitfehler des Chips einbeziehen, 2,25 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calculate in the monostable or astable window, then open this window there with F7 or the context menu.</source>
        <translation>Berechnen Sie im Fenster der monostabilen oder astabilen Schaltung und öffnen Sie dieses Fenster dort mit F7 oder über das Kontextmenü.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>σ %1 (%2)</source>
        <translation>σ %1 (%2)</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>central 95 %</source>
        <translation>mittlere 95 %</translation>
    </message>
    <message>
        <source>worst case</source>
        <translation>ungünstigster Fall</translation>
    </message>
    <message>
        <source>ideal chip</source>
        <translation>idealer Chip</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>your measurement</source>
        <translation>Ihre Messung</translation>
    </message>
    <message numerus="yes">
        <source>Histogram of T of %n circuits</source>
        <translation>
            <numerusform>Histogramm von T aus %n Schaltung</numerusform>
            <numerusform>Histogramm von T aus %n Schaltungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Histogram of f of %n circuits</source>
        <translation>
            <numerusform>Histogramm von f aus %n Schaltung</numerusform>
            <numerusform>Histogramm von f aus %n Schaltungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Read-out</source>
        <translation>Ergebnis in Worten</translation>
    </message>
    <message>
        <source>95 % of such circuits give %1 between %2 and %3; every one between %4 and %5.</source>
        <translation>95 % solcher Schaltungen ergeben %1 zwischen %2 und %3; jede einzelne zwischen %4 und %5.</translation>
    </message>
    <message>
        <source>The calculator gives %1 = %2; an ideal chip gives %3 (%4).</source>
        <translation>Der Rechner ergibt %1 = %2; ein idealer Chip ergibt %3 (%4).</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies within the central 95 % of such circuits; %3 of them give less.</source>
        <translation>Ihre Messung %1 = %2 liegt in den mittleren 95 % solcher Schaltungen; %3 davon ergeben weniger.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies in the outer 5 %, but within what these parts can give; %3 of such circuits give less.</source>
        <translation>Ihre Messung %1 = %2 liegt in den äußeren 5 %, aber innerhalb dessen, was diese Bauteile ergeben können; %3 solcher Schaltungen ergeben weniger.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 is outside what these parts can give (%3 of such circuits give less): check the values, the wiring or the supply.</source>
        <translation>Ihre Messung %1 = %2 liegt außerhalb dessen, was diese Bauteile ergeben können (%3 solcher Schaltungen ergeben weniger): Prüfen Sie die Werte, die Verdrahtung oder die Versorgung.</translation>
    </message>
    <message>
        <source>Type the measured value as a number, its unit after it or in the box beside.</source>
        <translation>Geben Sie den Messwert als Zahl ein, die Einheit dahinter oder im Feld daneben.</translation>
    </message>
    <message>
        <source>Where your measurement lies</source>
        <translation>Wo Ihre Messung liegt</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>nicht einbezogen</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Resistors %1, capacitor %2, the chip&apos;s own timing error %3.</source>
        <translation>Widerstände %1, Kondensator %2, eigener Zeitfehler des Chips %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n circuits drawn.</source>
        <translation>
            <numerusform>%n Schaltung gezogen.</numerusform>
            <numerusform>%n Schaltungen gezogen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Nach oben und unten</translation>
    </message>
    <message>
        <source>Sideways</source>
        <translation>Zur Seite</translation>
    </message>
    <message>
        <source>Resistors %1.</source>
        <translation>Widerstände %1.</translation>
    </message>
    <message>
        <source>Capacitor %1.</source>
        <translation>Kondensator %1.</translation>
    </message>
</context>
<context>
    <name>TfWaveforms</name>
    <message>
        <source>Trigger on the rising edge</source>
        <translation>Triggern auf die steigende Flanke</translation>
    </message>
    <message>
        <source>Each sweep starts at a rising edge of the output, so a steady picture stands still</source>
        <translation>Jeder Durchlauf beginnt an einer steigenden Flanke des Ausgangs, sodass ein periodisches Signal ein stehendes Bild ergibt</translation>
    </message>
    <message>
        <source>Click or drag in the picture to place the cursors; with the picture selected the arrow keys move them, Space switches between A and B.</source>
        <translation>Zum Setzen der Cursor ins Bild klicken oder ziehen; ist das Bild ausgewählt, verschieben die Pfeiltasten sie, die Leertaste wechselt zwischen A und B.</translation>
    </message>
    <message>
        <source>Calculate, then push the Set switch in the monostable window: the traces show the time period.</source>
        <translation>Berechnen, dann im Fenster der monostabilen Schaltung den Taster Set drücken: Die Kurven zeigen die Impulsdauer.</translation>
    </message>
    <message>
        <source>Calculate, then press Start in the astable window: the traces follow the oscillator.</source>
        <translation>Berechnen, dann im Fenster der astabilen Schaltung Start drücken: Die Kurven folgen dem Oszillator.</translation>
    </message>
    <message>
        <source>Open the monostable or astable window and run the circuit: this window follows the one used last (F8 there opens it beside the circuit).</source>
        <translation>Das Fenster der monostabilen oder astabilen Schaltung öffnen und die Schaltung laufen lassen: Dieses Fenster folgt der zuletzt benutzten (F8 öffnet es dort neben der Schaltung).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Die Daten konnten nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>&amp;Trigger on the rising edge</source>
        <translation>&amp;Triggern auf die steigende Flanke</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitmaßstab</translation>
    </message>
    <message>
        <source>How fast the circuit runs: real time, slow motion or fast forward; the circuit&apos;s context menu chooses it too</source>
        <translation>Wie schnell die Schaltung läuft: Echtzeit, Zeitlupe oder Zeitraffer; auch das Kontextmenü der Schaltung wählt das</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Signalverläufe</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit</source>
        <translation>Signalverläufe – monostabile Schaltung</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit</source>
        <translation>Signalverläufe – astabile Schaltung</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit – %1</source>
        <translation>Signalverläufe – monostabile Schaltung – %1</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit – %1</source>
        <translation>Signalverläufe – astabile Schaltung – %1</translation>
    </message>
    <message>
        <source>The read-out measures the complete cycles of the circuit followed.</source>
        <translation>Die Anzeige misst die vollständigen Zyklen der verfolgten Schaltung.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Standbild</translation>
    </message>
    <message>
        <source>Paused: the picture stands while the circuit runs on</source>
        <translation>Standbild: Das Bild steht, während die Schaltung weiterläuft</translation>
    </message>
    <message>
        <source>Running: the picture follows the circuit again</source>
        <translation>Läuft: Das Bild folgt wieder der Schaltung</translation>
    </message>
    <message>
        <source>no calculation</source>
        <translation>keine Berechnung</translation>
    </message>
    <message>
        <source>Sweep held for comparison</source>
        <translation>Vergleichskurve festgehalten</translation>
    </message>
    <message>
        <source>Held sweep let go</source>
        <translation>Vergleichskurve freigegeben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no calculation yet</source>
        <translation>%1: noch keine Berechnung</translation>
    </message>
    <message>
        <source>Run in %1; all times are the circuit&apos;s.</source>
        <translation>Lauf in %1; alle Zeiten sind die der Schaltung.</translation>
    </message>
    <message>
        <source>Orange, wide: the sweep held for comparison (%1).</source>
        <translation>Orange, breit: die Vergleichskurve (%1).</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message>
        <source>Kelvarin waveforms</source>
        <translation>Kelvarin-Signalverläufe</translation>
    </message>
    <message>
        <source>Times from the rising edge the sweep is triggered on, in ms</source>
        <translation>Zeiten ab der steigenden Flanke, auf die der Durchlauf triggert, in ms</translation>
    </message>
    <message>
        <source>Times since the start of the run, in ms</source>
        <translation>Zeiten seit dem Start des Laufs, in ms</translation>
    </message>
    <message>
        <source>Data saved as %1</source>
        <translation>Daten gespeichert als %1</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>B&amp;ild speichern…</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>&amp;Daten speichern…</translation>
    </message>
    <message>
        <source>How to run the circuit and read the picture</source>
        <translation>Wie man die Schaltung laufen lässt und das Bild liest</translation>
    </message>
    <message>
        <source>The complete cycles measured, beside the calculated values; Up and Down read one quantity at a time</source>
        <translation>Die gemessenen vollständigen Zyklen neben den berechneten Werten; Auf und Ab lesen eine Größe nach der anderen</translation>
    </message>
    <message>
        <source>The times and capacitor voltages at cursors A and B, and the time between them</source>
        <translation>Die Zeiten und Kondensatorspannungen an den Cursorn A und B und die Zeit dazwischen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Keeps the sweep in view as a pale trace under the live one, to compare after a change; pressed again, lets it go</source>
        <translation>Hält den Durchlauf als blasse Vergleichskurve unter der laufenden fest, zum Vergleich nach einer Änderung; erneut gedrückt, gibt sie frei</translation>
    </message>
    <message>
        <source>Freezes the picture; the circuit goes on running</source>
        <translation>Hält das Bild an; die Schaltung läuft weiter</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Puts the picture with its caption on the clipboard as an image</source>
        <translation>Legt das Bild mit seiner Beschriftung als Grafik in die Zwischenablage</translation>
    </message>
    <message>
        <source>Saves the picture with its caption as PNG or SVG</source>
        <translation>Speichert das Bild mit seiner Beschriftung als PNG oder SVG</translation>
    </message>
    <message>
        <source>Saves the times and voltages in view as CSV</source>
        <translation>Speichert die sichtbaren Zeiten und Spannungen als CSV</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>CSV data (*.csv)</source>
        <translation>CSV-Daten (*.csv)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Plays the sweep in view in about two seconds: the pitch follows the capacitor voltage, a soft tick marks each switch of the output. With the picture selected, a cursor moved sounds the voltage there</source>
        <translation>Spielt den sichtbaren Durchlauf in etwa zwei Sekunden ab: Die Tonhöhe folgt der Kondensatorspannung, ein leises Ticken markiert jedes Umschalten des Ausgangs. Ist das Bild ausgewählt, lässt ein bewegter Cursor die Spannung an seiner Stelle hören</translation>
    </message>
    <message>
        <source>End of the trace</source>
        <translation>Ende der Kurve</translation>
    </message>
    <message>
        <source>Nothing to listen to: no trace is drawn</source>
        <translation>Nichts zum Anhören: Es ist keine Kurve gezeichnet</translation>
    </message>
    <message>
        <source>No sound output is available</source>
        <translation>Keine Tonausgabe verfügbar</translation>
    </message>
    <message>
        <source>Listening to the trace: the pitch follows the capacitor voltage, a tick marks each switch of the output</source>
        <translation>Die Kurve wird abgespielt: Die Tonhöhe folgt der Kondensatorspannung, ein Ticken markiert jedes Umschalten des Ausgangs</translation>
    </message>
    <message>
        <source>Li&amp;sten</source>
        <translation>An&amp;hören</translation>
    </message>
    <message>
        <source>monostable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>monoflop-signalverläufe</translation>
    </message>
    <message>
        <source>astable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>astabil-signalverläufe</translation>
    </message>
    <message>
        <source>waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>signalverläufe</translation>
    </message>
    <message>
        <source>Keys: Tab goes from the picture to the read-out and on to the controls. In the picture, A or B chooses a cursor, Space the other one, Left and Right move it a tenth of a division, with Shift a whole division, and Home puts it at the start. In the read-out, Down and Up read one quantity at a time. In the time scale box, Up and Down choose how fast the circuit runs. Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Tasten: Tab geht vom Bild zur Anzeige und weiter zu den Bedienelementen. Im Bild wählt A oder B einen Cursor, die Leertaste den anderen; Pfeil links und Pfeil rechts verschieben ihn um ein Zehntel einer Teilung, mit Umschalt um eine ganze Teilung, und Pos1 setzt ihn an den Anfang. In der Anzeige lesen Ab und Auf eine Größe nach der anderen. Im Feld Zeitmaßstab wählen Auf und Ab, wie schnell die Schaltung läuft. Alt+L sagt die letzte Meldung noch einmal; Escape schließt das Fenster.</translation>
    </message>
</context>
</TS>
