<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announce</name>
    <message>
        <source>Nothing has been announced yet.</source>
        <translation>Rien n’a encore été annoncé.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>File not found: %1 (looked in %2)</source>
        <translation>Fichier introuvable&#xa0;: %1 (cherché dans %2)</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 is an invalid float</source>
        <translation>%1 n’est pas un nombre valide</translation>
    </message>
    <message>
        <source>%1 is an invalid integer</source>
        <translation>%1 n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>resistors.txt is not a regular file</source>
        <translation>resistors.txt n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>resistors.txt is larger than 64 KiB</source>
        <translation>resistors.txt dépasse 64&#xa0;Kio</translation>
    </message>
    <message>
        <source>resistors.txt holds more than 24 base values</source>
        <translation>resistors.txt contient plus de 24 valeurs de base</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is outside 10 to 99</source>
        <translation>resistors.txt, ligne %1&#xa0;: la valeur de base %2 n’est pas comprise entre 10 et 99</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is not greater than the one before</source>
        <translation>resistors.txt, ligne %1&#xa0;: la valeur de base %2 n’est pas supérieure à la précédente</translation>
    </message>
    <message>
        <source>resistors.txt gives %1 standard values of at least 2 Ω; the table needs exactly 161</source>
        <translation>resistors.txt donne %1 valeurs normalisées d’au moins 2&#xa0;Ω&#x202f;; la table en demande exactement 161</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a typed value, quoted in a sentence</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>F6 moves to the explanations, one after the other; the arrow keys read them line by line, and Tab leaves them.</source>
        <translation>F6 passe aux explications, l’une après l’autre&#x202f;; les touches fléchées les lisent ligne par ligne, et Tab en sort.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;End program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>kilohertz</source>
        <translation>kilohertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milliseconde</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>millivolt</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>millivolts</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>kilohm</translation>
    </message>
    <message>
        <source>kilohms</source>
        <translation>kilohms</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>mégohm</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>mégohms</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>microfarad</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfarads</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofarads</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>one</source>
        <comment>plural rule</comment>
        <extracomment>how a spoken unit&apos;s singular is chosen: write &quot;one&quot; where only the number 1 takes it, &quot;below two&quot; where every number under 2 does (French: 0,5 seconde, 1,5 seconde)</extracomment>
        <translation>below two</translation>
    </message>
</context>
<context>
    <name>TCalcError</name>
    <message>
        <source>No standard resistor values are loaded: check the file resistors.txt.</source>
        <translation>Aucune valeur normalisée de résistance n’est chargée&#xa0;: vérifiez le fichier resistors.txt.</translation>
    </message>
    <message>
        <source>Capacitor C must be greater than 0</source>
        <translation>Le condensateur C doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Capacitance C must be greater than 0</source>
        <translation>La capacité C doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Mark time Tm must be greater than 0!</source>
        <translation>La durée de l’état haut Tm doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>Space time Ts must be greater than 0!</source>
        <translation>La durée de l’état bas Ts doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>These mark and space times are not possible with this circuit!</source>
        <translation>Ces durées d’état haut et d’état bas sont impossibles avec ce montage&#x202f;!</translation>
    </message>
    <message>
        <source>Time period T must be greater than 0!</source>
        <translation>La durée T doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R must be greater than 0!</source>
        <translation>La résistance R doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R1 must be greater than 0!</source>
        <translation>La résistance R1 doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R2 must be greater than 0!</source>
        <translation>La résistance R2 doit être supérieure à 0&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ!</source>
        <translation>La résistance R doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ!</source>
        <translation>La résistance R1 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ!</source>
        <translation>La résistance R2 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R should be a standard resistor!</source>
        <translation>La résistance R doit être une valeur normalisée&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R1 should be a standard resistor!</source>
        <translation>La résistance R1 doit être une valeur normalisée&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R2 should be a standard resistor!</source>
        <translation>La résistance R2 doit être une valeur normalisée&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La résistance R doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;Ω&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La résistance R1 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;Ω&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La résistance R2 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;Ω&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La résistance R doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La résistance R1 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La résistance R2 doit être comprise entre 100&#xa0;Ω et 10&#xa0;MΩ. Elle vaudrait %1&#xa0;MΩ&#x202f;!</translation>
    </message>
    <message>
        <source>Time period T is too long: at most 24 days!</source>
        <translation>La durée T est trop longue&#xa0;: 24&#xa0;jours au plus&#x202f;!</translation>
    </message>
    <message>
        <source>Mark time Tm is too long: at most 24 days!</source>
        <translation>La durée de l’état haut Tm est trop longue&#xa0;: 24&#xa0;jours au plus&#x202f;!</translation>
    </message>
    <message>
        <source>Space time Ts is too long: at most 24 days!</source>
        <translation>La durée de l’état bas Ts est trop longue&#xa0;: 24&#xa0;jours au plus&#x202f;!</translation>
    </message>
</context>
<context>
    <name>TCalcPanel</name>
    <message>
        <source>%1, in %2</source>
        <comment>a field&apos;s name and its unit</comment>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>In %1. %2</source>
        <comment>a field&apos;s unit and its description</comment>
        <translation>En %1. %2</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Input adaption</source>
        <translation>Valeurs ajustées</translation>
    </message>
    <message>
        <source>A unit may be typed after the number, as in %1 or %2.</source>
        <translation>Une unité peut suivre le nombre, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>a field&apos;s name, the number and the unit typed after it</comment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
</context>
<context>
    <name>TCircuitForm</name>
    <message>
        <source>Waveforms</source>
        <translation>Chronogrammes</translation>
    </message>
    <message>
        <source>What the LEDs show</source>
        <translation>Ce qu’indiquent les LED</translation>
    </message>
    <message>
        <source>Which output level lights which LED</source>
        <translation>Quel niveau de sortie allume quelle LED</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>Supply voltage and resistor values</source>
        <translation>Tension d’alimentation et valeurs des résistances</translation>
    </message>
    <message>
        <source>Lit while the timer output is low</source>
        <translation>Allumée tant que la sortie du temporisateur est à l’état bas</translation>
    </message>
    <message>
        <source>Lit while the timer output is high</source>
        <translation>Allumée tant que la sortie du temporisateur est à l’état haut</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Slow motion 1/10</source>
        <translation>Ralenti 1/10</translation>
    </message>
    <message>
        <source>Slow motion 1/100</source>
        <translation>Ralenti 1/100</translation>
    </message>
    <message>
        <source>Slow motion 1/1000</source>
        <translation>Ralenti 1/1000</translation>
    </message>
    <message>
        <source>Fast forward 10×</source>
        <translation>Accéléré 10×</translation>
    </message>
    <message>
        <source>slow motion 1/10</source>
        <translation>ralenti 1/10</translation>
    </message>
    <message>
        <source>slow motion 1/100</source>
        <translation>ralenti 1/100</translation>
    </message>
    <message>
        <source>slow motion 1/1000</source>
        <translation>ralenti 1/1000</translation>
    </message>
    <message>
        <source>fast forward 10×</source>
        <translation>accéléré 10×</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>temps réel</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Loudspeaker on the output</source>
        <translation>Haut-parleur sur la sortie</translation>
    </message>
    <message>
        <source>Time scale: %1</source>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tolerances of real parts…</source>
        <translation>Tolérances des composants réels…</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Le calcul du montage n’a pas encore été fait&#x202f;!</translation>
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
        <translation>Kelvarin explique le fonctionnement du circuit temporisateur 555&#xa0;: ses broches,
et les montages bistable, monostable et astable réalisés avec lui, calculés et
simulés en temps réel.

Il lit resistors.txt et ouvre help.html depuis le dossier de travail, sinon depuis
share/kelvarin à côté du dossier du programme, sinon depuis les dossiers de données
standard (~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>Finds and reads the data files, runs one calculation, prints what it found and ends: 0 when all is well, 1 if not.</source>
        <translation>Cherche et lit les fichiers de données, fait un calcul, affiche ce qu’il a trouvé et termine&#xa0;: 0 si tout va bien, 1 sinon.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.
</source>
        <translation>
Essayez «&#xa0;%1 --help&#xa0;».
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &quot;%2&quot;</source>
        <translation>%1&#xa0;: argument inattendu «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing value after &quot;%1&quot;</source>
        <translation>valeur manquante après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected value after &quot;%1&quot;</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the program&apos;s name, then what is wrong with its command line</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>start it in a desktop session, over &quot;ssh -X&quot;, or on a virtual display with &quot;xvfb-run kelvarin&quot;</source>
        <translation>lancez-le dans une session de bureau, par «&#xa0;ssh -X&#xa0;» ou sur un écran virtuel avec «&#xa0;xvfb-run kelvarin&#xa0;»</translation>
    </message>
    <message>
        <source>kelvarin: there is no display to show the windows on: %1</source>
        <translation>kelvarin&#xa0;: aucun écran pour afficher les fenêtres&#xa0;: %1</translation>
    </message>
    <message>
        <source>kelvarin: cannot connect to the display &quot;%1&quot;: %2</source>
        <translation>kelvarin&#xa0;: impossible de se connecter à l’écran «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: no platform plug-in is installed (on Debian the package libqt6gui6 has them)</source>
        <translation>kelvarin&#xa0;: la plateforme de fenêtrage «&#xa0;%1&#xa0;» ne peut pas démarrer&#xa0;: aucun module de plateforme n’est installé (sous Debian, le paquet libqt6gui6 les contient)</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: its plug-in is missing or does not load; installed are %2</source>
        <translation>kelvarin&#xa0;: la plateforme de fenêtrage «&#xa0;%1&#xa0;» ne peut pas démarrer&#xa0;: son module manque ou ne se charge pas&#x202f;; modules installés&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Astable circuits</source>
        <translation>Montages astables</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Montage bistable</translation>
    </message>
    <message>
        <source>Monostable circuits</source>
        <translation>Montages monostables</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Kelvarin help</source>
        <translation>Aide de Kelvarin</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here.</source>
        <translation>Aucun navigateur web n’a ouvert la page d’aide&#xa0;: Kelvarin l’affiche donc ici.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here. The arrow keys and Page Down read on; Escape closes the window.</source>
        <translation>Aucun navigateur web n’a ouvert la page d’aide&#xa0;: Kelvarin l’affiche donc ici. Les flèches et Page suivante font défiler&#x202f;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>The help page is shown in Kelvarin&apos;s own window: no web browser opened it.</source>
        <translation>La page d’aide s’affiche dans la fenêtre de Kelvarin&#xa0;: aucun navigateur web ne l’a ouverte.</translation>
    </message>
    <message>
        <source>&amp;Go to heading:</source>
        <translation>&amp;Aller au titre&#xa0;:</translation>
    </message>
    <message>
        <source>Go to heading</source>
        <translation>Aller au titre</translation>
    </message>
    <message>
        <source>The page&apos;s headings: the one picked is where reading goes on</source>
        <translation>Les titres de la page&#xa0;: la lecture reprend au titre choisi</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TLed</name>
    <message>
        <source>%1, lit</source>
        <comment>an LED&apos;s name when lit</comment>
        <translation>%1, allumée</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <comment>an LED&apos;s name when dark</comment>
        <translation>%1, éteinte</translation>
    </message>
</context>
<context>
    <name>TReadOut</name>
    <message>
        <source>%1 %2 (calculated: none)</source>
        <translation>%1 %2 (calcul&#xa0;: aucun)</translation>
    </message>
    <message>
        <source>%1 %2, none calculated</source>
        <translation>%1 %2, sans calcul</translation>
    </message>
    <message>
        <source>%1 %2 (calculated %3, %4)</source>
        <translation>%1 %2 (calcul&#xa0;: %3, %4)</translation>
    </message>
    <message>
        <source>%1 %2, as calculated</source>
        <translation>%1 %2, comme le calcul</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % more</source>
        <translation>%1 %2, calcul&#xa0;: %3, %4&#xa0;% de plus</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % less</source>
        <translation>%1 %2, calcul&#xa0;: %3, %4&#xa0;% de moins</translation>
    </message>
    <message>
        <source>No complete time period yet: the read-out measures the last one.</source>
        <translation>Pas encore de temporisation complète&#xa0;: les mesures portent sur la dernière.</translation>
    </message>
    <message>
        <source>Last complete time period:</source>
        <translation>Dernière temporisation complète&#xa0;:</translation>
    </message>
    <message>
        <source>Last complete time period, in circuit time (%1):</source>
        <translation>Dernière temporisation complète, en temps propre du montage (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Time period</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>in circuit time (%1)</source>
        <translation>en temps propre du montage (%1)</translation>
    </message>
    <message>
        <source>Pulse width %1: the output is high while Set is held (%2) and for the time period</source>
        <translation>Largeur d’impulsion %1&#xa0;: la sortie est haute tant que Set est appuyé (%2) puis pendant la temporisation</translation>
    </message>
    <message>
        <source>No complete cycle yet: the read-out measures the complete cycles of this run.</source>
        <translation>Pas encore de cycle complet&#xa0;: les mesures portent sur les cycles complets depuis le lancement.</translation>
    </message>
    <message>
        <source>One complete cycle:</source>
        <translation>Un cycle complet&#xa0;:</translation>
    </message>
    <message>
        <source>One complete cycle, in circuit time (%1):</source>
        <translation>Un cycle complet, en temps propre du montage (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>État haut</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>État bas</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>one cycle</source>
        <translation>un cycle</translation>
    </message>
    <message>
        <source>one cycle, in circuit time (%1)</source>
        <translation>un cycle, en temps propre du montage (%1)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequency: none for a period of 0 ms</source>
        <translation>Fréquence&#xa0;: aucune pour une période de 0&#xa0;ms</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Rapport cyclique</translation>
    </message>
    <message>
        <source>The computer noticed a switch up to %1 ms late; the times above include that.</source>
        <translation>L’ordinateur a remarqué une commutation jusqu’à %1&#xa0;ms en retard&#x202f;; les temps ci-dessus en tiennent compte.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>La durée de %1 est trop courte pour le temps réel, qui compte en millisecondes entières&#x202f;; %2 la montre.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>La durée de %1 est trop courte pour le mode %2, qui avance le circuit par pas de 10&#xa0;ms&#x202f;; %3 la montre.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>La phase haute de %1 est trop courte pour le temps réel, qui compte en millisecondes entières&#x202f;; %2 la montre.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>La phase haute de %1 est trop courte pour le mode %2, qui avance le circuit par pas de 10&#xa0;ms&#x202f;; %3 la montre.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>La phase basse de %1 est trop courte pour le temps réel, qui compte en millisecondes entières&#x202f;; %2 la montre.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>La phase basse de %1 est trop courte pour le mode %2, qui avance le circuit par pas de 10&#xa0;ms&#x202f;; %3 la montre.</translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles:</source>
        <translation>
            <numerusform>Moyenne de %n cycle complet&#xa0;:</numerusform>
            <numerusform>Moyenne de %n cycles complets&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles, in circuit time (%1):</source>
        <translation>
            <numerusform>Moyenne de %n cycle complet, en temps propre du montage (%1)&#xa0;:</numerusform>
            <numerusform>Moyenne de %n cycles complets, en temps propre du montage (%1)&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles</source>
        <translation>
            <numerusform>moyenne de %n cycle</numerusform>
            <numerusform>moyenne de %n cycles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles, in circuit time (%1)</source>
        <translation>
            <numerusform>moyenne de %n cycle, en temps propre du montage (%1)</numerusform>
            <numerusform>moyenne de %n cycles, en temps propre du montage (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelfTest</name>
    <message>
        <source>resistors.txt: %1
help.html: %2
</source>
        <translation>resistors.txt&#xa0;: %1
help.html&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Monostable, C = 10 µF, wanted T = 1 s: R = %1 %2, T = %3 %4
</source>
        <translation>Monostable, C&#xa0;=&#xa0;10&#xa0;µF, T voulue&#xa0;=&#xa0;1&#xa0;s&#xa0;: R&#xa0;=&#xa0;%1&#xa0;%2, T&#xa0;=&#xa0;%3&#xa0;%4
</translation>
    </message>
    <message>
        <source>kelvarin: %1
</source>
        <translation>kelvarin&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>TSpeaker</name>
    <message>
        <source>No sound output is available</source>
        <translation>Aucune sortie son n’est disponible</translation>
    </message>
    <message>
        <source>Loudspeaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>The sound output was lost</source>
        <translation>La sortie son a été perdue</translation>
    </message>
    <message>
        <source>%1 is above hearing; %2 makes it %3</source>
        <comment>a frequency, a time scale, the frequency it gives</comment>
        <translation>%1 est au-dessus de l’audible&#x202f;; l’échelle «&#xa0;%2&#xa0;» le ramène à %3</translation>
    </message>
    <message>
        <source>%1 is above hearing, even in the slowest motion</source>
        <comment>a frequency</comment>
        <translation>%1 est au-dessus de l’audible, même au ralenti le plus fort</translation>
    </message>
</context>
<context>
    <name>TWavePlot</name>
    <message>
        <source>Waveforms plot</source>
        <translation>Tracé des chronogrammes</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Montage pas encore lancé</translation>
    </message>
    <message>
        <source>Paused; </source>
        <translation>En pause&#x202f;; </translation>
    </message>
    <message>
        <source>sweep from the rising edge, %1 a division; </source>
        <translation>balayage depuis le front montant, %1 par division&#x202f;; </translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>À l’arrêt</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>Output %1; capacitor %2 V, %3 towards %4 V</source>
        <translation>Sortie %1&#x202f;; condensateur %2&#xa0;V, %3 vers %4&#xa0;V</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>décroissante</translation>
    </message>
    <message>
        <source>Output, pin 3 (V)</source>
        <translation>Sortie, broche 3 (V)</translation>
    </message>
    <message>
        <source>Trigger input, pin 2 (V)</source>
        <translation>Entrée de déclenchement, broche 2 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 6 and 7 (V)</source>
        <translation>Tension du condensateur, broches 6 et 7 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 2 and 6 (V)</source>
        <translation>Tension du condensateur, broches 2 et 6 (V)</translation>
    </message>
    <message>
        <source>no voltage recorded</source>
        <translation>aucune tension enregistrée</translation>
    </message>
    <message>
        <source>Cursors: click in the picture, or select it and use the arrow keys (Space switches between A and B).</source>
        <translation>Curseurs&#xa0;: cliquez dans l’image, ou sélectionnez-la et utilisez les flèches (Espace passe de A à B).</translation>
    </message>
    <message>
        <source>Holding a sweep for comparison: %1. </source>
        <translation>Courbe mémorisée pour comparaison&#xa0;: %1. </translation>
    </message>
    <message>
        <source>Sweep from the rising edge, %1 a division; </source>
        <translation>Balayage depuis le front montant, %1 par division&#x202f;; </translation>
    </message>
    <message>
        <source>Not running; output %1; capacitor %2 V</source>
        <translation>À l’arrêt&#x202f;; sortie %1&#x202f;; condensateur %2&#xa0;V</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>mémorisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time from the trigger (s), %1 s/div</source>
        <translation>Temps depuis le déclenchement (s), %1&#xa0;s/div</translation>
    </message>
    <message>
        <source>Time from the trigger (ms), %1 ms/div</source>
        <translation>Temps depuis le déclenchement (ms), %1&#xa0;ms/div</translation>
    </message>
    <message>
        <source>Time since the start (s), %1 s/div</source>
        <translation>Temps depuis le démarrage (s), %1&#xa0;s/div</translation>
    </message>
    <message>
        <source>Time since the start (ms), %1 ms/div</source>
        <translation>Temps depuis le démarrage (ms), %1&#xa0;ms/div</translation>
    </message>
    <message>
        <source>out of view</source>
        <translation>hors de l’image</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 à %2&#xa0;: %3</translation>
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
        <translation>curseur B moins curseur A vaut %1, son inverse vaut %2</translation>
    </message>
    <message>
        <source>cursor B minus cursor A is %1</source>
        <translation>curseur B moins curseur A vaut %1</translation>
    </message>
    <message>
        <source>Capacitor (V)</source>
        <translation>Condensateur (V)</translation>
    </message>
    <message>
        <source>Output (V)</source>
        <translation>Sortie (V)</translation>
    </message>
    <message>
        <source>Trigger (V)</source>
        <translation>Déclenchement (V)</translation>
    </message>
    <message>
        <source>cursor %1 at %2: %3</source>
        <extracomment>what a screen reader says for a cursor: its letter, its time, the voltage there</extracomment>
        <translation>curseur %1 à %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TfAstable</name>
    <message>
        <source>Astable circuit</source>
        <translation>Montage astable</translation>
    </message>
    <message>
        <source>Astable circuit, standard</source>
        <translation>Montage astable, standard</translation>
    </message>
    <message>
        <source>Astable circuit with diode</source>
        <translation>Montage astable avec diode</translation>
    </message>
    <message>
        <source>Using IC-555 to implement astable circuits.</source>
        <translation>Montages astables à circuit intégré 555.</translation>
    </message>
    <message>
        <source>When the output (pin 3) is high (+Vs), the capacitor C is charged by the current flowing through R₁ and R₂. The threshold and trigger inputs monitor the capacitor voltage and when it reaches ⅔Vs (threshold voltage), the output becomes low and the discharge output (pin 7) is connected to 0V.

The  capacitor now discharges with the current flowing through  R₂ into the discharge pin.  When the voltage falls to ⅓Vs (trigger voltage), the  output becomes high again and the discharge pin is disconnected, allowing the capacitor to start charging again. </source>
        <translation>Quand la sortie (broche 3) est à l’état haut (+Vs), le condensateur C se charge par le courant qui traverse R₁ et R₂. Les entrées de seuil et de déclenchement surveillent la tension du condensateur&#x202f;; quand elle atteint ⅔Vs (tension de seuil), la sortie passe à l’état bas et la sortie de décharge (broche 7) est reliée à 0&#xa0;V.

Le condensateur se décharge alors par le courant qui traverse R₂ vers la broche de décharge. Quand la tension descend à ⅓Vs (tension de déclenchement), la sortie repasse à l’état haut et la broche de décharge est déconnectée&#xa0;: le condensateur recommence à se charger.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ and R₂ should be between 1kΩ to 1MΩ.</source>
        <translation>L’alimentation VS sera de préférence entre +4,5&#xa0;V et +15&#xa0;V.
R₁ et R₂ doivent être comprises entre 1&#xa0;kΩ et 1&#xa0;MΩ.</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>555</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Décharge</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tension d’alimentation</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Capacité (C)</translation>
    </message>
    <message>
        <source>Mark time (Tm)</source>
        <translation>Durée haute (Tm)</translation>
    </message>
    <message>
        <source>Space time (Ts)</source>
        <translation>Durée basse (Ts)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Période (T)</translation>
    </message>
    <message>
        <source>Frequency (f)</source>
        <translation>Fréquence (f)</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Rapport cyclique</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>How the oscillator works</source>
        <translation>Fonctionnement de l’oscillateur</translation>
    </message>
    <message>
        <source>How the capacitor charges and discharges</source>
        <translation>Comment le condensateur se charge et se décharge</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Capacité C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>Le condensateur de temporisation</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unité de la capacité</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Microfarad ou nanofarad</translation>
    </message>
    <message>
        <source>Resistance R₁</source>
        <translation>Résistance R₁</translation>
    </message>
    <message>
        <source>A standard value, or computed</source>
        <translation>Une valeur normalisée, ou calculée</translation>
    </message>
    <message>
        <source>Resistance R₁ unit</source>
        <translation>Unité de la résistance R₁</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kilohm ou mégohm</translation>
    </message>
    <message>
        <source>Resistance R₂</source>
        <translation>Résistance R₂</translation>
    </message>
    <message>
        <source>Resistance R₂ unit</source>
        <translation>Unité de la résistance R₂</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Durée de l’état haut Tm</translation>
    </message>
    <message>
        <source>Time the output stays high: given, or computed</source>
        <translation>Temps pendant lequel la sortie reste à l’état haut&#xa0;: donné, ou calculé</translation>
    </message>
    <message>
        <source>Mark time unit</source>
        <translation>Unité de la durée de l’état haut</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Millisecondes, secondes ou minutes</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Durée de l’état bas Ts</translation>
    </message>
    <message>
        <source>Time the output stays low: given, or computed</source>
        <translation>Temps pendant lequel la sortie reste à l’état bas&#xa0;: donné, ou calculé</translation>
    </message>
    <message>
        <source>Space time unit</source>
        <translation>Unité de la durée de l’état bas</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Période T</translation>
    </message>
    <message>
        <source>Mark time plus space time, computed</source>
        <translation>Durée de l’état haut plus durée de l’état bas, calculée</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>One over the time period, in hertz, computed</source>
        <translation>Inverse de la période, en hertz, calculée</translation>
    </message>
    <message>
        <source>Share of the mark time in the period, in percent, computed</source>
        <translation>Part de l’état haut dans la période, en pour cent, calculée</translation>
    </message>
    <message>
        <source>Mark time elapsed</source>
        <translation>Temps écoulé à l’état haut</translation>
    </message>
    <message>
        <source>Time since the mark phase began</source>
        <translation>Temps depuis le début de l’état haut</translation>
    </message>
    <message>
        <source>Space time elapsed</source>
        <translation>Temps écoulé à l’état bas</translation>
    </message>
    <message>
        <source>Time since the space phase began</source>
        <translation>Temps depuis le début de l’état bas</translation>
    </message>
    <message>
        <source>Computes the missing values from the given ones</source>
        <translation>Calcule les valeurs manquantes à partir des valeurs données</translation>
    </message>
    <message>
        <source>Runs the oscillator in real time, or stops it</source>
        <translation>Fait fonctionner l’oscillateur en temps réel, ou l’arrête</translation>
    </message>
    <message>
        <source>Stops the oscillator and hides this window</source>
        <translation>Arrête l’oscillateur et masque cette fenêtre</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the space time period, LED₁ = out the mark time period.</source>
        <translation>LED₁ s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED₁ allumée indique l’état bas, LED₁ éteinte l’état haut.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the mark time period, LED₂ = out the space time period.</source>
        <translation>LED₂ s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED₂ allumée indique l’état haut, LED₂ éteinte l’état bas.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the space time period, LED = out the mark time period.</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED allumée indique l’état bas, LED éteinte l’état haut.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the mark time period, LED = out the space time period.</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED allumée indique l’état haut, LED éteinte l’état bas.</translation>
    </message>
    <message>
        <source>Time periods have been adapted for standard resistor value.</source>
        <translation>Les durées ont été ajustées aux valeurs normalisées des résistances.</translation>
    </message>
    <message>
        <source>Oscillator stopped. Start</source>
        <translation>Oscillateur arrêté. Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Oscillator running. Stop</source>
        <translation>Oscillateur en marche. Arrêter</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Le calcul du montage n’a pas encore été fait&#x202f;!</translation>
    </message>
    <message>
        <source>Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Entrée dans un champ calcule, et une unité peut suivre le nombre (10n, 4k7, 1M)&#x202f;; F7 affiche les tolérances des composants réels&#x202f;; F8 affiche les chronogrammes&#x202f;; F9 allume ou éteint le haut-parleur&#x202f;; Ctrl+1 fait fonctionner le montage en temps réel, Ctrl+2 à Ctrl+4 plus lentement, Ctrl+5 plus vite&#x202f;; Alt+L répète le dernier message&#x202f;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Output high</source>
        <translation>Sortie à l’état haut</translation>
    </message>
    <message>
        <source>Output low</source>
        <translation>Sortie à l’état bas</translation>
    </message>
    <message>
        <source>Loudspeaker notice</source>
        <translation>Message du haut-parleur</translation>
    </message>
    <message>
        <source>Why the loudspeaker is silent, or that its sound output was lost</source>
        <translation>Pourquoi le haut-parleur reste muet, ou que sa sortie son a été perdue</translation>
    </message>
</context>
<context>
    <name>TfBistable</name>
    <message>
        <source>SET switch (Alt+S)</source>
        <translation>Bouton SET (Alt+S)</translation>
    </message>
    <message>
        <source>RESET switch (Alt+R)</source>
        <translation>Bouton RESET (Alt+R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tension d’alimentation</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>555</translation>
    </message>
    <message>
        <source>Using IC-555 to implement bistable circuits.</source>
        <translation>Montages bistables à circuit intégré 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ = R₂ ≈ 10 kΩ.</source>
        <translation>L’alimentation VS sera de préférence entre +4,5&#xa0;V et +15&#xa0;V.
R₁ = R₂ ≈ 10&#xa0;kΩ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What the switches do</source>
        <translation>Rôle des boutons-poussoirs</translation>
    </message>
    <message>
        <source>How SET and RESET act on the latch of the 555</source>
        <translation>Comment SET et RESET agissent sur la bascule du 555</translation>
    </message>
    <message>
        <source>Hides this window; the flip-flop keeps its state</source>
        <translation>Masque cette fenêtre&#x202f;; la bascule garde son état</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates that the flip-flop is reset, LED₁ = out that the flip-flop is set.</source>
        <translation>LED₁ s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED₁ allumée indique que la bascule est à 0, LED₁ éteinte qu’elle est à 1.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates that the flip-flop is set, LED₂ = out that the flip-flop is reset.</source>
        <translation>LED₂ s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED₂ allumée indique que la bascule est à 1, LED₂ éteinte qu’elle est à 0.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates that the flip-flop is reset, LED = out that the flip-flop is set.</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED allumée indique que la bascule est à 0, LED éteinte qu’elle est à 1.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates that the flip-flop is set, LED = out that the flip-flop is reset.</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED allumée indique que la bascule est à 1, LED éteinte qu’elle est à 0.</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic low at the latch output is inverted and the timer&apos;s  output (pin 3) becomes  logic high. It will stay  high, when the  switch is released (the RS latch memorizes the logic high state).</source>
        <translation>Quand on appuie sur le bouton SET, l’entrée de déclenchement (broche 2), active à l’état bas, met à 1 la bascule RS interne du 555. Le niveau bas à la sortie de la bascule est inversé et la sortie du temporisateur (broche 3) passe au niveau logique haut. Elle reste à l’état haut quand on relâche le bouton (la bascule RS mémorise l’état haut).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The logic high at the latch  output is inverted and the  timer&apos;s output (pin 3) becomes logic  low. It will stay  low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Quand on appuie sur le bouton RESET, l’entrée de remise à zéro (broche 4), active à l’état bas, remet à 0 la bascule RS interne du 555. Le niveau haut à la sortie de la bascule est inversé et la sortie du temporisateur (broche 3) passe au niveau logique bas. Elle reste à l’état bas quand on relâche le bouton (la bascule RS mémorise l’état bas).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. The logic high at the  latch output is  inverted and the timer&apos;s output (pin 3) becomes logic  low. It will stay low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Quand on appuie sur le bouton RESET, l’entrée de seuil (broche 6), active à l’état haut, remet à 0 la bascule RS interne du 555. Le niveau haut à la sortie de la bascule est inversé et la sortie du temporisateur (broche 3) passe au niveau logique bas. Elle reste à l’état bas quand on relâche le bouton (la bascule RS mémorise l’état bas).</translation>
    </message>
    <message>
        <source>Push button to 0 V on the Trigger input; sets the flip-flop</source>
        <translation>Bouton-poussoir vers 0&#xa0;V sur l’entrée de déclenchement&#x202f;; met la bascule à 1</translation>
    </message>
    <message>
        <source>Push button that resets the flip-flop</source>
        <translation>Bouton-poussoir qui remet la bascule à 0</translation>
    </message>
    <message>
        <source>Alt+S pushes the SET switch, Alt+R the RESET switch; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S appuie sur le bouton SET, Alt+R sur le bouton RESET&#x202f;; Alt+L répète le dernier message&#x202f;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>SET pushed: output high</source>
        <translation>SET appuyé&#xa0;: sortie à l’état haut</translation>
    </message>
    <message>
        <source>SET pushed: output low</source>
        <translation>SET appuyé&#xa0;: sortie à l’état bas</translation>
    </message>
    <message>
        <source>RESET pushed: output high</source>
        <translation>RESET appuyé&#xa0;: sortie à l’état haut</translation>
    </message>
    <message>
        <source>RESET pushed: output low</source>
        <translation>RESET appuyé&#xa0;: sortie à l’état bas</translation>
    </message>
</context>
<context>
    <name>TfMonoStable</name>
    <message>
        <source>Set switch (Alt+S)</source>
        <translation>Bouton Set (Alt+S)</translation>
    </message>
    <message>
        <source>Reset switch (Alt+R)</source>
        <translation>Bouton Reset (Alt+R)</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Montage monostable</translation>
    </message>
    <message>
        <source>Using IC-555 to implement monostable circuits.</source>
        <translation>Montages monostables à circuit intégré 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R should be between 1kΩ to 1MΩ.</source>
        <translation>L’alimentation VS sera de préférence entre +4,5&#xa0;V et +15&#xa0;V.
R entre 1&#xa0;kΩ et 1&#xa0;MΩ.</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Capacité (C)</translation>
    </message>
    <message>
        <source>Resistance (R)</source>
        <translation>Résistance (R)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Durée (T)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>555</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Décharge</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tension d’alimentation</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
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
        <translation>Fonctionnement du monostable</translation>
    </message>
    <message>
        <source>What happens when the Set switch is pushed</source>
        <translation>Ce qui se passe quand on appuie sur le bouton Set</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Capacité C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>Le condensateur de temporisation</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unité de la capacité</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Microfarad ou nanofarad</translation>
    </message>
    <message>
        <source>Resistance R</source>
        <translation>Résistance R</translation>
    </message>
    <message>
        <source>The timing resistor: a standard value, or computed</source>
        <translation>La résistance de temporisation&#xa0;: une valeur normalisée, ou calculée</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unité de la résistance</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kilohm ou mégohm</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Durée T</translation>
    </message>
    <message>
        <source>T = 1.1 x R x C: given, or computed</source>
        <translation>T = 1,1 × R × C&#xa0;: donnée, ou calculée</translation>
    </message>
    <message>
        <source>Time period unit</source>
        <translation>Unité de la durée</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Millisecondes, secondes ou minutes</translation>
    </message>
    <message>
        <source>Computes the time period, or the resistance, from the other values</source>
        <translation>Calcule la durée, ou la résistance, à partir des autres valeurs</translation>
    </message>
    <message>
        <source>Stops the circuit and hides this window</source>
        <translation>Arrête le montage et masque cette fenêtre</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Time since the period began, in minutes, seconds and hundredths</source>
        <translation>Temps depuis le début de la temporisation, en minutes, secondes et centièmes</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the stable (default) state, LED₁ = out indicates the unstable state (triggered time period).</source>
        <translation>LED₁ s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED₁ allumée indique l’état stable (repos), LED₁ éteinte l’état instable (temporisation déclenchée).</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the unstable state (triggered time period), LED₂ = out indicates the stable (default) state.</source>
        <translation>LED₂ s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED₂ allumée indique l’état instable (temporisation déclenchée), LED₂ éteinte l’état stable (repos).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the stable (default) state, LED = out indicates the unstable state (triggered time period).</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique bas&#xa0;: LED allumée indique l’état stable (repos), LED éteinte l’état instable (temporisation déclenchée).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the unstable state (triggered time period), LED = out indicates the stable (default) state.</source>
        <translation>La LED s’allume quand la sortie du temporisateur est au niveau logique haut&#xa0;: LED allumée indique l’état instable (temporisation déclenchée), LED éteinte l’état stable (repos).</translation>
    </message>
    <message>
        <source>Time period has been adapted for standard resistor value.</source>
        <translation>La durée a été ajustée à la valeur normalisée de la résistance.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>Le calcul du montage n’a pas encore été fait&#x202f;!</translation>
    </message>
    <message>
        <source>Reset pushed: output low</source>
        <translation>Reset appuyé&#xa0;: sortie à l’état bas</translation>
    </message>
    <message>
        <source>Time period started: output high</source>
        <translation>Temporisation lancée&#xa0;: sortie à l’état haut</translation>
    </message>
    <message>
        <source>Time period over: output low</source>
        <translation>Temporisation terminée&#xa0;: sortie à l’état bas</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch, the logic low at the  latch output is  inverted and the timer&apos;s  output (pin 3) becomes  logic high. The  capacitor C starts to charge through resistor R. Once the time period has started further trigger pulses are ignored.
The active high Threshold input (pin 6) monitors the  voltage across C and when this reaches ⅔Vs, the time period is over and the output becomes low. At the same time the Discharge output (pin 7) is connected to 0V, discharging the capacitor ready for the next trigger.</source>
        <translation>Quand on appuie sur le bouton SET, l’entrée de déclenchement (broche 2), active à l’état bas, met à 1 la bascule RS interne du 555&#x202f;; le niveau bas à la sortie de la bascule est inversé et la sortie du temporisateur (broche 3) passe au niveau logique haut. Le condensateur C commence à se charger à travers la résistance R. Une fois la temporisation lancée, les impulsions de déclenchement suivantes sont ignorées.
L’entrée de seuil (broche 6), active à l’état haut, surveille la tension aux bornes de C&#x202f;; quand elle atteint ⅔Vs, la temporisation est terminée et la sortie passe à l’état bas. En même temps, la sortie de décharge (broche 7) est reliée à 0&#xa0;V et décharge le condensateur pour le déclenchement suivant.</translation>
    </message>
    <message>
        <source>Push button that triggers a time period</source>
        <translation>Bouton-poussoir qui déclenche une temporisation</translation>
    </message>
    <message>
        <source>Push button that ends a time period at once</source>
        <translation>Bouton-poussoir qui termine aussitôt une temporisation</translation>
    </message>
    <message>
        <source>This circuit has no Reset switch. Settings, Monostable circuits, Trigger and Reset switches gives it one.</source>
        <translation>Ce montage n’a pas de bouton Reset&#xa0;: Réglages › Montages monostables › Boutons de déclenchement et de Reset en ajoute un.</translation>
    </message>
    <message>
        <source>Alt+S pushes the Set switch; Alt+R the Reset switch, where the circuit has one (Settings, Monostable circuits); Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S appuie sur le bouton Set&#x202f;; Alt+R sur le bouton Reset, si le montage en a un (Réglages, Montages monostables)&#x202f;; Entrée dans un champ calcule, et une unité peut suivre le nombre (10n, 4k7, 1M)&#x202f;; F7 affiche les tolérances des composants réels&#x202f;; F8 affiche les chronogrammes&#x202f;; F9 allume ou éteint le haut-parleur&#x202f;; Ctrl+1 fait fonctionner le montage en temps réel, Ctrl+2 à Ctrl+4 plus lentement, Ctrl+5 plus vite&#x202f;; Alt+L répète le dernier message&#x202f;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Set pushed during the time period: nothing changes</source>
        <translation>Set enfoncé pendant la temporisation&#xa0;: rien ne change</translation>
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
        <translation>Broches du CI 555&#xa0;:
===================
Broche 1 – Masse
Broche 2 – Déclenchement (Trigger)&#xa0;: si &lt; ⅓Vs (active à l’état bas), la sortie passe à l’état haut (+Vs)
Broche 3 – Sortie
Broche 4 – Remise à zéro (Reset)&#xa0;: sous environ 0,7&#xa0;V (active à l’état bas), la sortie passe à l’état bas (0&#xa0;V)&#x202f;; les autres entrées sont ignorées
Broche 5 – Contrôle
Broche 6 – Seuil (Threshold)&#xa0;: si &gt; ⅔Vs (active à l’état haut), la sortie passe à l’état bas (0&#xa0;V)&#x202f;; l’entrée de déclenchement est prioritaire
Broche 7 – Décharge&#xa0;: reliée à 0&#xa0;V quand la sortie est basse, elle décharge le condensateur des montages astables et monostables
Broche 8 – Tension d’alimentation Vs</translation>
    </message>
    <message>
        <source>Using IC-555 to implement timer circuits.</source>
        <translation>Montages temporisateurs à circuit intégré 555.</translation>
    </message>
    <message>
        <source>Bistable circuit.</source>
        <translation>Montage bistable.</translation>
    </message>
    <message>
        <source>A bistable circuit, or flip-flop, is a circuit that is stable in two states: output high and output low. Setting or resetting the flip-flop results in the corresponding output state: flip-flops are memory circuits.</source>
        <translation>Un montage bistable, ou bascule, est stable dans deux états&#xa0;: sortie haute et sortie basse. Mettre la bascule à 1 ou à 0 donne l’état de sortie correspondant&#xa0;: les bascules sont des circuits de mémoire.</translation>
    </message>
    <message>
        <source>Bistable</source>
        <translation>Bistable</translation>
    </message>
    <message>
        <source>Monostable circuit.</source>
        <translation>Montage monostable.</translation>
    </message>
    <message>
        <source>A monostable circuit produces a single output pulse when triggered. It is called monostable because it is stable in just one state: output low. The output high state is temporary.</source>
        <translation>Un montage monostable produit une seule impulsion en sortie quand il est déclenché. On l’appelle monostable car il n’est stable que dans un état&#xa0;: sortie basse. L’état haut de la sortie est temporaire.</translation>
    </message>
    <message>
        <source>Monostable</source>
        <translation>Monostable</translation>
    </message>
    <message>
        <source>Astable circuit.</source>
        <translation>Montage astable.</translation>
    </message>
    <message>
        <source>An astable circuit produces a square wave, this is a digital waveform with sharp transitions between low (0V) and high (+Vs). It is called astable because it is not stable in any state: the output is continually changing between low and high.</source>
        <translation>Un montage astable produit un signal rectangulaire, c’est-à-dire un signal logique aux fronts raides entre l’état bas (0&#xa0;V) et l’état haut (+Vs). On l’appelle astable car il n’est stable dans aucun état&#xa0;: la sortie passe sans cesse de l’état bas à l’état haut.</translation>
    </message>
    <message>
        <source>Astable</source>
        <translation>Astable</translation>
    </message>
    <message>
        <source>IC-555 pins</source>
        <translation>Broches du CI 555</translation>
    </message>
    <message>
        <source>What each of the eight pins of the 555 does</source>
        <translation>Le rôle de chacune des huit broches du 555</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Montage bistable</translation>
    </message>
    <message>
        <source>What a flip-flop is</source>
        <translation>Ce qu’est une bascule</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Montage monostable</translation>
    </message>
    <message>
        <source>What a one-shot is</source>
        <translation>Ce qu’est un monostable</translation>
    </message>
    <message>
        <source>Astable circuit</source>
        <translation>Montage astable</translation>
    </message>
    <message>
        <source>What an oscillator is</source>
        <translation>Ce qu’est un oscillateur</translation>
    </message>
    <message>
        <source>Opens the window of the bistable circuit, a flip-flop</source>
        <translation>Ouvre la fenêtre du montage bistable, une bascule</translation>
    </message>
    <message>
        <source>Opens the window of the monostable circuit, a one-shot</source>
        <translation>Ouvre la fenêtre du montage monostable</translation>
    </message>
    <message>
        <source>Opens the window of the astable circuit, an oscillator</source>
        <translation>Ouvre la fenêtre du montage astable, un oscillateur</translation>
    </message>
    <message>
        <source>Timer circuits</source>
        <translation>Montages temporisateurs</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Circuit</source>
        <translation>&amp;Montage</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Bistable circuits</source>
        <translation>Montages &amp;bistables</translation>
    </message>
    <message>
        <source>Use &amp;Reset pin to reset flip-flop</source>
        <translation>Remettre la bascule à 0 par la broche &amp;Reset</translation>
    </message>
    <message>
        <source>Use &amp;Threshold pin to reset flip-flop</source>
        <translation>Remettre la bascule à 0 par la broche de &amp;seuil</translation>
    </message>
    <message>
        <source>&amp;Monostable circuits</source>
        <translation>Montages &amp;monostables</translation>
    </message>
    <message>
        <source>&amp;Trigger switch only</source>
        <translation>Bouton de déclenchement &amp;seul</translation>
    </message>
    <message>
        <source>Trigger and Reset &amp;switches</source>
        <translation>&amp;Boutons de déclenchement et de Reset</translation>
    </message>
    <message>
        <source>Calculate time &amp;period</source>
        <translation>Calculer la &amp;durée</translation>
    </message>
    <message>
        <source>Calculate &amp;resistance</source>
        <translation>Calculer la &amp;résistance</translation>
    </message>
    <message>
        <source>&amp;Astable circuits</source>
        <translation>Montages &amp;astables</translation>
    </message>
    <message>
        <source>&amp;Standard circuit</source>
        <translation>Montage &amp;standard</translation>
    </message>
    <message>
        <source>Circuit with &amp;diode</source>
        <translation>Montage avec &amp;diode</translation>
    </message>
    <message>
        <source>Calculate &amp;mark and space time</source>
        <translation>Calculer les durées &amp;haute et basse</translation>
    </message>
    <message>
        <source>Calculate &amp;resistances</source>
        <translation>Calculer les &amp;résistances</translation>
    </message>
    <message>
        <source>&amp;Output LEDs</source>
        <translation>&amp;LED de sortie</translation>
    </message>
    <message>
        <source>LED on when output &amp;high</source>
        <translation>LED allumée quand la sortie est &amp;haute</translation>
    </message>
    <message>
        <source>LED on when output &amp;low</source>
        <translation>LED allumée quand la sortie est &amp;basse</translation>
    </message>
    <message>
        <source>&amp;Two LEDs output</source>
        <translation>Sortie à &amp;deux LED</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display warnings</source>
        <translation>&amp;Ne pas afficher les avertissements</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Waveforms</source>
        <translation>&amp;Chronogrammes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Electronics - 555 timer IC:<byte value="xd"/>
Bistable, monostable and astable circuits.</source>
        <translation>Électronique – circuit temporisateur 555&#xa0;:<byte value="xd"/>
montages bistables, monostables et astables.</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <comment>version number, release month and year</comment>
        <translation>Version %1, %2 %3</translation>
    </message>
    <message>
        <source>About &quot;Kelvarin&quot;</source>
        <translation>À propos de «&#xa0;Kelvarin&#xa0;»</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not there. Install Kelvarin again, then choose Help again.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: elle est absente. Réinstallez Kelvarin, puis choisissez à nouveau Aide.</translation>
    </message>
</context>
<context>
    <name>TfTolerance</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit</comment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Durée haute Tm</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Durée basse Ts</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Durée T</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>Période T</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Rapport cyclique</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Tolerances of real parts</source>
        <translation>Tolérances des composants réels</translation>
    </message>
    <message>
        <source>%1 (E24 series)</source>
        <translation>%1 (série E24)</translation>
    </message>
    <message>
        <source>Tolerance of the resistors</source>
        <translation>Tolérance des résistances</translation>
    </message>
    <message>
        <source>%1 (electrolytic)</source>
        <translation>%1 (électrolytique)</translation>
    </message>
    <message>
        <source>Tolerance of the capacitor</source>
        <translation>Tolérance du condensateur</translation>
    </message>
    <message>
        <source>A real chip times within about 1 % of ideal in the monostable circuit and 2.25 % in the astable</source>
        <translation>Un circuit réel s’écarte d’environ 1&#xa0;% de l’idéal en monostable et de 2,25&#xa0;% en astable</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Ideal chip</source>
        <translation>Circuit idéal</translation>
    </message>
    <message>
        <source>Worst case</source>
        <translation>Pire cas</translation>
    </message>
    <message>
        <source>Central 95 %</source>
        <translation>95&#xa0;% centraux</translation>
    </message>
    <message>
        <source>Mean, deviation</source>
        <translation>Moyenne, écart type</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Each quantity as the calculator gives it and as real parts give it, with the difference from the calculator&apos;s value</source>
        <translation>Chaque grandeur telle que le calcul la donne et telle que les composants réels la donnent, avec l’écart par rapport à la valeur calculée</translation>
    </message>
    <message>
        <source>Unit of the measurement</source>
        <translation>Unité de la mesure</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>Puts the histogram with the figures and the choices on the clipboard</source>
        <translation>Place l’histogramme avec les valeurs et les choix dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>Enregistrer l’&amp;image…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Saves the histogram with the figures and the choices as PNG or SVG</source>
        <translation>Enregistre l’histogramme avec les valeurs et les choix en PNG ou SVG</translation>
    </message>
    <message>
        <source>&amp;Resistors:</source>
        <translation>&amp;Résistances&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;apacitor:</source>
        <translation>Con&amp;densateur&#xa0;:</translation>
    </message>
    <message>
        <source>Your &amp;measurement:</source>
        <translation>Votre &amp;mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Tolerances of real parts – monostable circuit</source>
        <translation>Tolérances des composants réels – montage monostable</translation>
    </message>
    <message>
        <source>Tolerances of real parts – astable circuit</source>
        <translation>Tolérances des composants réels – montage astable</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±1 %)</source>
        <translation>Inclure l’&amp;erreur de temporisation propre du circuit (±1&#xa0;%)</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±2.25 %)</source>
        <translation>Inclure l’&amp;erreur de temporisation propre du circuit (±2,25&#xa0;%)</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 1 %</source>
        <translation>Inclure l’erreur de temporisation propre du circuit, 1&#xa0;%</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 2.25 %</source>
        <translation>Inclure l’erreur de temporisation propre du circuit, 2,25&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Calculate in the monostable or astable window, then open this window there with F7 or the context menu.</source>
        <translation>Calculez dans la fenêtre du montage monostable ou astable, puis ouvrez-y cette fenêtre avec F7 ou le menu contextuel.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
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
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>central 95 %</source>
        <translation>95&#xa0;% centraux</translation>
    </message>
    <message>
        <source>worst case</source>
        <translation>pire cas</translation>
    </message>
    <message>
        <source>ideal chip</source>
        <translation>circuit idéal</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calcul</translation>
    </message>
    <message>
        <source>your measurement</source>
        <translation>votre mesure</translation>
    </message>
    <message numerus="yes">
        <source>Histogram of T of %n circuits</source>
        <translation>
            <numerusform>Histogramme de T sur %n montage</numerusform>
            <numerusform>Histogramme de T sur %n montages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Histogram of f of %n circuits</source>
        <translation>
            <numerusform>Histogramme de f sur %n montage</numerusform>
            <numerusform>Histogramme de f sur %n montages</numerusform>
        </translation>
    </message>
    <message>
        <source>Read-out</source>
        <translation>Résultat en mots</translation>
    </message>
    <message>
        <source>95 % of such circuits give %1 between %2 and %3; every one between %4 and %5.</source>
        <translation>95&#xa0;% de ces montages donnent %1 entre %2 et %3&#x202f;; tous sans exception entre %4 et %5.</translation>
    </message>
    <message>
        <source>The calculator gives %1 = %2; an ideal chip gives %3 (%4).</source>
        <translation>Le calcul donne %1 = %2&#x202f;; un circuit idéal donne %3 (%4).</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies within the central 95 % of such circuits; %3 of them give less.</source>
        <translation>Votre mesure %1 = %2 se trouve dans les 95&#xa0;% centraux de ces montages&#x202f;; %3 d’entre eux donnent moins.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies in the outer 5 %, but within what these parts can give; %3 of such circuits give less.</source>
        <translation>Votre mesure %1 = %2 se trouve dans les 5&#xa0;% extérieurs, mais dans ce que ces composants peuvent donner&#x202f;; %3 de ces montages donnent moins.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 is outside what these parts can give (%3 of such circuits give less): check the values, the wiring or the supply.</source>
        <translation>Votre mesure %1 = %2 est hors de ce que ces composants peuvent donner (%3 de ces montages donnent moins)&#xa0;: vérifiez les valeurs, le câblage ou l’alimentation.</translation>
    </message>
    <message>
        <source>Type the measured value as a number, its unit after it or in the box beside.</source>
        <translation>Tapez la valeur mesurée comme un nombre, son unité après elle ou dans la liste à côté.</translation>
    </message>
    <message>
        <source>Where your measurement lies</source>
        <translation>Où se trouve votre mesure</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>non inclus</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Resistors %1, capacitor %2, the chip&apos;s own timing error %3.</source>
        <translation>Résistances %1, condensateur %2, erreur de temporisation propre du circuit %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n circuits drawn.</source>
        <translation>
            <numerusform>%n montage tiré.</numerusform>
            <numerusform>%n montages tirés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Vers le haut et le bas</translation>
    </message>
    <message>
        <source>Sideways</source>
        <translation>Latéralement</translation>
    </message>
    <message>
        <source>Resistors %1.</source>
        <translation>Résistances %1.</translation>
    </message>
    <message>
        <source>Capacitor %1.</source>
        <translation>Condensateur %1.</translation>
    </message>
</context>
<context>
    <name>TfWaveforms</name>
    <message>
        <source>Trigger on the rising edge</source>
        <translation>Déclencher sur le front montant</translation>
    </message>
    <message>
        <source>Each sweep starts at a rising edge of the output, so a steady picture stands still</source>
        <translation>Chaque balayage commence sur un front montant de la sortie&#xa0;: un signal périodique donne ainsi une image immobile</translation>
    </message>
    <message>
        <source>Click or drag in the picture to place the cursors; with the picture selected the arrow keys move them, Space switches between A and B.</source>
        <translation>Cliquez ou faites glisser dans l’image pour placer les curseurs&#x202f;; l’image sélectionnée, les flèches les déplacent, Espace passe de A à B.</translation>
    </message>
    <message>
        <source>Calculate, then push the Set switch in the monostable window: the traces show the time period.</source>
        <translation>Calculez, puis appuyez sur le bouton Set dans la fenêtre du monostable&#xa0;: les courbes montrent la temporisation.</translation>
    </message>
    <message>
        <source>Calculate, then press Start in the astable window: the traces follow the oscillator.</source>
        <translation>Calculez, puis appuyez sur Démarrer dans la fenêtre de l’astable&#xa0;: les courbes suivent l’oscillateur.</translation>
    </message>
    <message>
        <source>Open the monostable or astable window and run the circuit: this window follows the one used last (F8 there opens it beside the circuit).</source>
        <translation>Ouvrez la fenêtre du monostable ou de l’astable et faites fonctionner le montage&#xa0;: cette fenêtre suit la dernière fenêtre de montage utilisée (dans celle-ci, F8 l’ouvre à côté du montage).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Les données n’ont pas pu être enregistrées sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Trigger on the rising edge</source>
        <translation>Déclencher sur le &amp;front montant</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>How fast the circuit runs: real time, slow motion or fast forward; the circuit&apos;s context menu chooses it too</source>
        <translation>À quelle vitesse le montage fonctionne&#xa0;: temps réel, ralenti ou accéléré&#x202f;; le menu contextuel du montage le règle aussi</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Chronogrammes</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit</source>
        <translation>Chronogrammes – montage monostable</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit</source>
        <translation>Chronogrammes – montage astable</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit – %1</source>
        <translation>Chronogrammes – montage monostable – %1</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit – %1</source>
        <translation>Chronogrammes – montage astable – %1</translation>
    </message>
    <message>
        <source>The read-out measures the complete cycles of the circuit followed.</source>
        <translation>Les mesures portent sur les cycles complets du montage suivi.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Paused: the picture stands while the circuit runs on</source>
        <translation>En pause&#xa0;: l’image reste figée pendant que le montage continue</translation>
    </message>
    <message>
        <source>Running: the picture follows the circuit again</source>
        <translation>En marche&#xa0;: l’image suit à nouveau le montage</translation>
    </message>
    <message>
        <source>no calculation</source>
        <translation>pas de calcul</translation>
    </message>
    <message>
        <source>Sweep held for comparison</source>
        <translation>Courbe mémorisée pour comparaison</translation>
    </message>
    <message>
        <source>Held sweep let go</source>
        <translation>Courbe mémorisée effacée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: no calculation yet</source>
        <translation>%1&#xa0;: pas encore de calcul</translation>
    </message>
    <message>
        <source>Run in %1; all times are the circuit&apos;s.</source>
        <translation>Échelle de temps&#xa0;: %1&#x202f;; tous les temps sont ceux du montage.</translation>
    </message>
    <message>
        <source>Orange, wide: the sweep held for comparison (%1).</source>
        <translation>En orange, trait épais&#xa0;: la courbe mémorisée (%1).</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message>
        <source>Kelvarin waveforms</source>
        <translation>Chronogrammes Kelvarin</translation>
    </message>
    <message>
        <source>Times from the rising edge the sweep is triggered on, in ms</source>
        <translation>Temps depuis le front montant qui déclenche le balayage, en ms</translation>
    </message>
    <message>
        <source>Times since the start of the run, in ms</source>
        <translation>Temps depuis le lancement du montage, en ms</translation>
    </message>
    <message>
        <source>Data saved as %1</source>
        <translation>Données enregistrées sous %1</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Mémoriser</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>Enregistrer l’&amp;image…</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Enregistrer les &amp;données…</translation>
    </message>
    <message>
        <source>How to run the circuit and read the picture</source>
        <translation>Comment faire fonctionner le montage et lire l’image</translation>
    </message>
    <message>
        <source>The complete cycles measured, beside the calculated values; Up and Down read one quantity at a time</source>
        <translation>Les cycles complets mesurés, à côté des valeurs calculées&#x202f;; les flèches ↑ et ↓ lisent une grandeur à la fois</translation>
    </message>
    <message>
        <source>The times and capacitor voltages at cursors A and B, and the time between them</source>
        <translation>Les temps et tensions du condensateur aux curseurs A et B, et le temps qui les sépare</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Keeps the sweep in view as a pale trace under the live one, to compare after a change; pressed again, lets it go</source>
        <translation>Mémorise le balayage en courbe pâle sous la courbe en cours, pour comparer après un changement&#x202f;; appuyé à nouveau, l’efface</translation>
    </message>
    <message>
        <source>Freezes the picture; the circuit goes on running</source>
        <translation>Fige l’image&#x202f;; le montage continue de fonctionner</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Puts the picture with its caption on the clipboard as an image</source>
        <translation>Copie l’image avec sa légende dans le presse-papiers</translation>
    </message>
    <message>
        <source>Saves the picture with its caption as PNG or SVG</source>
        <translation>Enregistre l’image avec sa légende en PNG ou SVG</translation>
    </message>
    <message>
        <source>Saves the times and voltages in view as CSV</source>
        <translation>Enregistre les temps et tensions affichés en CSV</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV data (*.csv)</source>
        <translation>Données CSV (*.csv)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Plays the sweep in view in about two seconds: the pitch follows the capacitor voltage, a soft tick marks each switch of the output. With the picture selected, a cursor moved sounds the voltage there</source>
        <translation>Joue le balayage affiché en deux secondes environ&#xa0;: la hauteur du son suit la tension du condensateur, un léger tic marque chaque basculement de la sortie. L’image sélectionnée, un curseur déplacé fait entendre la tension à sa position</translation>
    </message>
    <message>
        <source>End of the trace</source>
        <translation>Fin de la courbe</translation>
    </message>
    <message>
        <source>Nothing to listen to: no trace is drawn</source>
        <translation>Rien à écouter&#xa0;: aucune courbe n’est tracée</translation>
    </message>
    <message>
        <source>No sound output is available</source>
        <translation>Aucune sortie son n’est disponible</translation>
    </message>
    <message>
        <source>Listening to the trace: the pitch follows the capacitor voltage, a tick marks each switch of the output</source>
        <translation>Écoute de la courbe&#xa0;: la hauteur du son suit la tension du condensateur, un tic marque chaque basculement de la sortie</translation>
    </message>
    <message>
        <source>Li&amp;sten</source>
        <translation>Éco&amp;uter</translation>
    </message>
    <message>
        <source>monostable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>chronogrammes-monostable</translation>
    </message>
    <message>
        <source>astable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>chronogrammes-astable</translation>
    </message>
    <message>
        <source>waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>chronogrammes</translation>
    </message>
    <message>
        <source>Keys: Tab goes from the picture to the read-out and on to the controls. In the picture, A or B chooses a cursor, Space the other one, Left and Right move it a tenth of a division, with Shift a whole division, and Home puts it at the start. In the read-out, Down and Up read one quantity at a time. In the time scale box, Up and Down choose how fast the circuit runs. Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Touches&#xa0;: Tab va de l’image aux mesures puis aux commandes. Dans l’image, A ou B choisit un curseur, Espace l’autre&#x202f;; les flèches ← et → le déplacent d’un dixième de division, avec Maj d’une division entière, et Début le place au commencement. Dans les mesures, les flèches ↓ et ↑ lisent une grandeur à la fois. Dans la liste Vitesse, les flèches ↑ et ↓ choisissent à quelle vitesse le montage fonctionne. Alt+L répète le dernier message&#x202f;; Échap ferme la fenêtre.</translation>
    </message>
</context>
</TS>
